#pragma once
// Real windows for a test program: a run whose environment has RZ_TEST_X=1 (the XWINDOWS runs of
// rz_test, cmake/Rz.cmake) gets an X server of its own (Xvfb at 1366x768 on a free display, no TCP)
// with a window manager (openbox) that has taken the screen, before its QApplication is made;
// DISPLAY names it. Two programs never share a display: ctest runs them side by side and one would
// take the other's keys. Both are ended when the program ends, also when it fails or crashes.
#include <QString>

namespace rz::test {

// True in a run in real windows (RZ_TEST_X=1).
bool realWindows();

class XDisplay {
public:
    XDisplay() = default;
    XDisplay(const XDisplay &) = delete;
    XDisplay &operator=(const XDisplay &) = delete;
    // Ends the window manager and the X server.
    ~XDisplay();

    // Starts the X server and the window manager and sets DISPLAY. False (with the reason in
    // error()) when one of them did not start.
    bool start();
    QString error() const { return error_; }
    // The display's name (":3").
    QString name() const { return name_; }

private:
    void stop();

    int server_ = 0;    // the X server's process id
    int manager_ = 0;   // the window manager's
    QString name_;
    QString error_;
};

} // namespace rz::test
