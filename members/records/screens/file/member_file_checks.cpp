/*
 * Runs the check stored for a field and, on a refusal, puts the focus back there while busy()
 * stops fields being left from running theirs.
 */
#include "member_file_checks.h"
#include "member_file_parts.h"

#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "platform/ui/type_ahead.h"

#include <QPointer>
#include <QWidget>

namespace rz::members::memberfile {

void FieldChecks::add(QWidget *field, std::function<QString()> check)
{
    checks_.insert(field, std::move(check));
}

bool FieldChecks::run(QWidget *w)
{
    // The field must have a check: calling the empty function of an unknown one throws.
    const QString msg = checks_.value(w)();
    if (msg.isEmpty()) {
        failing_.remove(w);
        return true;
    }
    failing_.insert(w);
    inCheck_ = true;
    if (msg == BeepOnly)
        ui::Messages::beep();
    else if (msg != StayQuiet)
        ui::Messages::fieldError(owner_, ui::nameInvalidData(w, msg));
    QPointer<QWidget> f(w);
    w->setFocus();
    // The event under way may still move the focus, so it is set again afterwards; inCheck_ stays
    // true until then.
    rz::ui::afterCurrentEvent(owner_, [this, f] {
        if (f) {
            // A refuse() in between may have cleared it.
            inCheck_ = true;
            f->setFocus();
        }
        inCheck_ = false;
    });
    return false;
}

bool FieldChecks::runOnLeaving(QWidget *field)
{
    leaving_ = true;
    const bool ok = run(field);
    leaving_ = false;
    return ok;
}

void FieldChecks::refuse(QWidget *field)
{
    failing_.insert(field);
    inCheck_ = true;
    field->setFocus();
    inCheck_ = false;
}

} // namespace rz::members::memberfile
