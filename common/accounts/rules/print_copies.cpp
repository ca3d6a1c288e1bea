/*
 * Fills, reads and empties a user's print queue, and puts its rows in the order in which the
 * copies should print. The queue kind selects a fixed set of statements, and each of them is
 * limited to one UTIL. SQL returns rows by number and then by copy name; sortCopies then
 * rearranges the names inside each number, both for rows read here and for rows a caller read
 * through a join. Names are matched by text, so the order list should hold them trimmed, as
 * chosen() returns them.
 */
#include "common/accounts/rules/print_copies.h"

#include "platform/core/db.h"

#include <QSet>

#include <algorithm>

namespace rz::accounts {

namespace {

// Fixed statement texts per queue table; no name is ever built from outside input.
struct QueueSql {
    const char *remove;
    const char *insert;
    const char *select;
};

const QueueSql &sqlOf(CopyQueue table)
{
    static const QueueSql receipts{"DELETE FROM RECIBOIMPR WHERE UTIL = :WUtil",
                                   "INSERT INTO RECIBOIMPR (RECIBO, UTIL, VIA) VALUES (:WNumero, :WUtil, :WVia)",
                                   "SELECT RECIBO, VIA FROM RECIBOIMPR WHERE UTIL = :WUtil ORDER BY RECIBO, VIA"};
    static const QueueSql advices{"DELETE FROM AVISOIMPR WHERE UTIL = :WUtil",
                                  "INSERT INTO AVISOIMPR (AVISO, UTIL, VIA) VALUES (:WNumero, :WUtil, :WVia)",
                                  "SELECT AVISO, VIA FROM AVISOIMPR WHERE UTIL = :WUtil ORDER BY AVISO, VIA"};
    return table == CopyQueue::Advices ? advices : receipts;
}

// Where a copy name stands in the run's order; names not in it after every listed one.
int rankOf(const QStringList &order, const QString &via)
{
    // The name is trimmed before the lookup but the list is not. With an empty list every name
    // gets rank 0, so a stable sort leaves the rows as they came.
    const int i = order.indexOf(via.trimmed());
    return i < 0 ? int(order.size()) : i;
}

// Sorts each run of equal numbers by the rank of its copy name, keeping the runs where they are.
template <typename T, typename NumberOf, typename ViaOf>
void sortCopies(T &rows, const QStringList &order, NumberOf numberOf, ViaOf viaOf)
{
    // Equal numbers must already be adjacent: a number that turns up again further on is sorted as
    // a separate run. Each run is [i, j) and holds at least the row at i, so the loop always
    // advances.
    for (auto i = rows.begin(); i != rows.end();) {
        auto j = i;
        while (j != rows.end() && numberOf(*j) == numberOf(*i))
            ++j;
        // Stability matters for names missing from the list: they share one rank and keep the
        // alphabetical order the query gave them.
        std::stable_sort(i, j, [&](const auto &a, const auto &b) { return rankOf(order, viaOf(a)) < rankOf(order, viaOf(b)); });
        i = j;
    }
}

} // namespace

QStringList PrintCopies::chosen(const QStringList &vias, const QList<bool> &ticks)
{
    QStringList out;
    for (int n = 0; n < vias.size(); ++n) {
        const QString via = vias.at(n).trimmed();
        // Names and boxes pair by position, so a name beyond the last box counts as not ticked.
        // The duplicate test runs on trimmed text: "Original" and "Original " give one copy.
        if (!via.isEmpty() && n < ticks.size() && ticks.at(n) && !out.contains(via))
            out << via;
    }
    return out;
}

int PrintCopies::tickedCount(const QList<bool> &ticks)
{
    return int(std::count(ticks.begin(), ticks.end(), true));
}

void PrintCopies::queue(const QSqlDatabase &db, const QString &util, const QList<int> &numbers, const QStringList &vias,
                        CopyQueue table, const Progress &progress)
{
    const QueueSql &sql = sqlOf(table);
    db::Transaction t(db);
    // The delete belongs to the same transaction as the inserts, so the old rows and the new ones
    // change over together at the commit.
    db::exec(db, QString::fromLatin1(sql.remove), {{QStringLiteral(":WUtil"), util}});
    QSet<QString> done;
    const int total = int(numbers.size());
    int documents = 0;
    reportProgress(progress, 0, total);
    for (const int numero : numbers) {
        for (const QString &name : vias) {
            // A copy without a name (no names in the settings) is stored as an empty name.
            const QString via = name.isNull() ? QStringLiteral("") : name;
            // The line break keeps number and name apart; without it, number 1 with name "2" and
            // number 12 with an empty name would give the same key.
            const QString key = QString::number(numero) + QLatin1Char('\n') + via;
            if (done.contains(key))
                continue;
            done.insert(key);
            db::exec(db, QString::fromLatin1(sql.insert),
                     {{QStringLiteral(":WNumero"), numero}, {QStringLiteral(":WUtil"), util}, {QStringLiteral(":WVia"), via}});
        }
        // A repeated document still counts here although its rows were skipped, so the progress
        // ends at the total.
        reportProgress(progress, ++documents, total);
    }
    t.commit();
}

QList<QueuedCopy> PrintCopies::queued(const QSqlDatabase &db, const QString &util, CopyQueue table, const QStringList &order)
{
    QList<QueuedCopy> out;
    QSqlQuery q = db::exec(db, QString::fromLatin1(sqlOf(table).select), {{QStringLiteral(":WUtil"), util}});
    while (q.next())
        out.append({q.value(0).toInt(), q.value(1).toString()});
    sortCopies(out, order, [](const QueuedCopy &c) { return c.numero; }, [](const QueuedCopy &c) { return c.via; });
    return out;
}

void PrintCopies::inCopyOrder(QVector<QVariantMap> &rows, const QString &numberColumn, const QStringList &order)
{
    const QString via = QStringLiteral("VIA");
    // The rows must arrive ordered by numberColumn. A row without that column reads as number 0.
    sortCopies(rows, order, [&](const QVariantMap &m) { return m.value(numberColumn).toInt(); },
               [&](const QVariantMap &m) { return m.value(via).toString(); });
}

void PrintCopies::clear(const QSqlDatabase &db, const QString &util, CopyQueue table)
{
    db::Transaction t(db);
    db::exec(db, QString::fromLatin1(sqlOf(table).remove), {{QStringLiteral(":WUtil"), util}});
    t.commit();
}

QList<int> PrintCopies::numbers(const QList<QueuedCopy> &queue)
{
    QList<int> out;
    // The whole result is searched, not just the last entry, so a number is listed once even when
    // its rows are not adjacent.
    for (const QueuedCopy &c : queue)
        if (!out.contains(c.numero))
            out << c.numero;
    return out;
}

} // namespace rz::accounts
