#include "type_ahead.h"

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

    void later(QObject *context, std::function<void()> move)
    {
        ++pending_;
        // On the application, so that the hold ends even when `context` is gone by then.
        QTimer::singleShot(0, qApp, [this, ctx = QPointer<QObject>(context), move = std::move(move)] {
            if (ctx)
                move();
            --pending_;
            replay();
        });
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        const QEvent::Type t = e->type();
        if ((t != QEvent::KeyPress && t != QEvent::KeyRelease) || replaying_ || !e->spontaneous())
            return false;
        if ((pending_ == 0 && held_.empty()) || !o->isWidgetType() || o != QApplication::focusWidget())
            return false;
        held_.emplace_back(static_cast<QKeyEvent *>(e->clone()));
        e->accept();
        return true;
    }

private:
    // The held keys go to the control that has the focus now, until one of them leaves something
    // for later in turn: the rest wait for it.
    void replay()
    {
        if (replaying_)
            return;
        while (pending_ == 0 && !held_.empty()) {
            std::unique_ptr<QKeyEvent> k = std::move(held_.front());
            held_.erase(held_.begin());
            QWidget *to = QApplication::focusWidget();
            if (!to)
                continue;
            replaying_ = true;
            QCoreApplication::sendEvent(to, k.get());
            replaying_ = false;
        }
    }

    std::vector<std::unique_ptr<QKeyEvent>> held_;
    int pending_ = 0;
    bool replaying_ = false;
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

} // namespace rz::ui
