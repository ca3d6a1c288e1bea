#pragma once
// Customer advance receipts: money a customer pays before any document exists to settle.
//
// An advance is a receipt of kind "A" numbered in the year's receipt series. Its number is
// reserved when the header is accepted (as for every receipt); the save then writes, in one
// transaction, the receipt row, the advance document (a credit of the year's advance type that
// stays free until a conciliation uses it), the customer's ageing row and the bank side (its own
// movement, or its line on a deposit slip with the slip's movement). Any failure, the bank side's
// included, leaves nothing written.
#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "treasury/accounts/rules/receipts/receipts.h"
#include "treasury/advances/rules/advance_checks.h"

namespace rz::treasury::advances {

struct CustomerAdvance {
    accounts::CustomerReceipt receipt;   // number, dates, customer, settlement type, value, bank, slip
    int codiva = 0;                      // VAT code, 0 when none
    double rate = 0;                     // its rate in percent
    QString observ1, observ2;            // at most 80 characters each
};

// The year's parameters an advance needs.
struct AdvanceParameters {
    int advanceType = 0;   // GTSPARGER.DESCADIANT, present in CCDOCPARAM
    bool banks = false;    // PARGER.BANCOS
};

class CustomerAdvances {
    Q_DECLARE_TR_FUNCTIONS(CustomerAdvances)
public:
    CustomerAdvances(const QSqlDatabase &db, const QDate &workingDate, bool banks);

    // The year's parameters, or the message that keeps the screen from opening.
    static std::optional<AdvanceParameters> parameters(const QSqlDatabase &db, const QString &ano, QString *refusal);

    // Field checks; each returns the message that refuses the value, empty when accepted.
    QString checkCustomer(const QString &text, int *cliente, QString *nome = nullptr) const;
    QString checkSettlementType(const QString &text, accounts::ReceiptSettlementType *out) const;
    QString checkBank(const accounts::CustomerReceipt &r, const QString &text, int *banco, QString *nome = nullptr) const;
    // Whether the advance goes on a deposit slip: banks in use, a bank below the cash boxes, not a
    // transfer, post-dated cheque or bill, and a document due on its own date.
    bool slipAllowed(const accounts::CustomerReceipt &r) const;

    // Writes the advance in one transaction (see the top of this file). Throws
    // accounts::ReceiptError with the message to show; nothing is written then.
    accounts::ReceiptCloseResult save(const CustomerAdvance &a);

private:
    QSqlDatabase db_;
    QDate working_;
    bool banks_;
};

} // namespace rz::treasury::advances
