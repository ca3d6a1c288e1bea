#pragma once
// Reading one customer's or supplier's current account for the consultation screens: the
// documents due in a range of dates with their running balance and days past due (stored back in
// SALDO_N and NRDIAS), the settlement lines of a document, the article lines of a sales document,
// the party's ageing row and the safe path of an article's picture.
//
// The documents are read in one statement; the balances are written in one transaction, only for
// the rows whose values changed. Nothing stays open once a call returns.
#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <array>
#include <optional>

#include "platform/core/db.h"
#include "platform/core/money.h"
#include "treasury/accounts/rules/settlement/documents.h"
#include "treasury/accounts/rules/parameters/parameters.h"

namespace rz::treasury::accounts {

struct Statement {
    QString sql;
    db::Params params;
};

// The range and filter of one consultation.
struct ConsultRange {
    int entity = 0;
    QDate first, last;   // due dates, both included
    bool history = false;   // settled documents too (else only TOTPAG = 'N')
};

// A party's documents in the range, by due date then key: every column of the document row.
Statement documentsStatement(Side side, const ConsultRange &range);

// One computed document.
struct BalanceRow {
    DocumentKey key;
    QString cntsigla;
    double days = 0;    // working date minus due date (negative before it falls due)
    Money4 saldo;       // running balance of the documents listed so far, two decimals
};

struct ConsultResult {
    enum class Status { Done, MissingType, MissingCondition } status = Status::Done;
    QVector<BalanceRow> rows;   // the documents computed, in order (up to the one that stopped it)
    int listed = 0;             // documents in the range
    int written = 0;            // rows whose balance or days changed and were stored
    QString stoppedAt;          // CNTSIGLA + " " + DOCNRO of the document that stopped it
    bool complete() const { return status == Status::Done; }
};

class Consultation {
    Q_DECLARE_TR_FUNCTIONS(Consultation)
public:
    // The running balance: starts at 0 at the first document listed; a customer's "C" document
    // takes its open amount off, a supplier's "D" document too, every other document adds it;
    // rounded to two decimals after each document. A document whose type or payment condition no
    // longer exists stops it: the rows before it are returned and nothing is stored. When it runs
    // to the end, the changed SALDO_N and NRDIAS are written in one transaction.
    static ConsultResult run(const QSqlDatabase &db, Side side, const ConsultRange &range, const QDate &workingDate);
    // The message of a stopped computation (supplier screens show it).
    static QString stopMessage(const ConsultResult &r);
};

// The running-balance sign of a document: -1 for a customer "C" or a supplier "D", else +1.
int balanceSign(Side side, const QString &debcre);

// Settlement lines of a document: customers by CLIENTE, TIPDOC, DOCNRO (by receipt), suppliers by
// FORNECEDOR, TIPDOC, DOCNRO, DATEMI (by payment advice); parameters as linesParams.
QString settlementLinesSql(Side side);

// The sales type of a customer document type ("1" invoice, "3" credit note, "4" debit notice,
// "5" credit notice), empty when it is none of them (0 is never a configured type).
QString salesTypeOf(int tipdoc, const CustomerParameters &p);
// Article lines of a customer's sales document: ARTIGO, DESIGNACAO, QUANTID, PRECOVENDA,
// LUCROBRUTO, VAL_VENDA, DETAIL of the sales document of `salesType` with the document's series
// and number, when the customer's current-account document exists.
Statement articleLinesStatement(const DocumentKey &doc, const QString &salesType);

// The party's ageing row.
struct PartyAgeingRow {
    bool found = false;
    std::array<Money4, 7> buckets{};
    Money4 predat;
    Money4 total() const;     // the seven buckets; post-dated cheques are not in it
    bool overdue() const;     // any bucket past due (1 to over 180 days) above zero
};
PartyAgeingRow ageingRow(const QSqlDatabase &db, Side side, int entity);

// The party's name; nothing when the number is not on file.
std::optional<QString> partyName(const QSqlDatabase &db, Side side, int entity);

// The file of an article's picture, always inside the pictures folder: the code (at most 16
// characters) becomes a safe file name; empty when the folder is not set or the code is empty.
QString articlePicturePath(const QString &code);

} // namespace rz::treasury::accounts
