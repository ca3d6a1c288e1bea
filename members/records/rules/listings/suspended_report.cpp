/*
 * Builds the statement, the bound values and the heading texts for the report of suspended
 * members. The year choice in the filter decides both which date conditions are written and which
 * values are bound, so sql and params switch on it in the same way. Groupings are translated into
 * those of the member listing, whose key, caption and text tables are reused; the statement must
 * therefore name its result columns as that listing does.
 */
#include "suspended_report.h"

#include "listing_query.h"
#include "platform/core/search.h"

namespace rz::members {

namespace {
// The member listing's grouping of the same name.
ListingSelection::Grouping listingGrouping(SuspendedFilter::Grouping g)
{
    // Translated by name, since the two enums need not share numbers: the listing also has
    // Situation, which has no counterpart here because every row of this report is suspended.
    switch (g) {
    case SuspendedFilter::Grouping::None: break;
    case SuspendedFilter::Grouping::Category: return ListingSelection::Grouping::Category;
    case SuspendedFilter::Grouping::Country: return ListingSelection::Grouping::Country;
    case SuspendedFilter::Grouping::District: return ListingSelection::Grouping::District;
    case SuspendedFilter::Grouping::Zone: return ListingSelection::Grouping::Zone;
    case SuspendedFilter::Grouping::AdmissionMode: return ListingSelection::Grouping::AdmissionMode;
    case SuspendedFilter::Grouping::PostalCode: return ListingSelection::Grouping::PostalCode;
    }
    return ListingSelection::Grouping::None;
}
} // namespace

QString SuspendedReport::sql(const SuspendedFilter &f)
{
    // The inner join keeps the member's own row, and only while its situation is SP. The K_
    // columns must cover every key a grouping can return. CODPOSTAL comes from the look-up table
    // and is empty when the code is not found there, while K_CODPOSTAL still holds the member's
    // own code.
    QString s = QStringLiteral(
        "SELECT DET.CODIGO AS CODIGO, DET.NOME AS NOMESOCIO, SOC.APELIDOFAMILIAR, CPOS.CODPOSTAL AS CODPOSTAL, CPOS.LOCALIDADE, "
        "CPOS.DIST_PROV_ESTADO, SOC.DATAADMISSAO, PAIS.SIGLA_NIF AS SIGLAPAIS, PAIS.DESIGNACAO AS PAISDESIGN, "
        "DIST.CODIGOAREA AS CODIGOAREA, CAREA.DESIGNACAO AS AREADESIGN, DIST.DESIGNACAO AS DISTDESIGN, "
        "ADM.DESIGNACAO AS MODO_ADMISSAO, CAT.DESIGNACAO AS CATEGORIA, DET.DATASIT, DET.SIT_DTLIMITE, SOC.TELEMOVEL, SOC.EMAIL, "
        "SOC.CAT_DTLIMITE, DIST.DESIGNACAO AS DISTRITO, SOC.TELEFONE, SOC.FAX, "
        // The codes the groups are sorted by, as result columns.
        "SOC.CATEGORIA AS K_CATEGORIA, SOC.SIGLAPAIS AS K_PAIS, DIST.SIGLA AS K_DIST, CAREA.CODIGO AS K_AREA, "
        "SOC.MODOADMISSAO AS K_MODO, SOC.CODPOSTAL AS K_CODPOSTAL, SOC.NOMESOCIO AS K_NOME "
        "FROM CLB_SOCIOS SOC "
        "INNER JOIN CLB_SOCIOSDET DET ON DET.CODIGO = SOC.CODIGO AND DET.TIPO = 'S' AND DET.DETAIL = 1 AND DET.SITUACAO = 'SP' "
        "LEFT JOIN CLB_CODPOSTAL CPOS ON CPOS.CODPOSTAL = SOC.CODPOSTAL "
        "LEFT JOIN CLB_ZONGEO CAREA ON CAREA.CODIGO = SOC.CODIGOAREA "
        "LEFT JOIN CLB_DIST_PROV_EST DIST ON CPOS.DIST_PROV_ESTADO = DIST.SIGLA AND DIST.CODIGOAREA = SOC.CODIGOAREA "
        "LEFT JOIN CLB_PAISES PAIS ON PAIS.SIGLA_NIF = SOC.SIGLAPAIS "
        "LEFT JOIN CLB_MODOSADMISSAO ADM ON ADM.SIGLA = SOC.MODOADMISSAO "
        "LEFT JOIN CLB_CATEGORIAS CAT ON CAT.SIGLA = SOC.CATEGORIA "
        "WHERE SOC.CODIGO BETWEEN :WSOCIONRO1 AND :WSOCIONRO2 AND ")
        + db::dialect::like(QStringLiteral("SOC.NOMESOCIO"), QStringLiteral(":WNOME"));
    switch (f.years) {
    case SuspendedFilter::Years::Current:
    case SuspendedFilter::Years::InYear:
        // Suspended during the year: started in or before it, ending in or after it.
        s += QStringLiteral(" AND DET.SIT_DTLIMITE >= :WANO1INI AND DET.DATASIT < :WANO1SEG");
        break;
    case SuspendedFilter::Years::Between:
        // Ending in the range of years.
        s += QStringLiteral(" AND DET.SIT_DTLIMITE >= :WANO1INI AND DET.SIT_DTLIMITE < :WANO2SEG");
        break;
    case SuspendedFilter::Years::All:
        break;
    }
    // CODIGO closes each order, so members with equal names or end dates still come out in a fixed
    // order.
    const QString last = f.order == SuspendedFilter::Order::Name      ? QStringLiteral("K_NOME, CODIGO")
                         : f.order == SuspendedFilter::Order::EndDate ? QStringLiteral("SIT_DTLIMITE, CODIGO")
                                                                      : QStringLiteral("CODIGO");
    // Grouped by country and ordered by name this gives "ORDER BY K_PAIS, K_NOME, CODIGO"; without
    // grouping the keys of the order stand alone.
    return s + QStringLiteral(" ORDER BY ") + ListingQuery::groupSortKeys(listingGrouping(f.grouping)) + last;
}

// Binds the placeholders sql writes for the same filter: two dates for a year or a range, none for
// All.
db::Params SuspendedReport::params(const SuspendedFilter &f)
{
    db::Params p{{QStringLiteral(":WSOCIONRO1"), f.from},
                 {QStringLiteral(":WSOCIONRO2"), f.to},
                 {QStringLiteral(":WNOME"), f.name.isEmpty() ? QStringLiteral("%") : db::dialect::likePattern(f.name)}};
    // Current takes the working year and ignores year1. Between reads its two years from the
    // filter directly, so this value serves the single-year cases.
    const int y1 = f.years == SuspendedFilter::Years::Current ? f.workingYear : f.year1;
    switch (f.years) {
    case SuspendedFilter::Years::Current:
    case SuspendedFilter::Years::InYear:
        p.push_back({QStringLiteral(":WANO1INI"), QDate(y1, 1, 1)});
        p.push_back({QStringLiteral(":WANO1SEG"), QDate(y1 + 1, 1, 1)});
        break;
    case SuspendedFilter::Years::Between:
        p.push_back({QStringLiteral(":WANO1INI"), QDate(f.year1, 1, 1)});
        // The first day after the last year, because the statement excludes this bound: 2022 binds
        // 2023-01-01.
        p.push_back({QStringLiteral(":WANO2SEG"), QDate(f.year2 + 1, 1, 1)});
        break;
    case SuspendedFilter::Years::All:
        break;
    }
    return p;
}

// Leaves *year untouched on a refusal. Unlike the listing's check, "0" is not treated as empty: it
// fails on its length and gets the message for an invalid year.
QString SuspendedReport::checkYear(const QString &text, int *year)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return tr("Insira o Ano");
    bool ok = false;
    const int y = t.toInt(&ok);
    if (!ok || t.size() != 4 || y < 1900)
        return tr("Insira um Ano Válido");
    *year = y;
    return {};
}

// The current year is named in words, without its number, and All has no suffix.
QString SuspendedReport::title(const SuspendedFilter &f)
{
    switch (f.years) {
    case SuspendedFilter::Years::Between:
        return QStringLiteral("Relatório de Sócios Suspensos  - Nos Anos de %1 a %2").arg(f.year1).arg(f.year2);
    case SuspendedFilter::Years::InYear:
        return QStringLiteral("Relatório de Sócios Suspensos  - No Ano de %1").arg(f.year1);
    case SuspendedFilter::Years::Current:
        return QStringLiteral("Relatório de Sócios Suspensos  - No Ano Corrente");
    case SuspendedFilter::Years::All:
        break;
    }
    return QStringLiteral("Relatório de Sócios Suspensos");
}

QString SuspendedReport::groupingText(SuspendedFilter::Grouping g)
{
    return ListingQuery::groupingText(listingGrouping(g));
}

QString SuspendedReport::orderText(SuspendedFilter::Order o)
{
    switch (o) {
    case SuspendedFilter::Order::Number: return QStringLiteral("Ordenação Numérica");
    case SuspendedFilter::Order::Name: return QStringLiteral("Ordenação Alfabética");
    case SuspendedFilter::Order::EndDate: return QStringLiteral("Ordenação por Data Termo");
    }
    // Reached just for a value outside the enum, since each order returns above.
    return {};
}

QString SuspendedReport::groupKeyField(SuspendedFilter::Grouping g)
{
    return ListingQuery::groupKeyField(listingGrouping(g));
}

// Names the column that captions a group, for example AREADESIGN for Zone, where groupKeyField
// gives the codes K_PAIS,K_AREA that the group breaks on.
QString SuspendedReport::groupField(SuspendedFilter::Grouping g)
{
    return ListingQuery::groupCaptionField(listingGrouping(g));
}

} // namespace rz::members
