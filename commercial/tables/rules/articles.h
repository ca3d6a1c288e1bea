#pragma once
// Articles and what hangs on them: types, prices with and without VAT, the delete guard on stock
// movements and sales lines, the delete of an article with its own conditions, documents and
// picture, the picture file, supply conditions per supplier and the range update of supplier
// discount tiers, merchandise discounts, delivery and loading places.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

#include "platform/core/money.h"

namespace rz {
class Dataset;
}

namespace rz::commercial {

constexpr int ArticleCodeMax = 16;
constexpr int ArticleDesignMax = 60;
constexpr int BarCodeMax = 20;

// Article types: "1" Produto, "2" Mercadoria, "3" Serviço, "6" Mat.Prima, "8" Mat. Subsid.,
// "9" Mat.Diversos. A service ("3") never carries stock.
const QStringList &articleTypes();

// ---- prices ---------------------------------------------------------------------------------

// The VAT rate of a code; 0 for code 0. Nothing when the code is not in the VAT table.
std::optional<double> vatRateOf(int codiva);
// Price with VAT from the price without: price + the VAT rounded to cents.
Money4 priceWithVat(Money8 price, double rate);
// Price without VAT from the price with: rounded to cents. With rate 0 the price is returned.
Money4 priceWithoutVat(Money8 priceWithVat, double rate);

// The opening date of a new article: the server's date; the machine's when the server's cannot be read.
QDate articleOpeningDate();
// The columns of the article table a spreadsheet of the articles carries, in the table's order (the
// sub-family left out). Throws db::DbError when they cannot be read.
QStringList articleSheetColumns();
// ---- lookups --------------------------------------------------------------------------------

bool articleExists(const QString &code);
bool familyExists(const QString &family);
// The family table has at least one row.
bool anyFamily();
bool subFamilyExists(const QString &family, const QString &subFamily);
bool classificationExists(int code, QString *designation = nullptr);
// PARGER.STOCKS of the year is "S".
bool stocksEnabled(const QString &ano);

// ---- deleting an article ---------------------------------------------------------------------

struct ArticleDeleteBlock {
    enum Kind { None, Stock, Sales } kind = None;
    int count = 0;
    // "Artigo X c/ : n Registos em Stock, não pode ser eliminado !!" (or "de Facturação").
    QString message(const QString &code) const;
};
// Stock movements block the delete when stock posting is on and the article is not a service;
// otherwise sales lines do. Tables that do not exist yet count as no rows.
ArticleDeleteBlock articleDeleteBlock(const QString &code, const QString &type, bool stocks);

// What an article takes with it when deleted.
struct ArticleBelongings {
    int conditions = 0;
    int documents = 0;
    bool picture = false;
    bool any() const { return conditions > 0 || documents > 0 || picture; }
};
ArticleBelongings articleBelongings(const QString &code);

// Deletes the article in one transaction with its stock rows (stock posting on, not a service),
// its supply conditions and its document rows; the archived files and the picture are removed
// after the commit. Refuses (returns the block) when stock movements or sales lines name it.
// Throws db::DbError (nothing written).
ArticleDeleteBlock deleteArticle(const QString &code);

// ---- picture --------------------------------------------------------------------------------

// The picture's file name: the article code with every character other than ASCII letters,
// digits and "-" written as "_" and its UTF-8 bytes in hex ("A/B" -> "A_2FB"), then the picture
// extension of the parameters (".Jpg" when none). Two codes never share a name and no code
// leaves the folder.
QString pictureFileName(const QString &code);
// The pictures' folder (the parameters' path below the folder root); empty when not set.
QString pictureFolder();
// Full path of an article's picture; empty when the folder is not set or the code is empty.
QString picturePath(const QString &code);
// Copies a chosen file over the article's picture (a copy made beside it first, then renamed).
// Returns an error text, empty on success.
QString loadPicture(const QString &code, const QString &source);

// ---- supply conditions ------------------------------------------------------------------------

// Sets `ds` (closed) to an article's conditions as its screen lists them, by supplier: CODARTG,
// CODFORN, SIGLA (of the supplier), PRECO, VOSREF.
void selectArticleSuppliers(Dataset &ds, const QString &article);
std::optional<QString> supplierName(int supplier);   // nothing when no supplier has the code
bool conditionExists(const QString &article, int supplier);
// The supplier's name as his first condition (by article) keeps it; nothing when he has none.
std::optional<QString> supplierNameOfConditions(int supplier);
// "30 Dias 2 %" style text of a payment condition; empty when there is no such row.
QString paymentConditionText(int cndpgt);

struct DiscountTier {
    double quantity = 0, percent = 0, free = 0;
};
struct DiscountSet {
    double fixed = 0;                                // percentage
    std::array<DiscountTier, 6> tiers{};
    std::array<Money8, 2> orderValue{}, orderAmount{};   // order value from which, and the amount off
    std::array<double, 2> orderPercent{};
};
struct TierProblem {
    int tier = 0;   // 1..6
    QString message;
};
// The tier checks in their order: a discount without quantity, a free quantity without
// quantity, a quantity with neither. Nothing when the set is consistent.
std::optional<TierProblem> checkTiers(const DiscountSet &set);
// The first code is not after the last (ordinal comparison).
bool articleRangeValid(const QString &from, const QString &to);
// Writes the set into every condition of the supplier whose article code lies in the range and
// whose article exists; one statement. Returns the rows written. Throws db::DbError.
int applyDiscountRange(int supplier, const QString &from, const QString &to, const DiscountSet &set);

// ---- merchandise discounts -------------------------------------------------------------------

// The combined percentage of up to four discounts applied one after the other, each on what the
// ones before left: 10 and 5 give 14.5; a zero percentage takes nothing and the next ones still
// apply (10, 0, 5 give 14.5).
double combinedDiscount(double d1, double d2, double d3, double d4);

// ---- families --------------------------------------------------------------------------------

// Articles and sub-families that use a family, articles that use a sub-family: "artigos (3)".
QString familyUsedBy(const QString &family);
QString subFamilyUsedBy(const QString &family, const QString &subFamily);

// ---- delivery and loading places ------------------------------------------------------------

constexpr int DeliveryCustomerMax = 99999999;
constexpr int DeliveryCodeMax = 9999;
constexpr int LoadingCodeMax = 99999;
constexpr int DeliveryIdentMax = 35;
// The next place number of a customer: the highest + 1, 1 when none.
int nextDeliveryCode(int customer);
bool deliveryPlaceExists(int customer, int code);
// The identification proposed for a new place: the customer's name, cut to 35 characters.
QString proposedIdentification(const QString &customerName);
// The locality of a postal code of the postal-code table; nothing when the table does not have it.
std::optional<QString> postalLocality(const QString &code);

} // namespace rz::commercial
