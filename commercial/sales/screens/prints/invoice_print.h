#pragma once
// Print forms of sales documents and notices: each queued copy starts on a new page with its own
// page numbering; the header (letterhead, document, copy name, customer) repeats on every page
// of the copy; a page that the copy's lines go on from shows "A Transportar" with the sum of
// the lines printed so far, and the copy's last page shows every VAT row that has a value and
// the totals.
//
// The print run (ask, queue the copies, preview, mark printed once the pages went to a printer
// or a PDF file, empty the queue) is printSalesDocument.
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>
#include <QVector>
#include <functional>
#include <memory>

#include "commercial/sales/rules/prints/print_queue.h"
#include "platform/report/report.h"

class QWidget;

namespace rz::commercial::sales {

enum class SalesForm { Invoice, Notice };

struct SalesFormSettings {
    SalesForm form = SalesForm::Invoice;
    int prcDecimais = 2;
    QString closing;   // closing remarks printed at the foot of the last page
};

// The report of the copies (SalesDocumentPrintData::copies).
std::unique_ptr<report::Report> salesDocumentReport(const QVector<QVariantMap> &copies, const SalesFormSettings &settings);

// The print settings of the working year's sales forms (SalesDocumentPrintData::formText).
SalesFormSettings salesFormSettings(const QSqlDatabase &db, const QString &ano, SalesForm form);

// Tests answer the preview instead of a user: true = the pages went to a printer or a file.
inline std::function<bool(const report::Document &)> salesPreviewAnswer;
// The pages previewed (or answered by a test); true when they went to a printer or a file.
bool deliverSalesPages(report::Document pages, QWidget *parent);

// The print run of one document in the copies of its type in the working year's parameters.
// `question`: the confirmation asked first (empty: none). Returns true when the pages were
// delivered (the document is then marked printed).
bool printSalesDocument(QWidget *parent, const SalesDocKey &doc, SalesForm form, const QString &question);

} // namespace rz::commercial::sales
