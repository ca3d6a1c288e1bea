#pragma once
// A grid's focus as the user moves it, for the screens whose field checks start and end there.
#include <QEvent>
#include <QFocusEvent>

namespace rz::ui {

// Runs `entered()` when `e` brings the focus into a grid and `left(reason)` when it takes it out,
// as the user moves it: a pop-up or another window that takes the focus for a moment moves nothing.
template <class Entered, class Left>
void onGridFocusMove(const QEvent *e, Entered entered, Left left)
{
    if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut)
        return;
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(e)->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    if (e->type() == QEvent::FocusIn)
        entered();
    else
        left(reason);
}

} // namespace rz::ui
