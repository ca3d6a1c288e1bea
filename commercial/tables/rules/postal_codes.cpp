/*
 * Resolves a postal code in two queries, first the code with its area and country, then the
 * district by its short code, and records each outcome in PostalInfo so that an unknown code can
 * be told from one without a district.
 */
#include "postal_codes.h"

#include "platform/core/db.h"

#include <QCoreApplication>

namespace rz::commercial {

PostalInfo lookupPostalCode(const QString &code)
{
    PostalInfo p;
    if (code.isEmpty())
        return p;
    // These are inner joins: a code whose area or country row is missing counts as not found.
    QSqlQuery q = db::exec(db::club(),
                           QStringLiteral("SELECT P.LOCALIDADE, P.DIST_PROV_ESTADO, Z.CODIGO, Z.DESIGNACAO, C.SIGLA_NIF, C.DESIGNACAO "
                                          "FROM CLB_CODPOSTAL P JOIN CLB_ZONGEO Z ON Z.CODIGO = P.CODIGOAREA "
                                          "JOIN CLB_PAISES C ON C.CODIGO = P.CODPAIS WHERE P.CODPOSTAL = :WCODPOSTAL"),
                           {{QStringLiteral(":WCODPOSTAL"), code}});
    if (!q.next())
        return p;
    p.exists = true;
    p.localidade = q.value(0).toString().trimmed();
    p.siglaDistrito = q.value(1).toString().trimmed();
    p.codArea = q.value(2).toInt();
    p.area = q.value(3).toString().trimmed();
    p.siglaPais = q.value(4).toString().trimmed();
    p.pais = q.value(5).toString().trimmed();
    // If several districts share the SIGLA, the lowest CODIGO wins; with none, exists stays true
    // but found() is false.
    QSqlQuery d = db::exec(db::club(), QStringLiteral("SELECT DESIGNACAO FROM CLB_DIST_PROV_EST WHERE SIGLA = :WSIGLA ORDER BY CODIGO"),
                           {{QStringLiteral(":WSIGLA"), q.value(1).toString()}});
    if (d.next()) {
        p.districtFound = true;
        p.distrito = d.value(0).toString().trimmed();
    }
    return p;
}

QString postalNotFoundMessage()
{
    return QCoreApplication::translate("CommercialPostal", "Código Postal Inexistente ... <Enter>");
}

} // namespace rz::commercial
