#pragma once
// The print preview of a laid-out report: page view, zoom, page navigation, print and
// export to PDF. The window title is the report's title.
#include <QDialog>

#include "platform/report/page_model.h"

class QLabel;
class QPrinter;
class QPrintPreviewWidget;

namespace rz::report {

// Prints a document on the default printer (or the one the user picks when askPrinter).
// False when nothing was printed; a printer that cannot be opened is reported to the user.
bool printDocument(const Document &doc, QWidget *parent = nullptr, bool askPrinter = false);
// The modal preview of pages laid out (Report::preview shows its own so).
void showPreview(Document doc, QWidget *parent = nullptr, bool maximised = true);
// Paints the pages (or the printer's page range) on a printer already set up for the document.
bool printOn(const Document &doc, QPrinter &printer);

class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreviewDialog(Document doc, QWidget *parent = nullptr);
    ~PreviewDialog() override;

    const Document &document() const { return doc_; }
    QPrintPreviewWidget *view() const { return view_; }
    int currentPage() const;   // 1-based
    // Shows page `page` (1-based) from its top.
    void goToPage(int page);

    // Writes the pages to a PDF file; a failure is shown to the user. True when written.
    bool exportTo(const QString &path);
    // Paints every page (or the printer's page range) on a printer already set up.
    void printTo(QPrinter *printer);

signals:
    // The pages went to a printer or a PDF file (documents queued for printing count as printed).
    void delivered();

public slots:
    void printDocument();   // asks for the printer, then prints
    void exportPdf();       // asks for the file name, then writes

protected:
    void showEvent(QShowEvent *e) override;

private:
    void paint(QPrinter *printer);
    void updatePageLabel();
    Document doc_;
    QPrinter *printer_;
    QPrintPreviewWidget *view_;
    QLabel *pageLabel_;
    bool shownOnce_ = false;
};

} // namespace rz::report
