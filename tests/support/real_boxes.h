#pragma once
// Real message boxes and dialogs in the offscreen tests, seen and answered as a user does.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/ui/messages.h"
#include "tests/support/keys.h"

namespace rz::test {

// While a RealBoxes lives, every modal window the program opens (a message box, a look-up, a
// dialog) is kept in `shown` as it shows (a box's message, else its title) and answered once it
// is the active window: by `answer` when one is given (it types there what the user types, or
// nothing when keys typed ahead answer it), else by the key a user presses in a box (Enter by
// default), sent to the control that has the focus in it. The window it stood over is activated
// again once the answer closed it, as the window system does. One still open ten seconds after it
// showed is closed and counted as stuck, so that a box that takes no keys fails the test instead of
// hanging it (a loaded machine may take seconds to hand a box the keys typed ahead for it).
class RealBoxes : public QObject {
public:
    explicit RealBoxes(Qt::Key key = Qt::Key_Return)
        : RealBoxes([key](QWidget *box) {
              QWidget *to = QApplication::focusWidget();
              QTest::keyClick(to && box->isAncestorOf(to) ? to : box, key);
          })
    {
    }
    explicit RealBoxes(std::function<void(QWidget *)> answer) : answer_(std::move(answer))
    {
        connect(&tick_, &QTimer::timeout, this, [this] { look(); });
        tick_.start(0);
        qApp->installEventFilter(this);
    }
    QStringList shown;
    int stuck = 0;

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto *w = static_cast<QWidget *>(o);
            if (w->isWindow() && w->isModal()) {
                auto *box = qobject_cast<QMessageBox *>(w);
                shown << (box ? box->text() : w->windowTitle());
            }
        }
        return false;
    }

private:
    void look()
    {
        QWidget *m = QApplication::activeModalWidget();
        if (!m || !m->isVisible()) {
            current_ = nullptr;
            return;
        }
        if (m != current_) {
            current_ = m;
            answered_ = false;
            since_.start();
        }
        if (!answered_ && QApplication::activeWindow() == m) {
            answered_ = true;
            const QPointer<QWidget> back = m->parentWidget() ? m->parentWidget()->window() : nullptr;
            const QPointer<QWidget> box = m;
            answer_(m);
            if (back && (!box || !box->isVisible()))
                back->activateWindow();
            return;
        }
        if (since_.elapsed() > 10000) {
            ++stuck;
            if (auto *d = qobject_cast<QDialog *>(m))
                d->reject();
            else
                m->close();
        }
    }

    std::function<void(QWidget *)> answer_;
    QPointer<QWidget> current_;
    bool answered_ = false;
    QElapsedTimer since_;
    QTimer tick_;
};

// Runs `answer` on the next modal window the program opens (the one named `objectName`, when
// given) as soon as it shows and is the active window, however long that takes on a loaded
// machine. A window that never opens leaves nothing behind after `timeoutMs`; one opened and left
// unanswered is the test's own business. Replaces a one-shot timer guessing when it will be there.
inline void whenModal(std::function<void(QWidget *)> answer, const char *objectName = nullptr, int timeoutMs = 60000)
{
    auto *poll = new QTimer(qApp);
    QElapsedTimer since;
    since.start();
    const QString name = objectName ? QString::fromLatin1(objectName) : QString();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, since, name, answer = std::move(answer), timeoutMs] {
        QWidget *m = QApplication::activeModalWidget();
        // Shown and the active window (its window shortcuts, Enter on a list, act only then).
        const bool found = m && m->isVisible() && (name.isEmpty() || m->objectName() == name)
                           && (QApplication::activeWindow() == m || since.elapsed() >= timeoutMs);
        if (!found && since.elapsed() < timeoutMs)
            return;
        poll->stop();
        poll->deleteLater();
        if (found)
            answer(m);
    });
    poll->start(5);
}

// The scripted messages stand aside while it lives: what the program says shows in real boxes.
class UnscriptedMessages {
public:
    UnscriptedMessages() : script_(ui::Messages::script()) { ui::Messages::setScript(nullptr); }
    ~UnscriptedMessages() { ui::Messages::setScript(script_); }
    UnscriptedMessages(const UnscriptedMessages &) = delete;
    UnscriptedMessages &operator=(const UnscriptedMessages &) = delete;

private:
    ui::Messages::Script *script_;
};

// Types `keys` as a fast clerk does (typeAhead, keys.h: "\r" is Enter) while real boxes show: a box
// that opens on a key takes the keys typed after it until it closes, as the window system hands
// out keys typed ahead of it; no key is added to answer it. What the boxes said comes back.
inline QStringList typeAheadThroughBoxes(const QString &keys)
{
    QString pending = keys;
    const auto send = [&pending](QWidget *to) {
        const QChar c = pending.front();
        pending.remove(0, 1);
        if (c == QLatin1Char('\r'))
            QTest::keyClick(to, Qt::Key_Return);
        else
            QTest::keyClick(to, c.toLatin1());
    };
    RealBoxes boxes([&](QWidget *box) {
        while (!pending.isEmpty() && box->isVisible()) {
            QWidget *to = QApplication::focusWidget();
            send(to && box->isAncestorOf(to) ? to : box);
        }
    });
    while (!pending.isEmpty()) {
        QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        if (!to)
            break;
        send(to);
    }
    settle();
    return boxes.shown;
}

} // namespace rz::test
