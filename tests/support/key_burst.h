#pragma once
// A burst of keys that runs through the windows it opens: a menu key and the entry's letter open
// a screen (modal, in a loop of its own), the keys typed after them go to that screen once it is
// the active window, a key that asks a question leaves the next keys to the box, and the keys left
// once a window closed go on to the window under it. As the window system hands out what a clerk
// typed ahead: nothing the test does comes between two keys, only what the program itself runs
// while a window opens, while it holds keys typed ahead for a move it left for later
// (platform/ui/type_ahead.h), and while a box's button takes its answer (an animated click).
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "tests/support/keys.h"

namespace rz::test {

class KeyBurst {
public:
    // What each key met: the key's position in the burst and the control it went to (a failed
    // step names where its keys went astray).
    QStringList trail;
    // Windows that stayed open with no keys left for them, closed so that the test goes on.
    int stuck = 0;
    // Waits for a window that never opened (nor closed): the keys after them went elsewhere.
    int missed = 0;

    // Types `keys` (strokes()) from the window in front. True when every key was typed.
    bool type(const QString &keys)
    {
        keys_ = strokes(keys);
        next_ = 0;
        trail.clear();
        pump(nullptr);
        return next_ == keys_.size();
    }
    // The last keys of the trail and what stopped the burst (a test's message keeps only so much).
    QString trailText(int last = 48) const { return trail.mid(qMax(0, int(trail.size()) - last)).join(QLatin1Char('\n')); }

private:
    static bool isWait(const Stroke &s) { return s.ch.isNull() && s.key == Qt::Key_unknown; }
    void pump(QWidget *level)
    {
        // A timer of each level's own: one whose time-out still runs does not fire again.
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [this] { look(); });
        tick.start(0);
        while (next_ < keys_.size()) {
            // Keys the program holds for a move it left for later go first, to where the move sends
            // them; the next ones follow them.
            if (rz::ui::keysHeld() > 0)
                (void)QTest::qWaitFor([] { return rz::ui::keysHeld() == 0; }, 5000);
            if (level && !level->isVisible())
                return;   // closed: the keys left go to the window under it
            if (isWait(keys_.at(next_))) {
                // The window the next keys are for opens by itself: its keys go once it is there.
                // Or the window they went to closes (a button's key clicks a moment later): the
                // keys after it go to the window under it once that is active again.
                const int at = next_;
                const bool moved = QTest::qWaitFor([&] { return next_ != at || (level && !level->isVisible()); }, 10000);
                if (next_ == at && level && !level->isVisible()) {
                    ++next_;
                    if (QWidget *under = level->parentWidget() ? level->parentWidget()->window() : nullptr) {
                        under->activateWindow();
                        (void)QTest::qWaitFor([under] { return QApplication::activeWindow() == under; }, 1000);
                    }
                    return;
                }
                if (!moved) {
                    ++missed;
                    trail << QStringLiteral("%1: no window opened or closed").arg(at);
                    return;
                }
                continue;
            }
            const Stroke s = keys_.at(next_++);
            QWidget *to = QApplication::activePopupWidget();
            if (!to)
                to = QApplication::focusWidget();
            if (level && (!to || (to->window() != level && !QApplication::activePopupWidget())))
                to = level;
            if (!to)
                to = QApplication::activeWindow();
            if (!to) {
                // The window a click closed is gone and the one under it not active yet: the keys
                // wait in the window system's queue until it is, as they do for a clerk.
                // With no window manager to do it, the window left in front is made the active one.
                if (!QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; }, 500))
                    for (QWidget *w : QApplication::topLevelWidgets())
                        if (w->isVisible() && !(w->windowFlags() & Qt::Popup)) {
                            w->activateWindow();
                            break;
                        }
                if (QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; }, 5000)) {
                    --next_;
                    continue;
                }
                trail << QStringLiteral("%1: no window").arg(next_ - 1);
                --next_;
                return;
            }
            trail << QStringLiteral("%1 %2 -> %3/%4")
                         .arg(next_ - 1)
                         .arg(s.ch.isNull() ? QKeySequence(s.key | s.mods).toString() : QString(s.ch).toHtmlEscaped())
                         .arg(to->window()->objectName(), to->objectName());
            press(to, s);
            // A box's button answers its key by an animated click, a moment later: the box takes
            // its answer before the next key goes on.
            // Then the window under it is the active one again, as the window system makes it.
            if (qobject_cast<QMessageBox *>(level) && QTest::qWaitFor([level] { return !level->isVisible(); }, 1000)) {
                if (QWidget *under = level->parentWidget() ? level->parentWidget()->window() : nullptr) {
                    under->activateWindow();
                    (void)QTest::qWaitFor([under] { return QApplication::activeWindow() == under; }, 1000);
                }
            }
        }
    }
    // A modal window in front that the keys have not reached yet takes the next ones once it is
    // the active window.
    void look()
    {
        QWidget *m = QApplication::activeModalWidget();
        if (!m || !m->isVisible() || levels_.contains(m))
            return;
        // A long job's gauge (platform/ui/batch.h) shows only when the job outlasts half a
        // second: the clerk waits for what comes after it, and the keys typed ahead go there.
        if (m->objectName() == QLatin1String("BatchGauge"))
            return;
        if (m != waiting_) {
            waiting_ = m;
            since_.start();
        }
        if (next_ < keys_.size() && QApplication::activeWindow() == m) {
            if (isWait(keys_.at(next_)))
                ++next_;
            if (auto *box = qobject_cast<QMessageBox *>(m))
                trail << QStringLiteral("box: %1").arg(box->text());
            levels_.append(m);
            pump(m);
            levels_.removeAll(m);
            waiting_ = nullptr;
            QPointer<QWidget> under = m->parentWidget() ? m->parentWidget()->window() : nullptr;
            if (!m->isVisible() && under) {
                // The keys after it go to that window's focus once it is active again.
                under->activateWindow();
                (void)QTest::qWaitFor([under] { return !under || QApplication::activeWindow() == under; }, 1000);
            }
            // A wait for that window to close is over.
            if (!m->isVisible() && next_ < keys_.size() && isWait(keys_.at(next_)))
                ++next_;
            return;
        }
        if (since_.elapsed() > 3000) {
            ++stuck;
            QWidget *f = QApplication::focusWidget();
            trail << QStringLiteral("stuck: %1 (%2), %3 keys held, the focus on %4/%5")
                         .arg(m->objectName(), m->windowTitle())
                         .arg(rz::ui::keysHeld())
                         .arg(f ? f->window()->objectName() : QString(), f ? f->objectName() : QString());
            // Put away without the questions its closing would ask.
            if (auto *d = qobject_cast<QDialog *>(m))
                d->QDialog::done(QDialog::Rejected);   // past the screen's own closing checks
            else
                m->hide();
        }
    }

    QList<Stroke> keys_;
    int next_ = 0;
    QList<QWidget *> levels_;
    QPointer<QWidget> waiting_;
    QElapsedTimer since_;
};

} // namespace rz::test
