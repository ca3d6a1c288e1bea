/*
 * Shows a document in a dialog, and prints it or saves it as PDF. A ready document is shown at
 * once; a report is laid out by a LayoutRun, first up to one page in start(), then in short turns
 * of a timer with interval 0. The view holds a bare pointer to the pages, which belong to run_
 * during the layout and to doc_ after it, so it must be pointed elsewhere before either goes.
 * Printing and exporting first call finishLayout(), which completes the run and leaves the whole
 * document in doc_.
 */
#include "platform/report/preview.h"

#include "platform/core/spool.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/core/db.h"
#include "platform/core/owner_files.h"
#include "platform/core/settings.h"
#include "platform/report/page_view.h"
#include "platform/report/pdf.h"
#include "platform/report/report.h"
#include "platform/ui/batch.h"
#include "platform/ui/messages.h"

namespace rz::report {

namespace {
// Full page and no margins put the painter's origin at the corner of the paper, where paintPage
// expects it.
void setUpPrinter(QPrinter &printer, const Document &doc)
{
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(doc.pageSize, doc.orientation, QMarginsF(0, 0, 0, 0)));
    printer.setDocName(doc.title);
}

// A step of the layout while the preview shows: rows a few at a time for this long, then the
// events (painting, scrolling, "Parar") have their turn.
constexpr int kStepRows = 40;
constexpr int kStepMs = 40;
} // namespace

PreviewDialog::PreviewDialog(Document doc, QWidget *parent) : QDialog(parent), doc_(std::move(doc))
{
    build(doc_.title);
    // There is no run here, so showEvent must not call start(), which would use one.
    started_ = true;
    view_->setDocument(&doc_, doc_.pageCount());
    updatePageLabel();
}

// Lays out nothing yet: that begins with start(), called by the owner or by the first showEvent.
PreviewDialog::PreviewDialog(Report &report, QWidget *parent) : QDialog(parent), run_(std::make_unique<LayoutRun>(report))
{
    doc_.title = report.title();
    doc_.pageSize = report.pageSize();
    doc_.orientation = report.orientation();
    build(report.title());
    view_->setDocument(&run_->document(), 0);
    view_->setCountPending(true);
    stepper_ = new QTimer(this);
    // Fires whenever the event loop has nothing else waiting, so the layout goes on in the gaps
    // between user events.
    stepper_->setInterval(0);
    connect(stepper_, &QTimer::timeout, this, &PreviewDialog::layOutSome);
    updatePageLabel();
}

// Shared by both constructors and run before they give the view a document, since the signal
// connected here updates a label that must already exist.
void PreviewDialog::build(const QString &title)
{
    setWindowTitle(title);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new QToolBar(this);
    layout->addWidget(bar);
    view_ = new PageView(this);
    layout->addWidget(view_, 1);

    // Every action has a key, shown in its tooltip.
    auto add = [&](const QString &caption, const QKeySequence &key, auto slot) {
        QAction *a = bar->addAction(caption);
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setToolTip(QStringLiteral("%1 (%2)").arg(caption, key.toString(QKeySequence::NativeText)));
        }
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    print_ = add(QCoreApplication::translate("rz::report::PreviewDialog", "Imprimir"), QKeySequence::Print, [this] { printDocument(); });
    pdf_ = add(QCoreApplication::translate("rz::report::PreviewDialog", "Exportar PDF"), QKeySequence(Qt::CTRL | Qt::Key_E), [this] { exportPdf(); });
    bar->addSeparator();
    add(QCoreApplication::translate("rz::report::PreviewDialog", "Ampliar"), QKeySequence::ZoomIn, [this] { view_->zoomIn(); });
    add(QCoreApplication::translate("rz::report::PreviewDialog", "Reduzir"), QKeySequence::ZoomOut, [this] { view_->zoomOut(); });
    add(QCoreApplication::translate("rz::report::PreviewDialog", "Largura da página"), QKeySequence(Qt::CTRL | Qt::Key_1), [this] { view_->fitToWidth(); });
    add(QCoreApplication::translate("rz::report::PreviewDialog", "Página inteira"), QKeySequence(Qt::CTRL | Qt::Key_2), [this] { view_->fitInView(); });
    bar->addSeparator();
    add(QCoreApplication::translate("rz::report::PreviewDialog", "Primeira"), QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { goToPage(1); });
    // No check for the ends is needed: goToPage keeps the number within the pages, so on page 1
    // this returns to its top.
    add(QCoreApplication::translate("rz::report::PreviewDialog", "Anterior"), QKeySequence(Qt::Key_PageUp), [this] { goToPage(view_->currentPage() - 1); });
    add(QCoreApplication::translate("rz::report::PreviewDialog", "Seguinte"), QKeySequence(Qt::Key_PageDown), [this] { goToPage(view_->currentPage() + 1); });
    add(QCoreApplication::translate("rz::report::PreviewDialog", "Última"), QKeySequence(Qt::CTRL | Qt::Key_End), [this] { goToPage(view_->pageCount()); });
    pageLabel_ = new QLabel(this);
    pageLabel_->setContentsMargins(12, 0, 12, 0);
    bar->addWidget(pageLabel_);
    bar->addSeparator();
    // Esc closes the dialog as any dialog.
    add(QCoreApplication::translate("rz::report::PreviewDialog", "Fechar"), QKeySequence(), [this] { reject(); })
        ->setToolTip(QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("rz::report::PreviewDialog", "Fechar"),
                                                   QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText)));
    connect(view_, &PageView::currentPageChanged, this, &PreviewDialog::updatePageLabel);

    // The gauge of the pages still being laid out, with "Parar".
    gaugeRow_ = new QWidget(this);
    gaugeRow_->setObjectName(QStringLiteral("PreviewGauge"));
    auto *row = new QHBoxLayout(gaugeRow_);
    row->setContentsMargins(8, 4, 8, 4);
    row->addWidget(new QLabel(QCoreApplication::translate("rz::report::PreviewDialog", "A preparar as páginas ..."), gaugeRow_));
    gauge_ = new QProgressBar(gaugeRow_);
    row->addWidget(gauge_, 1);
    stop_ = new QPushButton(QCoreApplication::translate("rz::ui::Batch", "Parar"), gaugeRow_);
    row->addWidget(stop_);
    connect(stop_, &QPushButton::clicked, this, &PreviewDialog::stop);
    layout->addWidget(gaugeRow_);
    gaugeRow_->hide();

    resize(900, 700);
}

// As a child widget the view would go in the base destructor, after the members holding its pages.
// The null pointer is what goToPage and updatePageLabel test for.
PreviewDialog::~PreviewDialog()
{
    if (stepper_)
        stepper_->stop();
    delete view_;   // before the pages it shows
    view_ = nullptr;
}

// The run's pages while there is a run, also after "Parar"; doc_ once the run has been taken over.
const Document &PreviewDialog::document() const
{
    return run_ ? run_->document() : doc_;
}

// Also true before start(), as the pages are still to come.
bool PreviewDialog::layingOut() const
{
    return run_ && !stopped_;
}

// Can be called again: it then answers true unless the layout failed, which leaves stopped_ set
// and no run. After "Parar" the run is still there, so the answer stays true.
bool PreviewDialog::start()
{
    if (started_)
        return !stopped_ || run_;
    started_ = true;
    // The first page at once (under the busy cursor): what the user waits for.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    try {
        // Ends at the first page or at the end of the rows, whichever comes first, so a report
        // without pages does not loop.
        while (run_->pagesReady() < 1 && !run_->step(kStepRows)) {
        }
    } catch (const db::DbError &e) {
        error = e.message;
    }
    // Reached after a database error too, so the message in failed() does not appear under the
    // busy cursor.
    QApplication::restoreOverrideCursor();
    if (!error.isEmpty())
        return failed(error);
    if (!run_->finished())
        view_->setDocument(&run_->document(), 0);   // its paper known now: the view fits it
    pagesCame();
    // pagesCame() has already taken over and dropped a run that finished within the first step;
    // the gauge and the timer are for longer ones.
    if (run_) {
        // At least 1, because a progress bar with the range 0 to 0 shows an endless busy
        // animation.
        gauge_->setRange(0, std::max(1, run_->rowCount()));
        gauge_->setValue(run_->rowsDone());
        gaugeRow_->show();
        setCursor(Qt::BusyCursor);
        stepper_->start();
    }
    return true;
}

// Ends the layout for good and returns false, so that callers can return its result directly.
// Before the dialog is on screen the message goes over the parent and there is nothing to close.
bool PreviewDialog::failed(const QString &error)
{
    if (stepper_)
        stepper_->stop();
    stopped_ = true;
    // Before run_.reset(), which destroys the pages the view points at.
    view_->setDocument(nullptr, 0);
    run_.reset();
    gaugeRow_->hide();
    unsetCursor();
    ui::Messages::error(isVisible() ? static_cast<QWidget *>(this) : parentWidget(), error);
    if (isVisible())
        reject();
    return false;
}

void PreviewDialog::layOutSome()
{
    if (!run_ || stopped_)
        return;
    QElapsedTimer t;
    t.start();
    try {
        // The clock is read after each 40 rows, so a turn does at least that many and slow rows
        // can take it past 40 ms.
        while (!run_->step(kStepRows) && t.elapsed() < kStepMs) {
        }
    } catch (const db::DbError &e) {
        failed(e.message);
        return;
    }
    pagesCame();
}

// The pages laid out so far go to the view; once the last one is, the pages are the preview's.
void PreviewDialog::pagesCame()
{
    if (!run_)
        return;
    if (run_->finished()) {
        stepper_->stop();
        // The order matters: the pages move to doc_, the view is pointed at them, and then the run
        // goes. The signal comes last, when document() and layingOut() already give their final
        // answers.
        doc_ = run_->take();
        view_->setDocument(&doc_, doc_.pageCount());
        run_.reset();
        view_->setCountPending(false);
        gaugeRow_->hide();
        unsetCursor();
        updatePageLabel();
        emit laidOut();
        return;
    }
    view_->setPageCount(run_->pagesReady());
    gauge_->setValue(run_->rowsDone());
    updatePageLabel();
}

// Final for this dialog: the run is kept so that its pages stay in view, but printing and
// exporting are switched off because the document is incomplete. The count stays pending, so "of
// N" texts keep their provisional wording.
void PreviewDialog::stop()
{
    if (!layingOut())
        return;
    stopped_ = true;
    stepper_->stop();
    gaugeRow_->hide();
    unsetCursor();
    print_->setEnabled(false);
    pdf_->setEnabled(false);
    updatePageLabel();
}

// Brings the layout to its end with a gauge, and returns true just when doc_ holds the whole
// document. It returns at once when there is no run: true for a ready document, false after a
// failure.
bool PreviewDialog::finishLayout()
{
    if (!started_ && !start())
        return false;
    if (!run_)
        return !stopped_;
    if (stopped_)
        return false;
    // The loop below drives the same run, so the timer must not step it as well.
    stepper_->stop();
    QString error;
    bool stopped = false;
    {
        ui::Batch batch(this, QStringLiteral("report ") + windowTitle());
        if (!batch.started()) {
            // No batch could be opened: the layout goes back to its turns in the background.
            stepper_->start();
            return false;
        }
        batch.allowStop();
        const Progress gauge = batch.gauge(QCoreApplication::translate("rz::report::PreviewDialog", "A preparar as páginas ..."));
        const auto asked = batch.stopQuestion();
        try {
            // Larger steps than in the background, as nothing but the gauge and the stop question
            // waits between them.
            while (!run_->step(200)) {
                reportProgress(gauge, run_->rowsDone(), run_->rowCount());
                if (asked()) {
                    stopped = true;
                    break;
                }
            }
        } catch (const db::DbError &e) {
            error = e.message;
        }
    }
    // Handled after the block, so that the batch is closed before a message is shown or the dialog
    // changes.
    if (!error.isEmpty())
        return failed(error);
    if (stopped) {
        stop();
        return false;
    }
    pagesCame();
    return true;
}

// Accepting and rejecting both pass through here, so the timer stops whichever way the dialog
// closes.
void PreviewDialog::done(int result)
{
    // Closed while laying out: no more pages.
    if (stepper_)
        stepper_->stop();
    QDialog::done(result);
}

void PreviewDialog::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // showPreview for a report calls start() before showing, so this serves dialogs shown without
    // it.
    if (!started_)
        start();
    // The view fits the page to its width once it has its size: open at the top of the first page.
    if (!shownOnce_) {
        shownOnce_ = true;
        QTimer::singleShot(0, this, [this] { goToPage(1); });
    }
}

void PreviewDialog::goToPage(int page)
{
    if (!view_)
        return;
    // With no pages yet the upper limit is raised to 1, since std::clamp needs limits in order;
    // the view then ignores the call.
    view_->setCurrentPage(std::clamp(page, 1, std::max(1, view_->pageCount())));
    updatePageLabel();
}

int PreviewDialog::currentPage() const
{
    return view_->currentPage();
}

// The total is the pages ready so far, so during the layout it grows and is followed by " ...", as
// in "Página 3 de 12 ...".
void PreviewDialog::updatePageLabel()
{
    if (!view_)
        return;
    pageLabel_->setText(QCoreApplication::translate("rz::report::PreviewDialog", "Página %1 de %2").arg(view_->currentPage()).arg(view_->pageCount()) +
                        (layingOut() ? QStringLiteral(" ...") : QString()));
}

// Paints the chosen pages, 1-based and both ends included. `why` is filled just for a page that
// could not be read; for other failures it is left alone and the caller uses a general message.
bool printOn(const Document &doc, QPrinter &printer, QString *why)
{
    int from = 1, to = doc.pageCount();
    // Pages 3 to 20 asked of a document of 12 become 3 to 12; a last page of 0 means up to the
    // end.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = std::min(to, printer.toPage() > 0 ? printer.toPage() : to);
    }
    // Printed to a file: the file is its owner's only, as every file the programs write.
    if (!printer.outputFileName().isEmpty() && !files::prepareOwnerOnly(printer.outputFileName()))
        return false;
    QPainter p;
    if (!p.begin(&printer))
        return false;
    const QVector<QFont> fonts = fontsOf(doc);
    // Device units per millimetre: 1200 DPI give 47.24. The fonts need no such factor, as the
    // printer sizes points by its own resolution.
    const double k = printer.resolution() / 25.4;
    for (int i = from; i <= to; ++i) {
        if (i > from)
            printer.newPage();
        if (!paintPage(p, doc, i - 1, k, fonts)) {
            // A page lost from the spool: the job is cancelled, nothing goes out as if whole.
            printer.abort();
            p.end();
            if (why)
                *why = Spool::readFailedMessage();
            return false;
        }
    }
    return p.end();
}

void showPreview(Document doc, QWidget *parent, bool maximised)
{
    PreviewDialog dlg(std::move(doc), parent);
    if (maximised)
        dlg.setWindowState(dlg.windowState() | Qt::WindowMaximized);
    dlg.exec();
}

// True if the document was printed or exported at least once while the dialog was open, however it
// was closed afterwards.
bool previewDelivered(Document doc, QWidget *parent)
{
    PreviewDialog dlg(std::move(doc), parent);
    bool delivered = false;
    QObject::connect(&dlg, &PreviewDialog::delivered, &dlg, [&delivered] { delivered = true; });
    dlg.setWindowState(dlg.windowState() | Qt::WindowMaximized);
    dlg.exec();
    return delivered;
}

bool showPreview(Report &report, QWidget *parent, bool maximised)
{
    PreviewDialog dlg(report, parent);
    // Run before the dialog opens, so after a database error the user sees the message and no
    // empty preview.
    if (!dlg.start())
        return false;
    if (maximised)
        dlg.setWindowState(dlg.windowState() | Qt::WindowMaximized);
    dlg.exec();
    return true;
}

bool printDocument(const Document &doc, QWidget *parent, bool askPrinter)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, doc);
    // At least 1, so that the range stays valid for a document with no pages.
    printer.setFromTo(1, std::max(1, doc.pageCount()));
    if (askPrinter) {
        QPrintDialog dlg(&printer, parent);
        dlg.setOption(QAbstractPrintDialog::PrintPageRange, true);
        // Cancelling is no error: false without a message.
        if (dlg.exec() != QDialog::Accepted)
            return false;
    }
    QString why;
    if (!printOn(doc, printer, &why)) {
        ui::Messages::error(parent, why.isEmpty() ? QCoreApplication::translate("rz::report::PreviewDialog", "Não foi possível imprimir ...") : why);
        return false;
    }
    return true;
}

void PreviewDialog::printDocument()
{
    if (!finishLayout())
        return;
    // The full name is needed because the member of the same name hides the free function.
    if (rz::report::printDocument(doc_, this, true))
        emit delivered();
}

// Completes the layout itself, so it can be called without the file dialog; coming from exportPdf
// that call returns at once.
bool PreviewDialog::exportTo(const QString &path)
{
    if (!finishLayout())
        return false;
    QString error;
    if (writePdf(doc_, path, &error)) {
        emit delivered();
        return true;
    }
    ui::Messages::error(this, error);
    return false;
}

void PreviewDialog::exportPdf()
{
    // Before the file dialog, so that nobody picks a name for a document whose layout is then
    // stopped or fails.
    if (!finishLayout())
        return;
    // The proposed name comes from the report's title, reduced to characters safe in a file name.
    QString base = doc_.title;
    // Each run of other characters becomes one "_": "Vendas A/B: total" gives "Vendas A_B_ total".
    // The Unicode option keeps accented letters.
    base.replace(QRegularExpression(QStringLiteral("[^\\w \\-]+"), QRegularExpression::UseUnicodePropertiesOption),
                 QStringLiteral("_"));
    base = base.simplified();
    if (base.isEmpty())
        base = QStringLiteral("Listagem");
    // Starts in the configured folder, or in the user's home when none is set.
    const QString start = QDir(settings().folderRoot.isEmpty() ? QDir::homePath() : settings().folderRoot)
                              .filePath(base + QStringLiteral(".pdf"));
    QString path = QFileDialog::getSaveFileName(this, QCoreApplication::translate("rz::report::PreviewDialog", "Exportar para PDF"), start, QCoreApplication::translate("rz::report::PreviewDialog", "Ficheiros PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    exportTo(path);
}

} // namespace rz::report
