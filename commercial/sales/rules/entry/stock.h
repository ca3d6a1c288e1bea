#pragma once
// Stock posting: movements (STKMOV), stock per article, year and warehouse (STKARTGARMZ), the
// article's totals and costs (ARTIGOSCLS), the year's opening balances (ARTGSTKANT) and the
// re-valuation of an article's year. Sales document lines and delivery-note lines post through
// the same engine: the caller names the movement (stock document, line, date, article,
// warehouse, transaction, quantity, source document).
//
// Every call runs inside the caller's transaction when one is open (a line save), else in one of
// its own. The article's row is locked for the rest of the transaction before its stock is read,
// so two workstations posting the same article post one after the other; its stock columns
// change by statements on those columns only. A refusal throws SalesError: the caller's whole
// operation rolls back.
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include "commercial/sales/rules/documents/documents.h"
#include "platform/core/money.h"

namespace rz::commercial::sales {

struct StockMovement {
    int docnro = 0;          // stock document
    int detail = 0;          // movement of the stock document
    QDate date;
    QString artigo;
    int armazem = 0;
    int trscod = 0;
    double quantidade = 0;
    QString docAuxTipdoc;    // source document
    int docAuxDocnro = 0;
    QDate docAuxData;
    int clinro = 0;
    QString util;
};

// The decimals a stock quantity is kept at (the most the commercial parameters let a quantity
// have) and those of a stock value (Money8): a balance that adds movements is rounded to them.
constexpr int kQuantityScale = 6;
constexpr int kStockValueScale = 8;

// An article's stock values while movements are applied: the quantity, and the amounts kept
// unrounded (eight decimals). The stock's value is the exact sum of its movements' values.
struct ArticleStock {
    double exiqtd = 0;
    Money8 exival, pmcusto, pulentra, custopadrao;
};

// What a transaction type tells the valuation.
struct StockTransaction {
    int trscod = 0;
    QString rednom, trscalc, trstip, pmcust, pulent, devolucao, consumo;
    // "ENT", "SAI" or "DEV".
    QString kind() const;
};

// `value` per unit of `quantity` (a fractional quantity too), rounded half away from zero to eight
// decimals; 0 for a zero quantity. The average cost and the price of a value-typed movement.
Money8 perUnit(Money8 value, double quantity);

// The unit price of a movement by the valuation rule (a movement being written has price 0):
// "3" the average cost, else the standard cost, else the movement's price; "4" the last entry
// price, else the movement's; "5" nothing; "1" and "2" and others keep the movement's price.
Money8 movementPrice(const QString &trscalc, const ArticleStock &a, Money8 movPrice);
// The value of a movement by the rule: quantity x price, unrounded ("2": the price follows from
// the value).
void valueMovement(const QString &trscalc, double qty, Money8 &price, Money8 &value);
// Applies a movement to the article: quantity and value by its kind, the last entry price (unless
// `lastEntryPrice` is false), then the average cost ("1" weighted average, anything else the
// running mean) unless the transaction leaves it alone. Returns the movement's value as applied:
// an exit that brings the quantity to 0 takes the whole value left (its price stays), so that an
// empty stock is worth exactly 0 and the remainder of the average's rounding goes with the last unit.
Money8 applyMovement(ArticleStock &a, const StockTransaction &t, double qty, Money8 value, Money8 price,
                     const QString &calculoPmc, bool lastEntryPrice = true);

// How an engine values what it posts and re-values. Sales documents take the defaults; delivery
// notes leave the last entry price alone and keep the stored price of value-typed ("2") movements.
struct StockValuation {
    bool lastEntryPrice = true;      // entries set ARTIGOSCLS.PULENTRA
    bool repriceValueMovements = true; // "2": the price follows from value / quantity on re-valuation
};

class StockEngine {
    Q_DECLARE_TR_FUNCTIONS(SalesStock)
public:
    // calculoPmc: PARGER.CALCULOPMC; stkProdutos: PARGER.STK_PRODUTOS ("N" = products move no stock).
    StockEngine(const QSqlDatabase &db, const QString &calculoPmc, const QString &stkProdutos,
                const StockValuation &valuation = {});

    // A new stock document number: above every number used by movements and given to sales
    // documents and notes. Taken under the stock parameters' lock; the caller stores it in the
    // same transaction.
    int allocateDocument(const QString &ano);
    // The next movement of a stock document.
    int nextDetail(int docnro);

    // Whether an article of this kind moves stock.
    bool articleMoves(const QString &tipoartigo) const;

    // Writes the movement and applies it; re-values the article's year when movements dated
    // after it exist. Returns false when the article moves no stock (nothing written). Throws
    // SalesError with the reason when it cannot post.
    bool post(const StockMovement &m);
    // Removes a movement; with `revalue` the article's year is re-valued at once. Returns false
    // when the movement does not exist.
    bool remove(int docnro, int detail, bool revalue = true);
    // Re-values the article's year: opening balances, then every movement of the year in date
    // order, each re-priced and re-stamped with the balances after it; month markers set again.
    void revalueYear(const QString &artigo, int year);

    static QString failureMessage();   // "PROBLEMA C/ LANÇAMENTO EM STOCKS, ERRO GRAVE"
    static QString missingMessage();   // "INCOMPATIBILIDADE C/ MOVIMENTOS EM STOCKS, ERRO GRAVE"

private:
    ArticleStock lockArticle(const QString &artigo, QString *tipo, bool *found);
    StockTransaction transaction(int trscod, bool *found);
    void markMonth(const QString &artigo, const QDate &date);

    QSqlDatabase db_;
    QString calculoPmc_, stkProdutos_;
    StockValuation valuation_;
};

} // namespace rz::commercial::sales
