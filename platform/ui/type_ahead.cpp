#include "type_ahead.h"

#include "platform/ui/x11_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

namespace rz::ui {

namespace {

class TypeAhead : public QObject {
public:
    using QObject::QObject;

    static TypeAhead *instance()
    {
        static QPointer<TypeAhead> one;
        if (!one && qApp) {
            one = new TypeAhead(qApp);
            qApp->installEventFilter(one);
        }
        return one;
    }

    int held() const { return int(held_.size()); }
    void drop()
    {
        held_.clear();
        overrideHeld_ = 0;
    }
    bool moving() const { return !running_.empty(); }
    int queued() const { return queued_; }
    bool waiting() const { return queued_ > 0 || !held_.empty(); }

    void later(QObject *context, std::function<void()> move)
    {
        // The keys aimed at the window that has the focus now wait for the move, also while it
        // runs; a box the move opens takes its own.
        QWidget *now = QApplication::focusWidget();
        QPointer<QWidget> window = now ? now->window() : QApplication::activeModalWidget();
        ++queued_;
        // On the application, so that the hold ends even when `context` is gone by then.
        QTimer::singleShot(0, qApp, [this, ctx = QPointer<QObject>(context), window, move = std::move(move)] {
            --queued_;
            running_.push_back(window);
            if (ctx)
                move();
            running_.pop_back();
            replay();
        });
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        const QEvent::Type t = e->type();
        if (t == QEvent::FocusIn) {
            // A box that opened, or the focus given back: the keys held may go on now.
            if (!held_.empty())
                replaySoon();
            return false;
        }
        if (t != QEvent::KeyPress && t != QEvent::KeyRelease && t != QEvent::ShortcutOverride)
            return false;
        if (t == QEvent::ShortcutOverride) {
            // The one a key handed out below sends on its way to the shortcuts (through the
            // window, then to the control with the focus and its parents).
            if (!o->isWidgetType())
                return false;
            if (overrideMine_) {
                overrideMine_ = false;
                mine_ = e;
            }
            if (e == mine_)
                return false;
        } else if (!e->spontaneous()) {
            return false;   // a program's own key, or one handed out below
        }
        const auto *key = static_cast<QKeyEvent *>(e);
        // The press whose shortcut was held waits too, wherever the focus went meanwhile.
        const int combined = key->keyCombination().toCombined();
        const bool afterOverride = t == QEvent::KeyPress && overrideHeld_ != 0 && overrideHeld_ == combined;
        overrideHeld_ = t == QEvent::KeyPress ? 0 : overrideHeld_;
        if (!afterOverride
            && (!o->isWidgetType() || o != QApplication::focusWidget() || !mustWait(static_cast<QWidget *>(o))))
            return false;
        e->accept();
        // A shortcut waits with its key: the press, held below, goes to the shortcuts when its
        // turn comes.
        if (t == QEvent::ShortcutOverride) {
            overrideHeld_ = combined;
        } else {
            held_.emplace_back(static_cast<QKeyEvent *>(e->clone()));
            if (queued_ == 0)
                replaySoon();
        }
        return true;
    }

private:
    // Whether a window's keys wait for a move that runs for it now.
    bool busy(const QWidget *window) const
    {
        for (const QPointer<QWidget> &w : running_)
            if (w && w == window)
                return true;
        return false;
    }

    bool mustWait(QWidget *to)
    {
        // The keys held before this one go first, when they may go now (to a box that opened).
        replay();
        return waiting() || busy(to->window()) || to != QApplication::focusWidget();
    }

    void replaySoon()
    {
        if (replayQueued_)
            return;
        replayQueued_ = true;
        QMetaObject::invokeMethod(this, [this] {
            replayQueued_ = false;
            replay();
        }, Qt::QueuedConnection);
    }

    // The held keys go, in the order typed, to the control that has the focus now, until one of
    // them leaves something for later in turn (the rest wait for it) or the focus is in a window
    // whose move still runs. A key that opens a box hands the next ones to the box from within it.
    void replay()
    {
        while (queued_ == 0 && !held_.empty()) {
            // No control to take them (a box just closed, its window not active again yet): they
            // wait for the next one that takes the focus.
            QWidget *to = QApplication::focusWidget();
            if (!to || !to->isVisible() || busy(to->window()))
                return;
            std::unique_ptr<QKeyEvent> k = std::move(held_.front());
            held_.erase(held_.begin());
            handOut(to, k.get());
        }
    }

    // A press sent by the program goes to the shortcuts first (the application sends it as a
    // ShortcutOverride to the control, then tries the window's shortcuts), as a typed one does.
    void handOut(QWidget *to, QKeyEvent *k)
    {
        const bool before = overrideMine_;
        const QEvent *mine = mine_;
        overrideMine_ = k->type() == QEvent::KeyPress;
        k->setAccepted(true);
        QCoreApplication::sendEvent(to, k);
        overrideMine_ = before;
        mine_ = mine;
    }

    std::vector<std::unique_ptr<QKeyEvent>> held_;
    std::vector<QPointer<QWidget>> running_;
    int queued_ = 0;
    bool replayQueued_ = false;
    bool overrideMine_ = false;
    int overrideHeld_ = 0;
    const QEvent *mine_ = nullptr;
};

// Opens what a field offers on entry once the user has stopped there (see offerOnEntry).
class EntryOffer : public QObject {
public:
    EntryOffer(QWidget *field, std::function<bool()> wanted, std::function<void()> open)
        : QObject(field), field_(field), wanted_(std::move(wanted)), open_(std::move(open))
    {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] {
            TypeAhead *t = TypeAhead::instance();
            if (field_->hasFocus() && field_->isEnabled() && !(t && t->waiting()) && x11KeysWaiting() == 0 && wanted_())
                open_();
        });
        field->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::FocusIn: {
            // The window coming back (from what was offered, from another program) is no entry.
            const Qt::FocusReason why = static_cast<QFocusEvent *>(e)->reason();
            if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
                timer_.start(QApplication::keyboardInputInterval());
            break;
        }
        case QEvent::FocusOut:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            timer_.stop();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget *field_;
    std::function<bool()> wanted_;
    std::function<void()> open_;
    QTimer timer_;
};

} // namespace

void afterCurrentEvent(QObject *context, std::function<void()> move)
{
    if (TypeAhead *t = TypeAhead::instance())
        t->later(context, std::move(move));
}

int keysHeld()
{
    TypeAhead *t = TypeAhead::instance();
    return t ? t->held() : 0;
}

void dropKeysTyped()
{
    if (TypeAhead *t = TypeAhead::instance())
        t->drop();
    dropX11KeysTyped();
}

int movesQueued()
{
    TypeAhead *t = TypeAhead::instance();
    return t ? t->queued() : 0;
}

bool movingLater()
{
    TypeAhead *t = TypeAhead::instance();
    return t && t->moving();
}

void offerOnEntry(QWidget *field, std::function<bool()> wanted, std::function<void()> open)
{
    TypeAhead::instance();   // its filter sees the keys before the field does
    new EntryOffer(field, std::move(wanted), std::move(open));
}

} // namespace rz::ui
