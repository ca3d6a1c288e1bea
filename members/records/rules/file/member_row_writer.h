#pragma once
// Writes the rows of the member file's tables (CLB_SOCIOS, CLB_SOCIOSDET) from the values a
// screen gives: each value typed for its column, a new row inserted with every value bound, a row
// read earlier updated only while the columns it changes still hold what was read.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include "platform/core/db.h"

namespace rz::members {

class MemberRowWriter {
    Q_DECLARE_TR_FUNCTIONS(MemberRowWriter)
public:
    // A typed value for a column of CLB_SOCIOS or CLB_SOCIOSDET: numbers from text, dates from
    // QDate or "dd/mm/yyyy", texts trimmed and cut to the column. *error says what is wrong.
    static QVariant typed(const QString &table, const QString &column, const QVariant &value, QString *error);
    // Typed values of the given columns present in `values`; false with *error on a bad value.
    static bool typedValues(const QString &table, const QStringList &columns, const QVariantMap &values, QVariantMap *out,
                            QString *error);
    // The value of a column in a row map, its name matched regardless of case (invalid when absent).
    static QVariant columnValue(const QVariantMap &row, const QString &column);

    // Inserts a row of `table` (a fixed name) with the given columns and the typed values `v`
    // (column names of the catalogue), every value bound.
    static void insert(const QSqlDatabase &db, const QString &table, QStringList cols, db::Params p, const QVariantMap &v);
    // The columns of `v` whose values differ from `before` (the row as read): each goes into `sets`
    // ("COL = :Nn") and, but for a text column (a memo is not compared by value on every backend),
    // into `conds` matched on its value as read.
    static void changedColumns(const QString &table, const QVariantMap &before, const QVariantMap &v, QStringList &sets,
                               QStringList &conds, db::Params &p);
    // Sets the changed columns (`sets`) of the one row of `table` that `where` finds, only while the
    // columns compared (`conds`) still hold what was read: false when another workstation changed or
    // deleted the row meanwhile (nothing written).
    static bool updateIfUnchanged(const QSqlDatabase &db, const QString &table, const QString &where,
                                  const QStringList &sets, const QStringList &conds, const db::Params &p);
    // The message for a row changed or deleted at another workstation.
    static QString staleMessage();
};

} // namespace rz::members
