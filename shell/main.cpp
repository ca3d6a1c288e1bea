// rudezo: club and commercial management. The login form is the main form; closing it ends the run.
#include "commercial/sales/screens/notices/notice_commands.h"
#include "commercial/sales/screens/notes/note_commands.h"
#include "commercial/tables/screens/commands.h"
#include "commercial/sales/screens/saft/saft_commands.h"
#include "members/accounts/screens/commands.h"
#include "members/records/screens/commands.h"
#include "members/tables/screens/commands.h"
#include "treasury/accounts/screens/commands.h"
#include "platform/core/db.h"
#include "platform/report/letterhead.h"
#include "platform/ui/program_start.h"
#include "shell/rules/data_modules.h"
#include "shell/rules/letterhead_texts.h"
#include "shell/rules/password_throttle.h"
#include "shell/screens/login_form.h"
#include "treasury/accounts/screens/parameters/parameter_commands.h"
#include "treasury/accounts/screens/registers/register_commands.h"
#include "treasury/accounts/screens/cheques_letters/cheque_letter_commands.h"
#include "treasury/accounts/screens/print_commands.h"
#include "treasury/accounts/screens/receipts/receipt_commands.h"
#include "treasury/accounts/screens/reports/consultation_commands.h"
#include "treasury/accounts/screens/reports/report_commands.h"
#include "commercial/sales/screens/documents/sales_commands.h"
#include "treasury/accounts/screens/advices/advice_commands.h"
#include "treasury/advances/screens/advance_commands.h"
#include "treasury/advances/screens/advance_print_commands.h"
#include "treasury/advances/screens/conciliation_commands.h"
#include "treasury/banks/screens/screens.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>

// Prepares the platform and the application, registers the commands, then runs the event loop with
// the login form shown and returns its exit code. The data modules and connections are released
// only once the form is destroyed.
int main(int argc, char **argv)
{
    // Started first so that the time printed includes building the application and registering the
    // commands.
    QElapsedTimer started;
    started.start();
    // Has to come before QApplication, which picks its platform plugin while it is constructed.
    rz::ui::startsOnX(argc, argv);
    QApplication app(argc, argv);
    // --startup-time: print how long the login form took to show, then end (benchmarks).
    const bool timeStartup = QApplication::arguments().contains(QStringLiteral("--startup-time"));
    // On failure no command is registered and no form made yet, so main leaves without the
    // teardown at its end.
    if (!rz::ui::startProgram(QStringLiteral("rudezo"), QStringLiteral("Gestão de Rudezo")))
        return 1;
    // Every printed document's letterhead: the header texts and the company record.
    rz::report::setLetterheadSource(rz::shell::readLetterhead);
    // Each area adds its commands through calls of its own, before the login form exists and the
    // event loop starts; a new area's call belongs in this run.
    rz::members::registerMembersTablesCommands();
    rz::members::registerMemberRecordsCommands();
    rz::members::accounts::registerMemberAccountsCommands();
    rz::treasury::registerTreasuryBanksCommands();
    rz::commercial::registerCommercialTablesCommands();
    rz::treasury::accounts::registerTreasuryAccountsCommands();
    rz::treasury::accounts::registerCurrentAccountParameterCommands();
    rz::treasury::accounts::registerCurrentAccountRegisterCommands();
    rz::treasury::accounts::registerCurrentAccountConsultationCommands();
    rz::treasury::accounts::registerChequeAndLetterCommands();
    rz::treasury::accounts::registerReceiptPrintCommands();
    rz::commercial::registerSaftCommands();
    rz::treasury::accounts::registerReceiptCommands();
    rz::treasury::accounts::registerCurrentAccountReportCommands();
    rz::commercial::sales::registerSalesDocumentCommands();
    rz::treasury::accounts::registerAdviceCommands();
    rz::treasury::advances::registerAdvanceCommands();
    rz::treasury::advances::registerAdvancePrintCommands();
    rz::treasury::advances::registerConciliationCommands();
    rz::commercial::sales::registerSalesNoticeCommands();
    rz::commercial::sales::registerDeliveryNoteCommands();
    // The login slow-down waits without freezing the window.
    rz::shell::PasswordThrottle::instance().setSleeper(rz::shell::waitWithEvents);
    // Failed logins are remembered across runs: ending the program does not clear the slow-down.
    rz::shell::PasswordThrottle::instance().setStateFile(
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/login_failures.json"));

    int rc = 0;
    {
        // The block bounds the form's life: its destructor runs at the closing brace, ahead of the
        // releases below, while rc outlives it.
        rz::shell::LoginScreen loginScreen;
        // Paired with destroySchemaVersionData() after the block, and made before show() so that
        // it exists when the form appears.
        rz::shell::createSchemaVersionData();
        loginScreen.show();
        if (timeStartup) {
            // A zero timer fires only once app.exec() is running, so the time covers show() and
            // the start of the loop. Capturing by reference holds because started lives until main
            // returns.
            QTimer::singleShot(0, &app, [&] {
                std::printf("login form shown after %lld ms\n", started.elapsed());
                std::fflush(stdout);
                // Makes app.exec() return 0, so a timed run goes through the same teardown as a
                // normal one.
                QApplication::exit(0);
            });
        }
        rc = app.exec();
    }
    // Connections close last, so anything the modules or the schema data do with the database
    // while being destroyed comes before that.
    rz::shell::DestroyDataModules();
    rz::shell::destroySchemaVersionData();
    rz::db::Connections::closeAll();
    return rc;
}
