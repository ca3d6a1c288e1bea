/*
 * Registers the dues launch and account maintenance dialogs under their form codes, and installs
 * the penalty check that the receipts screen calls with a member number.
 */
#include "members/accounts/screens/commands.h"

#include <QLineEdit>

#include "members/accounts/screens/documents/account_maintenance.h"
#include "dues_launch.h"
#include "penalties.h"
#include "platform/core/session.h"
#include "members/accounts/screens/receipts/receipt_hooks.h"
#include "shell/screens/command_registry.h"

namespace rz::members::accounts {

void registerDuesCommands()
{
    rz::shell::registerDialog<DuesLaunchScreen>(DuesLaunchScreen::formCode);
    rz::shell::registerDialog<AccountMaintenanceScreen>(AccountMaintenanceScreen::formCode);
    // The receipts screen's penalty step, at the date typed on its receipt.
    setPenaltyCheck([](QWidget *parent, int socio) {
        QDate receipt;
        if (auto *date = parent ? parent->findChild<QLineEdit *>(QStringLiteral("Edit_DatRec")) : nullptr)
            receipt = QDate::fromString(date->text(), QStringLiteral("dd/MM/yyyy"));
        // A missing parent, a missing field or an impossible date such as 31/02/2024 leaves
        // receipt invalid, and the session's working date is used instead.
        checkPenalties(parent, socio, receipt.isValid() ? receipt : session::DataTrabalho);
    });
}

} // namespace rz::members::accounts
