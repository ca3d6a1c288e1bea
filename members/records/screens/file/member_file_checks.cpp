// The member file's field checks: the member record's and the family row's, each run when its
// field is left while editing (beep, message, focus back).
#include "member_file.h"
#include "member_file_parts.h"

#include "members/records/rules/file/member_file_reads.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"

#include <QLabel>
#include <QLineEdit>

namespace rz::members {

using namespace memberfile;

void MemberFileScreen::addMemberChecks()
{
    const auto requiredEmpty = [this](const QString &name, const QString &msg) {
        addCheck(name, [this, name, msg] {
            return isRequired(edits_.value(name)) && textOf(name).isEmpty() ? msg : QString();
        });
    };
    requiredEmpty(QStringLiteral("Edit_NomeSocio"), tr("Nome de Sócio Inválido ... <Enter>"));
    requiredEmpty(QStringLiteral("Edit_ApelidoFamiliar"), tr("Apelido Familar Inválido ... <Enter>"));
    requiredEmpty(QStringLiteral("Edit_Morada"), tr("Morada Inválida ... <Enter>"));
    for (const char *n : {"Edit_Morada1", "Edit_Telefone", "Edit_Telemovel", "Edit_Fax", "Edit_EMail"})
        requiredEmpty(QString::fromLatin1(n), BeepOnly);
    addCheck(QStringLiteral("Edit_CodPostal"), [this] {
        const QString cp = textOf(QStringLiteral("Edit_CodPostal"));
        if (!showLookups().postalCode && (isRequired(edits_.value(QStringLiteral("Edit_CodPostal"))) || !cp.isEmpty()))
            return tr("Código Postal Inexistente ... <Enter>");
        return QString();
    });
    addCheck(QStringLiteral("Edit_Categoria"), [this] {
        const bool known = showLookups().category.has_value();
        const QString c = textOf(QStringLiteral("Edit_Categoria"));
        // A code typed must exist, asked for or not (a number typed for a code is not one).
        if (!known && (isRequired(edits_.value(QStringLiteral("Edit_Categoria"))) || !c.isEmpty()))
            return tr("Categoria Inexistente ... <Enter>") + QLatin1Char('\n')
                   + tr("Escreva a sigla da categoria (a tecla <Insert> lista as categorias).");
        return QString();
    });
    addCheck(QStringLiteral("Edit_ModoAdmissao"), [this] {
        const bool known = showLookups().admissionMode.has_value();
        const QString c = textOf(QStringLiteral("Edit_ModoAdmissao"));
        // A code typed must exist, asked for or not (a number typed for a code is not one).
        if (!known && (isRequired(edits_.value(QStringLiteral("Edit_ModoAdmissao"))) || !c.isEmpty()))
            return tr("Modo de Admissão Inexistente ... <Enter>") + QLatin1Char('\n')
                   + tr("Escreva a sigla do modo de admissão (a tecla <Insert> lista os modos de admissão).");
        return QString();
    });
    for (const char *n : {"Edit_DataAdmissao", "Edit_Cat_DtLimite"})
        addCheck(QString::fromLatin1(n), [this, n] {
            const QString t = textOf(QString::fromLatin1(n));
            if (t.isEmpty()) {
                if (QLatin1String(n) == QLatin1String("Edit_DataAdmissao") && isRequired(edits_.value(QString::fromLatin1(n))))
                    return QString(BeepOnly);
                // A category with a temporary limit needs its limit date.
                if (QLatin1String(n) == QLatin1String("Edit_Cat_DtLimite")
                    && isRequired(edits_.value(QStringLiteral("Edit_Categoria")))
                    && filereads::codeLimited(db::club(), MemberFile::CodeTable::Category, textOf(QStringLiteral("Edit_Categoria"))))
                    return tr("Insira a data limite para a categoria seleccionada ou altere a categoria!!!");
                return QString();
            }
            const QDate d = parseData(t);
            return d.isValid() && d.year() >= 1900 ? QString() : tr("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....");
        });
    addCheck(QStringLiteral("DBEdit4"), [this] {
        const QString t = textOf(QStringLiteral("DBEdit4"));
        bool ok = true;
        if (!t.isEmpty())
            t.toInt(&ok);
        return ok ? QString() : tr("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....");
    });
    addCheck(QStringLiteral("Edit_AdmitidoPor"), [this] {
        const QString t = textOf(QStringLiteral("Edit_AdmitidoPor"));
        const bool req = isRequired(edits_.value(QStringLiteral("Edit_AdmitidoPor")));
        if (!req && t.isEmpty())
            return QString();
        if (t.isEmpty())
            return QString(BeepOnly);
        bool ok = false;
        const int n = t.toInt(&ok);
        if (!ok)
            return tr("Sócio Inexistente ... <Enter>");
        if (n == 0) {
            const auto mode = MemberFile::readCode(db::club(), MemberFile::CodeTable::AdmissionMode,
                                                   textOf(QStringLiteral("Edit_ModoAdmissao")));
            return mode && mode->proposerRequired ? QString(BeepOnly) : QString();
        }
        if (n == currentMember())
            return tr("Sócio Inválido ... <Enter>");
        if (!MemberFile::exists(db::club(), n))
            return tr("Sócio Inexistente ... <Enter>");
        showLookups();
        return QString();
    });
}

void MemberFileScreen::addFamilyChecks()
{
    addCheck(QStringLiteral("Edit_SitNome"), [this] {
        return isRequired(edits_.value(QStringLiteral("Edit_SitNome"))) && textOf(QStringLiteral("Edit_SitNome")).isEmpty()
                   ? tr("Nome Inválido ... <Enter>")
                   : QString();
    });
    for (const char *n : {"Edit_SitProfissao", "Edit_SitTelemovel", "Edit_SitEMail", "Edit_SitBI", "Edit_SitNif",
                          "Edit_SitNaturalDe"})
        addCheck(QString::fromLatin1(n), [this, n] {
            return isRequired(edits_.value(QString::fromLatin1(n))) && textOf(QString::fromLatin1(n)).isEmpty() ? BeepOnly
                                                                                                                 : QString();
        });
    addCheck(QStringLiteral("Edit_SitSexo"), [this] {
        const QString t = textOf(QStringLiteral("Edit_SitSexo")).toUpper();
        if (!t.isEmpty())
            edits_.value(QStringLiteral("Edit_SitSexo"))->setText(t);
        return isRequired(edits_.value(QStringLiteral("Edit_SitSexo"))) && t != QLatin1String("F") && t != QLatin1String("M")
                   ? tr("Digite [F..M] ... <Enter>")
                   : QString();
    });
    addCheck(QStringLiteral("Edit_SitPais"), [this] {
        const auto country = MemberFile::readCode(db::club(), MemberFile::CodeTable::Country, textOf(QStringLiteral("Edit_SitPais")));
        labels_.value(QStringLiteral("Label_SitPais"))->setText(country ? country->designacao : QString());
        const bool exists = country.has_value();
        return isRequired(edits_.value(QStringLiteral("Edit_SitPais"))) && !exists ? tr("País Inexistente ... <Enter>") + QLatin1Char('\n')
                                                                                  + tr("Escreva a sigla do país (a tecla <Insert> lista os países).")
                                                                            : QString();
    });
    addCheck(QStringLiteral("Edit_SitSituacao"), [this] {
        const auto situation = MemberFile::readCode(db::club(), MemberFile::CodeTable::Situation, textOf(QStringLiteral("Edit_SitSituacao")));
        labels_.value(QStringLiteral("Label_SitSituacao"))->setText(situation ? situation->designacao : QString());
        const bool exists = situation.has_value();
        return isRequired(edits_.value(QStringLiteral("Edit_SitSituacao"))) && !exists ? tr("Situação Inexistente ... <Enter>") + QLatin1Char('\n')
                                                                                      + tr("Escreva a sigla da situação (a tecla <Insert> lista as situações).")
                                                                                : QString();
    });
    for (const char *n : {"Edit_SitDataNasc", "Edit_SitDataSit", "Edit_Sit_DtLimite", "Edit_DtAdm"})
        addCheck(QString::fromLatin1(n), [this, n] {
            const QString t = textOf(QString::fromLatin1(n));
            if (t.isEmpty())
                return isRequired(edits_.value(QString::fromLatin1(n))) ? QString(BeepOnly) : QString();
            const QDate d = parseData(t);
            if (!d.isValid() || d.year() < 1900)
                return tr("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....");
            if (QLatin1String(n) == QLatin1String("Edit_SitDataNasc")) {
                const QDate working = session::DataTrabalho.isValid() ? session::DataTrabalho : QDate::currentDate();
                age_ = calendarAge(d, working);
                labelIdade_->setText(tr("%1 anos").arg(age_));
                paintAgeFields();
                if (rowInserting_) {
                    // Situation and admission dates of a new row from its type and birth date.
                    const QDate adm = parseData(textOf(QStringLiteral("Edit_DataAdmissao")));
                    QDate sit = adm;
                    if (rowTipo() == QLatin1String("F") && adm.isValid() && d >= adm)
                        sit = d;
                    else if (rowTipo() == QLatin1String("C"))
                        sit = working;
                    if (sit.isValid()) {
                        edits_.value(QStringLiteral("Edit_SitDataSit"))->setText(formatData(sit));
                        edits_.value(QStringLiteral("Edit_DtAdm"))->setText(formatData(sit));
                    }
                }
            }
            if (QLatin1String(n) == QLatin1String("Edit_DtAdm")
                && !ui::Messages::ask(this, tr("Confirma Data de Admissão ?"), true))
                return StayQuiet;
            if (QLatin1String(n) == QLatin1String("Edit_SitDataSit") && rowTipo() == QLatin1String("F")
                && filereads::codeLimited(db::club(), MemberFile::CodeTable::Situation, textOf(QStringLiteral("Edit_SitSituacao")))) {
                const QDate birth = parseData(textOf(QStringLiteral("Edit_SitDataNasc")));
                if (birth.isValid())
                    edits_.value(QStringLiteral("Edit_Sit_DtLimite"))
                        ->setText(formatData(FamilyRules::childLimitDate(birth, session::FilhosIdadeLimite)));
            }
            return QString();
        });
}

} // namespace rz::members
