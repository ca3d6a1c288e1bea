// The reference-table screen's field checks: each field's own, and the code's.
#include "common/tables/screens/reference_table_checks.h"
#include "common/tables/screens/reference_table_screen.h"
#include "common/tables/screens/reference_table_screen_parts.h"

#include "common/tables/screens/reference_table_print_order.h"
#include "common/tables/rules/reference_tables.h"
#include "platform/core/session.h"
#include "platform/ui/binder.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "shell/screens/rights_ui.h"
#include "shell/screens/update_error_form.h"
#include "platform/ui/type_ahead.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace rz::tables {

using namespace refscreen;

namespace {
const char *const TxtNotNumber = QT_TRANSLATE_NOOP("RefTable", "\"%1\" não é um número inteiro válido ... <Enter>");
} // namespace

RefTableChecks::RefTableChecks(RefTableScreen &screen) : s_(screen) {}

// The code's check is added first, then one for each field that has some rule or reaction; a field
// without any gets none. The lambda keeps the index, which must point to the same field in both
// the configuration and the widget list.
void RefTableChecks::attach()
{
    s_.addFieldCheck(s_.editCodigo_, [this] { return runCodeCheck(); });
    for (int i = 0; i < s_.cfg_.fields.size(); ++i) {
        const RefField &f = s_.cfg_.fields.at(i);
        if (f.required || !f.allowed.isEmpty() || f.unique || f.check || f.accepted)
            s_.addFieldCheck(s_.widgets_.at(i), [this, i] { return runFieldCheck(i); });
    }
}

// Tests run from the cheapest to the screen's own: required, allowed values, uniqueness, then the
// configured check. An empty result does not prove that the field passed, since a silent refusal
// or an abandoned row returns it too; lastCheckOk_ tells them apart.
QString RefTableChecks::runFieldCheck(int index)
{
    s_.status_->clear();
    // Quiet while browsing, after Cancel, and while a refused field takes the focus back.
    if (s_.state_ == RefTableScreen::State::Browsing || (s_.cfg_.cancelledState && s_.cancelled_) || s_.checkFailedNow_)
        return {};
    const RefField &f = s_.cfg_.fields.at(index);
    QWidget *w = s_.widgets_.at(index);
    // Done before the store and the read below, so both work on the converted text.
    if (auto *e = qobject_cast<QLineEdit *>(w); e && f.kind == RefField::Upper)
        asUpper(e);
    s_.binder_->storeOne(w);
    const QString value = s_.textOf(w).trimmed();
    if (f.required && value.isEmpty())
        return refuse(w, f.requiredMessage ? RefCheck::fail(s_.message(f.requiredMessage)) : RefCheck::beep());
    // A blank value is refused here as well, unless the list contains an empty text.
    if (!f.allowed.isEmpty() && !f.allowed.contains(value))
        return refuse(w, f.allowedMessage ? RefCheck::fail(s_.message(f.allowedMessage)) : RefCheck::beep());
    if (f.unique && !value.isEmpty()) {
        int n = 0;
        try {
            // Until a new row's code is accepted, currentCode_ does not stand for that row, so
            // nothing is excluded from the count. Afterwards, and when changing a row, its own
            // code is left out, so keeping the old value is no duplicate.
            n = s_.cfg_.uniqueCount ? s_.cfg_.uniqueCount(s_, value)
                                 : reftables::countOthers(s_.cfg_.table, s_.cfg_.uniqueField, value, s_.cfg_.keyField,
                                                          s_.state_ == RefTableScreen::State::Inserting && !s_.codeAccepted_ ? QVariant() : s_.currentCode_);
        } catch (const db::DbError &e) {
            return refuse(w, RefCheck::fail(e.message));
        }
        if (n > 0) {
            if (s_.cfg_.uniqueAbandons) {
                // The message is shown here because the row is given up: returning it would make
                // the screen base put the focus back into the field.
                rz::ui::Messages::fieldError(&s_, s_.message(s_.cfg_.uniqueMessage));
                s_.lastCheckOk_ = false;
                s_.abandon();
                return {};
            }
            return refuse(w, RefCheck::fail(s_.message(s_.cfg_.uniqueMessage)));
        }
    }
    if (f.check) {
        // Set to true first, so that a false found afterwards can only come from the check itself.
        // A check may return ok and still have stopped the entry, and then the accepted reaction
        // must not run.
        s_.lastCheckOk_ = true;
        const RefCheck c = f.check(s_, value);
        if (!c.ok)
            return refuse(w, c);
        if (!s_.lastCheckOk_)
            return {};
    }
    if (f.accepted)
        f.accepted(s_, value);
    return {};
}

// Works only while inserting. It turns the text into a key, makes sure no row has it, and then
// fixes it as the current code of the new row.
QString RefTableChecks::runCodeCheck()
{
    s_.status_->clear();
    if (s_.state_ != RefTableScreen::State::Inserting || (s_.cfg_.cancelledState && s_.cancelled_) || s_.checkFailedNow_)
        return {};
    const QString textValue = s_.editCodigo_->text().trimmed();
    if (textValue.isEmpty())
        return refuse(s_.editCodigo_, s_.cfg_.emptyCodeMessage ? RefCheck::fail(s_.message(s_.cfg_.emptyCodeMessage)) : RefCheck::beep());
    QVariant key;
    if (s_.cfg_.parseKey) {
        // The configured parser gets the text as typed, with its spaces; only the blank test above
        // used the trimmed one.
        const RefCheck c = s_.cfg_.parseKey(s_, s_.editCodigo_->text(), &key);
        if (!c.ok)
            return refuse(s_.editCodigo_, c);
    } else {
        int code = 0;
        // The screen's range, and never more than the code column holds.
        const int max = qMin(s_.cfg_.codeMax, s_.cfg_.storableMax);
        // The smaller limit wins: with a screen maximum of 99999 and a storable one of 32767,
        // typing 40000 is out of range here instead of failing at the write.
        switch (reftables::parseCode(textValue, s_.cfg_.codeMin, max, &code)) {
        case reftables::CodeStatus::Empty:
            return refuse(s_.editCodigo_, RefCheck::beep());
        case reftables::CodeStatus::NotNumber:
            return refuse(s_.editCodigo_, RefCheck::fail(s_.common(TxtNotNumber).arg(textValue)));
        case reftables::CodeStatus::OutOfRange:
            return refuse(s_.editCodigo_, RefCheck::fail(s_.message(s_.cfg_.invalidCodeMessage)));
        case reftables::CodeStatus::Ok:
            break;
        }
        key = code;
    }
    bool exists = false;
    try {
        exists = s_.cfg_.keyExists ? s_.cfg_.keyExists(s_, key) : reftables::keyExists(s_.cfg_.table, s_.cfg_.keyField, key);
    } catch (const db::DbError &e) {
        return refuse(s_.editCodigo_, RefCheck::fail(e.message));
    }
    if (exists) {
        rz::ui::Messages::fieldError(&s_, s_.message(s_.cfg_.existsMessage));
        s_.lastCheckOk_ = false;
        // Raised before abandoning, so that checks set off by the focus moving meanwhile stay
        // quiet. The zero timer lowers it once control is back in the event loop.
        s_.checkFailedNow_ = true;
        QTimer::singleShot(0, &s_, [this] { s_.checkFailedNow_ = false; });
        s_.abandon();
        return {};
    }
    // Shows the key in the form the parser gave it, which may differ from the typing.
    if (s_.cfg_.textKey)
        s_.editCodigo_->setText(key.toString());
    s_.ds_->setValue(s_.cfg_.keyField, key);
    s_.currentCode_ = key;
    // From here on the uniqueness checks leave this code out of their counts.
    s_.codeAccepted_ = true;
    QWidget *next = s_.firstChangeWidget();
    // Unless the user clicked into a field: the typing goes there.
    if (next && QApplication::focusWidget() != s_.grid_ && !s_.clickTarget())
        rz::ui::afterCurrentEvent(&s_, [this, next] {
            if (s_.state_ == RefTableScreen::State::Inserting && QApplication::focusWidget() != next
                && !qobject_cast<QLineEdit *>(QApplication::focusWidget()))
                next->setFocus();
        });
    return {};
}

// Marks the check as failed and holds the other checks back until the event loop turns. With a
// message, the rest is left to the screen base; without one, the empty result would pass for
// success there, so the beep and the return of the focus happen here.
QString RefTableChecks::refuse(QWidget *w, const RefCheck &c)
{
    s_.lastCheckOk_ = false;
    s_.checkFailedNow_ = true;
    QTimer::singleShot(0, &s_, [this] { s_.checkFailedNow_ = false; });
    if (!c.message.isEmpty())
        return c.message;   // the screen base beeps, shows it and puts the focus back
    rz::ui::Messages::beep();
    s_.focusNow(w);
    return {};
}

} // namespace rz::tables
