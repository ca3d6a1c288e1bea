/*
 * Draws the pages of a document as one vertical column inside a scroll area. No page position is
 * stored: pagePx, pageTop and pageRect work them out from the zoom and the scroll bar values
 * whenever they are needed. A change of zoom, size or page count must therefore reach
 * updateScrollBars before a scroll value is set, as a scroll bar cuts values to its range. Paths
 * that may bring another page into sight end in noteCurrentPage, which tells listeners when the
 * page number changes.
 */
#include "platform/report/page_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "platform/report/pdf.h"

namespace rz::report {

namespace {
constexpr int kMargin = 12;         // pixels around the pages and between two pages
constexpr double kZoomStep = 1.25;  // one "Ampliar" / "Reduzir"
constexpr double kMinZoom = 0.3, kMaxZoom = 40;   // pixels per millimetre
} // namespace

PageView::PageView(QWidget *parent) : QAbstractScrollArea(parent)
{
    // Always there, so that fitting the page to the width never makes it come and go.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(24);
    horizontalScrollBar()->setSingleStep(24);
}

void PageView::setDocument(const Document *doc, int pages)
{
    doc_ = doc;
    // Dropped by hand: paintOne compares just the number of styles and the zoom, so another
    // document with as many styles would be painted in the old fonts.
    fonts_.clear();
    // From zero, so that setPageCount does not return early when the new document shows as many
    // pages as the old one.
    pages_ = 0;
    setPageCount(pages);
    fit();
    viewport()->update();
}

void PageView::setPageCount(int pages)
{
    pages = doc_ ? std::clamp(pages, 0, int(doc_->pages.size())) : 0;
    if (pages == pages_)
        return;
    const int before = pages_;
    pages_ = pages;
    // Before pageRect below, which reads the scroll values this may change.
    updateScrollBars();
    // Repainted only when a page that came is in sight (or the first ones came).
    if (before == 0 || pageRect(before + 1).intersects(viewport()->rect()))
        viewport()->update();
    noteCurrentPage();
}

void PageView::setCountPending(bool pending)
{
    if (countPending_ == pending)
        return;
    countPending_ = pending;
    refresh();
}

void PageView::refresh()
{
    viewport()->update();
}

// With no document the size is A4 upright, so that the divisions in fit() have something to work
// on.
QSizeF PageView::paperMm() const
{
    return doc_ ? doc_->paperSizeMm() : QSizeF(210, 297);
}

// Rounded here once, so that painting, scrolling and page finding agree to the pixel. A4 at zoom
// 3.0 gives 630 x 891; neither side falls below 1.
QSize PageView::pagePx() const
{
    const QSizeF mm = paperMm();
    return QSize(std::max(1, int(std::lround(mm.width() * zoom_))), std::max(1, int(std::lround(mm.height() * zoom_))));
}

// With pages 891 pixels high, index 0 starts at 12 and index 1 at 12 + 903 = 915. An index equal
// to the page count gives the height of the whole column, bottom margin included.
int PageView::pageTop(int index) const
{
    return kMargin + index * (pagePx().height() + kMargin);
}

QRect PageView::pageRect(int page) const
{
    const QSize s = pagePx();
    const int contentWidth = s.width() + 2 * kMargin;
    // Centred when page and margins fit the width (630 in a view of 800 starts at x = 85),
    // otherwise moved by the horizontal scroll bar.
    const int x = contentWidth <= viewport()->width() ? (viewport()->width() - s.width()) / 2
                                                       : kMargin - horizontalScrollBar()->value();
    return QRect(QPoint(x, pageTop(page - 1) - verticalScrollBar()->value()), s);
}

void PageView::updateScrollBars()
{
    const QSize s = pagePx();
    const QSize vp = viewport()->size();
    const int contentHeight = pages_ > 0 ? pageTop(pages_) : 2 * kMargin;
    // The last page can be shown from its top, as any other.
    const int lastTop = pages_ > 0 ? pageTop(pages_ - 1) : 0;
    QScrollBar *v = verticalScrollBar();
    // One page of 891 in a view of 1000 gives max(915 - 1000, 12) = 12, so even a page that fits
    // can be brought to its top edge.
    v->setRange(0, std::max(contentHeight - vp.height(), lastTop));
    v->setPageStep(std::max(1, vp.height()));
    QScrollBar *h = horizontalScrollBar();
    h->setRange(0, std::max(0, s.width() + 2 * kMargin - vp.width()));
    h->setPageStep(std::max(1, vp.width()));
}

// Finds the zoom for the current mode from the view less its margins: 654 pixels across A4 give
// (654 - 24) / 210 = 3.0. A custom zoom is kept, but its scroll ranges still depend on the view's
// size.
void PageView::fit()
{
    const QSizeF mm = paperMm();
    const double width = std::max(1, viewport()->width() - 2 * kMargin) / mm.width();
    const double height = std::max(1, viewport()->height() - 2 * kMargin) / mm.height();
    if (mode_ == Zoom::FitToWidth)
        setZoom(mode_, width);
    else if (mode_ == Zoom::FitInView)
        setZoom(mode_, std::min(width, height));
    else
        updateScrollBars();
}

void PageView::setZoom(Zoom mode, double zoom)
{
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    mode_ = mode;
    // The zoom is the same but the view or the page count may not be, so the ranges are still
    // renewed.
    if (std::abs(zoom - zoom_) < 1e-9) {
        updateScrollBars();
        return;
    }
    // The page shown stays in sight, at the same place of the page.
    const int page = currentPage();
    // Share of the page above the top of the view, taken with the old zoom; negative when the page
    // starts lower down. With page 2 at 915 and the scroll at 1212 it is 297 / 891 = 1/3; at zoom
    // 6 the page starts at 1806 and the scroll goes to 1806 + 594 = 2400.
    double within = 0;
    if (page > 0)
        within = double(verticalScrollBar()->value() - pageTop(page - 1)) / pagePx().height();
    zoom_ = zoom;
    updateScrollBars();
    if (page > 0)
        verticalScrollBar()->setValue(pageTop(page - 1) + int(std::lround(within * pagePx().height())));
    viewport()->update();
    noteCurrentPage();
}

// A step leaves the fitting modes, so a later resize keeps the zoom chosen here.
void PageView::zoomIn() { setZoom(Zoom::Custom, zoom_ * kZoomStep); }
void PageView::zoomOut() { setZoom(Zoom::Custom, zoom_ / kZoomStep); }

void PageView::fitToWidth()
{
    mode_ = Zoom::FitToWidth;
    fit();
}

void PageView::fitInView()
{
    mode_ = Zoom::FitInView;
    fit();
}

// Starts at the page under the top of the view and compares the visible heights until a page
// starts below it. With pages of 891, a view of 600 and the scroll at 700, page 1 shows 203 pixels
// and page 2 shows 385, so the answer is 2. On a tie the upper page wins; with no pages the answer
// is 0.
int PageView::currentPage() const
{
    if (pages_ == 0)
        return 0;
    const int vh = viewport()->height();
    const int stride = pagePx().height() + kMargin;
    const int top = verticalScrollBar()->value();
    const int first = std::clamp((top - kMargin) / std::max(1, stride), 0, pages_ - 1);
    int best = first, bestSeen = -1;
    for (int i = first; i < pages_; ++i) {
        const int y = pageTop(i) - top;
        if (y >= vh)
            break;
        const int seen = std::min(y + pagePx().height(), vh) - std::max(y, 0);
        if (seen > bestSeen) {
            best = i;
            bestSeen = seen;
        }
    }
    return best + 1;
}

// The range set by updateScrollBars reaches the top of the last page, so that a short last page
// also becomes the current one and not just a visible one.
void PageView::setCurrentPage(int page)
{
    if (pages_ == 0)
        return;
    page = std::clamp(page, 1, pages_);
    verticalScrollBar()->setValue(pageTop(page - 1));
    noteCurrentPage();
}

void PageView::noteCurrentPage()
{
    const int page = currentPage();
    if (page != current_) {
        current_ = page;
        emit currentPageChanged(page);
    }
}

// The offsets are not used: painting reads the scroll bars again, so the whole viewport is
// repainted instead of being shifted.
void PageView::scrollContentsBy(int, int)
{
    viewport()->update();
    noteCurrentPage();
}

void PageView::resizeEvent(QResizeEvent *e)
{
    QAbstractScrollArea::resizeEvent(e);
    fit();
    // A taller or shorter view can change which page takes most of it even when the zoom stays.
    noteCurrentPage();
}

// Painted as on paper, at the zoom shown: the fonts take the sizes the printer gives them at
// that scale, so that the lines break where they break on paper.
void PageView::paintOne(QPainter &p, int index, const QRect &where, const QRect &exposed)
{
    if (fonts_.size() != doc_->styles.size() || fontsZoom_ != zoom_) {
        fonts_ = fontsOf(*doc_);
        // A widget turns points into pixels by its logical DPI, while the page needs them by the
        // zoom. At 96 DPI and zoom 3.0 the factor is 3 * 25.4 / 96 = 0.79, so 10 pt becomes about
        // 7.9 pt.
        const double scale = zoom_ * 25.4 / std::max(1, logicalDpiY());
        for (QFont &f : fonts_)
            f.setPointSizeF(f.pointSizeF() * scale);
        fontsZoom_ = zoom_;
    }
    p.save();
    p.setClipRect(where.intersected(exposed));
    p.translate(where.topLeft());
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QVector<PageItem> items = doc_->itemsOf(index);
    const bool pending = countPending_ && std::any_of(items.cbegin(), items.cend(), [](const PageItem &it) {
        return it.kind == PageItem::Text && it.text.contains(QChar(kPageCountMark));
    });
    if (pending) {
        // "of N pages" before N is known: the page painted from a copy that says so.
        Document one;
        // The items refer to styles and images by index, so both lists go whole into the copy. Its
        // one page is painted as index 0 but keeps its own number.
        one.styles = doc_->styles;
        one.images = doc_->images;
        one.pages = {Page{items, doc_->pages.at(index).number}};
        for (PageItem &it : one.pages[0].items)
            if (it.kind == PageItem::Text)
                it.text.replace(pageCountToken(), pageCountPending());
        paintPage(p, one, 0, zoom_, fonts_);
    } else {
        paintPage(p, *doc_, index, zoom_, fonts_);
    }
    p.restore();
}

void PageView::paintEvent(QPaintEvent *e)
{
    QPainter p(viewport());
    p.fillRect(e->rect(), palette().color(QPalette::Dark));
    if (!doc_ || pages_ == 0)
        return;
    const int vh = viewport()->height();
    const int stride = pagePx().height() + kMargin;
    const int first = std::clamp((verticalScrollBar()->value() - kMargin) / std::max(1, stride), 0, pages_ - 1);
    for (int i = first; i < pages_; ++i) {
        const QRect r = pageRect(i + 1);
        if (r.top() >= vh)
            break;
        // The 3 extra pixels are the shadow, which may need painting when the page itself does
        // not.
        if (!r.adjusted(0, 0, 3, 3).intersects(e->rect()))
            continue;
        p.fillRect(r.translated(3, 3), palette().color(QPalette::Shadow));
        p.fillRect(r, Qt::white);
        paintOne(p, i, r, e->rect());
        p.setPen(palette().color(QPalette::Shadow));
        // One pixel less each way, as drawRect puts the right and bottom edges just outside the
        // rectangle it is given.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

} // namespace rz::report
