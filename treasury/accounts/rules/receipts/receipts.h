#pragma once
// Customer receipts: the header checks of the receipt screen, and the close that writes the whole
// receipt at once.
//
// The number is reserved when the header is accepted (SettlementNumbering::reserve writes the
// unfinished receipt row), so no other workstation can take it. The settlement lines are kept in
// memory by the settlement engine (Liquidacao) while the user allocates the money; nothing else
// is written before the close. Closing is one transaction: the settlement lines, the documents
// (each only if still as read), the ageing row, the advance document for money left over, the
// receipt row, and the bank side (the deposit-slip line with the slip's movement, or the
// receipt's own movement with its mirrors). Any failure, the bank side's included, rolls the
// whole close back. Annulling or abandoning a receipt gives its number back, since nothing was
// written under it.
#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

#include "treasury/accounts/rules/settlement/settlement.h"
#include "treasury/banks/rules/bank_tables.h"

namespace rz::treasury::accounts {

// A settlement document type of receipts (LIQDOCPARAM).
using ReceiptSettlementType = banktables::SettlementType;
// The settlement type `codigo` as the table holds it; nothing when there is none.
inline std::optional<ReceiptSettlementType> readReceiptSettlementType(const QSqlDatabase &db, int codigo)
{
    return banktables::readSettlementType(db, false, codigo);
}

// The receipt as the header holds it.
struct CustomerReceipt {
    int recibo = 0;
    QDate datemi;
    int cliente = 0;
    ReceiptSettlementType tipo;
    QString nrochq;              // settlement document number (up to 10; 15 on an advance receipt)
    QDate datdocliq, datvencliq;
    Money8 valtot;               // as typed; the receipt takes it in cents
    int banco = 0;               // 0: none (bills only)
    int nrodeposito = 0;         // deposit slip; 0: none
    QDate datdeposito;
    bool advanceReceipt = false; // an advance receipt (its bill, if any, stays out of TITULOS)
};

struct ReceiptCloseResult {
    int tesdocnro = 0;           // the treasury movement that took the receipt in (0: none)
    int nrodeposito = 0;         // the slip it went on (0: none)
    bool advance = false;        // an advance document was written for the remainder
};

// A receipt that cannot be closed: the message is for the user; nothing was written.
class ReceiptError : public std::runtime_error {
public:
    explicit ReceiptError(const QString &msg) : std::runtime_error(msg.toStdString()), message(msg) {}
    QString message;
};

// Bank codes from here up are cash boxes (cash receipts are preset to the first one).
inline constexpr int kCashBox = 900;

class CustomerReceipts {
    Q_DECLARE_TR_FUNCTIONS(CustomerReceipts)
public:
    // `banks`: banks in use (the BANCOS flag of the year's commercial parameters).
    CustomerReceipts(const QSqlDatabase &db, const QDate &workingDate, bool banks);

    // The year's flags: customer parameters row and commercial parameters row; nothing when missing.
    static std::optional<bool> banksInUse(const QSqlDatabase &db, const QString &ano);
    static bool treasuryParametersExist(const QSqlDatabase &db);

    // Header checks; each returns the message to show, empty when accepted.
    QString checkCustomer(int cliente, QString *sigla = nullptr) const;                       // B2
    QString checkSettlementType(const QString &text, ReceiptSettlementType *out) const;       // B3
    // B4: up to 10 characters (15 on an advance receipt), no control character.
    static QString checkDocumentNumber(const QString &text, bool advanceReceipt = false);
    static QString checkValue(Money8 valtot);                                                 // B7
    // B8: the bank for the kind (empty bank only for bills; `banco` 0 when empty).
    QString checkBank(const CustomerReceipt &r, const QString &text, int *banco, QString *nome = nullptr) const;
    // The bank proposed for a receipt of settlement type `t`: the first cash box for cash, else
    // none (0). The user may type over it.
    static int proposedBank(const ReceiptSettlementType &t);
    // Whether the receipt may go on a deposit slip: banks in use, a bank below the cash boxes, a
    // kind other than transfer or post-dated cheque, and a document due on its issue date.
    bool slipAllowed(const CustomerReceipt &r) const;

    // The settlement engine for a receipt of value `valtot`, settlement kind set.
    static Liquidacao newSettlement(const CustomerReceipt &r);

    // Closes the receipt in one transaction (see the top of this file). `advance`: the remainder
    // left when no open document remains becomes an advance document. Throws ReceiptError or
    // SettlementError (a document changed meanwhile); nothing is written then.
    ReceiptCloseResult close(const CustomerReceipt &r, const Liquidacao &settlement, bool advance = false);

    // An abandoned or annulled receipt: its number goes back (nothing was written under it).
    void abandon(int recibo);

    // The advance type of the working year, 0 when not configured.
    int advanceType(const QString &ano) const;

private:
    ReceiptCloseResult closeOnce(const CustomerReceipt &r, const Liquidacao &settlement, bool advance);
    void postBankSide(const CustomerReceipt &r, const ReceiptSettlementType &tipo, const QString &nome, const Money4 &value, bool onSlip,
                      bool posts, ReceiptCloseResult &res);
    QSqlDatabase db_;
    QDate working_;
    bool banks_;
};

// The customer's searches of the receipt screen: by number (CODIGO, NOME, SIGLA) or by name
// (CODIGO, NOME, SIGLAPAIS).
QString customersLookupSql(bool byName);

} // namespace rz::treasury::accounts
