#include "platform/ui/x11_pointer.h"

#include <QApplication>
#include <QInputDevice>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWheelEvent>
#include <QWidget>

namespace rz::ui::x11 {

namespace {

// Whether a box or dialog in front blocks `w` (it is not the box, nor one of its own windows).
bool blocked(QWindow *w)
{
    QWindow *modal = QGuiApplication::modalWindow();
    if (!modal || !modal->isVisible())
        return false;
    for (; w; w = w->transientParent() ? w->transientParent() : w->parent())
        if (w == modal)
            return false;
    return true;
}

QWidget *widgetOf(QWindow *window)
{
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *w : tops)
        if (w->windowHandle() == window)
            return w;
    return nullptr;
}

} // namespace

bool isPointerEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick
           || type == QEvent::MouseMove || type == QEvent::Wheel;
}

HeldPointer::HeldPointer(QWindow *window, const QPointerEvent *e)
    : window_(window), type_(e->type()), modifiers_(e->modifiers()), device_(e->pointingDevice()), timestamp_(e->timestamp())
{
    if (type_ == QEvent::Wheel) {
        const auto *w = static_cast<const QWheelEvent *>(e);
        position_ = w->position();
        globalPosition_ = w->globalPosition();
        buttons_ = w->buttons();
        pixelDelta_ = w->pixelDelta();
        angleDelta_ = w->angleDelta();
        phase_ = w->phase();
        inverted_ = w->inverted();
        source_ = w->source();
    } else {
        const auto *m = static_cast<const QMouseEvent *>(e);
        position_ = m->position();
        scenePosition_ = m->scenePosition();
        globalPosition_ = m->globalPosition();
        button_ = m->button();
        buttons_ = m->buttons();
        source_ = m->source();
    }
}

void HeldPointer::deliver() const
{
    if (!window_ || !window_->isVisible())
        return;
    const QList<const QInputDevice *> devices = QInputDevice::devices();
    const QPointingDevice *device = devices.contains(device_) ? device_ : QPointingDevice::primaryPointingDevice();
    if (type_ == QEvent::Wheel) {
        deliverWheel(device);
        return;
    }
    // The window sends it on to the control under the pointer (a box in front of it refuses it).
    QMouseEvent e(type_, position_, scenePosition_, globalPosition_, button_, buttons_, modifiers_, source_, device);
    e.setTimestamp(timestamp_);
    QCoreApplication::sendEvent(window_, &e);
}

void HeldPointer::deliverWheel(const QPointingDevice *device) const
{
    QWidget *top = widgetOf(window_);
    if (!top) {
        QWheelEvent e(position_, globalPosition_, pixelDelta_, angleDelta_, buttons_, modifiers_, phase_, inverted_, source_, device);
        e.setTimestamp(timestamp_);
        QCoreApplication::sendEvent(window_, &e);
        return;
    }
    if (blocked(window_))
        return;
    // The control under the pointer, then its parents, until one takes it (a field inside a
    // scrolled page leaves it to the page).
    QWidget *w = top->childAt(position_.toPoint());
    for (w = w ? w : top; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (!w->isEnabled())
            continue;
        QWheelEvent e(w->mapFrom(top, position_), globalPosition_, pixelDelta_, angleDelta_, buttons_, modifiers_, phase_,
                      inverted_, source_, device);
        e.setTimestamp(timestamp_);
        QCoreApplication::sendEvent(w, &e);
        if (e.isAccepted())
            return;
    }
}

} // namespace rz::ui::x11
