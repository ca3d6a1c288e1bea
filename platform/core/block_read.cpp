#include "block_read.h"

#include "sqlite_rows.h"
#include "statement_watch.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace rz::db {

namespace {

// SQLite's order of values, written as bytes that compare (memcmp) as its ORDER BY compares them:
// NULL first, then numbers by value, then text by its stored bytes (the BINARY collation: its
// UTF-8), then bytes. Each row's keys one after the other in `bytes`, row r's from start[r].
struct SortKeys {
    std::string bytes;
    std::vector<int> start{0};

    // 0 ends a value: a 0 or 1 inside it is written as 1 and 1 or 2.
    void appendBytes(const char *p, qsizetype n)
    {
        if (std::none_of(p, p + n, [](char c) { return c == 0 || c == 1; })) {
            bytes.append(p, size_t(n));
        } else {
            for (qsizetype i = 0; i < n; ++i) {
                const char c = p[i];
                if (c == 0 || c == 1) {
                    bytes += char(1);
                    bytes += char(c + 1);
                } else {
                    bytes += c;
                }
            }
        }
        bytes += char(0);
    }
    // The current row's column i.
    void append(const SqliteRows &q, int i)
    {
        if (q.isNull(i)) {
            bytes += char(0);
            return;
        }
        if (q.isText(i)) {
            const QByteArrayView text = q.utf8(i);
            bytes += char(3);
            appendBytes(text.data(), text.size());
            return;
        }
        const QVariant v = q.value(i);
        if (v.typeId() == QMetaType::QByteArray) {
            const QByteArray b = v.toByteArray();
            bytes += char(4);
            appendBytes(b.constData(), b.size());
            return;
        }
        // A number: its double's bits, ordered as the numbers are (member numbers and codes are
        // far inside a double's exact integers).
        const double d = v.toDouble();
        quint64 bits;
        std::memcpy(&bits, &d, sizeof bits);
        bits = (bits >> 63) ? ~bits : bits | (quint64(1) << 63);
        char number[9] = {char(2)};
        for (int b = 0; b < 8; ++b)
            number[1 + b] = char((bits >> (56 - 8 * b)) & 0xFF);
        bytes.append(number, sizeof number);
    }
    void endRow()
    {
        // The first rows tell how long a row's keys are: room for many more at once.
        if (start.size() == 64)
            bytes.reserve(bytes.size() * 1024);
        start.push_back(int(bytes.size()));
    }

    // The rows' order by their keys, a piece at a time with `turn` called between the pieces:
    // runs of a few thousand rows sorted, then merged two by two.
    template<typename Turn>
    std::vector<int> order(Turn turn) const
    {
        const int n = int(start.size()) - 1;
        const char *base = bytes.data();
        const auto before = [this, base](int a, int b) {
            const int la = start[a + 1] - start[a], lb = start[b + 1] - start[b];
            const int c = std::memcmp(base + start[a], base + start[b], size_t(std::min(la, lb)));
            return c != 0 ? c < 0 : la < lb;
        };
        constexpr int kRun = 4096;
        std::vector<int> order(n), merged(n);
        for (int i = 0; i < n; ++i)
            order[i] = i;
        for (int at = 0; at < n; at += kRun) {
            std::stable_sort(order.begin() + at, order.begin() + std::min(n, at + kRun), before);
            turn();
        }
        for (int run = kRun; run < n; run *= 2) {
            for (int lo = 0; lo < n; lo += 2 * run) {
                const int mid = std::min(n, lo + run), hi = std::min(n, lo + 2 * run);
                std::merge(order.begin() + lo, order.begin() + mid, order.begin() + mid, order.begin() + hi, merged.begin() + lo, before);
            }
            order.swap(merged);
            turn();
        }
        return order;
    }
};

// SQLite: the rows as they come, through the connection's own handle, with their sort keys when
// `keys` are given.
void readSqlite(const QSqlDatabase &db, const QString &sql, const Params &params, const QVector<int> &keys, RowBlock &out,
                SortKeys *sort)
{
    SqliteRows q(db, sql, params);
    const int columns = std::min(q.columnCount(), out.columnCount());
    while (q.next()) {
        for (int i = 0; i < columns; ++i) {
            if (q.isText(i))
                out.addUtf8(q.utf8(i));
            else if (q.isNull(i))
                out.addNull(true);
            else
                out.addValue(q.value(i));
        }
        for (int i = columns; i < out.columnCount(); ++i)
            out.addNull(true);
        if (sort) {
            for (const int k : keys)
                sort->append(q, k);
            sort->endRow();
        }
    }
}

} // namespace

RowBlock readBlock(const QSqlDatabase &db, const QStringList &fields, const QString &unordered, const QString &orderBy,
                   const QVector<int> &keys, const Params &params, const StopAsked &stop)
{
    StatementWatch watch(db, stop ? std::function<bool()>([&stop] { return stopAsked(stop); }) : std::function<bool()>());
    RowBlock out(fields);
    const bool sqlite = isSqlite(db);
    SortKeys sort;
    try {
        if (sqlite) {
            readSqlite(db, unordered, params, keys, out, orderBy.isEmpty() ? nullptr : &sort);
        } else {
            // The rows as the server sends them, one held at a time on the way into the block.
            StreamedRows q(db, orderBy.isEmpty() ? unordered : unordered + QStringLiteral(" ORDER BY ") + orderBy, params);
            while (q.next()) {
                const QVariantList &row = q.row();
                for (int i = 0; i < out.columnCount(); ++i)
                    out.addValue(i < row.size() ? row.at(i) : QVariant());
            }
        }
    } catch (const DbError &) {
        watch.throwIfStopped();
        throw;
    }
    // A stop asked as the statement ended is still a stop.
    if (stopAsked(stop))
        throw Stopped{};
    if (sqlite && !orderBy.isEmpty())
        out.setOrder(sort.order([&stop] {
            if (stopAsked(stop))
                throw Stopped{};
        }));
    return out;
}

} // namespace rz::db
