/*
 * Lets the user choose parties, issue dates, due dates and a kind of statement, lists the parties
 * concerned and shows the report. All of it turns on sel_: the field checks write to it, rebuild()
 * lists the parties from it and print() builds the report from it. An entry that fails its check
 * leaves sel_ as it was, so the list may differ from the fields for a while; print() therefore
 * reads the fields again before it uses them. The party range is also kept per side between
 * openings of the screen.
 */
#include "treasury/accounts/screens/reports/account_statements.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "commercial/tables/rules/params.h"
#include "common/accounts/screens/account_report_helpers.h"
#include "platform/core/dataset.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"
#include "treasury/accounts/rules/parameters/parameters.h"
#include "treasury/accounts/screens/account_party_fields.h"
#include "treasury/accounts/screens/reports/accounting_statement_print.h"
#include "treasury/accounts/screens/reports/statement_print.h"
#include "platform/ui/fields.h"
#include "platform/ui/type_ahead.h"

namespace rz::treasury::accounts {

using ui::Messages;

namespace {

// The selection lives for the program's run: reopening the screen shows the last range.
struct Kept {
    // A last of 0 means that no range has been chosen yet; openDatasets() then fills it in.
    int first = 1, last = 0;
};
// Gives a reference to the one record of that side, so callers change the remembered range by
// plain assignment.
Kept &kept(Side side)
{
    static Kept customers, suppliers;
    return side == Side::Customer ? customers : suppliers;
}

} // namespace

// The form code comes from a static constant of the derived class, which can be read although the
// derived object is not yet constructed. The fields first_ and last_ already exist by then and are
// only placed in the layout here.
StatementScreen::StatementScreen(Side side, QWidget *parent)
    : PartyListScreen(side, QLatin1String(side == Side::Customer ? CustomerStatementsScreen::formCode : SupplierStatementsScreen::formCode), parent)
{
    const bool cust = side == Side::Customer;
    sel_.side = side;

    auto *lay = new QVBoxLayout(this);
    auto *top = new QGridLayout;
    emi1_ = ui::makeDateField(this, QStringLiteral("Edit_DatEmi1"));
    emi2_ = ui::makeDateField(this, QStringLiteral("Edit_DatEmi2"));
    venc1_ = ui::makeDateField(this, QStringLiteral("Edit_DatVenc1"));
    venc2_ = ui::makeDateField(this, QStringLiteral("Edit_DatVenc2"));
    top->addWidget(new QLabel(cust ? tr("Do Cliente : ") : tr("Do Fornecedor : "), this), 0, 0);
    top->addWidget(first_, 0, 1);
    top->addWidget(new QLabel(tr("ao : "), this), 0, 2);
    top->addWidget(last_, 0, 3);
    top->addWidget(new QLabel(tr("C/ Emissão de : "), this), 1, 0);
    top->addWidget(emi1_, 1, 1);
    top->addWidget(new QLabel(tr("a : "), this), 1, 2);
    top->addWidget(emi2_, 1, 3);
    top->addWidget(new QLabel(tr("C/ Venc. de : "), this), 2, 0);
    top->addWidget(venc1_, 2, 1);
    top->addWidget(new QLabel(tr("a : "), this), 2, 2);
    top->addWidget(venc2_, 2, 3);
    auto *kind = new QGroupBox(tr("Tipo Extrato"), this);
    auto *kl = new QVBoxLayout(kind);
    normal_ = new QRadioButton(tr("Normal"), kind);
    normal_->setObjectName(QStringLiteral("RadNormal"));
    accounting_ = new QRadioButton(tr("Contabilidade"), kind);
    accounting_->setObjectName(QStringLiteral("RadContabilidade"));
    normal_->setChecked(true);
    kl->addWidget(normal_);
    kl->addWidget(accounting_);
    top->addWidget(kind, 0, 4, 3, 1);
    history_ = new QCheckBox(tr("Histórico ? "), this);
    history_->setObjectName(QStringLiteral("ChkHistorico"));
    history_->setToolTip(tr("Imprimir Histórico ?"));
    top->addWidget(history_, 3, 0, 1, 2);
    lay->addLayout(top);

    lay->addWidget(selectedPartiesBox(), 1);

    print_ = rz::accounts::addPrintRow(this, lay, tr("Imprimir"), tr("Terminar"), [this] { print(); }).print;
    // The list shows what the chosen statement will hold.
    connect(history_, &QCheckBox::toggled, this, [this] { rebuild(); });
    // The two radio buttons exclude each other inside their group box, so accounting_ toggles on a
    // change in either direction; connecting normal_ too would rebuild the list twice.
    connect(accounting_, &QRadioButton::toggled, this, [this] { rebuild(); });
    addFieldCheck(first_, [this] { return checkFirst(); });
    addFieldCheck(last_, [this] { return checkLast(); });
    for (ui::DateField *d : {emi1_, emi2_, venc1_, venc2_})
        addFieldCheck(d, [this] {
            // Empty text is returned whether or not the dates are accepted, so this check reports
            // nothing itself. Refused dates leave the list as it was, and print() gives the
            // message.
            if (readDates())
                rebuild();
            return QString();
        });
    resize(640, 560);
}

void StatementScreen::setLanguage()
{
    setWindowTitle(side_ == Side::Customer ? tr("Extractos C/Corrente Clientes") : tr("Extractos C/Corrente Fornecedores"));
}

void StatementScreen::readGrants()
{
    const auto g = rights::ReadAcessosUtil(side_ == Side::Customer ? QStringLiteral("RerAre C/C - Clientes") : QStringLiteral("RerAre C/C - Fornecedores"),
                                           QStringLiteral("Extracto de C/Corrente"));
    // Only the print right is applied: without it the button is hidden, while the fields and the
    // list remain.
    print_->setVisible(g.imprimir);
}

// Requires both sets of parameters for the working year before it touches the selection. The first
// one missing, or a database error, refuses the screen with its message, and neither the fields
// nor the list are filled.
void StatementScreen::openDatasets()
{
    QString missing;
    try {
        const QSqlDatabase db = db::club();
        if (!commercial::parGerExists(session::AnoTrabalho))
            missing = tr("Parâmetros Gerais (Gestão Comercial), não estão definidos ...");
        else if (!CurrentAccountParameters::exists(db, side_ == Side::Customer ? ParamSide::Customers : ParamSide::Suppliers, session::AnoTrabalho))
            missing = tr("Parâmetros Gerais (Tesouraria), não estão definidos ...");
    } catch (const db::DbError &e) {
        missing = e.message;
    }
    if (!missing.isEmpty()) {
        refuseToOpen(missing);
        return;
    }
    // A reference, so the last party looked up below is remembered for the next opening as well,
    // not just used for this one.
    Kept &k = kept(side_);
    if (k.last == 0)
        k.last = Statements::lastParty(side_);
    sel_.first = k.first;
    sel_.last = k.last;
    const QDate today = session::DataTrabalho;
    // The default is issue dates of the working day alone and due dates from that day to 365 days
    // later. With a working date of 1 March, issue runs from 1 March to 1 March and due dates
    // reach into the next year.
    sel_.emi1 = sel_.emi2 = sel_.venc1 = today;
    sel_.venc2 = today.addDays(365);
    first_->setText(QString::number(sel_.first));
    last_->setText(QString::number(sel_.last));
    emi1_->setDate(sel_.emi1);
    emi2_->setDate(sel_.emi2);
    venc1_->setDate(sel_.venc1);
    venc2_->setDate(sel_.venc2);
    rebuild();
    first_->setFocus();
}

// Returns a message for an empty, zero or non-numeric entry, as toLongLong() gives 0 for text that
// is no number. The entry is not compared with the last party: with last at 20, a first of 50 is
// stored, so that the user can go on to change last.
QString StatementScreen::checkFirst()
{
    const QString t = first_->text().trimmed();
    if (t.isEmpty() || t.toLongLong() == 0)
        return Statements::emptyMessage(side_);
    sel_.first = t.toInt();
    kept(side_).first = sel_.first;
    rebuild();
    return {};
}

QString StatementScreen::checkLast()
{
    const QString t = last_->text().trimmed();
    if (t.isEmpty() || t.toLongLong() == 0)
        return Statements::emptyMessage(side_);
    const int last = t.toInt();
    // Compared with the stored first party, not with the text in its field. Equal numbers pass, so
    // 7 to 7 selects a single party, while 20 is refused when first is 30.
    if (last < sel_.first) {
        Messages::beep();
        Messages::error(this, Statements::rangeMessage(side_));
        // The focus moves once the current event is over, so that the event's own focus change
        // cannot undo it. Empty text is returned because the message has already been shown.
        rz::ui::afterCurrentEvent(first_, [this] { first_->setFocus(); });
        return {};
    }
    sel_.last = last;
    kept(side_).last = last;
    rebuild();
    return {};
}

// The four dates into the selection; false (selection unchanged) when one is not a date or a
// range is out of order.
bool StatementScreen::readDates()
{
    // Tried on a copy, so a refused date cannot leave sel_ with a mixture of old and new dates.
    StatementSelection s = sel_;
    s.emi1 = emi1_->date();
    s.emi2 = emi2_->date();
    s.venc1 = venc1_->date();
    s.venc2 = venc2_->date();
    if (!Statements::check(s).isEmpty())
        return false;
    sel_ = s;
    return true;
}

void StatementScreen::rebuild()
{
    // The history and accounting flags are taken from the buttons on each rebuild, so their
    // handlers pass nothing. The SQL and its parameters must come from the same sel_ to match.
    sel_.history = history_->isChecked();
    sel_.accounting = accounting_->isChecked();
    readParties(statementPartiesSql(sel_), statementParams(sel_));
}

// False means that the selection was refused. A database error while reading is shown as a message
// and still returns true.
bool StatementScreen::print()
{
    if (!readDates()) {
        Messages::beep();
        Messages::error(this, Statements::datesMessage(side_));
        emi1_->setFocus();
        return false;
    }
    // The range as the fields show it, checked again: a refused range never prints.
    StatementSelection s = sel_;
    // Needed because the field checks may have turned down what the fields now show. An empty
    // field becomes 0 and goes through the check like any other number.
    s.first = first_->text().trimmed().toInt();
    s.last = last_->text().trimmed().toInt();
    const QString refused = Statements::check(s);
    if (!refused.isEmpty()) {
        Messages::beep();
        Messages::error(this, refused);
        first_->setFocus();
        return false;
    }
    // Stored only after both checks, then the list is rebuilt so that it shows the selection being
    // printed.
    sel_ = s;
    rebuild();
    // The printed statements count days from the computer's date.
    const QDate today = QDate::currentDate();
    try {
        std::unique_ptr<rz::report::Report> r;
        if (sel_.accounting)
            r = accountingStatementReport(sel_, accountingStatements(db::club(), sel_, today));
        else
            r = documentStatementReport(sel_, documentStatements(db::club(), sel_, today));
        // The report belongs to r and is destroyed at the end of this block, so nothing may hold
        // on to it after the call.
        rz::accounts::showReport(*r, this);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
    first_->setFocus();
    return true;
}

} // namespace rz::treasury::accounts
