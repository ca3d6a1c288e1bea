#pragma once
// The member file's field checks: each field's check runs when the field is left while editing
// and before a save. A refusal beeps, shows its message where it has one and takes the focus back
// to the field, which stays refused until its check passes.
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>

class QWidget;

namespace rz::members::memberfile {

class FieldChecks {
public:
    // Messages show over `owner`.
    explicit FieldChecks(QWidget *owner) : owner_(owner) {}
    // `check` returns the message, BeepOnly, StayQuiet, or nothing when the value is good.
    void add(QWidget *field, std::function<QString()> check);
    bool has(QWidget *field) const { return checks_.contains(field); }
    // Runs the field's check now; true when it passes.
    bool run(QWidget *field);
    // Runs the check of the field the focus leaves: leaving() says so to the check meanwhile (a
    // question it asks waits for the move to the next field, so that the keys typed after the
    // field's Enter answer it).
    bool runOnLeaving(QWidget *field);
    bool leaving() const { return leaving_; }
    // A question asked later refused the field: it stays refused and takes the focus back.
    void refuse(QWidget *field);
    bool anyRefused() const { return !failing_.isEmpty(); }
    QList<QWidget *> refused() const { return failing_.values(); }
    void forgetRefused() { failing_.clear(); }
    // True while a refusal takes the focus back (leaving the field then runs nothing).
    bool busy() const { return inCheck_; }

private:
    QWidget *owner_;
    QHash<QWidget *, std::function<QString()>> checks_;
    QSet<QWidget *> failing_;
    bool inCheck_ = false;
    bool leaving_ = false;
};

} // namespace rz::members::memberfile
