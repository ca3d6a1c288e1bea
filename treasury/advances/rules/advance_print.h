#pragma once
// Issuing advance receipts (customers) and advance payment advices (suppliers) in their copies.
// The ordinary issue's pieces do the work (the selection and its checks, the copy names of the
// working year, the per-user queue of PrintCopies, the printed mark); here the selection is kept
// to advances and each copy carries its VAT line.
//
// A run:
//     AdvanceIssue::printRun(db, kind, util, sel, PrintCopies::chosen(names, ticks),
//                            [](const QVector<QVariantMap> &copies) { ...lay out, send; return delivered; });
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>
#include <QVector>
#include <functional>

#include "platform/core/money.h"
#include "treasury/accounts/rules/receipts/receipt_print.h"

namespace rz::treasury::advances {

using accounts::IssueKind;
using accounts::IssueSelection;

class AdvanceIssue {
    Q_DECLARE_TR_FUNCTIONS(AdvanceIssue)
public:
    static rz::accounts::CopyQueue queueOf(IssueKind kind);
    // The selection kept to advance documents.
    static IssueSelection advancesOnly(IssueSelection sel)
    {
        sel.advances = true;
        return sel;
    }
    static QList<int> select(const QSqlDatabase &db, IssueKind kind, const IssueSelection &sel);
    // The user's queued copies as the ordinary issue reads them (copy name, document, party
    // block, payment designation), each with VATLINE: the VAT line of the document, empty when
    // it has no VAT code or its code is no longer in the VAT table.
    static QVector<QVariantMap> copies(const QSqlDatabase &db, IssueKind kind, const QString &util, const QStringList &order = {});
    // "( Iva Incluído à Taxa de 6,5%   : 18,70 € )": the rate in its shortest form, the VAT as every amount of the form.
    static QString vatLine(double rate, Money8 vat);

    // One print run: empties the user's queue, queues the selected advances in the copy names
    // given, hands the copies to `send` (true once its pages went to a printer or a PDF file),
    // marks the queued documents printed only then, and empties the user's queue again whatever
    // happened. Returns what `send` returned (false when nothing was queued and nothing sent).
    // Throws db::DbError (the queue is emptied first when it can be).
    static bool printRun(const QSqlDatabase &db, IssueKind kind, const QString &util, const IssueSelection &sel, const QStringList &vias,
                         const std::function<bool(const QVector<QVariantMap> &)> &send);
};

} // namespace rz::treasury::advances
