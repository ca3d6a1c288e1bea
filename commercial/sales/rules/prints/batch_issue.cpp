/*
 * Turns a selection of sales documents into the user's print queue. check tests the limits, select
 * reads the matching headers, and queue hands their keys and the ticked copy names to
 * SalesPrintQueue, then reads the queue back. The methods are static and keep no state, so the
 * caller carries the document list from one to the next.
 */
#include "batch_issue.h"

#include <QSqlQuery>

#include "common/accounts/rules/print_copies.h"
#include "platform/core/db.h"

namespace rz::commercial::sales {

QString BatchIssue::check(const BatchSelection &s)
{
    // Equal limits pass, so a single document is selected by giving its number as both first and
    // last.
    if (s.lastSerie < s.firstSerie || s.lastNumber < s.firstNumber)
        return tr("LIMITE INVÁLIDO");
    if (!s.firstDate.isValid() || !s.lastDate.isValid() || s.lastDate < s.firstDate)
        return tr("LIMITE DE DATAS INVÁLIDO");
    return {};
}

QList<BatchDocument> BatchIssue::select(const QSqlDatabase &db, const BatchSelection &s)
{
    // The limits are not tested here: reversed ones simply match no row, with no message, so check
    // should run first.
    db::Params p = {{QStringLiteral(":WTIPDOC"), s.tipdoc},
                    {QStringLiteral(":WSERIE1"), s.firstSerie},
                    {QStringLiteral(":WSERIE2"), s.lastSerie},
                    {QStringLiteral(":WDOC1"), s.firstNumber},
                    {QStringLiteral(":WDOC2"), s.lastNumber},
                    {QStringLiteral(":WDATA1"), s.firstDate},
                    {QStringLiteral(":WDATA2"), s.lastDate}};
    // A NULL TIPFAC or CANC is read as 'N', so headers without these values are selected too.
    QString sql = QStringLiteral("SELECT TIPDOC, SERIE, DOCNRO, DATEMI, CLINRO, PRINTE FROM FACMOVIM WHERE TIPDOC = :WTIPDOC AND SERIE >= :WSERIE1 "
                                 "AND SERIE <= :WSERIE2 AND DOCNRO >= :WDOC1 AND DOCNRO <= :WDOC2 AND DATEMI >= :WDATA1 AND DATEMI <= :WDATA2 "
                                 "AND COALESCE(TIPFAC, 'N') = 'N' AND COALESCE(CANC, 'N') <> 'S'");
    // The condition and its parameter are added together, so the statement has no placeholder
    // without a value.
    if (s.customer != 0) {
        sql += QStringLiteral(" AND CLINRO = :WCLIENTE");
        p.emplace_back(QStringLiteral(":WCLIENTE"), s.customer);
    }
    if (!s.reprint)
        sql += QStringLiteral(" AND COALESCE(PRINTE, 'N') = 'N'");
    QSqlQuery q = db::exec(db, sql + QStringLiteral(" ORDER BY TIPDOC, SERIE, DOCNRO"), p);
    QList<BatchDocument> out;
    while (q.next())
        out.append({{q.value(0).toString().trimmed(), q.value(1).toInt(), q.value(2).toInt()}, q.value(3).toDate(), q.value(4).toInt(),
                    q.value(5).toString().trimmed()});
    return out;
}

QList<QueuedSalesCopy> BatchIssue::queue(const QSqlDatabase &db, const QString &util, const QList<BatchDocument> &docs, const QStringList &names,
                                          const QList<bool> &ticks, const Progress &progress)
{
    // Both the writing and the reading back use this same list of copy names.
    const QStringList vias = accounts::PrintCopies::chosen(names, ticks);
    QList<SalesDocKey> keys;
    for (const BatchDocument &d : docs)
        keys << d.key;
    SalesPrintQueue::queue(db, util, keys, vias, progress);
    // The form prints document by document, each document's copies in the order of the settings.
    return SalesPrintQueue::queued(db, util, vias);
}

} // namespace rz::commercial::sales
