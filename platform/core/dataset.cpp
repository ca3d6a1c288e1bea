#include "dataset.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlRecord>

namespace rz {

namespace {
QString staleRowMessage()
{
    return QCoreApplication::translate("rz::Dataset",
                                       "O registo foi alterado ou eliminado noutro posto de trabalho.");
}
} // namespace

Dataset::Dataset(const QString &alias, QObject *parent) : QObject(parent), alias_(alias) {}

Dataset::~Dataset() = default;

QSqlDatabase Dataset::database() const
{
    return db::Connections::get(alias_);
}

void Dataset::setSql(const QString &select)
{
    sql_ = select;
}

void Dataset::setParam(const QString &name, const QVariant &value)
{
    const QString n = name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
    for (auto &p : params_) {
        if (p.first.compare(n, Qt::CaseInsensitive) == 0) {
            p.second = value;
            return;
        }
    }
    params_.append({n, value});
}

QVariant Dataset::param(const QString &name) const
{
    const QString n = name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
    for (const auto &p : params_)
        if (p.first.compare(n, Qt::CaseInsensitive) == 0)
            return p.second;
    return {};
}

void Dataset::setUpdateTable(const QString &table, const QStringList &keyFields)
{
    table_ = table;
    keys_.clear();
    for (const QString &k : keyFields)
        keys_ << k.toUpper();
    if (!customSql_) {
        modifySql_.clear();
        insertSql_.clear();
        deleteSql_.clear();
    }
}

void Dataset::setUpdateSql(const QString &modify, const QString &insert, const QString &remove)
{
    modifySql_ = modify;
    insertSql_ = insert;
    deleteSql_ = remove;
    customSql_ = true;
}

void Dataset::setMaster(Dataset *master, const QStringList &masterFields, const QStringList &params)
{
    auto follow = [this, master, masterFields, params] {
        for (int i = 0; i < masterFields.size() && i < params.size(); ++i)
            setParam(params.at(i), master->value(masterFields.at(i)));
        if (open_) {
            close();
            open();
        }
    };
    connect(master, &Dataset::currentChanged, this, follow);
    follow();
}

void Dataset::open()
{
    if (open_)
        return;
    QSqlDatabase db = database();
    emit aboutToReset();
    rows_.clear();
    deleted_.clear();
    fields_.clear();
    current_ = -1;
    query_ = std::make_unique<QSqlQuery>(db);
    query_->setForwardOnly(true);
    if (!query_->prepare(sql_))
        throw db::DbError::from(query_->lastError(), db);
    for (const auto &p : params_)
        query_->bindValue(p.first, db::bindable(p.second, db));
    if (!query_->exec()) {
        const db::DbError e = db::DbError::from(query_->lastError(), db);
        query_.reset();
        throw e;
    }
    const QSqlRecord rec = query_->record();
    for (int i = 0; i < rec.count(); ++i)
        fields_ << rec.fieldName(i).toUpper();
    open_ = true;
    atEnd_ = false;
    // PostgreSQL has the whole result on the client already and allows no second statement
    // while a result is being walked on some drivers: take it all. SQLite steps on demand.
    if (!db::isSqlite(db))
        fetchAll();
    else
        fetchMore(256);
    emit reset();
    if (!rows_.isEmpty())
        setCurrent(0);
}

void Dataset::close()
{
    if (!open_)
        return;
    emit aboutToReset();
    query_.reset();
    rows_.clear();
    deleted_.clear();
    current_ = -1;
    open_ = false;
    atEnd_ = true;
    emit reset();
    emit currentChanged(-1);
}

void Dataset::refresh()
{
    QVariantList keyValues;
    const bool hadRow = current_ >= 0 && !keys_.isEmpty();
    if (hadRow)
        for (const QString &k : keys_)
            keyValues << value(current_, k);
    const int oldRow = current_;
    close();
    open();
    if (hadRow && !locate(keys_, keyValues) && !rows_.isEmpty()) {
        while (oldRow >= rows_.size() && canFetchMore())
            fetchMore();
        setCurrent(qMin(oldRow, int(rows_.size()) - 1));
    }
}

int Dataset::fieldIndex(const QString &name) const
{
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool Dataset::canFetchMore() const
{
    return open_ && !atEnd_;
}

QVariant Dataset::readValue(const QVariant &v) const
{
    // SQLite hands NULL back as a null text: it stays null, as on PostgreSQL (the trimming below
    // would turn it into an empty text that no longer reads as null).
    if (v.isNull())
        return v;
    // Fixed-width texts come back without their padding.
    if (v.typeId() == QMetaType::QString) {
        QString s = v.toString();
        int n = s.size();
        while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
            --n;
        if (n != s.size())
            s.truncate(n);
        return s;
    }
    return v;
}

int Dataset::fetchMore(int count)
{
    if (!canFetchMore())
        return 0;
    QVector<Row> batch;
    batch.reserve(qMin(count, 4096));
    const int n = fields_.size();
    while (int(batch.size()) < count) {
        if (!query_->next()) {
            atEnd_ = true;
            query_->finish();
            break;
        }
        Row r;
        r.values.resize(n);
        for (int i = 0; i < n; ++i)
            r.values[i] = readValue(query_->value(i));
        r.original = r.values;
        batch.append(std::move(r));
    }
    if (batch.isEmpty())
        return 0;
    const int first = rows_.size();
    emit rowsAboutToBeInserted(first, first + int(batch.size()) - 1);
    rows_.append(batch);
    emit rowsInserted(first, int(rows_.size()) - 1);
    return batch.size();
}

void Dataset::fetchAll()
{
    while (canFetchMore())
        fetchMore(100000);
}

bool Dataset::isEmpty() const
{
    return rows_.isEmpty();
}

QVariant Dataset::value(int row, int field) const
{
    if (row < 0 || row >= rows_.size() || field < 0 || field >= fields_.size())
        return {};
    return rows_.at(row).values.at(field);
}

QVariant Dataset::value(int row, const QString &field) const
{
    return value(row, fieldIndex(field));
}

QVariant Dataset::oldValue(int row, const QString &field) const
{
    const int f = fieldIndex(field);
    if (row < 0 || row >= rows_.size() || f < 0)
        return {};
    return rows_.at(row).original.at(f);
}

QVariant Dataset::changeValue(int row, int field) const
{
    if (row >= 0)
        return value(row, field);
    const int d = -1 - row;
    if (d >= deleted_.size() || field < 0 || field >= fields_.size())
        return {};
    return deleted_.at(d).values.at(field);
}

QVariant Dataset::changeOldValue(int row, int field) const
{
    if (field < 0 || field >= fields_.size())
        return {};
    if (row >= 0)
        return row < rows_.size() ? rows_.at(row).original.at(field) : QVariant();
    const int d = -1 - row;
    return d < deleted_.size() ? deleted_.at(d).original.at(field) : QVariant();
}

void Dataset::setChangeValue(int row, int field, const QVariant &v)
{
    if (field < 0 || field >= fields_.size())
        return;
    if (row >= 0) {
        setValue(row, fields_.at(field), v);
        return;
    }
    const int d = -1 - row;
    if (d < deleted_.size())
        deleted_[d].values[field] = v;
}

Dataset::RowState Dataset::rowState(int row) const
{
    return row >= 0 && row < rows_.size() ? rows_.at(row).state : RowState::Unchanged;
}

void Dataset::setCurrent(int row)
{
    if (row >= rows_.size())
        row = int(rows_.size()) - 1;
    if (row < -1)
        row = -1;
    if (row == current_)
        return;
    current_ = row;
    emit currentChanged(row);
}

bool Dataset::locate(const QStringList &fields, const QVariantList &values)
{
    QVector<int> idx;
    for (const QString &f : fields)
        idx << fieldIndex(f);
    if (idx.contains(-1))
        return false;
    auto same = [](const QVariant &a, const QVariant &b) {
        if (a.isNull() || b.isNull())
            return a.isNull() && b.isNull();
        return a.toString().trimmed().compare(b.toString().trimmed(), Qt::CaseInsensitive) == 0;
    };
    int row = 0;
    for (;;) {
        for (; row < rows_.size(); ++row) {
            bool ok = true;
            for (int i = 0; i < idx.size() && ok; ++i)
                ok = same(rows_.at(row).values.at(idx.at(i)), values.value(i));
            if (ok) {
                setCurrent(row);
                return true;
            }
        }
        if (!canFetchMore() || fetchMore(4096) == 0)
            return false;
    }
}

void Dataset::setValue(int row, const QString &field, const QVariant &v)
{
    const int f = fieldIndex(field);
    if (row < 0 || row >= rows_.size() || f < 0)
        return;
    Row &r = rows_[row];
    if (r.values.at(f) == v && r.values.at(f).isNull() == v.isNull())
        return;
    r.values[f] = v;
    if (r.state == RowState::Unchanged)
        r.state = RowState::Modified;
    emit valueChanged(row, f);
}

int Dataset::append()
{
    if (!open_)
        throw db::DbError(db::DbError::Other, QStringLiteral("dataset not open"));
    fetchAll();
    Row r;
    r.values.resize(fields_.size());
    r.original = r.values;
    r.state = RowState::Inserted;
    const int at = rows_.size();
    emit rowsAboutToBeInserted(at, at);
    rows_.append(r);
    emit rowsInserted(at, at);
    setCurrent(at);
    return at;
}

void Dataset::remove(int row)
{
    if (row < 0 || row >= rows_.size())
        return;
    emit rowsAboutToBeRemoved(row, row);
    Row r = rows_.takeAt(row);
    emit rowsRemoved(row, row);
    if (r.state != RowState::Inserted) {
        r.values = r.original;
        r.state = RowState::Deleted;
        if (cached_)
            deleted_.append(r);
        else
            writeNowDeleted(r);
    }
    if (current_ >= rows_.size() || current_ == row) {
        const int c = qMin(row, int(rows_.size()) - 1);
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
    int n = deleted_.size();
    for (const Row &r : rows_)
        if (r.state != RowState::Unchanged)
            ++n;
    return n;
}

void Dataset::ensureStatements()
{
    if (!modifySql_.isEmpty() && !insertSql_.isEmpty() && !deleteSql_.isEmpty())
        return;
    if (table_.isEmpty() || keys_.isEmpty())
        throw db::DbError(db::DbError::Other, QStringLiteral("dataset has no update table"));
    const QStringList tableCols = db::dialect::columnNames(database(), table_);
    QStringList cols;
    for (const QString &f : fields_)
        if (tableCols.contains(f, Qt::CaseInsensitive) && !cols.contains(f, Qt::CaseInsensitive))
            cols << f;
    QStringList sets, names, values, where;
    for (const QString &c : cols) {
        sets << QStringLiteral("%1 = :%1").arg(c);
        names << c;
        values << QLatin1Char(':') + c;
    }
    for (const QString &k : keys_)
        where << QStringLiteral("%1 = :OLD_%1").arg(k);
    if (modifySql_.isEmpty())
        modifySql_ = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table_, sets.join(QStringLiteral(", ")),
                                                                     where.join(QStringLiteral(" AND ")));
    if (insertSql_.isEmpty())
        insertSql_ = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table_, names.join(QStringLiteral(", ")),
                                                                            values.join(QStringLiteral(", ")));
    if (deleteSql_.isEmpty())
        deleteSql_ = QStringLiteral("DELETE FROM %1 WHERE %2").arg(table_, where.join(QStringLiteral(" AND ")));
}

Dataset::Statement Dataset::prepare(const QSqlDatabase &db, const QString &sql) const
{
    Statement st;
    st.query = std::make_unique<QSqlQuery>(db);
    if (!st.query->prepare(sql))
        throw db::DbError::from(st.query->lastError(), db);
    // Every placeholder the statement uses: ":FIELD" new value, ":OLD_FIELD" old value,
    // anything else a dataset parameter.
    static const QRegularExpression ph(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    QStringList done;
    auto it = ph.globalMatch(sql);
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        if (done.contains(name, Qt::CaseInsensitive))
            continue;
        done << name;
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        st.binds.append({QLatin1Char(':') + name, fieldIndex(old ? name.mid(4) : name), old});
    }
    return st;
}

void Dataset::execChange(Row &r, UpdateKind kind, Statement *stmts)
{
    const QSqlDatabase db = database();
    Statement &st = stmts[int(kind)];
    if (!st.query) {
        const QString &sql = kind == UpdateKind::Modified ? modifySql_ : kind == UpdateKind::Inserted ? insertSql_ : deleteSql_;
        st = prepare(db, sql);
    }
    QSqlQuery &q = *st.query;
    for (const auto &slot : st.binds) {
        QVariant v;
        if (slot.field >= 0)
            v = slot.old ? r.original.at(slot.field) : r.values.at(slot.field);
        else
            v = param(slot.placeholder);
        q.bindValue(slot.placeholder, db::bindable(v, db));
    }
    if (!q.exec())
        throw db::DbError::from(q.lastError(), db);
    if (kind != UpdateKind::Inserted && q.numRowsAffected() == 0)
        throw db::DbError(db::DbError::Other, staleRowMessage());
}

void Dataset::applyUpdates()
{
    if (!updatesPending())
        return;
    ensureStatements();
    QSqlDatabase db = database();
    db::Transaction tx(db);
    const bool guarded = bool(handler_);
    int savepoint = 0;
    Statement stmts[3];

    // Runs one row's statement; with a handler each attempt sits in a savepoint so that a failed
    // row does not spoil the transaction (PostgreSQL aborts it otherwise). True: written.
    auto attempt = [&](Row &r, UpdateKind kind, int rowIndex) -> bool {
        for (;;) {
            const QString sp = QStringLiteral("RZ_ROW%1").arg(++savepoint);
            if (guarded)
                db::execScript(db, {QStringLiteral("SAVEPOINT ") + sp});
            try {
                execChange(r, kind, stmts);
                if (guarded)
                    db::execScript(db, {QStringLiteral("RELEASE SAVEPOINT ") + sp});
                return true;
            } catch (const db::DbError &e) {
                if (!guarded)
                    throw;
                db::execScript(db, {QStringLiteral("ROLLBACK TO SAVEPOINT ") + sp, QStringLiteral("RELEASE SAVEPOINT ") + sp});
                const UpdateAction a = handler_(*this, rowIndex, kind, e);
                if (a == UpdateAction::Abort)
                    throw;
                if (a == UpdateAction::Skip)
                    return false;
                // Retry: the handler may have corrected r's values.
            }
        }
    };

    QVector<bool> deletedDone(deleted_.size(), false);
    QVector<bool> rowDone(rows_.size(), false);
    // Deletions first (they free keys), then changes, then new rows.
    for (int i = 0; i < deleted_.size(); ++i)
        deletedDone[i] = attempt(deleted_[i], UpdateKind::Deleted, -1 - i);
    for (int i = 0; i < rows_.size(); ++i)
        if (rows_.at(i).state == RowState::Modified)
            rowDone[i] = attempt(rows_[i], UpdateKind::Modified, i);
    for (int i = 0; i < rows_.size(); ++i)
        if (rows_.at(i).state == RowState::Inserted)
            rowDone[i] = attempt(rows_[i], UpdateKind::Inserted, i);
    tx.commit();

    for (int i = int(deleted_.size()) - 1; i >= 0; --i)
        if (deletedDone.at(i))
            deleted_.removeAt(i);
    for (int i = 0; i < rows_.size(); ++i) {
        if (rowDone.at(i)) {
            rows_[i].original = rows_[i].values;
            rows_[i].state = RowState::Unchanged;
        }
    }
}

void Dataset::cancelRow(int row)
{
    if (row < 0 || row >= rows_.size())
        return;
    Row &r = rows_[row];
    if (r.state == RowState::Inserted) {
        remove(row);
        return;
    }
    if (r.state == RowState::Modified) {
        r.values = r.original;
        r.state = RowState::Unchanged;
        for (int f = 0; f < fields_.size(); ++f)
            emit valueChanged(row, f);
    }
}

void Dataset::cancelUpdates()
{
    for (int i = int(rows_.size()) - 1; i >= 0; --i)
        cancelRow(i);
    if (!deleted_.isEmpty()) {
        // Deleted rows come back at the end; a refresh puts them in order.
        const int first = rows_.size();
        emit rowsAboutToBeInserted(first, first + int(deleted_.size()) - 1);
        for (Row r : deleted_) {
            r.state = RowState::Unchanged;
            rows_.append(r);
        }
        deleted_.clear();
        emit rowsInserted(first, int(rows_.size()) - 1);
    }
}

void Dataset::writeNowDeleted(Row r)
{
    ensureStatements();
    QSqlDatabase db = database();
    db::Transaction tx(db);
    Statement stmts[3];
    execChange(r, UpdateKind::Deleted, stmts);
    tx.commit();
}

} // namespace rz
