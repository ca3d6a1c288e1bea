#include "batch.h"

#include <QApplication>
#include <QProgressDialog>
#include <QSet>

#include "messages.h"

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
    if (!dialog_) {
        dialog_ = new QProgressDialog(label, QString(), 0, total, parent_);
        dialog_->setObjectName(QStringLiteral("BatchGauge"));
        dialog_->setCancelButton(nullptr);
        // Nothing else of the program takes input while the batch runs.
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setAutoReset(false);
        dialog_->setAutoClose(false);
        dialog_->setMinimumDuration(500);
        dialog_->setMinimumWidth(360);
    }
    if (dialog_->labelText() != label) {
        dialog_->setLabelText(label);
        dialog_->setValue(dialog_->minimum());
    }
    if (dialog_->maximum() != total)
        dialog_->setMaximum(total);
    dialog_->setValue(total > 0 ? std::min(done, total) : 0);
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
