#pragma once
// The print forms of the advances: "Emissão Recibo" (customer advance receipts) and the advance
// payment advice, one A4 portrait document per queued copy: the copy name, the letterhead, the
// document's number and date, the party's block, what was received or sent and for what, the
// VAT line when the advance carries VAT, and the closing.
#include <QVariantMap>
#include <QVector>
#include <memory>

#include "treasury/advances/rules/advance_print.h"

namespace rz::report {
class Report;
}

namespace rz::treasury::advances {

// The form over the rows of AdvanceIssue::copies of the same kind.
std::unique_ptr<report::Report> advanceCopiesReport(const QVector<QVariantMap> &copies, IssueKind kind);

} // namespace rz::treasury::advances
