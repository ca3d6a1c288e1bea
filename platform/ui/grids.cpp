/*
 * Measures the columns of table and tree views, sets their widths and keeps them fitted.
 * fitColumns() finds or makes the view's one ColumnFitter, hands it the options and fits at once.
 * From then on the model's signals queue a new fit for the next turn of the event loop, while a
 * resized viewport only has its spare room shared out again. A fit records the width each visible
 * column needs, then spread() widens one of them; the recorded width is the floor that column
 * shrinks back to.
 */
#include "grids.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

namespace rz::ui {

QHeaderView *gridHeader(const QAbstractItemView *view)
{
    if (auto *t = qobject_cast<const QTableView *>(view))
        return t->horizontalHeader();
    if (auto *t = qobject_cast<const QTreeView *>(view))
        return t->header();
    return nullptr;
}

int fitCap(const QAbstractItemView *view, int maxChars)
{
    // With an average character of 7 pixels, 60 characters give 60 * 7 + 16 = 436. The view must
    // not be null.
    return view->fontMetrics().averageCharWidth() * std::max(1, maxChars) + 16;
}

int columnsOverflow(const QAbstractItemView *view)
{
    const QHeaderView *h = view ? gridHeader(view) : nullptr;
    if (!h || h->isHidden())
        return 0;
    // Columns 900 pixels long in a viewport of 800 give 100; a null view, or one with no header or
    // a hidden one, gives 0.
    return std::max(0, h->length() - view->viewport()->width());
}

QEvent::Type gridOverflowEvent()
{
    // Registered once, on the first call, so that the poster and the receivers compare the same
    // number.
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

namespace {

// Keeps one view's columns fitted; lives as a child of the view.
class ColumnFitter : public QObject {
public:
    explicit ColumnFitter(QAbstractItemView *view) : QObject(view), view_(view)
    {
        // fitColumns() and gridFit() find the fitter by this name: the class has no Q_OBJECT, so
        // its type alone would not tell it from the view's other children.
        setObjectName(QStringLiteral("rz_ColumnFitter"));
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
    }

    void setOptions(const GridFit &fit) { fit_ = fit; }
    const GridFit &options() const { return fit_; }

    // growOnly: columns only widen (values edited in place), else they fit exactly.
    void fitNow(bool growOnly = false)
    {
        // A fit made directly also settles a queued one, whose timer then finds nothing pending.
        // growOnly_ goes back to true, the start value schedule() narrows from.
        pending_ = false;
        growOnly_ = true;
        QHeaderView *h = gridHeader(view_);
        if (!view_ || !h)
            return;
        follow(view_->model());
        if (!model_)
            return;
        // Left on, the header would size its last section itself, against spread().
        h->setStretchLastSection(false);
        // Qt reads 0 as the visible rows only and -1 as all rows, so the sample is kept at 1 or
        // more.
        h->setResizeContentsPrecision(std::max(1, fit_.sampleRows));
        const int cap = fitCap(view_, fit_.maxChars);
        const int n = h->count();
        // With another number of columns the recorded widths belong to no known column: start from
        // zero and fit exactly.
        if (fits_.size() != n) {
            fits_.fill(0, n);
            growOnly = false;
        }
        for (int c = 0; c < n; ++c) {
            if (h->isSectionHidden(c))
                continue;
            if (h->sectionResizeMode(c) != QHeaderView::Interactive)
                h->setSectionResizeMode(c, QHeaderView::Interactive);
            const int caption = h->sectionSizeHint(c);
            const int values = std::min(view_->sizeHintForColumn(c), cap);
            // Only values are capped, never the caption: caption 80, values 700 under a cap of 436
            // and a minimum of 30 give 436.
            const int fit = std::max({caption, values, h->minimumSectionSize()});
            if (growOnly) {
                fits_[c] = std::max(fits_.at(c), fit);
                // Already wide enough, perhaps because it holds the spare room: left alone, so
                // that an edit does not make it jump.
                if (fit <= h->sectionSize(c))
                    continue;
            } else {
                fits_[c] = fit;
            }
            h->resizeSection(c, fit);
        }
        spread();
        if (view_->isVisible() && columnsOverflow(view_) > 0)
            QCoreApplication::postEvent(view_->window(), new QEvent(gridOverflowEvent()));
    }

    // The room left over goes to the stretch column; the others keep their width.
    void spread()
    {
        QHeaderView *h = gridHeader(view_);
        if (!view_ || !h || spreading_)
            return;
        const int n = h->count();
        int stretch = fit_.stretchColumn;
        // An unusable choice falls back to the last visible column as seen on screen, hence the
        // walk by visual index: the user may have moved columns.
        if (stretch < 0 || stretch >= n || h->isSectionHidden(stretch)) {
            stretch = -1;
            for (int v = n - 1; v >= 0 && stretch < 0; --v)
                if (!h->isSectionHidden(h->logicalIndex(v)))
                    stretch = h->logicalIndex(v);
        }
        // No column is visible, or a resize came before the first fit filled fits_.
        if (stretch < 0 || stretch >= fits_.size())
            return;
        int others = 0;
        for (int c = 0; c < n; ++c)
            if (c != stretch && !h->isSectionHidden(c))
                others += h->sectionSize(c);
        const int room = view_->viewport()->width() - others;
        // In a viewport of 800 with 500 taken by the others, a column fitted at 200 gets 300; at
        // 600 it stays at 200 and the grid overflows by 100.
        const int want = std::max(fits_.at(stretch), room);
        if (h->sectionSize(stretch) != want) {
            // Resizing a section can show or hide a scroll bar, which resizes the viewport and
            // would call spread() again from the event filter.
            spreading_ = true;
            h->resizeSection(stretch, want);
            spreading_ = false;
        }
    }

    void schedule(bool growOnly = false)
    {
        // Requests are merged into one fit, which is grow-only just when all of them were: an edit
        // followed by a reset fits exactly.
        growOnly_ = growOnly_ && growOnly;
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            if (pending_)
                fitNow(growOnly_);
        });
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (view_ && o == view_->viewport() && e->type() == QEvent::Resize)
            spread();
        else if (view_ && o == view_ && e->type() == QEvent::Show && view_->model() != model_)
            fitNow();
        return false;
    }

private:
    // Watches the model the view shows now (a view may be given another one later).
    void follow(QAbstractItemModel *m)
    {
        // The same model is not connected again, or each signal would count twice after a repeated
        // fit.
        if (m == model_)
            return;
        if (model_)
            disconnect(model_, nullptr, this, nullptr);
        model_ = m;
        if (!m)
            return;
        const auto refit = [this] { schedule(); };
        connect(m, &QAbstractItemModel::modelReset, this, refit);
        connect(m, &QAbstractItemModel::layoutChanged, this, refit);
        connect(m, &QAbstractItemModel::columnsInserted, this, refit);
        connect(m, &QAbstractItemModel::columnsRemoved, this, refit);
        connect(m, &QAbstractItemModel::headerDataChanged, this, refit);
        // Rows read as the grid scrolls change the fit only while they are in the sample.
        connect(m, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &parent, int first) {
            // Top-level rows only: with a sample of 200, rows inserted at 199 refit and at 200 do
            // not.
            if (!parent.isValid() && first < fit_.sampleRows)
                schedule();
        });
        connect(m, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &tl) {
            if (tl.row() < fit_.sampleRows)
                schedule(true);
        });
    }

    QPointer<QAbstractItemView> view_;
    QPointer<QAbstractItemModel> model_;
    GridFit fit_;
    // By logical column, the width its caption and values need, without the spare room spread()
    // adds.
    QList<int> fits_;
    bool pending_ = false;
    bool growOnly_ = true;
    bool spreading_ = false;
};

} // namespace

GridFit gridFit(const QAbstractItemView *view)
{
    const auto *f = view ? view->findChild<ColumnFitter *>(QStringLiteral("rz_ColumnFitter"), Qt::FindDirectChildrenOnly) : nullptr;
    return f ? f->options() : GridFit{};
}

void fitColumns(QAbstractItemView *view, const GridFit &fit)
{
    if (!view)
        return;
    auto *f = view->findChild<ColumnFitter *>(QStringLiteral("rz_ColumnFitter"), Qt::FindDirectChildrenOnly);
    if (!f)
        f = new ColumnFitter(view);
    // The options go in first, as the fit reads the cap, the sample and the stretch column from
    // them.
    f->setOptions(fit);
    f->fitNow();
}

} // namespace rz::ui
