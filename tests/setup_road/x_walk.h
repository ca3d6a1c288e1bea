#pragma once
// The road's keys in real windows (tests/support/x_display.h): each burst typed through the X
// server at once (xType), the window system handing every key to whichever window has the focus
// when it arrives. A {Wait} is where the clerk looks up: the keys after it go once the program has
// taken those before it and is quiet (no key held, no window opening, no gauge running), with the
// window it opened or closed in front. The walk ends when every key was taken and no window it
// opened is still open; a window left open with no key for it is closed after a few quiet seconds
// (what was typed missed it) and named in the trail.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/ui/type_ahead.h"
#include "platform/ui/x11_keys.h"
#include "tests/support/x_burst.h"
#include "tests/support/x_keys.h"

namespace rz::test::road {

class XWalk : public QObject {
public:
    // What the keys met: the keys each window took, the boxes shown, the waits and the windows
    // left open.
    XKeyTrail keys;
    QStringList &trail = keys.lines;
    // Windows that stayed open with no keys left for them.
    int stuck = 0;

    // Types `keys` (tests/support/keys.h: strokes) from the window in front. True when every key
    // was typed and taken and no window was left open.
    bool type(const QString &keys)
    {
        XBurst burst(keys, [] { return gaugeRunning(); });
        burst.beforePart = [this] {
            QWidget *front = QApplication::activeWindow();
            trail << QStringLiteral("wait over, in front: %1").arg(front ? front->objectName() : QStringLiteral("none"));
        };
        burst_ = &burst;
        finished_ = false;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                before_.insert(w);
        qApp->installEventFilter(this);
        QTimer tick;
        tick.setInterval(20);
        QObject::connect(&tick, &QTimer::timeout, this, [this] { look(); });
        tick.start();
        quiet_.start();
        burst.start();
        QElapsedTimer total;
        total.start();
        // The timer looks on inside the windows' own loops; this one only waits for the end.
        while (!finished_ && total.elapsed() < 60000)
            QTest::qWait(20);
        qApp->removeEventFilter(this);
        burst_ = nullptr;
        if (!finished_) {
            QStringList shown;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    shown << w->objectName();
            trail << QStringLiteral("the keys were not taken within a minute: %1, gauge %2, shown: %3")
                         .arg(xBusyWhy())
                         .arg(gaugeRunning())
                         .arg(shown.join(QLatin1Char(' ')));
        }
        return finished_ && stuck == 0;
    }
    QString trailText(int last = 48) const { return trail.mid(qMax(0, int(trail.size()) - last)).join(QLatin1Char('\n')); }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && e->spontaneous() && o->isWidgetType() && o == QApplication::focusWidget())
            quiet_.restart();
        return false;
    }

private:
    static bool gaugeRunning()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("BatchGauge"))
                return true;
        return false;
    }
    void look()
    {
        // The parts go from the burst's own timer, each once the program is quiet.
        if (finished_ || !burst_ || !burst_->allTyped())
            return;
        if (!burst_->stalled.isEmpty()) {
            // The program never came quiet: the windows the keys opened are put away so that the
            // walk ends and says why.
            trail << QStringLiteral("stalled: ") + burst_->stalled;
            ++stuck;
            int left = 20;
            for (QWidget *m = QApplication::activeModalWidget(); m && m->isVisible() && !before_.contains(m) && left-- > 0;
                 m = QApplication::activeModalWidget()) {
                if (auto *d = qobject_cast<QDialog *>(m))
                    d->QDialog::done(QDialog::Rejected);
                else
                    m->hide();
            }
            finished_ = true;
            return;
        }
        const qint64 quiet = qMin(quiet_.elapsed(), burst_->quietFor());
        if (quiet < 300)
            return;
        QWidget *m = QApplication::activeModalWidget();
        if (m && m->isVisible() && !before_.contains(m)) {
            if (quiet < 3000)
                return;
            ++stuck;
            QWidget *f = QApplication::focusWidget();
            trail << QStringLiteral("stuck: %1 (%2), the focus on %3/%4")
                         .arg(m->objectName(), m->windowTitle(), f ? f->window()->objectName() : QString(), f ? f->objectName() : QString());
            // Put away without the questions its closing would ask.
            if (auto *d = qobject_cast<QDialog *>(m))
                d->QDialog::done(QDialog::Rejected);
            else
                m->hide();
            quiet_.restart();
            return;
        }
        finished_ = true;
    }

    XBurst *burst_ = nullptr;
    bool finished_ = false;
    QSet<QWidget *> before_;
    QElapsedTimer quiet_;
};

} // namespace rz::test::road
