/*
 * Turns a ListingSelection into one SELECT with bound values, reads its rows, and words the same
 * selection for the head of printed lists. The column table decides what is selected, and the
 * expressions selected decide which look-up tables are joined. The statement's text and its
 * parameters are built by separate methods that test the same conditions, so a condition changed
 * in one must be changed in the other. Reading the rows also needs the sort columns' positions, so
 * the order of the selected columns matters as well. Related family rows and mandates are read by
 * statements of their own, over the number range alone.
 */
#include "listing_query.h"

#include "platform/core/block_read.h"
#include "platform/core/dates.h"
#include "platform/core/search.h"
#include "platform/core/sql_values.h"

namespace rz::members {

// The index is the Situation enum's value, so 2 (SP) gives "SP"; a number outside the enum gives a
// null string. OU stands for whatever the seven codes leave out, so the query tests it by
// exclusion and binds nothing for it.
QString ListingSelection::situationCode(int s)
{
    static const char *const codes[] = {"SC", "RD", "SP", "EX", "FL", "EP", "DM", ""};
    return s >= 0 && s < SituationCount ? QString::fromLatin1(codes[s]) : QString();
}

// The index is the number in the :WCATn placeholder, and categoriesText lists its captions in this
// same order. A number out of range gives a null string.
QString ListingSelection::categoryCode(int c)
{
    static const char *const codes[] = {"HN", "BN", "FD", "EF", "EV", "AU"};
    return c >= 0 && c < CategoryCount ? QString::fromLatin1(codes[c]) : QString();
}

ListingSelection ListingSelection::defaults(const QDate &workingDate)
{
    // The rest keeps the struct's own initial values: active members, no box checked, mode All.
    // The four dates therefore filter nothing until the mode is set to Dates.
    ListingSelection s;
    s.adm1 = workingDate.addDays(-36550);
    s.adm2 = workingDate;
    s.birth1 = workingDate.addDays(-36500);
    s.birth2 = workingDate;
    return s;
}

namespace {
// A second year of 0 means a single year: (1990, 0) gives 1990, (1990, 1995) gives 1995.
int yearTo(int first, int second)
{
    return second ? second : first;
}
} // namespace

namespace {
// The listing's result columns: name and the expression it is read from.
struct ResultColumn {
    // The name becomes the result column's alias and the block's field name. The table alias
    // written in the expression is what makes the query join that table.
    const char *name, *expr;
};
// Statement and block follow this order. An expression must have its look-up alias at its start or
// straight after an opening bracket, as in COALESCE(CPOS.CODPOSTAL, ...), or the join is not
// added. That COALESCE falls back to the member's own postal code when the look-up has no row for
// it.
constexpr ResultColumn kColumns[] = {
    {"CODIGO", "DET.CODIGO"}, {"TIPO", "DET.TIPO"}, {"DETAIL", "DET.DETAIL"}, {"NOMESOCIO", "DET.NOME"},
    {"APELIDOFAMILIAR", "SOC.APELIDOFAMILIAR"}, {"MORADA", "SOC.MORADA"}, {"MORADA1", "SOC.MORADA1"},
    {"CODPOSTAL", "COALESCE(CPOS.CODPOSTAL, SOC.CODPOSTAL)"}, {"LOCALIDADE", "CPOS.LOCALIDADE"},
    {"DIST_PROV_ESTADO", "CPOS.DIST_PROV_ESTADO"}, {"DATAADMISSAO", "SOC.DATAADMISSAO"}, {"SIGLAPAIS", "PAIS.SIGLA_NIF"},
    {"PAISDESIGN", "PAIS.DESIGNACAO"}, {"CODIGOAREA", "DIST.CODIGOAREA"}, {"AREADESIGN", "CAREA.DESIGNACAO"},
    {"DISTDESIGN", "DIST.DESIGNACAO"}, {"MODO_ADMISSAO", "ADM.DESIGNACAO"}, {"CATEGORIA", "CAT.DESIGNACAO"},
    {"SITUACAO", "SIT.DESIGNACAO"}, {"ACTIVO", "DET.ACTIVO"}, {"ORGAOS_SOCIAIS", "ORG.DESIGNACAO"}, {"DATASIT", "DET.DATASIT"},
    {"SIT_DTLIMITE", "DET.SIT_DTLIMITE"}, {"DATANASC", "DET.DATANASC"}, {"PROFISSAO", "DET.PROFISSAO"},
    {"TELEMOVEL", "SOC.TELEMOVEL"}, {"EMAIL", "SOC.EMAIL"}, {"SEXO", "DET.SEXO"}, {"NATURALDE", "DET.NATURALDE"},
    {"BI_NRO", "DET.BI_NRO"}, {"NIF", "DET.NIF"}, {"OS_INICIOMANDATO", "DET.OS_INICIOMANDATO"},
    {"OS_FIMMANDATO", "DET.OS_FIMMANDATO"}, {"OBSERVACOES", "SOC.OBSERVACOES"}, {"ADMITIDOPOR", "SOC1.NOMESOCIO"},
    {"CAT_DTLIMITE", "SOC.CAT_DTLIMITE"}, {"NACIONALIDADE", "PAIS1.DESIGNACAO"}, {"DISTRITO", "DIST.DESIGNACAO"},
    {"TELEFONE", "SOC.TELEFONE"}, {"FAX", "SOC.FAX"}, {"CODIGO_ANTIGO", "SOC.CODIGO_ANTIGO"},
    // The codes the rows are sorted and grouped by.
    {"K_CATEGORIA", "SOC.CATEGORIA"}, {"K_SITUACAO", "DET.SITUACAO"}, {"K_PAIS", "SOC.SIGLAPAIS"}, {"K_DIST", "DIST.SIGLA"},
    {"K_AREA", "CAREA.CODIGO"}, {"K_MODO", "SOC.MODOADMISSAO"}, {"K_CODPOSTAL", "SOC.CODPOSTAL"}, {"K_NOME", "SOC.NOMESOCIO"},
};
} // namespace

namespace {
// The name the rows are sorted by, when the columns asked leave it out: read last, for the order
// alone (a print never shows it, and it is copied nowhere).
bool nameForOrderAlone(const ListingSelection &s, const QStringList &columns)
{
    // With no columns named everything is read, K_NOME included, so nothing has to be added.
    // readColumns and rows both ask this question and must get the same answer, since one adds the
    // column and the other takes it off.
    return s.order == ListingSelection::Order::Name && !columns.isEmpty() && !columns.contains(QLatin1String("K_NOME"));
}

// The result columns a listing reads, in the order of kColumns: the key and the codes of the
// grouping always, the rest as asked (every one when none is named); then the name sorted by where
// it is read for the order alone.
QVector<const ResultColumn *> readColumns(const ListingSelection &s, const QStringList &columns)
{
    // "K_PAIS,K_DIST" gives two keys. Skipping empty parts makes the list empty, not a list of one
    // empty name, when there is no grouping.
    const QStringList keys = ListingQuery::groupKeyField(s.grouping).split(QLatin1Char(','), Qt::SkipEmptyParts);
    QVector<const ResultColumn *> out;
    const ResultColumn *name = nullptr;
    for (const ResultColumn &c : kColumns) {
        const QLatin1String n(c.name);
        // Remembered whether or not the column is selected below, so that it can be added after
        // the loop.
        if (n == QLatin1String("K_NOME"))
            name = &c;
        // These three are the last sort keys of every listing, and the grouping's codes are the
        // first. Left out, they would be missing from the result when the ORDER BY names them and
        // when rows looks up their positions.
        const bool always = n == QLatin1String("CODIGO") || n == QLatin1String("TIPO") || n == QLatin1String("DETAIL") || keys.contains(n);
        // Asking for EMAIL, grouped by country and ordered by name, reads CODIGO, TIPO, DETAIL,
        // EMAIL, K_PAIS and then K_NOME. A name that is not in the table is passed over without
        // notice.
        if (columns.isEmpty() || always || columns.contains(n))
            out << &c;
    }
    // It has to be the last column, because rows leaves it out of the block by dropping the last
    // name.
    if (nameForOrderAlone(s, columns))
        out << name;
    return out;
}
} // namespace

namespace {
// The listing's statement without its order.
QString unorderedSql(const ListingSelection &s, ListingQuery::Use use, const QStringList &columns)
{
    QStringList select;
    QString read;   // the expressions read, to join the tables they name alone
    for (const ResultColumn *c : readColumns(s, columns)) {
        select << QStringLiteral("%1 AS %2").arg(QLatin1String(c->expr), QLatin1String(c->name));
        // The space put before each expression marks where an alias begins, so that a search for
        // one alias does not hit the tail of a longer word.
        read += QLatin1Char(' ') + QLatin1String(c->expr);
    }
    QString q = QStringLiteral("SELECT ") + select.join(QStringLiteral(", "))
                + QStringLiteral(" FROM CLB_SOCIOS SOC INNER JOIN CLB_SOCIOSDET DET ON DET.CODIGO = SOC.CODIGO");
    // These tests sit in the ON clause of an inner join, so they filter rows just as a WHERE
    // would. Family adds no test, so the member's own row is listed along with the spouse and the
    // children.
    switch (s.members) {
    case ListingSelection::Members::Members: q += QStringLiteral(" AND DET.TIPO = 'S' AND DET.DETAIL = 1"); break;
    case ListingSelection::Members::Spouses: q += QStringLiteral(" AND DET.TIPO = 'C'"); break;
    case ListingSelection::Members::Children: q += QStringLiteral(" AND DET.TIPO = 'F'"); break;
    case ListingSelection::Members::Family: break;
    }
    // The look-up tables of the columns read (each joined on its code, at most one row). The
    // districts are found by the postal code's.
    static const struct {
        // The order of the entries counts: the join of DIST refers to CPOS, so CPOS must stand
        // before it. They are left joins, so a row whose code is not found stays in the listing
        // with empty look-up columns.
        const char *alias, *join;
    } lookups[] = {
        {"SOC1", " LEFT JOIN CLB_SOCIOS SOC1 ON SOC1.CODIGO = SOC.ADMITIDOPOR"},
        {"CPOS", " LEFT JOIN CLB_CODPOSTAL CPOS ON CPOS.CODPOSTAL = SOC.CODPOSTAL"},
        {"CAREA", " LEFT JOIN CLB_ZONGEO CAREA ON CAREA.CODIGO = SOC.CODIGOAREA"},
        {"DIST", " LEFT JOIN CLB_DIST_PROV_EST DIST ON CPOS.DIST_PROV_ESTADO = DIST.SIGLA AND DIST.CODIGOAREA = SOC.CODIGOAREA"},
        {"PAIS", " LEFT JOIN CLB_PAISES PAIS ON PAIS.SIGLA_NIF = SOC.SIGLAPAIS"},
        {"PAIS1", " LEFT JOIN CLB_PAISES PAIS1 ON PAIS1.SIGLA_NIF = DET.PAIS"},
        {"ADM", " LEFT JOIN CLB_MODOSADMISSAO ADM ON ADM.SIGLA = SOC.MODOADMISSAO"},
        {"CAT", " LEFT JOIN CLB_CATEGORIAS CAT ON CAT.SIGLA = SOC.CATEGORIA"},
        {"SIT", " LEFT JOIN CLB_SITUACAO SIT ON SIT.SIGLA = DET.SITUACAO"},
        {"ORG", " LEFT JOIN CLB_ORGAOSSOCIAIS ORG ON ORG.SIGLA = DET.ORGAOSSOCIAIS"},
    };
    // An alias counts as used when it follows a space or an opening bracket and is followed by a
    // dot. The dot keeps PAIS apart from PAIS1, and the leading character keeps DIST apart from
    // the column CPOS.DIST_PROV_ESTADO.
    const auto names = [&read](const char *alias) { return read.contains(QLatin1Char(' ') + QLatin1String(alias) + QLatin1Char('.'))
                                                        || read.contains(QLatin1Char('(') + QLatin1String(alias) + QLatin1Char('.')); };
    // Asking for DISTDESIGN alone reads nothing from CPOS, yet the join of DIST needs it, so DIST
    // brings CPOS in too.
    for (const auto &l : lookups)
        if (names(l.alias) || (QLatin1String(l.alias) == QLatin1String("CPOS") && names("DIST")))
            q += QLatin1String(l.join);
    // Number and name are tested on the member, not on the family row: with Spouses, the pattern
    // is matched against the member's name although the NOMESOCIO column shows the spouse's. Both
    // ends of the number range are included.
    q += QStringLiteral(
        " WHERE SOC.CODIGO BETWEEN :WSOCIONRO1 AND :WSOCIONRO2 AND ")
         + db::dialect::like(QStringLiteral("SOC.NOMESOCIO"), QStringLiteral(":WNOME"));

    // Boxes 0 and 3 give "SOC.CATEGORIA = :WCAT0 OR SOC.CATEGORIA = :WCAT3". The brackets added
    // below keep the ORs from loosening the other conditions. With no box checked there is no
    // condition, so every category is listed.
    QStringList cats;
    for (int c = 0; c < ListingSelection::CategoryCount; ++c)
        if (s.categories[c])
            cats << QStringLiteral("SOC.CATEGORIA = :WCAT%1").arg(c);
    if (!cats.isEmpty())
        q += QStringLiteral(" AND (") + cats.join(QStringLiteral(" OR ")) + QLatin1Char(')');

    QStringList sits;
    const bool attendance = use == ListingQuery::Use::Attendance;
    // Relies on the enum's order: EX and all that follow it, OU included, are the situations of
    // inactive members. A new situation must be placed on the right side of EX.
    const auto inactive = [](int i) { return i >= ListingSelection::EX; };
    // OU has no code to compare with, so it excludes the seven known ones; a code added to
    // situationCode has to be added here too. A NULL situation passes neither this test nor the
    // equalities below.
    if (s.situations[ListingSelection::OU] && !attendance)
        sits << QStringLiteral("DET.SITUACAO NOT IN ('SC', 'RD', 'SP', 'EX', 'FL', 'EP', 'DM')");
    for (int i = 0; i < ListingSelection::OU; ++i)
        if (s.situations[i] && !(attendance && inactive(i)))
            sits << QStringLiteral("DET.SITUACAO = :WSIT%1").arg(i);
    // An attendance list with just EX and FL checked leaves the list empty, so no situation
    // condition is written and the active flag below does the filtering.
    if (!sits.isEmpty())
        q += QStringLiteral(" AND (") + sits.join(QStringLiteral(" OR ")) + QLatin1Char(')');

    // Attendance takes active rows whatever kind the selection asks for.
    if (attendance || s.kind == ListingSelection::Kind::Active)
        q += QStringLiteral(" AND DET.ACTIVO = 'S'");
    else if (s.kind == ListingSelection::Kind::Inactive)
        q += QStringLiteral(" AND DET.ACTIVO = 'N'");

    // The upper bound is the first day after the range and is excluded, so the whole of the last
    // year counts. Admission and birth are independent: a first year of 0 drops that pair of
    // conditions, whatever its second year holds.
    if (s.mode == ListingSelection::Mode::Years) {
        if (s.admYear1)
            q += QStringLiteral(" AND SOC.DATAADMISSAO >= :WANOADM1 AND SOC.DATAADMISSAO < :WANOADM2 AND SOC.DATAADMISSAO IS NOT NULL");
        if (s.birthYear1)
            q += QStringLiteral(" AND DET.DATANASC >= :WANONASC1 AND DET.DATANASC < :WANONASC2 AND DET.DATANASC IS NOT NULL");
    } else if (s.mode == ListingSelection::Mode::Dates) {
        // Unlike the years, the four dates apply together and both ends are included. A row
        // without a birth date is left out even when the admission range is the one that matters.
        q += QStringLiteral(" AND SOC.DATAADMISSAO >= :WDATADM1 AND SOC.DATAADMISSAO <= :WDATADM2 AND DET.DATANASC >= :WDATNASC1 "
                            "AND DET.DATANASC <= :WDATNASC2 AND SOC.DATAADMISSAO IS NOT NULL AND DET.DATANASC IS NOT NULL");
    }
    // NULL and the empty text both count as having no address, so With and Without split the rows
    // between them.
    if (s.email == ListingSelection::Email::With)
        q += QStringLiteral(" AND SOC.EMAIL IS NOT NULL AND SOC.EMAIL <> ''");
    else if (s.email == ListingSelection::Email::Without)
        q += QStringLiteral(" AND (SOC.EMAIL IS NULL OR SOC.EMAIL = '')");

    return q;
}

// The result columns the rows are ordered by: the grouping's codes, the name where asked, and the
// key (the rows' order is whole: one row per family row).
QStringList sortColumns(const ListingSelection &s)
{
    // District ordered by name gives K_PAIS, K_DIST, K_NOME, CODIGO, TIPO, DETAIL. These are
    // result column names, and readColumns sees to it that each of them is selected.
    QStringList keys = ListingQuery::groupKeyField(s.grouping).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (s.order == ListingSelection::Order::Name)
        keys << QStringLiteral("K_NOME");
    // Number order needs no key of its own, since CODIGO comes right after the grouping. TIPO and
    // DETAIL then settle the order among rows of one member.
    keys << QStringLiteral("CODIGO") << QStringLiteral("TIPO") << QStringLiteral("DETAIL");
    return keys;
}
} // namespace

// To be run with the values of params for the same selection and use; other arguments there would
// give a different set of placeholders.
QString ListingQuery::sql(const ListingSelection &s, Use use, const QStringList &columns)
{
    return unorderedSql(s, use, columns) + QStringLiteral(" ORDER BY ") + sortColumns(s).join(QStringLiteral(", "));
}

// Gives one value for each placeholder unorderedSql writes, under the same tests of boxes, use,
// mode and first years. OU, the active flag and the email choice are written into the statement as
// fixed text and have no value here.
db::Params ListingQuery::params(const ListingSelection &s, Use use)
{
    // An empty name becomes "%", which lets every non-null name through; any other goes through
    // the dialect's pattern builder.
    db::Params p{{QStringLiteral(":WSOCIONRO1"), s.from},
                 {QStringLiteral(":WSOCIONRO2"), s.to},
                 {QStringLiteral(":WNOME"), s.name.isEmpty() ? QStringLiteral("%") : db::dialect::likePattern(s.name)}};
    for (int c = 0; c < ListingSelection::CategoryCount; ++c)
        if (s.categories[c])
            p.push_back({QStringLiteral(":WCAT%1").arg(c), ListingSelection::categoryCode(c)});
    for (int i = 0; i < ListingSelection::OU; ++i)
        if (s.situations[i] && !(use == Use::Attendance && i >= ListingSelection::EX))
            p.push_back({QStringLiteral(":WSIT%1").arg(i), ListingSelection::situationCode(i)});
    if (s.mode == ListingSelection::Mode::Years) {
        if (s.admYear1) {
            // Years 1990 to 1995 bind 1990-01-01 and 1996-01-01. With the second year at 0 the
            // upper bound is 1991-01-01, so the one year is covered.
            p.push_back({QStringLiteral(":WANOADM1"), QDate(s.admYear1, 1, 1)});
            p.push_back({QStringLiteral(":WANOADM2"), QDate(yearTo(s.admYear1, s.admYear2) + 1, 1, 1)});
        }
        if (s.birthYear1) {
            p.push_back({QStringLiteral(":WANONASC1"), QDate(s.birthYear1, 1, 1)});
            p.push_back({QStringLiteral(":WANONASC2"), QDate(yearTo(s.birthYear1, s.birthYear2) + 1, 1, 1)});
        }
    } else if (s.mode == ListingSelection::Mode::Dates) {
        p.push_back({QStringLiteral(":WDATADM1"), s.adm1});
        p.push_back({QStringLiteral(":WDATADM2"), s.adm2});
        p.push_back({QStringLiteral(":WDATNASC1"), s.birth1});
        p.push_back({QStringLiteral(":WDATNASC2"), s.birth2});
    }
    return p;
}

// Writes *year only on success, so the caller's value survives a refusal. " 1985 " gives 1985;
// "85" fails on its length and "1899" on its value.
QString ListingQuery::checkYear(const QString &text, int *year)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QLatin1String("0"))
        return tr("Insira o Ano ...");
    bool ok = false;
    const int y = t.toInt(&ok);
    if (!ok || t.size() != 4 || y < 1900)
        return tr("Ano Inválido ...");
    *year = y;
    return {};
}

QString ListingQuery::kindText(const ListingSelection &s)
{
    switch (s.kind) {
    case ListingSelection::Kind::Active: return QStringLiteral("Só Sócios Activos");
    case ListingSelection::Kind::Inactive: return QStringLiteral("Só Sócios Inactivos");
    case ListingSelection::Kind::All: break;
    }
    return QStringLiteral("Todos os Sócios");
}

QString ListingQuery::situationsText(const ListingSelection &s)
{
    static const char *const captions[] = {"Sócios", "Readmitidos", "Suspensos", "Excluídos", "Falecidos", "Expulsos", "Demitidos", "Outros"};
    QStringList out;
    // With these starting values the loop does not run, so for kind All the text is empty. Active
    // shows SC to SP and Inactive EX to OU: with SC, SP and EX checked, Active gives
    // "Sócios;Suspensos".
    int first = 0, last = -1;
    if (s.kind == ListingSelection::Kind::Active)
        first = ListingSelection::SC, last = ListingSelection::SP;
    else if (s.kind == ListingSelection::Kind::Inactive)
        first = ListingSelection::EX, last = ListingSelection::OU;
    for (int i = first; i <= last; ++i)
        if (s.situations[i])
            out << QString::fromUtf8(captions[i]);
    return out.join(QLatin1Char(';'));
}

QString ListingQuery::categoriesText(const ListingSelection &s)
{
    static const char *const captions[] = {"Honorário", "Benemérito", "Fundador", "Efectivo", "Eventual", "Auxiliar"};
    QStringList out;
    for (int c = 0; c < ListingSelection::CategoryCount; ++c)
        if (s.categories[c])
            out << QString::fromUtf8(captions[c]);
    // No box checked reads as all categories, in step with the query, which then has no category
    // condition.
    return out.isEmpty() ? QStringLiteral("Todas") : out.join(QLatin1Char(';'));
}

QString ListingQuery::modeText(const ListingSelection &s)
{
    switch (s.mode) {
    case ListingSelection::Mode::Years: return QStringLiteral("Entre Anos");
    case ListingSelection::Mode::Dates: return QStringLiteral("Entre Datas");
    case ListingSelection::Mode::All: break;
    }
    return QStringLiteral("Tudo");
}

namespace {
// A year not given prints as nothing, not as 0: admission from 1990 with no second year reads "de
// 1990 a ", while the query takes 1990 alone.
QString yearText(int y)
{
    return y ? QString::number(y) : QString();
}
} // namespace

QString ListingQuery::admissionLine(const ListingSelection &s)
{
    if (s.mode == ListingSelection::Mode::Years)
        return QStringLiteral(" Admissão : de ") + yearText(s.admYear1) + QStringLiteral(" a ") + yearText(s.admYear2);
    if (s.mode == ListingSelection::Mode::Dates)
        return QStringLiteral(" Admissão : de ") + formatData(s.adm1) + QStringLiteral(" a ") + formatData(s.adm2);
    return {};
}

QString ListingQuery::birthLine(const ListingSelection &s)
{
    if (s.mode == ListingSelection::Mode::Years)
        return QStringLiteral(" Nascimento : de ") + yearText(s.birthYear1) + QStringLiteral(" a ") + yearText(s.birthYear2);
    if (s.mode == ListingSelection::Mode::Dates)
        return QStringLiteral(" Nascimento : de ") + formatData(s.birth1) + QStringLiteral(" a ") + formatData(s.birth2);
    return {};
}

// Indexed by the enum's value without a range check. A new grouping needs an entry at the same
// place here, in groupKeyField and in groupCaptionField.
QString ListingQuery::groupingText(ListingSelection::Grouping g)
{
    static const char *const texts[] = {"Sem grupagem", "Por Categoria", "Por Situação", "Por País", "Por País - Distrito/Provincia/Estado",
                                        "Por País - Zona Geográfica", "Por Modo de Admissão", "Por Código Postal"};
    return QString::fromUtf8(texts[int(g)]);
}

QString ListingQuery::orderText(ListingSelection::Order o)
{
    return o == ListingSelection::Order::Name ? QStringLiteral("Ordenação Alfabética") : QStringLiteral("Ordenação Numérica");
}

// District and Zone break on the country first, so equal district or area codes of two countries
// form separate groups. The comma is what readColumns and sortColumns split on, and the names must
// be result columns.
QString ListingQuery::groupKeyField(ListingSelection::Grouping g)
{
    static const char *const keys[] = {"", "K_CATEGORIA", "K_SITUACAO", "K_PAIS", "K_PAIS,K_DIST", "K_PAIS,K_AREA", "K_MODO", "K_CODPOSTAL"};
    return QString::fromLatin1(keys[int(g)]);
}

QString ListingQuery::groupCaptionField(ListingSelection::Grouping g)
{
    static const char *const fields[] = {"", "CATEGORIA", "SITUACAO", "PAISDESIGN", "DISTDESIGN", "AREADESIGN", "MODO_ADMISSAO", "CODPOSTAL"};
    return QString::fromLatin1(fields[int(g)]);
}

// The closing comma lets a caller append its own keys straight away, and the empty text without
// grouping leaves no stray comma behind.
QString ListingQuery::groupSortKeys(ListingSelection::Grouping g)
{
    const QString keys = groupKeyField(g);
    return keys.isEmpty() ? QString() : QString(keys).replace(QLatin1Char(','), QStringLiteral(", ")) + QStringLiteral(", ");
}

db::RowBlock ListingQuery::rows(const QSqlDatabase &db, const ListingSelection &s, Use use, const QStringList &columns,
                               const StopAsked &stop)
{
    // The block takes every column read but the name read for the order alone, the statement's last.
    QStringList read;
    // The names in the statement's own order, so that an index in this list is a column's position
    // in the result.
    for (const ResultColumn *c : readColumns(s, columns))
        read << QLatin1String(c->name);
    const QStringList fields = nameForOrderAlone(s, columns) ? read.first(read.size() - 1) : read;
    const QStringList order = sortColumns(s);
    QVector<int> keys;
    // Positions are looked up in the full list, not in the block's fields, because the name may
    // lie past their end. EMAIL asked, no grouping, ordered by name: the columns are CODIGO, TIPO,
    // DETAIL, EMAIL, K_NOME, the block has the first four, and the keys are 4, 0, 1, 2.
    for (const QString &k : order)
        keys << int(read.indexOf(k));
    return db::readBlock(db, fields, unorderedSql(s, use, columns), order.join(QStringLiteral(", ")), keys, params(s, use), stop);
}

// The statements are narrowed by the number range alone; members the other filters removed are
// dropped afterwards through `listed`. A part not asked for runs no query and leaves its hash
// empty, and a member without rows has no entry.
ListingQuery::Related ListingQuery::related(const QSqlDatabase &db, const ListingSelection &s, const QSet<int> &listed,
                                            bool family, bool mandates, bool activeOnly, const StopAsked &stop)
{
    Related rel;
    const db::Params range{{QStringLiteral(":A"), s.from}, {QStringLiteral(":B"), s.to}};
    // Each row by its columns' names, as the print forms read them.
    const auto mapOf = [](const db::RowBlock &read, int row) {
        QVariantMap m;
        for (int i = 0; i < read.columnCount(); ++i)
            m.insert(read.fields().at(i), read.value(row, i));
        return m;
    };
    if (family) {
        // TIPO and DETAIL must stay first and second: the sort positions given to the read below
        // name them as 0 and 1, while the others are looked up.
        static const QStringList names = {
            QStringLiteral("TIPO"), QStringLiteral("DETAIL"), QStringLiteral("ORDENA"), QStringLiteral("CODIGO"), QStringLiteral("NOME"),
            QStringLiteral("SITUACAO"), QStringLiteral("ORGAOS_SOCIAIS"), QStringLiteral("DATASIT"), QStringLiteral("SIT_DTLIMITE"),
            QStringLiteral("DATANASC"), QStringLiteral("PROFISSAO"), QStringLiteral("TELEMOVEL"), QStringLiteral("EMAIL"),
            QStringLiteral("SEXO"), QStringLiteral("NATURALDE"), QStringLiteral("BI_NRO"), QStringLiteral("NIF"),
            QStringLiteral("OS_INICIOMANDATO"), QStringLiteral("OS_FIMMANDATO"), QStringLiteral("NACIONALIDADE"), QStringLiteral("ACTIVO")};
        const int codigo = names.indexOf(QStringLiteral("CODIGO")), activo = names.indexOf(QStringLiteral("ACTIVO"));
        // By member and the family's own order (a family row's key orders them whole).
        const db::RowBlock read = db::readBlock(
            db, names,
            QStringLiteral("SELECT DET.TIPO, DET.DETAIL, DET.ORDENA, DET.CODIGO, DET.NOME, SIT.DESIGNACAO AS SITUACAO, "
                           "ORG.DESIGNACAO AS ORGAOS_SOCIAIS, DET.DATASIT, DET.SIT_DTLIMITE, DET.DATANASC, DET.PROFISSAO, "
                           "DET.TELEMOVEL, DET.EMAIL, DET.SEXO, DET.NATURALDE, DET.BI_NRO, DET.NIF, DET.OS_INICIOMANDATO, "
                           "DET.OS_FIMMANDATO, PAIS.DESIGNACAO AS NACIONALIDADE, DET.ACTIVO "
                           "FROM CLB_SOCIOSDET DET LEFT JOIN CLB_SITUACAO SIT ON SIT.SIGLA = DET.SITUACAO "
                           "LEFT JOIN CLB_ORGAOSSOCIAIS ORG ON ORG.SIGLA = DET.ORGAOSSOCIAIS "
                           "LEFT JOIN CLB_PAISES PAIS ON PAIS.SIGLA_NIF = DET.PAIS "
                           "WHERE DET.CODIGO BETWEEN :A AND :B AND DET.TIPO <> 'S'"),
            QStringLiteral("DET.CODIGO, DET.ORDENA, DET.TIPO, DET.DETAIL"), {codigo, int(names.indexOf(QStringLiteral("ORDENA"))), 0, 1}, range, stop);
        for (int r = 0; r < read.rowCount(); ++r) {
            const int c = read.value(r, codigo).toInt();
            if (!listed.contains(c))
                continue;
            // Trimmed so that a flag padded with spaces still counts as "S".
            if (activeOnly && read.text(r, activo).trimmed() != QLatin1String("S"))
                continue;
            // Appending keeps the order of the read, so each member's family stays in the order of
            // ORDENA, TIPO and DETAIL.
            rel.family[c].append(mapOf(read, r));
        }
    }
    if (mandates) {
        // CODIGO must stay first, since the loop below takes the member's number from column 0.
        static const QStringList names = {QStringLiteral("CODIGO"), QStringLiteral("TIPO"), QStringLiteral("SOC_DETAIL"),
                                          QStringLiteral("DETAIL"), QStringLiteral("DESIGNACAO"), QStringLiteral("OS_INICIOMANDATO"),
                                          QStringLiteral("OS_FIMMANDATO")};
        // This statement has its own ORDER BY, so the order text and the key positions are passed
        // empty.
        const db::RowBlock read = db::readBlock(
            db, names,
            QStringLiteral("SELECT CODIGO, TIPO, SOC_DETAIL, DETAIL, DESIGNACAO, OS_INICIOMANDATO, OS_FIMMANDATO "
                           "FROM CLB_SOCIOS_OS WHERE CODIGO BETWEEN :A AND :B ORDER BY CODIGO, OS_INICIOMANDATO, DETAIL"),
            QString(), {}, range, stop);
        for (int r = 0; r < read.rowCount(); ++r) {
            const int c = read.value(r, 0).toInt();
            // `activeOnly` has no say here: mandates are kept for every listed member, whatever
            // the TIPO of the row.
            if (listed.contains(c))
                rel.mandates[c].append(mapOf(read, r));
        }
    }
    return rel;
}

} // namespace rz::members
