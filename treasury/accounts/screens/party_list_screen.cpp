/*
 * Gives the report screens for a range of customers or suppliers their common parts: two number
 * fields, a dataset of the selected parties and a box showing it. The side chosen in the
 * constructor decides field names and captions. readParties refills the dataset behind the box's
 * grid and navigator, and refuseToOpen closes a screen that cannot work.
 */
#include "treasury/accounts/screens/party_list_screen.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "common/accounts/screens/account_report_helpers.h"
#include "platform/core/dataset.h"
#include "platform/ui/messages.h"
#include "platform/ui/readonly_grid.h"
#include "treasury/accounts/screens/account_party_fields.h"

namespace rz::treasury::accounts {

PartyListScreen::PartyListScreen(Side side, const QString &form, QWidget *parent) : ui::Screen(parent), side_(side)
{
    const bool cust = side == Side::Customer;
    setObjectName(form);
    list_ = new Dataset(db::Club, this);
    list_->setRowKey({QStringLiteral("CODIGO")});
    first_ = partyField(this, cust ? QStringLiteral("Edit_CliNro1") : QStringLiteral("Edit_FrnNro1"), side);
    last_ = partyField(this, cust ? QStringLiteral("Edit_CliNro2") : QStringLiteral("Edit_FrnNro2"), side);
}

// grid_ stays null until this is called; the grid and the navigator both work on list_.
QGroupBox *PartyListScreen::selectedPartiesBox()
{
    const bool cust = side_ == Side::Customer;
    auto *box = new QGroupBox(cust ? tr("Clientes Seleccionados") : tr("Fornecedores Seleccionados"), this);
    auto *bl = new QVBoxLayout(box);
    grid_ = ui::makeReadOnlyGrid(box, QStringLiteral("DBGrid1"), list_,
                                 {{QStringLiteral("CODIGO"), cust ? tr("Cliente Nº") : tr("Forn. Nº"), Qt::AlignRight | Qt::AlignVCenter},
                                  {QStringLiteral("NOME"), tr("Nome")}});
    bl->addWidget(grid_);
    bl->addLayout(rz::accounts::makeListNavigator(box, list_));
    return box;
}

void PartyListScreen::readParties(const QString &sql, const db::Params &params)
{
    ui::reopenList(this, list_, sql, params);
}

void PartyListScreen::refuseToOpen(const QString &missing)
{
    ui::Messages::beep();
    ui::Messages::error(this, missing);
    // Deferred to the event loop, because a reject made before exec() has started would not end
    // it.
    QTimer::singleShot(0, this, &QDialog::reject);
}

} // namespace rz::treasury::accounts
