#include "dataset.h"
#include "statement_watch.h"

#include <algorithm>
#include <QRegularExpression>
#include <QSqlRecord>

// Reading a dataset: opening it, its pages in keyset or offset order, the window of rows held
// moved to either end or around a row looked up.

namespace rz {

namespace {

// The query split at its final top-level ORDER BY. limited: the query has a LIMIT, OFFSET,
// FETCH or FOR clause of its own at the top level (it is then read whole, as written).
struct SqlShape {
    QString body;
    QString orderBy;
    bool limited = false;
};

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

SqlShape splitSql(QString sql)
{
    sql = sql.trimmed();
    while (sql.endsWith(QLatin1Char(';')))
        sql = sql.chopped(1).trimmed();
    SqlShape shape;
    int depth = 0;
    int orderAt = -1, orderEnd = -1;
    QVector<int> tailWords;   // top-level LIMIT / OFFSET / FETCH / FOR positions
    const int n = sql.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            for (++i; i < n && sql.at(i) != c; ++i) {
            }
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (c == QLatin1Char('(')) {
            ++depth;
            continue;
        }
        if (c == QLatin1Char(')')) {
            --depth;
            continue;
        }
        if (depth != 0 || !c.isLetter() || (i > 0 && isWordChar(sql.at(i - 1))))
            continue;
        int j = i;
        while (j < n && isWordChar(sql.at(j)))
            ++j;
        const QString word = sql.mid(i, j - i).toUpper();
        if (word == QLatin1String("ORDER")) {
            int k = j;
            while (k < n && sql.at(k).isSpace())
                ++k;
            if (sql.mid(k, 2).compare(QLatin1String("BY"), Qt::CaseInsensitive) == 0 && (k + 2 >= n || !isWordChar(sql.at(k + 2)))) {
                orderAt = i;
                orderEnd = k + 2;
                tailWords.clear();
            }
        } else if (word == QLatin1String("LIMIT") || word == QLatin1String("OFFSET") || word == QLatin1String("FETCH")
                   || word == QLatin1String("FOR")) {
            tailWords << i;
        } else if (word == QLatin1String("UNION") || word == QLatin1String("EXCEPT") || word == QLatin1String("INTERSECT")) {
            // an ORDER BY before a set operator belongs to a part, not to the whole
            orderAt = orderEnd = -1;
            tailWords.clear();
        }
        i = j - 1;
    }
    shape.limited = !tailWords.isEmpty();
    if (orderAt >= 0) {
        shape.body = sql.left(orderAt).trimmed();
        shape.orderBy = sql.mid(orderEnd).trimmed();
    } else {
        shape.body = sql;
    }
    return shape;
}

// Items of an ORDER BY list split at top-level commas.
QStringList splitItems(const QString &list)
{
    QStringList items;
    int depth = 0, from = 0;
    for (int i = 0; i < list.size(); ++i) {
        const QChar c = list.at(i);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0) {
            items << list.mid(from, i - from).trimmed();
            from = i + 1;
        }
    }
    items << list.mid(from).trimmed();
    return items;
}

constexpr int firstPage = 256;

} // namespace

void Dataset::setRowKey(const QStringList &fields)
{
    rowKey_.clear();
    for (const QString &k : fields)
        rowKey_ << k.toUpper();
}

void Dataset::open()
{
    if (open_)
        return;
    emit aboutToReset();
    rows_.clear();
    deleted_.clear();
    fields_.clear();
    baseFields_.clear();
    order_.clear();
    last_.clear();
    written_.clear();
    readCount_ = 0;
    current_ = -1;
    atEnd_ = false;
    atStart_ = true;
    first_.clear();

    const SqlShape shape = splitSql(sql_);
    body_ = shape.body;
    QVector<Row> batch;
    paging_ = shape.limited ? Paging::Whole : Paging::Offset;
    if (paging_ == Paging::Offset && startKeyset(firstPage, batch)) {
        paging_ = Paging::Keyset;
    } else {
        batch.clear();
        const QString stem = shape.limited ? sql_ : body_ + (shape.orderBy.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + shape.orderBy);
        const int limit = paging_ == Paging::Whole ? -1 : firstPage;
        const QString page = limit < 0 ? stem : stem + QStringLiteral(" LIMIT :RZLIMIT OFFSET 0");
        if (readPage(page, {{QStringLiteral(":RZLIMIT"), limit}}, limit, batch))
            atEnd_ = true;
        body_ = stem;
    }
    open_ = true;
    rows_ = std::move(batch);
    emit reset();
    if (!rows_.isEmpty())
        setCurrent(0);
}

// Tries keyset paging: the order must name result columns and the rows must have a key. Reads
// the first page on success.
bool Dataset::startKeyset(int count, QVector<Row> &out)
{
    const QStringList key = rowKey_.isEmpty() ? keys_ : rowKey_;
    if (key.isEmpty())
        return false;
    const SqlShape shape = splitSql(sql_);
    static const QRegularExpression simple(QStringLiteral("^(?:[A-Za-z_][A-Za-z0-9_]*\\.)?([A-Za-z_][A-Za-z0-9_]*)(?:\\s+(ASC|DESC))?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    QVector<OrderItem> order;
    auto has = [&order](const QString &name) {
        for (const OrderItem &o : order)
            if (o.name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    if (!shape.orderBy.isEmpty()) {
        for (const QString &item : splitItems(shape.orderBy)) {
            const QRegularExpressionMatch m = simple.match(item);
            if (!m.hasMatch())
                return false;
            if (has(m.captured(1)))
                continue;
            order.append({m.captured(1).toUpper(), -1, m.captured(2).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0});
        }
    }
    for (const QString &k : key)
        if (!has(k))
            order.append({k, -1, false});
    order_ = order;
    QStringList by;
    for (const OrderItem &o : order_)
        by << o.name + (o.desc ? QStringLiteral(" DESC") : QString());
    const QString page = QStringLiteral("SELECT * FROM (%1) RZQ ORDER BY %2 LIMIT :RZLIMIT").arg(body_, by.join(QStringLiteral(", ")));
    // Inside a caller's PostgreSQL transaction a failed statement would spoil it: try the page
    // in a savepoint there.
    const QSqlDatabase db = database();
    const bool guard = !db::isSqlite(db) && db::inTransaction(db);
    if (guard)
        db::execScript(db, {QStringLiteral("SAVEPOINT RZ_PAGE")});
    try {
        if (readPage(page, {{QStringLiteral(":RZLIMIT"), count}}, count, out))
            atEnd_ = true;
        if (guard)
            db::execScript(db, {QStringLiteral("RELEASE SAVEPOINT RZ_PAGE")});
    } catch (const db::DbError &) {
        if (guard)
            db::execScript(db, {QStringLiteral("ROLLBACK TO SAVEPOINT RZ_PAGE"), QStringLiteral("RELEASE SAVEPOINT RZ_PAGE")});
        // The order names something the result does not carry: page by offset instead.
        order_.clear();
        fields_.clear();
        return false;
    }
    // Every order column must be one result column (a wrapped read renames clashing names).
    for (OrderItem &o : order_) {
        int found = 0;
        for (int i = 0; i < fields_.size(); ++i) {
            if (fields_.at(i).compare(o.name, Qt::CaseInsensitive) == 0) {
                o.field = i;
                ++found;
            }
        }
        if (found != 1) {
            order_.clear();
            fields_.clear();
            atEnd_ = false;
            return false;
        }
    }
    for (const QString &f : fields_)
        if (f.contains(QLatin1Char(':'))) {
            order_.clear();
            fields_.clear();
            atEnd_ = false;
            return false;
        }
    return true;
}

// Runs one page to completion and appends its rows. limit < 0: every row. True when the page
// came back short (nothing more to read).
bool Dataset::readPage(const QString &sql, const QVector<QPair<QString, QVariant>> &extra, int limit, QVector<Row> &out,
                       Edge edge)
{
    QSqlDatabase db = database();
    db::checkNotInTick(db);
    // The same page statement is prepared once and run again with the next values.
    if (!page_ || pageSql_ != sql || page_->driver() != db.driver()) {
        page_ = std::make_unique<QSqlQuery>(db);
        page_->setForwardOnly(true);
        pageSql_.clear();
        if (!page_->prepare(sql)) {
            const db::DbError e = db::DbError::from(page_->lastError(), db);
            page_.reset();
            throw e;
        }
        pageSql_ = sql;
    }
    QSqlQuery &q = *page_;
    for (const auto &p : params_)
        if (sql.contains(p.first, Qt::CaseInsensitive))
            q.bindValue(p.first, db::bindable(p.second, db));
    for (const auto &p : extra)
        q.bindValue(p.first, db::bindable(p.second, db));
    if (!q.exec()) {
        const db::DbError e = db::DbError::from(q.lastError(), db);
        page_.reset();
        throw e;
    }
    if (fields_.isEmpty()) {
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i)
            fields_ << rec.fieldName(i).toUpper();
    }
    const int n = fields_.size();
    int read = 0;
    QVector<int> orderIdx;
    if (paging_ != Paging::Whole)
        for (const OrderItem &o : order_)
            orderIdx << (o.field >= 0 ? o.field : int(fields_.indexOf(o.name)));
    QVector<QVariant> lastStored;
    pageFirst_.clear();
    while (q.next()) {
        ++read;
        Row r;
        r.values.resize(n);
        for (int i = 0; i < n; ++i) {
            const QVariant raw = q.value(i);
            r.values[i] = readValue(raw);
            if (raw.typeId() == QMetaType::QString && !raw.isNull() && raw.toString().size() != r.values.at(i).toString().size())
                r.stored.append({i, raw});
        }
        if (!orderIdx.isEmpty()) {
            lastStored.resize(orderIdx.size());
            for (int k = 0; k < orderIdx.size(); ++k)
                lastStored[k] = orderIdx.at(k) >= 0 ? q.value(orderIdx.at(k)) : QVariant();
            if (read == 1)
                pageFirst_ = lastStored;
        }
        if (!written_.isEmpty() && written_.contains(rowKeyText(r.values)))
            continue;   // this dataset holds the row already, as it wrote it
        r.original = r.values;
        out.append(std::move(r));
    }
    q.finish();
    if (limit < 0 || read < limit)
        page_.reset();
    if (!lastStored.isEmpty() && edge != Edge::None)
        (edge == Edge::After ? last_ : first_) = lastStored;
    readCount_ += read;
    return limit < 0 || read < limit;
}

// Next rows after the last one read, in the keyset order. Nulls sort last in ascending order on
// PostgreSQL and first on SQLite; the leading column keeps a plain range so that an index on it
// is walked from the last row on, and its nulls are read as a segment of their own.
int Dataset::fetchKeyset(int count, QVector<Row> &out, bool backward)
{
    const bool pg = !db::isSqlite(database());
    // Backward: the same walk over the order reversed, from the window's first row.
    const QVector<OrderItem> order = keysetOrder(backward);
    const QVector<QVariant> &from = backward ? first_ : last_;
    const int n = order.size();
    QVector<QPair<QString, QVariant>> binds;
    auto P = [&binds](const QVariant &v) {
        const QString name = QStringLiteral(":RZK%1").arg(binds.size());
        binds.append({name, v});
        return name;
    };
    auto nullsAfter = [pg](const OrderItem &o) { return pg ? !o.desc : o.desc; };
    auto after = [&](int i) {
        const OrderItem &o = order.at(i);
        const QVariant &v = from.at(i);
        const QString op = o.desc ? QStringLiteral(" < ") : QStringLiteral(" > ");
        if (v.isNull())
            return nullsAfter(o) ? QStringLiteral("1 = 0") : o.name + QStringLiteral(" IS NOT NULL");
        return nullsAfter(o) ? QStringLiteral("(%1%2%3 OR %1 IS NULL)").arg(o.name, op, P(v)) : o.name + op + P(v);
    };
    auto eq = [&](int i) {
        const QVariant &v = from.at(i);
        return v.isNull() ? order.at(i).name + QStringLiteral(" IS NULL") : order.at(i).name + QStringLiteral(" = ") + P(v);
    };
    auto rest = [&]() {
        QStringList terms;
        for (int i = 1; i < n; ++i) {
            QStringList parts;
            for (int j = 1; j < i; ++j)
                parts << eq(j);
            parts << after(i);
            terms << QLatin1Char('(') + parts.join(QStringLiteral(" AND ")) + QLatin1Char(')');
        }
        return terms.isEmpty() ? QStringLiteral("1 = 0") : QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    };
    QStringList by;
    for (const OrderItem &o : order)
        by << o.name + (o.desc ? QStringLiteral(" DESC") : QString());
    const OrderItem &lead = order.first();
    const QString F0 = lead.name;
    const int before = out.size();
    int need = count;
    for (int segment = 0; segment < 2 && need > 0; ++segment) {
        binds.clear();
        QString cond;
        const QVariant v0 = from.value(0);
        if (!v0.isNull()) {
            if (segment == 0) {
                const QString ge = lead.desc ? QStringLiteral(" <= ") : QStringLiteral(" >= ");
                const QString op = lead.desc ? QStringLiteral(" < ") : QStringLiteral(" > ");
                cond = n == 1 ? F0 + op + P(v0)
                              : QStringLiteral("%1%2%3 AND (%1%4%5 OR (%1 = %6 AND %7))").arg(F0, ge, P(v0), op, P(v0), P(v0), rest());
            } else if (nullsAfter(lead)) {
                cond = F0 + QStringLiteral(" IS NULL");
            }
        } else {
            if (segment == 0 && n > 1)
                cond = F0 + QStringLiteral(" IS NULL AND ") + rest();
            else if (segment == 1 && !nullsAfter(lead))
                cond = F0 + QStringLiteral(" IS NOT NULL");
        }
        if (cond.isEmpty())
            continue;
        const qint64 was = readCount_;
        const QString page = QStringLiteral("SELECT * FROM (%1) RZQ WHERE %2 ORDER BY %3 LIMIT :RZLIMIT")
                                 .arg(body_, cond, by.join(QStringLiteral(", ")));
        binds.append({QStringLiteral(":RZLIMIT"), need});
        const bool shortPage = readPage(page, binds, need, out, backward ? Edge::Before : Edge::After);
        need -= int(readCount_ - was);
        if (!shortPage)
            return int(out.size()) - before;
        // short: this segment is done; the next one (if any) continues in the same fetch
    }
    (backward ? atStart_ : atEnd_) = true;
    return int(out.size()) - before;
}

QString Dataset::rowKeyText(const QVector<QVariant> &values) const
{
    const QStringList key = rowKey_.isEmpty() ? keys_ : rowKey_;
    QString text;
    for (const QString &k : key) {
        const int f = fieldIndex(k);
        text += (f >= 0 ? values.value(f).toString() : QString()) + QChar(0x1F);
    }
    return text;
}

void Dataset::close()
{
    if (!open_)
        return;
    emit aboutToReset();
    rows_.clear();
    deleted_.clear();
    written_.clear();
    page_.reset();
    pageSql_.clear();
    current_ = -1;
    open_ = false;
    atEnd_ = true;
    atStart_ = true;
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
    count = qMax(count, 1);
    switch (paging_) {
    case Paging::Keyset:
        // A reader who keeps scrolling gets longer pages (fewer statements).
        fetchKeyset(qMax(count, qMin(int(rows_.size()) / 2, 4096)), batch);
        break;
    case Paging::Offset: {
        // Growing pages keep the cost of reading to the end linear in the rows.
        const int limit = int(qMin<qint64>(qMax<qint64>(count, readCount_), 1 << 20));
        if (readPage(body_ + QStringLiteral(" LIMIT :RZLIMIT OFFSET :RZOFFSET"),
                     {{QStringLiteral(":RZLIMIT"), limit}, {QStringLiteral(":RZOFFSET"), readCount_}}, limit, batch))
            atEnd_ = true;
        break;
    }
    case Paging::Whole:
        atEnd_ = true;
        break;
    }
    if (batch.isEmpty())
        return 0;
    const int first = rows_.size();
    emit rowsAboutToBeInserted(first, first + int(batch.size()) - 1);
    if (rows_.capacity() < rows_.size() + batch.size())
        rows_.reserve(qMax(rows_.capacity() * 2, rows_.size() + batch.size()));
    for (Row &r : batch)
        rows_.append(std::move(r));
    emit rowsInserted(first, int(rows_.size()) - 1);
    return batch.size();
}

void Dataset::fetchAll()
{
    while (canFetchBefore())
        fetchBefore(100000);
    while (canFetchMore())
        fetchMore(100000);
}

bool Dataset::canFetchBefore() const
{
    return open_ && !atStart_;
}

QVector<Dataset::OrderItem> Dataset::keysetOrder(bool backward) const
{
    QVector<OrderItem> order = order_;
    if (backward)
        for (OrderItem &o : order)
            o.desc = !o.desc;   // nulls change ends with the direction on both backends
    return order;
}

int Dataset::fetchBefore(int count)
{
    if (!canFetchBefore())
        return 0;
    QVector<Row> batch;
    fetchKeyset(qMax(qMax(count, 1), qMin(int(rows_.size()) / 2, 4096)), batch, true);
    if (batch.isEmpty())
        return 0;
    std::reverse(batch.begin(), batch.end());
    const int n = batch.size();
    emit rowsAboutToBeInserted(0, n - 1);
    batch.reserve(n + rows_.size());
    for (Row &r : rows_)
        batch.append(std::move(r));
    rows_ = std::move(batch);
    if (current_ >= 0)
        current_ += n;   // the same row, further down
    emit rowsInserted(0, n - 1);
    return n;
}

// The window moves only over rows as read: changes waiting to be applied, or rows this dataset
// wrote (kept where they were made), stay in place.
bool Dataset::mayMoveWindow() const
{
    return open_ && paging_ == Paging::Keyset && written_.isEmpty() && !updatesPending();
}

void Dataset::replaceWindow(QVector<Row> rows, int current)
{
    emit aboutToReset();
    rows_ = std::move(rows);
    current_ = -1;
    emit reset();
    if (!rows_.isEmpty())
        setCurrent(qBound(0, current, int(rows_.size()) - 1));
}

void Dataset::fetchLast()
{
    if (!canFetchMore()) {
        if (!rows_.isEmpty())
            setCurrent(int(rows_.size()) - 1);
        return;
    }
    if (!mayMoveWindow()) {
        fetchAll();
        setCurrent(int(rows_.size()) - 1);
        return;
    }
    QStringList by;
    for (const OrderItem &o : keysetOrder(true))
        by << o.name + (o.desc ? QStringLiteral(" DESC") : QString());
    QVector<Row> batch;
    const bool whole = readPage(QStringLiteral("SELECT * FROM (%1) RZQ ORDER BY %2 LIMIT :RZLIMIT").arg(body_, by.join(QStringLiteral(", "))),
                                {{QStringLiteral(":RZLIMIT"), firstPage}}, firstPage, batch, Edge::Before);
    std::reverse(batch.begin(), batch.end());
    last_ = pageFirst_;
    atEnd_ = true;
    atStart_ = whole;
    replaceWindow(std::move(batch), firstPage);
}

void Dataset::fetchFirst()
{
    if (!canFetchBefore()) {
        if (!rows_.isEmpty())
            setCurrent(0);
        return;
    }
    if (!mayMoveWindow()) {
        while (canFetchBefore())
            fetchBefore(100000);
        setCurrent(0);
        return;
    }
    QStringList by;
    for (const OrderItem &o : order_)
        by << o.name + (o.desc ? QStringLiteral(" DESC") : QString());
    QVector<Row> batch;
    const bool whole = readPage(QStringLiteral("SELECT * FROM (%1) RZQ ORDER BY %2 LIMIT :RZLIMIT").arg(body_, by.join(QStringLiteral(", "))),
                                {{QStringLiteral(":RZLIMIT"), firstPage}}, firstPage, batch, Edge::After);
    first_ = pageFirst_;
    atStart_ = true;
    atEnd_ = whole;
    replaceWindow(std::move(batch), 0);
}

// A row looked up by the values of some of its fields through the index that serves them; the
// window then moves around it: the rows before it and after it, a page in all. False when the
// result holds no such row.
bool Dataset::lookUp(const QVector<int> &fields, const QVariantList &values)
{
    QStringList conds, by;
    QVector<QPair<QString, QVariant>> binds;
    for (int i = 0; i < fields.size(); ++i) {
        const QString name = QStringLiteral(":RZL%1").arg(i);
        conds << fields_.at(fields.at(i)) + QStringLiteral(" = ") + name;
        binds.append({name, values.at(i)});
    }
    for (const OrderItem &o : order_)
        by << o.name + (o.desc ? QStringLiteral(" DESC") : QString());
    binds.append({QStringLiteral(":RZLIMIT"), 1});
    QVector<Row> found;
    readPage(QStringLiteral("SELECT * FROM (%1) RZQ WHERE %2 ORDER BY %3 LIMIT :RZLIMIT")
                 .arg(body_, conds.join(QStringLiteral(" AND ")), by.join(QStringLiteral(", "))),
             binds, 1, found, Edge::None);
    if (found.isEmpty())
        return false;
    const QVector<QVariant> at = pageFirst_;
    QVector<Row> before, after;
    first_ = at;
    atStart_ = false;
    fetchKeyset(firstPage / 2, before, true);
    last_ = at;
    atEnd_ = false;
    fetchKeyset(firstPage - firstPage / 2 - 1, after);
    std::reverse(before.begin(), before.end());
    const int row = before.size();
    if (before.isEmpty())
        first_ = at;
    if (after.isEmpty())
        last_ = at;
    before.append(std::move(found.first()));
    for (Row &r : after)
        before.append(std::move(r));
    replaceWindow(std::move(before), row);
    return true;
}

} // namespace rz
