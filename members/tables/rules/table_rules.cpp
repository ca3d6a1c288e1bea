/*
 * Builds the SQL texts and does the small reads behind the member reference-table screens, on the
 * club database. The functions whose names end in Sql only return text for the caller to run; the
 * others query at once with bound values. The texts without ORDER BY leave room for a print order
 * to be appended, and the ordered ones are built on them. An area's SIGLA holds its country's
 * SIGLA_NIF, and the joins from areas to CLB_PAISES depend on that.
 */
#include "members/tables/rules/table_rules.h"

#include "platform/core/db.h"
#include "shell/rules/data_modules.h"

#include <QSqlQuery>

namespace rz::members::reftables {

// The country is reached through the district's area, so a sigla repeated in two areas of one
// country is counted, while the same sigla in another country is not. excludeCode keeps the
// district being edited from counting as its own duplicate.
int countDistrictSigla(const QString &sigla, const QString &countrySigla, int excludeCode)
{
    return db::scalar(db::club(),
                      QStringLiteral("SELECT COUNT(*) AS CONTADOR FROM CLB_DIST_PROV_EST DIST "
                                     "JOIN CLB_ZONGEO AREA ON AREA.CODIGO = DIST.CODIGOAREA "
                                     "WHERE DIST.SIGLA = :WSIGLA AND AREA.SIGLA = :WSIGLAPAIS AND DIST.CODIGO <> :WCODIGO"),
                      {{QStringLiteral(":WSIGLA"), sigla},
                       {QStringLiteral(":WSIGLAPAIS"), countrySigla},
                       {QStringLiteral(":WCODIGO"), excludeCode}})
        .toInt();
}

QString countryName(const QString &siglaNif)
{
    return db::scalar(db::club(), QStringLiteral("SELECT DESIGNACAO FROM CLB_PAISES WHERE SIGLA_NIF = :WSIGLA"),
                      {{QStringLiteral(":WSIGLA"), siglaNif}})
        .toString()
        .trimmed();
}

QString codeTableSql(const QString &table)
{
    return codeTableBaseSql(table) + QStringLiteral(" ORDER BY CODIGO");
}

QString codeTableBaseSql(const QString &table)
{
    // A table name cannot be a bound parameter, so it is pasted into the text; that is why it must
    // be a fixed name.
    return QStringLiteral("SELECT * FROM %1").arg(table);
}

QString areasPrintBaseSql()
{
    // The left join keeps an area whose sigla matches no country, with PAISDESIGN null.
    return QStringLiteral("SELECT Z.CODIGO, Z.SIGLA, Z.DESIGNACAO, Z.CODPAIS, P.DESIGNACAO AS PAISDESIGN "
                          "FROM CLB_ZONGEO Z LEFT JOIN CLB_PAISES P ON P.SIGLA_NIF = Z.SIGLA");
}

QString districtsSql()
{
    return districtsBaseSql() + QStringLiteral(" ORDER BY DIST.CODIGO");
}

QString districtsBaseSql()
{
    return rz::shell::districtsJoinedSelect();
}

std::optional<Area> readArea(int code)
{
    QSqlQuery q = db::exec(db::club(), QStringLiteral("SELECT DESIGNACAO, SIGLA FROM CLB_ZONGEO WHERE CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), code}});
    if (!q.next())
        return std::nullopt;
    // Values are read by position, so the order in the SELECT (DESIGNACAO, then SIGLA) must stay
    // that of the members of Area.
    return Area{q.value(0).toString().trimmed(), q.value(1).toString().trimmed()};
}

QString postalCodesSql()
{
    return rz::shell::postalCodesJoinedSelect() + QStringLiteral(" ORDER BY PAIS.SIGLA_NIF, CPOS.CODPOSTAL");
}

QString postalCodesPrintSql(bool byLocality)
{
    return rz::shell::postalCodesJoinedSelect()
        + (byLocality ? QStringLiteral(" ORDER BY PAIS.SIGLA_NIF,CPOS.LOCALIDADE") : QStringLiteral(" ORDER BY PAIS.SIGLA_NIF,CPOS.CODPOSTAL"));
}

namespace {
// Ends in a space because callers append their WHERE or ORDER BY directly. CODPAIS is null when
// the area's sigla matches no country.
const QString DistrictsWithCountry = QStringLiteral(
    "SELECT DIST.SIGLA, DIST.DESIGNACAO, DIST.CODIGO, DIST.CODIGOAREA, AREA.SIGLA AS SIGLAPAIS, PAIS.CODIGO AS CODPAIS "
    "FROM CLB_DIST_PROV_EST DIST "
    "JOIN CLB_ZONGEO AREA ON AREA.CODIGO = DIST.CODIGOAREA "
    "LEFT JOIN CLB_PAISES PAIS ON PAIS.SIGLA_NIF = AREA.SIGLA ");
}

QString districtLookupSql()
{
    return DistrictsWithCountry + QStringLiteral("ORDER BY DIST.SIGLA");
}

QVector<QVariantMap> districtsOfSigla(const QString &sigla)
{
    QSqlQuery q = db::exec(db::club(), DistrictsWithCountry + QStringLiteral("WHERE DIST.SIGLA = :WSIGLA ORDER BY DIST.CODIGO"),
                           {{QStringLiteral(":WSIGLA"), sigla}});
    return db::rowMaps(q);
}

QString categoryLookupSql()
{
    return QStringLiteral("SELECT CODIGO, DESIGNACAO, SIGLA, LIMITE FROM CLB_CATEGORIAS ORDER BY CODIGO");
}

QString situationLookupSql()
{
    return QStringLiteral("SELECT CODIGO, DESIGNACAO, SIGLA FROM CLB_SITUACAO ORDER BY CODIGO");
}

QString memberPhotoFile(int socio)
{
    return db::scalar(db::club(),
                      QStringLiteral("SELECT FOTO FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO ORDER BY ORDENA, TIPO, DETAIL LIMIT 1"),
                      {{QStringLiteral(":WCODIGO"), socio}})
        .toString();
}

} // namespace rz::members::reftables
