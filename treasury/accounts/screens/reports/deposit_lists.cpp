/*
 * Lets the user pick a range of banks and dates, shows the matching deposit slips with their
 * documents, and prints them in two forms. The field checks copy accepted input into sel_ and call
 * refresh, which reopens both grids from it. Printing works from sel_ too and reads the database
 * again, so neither the grids nor the text in the fields is what gets printed. The two datasets
 * are linked as master and detail: the current slip decides which documents appear.
 */
#include "treasury/accounts/screens/reports/deposit_lists.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "common/accounts/screens/account_report_helpers.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/dataset.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"
#include "shell/rules/rights.h"
#include "treasury/accounts/screens/account_party_fields.h"
#include "treasury/accounts/screens/reports/deposit_list_print.h"
#include "treasury/banks/rules/bank_tables.h"
#include "platform/ui/fields.h"
#include "platform/ui/type_ahead.h"

namespace rz::treasury::accounts {

using ui::Messages;

DepositListsScreen::DepositListsScreen(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    slipsDs_ = new Dataset(db::Club, this);
    // A slip is identified by bank, date and number together; the documents add LINHA to tell the
    // lines of one slip apart.
    slipsDs_->setRowKey({QStringLiteral("BANCO"), QStringLiteral("DATDEP"), QStringLiteral("DEPNRO")});
    docsDs_ = new Dataset(db::Club, this);
    docsDs_->setSql(depositDocumentsSql());
    docsDs_->setRowKey({QStringLiteral("BANCO"), QStringLiteral("DATDEP"), QStringLiteral("DEPNRO"), QStringLiteral("LINHA")});
    // The three slip fields feed the three parameters of the documents query by position, so both
    // lists must keep the same order.
    docsDs_->setMaster(slipsDs_, {QStringLiteral("BANCO"), QStringLiteral("DATDEP"), QStringLiteral("DEPNRO")},
                       {QStringLiteral(":WBANCO"), QStringLiteral(":WDATDEP"), QStringLiteral(":WDEPNRO")});

    auto *lay = new QVBoxLayout(this);
    auto *top = new QGridLayout;
    // Builds both bank fields alike; the object name is the only difference between them.
    auto bankField = [this](const QString &name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(name);
        e->setMaximumWidth(90);
        e->setToolTip(tr("Banco"));
        // Takes at most six digits, so a typed code lies between 0 and 999999 and fits an int. An
        // empty field also passes here and is dealt with in checkBank.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), e));
        // "Procurar" (Insert, or the field's pop-up menu): the banks by name.
        ui::addSearches(e, {{tr("Procurar"), [this, e] { lookupBank(e); }}});
        return e;
    };
    bank1_ = bankField(QStringLiteral("Edit_Banco1"));
    bank2_ = bankField(QStringLiteral("Edit_Banco2"));
    name1_ = new QLabel(this);
    name2_ = new QLabel(this);
    date1_ = ui::makeDateField(this, QStringLiteral("Edit_DatDep1"));
    date2_ = ui::makeDateField(this, QStringLiteral("Edit_DatDep2"));
    top->addWidget(new QLabel(tr("Do Banco : "), this), 0, 0);
    top->addWidget(bank1_, 0, 1);
    top->addWidget(name1_, 0, 2);
    top->addWidget(new QLabel(tr("Ao Banco : "), this), 1, 0);
    top->addWidget(bank2_, 1, 1);
    top->addWidget(name2_, 1, 2);
    top->addWidget(new QLabel(tr("Da Data : "), this), 0, 3);
    top->addWidget(date1_, 0, 4);
    top->addWidget(new QLabel(tr("à Data : "), this), 1, 3);
    top->addWidget(date2_, 1, 4);
    top->setColumnStretch(2, 1);
    lay->addLayout(top);

    auto *slipsBox = new QGroupBox(tr("Depósitos Bancários"), this);
    auto *sl = new QVBoxLayout(slipsBox);
    slipsGrid_ = ui::makeReadOnlyGrid(slipsBox, QStringLiteral("DBGrid1"), slipsDs_,
                            {{QStringLiteral("BANCONOME"), tr("Nome do Banco")},
                             {QStringLiteral("DATDEP"), tr("Data Dep.")},
                             {QStringLiteral("DEPNRO"), tr("Dep.Nº"), Qt::AlignRight | Qt::AlignVCenter},
                             {QStringLiteral("VALOR"), tr("Valor Dep."), Qt::AlignRight | Qt::AlignVCenter},
                             {QStringLiteral("TESOURARIA"), tr("Tes?")}});
    sl->addWidget(slipsGrid_);
    lay->addWidget(slipsBox, 1);
    auto *docsBox = new QGroupBox(tr("Documentos do Depósito"), this);
    auto *dl = new QVBoxLayout(docsBox);
    docsGrid_ = ui::makeReadOnlyGrid(docsBox, QStringLiteral("DBGrid2"), docsDs_,
                           {{QStringLiteral("RECIBO"), tr("Recibo Nº"), Qt::AlignRight | Qt::AlignVCenter},
                            {QStringLiteral("CLINRO"), tr("CLINRO"), Qt::AlignRight | Qt::AlignVCenter},
                            {QStringLiteral("TIPDOCLIQDESC"), tr("Tipo Doc.")},
                            {QStringLiteral("CHEQUENRO"), tr("Nº Doc.")},
                            {QStringLiteral("VALOR"), tr("Valor Recibo"), Qt::AlignRight | Qt::AlignVCenter}});
    dl->addWidget(docsGrid_);
    lay->addWidget(docsBox, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    list_ = reportButton(this, QStringLiteral("BotRelDep"), tr("&Rel.Dep."), tr("Relação de Depósitos"));
    slips_ = reportButton(this, QStringLiteral("BotEmisDep"), tr("&Emis.Dep."), tr("Imprimir Depósito"));
    auto *fim = reportButton(this, QStringLiteral("BotTerminar"), tr("Terminar"));
    skipChecksOnFocus(fim);
    bottom->addWidget(list_);
    bottom->addWidget(slips_);
    bottom->addWidget(fim);
    lay->addLayout(bottom);
    connect(fim, &QPushButton::clicked, this, &QDialog::accept);
    connect(list_, &QPushButton::clicked, this, [this] { printList(); });
    connect(slips_, &QPushButton::clicked, this, [this] { printSlips(); });
    // The last argument tells the check which end of the range it handles: true is the lower,
    // false the upper.
    addFieldCheck(bank1_, [this] { return checkBank(bank1_, name1_, true); });
    addFieldCheck(bank2_, [this] { return checkBank(bank2_, name2_, false); });
    addFieldCheck(date1_, [this] { return checkDate(true); });
    addFieldCheck(date2_, [this] { return checkDate(false); });
    resize(720, 600);
}

void DepositListsScreen::setLanguage()
{
    setWindowTitle(tr("Relação de Depósitos"));
}

void DepositListsScreen::readGrants()
{
    const auto g = rights::ReadAcessosUtil(QStringLiteral("RerAre C/C - Clientes"), QStringLiteral("Relacao de Depositos"));
    // One print right governs both buttons; the grids can be used without it.
    list_->setVisible(g.imprimir);
    slips_->setVisible(g.imprimir);
}

void DepositListsScreen::openDatasets()
{
    // Each opening starts from the default bank range and the working date at both ends. Nothing
    // is queried here: the grids are filled by refresh, which the field checks call.
    sel_ = DepositSelection();
    sel_.date1 = sel_.date2 = session::DataTrabalho;
    bank1_->setText(QString::number(sel_.bank1));
    bank2_->setText(QString::number(sel_.bank2));
    date1_->setDate(sel_.date1);
    date2_->setDate(sel_.date2);
    bank1_->setFocus();
}

// Checks one end of the bank range, stores it in sel_ and refreshes the grids. The returned text
// is the error, and an empty one means there is nothing for the caller to report.
QString DepositListsScreen::checkBank(QLineEdit *field, QLabel *name, bool first)
{
    const QString text = field->text().trimmed();
    // An empty field returns the text that checkBanks has for two empty codes, and sel_ keeps its
    // former value.
    if (text.isEmpty())
        return DepositLists::checkBanks(QString(), QString());
    const int code = text.toInt();
    // Only the upper end is compared: with bank 10 stored as the lower end, a 5 here is refused
    // and sel_.bank2 stays as it was. Raising the lower end above the upper one is accepted at
    // this point and caught by selectionValid when printing.
    if (!first && code < sel_.bank1) {
        Messages::beep();
        Messages::error(this, DepositLists::checkBanks(QString::number(sel_.bank1), text));
        // The focus moves after the current event, since this check may itself be running inside a
        // focus change. The message has already been shown, so an empty text is returned to avoid
        // a second one.
        rz::ui::afterCurrentEvent(bank1_, [this] { bank1_->setFocus(); });
        return {};
    }
    (first ? sel_.bank1 : sel_.bank2) = code;
    try {
        const auto bank = banktables::readBank(db::club(), code);
        // A code without a bank is not an error: the name is left blank and the range still
        // applies, as its ends need not be existing banks.
        name->setText(bank ? bank->nome : QString());
    } catch (const db::DbError &e) {
        return e.message;
    }
    refresh();
    return {};
}

// Works like checkBank for the dates: the upper date is compared with the stored lower one, and
// equal dates pass, which selects a single day.
QString DepositListsScreen::checkDate(bool first)
{
    const QDate d = (first ? date1_ : date2_)->date();
    if (!d.isValid())
        return tr("Data Inválida");
    if (!first && d < sel_.date1) {
        // Refused: neither the list nor a print takes it.
        Messages::beep();
        Messages::error(this, DepositLists::checkDates(sel_.date1, d));
        rz::ui::afterCurrentEvent(date1_, [this] { date1_->setFocus(); });
        return {};
    }
    (first ? sel_.date1 : sel_.date2) = d;
    refresh();
    return {};
}

// Fills in the field and the name beside it from the bank chosen; no choice leaves both alone.
// sel_ is not touched here: the code enters the selection through checkBank.
void DepositListsScreen::lookupBank(QLineEdit *field)
{
    const auto row = tables::refLookup(this, tr("Localizar"), DepositLists::bankLookupSql(),
                                       {{QStringLiteral("NOME"), tr("Nome do Banco")}, {QStringLiteral("CODIGO"), tr("Cód.Banco")}});
    if (!row)
        return;
    const int code = row->value(QStringLiteral("CODIGO")).toInt();
    field->setText(QString::number(code));
    (field == bank1_ ? name1_ : name2_)->setText(row->value(QStringLiteral("NOME")).toString());
    field->setFocus();
}

// Closes the documents before the slips they depend on and opens them in the reverse order, so
// that the detail query finds a current slip to take its parameters from. After an error, whatever
// had not been reopened stays closed.
void DepositListsScreen::refresh()
{
    try {
        docsDs_->close();
        slipsDs_->close();
        slipsDs_->setSql(depositSlipsSql());
        for (const auto &p : depositSlipsParams(sel_))
            slipsDs_->setParam(p.first, p.second);
        slipsDs_->open();
        docsDs_->open();
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
}

// Checks the range as a whole, which the single field checks do not do when a lower end changes.
// The dates are looked at only if the banks pass, so one message at most is shown.
bool DepositListsScreen::selectionValid()
{
    QString msg = DepositLists::checkBanks(QString::number(sel_.bank1), QString::number(sel_.bank2));
    if (msg.isEmpty())
        msg = DepositLists::checkDates(sel_.date1, sel_.date2);
    if (msg.isEmpty())
        return true;
    Messages::beep();
    Messages::error(this, msg);
    return false;
}

// Reads the list for the stored selection at the moment of printing. The report stays owned by r
// until showReport returns.
void DepositListsScreen::printList()
{
    if (!selectionValid())
        return;
    try {
        auto r = depositListReport(sel_, depositList(db::club(), sel_));
        rz::accounts::showReport(*r, this);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
}

// Same course as printList, but the slips are read as a flat list without bank totals.
void DepositListsScreen::printSlips()
{
    if (!selectionValid())
        return;
    try {
        auto r = depositSlipsReport(depositSlips(db::club(), sel_));
        rz::accounts::showReport(*r, this);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
}

} // namespace rz::treasury::accounts
