#pragma once
// Articles and the tables around them: the article file with its supply conditions, picture and
// documents; the supplier discount update; families and sub-families; merchandise discounts;
// vehicles; customer delivery places; loading places.
#include "common/tables/screens/reference_table_screen.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace rz::report {
class Report;
}

namespace rz::commercial {

using rz::tables::RefTableScreen;

// The texts of the article tables' screens (families to loading places).
inline constexpr const char *articleTablesContext = "ArticleTables";

RefTableScreen *createMerchandiseDiscountsScreen(QWidget *parent);   // merchandise discounts
RefTableScreen *createVehiclesScreen(QWidget *parent);   // vehicles
RefTableScreen *createArticleFamiliesScreen(QWidget *parent);   // article families
RefTableScreen *createArticleSubfamiliesScreen(QWidget *parent);   // article sub-families
RefTableScreen *createLoadingPlacesScreen(QWidget *parent);   // loading places
RefTableScreen *createDeliveryPlacesScreen(QWidget *parent);   // customer delivery places
RefTableScreen *createArticlesScreen(QWidget *parent);   // articles

// The supply conditions of one article (its code and designation).
QDialog *createSupplyConditionsScreen(const QString &article, const QString &designation, QWidget *parent);
// The supplier discount update over a range of articles.
QDialog *createSupplierDiscountsScreen(QWidget *parent);

// The article list's pop-up menu: searches by code (Insert) and by designation (Ctrl+Insert),
// `removeShown` (Delete: the article shown) and the search through the supply conditions (F2).
void addArticleListMenu(RefTableScreen *s, std::function<void()> removeShown);

// The print forms of the tables (tests read their page model).
std::unique_ptr<rz::report::Report> merchandiseDiscountReport(RefTableScreen &screen);
std::unique_ptr<rz::report::Report> vehicleReport(RefTableScreen &screen);

// Tests answer the picture's file dialog here.
inline std::function<QString()> pictureFileAnswer;

} // namespace rz::commercial
