/*
 * Finds out who holds the X server's keyboard and turns raw pointer and close events into plain
 * values. The constructor asks the server for the atoms and the XInput opcode that isClose() and
 * pointer() compare with later, so reading an event needs no round trip. keyboard() does ask: it
 * takes focus() and sorts the answer through windowOf() and nowhere(). Replies are heap blocks
 * from xcb, released here with std::free, which accepts the null of a failed request.
 */
#include "platform/ui/x11_server.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace rz::ui::x11 {

namespace {

// An XInput 2 device event (a button, a move) as the connection gives it: the server's first 32
// bytes, the sequence number the connection puts after them, then the rest.
struct XiDeviceEvent {
    quint8 responseType;
    quint8 extension;
    quint16 sequence;
    quint32 length;
    quint16 eventType;
    quint16 device;
    quint32 time;
    quint32 detail;
    xcb_window_t root;
    xcb_window_t event;
    xcb_window_t child;
    quint32 fullSequence;
    qint32 rootX, rootY, eventX, eventY;
    quint16 buttonsLength;
    quint16 valuatorsLength;
    quint16 source;
};
// 32 bytes from the server, 4 of sequence number, 16 of coordinates and 4 of lengths make 56; with
// any other layout, source would be read from the wrong bytes.
static_assert(offsetof(XiDeviceEvent, source) == 56, "an XInput 2 device event's layout");

constexpr quint16 kXiButtonPress = 4;
constexpr quint16 kXiButtonRelease = 5;
constexpr quint16 kXiMotion = 6;

} // namespace

Server::Server(xcb_connection_t *connection) : connection_(connection)
{
    wmProtocols_ = intern("WM_PROTOCOLS", false);
    wmDelete_ = intern("WM_DELETE_WINDOW", false);
    static constexpr char kXInput[] = "XInputExtension";
    xcb_query_extension_reply_t *xi =
        xcb_query_extension_reply(connection_, xcb_query_extension(connection_, sizeof kXInput - 1, kXInput), nullptr);
    // Without the extension the opcode stays 0, and pointer() then refuses every generic event.
    if (xi && xi->present)
        xinput_ = xi->major_opcode;
    std::free(xi);
}

xcb_atom_t Server::intern(const char *name, bool onlyIfExists)
{
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, onlyIfExists, quint16(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(atom);
    return a;
}

xcb_window_t Server::focus()
{
    xcb_get_input_focus_reply_t *reply = xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr);
    // A failed request counts as no focus, which keyboard() reports as Nowhere.
    const xcb_window_t f = reply ? reply->focus : xcb_window_t(XCB_NONE);
    std::free(reply);
    return f;
}

Server::Keyboard Server::keyboard()
{
    const xcb_window_t f = focus();
    if (windowOf(f))
        return Keyboard::Program;
    return nowhere(f) ? Keyboard::Nowhere : Keyboard::OtherProgram;
}

QWindow *Server::windowOf(xcb_window_t window)
{
    if (window == XCB_NONE)
        return nullptr;
    const QWindowList ours = QGuiApplication::allWindows();
    // handle() is tested first because winId() would create the native window of one that has none
    // yet.
    for (QWindow *w : ours)
        if (w->handle() && xcb_window_t(w->winId()) == window)
            return w;
    return nullptr;
}

bool Server::nowhere(xcb_window_t focus)
{
    if (focus == XCB_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return true;
    if (windowOf(focus))
        return false;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    if (!screen)
        return false;
    if (focus == screen->root)
        return true;
    // Asked again on later calls until the atom exists, since a window manager may start after the
    // program. Once found the atom is kept, but the property is read anew each time.
    if (wmCheck_ == XCB_ATOM_NONE)
        wmCheck_ = intern("_NET_SUPPORTING_WM_CHECK", true);
    if (wmCheck_ == XCB_ATOM_NONE)
        return false;
    xcb_get_property_reply_t *prop = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, false, screen->root, wmCheck_, XCB_ATOM_WINDOW, 0, 1), nullptr);
    bool wm = false;
    if (prop && xcb_get_property_value_length(prop) >= int(sizeof(xcb_window_t)))
        wm = *static_cast<const xcb_window_t *>(xcb_get_property_value(prop)) == focus;
    std::free(prop);
    return wm;
}

std::optional<Server::Pointer> Server::pointer(const xcb_generic_event_t *e) const
{
    // The top bit only marks an event sent by another client: 0x84 and 0x04 are both a button
    // press.
    switch (e->response_type & 0x7f) {
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
    case XCB_MOTION_NOTIFY: {
        // A move has a button's layout.
        const auto *b = reinterpret_cast<const xcb_button_press_event_t *>(e);
        const quint8 type = e->response_type & 0x7f;
        const auto kind = type == XCB_BUTTON_PRESS     ? Pointer::Kind::Press
                          : type == XCB_BUTTON_RELEASE ? Pointer::Kind::Release
                                                       : Pointer::Kind::Motion;
        // A core move's detail is a hint, not a button, hence 0; core events do not name their
        // device, so fromDevice is false.
        return Pointer{b->time, b->event, kind, kind == Pointer::Kind::Motion ? 0u : b->detail, false};
    }
    case XCB_GE_GENERIC: {
        const auto *xi = reinterpret_cast<const XiDeviceEvent *>(e);
        if (xinput_ == 0 || xi->extension != xinput_)
            return std::nullopt;
        if (xi->eventType != kXiButtonPress && xi->eventType != kXiButtonRelease && xi->eventType != kXiMotion)
            return std::nullopt;
        const auto kind = xi->eventType == kXiButtonPress ? Pointer::Kind::Press
                          : xi->eventType == kXiButtonRelease ? Pointer::Kind::Release : Pointer::Kind::Motion;
        // device is the one the event is reported for, source the one that made it: 10 and 10 give
        // true, pointer 2 moved by device 10 gives false.
        return Pointer{xi->time, xi->event, kind, kind == Pointer::Kind::Motion ? 0u : xi->detail, xi->device == xi->source};
    }
    default:
        return std::nullopt;
    }
}

bool Server::isClose(const xcb_client_message_event_t *m) const
{
    // Format 32 is what makes data32[0] meaningful. The last test matters when interning failed:
    // both atoms would be 0, and a message of zeros would pass for a close.
    return m->type == wmProtocols_ && m->format == 32 && m->data.data32[0] == wmDelete_ && wmDelete_ != XCB_ATOM_NONE;
}

} // namespace rz::ui::x11
