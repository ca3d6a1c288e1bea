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
        s.vias = {QString(), QString(), QString(), QString()};
        return s;
    }
    s.found = true;
    for (int i = 0; i < 4; ++i)
        s.vias << q.value(i).toString().trimmed();
    if (!q.value(4).isNull())
        s.leftLogo = q.value(4).toInt();
    if (!q.value(5).isNull())
        s.leftLines = q.value(5).toInt();
    return s;
}

} // namespace rz::members::accounts
