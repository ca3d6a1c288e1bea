#include "screen.h"

#include "binder.h"
#include "button_keys.h"
#include "fields.h"
#include "grids.h"
#include "screen_scroll.h"
#include "messages.h"
#include "type_ahead.h"

#include "platform/core/dataset.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QComboBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTabBar>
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

void Screen::enterLeaves(QWidget *list)
{
    list->setProperty("rzEnterLeaves", true);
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
    // A check that moves the focus itself (it disables its field once its value is taken) does
    // not run again for that move.
    QPointer<QWidget> checking(field);
    field->setProperty("rzChecking", true);
    const QString msg = it.value()();
    if (!checking)
        return msg.isEmpty();
    field->setProperty("rzChecking", false);
    if (msg.isEmpty())
        return true;
    // While the message shows and the focus goes back, no other field's check may run (two
    // failing fields would otherwise keep sending the focus to each other).
    inCheck_ = true;
    Messages::fieldError(this, nameInvalidData(field, msg));
    QPointer<QWidget> f(field);
    field->setFocus();
    selectRefused(field);
    inCheck_ = false;
    afterCurrentEvent(this, [this, f] {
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
        afterCurrentEvent(this, [this] {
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

bool Screen::event(QEvent *e)
{
    // A grid's columns fitted to new rows or captions reach past its edge: the window widens.
    if (e->type() == gridOverflowEvent()) {
        if (activations_ > 0 && isVisible() && !closing_)
            fitToScreen();
        return true;
    }
    return QDialog::event(e);
}

bool Screen::eventFilter(QObject *o, QEvent *e)
{
    // A key that reaches the field the focus passed to: the user is at it now.
    if ((e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) && o == passing_)
        passing_ = nullptr;
    if (e->type() == QEvent::KeyPress) {
        auto *combo = qobject_cast<QComboBox *>(o);
        const auto *ke = static_cast<QKeyEvent *>(e);
        if (combo && combo->isEditable() && !combo->view()->isVisible() && ke->modifiers() == Qt::NoModifier
            && (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)) {
            enterOn(combo);
            return true;
        }
    }
    if (o == this && e->type() == QEvent::Resize && activations_ > 0 && !closing_ && screen()
        && !property("rzRefitQueued").toBool()) {
        const QSize room = roomOn(screen());
        if (width() > room.width() || height() > room.height()) {
            setProperty("rzRefitQueued", true);
            QTimer::singleShot(0, this, [this] {
                setProperty("rzRefitQueued", false);
                if (isVisible() && !closing_)
                    fitToScreen();
            });
        }
    }
    if (e->type() == QEvent::FocusOut && checksOn_ && !inCheck_ && !closing_) {
        auto *w = qobject_cast<QWidget *>(o);
        const auto *fe = static_cast<QFocusEvent *>(e);
        QWidget *next = QApplication::focusWidget();
        // A closing button skips the check when it is clicked; Tab or Enter onto it leaves the
        // field like any other move, so the check runs.
        const bool byKey = fe->reason() == Qt::TabFocusReason || fe->reason() == Qt::BacktabFocusReason;
        const bool skip = next && next->property("rzSkipChecks").toBool() && !byKey;
        const bool byWindow = fe->reason() == Qt::PopupFocusReason || fe->reason() == Qt::ActiveWindowFocusReason;
        const bool toButton = next && next->property("rzActsWhileRefused").toBool();
        const bool running = w && w->property("rzChecking").toBool();
        // The field Enter or Tab went to while the check of the one left sent the focus elsewhere
        // (past it, or back): the focus only passed through it, no key reached it, and the move
        // the check left for later takes it on. It was never entered: its check does not run (a
        // question it asks would take the keys typed ahead for where the focus goes).
        const bool passedThrough = w && w == passing_ && fe->reason() == Qt::OtherFocusReason && movingLater();
        if (w && w == passing_)
            passing_ = nullptr;
        if (w && checks_.contains(w) && !skip && !byWindow && !running && !passedThrough) {
            if (toButton) {
                skipped_ = w;   // checked when the button is left for another control
            } else {
                const QPointer<QWidget> to = leavingFor_, target = clickTarget_, left = leaving_;
                const int raised = raisedAtLeave_;
                leavingFor_ = next != w ? next : nullptr;
                clickTarget_ = fe->reason() == Qt::MouseFocusReason && next != w && isField(next) ? next : nullptr;
                leaving_ = w;
                raisedAtLeave_ = Messages::raised();
                const bool passed = checkField(w);
                if (passed && next && next != w && checks_.contains(next) && next->hasFocus() && fe->reason() != Qt::MouseFocusReason)
                    passing_ = next;
                leavingFor_ = to;
                clickTarget_ = target;
                leaving_ = left;
                raisedAtLeave_ = raised;
            }
        } else if (w && w->property("rzActsWhileRefused").toBool() && !byWindow && skipped_ && next != skipped_) {
            QPointer<QWidget> f = skipped_;
            skipped_ = nullptr;
            if (f)
                checkField(f);
        }
    }
    return QDialog::eventFilter(o, e);
}

bool Screen::isField(const QWidget *w) const
{
    if (!w || !isAncestorOf(w) || !w->isEnabled() || !w->isVisible() || w->focusPolicy() == Qt::NoFocus)
        return false;
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return !e->isReadOnly();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(w))
        return !p->isReadOnly();
    if (auto *t = qobject_cast<const QTextEdit *>(w))
        return !t->isReadOnly();
    if (auto *s = qobject_cast<const QAbstractSpinBox *>(w))
        return !s->isReadOnly();
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w) || qobject_cast<const QComboBox *>(w))
        return true;
    return false;
}

bool Screen::nothingRefused() const
{
    return leaving_ && Messages::raised() == raisedAtLeave_;
}

bool Screen::keepsClick(const QWidget *w) const
{
    return clickTarget_ && w != clickTarget_ && w != leaving_ && nothingRefused();
}

void Screen::editFrom(QWidget *first, Qt::FocusReason reason)
{
    QWidget *now = QApplication::focusWidget();
    if (reason == Qt::MouseFocusReason && isField(now))
        return;
    if (!first || now == first)
        return;
    QPointer<QWidget> f(first);
    first->setFocus();
    afterCurrentEvent(this, [f] {
        if (f)
            f->setFocus();
    });
}

namespace {

// The controls Tab stops at in a window, in its tab order (a spin box or a list box once, not
// again for the line inside it).
QList<QWidget *> tabChain(QWidget *window)
{
    QList<QWidget *> chain;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            chain << w;
    return chain;
}

// A control that takes what is typed or chosen, whatever it allows now.
bool takesInput(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w)
           || qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w) || qobject_cast<const QTextEdit *>(w)
           || qobject_cast<const QPlainTextEdit *>(w);
}

bool isPushButton(const QWidget *w)
{
    return qobject_cast<const QPushButton *>(w) || qobject_cast<const QToolButton *>(w);
}

} // namespace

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
            // Moving the fields takes the focus from the one that has it: no check runs for that,
            // and the focus goes back to it (what is typed next goes on there).
            // (the window's own: before its first activation the application has none yet).
            const QPointer<QWidget> focused = isAncestorOf(focusWidget()) ? focusWidget() : nullptr;
            const bool checking = inCheck_;
            inCheck_ = true;
            // The fields move into the area after the buttons left below it: Tab keeps its order.
            const QList<QWidget *> chain = tabChain(this);
            QScrollArea *area = moveIntoScrollArea(this, l);
            QWidget *inner = area->widget();
            setFieldOrder(chain);
            // On a screen shown already, the fields show at once: the window activated next gives
            // the focus to the field that had it (a hidden one would leave it with none).
            if (isVisible())
                area->show();
            if (focused && !focused->hasFocus())
                focused->setFocus(Qt::ActiveWindowFocusReason);
            inCheck_ = checking;
            wrapped = true;
            // The field with the focus is scrolled into view.
            connect(qApp, &QApplication::focusChanged, area, [area, inner](QWidget *, QWidget *now) {
                if (now && inner->isAncestorOf(now))
                    showInArea(area, now);
            });
        }
    } else if (auto *area = findChild<QScrollArea *>(QStringLiteral("ScreenScroll"), Qt::FindDirectChildrenOnly); area && area->widget()) {
        // Contents grown since (rows read, captions of the year): the window widens with them, up
        // to the monitor's width, so that they scroll up and down only.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
        want.setWidth(std::max(want.width(), area->widget()->minimumSizeHint().width() + bar));
    }
    // Grids whose columns reach past their right edge: the window widens by as much, up to the
    // monitor's width, so that no column (the amounts, most often, at the right) needs scrolling
    // sideways.
    const int overflow = gridsOverflowOf(this);
    want.setWidth(want.width() + overflow);
    setMinimumSize(wrapped ? QSize(0, 0) : minimumSize().boundedTo(room));
    if (maximumWidth() < QWIDGETSIZE_MAX || maximumHeight() < QWIDGETSIZE_MAX)
        setMaximumSize(maximumSize().boundedTo(room).expandedTo(minimumSize()));
    resize(want.boundedTo(room));
    // A grid that takes only a share of the width gained: widen again, a few times at most (a
    // screen in a scroll area widens with its contents instead, above).
    const bool scrolls = findChild<QScrollArea *>(QStringLiteral("ScreenScroll"), Qt::FindDirectChildrenOnly) != nullptr;
    for (int i = 0; i < 4 && !scrolls && overflow > 0 && width() < room.width() && layout() && isVisible(); ++i) {
        layout()->activate();
        const int still = gridsOverflowOf(this);
        if (still == 0)
            break;
        resize(std::min(room.width(), width() + still), height());
    }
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

void Screen::openOnField()
{
    QList<QWidget *> chain = tabChain(this);
    // A control the user can type into now (its window may still be showing: fields in a scroll
    // area are not yet visible themselves), or a list of records (`lists`).
    const auto usable = [this](QWidget *w, bool lists) {
        if (!w || !isAncestorOf(w) || !w->isEnabled() || !w->isVisibleTo(this) || !(w->focusPolicy() & Qt::TabFocus))
            return false;
        if (lists && qobject_cast<QAbstractItemView *>(w))
            return true;
        if (auto *e = qobject_cast<const QLineEdit *>(w))
            return !e->isReadOnly();
        if (auto *spin = qobject_cast<const QAbstractSpinBox *>(w))
            return !spin->isReadOnly();
        if (auto *t = qobject_cast<const QTextEdit *>(w))
            return !t->isReadOnly();
        if (auto *p = qobject_cast<const QPlainTextEdit *>(w))
            return !p->isReadOnly();
        return takesInput(w);
    };
    // The field the screen's own steps gave the focus (a list of records too), else the first
    // field of the tab order (not a page's tab, a button or nothing).
    QWidget *opening = focusWidget();
    if (opening && opening->parentWidget() && (qobject_cast<QAbstractSpinBox *>(opening->parentWidget()) || qobject_cast<QComboBox *>(opening->parentWidget())))
        opening = opening->parentWidget();
    if (!usable(opening, true)) {
        opening = nullptr;
        for (QWidget *w : std::as_const(chain))
            if (usable(w, false)) {
                opening = w;
                break;
            }
        if (!opening)
            return;
        opening->setFocus(Qt::OtherFocusReason);
    }
    openedOnField_ = true;
    // Tab runs through every field before the buttons: from the opening field on to the last,
    // then from the first field to the one before it, then the buttons. A button placed between
    // fields comes after them.
    int last = -1;
    for (int i = 0; i < chain.size(); ++i)
        if (takesInput(chain[i]))
            last = i;
    QList<QWidget *> order, buttons;
    for (int i = 0; i < chain.size(); ++i) {
        if (i < last && isPushButton(chain[i]))
            buttons << chain[i];
        else
            order << chain[i];
        if (i == last)
            order << buttons;
    }
    const qsizetype at = order.indexOf(opening);
    qsizetype end = at;
    while (end >= 0 && end < order.size() && !isPushButton(order[end]))
        ++end;
    if (at > 0)
        order = order.mid(at, end - at) + order.mid(0, at) + order.mid(end);
    if (order != chain)
        setFieldOrder(order);
}

void Screen::setFieldOrder(const QList<QWidget *> &fields)
{
    for (int i = 0; i + 1 < fields.size(); ++i)
        QWidget::setTabOrder(fields[i], fields[i + 1]);
}

void Screen::endsOnEnter(const QList<QWidget *> &fields, std::function<void()> finish)
{
    EnterGroup g{{}, std::move(finish)};
    for (QWidget *w : fields)
        g.fields << w;
    enterGroups_ << g;
}

bool Screen::endGroupOnEnter(QWidget *focused)
{
    for (const EnterGroup &g : std::as_const(enterGroups_)) {
        if (!g.fields.contains(focused))
            continue;
        QWidget *last = nullptr;
        for (const QPointer<QWidget> &w : g.fields)
            if (w && w->isEnabled() && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus))
                last = w;
        if (last != focused)
            return false;
        const std::function<void()> finish = g.finish;
        if (checkField(focused) && finish)
            finish();
        return true;
    }
    return false;
}

namespace {
// Every activation of a screen of the program, counted: a screen whose last activation is not the
// last one counted comes back from another screen.
quint64 screenActivations = 0;
} // namespace

void Screen::reactivateAfterOtherProgram()
{
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState st) {
        if (st != Qt::ApplicationActive)
            otherProgram_ = true;
    });
}

void Screen::activate()
{
    ++activations_;
    const bool fromOtherScreen = seenScreens_ != screenActivations;
    const bool fromOtherProgram = otherProgram_;
    otherProgram_ = false;
    seenScreens_ = ++screenActivations;
    if (activations_ == 1) {
        setLanguage();
        readGrants();
        openDatasets();
        if (!mayAlter_)
            applyAlterGrant();   // binders made while the datasets opened
        enableEvents();
    } else if (fromOtherScreen || fromOtherProgram) {
        reactivated();
    }
}

namespace {
// A click in a masked field (a date, a time) past what is typed puts the cursor right after the
// last character typed, at the start of an empty field: typing goes where the eye expects it.
class MaskedClick : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease) {
            auto *le = qobject_cast<QLineEdit *>(o);
            if (le && !le->inputMask().isEmpty() && !le->hasSelectedText()) {
                const int at = le->cursorPositionAt(static_cast<QMouseEvent *>(e)->position().toPoint());
                QTimer::singleShot(0, le, [le, at] {
                    if (!le->hasFocus() || le->hasSelectedText())
                        return;
                    const QString shown = le->displayText();
                    int end = 0;
                    for (int i = 0; i < shown.size(); ++i)
                        if (shown.at(i).isLetterOrNumber())
                            end = i + 1;
                    // Past the separators that follow ("01/03/" goes on after the second "/").
                    const int semi = int(le->inputMask().lastIndexOf(QLatin1Char(';')));
                    const QChar blank = semi >= 0 && semi + 1 < le->inputMask().size() ? le->inputMask().at(semi + 1) : QLatin1Char(' ');
                    while (end > 0 && end < shown.size() && !shown.at(end).isLetterOrNumber() && shown.at(end) != blank)
                        ++end;
                    if (at >= end)
                        le->setCursorPosition(end);
                });
            }
        }
        return false;
    }
};
} // namespace

void Screen::showEvent(QShowEvent *e)
{
    if (activations_ == 0) {
        // A screen that grows after its first showing (a chart shown, rows read) is made to fit
        // the monitor again, as on its first showing (see eventFilter).
        installEventFilter(this);
        auto *masked = new MaskedClick(this);
        for (QLineEdit *le : findChildren<QLineEdit *>())
            if (!le->inputMask().isEmpty())
                le->installEventFilter(masked);
        for (QLineEdit *le : findChildren<QLineEdit *>()) {
            selectOnFocus(le);
            if (qobject_cast<const NumberValidator *>(le->validator()))
                figureEntry(le);
        }
        // An editable list box keeps Enter for its completion: on a screen Enter moves on from it
        // as from any field (see eventFilter).
        for (QComboBox *c : findChildren<QComboBox *>())
            if (c->isEditable()) {
                c->installEventFilter(this);
                selectOnFocus(c);
            }
        for (QAbstractSpinBox *spin : findChildren<QAbstractSpinBox *>())
            selectOnFocus(spin);
    }
    if (activations_ == 0)
        fitToScreen();
    QDialog::showEvent(e);
    if (activations_ == 0) {
        activate();
        // Every button and page has a key once the captions are set.
        giveButtonKeys(this);
        openOnField();
        // Opening the datasets may have grown the layout (rows, captions of the year).
        fitToScreen();
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && !closing_)
                fitToScreen();
            // Fields moved into a scroll area show only now.
            if (isVisible() && !closing_ && !openedOnField_)
                openOnField();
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
    // What the screen's own closeDatasets left open goes with it: every dataset it owns (its
    // children at any depth) is closed.
    for (Dataset *ds : findChildren<Dataset *>())
        ds->close();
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
        enterOn(QApplication::focusWidget());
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

void Screen::enterOn(QWidget *f)
{
    // Enter presses a push or tool button; on a check box or radio button it moves on like on any
    // field (it must not tick or untick it).
    const bool pressable = f && (qobject_cast<QPushButton *>(f) || qobject_cast<QToolButton *>(f));
    const bool own = f && !f->property("rzEnterLeaves").toBool()
                     && (qobject_cast<QTextEdit *>(f) || qobject_cast<QPlainTextEdit *>(f) || qobject_cast<QAbstractItemView *>(f));
    if (pressable) {
        static_cast<QAbstractButton *>(f)->click();
        return;
    }
    if (own || (f && endGroupOnEnter(f)))
        return;
    focusNextChild();
    // A page's tab is no field: Enter goes on into the page shown.
    for (int i = 0; i < 2 && qobject_cast<QTabBar *>(QApplication::focusWidget()); ++i)
        focusNextChild();
}

} // namespace rz::ui
