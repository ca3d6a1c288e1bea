/*
 * Loads the print settings of receipts and credit notes, and the logo size, from fixed rows of two
 * databases.
 */
#include "print_settings.h"

#include "platform/core/db.h"

namespace rz::members::accounts {

PrintSettings PrintSettings::read(const QSqlDatabase &db)
{
    PrintSettings s;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT RECIBO_VIA1, RECIBO_VIA2, RECIBO_VIA3, RECIBO_VIA4, LEFT_LOGO, "
                                              "LEFT_DESCRIEMPR FROM CLB_PARAMTABLES WHERE CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), 1}});
    if (!q.next()) {
        // Four empty names keep the list at its usual length, so an index from 0 to 3 stays valid.
        s.vias = {QString(), QString(), QString(), QString()};
        return s;
    }
    s.found = true;
    for (int i = 0; i < 4; ++i)
        s.vias << q.value(i).toString().trimmed();
    // A null keeps the default position; a stored 0 is taken as it is.
    if (!q.value(4).isNull())
        s.leftLogo = q.value(4).toInt();
    if (!q.value(5).isNull())
        s.leftLines = q.value(5).toInt();
    return s;
}

QSize companyLogoSize(const QSqlDatabase &general)
{
    QSqlQuery q = db::exec(general, QStringLiteral("SELECT LOGOCOMPRIM, LOGOLARGURA FROM EMPRESAS WHERE EMPNRO = :WEMP"),
                           {{QStringLiteral(":WEMP"), 1}});
    // LOGOCOMPRIM becomes the width and LOGOLARGURA the height.
    if (q.next())
        return {q.value(0).toInt(), q.value(1).toInt()};
    return {};
}

} // namespace rz::members::accounts
