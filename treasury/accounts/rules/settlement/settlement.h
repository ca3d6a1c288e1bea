#pragma once
// Settling open current-account documents one by one: the customer receipts and the supplier
// payment advices share this engine (Liquidacao); a side policy says what sets them apart.
//
// The settlement is built in memory while the user works: each applied line is kept with the
// document as it was read (open amount and payment count), nothing is written. Writing the lines
// (writeLines) runs inside the close's transaction: every document is updated only when it is
// still open at the amount and payment count it was read with, so two workstations can never
// settle the same euro twice; a document changed meanwhile fails the whole close.
//
// Money is kept in four-decimal fixed point and every running amount is rounded to two decimals
// after each step.
//
// The yearly numbering of receipts and advices is here too: proposal, check of a typed number and
// the atomic reservation of the number when the header is accepted.
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <stdexcept>

#include "common/accounts/rules/settlement_line.h"
#include "platform/core/money.h"
#include "treasury/accounts/rules/settlement/documents.h"

namespace rz::treasury::accounts {

// What sets the customer receipt and the supplier payment advice apart.
struct SettlementPolicy {
    Side side = Side::Customer;
    // Customers type the value received up front and allocate it (a remainder that must reach 0,
    // never below); suppliers accumulate the advice total from what they pay.
    enum class Money { UpFrontValue, AccumulatedTotal } money = Money::UpFrontValue;
    // The money left when no open document remains may become an advance (customers only).
    bool advanceOnRemainder = true;
    // Documents one settlement may settle; 0 = no limit (suppliers: LINHAS_AVISOPAG).
    int lineLimit = 0;
    // The document's DEBCRE is replaced by its document type's when the type exists (suppliers).
    bool debcreFromType = false;
    // A discount is still proposed past the due date (suppliers; the screen marks it invalid).
    bool discountWhenOverdue = false;
    // The discount amount is recomputed from VALMER and the condition's percentage when the
    // document type grants discounts (suppliers).
    bool discountFromPercentage = false;

    static SettlementPolicy customer();
    static SettlementPolicy supplier(int lineLimit);

    // Whether a document of this DEBCRE is listed for settlement (suppliers never list the
    // treasury forecasts "P").
    bool listed(const QString &debcre) const;
    // How a line moves the settlement's money: for the up-front value, the remainder's change
    // (a debit "D" lowers it by the payment, anything else raises it by payment less discount);
    // for the accumulated total, the total's change ("C" adds the payment, anything else
    // subtracts it).
    Money4 moneyDelta(const QString &debcre, Money4 paid, Money4 discount) const;
    // The signed amount the ageing row is settled by: paid plus discount, negated for customer
    // "C" and supplier "D" documents.
    Money4 ageingAmount(const QString &debcre, Money4 paid, Money4 discount) const;
};

// An open document as the settlement grid lists it, with what the discount proposal needs.
struct OpenDocument {
    DocumentKey key;
    QString cntsigla, debcre, predat;
    QDate datemi, datvenc;
    int cndpgt = 0;
    Money4 valdoc, valmer, valdesc, valapagar;
    double nrdias = 0;   // days overdue as stored
    Money4 saldo;
    int nropag = 0;
    // The payment condition (missing: conditionFound false) and the document type's DESCONTO.
    bool conditionFound = false;
    double prcdesc = 0;
    bool typeGrantsDiscount = false;
    // The document's last settlement line when it has one (lastDetail 0: none).
    int lastDetail = 0;
    Money4 lastApagar, lastAdescontar;
};

// The entity's open documents listed by the policy, credits before debits then by due date,
// each with its last line. One read for the grid.
QList<OpenDocument> readOpenDocuments(const QSqlDatabase &db, const SettlementPolicy &policy, int entity);

// One applied line, kept in memory until the close writes it.
struct SettlementLine {
    OpenDocument doc;            // as read when the settlement started on it
    int detail = 0;              // the line's DETAIL
    int nropagBefore = 0;        // the document's payment count the line expects to find
    Money4 openBefore;           // the document's open amount the line expects to find
    Money4 valpag, valdesc, apagar, adescontar;
    Money4 ageing;               // signed amount for the ageing row
};

// Days past due on `date`: date minus due date, 0 when not later.
int daysPastDue(const QDate &date, const QDate &datvenc);

class Liquidacao {
    Q_DECLARE_TR_FUNCTIONS(Liquidacao)
public:
    explicit Liquidacao(SettlementPolicy policy);
    const SettlementPolicy &policy() const { return policy_; }

    // Starts over: no line, the value received (up-front settlements; 0 otherwise).
    void begin(Money4 value = Money4());

    Money4 value() const { return value_; }
    Money4 remainder() const { return remainder_; }   // up-front: value not yet allocated
    Money4 total() const { return total_; }           // accumulated: the advice total
    Money4 totalDiscount() const { return discount_; }
    Money4 totalDocuments() const { return documents_; }
    const QList<SettlementLine> &lines() const { return lines_; }
    bool empty() const { return lines_.isEmpty(); }
    // True when another document may not be picked (line limit of distinct documents reached).
    bool lineLimitReached() const;
    QString lineLimitMessage() const;

    // The document as this settlement leaves it: open amount, discount still allowed (before the
    // date test), last detail.
    Money4 openOf(const OpenDocument &d) const;
    int lastDetailOf(const OpenDocument &d) const;
    // CalcDesconto: the discount the document may still receive on `date`, in cents (a supplier
    // condition's percentage is proposed rounded to cents).
    Money4 allowedDiscount(const OpenDocument &d, const QDate &date) const;
    // The payment proposed when the document is picked: its open amount less the allowed discount.
    Money4 proposedPayment(const OpenDocument &d, const QDate &date) const;

    struct Outcome {
        bool ok = false;
        QString message;         // why the line was refused
        QString notice;          // applied, but not as typed: what was done, for the user
        SettlementLine line;     // the line applied
    };
    // ActualRecibo / ActualAvisoPag: applies a payment and a discount on the document. Refused
    // (nothing changes): an amount beyond rz::kMaxValor, a payment of 0, a negative amount or an
    // up-front remainder that would fall below 0. A payment above what is open on the document
    // is cut to it, and said in `notice`: the excess stays in the remainder (or out of the advice
    // total). A line that leaves the document with nothing open leaves no discount on it either.
    Outcome apply(const OpenDocument &d, Money8 payment, Money8 discount);
    // Annulment in progress: every line dropped, the money back to the value received.
    void annul();

private:
    Money4 allowedDiscountHeld(const OpenDocument &d, const QDate &date) const;
    SettlementPolicy policy_;
    Money4 value_, remainder_, total_, discount_, documents_;
    QList<SettlementLine> lines_;
};

// A settlement that cannot be written; the message is for the user. Nothing is written then.
class SettlementError : public std::runtime_error {
public:
    enum Kind { DocumentChanged, NumberTaken, NotFound, Refused };
    SettlementError(Kind k, const QString &msg) : std::runtime_error(msg.toStdString()), kind(k), message(msg) {}
    Kind kind;
    QString message;
};

// What every line of one settlement carries beside its document's values.
struct LineHeader {
    int number = 0;              // the receipt (RECIBONRO) or advice (AVISOPAG) number
    QString docliq;              // settlement document number (up to 10)
    int tipdocliq = 0;           // settlement type code
    QString cntliqsigla;         // settlement type's CNTDESCRI (first 5 characters kept)
    QString tipopag;             // settlement kind
    QDate datpag;                // receipt or advice date
};

// Writes the lines inside the caller's transaction (or one of its own): each line, its
// document's open amount, payment count and paid flag updated only where the document is still
// as the line expects it, an advance whose document a line settles moving its free amount with it
// (followAdvance), and the ageing row settled. Throws SettlementError(DocumentChanged)
// when another workstation settled or changed a document meanwhile.
void writeLines(const QSqlDatabase &db, const SettlementPolicy &policy, const QList<SettlementLine> &lines, const LineHeader &header);

// Yearly numbering of customer receipts (CLICOBREC.RECIBO) and supplier payment advices
// (FRNAVISOPAG.AVISOPAG): the working year's digits followed by "0001", then the highest number
// of the year's range plus 1.
enum class NumberSeries { Receipts, Advices };
// Why a typed number was refused (the screens send the focus back by it).
enum class NumberRefusal { None, Empty, NotANumber, Exists, DateOrder };

class SettlementNumbering {
    Q_DECLARE_TR_FUNCTIONS(SettlementNumbering)
public:
    SettlementNumbering(const QSqlDatabase &db, NumberSeries series);
    // The number proposed for the working year.
    int propose(int year) const;
    // A typed number: refused when empty, not a number, 0 or less, existing in any year or out
    // of the date order of the year's numbers. Returns the message, empty when it may be used.
    QString check(const QString &text, const QDate &date, int year, NumberRefusal *kind = nullptr) const;
    // Accepts the typed number: checked again and reserved in one transaction by writing the
    // header row (number, date, entity 0, not yet closed). Throws SettlementError (Refused with
    // the check's message, NumberTaken when another workstation took it first).
    void reserve(int number, const QDate &date, int year);
    // Gives an abandoned number back: its header row is removed only while it is still
    // unfinished and nothing was written under it. Returns whether it was removed.
    bool release(int number);
    // True while the number's header row is reserved and not closed.
    bool reserved(int number) const;

private:
    QString table() const;
    QString column() const;
    QSqlDatabase db_;
    NumberSeries series_;
};

} // namespace rz::treasury::accounts
