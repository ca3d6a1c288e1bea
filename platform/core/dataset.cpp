/*
 * Joins three owned parts into one dataset: batches from reader_ go into rows_, edits gather
 * there, and writer_ takes them to the database. What is kept here is the alias, the open flag,
 * the current row number and the caller's handlers. Code that adds, drops or replaces visible rows
 * does it between an "about to" signal and its closing one, so a follower can prepare before the
 * rows change. The current row is a plain index into the rows held, so code that shifts or
 * replaces rows must also put current_ right.
 */
#include "dataset.h"
#include "dataset_reader.h"
#include "dataset_rows.h"
#include "dataset_writer.h"

#include <QRegularExpression>

// The dataset's face: the query and its parts put together, the current row, locating a row, the
// edits, and the signals a grid follows, in the order the grid needs them.

namespace rz {

Dataset::Dataset(const QString &alias, QObject *parent)
    : QObject(parent), alias_(alias), rows_(std::make_unique<DatasetRows>()),
      reader_(std::make_unique<DatasetReader>(alias)), writer_(std::make_unique<DatasetWriter>(alias))
{
}

Dataset::~Dataset() = default;

QSqlDatabase Dataset::database() const
{
    return db::Connections::get(alias_);
}

void Dataset::setSql(const QString &select)
{
    reader_->setSql(select);
}

QString Dataset::sql() const
{
    return reader_->sql();
}

void Dataset::setParam(const QString &name, const QVariant &value)
{
    reader_->setParam(name, value);
}

QVariant Dataset::param(const QString &name) const
{
    return reader_->param(name);
}

void Dataset::setUpdateTable(const QString &table, const QStringList &keyFields)
{
    writer_->setTable(table, keyFields);
    // One key serves both parts: the writer matches rows by it, and the reader pages with it. The
    // reader gets it as the writer holds it, so the two agree.
    reader_->setUpdateKey(writer_->keys());
}

void Dataset::setRowKey(const QStringList &fields)
{
    reader_->setRowKey(fields);
}

QStringList Dataset::keyFields() const
{
    return writer_->keys();
}

void Dataset::setMaster(Dataset *master, const QStringList &masterFields, const QStringList &params)
{
    auto follow = [this, master, masterFields, params] {
        // Fields and parameters are paired by position; the surplus of the longer list is ignored.
        for (int i = 0; i < masterFields.size() && i < params.size(); ++i)
            setParam(params.at(i), master->value(masterFields.at(i)));
        // A detail that is not open only takes the parameters and uses them at its later open().
        // An open one must be closed first, because open() returns at once on an open dataset.
        if (open_) {
            close();
            open();
        }
    };
    // With this dataset as the context object, the connection ends when either side is destroyed,
    // so the captured pointers are not used after that.
    connect(master, &Dataset::currentChanged, this, follow);
    follow();
}

void Dataset::open()
{
    if (open_)
        return;
    emit aboutToReset();
    rows_->clear();
    rows_->setFields({});
    // The column positions the writer remembers belong to the previous read; the query may give
    // other fields this time.
    writer_->forgetColumns();
    // Set directly, so that no currentChanged goes out in the middle of the reset. The
    // setCurrent(0) at the end then sees a different number and does signal.
    current_ = -1;
    QVector<DatasetRow> batch = reader_->open();
    rows_->setFields(reader_->fields());
    open_ = true;
    rows_->replace(std::move(batch));
    emit reset();
    if (rows_->count() > 0)
        setCurrent(0);
}

void Dataset::close()
{
    if (!open_)
        return;
    emit aboutToReset();
    rows_->clear();
    reader_->close();
    current_ = -1;
    open_ = false;
    emit reset();
    // Sent even when the current row was already -1, so that details tied by setMaster read again
    // for a master without rows.
    emit currentChanged(-1);
}

void Dataset::refresh()
{
    const QStringList keys = writer_->keys();
    QVariantList keyValues;
    // The key values must be taken before close() empties the rows. Without a current row or a key
    // there is nothing to return to, and the first row that open() chose stays.
    const bool hadRow = current_ >= 0 && !keys.isEmpty();
    if (hadRow)
        for (const QString &k : keys)
            keyValues << value(current_, k);
    const int oldRow = current_;
    close();
    open();
    // When the row is gone, its old number is the next best place. With old row 300 and 256 rows
    // held, pages are added until at least 301 are held or the result ends; if it ends at 280
    // rows, row 279 becomes current.
    if (hadRow && !locate(keys, keyValues) && rows_->count() > 0) {
        while (oldRow >= rows_->count() && canFetchMore())
            fetchMore();
        setCurrent(qMin(oldRow, rows_->count() - 1));
    }
}

int Dataset::fieldCount() const
{
    return rows_->fields().size();
}

QString Dataset::fieldName(int i) const
{
    return rows_->fields().value(i);
}

QStringList Dataset::fieldNames() const
{
    return rows_->fields();
}

int Dataset::fieldIndex(const QString &name) const
{
    return rows_->fieldIndex(name);
}

int Dataset::rowCount() const
{
    return rows_->count();
}

bool Dataset::isEmpty() const
{
    return rows_->count() == 0;
}

bool Dataset::canFetchMore() const
{
    return open_ && !reader_->atEnd();
}

bool Dataset::canFetchBefore() const
{
    return open_ && !reader_->atStart();
}

int Dataset::fetchMore(int count)
{
    return fetch(count, false);
}

int Dataset::fetchBefore(int count)
{
    return fetch(count, true);
}

// Rows read after the last row held, or before the first one (the rows held move down).
int Dataset::fetch(int count, bool before)
{
    if (before ? !canFetchBefore() : !canFetchMore())
        return 0;
    const int held = rows_->count();
    QVector<DatasetRow> batch = before ? reader_->readBefore(count, held) : reader_->readAfter(count, held);
    const int n = batch.size();
    // Leaves before any signal: with no rows the announced range would end before it starts.
    if (n == 0)
        return 0;
    const int at = before ? 0 : held;
    emit rowsAboutToBeInserted(at, at + n - 1);
    if (before) {
        // Rows put in front renumber those held: with 256 new ones, current row 5 becomes 261. No
        // currentChanged is sent, as the record is still the same, but row numbers a caller kept
        // from before are out of date.
        rows_->prepend(std::move(batch));
        if (current_ >= 0)
            current_ += n;   // the same row, further down
    } else {
        rows_->append(std::move(batch));
    }
    emit rowsInserted(at, at + n - 1);
    return n;
}

void Dataset::fetchAll()
{
    while (canFetchBefore())
        fetchBefore(100000);
    while (canFetchMore())
        fetchMore(100000);
}

// The window moves only over rows as read: changes waiting to be applied, or rows this dataset
// wrote (kept where they were made), stay in place.
bool Dataset::mayMoveWindow() const
{
    return open_ && reader_->movable() && !updatesPending();
}

void Dataset::replaceWindow(QVector<DatasetRow> rows, int current)
{
    emit aboutToReset();
    rows_->replace(std::move(rows));
    // Forgets the old number first, since the new window may have another record at the same index
    // and setCurrent() stays silent when the number is equal.
    current_ = -1;
    emit reset();
    if (rows_->count() > 0)
        setCurrent(qBound(0, current, rows_->count() - 1));
}

void Dataset::fetchLast()
{
    // Three cases: the end is already held and only the current row moves; the window must stay,
    // so the rows up to the end are read and added; or the rows held are replaced by the last
    // page.
    if (!canFetchMore()) {
        if (rows_->count() > 0)
            setCurrent(rows_->count() - 1);
        return;
    }
    if (!mayMoveWindow()) {
        fetchAll();
        setCurrent(rows_->count() - 1);
        return;
    }
    QVector<DatasetRow> batch = reader_->readLast();
    // Counted before the batch is moved away in the next statement.
    const int last = int(batch.size()) - 1;
    replaceWindow(std::move(batch), last);
}

void Dataset::fetchFirst()
{
    if (!canFetchBefore()) {
        if (rows_->count() > 0)
            setCurrent(0);
        return;
    }
    if (!mayMoveWindow()) {
        // The rows held must stay, so the gap up to the first row is filled instead of jumping
        // there.
        while (canFetchBefore())
            fetchBefore(100000);
        setCurrent(0);
        return;
    }
    replaceWindow(reader_->readFirst(), 0);
}

QVariant Dataset::value(int row, int field) const
{
    return rows_->value(row, field);
}

QVariant Dataset::value(int row, const QString &field) const
{
    return rows_->value(row, fieldIndex(field));
}

QVariant Dataset::oldValue(int row, const QString &field) const
{
    const int f = fieldIndex(field);
    if (!rows_->holds(row) || f < 0)
        return {};
    return rows_->at(row).original.at(f);
}

Dataset::RowState Dataset::rowState(int row) const
{
    return rows_->holds(row) ? rows_->at(row).state : RowState::Unchanged;
}

void Dataset::setCurrent(int row)
{
    // Past the end means the last row, and in an empty dataset that gives -1, the value for no
    // current row.
    if (row >= rows_->count())
        row = rows_->count() - 1;
    if (row < -1)
        row = -1;
    // An equal number sends no signal. Code that has put another record under the same number must
    // change current_ before calling, as replaceWindow() and remove() do.
    if (row == current_)
        return;
    current_ = row;
    emit currentChanged(row);
}

// Looks in three steps, cheapest first: the rows held, then a direct lookup for numbers, then
// reading on page by page. The current row changes only when a match is found, but rows fetched on
// the way stay held.
bool Dataset::locate(const QStringList &fields, const QVariantList &values)
{
    QVector<int> idx;
    for (const QString &f : fields)
        idx << fieldIndex(f);
    if (idx.contains(-1))
        return false;
    // Null matches only null. Other values are compared as text, so the number 12 matches " 12 "
    // and "abc" matches "ABC".
    auto same = [](const QVariant &a, const QVariant &b) {
        if (a.isNull() || b.isNull())
            return a.isNull() && b.isNull();
        return a.toString().trimmed().compare(b.toString().trimmed(), Qt::CaseInsensitive) == 0;
    };
    // The rows held from `from` on: the first that matches becomes current.
    const auto held = [&](int from) {
        for (int row = from; row < rows_->count(); ++row) {
            bool ok = true;
            // A value missing from a list shorter than the fields comes back invalid, which counts
            // as null here.
            for (int i = 0; i < idx.size() && ok; ++i)
                ok = same(rows_->at(row).values.at(idx.at(i)), values.value(i));
            if (ok) {
                setCurrent(row);
                return true;
            }
        }
        return false;
    };
    if (held(0))
        return true;
    if (!canFetchMore() && !canFetchBefore())
        return false;
    // Numbers in number columns are looked up through the index (the rows held match texts
    // loosely: trimmed, in any case, which the database does not).
    const auto isNumber = [](const QVariant &v) {
        const int t = v.typeId();
        return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::UInt || t == QMetaType::ULongLong
               || t == QMetaType::Short || t == QMetaType::Double;
    };
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    bool numbers = true;
    for (int i = 0; i < idx.size() && numbers; ++i) {
        // The first row held shows what the column contains. A null there, or no rows at all,
        // decides nothing, and the type of the value sought is then enough. Seeking 120 where the
        // first row has 57 qualifies; seeking the text "120" does not.
        const QVariant first = rows_->count() == 0 ? QVariant() : rows_->at(0).values.at(idx.at(i));
        numbers = isNumber(values.value(i)) && (first.isNull() || isNumber(first))
                  && plainName.match(fieldName(idx.at(i))).hasMatch();
    }
    if (numbers && mayMoveWindow()) {
        QVector<DatasetRow> window;
        int row = -1;
        // The answer of the lookup is final: when it finds nothing, the window and the current row
        // stay as they are and no pages are read.
        if (!reader_->lookUp(idx, values, &window, &row))
            return false;
        replaceWindow(std::move(window), row);
        return true;
    }
    if (canFetchBefore()) {
        // Rows added in front shift the numbers, so the search afterwards starts again at 0.
        while (canFetchBefore())
            fetchBefore(100000);
        if (held(0))
            return true;
    }
    for (;;) {
        // Only the rows this page adds are compared; the earlier ones have already failed to
        // match.
        const int from = rows_->count();
        if (!canFetchMore() || fetchMore(4096) == 0)
            return false;
        if (held(from))
            return true;
    }
}

void Dataset::setValue(int row, const QString &field, const QVariant &v)
{
    const int f = fieldIndex(field);
    // The signal depends on what rows_ reports, so an edit it does not take, such as one on a
    // read-only row, is not announced.
    if (rows_->setValue(row, f, v))
        emit valueChanged(row, f);
}

void Dataset::setReadValue(int row, const QString &field, const QVariant &v)
{
    const int f = fieldIndex(field);
    if (!rows_->holds(row) || f < 0)
        return;
    rows_->setReadValue(row, f, v);
    emit valueChanged(row, f);
}

void Dataset::setExistingRowsReadOnly(bool on)
{
    rows_->setExistingReadOnly(on);
}

bool Dataset::rowEditable(int row) const
{
    return rows_->editable(row);
}

int Dataset::append()
{
    if (!open_)
        throw db::DbError(db::DbError::Other, QStringLiteral("dataset not open"));
    const int at = rows_->count();
    emit rowsAboutToBeInserted(at, at);
    rows_->appendNew();
    emit rowsInserted(at, at);
    // Made current only after rowsInserted, when followers already know the row exists.
    setCurrent(at);
    return at;
}

void Dataset::remove(int row)
{
    if (!rows_->holds(row))
        return;
    emit rowsAboutToBeRemoved(row, row);
    DatasetRow r = rows_->take(row);
    emit rowsRemoved(row, row);
    // A new row that was never applied has nothing to delete in the database and simply
    // disappears.
    if (r.state != RowState::Inserted) {
        // Unsaved edits are dropped, so a deletion that is cancelled later brings back the values
        // as read.
        r.values = r.original;
        r.state = RowState::Deleted;
        if (cached_)
            rows_->addDeleted(std::move(r));
        else
            writeNowDeleted(std::move(r));
    }
    if (current_ >= rows_->count() || current_ == row) {
        const int c = qMin(row, rows_->count() - 1);
        // setCurrent() never stores -2, so the call below signals in either case: when row 2 of
        // five is removed, the next record slides into number 2, and when the last remaining row
        // goes, c is -1.
        current_ = -2;   // force the signal
        setCurrent(c);
    }
}

bool Dataset::updatesPending() const
{
    return pendingCount() > 0;
}

int Dataset::pendingCount() const
{
    return rows_->pendingCount();
}

int Dataset::deletedCount() const
{
    return rows_->deletedCount();
}

QVariant Dataset::changeValue(int row, int field) const
{
    return rows_->changeValue(row, field);
}

QVariant Dataset::changeOldValue(int row, int field) const
{
    return rows_->changeOldValue(row, field);
}

void Dataset::setChangeValue(int row, int field, const QVariant &v)
{
    // Checked here because the write to a deleted row below indexes its values directly.
    if (field < 0 || field >= fieldCount())
        return;
    if (row >= 0) {
        setValue(row, fieldName(field), v);
        return;
    }
    // Row -1 is the first deleted row, -3 the third. They are not visible, so no valueChanged is
    // sent.
    if (DatasetRow *r = rows_->change(row))
        r->values[field] = v;
}

void Dataset::applyUpdates()
{
    if (!updatesPending())
        return;
    DatasetWriter::Hooks hooks;
    hooks.param = [this](const QString &placeholder) { return reader_->param(placeholder); };
    // The hook stays empty without a handler, and a failing row then ends the whole apply with its
    // error.
    if (handler_)
        hooks.ask = [this](int row, UpdateKind kind, const db::DbError &e) { return handler_(*this, row, kind, e); };
    hooks.merged = [this](int row, const QVector<int> &fields) {
        for (int f : fields)
            emit valueChanged(row, f);
    };
    // Rows written here are reported to the reader, whose movable() is what mayMoveWindow() asks
    // before the window may jump.
    hooks.written = [this](const QVector<QVariant> &values) { reader_->noteWritten(values); };
    hooks.beforeCommit = beforeCommit_;
    writer_->apply(*rows_, hooks);
}

void Dataset::writeNowDeleted(DatasetRow r)
{
    DatasetWriter::Hooks hooks;
    hooks.param = [this](const QString &placeholder) { return reader_->param(placeholder); };
    // Only the parameters are passed on, so neither handler_ nor beforeCommit_ takes part in this
    // write.
    writer_->writeDeleted(*rows_, std::move(r), hooks);
}

void Dataset::cancelRow(int row)
{
    if (!rows_->holds(row))
        return;
    if (rows_->at(row).state == RowState::Inserted) {
        remove(row);
        return;
    }
    if (rows_->revert(row))
        for (int f = 0; f < fieldCount(); ++f)
            emit valueChanged(row, f);
}

void Dataset::cancelUpdates()
{
    // From the last row to the first, because cancelling a new row removes it and moves the later
    // ones up. Counting upwards with new rows at 4 and 5, removing 4 would bring the other to 4
    // and the loop would pass it by.
    for (int i = rows_->count() - 1; i >= 0; --i)
        cancelRow(i);
    if (rows_->deletedCount() > 0) {
        // Deleted rows come back at the end; a refresh puts them in order.
        const int first = rows_->count();
        // The range is announced while the rows are still apart: 10 visible and 2 deleted give 10
        // to 11, the same range the closing signal works out from the new count of 12.
        emit rowsAboutToBeInserted(first, first + rows_->deletedCount() - 1);
        rows_->restoreDeleted();
        emit rowsInserted(first, rows_->count() - 1);
    }
}

} // namespace rz
