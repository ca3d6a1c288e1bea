// The fees screen's instalments: typed into their fields, written to the grid, deleted.
#include "fees_screen.h"

#include "history_page.h"
#include "fees_screen_parts.h"
#include "members/tables/rules/dues_schedule.h"
#include "platform/core/dates.h"
#include "platform/core/formats.h"
#include "platform/core/i18n.h"
#include "platform/core/amounts.h"
#include "platform/core/session.h"
#include "platform/core/sql_values.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "platform/ui/readonly_grid.h"
#include "shell/rules/rights.h"
#include "shell/screens/command_registry.h"
#include "shell/screens/rights_ui.h"
#include "platform/ui/type_ahead.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>


namespace rz::members {

namespace {
// An amount typed: empty (0) or 0 or more, read exactly as its text says.
bool notNegative(const QString &typed)
{
    // Text that cannot be parsed gives no value and is refused like a negative amount: "-1" and
    // "abc" both fail, "0" passes.
    const std::optional<Money8> v = parseMoney(typed);
    return v && *v >= Money8();
}
} // namespace

using namespace feeparts;

// Reads the list again and chooses the current row: the instalment numbered positionOn if it is
// found, otherwise the first. 0 means no particular instalment. Database errors go to the callers,
// which show them.
void FeesScreen::reopenInstalments(int positionOn)
{
    inst_->close();
    inst_->open();
    // All rows are fetched first, so that the search and the row count below cover the whole list.
    inst_->fetchAll();
    if (positionOn && inst_->locate({QStringLiteral("PREST_NRO")}, {positionOn}))
        return;
    // An empty list gets -1, which changeInstalment(), deleteInstalment() and cancelInstalment()
    // test before they read a row.
    inst_->setCurrent(inst_->rowCount() ? 0 : -1);
}

void FeesScreen::recomputeTotal()
{
    // A screen without the percentage label has no total to keep, so callers need not check the
    // fee kind first.
    if (!labelPercent_)
        return;
    try {
        // When the query fails, total_ and the label keep what they held before the call.
        total_ = table_.totalPercent(db::club());
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return;
    }
    labelPercent_->setText(formatValor(total_, 2));
    QPalette p = labelPercent_->palette();
    // Only a total above 100 is marked: 100.5 turns red, while 100 and an unfinished 90 both stay
    // white.
    p.setColor(QPalette::Window, total_ > 100.0 ? QColor(Qt::red) : QColor(Qt::white));
    labelPercent_->setPalette(p);
}

// Switches between browsing and typing one instalment. While typing, the grid and the three
// buttons are disabled, so that no other row can be picked or deleted under the edit.
void FeesScreen::setInstalmentEditing(bool on)
{
    editPrestA_->setEnabled(on);
    editPrestB_->setEnabled(on);
    botInserir_->setEnabled(!on);
    botAlterar_->setEnabled(!on);
    botDelete_->setEnabled(!on);
    grid_->setEnabled(!on);
    // Only ending the edit clears the number. Whoever still needs it afterwards must copy it
    // first, as writeInstalmentFromFields() does.
    if (!on)
        editingNro_ = 0;
}

void FeesScreen::enterPage(int page)
{
    // The old total is cleared on each page change and worked out again only for page 0, so a
    // stale figure never remains.
    if (labelPercent_)
        labelPercent_->clear();
    if (page == 0) {
        recomputeTotal();
    } else if (page == 2) {
        try {
            categorias_->refresh();
            if (modos_)
                modos_->refresh();
        } catch (const db::DbError &e) {
            ui::Messages::error(this, e.message);
        }
        if (editPercQuota_)
            focusLater(editPercQuota_);
    }
}

void FeesScreen::insertInstalment()
{
    try {
        reopenInstalments();
        // The number is only proposed, not reserved. Another workstation may write it first, which
        // writeInstalmentFromFields() handles when the insert is refused.
        editingNro_ = table_.nextInstalmentNumber(db::club());
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return;
    }
    const int nro = editingNro_;
    setInstalmentEditing(true);
    editingNro_ = nro;
    newInstalment_ = true;
    editPrestNro_->setText(QString::number(nro));
    editPrestA_->clear();
    editPrestB_->clear();
    focusLater(editPrestA_);
}

void FeesScreen::changeInstalment()
{
    if (inst_->current() < 0)
        return;
    const int nro = inst_->value(QStringLiteral("PREST_NRO")).toInt();
    setInstalmentEditing(true);
    editingNro_ = nro;
    // This flag makes the write an update of the existing number; insertInstalment() sets it to
    // true for a new row.
    newInstalment_ = false;
    focusLater(editPrestA_);
}

void FeesScreen::cancelInstalment()
{
    // The current number is read before the list is reopened, so that the same row can be found
    // again. An empty list gives 0, which leads to the first row if there is one.
    const int keep = inst_->current() >= 0 ? inst_->value(QStringLiteral("PREST_NRO")).toInt() : 0;
    setInstalmentEditing(false);
    try {
        reopenInstalments(keep);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    focusLater(grid_);
}

// Checks both fields, writes the instalment and returns the message to show. An empty result means
// either that it was written or that the refusal has already been shown here.
QString FeesScreen::writeInstalmentFromFields()
{
    const bool joias = kind() == FeeKind::Joias;
    const QString a = editPrestA_->text().trimmed(), b = editPrestB_->text().trimmed();
    // Both fields are checked here too: the row is written from this field.
    if (joias ? !feecheck::percentage(a) : (isZeroOrEmpty(a) || !feecheck::dayMonth(a))) {
        // The first field is the one to correct: the focus goes there, not back to this one.
        ui::Messages::fieldError(this, joias ? tr("Percentagem inválida (maior que 0 e até 100) ... <Enter>")
                                             : tr("Dia/Mês inválido (DDMM) ... <Enter>"));
        focusLater(editPrestA_);
        return {};
    }
    // Joining fees take a number of days in the second field. Dues take a day and month there,
    // which may be left empty.
    if (joias && !feecheck::days(b))
        return tr("Número de dias inválido ... <Enter>");
    if (!joias && !b.isEmpty() && !feecheck::dayMonth(b))
        return tr("Dia/Mês inválido (DDMM) ... <Enter>");
    // The number is copied because it is needed after editingNro_ has changed: the conflict
    // message names the refused number, and the reopening below looks for the one just written.
    const int nro = editingNro_;
    try {
        table_.writeInstalment(db::club(), {nro, a, b}, !newInstalment_);
    } catch (const db::DbError &e) {
        // Only an insert can lose its number to another workstation. If 3 was taken and 4 is free,
        // the message names both, and editing stays on so that the entry can be sent again as 4.
        if (newInstalment_ && e.kind == db::DbError::UniqueViolation) {
            // Another workstation wrote this number meanwhile: the next free one is proposed.
            try {
                editingNro_ = table_.nextInstalmentNumber(db::club());
                editPrestNro_->setText(QString::number(editingNro_));
                reopenInstalments();
            } catch (const db::DbError &) {
            }
            return tr("A prestação %1 foi entretanto gravada noutro posto de trabalho: fica com o número %2 ... <Enter>")
                .arg(nro)
                .arg(editingNro_);
        }
        return e.message;
    } catch (const std::invalid_argument &e) {
        return QString::fromStdString(e.what());
    }
    setInstalmentEditing(false);
    try {
        reopenInstalments(nro);
    } catch (const db::DbError &e) {
        // The instalment is already written at this point, so a failed reading is shown but not
        // returned as a refusal.
        ui::Messages::error(this, e.message);
    }
    recomputeTotal();
    // Back to the list, unless the user has gone on to another field (what is typed there stays).
    rz::ui::afterCurrentEvent(grid_, [this] {
        QWidget *f = QApplication::focusWidget();
        // Ending the edit disables both entry fields, so the focus may be nowhere or on a disabled
        // widget. A widget marked rzSkipChecks does not count as having gone on either.
        if (!f || f == editPrestA_ || f == editPrestB_ || !f->isEnabled() || f->property("rzSkipChecks").toBool())
            grid_->setFocus();
    });
    return {};
}

void FeesScreen::deleteInstalment()
{
    if (inst_->current() < 0)
        return;
    const int l = session::LinguaActiva;
    if (!ui::Messages::ask(this, i18n::pick(l, QStringLiteral("Eliminação !!! Confirma ?"), QStringLiteral("Delete !!! Ok ?"),
                                            QStringLiteral("Apagar !!! Confirma ?")), ui::Messages::Enter::No))
        return;
    try {
        // After a deletion the list is reopened without a number, so the first row becomes
        // current. If the deletion fails, the reopening is skipped, but the total is still worked
        // out again.
        table_.deleteInstalment(db::club(), inst_->value(QStringLiteral("PREST_NRO")).toInt());
        reopenInstalments();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    recomputeTotal();
}

bool FeesScreen::rowFieldsValid()
{
    // What the field checks refuse is not saved either (a value typed and then saved with the
    // mouse, or by closing, has not always been through its check).
    const struct {
        QLineEdit *edit;
        int page;
        QString message;
    } bad[] = {
        {editValor_, -1, notNegative(editValor_->text()) ? QString() : tr("Valor inválido ... <Enter>")},
        {editAdmi_, -1,
         (!editAdmi_ || editAdmi_->text().trimmed().isEmpty() || feecheck::days(editAdmi_->text()))
             ? QString() : tr("Número inválido ... <Enter>")},
        {editPenValor_, 1,
         notNegative(editPenValor_->text()) ? QString() : tr("Valor inválido ... <Enter>")},
        {editPenPerc_, 1, [this] {
             bool good = false;
             const double p = parseNumber(editPenPerc_->text(), &good);
             // 0 and 100 both pass; -1 gets the first message and 100.5 the second.
             if (!good || p < 0)
                 return tr("Percentagem inválida (maior que 0 e até 100) ... <Enter>");
             return p > 100 ? tr("Percentagem superior a 100 ... <Enter>") : QString();
         }()},
        {editAtrsDias_, 1,
         (editAtrsDias_->text().trimmed().isEmpty() || feecheck::days(editAtrsDias_->text())) ? QString()
                                                                                               : tr("Número inválido ... <Enter>")},
        {editOutrasDias_, 1,
         (editOutrasDias_->text().trimmed().isEmpty() || feecheck::days(editOutrasDias_->text()))
             ? QString() : tr("Número inválido ... <Enter>")},
    };
    // What leaving the fields asks for as well: a penalty by value or by percentage, not both,
    // and the days of an allowed delay and of an "other" periodicity.
    bool okPerc = false;
    const std::optional<Money8> penValor = parseMoney(editPenValor_->text());
    const double penPerc = parseNumber(editPenPerc_->text(), &okPerc);
    // An empty message means the rule is met. A value of 5 with 2 percent is refused, while 5 with
    // 0 percent passes. radios_ must already hold at least eight buttons, since at(7) is the
    // "other" periodicity.
    const struct {
        QWidget *edit;
        QString message;
    } rules[] = {
        {editPenValor_, penValor && okPerc && *penValor > Money8() && penPerc > 0
                            ? tr("Indique a penalização, por valor ou por percentagem ... <Enter>") : QString()},
        {editAtrsDias_, chkAtrs_->isChecked() && isZeroOrEmpty(editAtrsDias_->text()) ? tr("Indique o número de dias ... <Enter>")
                                                                                     : QString()},
        {editOutrasDias_, radios_.at(7)->isChecked() && isZeroOrEmpty(editOutrasDias_->text())
                              ? tr("Indique o número de dias ... <Enter>") : QString()},
    };
    // Single fields are checked before the rules that combine them, and the first failure ends the
    // check, so the user sees one message at a time.
    for (const auto &b : bad) {
        if (b.message.isEmpty())
            continue;
        nbMaster_->setCurrentIndex(0);
        // A page of -1 marks a field above the inner tabs, for which the current page can stay as
        // it is.
        if (b.page >= 0)
            nb_->setCurrentIndex(b.page);
        ui::Messages::fieldError(this, b.message);
        focusLater(b.edit);
        return false;
    }
    for (const auto &r : rules) {
        if (r.message.isEmpty())
            continue;
        nbMaster_->setCurrentIndex(0);
        nb_->setCurrentIndex(1);
        ui::Messages::fieldError(this, r.message);
        focusLater(r.edit);
        return false;
    }
    return true;
}

} // namespace rz::members
