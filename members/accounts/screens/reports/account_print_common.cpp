/*
 * Shared steps of the member account screens: previewing a report, building fields and buttons,
 * and checking the parameters that receipts depend on. A failed layout or missing parameters are
 * reported to the user here, so a caller only has to stop on false or nullopt.
 */
#include "account_print_common.h"

#include "members/accounts/screens/documents/member_number_field.h"

#include "members/accounts/rules/receipts/receipts.h"

#include "members/tables/screens/table_forms.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "shell/rules/setup_paths.h"
#include "treasury/banks/rules/params.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace rz::members::accounts {

bool previewReport(report::Report &r, QWidget *parent)
{
    report::Document doc;
    try {
        doc = r.layout();
    } catch (const db::DbError &e) {
        ui::Messages::error(parent, e.message);
        return false;
    }
    // Asked after the layout, so a test that answers here still runs the report's queries.
    if (accountPreviewAnswer)
        return accountPreviewAnswer(doc);
    return report::previewDelivered(std::move(doc), parent);
}

QLineEdit *makeMemberField(QWidget *parent, const QString &name, std::function<void(int)> chosen)
{
    QLineEdit *e = ui::makeDigitsField(parent, name);
    addMemberSearches(e, [chosen](MemberSearch, int socio) {
        // An empty std::function would throw when called, so a caller may pass none.
        if (chosen)
            chosen(socio);
    });
    return e;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &text, const QString &hint)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A returned false is still a success: the parameters exist and banks are not in use. Callers must
// therefore test for nullopt before looking at the value. The treasury parameters are read only
// when the flag is true.
std::optional<bool> receiptParameters(QWidget *parent, const QString &noParameters)
{
    const QSqlDatabase db = db::club();
    const std::optional<bool> banks = banksInUse(db, session::AnoTrabalho);
    if (!banks) {
        ui::Messages::fieldError(parent, noParameters + QLatin1Char('\n') + shell::setup::commercialParameters(session::AnoTrabalho));
        return std::nullopt;
    }
    if (*banks && !treasury::TreasuryParameters::read(db).found) {
        ui::Messages::fieldError(parent, treasury::TreasuryParameters::missingMessage() + QLatin1Char('\n') + shell::setup::treasuryParameters());
        return std::nullopt;
    }
    return banks;
}

} // namespace rz::members::accounts
