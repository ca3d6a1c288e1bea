/*
 * Works out which named copies a sales document gets and keeps one user's list of them in
 * FACMOVIMIMPR between choosing and printing. The names come from the PARGER row of a year, are
 * handed to the queueing step as a plain list, and are read back as document and copy pairs. No
 * state is held in memory between calls: the table rows, keyed by UTIL, are the only link between
 * the steps. Marking documents as printed writes to FACMOVIM and leaves the queue rows alone, so
 * the queue has to be cleared separately.
 */
#include "print_queue.h"

#include <QSet>
#include <QSqlQuery>
#include <algorithm>

#include "common/accounts/rules/print_copies.h"
#include "platform/core/db.h"

namespace rz::commercial::sales {

QString SalesPrintQueue::copyPrefix(const QString &tipdoc)
{
    const QString t = tipdoc.trimmed();
    if (t == QLatin1String("1"))
        return QStringLiteral("FCVIA");
    if (t == QLatin1String("2"))
        return QStringLiteral("VDVIA");
    if (t == QLatin1String("3"))
        return QStringLiteral("NCVIA");
    if (t == QLatin1String("4") || t == QLatin1String("5"))
        return QStringLiteral("AVVIA");
    return {};
}

std::optional<QStringList> SalesPrintQueue::copySlots(const QSqlDatabase &db, const QString &year, const QString &tipdoc)
{
    const QString prefix = copyPrefix(tipdoc);
    QStringList cols;
    // Type "1" gives FCVIA1 to FCVIA8.
    for (int n = 1; n <= 8; ++n)
        cols << prefix + QString::number(n);
    // With no prefix the columns would be the bare numbers 1 to 8, which SQL would return as copy
    // names. Eight empty literals keep the query valid, so a missing year row can still be told
    // from a type without copies.
    if (prefix.isEmpty())
        cols = QStringList(8, QStringLiteral("''"));
    // The column names are fixed words chosen above.
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT %1 FROM PARGER WHERE ANO = :WANO").arg(cols.join(QStringLiteral(", "))),
                           {{QStringLiteral(":WANO"), year}});
    if (!q.next())
        return std::nullopt;
    QStringList names;
    for (int n = 0; n < 8; ++n)
        names << q.value(n).toString();
    return names;
}

std::optional<QStringList> SalesPrintQueue::copyNames(const QSqlDatabase &db, const QString &year, const QString &tipdoc)
{
    const std::optional<QStringList> names = copySlots(db, year, tipdoc);
    if (!names)
        return std::nullopt;
    // Every copy with a name, in the order of the settings, each name once.
    return accounts::PrintCopies::chosen(*names, QList<bool>(8, true));
}

void SalesPrintQueue::queue(const QSqlDatabase &db, const QString &util, const QList<SalesDocKey> &docs, const QStringList &vias,
                            const Progress &progress)
{
    // The delete and the inserts share one commit, so an empty document list still clears the
    // user's earlier rows.
    db::Transaction tx(db);
    db::exec(db, QStringLiteral("DELETE FROM FACMOVIMIMPR WHERE UTIL = :WUTIL"), {{QStringLiteral(":WUTIL"), util}});
    QSet<QString> done;   // document and copy name already queued (a document listed twice, a name given twice)
    int listed = 0;
    for (const SalesDocKey &d : docs) {
        reportProgress(progress, listed++, int(docs.size()));
        for (const QString &name : vias) {
            // The cut to 15 characters comes before the duplicate test, so two names that differ
            // only after the 15th count as one copy.
            const QString via = name.trimmed().left(15);
            if (via.isEmpty())
                continue;
            // The separator keeps the numbers apart: series 1 number 12 and series 11 number 2
            // would otherwise give the same key.
            const QString seen = QStringLiteral("%1\x1f%2\x1f%3\x1f%4").arg(d.tipdoc).arg(d.serie).arg(d.docnro).arg(via);
            if (done.contains(seen))
                continue;
            done.insert(seen);
            db::exec(db,
                     QStringLiteral("INSERT INTO FACMOVIMIMPR (TIPDOC, SERIE, DOCNRO, UTIL, VIA) VALUES (:WTIPDOC, :WSERIE, :WDOCNRO, :WUTIL, :WVIA)"),
                     {{QStringLiteral(":WTIPDOC"), d.tipdoc},
                      {QStringLiteral(":WSERIE"), d.serie},
                      {QStringLiteral(":WDOCNRO"), d.docnro},
                      {QStringLiteral(":WUTIL"), util},
                      {QStringLiteral(":WVIA"), via}});
        }
    }
    tx.commit();
    reportProgress(progress, int(docs.size()), int(docs.size()));
}

QList<QueuedSalesCopy> SalesPrintQueue::queued(const QSqlDatabase &db, const QString &util, const QStringList &order)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT TIPDOC, SERIE, DOCNRO, VIA FROM FACMOVIMIMPR WHERE UTIL = :WUTIL ORDER BY TIPDOC, SERIE, DOCNRO, VIA"),
                           {{QStringLiteral(":WUTIL"), util}});
    QList<QueuedSalesCopy> out;
    while (q.next())
        out.append({{q.value(0).toString().trimmed(), q.value(1).toInt(), q.value(2).toInt()}, q.value(3).toString()});
    // A name's rank is its place in the order: with three names listed they rank 0 to 2 and an
    // unlisted one ranks 3. With an empty order every rank is 0 and the query's order stands.
    auto rank = [&order](const QString &via) {
        const int i = order.indexOf(via.trimmed());
        return i < 0 ? int(order.size()) : i;
    };
    // Within each document, the copies in the order of the settings.
    for (int i = 0; i < out.size();) {
        // Rows i to j - 1 are one document's copies, which relies on the query returning them side
        // by side.
        int j = i;
        while (j < out.size() && out[j].doc == out[i].doc)
            ++j;
        // The sort must be stable: copies of equal rank keep the VIA order of the query.
        std::stable_sort(out.begin() + i, out.begin() + j, [&](const QueuedSalesCopy &a, const QueuedSalesCopy &b) { return rank(a.via) < rank(b.via); });
        i = j;
    }
    return out;
}

void SalesPrintQueue::clear(const QSqlDatabase &db, const QString &util)
{
    db::Transaction tx(db);
    db::exec(db, QStringLiteral("DELETE FROM FACMOVIMIMPR WHERE UTIL = :WUTIL"), {{QStringLiteral(":WUTIL"), util}});
    tx.commit();
}

void SalesPrintQueue::markPrinted(const QSqlDatabase &db, const QList<SalesDocKey> &docs)
{
    db::Transaction tx(db);
    for (const SalesDocKey &d : docs)
        db::exec(db, QStringLiteral("UPDATE FACMOVIM SET PRINTE = 'S' WHERE TIPDOC = :WTIPDOC AND SERIE = :WSERIE AND DOCNRO = :WDOCNRO"),
                 {{QStringLiteral(":WTIPDOC"), d.tipdoc}, {QStringLiteral(":WSERIE"), d.serie}, {QStringLiteral(":WDOCNRO"), d.docnro}});
    tx.commit();
}

} // namespace rz::commercial::sales
