#include "listing_query.h"

#include "platform/core/dates.h"
#include "platform/core/search.h"
#include "platform/core/sql_values.h"
#include "platform/core/sqlite_rows.h"
#include "platform/core/statement_watch.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace rz::members {

QString ListingSelection::situationCode(int s)
{
    static const char *const codes[] = {"SC", "RD", "SP", "EX", "FL", "EP", "DM", ""};
    return s >= 0 && s < SituationCount ? QString::fromLatin1(codes[s]) : QString();
}

QString ListingSelection::categoryCode(int c)
{
    static const char *const codes[] = {"HN", "BN", "FD", "EF", "EV", "AU"};
    return c >= 0 && c < CategoryCount ? QString::fromLatin1(codes[c]) : QString();
}

ListingSelection ListingSelection::defaults(const QDate &workingDate)
{
    ListingSelection s;
    s.adm1 = workingDate.addDays(-36550);
    s.adm2 = workingDate;
    s.birth1 = workingDate.addDays(-36500);
    s.birth2 = workingDate;
    return s;
}

namespace {
int yearTo(int first, int second)
{
    return second ? second : first;
}
} // namespace

namespace {
// The listing's result columns: name and the expression it is read from.
struct ResultColumn {
    const char *name, *expr;
};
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
// The result columns a listing reads, in the order of kColumns: the key, the name sorted by and
// the codes of the grouping always, the rest as asked (every one when none is named).
QVector<const ResultColumn *> readColumns(const ListingSelection &s, const QStringList &columns)
{
    const QStringList keys = ListingQuery::groupKeyField(s.grouping).split(QLatin1Char(','), Qt::SkipEmptyParts);
    QVector<const ResultColumn *> out;
    for (const ResultColumn &c : kColumns) {
        const QLatin1String name(c.name);
        const bool always = name == QLatin1String("CODIGO") || name == QLatin1String("TIPO") || name == QLatin1String("DETAIL")
                            || name == QLatin1String("K_NOME") || keys.contains(name);
        if (columns.isEmpty() || always || columns.contains(name))
            out << &c;
    }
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
        read += QLatin1Char(' ') + QLatin1String(c->expr);
    }
    QString q = QStringLiteral("SELECT ") + select.join(QStringLiteral(", "))
                + QStringLiteral(" FROM CLB_SOCIOS SOC INNER JOIN CLB_SOCIOSDET DET ON DET.CODIGO = SOC.CODIGO");
    switch (s.members) {
    case ListingSelection::Members::Members: q += QStringLiteral(" AND DET.TIPO = 'S' AND DET.DETAIL = 1"); break;
    case ListingSelection::Members::Spouses: q += QStringLiteral(" AND DET.TIPO = 'C'"); break;
    case ListingSelection::Members::Children: q += QStringLiteral(" AND DET.TIPO = 'F'"); break;
    case ListingSelection::Members::Family: break;
    }
    // The look-up tables of the columns read (each joined on its code, at most one row). The
    // districts are found by the postal code's.
    static const struct {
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
    const auto names = [&read](const char *alias) { return read.contains(QLatin1Char(' ') + QLatin1String(alias) + QLatin1Char('.'))
                                                        || read.contains(QLatin1Char('(') + QLatin1String(alias) + QLatin1Char('.')); };
    for (const auto &l : lookups)
        if (names(l.alias) || (QLatin1String(l.alias) == QLatin1String("CPOS") && names("DIST")))
            q += QLatin1String(l.join);
    q += QStringLiteral(
        " WHERE SOC.CODIGO BETWEEN :WSOCIONRO1 AND :WSOCIONRO2 AND ")
         + db::dialect::like(QStringLiteral("SOC.NOMESOCIO"), QStringLiteral(":WNOME"));

    QStringList cats;
    for (int c = 0; c < ListingSelection::CategoryCount; ++c)
        if (s.categories[c])
            cats << QStringLiteral("SOC.CATEGORIA = :WCAT%1").arg(c);
    if (!cats.isEmpty())
        q += QStringLiteral(" AND (") + cats.join(QStringLiteral(" OR ")) + QLatin1Char(')');

    QStringList sits;
    const bool attendance = use == ListingQuery::Use::Attendance;
    const auto inactive = [](int i) { return i >= ListingSelection::EX; };
    if (s.situations[ListingSelection::OU] && !attendance)
        sits << QStringLiteral("DET.SITUACAO NOT IN ('SC', 'RD', 'SP', 'EX', 'FL', 'EP', 'DM')");
    for (int i = 0; i < ListingSelection::OU; ++i)
        if (s.situations[i] && !(attendance && inactive(i)))
            sits << QStringLiteral("DET.SITUACAO = :WSIT%1").arg(i);
    if (!sits.isEmpty())
        q += QStringLiteral(" AND (") + sits.join(QStringLiteral(" OR ")) + QLatin1Char(')');

    if (attendance || s.kind == ListingSelection::Kind::Active)
        q += QStringLiteral(" AND DET.ACTIVO = 'S'");
    else if (s.kind == ListingSelection::Kind::Inactive)
        q += QStringLiteral(" AND DET.ACTIVO = 'N'");

    if (s.mode == ListingSelection::Mode::Years) {
        if (s.admYear1)
            q += QStringLiteral(" AND SOC.DATAADMISSAO >= :WANOADM1 AND SOC.DATAADMISSAO < :WANOADM2 AND SOC.DATAADMISSAO IS NOT NULL");
        if (s.birthYear1)
            q += QStringLiteral(" AND DET.DATANASC >= :WANONASC1 AND DET.DATANASC < :WANONASC2 AND DET.DATANASC IS NOT NULL");
    } else if (s.mode == ListingSelection::Mode::Dates) {
        q += QStringLiteral(" AND SOC.DATAADMISSAO >= :WDATADM1 AND SOC.DATAADMISSAO <= :WDATADM2 AND DET.DATANASC >= :WDATNASC1 "
                            "AND DET.DATANASC <= :WDATNASC2 AND SOC.DATAADMISSAO IS NOT NULL AND DET.DATANASC IS NOT NULL");
    }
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
    QStringList keys = ListingQuery::groupKeyField(s.grouping).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (s.order == ListingSelection::Order::Name)
        keys << QStringLiteral("K_NOME");
    keys << QStringLiteral("CODIGO") << QStringLiteral("TIPO") << QStringLiteral("DETAIL");
    return keys;
}
} // namespace

QString ListingQuery::sql(const ListingSelection &s, Use use, const QStringList &columns)
{
    return unorderedSql(s, use, columns) + QStringLiteral(" ORDER BY ") + sortColumns(s).join(QStringLiteral(", "));
}

db::Params ListingQuery::params(const ListingSelection &s, Use use)
{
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

QString ListingQuery::groupSortKeys(ListingSelection::Grouping g)
{
    const QString keys = groupKeyField(g);
    return keys.isEmpty() ? QString() : QString(keys).replace(QLatin1Char(','), QStringLiteral(", ")) + QStringLiteral(", ");
}

namespace {
// A statement's rows under the watch of `stop` (none: read plainly), every column converted as
// the driver gives it. SQLite reads through the connection's own handle, a text equal to the row
// before's in its column taken over from it (no copy of its own); PostgreSQL waits for the
// server with the event loop turning. A stop breaks the read off: Stopped.
QVector<QVariantList> watchedRows(const QSqlDatabase &db, const QString &sql, const db::Params &params, const StopAsked &stop)
{
    db::StatementWatch watch(db, stop ? std::function<bool()>([&stop] { return stopAsked(stop); }) : std::function<bool()>());
    QVector<QVariantList> out;
    try {
        if (db::isSqlite(db)) {
            db::SqliteRows q(db, sql, params);
            const int columns = q.columnCount();
            QVariantList last(columns);
            while (q.next()) {
                QVariantList row(columns);
                for (int i = 0; i < columns; ++i) {
                    const QVariant &before = last.at(i);
                    if (q.isText(i) && before.typeId() == QMetaType::QString && !before.isNull()
                        && *static_cast<const QString *>(before.constData()) == q.text(i))
                        row[i] = before;
                    else
                        row[i] = q.value(i);
                }
                last = row;
                out.push_back(std::move(row));
            }
        } else {
            out = db::rows(db, sql, params);
        }
    } catch (const db::DbError &) {
        watch.throwIfStopped();
        throw;
    }
    // A stop asked as the statement ended is still a stop.
    if (stopAsked(stop))
        throw Stopped{};
    return out;
}
} // namespace

namespace {
// SQLite's order of values, written as bytes that compare (memcmp) as its ORDER BY compares them:
// NULL first, then numbers by value, then text by its characters' code points (the BINARY
// collation: the bytes of its UTF-8), then bytes. The driver gives a NULL as a null text,
// whatever the column.
void appendBytes(QByteArray &key, const char *p, qsizetype n)
{
    // 0 ends the value: a 0 or 1 inside it is written as 1 and 1 or 2.
    for (qsizetype i = 0; i < n; ++i) {
        const char c = p[i];
        if (c == 0 || c == 1) {
            key += char(1);
            key += char(c + 1);
        } else {
            key += c;
        }
    }
    key += char(0);
}

// The same for a text, its UTF-8 written straight from its UTF-16.
void appendUtf8(QByteArray &key, QStringView text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode()))
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        if (c < 0x80) {
            if (c <= 1)
                key += char(1);
            key += char(c <= 1 ? c + 1 : c);
        } else if (c < 0x800) {
            key += char(0xC0 | (c >> 6));
            key += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            key += char(0xE0 | (c >> 12));
            key += char(0x80 | ((c >> 6) & 0x3F));
            key += char(0x80 | (c & 0x3F));
        } else {
            key += char(0xF0 | (c >> 18));
            key += char(0x80 | ((c >> 12) & 0x3F));
            key += char(0x80 | ((c >> 6) & 0x3F));
            key += char(0x80 | (c & 0x3F));
        }
    }
    key += char(0);
}

void appendKey(QByteArray &key, const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QString: {
        const QString &text = *static_cast<const QString *>(v.constData());
        if (text.isNull()) {
            key += char(0);
            return;
        }
        key += char(3);
        appendUtf8(key, text);
        return;
    }
    case QMetaType::QByteArray: {
        key += char(4);
        const QByteArray bytes = v.toByteArray();
        appendBytes(key, bytes.constData(), bytes.size());
        return;
    }
    default: break;
    }
    if (!v.isValid()) {
        key += char(0);
        return;
    }
    // A number: its double's bits, ordered as the numbers are (member numbers and codes are
    // far inside a double's exact integers).
    const double d = v.toDouble();
    quint64 bits;
    std::memcpy(&bits, &d, sizeof bits);
    bits = (bits >> 63) ? ~bits : bits | (quint64(1) << 63);
    key += char(2);
    for (int shift = 56; shift >= 0; shift -= 8)
        key += char((bits >> shift) & 0xFF);
}

// The rows put in the order of their columns `keys`, as SQLite's ORDER BY puts them, a piece at
// a time with `stop` asked between the pieces: each row's keys written once as bytes, runs of a
// few thousand rows sorted by them, then merged two by two. Throws Stopped.
void sortRows(QVector<QVariantList> &rows, const QVector<int> &keys, const StopAsked &stop)
{
    const auto turn = [&stop] {
        if (stopAsked(stop))
            throw Stopped{};
    };
    const int n = int(rows.size());
    QByteArray bytes;
    bytes.reserve(qsizetype(n) * 48);
    std::vector<int> start(n + 1, 0);
    for (int r = 0; r < n; ++r) {
        for (const int k : keys)
            appendKey(bytes, rows.at(r).at(k));
        start[r + 1] = int(bytes.size());
        if ((r & 4095) == 4095)
            turn();
    }
    const char *base = bytes.constData();
    const auto before = [&start, base](int a, int b) {
        const int la = start[a + 1] - start[a], lb = start[b + 1] - start[b];
        const int c = std::memcmp(base + start[a], base + start[b], size_t(std::min(la, lb)));
        return c != 0 ? c < 0 : la < lb;
    };
    constexpr int kRun = 4096;
    std::vector<int> order(n), merged(n);
    for (int i = 0; i < n; ++i)
        order[i] = i;
    for (int at = 0; at < n; at += kRun) {
        std::stable_sort(order.begin() + at, order.begin() + std::min(n, at + kRun), before);
        turn();
    }
    for (int run = kRun; run < n; run *= 2) {
        for (int lo = 0; lo < n; lo += 2 * run) {
            const int mid = std::min(n, lo + run), hi = std::min(n, lo + 2 * run);
            std::merge(order.begin() + lo, order.begin() + mid, order.begin() + mid, order.begin() + hi, merged.begin() + lo, before);
        }
        order.swap(merged);
        turn();
    }
    QVector<QVariantList> sorted;
    sorted.reserve(n);
    for (const int i : order)
        sorted.push_back(std::move(rows[i]));
    rows = std::move(sorted);
}
} // namespace

namespace {
// A statement's rows (watchedRows) in the order of `orderBy`, the result columns `keys` (their
// places), whose values order the rows whole. PostgreSQL sorts them on the server. SQLite sorts a
// statement's rows inside one step of it, where the watch cannot turn the loop (tens of thousands
// of members held the screen for a third of a second): its rows are read as they come and put in
// the same order here, between turns.
QVector<QVariantList> orderedRows(const QSqlDatabase &db, const QString &unordered, const QString &orderBy, const QVector<int> &keys,
                                  const db::Params &params, const StopAsked &stop)
{
    if (!db::isSqlite(db))
        return watchedRows(db, unordered + QStringLiteral(" ORDER BY ") + orderBy, params, stop);
    QVector<QVariantList> rows = watchedRows(db, unordered, params, stop);
    sortRows(rows, keys, stop);
    return rows;
}
} // namespace

ListingQuery::Rows ListingQuery::rows(const QSqlDatabase &db, const ListingSelection &s, Use use, const QStringList &columns,
                                      const StopAsked &stop)
{
    Rows out;
    for (const ResultColumn *c : readColumns(s, columns))
        out.fields << QLatin1String(c->name);
    const QStringList order = sortColumns(s);
    QVector<int> keys;
    for (const QString &k : order)
        keys << int(out.fields.indexOf(k));
    out.values = orderedRows(db, unorderedSql(s, use, columns), order.join(QStringLiteral(", ")), keys, params(s, use), stop);
    return out;
}

ListingQuery::Related ListingQuery::related(const QSqlDatabase &db, const ListingSelection &s, const QSet<int> &listed,
                                            bool family, bool mandates, bool activeOnly, const StopAsked &stop)
{
    Related rel;
    const db::Params range{{QStringLiteral(":A"), s.from}, {QStringLiteral(":B"), s.to}};
    // Each row by its columns' names, as the print forms read them.
    const auto mapOf = [](const QStringList &names, const QVariantList &values) {
        QVariantMap m;
        for (int i = 0; i < names.size(); ++i)
            m.insert(names.at(i), values.at(i));
        return m;
    };
    if (family) {
        static const QStringList names = {
            QStringLiteral("TIPO"), QStringLiteral("DETAIL"), QStringLiteral("ORDENA"), QStringLiteral("CODIGO"), QStringLiteral("NOME"),
            QStringLiteral("SITUACAO"), QStringLiteral("ORGAOS_SOCIAIS"), QStringLiteral("DATASIT"), QStringLiteral("SIT_DTLIMITE"),
            QStringLiteral("DATANASC"), QStringLiteral("PROFISSAO"), QStringLiteral("TELEMOVEL"), QStringLiteral("EMAIL"),
            QStringLiteral("SEXO"), QStringLiteral("NATURALDE"), QStringLiteral("BI_NRO"), QStringLiteral("NIF"),
            QStringLiteral("OS_INICIOMANDATO"), QStringLiteral("OS_FIMMANDATO"), QStringLiteral("NACIONALIDADE"), QStringLiteral("ACTIVO")};
        const int codigo = names.indexOf(QStringLiteral("CODIGO")), activo = names.indexOf(QStringLiteral("ACTIVO"));
        // By member and the family's own order (a family row's key orders them whole).
        const QVector<QVariantList> read = orderedRows(
            db,
            QStringLiteral("SELECT DET.TIPO, DET.DETAIL, DET.ORDENA, DET.CODIGO, DET.NOME, SIT.DESIGNACAO AS SITUACAO, "
                           "ORG.DESIGNACAO AS ORGAOS_SOCIAIS, DET.DATASIT, DET.SIT_DTLIMITE, DET.DATANASC, DET.PROFISSAO, "
                           "DET.TELEMOVEL, DET.EMAIL, DET.SEXO, DET.NATURALDE, DET.BI_NRO, DET.NIF, DET.OS_INICIOMANDATO, "
                           "DET.OS_FIMMANDATO, PAIS.DESIGNACAO AS NACIONALIDADE, DET.ACTIVO "
                           "FROM CLB_SOCIOSDET DET LEFT JOIN CLB_SITUACAO SIT ON SIT.SIGLA = DET.SITUACAO "
                           "LEFT JOIN CLB_ORGAOSSOCIAIS ORG ON ORG.SIGLA = DET.ORGAOSSOCIAIS "
                           "LEFT JOIN CLB_PAISES PAIS ON PAIS.SIGLA_NIF = DET.PAIS "
                           "WHERE DET.CODIGO BETWEEN :A AND :B AND DET.TIPO <> 'S'"),
            QStringLiteral("DET.CODIGO, DET.ORDENA, DET.TIPO, DET.DETAIL"), {codigo, int(names.indexOf(QStringLiteral("ORDENA"))), 0, 1}, range, stop);
        for (const QVariantList &v : read) {
            const int c = v.at(codigo).toInt();
            if (!listed.contains(c))
                continue;
            if (activeOnly && v.at(activo).toString().trimmed() != QLatin1String("S"))
                continue;
            rel.family[c].append(mapOf(names, v));
        }
    }
    if (mandates) {
        static const QStringList names = {QStringLiteral("CODIGO"), QStringLiteral("TIPO"), QStringLiteral("SOC_DETAIL"),
                                          QStringLiteral("DETAIL"), QStringLiteral("DESIGNACAO"), QStringLiteral("OS_INICIOMANDATO"),
                                          QStringLiteral("OS_FIMMANDATO")};
        const QVector<QVariantList> read = watchedRows(
            db,
            QStringLiteral("SELECT CODIGO, TIPO, SOC_DETAIL, DETAIL, DESIGNACAO, OS_INICIOMANDATO, OS_FIMMANDATO "
                           "FROM CLB_SOCIOS_OS WHERE CODIGO BETWEEN :A AND :B ORDER BY CODIGO, OS_INICIOMANDATO, DETAIL"),
            range, stop);
        for (const QVariantList &v : read) {
            const int c = v.at(0).toInt();
            if (listed.contains(c))
                rel.mandates[c].append(mapOf(names, v));
        }
    }
    return rel;
}

} // namespace rz::members
