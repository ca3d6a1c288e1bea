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
#include "platform/ui/x11_pointer.h"
#include "platform/ui/x11_server.h"

namespace rz::ui {

namespace {

// How long the window manager may take to give a window that opened the focus before the program
// asks for it itself, and how long a key or close handed back may take to come back.
constexpr int kFocusGrace = 250;
// How long after a window of the program that had the keyboard went the keyboard found with another
// program is taken for the window manager's doing, not the user's.
constexpr int kWentWithOurs = 2000;
constexpr int kReturnLimit = 3000;
// Input typed once the program's last window has gone has nothing to take it: after this long
// with no window shown it is dropped.
constexpr int kNoWindowLimit = 1000;
// How long a button the pointer device sent waits for the pointer it moves to send it too (a
// window manager that looks at the click first lets it go in a moment).
constexpr int kPairLimit = 1000;
// Marks a close the program hands back to itself (the window manager's leaves it 0).
constexpr quint32 kCloseMark = 0x527a4c31;

// One input taken from the server, waiting its turn.
struct Input {
    enum class Kind { Key, Pointer, Close };
    Kind kind = Kind::Key;
    xcb_window_t window = XCB_NONE;        // the window of the program the server sent it to
    xcb_key_press_event_t key{};           // a key pressed or released, as the server sent it
    xcb_client_message_event_t close{};    // the window manager's close
    x11::Server::Pointer pointer{};        // a button, the wheel, a move
    quint32 time = 0;                      // the pointer's: its server time
    quint64 id = 0;
    bool paired = false;                   // the pointer's: seen from the device and from the pointer
    QElapsedTimer since;
    bool made = false;                     // the pointer's: Qt has made its events of it (if any)
    std::vector<x11::HeldPointer> events;  // ... and those are kept here
};

class X11Keys : public QObject, public QAbstractNativeEventFilter {
public:
    explicit X11Keys(xcb_connection_t *connection) : QObject(qApp), server_(connection)
    {
        qApp->installNativeEventFilter(this);
        qApp->installEventFilter(this);
        if (QAbstractEventDispatcher *d = QAbstractEventDispatcher::instance())
            connect(d, &QAbstractEventDispatcher::aboutToBlock, this, [this] { backInLoop(); });
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *w) {
            if (w)
                lastActive_ = w;
            std::erase_if(unfocused_, [w](const QPointer<QWindow> &p) { return !p || p == w; });
            rememberFront(w);
            pumpSoon();
        });
        tick_.setInterval(10);
        connect(&tick_, &QTimer::timeout, this, [this] {
            ++wakeups_;
            pump();
        });
    }

    int waiting() const { return int(line_.size()) + (state_ != State::Idle ? 1 : 0); }
    int taken() const { return taken_; }
    int wakeups() const { return wakeups_; }

    void drop()
    {
        std::erase_if(line_, [](const Input &in) { return in.kind == Input::Kind::Key; });
        // The keys typed until now and not yet read from the server carry the number of a request
        // sent before this one: they are dropped as they come.
        xcb_connection_t *c = server_.connection();
        const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(c);
        std::free(xcb_get_input_focus_reply(c, cookie, nullptr));
        dropBelow_ = quint16(cookie.sequence);
        dropping_ = true;
        dropSince_.start();
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto *e = static_cast<xcb_generic_event_t *>(message);
        const bool sent = e->response_type & 0x80;
        switch (e->response_type & 0x7f) {
        case XCB_KEY_PRESS:
        case XCB_KEY_RELEASE:
            return keyCame(reinterpret_cast<xcb_key_press_event_t *>(e), sent);
        case XCB_CLIENT_MESSAGE:
            return closeCame(reinterpret_cast<xcb_client_message_event_t *>(e), sent);
        case XCB_DESTROY_NOTIFY:
            windowDestroyed(reinterpret_cast<xcb_destroy_notify_event_t *>(e)->window);
            return false;
        default:
            if (const auto p = server_.pointer(e))
                pointerCame(*p);
            return false;
        }
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        const QEvent::Type t = e->type();
        if (o->isWindowType()) {
            auto *w = static_cast<QWindow *>(o);
            // A window that opens comes in front, whether or not the window manager focuses it.
            if (t == QEvent::Show && isMainOrDialog(w)) {
                rememberFront(w);
                std::erase_if(unfocused_, [w](const QPointer<QWindow> &p) { return !p || p == w; });
                unfocused_.push_back(w);
                pumpSoon();
            }
            if (t == QEvent::Hide && isMainOrDialog(w)) {
                std::erase_if(unfocused_, [w](const QPointer<QWindow> &p) { return !p || p == w; });
                handFocusOn(w);
            }
            // What Qt made of a pointer event that waits behind input typed before it.
            if (x11::isPointerEvent(t) && e->spontaneous() && hold(w, static_cast<QPointerEvent *>(e)))
                return true;
        }
        const bool ours = inFlight_.kind == Input::Kind::Key
                          && (t == QEvent::KeyPress || t == QEvent::KeyRelease || t == QEvent::ShortcutOverride)
                          && static_cast<QKeyEvent *>(e)->nativeScanCode() == inFlight_.key.detail;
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
        if (state_ == State::Arrived && ours)
            delivered();
        return false;
    }

private:
    enum class State { Idle, Sent, Arrived, Delivered, Refused };

    bool keyCame(xcb_key_press_event_t *key, bool sent)
    {
        if (sent) {
            // One handed back (sent by the program): Qt delivers it now, with its own modifiers.
            if (state_ == State::Sent && inFlight_.kind == Input::Kind::Key && key->detail == inFlight_.key.detail
                && key->time == inFlight_.key.time)
                arrived();
            return false;
        }
        ++taken_;
        if (dropping_) {
            const bool typedBefore = qint16(quint16(key->sequence - dropBelow_)) < 0;
            if (typedBefore && dropSince_.elapsed() < 2000)
                return true;
            dropping_ = false;
        }
        Input in;
        in.key = *key;
        in.window = key->event;
        line_.push_back(std::move(in));
        pumpSoon();
        return true;
    }

    // The window manager's close of a window (Alt+F4, its button) waits behind the input typed
    // before it.
    bool closeCame(xcb_client_message_event_t *m, bool sent)
    {
        if (!server_.isClose(m))
            return false;
        if (sent && m->data.data32[3] == kCloseMark) {
            if (state_ == State::Sent && inFlight_.kind == Input::Kind::Close && m->window == inFlight_.window)
                arrived();
            return false;
        }
        if (!busy())
            return false;
        Input in;
        in.kind = Input::Kind::Close;
        in.close = *m;
        in.window = m->window;
        line_.push_back(std::move(in));
        pumpSoon();
        return true;
    }

    // A button, the wheel or a move while input made before it waits: Qt makes its events now (or,
    // for a button the pointer device sent first, once the pointer it moves sends it too), and
    // they are held (hold) until its turn. What went at once lets its second sending go too.
    void pointerCame(const x11::Server::Pointer &p)
    {
        using Kind = x11::Server::Pointer::Kind;
        const auto same = [&p](const x11::Server::Pointer &q) {
            return q.time == p.time && q.kind == p.kind && q.button == p.button && q.fromDevice != p.fromDevice;
        };
        for (Input &i : line_) {
            if (i.kind == Input::Kind::Pointer && !i.paired && same(i.pointer)) {
                i.paired = true;
                madeSoon(i.id);
                return;
            }
        }
        if (const auto it = std::find_if(passed_.begin(), passed_.end(), same); it != passed_.end()) {
            passed_.erase(it);
            return;
        }
        if (!busy()) {
            passed_.push_back(p);
            if (passed_.size() > 16)
                passed_.pop_front();
            return;
        }
        Input in;
        in.kind = Input::Kind::Pointer;
        in.pointer = p;
        in.time = p.time;
        in.window = p.window;
        in.id = ++ids_;
        in.since.start();
        const quint64 id = in.id;
        line_.push_back(std::move(in));
        // Qt makes a button's events of the pointer's sending, the wheel's of the device's.
        if (!p.fromDevice || p.kind == Kind::Motion || isWheel(p.button))
            madeSoon(id);
    }

    static bool isWheel(quint32 button) { return button >= 4 && button <= 7; }

    // Qt delivers what it made of the event being read before what is posted now runs.
    void madeSoon(quint64 id)
    {
        QMetaObject::invokeMethod(this, [this, id] {
            for (Input &i : line_)
                if (i.id == id)
                    i.made = true;
            pumpSoon();
        }, Qt::QueuedConnection);
    }

    // Whether Qt makes `t` of the server's event `in` (a move of the pointer's move, a wheel of the
    // device's move or wheel button), and has not made it yet.
    static bool makes(const Input &in, QEvent::Type t)
    {
        using Kind = x11::Server::Pointer::Kind;
        const x11::Server::Pointer &p = in.pointer;
        const bool pointers = !p.fromDevice || in.paired;   // the pointer's own sending came
        const bool devices = p.fromDevice || in.paired;
        if (t == QEvent::MouseButtonDblClick)   // right after the press it doubles
            return !in.events.empty() && in.events.back().type() == QEvent::MouseButtonPress;
        if (!in.events.empty())
            return false;
        switch (t) {
        case QEvent::MouseButtonPress:
            return p.kind == Kind::Press && !isWheel(p.button) && pointers;
        case QEvent::MouseButtonRelease:
            return p.kind == Kind::Release && !isWheel(p.button) && pointers;
        case QEvent::MouseMove:
            return p.kind == Kind::Motion && pointers;
        default:   // the wheel: a move of the device's wheel, its button let go, or a core wheel button
            return (devices && (p.kind == Kind::Motion || (p.kind == Kind::Release && isWheel(p.button))))
                   || (p.kind == Kind::Press && isWheel(p.button) && !p.fromDevice);
        }
    }

    bool hold(QWindow *w, QPointerEvent *e)
    {
        for (Input &in : line_) {
            if (in.kind == Input::Kind::Pointer && in.time == quint32(e->timestamp()) && makes(in, e->type())) {
                in.events.emplace_back(w, e);
                e->accept();
                return true;
            }
        }
        return false;
    }

    // Something typed (or clicked) before now still waits: input that comes now waits behind it.
    bool busy() const { return !line_.empty() || state_ != State::Idle || keysHeld() > 0 || movesQueued() > 0; }

    // A window of the program gone from the server while it is still shown (another client, or the
    // server, destroyed it; the program destroys its own once hidden): what was typed for it is
    // dropped.
    void windowDestroyed(xcb_window_t window)
    {
        QWindow *w = x11::Server::windowOf(window);
        if (!w || !w->isVisible())
            return;
        gone_.push_back({w, window});
        std::erase_if(line_, [window](const Input &in) { return in.window == window; });
        if (state_ != State::Idle && (inFlight_.window == window || inFlightTo_ == w))
            state_ = State::Idle;
        pumpSoon();
    }

    bool isGone(QWindow *w)
    {
        std::erase_if(gone_, [](const Gone &g) { return !g.window; });
        return std::any_of(gone_.begin(), gone_.end(), [w](const Gone &g) {
            return g.window == w && w->handle() && xcb_window_t(w->winId()) == g.id;
        });
    }

    // Shown and still on the server.
    bool usable(QWindow *w) { return w && w->isVisible() && !isGone(w); }

    // The key or close handed back came back and Qt has it.
    void arrived()
    {
        state_ = State::Arrived;
        const quint64 id = ++arrivals_;
        // Qt has handled it by now. A key that made no key event here was taken by the input
        // method (a dead key, a step of a compose sequence: its letter comes as text), or Qt had
        // no window to give it to; a close made none either.
        QMetaObject::invokeMethod(this, [this, id] {
            if (state_ != State::Arrived || arrivals_ != id)
                return;
            // A key that reached a window a box opened over on its way, or one that lost the
            // keyboard meanwhile, was dropped by Qt, not taken: it goes again, to the window that
            // takes keys now (a window gone meanwhile takes its keys with it).
            if (inFlight_.kind == Input::Kind::Key && usable(inFlightTo_) && !takesKeys(inFlightTo_)) {
                state_ = State::Refused;
                again();
                return;
            }
            // Run from the event loop: what it ran is back to waiting already.
            state_ = State::Delivered;
            pump();
        }, Qt::QueuedConnection);
    }

    void delivered()
    {
        state_ = State::Delivered;
        // Runs once what it runs now is back in an event loop.
        QMetaObject::invokeMethod(this, [this] { pump(); }, Qt::QueuedConnection);
    }

    void again()
    {
        if (state_ != State::Refused)
            return;
        line_.push_front(inFlight_);
        state_ = State::Idle;
        pumpSoon();
    }

    // What the input ran is back in an event loop (the window's, or a box's it opened): the next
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
        if (!line_.empty() && state_ == State::Idle && !soon_) {
            soon_ = true;
            QTimer::singleShot(0, this, [this] {
                soon_ = false;
                pump();
            });
        }
        if ((!line_.empty() || state_ != State::Idle) && !tick_.isActive())
            tick_.start();
    }

    static bool inside(QWindow *w, const QWindow *modal)
    {
        for (; w; w = w->transientParent() ? w->transientParent() : w->parent())
            if (w == modal)
                return true;
        return false;
    }

    // `w` has the focus and no box or dialog blocks it.
    bool takesKeys(QWindow *w)
    {
        QWindow *modal = QGuiApplication::modalWindow();
        if (modal && !usable(modal))
            modal = nullptr;
        return usable(w) && w == QGuiApplication::focusWindow() && (!modal || inside(w, modal));
    }

    // The window the next key goes to: the one that has the focus, shown and not blocked by a box
    // or dialog. None while the window manager has not focused what opened or what is left, or
    // while another program has the keyboard.
    QWindow *target()
    {
        QWindow *focus = QGuiApplication::focusWindow();
        QWindow *modal = QGuiApplication::modalWindow();
        if (modal && !usable(modal))
            modal = nullptr;
        if (usable(focus) && (!modal || inside(focus, modal))) {
            waitingFocus_.invalidate();
            patient(false);
            return focus;
        }
        // The window manager is slow to focus a window of the program that opened (a box in
        // front, a window shown without it), or left the keyboard with no program at all: after a
        // moment the program asks for it itself. Never while another program's window has the
        // keyboard: what is typed there is that program's, and the keys waiting here wait until
        // the user gives the program's window the keyboard again.
        QWindow *opened = modal ? modal : lastUnfocused();
        QWindow *front = opened ? opened : lastShown();
        if (!front) {
            waitingFocus_.invalidate();
            return nullptr;
        }
        if (!waitingFocus_.isValid())
            waitingFocus_.start();
        if (waitingFocus_.elapsed() <= kFocusGrace)
            return nullptr;
        waitingFocus_.start();
        const x11::Server::Keyboard keyboard = server_.keyboard();
        patient(keyboard == x11::Server::Keyboard::OtherProgram);
        const bool wentWithOurs = ownWindowWent_.isValid() && ownWindowWent_.elapsed() < kWentWithOurs;
        if ((opened && keyboard != x11::Server::Keyboard::OtherProgram) || keyboard == x11::Server::Keyboard::Nowhere
            || (keyboard == x11::Server::Keyboard::OtherProgram && wentWithOurs))
            front->requestActivate();
        return nullptr;
    }

    // While another program has the keyboard the line looks now and then only (its window going
    // may leave the keyboard with none); the focus coming back wakes it at once.
    void patient(bool yes) { tick_.setInterval(yes ? 2 * kFocusGrace : 10); }

    QWindow *lastUnfocused()
    {
        for (auto it = unfocused_.rbegin(); it != unfocused_.rend(); ++it)
            if (usable(*it))
                return *it;
        return nullptr;
    }

    // A window that had the keyboard went: the one that comes in front takes it at once. Left to
    // the window manager, the keyboard stays a moment with no window of the program (on its own
    // window or the root), and keys typed then are lost, the more so on a loaded machine.
    void handFocusOn(QWindow *gone)
    {
        const xcb_window_t focus = server_.focus();
        // It had it; or the program had it last and the window manager has put it nowhere for now
        // (on its way to the window that went, before that was ever focused, or back from it).
        const bool hadIt = focus == xcb_window_t(gone->winId())
                           || ((lastActive_ == gone || QGuiApplication::focusWindow()) && server_.nowhere(focus));
        // The window manager may already have given the keyboard to whatever lies under a box or
        // dialog that went (another program's window beneath it): that was no choice of the
        // user's, who typed ahead for this program. For a moment the program may ask for the
        // window the box was over again.
        if ((hadIt || lastActive_ == gone) && usable(gone->transientParent()))
            ownWindowWent_.start();
        if (!hadIt)
            return;
        QWindow *next = gone->transientParent();
        if (!usable(next))
            next = lastShown();
        if (!next || next == gone || !next->handle())
            return;
        xcb_set_input_focus(server_.connection(), XCB_INPUT_FOCUS_PARENT, xcb_window_t(next->winId()), XCB_CURRENT_TIME);
        xcb_flush(server_.connection());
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
        while (!frontHistory_.empty() && !usable(frontHistory_.back()))
            frontHistory_.pop_back();
        if (!frontHistory_.empty())
            return frontHistory_.back().data();
        const QWindowList all = QGuiApplication::topLevelWindows();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (usable(*it) && isMainOrDialog(*it))
                return *it;
        return nullptr;
    }

    // No window of the program has been shown for a while, after one was: the input waiting (the
    // one on its way included) has nothing to take it and is dropped.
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
        // Run from the event loop: what the input delivered ran has gone back to waiting.
        if (state_ == State::Delivered)
            state_ = State::Idle;
        if ((!line_.empty() || state_ != State::Idle) && droppedForNoWindow())
            return;
        if (state_ == State::Sent && since_.elapsed() > kReturnLimit) {
            // Its window went before it came back: a key goes again, a close is given up.
            if (inFlight_.kind == Input::Kind::Key)
                line_.push_front(inFlight_);
            state_ = State::Idle;
        }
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
        switch (line_.front().kind) {
        case Input::Kind::Key:
            sendKey();
            break;
        case Input::Kind::Close:
            // The keys handed out before it and held for a move reach their fields first.
            if (keysHeld() == 0)
                sendClose();
            break;
        case Input::Kind::Pointer: {
            // A click the window manager took for itself never comes from the pointer: given up.
            Input &next = line_.front();
            if (!next.made && !next.paired && next.since.elapsed() > kPairLimit)
                next.made = true;
            if (next.made && keysHeld() == 0)
                deliverPointer();
            break;
        }
        }
    }

    void sendKey()
    {
        QWindow *to = target();
        if (!to)
            return;
        inFlight_ = line_.front();
        inFlightTo_ = to;
        line_.pop_front();
        xcb_key_press_event_t sent = inFlight_.key;
        sent.event = xcb_window_t(to->winId());
        sent.child = XCB_NONE;
        xcb_send_event(server_.connection(), false, sent.event, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&sent));
        xcb_flush(server_.connection());
        state_ = State::Sent;
        since_.start();
    }

    // The window manager's close goes back to the window it was for, still shown.
    void sendClose()
    {
        Input in = line_.front();
        line_.pop_front();
        QWindow *w = x11::Server::windowOf(in.window);
        if (!usable(w)) {
            pumpSoon();
            return;
        }
        in.close.response_type = XCB_CLIENT_MESSAGE;
        in.close.data.data32[3] = kCloseMark;
        inFlight_ = in;
        inFlightTo_ = w;
        xcb_send_event(server_.connection(), false, in.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&in.close));
        xcb_flush(server_.connection());
        state_ = State::Sent;
        since_.start();
    }

    // What Qt made of a button, the wheel or a move goes to its window now, as it would have then.
    void deliverPointer()
    {
        const Input in = std::move(line_.front());
        line_.pop_front();
        inFlight_ = Input{};
        inFlight_.kind = Input::Kind::Pointer;
        inFlightTo_ = nullptr;
        delivered();
        for (const x11::HeldPointer &p : in.events)
            p.deliver();
    }

    struct Gone {
        QPointer<QWindow> window;
        xcb_window_t id;
    };

    x11::Server server_;
    std::deque<Input> line_;
    Input inFlight_;
    QPointer<QWindow> inFlightTo_;
    QPointer<QWindow> lastActive_;   // the last window the program had the keyboard in
    State state_ = State::Idle;
    QElapsedTimer since_;
    QElapsedTimer waitingFocus_;
    QElapsedTimer ownWindowWent_;   // a window of the program that had the keyboard went
    std::vector<QPointer<QWindow>> frontHistory_;
    std::vector<QPointer<QWindow>> unfocused_;   // shown, and not focused since
    std::vector<Gone> gone_;
    std::deque<x11::Server::Pointer> passed_;   // the device's events that went at once, lately
    bool windowSeen_ = false;
    QElapsedTimer noWindowSince_;
    QTimer tick_;
    bool soon_ = false;
    int reposts_ = 0;
    int taken_ = 0;
    int wakeups_ = 0;
    quint64 ids_ = 0;
    quint64 arrivals_ = 0;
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

int x11KeysWakeups()
{
    return theKeys() ? theKeys()->wakeups() : 0;
}

void dropX11KeysTyped()
{
    if (theKeys())
        theKeys()->drop();
}

} // namespace rz::ui
