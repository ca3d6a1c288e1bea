#pragma once
// What the sales entry screen reads beside its codes and for a new line: the descriptions of the
// header's codes, a delivery place, a delivery note's date, the article a line offers, the stock
// panel and the totals shown. Nothing found is an empty optional; the screen decides the message.
// (Postal localities and VAT rates come from commercial/tables/rules/articles.h, payment
// conditions from commercial/tables/rules/small_tables.h.)
#include <QDate>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "commercial/tables/rules/small_tables.h"
#include "commercial/sales/rules/documents/documents.h"
#include "platform/core/money.h"

namespace rz::commercial::sales {

// "30 N 30 dias 2%": days, type, description and discount of a payment condition.
std::optional<QString> conditionText(const QSqlDatabase &db, int code);
std::optional<QString> bankName(const QSqlDatabase &db, int code);
std::optional<QString> loadingPlaceName(const QSqlDatabase &db, int code);

struct DeliveryPlace {
    QString identificacao, morada1, morada2, codpostal;
};
std::optional<DeliveryPlace> deliveryPlace(const QSqlDatabase &db, int clinro, int codigo);

// The issue date of delivery note (type "1") `guinro`.
std::optional<QDate> deliveryNoteDate(const QSqlDatabase &db, int guinro);

// An article the sales lines may take (kinds below "6") and what it proposes.
struct SaleArticle {
    QString designacao, unvenda, tipoartigo;
    Money8 precos[4];                  // PRECO1..PRECO4
    int codiva = 0;
    double prciva = 0;                 // rate of codiva (0 when the code is gone)
    Money8 price(int codprc) const { return codprc >= 1 && codprc <= 4 ? precos[codprc - 1] : Money8(); }
};
std::optional<SaleArticle> saleArticle(const QSqlDatabase &db, const QString &codigo);
// The look-up lists of those articles: CODIGO, DESIGNACAO, by code or by designation.
enum class ArticleListOrder { Code, Designation };
QString saleArticlesLookup(ArticleListOrder order = ArticleListOrder::Code);

bool warehouseExists(const QSqlDatabase &db, int armazem);

// The stock panel: the article's quantity per warehouse in year `ano`, and its total.
struct PanelStock {
    QList<QPair<int, double>> byWarehouse;
    double total = 0;   // a quantity, as byWarehouse
};
PanelStock articleStock(const QSqlDatabase &db, const QString &artigo, const QString &ano);

// The totals the screen shows under the header: gross and discounts at the lines' decimals, the
// VAT unrounded while the document is open, IRS and total in cents.
struct ShownTotals {
    Money8 valmerc, valdesc, valiva;
    Money4 irsValor, valtot;
};
std::optional<ShownTotals> shownTotals(const QSqlDatabase &db, const DocKey &key);

// The picker's documents of a type and series in the numbering year: those stamped with the
// year, and the headers of the year's range not yet stamped (numbered, no line yet: left open by
// a workstation that stopped), so that they can be taken up and closed or given back.
struct ListedDocument {
    DocKey key;
    QDate datemi;
    int clinro = 0;
    QString clinom;
    Money4 valtot;
    bool unfinished = false;   // numbered and never closed (no closing user)
};
QList<ListedDocument> documentsOfYear(const QSqlDatabase &db, const QString &tipdoc, int serie, int year);

} // namespace rz::commercial::sales
