#pragma once
// The invoicing parameters of the next year, copied from the working year's row (PARGER): every
// setting, copy name, path and switch is kept; the document counters and the point-of-sale
// settings of the new year start empty.
//
// The source row is checked before anything is touched, and replacing an existing row of the
// new year (delete and insert) is one transaction: either the new year has a fresh copy or it
// keeps the row it had.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace rz::commercial::sales {

class NewYearParameters {
    Q_DECLARE_TR_FUNCTIONS(NewYearParameters)
public:
    enum class Status { Done, TargetExists, SourceMissing };

    // The year after `year` ("2011" -> "2012"); empty for a year that is not four digits.
    static QString nextYear(const QString &year);
    static bool exists(const QSqlDatabase &db, const QString &year);
    // Columns the new row leaves empty.
    static const QStringList &emptiedColumns();
    // Copies the row of `fromYear` into the next year. An existing row of the next year is kept
    // (TargetExists) unless `overwrite`; a missing source changes nothing (SourceMissing).
    // Throws db::DbError when the database refuses (nothing written).
    static Status copy(const QSqlDatabase &db, const QString &fromYear, bool overwrite);

    static QString existsQuestion();
    static QString sourceMissingMessage();
};

} // namespace rz::commercial::sales
