#pragma once
// Closing and deleting a sales document. Closing works the totals out again from the stored
// lines, rounds them, marks a document without value as annulled (once the user confirmed),
// completes the header and posts an invoice or credit note to the customer's current account
// and ageing; closing again after an alteration brings the account row in line (or takes it off
// when the total became 0). Deleting removes the account row, the lines with their stock
// movements, the VAT rows and the header, and records the deletion. Each is one transaction;
// the activity-log rows follow once it is committed.
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "commercial/sales/rules/entry/sales_log.h"
#include "documents.h"
#include "lines.h"

namespace rz::commercial::sales {

struct CloseRequest {
    DocKey key;
    bool confirmZero = false;                 // the user confirmed annulling a document without value
    std::optional<HeaderValues> opened;        // the header as opened for alteration
    int openedCustomer = 0;                    // the customer the document had when opened (0 = unchanged)
};

struct CloseResult {
    enum class Status { Closed, NeedsZeroConfirmation } status = Status::Closed;
    DocumentTotals totals;                     // rounded as stored
    bool annulled = false;
    bool posted = false;                       // ACTCOB "S" after the close
    QStringList messages;                      // posting problems (the document is closed all the same)
};

struct DeleteResult {
    enum class Status { Deleted, Missing, Changed, NeedsPostedConfirmation, Refused } status = Status::Deleted;
    QString message;
    QStringList warnings;
    bool annulled = false;   // a document never closed, kept in its series as annulled (not the last number)
    bool ok() const { return status == Status::Deleted; }
};

// The document as the user has it on the screen: customer, date, total and the moment of its
// first closing. A deletion goes ahead only while the row under the number is still that
// document; another workstation may have deleted it and numbered a new one under it since.
struct DocumentStamp {
    int clinro = 0;
    QDate datemi;
    Money4 valtot;
    QDateTime opened;   // DATAABERTURA + HORAABERTURA as stored (none while never closed)
    bool operator==(const DocumentStamp &o) const;
    bool operator!=(const DocumentStamp &o) const { return !(*this == o); }
};
std::optional<DocumentStamp> readStamp(const QSqlDatabase &db, const DocKey &key);

// Whether a document may be opened for alteration: refused when it is gone ("Documento Inválido
// ...") or when it was posted to the customer's account and payments were recorded against it, or
// when the account row under its key is another document's (accountRowHolder). Empty when it may
// be opened.
QString alterationRefusal(const QSqlDatabase &db, const SalesSettings &settings, const DocKey &key);

// A sales document or notice is posted to the customer's account as the row keyed by the customer,
// the account document type its kind posts as (the year's current-account parameters), its series
// and number. Kinds given one account type share the key (an invoice and a debit notice of the same
// number), and the row holds nothing of the document that wrote it: it is the row of the one
// document under the key marked posted (ACTCOB "S"), since a first posting never takes a key that
// holds a row (refuseHeldAccountKey).
//
// The document other than `own` (another kind, the same series and number) of the customer,
// marked posted, whose kind posts as `type` in year `ano`: the account row under the key is its.
// Nothing when there is none.
std::optional<DocKey> accountRowHolder(const QSqlDatabase &db, const QString &ano, int customer, int type, const DocKey &own);
// The customer's account row under `own`'s key when no document holds it, neither a sales
// document or notice (accountRowHolder) nor a receipt's or advance's: a row typed by hand in the
// customer's register ("Manutenção de C/Correntes"), which its user deletes there.
struct HandTypedRow {
    int customer = 0;
    int type = 0;
    int serie = 0;
    int docnro = 0;
    QString sigla;
    QDate datemi;
    Money4 valdoc;
};
std::optional<HandTypedRow> handTypedAccountRow(const QSqlDatabase &db, const QString &ano, int customer, int type, const DocKey &own);
// A first posting of `own` as `type`: refused (SalesError with SalesClosing::handTypedRowMessage
// for a row typed by hand, else accountKeyTakenMessage; the operation rolled back) when the
// customer's account already holds a row under the key.
void refuseHeldAccountKey(const QSqlDatabase &db, const QString &ano, int customer, int type, const DocKey &own);

class SalesClosing {
    Q_DECLARE_TR_FUNCTIONS(SalesClosing)
public:
    SalesClosing(const QSqlDatabase &db, const SalesSettings &settings, const QDate &workingDate, const QString &util,
                 const rz::commercial::LogOptions &logOptions = {});

    // Refused (SalesError, nothing written) when a first closing's date breaks the date order of
    // its year (SalesNumbering::dateOrderMessage, checked as the date field checks it), when the
    // document's customer is not in the customer file (unknownCustomerMessage) or its total lies
    // above kMaxValor (valorRangeMessage); so is a first posting under a key the customer's
    // account already holds a row under, and a posting again whose row is another document's.
    CloseResult close(const CloseRequest &req);
    // `picked`: the document as the user has it (readStamp when it was opened, or after the
    // user's own changes); anything else under the number is refused (Changed), nothing deleted.
    // `confirmedPosted`: the user confirmed deleting a document already posted to the account.
    // A posted document whose account row is another document's is refused (Refused).
    // A deletion keeps the series whole: the lines go, and the header too only while it is the
    // series' last number; otherwise the document stays closed as annulled (`annulled`). The
    // deletion of a closed document is recorded either way; that of a document never closed (a
    // workstation stopped while entering it) is not.
    DeleteResult remove(const DocKey &key, const DocumentStamp &picked, bool confirmedPosted);
    static QString changedMessage();      // the document is no longer the one picked
    static QString keptAnnulledMessage(); // the deleted document stays in its series as annulled

    static QString annulledText();        // " ++++++ DOCUMENTO ANULADO +++++ "
    static QString zeroQuestion();        // "Documento sem valores ! ..."
    static QString deleteQuestion();      // "ELIMINAR DOCUMENTO !!! Confirma ?"
    static QString postedQuestion();      // "ESTE DOCUMENTO JÁ FOI ACTUALIZADO NA TESOURARIA !!! ..."
    static QString paymentsMessage();     // "JÁ FORAM EFECTUADOS PAGAMENTOS S/ ESTE DOCUMENTO !!!"
    static QString postingProblem();      // "PROBLEMAS COM ACTUALIZAÇÃO DE C/CORRENTE !!!"
    // "Factura nº 202600001 (Série 1)", "Aviso de Débito nº ...": a document named for the user.
    static QString documentText(const DocKey &key);
    // `own` cannot be posted: the customer's account holds a row under its key (`holder`'s, when a
    // document holds it).
    static QString accountKeyTakenMessage(const DocKey &own, int customer, int type, const std::optional<DocKey> &holder);
    // `own` cannot be posted: the customer's account holds `row`, typed by hand under its key; the
    // message names that row and says to delete it in the customer's register.
    static QString handTypedRowMessage(const DocKey &own, const HandTypedRow &row);
    // `own` cannot be altered nor deleted: the account row under its key is `holder`'s.
    static QString accountRowOfAnotherMessage(const DocKey &own, int customer, int type, const DocKey &holder);

private:
    void checkBeforeClosing(const CloseRequest &req, const SalesHeader &h, bool altered);
    void writeClosedTotals(const CloseRequest &req, const SalesHeader &h, const DocumentTotals &t, bool altered, bool annulled);
    bool postToAccount(const CloseRequest &req, const SalesHeader &h, const DocumentTotals &t, bool altered, QStringList &messages);
    void updateAccountRow(const SalesHeader &h, const DocumentTotals &t, int code, QStringList &messages);
    bool createAccountRow(const SalesHeader &h, const DocumentTotals &t, QStringList &messages);
    void changeAccountRow(int customer, int code, const DocKey &key, const std::function<void()> &change);

    QSqlDatabase db_;
    SalesSettings settings_;
    QDate working_;
    QString util_;
    rz::commercial::LogOptions logOptions_;
};

} // namespace rz::commercial::sales
