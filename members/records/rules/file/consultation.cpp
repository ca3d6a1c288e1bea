/*
 * Builds the SQL text and parameters of the member list, and runs the queries for family rows and
 * for the printed member sheet. sql() and params() take the same filter and make the same choices,
 * so a caller passes one unchanged filter to both and runs the statement with those parameters.
 * MemberSheetData::load() works in three steps, each fed by the one before: the member with its
 * own row, the family rows chosen by that row's ACTIVO, and the mandates of each family row. The
 * caption functions turn the filter's choices into translated text.
 */
#include "consultation.h"

#include <QSqlQuery>

#include "platform/core/search.h"

namespace rz::members {

namespace {
// Decides whether a text filter adds a condition at all. sql() and params() both ask it, which
// keeps placeholders and values in step: a placeholder without its value, or the reverse, would
// break the statement.
bool matchesAll(const QString &pattern)
{
    return pattern.isEmpty() || pattern == QLatin1String("%");
}

} // namespace

// The CODIGO range is part of each statement; the other conditions are appended with AND, so their
// order does not matter, but ORDER BY has to come last.
QString MemberConsultation::sql(const ConsultationFilter &f)
{
    // The postal and district joins are LEFT joins, so a member with an unknown postal code stays
    // in the list with empty columns. The subquery ties the suspension to the highest DETAIL: with
    // suspended rows 1 and 2 only row 2 is joined, and the member is not listed twice.
    QString s = QStringLiteral(
        "SELECT SOC.CODIGO, SOC.NOMESOCIO, SOC.APELIDOFAMILIAR, SOC.MORADA, SOC.MORADA1, SOC.CODPOSTAL, "
        "DIST.DESIGNACAO AS DISTRITO, SOC.TELEFONE, SOC.TELEMOVEL, SOC.EMAIL, SOC.DATAADMISSAO, SOC.MODOADMISSAO, "
        "SOC.ADMITIDOPOR, SOC.CATEGORIA, SOC.CAT_DTLIMITE, SOC.ACTIVO, CPOS.LOCALIDADE, "
        "CASE WHEN SP.CODIGO IS NULL THEN '' ELSE 'Sim' END AS SUSPENSO, SP.DATASIT AS DATASIT, "
        "SP.SIT_DTLIMITE AS DTLIMITE "
        "FROM CLB_SOCIOS SOC "
        "LEFT JOIN CLB_CODPOSTAL CPOS ON CPOS.CODPOSTAL = SOC.CODPOSTAL "
        "LEFT JOIN CLB_DIST_PROV_EST DIST ON DIST.SIGLA = CPOS.DIST_PROV_ESTADO AND DIST.CODIGOAREA = CPOS.CODIGOAREA "
        "LEFT JOIN CLB_SOCIOSDET SP ON SP.CODIGO = SOC.CODIGO AND SP.TIPO = 'S' AND SP.SITUACAO = 'SP' AND SP.DETAIL = "
        "(SELECT MAX(X.DETAIL) FROM CLB_SOCIOSDET X WHERE X.CODIGO = SOC.CODIGO AND X.TIPO = 'S' AND X.SITUACAO = 'SP') "
        "WHERE SOC.CODIGO >= :WCODIGO1 AND SOC.CODIGO <= :WCODIGO2");
    if (!matchesAll(f.surname))
        s += QStringLiteral(" AND ") + db::dialect::like(QStringLiteral("SOC.APELIDOFAMILIAR"), QStringLiteral(":WAPELIDO"));
    if (!matchesAll(f.name))
        s += QStringLiteral(" AND ") + db::dialect::like(QStringLiteral("SOC.NOMESOCIO"), QStringLiteral(":WNOME"));
    // EXISTS rather than a join keeps one line per member: three family rows that match the
    // pattern still give a single result.
    if (!matchesAll(f.family))
        s += QStringLiteral(" AND EXISTS (SELECT 1 FROM CLB_SOCIOSDET DET1 WHERE DET1.CODIGO = SOC.CODIGO AND ")
             + db::dialect::like(QStringLiteral("DET1.NOME"), QStringLiteral(":WAGREGA")) + QLatin1Char(')');
    // Situation::All adds nothing here. A member whose ACTIVO is null meets neither comparison and
    // so shows up only under All.
    if (f.situation == ConsultationFilter::Situation::Active)
        s += QStringLiteral(" AND SOC.ACTIVO = 'S'");
    else if (f.situation == ConsultationFilter::Situation::Inactive)
        s += QStringLiteral(" AND SOC.ACTIVO = 'N'");
    switch (f.order) {
    case ConsultationFilter::Order::Number: s += QStringLiteral(" ORDER BY SOC.CODIGO"); break;
    // DISTRITO is the alias of the joined designation, so the sort follows the district's name and
    // not its code.
    case ConsultationFilter::Order::District: s += QStringLiteral(" ORDER BY DISTRITO, SOC.CODIGO"); break;
    case ConsultationFilter::Order::Name: s += QStringLiteral(" ORDER BY SOC.NOMESOCIO, SOC.CODIGO"); break;
    case ConsultationFilter::Order::Admission: s += QStringLiteral(" ORDER BY SOC.DATAADMISSAO, SOC.CODIGO"); break;
    }
    return s;
}

// Must be given the filter that sql() got. The surname, name and family values appear only under
// the same tests as their conditions there.
db::Params MemberConsultation::params(const ConsultationFilter &f)
{
    // Both ends of the range are inclusive: from 100 to 100 selects just member 100.
    db::Params p{{QStringLiteral(":WCODIGO1"), f.from}, {QStringLiteral(":WCODIGO2"), f.to}};
    if (!matchesAll(f.surname))
        p.push_back({QStringLiteral(":WAPELIDO"), db::dialect::likePattern(f.surname)});
    if (!matchesAll(f.name))
        p.push_back({QStringLiteral(":WNOME"), db::dialect::likePattern(f.name)});
    if (!matchesAll(f.family))
        p.push_back({QStringLiteral(":WAGREGA"), db::dialect::likePattern(f.family)});
    return p;
}

QString MemberConsultation::familySql()
{
    // ORDENA puts S 1 first, then the C rows, then the F rows. The C rows share ORDENA 2, so TIPO
    // and DETAIL are needed to fix their order.
    return QStringLiteral("SELECT * FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO ORDER BY CODIGO, ORDENA, TIPO, DETAIL");
}

QVector<QVariantMap> MemberConsultation::family(const QSqlDatabase &db, int codigo)
{
    QSqlQuery q = db::exec(db, familySql(), {{QStringLiteral(":WCODIGO"), codigo}});
    return db::rowMaps(q);
}

QString MemberConsultation::membersLookupSql(bool byName)
{
    // The two forms swap the columns as well as the order, so code that reads them by position has
    // to know which one it asked for.
    return byName ? QStringLiteral("SELECT NOMESOCIO, CODIGO FROM CLB_SOCIOS ORDER BY NOMESOCIO, CODIGO")
                  : QStringLiteral("SELECT CODIGO, NOMESOCIO FROM CLB_SOCIOS ORDER BY CODIGO");
}

QString MemberConsultation::orderCaption(ConsultationFilter::Order o)
{
    switch (o) {
    case ConsultationFilter::Order::Number: return tr("Ordenado por Nº Sócio");
    case ConsultationFilter::Order::District: return tr("Ordenado por Distrito");
    case ConsultationFilter::Order::Name: return tr("Ordenado por Nome do Sócio");
    case ConsultationFilter::Order::Admission: return tr("Ordenado por Data de Admissão");
    }
    // Reached only with a value outside the enumerators; the caption is then empty.
    return {};
}

QString MemberConsultation::situationCaption(ConsultationFilter::Situation s)
{
    switch (s) {
    case ConsultationFilter::Situation::Active: return tr("Sócios Activos");
    case ConsultationFilter::Situation::Inactive: return tr("Sócios Inactivos");
    case ConsultationFilter::Situation::All: return tr("Activos/Inactivos");
    }
    return {};
}

MemberSheetData::Header MemberSheetData::header(const QSqlDatabase &generalDb)
{
    QSqlQuery q = db::exec(generalDb, QStringLiteral("SELECT WEBPAGE, EMAIL, PATHFOTOSLOGO FROM EMPRESAS WHERE EMPNRO = 1"));
    if (!q.next())
        return {};
    // The values fill web, mail and logo by position, so the SELECT list and the fields of Header
    // must keep the same order.
    return {q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed()};
}

// Gives found = false and empty data when the first query has no row. Callers test found before
// using member.
MemberSheetData MemberSheetData::load(const QSqlDatabase &db, int codigo)
{
    MemberSheetData d;
    const db::Params key{{QStringLiteral(":WSOCIONRO"), codigo}};
    {
        // The inner join to DET makes the own row S 1 a condition: a member without it is not
        // found, even if CLB_SOCIOS has the number. The name and ACTIVO come from that row, not
        // from CLB_SOCIOS, while the LEFT joins let unknown codes through with empty designations.
        QSqlQuery q = db::exec(
            db,
            QStringLiteral(
                "SELECT SOC.CODIGO, DET.NOME AS NOMESOCIO, SOC.APELIDOFAMILIAR, SOC.MORADA, SOC.MORADA1, "
                "SOC.DATAADMISSAO, SOC.TELEMOVEL, SOC.EMAIL, SOC.TELEFONE, SOC.FAX, SOC.OBSERVACOES, SOC.CAT_DTLIMITE, "
                "SOC.CODPOSTAL, CPOS.LOCALIDADE, CPOS.DIST_PROV_ESTADO, PAIS.SIGLA_NIF AS SIGLAPAIS, "
                "PAIS.DESIGNACAO AS PAISDESIGN, CAREA.DESIGNACAO AS AREADESIGN, DIST.DESIGNACAO AS DISTDESIGN, "
                "ADM.DESIGNACAO AS MODO_ADMISSAO, CAT.DESIGNACAO AS CATEGORIA, SIT.DESIGNACAO AS SITUACAO, "
                "ORG.DESIGNACAO AS ORGAOS_SOCIAIS, PAIS1.DESIGNACAO AS NACIONALIDADE, DET.ACTIVO, DET.DATASIT, "
                "DET.SIT_DTLIMITE, DET.DATANASC, DET.PROFISSAO, DET.SEXO, DET.NATURALDE, DET.BI_NRO, DET.NIF, "
                "DET.OS_INICIOMANDATO, DET.OS_FIMMANDATO, SOC1.NOMESOCIO AS ADMITIDOPOR "
                "FROM CLB_SOCIOS SOC "
                "JOIN CLB_SOCIOSDET DET ON DET.CODIGO = SOC.CODIGO AND DET.TIPO = 'S' AND DET.DETAIL = 1 "
                "LEFT JOIN CLB_SOCIOS SOC1 ON SOC1.CODIGO = SOC.ADMITIDOPOR "
                "LEFT JOIN CLB_CODPOSTAL CPOS ON CPOS.CODPOSTAL = SOC.CODPOSTAL "
                "LEFT JOIN CLB_ZONGEO CAREA ON CAREA.CODIGO = SOC.CODIGOAREA "
                "LEFT JOIN CLB_DIST_PROV_EST DIST ON DIST.SIGLA = CPOS.DIST_PROV_ESTADO AND DIST.CODIGOAREA = SOC.CODIGOAREA "
                "LEFT JOIN CLB_PAISES PAIS ON PAIS.SIGLA_NIF = SOC.SIGLAPAIS "
                "LEFT JOIN CLB_PAISES PAIS1 ON PAIS1.SIGLA_NIF = DET.PAIS "
                "LEFT JOIN CLB_MODOSADMISSAO ADM ON ADM.SIGLA = SOC.MODOADMISSAO "
                "LEFT JOIN CLB_CATEGORIAS CAT ON CAT.SIGLA = SOC.CATEGORIA "
                "LEFT JOIN CLB_SITUACAO SIT ON SIT.SIGLA = DET.SITUACAO "
                "LEFT JOIN CLB_ORGAOSSOCIAIS ORG ON ORG.SIGLA = DET.ORGAOSSOCIAIS "
                "WHERE SOC.CODIGO = :WSOCIONRO"),
            key);
        if (!q.next())
            return d;
        // Has to be filled before the family query, which binds ACTIVO from this map.
        d.member = db::rowMap(q);
        d.found = true;
    }
    // Family rows of the own row's active state; a row whose nationality is unknown is listed too.
    QSqlQuery q = db::exec(
        db,
        QStringLiteral("SELECT DET.TIPO, DET.DETAIL, DET.ORDENA, DET.CODIGO, DET.NOME, SIT.DESIGNACAO AS SITUACAO, "
                       "ORG.DESIGNACAO AS ORGAOS_SOCIAIS, DET.DATASIT, DET.SIT_DTLIMITE, DET.DATANASC, DET.PROFISSAO, "
                       "DET.TELEMOVEL, DET.EMAIL, DET.SEXO, DET.NATURALDE, DET.BI_NRO, DET.NIF, DET.OS_INICIOMANDATO, "
                       "DET.OS_FIMMANDATO, PAIS.DESIGNACAO AS NACIONALIDADE, DET.ACTIVO, DET.OBSERV1, DET.OBSERV2, "
                       "DET.OBSERV3 FROM CLB_SOCIOSDET DET "
                       "LEFT JOIN CLB_PAISES PAIS ON PAIS.SIGLA_NIF = DET.PAIS "
                       "LEFT JOIN CLB_SITUACAO SIT ON SIT.SIGLA = DET.SITUACAO "
                       "LEFT JOIN CLB_ORGAOSSOCIAIS ORG ON ORG.SIGLA = DET.ORGAOSSOCIAIS "
                       "WHERE DET.CODIGO = :WSOCIONRO AND DET.ACTIVO = :WACTIVO "
                       "ORDER BY DET.ORDENA, DET.TIPO, DET.DETAIL"),
        {{QStringLiteral(":WSOCIONRO"), codigo}, {QStringLiteral(":WACTIVO"), d.member.value(QStringLiteral("ACTIVO"))}});
    // The rows are collected first with empty mandate lists. The next loop then holds references
    // into a vector that no longer grows.
    while (q.next())
        d.family.append({db::rowMap(q), {}});
    for (Family &f : d.family) {
        // One query per family row. SOC_DETAIL points to the family row's DETAIL, while the
        // table's own DETAIL only orders the mandates within that row.
        QSqlQuery m = db::exec(db,
                               QStringLiteral("SELECT DESIGNACAO, OS_INICIOMANDATO, OS_FIMMANDATO FROM CLB_SOCIOS_OS "
                                              "WHERE CODIGO = :WCODIGO AND TIPO = :WTIPO AND SOC_DETAIL = :WDETAIL ORDER BY DETAIL"),
                               {{QStringLiteral(":WCODIGO"), codigo},
                                {QStringLiteral(":WTIPO"), f.row.value(QStringLiteral("TIPO")).toString().trimmed()},
                                {QStringLiteral(":WDETAIL"), f.row.value(QStringLiteral("DETAIL"))}});
        while (m.next())
            f.mandates.append(db::rowMap(m));
    }
    return d;
}

} // namespace rz::members
