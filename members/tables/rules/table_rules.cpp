#include "members/tables/rules/table_rules.h"

#include "platform/core/db.h"

namespace rz::members::reftables {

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

} // namespace rz::members::reftables
