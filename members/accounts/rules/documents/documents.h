#pragma once
// Member account documents: adding charges and credit notes, paying a document line by line,
// the open amount from the payment lines (ActAPagar) and the per-member rebuild (ReactSaldos).
//
// Every operation runs inside the caller's transaction when one is open on the connection (a
// receipt being closed, a launch), else in a transaction of its own: all or nothing either way.
// The ageing row follows each change by relative updates in the same transaction.
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

#include "kinds.h"
#include "platform/core/money.h"

namespace rz::members::accounts {

struct DocumentKey {
    int socio = 0;
    QString tipdoc;
    int docnro = 0;
};

struct NewDocument {
    int socio = 0;
    Kind kind = Kind::Quota;
    QDate datemi;
    QDate datvenc;                 // charges; credit notes fall due on their emission date
    Money4 valdoc;                 // positive
    QString observ;
    QString prest1, prest2;        // dues instalment "1" of "4"
    QString printe;                // "N" where the creator writes it, else empty
    bool proposeForPayment = false;   // FLAG_PAGMTO "*" (penalties)
    int docnro = 0;                // 0: the next number of the family for the year
    QStringList family;            // empty: the kind alone (familyOf)
    int year = 0;                  // numbering year; 0: the working year
};

struct Payment {
    Money4 valpag;
    int recibo = 0;
    QDate datpag;
    QString docliq;                // cheque or transfer number
    int tipdocliq = 0;
    QString tipopag;               // "P": post-dated cheque
    // A post-dated cheque's due date: the payment is held in PREDAT while it falls due on or
    // after the working date (a receipt dated back whose cheque fell due already is not); none:
    // held.
    std::optional<QDate> matures;
};

struct PaymentLine {
    int detail = 0;
    Money4 apagar;                 // open amount after the line
    bool settled = false;
};

struct DocumentPayment {
    DocumentKey doc;
    Payment payment;
};

enum class RebuildOrder { DueDate, SideThenDueDate };

class Accounts {
public:
    explicit Accounts(const QSqlDatabase &db);
    Accounts(const QSqlDatabase &db, const QDate &workingDate);

    // A charge (dues, joining fee, penalty) or a credit typed by hand, numbered in its family and
    // open at its value; its signed amount goes into the member's ageing row (a credit lowers it).
    // Returns the document number.
    // Throws AccountError (NoAmount, NumberTaken) or db::DbError.
    int addDocument(const NewDocument &d);

    // A credit note that cancels the listed documents: they are locked together in key order (as
    // a receipt's), then each is settled with nothing open (TOTPAG "S", VALAPAGAR and SVALAPAGAR
    // 0, NROPAG at least 1, NOTACRED = the note) and its open amount leaves the ageing row; the note itself is stored closed with nothing open and no payment line
    // counted, as the rebuild leaves it (so that it can still be deleted). Returns its number.
    int addCreditNote(const NewDocument &note, const QList<DocumentKey> &cancels);

    // One payment line of a receipt on an open document; the document's NROPAG counts its lines. Throws AccountError (NoAmount, NotFound,
    // Settled) or db::DbError.
    PaymentLine pay(const DocumentKey &doc, const Payment &p);
    // The payment lines of a receipt, in order, as pay() writes each one (a later line on the
    // same document takes what the earlier left open): the documents are locked and their last
    // lines read together, the lines written together, each document updated once and each
    // member's ageing row once per bucket. The amounts are checked first; then the first
    // payment refused throws as pay() does, and nothing is written.
    QList<PaymentLine> pay(const QList<DocumentPayment> &payments);

    // ActAPagar: the document's open amount, its value less every payment line, in fixed point;
    // written to VALAPAGAR and SVALAPAGAR (signed). Returns the open amount.
    Money4 actAPagar(const DocumentKey &doc);

    // Every payment line of the receipt taken off (receipt cancelled in entry, receipt deletion):
    // the documents it paid are open again at their value less their other payments (NROPAG their
    // lines left; one a credit note settled stays settled with nothing open), and the ageing rows
    // of its members are rebuilt. The receipt's own row is the caller's.
    void undoReceiptPayments(int recibo);

    // A credit note deleted: the documents it cancelled are open again at their value less their
    // payments, the note is removed and the member's ageing row rebuilt. Throws AccountError (NotFound).
    void deleteCreditNote(int socio, int docnro);

    // ReactSaldos: the member's ageing row and the open amounts, days and running balances of
    // his open documents, computed again. A document found open that a credit note settled, or a
    // credit note that settled documents, is closed with nothing open, as the rebuild of every
    // member leaves it.
    void rebuild(int socio, RebuildOrder order = RebuildOrder::DueDate);

private:
    enum class Entry { Open, ClosingNote };
    int insertDocument(const NewDocument &d, Entry entry);
    void reopen(const DocumentKey &doc);
    QSqlDatabase db_;
    QDate working_;
};

} // namespace rz::members::accounts
