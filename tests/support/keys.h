#pragma once
// Driving a screen from the keyboard in the offscreen tests: let queued focus moves and checks
// run, find a named control, type into a field and press Enter.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace rz::test {

inline void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(1);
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

// Enter on the focused field, after putting `text` in it when given (or when `replace` says so).
inline void enter(const QString &text = QString(), bool replace = false)
{
    QWidget *w = focused();
    if (auto *e = qobject_cast<QLineEdit *>(w); e && (replace || !text.isEmpty()))
        e->setText(text);
    QTest::keyClick(w, Qt::Key_Return);
    settle();
}

} // namespace rz::test
