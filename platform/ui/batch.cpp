#include "batch.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <algorithm>

#include "messages.h"
#include "platform/core/db.h"
#include "platform/core/statement_watch.h"

namespace rz::ui {

namespace {

QSet<QString> &runningBatches()
{
    static QSet<QString> names;
    return names;
}

Batch::Watch *watch = nullptr;

} // namespace

Batch::Batch(QWidget *parent, const QString &name) : name_(name), parent_(parent)
{
    if (runningBatches().contains(name)) {
        if (watch)
            ++watch->refused;
        Messages::beep();
        return;
    }
    runningBatches().insert(name);
    started_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

Batch::~Batch()
{
    if (!started_)
        return;
    delete dialog_;
    QApplication::restoreOverrideCursor();
    runningBatches().remove(name_);
}

bool Batch::run(QWidget *parent, const QString &name, const QString &status, const std::function<void()> &work)
{
    db::ErrorText error;
    {
        Batch batch(parent, name);
        if (!batch.started())
            return false;
        if (!status.isEmpty())
            batch.status(status);
        try {
            work();
            return true;
        } catch (const db::DbError &e) {
            error = e.message;
        }
    }
    Messages::error(parent, error);
    return false;
}

bool Batch::running(const QString &name)
{
    return runningBatches().contains(name);
}

Progress Batch::gauge(const QString &label)
{
    return [this, label](int done, int total) { step(label, done, total); };
}

void Batch::step(const QString &label, int done, int total)
{
    if (!started_)
        return;
    if (watch)
        watch->steps.append({name_, label, done, total});
    // The same stage moving on: the gauge takes it at most every tick, and its end at once. A step
    // that comes within a tick of the last turn is kept and shown at the next turn (a rule's long
    // statements turn the loop up to the moment their step comes: dropped, the gauge would stand).
    if (dialog_ && total == total_ && label == label_ && (total == 0 || done < total) && lastTurn_.isValid()
        && lastTurn_.elapsed() < db::StatementWatch::kTickMs) {
        pending_ = total > 0 ? done : -1;
        return;
    }
    pending_ = -1;
    if (!dialog_) {
        dialog_ = new QProgressDialog(label, QString(), 0, total, parent_);
        dialog_->setObjectName(QStringLiteral("BatchGauge"));
        if (stoppable_) {
            // "Parar" answers Escape and a click only: an Enter or a Space typed ahead for what
            // follows the run never stops it.
            auto *stop = new QPushButton(QCoreApplication::translate("rz::ui::Batch", "Parar"), dialog_);
            stop->setAutoDefault(false);
            stop->setDefault(false);
            stop->setFocusPolicy(Qt::NoFocus);
            dialog_->setCancelButton(stop);
            QObject::connect(dialog_, &QProgressDialog::canceled, dialog_, [this] { stopped_ = true; });
        } else {
            dialog_->setCancelButton(nullptr);
        }
        // Nothing else of the program takes input while the batch runs.
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setAutoReset(false);
        dialog_->setAutoClose(false);
        dialog_->setMinimumDuration(watch && watch->gaugeAtOnce ? 0 : 500);
        dialog_->setMinimumWidth(360);
    }
    if (label != label_) {
        label_ = label;
        dialog_->setLabelText(label);
        dialog_->setValue(dialog_->minimum());
    }
    if (total != total_) {
        total_ = total;
        dialog_->setMaximum(total);
    }
    dialog_->setValue(total > 0 ? std::min(done, total) : 0);
    turn(true);
}

void Batch::turn(bool now)
{
    if (!now && lastTurn_.isValid() && lastTurn_.elapsed() < db::StatementWatch::kTickMs)
        return;
    lastTurn_.start();
    if (watch)
        ++watch->turns;
    if (pending_ >= 0 && dialog_) {
        const int done = std::min(pending_, total_);
        pending_ = -1;
        dialog_->setValue(done);
    }
    // Before the gauge shows, input waits (the screen behind takes no click meanwhile); once it
    // shows, it is modal and "Parar" is all that input reaches.
    if (dialog_ && dialog_->isVisible())
        QCoreApplication::processEvents();
    else
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Batch::status(const QString &text)
{
    if (!started_)
        return;
    step(text, 0, 0);
    dialog_->setMinimumDuration(0);
    // Shown without taking the focus: a run started from a field's check leaves the field as it
    // was (no focus moves, no checks run again meanwhile).
    if (!dialog_->isVisible()) {
        dialog_->setAttribute(Qt::WA_ShowWithoutActivating);
        dialog_->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    }
    dialog_->show();
    // Painted now: the run that follows holds the event loop until it ends.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool Batch::stopped() const
{
    return started_ && stopped_;
}

StopAsked Batch::stopQuestion()
{
    return [this] {
        turn();
        return stopped();
    };
}

std::function<bool()> Batch::tick()
{
    return [this] {
        turn();
        return stopped();
    };
}

Batch::Step Batch::Watch::last(const QString &name) const
{
    for (auto it = steps.crbegin(); it != steps.crend(); ++it)
        if (it->batch == name)
            return *it;
    return {};
}

void Batch::setWatch(Watch *w)
{
    watch = w;
}

} // namespace rz::ui
