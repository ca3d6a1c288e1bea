/*
 * Takes a snapshot of the session's globals, the clock and one database parameter, and counts ages
 * in whole years.
 */
#include "work_context.h"

#include "platform/core/db.h"
#include "platform/core/session.h"

namespace rz::members {

WorkContext WorkContext::fromSession(const QSqlDatabase &db)
{
    WorkContext c;
    c.user = session::UtilActual;
    c.workingDate = session::DataTrabalho.isValid() ? session::DataTrabalho : QDate::currentDate();
    c.now = QDateTime::currentDateTime();
    c.childLimitAge = session::FilhosIdadeLimite;
    c.childDataAge = session::FilhosIdadeDados;
    c.binifAge = db::scalar(db, QStringLiteral("SELECT FILHOS_BINIF_ANOS FROM CLB_PARAMTABLES WHERE CODIGO = 1")).toInt();
    return c;
}

int calendarAge(const QDate &birth, const QDate &on)
{
    if (!birth.isValid() || !on.isValid() || birth.year() < 1900 || on < birth)
        return 0;
    int age = on.year() - birth.year();
    // A birthday still to come takes one year off: born 15/06/2010, the age is 10 - 1 = 9 on
    // 14/06/2020 and 10 the day after.
    if (on.month() < birth.month() || (on.month() == birth.month() && on.day() < birth.day()))
        --age;
    return age;
}

} // namespace rz::members
