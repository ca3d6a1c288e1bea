/*
 * Shows the users beside the warehouses and writes each tick or untick to the database as it is
 * made. openDatasets fills the user list and picks the first row, chooseUser loads one user's
 * grants into the right-hand list, and toggled stores a change for that user. shownUser_ ties the
 * two lists together by naming the user whose ticks are on view. filling_ tells ticks set by the
 * code from ticks set by hand.
 */
#include "warehouse_grants.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/core/db.h"
#include "platform/ui/messages.h"
#include "tools/users/rules/warehouse_grants.h"

namespace rz::users {

WarehouseGrantsScreen::WarehouseGrantsScreen(QWidget *parent) : Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    users_ = new QListWidget(this);
    users_->setObjectName(QStringLiteral("ListaUtilizadores"));
    warehouses_ = new QListWidget(this);
    warehouses_->setObjectName(QStringLiteral("ListaArmazens"));
    terminar_ = new QPushButton(this);
    terminar_->setObjectName(QStringLiteral("BitTerminar"));
    terminar_->setAutoDefault(false);
    connect(terminar_, &QPushButton::clicked, this, &QDialog::accept);
    connect(users_, &QListWidget::currentRowChanged, this, &WarehouseGrantsScreen::chooseUser);
    connect(warehouses_, &QListWidget::itemChanged, this, &WarehouseGrantsScreen::toggled);

    auto *usersCaption = new QLabel(this);
    usersCaption->setObjectName(QStringLiteral("LabelUtilizadores"));
    auto *warehousesCaption = new QLabel(this);
    warehousesCaption->setObjectName(QStringLiteral("LabelArmazens"));
    auto *left = new QVBoxLayout;
    left->addWidget(usersCaption);
    left->addWidget(users_);
    auto *right = new QVBoxLayout;
    right->addWidget(warehousesCaption);
    right->addWidget(warehouses_);
    auto *lists = new QHBoxLayout;
    lists->addLayout(left, 1);
    lists->addLayout(right, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(terminar_);
    auto *main = new QVBoxLayout(this);
    main->addLayout(lists);
    main->addLayout(bottom);
    resize(620, 420);
}

void WarehouseGrantsScreen::setLanguage()
{
    setWindowTitle(tr("Armazéns por Utilizador"));
    // The constructor keeps no pointer to the two captions, so they are found by object name; a
    // name changed there must be changed here too.
    findChild<QLabel *>(QStringLiteral("LabelUtilizadores"))->setText(tr("Utilizadores"));
    findChild<QLabel *>(QStringLiteral("LabelArmazens"))->setText(tr("Armazéns em que o utilizador movimenta stock"));
    terminar_->setText(tr("Terminar"));
}

void WarehouseGrantsScreen::openDatasets()
{
    try {
        // Keeps chooseUser from running on a half-filled list. The blocker ends with the try
        // block, so setCurrentRow below signals again.
        const QSignalBlocker block(users_);
        users_->clear();
        for (const auto &u : usersByCode()) {
            auto *item = new QListWidgetItem(QStringLiteral("%1 - %2").arg(u.first, u.second), users_);
            item->setData(Qt::UserRole, u.first);
        }
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return;
    }
    if (users_->count() > 0) {
        users_->setCurrentRow(0);
        // setCurrentRow signals nothing when row 0 is already current, so the load is asked for
        // directly; at worst the same grants are read twice.
        chooseUser(0);
    }
}

void WarehouseGrantsScreen::chooseUser(int row)
{
    if (row < 0 || row >= users_->count())
        return;
    if (users_->currentRow() != row) {
        users_->setCurrentRow(row);   // comes back here through the list's signal
        return;
    }
    shownUser_ = users_->item(row)->data(Qt::UserRole).toString();
    // An item joins the list as it is constructed, so setData, setFlags and setCheckState below
    // raise itemChanged. Without this flag, setData would already reach toggled with no tick set
    // and withdraw the grant being loaded.
    filling_ = true;
    warehouses_->clear();
    try {
        for (const WarehouseGrant &w : warehouseGrants(shownUser_)) {
            auto *item = new QListWidgetItem(QStringLiteral("%1 - %2").arg(w.armazem).arg(w.nome), warehouses_);
            item->setData(Qt::UserRole, w.armazem);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(w.granted ? Qt::Checked : Qt::Unchecked);
        }
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    // Reached after a database error too, since the handler does not return; with the flag left
    // on, later ticks would be ignored.
    filling_ = false;
}

void WarehouseGrantsScreen::toggled(QListWidgetItem *item)
{
    if (filling_ || shownUser_.isEmpty())
        return;
    const int armazem = item->data(Qt::UserRole).toInt();
    try {
        if (!setWarehouseGrant(shownUser_, armazem, item->checkState() == Qt::Checked)) {
            ui::Messages::warning(this, tr("O armazém nº %1 já não existe.").arg(armazem));
            // The reload replaces the refused tick with what is stored. It also deletes item,
            // which must not be used after this call.
            chooseUser(users_->currentRow());
        }
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        chooseUser(users_->currentRow());
    }
}

} // namespace rz::users
