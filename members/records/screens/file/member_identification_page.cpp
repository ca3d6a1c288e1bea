// The member file's identification page: the member list and record, showing a member, the
// edit, the save and the new member, cancel and delete, the finds and the code look-ups.
#include "member_file.h"
#include "member_consultation.h"
#include "member_file_parts.h"
#include "member_sheet.h"

#include "members/accounts/rules/receipts/receipts.h"
#include "members/records/screens/events/joining_fee.h"
#include "members/records/screens/events/resignation.h"
#include "members/records/screens/events/suspensions.h"
#include "members/records/rules/file/member_file_reads.h"
#include "members/tables/screens/table_forms.h"
#include "platform/core/dataset.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "platform/ui/readonly_grid.h"
#include "shell/screens/command_registry.h"
#include "shell/screens/spreadsheet_export.h"
#include "platform/ui/type_ahead.h"
#include "shell/rules/form_codes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

namespace rz::members {

using namespace memberfile;

void MemberFileScreen::buildIdentification(QWidget *page)
{
    auto *h = new QHBoxLayout(page);
    grid1_ = ui::makeReadOnlyGrid(page, QStringLiteral("DBGrid1"), socios_,
                      {{QStringLiteral("CODIGO"), tr("Sócio Nº"), Qt::AlignRight | Qt::AlignVCenter},
                       {QStringLiteral("NOMESOCIO"), tr("Nome do Sócio")},
                       {QStringLiteral("DATAADMISSAO"), tr("Admissão")},
                       {QStringLiteral("ACTIVO"), tr("Act.")}});
    grid1_->setToolTip(tr("<Ins> Busca por nº de sócio ; <Ctrl+Ins> Busca por nome de sócio"));
    grid1_->installEventFilter(this);
    if (readOnly_)
        grid1_->hide();
    else
        h->addWidget(grid1_, 2);

    auto *form = new QGridLayout;
    h->addLayout(form, 3);
    int r = 0;
    const auto row = [&](const QString &caption, QWidget *w, QWidget *extra = nullptr) {
        form->addWidget(new QLabel(caption, page), r, 0);
        if (extra) {
            form->addWidget(w, r, 1);
            form->addWidget(extra, r, 2, 1, 2);
        } else {
            form->addWidget(w, r, 1, 1, 3);
        }
        ++r;
    };
    const auto label = [&](const QString &name) {
        auto *l = new QLabel(page);
        l->setObjectName(name);
        labels_.insert(name, l);
        return l;
    };
    row(tr("Morada : "), edit(QStringLiteral("Edit_Morada"), 40));
    row(QString(), edit(QStringLiteral("Edit_Morada1"), 40));
    auto *cp = edit(QStringLiteral("Edit_CodPostal"), 8);
    cp->setToolTip(tr("Tecla <Insert> - Procura Numérica, <Ctrl-Insert> - Procura Alfabética"));
    row(tr("Código Postal : "), cp, label(QStringLiteral("Label_Localidade")));
    row(tr("Distrito : "), label(QStringLiteral("Label_Distrito")));
    row(tr("País : "), label(QStringLiteral("Label_Pais")));
    row(tr("Telefone : "), edit(QStringLiteral("Edit_Telefone"), 20));
    row(tr("Telemóvel : "), edit(QStringLiteral("Edit_Telemovel"), 20));
    row(tr("Fax : "), edit(QStringLiteral("Edit_Fax"), 20));
    row(tr("Email : "), edit(QStringLiteral("Edit_EMail"), 70));
    for (const char *d : {"Edit_DataAdmissao", "Edit_Cat_DtLimite"})
        edit(QString::fromLatin1(d))->setInputMask(QStringLiteral("99/99/9999;_"));
    row(tr("Dat.Admis. : "), edits_.value(QStringLiteral("Edit_DataAdmissao")));
    row(tr("Modo Admis.: "), edit(QStringLiteral("Edit_ModoAdmissao"), 2), label(QStringLiteral("Label_ModoAdmissao")));
    row(tr("Admitido por : "), edit(QStringLiteral("Edit_AdmitidoPor"), 7), label(QStringLiteral("Label_AdmitidoPor")));
    row(tr("Categoria : "), edit(QStringLiteral("Edit_Categoria"), 2), label(QStringLiteral("Label_Categoria")));
    row(tr("Data Limite : "), edits_.value(QStringLiteral("Edit_Cat_DtLimite")));
    row(tr("Nº  Antigo : "), edit(QStringLiteral("DBEdit4"), 7));
    for (const char *n : {"Edit_CodPostal", "Edit_DataAdmissao", "Edit_ModoAdmissao", "Edit_AdmitidoPor", "Edit_Categoria",
                          "Edit_Cat_DtLimite", "DBEdit4"})
        edits_.value(QString::fromLatin1(n))->setMaximumWidth(110);
    form->setColumnStretch(2, 1);
    observ_ = new QTextEdit(page);
    observ_->setObjectName(QStringLiteral("Edit_Observ"));
    observ_->setAcceptRichText(false);
    observ_->setTabChangesFocus(true);
    observ_->setReadOnly(readOnly_);
    observ_->setMaximumHeight(90);
    row(tr("Notas : "), observ_);

    auto *buttons = new QHBoxLayout;
    botInserir_ = button(page, QStringLiteral("BotInserir"), tr("Inserir"));
    botCancelar_ = button(page, QStringLiteral("BotCancelar"), tr("Cancelar"));
    botDelete_ = button(page, QStringLiteral("BotDelete"), tr("Eliminar"));
    auto *botExcel = button(page, QStringLiteral("BotExcel"), tr("Exportar para Excel"));
    botPrint_ = button(page, QStringLiteral("BotPrintFicha"), tr("Ficha"));
    for (QPushButton *b : {botInserir_, botCancelar_, botDelete_, botExcel, botPrint_})
        buttons->addWidget(b);
    auto *tables = new QHBoxLayout;
    const struct {
        const char *name, *form;
        QString text;
    } tableButtons[] = {{"BotCodPostal", forms::postalCodes, tr("Abertura Códigos Postais")},
                        {"BotCategorias", forms::categories, tr("Abertura de Categorias")},
                        {"BotModosAdmissao", forms::admissionModes, tr("Abertura de Modos de Admissão")},
                        {"BotSuspensao", SuspensionsScreen::formCode, tr("Suspensão")},
                        {"BotDemissao", ResignationScreen::formCode, tr("Demissão")}};
    for (const auto &t : tableButtons) {
        auto *b = button(page, QString::fromLatin1(t.name), t.text);
        tables->addWidget(b);
        const QString form = QString::fromLatin1(t.form);
        const bool status = form == QLatin1String(SuspensionsScreen::formCode) || form == QLatin1String(ResignationScreen::formCode);
        connect(b, &QPushButton::clicked, this, [this, form, status] {
            if (inserting_ || currentMember() == 0)
                return;
            if (status && filereads::memberInactive(db::club(), currentMember())) {
                ui::Messages::error(this, tr("´Função Inválida para Sócios Inactivos ..."));
                return;
            }
            session::SocioConsulta = currentMember();
            if (!shell::openScreen(form, this))
                ui::Messages::info(this, tr("Não disponível"));
            const int codigo = currentMember();
            refreshMembers(codigo);
        });
        if (readOnly_)
            b->hide();
    }
    form->addLayout(tables, r++, 0, 1, 4);
    if (readOnly_)
        for (QPushButton *b : {botInserir_, botCancelar_, botDelete_, botPrint_})
            b->hide();
    form->addLayout(buttons, r++, 0, 1, 4);
    form->setRowStretch(r, 1);
    connect(botInserir_, &QPushButton::clicked, this, &MemberFileScreen::insertMember);
    connect(botCancelar_, &QPushButton::clicked, this, &MemberFileScreen::cancelMember);
    connect(botDelete_, &QPushButton::clicked, this, &MemberFileScreen::deleteMember);
    connect(botExcel, &QPushButton::clicked, this, &MemberFileScreen::exportMembers);
    connect(botPrint_, &QPushButton::clicked, this, &MemberFileScreen::printSheet);
}

int MemberFileScreen::currentMember() const
{
    if (inserting_)
        return working_;
    return socios_->current() >= 0 ? socios_->value(QStringLiteral("CODIGO")).toInt() : 0;
}

MemberFileScreen::ShownCodes MemberFileScreen::showLookups()
{
    ShownCodes shown;
    const auto place = MemberFile::postalPlace(db::club(), edits_.value(QStringLiteral("Edit_CodPostal"))->text());
    shown.postalCode = place.has_value();
    labels_.value(QStringLiteral("Label_Localidade"))->setText(place ? place->localidade : QString());
    labels_.value(QStringLiteral("Label_Distrito"))->setText(place ? place->distrito : QString());
    labels_.value(QStringLiteral("Label_Pais"))->setText(place ? place->pais : QString());
    shown.category = MemberFile::readCode(db::club(), MemberFile::CodeTable::Category,
                                          edits_.value(QStringLiteral("Edit_Categoria"))->text());
    labels_.value(QStringLiteral("Label_Categoria"))->setText(shown.category ? shown.category->designacao : QString());
    shown.admissionMode = MemberFile::readCode(db::club(), MemberFile::CodeTable::AdmissionMode,
                                               edits_.value(QStringLiteral("Edit_ModoAdmissao"))->text());
    labels_.value(QStringLiteral("Label_ModoAdmissao"))->setText(shown.admissionMode ? shown.admissionMode->designacao : QString());
    // A proposer typed as anything but a member number names nobody.
    bool isNumber = false;
    const int por = edits_.value(QStringLiteral("Edit_AdmitidoPor"))->text().trimmed().toInt(&isNumber);
    labels_.value(QStringLiteral("Label_AdmitidoPor"))
        ->setText(isNumber && por != 0 ? accounts::memberName(db::club(), por).value_or(QString()) : QString());
    return shown;
}

void MemberFileScreen::showMember()
{
    const int codigo = socios_->current() >= 0 ? socios_->value(QStringLiteral("CODIGO")).toInt() : 0;
    const QVariantMap m = codigo ? MemberFile::load(db::club(), codigo) : QVariantMap();
    const auto set = [&](const char *name, const char *col) {
        edits_.value(QString::fromLatin1(name))->setText(text(m.value(QString::fromLatin1(col))).trimmed());
    };
    edits_.value(QStringLiteral("Edit_Codigo"))->setText(codigo ? QString::number(codigo) : QString());
    set("Edit_NomeSocio", "NOMESOCIO");
    set("Edit_ApelidoFamiliar", "APELIDOFAMILIAR");
    set("Edit_Morada", "MORADA");
    set("Edit_Morada1", "MORADA1");
    set("Edit_CodPostal", "CODPOSTAL");
    set("Edit_Telefone", "TELEFONE");
    set("Edit_Telemovel", "TELEMOVEL");
    set("Edit_Fax", "FAX");
    set("Edit_EMail", "EMAIL");
    set("Edit_DataAdmissao", "DATAADMISSAO");
    set("Edit_ModoAdmissao", "MODOADMISSAO");
    set("Edit_AdmitidoPor", "ADMITIDOPOR");
    set("Edit_Categoria", "CATEGORIA");
    set("Edit_Cat_DtLimite", "CAT_DTLIMITE");
    set("DBEdit4", "CODIGO_ANTIGO");
    observ_->setPlainText(m.value(QStringLiteral("OBSERVACOES")).toString());
    showLookups();
    if (m.isEmpty()) {
        labelActivo_->hide();
        labelSuspenso_->hide();
        return;
    }
    const bool activo = m.value(QStringLiteral("ACTIVO")).toString().trimmed() == QLatin1String("S");
    labelActivo_->setText(activo ? tr("Activo") : tr("Inactivo"));
    labelActivo_->setStyleSheet(activo ? QStringLiteral("color: green") : QStringLiteral("color: red"));
    labelActivo_->show();
    const std::optional<QDate> ate = MemberFile::suspendedUntil(db::club(), codigo);
    labelSuspenso_->setVisible(ate.has_value());
    labelSuspenso_->setText(tr("Suspenso até ") + (ate && ate->isValid() ? formatData(*ate) : QString()));
}

void MemberFileScreen::setMemberFieldsEnabled(bool on)
{
    for (const char *n : {"Edit_Morada", "Edit_Morada1", "Edit_CodPostal", "Edit_Telefone", "Edit_Telemovel",
                          "Edit_Fax", "Edit_EMail", "Edit_DataAdmissao", "Edit_ModoAdmissao", "Edit_AdmitidoPor",
                          "Edit_Categoria", "Edit_Cat_DtLimite", "DBEdit4", "Edit_NomeSocio", "Edit_ApelidoFamiliar"})
        edits_.value(QString::fromLatin1(n))->setReadOnly(readOnly_ || !on);
    observ_->setReadOnly(readOnly_ || !on);
    edits_.value(QStringLiteral("Edit_Codigo"))->setReadOnly(true);
}

bool MemberFileScreen::testFields()
{
    for (const char *n : {"Edit_NomeSocio", "Edit_ApelidoFamiliar", "Edit_Morada", "Edit_Morada1", "Edit_CodPostal",
                          "Edit_Telefone", "Edit_Telemovel", "Edit_Fax", "Edit_EMail", "Edit_Categoria",
                          "Edit_ModoAdmissao", "Edit_DataAdmissao"}) {
        QLineEdit *e = edits_.value(QString::fromLatin1(n));
        if (isRequired(e) && !runCheck(e))
            return false;
    }
    return true;
}

QVariantMap MemberFileScreen::memberValues() const
{
    QVariantMap v;
    const auto put = [&](const char *col, const char *name) {
        v.insert(QString::fromLatin1(col), textOf(QString::fromLatin1(name)));
    };
    put("NOMESOCIO", "Edit_NomeSocio");
    put("APELIDOFAMILIAR", "Edit_ApelidoFamiliar");
    put("MORADA", "Edit_Morada");
    put("MORADA1", "Edit_Morada1");
    put("CODPOSTAL", "Edit_CodPostal");
    put("TELEFONE", "Edit_Telefone");
    put("TELEMOVEL", "Edit_Telemovel");
    put("FAX", "Edit_Fax");
    put("EMAIL", "Edit_EMail");
    put("CATEGORIA", "Edit_Categoria");
    put("MODOADMISSAO", "Edit_ModoAdmissao");
    put("DATAADMISSAO", "Edit_DataAdmissao");
    put("ADMITIDOPOR", "Edit_AdmitidoPor");
    put("CAT_DTLIMITE", "Edit_Cat_DtLimite");
    put("CODIGO_ANTIGO", "DBEdit4");
    v.insert(QStringLiteral("OBSERVACOES"), observ_->toPlainText());
    return v;
}

void MemberFileScreen::refreshMembers(int codigo)
{
    socios_->close();
    socios_->open();
    if (codigo > 0)
        socios_->locate({QStringLiteral("CODIGO")}, {codigo});
    showMember();
}

bool MemberFileScreen::goToMember(int codigo)
{
    const bool found = socios_->locate({QStringLiteral("CODIGO")}, {codigo});
    showMember();
    return found;
}

void MemberFileScreen::startEdit()
{
    if (readOnly_ || inserting_)
        return;
    botInserir_->setEnabled(false);
    botDelete_->setEnabled(false);
    working_ = currentMember();
    before_ = working_ ? MemberFile::load(db::club(), working_) : QVariantMap();
    failing_.clear();
    error_ = false;
    setMemberFieldsEnabled(working_ != 0);
    if (working_ && focusWidget() == grid1_)
        edits_.value(QStringLiteral("Edit_NomeSocio"))->setFocus();
}

bool MemberFileScreen::save()
{
    if (readOnly_)
        return false;
    const int kept = currentMember();
    if (inserting_) {
        showIdentification();
        const QList<QWidget *> refused = failing_.values();
        for (QWidget *w : refused)
            if (!runCheck(w))
                return false;
        if (!testFields())
            return false;
    } else if (!failing_.isEmpty()) {
        return false;
    }
    botInserir_->setEnabled(true);
    botDelete_->setEnabled(true);
    int target = kept;
    if (state_ == Editing) {
        try {
            const WorkContext ctx = WorkContext::fromSession(db::club());
            if (inserting_) {
                QVariantMap v = memberValues();
                v.insert(QStringLiteral("CODIGO"), working_);
                const MemberFile::Result r = MemberFile::admit(db::club(), v, ctx);
                if (!r.ok) {
                    ui::Messages::error(this, r.message);
                    if (r.numberTaken) {
                        working_ = r.proposal;
                        edits_.value(QStringLiteral("Edit_Codigo"))->setText(QString::number(r.proposal));
                    }
                    return false;
                }
                if (!r.warning.isEmpty()) {
                    ui::Messages::beep();
                    ui::Messages::warning(this, r.warning);
                }
                target = r.codigo;
                inserting_ = false;
                refreshMembers(target);
                if (v.value(QStringLiteral("CATEGORIA")).toString().trimmed().isEmpty())
                    ui::Messages::warning(this, tr("O sócio foi gravado sem Categoria: a Jóia será lançada quando a "
                                                   "Categoria for preenchida."));
                joiningFee(target);
            } else if (working_ && !before_.isEmpty()) {
                // Only an edit that was started (its values read when the list was left) is
                // written: it is what the update compares with the stored row.
                const QVariantMap after = memberValues();
                const MemberFile::Result r = MemberFile::update(db::club(), working_, before_, after, ctx);
                if (!r.ok) {
                    ui::Messages::error(this, r.message);
                    refreshMembers(working_);
                    return false;
                }
                target = working_;
                refreshMembers(target);
                // A member saved without a category gets the joining fee once it is given.
                if (before_.value(QStringLiteral("CATEGORIA")).toString().trimmed().isEmpty()
                    && !after.value(QStringLiteral("CATEGORIA")).toString().trimmed().isEmpty())
                    joiningFee(target);
            }
        } catch (const db::DbError &e) {
            ui::Messages::error(this, e.message);
            return false;
        }
    }
    inserting_ = false;
    edits_.value(QStringLiteral("Edit_Codigo"))->setReadOnly(true);
    setMemberFieldsEnabled(false);
    state_ = Editing;
    before_.clear();
    Q_UNUSED(target);
    return true;
}

void MemberFileScreen::joiningFee(int codigo)
{
    // The joining-fee processing dialog opens here for a category that pays one, when the member
    // has no joining-fee document yet.
    try {
        if (!MemberFile::joiningFeeDue(db::club(), codigo))
            return;
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return;
    }
    session::SocioConsulta = codigo;
    shell::openScreen(QString::fromLatin1(JoiningFeeScreen::formCode), this);
}

void MemberFileScreen::insertMember()
{
    if (readOnly_)
        return;
    nb_->setCurrentIndex(0);
    labelActivo_->hide();
    labelSuspenso_->hide();
    inserting_ = true;
    state_ = Editing;
    failing_.clear();
    working_ = 0;
    int proposal = 1;
    try {
        proposal = MemberFile::proposeNumber(db::club());
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    for (auto it = edits_.begin(); it != edits_.end(); ++it)
        if (!it.key().startsWith(QLatin1String("Edit_Sit")) && it.key() != QLatin1String("Edit_DtAdm"))
            it.value()->clear();
    observ_->clear();
    for (QLabel *l : labels_)
        l->clear();
    setHeaderEnabled(true);
    QLineEdit *code = edits_.value(QStringLiteral("Edit_Codigo"));
    code->setText(QString::number(proposal));
    code->setReadOnly(false);
    setMemberFieldsEnabled(true);
    code->setReadOnly(false);
    code->setFocus();
    code->selectAll();
    if (!checks_.contains(code))
        checks_.insert(code, [this] {
            if (!inserting_)
                return QString();
            const QString t = textOf(QStringLiteral("Edit_Codigo"));
            if (t.isEmpty())
                return QString(BeepOnly);
            int n = 0;
            const QString e = MemberFile::checkNumber(t, &n);
            if (!e.isEmpty())
                return e;
            if (MemberFile::exists(db::club(), n)) {
                // The number is taken: the insertion ends and the list takes the focus.
                rz::ui::afterCurrentEvent(this, [this] {
                    ui::Messages::fieldError(this, tr("Registo já existe ... <Enter>"));
                    cancelMember();
                });
                return QString();
            }
            working_ = n;
            return QString();
        });
}

void MemberFileScreen::cancelMember()
{
    inserting_ = false;
    state_ = Cancelled;
    failing_.clear();
    before_.clear();
    edits_.value(QStringLiteral("Edit_Codigo"))->setReadOnly(true);
    setMemberFieldsEnabled(false);
    botInserir_->setEnabled(true);
    botDelete_->setEnabled(true);
    showIdentification();
    showMember();
    grid1_->setFocus();
}

void MemberFileScreen::deleteMember()
{
    const int codigo = currentMember();
    if (readOnly_ || inserting_ || codigo == 0)
        return;
    if (!ui::Messages::ask(this, tr("Eliminação !!! Confirma ?")))
        return;
    try {
        const MemberFile::Result r = MemberFile::deleteMember(db::club(), codigo, session::PathFotosSocios);
        if (!r.ok) {
            ui::Messages::beep();
            ui::Messages::error(this, r.message);
            return;
        }
        session::SocioConsulta = 0;
        refreshMembers(0);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void MemberFileScreen::exportMembers()
{
    // Every column of the member file, not only the list's four.
    std::unique_ptr<Dataset> all;
    try {
        all = filereads::exportDataset(readOnly_, currentMember());
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return;
    }
    QList<shell::SheetColumn> cols;
    for (const QString &f : all->fieldNames())
        cols.append({f, f, f == QLatin1String("OBSERVACOES") ? 40.0 : 14.0});
    shell::ExportGridToSpreadsheet(*all, cols, session::NomeEmpresa, QString(), tr("Sócios"), this);
}

void MemberFileScreen::printSheet()
{
    const int codigo = currentMember();
    if (codigo == 0 || inserting_)
        return;
    MemberSheet sheet;
    sheet.preview(this, codigo);
}

void MemberFileScreen::openConsultation()
{
    MemberConsultationScreen c(this);
    c.exec();
}

void MemberFileScreen::findMember(bool byName)
{
    if (inserting_)
        return;
    const auto chosen = refLookup(this, byName ? tr("Busca por Nome de Sócio") : tr("Busca por Nº de Sócio"),
                                  MemberFile::findSql(byName),
                                  {{QStringLiteral("CODIGO"), tr("Código")}, {QStringLiteral("NOMESOCIO"), tr("Nome do Sócio")}});
    if (!chosen)
        return;
    // The list keeps the order of the find until a new member is inserted.
    filereads::orderMembers(*socios_, byName);
    goToMember(chosen->value(QStringLiteral("CODIGO")).toInt());
}

void MemberFileScreen::lookupField(QWidget *w, bool byName)
{
    auto *e = qobject_cast<QLineEdit *>(w);
    if (!e || e->isReadOnly())
        return;
    const QString name = e->objectName();
    struct L {
        QString title, sql, key;
        QList<RefLookupColumn> cols;
        db::Params params;
    } l;
    const auto codes = [this](const QString &title, MemberFile::CodeTable t, const QString &key) {
        return L{title, MemberFile::codeLookupSql(t), key, {{key, tr("Sigla")}, {QStringLiteral("DESIGNACAO"), tr("Designação")}}, {}};
    };
    if (name == QLatin1String("Edit_CodPostal"))
        l = {tr("Localizar Código Postal"), MemberFile::postalCodeLookupSql(byName), QStringLiteral("CODPOSTAL"),
             {{QStringLiteral("CODPOSTAL"), tr("Código Postal")}, {QStringLiteral("LOCALIDADE"), tr("Localidade")}}, {}};
    else if (name == QLatin1String("Edit_Categoria"))
        l = codes(tr("Localizar Categoria"), MemberFile::CodeTable::Category, QStringLiteral("SIGLA"));
    else if (name == QLatin1String("Edit_ModoAdmissao"))
        l = codes(tr("Localizar Modo de Admissão"), MemberFile::CodeTable::AdmissionMode, QStringLiteral("SIGLA"));
    else if (name == QLatin1String("Edit_SitSituacao"))
        l = codes(tr("Localizar Situação"), MemberFile::CodeTable::Situation, QStringLiteral("SIGLA"));
    else if (name == QLatin1String("Edit_SitPais"))
        l = codes(tr("Localizar País"), MemberFile::CodeTable::Country, QStringLiteral("SIGLA_NIF"));
    else if (name == QLatin1String("Edit_AdmitidoPor")) {
        // Every member but the one being edited.
        l = {byName ? tr("Localizar por Nome") : tr("Localizar Sócio"), MemberFile::proposerLookupSql(byName),
             QStringLiteral("CODIGO"), {{QStringLiteral("CODIGO"), tr("Sócio Nº")}, {QStringLiteral("NOMESOCIO"), tr("Nome")}},
             {{QStringLiteral(":WCODIGO"), currentMember()}}};
    } else {
        return;
    }
    const auto chosen = refLookup(this, l.title, l.sql, l.cols, l.params);
    if (!chosen)
        return;
    e->setText(chosen->value(l.key).toString().trimmed());
    showLookups();
}

} // namespace rz::members
