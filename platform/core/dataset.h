#pragma once
// Buffered dataset: rows read by a query, edits kept in memory with their old values, and an
// explicit apply step that writes the changes of this one dataset in one transaction through
// modify / insert / delete statements keyed on the old key values.
//
// Reading: rows come in pages, each read by a statement that runs to completion, so that no
// read snapshot, cursor or half-read result stays open while the user looks at a screen. The
// pages follow the query's final ORDER BY plus the key columns (keyset paging): its items must
// be result columns, named plainly or qualified ("S.NOMESOCIO" reads result column NOMESOCIO).
// A query whose order cannot be followed so is read in growing LIMIT/OFFSET pages; a query with
// a LIMIT of its own is read whole.
//
// Writing: a modification writes only the columns that changed and matches the key plus the old
// values of those columns, so two workstations changing different columns of one row both keep
// their change. A row changed or deleted meanwhile at another workstation is a DbError of kind
// Changed, never taken as success. No transaction stays open while the update-error handler
// asks the user: the apply rolls back, asks, and applies again with the decisions.
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

#include "db.h"

namespace rz {

class Dataset : public QObject {
    Q_OBJECT
public:
    enum class UpdateKind { Modified, Inserted, Deleted };
    enum class UpdateAction { Retry, Skip, Abort };
    enum class RowState { Unchanged, Modified, Inserted, Deleted };

    // Decides what to do with a row whose statement failed. The handler may correct the row's
    // values (setValue on the row it is given) before answering Retry.
    using UpdateErrorHandler = std::function<UpdateAction(Dataset &, int row, UpdateKind, const db::DbError &)>;

    explicit Dataset(const QString &alias, QObject *parent = nullptr);
    ~Dataset() override;

    // The read query, with named parameters (":WCODIGO").
    void setSql(const QString &select);
    QString sql() const { return sql_; }
    void setParam(const QString &name, const QVariant &value);
    QVariant param(const QString &name) const;

    // The table the changes are written to and its key columns. Only the columns of the
    // query that exist in that table are written (a query joined over several tables writes
    // its base table only). The statements are generated: ":FIELD" binds a new value and
    // ":OLD_FIELD" an old one.
    void setUpdateTable(const QString &table, const QStringList &keyFields);
    // Columns that identify a row of the result, for paging a dataset that writes nowhere
    // (default: the update table's key).
    void setRowKey(const QStringList &fields);
    // Not buffered: every post writes at once (still through the same statements).
    void setCachedUpdates(bool on) { cached_ = on; }
    bool cachedUpdates() const { return cached_; }
    void setUpdateErrorHandler(UpdateErrorHandler h) { handler_ = std::move(h); }
    // A check run inside the apply's transaction after its statements, just before the commit:
    // throwing db::DbError from it rolls the whole apply back (the rows stay pending) and the
    // error goes to the caller. For rules over several rows that a concurrent write could break.
    using BeforeCommit = std::function<void(const QSqlDatabase &)>;
    void setBeforeCommit(BeforeCommit check) { beforeCommit_ = std::move(check); }
    bool hasUpdateErrorHandler() const { return bool(handler_); }

    // Master-detail: whenever the master's current row changes, the named parameters take the
    // master's field values and this dataset is read again (pending edits of the detail are
    // dropped, so apply them first).
    void setMaster(Dataset *master, const QStringList &masterFields, const QStringList &params);

    void open();
    void close();
    bool isOpen() const { return open_; }
    // Close and open again, then go back to the row with the same key values (or the nearest).
    void refresh();

    QSqlDatabase database() const;
    QString alias() const { return alias_; }
    QString updateTable() const { return table_; }
    QStringList keyFields() const { return keys_; }

    // Fields of the query.
    int fieldCount() const { return fields_.size(); }
    QString fieldName(int i) const { return fields_.value(i); }
    QStringList fieldNames() const { return fields_; }
    int fieldIndex(const QString &name) const;   // case-insensitive; -1 when absent

    // Rows: fetched on demand (the grid asks for more as it scrolls). The rows held are a window
    // of the result: from its first row on, until a jump to its last rows (fetchLast) or to a row
    // found by number (locate) moves the window there; rows before the window are then read as
    // the grid scrolls up (fetchBefore). A dataset holding changes not yet applied, or rows it
    // wrote, never moves its window: it reads up to the row instead.
    int rowCount() const { return rows_.size(); }
    bool canFetchMore() const;
    int fetchMore(int count = 256);   // rows added after the last one held
    bool canFetchBefore() const;
    int fetchBefore(int count = 256); // rows added before the first one held (row numbers shift)
    // The last rows of the result, read from its end; the last one becomes current.
    void fetchLast();
    // The first rows of the result again; the first one becomes current.
    void fetchFirst();
    // Every row of the result, before and after the window.
    void fetchAll();
    bool isEmpty() const;

    QVariant value(int row, int field) const;
    QVariant value(int row, const QString &field) const;
    QVariant oldValue(int row, const QString &field) const;
    RowState rowState(int row) const;

    // Current row (-1 when empty).
    int current() const { return current_; }
    void setCurrent(int row);
    QVariant value(const QString &field) const { return value(current_, field); }
    // Finds a row by field values (fetches as needed) and makes it current.
    bool locate(const QStringList &fields, const QVariantList &values);

    // Edits, kept in memory until applyUpdates (or written at once when not buffered).
    void setValue(int row, const QString &field, const QVariant &v);
    void setValue(const QString &field, const QVariant &v) { setValue(current_, field, v); }
    // A value the program works out after reading (a running balance): kept as if read, so it is
    // neither a pending change nor ever written.
    void setReadValue(int row, const QString &field, const QVariant &v);
    // Rows read from the database may not be changed (the screen's user lacks the grant to alter):
    // setValue on such a row changes nothing; new rows stay editable until they are applied.
    void setExistingRowsReadOnly(bool on) { existingReadOnly_ = on; }
    // False for a row that setValue would leave as it is.
    bool rowEditable(int row) const;
    int append();                       // new row at the end, current; fields empty
    void remove(int row);               // marks the row deleted (an unsaved new row just goes)
    bool updatesPending() const;
    int pendingCount() const;
    // Writes every pending change of this dataset in one transaction. A failing row goes to
    // the update-error handler when there is one (retry / skip / abort); abort, or a failure
    // without a handler, rolls back everything and throws db::DbError. Skipped rows stay pending.
    // The handler is called with no transaction open; after its decisions the whole apply runs
    // again, so the result is still all or nothing. For a row changed at another workstation
    // (kind Changed) the handler sees the row's current values as its old values (columns the
    // user did not touch take them as new values too); Retry then writes the user's values over
    // them on purpose.
    void applyUpdates();
    void cancelUpdates();               // back to the values read
    void cancelRow(int row);            // back to the values read for one row

    // Deleted rows waiting to be applied (not among the visible rows).
    int deletedCount() const { return deleted_.size(); }

    // Rows as the update-error handler names them: row >= 0 a visible row, row < 0 the deleted
    // row -1 - row waiting to be applied. By field index; setChangeValue corrects a value before
    // a retry (a visible row as setValue does).
    QVariant changeValue(int row, int field) const;
    QVariant changeOldValue(int row, int field) const;
    void setChangeValue(int row, int field, const QVariant &v);

signals:
    void aboutToReset();
    void reset();
    void rowsAboutToBeInserted(int first, int last);
    void rowsInserted(int first, int last);
    void rowsAboutToBeRemoved(int first, int last);
    void rowsRemoved(int first, int last);
    void valueChanged(int row, int field);
    void currentChanged(int row);

private:
    struct Row {
        QVector<QVariant> values;
        QVector<QVariant> original;
        // Values as stored, for fields whose read value was trimmed (matching a row needs them).
        QVector<QPair<int, QVariant>> stored;
        RowState state = RowState::Unchanged;
        bool skip = false;   // the user chose to skip it in the apply under way
    };
    friend class QTypeInfo<Row>;
    enum class Paging { Keyset, Offset, Whole };
    struct OrderItem {
        QString name;
        int field = -1;
        bool desc = false;
    };
    QVariant readValue(const QVariant &v) const;
    QVariant storedOld(const Row &r, int field) const;
    void ensureStatements();
    // Which end of the window a page read extends: the order values of its last row read are
    // kept as that end's (None: a row looked up, kept nowhere).
    enum class Edge { After, Before, None };
    bool readPage(const QString &sql, const QVector<QPair<QString, QVariant>> &extra, int limit, QVector<Row> &out,
                  Edge edge = Edge::After);
    int fetchKeyset(int count, QVector<Row> &out, bool backward = false);
    QVector<OrderItem> keysetOrder(bool backward) const;
    bool mayMoveWindow() const;
    void replaceWindow(QVector<Row> rows, int current);
    bool lookUp(const QVector<int> &fields, const QVariantList &values);
    bool startKeyset(int count, QVector<Row> &out);
    QString rowKeyText(const QVector<QVariant> &values) const;
    bool rereadRow(Row &r, QVector<QVariant> *current) const;
    void mergeCurrent(Row &r, const QVector<QVariant> &current);
    struct Statement {
        std::unique_ptr<QSqlQuery> query;
        struct Slot {
            QString placeholder;
            int field;      // -1: a dataset parameter
            bool old;
        };
        QVector<Slot> binds;
    };
    struct Statements;
    Statement prepare(const QSqlDatabase &db, const QString &sql) const;
    void execChange(Row &r, UpdateKind kind, Statements &stmts);
    void writeNowDeleted(Row r);

    QString alias_;
    QString sql_;
    QVector<QPair<QString, QVariant>> params_;
    QString table_;
    QStringList keys_;
    QStringList rowKey_;
    QVector<int> baseFields_;   // fields that are columns of the update table
    QString insertSql_, deleteSql_;
    bool cached_ = true;
    bool existingReadOnly_ = false;
    UpdateErrorHandler handler_;
    BeforeCommit beforeCommit_;

    bool open_ = false;
    bool atEnd_ = true;
    bool atStart_ = true;             // the window starts at the result's first row
    Paging paging_ = Paging::Whole;
    QString body_;                    // the query without its final ORDER BY
    QVector<OrderItem> order_;        // keyset order: the query's order, then the row key
    QVector<QVariant> last_;          // keyset: order values of the window's last row, as stored
    QVector<QVariant> first_;         // keyset: order values of the window's first row, as stored
    QVector<QVariant> pageFirst_;     // order values of the first row of the last page read
    qint64 readCount_ = 0;            // offset paging: rows read so far
    QSet<QString> written_;           // keys of rows this dataset wrote (not to be read twice)
    std::unique_ptr<QSqlQuery> page_; // the last page statement, kept prepared (no rows held)
    QString pageSql_;
    QStringList fields_;
    QVector<Row> rows_;
    QVector<Row> deleted_;
    int current_ = -1;
};

} // namespace rz

// Rows move in memory as plain bytes when the row list grows (a million rows are not copied one
// by one).
Q_DECLARE_TYPEINFO(rz::Dataset::Row, Q_RELOCATABLE_TYPE);
