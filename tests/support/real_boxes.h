#pragma once
// Real message boxes in the offscreen tests: while a RealBoxes lives, every message box the
// program opens is shown as it is to the user and answered with the key a user presses (Enter by
// default) as soon as it is the active window, and the window under it is activated again; its
// texts are kept.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace rz::test {

class RealBoxes {
public:
    explicit RealBoxes(Qt::Key key = Qt::Key_Return) : answer_(key)
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }
    QStringList texts;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == answered_ || QApplication::activeWindow() != box)
            return;
        answered_ = box;
        texts << box->text();
        const QPointer<QWidget> back = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        QWidget *to = QApplication::focusWidget();
        QTest::keyClick(to && box->isAncestorOf(to) ? to : box, answer_);
        // The window the box stood over is the active one again, as the window system makes it.
        if (back && !box->isVisible())
            back->activateWindow();
    }
    Qt::Key answer_;
    QPointer<QMessageBox> answered_;
    QTimer timer_;
};

} // namespace rz::test
