// The reference-table screen's work on rows: browsing, saving, inserting, deleting, printing.
#include "common/tables/screens/reference_table_editor.h"
#include "common/tables/screens/reference_table_screen.h"
#include "common/tables/screens/reference_table_screen_parts.h"

#include "common/tables/screens/reference_table_print_order.h"
#include "common/tables/rules/reference_tables.h"
#include "platform/core/session.h"
#include "platform/ui/binder.h"
#include "platform/ui/grid_focus.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "shell/screens/rights_ui.h"
#include "shell/screens/update_error_form.h"
#include "platform/ui/type_ahead.h"

#include <QScopeGuard>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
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
// Kept as a plain UTF-8 literal because deleteQuestionTranslated decides in eliminar() whether it
// goes through the translator; the macro just marks the text for extraction.
const char *const TxtDeleteAsk = QT_TRANSLATE_NOOP("RefTable", "Eliminação !!! Confirma ?");
} // namespace

// The editor keeps a reference and no state of its own: state_, the flags and the dataset all live
// in the screen, which must outlive it.
RefTableEditor::RefTableEditor(RefTableScreen &screen) : s_(screen) {}

// The argument drives the buttons, but the code edit follows state_: it opens for typing while
// Inserting and is locked otherwise. Callers therefore change state_ first.
void RefTableEditor::setBrowsingControls(bool browsing)
{
    for (QToolButton *b : {s_.navFirst_, s_.navPrior_, s_.navNext_, s_.navLast_, s_.botInserir_, s_.botDelete_, s_.botPrint_})
        b->setEnabled(browsing);
    if (s_.cfg_.finishOnlyBrowsing)
        s_.bitTerminar_->setEnabled(browsing);
    s_.editCodigo_->setReadOnly(s_.state_ != State::Inserting);
}

void RefTableEditor::showCurrent()
{
    // The code typed or proposed for a new row is in the edit, and refreshing from the dataset
    // would wipe it.
    if (s_.state_ == State::Inserting)
        return;
    const int r = s_.ds_->current();
    s_.editCodigo_->setText(r >= 0 ? s_.ds_->value(r, s_.cfg_.keyField).toString().trimmed() : QString());
    // Called with no current row as well, after the code has been emptied, so the hook must check
    // current() before reading values.
    if (s_.onRowShown)
        s_.onRowShown(s_);
}

void RefTableEditor::gridLeft(Qt::FocusReason reason)
{
    setBrowsingControls(false);
    // A change or insert already under way keeps its state and its remembered code; leaving the
    // grid starts a change from Browsing alone.
    if (s_.state_ != State::Browsing)
        return;
    if (s_.ds_->current() < 0)
        return;
    s_.state_ = State::Changing;
    s_.cancelled_ = false;
    // The code identifies the row across the close and re-read in save(), where a row number would
    // not.
    s_.currentCode_ = s_.ds_->value(s_.ds_->current(), s_.cfg_.keyField);
    s_.editCodigo_->setReadOnly(true);
    if (s_.onChangeStarted)
        s_.onChangeStarted(s_);
    // The hook has run by now, so the search for an enabled field sees what it enabled or
    // disabled.
    s_.editFrom(s_.firstChangeWidget(), reason);
}

void RefTableEditor::gridEntered()
{
    if (s_.checkFailedNow_)
        return;   // a field refused its value and takes the focus back
    if (s_.state_ == State::Browsing) {
        s_.cancelled_ = false;
        setBrowsingControls(true);
        return;
    }
    save();
}

// Stores the fields, checks the code and then the fields in widgets_ order, asks onBeforeSave,
// writes, and re-reads at the saved code. It stops at the first refusal, and nothing is written
// before they have all passed.
bool RefTableEditor::save()
{
    if (s_.state_ == State::Browsing)
        return true;
    // Guards against re-entry: an error message or focusNow() can move the focus through the grid,
    // and gridEntered() would then start a second save inside this one.
    if (s_.saving_)
        return false;
    s_.saving_ = true;
    const auto saved = qScopeGuard([this] { s_.saving_ = false; });
    s_.binder_->store();
    // What leaving each field would have checked: a click on the grid may have skipped fields.
    if (s_.state_ == State::Inserting && !s_.codeAccepted_) {
        // lastCheckOk_ is a second channel for a refusal besides the return value. It is shared
        // between checks, so it has to be raised before this one.
        s_.lastCheckOk_ = true;
        if (!s_.checkField(s_.editCodigo_) || !s_.lastCheckOk_) {
            // Browsing here means that the check ended the insert, and pulling the focus back to
            // the code would undo the move to the grid.
            if (s_.state_ != State::Browsing)
                s_.focusNow(s_.editCodigo_);
            return false;
        }
    }
    for (int i = 0; i < s_.widgets_.size(); ++i) {
        if (s_.state_ == State::Browsing)
            return false;   // a check abandoned the change
        // A disabled field is not checked, so even a required one may be empty while it is
        // disabled.
        if (!s_.widgets_.at(i)->isEnabled())
            continue;
        s_.lastCheckOk_ = true;
        if (!s_.checkField(s_.widgets_.at(i)) || !s_.lastCheckOk_) {
            s_.focusNow(s_.widgets_.at(i));
            return false;
        }
    }
    // The loop tests the state before each field, so an abandon during the last one shows up here.
    if (s_.state_ == State::Browsing)
        return false;
    // The hook runs after the field checks and can veto the write; no message is shown here, so a
    // refusing hook has to explain itself.
    if (s_.onBeforeSave && !s_.onBeforeSave(s_))
        return false;
    try {
        applyChecked();
    } catch (const db::DbError &e) {
        // The change stays open after a failed write: state_ and the pending edits are kept for
        // another try.
        rz::ui::Messages::error(&s_, e.message);
        s_.focusNow(s_.firstChangeWidget());
        return false;
    }
    const QVariant key = s_.currentCode_;
    // From here the order matters: with Inserting still set, reopenAt() would not show the saved
    // row's code and setBrowsingControls() would leave the code open for typing.
    s_.state_ = State::Browsing;
    s_.cancelled_ = false;
    s_.codeAccepted_ = false;
    reopenAt(key);
    setBrowsingControls(true);
    if (s_.onSaved)
        s_.onSaved(s_);
    return true;
}

// Both save() and eliminar() write through here, so deletes and edits get the same still-in-use
// checks. A refusal or a failed write comes out as DbError.
void RefTableEditor::applyChecked()
{
    // A value that other rows keep (a sigla, a code) may be neither deleted nor changed while
    // they keep it: checked inside the write's own transaction, after its statements.
    struct Check {
        QString column;
        QVariant value;
        QVariantMap row;
        bool deleting;
    };
    QList<Check> checks;
    const QStringList cols = reftables::referencedColumns(s_.cfg_.table);
    // Old values are taken because other rows refer to what the row held before the edit. The keys
    // are upper case and the lookup is case-sensitive.
    auto rowOf = [this](int r) {
        QVariantMap m;
        for (int f = 0; f < s_.ds_->fieldCount(); ++f)
            m.insert(s_.ds_->fieldName(f).toUpper(), s_.ds_->changeOldValue(r, f));
        return m;
    };
    if (!cols.isEmpty()) {
        for (int i = 0; i < s_.ds_->deletedCount(); ++i) {
            // Maps the deleted list onto negative row numbers, 0 to -1 and 1 to -2, leaving zero
            // and up for the live rows.
            const QVariantMap m = rowOf(-1 - i);
            for (const QString &c : cols)
                checks.push_back({c, m.value(c), m, true});
        }
        for (int r = 0; r < s_.ds_->rowCount(); ++r) {
            // A newly inserted row is passed over, as it has no earlier value that others could be
            // keeping.
            if (s_.ds_->rowState(r) != Dataset::RowState::Modified)
                continue;
            for (const QString &c : cols) {
                const QVariant old = s_.ds_->oldValue(r, c);
                // Both sides are trimmed, so a value that differs just in its padding, such as "X"
                // and "X  ", is not treated as changed.
                if (old.toString().trimmed() != s_.ds_->value(r, c).toString().trimmed())
                    checks.push_back({c, old, rowOf(r), false});
            }
        }
    }
    const QString table = s_.cfg_.table;
    s_.ds_->setBeforeCommit([checks, table](const QSqlDatabase &db) {
        for (const Check &c : checks) {
            const QString used = reftables::usedBy(db, table, c.column, c.value, c.row, c.deleting);
            // The reason travels as a DbError so that the callers' existing catch shows its text
            // like a database error's.
            if (!used.isEmpty())
                throw db::DbError(db::DbError::Other, used);
        }
    });
    s_.ds_->applyUpdates();
}

// When the read fails the dataset has already been closed, which is why inserir() tests isOpen()
// before starting.
bool RefTableEditor::reopen(const QString &sql, const QVariant &key)
{
    s_.ds_->close();
    s_.ds_->setSql(sql);
    try {
        s_.ds_->open();
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(&s_, e.message);
        return false;
    }
    if (key.isValid() && !s_.ds_->locate({s_.cfg_.keyField}, {key}) && s_.ds_->rowCount() > 0)
        s_.ds_->setCurrent(0);
    return true;
}

// An empty sql means the configured select. The current key is saved first, so the same row is
// sought in the new order.
void RefTableEditor::reload(const QString &sql)
{
    const QVariant key = s_.ds_->current() >= 0 ? s_.ds_->value(s_.ds_->current(), s_.cfg_.keyField) : QVariant();
    reopen(sql.isEmpty() ? s_.cfg_.selectSql : sql, key);
}

void RefTableEditor::reopenAt(const QVariant &key)
{
    if (reopen(s_.cfg_.selectSql, key))
        showCurrent();
}

void RefTableEditor::inserir()
{
    if (s_.state_ != State::Browsing || !s_.ds_->isOpen())
        return;
    int proposal = 0;
    // A text key gets no number from the configured kinds; a propose callback overrides this and
    // its number is shown.
    bool hasProposal = !s_.cfg_.textKey && s_.cfg_.proposal != RefTableConfig::Proposal::None;
    try {
        if (s_.cfg_.propose)
            proposal = s_.cfg_.propose(s_), hasProposal = true;
        else if (s_.cfg_.proposal == RefTableConfig::Proposal::TableMaxPlusOne)
            proposal = reftables::nextCode(s_.cfg_.table, s_.cfg_.keyField);
        else if (s_.cfg_.proposal == RefTableConfig::Proposal::LastRowPlusOne) {
            // Without fetching the rest, the last row could be the last one read so far. With
            // codes 1, 2, 7 the proposal is 8; with no rows it is 1.
            s_.ds_->fetchAll();
            proposal = s_.ds_->rowCount() > 0 ? s_.ds_->value(s_.ds_->rowCount() - 1, s_.cfg_.keyField).toInt() + 1 : 1;
        }
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(&s_, e.message);
        return;
    }
    // Nothing has been altered up to this point, so the early return after a failed proposal needs
    // no undoing.
    s_.state_ = State::Inserting;
    s_.cancelled_ = false;
    s_.codeAccepted_ = false;
    s_.currentCode_ = QVariant();
    s_.ds_->append();
    // The defaults go into the row just appended, before onInsertStarted, so the hook sees them
    // and may replace them.
    for (const auto &d : s_.cfg_.defaults)
        s_.ds_->setValue(d.first, d.second);
    s_.editCodigo_->setReadOnly(false);
    s_.editCodigo_->setText(hasProposal ? QString::number(proposal) : QString());
    if (s_.onInsertStarted)
        s_.onInsertStarted(s_);
    setBrowsingControls(false);
    s_.editCodigo_->setFocus();
    s_.editCodigo_->selectAll();
}

// Drops the current row's edits and then the other pending updates, and gives the screen back to
// browsing. Called while already browsing, it cancels nothing but still shows the row and focuses
// the grid.
void RefTableEditor::abandon()
{
    if (s_.state_ != State::Browsing) {
        const int r = s_.ds_->current();
        if (r >= 0)
            s_.ds_->cancelRow(r);
        s_.ds_->cancelUpdates();
    }
    // With Browsing set, the focus arriving at the grid makes gridEntered() restore the controls
    // instead of saving what was just dropped.
    s_.state_ = State::Browsing;
    s_.codeAccepted_ = false;
    s_.cancelled_ = true;
    showCurrent();
    // The screen is given back here: the grid may already hold the focus, or take it while a
    // refused field still keeps its checks quiet, and then entering it does not do so.
    setBrowsingControls(true);
    s_.grid_->setFocus();
    // The repeat wins over a focus move still to come in the current event. The lambda uses this
    // editor, so the editor must still exist when it runs.
    rz::ui::afterCurrentEvent(&s_, [this] {
        if (s_.state_ == State::Browsing && s_.isVisible())
            s_.grid_->setFocus();
    });
}

void RefTableEditor::cancelar()
{
    abandon();
}

void RefTableEditor::eliminar()
{
    if (s_.state_ != State::Browsing || s_.ds_->current() < 0)
        return;
    const QString ask = s_.cfg_.deleteQuestionTranslated ? QCoreApplication::translate(RefTableCtx, TxtDeleteAsk)
                                                      : QString::fromUtf8(TxtDeleteAsk);
    // No is the answer for Enter, so a reflex key press does not delete the row.
    if (!rz::ui::Messages::ask(&s_, ask, rz::ui::Messages::Enter::No))
        return;
    const int r = s_.ds_->current();
    try {
        s_.ds_->remove(r);
        applyChecked();
    } catch (const db::DbError &e) {
        // Without this the refused removal would remain pending in the dataset and go out with the
        // next applyUpdates().
        s_.ds_->cancelUpdates();
        rz::ui::Messages::error(&s_, e.message);
    }
    // The key is taken before the re-read and may be invalid when no row is left; reopen() then
    // skips the search.
    const QVariant next = s_.ds_->current() >= 0 ? s_.ds_->value(s_.ds_->current(), s_.cfg_.keyField) : QVariant();
    reopenAt(next);
}

void RefTableEditor::imprimir()
{
    if (s_.state_ != State::Browsing)
        return;
    if (s_.cfg_.printOrders.isEmpty()) {
        s_.printOrder_ = 0;
        if (s_.cfg_.printPreview)
            s_.cfg_.printPreview(s_, 0);
        return;
    }
    {
        // Scoped so that the dialog is gone before reload() replaces the rows it was opened over.
        RefTablePrintOrder dialog(s_, &s_);
        dialog.exec();
    }
    // Back to the usual order.
    reload();
}

} // namespace rz::tables
