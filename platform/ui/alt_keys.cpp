#include "platform/ui/alt_keys.h"

#include "platform/ui/messages.h"
#include "platform/ui/type_ahead.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace rz::ui {

namespace {

// The key sent on without its character has had its turn at the shortcuts already (they look at the
// key, not at its character). Qt tries them again for a key the program sends: that try ends here,
// before the keys typed ahead (type_ahead.h) see it and take it for a new key of the program's.
class SentOn : public QObject {
public:
    using QObject::QObject;
    bool pending = false;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (!pending || e->type() != QEvent::ShortcutOverride)
            return false;
        pending = false;
        e->accept();   // the control takes the key: no shortcut is tried again
        return true;
    }
};

class AltKeys : public QObject {
public:
    using QObject::QObject;
    SentOn *sentOn = new SentOn(this);

    bool eventFilter(QObject *o, QEvent *e) override
    {
        // On the control it goes to: the window's own delivery (Qt's window, then its focus) is
        // left as it is.
        if (e->type() != QEvent::KeyPress || !o->isWidgetType())
            return false;
        auto *key = static_cast<QKeyEvent *>(e);
        if (!typesUnderAlt(*key) || qobject_cast<QMenu *>(o) || qobject_cast<QMenuBar *>(o))
            return false;
        // The same key without its character, to the same control and, while none takes it, to
        // those it stands in up to its window, as Qt sends a key on.
        QKeyEvent bare(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                       key->nativeModifiers(), QString(), key->isAutoRepeat(), key->count(), key->device());
        bare.setTimestamp(key->timestamp());
        sentOn->pending = true;
        QCoreApplication::sendEvent(o, &bare);
        sentOn->pending = false;
        key->accept();   // taken here: the original goes no further
        if (!bare.isAccepted())
            Messages::beep();
        return true;
    }
};

} // namespace

bool typesUnderAlt(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers m = key.modifiers();
    if (!(m & Qt::AltModifier) || (m & (Qt::ControlModifier | Qt::GroupSwitchModifier)))
        return false;
    const QString t = key.text();
    return !t.isEmpty() && (t.at(0).isPrint() || t.at(0) == QLatin1Char('\t'));
}

void installAltKeys()
{
    static QPointer<AltKeys> one;
    if (one || !qApp)
        return;
    one = new AltKeys(qApp);
    // The filter installed last sees an event first: the keys typed ahead (their filter made
    // now, after this one) are held as typed and handed out before this filter sees them, and the
    // key sent on passes the shortcuts before the keys typed ahead see it.
    qApp->installEventFilter(one);
    (void)keysHeld();
    qApp->installEventFilter(one->sentOn);
}

} // namespace rz::ui
