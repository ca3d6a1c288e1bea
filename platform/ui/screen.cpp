#include "screen.h"

#include "binder.h"
#include "messages.h"

#include "platform/core/dataset.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTextEdit>
#include <QAbstractItemView>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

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

void Screen::actsWhileRefused(QAbstractButton *button)
{
    button->setProperty("rzActsWhileRefused", true);
    button->installEventFilter(this);
    connect(button, &QAbstractButton::clicked, this, [this] {
        // After the button's own work (a table screen run modally): back to the field.
        QTimer::singleShot(0, this, [this] {
            QPointer<QWidget> f = skipped_;
            skipped_ = nullptr;
            if (f && f->isEnabled() && f->isVisible() && !closing_) {
                inCheck_ = true;
                f->setFocus();
                inCheck_ = false;
            }
        });
    });
}

bool Screen::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusOut && checksOn_ && !inCheck_ && !closing_) {
        auto *w = qobject_cast<QWidget *>(o);
        const auto *fe = static_cast<QFocusEvent *>(e);
        QWidget *next = QApplication::focusWidget();
        const bool skip = next && next->property("rzSkipChecks").toBool();
        const bool byWindow = fe->reason() == Qt::PopupFocusReason || fe->reason() == Qt::ActiveWindowFocusReason;
        const bool toButton = next && next->property("rzActsWhileRefused").toBool();
        if (w && checks_.contains(w) && !skip && !byWindow) {
            if (toButton)
                skipped_ = w;   // checked when the button is left for another control
            else
                checkField(w);
        } else if (w && w->property("rzActsWhileRefused").toBool() && !byWindow && skipped_ && next != skipped_) {
            QPointer<QWidget> f = skipped_;
            skipped_ = nullptr;
            if (f)
                checkField(f);
        }
    }
    return QDialog::eventFilter(o, e);
}

QSize Screen::roomOn(const QScreen *screen)
{
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return screen->availableGeometry().size() - windowChrome();
}

void Screen::fitToScreen()
{
    QScreen *sc = screen();
    if (!sc)
        return;
    const QSize room = roomOn(sc);
    QLayout *l = layout();
    bool wrapped = false;
    QSize want = size();
    if (l && findChild<QScrollArea *>(QStringLiteral("ScreenScroll"), Qt::FindDirectChildrenOnly) == nullptr) {
        const QSize need = l->totalMinimumSize().expandedTo(minimumSize());
        if (need.width() > room.width() || need.height() > room.height()) {
            // As wide as the layout wants (with a scroll bar) when the monitor has the room.
            const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
            want = want.expandedTo(l->sizeHint()).expandedTo(need) + QSize(bar, 0);
            auto *area = new QScrollArea(this);
            area->setObjectName(QStringLiteral("ScreenScroll"));
            area->setFrameShape(QFrame::NoFrame);
            area->setWidgetResizable(true);
            auto *inner = new QWidget(area);
            inner->setObjectName(QStringLiteral("ScreenScrollContents"));
            inner->setLayout(l);   // the layout and its widgets move into the scroll area
            area->setWidget(inner);
            auto *outer = new QVBoxLayout(this);
            outer->setContentsMargins(0, 0, 0, 0);
            outer->addWidget(area);
            wrapped = true;
            // The field with the focus is scrolled into view.
            connect(qApp, &QApplication::focusChanged, area, [area, inner](QWidget *, QWidget *now) {
                if (now && inner->isAncestorOf(now))
                    area->ensureWidgetVisible(now, 8, 8);
            });
        }
    }
    setMinimumSize(wrapped ? QSize(0, 0) : minimumSize().boundedTo(room));
    if (maximumWidth() < QWIDGETSIZE_MAX || maximumHeight() < QWIDGETSIZE_MAX)
        setMaximumSize(maximumSize().boundedTo(room).expandedTo(minimumSize()));
    resize(want.boundedTo(room));
    // Kept inside the monitor's free area.
    const QRect free = sc->availableGeometry();
    QPoint at = pos();
    if (at.x() + width() > free.right())
        at.setX(qMax(free.left(), free.right() - width() - windowChrome().width()));
    if (at.y() + height() > free.bottom())
        at.setY(qMax(free.top(), free.bottom() - height() - windowChrome().height()));
    if (at != pos())
        move(at);
}

void Screen::setMayAlter(bool on)
{
    mayAlter_ = on;
    applyAlterGrant();
}

void Screen::addEditable(Dataset *ds, const QList<QWidget *> &controls)
{
    Editable e{ds, {}};
    for (QWidget *w : controls)
        e.controls << w;
    declared_ << e;
    applyAlterGrant();
}

void Screen::applyAlterGrant()
{
    editables_ = declared_;
    for (Binder *b : findChildren<Binder *>()) {
        Editable e{b->dataset(), {}};
        for (QWidget *w : b->widgets())
            e.controls << w;
        editables_ << e;
    }
    for (const Editable &e : std::as_const(editables_)) {
        Dataset *ds = e.ds;
        if (!ds)
            continue;
        if (!mayAlter_) {
            ds->setExistingRowsReadOnly(true);
            if (!guarded_.contains(ds))
                guarded_ << ds;
        } else if (guarded_.contains(ds)) {
            ds->setExistingRowsReadOnly(false);
            guarded_.removeAll(ds);
        }
        if (!watched_.contains(ds)) {
            watched_ << ds;
            connect(ds, &Dataset::currentChanged, this, &Screen::updateAlterControls);
            connect(ds, &Dataset::reset, this, &Screen::updateAlterControls);
            connect(ds, &Dataset::rowsInserted, this, &Screen::updateAlterControls);
            connect(ds, &Dataset::rowsRemoved, this, &Screen::updateAlterControls);
        }
    }
    updateAlterControls();
}

namespace {
bool readOnlyOf(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->isReadOnly();
    if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        return p->isReadOnly();
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return t->isReadOnly();
    if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
        return s->isReadOnly();
    return !w->isEnabled();
}

void setReadOnlyOf(QWidget *w, bool ro)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setReadOnly(ro);
    else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        p->setReadOnly(ro);
    else if (auto *t = qobject_cast<QTextEdit *>(w))
        t->setReadOnly(ro);
    else if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
        s->setReadOnly(ro);
    else
        w->setEnabled(!ro);
}

// Makes a control read-only for the missing grant, or gives it back the state it had before.
void setGrantReadOnly(QWidget *w, bool ro)
{
    const bool mine = w->property("rzGrantReadOnly").toBool();
    if (ro == mine)
        return;
    w->setProperty("rzGrantReadOnly", ro);
    if (ro) {
        w->setProperty("rzGrantPrior", readOnlyOf(w));
        setReadOnlyOf(w, true);
    } else {
        setReadOnlyOf(w, w->property("rzGrantPrior").toBool());
    }
}
} // namespace

void Screen::updateAlterControls()
{
    for (const Editable &e : std::as_const(editables_)) {
        Dataset *ds = e.ds;
        const bool ro = !mayAlter_ && ds && ds->isOpen() && ds->current() >= 0 && !ds->rowEditable(ds->current());
        for (const QPointer<QWidget> &w : e.controls)
            if (w)
                setGrantReadOnly(w, ro);
    }
}

void Screen::activate()
{
    ++activations_;
    if (activations_ == 1) {
        setLanguage();
        readGrants();
        openDatasets();
        if (!mayAlter_)
            applyAlterGrant();   // binders made while the datasets opened
        enableEvents();
    } else {
        reactivated();
    }
}

void Screen::showEvent(QShowEvent *e)
{
    if (activations_ == 0)
        fitToScreen();
    QDialog::showEvent(e);
    if (activations_ == 0) {
        activate();
        // Opening the datasets may have grown the layout (rows, captions of the year).
        fitToScreen();
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && !closing_)
                fitToScreen();
        });
    }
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
    // Datasets outlive the screen when they are shared: the next screen decides for itself.
    for (const QPointer<Dataset> &ds : std::as_const(guarded_))
        if (ds)
            ds->setExistingRowsReadOnly(false);
    guarded_.clear();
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
