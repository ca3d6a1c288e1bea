/*
 * Runs the printing of advance receipts or payment advices by steering the ordinary issue code,
 * with IssueKind choosing between the two at each step. printRun queues the selected advances
 * under the user's name, reads them back as copies with their VAT line, hands them to the caller's
 * send function and marks them printed if it reports delivery. The queue is cleared at the end of
 * a run and also after a database error.
 */
#include "treasury/advances/rules/advance_print.h"

#include <QHash>
#include <QSqlQuery>

#include "platform/core/db.h"
#include "platform/core/sql_values.h"
#include "platform/core/money.h"
#include "treasury/accounts/rules/advices/advice_print.h"

namespace rz::treasury::advances {

using accounts::AdviceIssue;
using accounts::ReceiptIssue;
using rz::accounts::CopyQueue;
using rz::accounts::PrintCopies;

CopyQueue AdvanceIssue::queueOf(IssueKind kind)
{
    return kind == IssueKind::Receipts ? CopyQueue::Receipts : CopyQueue::Advices;
}

QList<int> AdvanceIssue::select(const QSqlDatabase &db, IssueKind kind, const IssueSelection &sel)
{
    const IssueSelection s = advancesOnly(sel);
    return kind == IssueKind::Receipts ? ReceiptIssue::select(db, s) : AdviceIssue::select(db, s);
}

QString AdvanceIssue::vatLine(double rate, Money8 vat)
{
    // Written as every other figure of the form: decimal comma, the amount as formatValor shows it.
    return tr("( Iva Incluído à Taxa de ") + formatNumber(rate) + tr("%   : ")
           + formatValor(vat) + tr(" € )");
}

QVector<QVariantMap> AdvanceIssue::copies(const QSqlDatabase &db, IssueKind kind, const QString &util, const QStringList &order)
{
    QVector<QVariantMap> rows = kind == IssueKind::Receipts ? ReceiptIssue::copies(db, util, order) : AdviceIssue::copies(db, util, order);
    // The VAT table is read once into a map, so a run of many copies needs no query per copy.
    QHash<int, double> rates;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT CODIGO, PRCIVA FROM IVA"));
    while (q.next())
        rates.insert(q.value(0).toInt(), q.value(1).toDouble());
    for (QVariantMap &m : rows) {
        const int codiva = m.value(QStringLiteral("CODIVA")).toInt();
        // VATLINE is inserted in every row, as an empty string where no line applies, so a layout
        // can rely on the key being there.
        m.insert(QStringLiteral("VATLINE"), codiva != 0 && rates.contains(codiva)
                                                ? vatLine(rates.value(codiva), db::money8(m.value(QStringLiteral("VALIVA"))))
                                                : QString());
    }
    return rows;
}

bool AdvanceIssue::printRun(const QSqlDatabase &db, IssueKind kind, const QString &util, const IssueSelection &sel, const QStringList &vias,
                            const std::function<bool(const QVector<QVariantMap> &)> &send)
{
    const CopyQueue table = queueOf(kind);
    try {
        PrintCopies::queue(db, util, select(db, kind, sel), vias, table);
        // The numbers are read back from the queue, so the printed mark goes to the documents that
        // were really queued.
        const QList<int> queued = PrintCopies::numbers(PrintCopies::queued(db, util, table));
        const bool delivered = send(copies(db, kind, util, vias));
        // Printed only once the copies went to a printer or a PDF file.
        if (delivered && !queued.isEmpty()) {
            if (kind == IssueKind::Receipts)
                ReceiptIssue::markPrinted(db, queued);
            else
                AdviceIssue::markPrinted(db, queued);
        }
        PrintCopies::clear(db, util, table);
        return delivered;
    } catch (const db::DbError &) {
        // A second failure while clearing is swallowed so that the throw below still passes on the
        // first error, the one that explains the failed run.
        try {
            PrintCopies::clear(db, util, table);
        } catch (const db::DbError &) {
            // Left for the user's next run, which empties the queue first.
        }
        throw;
    }
}

} // namespace rz::treasury::advances
