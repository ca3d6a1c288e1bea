#include "dataset.h"
#include "typed_text.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>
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
    baseFields_.clear();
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

bool sameValue(const QVariant &a, const QVariant &b)
{
    return a.isNull() == b.isNull() && (a.isNull() || a == b);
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
    // The rows held from `from` on: the first that matches becomes current.
    const auto held = [&](int from) {
        for (int row = from; row < rows_.size(); ++row) {
            bool ok = true;
            for (int i = 0; i < idx.size() && ok; ++i)
                ok = same(rows_.at(row).values.at(idx.at(i)), values.value(i));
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
        const QVariant held = rows_.isEmpty() ? QVariant() : rows_.first().values.at(idx.at(i));
        numbers = isNumber(values.value(i)) && (held.isNull() || isNumber(held)) && plainName.match(fields_.at(idx.at(i))).hasMatch();
    }
    if (numbers && mayMoveWindow())
        return lookUp(idx, values);
    if (canFetchBefore()) {
        while (canFetchBefore())
            fetchBefore(100000);
        if (held(0))
            return true;
    }
    for (;;) {
        const int from = rows_.size();
        if (!canFetchMore() || fetchMore(4096) == 0)
            return false;
        if (held(from))
            return true;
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
    if (existingReadOnly_ && r.state != RowState::Inserted)
        return;
    r.values[f] = v;
    if (r.state == RowState::Unchanged)
        r.state = RowState::Modified;
    emit valueChanged(row, f);
}

void Dataset::setReadValue(int row, const QString &field, const QVariant &v)
{
    const int f = fieldIndex(field);
    if (row < 0 || row >= rows_.size() || f < 0)
        return;
    Row &r = rows_[row];
    r.values[f] = v;
    r.original[f] = v;
    emit valueChanged(row, f);
}

bool Dataset::rowEditable(int row) const
{
    if (row < 0 || row >= rows_.size())
        return false;
    return !existingReadOnly_ || rows_.at(row).state == RowState::Inserted;
}

int Dataset::append()
{
    if (!open_)
        throw db::DbError(db::DbError::Other, QStringLiteral("dataset not open"));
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

QVariant Dataset::storedOld(const Row &r, int field) const
{
    for (const auto &s : r.stored)
        if (s.first == field)
            return s.second;
    return r.original.value(field);
}

void Dataset::ensureStatements()
{
    if (table_.isEmpty() && !customSql_)
        throw db::DbError(db::DbError::Other, QStringLiteral("dataset has no update table"));
    if (!baseFields_.isEmpty() || customSql_)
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
    Statement insert, remove, customModify;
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
    } else if (customSql_) {
        if (!stmts.customModify.query)
            stmts.customModify = prepare(db, modifySql_);
        st = &stmts.customModify;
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
