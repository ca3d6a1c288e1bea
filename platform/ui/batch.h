#pragma once
// A long batch started from a screen (a print run through a list, a rebuild). While it runs the
// busy cursor shows and a second start of the same batch is refused with a beep (a click that
// reaches the screen while the gauge repaints, or another screen starting the same run). A batch
// that works through a list shows a gauge: a modal progress dialog over the screen, driven by the
// rz::Progress callback the rule takes. The gauge shows once the batch has run half a second,
// so that short runs do not flash it, and it goes when the batch object does.
//
// The event loop turns while the rule works: at the rule's progress and stop questions, at most
// every StatementWatch::kTickMs (the gauge repaints and "Parar" is heard; other input waits, the
// gauge being modal), so a rule may report every item at no cost. Every turn shows the last step
// reported: one that came too soon after the turn before waits for the next turn, not for the
// next step. A rule whose work is one long
// SQLite statement gives the batch's tick() to a db::StatementWatch.
//
//     ui::Batch batch(this, QStringLiteral("TFACF1063 print"));
//     if (!batch.started())
//         return;
//     rule(db, ..., batch.gauge(tr("Emissão de Recibos")));
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

#include "platform/core/progress.h"

class QProgressDialog;
class QWidget;

namespace rz::ui {

class Batch {
public:
    // Starts the batch `name` unless one of that name is running.
    Batch(QWidget *parent, const QString &name);
    ~Batch();
    Batch(const Batch &) = delete;
    Batch &operator=(const Batch &) = delete;

    // Runs `work` as the batch `name` showing `status` (empty: the busy cursor alone); a database
    // failure is shown to the user once the gauge has gone. False when the batch was running
    // already (nothing done) or failed.
    static bool run(QWidget *parent, const QString &name, const QString &status, const std::function<void()> &work);

    // False when the same batch was running already: nothing was started, the caller returns.
    bool started() const { return started_; }
    static bool running(const QString &name);

    // A callback that moves the gauge: its maximum the items listed, its value the items done
    // (a total of 0: a busy gauge). A batch of several stages takes one callback per stage; each
    // shows its own label on the one gauge.
    Progress gauge(const QString &label);
    // A run whose length is not known (one set-based statement): the busy cursor and this text,
    // shown at once and painted before the caller goes on.
    void status(const QString &text);
    // The gauge carries a "Parar" button; stopped() tells whether it was pressed (asked between
    // the steps: the rule stops at the next one).
    void allowStop() { stoppable_ = true; }
    bool stopped() const;
    // A question for a rule: true once the user pressed "Parar" (the gauge's events are taken in
    // first, so a rule that asks between its reads, with no step shown, still hears the press).
    StopAsked stopQuestion();
    // For a long statement (db::StatementWatch): the gauge's turn of the event loop and the stop
    // question in one call.
    std::function<bool()> tick();

    // Tests install a watch: every step of every gauge is recorded (the dialog still runs).
    struct Step {
        QString batch, label;
        int done = 0;
        int total = 0;
    };
    struct Watch {
        QList<Step> steps;
        int refused = 0;   // starts refused because the batch was running
        int turns = 0;     // turns the batches gave the event loop while they ran
        bool gaugeAtOnce = false;   // the gauge shows at the first step (tests press "Parar")
        // The last step of the batch `name` (an empty step when it never moved).
        Step last(const QString &name) const;
    };
    static void setWatch(Watch *watch);

private:
    void step(const QString &label, int done, int total);
    // Lets the event loop take what waits, at most every kTickMs unless `now`.
    void turn(bool now = false);

    QString name_;
    bool started_ = false;
    QPointer<QWidget> parent_;
    QProgressDialog *dialog_ = nullptr;
    bool stoppable_ = false;
    bool stopped_ = false;
    QString label_;
    int total_ = -1;
    int pending_ = -1;   // the items done of a step the gauge has not shown yet (-1: none)
    QElapsedTimer lastTurn_;
};

} // namespace rz::ui
