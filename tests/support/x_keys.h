#pragma once
// Keys typed through the X server in a run in real windows (x_display.h): what the program gets is
// what a clerk's keyboard sends, delivered by the window system to whichever window has the focus
// when each key arrives.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace rz::test {

// Types `keys` (the notation of keys.h strokes(): text, "\r" Enter, {Alt+B}, {Ins}, {F2}, ...) as
// ONE burst through the X server (XTest), with no wait between two keys: every key pressed and
// released, its modifiers pressed around it, upper case and accented letters included. {Wait}
// splits the burst: the keys after it go once the program has taken those before it and waits
// for the user (x_burst.h), also while a box or screen they opened runs its own loop; xType
// returns once the last part is typed. Does not wait for the program: xSettle() does.
void xType(const QString &keys);

// `text` as a Portuguese keyboard types it, in the notation of xType: each letter with an acute,
// grave, tilde or circumflex accent as its dead key and then the letter ("{DeadTilde}a" for "ã");
// the cedilla's letters (ç) on a key of their own.
QString deadKeys(const QString &text);

// The X server's keyboard layout from now on, as setxkbmap sets it ("pt", "us"); returns once the
// program has had the time to read the new map. False when setxkbmap failed.
bool xUseLayout(const QString &layout);

// A click of `button` on `w` through the X server: the pointer moved to `at` (the middle of `w`
// when not given), the button pressed and released. As xType, it does not wait for the program.
void xClick(QWidget *w, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint());

// The wheel turned `steps` notches over the middle of `w` through the X server (up when positive).
void xWheel(QWidget *w, int steps);

// Another X client (the test's own connection) destroys the X window of `w`: the window gone
// without a close, as when the server loses it.
void xDestroyFromOutside(QWidget *w);

// The program is not waiting for the user yet: a key typed is not read from the server, is held
// (platform/ui type_ahead.h) or waits to be handed out (x11_keys.h), or a window is opening.
bool xBusy();
// What keeps xBusy() true, in words (a stalled test's trail).
QString xBusyWhy();
// Milliseconds since a window of the program last received a key.
qint64 xSinceLastKey();

// Returns once the program has taken every key typed: the X server delivered them, none is held
// by the program (platform/ui type_ahead.h, x11_keys.h) and no window is still opening, for a
// quiet interval of `quietMs` with no key handled. False when that did not come within
// `timeoutMs`.
bool xSettle(int quietMs = 300, int timeoutMs = 30000);

// Key events the program's windows have received since the program started (a test's check that
// its keys arrived).
int xKeysReceived();

// Waits (up to `timeoutMs`) until the program has read from the X server every key event typed
// so far (when it takes them itself, x11_keys.h); false when some were not read by then.
bool xKeysRead(int timeoutMs = 5000);

// While one lives, each box or dialog the program opens (a modal window) is kept in `shown` (a
// box's message, else its title), as it is shown however soon keys typed ahead close it, and, when `answer` is given, gets those keys typed (xType) once
// the window manager gave it the focus: keys typed after it appeared. One still open `stuckMs`
// after its last key arrived is closed and counted in `stuck`, so that a window that waits for
// keys that never come fails the test instead of hanging it.
class XBoxes : public QObject {
public:
    explicit XBoxes(const QString &answer = QString(), int stuckMs = 3000);
    QStringList shown;
    int stuck = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void look();
    void name();   // the windows shown since: their message or title, once they have one

    QList<std::pair<QPointer<QWidget>, qsizetype>> unnamed_;

    QString answer_;
    int stuckMs_;
    QTimer tick_;
    QPointer<QWidget> current_;
    bool answered_ = false;
    QElapsedTimer since_;
};

// While one lives, a window of another X client (the test's own connection) is shown. Unmanaged:
// no window manager between it and the keyboard, take() gives it the keyboard, as another
// program's window that comes in front does. Managed: a window the window manager focuses as it
// opens (another program started meanwhile), typed() says what was typed into it.
class XOtherWindow {
public:
    enum class Kind { Unmanaged, Managed };
    explicit XOtherWindow(Kind kind = Kind::Unmanaged);
    ~XOtherWindow();
    void take();
    // The keyboard back to `to`'s window, as the clerk's click on it gives it.
    static void giveBack(QWidget *to);
    // Whether the X server's keyboard focus is on it.
    bool hasKeyboard() const;
    // Types `keys` (xType) for it while it has the keyboard: they are its, never the program's.
    void type(const QString &keys);
    // The text of the keys typed into it so far.
    QString typed();
    // Destroys it now (the program closed).
    void close();

private:
    unsigned long window_ = 0;
    QString typed_;
};

// While one lives, each key the program's focused widget receives from the X server (its key or
// text, then window/widget) and each box or dialog shown, in order: what a failing test says.
class XKeyTrail : public QObject {
public:
    XKeyTrail();
    QStringList lines;
    QString text() const { return lines.join(QLatin1Char('\n')); }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
};

} // namespace rz::test
