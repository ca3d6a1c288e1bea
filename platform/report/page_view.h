#pragma once
// The pages of a document one under the other, as the preview shows them. Only the pages in
// sight are painted, each time they show (at the zoom shown, as the printer paints them), so
// that a document of thousands of pages opens as fast as one of a few and takes no memory of
// its own; pages may be added while it shows (a layout in steps: setPageCount as they come).
#include <QAbstractScrollArea>
#include <QFont>
#include <QVector>

class QPainter;

#include "platform/report/page_model.h"

namespace rz::report {

class PageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class Zoom { FitToWidth, FitInView, Custom };

    explicit PageView(QWidget *parent = nullptr);

    // The document and how many of its first pages show (the rest are still being laid out).
    // The document stays the caller's and must outlive the view or the next setDocument.
    void setDocument(const Document *doc, int pages);
    void setPageCount(int pages);
    int pageCount() const { return pages_; }
    // While true, the "of N pages" texts show pageCountPending() (the last page not laid out yet).
    void setCountPending(bool pending);
    // The pages already shown changed (the page count filled in): painted again.
    void refresh();

    // 1-based: the page taking most of the view.
    int currentPage() const;
    // Shows the page from its top.
    void setCurrentPage(int page);
    // Where the page (1-based) is, in the viewport's coordinates.
    QRect pageRect(int page) const;

    void zoomIn();
    void zoomOut();
    void fitToWidth();
    void fitInView();

signals:
    void currentPageChanged(int page);

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSizeF paperMm() const;
    QSize pagePx() const;
    int pageTop(int index) const;   // 0-based, in the contents
    void setZoom(Zoom mode, double zoom);
    void fit();
    void updateScrollBars();
    void noteCurrentPage();
    void paintOne(QPainter &p, int index, const QRect &where, const QRect &exposed);

    const Document *doc_ = nullptr;
    int pages_ = 0;
    bool countPending_ = false;
    Zoom mode_ = Zoom::FitToWidth;
    double zoom_ = 3.0;
    int current_ = 0;
    QVector<QFont> fonts_;       // the document's, at the zoom shown
    double fontsZoom_ = 0;
};

} // namespace rz::report
