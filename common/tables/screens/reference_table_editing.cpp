// The reference-table screen's work on rows: browsing, saving, inserting, deleting, printing.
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
// The literal is used two ways by eliminar(): looked up in the translations, or shown as it
// stands. QT_TRANSLATE_NOOP marks it for extraction and changes nothing at run time.
const char *const TxtDeleteAsk = QT_TRANSLATE_NOOP("RefTable", "Eliminação !!! Confirma ?");
} // namespace

// A configured field wins even when its widget is disabled; otherwise the first enabled widget in
// widgets_ order is taken, and null comes back when there is none.
QWidget *RefTableScreen::firstChangeWidget() const
{
    if (!cfg_.firstChangeField.isEmpty())
        if (QWidget *w = fieldWidget(cfg_.firstChangeField))
            return w;
    for (QWidget *w : widgets_)
        if (w->isEnabled())
            return w;
    return nullptr;
}

// Set state_ before calling this: the code edit's read-only flag follows state_, not the argument,
// so a stale state would lock the code on insert or open it while browsing.
void RefTableScreen::setBrowsingControls(bool browsing)
{
    for (QToolButton *b : {navFirst_, navPrior_, navNext_, navLast_, botInserir_, botDelete_, botPrint_})
        b->setEnabled(browsing);
    if (cfg_.finishOnlyBrowsing)
        bitTerminar_->setEnabled(browsing);
    editCodigo_->setReadOnly(state_ != State::Inserting);
}

void RefTableScreen::showCurrent()
{
    // During an insert the edit holds the code being typed or proposed, and filling it from the
    // dataset row would overwrite that.
    if (state_ == State::Inserting)
        return;
    const int r = ds_->current();
    editCodigo_->setText(r >= 0 ? ds_->value(r, cfg_.keyField).toString().trimmed() : QString());
    // The hook also runs when there is no current row, so it has to cope with current() below
    // zero.
    if (onRowShown)
        onRowShown(*this);
}

bool RefTableScreen::eventFilter(QObject *o, QEvent *e)
{
    // Focus moves are watched, not consumed: the event still goes on to the base class. Without
    // field checks, this filter neither starts nor saves a change.
    if (o == grid_ && fieldChecksEnabled())
        rz::ui::onGridFocusMove(e, [this] { gridEntered(); }, [this](Qt::FocusReason reason) { gridLeft(reason); });
    return rz::ui::Screen::eventFilter(o, e);
}

void RefTableScreen::gridLeft(Qt::FocusReason reason)
{
    setBrowsingControls(false);
    if (state_ != State::Browsing)
        return;
    if (ds_->current() < 0)
        return;
    // The state changes before the focus moves, so that coming back to the grid leads
    // gridEntered() to save().
    state_ = State::Changing;
    cancelled_ = false;
    // Kept so that save() can find this row again after the re-read, when its row number may
    // differ.
    currentCode_ = ds_->value(ds_->current(), cfg_.keyField);
    editCodigo_->setReadOnly(true);
    if (onChangeStarted)
        onChangeStarted(*this);
    // firstChangeWidget() is called after the hook, so a field that onChangeStarted disables is
    // passed over in the search for an enabled one.
    editFrom(firstChangeWidget(), reason);
}

void RefTableScreen::gridEntered()
{
    if (checkFailedNow_)
        return;   // a field refused its value and takes the focus back
    if (state_ == State::Browsing) {
        cancelled_ = false;
        setBrowsingControls(true);
        return;
    }
    save();
}

// True also when no change was under way. False means refused, abandoned, or called again from
// inside a running save; state_ tells an abandoned change (Browsing) from one still open.
bool RefTableScreen::save()
{
    if (state_ == State::Browsing)
        return true;
    // Messages and focus moves made below can bring the focus back to the grid and so call save()
    // again; the flag stops that, and the scope guard clears it on every return.
    if (saving_)
        return false;
    saving_ = true;
    const auto saved = qScopeGuard([this] { saving_ = false; });
    binder_->store();
    // What leaving each field would have checked: a click on the grid may have skipped fields.
    if (state_ == State::Inserting && !codeAccepted_) {
        // A pass needs both the return value and lastCheckOk_, so the flag is raised first lest an
        // earlier failure count again.
        lastCheckOk_ = true;
        if (!checkField(editCodigo_) || !lastCheckOk_) {
            // If the check abandoned the insert, abandon() has already sent the focus to the grid
            // and it must stay there.
            if (state_ != State::Browsing)
                focusNow(editCodigo_);
            return false;
        }
    }
    for (int i = 0; i < widgets_.size(); ++i) {
        if (state_ == State::Browsing)
            return false;   // a check abandoned the change
        if (!widgets_.at(i)->isEnabled())
            continue;
        lastCheckOk_ = true;
        if (!checkField(widgets_.at(i)) || !lastCheckOk_) {
            focusNow(widgets_.at(i));
            return false;
        }
    }
    // Catches a change abandoned by the last field's check, which the test at the top of the loop
    // comes too early to see.
    if (state_ == State::Browsing)
        return false;
    if (onBeforeSave && !onBeforeSave(*this))
        return false;
    // A failed write leaves state_ as it was and cancels no edits here, so the user can correct
    // the row and save again, or abandon.
    try {
        applyChecked();
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(this, e.message);
        focusNow(firstChangeWidget());
        return false;
    }
    const QVariant key = currentCode_;
    // The state goes back first: showCurrent(), reached through reopenAt(), does nothing while
    // Inserting, and setBrowsingControls() reads state_ to lock the code.
    state_ = State::Browsing;
    cancelled_ = false;
    codeAccepted_ = false;
    reopenAt(key);
    setBrowsingControls(true);
    if (onSaved)
        onSaved(*this);
    return true;
}

// Collects the old values of referenced columns that the pending changes would remove, hands them
// to the dataset as a check to run before the commit, then writes. Throws DbError, which callers
// must catch.
void RefTableScreen::applyChecked()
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
    const QStringList cols = reftables::referencedColumns(cfg_.table);
    // Gives the row as it was before the change, keyed by upper-case field name; a column name in
    // another case would find nothing in this map.
    auto rowOf = [this](int r) {
        QVariantMap m;
        for (int f = 0; f < ds_->fieldCount(); ++f)
            m.insert(ds_->fieldName(f).toUpper(), ds_->changeOldValue(r, f));
        return m;
    };
    if (!cols.isEmpty()) {
        for (int i = 0; i < ds_->deletedCount(); ++i) {
            // Deleted rows are addressed by negative numbers: i = 0 gives -1, i = 1 gives -2.
            const QVariantMap m = rowOf(-1 - i);
            for (const QString &c : cols)
                checks.push_back({c, m.value(c), m, true});
        }
        for (int r = 0; r < ds_->rowCount(); ++r) {
            if (ds_->rowState(r) != Dataset::RowState::Modified)
                continue;
            for (const QString &c : cols) {
                const QVariant old = ds_->oldValue(r, c);
                // Padding does not count as a change: "AB " to "AB" adds no check, while "AB" to
                // "AC" adds one for the old "AB".
                if (old.toString().trimmed() != ds_->value(r, c).toString().trimmed())
                    checks.push_back({c, old, rowOf(r), false});
            }
        }
    }
    const QString table = cfg_.table;
    // The lambda holds its own copies of the list and table name. It is set even with no checks,
    // so that those of an earlier write do not stay in force.
    ds_->setBeforeCommit([checks, table](const QSqlDatabase &db) {
        for (const Check &c : checks) {
            const QString used = reftables::usedBy(db, table, c.column, c.value, c.row, c.deleting);
            if (!used.isEmpty())
                throw db::DbError(db::DbError::Other, used);
        }
    });
    ds_->applyUpdates();
}

bool RefTableScreen::reopen(const QString &sql, const QVariant &key)
{
    ds_->close();
    ds_->setSql(sql);
    try {
        ds_->open();
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(this, e.message);
        return false;
    }
    // An unknown key falls back to the first row; an invalid key leaves the row where open() put
    // it.
    if (key.isValid() && !ds_->locate({cfg_.keyField}, {key}) && ds_->rowCount() > 0)
        ds_->setCurrent(0);
    return true;
}

void RefTableScreen::reload(const QString &sql)
{
    // The key is read before reopen() closes the dataset. Unlike reopenAt(), this does not refresh
    // the code edit.
    const QVariant key = ds_->current() >= 0 ? ds_->value(ds_->current(), cfg_.keyField) : QVariant();
    reopen(sql.isEmpty() ? cfg_.selectSql : sql, key);
}

void RefTableScreen::reopenAt(const QVariant &key)
{
    if (reopen(cfg_.selectSql, key))
        showCurrent();
}

void RefTableScreen::inserir()
{
    if (state_ != State::Browsing || !ds_->isOpen())
        return;
    // A propose callback takes precedence over the configured kind and fills the code even for a
    // text key; otherwise a text key starts empty.
    int proposal = 0;
    bool hasProposal = !cfg_.textKey && cfg_.proposal != RefTableConfig::Proposal::None;
    try {
        if (cfg_.propose)
            proposal = cfg_.propose(*this), hasProposal = true;
        else if (cfg_.proposal == RefTableConfig::Proposal::TableMaxPlusOne)
            proposal = reftables::nextCode(cfg_.table, cfg_.keyField);
        else if (cfg_.proposal == RefTableConfig::Proposal::LastRowPlusOne) {
            // The last row is known only once the rows are fetched. It is last in reading order,
            // not the highest: codes 3, 9, 5 propose 6, and an empty table proposes 1.
            ds_->fetchAll();
            proposal = ds_->rowCount() > 0 ? ds_->value(ds_->rowCount() - 1, cfg_.keyField).toInt() + 1 : 1;
        }
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(this, e.message);
        return;
    }
    // Set once the proposal has succeeded, so a failed read leaves the screen browsing, and before
    // append(), so that showCurrent() leaves the code edit alone from here on.
    state_ = State::Inserting;
    cancelled_ = false;
    codeAccepted_ = false;
    currentCode_ = QVariant();
    ds_->append();
    for (const auto &d : cfg_.defaults)
        ds_->setValue(d.first, d.second);
    editCodigo_->setReadOnly(false);
    editCodigo_->setText(hasProposal ? QString::number(proposal) : QString());
    if (onInsertStarted)
        onInsertStarted(*this);
    setBrowsingControls(false);
    editCodigo_->setFocus();
    editCodigo_->selectAll();
}

void RefTableScreen::abandon()
{
    if (state_ != State::Browsing) {
        const int r = ds_->current();
        if (r >= 0)
            ds_->cancelRow(r);
        ds_->cancelUpdates();
    }
    // Browsing must be set before the row is shown and the grid focused; otherwise showCurrent()
    // would skip an abandoned insert and gridEntered() would try to save.
    state_ = State::Browsing;
    codeAccepted_ = false;
    cancelled_ = true;
    showCurrent();
    // The screen is given back here: the grid may already hold the focus, or take it while a
    // refused field still keeps its checks quiet, and then entering it does not do so.
    setBrowsingControls(true);
    grid_->setFocus();
    // Asked for a second time because the event being handled may still move the focus elsewhere
    // after this call; the state is tested again in case a new change has begun by then.
    rz::ui::afterCurrentEvent(this, [this] {
        if (state_ == State::Browsing && isVisible())
            grid_->setFocus();
    });
}

void RefTableScreen::cancelar()
{
    abandon();
}

void RefTableScreen::eliminar()
{
    if (state_ != State::Browsing || ds_->current() < 0)
        return;
    const QString ask = cfg_.deleteQuestionTranslated ? QCoreApplication::translate(RefTableCtx, TxtDeleteAsk)
                                                      : QString::fromUtf8(TxtDeleteAsk);
    if (!rz::ui::Messages::ask(this, ask, rz::ui::Messages::Enter::No))
        return;
    const int r = ds_->current();
    try {
        ds_->remove(r);
        applyChecked();
    } catch (const db::DbError &e) {
        // Takes back the pending removal, so that a refused delete is not written along with a
        // later save.
        ds_->cancelUpdates();
        rz::ui::Messages::error(this, e.message);
    }
    // Read after the removal, so it names the row that became current in its place; after a
    // failure the rows are re-read too.
    const QVariant next = ds_->current() >= 0 ? ds_->value(ds_->current(), cfg_.keyField) : QVariant();
    reopenAt(next);
}

void RefTableScreen::imprimir()
{
    if (state_ != State::Browsing)
        return;
    if (cfg_.printOrders.isEmpty()) {
        printOrder_ = 0;
        if (cfg_.printPreview)
            cfg_.printPreview(*this, 0);
        return;
    }
    {
        // The inner block destroys the dialog before the rows are read again.
        RefTablePrintOrder dialog(*this, this);
        dialog.exec();
    }
    // Back to the usual order.
    reload();
}

} // namespace rz::tables
