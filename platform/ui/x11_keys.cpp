#include "platform/ui/x11_keys.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <vector>

#include <xcb/xcb.h>

#include "platform/ui/type_ahead.h"

namespace rz::ui {

namespace {

// How long the window manager may take to give a window that opened the focus before the program
// asks for it itself, and how long a key handed back may take to come back.
constexpr int kFocusGrace = 250;
constexpr int kReturnLimit = 3000;
// A key that came back but that Qt did not deliver (its window went meanwhile) is given up.
constexpr int kDeliveryLimit = 500;
// Keys typed once the program's last window has gone have nothing to take them: after this long
// with no window shown they are dropped.
constexpr int kNoWindowLimit = 1000;

class X11Keys : public QObject, public QAbstractNativeEventFilter {
public:
    explicit X11Keys(xcb_connection_t *connection) : QObject(qApp), connection_(connection)
    {
        qApp->installNativeEventFilter(this);
        qApp->installEventFilter(this);
        if (QAbstractEventDispatcher *d = QAbstractEventDispatcher::instance())
            connect(d, &QAbstractEventDispatcher::aboutToBlock, this, [this] { backInLoop(); });
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *w) {
            if (w)
                lastActive_ = w;
            rememberFront(w);
            pumpSoon();
        });
        tick_.setInterval(10);
        connect(&tick_, &QTimer::timeout, this, [this] { pump(); });
    }

    int waiting() const { return int(line_.size()) + (state_ != State::Idle ? 1 : 0); }
    int taken() const { return taken_; }

    void drop()
    {
        line_.clear();
        // The keys typed until now and not yet read from the server carry the number of a request
        // sent before this one: they are dropped as they come.
        const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(connection_);
        std::free(xcb_get_input_focus_reply(connection_, cookie, nullptr));
        dropBelow_ = quint16(cookie.sequence);
        dropping_ = true;
        dropSince_.start();
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto *e = static_cast<xcb_generic_event_t *>(message);
        const quint8 kind = e->response_type & 0x7f;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
            return false;
        auto *key = reinterpret_cast<xcb_key_press_event_t *>(e);
        if (e->response_type & 0x80) {
            // One handed back (sent by the program): Qt delivers it now, with its own modifiers.
            if (state_ == State::Sent && key->detail == inFlight_.detail && key->time == inFlight_.time) {
                state_ = State::Arrived;
                since_.start();
            }
            return false;
        }
        ++taken_;
        if (dropping_) {
            const bool typedBefore = qint16(quint16(key->sequence - dropBelow_)) < 0;
            if (typedBefore && dropSince_.elapsed() < 2000)
                return true;
            dropping_ = false;
        }
        line_.push_back(*key);
        pumpSoon();
        return true;
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        const QEvent::Type t = e->type();
        // A window that opens comes in front, whether or not the window manager focuses it.
        if (t == QEvent::Show && o->isWindowType() && isMainOrDialog(static_cast<QWindow *>(o)))
            rememberFront(static_cast<QWindow *>(o));
        if (t == QEvent::Hide && o->isWindowType() && isMainOrDialog(static_cast<QWindow *>(o)))
            handFocusOn(static_cast<QWindow *>(o));
        const bool ours = (t == QEvent::KeyPress || t == QEvent::KeyRelease || t == QEvent::ShortcutOverride)
                          && static_cast<QKeyEvent *>(e)->nativeScanCode() == inFlight_.detail;
        // One that came back to a window that lost the keyboard on its way (to another program, or
        // to a window of this one) goes again, to the window that has it then: a window that is not
        // active runs no field's exit when its focus moves.
        if (state_ == State::Refused && ours)
            return true;
        if (state_ == State::Arrived && ours && QGuiApplication::focusWindow() != inFlightTo_) {
            state_ = State::Refused;
            QMetaObject::invokeMethod(this, [this] { again(); }, Qt::QueuedConnection);
            return true;
        }
        // The key handed back reached its window, or the shortcuts first for a press.
        if (state_ == State::Arrived && ours) {
            state_ = State::Delivered;
            // Runs once what the key runs now is back in an event loop.
            QMetaObject::invokeMethod(this, [this] { pump(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    enum class State { Idle, Sent, Arrived, Delivered, Refused };

    void again()
    {
        if (state_ != State::Refused)
            return;
        line_.push_front(inFlight_);
        state_ = State::Idle;
        pumpSoon();
    }

    // What the key ran is back in an event loop (the window's, or a box's it opened): the next key
    // may go once what that left queued has run.
    void backInLoop()
    {
        if (state_ != State::Delivered)
            return;
        state_ = State::Idle;
        pumpSoon();
    }

    void pumpSoon()
    {
        if (!line_.empty() && state_ == State::Idle && !tick_.isActive())
            QTimer::singleShot(0, this, [this] { pump(); });
        if (!line_.empty() || state_ != State::Idle)
            tick_.start();
    }

    static bool inside(QWindow *w, const QWindow *modal)
    {
        for (; w; w = w->transientParent() ? w->transientParent() : w->parent())
            if (w == modal)
                return true;
        return false;
    }

    // The window the next key goes to: the one that has the focus, shown and not blocked by a box
    // or dialog. None while the window manager has not focused what opened or what is left.
    QWindow *target()
    {
        QWindow *focus = QGuiApplication::focusWindow();
        QWindow *modal = QGuiApplication::modalWindow();
        if (modal && !modal->isVisible())
            modal = nullptr;
        if (focus && focus->isVisible() && (!modal || inside(focus, modal))) {
            waitingFocus_.invalidate();
            return focus;
        }
        // The window manager is slow to focus the window in front: the program asks for it.
        if (!waitingFocus_.isValid())
            waitingFocus_.start();
        if (waitingFocus_.elapsed() > kFocusGrace) {
            waitingFocus_.start();
            if (QWindow *front = modal ? modal : lastShown())
                front->requestActivate();
        }
        return nullptr;
    }

    // A window that had the keyboard went: the one that comes in front takes it at once. Left to
    // the window manager, the keyboard stays a moment with no window of the program (on its own
    // window or the root), and keys typed then are lost, the more so on a loaded machine.
    void handFocusOn(QWindow *gone)
    {
        const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(connection_);
        xcb_get_input_focus_reply_t *reply = xcb_get_input_focus_reply(connection_, cookie, nullptr);
        const xcb_window_t focus = reply ? reply->focus : XCB_NONE;
        std::free(reply);
        // It had it; or the program had it last and the window manager has put it nowhere for now
        // (on its way to the window that went, before that was ever focused, or back from it).
        const bool hadIt = focus == xcb_window_t(gone->winId())
                           || ((lastActive_ == gone || QGuiApplication::focusWindow()) && nowhere(focus));
        if (!hadIt)
            return;
        QWindow *next = gone->transientParent();
        if (!next || !next->isVisible())
            next = lastShown();
        if (!next || next == gone || !next->handle())
            return;
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, xcb_window_t(next->winId()), XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }

    // The keyboard is with no program: none, the pointer's root, the root, or the window manager's
    // own window (the one it names on the root).
    bool nowhere(xcb_window_t focus)
    {
        if (focus == XCB_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT)
            return true;
        const QWindowList ours = QGuiApplication::allWindows();
        if (std::any_of(ours.begin(), ours.end(), [focus](QWindow *w) { return w->handle() && xcb_window_t(w->winId()) == focus; }))
            return false;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        if (!screen)
            return false;
        if (focus == screen->root)
            return true;
        if (wmCheck_ == XCB_ATOM_NONE) {
            static constexpr char kCheck[] = "_NET_SUPPORTING_WM_CHECK";
            xcb_intern_atom_reply_t *atom =
                xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, true, sizeof kCheck - 1, kCheck), nullptr);
            if (atom)
                wmCheck_ = atom->atom;
            std::free(atom);
            if (wmCheck_ == XCB_ATOM_NONE)
                return false;
        }
        xcb_get_property_reply_t *prop = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, false, screen->root, wmCheck_, XCB_ATOM_WINDOW, 0, 1), nullptr);
        bool wm = false;
        if (prop && xcb_get_property_value_length(prop) >= int(sizeof(xcb_window_t)))
            wm = *static_cast<const xcb_window_t *>(xcb_get_property_value(prop)) == focus;
        std::free(prop);
        return wm;
    }

    static bool isMainOrDialog(const QWindow *w)
    {
        const Qt::WindowType type = w->type();
        return w->isTopLevel() && (type == Qt::Window || type == Qt::Dialog);
    }

    // A window came in front: it opened or got the focus.
    void rememberFront(QWindow *w)
    {
        std::erase_if(frontHistory_, [w](const QPointer<QWindow> &p) { return !p || p == w; });
        if (w)
            frontHistory_.push_back(w);
    }

    // The window that came in front last and is still shown (the one under a box that closed, or
    // one the window manager never focused), else any window of the program that is shown.
    QWindow *lastShown()
    {
        while (!frontHistory_.empty() && (!frontHistory_.back() || !frontHistory_.back()->isVisible()))
            frontHistory_.pop_back();
        if (!frontHistory_.empty())
            return frontHistory_.back().data();
        const QWindowList all = QGuiApplication::topLevelWindows();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if ((*it)->isVisible() && isMainOrDialog(*it))
                return *it;
        return nullptr;
    }

    // No window of the program has been shown for a while, after one was: the keys waiting (the
    // one on its way included) have nothing to take them and are dropped.
    bool droppedForNoWindow()
    {
        if (lastShown()) {
            windowSeen_ = true;
            noWindowSince_.invalidate();
            return false;
        }
        if (!windowSeen_)
            return false;
        if (!noWindowSince_.isValid())
            noWindowSince_.start();
        if (noWindowSince_.elapsed() <= kNoWindowLimit)
            return false;
        line_.clear();
        state_ = State::Idle;
        tick_.stop();
        return true;
    }

    void pump()
    {
        // Run from the event loop: what the key delivered ran has gone back to waiting.
        if (state_ == State::Delivered)
            state_ = State::Idle;
        if ((!line_.empty() || state_ != State::Idle) && droppedForNoWindow())
            return;
        if (state_ == State::Sent && since_.elapsed() > kReturnLimit) {
            line_.push_front(inFlight_);   // its window went before it came back: it goes again
            state_ = State::Idle;
        }
        if (state_ == State::Arrived && since_.elapsed() > kDeliveryLimit)
            state_ = State::Idle;
        if (state_ != State::Idle || line_.empty()) {
            if (state_ == State::Idle)
                tick_.stop();
            return;
        }
        // A move the last key left for later (type_ahead.h) runs first: it may open a box that
        // blocks the window the key would be aimed at.
        if (movesQueued() > 0 && reposts_ < 100) {
            ++reposts_;
            QMetaObject::invokeMethod(this, [this] { pump(); }, Qt::QueuedConnection);
            return;
        }
        reposts_ = 0;
        QWindow *to = target();
        if (!to)
            return;
        inFlight_ = line_.front();
        inFlightTo_ = to;
        line_.pop_front();
        xcb_key_press_event_t sent = inFlight_;
        sent.event = xcb_window_t(to->winId());
        sent.child = XCB_NONE;
        xcb_send_event(connection_, false, sent.event, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&sent));
        xcb_flush(connection_);
        state_ = State::Sent;
        since_.start();
    }

    xcb_connection_t *connection_;
    std::deque<xcb_key_press_event_t> line_;
    xcb_key_press_event_t inFlight_{};
    QPointer<QWindow> inFlightTo_;
    QPointer<QWindow> lastActive_;
    xcb_atom_t wmCheck_ = XCB_ATOM_NONE;   // _NET_SUPPORTING_WM_CHECK, interned once   // the last window the program had the keyboard in
    State state_ = State::Idle;
    QElapsedTimer since_;
    QElapsedTimer waitingFocus_;
    std::vector<QPointer<QWindow>> frontHistory_;
    bool windowSeen_ = false;
    QElapsedTimer noWindowSince_;
    QTimer tick_;
    int reposts_ = 0;
    int taken_ = 0;
    bool dropping_ = false;
    quint16 dropBelow_ = 0;
    QElapsedTimer dropSince_;
};

QPointer<X11Keys> &theKeys()
{
    static QPointer<X11Keys> one;
    return one;
}

} // namespace

void installX11Keys()
{
    if (theKeys() || !qApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection())
        theKeys() = new X11Keys(x11->connection());
}

int x11KeysWaiting()
{
    return theKeys() ? theKeys()->waiting() : 0;
}

int x11KeysTaken()
{
    return theKeys() ? theKeys()->taken() : -1;
}

void dropX11KeysTyped()
{
    if (theKeys())
        theKeys()->drop();
}

} // namespace rz::ui
