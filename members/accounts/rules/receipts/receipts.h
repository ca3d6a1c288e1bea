#pragma once
// Member receipts: what the receipts screen reads (settlement types, banks, a member's open
// documents), the receipt being entered, and its three ends: closed, abandoned or deleted.
//
// A receipt's number is reserved when the user accepts it (its row is written at once, open, see
// reserveReceipt), so that no other workstation can pay under it. The open row is no receipt yet:
// no total, no settlement type, and no list, print, statement, journal or balance reads it
// (closedReceipt). The payments the user spreads are kept in memory; closing writes them all with
// the receipt row and its bank side (deposit slip line or treasury movement) in one transaction.
// Abandoning the receipt removes the reserved row; a workstation that stops before the close
// leaves only that open row, with no payment, which the deletion screen lists and removes. While
// its workstation still enters it, the receipt is claimed (`Receipts::start` returns the claim,
// which the receipts screen holds until the receipt closes or is abandoned) and no other
// workstation can remove it.
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "members/accounts/rules/documents/documents.h"
#include "platform/core/entry_claim.h"
#include "platform/core/money.h"
#include "treasury/banks/rules/bank_tables.h"

namespace rz::members::accounts {

// A settlement document type (LIQDOCPARAM).
using SettlementType = treasury::banktables::SettlementType;
inline std::optional<SettlementType> readSettlementType(const QSqlDatabase &db, int codigo)
{
    return treasury::banktables::readSettlementType(db, false, codigo);
}

// The banks flag ("BANCOS" of the year's commercial parameters): empty when the year has no row.
using treasury::banktables::banksInUse;

// The member's name (trimmed), empty when the member does not exist: the lookup every member
// number field and print runs.
std::optional<QString> memberName(const QSqlDatabase &db, int socio);
std::optional<QString> bankName(const QSqlDatabase &db, int banco);

// The member's name and contacts as stored (not trimmed); empty when the member does not exist.
struct MemberParticulars {
    QString nome, apelidoFamiliar, telefone, telemovel, fax, email;
};
std::optional<MemberParticulars> readMemberParticulars(const QSqlDatabase &db, int socio);

// The members for a number field's searches: (CODIGO, NOMESOCIO) in number order, or in name
// order when `byName`.
QString memberLookupSql(bool byName);
// The same with the family name: (CODIGO, APELIDOFAMILIAR, NOMESOCIO) in number order, or
// (NOMESOCIO, CODIGO, APELIDOFAMILIAR) in name then number order when `byName`.
QString memberFamilyLookupSql(bool byName);

// Whether the receipt is closed (written with its settlement document type).
bool receiptClosed(const QSqlDatabase &db, int recibo);

// The receipts of the members :WSOCIO1..:WSOCIO2 issued :WDATA1..:WDATA2, in receipt order, as
// the deletion screen lists them (an open one left by a workstation that stopped included, with
// its total 0, so that it can be removed): RECIBO, DATEMI, SOCIONRO, NOMESOCIO, VALTOT,
// DATDEPOSITO, NRODEPOSITO, SIGLA (the bank), TESDOCNRO.
QString receiptsForDeletionSql();

// An open document of the member as the receipts grid shows it.
struct OpenDocument {
    DocumentKey key;
    QString observ;
    QDate datemi, datvenc;
    Money4 valdoc;
    Money4 valapagar;
    Money4 svalapagar;
    double nrdias = 0;
    bool proposed = false;   // FLAG_PAGMTO "*"
};
// The member's open documents by due date.
QList<OpenDocument> openDocuments(const QSqlDatabase &db, int socio);
// Every open document of the member already overdue (stored days above 0) is proposed for
// payment (FLAG_PAGMTO "*"), in its own transaction.
void proposeOverdue(const QSqlDatabase &db, int socio);

// The member's ageing row: the seven buckets in column order and PREDAT; empty when he has none.
struct MemberAgeingRow {
    std::array<Money4, 7> buckets{};
    Money4 predat;
    Money4 total() const;   // the seven buckets, PREDAT left out
};
std::optional<MemberAgeingRow> readAgeingRow(const QSqlDatabase &db, int socio);

// Cash boxes have codes from 900; a cash receipt (payment type "D") goes to box 900.
inline constexpr int kFirstCashBox = 900;

struct ReceiptPayment {
    DocumentKey doc;
    Money4 valpag;
};

// A receipt as entered on the screen.
struct Receipt {
    int recibo = 0;
    int socio = 0;
    QDate datemi;
    SettlementType tipo;
    QString nrochq;              // settlement document number, up to 10 characters
    QDate datdocliq, datvencliq;
    Money4 valtot;
    int banco = 0;
    int nrodeposito = 0;         // 0: on no deposit slip
    QDate datdeposito;
    QList<ReceiptPayment> payments;

    Money4 spread() const;       // the sum of the payments
    Money4 remainder() const;    // total less the payments
    // Whether the receipt pays on document `k`, and what `k` (open at `valapagar` as read) still
    // has open after this receipt's payments on it.
    bool paysOn(const DocumentKey &k) const;
    Money4 openOn(const DocumentKey &k, Money4 valapagar) const;
    // Whether the receipt may go on a deposit slip: a bank (not a cash box), a payment type that
    // is neither transfer, post-dated cheque nor debit card, banks in use and a settlement
    // document that falls due on its issue date.
    bool slipAllowed(bool banks) const;
};

// A refusal the screen shows as it stands; database failures come as db::DbError.
class ReceiptError : public std::runtime_error {
public:
    explicit ReceiptError(const QString &msg) : std::runtime_error(msg.toStdString()), message(msg) {}
    QString message;
};

struct CloseResult {
    int tesdocnro = 0;            // the treasury movement that took the receipt in; 0 when none
    int nrodeposito = 0;          // the slip it went on; 0 when none
    QStringList messages;         // the bank side's messages: the receipt closed without it
};

class Receipts {
    Q_DECLARE_TR_FUNCTIONS(Receipts)
public:
    Receipts(const QSqlDatabase &db, const QDate &workingDate, bool banks);

    // Reserves the number for the member (see reserveReceipt: the row stays open, with no total,
    // until close); AccountError::NumberTaken when another workstation took it first,
    // ReceiptError for a total beyond rz::kMaxValor. Returns the claim on the receipt being
    // entered: keep it until the receipt closes or is abandoned (let go, the receipt is as a
    // stopped workstation's).
    db::EntryClaim start(int recibo, int socio, const QDate &date, Money4 total);
    // The kind of the claims on receipts being entered.
    static QString claimKind() { return QStringLiteral("RECIBO_SOCIO"); }

    // An amount paid on one document (as typed: taken in cents): refused beyond rz::kMaxValor,
    // above the receipt's remainder or when not above 0. Returns the message to show, empty when
    // it may be added.
    static QString checkPayment(const Receipt &r, Money8 valpag);
    // The same, and refused above what is open on `d` less what the receipt already spread on it.
    static QString checkPayment(const Receipt &r, const OpenDocument &d, Money8 valpag);

    // Closes the receipt in one transaction: its payment lines, the documents and the ageing row,
    // the receipt row completed, then its deposit slip line (and the slip's movement) or its own
    // treasury movement when banks are in use. Throws ReceiptError (the reserved row is gone or
    // another's, a payment over the total, an amount beyond rz::kMaxValor, a bank or member
    // missing), AccountError (a document settled or removed meanwhile, a payment above what is
    // open on it now) or db::DbError: nothing is written then.
    CloseResult close(const Receipt &r);

    // An unfinished receipt abandoned: its reserved row (and anything paid under its number)
    // removed, in one transaction. A closed receipt is left alone.
    void abandon(int recibo);

    // Deletes a closed receipt in one transaction: the documents it paid open again at their
    // value less their other payments, its line leaves its deposit slip (the slip's movement
    // lowered, the slip deleted when empty) or its own movement is reversed, the row goes and the
    // member's ageing row is rebuilt. When the bank side fails nothing is deleted and its
    // messages come back. An unfinished receipt is removed only once its workstation stopped:
    // while it is still entered (claimed) the refusal comes back (`inEntryMessage`).
    QStringList remove(int recibo);
    static QString inEntryMessage(int recibo);

private:
    QStringList removeOnce(int recibo);
    CloseResult closeOnce(const Receipt &r);
    QSqlDatabase db_;
    QDate working_;
    bool banks_;
};

} // namespace rz::members::accounts
