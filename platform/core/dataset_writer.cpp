#include "dataset_writer.h"
#include "dataset_rows.h"
#include "statement_watch.h"
#include "typed_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlQuery>
#include <map>
#include <memory>

// Writing a dataset back: the statements of its changes and the apply in one transaction with the
// update-error handler's decisions.

namespace rz {

namespace {
QString staleRowMessage()
{
    return QCoreApplication::translate("rz::Dataset",
                                       "O registo foi alterado ou eliminado noutro posto de trabalho.");
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    return a.isNull() == b.isNull() && (a.isNull() || a == b);
}

// A savepoint statement, prepared once where the backend allows (PostgreSQL prepares no
// SAVEPOINT).
void execSavepoint(const QSqlDatabase &db, bool sqlite, std::unique_ptr<QSqlQuery> &q, const QString &sql)
{
    if (!q) {
        q = std::make_unique<QSqlQuery>(db);
        if (sqlite && !q->prepare(sql))
            throw db::DbError::from(q->lastError(), db);
    }
    if (!(sqlite ? q->exec() : q->exec(sql)))
        throw db::DbError::from(q->lastError(), db);
}
} // namespace

struct DatasetWriter::Statement {
    std::unique_ptr<QSqlQuery> query;
    struct Slot {
        QString placeholder;
        int field;      // -1: a dataset parameter
        bool old;
    };
    QVector<Slot> binds;
};

// The statements of one apply, each prepared once: insert, delete, the modifications by the set
// of columns they write, and the per-row savepoint.
struct DatasetWriter::Statements {
    Statement insert, remove;
    std::map<QByteArray, Statement> modify;
    std::unique_ptr<QSqlQuery> savepoint, release, rollbackTo;
};

struct DatasetWriter::Failure {
    int row;
    UpdateKind kind;
    db::DbError error;
};

DatasetWriter::DatasetWriter(const QString &alias) : alias_(alias) {}

DatasetWriter::~DatasetWriter() = default;

QSqlDatabase DatasetWriter::database() const
{
    return db::Connections::get(alias_);
}

void DatasetWriter::setTable(const QString &table, const QStringList &keys)
{
    table_ = table;
    baseFields_.clear();
    keys_.clear();
    for (const QString &k : keys)
        keys_ << k.toUpper();
    insertSql_.clear();
    deleteSql_.clear();
}

void DatasetWriter::ensureStatements(const QStringList &fields)
{
    if (table_.isEmpty())
        throw db::DbError(db::DbError::Other, QStringLiteral("dataset has no update table"));
    if (!baseFields_.isEmpty())
        return;
    if (keys_.isEmpty())
        throw db::DbError(db::DbError::Other, QStringLiteral("dataset has no update table"));
    const QStringList tableCols = db::dialect::columnNames(database(), table_);
    QStringList names, values, where;
    for (int i = 0; i < fields.size(); ++i) {
        const QString &f = fields.at(i);
        if (!tableCols.contains(f, Qt::CaseInsensitive) || names.contains(f, Qt::CaseInsensitive))
            continue;
        baseFields_ << i;
        names << f;
        values << QLatin1Char(':') + f;
    }
    for (const QString &k : keys_)
        where << QStringLiteral("%1 = :OLD_%1").arg(k);
    insertSql_ = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table_, names.join(QStringLiteral(", ")),
                                                                       values.join(QStringLiteral(", ")));
    deleteSql_ = QStringLiteral("DELETE FROM %1 WHERE %2").arg(table_, where.join(QStringLiteral(" AND ")));
}

DatasetWriter::Statement DatasetWriter::prepare(const QSqlDatabase &db, const QString &sql, const QStringList &fields) const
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
        st.binds.append({QLatin1Char(':') + name, fieldIndexIn(fields, old ? name.mid(4) : name), old});
    }
    return st;
}

// The modification writing the columns of mask (by position in baseFields_), matched on the key
// and on their old values.
DatasetWriter::Statement &DatasetWriter::modifyStatement(const QByteArray &mask, const QStringList &fields,
                                                         Statements &stmts) const
{
    auto it = stmts.modify.find(mask);
    if (it != stmts.modify.end())
        return it->second;
    QStringList sets, where;
    for (const QString &k : keys_)
        where << QStringLiteral("%1 = :OLD_%1").arg(k);
    for (int i = 0; i < baseFields_.size(); ++i) {
        if (!mask.at(i))
            continue;
        const QString &c = fields.at(baseFields_.at(i));
        sets << QStringLiteral("%1 = :%1").arg(c);
        if (!keys_.contains(c, Qt::CaseInsensitive))
            where << QStringLiteral("%1 IS NOT DISTINCT FROM :OLD_%1").arg(c);
    }
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                            .arg(table_, sets.join(QStringLiteral(", ")), where.join(QStringLiteral(" AND ")));
    return stmts.modify.emplace(mask, prepare(database(), sql, fields)).first->second;
}

void DatasetWriter::execChange(const QStringList &fields, Row &r, UpdateKind kind, Statements &stmts,
                               const Hooks &hooks) const
{
    const QSqlDatabase db = database();
    Statement *st = nullptr;
    if (kind == UpdateKind::Inserted) {
        if (!stmts.insert.query)
            stmts.insert = prepare(db, insertSql_, fields);
        st = &stmts.insert;
    } else if (kind == UpdateKind::Deleted) {
        if (!stmts.remove.query)
            stmts.remove = prepare(db, deleteSql_, fields);
        st = &stmts.remove;
    } else {
        // Only the columns that changed, matched on the key and on their old values.
        QByteArray mask(baseFields_.size(), '\0');
        bool any = false;
        for (int i = 0; i < baseFields_.size(); ++i) {
            const int f = baseFields_.at(i);
            if (!sameValue(r.values.at(f), r.original.at(f))) {
                mask[i] = 1;
                any = true;
            }
        }
        if (!any)
            return;   // nothing of the table changed (e.g. only a joined column)
        st = &modifyStatement(mask, fields, stmts);
    }
    QSqlQuery &q = *st->query;
    for (const auto &slot : st->binds) {
        QVariant v;
        if (slot.field >= 0)
            v = slot.old ? r.storedOld(slot.field) : r.values.at(slot.field);
        else
            v = hooks.param(slot.placeholder);
        q.bindValue(slot.placeholder, db::bindable(v, db));
    }
    if (!q.exec())
        throw db::DbError::from(q.lastError(), db);
    if (kind != UpdateKind::Inserted && q.numRowsAffected() == 0)
        throw db::DbError(db::DbError::Changed, staleRowMessage());
}

// The row's columns of the update table as they are now in the database; false when the row
// (by its old key) is no longer there.
bool DatasetWriter::rereadRow(const QStringList &fields, const Row &r, QVector<QVariant> *current) const
{
    if (table_.isEmpty() || keys_.isEmpty() || baseFields_.isEmpty())
        return false;
    const QSqlDatabase db = database();
    QStringList cols, where;
    for (int f : baseFields_)
        cols << fields.at(f);
    for (const QString &k : keys_)
        where << QStringLiteral("%1 = :OLD_%1").arg(k);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(cols.join(QStringLiteral(", ")), table_,
                                                                     where.join(QStringLiteral(" AND ")))))
        throw db::DbError::from(q.lastError(), db);
    for (const QString &k : keys_)
        q.bindValue(QStringLiteral(":OLD_") + k, db::bindable(r.storedOld(fieldIndexIn(fields, k)), db));
    if (!q.exec())
        throw db::DbError::from(q.lastError(), db);
    const bool found = q.next();
    if (found) {
        *current = r.original;
        for (int i = 0; i < baseFields_.size(); ++i)
            (*current)[baseFields_.at(i)] = q.value(i);
    }
    q.finish();
    return found;
}

// Takes the database's current values as the row's old values. A column the user did not
// touch takes them as its new value too; a column the user changed keeps the user's value.
void DatasetWriter::mergeCurrent(const QStringList &fields, Row &r, const QVector<QVariant> &current) const
{
    QVector<QPair<int, QVariant>> stored;
    for (const auto &s : r.stored)
        if (!baseFields_.contains(s.first))
            stored << s;
    for (int f : baseFields_) {
        const QVariant raw = current.at(f);
        const QVariant now = DatasetRow::readValue(raw);
        if (DatasetRow::trimmed(raw, now))
            stored.append({f, raw});
        if (sameValue(r.values.at(f), r.original.at(f)))
            r.values[f] = now;
        r.original[f] = now;
    }
    r.stored = stored;
    if (r.state == Dataset::RowState::Modified) {
        bool changed = false;
        for (int f = 0; f < fields.size() && !changed; ++f)
            changed = !sameValue(r.values.at(f), r.original.at(f));
        if (!changed)
            r.state = Dataset::RowState::Unchanged;
    }
}

// One pass of the apply in one transaction: committed when no row failed, else rolled back with
// the failures listed. Without savepoints the first failure ends the pass: false (rolled back).
bool DatasetWriter::runPass(DatasetRows &rows, Statements &stmts, const Hooks &hooks, bool savepoints,
                            QVector<Failure> &failures, QVector<bool> &rowDone, QVector<bool> &deletedDone) const
{
    using RowState = Dataset::RowState;
    const QStringList &fields = rows.fields();
    const QSqlDatabase db = database();
    const bool guarded = bool(hooks.ask);
    const bool sqlite = db::isSqlite(db);
    struct FirstFailure {};
    try {
        db::Transaction tx(db);
        auto attempt = [&](Row &r, UpdateKind kind, int rowIndex) -> bool {
            if (r.skip)
                return false;
            if (!guarded) {
                execChange(fields, r, kind, stmts, hooks);
                return true;
            }
            if (!savepoints) {
                try {
                    execChange(fields, r, kind, stmts, hooks);
                } catch (const db::DbError &) {
                    throw FirstFailure{};
                }
                return true;
            }
            execSavepoint(db, sqlite, stmts.savepoint, QStringLiteral("SAVEPOINT RZ_ROW"));
            try {
                execChange(fields, r, kind, stmts, hooks);
                execSavepoint(db, sqlite, stmts.release, QStringLiteral("RELEASE SAVEPOINT RZ_ROW"));
                return true;
            } catch (const db::DbError &e) {
                execSavepoint(db, sqlite, stmts.rollbackTo, QStringLiteral("ROLLBACK TO SAVEPOINT RZ_ROW"));
                execSavepoint(db, sqlite, stmts.release, QStringLiteral("RELEASE SAVEPOINT RZ_ROW"));
                failures.append({rowIndex, kind, e});
                return false;
            }
        };
        // Deletions first (they free keys), then changes, then new rows.
        for (int i = 0; i < rows.deletedCount(); ++i)
            deletedDone[i] = attempt(rows.deleted(i), UpdateKind::Deleted, -1 - i);
        for (int i = 0; i < rows.count(); ++i)
            if (rows.at(i).state == RowState::Modified)
                rowDone[i] = attempt(rows.at(i), UpdateKind::Modified, i);
        for (int i = 0; i < rows.count(); ++i)
            if (rows.at(i).state == RowState::Inserted)
                rowDone[i] = attempt(rows.at(i), UpdateKind::Inserted, i);
        if (failures.isEmpty()) {
            if (hooks.beforeCommit)
                hooks.beforeCommit(db);
            tx.commit();
        } else {
            tx.rollback();
        }
    } catch (const FirstFailure &) {
        return false;
    }
    return true;
}

// Asks about each failing row, with nothing written and no transaction open. A modification
// refused because the row changed meanwhile first takes the row's current values.
void DatasetWriter::askAbout(DatasetRows &rows, const QVector<Failure> &failures, const Hooks &hooks) const
{
    for (const Failure &f : failures) {
        Row *r = rows.change(f.row);
        if (r && f.error.kind == db::DbError::Changed && f.kind == UpdateKind::Modified) {
            QVector<QVariant> current;
            if (rereadRow(rows.fields(), *r, &current)) {
                mergeCurrent(rows.fields(), *r, current);
                if (f.row >= 0 && hooks.merged)
                    hooks.merged(f.row, baseFields_);
            }
        }
        const UpdateAction a = hooks.ask(f.row, f.kind, f.error);
        if (a == UpdateAction::Abort)
            throw f.error;
        if (a == UpdateAction::Skip)
            if (Row *again = rows.change(f.row))
                again->skip = true;
    }
}

void DatasetWriter::apply(DatasetRows &rows, const Hooks &hooks)
{
    using RowState = Dataset::RowState;
    db::checkNotInTick(database());
    // Text with control characters is never written: PostgreSQL refuses a NUL with its own
    // words and SQLite would keep it inside the value. Tabs and line breaks of memos pass.
    for (int i = 0; i < rows.count(); ++i) {
        const Row &r = rows.at(i);
        if (r.state != RowState::Inserted && r.state != RowState::Modified)
            continue;
        for (int f = 0; f < r.values.size(); ++f) {
            const QVariant &v = r.values.at(f);
            if (v.typeId() == QMetaType::QString && (r.state == RowState::Inserted || !sameValue(v, r.original.at(f)))
                && text::hasControlCharacter(v.toString(), text::Lines::Several))
                throw db::DbError(db::DbError::Other, text::controlCharacterMessage(rows.fields().at(f)));
        }
    }
    ensureStatements(rows.fields());
    Statements stmts;
    struct SkipReset {
        DatasetRows &rows;
        ~SkipReset() { rows.clearSkips(); }
    } skipReset{rows};

    // A first pass runs without savepoints: the first failure ends it (the transaction rolls
    // back). With a handler the passes after a failure put each row in a savepoint, so that
    // every failing row is found in one pass and the user asked about each.
    bool savepoints = false;
    for (;;) {
        QVector<Failure> failures;
        QVector<bool> deletedDone(rows.deletedCount(), false);
        QVector<bool> rowDone(rows.count(), false);
        if (!runPass(rows, stmts, hooks, savepoints, failures, rowDone, deletedDone)) {
            savepoints = true;   // rolled back; find every failing row in the next pass
            continue;
        }
        if (failures.isEmpty()) {
            for (int i = int(deletedDone.size()) - 1; i >= 0; --i)
                if (deletedDone.at(i))
                    rows.dropDeleted(i);
            for (int i = 0; i < rowDone.size(); ++i) {
                if (rowDone.at(i)) {
                    if (hooks.written)
                        hooks.written(rows.at(i).values);
                    rows.markApplied(i);
                }
            }
            return;
        }
        askAbout(rows, failures, hooks);
    }
}

void DatasetWriter::writeDeleted(const DatasetRows &rows, Row r, const Hooks &hooks)
{
    ensureStatements(rows.fields());
    QSqlDatabase db = database();
    db::Transaction tx(db);
    Statements stmts;
    execChange(rows.fields(), r, UpdateKind::Deleted, stmts, hooks);
    tx.commit();
}

} // namespace rz
