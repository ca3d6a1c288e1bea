#pragma once
// What the line of input typed ahead on X (x11_keys.h) asks the X server and reads in its events:
// who has the keyboard, which of the server's windows are the program's, the window manager's close
// and the pointer's events (a button, the wheel, a move) in the form the server sends them, core or
// XInput 2.
#include <QtGlobal>
#include <optional>

#include <xcb/xcb.h>

class QWindow;

namespace rz::ui::x11 {

class Server {
public:
    explicit Server(xcb_connection_t *connection);
    xcb_connection_t *connection() const { return connection_; }

    // Where the server's keyboard focus is.
    enum class Keyboard { Program, Nowhere, OtherProgram };
    Keyboard keyboard();
    // The window the server's keyboard focus is on (none, the root, a window).
    xcb_window_t focus();
    // The keyboard is with no program: none, the pointer's root, the root, or the window manager's
    // own window (the one it names on the root).
    bool nowhere(xcb_window_t focus);

    // The program's window of that X window, else null.
    static QWindow *windowOf(xcb_window_t window);

    // A button pressed or released (the wheel's included) or the pointer moved: its server time, the
    // window it was sent to, which of the three, its button, and whether the pointer device itself
    // sent it (XInput 2 sends a press both from the device and from the pointer it moves, the
    // screen's; a window manager that grabs the button to see the click first holds the second
    // one back until it lets the click go, while keys typed meanwhile go on).
    struct Pointer {
        enum class Kind { Press, Release, Motion };
        quint32 time;
        xcb_window_t window;
        Kind kind;
        quint32 button;
        bool fromDevice;
    };
    std::optional<Pointer> pointer(const xcb_generic_event_t *e) const;
    // Whether it is the window manager's close of a window (WM_DELETE_WINDOW).
    bool isClose(const xcb_client_message_event_t *m) const;

private:
    xcb_atom_t intern(const char *name, bool onlyIfExists);

    xcb_connection_t *connection_;
    xcb_atom_t wmProtocols_ = XCB_ATOM_NONE;
    xcb_atom_t wmDelete_ = XCB_ATOM_NONE;
    xcb_atom_t wmCheck_ = XCB_ATOM_NONE;   // _NET_SUPPORTING_WM_CHECK, once a window manager set it
    quint8 xinput_ = 0;                    // XInput's major opcode, 0 without it
};

} // namespace rz::ui::x11
