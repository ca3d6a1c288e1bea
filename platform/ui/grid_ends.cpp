/*
 * Reads the far rows of a dataset when the user reaches an edge of the grid showing it. One event
 * filter on the application sees the key presses, wheel turns, showing and focusing of item views,
 * and acts on those whose model is a DatasetModel. Showing, focusing or a key press also hooks the
 * view's vertical scroll bar, so that keys, wheel and bar all end in toEnd(), which jumps to an
 * end, or readBefore(), which adds the rows above. The filter consumes no event: the grid still
 * handles the key or the wheel itself, after the read.
 */
#include "grid_ends.h"

#include "platform/ui/dataset_model.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

namespace rz::ui {

namespace {

Dataset *datasetOf(const QAbstractItemView *view)
{
    // Only a DatasetModel set directly on the view counts: a null view, no model or another kind
    // of model gives null, which callers take as "not ours".
    auto *m = view ? qobject_cast<DatasetModel *>(view->model()) : nullptr;
    return m ? m->dataset() : nullptr;
}

// Rows before the window, the view kept on the rows it showed.
void readBefore(QAbstractItemView *view)
{
    Dataset *ds = datasetOf(view);
    if (!ds || !ds->canFetchBefore())
        return;
    const int added = ds->fetchBefore();
    // The new rows push the old ones down: after 50 are added, what was row 0 is row 50, and that
    // row goes to the top.
    if (added > 0)
        view->scrollTo(view->model()->index(added, 0), QAbstractItemView::PositionAtTop);
}

void toEnd(QAbstractItemView *view, bool last)
{
    Dataset *ds = datasetOf(view);
    if (!ds || !(last ? ds->canFetchMore() : ds->canFetchBefore()))
        return;
    last ? ds->fetchLast() : ds->fetchFirst();
    // A grid that keeps its own row lost it with the rows it showed: it takes the dataset's.
    if (!view->currentIndex().isValid() && ds->current() >= 0)
        view->setCurrentIndex(view->model()->index(ds->current(), 0));
    // The filter runs before the grid handles the key, so the scroll waits for the event loop; the
    // view may be gone by then.
    QPointer<QAbstractItemView> v(view);
    QTimer::singleShot(0, view, [v, last] {
        if (v)
            last ? v->scrollToBottom() : v->scrollToTop();
    });
}

class GridEnds : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto *view = qobject_cast<QAbstractItemView *>(o);
            if (!view || !datasetOf(view))
                break;
            hook(view);
            const auto *k = static_cast<QKeyEvent *>(e);
            const bool ctrl = k->modifiers() & Qt::ControlModifier;
            if (ctrl && (k->key() == Qt::Key_End || k->key() == Qt::Key_Home))
                toEnd(view, k->key() == Qt::Key_End);
            else if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_PageUp) && view->currentIndex().row() < 64)
                readBefore(view);
            break;
        }
        case QEvent::Wheel: {
            // Wheel events reach the viewport, a child of the view. A bar already at its minimum
            // changes no value, so valueChanged below would miss this turn.
            auto *view = o->parent() ? qobject_cast<QAbstractItemView *>(o->parent()) : nullptr;
            if (view && o == view->viewport() && static_cast<QWheelEvent *>(e)->angleDelta().y() > 0
                && view->verticalScrollBar()->value() == view->verticalScrollBar()->minimum())
                readBefore(view);
            break;
        }
        case QEvent::Show:
        case QEvent::FocusIn:
            if (auto *view = qobject_cast<QAbstractItemView *>(o); view && datasetOf(view))
                hook(view);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The scroll bar of a grid: dragged to an end, it reads that end; scrolled to the top, the
    // rows before.
    static void hook(QAbstractItemView *view)
    {
        // These events repeat for the same view; the property keeps its bar from being connected
        // twice.
        if (view->property("rz_gridEnds").toBool())
            return;
        view->setProperty("rz_gridEnds", true);
        QScrollBar *bar = view->verticalScrollBar();
        QPointer<QAbstractItemView> v(view);
        QObject::connect(bar, &QAbstractSlider::actionTriggered, view, [v, bar](int action) {
            if (!v)
                return;
            // When this signal comes, the slider position has moved but the value has not, so the
            // position is what is compared.
            if (action == QAbstractSlider::SliderToMaximum
                || (action == QAbstractSlider::SliderMove && bar->isSliderDown() && bar->sliderPosition() >= bar->maximum()))
                toEnd(v, true);
            else if (action == QAbstractSlider::SliderToMinimum
                     || (action == QAbstractSlider::SliderMove && bar->isSliderDown() && bar->sliderPosition() <= bar->minimum()))
                toEnd(v, false);
        });
        QObject::connect(bar, &QAbstractSlider::valueChanged, view, [v, bar](int value) {
            if (v && value == bar->minimum() && !bar->isSliderDown())
                QTimer::singleShot(0, v, [v, bar] {
                    // Still at the top once the keys and resets of the moment are done.
                    if (v && bar->value() == bar->minimum() && !bar->isSliderDown())
                        readBefore(v);
                });
        });
    }
};

} // namespace

void watchGridEnds()
{
    // Becomes null when the application deletes the watcher, so a later application gets its own;
    // while it lives, further calls do nothing.
    static QPointer<GridEnds> watcher;
    if (watcher || !qApp)
        return;
    watcher = new GridEnds(qApp);
    qApp->installEventFilter(watcher);
}

} // namespace rz::ui
