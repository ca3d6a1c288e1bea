#pragma once
// Writes a dataset's changes to its update table: the generated statements (":FIELD" binds a new
// value, ":OLD_FIELD" an old one, any other name a dataset parameter) and the apply of every
// pending change in one transaction.
//
// A modification writes only the columns that changed and matches the key plus the old values of
// those columns, so two workstations changing different columns of one row both keep their
// change; a row changed or deleted meanwhile is a DbError of kind Changed, never success. With an
// update-error handler each failing row is asked about with no transaction open, and the apply
// runs again with the decisions, still all or nothing.
#include <QByteArray>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

#include "dataset.h"

namespace rz {

struct DatasetRow;
class DatasetRows;

class DatasetWriter {
public:
    using Row = DatasetRow;
    using UpdateKind = Dataset::UpdateKind;
    using UpdateAction = Dataset::UpdateAction;

    // What the apply asks of the dataset it writes for.
    struct Hooks {
        // The value of a dataset parameter a statement names (":NAME").
        std::function<QVariant(const QString &placeholder)> param;
        // Decides about a failing row (row as DatasetRows::change names it); empty: the first
        // failure rolls everything back and is thrown.
        std::function<UpdateAction(int row, UpdateKind, const db::DbError &)> ask;
        // A visible row changed at another workstation took the database's current values in
        // these fields, before the row is asked about.
        std::function<void(int row, const QVector<int> &fields)> merged;
        // A visible row was written with these values.
        std::function<void(const QVector<QVariant> &values)> written;
        // Run inside the transaction just before the commit (a DbError rolls it back).
        Dataset::BeforeCommit beforeCommit;
    };

    explicit DatasetWriter(const QString &alias);
    ~DatasetWriter();

    // The table the changes are written to and its key columns; only the result's columns that
    // exist in that table are written.
    void setTable(const QString &table, const QStringList &keys);
    const QStringList &keys() const { return keys_; }
    // The result's columns may differ now (the dataset was opened again).
    void forgetColumns() { baseFields_.clear(); }

    // Writes every pending change of rows in one transaction (deletions, then modifications,
    // then new rows); the rows written become unchanged, skipped rows stay pending. Throws
    // db::DbError when a row fails without a handler or the handler aborts (nothing written).
    void apply(DatasetRows &rows, const Hooks &hooks);
    // Deletes one row at once, in a transaction of its own.
    void writeDeleted(const DatasetRows &rows, Row r, const Hooks &hooks);

private:
    struct Statement;
    struct Statements;
    struct Failure;
    QSqlDatabase database() const;
    void ensureStatements(const QStringList &fields);
    Statement prepare(const QSqlDatabase &db, const QString &sql, const QStringList &fields) const;
    Statement &modifyStatement(const QByteArray &mask, const QStringList &fields, Statements &stmts) const;
    void execChange(const QStringList &fields, Row &r, UpdateKind kind, Statements &stmts, const Hooks &hooks) const;
    bool runPass(DatasetRows &rows, Statements &stmts, const Hooks &hooks, bool savepoints, QVector<Failure> &failures,
                 QVector<bool> &rowDone, QVector<bool> &deletedDone) const;
    void askAbout(DatasetRows &rows, const QVector<Failure> &failures, const Hooks &hooks) const;
    bool rereadRow(const QStringList &fields, const Row &r, QVector<QVariant> *current) const;
    void mergeCurrent(const QStringList &fields, Row &r, const QVector<QVariant> &current) const;

    QString alias_;
    QString table_;
    QStringList keys_;
    QVector<int> baseFields_;   // fields that are columns of the update table
    QString insertSql_, deleteSql_;
};

} // namespace rz
