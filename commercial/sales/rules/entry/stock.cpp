/*
 * Posts sales movements to stock and keeps quantities, values and costs consistent for the
 * article, its warehouses and its movement rows. A posting locks the article's row, prices and
 * values the movement from the balances read there, applies it to them, writes all of them back
 * and inserts the movement stamped with the balances after it. A back-dated posting, or a removal
 * that asks for it, replays the article's whole year from its opening balances through the same
 * pricing and cost functions, so both routes follow one set of rules. The article's lock comes
 * before its balances are read or its movements changed, and the work runs inside a transaction.
 */
#include "stock.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSet>
#include <algorithm>
#include <charconv>
#include <tuple>
#include <vector>

#include "platform/core/db.h"
#include "platform/core/sql_values.h"
#include "platform/core/sqlite_rows.h"
#include "platform/core/statement_watch.h"

namespace rz::commercial::sales {

namespace {
using P = db::Params;
using money_detail::Wide;
// The month with two digits, as the MES column is matched: March gives "03".
QString mes2(const QDate &d) { return QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0')); }
QString ano4(const QDate &d) { return QString::number(d.year()); }
// Quantities stay floating point: a sum of fractions that should give 0 is taken as 0.
bool nearly(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::max(std::abs(a), std::abs(b))); }
} // namespace

// The entry type decides first, so DEVOLUCAO counts only for a movement that is not an entry. The
// cost and balance steps test for "ENT" alone: "DEV" and "SAI" both take stock out and differ only
// in what is stored as the movement's type.
QString StockTransaction::kind() const
{
    if (trstip == QLatin1String("E"))
        return QStringLiteral("ENT");
    return devolucao == QLatin1String("S") ? QStringLiteral("DEV") : QStringLiteral("SAI");
}

// Divides in whole units of 10^-8, so no floating-point error enters the quotient. A value of 10
// over a quantity of 3 is 10^9 x 10^8 / (3 x 10^8), which rounds to 333333333 units, 3.33333333.
Money8 perUnit(Money8 value, double quantity)
{
    // value = V x 10^-8 and quantity = Q x 10^-8 (the decimal the double stands for): the
    // quotient V / Q is V x 10^8 / Q in units of 10^-8.
    const Wide q = money_detail::scaledUnits(quantity, 8);
    // A quantity that comes to no units at 8 decimals gives a price of zero instead of a division
    // by zero.
    if (q == 0)
        return Money8();
    const Wide num = value.units() * Money8::pow10(8);
    // The signs come off first because integer division cuts towards zero; the half added below
    // would otherwise round negative quotients wrongly.
    const Wide n = num < 0 ? -num : num, d = q < 0 ? -q : q;
    // Doubling both sides keeps the half whole: 5 / 2 becomes (10 + 2) / 4 = 3.
    const Wide mag = (n * 2 + d) / (d * 2);   // half away from zero
    return Money8::fromUnits((num < 0) != (q < 0) ? -mag : mag);
}

// Chooses the unit price by the transaction's calculation code: "3" takes the average cost, then
// the standard cost, "4" the last entry price, and both end on the price passed in when those are
// zero; "5" is without price. Other codes keep the price passed in.
Money8 movementPrice(const QString &trscalc, const ArticleStock &a, Money8 movPrice)
{
    if (trscalc == QLatin1String("3")) {
        if (!a.pmcusto.isZero())
            return a.pmcusto;
        if (!a.custopadrao.isZero())
            return a.custopadrao;
        return movPrice;
    }
    if (trscalc == QLatin1String("4"))
        return !a.pulentra.isZero() ? a.pulentra : movPrice;
    if (trscalc == QLatin1String("5"))
        return Money8();
    return movPrice;
}

// Completes the pair of price and value in place. Codes "1", "3" and "4" derive the value from the
// price, "2" derives the price from the value, "5" clears both. A code outside these leaves both
// untouched, which revalueYear() uses to keep a movement as stored.
void valueMovement(const QString &trscalc, double qty, Money8 &price, Money8 &value)
{
    if (trscalc == QLatin1String("1") || trscalc == QLatin1String("3") || trscalc == QLatin1String("4")) {
        // With quantity and price both zero there is nothing to multiply, and a value already
        // given is kept.
        if (qty != 0 || !price.isZero())
            value = productOf(qty, price, Rounding::unrounded());
    } else if (trscalc == QLatin1String("2")) {
        // Without a value or a quantity there is no quotient to take, so the price passed in
        // stands.
        if (!value.isZero() && qty != 0)
            price = perUnit(value, qty);
    } else if (trscalc == QLatin1String("5")) {
        price = Money8();
        value = Money8();
    }
}

// Moves the article's balances in memory: quantity first, then value, then the average cost, which
// reads the two new totals. The value returned can differ from the one passed in, because the last
// units absorb the rounding remainder; callers must record the returned one, or the movement and
// the balances would disagree.
Money8 applyMovement(ArticleStock &a, const StockTransaction &t, double qty, Money8 value, Money8 price,
                     const QString &calculoPmc, bool lastEntryPrice)
{
    // A movement without quantity or value changes nothing, not even the last entry price or the
    // average cost.
    if (qty == 0 && value.isZero())
        return value;
    const bool entry = t.kind() == QLatin1String("ENT");
    // The quantity passed in is unsigned as to direction: the transaction's kind decides whether
    // it is added or subtracted.
    a.exiqtd = roundDecimals(a.exiqtd + (entry ? qty : -qty), kQuantityScale);
    if (nearly(a.exiqtd, 0))
        a.exiqtd = 0;
    // The last units leave with the remainder of the value's rounding (under half a cent), so
    // that an emptied stock reads exactly 0. A larger value left (the running mean's, or a price
    // that is not the average) stays on the article as it always did.
    if (!entry && qty != 0 && a.exiqtd == 0) {
        // Three units worth 10 have an average of 3.33333333. After two have left at that price
        // 3.33333334 remains, and the third would leave 0.00000001 behind; its value becomes
        // 3.33333334 and the article's value ends at 0.
        const Money8 left = a.exival - value;
        // 500000 units of 10^-8 are 0.005. The comparison is strict, so a remainder of exactly
        // half a cent stays on the article.
        const Money8 halfCent = Money8::fromUnits(500000);
        if (left < halfCent && -left < halfCent)
            value = a.exival;
    }
    a.exival += entry ? value : -value;
    // Three conditions must hold together: an entry, the valuation option, and a transaction whose
    // PULENT is "S".
    if (entry && lastEntryPrice && t.pulent == QLatin1String("S"))
        a.pulentra = price;
    // Only "N" shields the average cost; a blank PMCUST lets the movement change it. Quantity,
    // value and last entry price have already moved by this point.
    if (t.pmcust == QLatin1String("N"))
        return value;
    // Method "1" is the weighted average, total value over total quantity: 10 units worth 20 plus
    // 10 entered at 4 give 60 / 20 = 3.
    if (calculoPmc == QLatin1String("1")) {
        // A negative quantity or value gives no usable average. When neither total is zero, such a
        // stock keeps the cost it had.
        if (a.exival > Money8() && a.exiqtd > 0)
            a.pmcusto = perUnit(a.exival, a.exiqtd);
        // With no quantity or no value left there is nothing to average, so the movement's own
        // price becomes the cost.
        if (a.exival.isZero() || a.exiqtd == 0)
            a.pmcusto = price;
    } else {
        // Any other method averages the previous cost with the movement's price whatever the
        // quantities: a cost of 2 and a price of 4 give 3. A first price is taken whole, and a
        // zero price leaves the cost alone.
        const Money8 x = a.pmcusto;
        if (!x.isZero() && !price.isZero())
            a.pmcusto = quotientOf(x + price, 2, Rounding::unrounded());
        else if (x.isZero() && !price.isZero())
            a.pmcusto = price;
    }
    if (a.pmcusto < Money8())
        a.pmcusto = price;
    return value;
}

// Copies of a QSqlDatabase share one connection, so the engine's statements run on the caller's
// connection and inside a transaction the caller has open there.
StockEngine::StockEngine(const QSqlDatabase &db, const QString &calculoPmc, const QString &stkProdutos,
                         const StockValuation &valuation)
    : db_(db), calculoPmc_(calculoPmc), stkProdutos_(stkProdutos), valuation_(valuation)
{
}

QString StockEngine::failureMessage() { return tr("PROBLEMA C/ LANÇAMENTO EM STOCKS, ERRO GRAVE"); }
QString StockEngine::missingMessage() { return tr("INCOMPATIBILIDADE C/ MOVIMENTOS EM STOCKS, ERRO GRAVE"); }

// Type "3" has no stock at all, and type "1" has none while the products setting is "N". Every
// other type moves, an empty one included.
bool StockEngine::articleMoves(const QString &tipoartigo) const
{
    const QString t = tipoartigo.trimmed();
    if (t == QLatin1String("3"))
        return false;
    return !(t == QLatin1String("1") && stkProdutos_ == QLatin1String("N"));
}

// Works out the next stock document number without storing anything under it. The UPDATE that sets
// ANO to itself changes no data but locks the year's row, so that row must exist. The caller has
// to store the number in the same transaction: once the turn is released, another workstation
// would work out the same one.
int StockEngine::allocateDocument(const QString &ano)
{
    db::JoinedTransaction tx(db_);
    // Stock document numbers are taken one workstation after the other.
    db::exec(db_, QStringLiteral("UPDATE STKPARGER SET ANO = ANO WHERE ANO = :WANO"), {{QStringLiteral(":WANO"), ano}});
    // The number can already stand on an invoice or delivery header without a movement in STKMOV,
    // so all three tables are read. Maxima of 120, 125 and 118 give 126; three empty tables give
    // 1.
    const int a = db::scalar(db_, QStringLiteral("SELECT COALESCE(MAX(DOCNRO), 0) FROM STKMOV")).toInt();
    const int b = db::scalar(db_, QStringLiteral("SELECT COALESCE(MAX(STKDOCNRO), 0) FROM FACMOVIM")).toInt();
    const int c = db::scalar(db_, QStringLiteral("SELECT COALESCE(MAX(STKDOCNRO), 0) FROM GUIMOVIM")).toInt();
    tx.commit();
    return std::max({a, b, c}) + 1;
}

// Numbers follow the highest detail present, starting at 1 for a document without movements. A gap
// left by a removed line in the middle is not filled.
int StockEngine::nextDetail(int docnro)
{
    return db::scalar(db_, QStringLiteral("SELECT COALESCE(MAX(DETAIL), 0) + 1 FROM STKMOV WHERE DOCNRO = :WDOC"),
                      {{QStringLiteral(":WDOC"), docnro}})
        .toInt();
}

// Reads the article's balances with the row lock the database's dialect offers. The lock lasts
// until the transaction ends, so the call belongs inside one. `tipo` may be null, `found` may not;
// for an unknown article the balances come back as zeros and the caller must look at `found`.
ArticleStock StockEngine::lockArticle(const QString &artigo, QString *tipo, bool *found)
{
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT TIPOARTIGO, EXIQTD, EXIVAL, PMCUSTO, PULENTRA, CUSTOPADRAO FROM ARTIGOSCLS "
                                          "WHERE CODIGO = :WART")
                               + db::dialect::forUpdate(db_),
                           {{QStringLiteral(":WART"), artigo}});
    ArticleStock a;
    *found = q.next();
    if (*found) {
        if (tipo)
            *tipo = q.value(0).toString().trimmed();
        a.exiqtd = q.value(1).toDouble();
        a.exival = db::money8(q.value(2));
        a.pmcusto = db::money8(q.value(3));
        a.pulentra = db::money8(q.value(4));
        a.custopadrao = db::money8(q.value(5));
    }
    return a;
}

// The codes are trimmed because they are compared exactly later: a padded "S " would not match
// "S". The number is filled in even when the transaction does not exist, so `found` is the only
// sign of that.
StockTransaction StockEngine::transaction(int trscod, bool *found)
{
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT REDNOM, TRSCALC, TRSTIP, PMCUST, PULENT, DEVOLUCAO, CONSUMO FROM STKTRS "
                                          "WHERE TRSCOD = :WTRS"),
                           {{QStringLiteral(":WTRS"), trscod}});
    StockTransaction t;
    t.trscod = trscod;
    const db::Columns c(q);
    *found = q.next();
    if (*found) {
        // These values are read by their position in the SELECT list; reordering the list means
        // reordering these lines.
        t.rednom = q.value(0).toString();
        t.trscalc = q.value(1).toString().trimmed();
        t.trstip = q.value(2).toString().trimmed();
        t.pmcust = q.value(3).toString().trimmed();
        t.pulent = q.value(4).toString().trimmed();
        t.devolucao = q.value(5).toString().trimmed();
        t.consumo = c["CONSUMO"].toString().trimmed();
    }
    return t;
}

// Moves the marker of the article's month to its last movement. The old marker is cleared before
// the new one is set, so the month does not end up with two after a later movement is posted or
// the marked one is removed.
void StockEngine::markMonth(const QString &artigo, const QDate &date)
{
    const P p{{QStringLiteral(":WART"), artigo}, {QStringLiteral(":WANO"), ano4(date)}, {QStringLiteral(":WMES"), mes2(date)}};
    db::exec(db_, QStringLiteral("UPDATE STKMOV SET ARTIGOSMES = 0 WHERE ARTNRO = :WART AND ANO = :WANO AND MES = :WMES "
                                 "AND ARTIGOSMES <> 0"),
             p);
    // The order is the valuation's order reversed, so the first row is the movement whose balances
    // close the month.
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT DOCNRO, DETAIL, SEQNRO FROM STKMOV WHERE ARTNRO = :WART AND ANO = :WANO "
                                               "AND MES = :WMES ORDER BY DATMOV DESC, SEQNRO DESC, DOCNRO DESC, DETAIL DESC LIMIT 1"),
                           p);
    // A month without movements gets no marker, nor does one whose last movement has sequence 0 or
    // none; markMonthEnds() keeps the same rule.
    if (q.next() && q.value(2).toInt() != 0)
        db::exec(db_, QStringLiteral("UPDATE STKMOV SET ARTIGOSMES = 1 WHERE DOCNRO = :WDOC AND DETAIL = :WDET"),
                 {{QStringLiteral(":WDOC"), q.value(0)}, {QStringLiteral(":WDET"), q.value(1)}});
}

// Posts one movement as a single transaction. Returns false, with nothing written, when the
// article's type has no stock; an unknown article, warehouse or transaction, a blocked warehouse
// or an unsupported calculation code throws before the first write.
bool StockEngine::post(const StockMovement &m)
{
    db::JoinedTransaction tx(db_);
    QString tipo;
    bool found = false;
    // The lock comes before anything is worked out: a second posting of the article waits here and
    // then reads the balances this one leaves.
    ArticleStock a = lockArticle(m.artigo, &tipo, &found);
    if (!found)
        throw SalesError(tr("Artigo inexistente : %1").arg(m.artigo));
    if (!articleMoves(tipo)) {
        tx.commit();
        return false;
    }
    QSqlQuery w = db::exec(db_, QStringLiteral("SELECT BLOQUEADO FROM STKARMAZEM WHERE CODIGO = :WARM"),
                           {{QStringLiteral(":WARM"), m.armazem}});
    if (!w.next())
        throw SalesError(tr("ARMAZEM INEXISTENTE %1").arg(m.armazem));
    if (w.value(0).toString().trimmed() == QLatin1String("S"))
        throw SalesError(tr("O Armazém nº %1 foi bloqueado por um utilizador com privilégios para o efeito. Contacte o "
                            "gestor do sistema ...")
                             .arg(m.armazem));
    const StockTransaction t = transaction(m.trscod, &found);
    if (!found)
        throw SalesError(tr("TRANSACÇÃO INEXISTENTE %1").arg(m.trscod));
    // Codes "1" and "2" start from a price or a value given with the movement. This posting
    // supplies neither, so only the codes that find their price on the article, or have none, are
    // accepted.
    if (t.trscalc != QLatin1String("3") && t.trscalc != QLatin1String("4") && t.trscalc != QLatin1String("5"))
        throw SalesError(tr("TIPO DE CÁLCULO INVÁLIDO : %1").arg(t.trscalc));

    // The movement's own price goes into the cost step: selling the last units keeps the cost.
    Money8 price = movementPrice(t.trscalc, a, Money8());
    // Starts at zero and is derived from the price. With 3 units worth 10 at an average of
    // 3.33333333, selling one under code "3" gives a value of 3.33333333 and leaves 2 units worth
    // 6.66666667.
    Money8 value;
    valueMovement(t.trscalc, m.quantidade, price, value);
    // The adjusted value is taken back here so that the warehouse and the movement row record
    // exactly what left the article.
    value = applyMovement(a, t, m.quantidade, value, price, calculoPmc_, valuation_.lastEntryPrice);
    const bool entry = t.kind() == QLatin1String("ENT");
    // The movement row keeps quantity and value without the direction, which its type tells; the
    // warehouse totals need the sign.
    const double sign = entry ? 1.0 : -1.0;
    const Money8 signedValue = entry ? value : -value;
    const QString year = ano4(m.date);

    // A movement without quantity and value is still recorded below, but leaves the balances
    // alone.
    if (m.quantidade != 0 || !value.isZero()) {
        // Makes sure the warehouse has a row for the year, since the UPDATE that follows would
        // otherwise match nothing. An existing row is left as it is.
        db::exec(db_,
                 QStringLiteral("INSERT INTO STKARTGARMZ (ARTIGO, ANO, CODIGO, EXIQTD00, EXIVAL00, EXIQTD, EXIVAL) "
                                "VALUES (:WART, :WANO, :WARM, 0, 0, 0, 0) ON CONFLICT (ARTIGO, ANO, CODIGO) DO NOTHING"),
                 {{QStringLiteral(":WART"), m.artigo}, {QStringLiteral(":WANO"), year}, {QStringLiteral(":WARM"), m.armazem}});
        // The warehouse totals are not read beforehand, so the database adds to them itself.
        // Rounding the sum keeps floating-point residue from building up over many movements.
        db::exec(db_,
                 QStringLiteral("UPDATE STKARTGARMZ SET EXIQTD = %1, EXIVAL = %2 WHERE ARTIGO = :WART AND ANO = :WANO AND CODIGO = :WARM")
                     .arg(db::dialect::roundedTo(db_, QStringLiteral("COALESCE(EXIQTD, 0) + :WQ"), kQuantityScale),
                          db::dialect::roundedTo(db_, QStringLiteral("COALESCE(EXIVAL, 0) + :WV"), kStockValueScale)),
                 {{QStringLiteral(":WQ"), sign * m.quantidade},
                  {QStringLiteral(":WV"), db::param(signedValue)},
                  {QStringLiteral(":WART"), m.artigo},
                  {QStringLiteral(":WANO"), year},
                  {QStringLiteral(":WARM"), m.armazem}});
        // The article's row is locked since it was read: its totals go back as worked out here, so
        // that an emptied stock reads exactly 0.
        db::exec(db_,
                 QStringLiteral("UPDATE ARTIGOSCLS SET EXIQTD = :WQ, EXIVAL = :WV, PMCUSTO = :WPMC, PULENTRA = :WPUE WHERE CODIGO = :WART"),
                 {{QStringLiteral(":WQ"), a.exiqtd},
                  {QStringLiteral(":WV"), db::param(a.exival)},
                  {QStringLiteral(":WPMC"), db::param(a.pmcusto)},
                  {QStringLiteral(":WPUE"), db::param(a.pulentra)},
                  {QStringLiteral(":WART"), m.artigo}});
    }

    // The sequence starts again at 1 for each article and day. A new movement therefore goes after
    // those already dated that day, and the article's lock keeps two postings from taking the same
    // place.
    const int seq = db::scalar(db_, QStringLiteral("SELECT COALESCE(MAX(SEQNRO), 0) + 1 FROM STKMOV WHERE ARTNRO = :WART "
                                                   "AND ANO = :WANO AND DATMOV = :WDATA"),
                               {{QStringLiteral(":WART"), m.artigo}, {QStringLiteral(":WANO"), year}, {QStringLiteral(":WDATA"), m.date}})
                        .toInt();
    // The balances stored are the article's totals after this movement. For a back-dated one they
    // are provisional: the re-valuation further down replaces them with the balances as of its
    // date. The marker starts at 0 and is set once the row can be compared with the others of its
    // month.
    db::exec(db_,
             QStringLiteral("INSERT INTO STKMOV (DOCNRO, DATMOV, STKENTSAI, DETAIL, ARTNRO, SEQNRO, ARTIGOSMES, ANO, MES, TRSCOD, "
                            "TRSTIP, QUANTIDADE, PRECO, VALOR, EXIQTD, EXIVAL, PMC, PUE, ARMNRO_1, TRSDESCRI, DOCAUXTIPDOC, "
                            "DOCAUXDOCNRO, DOCAUXDATA, CONSUMO, CLINRO, UTIL, DATA_ABERTURA) VALUES (:DOCNRO, :DATMOV, "
                            ":STKENTSAI, :DETAIL, :ARTNRO, :SEQNRO, 0, :ANO, :MES, :TRSCOD, :TRSTIP, :QTD, :PRECO, :VALOR, "
                            ":EXIQTD, :EXIVAL, :PMC, :PUE, :ARM, :TRSDESCRI, :AUXTIP, :AUXNRO, :AUXDATA, :CONSUMO, :CLINRO, "
                            ":UTIL, :ABERTURA)"),
             {{QStringLiteral(":DOCNRO"), m.docnro},
              {QStringLiteral(":DATMOV"), m.date},
              {QStringLiteral(":STKENTSAI"), t.trstip.left(1)},
              {QStringLiteral(":DETAIL"), m.detail},
              {QStringLiteral(":ARTNRO"), m.artigo},
              {QStringLiteral(":SEQNRO"), seq},
              {QStringLiteral(":ANO"), year},
              {QStringLiteral(":MES"), mes2(m.date)},
              {QStringLiteral(":TRSCOD"), m.trscod},
              {QStringLiteral(":TRSTIP"), t.kind()},
              {QStringLiteral(":QTD"), m.quantidade},
              {QStringLiteral(":PRECO"), db::param(price)},
              {QStringLiteral(":VALOR"), db::param(value)},
              {QStringLiteral(":EXIQTD"), a.exiqtd},
              {QStringLiteral(":EXIVAL"), db::param(a.exival)},
              {QStringLiteral(":PMC"), db::param(a.pmcusto)},
              {QStringLiteral(":PUE"), db::param(a.pulentra)},
              {QStringLiteral(":ARM"), m.armazem},
              {QStringLiteral(":TRSDESCRI"), t.rednom.left(15)},
              {QStringLiteral(":AUXTIP"), m.docAuxTipdoc},
              {QStringLiteral(":AUXNRO"), m.docAuxDocnro},
              {QStringLiteral(":AUXDATA"), m.docAuxData},
              {QStringLiteral(":CONSUMO"), t.consumo},
              {QStringLiteral(":CLINRO"), m.clinro},
              {QStringLiteral(":UTIL"), m.util},
              {QStringLiteral(":ABERTURA"), QDateTime::currentDateTime()}});
    // Movements of the same day do not count as later, because the new one has the day's highest
    // sequence. The inner LIMIT stops the search at the first row found.
    const bool later = db::scalar(db_, QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM STKMOV WHERE ARTNRO = :WART AND "
                                                      "ANO = :WANO AND DATMOV > :WDATA LIMIT 1) X"),
                                  {{QStringLiteral(":WART"), m.artigo}, {QStringLiteral(":WANO"), year}, {QStringLiteral(":WDATA"), m.date}})
                           .toInt() > 0;
    // The re-valuation sets every month's marker again; a movement that is the article's latest
    // moves its own month's only.
    if (later)
        revalueYear(m.artigo, m.date.year());
    else
        markMonth(m.artigo, m.date);
    tx.commit();
    return true;
}

// Deletes one movement and returns false when there is none under that key. With `revalue` false
// only the month's marker is put right: the balances still include the deleted movement until
// revalueYear() runs, which lets a caller remove several movements and replay the year once.
bool StockEngine::remove(int docnro, int detail, bool revalue)
{
    db::JoinedTransaction tx(db_);
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT ARTNRO, DATMOV FROM STKMOV WHERE DOCNRO = :WDOC AND DETAIL = :WDET"),
                           {{QStringLiteral(":WDOC"), docnro}, {QStringLiteral(":WDET"), detail}});
    if (!q.next())
        return false;
    // Article and date are read before the row goes, since the re-valuation and the marker both
    // need them.
    const QString artigo = q.value(0).toString();
    const QDate date = q.value(1).toDate();
    bool found = false;
    lockArticle(artigo, nullptr, &found);
    db::exec(db_, QStringLiteral("DELETE FROM STKMOV WHERE DOCNRO = :WDOC AND DETAIL = :WDET"),
             {{QStringLiteral(":WDOC"), docnro}, {QStringLiteral(":WDET"), detail}});
    if (revalue)
        revalueYear(artigo, date.year());
    else
        markMonth(artigo, date);
    tx.commit();
    return true;
}

namespace {

// A warehouse's balances of the year: at its opening and after the movements re-valued so far.
struct StoreBalance {
    // q00 and v00 hold the opening and stay fixed, q and v run with the movements.
    double q00 = 0, q = 0;
    Money8 v00, v;
};

// The columns a re-valuation stamps on a movement (its quantity stays as posted).
enum StampColumn : unsigned {
    // Each column has its own bit, so the changes of many movements can be combined with OR into
    // the set of columns to write.
    kPrice = 1, kValue = 2, kExiqtd = 4, kExival = 8, kPmc = 16, kPue = 32, kDescri = 64,
};

// A movement of the article's year as stored, and as its re-valuation leaves it.
struct YearMovement {
    // readYearMovements() fills this struct with a braced list in member order, so a member added
    // or moved before `changed` must be matched there.
    int docnro, detail, seq, arm, trs, mesFlag;
    QDate date;
    double qty;
    Money8 price, value;
    double exiqtd;
    Money8 exival, pmc, pue;
    QString trsdescri, mes;
    unsigned changed = 0;   // the StampColumns the re-valuation changed
    int newFlag = 0;
    bool seqNull = false;   // no sequence stored: after the day's numbered ones
};

db::Params articleYear(const QString &artigo, const QString &year)
{
    return {{QStringLiteral(":WART"), artigo}, {QStringLiteral(":WANO"), year}};
}

// The article's opening balances of the year (a year without them opens at zero).
void readOpening(const QSqlDatabase &db, const QString &artigo, const QString &year, ArticleStock &a)
{
    // The zero row is created when missing, which is why the read that follows can take its first
    // row without testing for it.
    db::exec(db, QStringLiteral("INSERT INTO ARTGSTKANT (ARTIGO, ANO, EXIQTD, EXIVAL, PMC, PUE) VALUES (:WART, :WANO, 0, 0, 0, 0) "
                                "ON CONFLICT (ARTIGO, ANO) DO NOTHING"),
             articleYear(artigo, year));
    QSqlQuery o = db::exec(db, QStringLiteral("SELECT EXIQTD, EXIVAL, PMC, PUE FROM ARTGSTKANT WHERE ARTIGO = :WART AND ANO = :WANO"),
                           articleYear(artigo, year));
    o.next();
    // Replaces the current balances that came with the locked row. The standard cost is left as
    // read, because movementPrice() falls back on it while the average cost is zero.
    a.exiqtd = o.value(0).toDouble();
    a.exival = db::money8(o.value(1));
    a.pmcusto = db::money8(o.value(2));
    a.pulentra = db::money8(o.value(3));
}

// Every warehouse with a row for the year is loaded, even one without movements left: it stays at
// its opening, and writeBalances() then resets totals that a deleted movement had changed.
QHash<int, StoreBalance> readStoreOpenings(const QSqlDatabase &db, const QString &artigo, const QString &year)
{
    QHash<int, StoreBalance> stores;
    QSqlQuery s = db::exec(db, QStringLiteral("SELECT CODIGO, EXIQTD00, EXIVAL00 FROM STKARTGARMZ WHERE ARTIGO = :WART AND ANO = :WANO"),
                           articleYear(artigo, year));
    while (s.next()) {
        StoreBalance st;
        st.q00 = st.q = s.value(1).toDouble();
        st.v00 = st.v = db::money8(s.value(2));
        stores.insert(s.value(0).toInt(), st);
    }
    return stores;
}

// The article's movements of the year; `ordered`: in the order they are valued. PostgreSQL reads
// them unordered and they are put in that order here: the server sorted every row before it sent
// the first (a busy article's year: tens of milliseconds, more on a loaded server), where the
// order of four numbers is quick to make apart.
QString yearMovementsSql(bool ordered)
{
    // The first six columns are read by position in both readers and the others by name, so the
    // start of this list must keep its order.
    return QStringLiteral("SELECT DOCNRO, DETAIL, SEQNRO, ARMNRO_1, TRSCOD, ARTIGOSMES, DATMOV, QUANTIDADE, PRECO, VALOR, EXIQTD, "
                          "EXIVAL, PMC, PUE, TRSDESCRI, MES FROM STKMOV WHERE ARTNRO = :WART AND ANO = :WANO")
           + (ordered ? QStringLiteral(" ORDER BY DATMOV, SEQNRO, DOCNRO, DETAIL") : QString());
}

// On SQLite straight from the library (db::SqliteRows), only the columns read converted, into a
// vector sized by a count first: a year may hold tens of thousands of an article's movements, and
// read through the driver (every column made a value, the vector grown as it went) they took
// longer than their re-valuation and write together.
std::vector<YearMovement> readYearMovementsSqlite(const QSqlDatabase &db, const QString &artigo, const QString &year)
{
    std::vector<YearMovement> movs;
    movs.reserve(size_t(db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM STKMOV WHERE ARTNRO = :WART AND ANO = :WANO"),
                                   articleYear(artigo, year))
                            .toLongLong()));
    db::SqliteRows s(db, yearMovementsSql(true), articleYear(artigo, year));
    // The column positions are looked up once, ahead of a loop that may run tens of thousands of
    // times.
    const int datmov = s.column(u"DATMOV"), qty = s.column(u"QUANTIDADE"), price = s.column(u"PRECO"), value = s.column(u"VALOR"),
              exiqtd = s.column(u"EXIQTD"), exival = s.column(u"EXIVAL"), pmc = s.column(u"PMC"), pue = s.column(u"PUE"),
              descri = s.column(u"TRSDESCRI"), mes = s.column(u"MES");
    while (s.next()) {
        YearMovement &m = movs.emplace_back();
        m.docnro = s.toInt(0);
        m.detail = s.toInt(1);
        m.seq = s.toInt(2);
        m.arm = s.toInt(3);
        m.trs = s.toInt(4);
        m.mesFlag = s.toInt(5);
        m.date = s.value(datmov).toDate();
        m.qty = s.toDouble(qty);
        m.price = Money8::fromDouble(s.toDouble(price));
        m.value = Money8::fromDouble(s.toDouble(value));
        m.exiqtd = s.toDouble(exiqtd);
        m.exival = Money8::fromDouble(s.toDouble(exival));
        m.pmc = Money8::fromDouble(s.toDouble(pmc));
        m.pue = Money8::fromDouble(s.toDouble(pue));
        m.trsdescri = s.toString(descri);
        m.mes = s.toString(mes);
    }
    return movs;
}

std::vector<YearMovement> readYearMovements(const QSqlDatabase &db, const QString &artigo, const QString &year)
{
    if (db::isSqlite(db))
        return readYearMovementsSqlite(db, artigo, year);
    std::vector<YearMovement> movs;
    // PostgreSQL's rows read whole into the driver, not one at a time as a forward-only read takes
    // them: a year may hold tens of thousands, and one at a time cost twice as long as the values.
    db::checkNotInTick(db);
    QSqlQuery s(db);
    // The mode has to be set before the query runs, as the driver chooses how to fetch when it
    // executes.
    s.setForwardOnly(false);
    if (!s.prepare(yearMovementsSql(false)))
        throw db::DbError::from(s.lastError(), db);
    for (const auto &[name, value] : articleYear(artigo, year))
        s.bindValue(name, value);
    if (!s.exec())
        throw db::DbError::from(s.lastError(), db);
    // size() is -1 when the driver cannot tell the number of rows, so it is tested before it
    // becomes an unsigned size.
    if (s.size() > 0)
        movs.reserve(size_t(s.size()));
    const db::Columns c(s);
    while (s.next()) {
        movs.push_back({s.value(0).toInt(), s.value(1).toInt(), s.value(2).toInt(), s.value(3).toInt(), s.value(4).toInt(),
                        s.value(5).toInt(), c["DATMOV"].toDate(), c["QUANTIDADE"].toDouble(), db::money8(c["PRECO"]), db::money8(c["VALOR"]),
                        c["EXIQTD"].toDouble(), db::money8(c["EXIVAL"]), db::money8(c["PMC"]), db::money8(c["PUE"]),
                        c["TRSDESCRI"].toString(), c["MES"].toString()});
        // A missing sequence reads as 0 through toInt(); the flag keeps it apart from a stored 0
        // for the sort.
        movs.back().seqNull = s.isNull(2);
    }
    // The order of yearMovementsSql(true) as PostgreSQL makes it (a missing sequence after the others).
    std::sort(movs.begin(), movs.end(), [](const YearMovement &a, const YearMovement &b) {
        // false sorts before true, which puts numbered movements first within their day. Document
        // and detail settle the remaining ties, so the order, and with it the running balances,
        // comes out the same on each replay.
        return std::tuple(a.date, a.seqNull, a.seq, a.docnro, a.detail) < std::tuple(b.date, b.seqNull, b.seq, b.docnro, b.detail);
    });
    return movs;
}

// Read once per re-valuation, so that checking each movement's warehouse costs no query.
QSet<int> knownWarehouses(const QSqlDatabase &db)
{
    QSet<int> known;
    QSqlQuery s = db::exec(db, QStringLiteral("SELECT CODIGO FROM STKARMAZEM"));
    while (s.next())
        known.insert(s.value(0).toInt());
    return known;
}

// The last movement of each month carries the month's marker.
void markMonthEnds(std::vector<YearMovement> &movs)
{
    // Needs the movements in valued order and of one year, since only the months are compared.
    // Movements of 5 January, 20 January and 3 February get 0, 1 and 1. A last movement with
    // sequence 0 leaves its month unmarked.
    for (size_t i = 0; i < movs.size(); ++i) {
        const bool lastOfMonth = i + 1 == movs.size() || movs[i + 1].date.month() != movs[i].date.month();
        movs[i].newFlag = lastOfMonth && movs[i].seq != 0 ? 1 : 0;
    }
}

// A number as PostgreSQL's array input reads it: the shortest digits that read back as the same
// double, or an amount's units with their decimals, trailing zeros dropped ("5", "-12.5").
void appendNumber(QByteArray &out, double v)
{
    char buf[32];
    // to_chars ignores the locale, so the decimal sign is a point, and it writes no terminator:
    // the length comes from the pointer it returns.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, qsizetype(r.ptr - buf));
}

void appendAmount(QByteArray &out, Money8 v)
{
    // Works from the whole units, so no double is involved: -1250000000 units give "-12.5".
    Wide u = v.units();
    if (u < 0) {
        out.append('-');
        u = -u;
    }
    out.append(QByteArray::number(qulonglong(u / Money8::pow10(8))));
    long long frac = (long long)(u % Money8::pow10(8));
    if (frac == 0)
        return;
    char digits[9];
    // Filled from the right so that zeros after the point survive: 0.05 has 5000000 units, the
    // digits "05000000", and is written "0.05".
    for (int k = 7; k >= 0; --k, frac /= 10)
        digits[k] = char('0' + frac % 10);
    // The loop ends by itself, because a fraction of zero has already returned and some digit is
    // not '0'.
    int n = 8;
    while (digits[n - 1] == '0')
        --n;
    out.append('.');
    out.append(digits, n);
}

// One array of the movements' values, in PostgreSQL's text form ("{1,2,3}").
template <typename Put>
QString arrayOf(const std::vector<const YearMovement *> &rows, Put put)
{
    QByteArray out;
    out.reserve(qsizetype(rows.size()) * 12 + 2);
    out.append('{');
    for (const YearMovement *m : rows) {
        // Anything beyond the opening brace means an element is already there, so a comma is due.
        if (out.size() > 1)
            out.append(',');
        put(out, *m);
    }
    out.append('}');
    return QString::fromUtf8(out);
}

// The re-stamped movements go back (a year may hold tens of thousands of an article's movements;
// a back-dated one changes the balances of every later one): on SQLite one prepared statement run
// per row, which its planner keys on the movement's primary key; on PostgreSQL every row in one
// statement, the columns that changed passed as arrays and matched to the article's movements of
// the year (read through their index). The article's row is locked, so no other posting changes
// its movements meanwhile; each one is written all the same by its key, and all of them must be.
void writeMovements(const QSqlDatabase &db, const QString &artigo, const QString &year, const std::vector<YearMovement> &movs)
{
    // Gathers the movements that differ from what is stored, by value or by month marker, along
    // with the union of their changed columns. A year in which nothing changed is not written at
    // all.
    std::vector<const YearMovement *> dirty;
    unsigned columns = 0;
    bool flags = false;
    for (const YearMovement &m : movs)
        if (m.changed || m.newFlag != m.mesFlag) {
            dirty.push_back(&m);
            columns |= m.changed;
            flags = flags || m.newFlag != m.mesFlag;
        }
    if (dirty.empty())
        return;
    if (db::isSqlite(db)) {
        QSqlQuery upd(db);
        // Here all eight columns are set for each row; those that did not change get the value
        // they had.
        if (!upd.prepare(QStringLiteral("UPDATE STKMOV SET VALOR = ?, PRECO = ?, EXIQTD = ?, EXIVAL = ?, PMC = ?, PUE = ?, "
                                        "TRSDESCRI = ?, ARTIGOSMES = ? WHERE DOCNRO = ? AND DETAIL = ?")))
            throw db::DbError::from(upd.lastError(), db);
        for (const YearMovement *m : dirty) {
            // The values are bound by position and must follow the order of the question marks,
            // with the two key columns last.
            for (const QVariant &v : {db::param(m->value), db::param(m->price), QVariant(m->exiqtd), db::param(m->exival),
                                      db::param(m->pmc), db::param(m->pue), QVariant(m->trsdescri), QVariant(m->newFlag),
                                      QVariant(m->docnro), QVariant(m->detail)})
                upd.addBindValue(v);
            if (!upd.exec())
                throw db::DbError::from(upd.lastError(), db);
            // A key that matches no row means the movement has gone since it was read; the throw
            // leaves the transaction uncommitted.
            if (upd.numRowsAffected() != 1)
                throw SalesError(StockEngine::missingMessage());
        }
        return;
    }
    // Only the columns some movement's re-valuation changed are set (a back-dated sale at the
    // average cost moves the balances alone): fewer values to send and to read.
    struct Column {
        // `name` serves as the column in STKMOV, its alias in the derived table and the stem of
        // its placeholder; `type` is the element type of the array's cast.
        unsigned bit;
        const char *name, *type;
        void (*put)(QByteArray &, const YearMovement &);
    };
    static const Column all[] = {
        {kValue, "VALOR", "DOUBLE PRECISION", [](QByteArray &o, const YearMovement &m) { appendAmount(o, m.value); }},
        {kPrice, "PRECO", "DOUBLE PRECISION", [](QByteArray &o, const YearMovement &m) { appendAmount(o, m.price); }},
        {kExiqtd, "EXIQTD", "DOUBLE PRECISION", [](QByteArray &o, const YearMovement &m) { appendNumber(o, m.exiqtd); }},
        {kExival, "EXIVAL", "DOUBLE PRECISION", [](QByteArray &o, const YearMovement &m) { appendAmount(o, m.exival); }},
        {kPmc, "PMC", "DOUBLE PRECISION", [](QByteArray &o, const YearMovement &m) { appendAmount(o, m.pmc); }},
        {kPue, "PUE", "DOUBLE PRECISION", [](QByteArray &o, const YearMovement &m) { appendAmount(o, m.pue); }},
        {kDescri, "TRSDESCRI", "VARCHAR(15)",
         [](QByteArray &o, const YearMovement &m) {
             // Array elements in quotes need backslashes and quotes escaped. Backslashes go first,
             // or the ones added for the quotes would be doubled too.
             QByteArray d = m.trsdescri.toUtf8();
             d.replace('\\', "\\\\").replace('"', "\\\"");
             o.append('"').append(d).append('"');
         }},
    };
    // The arrays all run over `dirty` in the same order, so the n-th element of each belongs to
    // the same movement.
    db::Params params{{QStringLiteral(":WDOCS"), arrayOf(dirty, [](QByteArray &o, const YearMovement &m) { o.append(QByteArray::number(m.docnro)); })},
                      {QStringLiteral(":WDETS"), arrayOf(dirty, [](QByteArray &o, const YearMovement &m) { o.append(QByteArray::number(m.detail)); })},
                      {QStringLiteral(":WART"), artigo},
                      {QStringLiteral(":WANO"), year}};
    QStringList set, values;
    for (const Column &c : all) {
        if (!(columns & c.bit))
            continue;
        const QString name = QString::fromLatin1(c.name), bound = QStringLiteral(":W") + name;
        set << name + QStringLiteral(" = V.") + name;
        // Several UNNEST calls in one select list advance together when their arrays are equally
        // long, giving one row per movement. If only the average cost changed, the statement sets
        // PMC = V.PMC and sends just that array beside the keys.
        values << QStringLiteral("UNNEST(CAST(%1 AS %2[])) AS %3").arg(bound, QString::fromLatin1(c.type), name);
        params.push_back({bound, arrayOf(dirty, c.put)});
    }
    // A movement enters `dirty` through a changed column or a changed marker, so the SET list has
    // at least one item by here.
    if (flags) {
        set << QStringLiteral("ARTIGOSMES = V.FLAG");
        values << QStringLiteral("UNNEST(CAST(:WFLAGS AS SMALLINT[])) AS FLAG");
        params.push_back({QStringLiteral(":WFLAGS"), arrayOf(dirty, [](QByteArray &o, const YearMovement &m) { o.append(char('0' + m.newFlag)); })});
    }
    const qint64 written = db::exec(db,
                                    QStringLiteral("UPDATE STKMOV SET %1 FROM (SELECT UNNEST(CAST(:WDOCS AS INTEGER[])) AS DOCNRO, "
                                                   "UNNEST(CAST(:WDETS AS INTEGER[])) AS DETAIL, %2) V WHERE STKMOV.ARTNRO = :WART "
                                                   "AND STKMOV.ANO = :WANO AND STKMOV.DOCNRO = V.DOCNRO AND STKMOV.DETAIL = V.DETAIL")
                                        .arg(set.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))),
                                    params)
                               .numRowsAffected();
    // Fewer rows than sent means a movement was not found under its key; the whole re-valuation is
    // then refused instead of being stored in part.
    if (written != qint64(dirty.size()))
        throw SalesError(StockEngine::missingMessage());
}

// The warehouses' balances after the year, and the article's own while the year is its latest:
// a past year's re-valuation leaves the article's columns alone.
void writeBalances(const QSqlDatabase &db, const QString &artigo, const QString &year, const QHash<int, StoreBalance> &stores,
                   const ArticleStock &a)
{
    for (auto it = stores.cbegin(); it != stores.cend(); ++it) {
        // On conflict only the running totals are replaced: the opening balances of an existing
        // row stay, as the next replay starts from them.
        db::exec(db,
                 QStringLiteral("INSERT INTO STKARTGARMZ (ARTIGO, ANO, CODIGO, EXIQTD00, EXIVAL00, EXIQTD, EXIVAL) "
                                "VALUES (:WART, :WANO, :WARM, 0, 0, :WQ, :WV) ON CONFLICT (ARTIGO, ANO, CODIGO) DO UPDATE "
                                "SET EXIQTD = :WQ, EXIVAL = :WV"),
                 {{QStringLiteral(":WART"), artigo},
                  {QStringLiteral(":WANO"), year},
                  {QStringLiteral(":WARM"), it.key()},
                  {QStringLiteral(":WQ"), roundDecimals(it->q, kQuantityScale)},
                  {QStringLiteral(":WV"), db::param(it->v)}});
    }
    // The year is stored as text, and years of four digits sort as text in the same order as
    // numbers.
    const bool laterYear = db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM STKMOV WHERE ARTNRO = :WART AND "
                                                         "ANO > :WANO LIMIT 1) X"),
                                      articleYear(artigo, year))
                               .toInt() > 0;
    if (!laterYear)
        db::exec(db, QStringLiteral("UPDATE ARTIGOSCLS SET EXIQTD = :WQ, EXIVAL = :WV, PMCUSTO = :WPMC, PULENTRA = :WPUE "
                                    "WHERE CODIGO = :WART"),
                 {{QStringLiteral(":WQ"), a.exiqtd},
                  {QStringLiteral(":WV"), db::param(a.exival)},
                  {QStringLiteral(":WPMC"), db::param(a.pmcusto)},
                  {QStringLiteral(":WPUE"), db::param(a.pulentra)},
                  {QStringLiteral(":WART"), artigo}});
}

} // namespace

// Replays the article's movements of one year from the opening balances, in memory, then writes
// the differences in one go. Running it again over unchanged data finds nothing to re-stamp. An
// unknown article, warehouse or transaction throws before any movement is written.
void StockEngine::revalueYear(const QString &artigo, int yearNumber)
{
    db::JoinedTransaction tx(db_);
    const QString year = QString::number(yearNumber);
    bool found = false;
    ArticleStock a = lockArticle(artigo, nullptr, &found);
    if (!found)
        throw SalesError(tr("Artigo inexistente : %1").arg(artigo));
    // From here the article's balances are those of the year's opening, no longer the current ones
    // read with the lock.
    readOpening(db_, artigo, year, a);
    QHash<int, StoreBalance> stores = readStoreOpenings(db_, artigo, year);
    std::vector<YearMovement> movs = readYearMovements(db_, artigo, year);

    // Each movement re-priced and re-valued in turn, stamped with the balances after it.
    QHash<int, StockTransaction> trs;
    const QSet<int> knownStores = knownWarehouses(db_);
    for (YearMovement &m : movs) {
        if (!knownStores.contains(m.arm))
            throw SalesError(tr("ARMAZEM INEXISTENTE %1").arg(m.arm));
        // Each transaction is read once and kept, since a year's movements tend to share a few
        // codes.
        if (!trs.contains(m.trs)) {
            const StockTransaction t = transaction(m.trs, &found);
            if (!found)
                throw SalesError(tr("TRANSACÇÃO INEXISTENTE %1").arg(m.trs));
            trs.insert(m.trs, t);
        }
        const StockTransaction &t = trs[m.trs];
        Money8 price = m.price;
        Money8 value = m.value;
        const double qty = m.qty;
        // Codes "3" and "4" are priced again because the average cost or last entry price may
        // differ at this point of the replay; the stored price serves when those are zero. Other
        // codes start from the price stored.
        if (t.trscalc == QLatin1String("3") || t.trscalc == QLatin1String("4"))
            price = movementPrice(t.trscalc, a, m.price);
        // For code "5", and for "2" unless the option asks for re-pricing, price and value must
        // stay as stored. The "x" passed below matches no code, so valueMovement() leaves them
        // alone.
        const bool keepPrice = t.trscalc == QLatin1String("5")
                               || (t.trscalc == QLatin1String("2") && !valuation_.repriceValueMovements);
        valueMovement(keepPrice ? QStringLiteral("x") : t.trscalc, qty, price, value);
        value = applyMovement(a, t, qty, value, price, calculoPmc_, valuation_.lastEntryPrice);
        if (qty != 0 || !value.isZero()) {
            // A warehouse without a row for the year starts here at zero, and writeBalances() then
            // creates its row.
            StoreBalance &st = stores[m.arm];
            const bool entry = t.kind() == QLatin1String("ENT");
            st.q += entry ? qty : -qty;
            st.v += entry ? value : -value;
        }
        const QString rednom = t.rednom.left(15);
        // Compared before the new figures overwrite the stored ones. Prices and amounts must match
        // exactly, while the quantity balance is a double and is allowed a tiny difference, so
        // rounding noise does not cause a write.
        m.changed = (m.price != price ? kPrice : 0u) | (m.value != value ? kValue : 0u) | (!nearly(m.exiqtd, a.exiqtd) ? kExiqtd : 0u)
                    | (m.exival != a.exival ? kExival : 0u) | (m.pmc != a.pmcusto ? kPmc : 0u) | (m.pue != a.pulentra ? kPue : 0u)
                    | (m.trsdescri != rednom ? kDescri : 0u);
        m.price = price;
        m.value = value;
        m.exiqtd = a.exiqtd;
        m.exival = a.exival;
        m.pmc = a.pmcusto;
        m.pue = a.pulentra;
        m.trsdescri = rednom;
    }
    // The markers must be set before the write, which compares them with the stored ones to decide
    // which rows go back.
    markMonthEnds(movs);
    writeMovements(db_, artigo, year, movs);
    writeBalances(db_, artigo, year, stores, a);
    tx.commit();
}

} // namespace rz::commercial::sales
