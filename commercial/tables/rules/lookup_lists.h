#pragma once
// The reads the commercial screens name: the lists their code look-ups (Insert on a coded field)
// show, and the rows a table screen's grid reads. Each read is written once here; the screens
// and the sales entry screens take it by name. Table names passed in are the fixed words the
// rules give (partyTable, classTable); values go in as the read's parameters.
#include <QString>

#include "commercial/tables/rules/parties.h"
#include "platform/core/db.h"

namespace rz {
class Dataset;
}

namespace rz::commercial::lookups {

// A read with the values of its parameters.
struct Read {
    QString sql;
    db::Params params;
};

// ---- code look-ups ---------------------------------------------------------------------------
QString postalCodes();                 // CODPOSTAL, LOCALIDADE, by code
// Postal codes with their area, district and country (PAIS): CODIGO, CODPOSTAL, LOCALIDADE,
// CODIGOAREA, DIST_PROV_ESTADO, PAIS.
QString postalCodesWithCountry();
QString countriesByName();             // CODIGO, DESIGNACAO of CLB_PAISES, by designation
QString classifications(const QString &classTable);   // CODIGO, DESIGNACAO, SIGLA
QString paymentConditions();           // CODIGO, NRDIAS, DESCRI, PRCDESC
QString banks();                       // CODIGO, NOME, AGENCIA
QString shippingMethods();             // METEXPEDICAO
QString merchandiseDiscounts();        // CODIGO, DESCRI of DESCMERC
QString loadingPlaces();               // CODIGO, NOME, MORADA1, MORADA2
QString vehicles();                    // VIATURA, MARCA, MODELO
QString vatCodes();                    // CODIGO, PRCIVA
QString families();                    // FAMILIA
Read subFamiliesOf(const QString &family);   // FAMILIA, SUBFAMILIA of one family
Read deliveryPlacesOf(int customer);   // CODIGO, IDENTIFICACAO, MORADA1, MORADA2
// Articles (CODIGO, DESIGNACAO, CODBARRAS) by code, by bar code or by designation.
enum class ArticleOrder { Code, BarCode, Designation };
QString articles(ArticleOrder order);
// The article file's own searches: CODIGO, DESIGNACAO, TIPOARTIGO, FICTEC, by code or by designation.
QString articleList(bool byName);
// The articles a supplier has conditions for: CODARTG, DESIGNACAO, by code or by designation.
Read articlesOfSupplier(int supplier, bool byName);
// Every supply condition with its article: CODFORN, NOME (the supplier's), CODARTG, DESIGNACAO,
// CUSTOPADRAO, PRECOIVA1; by designation, then supplier name.
QString articlesBySupplier();
// Customers, suppliers or entities: CODIGO, NOME, NIF, by number or by name.
QString partiesByNumber(PartyKind k);
QString partiesByName(PartyKind k);

// ---- rows of the table screens -----------------------------------------------------------------
// Every row of a table in the order of `orderBy` (fixed column names).
QString allRows(const QString &table, const QString &orderBy);
// The delivery places of one customer, the customer set on the dataset that reads them; and the
// customers they are chosen from.
QString deliveryPlacesRows();
void setDeliveryPlacesCustomer(Dataset &ds, int customer);
QString customersForPlaces();          // CODIGO, NOME, MORADA1, MORADA2, CODPOSTAL
// The supply conditions of one article, every column; the article set on the dataset that reads them.
QString supplyConditionsRows();
void setSupplyConditionsArticle(Dataset &ds, const QString &article);

} // namespace rz::commercial::lookups
