/*
 * Asks the window manager, through Qt's own xcb connection, to activate a window, and on request
 * waits until Qt and the X server agree that it has the keyboard.
 */
#include "tests/real_windows/x_activate.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace rz::test {

namespace {

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // The 0 asks the server to create the name if it is unknown. A failed request gives
    // XCB_ATOM_NONE, and xcb leaves the reply for the caller to free.
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// Whether the X server's keyboard focus is on `window` itself.
bool hasXFocus(xcb_connection_t *c, xcb_window_t window)
{
    xcb_get_input_focus_reply_t *r = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const bool on = r && r->focus == window;
    std::free(r);
    return on;
}

} // namespace

bool clerkActivates(QWidget *w)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // Its success also proves that `x11`, the connection and the window handle exist, so they are
    // used below without another check.
    if (!clerkPutsInFront(w))
        return false;
    xcb_connection_t *c = x11->connection();
    const auto window = xcb_window_t(w->windowHandle()->winId());
    // Qt learns of activation through events, which qWaitFor keeps processing.
    return QTest::qWaitFor([&] { return w->isActiveWindow() && hasXFocus(c, window); }, 10000);
}

bool clerkPutsInFront(QWidget *w)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !w->windowHandle())
        return false;
    xcb_connection_t *c = x11->connection();
    w->raise();
    const auto window = xcb_window_t(w->windowHandle()->winId());
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // _NET_ACTIVE_WINDOW from a pager (source 2): the user's own choice of window.
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = window;
    m.type = atom(c, "_NET_ACTIVE_WINDOW");
    m.data.data32[0] = 2;
    m.data.data32[1] = XCB_CURRENT_TIME;
    // Sent to the root window with these two masks, where a window manager listens for such
    // requests.
    xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&m));
    // xcb buffers requests, so without the flush the message could stay unsent.
    xcb_flush(c);
    return true;
}

} // namespace rz::test
