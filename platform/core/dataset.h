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
//
// Dataset is the face the screens and rules use: the current row, locating a row, the edits and
// the signals a grid follows. It composes three parts: DatasetRows (dataset_rows.h) holds the rows
// with their old values and edit state, DatasetReader (dataset_reader.h) reads the query's rows
// in pages, and DatasetWriter (dataset_writer.h) writes the changes back.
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

struct DatasetRow;
class DatasetRows;
class DatasetReader;
class DatasetWriter;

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
    QString sql() const;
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
    void setUpdateErrorHandler(UpdateErrorHandler h) { handler_ = std::move(h); }
    // A check run inside the apply's transaction after its statements, just before the commit:
    // throwing db::DbError from it rolls the whole apply back (the rows stay pending) and the
    // error goes to the caller. For rules over several rows that a concurrent write could break.
    using BeforeCommit = std::function<void(const QSqlDatabase &)>;
    void setBeforeCommit(BeforeCommit check) { beforeCommit_ = std::move(check); }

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
    QStringList keyFields() const;

    // Fields of the query.
    int fieldCount() const;
    QString fieldName(int i) const;
    QStringList fieldNames() const;
    int fieldIndex(const QString &name) const;   // case-insensitive; -1 when absent

    // Rows: fetched on demand (the grid asks for more as it scrolls). The rows held are a window
    // of the result: from its first row on, until a jump to its last rows (fetchLast) or to a row
    // found by number (locate) moves the window there; rows before the window are then read as
    // the grid scrolls up (fetchBefore). A dataset holding changes not yet applied, or rows it
    // wrote, never moves its window: it reads up to the row instead.
    int rowCount() const;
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
    void setExistingRowsReadOnly(bool on);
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
    int deletedCount() const;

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
    int fetch(int count, bool before);   // fetchMore / fetchBefore
    void replaceWindow(QVector<DatasetRow> rows, int current);
    bool mayMoveWindow() const;
    void writeNowDeleted(DatasetRow r);

    QString alias_;
    bool cached_ = true;
    UpdateErrorHandler handler_;
    BeforeCommit beforeCommit_;
    bool open_ = false;
    int current_ = -1;
    std::unique_ptr<DatasetRows> rows_;       // the rows held, their old values and edit state
    std::unique_ptr<DatasetReader> reader_;   // the query and its pages
    std::unique_ptr<DatasetWriter> writer_;   // the update table and the apply
};

} // namespace rz

