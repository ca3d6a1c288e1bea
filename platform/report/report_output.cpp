/*
 * Lays out a report and sends the pages to a PDF or the printer, or hands the report itself to the
 * preview. The PDF and print paths fill a local Document and pass it on only when the layout
 * succeeded. Printing runs the layout inside a Batch, which lends the report its gauge and stop
 * question.
 */
#include "platform/report/report_output.h"

#include "platform/core/db.h"
#include "platform/report/pdf.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "platform/ui/batch.h"
#include "platform/ui/messages.h"

namespace rz::report {

ReportOutput::ReportOutput(Report &report) : report_(report) {}

bool ReportOutput::exportPdf(const QString &path, QString *error)
{
    Document doc;
    try {
        doc = report_.layout();
    } catch (const db::DbError &e) {
        if (error)
            *error = e.message;
        return false;
    } catch (const Report::Stopped &) {
        // A stop leaves no message, not even one the caller's string held before.
        if (error)
            error->clear();
        return false;
    }
    return writePdf(doc, path, error);
}

bool ReportOutput::layoutShown(QWidget *parent, Document &doc)
{
    db::ErrorText error;
    {
        // The gauge goes before the preview or the printer shows.
        ui::Batch batch(parent, QStringLiteral("report ") + report_.title_);
        if (!batch.started())
            return false;
        const bool own = !report_.progress_;
        if (own) {
            batch.allowStop();
            report_.progress_ = batch.gauge(QCoreApplication::translate("rz::report::PreviewDialog", "A preparar as páginas ..."));
            report_.stop_ = batch.stopQuestion();
        }
        try {
            doc = report_.layout();
        } catch (const db::DbError &e) {
            error = e.message;
        } catch (const Report::Stopped &) {
        }
        // Both hooks hold a pointer to `batch` and would dangle after this block.
        if (own) {
            report_.progress_ = {};
            report_.stop_ = {};
        }
        // A stop pressed during the last step counts even if the layout ran to its end.
        if (error.isEmpty() && !batch.stopped())
            return true;
    }
    // Outside the block, so the gauge and wait cursor are gone before the message opens.
    if (!error.isEmpty())
        ui::Messages::error(parent, error);
    return false;
}

void ReportOutput::preview(QWidget *parent, bool maximised)
{
    showPreview(report_, parent, maximised);
}

bool ReportOutput::print(QWidget *parent, bool askPrinter)
{
    Document doc;
    if (!layoutShown(parent, doc))
        return false;
    return printDocument(doc, parent, askPrinter);
}

} // namespace rz::report
