#include "screen.h"

#include "messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTextEdit>
#include <QAbstractItemView>
#include <QPointer>
#include <QTimer>

namespace rz::ui {

Screen::Screen(QWidget *parent) : QDialog(parent) {}

void Screen::skipChecksOnFocus(QWidget *w)
{
    w->setProperty("rzSkipChecks", true);
}

void Screen::addFieldCheck(QWidget *field, FieldCheck check)
{
    checks_.insert(field, std::move(check));
    field->installEventFilter(this);
}

bool Screen::checkField(QWidget *field)
{
    auto it = checks_.find(field);
    if (it == checks_.end())
        return true;
    const QString msg = it.value()();
    if (msg.isEmpty())
        return true;
    // While the message shows and the focus goes back, no other field's check may run (two
    // failing fields would otherwise keep sending the focus to each other).
    inCheck_ = true;
    Messages::fieldError(this, msg);
    QPointer<QWidget> f(field);
    field->setFocus();
    inCheck_ = false;
    QTimer::singleShot(0, this, [this, f] {
        if (!f)
            return;
        inCheck_ = true;
        f->setFocus();
        inCheck_ = false;
    });
    return false;
}

bool Screen::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusOut && checksOn_ && !inCheck_ && !closing_) {
        auto *w = qobject_cast<QWidget *>(o);
        const auto *fe = static_cast<QFocusEvent *>(e);
        QWidget *next = QApplication::focusWidget();
        const bool skip = next && next->property("rzSkipChecks").toBool();
        if (w && checks_.contains(w) && !skip && fe->reason() != Qt::PopupFocusReason
            && fe->reason() != Qt::ActiveWindowFocusReason)
            checkField(w);
    }
    return QDialog::eventFilter(o, e);
}

void Screen::activate()
{
    ++activations_;
    if (activations_ == 1) {
        setLanguage();
        readGrants();
        openDatasets();
        enableEvents();
    } else {
        reactivated();
    }
}

void Screen::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (activations_ == 0)
        activate();
}

void Screen::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && activations_ > 0 && !closing_)
        activate();
}

void Screen::closeEvent(QCloseEvent *e)
{
    if (!closing_ && !canClose()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void Screen::done(int r)
{
    if (closing_)
        return;
    if (!canClose())
        return;
    closing_ = true;
    disableEvents();
    closeDatasets();
    QDialog::done(r);
    closing_ = false;
}

void Screen::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        QWidget *f = QApplication::focusWidget();
        // Enter presses a push or tool button; on a check box or radio button it moves on like
        // on any field (it must not tick or untick it).
        const bool pressable = f && (qobject_cast<QPushButton *>(f) || qobject_cast<QToolButton *>(f));
        const bool own = f && (qobject_cast<QTextEdit *>(f) || qobject_cast<QPlainTextEdit *>(f)
                               || qobject_cast<QAbstractItemView *>(f));
        if (pressable) {
            static_cast<QAbstractButton *>(f)->click();
            e->accept();
            return;
        }
        if (own) {
            e->accept();
            return;
        }
        focusNextChild();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace rz::ui
