/*
 * Types keys and works the mouse through the X server's XTest extension, on a connection of its
 * own, and tells when the program has dealt with the keys. xType turns text into strokes; fake
 * looks each one up in XKeyboard's copy of the server's map, queues its events and adds them to
 * typedEvents. xBusy compares that total with what the program has read, and xSettle and XBurst
 * wait on it, together with KeyWatch's clock of the last key received. XBoxes answers or closes
 * modal windows, XOtherWindow plays another program's window, and XKeyTrail notes which widget got
 * each key.
 */
#include "tests/support/x_keys.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QWindow>

#include "platform/ui/type_ahead.h"
#include "platform/ui/x11_keys.h"
#include "tests/support/keys.h"
#include "tests/support/x_burst.h"

// Xlib's names (KeyPress, None, Bool...) meet Qt's: this file compiles outside the batches
// (RZ_UNITY_APART) and includes them last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#undef KeyPress
#undef KeyRelease
#include <algorithm>
#include <map>
#include <vector>

namespace rz::test {

namespace {

// Counts the key events the program's windows receive and when the last one came.
class KeyWatch : public QObject {
public:
    int received = 0;
    QElapsedTimer since;

    // Made on first use, which must come after the QApplication exists, since the filter is
    // installed on it. The clock starts here, so before the first key it tells the time since this
    // call.
    static KeyWatch &instance()
    {
        static KeyWatch *one = [] {
            auto *w = new KeyWatch;
            w->since.start();
            qApp->installEventFilter(w);
            return w;
        }();
        return *one;
    }

    // A key from the window system reaches the QWindow first and is then handed on to widgets;
    // counting at the window alone counts it once. Returning false lets the event go on untouched.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) && e->spontaneous() && o->isWindowType()) {
            ++received;
            since.restart();
        }
        return false;
    }
};

// The test's own connection to the X server, its keyboard map, and keycodes lent to keysyms the
// layout lacks (kept while the program's display lives: a key still waiting in the program is
// read with the map of when it was typed).
class XKeyboard {
public:
    static XKeyboard &instance()
    {
        static XKeyboard one;
        return one;
    }
    Display *display() const { return d_; }
    // The server's map changed as a whole (another layout): read again, no keycode lent.
    void reload()
    {
        // An empty map makes the next find() read it from the server again.
        map_.clear();
        if (d_)
            XDisplayKeycodes(d_, &min_, &max_);
    }

    // The keycode of `sym` and whether Shift takes it there.
    bool find(KeySym sym, KeyCode &code, bool &shift)
    {
        if (!d_)
            return false;
        load();
        // Only the plain and the Shift level are searched. With a row of a, A the keysym A is
        // found at level 1, so Shift is needed; a keysym that sits only further along the row, as
        // those reached with AltGr do, is lent a keycode instead.
        for (int kc = min_; kc <= max_; ++kc) {
            for (int level = 0; level < 2 && level < perCode_; ++level) {
                if (map_[size_t((kc - min_) * perCode_ + level)] == sym) {
                    code = KeyCode(kc);
                    shift = level == 1;
                    return true;
                }
            }
        }
        return lend(sym, code, shift);
    }

private:
    // Connects to the display DISPLAY names, so the first use must come after that is set. Without
    // a connection the functions that need one do nothing, and this warning is the only one.
    XKeyboard() : d_(XOpenDisplay(nullptr))
    {
        if (!d_)
            qWarning("xType: no X display (%s)", qgetenv("DISPLAY").constData());
        else
            XDisplayKeycodes(d_, &min_, &max_);
    }

    void load()
    {
        if (!map_.empty())
            return;
        // Xlib allocates the array; it is copied and then given back with XFree.
        KeySym *m = XGetKeyboardMapping(d_, KeyCode(min_), max_ - min_ + 1, &perCode_);
        map_.assign(m, m + (max_ - min_ + 1) * perCode_);
        XFree(m);
    }

    // Gives a keycode that has no keysym the letter (its lower and upper case).
    bool lend(KeySym sym, KeyCode &code, bool &shift)
    {
        KeySym lower = sym, upper = sym;
        XConvertCase(sym, &lower, &upper);
        for (int kc = max_; kc >= min_; --kc) {
            // A keycode is spare only when its whole row is empty; one with a keysym at any level
            // belongs to the layout or was lent before.
            bool empty = true;
            for (int level = 0; level < perCode_; ++level)
                empty = empty && map_[size_t((kc - min_) * perCode_ + level)] == NoSymbol;
            if (!empty)
                continue;
            std::vector<KeySym> syms(size_t(perCode_), NoSymbol);
            syms[0] = lower;
            if (perCode_ > 1)
                syms[1] = upper;
            // This changes the map for every client of the server. The sync has it carried out
            // before any key is typed with it.
            XChangeKeyboardMapping(d_, kc, perCode_, syms.data(), 1);
            XSync(d_, False);
            // The copy is kept in step, so the same letter, or its other case, is found next time
            // without using up another keycode: after é is lent, É is there at level 1.
            std::copy(syms.begin(), syms.end(), map_.begin() + (kc - min_) * perCode_);
            code = KeyCode(kc);
            shift = sym != lower;
            return true;
        }
        qWarning("xType: no spare keycode for keysym 0x%lx", sym);
        return false;
    }

    Display *d_ = nullptr;
    int min_ = 0, max_ = 0, perCode_ = 0;
    // One row of perCode_ keysyms for each keycode from min_ on: with min_ 8 and 7 to a row,
    // keycode 10 with Shift is at (10 - 8) * 7 + 1 = 15. Empty until load().
    std::vector<KeySym> map_;
};

KeySym keysymOf(QChar c)
{
    switch (c.unicode()) {
    case '\r':
    case '\n':
        return XK_Return;
    case '\t':
        return XK_Tab;
    case '\b':
        return XK_BackSpace;
    case 0x1b:
        return XK_Escape;
    default:
        break;
    }
    // So é (0xE9) stays 0xE9 and the euro sign (0x20AC) becomes 0x10020AC. A layout that lists a
    // character under an older keysym does not match, and find() lends a keycode for it.
    const uint u = c.unicode();
    // Latin-1's keysyms are its code points; the others are Unicode's plus 0x1000000.
    return (u >= 0x20 && u <= 0x7e) || (u >= 0xa0 && u <= 0xff) ? KeySym(u) : KeySym(0x1000000 + u);
}

KeySym keysymOf(Qt::Key k)
{
    // Backtab is the Tab key here; fake() adds the Shift.
    static const QHash<int, KeySym> named = {
        {Qt::Key_Insert, XK_Insert}, {Qt::Key_Escape, XK_Escape}, {Qt::Key_Delete, XK_Delete},
        {Qt::Key_Tab, XK_Tab},       {Qt::Key_Backtab, XK_Tab},   {Qt::Key_Up, XK_Up},
        {Qt::Key_Down, XK_Down},     {Qt::Key_Left, XK_Left},     {Qt::Key_Right, XK_Right},
        {Qt::Key_Home, XK_Home},     {Qt::Key_End, XK_End},       {Qt::Key_PageUp, XK_Page_Up},
        {Qt::Key_PageDown, XK_Page_Down}, {Qt::Key_Space, XK_space}, {Qt::Key_Return, XK_Return},
        {Qt::Key_Backspace, XK_BackSpace}, {Qt::Key_Menu, XK_Menu}, {Qt::Key_Dead_Acute, XK_dead_acute}, {Qt::Key_Dead_Grave, XK_dead_grave},
        {Qt::Key_Dead_Tilde, XK_dead_tilde}, {Qt::Key_Dead_Circumflex, XK_dead_circumflex}, {Qt::Key_Multi_key, XK_Multi_key},
    };
    if (named.contains(k))
        return named.value(k);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return XK_F1 + (k - Qt::Key_F1);
    // Letters give the lower-case keysym, so Shift is pressed only when the stroke asks for it.
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return XK_a + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return XK_0 + (k - Qt::Key_0);
    return NoSymbol;
}

// The key events typed through the server so far, each press and release one.
int &typedEvents()
{
    // Handed out by reference: fake() adds to it and XOtherWindow::type() sets it back.
    static int n = 0;
    return n;
}

// Presses and releases `s` with its modifiers around it (no request sent yet).
void fake(const Stroke &s)
{
    XKeyboard &kb = XKeyboard::instance();
    Display *d = kb.display();
    // A stroke with a character is typed by that character; its key counts only when there is
    // none.
    const KeySym sym = s.ch.isNull() ? keysymOf(s.key) : keysymOf(s.ch);
    KeyCode code = 0;
    bool shift = false;
    if (sym == NoSymbol || !kb.find(sym, code, shift)) {
        qWarning("xType: no key for %s", qPrintable(s.ch.isNull() ? QKeySequence(s.key).toString() : QString(s.ch)));
        return;
    }
    std::vector<KeySym> mods;
    if (s.mods & Qt::ControlModifier)
        mods.push_back(XK_Control_L);
    if (s.mods & Qt::AltModifier)
        mods.push_back(XK_Alt_L);
    // Shift may be wanted by the layout, the stroke or Backtab, and is pressed once however many
    // of them ask.
    if (shift || (s.mods & Qt::ShiftModifier) || s.key == Qt::Key_Backtab)
        mods.push_back(XK_Shift_L);
    std::vector<KeyCode> modCodes;
    for (KeySym m : mods) {
        KeyCode mc = 0;
        bool unused = false;
        if (kb.find(m, mc, unused))
            modCodes.push_back(mc);
    }
    // The window manager takes Alt+F4 (its close): the program reads only the Alt.
    const bool managers = s.key == Qt::Key_F4 && s.mods == Qt::AltModifier;
    // Must match what the program will read, or xBusy() never ends. Ctrl+A adds 2 * (1 + 1) = 4;
    // Alt+F4 adds 2 * (1 + 0) = 2.
    typedEvents() += 2 * int(modCodes.size() + (managers ? 0 : 1));
    for (KeyCode mc : modCodes)
        XTestFakeKeyEvent(d, mc, True, CurrentTime);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    // Released in the reverse order, after the key itself, so that the key's press and release
    // both carry the modifiers.
    for (auto it = modCodes.rbegin(); it != modCodes.rend(); ++it)
        XTestFakeKeyEvent(d, *it, False, CurrentTime);
}

bool isWait(const Stroke &s)
{
    return s.ch.isNull() && s.key == Qt::Key_unknown;
}

// A modal window is shown but the window system has not given it the focus yet.
bool windowOpening()
{
    QWindow *modal = QGuiApplication::modalWindow();
    if (!modal || !modal->isVisible())
        return false;
    // The focus may lie in a window that belongs to the modal one, so its chain of parents is
    // followed; no focus window at all counts as still opening.
    for (QWindow *w = QGuiApplication::focusWindow(); w; w = w->transientParent())
        if (w == modal)
            return false;
    return true;
}

} // namespace

void xType(const QString &keys)
{
    // Made before the first key goes out, so that this one is counted too.
    KeyWatch::instance();
    Display *d = XKeyboard::instance().display();
    if (!d)
        return;
    const QList<Stroke> all = strokes(keys);
    if (std::any_of(all.begin(), all.end(), isWait)) {
        // XBurst splits at {Wait} and calls xType for each part, which then takes the plain way
        // below. Unlike that way, this one runs the event loop and returns only when the parts are
        // typed or the time is up.
        XBurst burst(keys);
        if (!burst.typeAll())
            qWarning("xType: the program was not quiet for the keys after a {Wait} within a minute");
        return;
    }
    for (const Stroke &s : all)
        fake(s);
    // Requests can sit in Xlib's buffer; without this they would go out only with some later call.
    XFlush(d);
}

QString deadKeys(const QString &text)
{
    static const QHash<ushort, QString> dead = {
        {0x301, QStringLiteral("{DeadAcute}")}, {0x300, QStringLiteral("{DeadGrave}")},
        {0x303, QStringLiteral("{DeadTilde}")}, {0x302, QStringLiteral("{DeadCircumflex}")},
    };
    QString out;
    for (const QChar c : text) {
        // Decomposed, á is a and U+0301, which gives {DeadAcute}a: the mark comes second in
        // Unicode but is typed first. ç also has two parts, but its mark is not in the table, so
        // it stays as it is.
        const QString parts = QString(c).normalized(QString::NormalizationForm_D);
        if (parts.size() == 2 && dead.contains(parts.at(1).unicode()))
            out += dead.value(parts.at(1).unicode()) + parts.at(0);
        else
            out += c == QLatin1Char('{') ? QStringLiteral("{{") : QString(c);
    }
    return out;
}

bool xUseLayout(const QString &layout)
{
    Display *d = XKeyboard::instance().display();
    if (!d)
        return false;
    const QString display = QString::fromLatin1(qgetenv("DISPLAY"));
    // Anything but 0 means failure, a setxkbmap that could not be started included.
    const int exit = QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("-display"), display, layout});
    // The old copy would give the old layout's keycodes.
    XKeyboard::instance().reload();
    XSync(d, False);
    // The program reads the new map as it comes (the server's notice of it).
    QTest::qWait(300);
    return exit == 0;
}

void xClick(QWidget *w, Qt::MouseButton button, QPoint at)
{
    Display *d = XKeyboard::instance().display();
    if (!d)
        return;
    // A null point, which (0, 0) also is, stands for the middle of the widget.
    const QPoint global = w->mapToGlobal(at.isNull() ? w->rect().center() : at);
    // X numbers the buttons 1 left, 2 middle, 3 right; any other Qt button is sent as the left
    // one.
    const unsigned int number = button == Qt::MiddleButton ? 2 : button == Qt::RightButton ? 3 : 1;
    // A button event happens where the pointer is, so the move goes first; -1 keeps it on the
    // pointer's current screen.
    XTestFakeMotionEvent(d, -1, global.x(), global.y(), CurrentTime);
    XTestFakeButtonEvent(d, number, True, CurrentTime);
    XTestFakeButtonEvent(d, number, False, CurrentTime);
    XFlush(d);
}

void xWheel(QWidget *w, int steps)
{
    Display *d = XKeyboard::instance().display();
    if (!d)
        return;
    const QPoint global = w->mapToGlobal(w->rect().center());
    XTestFakeMotionEvent(d, -1, global.x(), global.y(), CurrentTime);
    // In X a wheel notch is a click of button 4 (up) or 5 (down): -3 gives three clicks of button
    // 5, and 0 only moves the pointer.
    for (int i = 0; i < qAbs(steps); ++i) {
        XTestFakeButtonEvent(d, steps > 0 ? 4 : 5, True, CurrentTime);
        XTestFakeButtonEvent(d, steps > 0 ? 4 : 5, False, CurrentTime);
    }
    XFlush(d);
}

void xDestroyFromOutside(QWidget *w)
{
    Display *d = XKeyboard::instance().display();
    if (!d || !w->windowHandle())
        return;
    // Done over the test's connection, so Qt learns of it only from the server. A widget with no
    // native window yet was left alone above.
    XDestroyWindow(d, Window(w->windowHandle()->winId()));
    XSync(d, False);
}

bool xBusy()
{
    // Every key typed read from the server (when the program takes them itself), none waiting in
    // its line or held for a move, no window opening.
    const int taken = rz::ui::x11KeysTaken();
    // A negative count means the program does not take the keys itself, and the comparison is left
    // out. After Ctrl+A alone, 3 events read of 4 is still busy.
    return (taken >= 0 && taken < typedEvents()) || rz::ui::keysHeld() > 0 || rz::ui::x11KeysWaiting() > 0 || windowOpening();
}

QString xBusyWhy()
{
    QWindow *modal = QGuiApplication::modalWindow();
    QWindow *focus = QGuiApplication::focusWindow();
    // The numbers go in first and the three texts in a single call, so that a title containing
    // something like %7 is not taken for a place to fill.
    return QStringLiteral("%1 of %2 key events typed read by the program, %3 held, %4 waiting in its line, %5 (modal %6, the focus on %7)")
        .arg(rz::ui::x11KeysTaken())
        .arg(typedEvents())
        .arg(rz::ui::keysHeld())
        .arg(rz::ui::x11KeysWaiting())
        .arg(windowOpening() ? QStringLiteral("a window opening") : QStringLiteral("no window opening"),
             modal ? modal->objectName() + QLatin1Char('/') + modal->title() : QStringLiteral("none"),
             focus ? focus->objectName() + QLatin1Char('/') + focus->title() : QStringLiteral("no window"));
}

qint64 xSinceLastKey()
{
    return KeyWatch::instance().since.elapsed();
}

bool xSettle(int quietMs, int timeoutMs)
{
    KeyWatch &watch = KeyWatch::instance();
    if (Display *d = XKeyboard::instance().display())
        XSync(d, False);   // the server has sent every key to the program
    QElapsedTimer total;
    total.start();
    QElapsedTimer quiet;
    quiet.start();
    while (total.elapsed() < timeoutMs) {
        QTest::qWait(10);
        // Windows put away with deleteLater() are really gone before the test looks again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (xBusy())
            quiet.restart();
        // Two clocks must both run out: the time since xBusy() was last true and the time since a
        // key last reached a window. A key arriving late therefore starts the wait anew.
        if (quiet.elapsed() >= quietMs && watch.since.elapsed() >= quietMs)
            return true;
    }
    return false;
}

bool xKeysRead(int timeoutMs)
{
    if (Display *d = XKeyboard::instance().display())
        XSync(d, False);
    QElapsedTimer t;
    t.start();
    // Less than xSettle() asks: keys may still wait in the program's line or be held. When the
    // program does not take the keys itself the count is negative and this is true at once.
    while (rz::ui::x11KeysTaken() >= 0 && rz::ui::x11KeysTaken() < typedEvents()) {
        if (t.elapsed() >= timeoutMs)
            return false;
        QTest::qWait(1);
    }
    return true;
}

int xKeysReceived()
{
    // Presses and releases both count, from KeyWatch's first use on, so a test compares the number
    // before and after.
    return KeyWatch::instance().received;
}

// Works in two ways: the event filter records modal windows as they show, and the timer, which
// also runs inside a window's own loop, answers the active one or closes it when it is stuck.
XBoxes::XBoxes(const QString &answer, int stuckMs) : answer_(answer), stuckMs_(stuckMs)
{
    KeyWatch::instance();
    qApp->installEventFilter(this);
    connect(&tick_, &QTimer::timeout, this, [this] { look(); });
    tick_.start(20);
}

bool XBoxes::eventFilter(QObject *o, QEvent *e)
{
    // Taken as it shows (a box the keys typed ahead answer may live less than a tick), and named
    // once its own show has run (a screen names itself there) or at the latest as it goes.
    if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && o->isWidgetType()) {
        auto *w = static_cast<QWidget *>(o);
        if (w->isWindow() && w->isModal()) {
            name();
            if (e->type() == QEvent::Show) {
                // The index is taken before the empty entry is added, so it points at that entry:
                // the first window gets 0. name() fills it in later, and the order of showing is
                // kept.
                unnamed_.append({QPointer<QWidget>(w), shown.size()});
                shown << QString();
                QTimer::singleShot(0, this, [this] { name(); });
            }
        }
    }
    return false;
}

void XBoxes::name()
{
    // Filled in again at each call while the window is visible, so a title or text changed
    // meanwhile still gets into the list. One already deleted keeps the last name it had.
    for (const auto &[w, at] : std::as_const(unnamed_)) {
        if (!w)
            continue;
        auto *box = qobject_cast<QMessageBox *>(w.data());
        if (at < shown.size())
            shown[at] = box ? box->text() : w->windowTitle();
    }
    unnamed_.erase(std::remove_if(unnamed_.begin(), unnamed_.end(), [](const auto &u) { return !u.first || !u.first->isVisible(); }),
                   unnamed_.end());
}

void XBoxes::look()
{
    name();
    QWidget *m = QApplication::activeModalWidget();
    if (!m || !m->isVisible())
        return;
    // A window in front again after another closed over it counts as new and is answered again.
    if (m != current_) {
        current_ = m;
        answered_ = false;
        since_.start();
    }
    // Typed keys go to whichever window has the focus; sent any earlier, the answer would land in
    // the window below. The clock starts over so that the answer has its full time to work.
    if (!answer_.isEmpty() && !answered_ && m->windowHandle() && QGuiApplication::focusWindow() == m->windowHandle()) {
        answered_ = true;
        xType(answer_);
        since_.start();
        return;
    }
    // Stuck only when the window has had its time, no key has come for as long, and none waits in
    // the program's line.
    if (since_.elapsed() > stuckMs_ && KeyWatch::instance().since.elapsed() > stuckMs_
        && rz::ui::x11KeysWaiting() == 0) {
        ++stuck;
        qWarning("a window waited for keys that never came: %s", qPrintable(shown.last()));
        // Named with its class, the call goes past an override of done() that might ask something
        // or refuse to close.
        if (auto *d = qobject_cast<QDialog *>(m))
            d->QDialog::done(QDialog::Rejected);
        else
            m->hide();
    }
}

XOtherWindow::XOtherWindow(Kind kind)
{
    Display *d = XKeyboard::instance().display();
    if (!d)
        return;
    // The window belongs to the test's connection, not to Qt, so the program sees the focus go
    // there as it would go to another program.
    XSetWindowAttributes a{};
    a.override_redirect = kind == Kind::Unmanaged;   // unmanaged: no window manager between it and the keyboard
    a.event_mask = KeyPressMask;
    window_ = XCreateWindow(d, DefaultRootWindow(d), kind == Kind::Unmanaged ? 1200 : 400, kind == Kind::Unmanaged ? 700 : 300,
                            kind == Kind::Unmanaged ? 60 : 300, kind == Kind::Unmanaged ? 40 : 120, 0, CopyFromParent, InputOutput,
                            CopyFromParent, CWOverrideRedirect | CWEventMask, &a);
    if (kind == Kind::Managed) {
        XStoreName(d, window_, "Outro programa");
        XWMHints hints{};
        // Tells the window manager that this window takes keyboard input.
        hints.flags = InputHint;
        hints.input = True;
        XSetWMHints(d, window_, &hints);
    }
    XMapRaised(d, window_);
    XSync(d, False);
}

XOtherWindow::~XOtherWindow()
{
    close();
}

void XOtherWindow::close()
{
    if (Display *d = XKeyboard::instance().display(); d && window_) {
        XDestroyWindow(d, window_);
        XSync(d, False);
    }
    // With the id at 0 a second close(), the destructor's included, does nothing.
    window_ = 0;
}

void XOtherWindow::take()
{
    if (Display *d = XKeyboard::instance().display(); d && window_) {
        // Sets the focus directly at the server, without asking the window manager.
        XSetInputFocus(d, window_, RevertToPointerRoot, CurrentTime);
        XSync(d, False);
    }
}

void XOtherWindow::giveBack(QWidget *to)
{
    if (Display *d = XKeyboard::instance().display(); d && to->windowHandle()) {
        XSetInputFocus(d, Window(to->windowHandle()->winId()), RevertToParent, CurrentTime);
        XSync(d, False);
    }
}

bool XOtherWindow::hasKeyboard() const
{
    Display *d = XKeyboard::instance().display();
    if (!d || !window_)
        return false;
    // The server is asked, since Qt knows only the program's own windows.
    Window focus = None;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    return focus == window_;
}

void XOtherWindow::type(const QString &keys)
{
    // These keys go to the other window, which must have the keyboard, and the program never reads
    // them. Left in the total they would keep xBusy() true: with 10 before, typing ab makes 14,
    // and 10 is put back.
    const int before = typedEvents();
    xType(keys);
    typedEvents() = before;
}

QString XOtherWindow::typed()
{
    Display *d = XKeyboard::instance().display();
    if (!d || !window_)
        return typed_;
    // Brings in the key events the server has already sent, as the loop below takes only what is
    // there and does not wait.
    XSync(d, False);
    XEvent e;
    while (XCheckWindowEvent(d, window_, KeyPressMask, &e)) {
        char text[8] = {};
        KeySym sym = NoSymbol;
        const int n = XLookupString(&e.xkey, text, sizeof text - 1, &sym, nullptr);
        // Added to what earlier calls read, so each call returns the whole text so far, also after
        // close(). A key without text, such as Shift, adds nothing.
        typed_ += QString::fromLatin1(text, n);
    }
    return typed_;
}

XKeyTrail::XKeyTrail()
{
    qApp->installEventFilter(this);
}

bool XKeyTrail::eventFilter(QObject *o, QEvent *e)
{
    // A key the focus widget ignores is offered to its parents and passes here again; taking only
    // the focus widget leaves one line for each press.
    if (e->type() == QEvent::KeyPress && e->spontaneous() && o->isWidgetType() && o == QApplication::focusWidget()) {
        auto *k = static_cast<QKeyEvent *>(e);
        auto *w = static_cast<QWidget *>(o);
        // Keys without printable text, or with Alt or Ctrl, are written by name, as Return is,
        // whose text is a control character. A plain a typed into edit in the window main gives "a
        // -> main/edit".
        const bool named = k->text().isEmpty() || k->text().at(0).unicode() < 32 || k->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
        lines << QStringLiteral("%1 -> %2/%3").arg(named ? QKeySequence(k->keyCombination()).toString() : k->text(), w->window()->objectName(), w->objectName());
    } else if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget *>(o)->isWindow()) {
        if (auto *box = qobject_cast<QMessageBox *>(o))
            lines << QStringLiteral("box: %1").arg(box->text());
        else if (qobject_cast<QDialog *>(o))
            lines << QStringLiteral("window: %1 (%2)").arg(o->objectName(), static_cast<QWidget *>(o)->windowTitle());
    }
    return false;
}

} // namespace rz::test
