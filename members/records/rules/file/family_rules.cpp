/*
 * Holds the rules for numbering and ordering family rows and for the age limits of their fields.
 * Only proposeRow() reads the database; the others compute from their arguments. It only proposes
 * an ordinal and reserves nothing, so the key is settled when the row is saved.
 */
#include "family_rules.h"

#include "platform/core/db.h"

#include <QSqlQuery>

namespace rz::members {

FamilyRules::Proposal FamilyRules::proposeRow(const QSqlDatabase &db, int codigo, const QString &tipoText)
{
    Proposal p;
    const QString tipo = tipoText.trimmed().toUpper();
    if (tipo != QLatin1String("S") && tipo != QLatin1String("C") && tipo != QLatin1String("F")) {
        p.error = tr("Digite [S..C..F] ... <Enter>");
        return p;
    }
    int last = 0;
    QString lastActivo;
    {
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT DETAIL, ACTIVO FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO AND "
                                              "TIPO = :WSITTIPO ORDER BY DETAIL DESC LIMIT 1"),
                               {{QStringLiteral(":WCODIGO"), codigo}, {QStringLiteral(":WSITTIPO"), tipo}});
        // Without an earlier row of the type, last stays 0 and the first ordinal is 1. Numbering
        // follows the highest ordinal, so gaps left by deleted rows below it are not reused.
        if (q.next()) {
            last = q.value(0).toInt();
            lastActivo = q.value(1).toString().trimmed();
        }
    }
    p.detail = last + 1;
    // A second S row is accepted only when the latest one is not active. With S 2 present the next
    // ordinal is 3, which is refused in either case.
    if (tipo == QLatin1String("S")) {
        if (p.detail > 1 && lastActivo == QLatin1String("S"))
            p.error = tr("O tipo (S), só pode ter um elemento Activo ...");
        else if (p.detail >= 3)
            p.error = tr("O tipo (S), só pode ter um elemento ...");
    } else if (tipo == QLatin1String("C")) {
        if (p.detail > 1
            && db::scalar(db,
                          QStringLiteral("SELECT COUNT(*) FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO AND TIPO = 'C' "
                                         "AND ACTIVO = 'S'"),
                          {{QStringLiteral(":WCODIGO"), codigo}})
                       .toInt()
                   > 0)
            p.error = tr("O tipo (C), só pode ter um elemento ...");
    } else if (p.detail >= 21) {
        p.error = tr("O tipo (F), só pode ter um 20 elementos ...");
    }
    return p;
}

QVariant FamilyRules::ordena(const QString &tipoText, int detail)
{
    const QString tipo = tipoText.trimmed().toUpper();
    if (tipo == QLatin1String("S") && detail == 1)
        return 1;
    if (tipo == QLatin1String("C") && detail >= 1 && detail <= 4)
        return 2;
    // F 1 gives 3 and F 20 gives 22, which places the F rows after S at 1 and C at 2.
    if (tipo == QLatin1String("F") && detail >= 1 && detail <= 20)
        return detail + 2;
    return QVariant(QMetaType(QMetaType::Int));
}

bool FamilyRules::hashFieldsAsked(int age, const WorkContext &ctx)
{
    // Both ages belong to the band.
    return age >= ctx.binifAge && age <= ctx.childDataAge;
}

QDate FamilyRules::childLimitDate(const QDate &birth, int limitAge)
{
    if (!birth.isValid())
        return {};
    // Only the birth year counts: born in 2010 with a limit of 18 gives 31 December 2028, whatever
    // the birthday.
    return QDate(birth.year() + limitAge, 12, 31);
}

} // namespace rz::members
