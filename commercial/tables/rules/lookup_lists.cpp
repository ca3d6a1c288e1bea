/*
 * Builds the SQL text of the commercial lists and returns it without running it. Reads that need
 * no value come back as plain text, while those narrowed to one family, customer or supplier come
 * back as a Read that carries its parameters along. Two of the row reads leave a named parameter
 * open instead, to be filled on the dataset by the set function that follows them. Table names and
 * sort columns are spliced into the text, because SQL parameters can stand only for values.
 */
#include "lookup_lists.h"

#include "platform/core/dataset.h"

namespace rz::commercial::lookups {

QString postalCodes() { return QStringLiteral("SELECT CODPOSTAL, LOCALIDADE FROM CLB_CODPOSTAL ORDER BY CODPOSTAL"); }

QString postalCodesWithCountry()
{
    // The inner join leaves out a postal code whose CODPAIS matches no country. CODIGO fixes the
    // order of rows that share a CODPOSTAL.
    return QStringLiteral("SELECT P.CODIGO, P.CODPOSTAL, P.LOCALIDADE, P.CODIGOAREA, P.DIST_PROV_ESTADO, C.DESIGNACAO AS PAIS "
                          "FROM CLB_CODPOSTAL P JOIN CLB_PAISES C ON C.CODIGO = P.CODPAIS ORDER BY P.CODPOSTAL, P.CODIGO");
}

QString countriesByName() { return QStringLiteral("SELECT CODIGO, DESIGNACAO FROM CLB_PAISES ORDER BY DESIGNACAO, CODIGO"); }

QString classifications(const QString &classTable)
{
    return QStringLiteral("SELECT CODIGO, DESIGNACAO, SIGLA FROM %1 ORDER BY CODIGO").arg(classTable);
}

QString paymentConditions() { return QStringLiteral("SELECT CODIGO, NRDIAS, DESCRI, PRCDESC FROM CNDPGT ORDER BY CODIGO"); }

QString banks() { return QStringLiteral("SELECT CODIGO, NOME, AGENCIA FROM BANCOS ORDER BY CODIGO"); }

QString shippingMethods() { return QStringLiteral("SELECT METEXPEDICAO FROM METEXPEDICAO ORDER BY METEXPEDICAO"); }

QString merchandiseDiscounts() { return QStringLiteral("SELECT CODIGO, DESCRI FROM DESCMERC ORDER BY CODIGO"); }

QString loadingPlaces() { return QStringLiteral("SELECT CODIGO, NOME, MORADA1, MORADA2 FROM LOCCARGA ORDER BY CODIGO"); }

QString vehicles() { return QStringLiteral("SELECT VIATURA, MARCA, MODELO FROM VIATURAS ORDER BY VIATURA"); }

QString vatCodes() { return QStringLiteral("SELECT CODIGO, PRCIVA FROM IVA ORDER BY CODIGO"); }

QString families() { return QStringLiteral("SELECT FAMILIA FROM FAMILIAS ORDER BY FAMILIA"); }

Read subFamiliesOf(const QString &family)
{
    return {QStringLiteral("SELECT FAMILIA, SUBFAMILIA FROM SUBFAMILIAS WHERE FAMILIA = :F ORDER BY SUBFAMILIA"),
            {{QStringLiteral(":F"), family}}};
}

Read deliveryPlacesOf(int customer)
{
    return {QStringLiteral("SELECT CODIGO, IDENTIFICACAO, MORADA1, MORADA2 FROM LOCDESCARGA WHERE CLINRO = :WCLI ORDER BY CODIGO"),
            {{QStringLiteral(":WCLI"), customer}}};
}

QString articles(ArticleOrder order)
{
    // Articles with the same bar code, or with none, follow each other by designation. An order
    // other than BarCode or Designation falls through to the code.
    const QString by = order == ArticleOrder::BarCode       ? QStringLiteral("CODBARRAS, DESIGNACAO")
                       : order == ArticleOrder::Designation ? QStringLiteral("DESIGNACAO")
                                                            : QStringLiteral("CODIGO");
    return QStringLiteral("SELECT CODIGO, DESIGNACAO, CODBARRAS FROM ARTIGOSCLS ORDER BY ") + by;
}

QString articleList(bool byName)
{
    return QStringLiteral("SELECT CODIGO, DESIGNACAO, TIPOARTIGO, FICTEC FROM ARTIGOSCLS ORDER BY ")
           + (byName ? QStringLiteral("DESIGNACAO, CODIGO") : QStringLiteral("CODIGO"));
}

QString articlesBySupplier()
{
    // NOME is taken from the condition row itself, not from the supplier table. Conditions whose
    // article is not in ARTIGOSCLS drop out through the join.
    return QStringLiteral("SELECT S.CODFORN, S.NOME, S.CODARTG, A.DESIGNACAO, A.CUSTOPADRAO, A.PRECOIVA1 "
                          "FROM STKARTGFORN S JOIN ARTIGOSCLS A ON A.CODIGO = S.CODARTG "
                          "ORDER BY A.DESIGNACAO, S.NOME, S.CODARTG, S.CODFORN");
}

Read articlesOfSupplier(int supplier, bool byName)
{
    // Only the sort columns, picked from two fixed texts, replace %1; the supplier number is bound
    // as :F.
    return {QStringLiteral("SELECT S.CODARTG, A.DESIGNACAO FROM STKARTGFORN S JOIN ARTIGOSCLS A ON A.CODIGO = S.CODARTG "
                           "WHERE S.CODFORN = :F ORDER BY %1")
                .arg(byName ? QStringLiteral("A.DESIGNACAO, S.CODARTG") : QStringLiteral("S.CODARTG")),
            {{QStringLiteral(":F"), supplier}}};
}

QString partiesByNumber(PartyKind k)
{
    return QStringLiteral("SELECT CODIGO, NOME, NIF FROM %1 ORDER BY CODIGO").arg(partyTable(k));
}

QString partiesByName(PartyKind k)
{
    // CODIGO keeps parties of the same name in a stable order.
    return QStringLiteral("SELECT CODIGO, NOME, NIF FROM %1 ORDER BY NOME, CODIGO").arg(partyTable(k));
}

QString allRows(const QString &table, const QString &orderBy)
{
    // Both arguments enter the SQL unescaped, so they must be fixed words of the program and not
    // typed text.
    return QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, orderBy);
}

QString deliveryPlacesRows() { return QStringLiteral("SELECT * FROM LOCDESCARGA WHERE CLINRO = :CLINRO ORDER BY CLINRO, CODIGO"); }

// The parameter name must stay the same as in deliveryPlacesRows, whose text the dataset has to
// carry.
void setDeliveryPlacesCustomer(Dataset &ds, int customer) { ds.setParam(QStringLiteral(":CLINRO"), customer); }

QString customersForPlaces() { return QStringLiteral("SELECT CODIGO, NOME, MORADA1, MORADA2, CODPOSTAL FROM CLIENTES ORDER BY CODIGO"); }

QString supplyConditionsRows() { return QStringLiteral("SELECT * FROM STKARTGFORN WHERE CODARTG = :CODARTG ORDER BY CODARTG, CODFORN"); }

// Pairs with supplyConditionsRows in the same way, through :CODARTG.
void setSupplyConditionsArticle(Dataset &ds, const QString &article) { ds.setParam(QStringLiteral(":CODARTG"), article); }

} // namespace rz::commercial::lookups
