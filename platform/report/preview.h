#pragma once
// The print preview of a report: page view, zoom, page navigation, print and export to PDF.
// The window title is the report's title.
//
// A preview of a Report lays its pages out while it shows: the first page shows as soon as it is
// laid out, the rest follow page by page under a gauge with "Parar" at the foot of the preview,
// and the user reads, moves and zooms meanwhile. "Imprimir" and "Exportar PDF" pressed before
// the last page lays out the rest first (the usual gauge, with "Parar"); they print the pages
// Report::layout gives. "Parar" leaves the pages laid out to be read, with printing off.
#include <QDialog>
#include <memory>

#include "platform/report/page_model.h"

class QAction;
class QLabel;
class QPrinter;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

namespace rz::report {

class LayoutRun;
class PageView;
class Report;

// Prints a document on the default printer (or the one the user picks when askPrinter).
// False when nothing was printed; a printer that cannot be opened is reported to the user.
bool printDocument(const Document &doc, QWidget *parent = nullptr, bool askPrinter = false);
// The modal preview of pages laid out.
void showPreview(Document doc, QWidget *parent = nullptr, bool maximised = true);
// The modal preview, maximised; true when its pages went to a printer or a PDF file.
bool previewDelivered(Document doc, QWidget *parent = nullptr);
// The modal preview of a report laid out while it shows (Report::preview). False when its first
// page could not be laid out (the failure was shown to the user).
bool showPreview(Report &report, QWidget *parent = nullptr, bool maximised = true);
// Paints the pages (or the printer's page range) on a printer already set up for the document.
// A page that cannot be read back from the document's spool aborts the job: false, with
// Spool::readFailedMessage in *why (else *why is left empty).
bool printOn(const Document &doc, QPrinter &printer, QString *why = nullptr);

class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    // Pages laid out.
    explicit PreviewDialog(Document doc, QWidget *parent = nullptr);
    // A report, laid out while the preview shows; the report outlives the dialog. start() (or
    // showing the dialog) lays out the first page.
    explicit PreviewDialog(Report &report, QWidget *parent = nullptr);
    ~PreviewDialog() override;

    // Lays out the first page and goes on with the rest as the events allow. False when the
    // first page failed (shown to the user; nothing to preview).
    bool start();
    // The pages laid out so far (all of them once layingOut() is false and it was not stopped);
    // those of a report are kept packed (read them with Document::itemsOf, texts, ...).
    const Document &document() const;
    bool layingOut() const;
    bool stopped() const { return stopped_; }
    // "Parar": no more pages are laid out; those laid out stay to be read, printing is off.
    void stop();
    // Lays out the remaining pages at once under the gauge; false when stopped or failed.
    bool finishLayout();

    PageView *view() const { return view_; }
    int currentPage() const;   // 1-based
    // Shows page `page` (1-based) from its top.
    void goToPage(int page);

    // Writes the pages to a PDF file; a failure is shown to the user. True when written.
    bool exportTo(const QString &path);

signals:
    // The pages went to a printer or a PDF file (documents queued for printing count as printed).
    void delivered();
    // Every page is laid out.
    void laidOut();

public slots:
    void printDocument();   // asks for the printer, then prints
    void exportPdf();       // asks for the file name, then writes
    void done(int result) override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void build(const QString &title);
    void layOutSome();
    bool failed(const QString &error);
    void pagesCame();
    void updatePageLabel();
    Document doc_;
    std::unique_ptr<LayoutRun> run_;   // while the report is being laid out
    bool started_ = false;
    bool stopped_ = false;
    PageView *view_ = nullptr;
    QLabel *pageLabel_ = nullptr;
    QAction *print_ = nullptr, *pdf_ = nullptr;
    QWidget *gaugeRow_ = nullptr;
    QProgressBar *gauge_ = nullptr;
    QPushButton *stop_ = nullptr;
    QTimer *stepper_ = nullptr;
    bool shownOnce_ = false;
};

} // namespace rz::report
