/*
 * Edits the penalty of a fee: a value or a percentage, the days of delay allowed and the
 * periodicity. load() copies a row map into the widgets and fill() copies them back, with "S" and
 * "N" for the box and the radio buttons; the database is not touched here. While the user works,
 * signal handlers keep the two day fields in step with the box and the radio buttons. The checks
 * from addChecks() act as a field is left, and refusedField() tests the fields together for the
 * caller.
 */
#include "fee_penalties_page.h"

#include "fees_screen.h"
#include "fees_screen_parts.h"
#include "members/tables/rules/fees_tables.h"
#include "platform/core/amounts.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace rz::members {

using namespace feeparts;

FeePenaltiesPage::FeePenaltiesPage(FeesScreen *screen, QWidget *parent) : QWidget(parent), screen_(screen)
{
    build();
}

void FeePenaltiesPage::build()
{
    auto *penLay = new QGridLayout(this);
    editPenValor_ = new QLineEdit;
    editPenValor_->setObjectName(QStringLiteral("Edit_Pen_Valor"));
    editPenPerc_ = new QLineEdit;
    // Typing is limited to three digits and four decimals, so 250 can still be entered; the upper
    // limit of 100 is applied by the check and by refusedField().
    editPenPerc_->setValidator(typingValidator(QStringLiteral("^[0-9]{0,3}([.,][0-9]{0,4})?$"), editPenPerc_));
    editPenPerc_->setObjectName(QStringLiteral("Edit_Pen_Perc"));
    ui::setNumberEntry(editPenValor_, 2, true);
    ui::figureEntry(editPenPerc_);
    chkAtrs_ = new QCheckBox;
    chkAtrs_->setObjectName(QStringLiteral("Chk_Atrs_SN"));
    editAtrsDias_ = new QLineEdit;
    editAtrsDias_->setObjectName(QStringLiteral("Edit_Atrs_Dias"));
    for (QLineEdit *e : {editPenValor_, editPenPerc_, editAtrsDias_}) {
        e->setMaximumWidth(100);
        e->setAlignment(Qt::AlignRight);
    }
    penLay->addWidget(new QLabel(tr("Valor : ")), 0, 0);
    penLay->addWidget(editPenValor_, 0, 1);
    penLay->addWidget(new QLabel(tr("Percentagem : ")), 1, 0);
    penLay->addWidget(editPenPerc_, 1, 1);
    penLay->addWidget(new QLabel(tr("Atraso Permitido : ")), 2, 0);
    penLay->addWidget(chkAtrs_, 2, 1);
    penLay->addWidget(new QLabel(tr("Nº Dias : ")), 3, 0);
    penLay->addWidget(editAtrsDias_, 3, 1);
    auto *per = new QGroupBox(tr("P e r i o d i c i d a d e"));
    auto *perLay = new QGridLayout(per);
    periodicity_ = new QButtonGroup(this);
    periodicity_->setExclusive(true);
    // The order matters: an entry's index is its button id, its place in radios_ and its place in
    // periodicityColumns(). The code tests index 7 for "ChkOutra", so a new entry or a changed
    // order must be followed in all of these.
    const struct {
        const char *name;
        QString caption;
    } radios[] = {{"ChkUnica", tr("Única : ")},           {"ChkMensal", tr("Mensal : ")},
                  {"ChkBiMensal", tr("Bimensal : ")},     {"ChkTrimestral", tr("Trimestral : ")},
                  {"ChkQuadrimestral", tr("Quadrimestral : ")}, {"ChkSemestral", tr("Semestral : ")},
                  {"ChkAnual", tr("Anual : ")},           {"ChkOutra", tr("Outra : ")}};
    int r = 0;
    for (const auto &rd : radios) {
        auto *b = new QRadioButton(rd.caption);
        b->setObjectName(QLatin1String(rd.name));
        b->setLayoutDirection(Qt::RightToLeft);
        periodicity_->addButton(b, r);
        radios_ << b;
        // The buttons run down two columns of four: index 5 goes to row 1, column 1, and index 7
        // to row 3, column 1. Row 4 is left for the number of days.
        perLay->addWidget(b, r % 4, r / 4);
        ++r;
    }
    editOutrasDias_ = new QLineEdit;
    editOutrasDias_->setObjectName(QStringLiteral("Edit_Per_OutrasDias"));
    editOutrasDias_->setMaximumWidth(80);
    editOutrasDias_->setAlignment(Qt::AlignRight);
    perLay->addWidget(new QLabel(tr("Nº Dias : ")), 4, 0, Qt::AlignRight);
    perLay->addWidget(editOutrasDias_, 4, 1);
    penLay->addWidget(per, 0, 2, 5, 1);
    penLay->setColumnStretch(3, 1);
    penLay->setRowStretch(5, 1);

    // Choosing a periodicity clears the "other" days; "other" asks for them next.
    connect(periodicity_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // A change of choice signals twice, once for the button going off and once for the one
        // going on; only the second counts.
        if (!on)
            return;
        editOutrasDias_->setText(QStringLiteral("0"));
        editOutrasDias_->setEnabled(id == 7);
        // The focus moves only while the screen's field checks are enabled, so a choice set at
        // other times does not pull the user here.
        if (id == 7 && screen_->fieldChecksEnabled())
            screen_->focusLater(editOutrasDias_);
    });
    // The days of an allowed delay are typed only while the delay is allowed: unticking sets
    // them to 0 and Enter goes on to the periodicity.
    connect(chkAtrs_, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            editAtrsDias_->setText(QStringLiteral("0"));
        editAtrsDias_->setEnabled(on);
    });
}

// Signals are blocked while the box and radio buttons are set, since their handlers would reset
// the days and could move the focus. The enabled state of the day fields is therefore set by hand.
void FeePenaltiesPage::load(const QVariantMap &row)
{
    editPenValor_->setText(amountText(row.value(QStringLiteral("PEN_VALOR"))));
    editPenPerc_->setText(numberText(row.value(QStringLiteral("PEN_PERC"))));
    {
        const QSignalBlocker b(chkAtrs_);
        chkAtrs_->setChecked(row.value(QStringLiteral("ATRS_SN")).toString() == QLatin1String("S"));
    }
    editAtrsDias_->setEnabled(chkAtrs_->isChecked());
    editAtrsDias_->setText(wholeText(row.value(QStringLiteral("ATRS_DIAS"))));
    {
        const QSignalBlocker b(periodicity_);
        // An exclusive group does not let its checked button be unchecked directly. Lifting the
        // rule for the loop lets a row without any "S" show no choice, instead of keeping that of
        // the previous row.
        periodicity_->setExclusive(false);
        for (int i = 0; i < radios_.size(); ++i)
            radios_.at(i)->setChecked(row.value(periodicityColumns().at(i)).toString() == QLatin1String("S"));
        periodicity_->setExclusive(true);
    }
    editOutrasDias_->setText(wholeText(row.value(QStringLiteral("PER_OUTRADIAS"))));
    // The days of "other" are typed only while "other" is chosen.
    editOutrasDias_->setEnabled(radios_.at(7)->isChecked());
}

// Texts are passed on as typed, without conversion or checking. Keys of the row that do not belong
// to this page are left as they are.
void FeePenaltiesPage::fill(QVariantMap &row) const
{
    row.insert(QStringLiteral("PEN_VALOR"), editPenValor_->text());
    row.insert(QStringLiteral("PEN_PERC"), editPenPerc_->text());
    row.insert(QStringLiteral("ATRS_SN"), chkAtrs_->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    row.insert(QStringLiteral("ATRS_DIAS"), editAtrsDias_->text());
    row.insert(QStringLiteral("PER_OUTRADIAS"), editOutrasDias_->text());
    // Every periodicity column is written, so an earlier choice is cleared: with "ChkMensal"
    // chosen, the second column gets "S" and the other seven "N".
    for (int i = 0; i < radios_.size(); ++i)
        row.insert(periodicityColumns().at(i), radios_.at(i)->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
}

// The text fields become read-only rather than disabled, which leaves their enabled state to the
// box and the radio buttons. Those have no read-only mode, so they are disabled.
void FeePenaltiesPage::setMayChange(bool on)
{
    for (QLineEdit *e : {editPenValor_, editPenPerc_, editAtrsDias_, editOutrasDias_})
        e->setReadOnly(!on);
    chkAtrs_->setEnabled(on);
    for (QRadioButton *b : radios_)
        b->setEnabled(on);
}

// A returned text refuses the field being left. Where another field has to be corrected, the check
// shows the message itself, sends the focus there and returns an empty string.
void FeePenaltiesPage::addChecks()
{
    // Penalty: a value or a percentage, not both.
    screen_->addFieldCheck(editPenValor_, [this]() -> QString {
        const std::optional<Money8> v = parseMoney(editPenValor_->text());
        if (!v || *v < Money8())
            return tr("Valor inválido ... <Enter>");
        // A value such as 25 sets the percentage to 0 and skips that field, going on to the delay
        // box. A value of 0 leads to the percentage instead.
        if (*v > Money8()) {
            editPenPerc_->setText(QStringLiteral("0"));
            screen_->focusLater(chkAtrs_);
        } else {
            screen_->focusLater(editPenPerc_);
        }
        return {};
    });
    screen_->addFieldCheck(editPenPerc_, [this]() -> QString {
        bool ok = false;
        const double p = parseNumber(editPenPerc_->text(), &ok);
        if (!ok || p < 0)
            return tr("Percentagem inválida (maior que 0 e até 100) ... <Enter>");
        if (p > 100)
            return tr("Percentagem superior a 100 ... <Enter>");
        // The percentage typed last wins: 5 here sets the value to 0, so the two do not stay
        // filled together.
        if (p > 0)
            editPenValor_->setText(QStringLiteral("0"));
        const std::optional<Money8> v = parseMoney(editPenValor_->text());
        // With neither a value nor a percentage, the user is sent back to the value, from where a
        // 0 leads here again.
        if (p == 0 && (!v || v->isZero())) {
            // A penalty is required: the value is asked for first.
            ui::Messages::fieldError(screen_, tr("Indique a penalização, por valor ou por percentagem ... <Enter>"));
            screen_->focusLater(editPenValor_);
        }
        return {};
    });
    screen_->addFieldCheck(editAtrsDias_, [this]() -> QString {
        // Days left over from a delay that is no longer allowed are set to 0 rather than refused.
        if (!chkAtrs_->isChecked()) {
            editAtrsDias_->setText(QStringLiteral("0"));
            return {};
        }
        if (isZeroOrEmpty(editAtrsDias_->text()) || !feecheck::days(editAtrsDias_->text())) {
            // Days are needed while the delay is allowed: back to the box, which may be unticked.
            ui::Messages::fieldError(screen_, tr("Indique o número de dias ... <Enter>"));
            // The focus goes to the box and not to the days, so the user can either untick it or
            // go back and type a number.
            screen_->focusLater(chkAtrs_);
        }
        return {};
    });
    screen_->addFieldCheck(editOutrasDias_, [this]() -> QString {
        // The days count only for "ChkOutra"; under any other choice they are set to 0 and pass.
        if (!radios_.at(7)->isChecked()) {
            editOutrasDias_->setText(QStringLiteral("0"));
            return {};
        }
        if (isZeroOrEmpty(editOutrasDias_->text()) || !feecheck::days(editOutrasDias_->text()))
            return tr("Indique o número de dias ... <Enter>");
        return {};
    });
}

// Returns the first field that must be corrected and puts its text in *message, which must point
// to a string. When nothing is refused it returns null and leaves *message alone. It changes no
// field, unlike the checks made on leaving.
QWidget *FeePenaltiesPage::refusedField(QString *message) const
{
    // What the field checks refuse is not saved either (a value typed and then saved with the
    // mouse, or by closing, has not always been through its check).
    const struct {
        QWidget *edit;
        QString message;
    } bad[] = {
        {editPenValor_, notNegative(editPenValor_->text()) ? QString() : tr("Valor inválido ... <Enter>")},
        {editPenPerc_, [this] {
             // The lambda is called on the spot, so both tests share one parsed number. Unreadable
             // or negative text gets one message, and a number over 100 the other.
             bool good = false;
             const double p = parseNumber(editPenPerc_->text(), &good);
             if (!good || p < 0)
                 return tr("Percentagem inválida (maior que 0 e até 100) ... <Enter>");
             return p > 100 ? tr("Percentagem superior a 100 ... <Enter>") : QString();
         }()},
        {editAtrsDias_,
         (editAtrsDias_->text().trimmed().isEmpty() || feecheck::days(editAtrsDias_->text())) ? QString()
                                                                                               : tr("Número inválido ... <Enter>")},
        {editOutrasDias_,
         (editOutrasDias_->text().trimmed().isEmpty() || feecheck::days(editOutrasDias_->text()))
             ? QString() : tr("Número inválido ... <Enter>")},
    };
    // What leaving the fields asks for as well: a penalty by value or by percentage, not both,
    // and the days of an allowed delay and of an "other" periodicity.
    bool okPerc = false;
    // This rule applies only when both texts could be read, as unreadable ones are already in the
    // first list. A value of 10 with a percentage of 5 is refused, and the value field is the one
    // returned.
    const std::optional<Money8> penValor = parseMoney(editPenValor_->text());
    const double penPerc = parseNumber(editPenPerc_->text(), &okPerc);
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
    // Unusable entries are reported before missing or conflicting ones. Empty days pass this first
    // list and are refused in the second only if the box is ticked or "ChkOutra" is chosen.
    for (const auto &b : bad)
        if (!b.message.isEmpty()) {
            *message = b.message;
            return b.edit;
        }
    for (const auto &r : rules)
        if (!r.message.isEmpty()) {
            *message = r.message;
            return r.edit;
        }
    return nullptr;
}

} // namespace rz::members
