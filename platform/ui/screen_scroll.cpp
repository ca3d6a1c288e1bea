#include "screen_scroll.h"

#include "grids.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>

#include <algorithm>

namespace rz::ui {

namespace {

// Whether a layout item holds only buttons, captions and spaces (a row of Inserir, Cancelar,
// Terminar, a status line): no field, grid or box that takes input. `button` is set when it holds
// a push or tool button.
bool buttonsOnly(QWidget *w, bool *button)
{
    if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))
        return false;
    if (qobject_cast<QPushButton *>(w) || qobject_cast<QToolButton *>(w) || qobject_cast<QDialogButtonBox *>(w)) {
        *button = true;
        return true;
    }
    if (qobject_cast<QLabel *>(w))
        return true;
    // A plain container of such controls.
    if (w->metaObject() != &QWidget::staticMetaObject && w->metaObject() != &QFrame::staticMetaObject)
        return false;
    for (QWidget *c : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!buttonsOnly(c, button))
            return false;
    return true;
}

bool buttonsOnly(QLayoutItem *item, bool *button)
{
    if (item->spacerItem())
        return true;
    if (QLayout *l = item->layout()) {
        for (int i = 0; i < l->count(); ++i)
            if (!buttonsOnly(l->itemAt(i), button))
                return false;
        return true;
    }
    if (QWidget *w = item->widget())
        return buttonsOnly(w, button);
    return false;
}

// The rows of buttons that end a screen's layout (with the status line below them), taken out of
// it: they stay in sight below a scroll area instead of scrolling with the fields. None when the
// layout does not end in buttons.
QList<QLayoutItem *> takeButtonRows(QLayout *l)
{
    QList<QLayoutItem *> rows;
    auto *box = qobject_cast<QBoxLayout *>(l);
    if (!box || box->direction() != QBoxLayout::TopToBottom)
        return rows;
    bool button = false;
    int first = box->count();
    while (first > 1 && buttonsOnly(box->itemAt(first - 1), &button))
        --first;
    if (!button)
        return rows;
    while (box->count() > first)
        rows.append(box->takeAt(first));
    return rows;
}

} // namespace

int gridsOverflowOf(const QWidget *w)
{
    int most = 0;
    for (QAbstractItemView *v : w->findChildren<QAbstractItemView *>())
        if (v->isVisible())
            most = std::max(most, columnsOverflow(v));
    return most;
}

QScrollArea *moveIntoScrollArea(QWidget *window, QLayout *l)
{
    auto *area = new QScrollArea(window);
    area->setObjectName(QStringLiteral("ScreenScroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // The area itself never takes the focus: a click on a button that takes none (a grid's
    // Inserir) leaves the focus where it was, as on a screen that fits, and Tab and Enter go from
    // field to field.
    area->setFocusPolicy(Qt::NoFocus);
    auto *inner = new QWidget(area);
    inner->setObjectName(QStringLiteral("ScreenScrollContents"));
    // The buttons that end the screen (Inserir, Terminar) stay in sight below the area.
    const QList<QLayoutItem *> buttonRows = takeButtonRows(l);
    const QMargins margins = l->contentsMargins();
    inner->setLayout(l);   // the layout and its widgets move into the scroll area
    area->setWidget(inner);
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, buttonRows.isEmpty() ? 0 : margins.bottom());
    outer->addWidget(area, 1);
    for (QLayoutItem *row : buttonRows) {
        if (QLayout *sub = row->layout()) {
            sub->setContentsMargins(margins.left(), 0, margins.right(), 0);
            outer->addLayout(sub);
        } else if (QWidget *w = row->widget()) {
            auto *line = new QHBoxLayout;
            line->setContentsMargins(margins.left(), 0, margins.right(), 0);
            line->addWidget(w);
            outer->addLayout(line);
            delete row;
        } else {
            outer->addItem(row);
        }
    }
    return area;
}

void showInArea(QScrollArea *area, QWidget *w)
{
    if (!qobject_cast<QAbstractItemView *>(w) || !area->widget()) {
        area->ensureWidgetVisible(w, 8, 8);
        return;
    }
    const int shown = std::min(w->height(), 96);   // its captions and a few rows
    const QPoint top = w->mapTo(area->widget(), QPoint(0, 0));
    area->ensureVisible(top.x(), top.y() + shown / 2, 8, shown / 2 + 8);
}

} // namespace rz::ui
