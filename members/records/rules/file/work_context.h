#pragma once
// The session values a member file operation needs, and the age rule they are measured by.
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

namespace rz::members {

// The session values an operation needs, passed explicitly so that tests can set them.
struct WorkContext {
    QString user;
    QDate workingDate;
    QDateTime now;
    int childLimitAge = 0;   // FilhosIdadeLimite: last age at which a child is a member's child
    int childDataAge = 0;    // FilhosIdadeDados: upper end of the "#" fields' age band
    int binifAge = 0;        // FILHOS_BINIF_ANOS: age from which the "#" fields are asked
    // From the session and the member parameters row.
    static WorkContext fromSession(const QSqlDatabase &db);
};

// Age in whole calendar years on a date (a birthday counts from its day); 0 without a birth
// date or for one before 1900.
int calendarAge(const QDate &birth, const QDate &on);

} // namespace rz::members
