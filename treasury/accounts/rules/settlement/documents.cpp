/*
 * Recomputes what a customer or supplier document still owes, and keeps the advance documents and
 * the receipts or advices behind them in step with it. The side picks table names, key conditions
 * and sign, so one body of SQL serves both accounts; each condition has a matching parameter
 * builder that must be used with it. A settlement first writes its lines, then has the open amount
 * stored in the document, and finally lets the advance's receipt or advice copy that stored
 * figure. That last step reads the document row and not the lines, so running it earlier would
 * copy a stale amount.
 */
#include "treasury/accounts/rules/settlement/documents.h"

#include <QSqlQuery>
#include <QVariant>
#include <memory>

#include "platform/core/sql_values.h"
#include "treasury/accounts/rules/ageing/ageing.h"

namespace rz::treasury::accounts {

// The names go into the SQL text with arg(), since identifiers can't be bound as parameters. Both
// sets are built once on first use and live until the program ends, so callers may keep the
// reference.
const SideTables &tables(Side side)
{
    static const SideTables customer{QStringLiteral("CLICOBMAS"), QStringLiteral("CLICOBDET"), QStringLiteral("CLICOBREC"),
                                     QStringLiteral("CLIVALCOB"), QStringLiteral("CLIENTE"),  QStringLiteral("CLIENTES"),
                                     QStringLiteral("CCDOCPARAM")};
    static const SideTables supplier{QStringLiteral("FRNCOBMAS"), QStringLiteral("FRNCOBDET"),  QStringLiteral("FRNAVISOPAG"),
                                     QStringLiteral("FRNVALCOB"), QStringLiteral("FORNECEDOR"), QStringLiteral("FORNECEDORES"),
                                     QStringLiteral("FCDOCPARAM")};
    return side == Side::Customer ? customer : supplier;
}

// The match is exact: lower case or padded text gives 0, so text that may carry blanks must be
// trimmed first. "P" counts only for suppliers; on a customer document it gives 0.
int documentSign(Side side, const QString &debcre)
{
    if (side == Side::Customer) {
        if (debcre == QLatin1String("D"))
            return 1;
        if (debcre == QLatin1String("C"))
            return -1;
        return 0;
    }
    if (debcre == QLatin1String("C") || debcre == QLatin1String("P"))
        return 1;
    if (debcre == QLatin1String("D"))
        return -1;
    return 0;
}

// An unknown DEBCRE gives zero and not the bare amount, so such a document weighs nothing in
// signed totals. A supplier "D" of 80 gives -80; a customer "D" of 80 stays 80.
Money4 signedAmount(Side side, const QString &debcre, Money4 amount)
{
    const int s = documentSign(side, debcre);
    return s > 0 ? amount : s < 0 ? -amount : Money4();
}

// The SQL twin of documentSign: a change to one must be made in the other, or stored and queried
// balances part ways. The parentheses let a compound amount be negated whole, as in -(A - B). A
// NULL DEBCRE falls to ELSE and gives 0.
QString signedAmountSql(Side side, const QString &debcreExpr, const QString &amountExpr)
{
    if (side == Side::Customer)
        return QStringLiteral("CASE WHEN %1 = 'D' THEN %2 WHEN %1 = 'C' THEN -(%2) ELSE 0 END").arg(debcreExpr, amountExpr);
    return QStringLiteral("CASE WHEN %1 IN ('C', 'P') THEN %2 WHEN %1 = 'D' THEN -(%2) ELSE 0 END").arg(debcreExpr, amountExpr);
}

// A forecast still has sign +1 in documentSign, so code that must leave it out has to ask here;
// the sign alone won't tell it from a "C".
bool isForecast(Side side, const QString &debcre)
{
    return side == Side::Supplier && debcre == QLatin1String("P");
}

// The columns carry no table alias. Inside a subquery they therefore bind to the inner table
// first, which followAdvance relies on, as its outer table also has the entity column and DATEMI.
QString linesWhere(Side side)
{
    QString w = QStringLiteral("%1 = :WENTIDADE AND TIPDOC = :WTIPDOC AND DOCNRO = :WDOCNRO").arg(tables(side).entity);
    if (side == Side::Supplier)
        w += QStringLiteral(" AND DATEMI = :WDATEMI");
    return w;
}

// Binds the issue date under the same side test as linesWhere; the two must change together, or a
// placeholder is left without a value.
db::Params linesParams(const DocumentKey &doc)
{
    db::Params p = {{QStringLiteral(":WENTIDADE"), doc.entity}, {QStringLiteral(":WTIPDOC"), doc.tipdoc}, {QStringLiteral(":WDOCNRO"), doc.docnro}};
    if (doc.side == Side::Supplier)
        p.emplace_back(QStringLiteral(":WDATEMI"), doc.datemi);
    return p;
}

QString documentWhere(Side side)
{
    return side == Side::Customer ? linesWhere(side) + QStringLiteral(" AND SERIE = :WSERIE") : linesWhere(side);
}

// Starts from the line parameters, so a statement that needs both conditions for one document can
// bind this set alone.
db::Params documentParams(const DocumentKey &doc)
{
    db::Params p = linesParams(doc);
    if (doc.side == Side::Customer)
        p.emplace_back(QStringLiteral(":WSERIE"), doc.serie);
    return p;
}

namespace {

// The amount is unsigned as to side; debcre travels with it so that the caller can sign it without
// reading the row again.
struct OpenAmount {
    Money4 open;
    QString debcre;
};

// The document's row locked, its open amount recomputed from its lines.
std::optional<OpenAmount> readOpen(const QSqlDatabase &db, const DocumentKey &doc, OpenRounding rounding)
{
    // The document is read with the lock clause before its lines, so that two settlements of one
    // document don't both compute from the same old state.
    const SideTables &t = tables(doc.side);
    QSqlQuery d = db::exec(db,
                           QStringLiteral("SELECT VALDOC, DEBCRE FROM %1 WHERE %2%3")
                               .arg(t.documents, documentWhere(doc.side), db::dialect::forUpdate(db)),
                           documentParams(doc));
    if (!d.next())
        return std::nullopt;
    OpenAmount r;
    r.open = db::money4(d.value(0));
    r.debcre = d.value(1).toString();
    // Each line's payment and discount come off in four decimals; a NULL counts as 0.
    QSqlQuery l = db::exec(db, QStringLiteral("SELECT VALPAG, VALDESC FROM %1 WHERE %2").arg(t.lines, linesWhere(doc.side)), linesParams(doc));
    while (l.next())
        r.open -= db::money4(l.value(0)) + db::money4(l.value(1));
    // Rounding comes once, after the last line, so line roundings can't add up. With VALDOC 100
    // and lines taking 60.6234 and 39.37, the rest is 0.0066: kept as it is in four decimals, 0.01
    // when rounded to cents. Nothing stops the result at zero, so an overpaid document comes out
    // negative.
    if (rounding == OpenRounding::TwoDecimals)
        r.open = r.open.rounded(Rounding::cents());
    return r;
}

} // namespace

std::optional<Money4> actAPagar(const QSqlDatabase &db, const DocumentKey &doc, OpenRounding rounding)
{
    // Keeps the lock, the reading of the lines and the update in one transaction, whether or not
    // the caller has opened one.
    db::JoinedTransaction tx(db);
    const auto r = readOpen(db, doc, rounding);
    if (!r)
        return std::nullopt;
    db::Params p = documentParams(doc);
    p.emplace_back(QStringLiteral(":WVALAPAGAR"), db::param(r->open));
    // Both columns come from the same result, so they differ at most in sign. TOTPAG is not
    // touched here: marking the document as settled is left to the caller.
    p.emplace_back(QStringLiteral(":WSVALAPAGAR"), db::param(signedAmount(doc.side, r->debcre, r->open)));
    db::exec(db,
             QStringLiteral("UPDATE %1 SET VALAPAGAR_N = :WVALAPAGAR, SVALAPAGAR_N = :WSVALAPAGAR WHERE %2")
                 .arg(tables(doc.side).documents, documentWhere(doc.side)),
             p);
    tx.commit();
    return r->open;
}

namespace {

struct AdvanceRead {
    AdvanceOrigin origin;
    QDate datemi;
    Money4 open;        // 0 once settled, never below 0
};

// Recognises an advance by three checks in turn: the document exists with a valid date, its type
// is the advance type of its own year, and a receipt or advice has the same number, party and
// date. Failing one gives nothing.
std::optional<AdvanceRead> readAdvance(const QSqlDatabase &db, const DocumentKey &doc)
{
    const SideTables &t = tables(doc.side);
    const bool customer = doc.side == Side::Customer;
    QSqlQuery d = db::exec(db, QStringLiteral("SELECT DATEMI, TOTPAG, VALAPAGAR_N FROM %1 WHERE %2").arg(t.documents, documentWhere(doc.side)),
                           documentParams(doc));
    if (!d.next())
        return std::nullopt;
    AdvanceRead r;
    r.datemi = d.value(0).toDate();
    // TOTPAG decides before the amount does: unless it is "N" the free amount is 0, whatever
    // VALAPAGAR_N still holds.
    const bool open = d.value(1).toString().trimmed() == QLatin1String("N");
    r.open = open ? db::money4(d.value(2)) : Money4();
    if (r.open < Money4())
        r.open = Money4();
    db::drain(d);
    if (!r.datemi.isValid())
        return std::nullopt;
    // The year is the document's, not the current one, so an advance dated in 2023 is still
    // recognised after the type changes for 2024. A year without parameters reads as 0, which the
    // next test refuses even for a document of type 0.
    const int type = db::scalar(db,
                                QStringLiteral("SELECT DESCADIANT FROM %1 WHERE ANO = :WANO")
                                    .arg(customer ? QStringLiteral("GTSPARGER") : QStringLiteral("GTSFRNPARGER")),
                                {{QStringLiteral(":WANO"), QString::number(r.datemi.year())}})
                         .toInt();
    if (type == 0 || type != doc.tipdoc)
        return std::nullopt;
    const QString number = customer ? QStringLiteral("RECIBO") : QStringLiteral("AVISOPAG");
    QSqlQuery a = db::exec(db,
                           QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 = :WNUMERO AND %4 = :WENTIDADE AND DATEMI = :WDATEMI")
                               .arg(number, customer ? QStringLiteral("TIPOREC") : QStringLiteral("TIPOAVISO"), t.receipts, t.entity),
                           {{QStringLiteral(":WNUMERO"), doc.docnro}, {QStringLiteral(":WENTIDADE"), doc.entity}, {QStringLiteral(":WDATEMI"), r.datemi}});
    if (!a.next())
        return std::nullopt;
    r.origin.number = a.value(0).toInt();
    // An ordinary receipt that left money over also gets this far, with advance false; it is an
    // origin all the same.
    r.origin.advance = a.value(1).toString().trimmed() == QLatin1String("A");
    db::drain(a);
    return r;
}

} // namespace

std::optional<AdvanceOrigin> advanceOrigin(const QSqlDatabase &db, const DocumentKey &doc)
{
    const auto r = readAdvance(db, doc);
    return r ? std::optional<AdvanceOrigin>(r->origin) : std::nullopt;
}

void followAdvance(const QSqlDatabase &db, const DocumentKey &doc)
{
    const auto r = readAdvance(db, doc);
    // An ordinary receipt stops here, since its VALPAG is not the free amount of an advance and
    // must not be overwritten.
    if (!r || !r->origin.advance)
        return;
    const SideTables &t = tables(doc.side);
    const bool customer = doc.side == Side::Customer;
    const QString number = customer ? QStringLiteral("RECIBO") : QStringLiteral("AVISOPAG");
    const QString lineNumber = customer ? QStringLiteral("RECIBONRO") : QStringLiteral("AVISOPAG");
    db::Params p = linesParams(doc);
    // The number and the entity are bound again under other names because each placeholder stands
    // once in the statement; :WENTIDADE is already used by the line condition.
    p.insert(p.end(), {{QStringLiteral(":WFREE"), db::param(r->open)},
                       {QStringLiteral(":WNUMERO"), r->origin.number},
                       {QStringLiteral(":WNUMERO2"), r->origin.number},
                       {QStringLiteral(":WENTIDADE2"), doc.entity},
                       {QStringLiteral(":WENTIDADE3"), doc.entity}});
    // With an advance of 500 and a line of 200 on its document, VALPAG becomes 300 and CONCILIADO
    // "S". Once the last such line is deleted and the document reopened, the same statement brings
    // back 500 and "N", so undoing needs no code of its own.
    db::exec(db,
             QStringLiteral("UPDATE %1 SET VALPAG = :WFREE, CONCILIADO = CASE WHEN EXISTS (SELECT 1 FROM %2 WHERE %3) OR EXISTS (SELECT 1 FROM %2 "
                            "WHERE %4 = :WENTIDADE2 AND %5 = :WNUMERO2) THEN 'S' ELSE 'N' END WHERE %6 = :WNUMERO AND %4 = :WENTIDADE3")
                 .arg(t.receipts, t.lines, linesWhere(doc.side), t.entity, lineNumber, number),
             p);
}

bool writeAdvanceDocument(const QSqlDatabase &db, Side side, int party, int tipdoc, int number, const QDate &datemi,
                          const QDate &workingDate, const QString &nome, int cndpgt, Money4 value)
{
    const int days = daysOverdue(datemi, workingDate);
    const SideTables &t = tables(side);
    QSqlQuery type = db::exec(db, QStringLiteral("SELECT DEBCRE, CNTSIGLA FROM %1 WHERE CODIGO = :WCODIGO").arg(t.documentTypes),
                              {{QStringLiteral(":WCODIGO"), tipdoc}});
    type.next();
    const QString debcre = type.value(0).toString().trimmed();
    const QString cntsigla = type.value(1).toString().trimmed();
    db::drain(type);
    // The value fills VALDOC, VALMER and VALAPAGAR_N, as nothing is settled yet. For a customer
    // type with DEBCRE "C", 150 is stored open as 150 and signed as -150.
    const db::Params params = {{QStringLiteral(":WENTIDADE"), party},
                               {QStringLiteral(":WTIPDOC"), tipdoc},
                               {QStringLiteral(":WDOCNRO"), number},
                               {QStringLiteral(":WDATEMI"), datemi},
                               {QStringLiteral(":WNOME"), nome.left(60)},
                               {QStringLiteral(":WSIGLA"), db::textOrNull(cntsigla.left(5))},
                               {QStringLiteral(":WDATVENC"), datemi},
                               {QStringLiteral(":WCNDPGT"), cndpgt},
                               {QStringLiteral(":WV1"), db::param(value)},
                               {QStringLiteral(":WV2"), db::param(value)},
                               {QStringLiteral(":WV3"), db::param(value)},
                               {QStringLiteral(":WSV"), db::param(signedAmount(side, debcre, value))},
                               {QStringLiteral(":WDEBCRE"), db::textOrNull(debcre)},
                               {QStringLiteral(":WHOJE"), QDate::currentDate()},
                               {QStringLiteral(":WNRDIAS"), days}};
    try {
        if (side == Side::Customer)
            db::exec(db,
                     QStringLiteral("INSERT INTO CLICOBMAS (CLIENTE, TIPDOC, SERIE, DOCNRO, CLINOME, DATEMI, CNTSIGLA, DATVENC, CNDPGT, DATPAG, "
                                    "VALDOC, VALMER, VALDESC, VALAPAGAR_N, SVALAPAGAR_N, TOTPAG, DEBCRE, DATABERTURA, RECIBO, NROPAG, PREDAT, NRDIAS) "
                                    "VALUES (:WENTIDADE, :WTIPDOC, 1, :WDOCNRO, :WNOME, :WDATEMI, :WSIGLA, :WDATVENC, :WCNDPGT, NULL, :WV1, :WV2, 0, "
                                    ":WV3, :WSV, 'N', :WDEBCRE, :WHOJE, 0, 0, 'N', :WNRDIAS)"),
                     params);
        else
            db::exec(db,
                     QStringLiteral("INSERT INTO FRNCOBMAS (FORNECEDOR, TIPDOC, DOCNRO, DATEMI, FRNNOME, CNTSIGLA, DATVENC, CNDPGT, DATPAG, VALDOC, VALMER, "
                                    "VALDESC, VALAPAGAR_N, SVALAPAGAR_N, TOTPAG, DEBCRE, AVISOPAG, DATABERTURA, NROPAG, PREDAT, NRDIAS) VALUES "
                                    "(:WENTIDADE, :WTIPDOC, :WDOCNRO, :WDATEMI, :WNOME, :WSIGLA, :WDATVENC, :WCNDPGT, NULL, :WV1, :WV2, 0, "
                                    ":WV3, :WSV, 'N', :WDEBCRE, 0, :WHOJE, 0, 'N', :WNRDIAS)"),
                     params);
    } catch (const db::DbError &e) {
        // Only a duplicate key means that the party already has the document; other database
        // errors go on to the caller. Returning here also skips the ageing update, so the advance
        // isn't counted twice.
        if (e.kind != db::DbError::UniqueViolation)
            throw;
        return false;
    }
    // The advance counts in the ageing row as its document does: by its side, in the bucket of its days.
    settleInAgeing(db, side, party, days, -signedAmount(side, debcre, value));
    return true;
}

} // namespace rz::treasury::accounts
