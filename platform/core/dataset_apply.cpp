#include "dataset.h"
#include "statement_watch.h"
#include "typed_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <map>

// Writing a dataset back: the statements of its changes, the apply in one transaction with the
// update-error handler's decisions, and cancelling changes.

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
} // namespace

QVariant Dataset::storedOld(const Row &r, int field) const
{
    for (const auto &s : r.stored)
        if (s.first == field)
            return s.second;
    return r.original.value(field);
}

void Dataset::ensureStatements()
{
    if (table_.isEmpty())
        throw db::DbError(db::DbError::Other, QStringLiteral("dataset has no update table"));
    if (!baseFields_.isEmpty())
        return;
    if (keys_.isEmpty())
        throw db::DbError(db::DbError::Other, QStringLiteral("dataset has no update table"));
    const QStringList tableCols = db::dialect::columnNames(database(), table_);
    QStringList names, values, where;
    for (int i = 0; i < fields_.size(); ++i) {
        const QString &f = fields_.at(i);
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

// The statements of one apply, each prepared once: insert, delete, the modifications by the set
// of columns they write, and the per-row savepoint.
struct Dataset::Statements {
    Statement insert, remove;
    std::map<QByteArray, Statement> modify;
    std::unique_ptr<QSqlQuery> savepoint, release, rollbackTo;
};

void Dataset::execChange(Row &r, UpdateKind kind, Statements &stmts)
{
    const QSqlDatabase db = database();
    Statement *st = nullptr;
    if (kind == UpdateKind::Inserted) {
        if (!stmts.insert.query)
            stmts.insert = prepare(db, insertSql_);
        st = &stmts.insert;
    } else if (kind == UpdateKind::Deleted) {
        if (!stmts.remove.query)
            stmts.remove = prepare(db, deleteSql_);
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
        auto it = stmts.modify.find(mask);
        if (it == stmts.modify.end()) {
            QStringList sets, where;
            for (const QString &k : keys_)
                where << QStringLiteral("%1 = :OLD_%1").arg(k);
            for (int i = 0; i < baseFields_.size(); ++i) {
                if (!mask.at(i))
                    continue;
                const QString &c = fields_.at(baseFields_.at(i));
                sets << QStringLiteral("%1 = :%1").arg(c);
                if (!keys_.contains(c, Qt::CaseInsensitive))
                    where << QStringLiteral("%1 IS NOT DISTINCT FROM :OLD_%1").arg(c);
            }
            it = stmts.modify.emplace(mask, prepare(db, QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                                            .arg(table_, sets.join(QStringLiteral(", ")),
                                                                 where.join(QStringLiteral(" AND ")))))
                     .first;
        }
        st = &it->second;
    }
    QSqlQuery &q = *st->query;
    for (const auto &slot : st->binds) {
        QVariant v;
        if (slot.field >= 0)
            v = slot.old ? storedOld(r, slot.field) : r.values.at(slot.field);
        else
            v = param(slot.placeholder);
        q.bindValue(slot.placeholder, db::bindable(v, db));
    }
    if (!q.exec())
        throw db::DbError::from(q.lastError(), db);
    if (kind != UpdateKind::Inserted && q.numRowsAffected() == 0)
        throw db::DbError(db::DbError::Changed, staleRowMessage());
}

// The row's columns of the update table as they are now in the database; false when the row
// (by its old key) is no longer there.
bool Dataset::rereadRow(Row &r, QVector<QVariant> *current) const
{
    if (table_.isEmpty() || keys_.isEmpty() || baseFields_.isEmpty())
        return false;
    const QSqlDatabase db = database();
    QStringList cols, where;
    for (int f : baseFields_)
        cols << fields_.at(f);
    for (const QString &k : keys_)
        where << QStringLiteral("%1 = :OLD_%1").arg(k);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(cols.join(QStringLiteral(", ")), table_,
                                                                     where.join(QStringLiteral(" AND ")))))
        throw db::DbError::from(q.lastError(), db);
    for (const QString &k : keys_)
        q.bindValue(QStringLiteral(":OLD_") + k, db::bindable(storedOld(r, fieldIndex(k)), db));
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
void Dataset::mergeCurrent(Row &r, const QVector<QVariant> &current)
{
    QVector<QPair<int, QVariant>> stored;
    for (const auto &s : r.stored)
        if (!baseFields_.contains(s.first))
            stored << s;
    for (int f : baseFields_) {
        const QVariant raw = current.at(f);
        const QVariant now = readValue(raw);
        if (raw.typeId() == QMetaType::QString && !raw.isNull() && raw.toString().size() != now.toString().size())
            stored.append({f, raw});
        if (sameValue(r.values.at(f), r.original.at(f)))
            r.values[f] = now;
        r.original[f] = now;
    }
    r.stored = stored;
    if (r.state == RowState::Modified) {
        bool changed = false;
        for (int f = 0; f < fields_.size() && !changed; ++f)
            changed = !sameValue(r.values.at(f), r.original.at(f));
        if (!changed)
            r.state = RowState::Unchanged;
    }
}

void Dataset::applyUpdates()
{
    if (!updatesPending())
        return;
    db::checkNotInTick(database());
    // Text with control characters is never written: PostgreSQL refuses a NUL with its own
    // words and SQLite would keep it inside the value. Tabs and line breaks of memos pass.
    for (const Row &r : std::as_const(rows_)) {
        if (r.state != RowState::Inserted && r.state != RowState::Modified)
            continue;
        for (int f = 0; f < r.values.size(); ++f) {
            const QVariant &v = r.values.at(f);
            if (v.typeId() == QMetaType::QString && (r.state == RowState::Inserted || !sameValue(v, r.original.at(f)))
                && text::hasControlCharacter(v.toString(), text::Lines::Several))
                throw db::DbError(db::DbError::Other, text::controlCharacterMessage(fields_.at(f)));
        }
    }
    ensureStatements();
    QSqlDatabase db = database();
    const bool guarded = bool(handler_);
    const bool sqlite = db::isSqlite(db);
    Statements stmts;
    // Savepoints, prepared once where the backend allows (PostgreSQL prepares no SAVEPOINT).
    auto savepointQuery = [&](std::unique_ptr<QSqlQuery> &q, const QString &sql) {
        if (!q) {
            q = std::make_unique<QSqlQuery>(db);
            if (sqlite && !q->prepare(sql))
                throw db::DbError::from(q->lastError(), db);
        }
        if (!(sqlite ? q->exec() : q->exec(sql)))
            throw db::DbError::from(q->lastError(), db);
    };
    struct Failure {
        int row;
        UpdateKind kind;
        db::DbError error;
    };
    struct SkipReset {
        Dataset *ds;
        ~SkipReset()
        {
            for (Row &r : ds->rows_)
                r.skip = false;
            for (Row &r : ds->deleted_)
                r.skip = false;
        }
    } skipReset{this};

    // A first pass runs without savepoints: the first failure ends it (the transaction rolls
    // back). With a handler the passes after a failure put each row in a savepoint, so that
    // every failing row is found in one pass and the user asked about each.
    bool savepoints = false;
    struct FirstFailure {};
    for (;;) {
        QVector<Failure> failures;
        QVector<bool> deletedDone(deleted_.size(), false);
        QVector<bool> rowDone(rows_.size(), false);
        try {
            db::Transaction tx(db);
            auto attempt = [&](Row &r, UpdateKind kind, int rowIndex) -> bool {
                if (r.skip)
                    return false;
                if (!guarded) {
                    execChange(r, kind, stmts);
                    return true;
                }
                if (!savepoints) {
                    try {
                        execChange(r, kind, stmts);
                    } catch (const db::DbError &) {
                        throw FirstFailure{};
                    }
                    return true;
                }
                savepointQuery(stmts.savepoint, QStringLiteral("SAVEPOINT RZ_ROW"));
                try {
                    execChange(r, kind, stmts);
                    savepointQuery(stmts.release, QStringLiteral("RELEASE SAVEPOINT RZ_ROW"));
                    return true;
                } catch (const db::DbError &e) {
                    savepointQuery(stmts.rollbackTo, QStringLiteral("ROLLBACK TO SAVEPOINT RZ_ROW"));
                    savepointQuery(stmts.release, QStringLiteral("RELEASE SAVEPOINT RZ_ROW"));
                    failures.append({rowIndex, kind, e});
                    return false;
                }
            };
            // Deletions first (they free keys), then changes, then new rows.
            for (int i = 0; i < deleted_.size(); ++i)
                deletedDone[i] = attempt(deleted_[i], UpdateKind::Deleted, -1 - i);
            for (int i = 0; i < rows_.size(); ++i)
                if (rows_.at(i).state == RowState::Modified)
                    rowDone[i] = attempt(rows_[i], UpdateKind::Modified, i);
            for (int i = 0; i < rows_.size(); ++i)
                if (rows_.at(i).state == RowState::Inserted)
                    rowDone[i] = attempt(rows_[i], UpdateKind::Inserted, i);
            if (failures.isEmpty()) {
                if (beforeCommit_)
                    beforeCommit_(db);
                tx.commit();
            } else {
                tx.rollback();
            }
        } catch (const FirstFailure &) {
            savepoints = true;   // rolled back; find every failing row in the next pass
            continue;
        }
        if (failures.isEmpty()) {
            const bool track = paging_ != Paging::Whole;
            for (int i = int(deleted_.size()) - 1; i >= 0; --i)
                if (deletedDone.at(i))
                    deleted_.removeAt(i);
            for (int i = 0; i < rows_.size(); ++i) {
                if (rowDone.at(i)) {
                    if (track)
                        written_.insert(rowKeyText(rows_.at(i).values));
                    rows_[i].original = rows_[i].values;
                    rows_[i].stored.clear();
                    rows_[i].state = RowState::Unchanged;
                }
            }
            return;
        }
        // Nothing is written and no transaction is open while the user decides.
        for (const Failure &f : failures) {
            Row &r = f.row >= 0 ? rows_[f.row] : deleted_[-1 - f.row];
            if (f.error.kind == db::DbError::Changed && f.kind == UpdateKind::Modified) {
                QVector<QVariant> current;
                if (rereadRow(r, &current)) {
                    mergeCurrent(r, current);
                    if (f.row >= 0)
                        for (int fi : baseFields_)
                            emit valueChanged(f.row, fi);
                }
            }
            const UpdateAction a = handler_(*this, f.row, f.kind, f.error);
            if (a == UpdateAction::Abort)
                throw f.error;
            if (a == UpdateAction::Skip) {
                Row &again = f.row >= 0 ? rows_[f.row] : deleted_[-1 - f.row];
                again.skip = true;
            }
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
    Statements stmts;
    execChange(r, UpdateKind::Deleted, stmts);
    tx.commit();
}

} // namespace rz
