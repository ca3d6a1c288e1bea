#include "platform/report/report.h"

#include "platform/core/db.h"
#include "platform/report/pdf.h"
#include "platform/report/preview.h"
#include "platform/ui/batch.h"
#include "platform/ui/messages.h"

namespace rz::report {

bool Report::exportPdf(const QString &path, QString *error)
{
    Document doc;
    try {
        doc = layout();
    } catch (const db::DbError &e) {
        if (error)
            *error = e.message;
        return false;
    } catch (const Stopped &) {
        if (error)
            error->clear();
        return false;
    }
    return writePdf(doc, path, error);
}

bool Report::layoutShown(QWidget *parent, Document &doc)
{
    db::ErrorText error;
    {
        // The gauge goes before the preview or the printer shows.
        ui::Batch batch(parent, QStringLiteral("report ") + title_);
        if (!batch.started())
            return false;
        const bool own = !progress_;
        if (own) {
            batch.allowStop();
            progress_ = batch.gauge(QCoreApplication::translate("rz::report::PreviewDialog", "A preparar as páginas ..."));
            stop_ = batch.stopQuestion();
        }
        try {
            doc = layout();
        } catch (const db::DbError &e) {
            error = e.message;
        } catch (const Stopped &) {
        }
        if (own) {
            progress_ = {};
            stop_ = {};
        }
        if (error.isEmpty() && !batch.stopped())
            return true;
    }
    if (!error.isEmpty())
        ui::Messages::error(parent, error);
    return false;
}

void Report::preview(QWidget *parent, bool maximised)
{
    showPreview(*this, parent, maximised);
}

bool Report::print(QWidget *parent, bool askPrinter)
{
    Document doc;
    if (!layoutShown(parent, doc))
        return false;
    return printDocument(doc, parent, askPrinter);
}

} // namespace rz::report
