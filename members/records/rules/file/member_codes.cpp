/*
 * Looks up the codes typed in the member file and supplies the SQL for their selection lists.
 * postalPlace() and read() trim the code first and return nullopt for an empty or unknown one, so
 * callers must test the result before using it. The lookup functions only return statement text,
 * which the caller runs.
 */
#include "member_codes.h"

#include "platform/core/db.h"

#include <QSqlQuery>

namespace rz::members {

std::optional<MemberCodes::PostalPlace> MemberCodes::postalPlace(const QSqlDatabase &db, const QString &code)
{
    const QString cp = code.trimmed();
    if (cp.isEmpty())
        return std::nullopt;
    // Several columns share the names SIGLA and DESIGNACAO, so the results are read by position
    // and the SELECT order must stay as it is. The LEFT joins let a postal code without district,
    // area or country still return its locality.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT P.LOCALIDADE, D.SIGLA, D.DESIGNACAO, Z.SIGLA, Z.DESIGNACAO, C.SIGLA_NIF, C.DESIGNACAO "
                                          "FROM CLB_CODPOSTAL P "
                                          "LEFT JOIN CLB_DIST_PROV_EST D ON D.SIGLA = P.DIST_PROV_ESTADO AND D.CODIGOAREA = P.CODIGOAREA "
                                          "LEFT JOIN CLB_ZONGEO Z ON Z.CODIGO = P.CODIGOAREA "
                                          "LEFT JOIN CLB_PAISES C ON C.CODIGO = P.CODPAIS WHERE P.CODPOSTAL = :WCODPOSTAL"),
                           {{QStringLiteral(":WCODPOSTAL"), cp}});
    if (!q.next())
        return std::nullopt;
    // Joins code and name with a blank. The outer trim drops that blank when one part is missing:
    // "PT" and "Portugal" give "PT Portugal", "PT" alone gives "PT", and two nulls give an empty
    // text.
    const auto pair = [&q](int sigla, int name) {
        return (q.value(sigla).toString().trimmed() + QLatin1Char(' ') + q.value(name).toString().trimmed()).trimmed();
    };
    return PostalPlace{q.value(0).toString().trimmed(), pair(1, 2), pair(3, 4), pair(5, 6)};
}

QString MemberCodes::postalLookupSql(bool byLocality)
{
    return byLocality ? QStringLiteral("SELECT CODPOSTAL, LOCALIDADE FROM CLB_CODPOSTAL ORDER BY LOCALIDADE, CODPOSTAL")
                      : QStringLiteral("SELECT CODPOSTAL, LOCALIDADE FROM CLB_CODPOSTAL ORDER BY CODPOSTAL");
}

// All tables go through the same steps: choose the statement, bind the trimmed key, read the
// designation, then the flag where there is one.
std::optional<MemberCodes::Code> MemberCodes::read(const QSqlDatabase &db, Table table, const QString &sigla)
{
    const QString key = sigla.trimmed();
    if (key.isEmpty())
        return std::nullopt;
    QString sql;
    // Each statement uses the placeholder :WSIGLA and puts DESIGNACAO first, because the code
    // after the switch relies on both. A new table has to follow the same pattern.
    switch (table) {
    case Table::Category:
        sql = QStringLiteral("SELECT DESIGNACAO, LIMITE FROM CLB_CATEGORIAS WHERE SIGLA = :WSIGLA");
        break;
    case Table::AdmissionMode:
        sql = QStringLiteral("SELECT DESIGNACAO, OBRIGA_SOCIO FROM CLB_MODOSADMISSAO WHERE SIGLA = :WSIGLA");
        break;
    case Table::Situation:
        sql = QStringLiteral("SELECT DESIGNACAO, LIMITE FROM CLB_SITUACAO WHERE SIGLA = :WSIGLA");
        break;
    case Table::SocialBody:
        sql = QStringLiteral("SELECT DESIGNACAO FROM CLB_ORGAOSSOCIAIS WHERE SIGLA = :WSIGLA");
        break;
    case Table::Country:
        // Countries are found by SIGLA_NIF, the column that lookupSql() also lists for them.
        sql = QStringLiteral("SELECT DESIGNACAO FROM CLB_PAISES WHERE SIGLA_NIF = :WSIGLA");
        break;
    }
    QSqlQuery q = db::exec(db, sql, {{QStringLiteral(":WSIGLA"), key}});
    if (!q.next())
        return std::nullopt;
    Code c;
    c.designacao = q.value(0).toString().trimmed();
    // The second column, where the table has one, is the flag.
    const auto flagged = [&q] { return q.value(1).toString().trimmed() == QLatin1String("S"); };
    // Social bodies and countries select a single column, so flagged() must not be called for
    // them; their flags keep the defaults of Code.
    if (table == Table::AdmissionMode)
        c.proposerRequired = flagged();
    else if (table == Table::Category || table == Table::Situation)
        c.limited = flagged();
    return c;
}

// The first column is the key that read() expects, so a value picked from the list can be passed
// straight to it.
QString MemberCodes::lookupSql(Table table)
{
    switch (table) {
    case Table::Category:
        return QStringLiteral("SELECT SIGLA, DESIGNACAO FROM CLB_CATEGORIAS ORDER BY SIGLA");
    case Table::AdmissionMode:
        return QStringLiteral("SELECT SIGLA, DESIGNACAO FROM CLB_MODOSADMISSAO ORDER BY SIGLA");
    case Table::Situation:
        return QStringLiteral("SELECT SIGLA, DESIGNACAO FROM CLB_SITUACAO ORDER BY SIGLA");
    case Table::SocialBody:
        return QStringLiteral("SELECT SIGLA, DESIGNACAO FROM CLB_ORGAOSSOCIAIS ORDER BY SIGLA");
    case Table::Country:
        return QStringLiteral("SELECT SIGLA_NIF, DESIGNACAO FROM CLB_PAISES ORDER BY SIGLA_NIF");
    }
    return {};
}

} // namespace rz::members
