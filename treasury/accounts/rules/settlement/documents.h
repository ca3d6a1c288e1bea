#pragma once
// Documents of the customer and supplier current accounts, the pieces both sides share: which
// tables a side lives in, the sign of a document's open amount, the key that ties a document to
// its settlement lines, and the open amount recomputed from those lines.
//
// Customer lines belong to their document by customer, type and number (the series is not part of
// the match); supplier documents carry their issue date in the key, since a number may repeat
// under the same type on another date.
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "platform/core/db.h"
#include "platform/core/money.h"

namespace rz::treasury::accounts {

enum class Side { Customer, Supplier };

// Table and column names of one side; fixed upper-case words, safe to place in SQL.
struct SideTables {
    QString documents;      // CLICOBMAS / FRNCOBMAS
    QString lines;          // CLICOBDET / FRNCOBDET
    QString receipts;       // CLICOBREC / FRNAVISOPAG
    QString ageing;         // CLIVALCOB / FRNVALCOB
    QString entity;         // CLIENTE / FORNECEDOR
    QString entities;       // CLIENTES / FORNECEDORES
    QString documentTypes;  // CCDOCPARAM / FCDOCPARAM
};
const SideTables &tables(Side side);

// Sign of a document's open amount by its side: customers "D" +1, "C" -1; suppliers "C" and
// "P" +1, "D" -1; anything else 0.
int documentSign(Side side, const QString &debcre);
Money4 signedAmount(Side side, const QString &debcre, Money4 amount);
// SQL CASE giving the signed `amountExpr` by the side column `debcreExpr`.
QString signedAmountSql(Side side, const QString &debcreExpr, const QString &amountExpr);

// Supplier treasury forecasts ("P") are kept in the account but never aged.
bool isForecast(Side side, const QString &debcre);

// A document of either side. `serie` is the customer document's series (the row's key; its lines
// ignore it); `datemi` is part of a supplier document's key.
struct DocumentKey {
    Side side = Side::Customer;
    int entity = 0;
    int tipdoc = 0;
    int docnro = 0;
    int serie = 1;
    QDate datemi;
};

// "CLIENTE = :WENTIDADE AND TIPDOC = :WTIPDOC AND DOCNRO = :WDOCNRO" (+ " AND DATEMI = :WDATEMI"
// for suppliers): the condition on a document's settlement lines, and its bound values.
QString linesWhere(Side side);
db::Params linesParams(const DocumentKey &doc);
// The condition on the document row itself (customers add the series).
QString documentWhere(Side side);
db::Params documentParams(const DocumentKey &doc);

// How the recomputed open amount is finished: kept in four decimals, or rounded to two.
enum class OpenRounding { FourDecimals, TwoDecimals };

// ActAPagar: the open amount of a document recomputed from its lines (VALDOC minus the sum of
// VALPAG + VALDESC of the lines, in four-decimal fixed point; a NULL amount counts as 0) and
// stored in the document (VALAPAGAR_N and its signed SVALAPAGAR_N), inside the caller's
// transaction or one of its own. Returns the open amount; nothing when the document does not
// exist (nothing written).
std::optional<Money4> actAPagar(const QSqlDatabase &db, const DocumentKey &doc, OpenRounding rounding = OpenRounding::FourDecimals);

// Advance documents. The money a party pays or receives ahead lives in an advance document of its
// account: numbered and dated as the receipt or advice that brought it, of the advance type
// (DESCADIANT) of that year. A customer advance receipt (TIPOREC "A") or a supplier advance advice
// (TIPOAVISO "A") also keeps its free amount in VALPAG; the money left over by an ordinary
// customer receipt has the document only.
struct AdvanceOrigin {
    int number = 0;        // the receipt (RECIBO) or advice (AVISOPAG)
    bool advance = false;  // an advance receipt or advance advice (VALPAG follows the document)
};
// Writes the advance document of the money a receipt or advice brings beyond the documents it
// settles: of type `tipdoc` (its DEBCRE and CNTSIGLA from the side's document types), numbered
// `number` (the receipt's or advice's, which it keeps in RECIBO or AVISOPAG), issued and due on
// `datemi`, of `value`, open whole; its days overdue are those of `workingDate` (a receipt dated
// back leaves an advance already days old), and the ageing row takes it by its side in that
// bucket, as the rebuild ages it. Inside the caller's transaction. False, nothing written, when
// the party already has that document.
bool writeAdvanceDocument(const QSqlDatabase &db, Side side, int party, int tipdoc, int number, const QDate &datemi,
                          const QDate &workingDate, const QString &nome, int cndpgt, Money4 value);

// The receipt or advice whose advance document `doc` is; none for any other document.
std::optional<AdvanceOrigin> advanceOrigin(const QSqlDatabase &db, const DocumentKey &doc);

// One advance, two figures: the free amount (VALPAG) is always its document's open amount (0 once
// the document is settled). Whatever settles or reopens an advance document (a receipt, an advice,
// a conciliation, their deletion or undo) calls this inside its transaction, after writing the
// document: VALPAG := the document's open amount, and CONCILIADO "S" while a settlement line
// touches the document or carries the advance's number, "N" otherwise. Nothing happens for a
// document that is no advance's.
void followAdvance(const QSqlDatabase &db, const DocumentKey &doc);

} // namespace rz::treasury::accounts
