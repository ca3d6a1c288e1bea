#include "platform/report/preview.h"

#include <QAction>
#include <algorithm>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/core/owner_files.h"
#include "platform/core/settings.h"
#include "platform/report/pdf.h"
#include "platform/ui/messages.h"

namespace rz::report {

namespace {
void setUpPrinter(QPrinter &printer, const Document &doc)
{
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(doc.pageSize, doc.orientation, QMarginsF(0, 0, 0, 0)));
    printer.setDocName(doc.title);
}
} // namespace

PreviewDialog::PreviewDialog(Document doc, QWidget *parent)
    : QDialog(parent), doc_(std::move(doc)), printer_(new QPrinter(QPrinter::HighResolution))
{
    setWindowTitle(doc_.title);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setUpPrinter(*printer_, doc_);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QToolBar(this);
    layout->addWidget(bar);
    view_ = new QPrintPreviewWidget(printer_, this);
    layout->addWidget(view_, 1);
    connect(view_, &QPrintPreviewWidget::paintRequested, this, &PreviewDialog::paint);

    auto add = [&](const QString &text, const QKeySequence &key, auto slot) {
        QAction *a = bar->addAction(text);
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add(QCoreApplication::translate("rz::report::PreviewDialog", "Imprimir"), QKeySequence::Print, [this] { printDocument(); });
    add(QCoreApplication::translate("rz::report::PreviewDialog", "Exportar PDF"), QKeySequence(), [this] { exportPdf(); });
    bar->addSeparator();
    add(QCoreApplication::translate("rz::report::PreviewDialog", "Ampliar"), QKeySequence::ZoomIn, [this] { view_->zoomIn(); });
    add(QCoreApplication::translate("rz::report::PreviewDialog", "Reduzir"), QKeySequence::ZoomOut, [this] { view_->zoomOut(); });
    add(QCoreApplication::translate("rz::report::PreviewDialog", "Largura da página"), QKeySequence(), [this] { view_->fitToWidth(); });
    add(QCoreApplication::translate("rz::report::PreviewDialog", "Página inteira"), QKeySequence(), [this] { view_->fitInView(); });
    bar->addSeparator();
    add(QCoreApplication::translate("rz::report::PreviewDialog", "Primeira"), QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { goToPage(1); });
    add(QCoreApplication::translate("rz::report::PreviewDialog", "Anterior"), QKeySequence(Qt::Key_PageUp), [this] { goToPage(view_->currentPage() - 1); });
    add(QCoreApplication::translate("rz::report::PreviewDialog", "Seguinte"), QKeySequence(Qt::Key_PageDown), [this] { goToPage(view_->currentPage() + 1); });
    add(QCoreApplication::translate("rz::report::PreviewDialog", "Última"), QKeySequence(Qt::CTRL | Qt::Key_End), [this] { goToPage(view_->pageCount()); });
    pageLabel_ = new QLabel(this);
    pageLabel_->setContentsMargins(12, 0, 12, 0);
    bar->addWidget(pageLabel_);
    bar->addSeparator();
    add(QCoreApplication::translate("rz::report::PreviewDialog", "Fechar"), QKeySequence(), [this] { reject(); });
    connect(view_, &QPrintPreviewWidget::previewChanged, this, &PreviewDialog::updatePageLabel);

    // The page shown changes as the user scrolls: keep the page counter in step.
    for (QScrollBar *sb : view_->findChildren<QScrollBar *>())
        connect(sb, &QScrollBar::valueChanged, this, &PreviewDialog::updatePageLabel);
    view_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    resize(900, 700);
    view_->updatePreview();
    updatePageLabel();
}

PreviewDialog::~PreviewDialog()
{
    delete view_;   // before the printer it paints on
    view_ = nullptr;
    delete printer_;
}

void PreviewDialog::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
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
    page = std::clamp(page, 1, std::max(1, view_->pageCount()));
    // The view centres the page it goes to, which shows the middle of a page wider than tall
    // views: the top of the page is what the user reads first.
    view_->setCurrentPage(page);
    if (auto *gv = view_->findChild<QGraphicsView *>(); gv && gv->scene()) {
        QList<QGraphicsItem *> pages;
        for (QGraphicsItem *item : gv->scene()->items())
            if (!item->parentItem())
                pages << item;
        std::sort(pages.begin(), pages.end(), [](QGraphicsItem *a, QGraphicsItem *b) { return a->y() < b->y(); });
        if (page <= pages.size()) {
            const QPoint top = gv->mapFromScene(pages.at(page - 1)->sceneBoundingRect().topLeft());
            QScrollBar *sb = gv->verticalScrollBar();
            sb->setValue(sb->value() + top.y());
        }
    }
    updatePageLabel();
}

int PreviewDialog::currentPage() const
{
    return view_->currentPage();
}

void PreviewDialog::updatePageLabel()
{
    if (!view_)
        return;
    pageLabel_->setText(QCoreApplication::translate("rz::report::PreviewDialog", "Página %1 de %2").arg(view_->currentPage()).arg(doc_.pageCount()));
}

void PreviewDialog::paint(QPrinter *printer)
{
    QPainter p;
    if (!p.begin(printer))
        return;
    const QVector<QFont> fonts = fontsOf(doc_);
    const double k = printer->resolution() / 25.4;
    for (int i = 0; i < doc_.pageCount(); ++i) {
        if (i > 0)
            printer->newPage();
        paintPage(p, doc_, i, k, fonts);
    }
    p.end();
}

bool printOn(const Document &doc, QPrinter &printer)
{
    int from = 1, to = doc.pageCount();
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
    const double k = printer.resolution() / 25.4;
    for (int i = from; i <= to; ++i) {
        if (i > from)
            printer.newPage();
        paintPage(p, doc, i - 1, k, fonts);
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

bool printDocument(const Document &doc, QWidget *parent, bool askPrinter)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, doc);
    printer.setFromTo(1, std::max(1, doc.pageCount()));
    if (askPrinter) {
        QPrintDialog dlg(&printer, parent);
        dlg.setOption(QAbstractPrintDialog::PrintPageRange, true);
        if (dlg.exec() != QDialog::Accepted)
            return false;
    }
    if (!printOn(doc, printer)) {
        ui::Messages::error(parent, QCoreApplication::translate("rz::report::PreviewDialog", "Não foi possível imprimir ..."));
        return false;
    }
    return true;
}

void PreviewDialog::printTo(QPrinter *printer)
{
    if (!printOn(doc_, *printer))
        ui::Messages::error(this, QCoreApplication::translate("rz::report::PreviewDialog", "Não foi possível imprimir ..."));
    else
        emit delivered();
}

void PreviewDialog::printDocument()
{
    if (rz::report::printDocument(doc_, this, true))
        emit delivered();
}

bool PreviewDialog::exportTo(const QString &path)
{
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
    // The proposed name comes from the report's title, reduced to characters safe in a file name.
    QString base = doc_.title;
    base.replace(QRegularExpression(QStringLiteral("[^\\w \\-]+"), QRegularExpression::UseUnicodePropertiesOption),
                 QStringLiteral("_"));
    base = base.simplified();
    if (base.isEmpty())
        base = QStringLiteral("Listagem");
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
