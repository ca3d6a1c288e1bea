#pragma once
// Driving a screen from the keyboard in the offscreen tests: let queued focus moves and checks
// run, find a named control, type into a field (a date as its digits) and press Enter; another window in front of a
// screen and gone again.
#include <QApplication>
#include <QDate>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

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

// Types `keys` as a fast clerk does: each key goes to whatever has the focus when it arrives, with
// no pause and nothing else handled between two keys ("\r" is Enter), as keys typed ahead of a
// check or a look-up wait in the window system's queue. What the screen left for later (a focus
// moved by a queued call or a timer) runs only after the last key, in settle().
inline void typeAhead(const QString &keys)
{
    for (const QChar c : keys) {
        QWidget *to = QApplication::focusWidget();
        if (!to)
            to = QApplication::activeWindow();
        if (c == QLatin1Char('\r'))
            QTest::keyClick(to, Qt::Key_Return);
        else
            QTest::keyClick(to, c.toLatin1());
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

// The real boxes and dialogs that open while a test types (no message script for them), seen as
// a user sees them: `answer` runs once for each, in it, as it shows (it types what the user types
// there); one still open a while after that is closed by the watch and counted as stuck, so that
// a box that takes no keys fails the test instead of hanging it.
class ModalWatch : public QObject {
public:
    explicit ModalWatch(std::function<void(QWidget *)> answer = {}) : answer_(std::move(answer))
    {
        connect(&tick_, &QTimer::timeout, this, [this] { look(); });
        tick_.start(5);
        qApp->installEventFilter(this);
    }
    QStringList seen;   // each one's text (a box's message, else its title), as it shows
    int stuck = 0;

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto *w = static_cast<QWidget *>(o);
            if (w->isWindow() && w->isModal()) {
                auto *box = qobject_cast<QMessageBox *>(w);
                seen << (box ? box->text() : w->windowTitle());
            }
        }
        return false;
    }

private:
    void look()
    {
        QWidget *m = QApplication::activeModalWidget();
        if (!m) {
            current_ = nullptr;
            return;
        }
        if (m != current_) {
            current_ = m;
            ticks_ = 0;
            if (answer_)
                answer_(m);
            return;
        }
        if (++ticks_ == 100) {
            ++stuck;
            if (auto *d = qobject_cast<QDialog *>(m))
                d->reject();
            else
                m->close();
        }
    }

    std::function<void(QWidget *)> answer_;
    QPointer<QWidget> current_;
    int ticks_ = 0;
    QTimer tick_;
};

} // namespace rz::test
