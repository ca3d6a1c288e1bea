// The reference-table screen's field checks: each field's own, and the code's.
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

void RefTableScreen::attachChecks()
{
    addFieldCheck(editCodigo_, [this] { return runCodeCheck(); });
    for (int i = 0; i < cfg_.fields.size(); ++i) {
        const RefField &f = cfg_.fields.at(i);
        if (f.required || !f.allowed.isEmpty() || f.unique || f.check || f.accepted)
            addFieldCheck(widgets_.at(i), [this, i] { return runFieldCheck(i); });
    }
}

QString RefTableScreen::runFieldCheck(int index)
{
    status_->clear();
    // Quiet while browsing, after Cancel, and while a refused field takes the focus back.
    if (state_ == State::Browsing || (cfg_.cancelledState && cancelled_) || checkFailedNow_)
        return {};
    const RefField &f = cfg_.fields.at(index);
    QWidget *w = widgets_.at(index);
    if (auto *e = qobject_cast<QLineEdit *>(w); e && f.kind == RefField::Upper)
        asUpper(e);
    binder_->storeOne(w);
    const QString value = textOf(w).trimmed();
    if (f.required && value.isEmpty())
        return refuse(w, f.requiredMessage ? RefCheck::fail(message(f.requiredMessage)) : RefCheck::beep());
    if (!f.allowed.isEmpty() && !f.allowed.contains(value))
        return refuse(w, f.allowedMessage ? RefCheck::fail(message(f.allowedMessage)) : RefCheck::beep());
    if (f.unique && !value.isEmpty()) {
        int n = 0;
        try {
            n = cfg_.uniqueCount ? cfg_.uniqueCount(*this, value)
                                 : reftables::countOthers(cfg_.table, cfg_.uniqueField, value, cfg_.keyField,
                                                          state_ == State::Inserting && !codeAccepted_ ? QVariant() : currentCode_);
        } catch (const db::DbError &e) {
            return refuse(w, RefCheck::fail(e.message));
        }
        if (n > 0) {
            if (cfg_.uniqueAbandons) {
                rz::ui::Messages::fieldError(this, message(cfg_.uniqueMessage));
                lastCheckOk_ = false;
                abandon();
                return {};
            }
            return refuse(w, RefCheck::fail(message(cfg_.uniqueMessage)));
        }
    }
    if (f.check) {
        lastCheckOk_ = true;
        const RefCheck c = f.check(*this, value);
        if (!c.ok)
            return refuse(w, c);
        if (!lastCheckOk_)
            return {};
    }
    if (f.accepted)
        f.accepted(*this, value);
    return {};
}

QString RefTableScreen::runCodeCheck()
{
    status_->clear();
    if (state_ != State::Inserting || (cfg_.cancelledState && cancelled_) || checkFailedNow_)
        return {};
    const QString textValue = editCodigo_->text().trimmed();
    if (textValue.isEmpty())
        return refuse(editCodigo_, cfg_.emptyCodeMessage ? RefCheck::fail(message(cfg_.emptyCodeMessage)) : RefCheck::beep());
    QVariant key;
    if (cfg_.parseKey) {
        const RefCheck c = cfg_.parseKey(*this, editCodigo_->text(), &key);
        if (!c.ok)
            return refuse(editCodigo_, c);
    } else {
        int code = 0;
        // The screen's range, and never more than the code column holds.
        const int max = qMin(cfg_.codeMax, cfg_.storableMax);
        switch (reftables::parseCode(textValue, cfg_.codeMin, max, &code)) {
        case reftables::CodeStatus::Empty:
            return refuse(editCodigo_, RefCheck::beep());
        case reftables::CodeStatus::NotNumber:
            return refuse(editCodigo_, RefCheck::fail(common(TxtNotNumber).arg(textValue)));
        case reftables::CodeStatus::OutOfRange:
            return refuse(editCodigo_, RefCheck::fail(message(cfg_.invalidCodeMessage)));
        case reftables::CodeStatus::Ok:
            break;
        }
        key = code;
    }
    bool exists = false;
    try {
        exists = cfg_.keyExists ? cfg_.keyExists(*this, key) : reftables::keyExists(cfg_.table, cfg_.keyField, key);
    } catch (const db::DbError &e) {
        return refuse(editCodigo_, RefCheck::fail(e.message));
    }
    if (exists) {
        rz::ui::Messages::fieldError(this, message(cfg_.existsMessage));
        lastCheckOk_ = false;
        checkFailedNow_ = true;
        QTimer::singleShot(0, this, [this] { checkFailedNow_ = false; });
        abandon();
        return {};
    }
    if (cfg_.textKey)
        editCodigo_->setText(key.toString());
    ds_->setValue(cfg_.keyField, key);
    currentCode_ = key;
    codeAccepted_ = true;
    QWidget *next = firstChangeWidget();
    // Unless the user clicked into a field: the typing goes there.
    if (next && QApplication::focusWidget() != grid_ && !clickTarget())
        rz::ui::afterCurrentEvent(this, [this, next] {
            if (state_ == State::Inserting && QApplication::focusWidget() != next
                && !qobject_cast<QLineEdit *>(QApplication::focusWidget()))
                next->setFocus();
        });
    return {};
}

} // namespace rz::tables
