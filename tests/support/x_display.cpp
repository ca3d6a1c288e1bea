#include "tests/support/x_display.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace rz::test {

namespace {

// Starts `argv` as a child that ends with this program (also when it crashes); its output goes to
// the null device, except the descriptor `keep` (-1: none). 0 when it could not start.
int spawnChild(const std::vector<const char *> &argv, int keep)
{
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0)
        return pid < 0 ? 0 : int(pid);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent)
        _exit(1);   // the test program ended before the line above
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
    }
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keep)
            close(fd);
    execvp(argv[0], const_cast<char *const *>(argv.data()));
    _exit(127);
}

void endChild(int &pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    QElapsedTimer t;
    t.start();
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (t.elapsed() > 3000) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            break;
        }
        QThread::msleep(10);
    }
    pid = 0;
}

// Reads the display number the X server writes once it takes connections ("3\n").
QByteArray readDisplayNumber(int fd, int timeoutMs)
{
    QByteArray got;
    QElapsedTimer t;
    t.start();
    while (!got.endsWith('\n') && t.elapsed() < timeoutMs) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        char c[16];
        const ssize_t n = read(fd, c, sizeof c);
        if (n <= 0)
            break;
        got.append(c, n);
    }
    return got.endsWith('\n') ? got.trimmed() : QByteArray();
}

// Whether a window manager holds the screen's manager selection (it has taken the screen).
bool managerRunning(Display *d)
{
    const Atom wm = XInternAtom(d, "WM_S0", False);
    if (XGetSelectionOwner(d, wm) == None)
        return false;
    // ... and has said so on the root window, once set up (EWMH's supporting window).
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char *data = nullptr;
    const bool got = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, AnyPropertyType, &type, &format,
                                        &items, &left, &data) == Success && items > 0;
    if (data)
        XFree(data);
    return got;
}

// Whether the window manager has finished starting: a window mapped now gets the focus. One
// mapped while it still starts is taken as there before it and left without, so each probe that
// got none within a moment is put away and another one mapped.
bool focusesNewWindows(Display *d, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    bool focused = false;
    while (!focused && t.elapsed() < timeoutMs) {
        const Window probe = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 10, 10, 0, 0, 0);
        XWMHints hints{};
        hints.flags = InputHint;
        hints.input = True;
        XSetWMHints(d, probe, &hints);
        XMapWindow(d, probe);
        XSync(d, False);
        QElapsedTimer mapped;
        mapped.start();
        while (!focused && mapped.elapsed() < 300) {
            Window w = None;
            int revert = 0;
            XGetInputFocus(d, &w, &revert);
            focused = w == probe;
            if (!focused)
                QThread::msleep(10);
        }
        XDestroyWindow(d, probe);
        XSync(d, False);
    }
    return focused;
}

} // namespace

bool realWindows()
{
    return qgetenv("RZ_TEST_X") == "1";
}

XDisplay::~XDisplay()
{
    stop();
}

void XDisplay::stop()
{
    endChild(manager_);
    endChild(server_);
}

bool XDisplay::start()
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        error_ = QStringLiteral("no pipe for the X server");
        return false;
    }
    const QByteArray fd = QByteArray::number(pipeFds[1]);
    server_ = spawnChild({"Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1366x768x24", "-nolisten", "tcp",
                     "-noreset", nullptr},
                    pipeFds[1]);
    close(pipeFds[1]);
    const QByteArray number = server_ ? readDisplayNumber(pipeFds[0], 20000) : QByteArray();
    close(pipeFds[0]);
    if (number.isEmpty()) {
        error_ = QStringLiteral("the X server (Xvfb) did not start");
        stop();
        return false;
    }
    name_ = QLatin1Char(':') + QString::fromLatin1(number);
    qputenv("DISPLAY", name_.toLatin1());
    manager_ = spawnChild({"openbox", "--sm-disable", nullptr}, -1);
    Display *d = XOpenDisplay(name_.toLatin1().constData());
    bool managed = false;
    QElapsedTimer t;
    t.start();
    while (d && manager_ && !managed && t.elapsed() < 20000) {
        managed = managerRunning(d);
        if (!managed)
            QThread::msleep(20);
    }
    managed = managed && focusesNewWindows(d, 20000);
    if (d)
        XCloseDisplay(d);
    if (!managed) {
        error_ = QStringLiteral("the window manager (openbox) did not take the screen of %1").arg(name_);
        stop();
        return false;
    }
    return true;
}

} // namespace rz::test
