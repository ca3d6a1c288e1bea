#pragma once
// A pointer event (a button pressed or released, a double click, a move, the wheel) that Qt made of
// the X server's while input typed before it still waited in the program's line (x11_keys.h): kept,
// and delivered to its window when its turn comes, as Qt would have delivered it then.
#include <QEvent>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QWindow>

class QPointerEvent;
class QPointingDevice;

namespace rz::ui::x11 {

// The events Qt makes of the pointer's.
bool isPointerEvent(QEvent::Type type);

class HeldPointer {
public:
    // `e`: a mouse or wheel event on `window`.
    HeldPointer(QWindow *window, const QPointerEvent *e);
    // To its window, unless the window went or a box in front of it blocks it now; the wheel to the
    // control under the pointer, and on to its parents while none takes it.
    void deliver() const;
    QEvent::Type type() const { return type_; }

private:
    void deliverWheel(const QPointingDevice *device) const;

    QPointer<QWindow> window_;
    QEvent::Type type_;
    QPointF position_, scenePosition_, globalPosition_;
    Qt::MouseButton button_ = Qt::NoButton;
    Qt::MouseButtons buttons_;
    Qt::KeyboardModifiers modifiers_;
    Qt::MouseEventSource source_ = Qt::MouseEventNotSynthesized;
    QPoint pixelDelta_, angleDelta_;
    Qt::ScrollPhase phase_ = Qt::NoScrollPhase;
    bool inverted_ = false;
    const QPointingDevice *device_ = nullptr;   // used only while it is one of the application's
    quint64 timestamp_ = 0;
};

} // namespace rz::ui::x11
