/*
 * Lists the cheques issued to a range of suppliers, between two dates and by name, and prints that
 * list. Each field check copies its accepted value into sel_ and reopens the list, so the grid
 * follows the fields one by one as they are left. Both the query and the printed form take their
 * limits from sel_, not from the widgets, so a refused value reaches neither. The two searches on
 * the name field work on the supplier number entered last.
 */
#include "issued_cheques.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "common/accounts/screens/account_report_helpers.h"
#include "common/tables/screens/party_number_field.h"
#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/readonly_grid.h"
#include "shell/rules/rights.h"
#include "treasury/accounts/screens/cheques_letters/issued_cheques_print.h"
#include "treasury/accounts/screens/account_party_fields.h"
#include "platform/ui/type_ahead.h"

namespace rz::treasury::accounts {

IssuedChequesScreen::IssuedChequesScreen(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    list_ = new Dataset(db::Club, this);
    // Rows are identified by the payment advice, which the grid does not show; supplier and cheque
    // number are only displayed.
    list_->setRowKey({QStringLiteral("AVISOPAG")});

    auto *v = new QVBoxLayout(this);
    auto *f = new QGridLayout;
    Edit_FrnNro1 = partyField(this, QStringLiteral("Edit_FrnNro1"), Side::Supplier, {}, tr("Procura Alfabética"));
    Edit_FrnNro2 = partyField(this, QStringLiteral("Edit_FrnNro2"), Side::Supplier, {}, tr("Procura Alfabética"));
    f->addWidget(new QLabel(tr("Do Fornecedor Nº : "), this), 0, 0);
    f->addWidget(Edit_FrnNro1, 0, 1);
    f->addWidget(new QLabel(tr("ao : "), this), 0, 2);
    f->addWidget(Edit_FrnNro2, 0, 3);
    Edit_DatEmi1 = ui::makeDateField(this, QStringLiteral("Edit_DatEmi1"));
    Edit_DatEmi2 = ui::makeDateField(this, QStringLiteral("Edit_DatEmi2"));
    f->addWidget(new QLabel(tr("Doc(s) c/ Emissão de : "), this), 1, 0);
    f->addWidget(Edit_DatEmi1, 1, 1);
    f->addWidget(new QLabel(tr("a : "), this), 1, 2);
    f->addWidget(Edit_DatEmi2, 1, 3);
    Edit_FrnNome = new QLineEdit(this);
    Edit_FrnNome->setObjectName(QStringLiteral("Edit_FrnNome"));
    Edit_FrnNome->setMaxLength(60);
    f->addWidget(new QLabel(tr("Nome do Fornecedor : "), this), 2, 0);
    f->addWidget(Edit_FrnNome, 2, 1, 1, 3);
    RadCompleta = new QRadioButton(tr("Listagem Completa"), this);
    RadCompleta->setObjectName(QStringLiteral("RadCompleta"));
    RadCompleta->setChecked(true);
    RadSimples = new QRadioButton(tr("Listagem Simples"), this);
    RadSimples->setObjectName(QStringLiteral("RadSimples"));
    f->addWidget(RadCompleta, 3, 1);
    f->addWidget(RadSimples, 3, 3);
    v->addLayout(f);

    grid = ui::makeReadOnlyGrid(this, QStringLiteral("DBGrid1"), list_,
                        {{QStringLiteral("FORNECEDOR"), tr("Forn. Nº"), Qt::AlignRight | Qt::AlignVCenter},
                         {QStringLiteral("DATEMI"), tr("Data")},
                         {QStringLiteral("NOME"), tr("Nome do Fornecedor")},
                         {QStringLiteral("CNTDESCRI"), tr("Banco")},
                         {QStringLiteral("NROCHQ"), tr("Cheque Nº")},
                         {QStringLiteral("VALTOT"), tr("Valor"), Qt::AlignRight | Qt::AlignVCenter, 2}});
    v->addWidget(grid, 1);
    // The navigator is made first, so the keyboard reaches it before the print button.
    QHBoxLayout *navigator = rz::accounts::makeListNavigator(this, list_);
    const rz::accounts::PrintRow ends = rz::accounts::addPrintRow(this, v, tr("Imprimir"), tr("Terminar"), [this] { print(); });
    ends.row->insertLayout(0, navigator);
    BotPrint = ends.print;
    BotTerminar = ends.close;

    addNameSearches();
    // Each check stores and reopens by itself, so there is no separate search button.
    addFieldCheck(Edit_FrnNro1, [this] { return checkFrom(); });
    addFieldCheck(Edit_FrnNro2, [this] { return checkTo(); });
    addFieldCheck(Edit_DatEmi1, [this] { return checkDates(false); });
    addFieldCheck(Edit_DatEmi2, [this] { return checkDates(true); });
    addFieldCheck(Edit_FrnNome, [this] { return checkName(); });
    resize(820, 480);
}

// The name field shares the supplier numbers' searches: the number chosen goes into the supplier
// number entered last (the first one until the second is entered), checked when it is left.
void IssuedChequesScreen::addNameSearches()
{
    // Gives the searches a target before either number field has had the focus.
    searchTarget_ = Edit_FrnNro1;
    for (QLineEdit *e : {Edit_FrnNro1, Edit_FrnNro2})
        tables::refOnFocusIn(e, [this, e] { searchTarget_ = e; });
    const tables::NumberFieldPolicy &p = tables::PartyNumberField::of(Edit_FrnNro1)->policy();
    // The target is looked up when the search runs, not when it is set up here: after a visit to
    // the second number, the same menu entry fills the second one. The captions are taken from the
    // first field for both.
    const auto search = [this](tables::PartyNumberField::Search how) {
        return [this, how] { tables::PartyNumberField::of(searchTarget_)->search(how); };
    };
    ui::addSearches(Edit_FrnNome, {{p.simple.caption, search(tables::PartyNumberField::Search::Simple)},
                                   {p.alphabetical.caption, search(tables::PartyNumberField::Search::Alphabetical)}});
}

void IssuedChequesScreen::setLanguage()
{
    setWindowTitle(tr("Relação de Cheques"));
}

// Only printing depends on this right; the list is still shown without it.
void IssuedChequesScreen::readGrants()
{
    BotPrint->setVisible(
        rights::ReadAcessosUtil(QStringLiteral("RerAre C/C - Fornecedores"), QStringLiteral("Relacao de Cheques Emitidos")).imprimir);
}

void IssuedChequesScreen::openDatasets()
{
    Edit_FrnNro1->setText(QStringLiteral("1"));
    Edit_FrnNro2->setText(QStringLiteral("999999999"));
    Edit_DatEmi1->setDate(session::DataTrabalho);
    Edit_DatEmi2->setDate(session::DataTrabalho);
    Edit_FrnNome->setText(QStringLiteral("%"));
    // Setting the fields from code does not go through their checks here, so sel_ is given the
    // same starting values by hand. Change both together, or the list will not match what the
    // fields show.
    sel_ = IssuedChequeSelection{1, 999999999, QStringLiteral("%"), session::DataTrabalho, session::DataTrabalho};
    openList();
    Edit_FrnNro1->setFocus();
}

void IssuedChequesScreen::openList()
{
    ui::reopenList(this, list_, IssuedCheques::sql(), IssuedCheques::params(sel_));
}

// Looks at this number alone; the comparison with the second one waits until that is left, so a
// new range can be typed from its first end.
QString IssuedChequesScreen::checkFrom()
{
    const QString msg = IssuedCheques::checkSupplierNumber(Edit_FrnNro1->text());
    if (!msg.isEmpty())
        return msg;
    sel_.frnDe = Edit_FrnNro1->text().trimmed().toInt();
    openList();
    return {};
}

// Tells two refusals apart. A bad number returns its message and is refused as this field's own
// error. A bad range, such as 50 to 10, is shown here and an empty answer returned, because the
// field to correct is the first one and this one must let the focus go.
QString IssuedChequesScreen::checkTo()
{
    QString msg = IssuedCheques::checkSupplierNumber(Edit_FrnNro2->text());
    if (!msg.isEmpty())
        return msg;
    const int to = Edit_FrnNro2->text().trimmed().toInt();
    msg = IssuedCheques::checkSupplierRange(Edit_FrnNro1->text().trimmed().toInt(), to);
    if (!msg.isEmpty()) {
        // The list stays as it was; the first number is the one to correct.
        ui::Messages::fieldError(this, msg);
        // The focus moves only after the current event, since this check can run while the focus
        // is still on its way to another field.
        rz::ui::afterCurrentEvent(Edit_FrnNro1, [this] { Edit_FrnNro1->setFocus(); });
        return {};
    }
    sel_.frnAte = to;
    openList();
    return {};
}

// One check for both dates; second tells which field is being left. Only the second compares the
// order of the two, in the same way as the supplier numbers: the message is shown here, the focus
// goes back to the first date and the old list stays.
QString IssuedChequesScreen::checkDates(bool second)
{
    if (!(second ? Edit_DatEmi2 : Edit_DatEmi1)->date().isValid())
        return ui::DateField::invalidMessage();
    if (!Edit_DatEmi1->date().isValid() || !Edit_DatEmi2->date().isValid())
        return {};   // the list waits for the other end, checked when its field is left
    if (second) {
        const QString msg = IssuedCheques::checkDates(Edit_DatEmi1->date(), Edit_DatEmi2->date());
        if (!msg.isEmpty()) {
            ui::Messages::fieldError(this, msg);
            rz::ui::afterCurrentEvent(Edit_DatEmi1, [this] { Edit_DatEmi1->setFocus(); });
            return {};
        }
    }
    // Both ends are stored, not just the one being left: a first date entered while the second was
    // still invalid was not kept then and comes in now.
    sel_.dataDe = Edit_DatEmi1->date();
    sel_.dataAte = Edit_DatEmi2->date();
    openList();
    return {};
}

// An emptied name goes back to "%", the value the screen opens with, and the field shows it. Other
// text is passed on as typed, spaces included.
QString IssuedChequesScreen::checkName()
{
    if (Edit_FrnNome->text().trimmed().isEmpty())
        Edit_FrnNome->setText(QStringLiteral("%"));
    sel_.nome = Edit_FrnNome->text();
    openList();
    return {};
}

// The form is built over the same dataset the grid shows, so printing can move its current row;
// the row is noted first and put back afterwards.
void IssuedChequesScreen::print()
{
    const int row = list_->current();
    auto form = issuedChequesForm(*list_, sel_, RadSimples->isChecked());
    if (issuedChequesPreviewAnswer)
        issuedChequesPreviewAnswer(*form);
    else
        form->preview(this);
    // Skipped when no row was current, or when the noted row is no longer within the list.
    if (row >= 0 && row < list_->rowCount())
        list_->setCurrent(row);
}

} // namespace rz::treasury::accounts
