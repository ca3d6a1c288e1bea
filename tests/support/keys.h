#pragma once
// Driving a screen from the keyboard in the offscreen tests: let queued focus moves and checks
// run, find a named control, type into a field (a date as its digits) and press Enter; another window in front of a
// screen and gone again. Real boxes that open meanwhile are answered by RealBoxes (real_boxes.h).
#include <QApplication>
#include <QDate>
#include <QEvent>
#include <QHash>
#include <QList>
#include <QLineEdit>
#include <QTest>

#include "platform/ui/type_ahead.h"

namespace rz::test {

// Runs what the screens left for later: focus moves and checks queued by zero-delay timers and
// queued calls (each may queue the next), layout requests, the window system's activation and
// focus events, and the deletions asked for by deleteLater. Rounds of the event queue, no time
// waited, so that a loaded machine makes it slower, never different; what only comes after a
// time (a gauge's delay) a test waits for by its effect (QTRY_VERIFY, QTest::qWaitFor).
inline void settle()
{
    // Keys held while what a key left for later runs (rz::ui::afterCurrentEvent) are handed out
    // too, a few rounds for each one that leaves a field.
    for (int quiet = 0, i = 0; quiet < 5 && i < 5000; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        quiet = rz::ui::keysHeld() > 0 ? 0 : quiet + 1;
    }
}

template <typename T> T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    if (!c)
        qFatal("missing %s", name);
    return c;
}

inline QWidget *focused() { return QApplication::focusWidget(); }

// One key as typed: a character, or a key with its modifiers (Alt+B, Insert, Escape, F2).
struct Stroke {
    QChar ch;                                  // a character typed ("\r" Enter, "\t" Tab), else null
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
};

// The keys of `keys`: each character is typed as it is ("\r" is Enter, "\t" Tab), and a name in
// braces is a key: {Ins}, {Esc}, {Del}, {Tab}, {BackTab}, {Up}, {Down}, {Home}, {End}, {PgUp}, {PgDn},
// {Space}, {Menu}, {F1}..{F12}, a letter or digit with its modifiers ({Alt+B}, {Ctrl+PgDn}, {Shift+Tab}),
// a dead key ({DeadAcute}, {DeadGrave}, {DeadTilde}, {DeadCircumflex}) or the compose key ({Compose}).
// "{{" is a brace. {Wait} is no key: the keys after it wait for a window the program opens by
// itself (key_burst.h).
inline QList<Stroke> strokes(const QString &keys)
{
    static const QHash<QString, Qt::Key> named = {
        {QStringLiteral("Ins"), Qt::Key_Insert},   {QStringLiteral("Esc"), Qt::Key_Escape},  {QStringLiteral("Del"), Qt::Key_Delete},
        {QStringLiteral("Tab"), Qt::Key_Tab},      {QStringLiteral("BackTab"), Qt::Key_Backtab}, {QStringLiteral("Up"), Qt::Key_Up},
        {QStringLiteral("Down"), Qt::Key_Down},    {QStringLiteral("Left"), Qt::Key_Left},   {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Home"), Qt::Key_Home},    {QStringLiteral("End"), Qt::Key_End},     {QStringLiteral("PgUp"), Qt::Key_PageUp},
        {QStringLiteral("PgDn"), Qt::Key_PageDown}, {QStringLiteral("Space"), Qt::Key_Space}, {QStringLiteral("Enter"), Qt::Key_Return},
        {QStringLiteral("Menu"), Qt::Key_Menu},
        {QStringLiteral("DeadAcute"), Qt::Key_Dead_Acute}, {QStringLiteral("DeadGrave"), Qt::Key_Dead_Grave},
        {QStringLiteral("DeadTilde"), Qt::Key_Dead_Tilde}, {QStringLiteral("DeadCircumflex"), Qt::Key_Dead_Circumflex},
        {QStringLiteral("Compose"), Qt::Key_Multi_key},
    };
    QList<Stroke> out;
    for (int i = 0; i < keys.size(); ++i) {
        const QChar c = keys.at(i);
        if (c != QLatin1Char('{') || (i + 1 < keys.size() && keys.at(i + 1) == QLatin1Char('{'))) {
            out.append({c});
            i += c == QLatin1Char('{') ? 1 : 0;
            continue;
        }
        const int end = keys.indexOf(QLatin1Char('}'), i);
        if (end < 0)
            qFatal("unclosed key name in %s", qPrintable(keys));
        QStringList parts = keys.mid(i + 1, end - i - 1).split(QLatin1Char('+'));
        i = end;
        Stroke s;
        const QString name = parts.takeLast();
        for (const QString &m : std::as_const(parts))
            s.mods |= m == QLatin1String("Alt") ? Qt::AltModifier : m == QLatin1String("Ctrl") ? Qt::ControlModifier : Qt::ShiftModifier;
        if (name == QLatin1String("Wait"))
            s.key = Qt::Key_unknown;
        else if (named.contains(name))
            s.key = named.value(name);
        else if (name.size() > 1 && name.at(0) == QLatin1Char('F'))
            s.key = Qt::Key(Qt::Key_F1 + name.mid(1).toInt() - 1);
        else if (name.size() == 1 && name.at(0).isLetterOrNumber())
            s.key = Qt::Key(name.at(0).toUpper().unicode());
        else
            qFatal("unknown key name %s", qPrintable(name));
        out.append(s);
    }
    return out;
}

// Presses `s` on `to`: a character with the key it is typed with, else the key and its modifiers.
inline void press(QWidget *to, const Stroke &s)
{
    if (s.ch.isNull() && s.key == Qt::Key_unknown)
        return;
    if (s.ch == QLatin1Char('\r'))
        QTest::keyClick(to, Qt::Key_Return);
    else if (s.ch.unicode() > 127)   // a letter with no key of its own on the test's keyboard: its text
        QTest::sendKeyEvent(QTest::Click, to, Qt::Key_unknown, QString(s.ch), Qt::NoModifier);
    else if (!s.ch.isNull())
        QTest::keyClick(to, s.ch.toLatin1());
    else
        QTest::keyClick(to, s.key, s.mods);
}

// Types `keys` (as strokes() reads them) as a fast clerk does: each key goes to whatever has the
// focus when it arrives, with no pause and nothing else handled between two keys, as keys typed
// ahead of a check or a look-up wait in the window system's queue. What the screen left for later
// (a focus moved by a queued call or a timer) runs only after the last key, in settle().
inline void typeAhead(const QString &keys)
{
    for (const Stroke &s : strokes(keys)) {
        QWidget *to = QApplication::activePopupWidget();
        if (!to)
            to = QApplication::focusWidget();
        if (!to)
            to = QApplication::activeWindow();
        // A menu just closed, its window not active again yet: the keys wait for the window shown.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!to && w->isVisible() && w->windowType() != Qt::Popup)
                to = w->focusWidget() ? w->focusWidget() : w;
        press(to, s);
    }
}

// Focuses `w`, puts `text` in it when it is a line edit (typed; empty: cleared) and presses Enter.
inline void type(QWidget *w, const QString &text)
{
    w->setFocus();
    settle();
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->selectAll();
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            QTest::keyClicks(e, text);
    }
    QTest::keyClick(w, Qt::Key_Return);
    settle();
}

// Focuses the date field `w` and types `d` in it as the user does, its digits "ddMMyyyy" over the
// blanked mask (an invalid `d` leaves the field blank); Enter is not pressed.
inline void typeDate(QLineEdit *w, const QDate &d)
{
    w->setFocus();
    settle();
    w->selectAll();
    QTest::keyClick(w, Qt::Key_Delete);
    if (d.isValid())
        QTest::keyClicks(w, d.toString(QStringLiteral("ddMMyyyy")));
}

// Enter on the focused field, after putting `text` in it when given (or when `replace` says so).
inline void enter(const QString &text = QString(), bool replace = false)
{
    QWidget *w = focused();
    if (auto *e = qobject_cast<QLineEdit *>(w); e && (replace || !text.isEmpty()))
        e->setText(text);
    QTest::keyClick(w, Qt::Key_Return);
    settle();
}

// Another window in front of `screen` and gone again: `other` is shown and becomes the active
// window, then it closes and `screen` is the active window again, as the window system does
// around a message box, a lookup or another screen opened from `screen`. False when a window
// never became active.
inline bool visitWindow(QWidget *screen, QWidget *other)
{
    other->show();
    other->activateWindow();
    if (!QTest::qWaitForWindowActive(other))
        return false;
    other->close();
    screen->activateWindow();
    if (!QTest::qWaitForWindowActive(screen))
        return false;
    settle();
    return true;
}

} // namespace rz::test
