#pragma once
// The customer receipt print form "Emissão Recibos": one A4 portrait document per queued copy,
// headed by the letterhead, the copy name, the receipt's number and date and the customer's block,
// then the payment acknowledged, the settled documents and the totals. Each copy starts on a
// new page and its pages are numbered from 1.
//
// Also the way the issue forms leave the program (preview or straight to the printer), which
// tells whether the pages went to a printer or a PDF file.
#include <QVariantMap>
#include <QVector>
#include <functional>
#include <memory>

class QWidget;

namespace rz::report {
class Document;
class Report;
}

namespace rz::treasury::accounts {

enum class IssueOutput { Preview, Printer };

// Tests answer here in place of the preview window or the printer: given the laid-out pages and
// the output asked for, whether the pages went to a printer or a PDF file.
inline std::function<bool(const report::Document &, IssueOutput)> issueOutputAnswer;

// Lays the report out and sends it: the preview (true once its pages were printed or written to
// a PDF file), or the default printer (the print dialog when the workstation has none; true when
// printed). A failure while laying out is shown and gives false.
bool deliverReport(report::Report &r, IssueOutput output, QWidget *parent);

// The print form over the copies of ReceiptIssue::copies (the lines are read per receipt).
std::unique_ptr<report::Report> receiptCopiesReport(const QVector<QVariantMap> &copies);

} // namespace rz::treasury::accounts
