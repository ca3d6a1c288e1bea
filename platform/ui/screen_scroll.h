#pragma once
// A screen taller or wider than the monitor: its fields scroll in an area of their own, and the
// rows of buttons that end it stay in sight below.
class QScrollArea;
class QLayout;
class QWidget;

namespace rz::ui {

// The most the shown columns of a window's grids reach past their right edges.
int gridsOverflowOf(const QWidget *w);

// Moves `window`'s layout `l` with its widgets into a scroll area (object names "ScreenScroll" and
// "ScreenScrollContents"), which never takes the focus; the rows of buttons (with the status line
// below them) that end the layout are taken out of it and stay below the area. Returns the area.
QScrollArea *moveIntoScrollArea(QWidget *window, QLayout *l);

// Scrolls `area` to show `w`, which has the focus: a field whole; a list or grid by its first
// rows only, so that the fields above it stay in sight as far as they can.
void showInArea(QScrollArea *area, QWidget *w);

} // namespace rz::ui
