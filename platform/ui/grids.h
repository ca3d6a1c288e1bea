#pragma once
// Column widths of grids. Every visible column is at least as wide as its caption and as the
// widest value among the first rows read (a bounded sample, so big tables stay quick); long text
// is capped so that one column does not push the others out of the window. The room that is
// left over goes to one column (the last visible one unless told otherwise), never by narrowing
// the others. The widths follow the model: a reset, new rows near the top, new captions and a
// resized window fit them again.
#include <QEvent>
#include <QString>

class QAbstractItemView;
class QHeaderView;

namespace rz::ui {

struct GridFit {
    int maxChars = 60;          // a column's value width is capped at this many average characters
    int stretchColumn = -1;     // the column that takes the room left over; -1: the last visible one
    int sampleRows = 200;       // rows looked at when measuring values
};

// Fits the view's columns now and keeps them fitted. Call after setModel; calling again (new
// options, new model) is harmless. Works on table and tree views.
void fitColumns(QAbstractItemView *view, const GridFit &fit = {});

// The options a view's columns are fitted with (the defaults for a view never fitted).
GridFit gridFit(const QAbstractItemView *view);

// The horizontal header of a table or tree view (null for other views).
QHeaderView *gridHeader(const QAbstractItemView *view);

// The widest a column's values make it, in pixels, for a view and a cap in characters.
int fitCap(const QAbstractItemView *view, int maxChars = GridFit{}.maxChars);

// How far the shown columns of a view reach past its right edge, in pixels; 0 when every column is
// in sight.
int columnsOverflow(const QAbstractItemView *view);

// Posted to a grid's window when a fit leaves columns past the grid's right edge: a screen
// (rz::ui::Screen) widens, up to the monitor's width, so that the amounts at the right are in
// sight without scrolling sideways.
QEvent::Type gridOverflowEvent();

} // namespace rz::ui
