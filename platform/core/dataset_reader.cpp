#include "dataset_reader.h"
#include "dataset_rows.h"
#include "db.h"
#include "statement_watch.h"

#include <algorithm>
#include <QRegularExpression>
#include <QSqlField>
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

DatasetReader::DatasetReader(const QString &alias) : alias_(alias) {}

DatasetReader::~DatasetReader() = default;

void DatasetReader::setParam(const QString &name, const QVariant &value)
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

QVariant DatasetReader::param(const QString &name) const
{
    const QString n = name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
    for (const auto &p : params_)
        if (p.first.compare(n, Qt::CaseInsensitive) == 0)
            return p.second;
    return {};
}

void DatasetReader::setRowKey(const QStringList &fields)
{
    rowKey_.clear();
    for (const QString &k : fields)
        rowKey_ << k.toUpper();
}

QVector<DatasetRow> DatasetReader::open()
{
    order_.clear();
    last_.clear();
    written_.clear();
    readCount_ = 0;
    atEnd_ = false;
    atStart_ = true;
    first_.clear();
    fields_.clear();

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
    return batch;
}

void DatasetReader::close()
{
    written_.clear();
    page_.reset();
    pageSql_.clear();
    atEnd_ = true;
    atStart_ = true;
}

QString DatasetReader::orderedPage(const QVector<OrderItem> &order, const QString &where) const
{
    QStringList by;
    for (const OrderItem &o : order)
        by << o.name + (o.desc ? QStringLiteral(" DESC") : QString());
    return QStringLiteral("SELECT * FROM (") + body_ + QStringLiteral(") RZQ")
           + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where) + QStringLiteral(" ORDER BY ")
           + by.join(QStringLiteral(", ")) + QStringLiteral(" LIMIT :RZLIMIT");
}

// Tries keyset paging: the order must name result columns and the rows must have a key. Reads
// the first page on success.
bool DatasetReader::startKeyset(int count, QVector<Row> &out)
{
    const QStringList key = rowKey_.isEmpty() ? updateKey_ : rowKey_;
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
    const QString page = orderedPage(order_);
    // Inside a caller's PostgreSQL transaction a failed statement would spoil it: try the page
    // in a savepoint there.
    const QSqlDatabase db = db::Connections::get(alias_);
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
// came back short (nothing more to read). Under a watch that runs its statements on the server
// (PostgreSQL) the page is read through it, the screen's loop turning while the server works;
// otherwise by the page statement kept prepared (SQLite's watch hears that one too).
bool DatasetReader::readPage(const QString &sql, const Params &extra, int limit, QVector<Row> &out, Edge edge)
{
    QSqlDatabase db = db::Connections::get(alias_);
    db::checkNotInTick(db);
    if (db::watchedOnServer(db)) {
        db::Params binds;
        for (const auto &p : params_)
            if (sql.contains(p.first, Qt::CaseInsensitive))
                binds.push_back({p.first, p.second});
        for (const auto &p : extra)
            binds.push_back({p.first, p.second});
        QSqlRecord columns;
        const QVector<QVariantList> rows = db::rows(db, sql, binds, &columns);
        if (fields_.isEmpty())
            for (int i = 0; i < columns.count(); ++i)
                fields_ << columns.fieldName(i).toUpper();
        // A null as the driver gives it: of its column's type.
        const auto value = [&rows, &columns](qsizetype row, int i) {
            const QVariant &v = rows.at(row).at(i);
            return v.isValid() ? v : QVariant(columns.field(i).metaType());
        };
        qsizetype at = -1;
        const int read = takeRows([&] { return ++at < rows.size(); }, [&](int i) { return value(at, i); }, out, edge);
        return limit < 0 || read < limit;
    }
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
    const int read = takeRows([&q] { return q.next(); }, [&q](int i) { return q.value(i); }, out, edge);
    q.finish();
    if (limit < 0 || read < limit)
        page_.reset();
    return limit < 0 || read < limit;
}

// A page's rows as its read gives them (`next` moves to the next row, false after the last; `value`
// reads a column of it) appended, and the window's edge moved to the last of them; how many were read.
int DatasetReader::takeRows(const std::function<bool()> &next, const std::function<QVariant(int)> &value, QVector<Row> &out, Edge edge)
{
    const int n = fields_.size();
    int read = 0;
    QVector<int> orderIdx;
    if (paging_ != Paging::Whole)
        for (const OrderItem &o : order_)
            orderIdx << (o.field >= 0 ? o.field : int(fields_.indexOf(o.name)));
    QVector<QVariant> lastStored;
    pageFirst_.clear();
    while (next()) {
        ++read;
        Row r;
        r.values.resize(n);
        for (int i = 0; i < n; ++i) {
            const QVariant raw = value(i);
            r.values[i] = DatasetRow::readValue(raw);
            if (DatasetRow::trimmed(raw, r.values.at(i)))
                r.stored.append({i, raw});
        }
        if (!orderIdx.isEmpty()) {
            lastStored.resize(orderIdx.size());
            for (int k = 0; k < orderIdx.size(); ++k)
                lastStored[k] = orderIdx.at(k) >= 0 ? value(orderIdx.at(k)) : QVariant();
            if (read == 1)
                pageFirst_ = lastStored;
        }
        if (!written_.isEmpty() && written_.contains(rowKeyText(r.values)))
            continue;   // this dataset holds the row already, as it wrote it
        r.original = r.values;
        out.append(std::move(r));
    }
    if (!lastStored.isEmpty() && edge != Edge::None)
        (edge == Edge::After ? last_ : first_) = lastStored;
    readCount_ += read;
    return read;
}

// Next rows after the last one read, in the keyset order. Nulls sort last in ascending order on
// PostgreSQL and first on SQLite; the leading column keeps a plain range so that an index on it
// is walked from the last row on, and its nulls are read as a segment of their own.
int DatasetReader::fetchKeyset(int count, QVector<Row> &out, bool backward)
{
    const bool pg = !db::isSqlite(db::Connections::get(alias_));
    // Backward: the same walk over the order reversed, from the window's first row.
    const QVector<OrderItem> order = keysetOrder(backward);
    const QVector<QVariant> &from = backward ? first_ : last_;
    const int n = order.size();
    Params binds;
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
        const QString page = orderedPage(order, cond);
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

QString DatasetReader::rowKeyText(const QVector<QVariant> &values) const
{
    const QStringList key = rowKey_.isEmpty() ? updateKey_ : rowKey_;
    QString text;
    for (const QString &k : key) {
        const int f = fieldIndexIn(fields_, k);
        text += (f >= 0 ? values.value(f).toString() : QString()) + QChar(0x1F);
    }
    return text;
}

QVector<DatasetReader::OrderItem> DatasetReader::keysetOrder(bool backward) const
{
    QVector<OrderItem> order = order_;
    if (backward)
        for (OrderItem &o : order)
            o.desc = !o.desc;   // nulls change ends with the direction on both backends
    return order;
}


QVector<DatasetRow> DatasetReader::readAfter(int count, int held)
{
    QVector<Row> batch;
    count = qMax(count, 1);
    switch (paging_) {
    case Paging::Keyset:
        fetchKeyset(qMax(count, qMin(held / 2, 4096)), batch);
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
    return batch;
}

QVector<DatasetRow> DatasetReader::readBefore(int count, int held)
{
    QVector<Row> batch;
    fetchKeyset(qMax(qMax(count, 1), qMin(held / 2, 4096)), batch, true);
    std::reverse(batch.begin(), batch.end());
    return batch;
}

bool DatasetReader::movable() const
{
    return paging_ == Paging::Keyset && written_.isEmpty();
}

QVector<DatasetRow> DatasetReader::readLast()
{
    QVector<Row> batch;
    const bool whole = readPage(orderedPage(keysetOrder(true)), {{QStringLiteral(":RZLIMIT"), firstPage}}, firstPage, batch, Edge::Before);
    std::reverse(batch.begin(), batch.end());
    last_ = pageFirst_;
    atEnd_ = true;
    atStart_ = whole;
    return batch;
}

QVector<DatasetRow> DatasetReader::readFirst()
{
    QVector<Row> batch;
    const bool whole = readPage(orderedPage(order_), {{QStringLiteral(":RZLIMIT"), firstPage}}, firstPage, batch, Edge::After);
    first_ = pageFirst_;
    atStart_ = true;
    atEnd_ = whole;
    return batch;
}

bool DatasetReader::lookUp(const QVector<int> &fields, const QVariantList &values, QVector<Row> *window, int *row)
{
    QStringList conds;
    Params binds;
    for (int i = 0; i < fields.size(); ++i) {
        const QString name = QStringLiteral(":RZL%1").arg(i);
        conds << fields_.at(fields.at(i)) + QStringLiteral(" = ") + name;
        binds.append({name, values.at(i)});
    }
    binds.append({QStringLiteral(":RZLIMIT"), 1});
    QVector<Row> found;
    readPage(orderedPage(order_, conds.join(QStringLiteral(" AND "))), binds, 1, found, Edge::None);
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
    *row = before.size();
    if (before.isEmpty())
        first_ = at;
    if (after.isEmpty())
        last_ = at;
    before.append(std::move(found.first()));
    for (Row &r : after)
        before.append(std::move(r));
    *window = std::move(before);
    return true;
}

void DatasetReader::noteWritten(const QVector<QVariant> &values)
{
    if (paging_ != Paging::Whole)
        written_.insert(rowKeyText(values));
}

} // namespace rz
