#include "sales_journal.h"

#include <QMap>
#include <QSqlQuery>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

#include "commercial/sales/rules/documents/lines.h"
#include "period_documents.h"
#include "platform/core/amounts.h"
#include "platform/core/cursor_rows.h"
#include "platform/core/db.h"
#include "platform/core/snapshot.h"
#include "platform/core/spool.h"
#include "platform/core/sql_values.h"
#include "platform/core/statement_watch.h"

namespace rz::commercial::sales {

namespace {

// Customer and date ranges and the closed documents, annulled ones included: the one filter of
// every part. A document without customer (a notice) has customer number 0; said on the column
// itself rather than through COALESCE, so that PostgreSQL estimates the rows from its statistics
// (and adds a month's lines as fast as a plain grouped read).
const QString kFilter = QStringLiteral("(M.CLINRO >= :WCLI1 AND M.CLINRO <= :WCLI2 OR M.CLINRO IS NULL AND 0 >= :WCLI1 AND 0 <= :WCLI2) "
                                       "AND M.DATEMI >= :WDATA1 AND M.DATEMI < :WDATA2 AND ")
    + closedSalesDocument();
// What the totals and analyses count: the documents of the filter that are not annulled.
const QString kCounted = kFilter + QStringLiteral(" AND ") + countedSalesDocument();
// The mark of an annulled document, "S" or "N".
const QString kAnnulledMark = QStringLiteral("CASE WHEN ") + annulledSalesDocument() + QStringLiteral(" THEN 'S' ELSE 'N' END");

// A part of the month's rows read at once. PostgreSQL reads the whole month in one statement (it
// sorts and hashes in the server's memory, in parallel). SQLite reads each series by number
// through the documents' key, a block of numbers at a time: what it sorts to group a document's
// lines is then one block's rows, whatever the month holds, and the blocks come in the journal's
// order (type, series, number).
struct ReadRange {
    bool whole = true;
    QVariant tipdoc;   // as stored, bound again as read
    int serie = 0, first = 0, last = 0;
};

// Documents a block of SQLite's reads holds: a few thousand documents' lines sorted at most.
constexpr int kBlockDocuments = 2048;

// The parts of the month's reads (ReadRange). SQLite's series and their numbers in the dates asked
// are read from the index of the documents by issue date alone (no document row read, nothing
// sorted by the database), and each series cut into blocks of as many documents, whatever its
// numbers (typed ahead, carried over) leave between them; the customer range and the rest of the
// filter are left to the reads.
QList<ReadRange> readRanges(const QSqlDatabase &db, const JournalSelection &s)
{
    if (!db::isSqlite(db))
        return {ReadRange()};
    struct Series {
        QVariant tipdoc;
        std::vector<int> numbers;
    };
    QMap<QPair<QString, int>, Series> series;
    {
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT M.TIPDOC, M.SERIE, M.DOCNRO FROM FACMOVIM M WHERE M.DATEMI >= :WDATA1 AND M.DATEMI < :WDATA2 "
                                              "AND M.TIPDOC IN ('1', '2', '3', '4', '5')"),
                               {{QStringLiteral(":WDATA1"), s.firstDate}, {QStringLiteral(":WDATA2"), s.lastDate.addDays(1)}});
        while (q.next()) {
            Series &one = series[qMakePair(q.value(0).toString(), q.value(1).toInt())];
            if (one.numbers.empty())
                one.tipdoc = q.value(0);
            one.numbers.push_back(q.value(2).toInt());
        }
    }
    QList<ReadRange> out;
    for (auto it = series.begin(); it != series.end(); ++it) {
        std::vector<int> &n = it->numbers;
        std::sort(n.begin(), n.end());
        for (size_t from = 0; from < n.size(); from += kBlockDocuments)
            out.append({false, it->tipdoc, it.key().second, n[from], n[std::min(from + kBlockDocuments, n.size()) - 1]});
    }
    return out;
}

// The condition of a part, ahead of the filter: none for the whole month.
QString rangeFilter(const ReadRange &r)
{
    return r.whole ? QString() : QStringLiteral("M.TIPDOC = :WTIPDOC AND M.SERIE = :WSERIE AND M.DOCNRO >= :WNRO1 AND M.DOCNRO <= :WNRO2 AND ");
}

db::Params rangeParams(const JournalSelection &s, const ReadRange &r)
{
    db::Params p = SalesJournal::listParams(s);
    if (!r.whole) {
        p.emplace_back(QStringLiteral(":WTIPDOC"), r.tipdoc);
        p.emplace_back(QStringLiteral(":WSERIE"), r.serie);
        p.emplace_back(QStringLiteral(":WNRO1"), r.first);
        p.emplace_back(QStringLiteral(":WNRO2"), r.last);
    }
    return p;
}

// The rows of a statement by the names of its columns: read by the driver (SQLite, whose
// statements a watch hears as they run, and the plain reads), or on PostgreSQL as the server
// sends them (db::CursorRows: the server waited for under the watch, a row held at a time), its
// columns then named by `names`, in the order the statement gives them.
class PartRows {
public:
    PartRows(const QSqlDatabase &db, const QString &sql, const db::Params &params, bool cursor, const QStringList &names = {})
    {
        if (cursor && !db::isSqlite(db)) {
            cursor_.emplace(db, sql, params);
            names_ = names;
        } else {
            q_ = db::exec(db, sql, params);
            columns_.emplace(q_);
        }
    }
    bool next() { return cursor_ ? cursor_->next() : q_.next(); }
    QVariant value(int i) const { return cursor_ ? cursor_->value(i) : q_.value(i); }
    QVariant operator[](const char *name) const
    {
        if (columns_)
            return (*columns_)[name];
        // Each name is asked for every row: found once, then known by the text's address.
        for (const auto &[known, i] : found_)
            if (known == name)
                return cursor_->value(i);
        const int i = names_.indexOf(QLatin1String(name));
        if (i < 0)
            throw std::logic_error(std::string("the statement has no column ") + name);
        found_.emplace_back(name, i);
        return cursor_->value(i);
    }

private:
    std::optional<db::CursorRows> cursor_;
    QSqlQuery q_;
    std::optional<db::Columns> columns_;
    QStringList names_;
    mutable std::vector<std::pair<const char *, int>> found_;
};

// The type trimmed; one of types() shares that string (no copy of its own for each document).
QString typeOf(const QVariant &v)
{
    const QString t = v.toString().trimmed();
    for (const QString &known : SalesJournal::types())
        if (t == known)
            return known;
    return t;
}

JournalDocument documentOf(const PartRows &q)
{
    JournalDocument d;
    d.tipdoc = typeOf(q.value(0));
    d.serie = q.value(1).toInt();
    d.docnro = q.value(2).toInt();
    d.datemi = q.value(3).toDate();
    d.clinro = q.value(4).toInt();
    d.clinom = q.value(5).toString();
    d.valmerc = db::money4(q["VALMERC"]);
    d.valdesc = db::money4(q["VALDESC"]);
    d.liquido = db::money4(q["VALINCID"]);
    d.valiva = db::money4(q["VALIVA"]);
    d.valtot = db::money4(q["VALTOT"]);
    d.annulled = q["ANULADO"].toString() == QLatin1String("S");
    return d;
}

Money4 times(int sign, Money4 v) { return sign < 0 ? -v : v; }

void addDocument(JournalValues &v, const JournalDocument &d)
{
    if (d.annulled)
        return;
    v.bruto += d.valmerc;
    v.descontos += d.valdesc;
    v.liquido += d.liquido;
    v.iva += d.valiva;
    v.total += d.valtot;
}

JournalValues signedSum(const QMap<QString, JournalValues> &perType)
{
    JournalValues out;
    for (auto it = perType.cbegin(); it != perType.cend(); ++it) {
        if (SalesJournal::sign(it.key()) < 0)
            out -= it.value();
        else
            out += it.value();
    }
    return out;
}

using VatRows = QMap<QPair<int, double>, JournalVatRow>;

void addVatRow(QMap<QString, VatRows> &out, const QString &type, int code, double rate, Money4 base, Money4 vat)
{
    // The exempt codes make one row, "Isento" as on the printed document, ahead of the rates.
    const bool exempt = isExemptVat(code, rate);
    JournalVatRow &r = out[type][exempt ? QPair<int, double>{-1, 0.0} : QPair<int, double>{code, rate}];
    r.codiva = exempt ? 0 : code;
    r.taxa = exempt ? 0 : rate;
    r.exempt = exempt;
    r.base += base;
    r.vat += vat;
}

// Every analysis of the journal is made of the same figures as its documents: each document's
// base and VAT (VALINCID, VALIVA) and its gross, discounts and total are shared out among its
// VAT rows and its article kinds, each share its own figure in cents and the remainder on the
// largest, so that every table adds up to the documents' totals to the cent, whatever the rows
// and lines held before their rounding.
//
// The index of the largest weight (the first of equals) among those present, or `fallback`.
template <size_t N>
int largestOf(const std::array<Money8, N> &weights, const std::array<bool, N> &present, int fallback)
{
    int largest = -1;
    for (size_t i = 0; i < N; ++i) {
        if (!present[i])
            continue;
        const Money8 w = weights[i] < Money8() ? -weights[i] : weights[i];
        const Money8 l = largest < 0 ? Money8() : weights[size_t(largest)] < Money8() ? -weights[size_t(largest)] : weights[size_t(largest)];
        if (largest < 0 || w > l)
            largest = int(i);
    }
    return largest < 0 ? fallback : largest;
}

// `whole` shared out: each part present its weight in cents, the part `to` the remainder.
template <size_t N>
std::array<Money4, N> sharesOf(Money4 whole, const std::array<Money8, N> &weights, const std::array<bool, N> &present, int to)
{
    std::array<Money4, N> out{};
    Money4 given;
    for (size_t i = 0; i < N; ++i)
        if (present[i]) {
            out[i] = toMoney4(weights[i], Rounding::cents());
            given += out[i];
        }
    out[size_t(to)] += whole - given;
    return out;
}

// A document's lines by article kind, as read: gross, net and VAT (net x rate, unrounded).
struct DocumentKinds {
    std::array<Money8, 4> gross{}, net{}, vat{};
    std::array<bool, 4> present{};
};

// The article kind of an article's TIPOARTIGO ("2" goods, "1" products, "3" services; no article
// or any other is "Outros").
int kindOf(const QVariant &tipoartigo)
{
    const QString k = tipoartigo.toString().trimmed();
    return k == QLatin1String("2")   ? int(ArticleKind::Mercadorias)
           : k == QLatin1String("1") ? int(ArticleKind::Produtos)
           : k == QLatin1String("3") ? int(ArticleKind::Servicos)
                                     : int(ArticleKind::Outros);
}

QList<JournalValues> &kindsOf(QMap<QString, QList<JournalValues>> &out, const QString &type)
{
    auto it = out.find(type);
    if (it == out.end())
        it = out.insert(type, QList<JournalValues>(4));
    return it.value();
}

// A counted document's figures shared out among the article kinds of its lines. A document
// without lines is "Outros"; what its total takes off beyond its base and VAT (the IRS withheld
// on services) falls on its services.
void addKinds(QList<JournalValues> &values, const JournalDocument &d, const DocumentKinds &k)
{
    std::array<bool, 4> present = k.present;
    const int outros = int(ArticleKind::Outros);
    if (std::none_of(present.cbegin(), present.cend(), [](bool p) { return p; }))
        present[size_t(outros)] = true;
    const int byGross = largestOf(k.gross, present, outros), byNet = largestOf(k.net, present, outros);
    const std::array<Money4, 4> bruto = sharesOf(d.valmerc, k.gross, present, byGross);
    const std::array<Money4, 4> liquido = sharesOf(d.liquido, k.net, present, byNet);
    const std::array<Money4, 4> iva = sharesOf(d.valiva, k.vat, present, largestOf(k.vat, present, byNet));
    Money4 descontos, total;
    for (size_t i = 0; i < 4; ++i) {
        descontos += bruto[i] - liquido[i];
        total += liquido[i] + iva[i];
    }
    const int services = int(ArticleKind::Servicos);
    for (size_t i = 0; i < 4; ++i) {
        if (!present[i])
            continue;
        JournalValues &v = values[int(i)];
        v.bruto += bruto[i];
        v.descontos += bruto[i] - liquido[i] + (int(i) == byGross ? d.valdesc - descontos : Money4());
        v.liquido += liquido[i];
        v.iva += iva[i];
        v.total += liquido[i] + iva[i] + (int(i) == (present[size_t(services)] ? services : byNet) ? d.valtot - total : Money4());
    }
}

// The columns of documentsWithKindsSql, in its order.
const QStringList &documentsWithKindsColumns()
{
    static const QStringList names = {QStringLiteral("TIPDOC"),  QStringLiteral("SERIE"),      QStringLiteral("DOCNRO"), QStringLiteral("DATEMI"),
                                      QStringLiteral("CLINRO"),  QStringLiteral("CLINOM"),     QStringLiteral("VALMERC"), QStringLiteral("VALDESC"),
                                      QStringLiteral("VALINCID"), QStringLiteral("VALIVA"),    QStringLiteral("VALTOT"), QStringLiteral("ANULADO"),
                                      QStringLiteral("TIPOARTIGO"), QStringLiteral("LINHAS"), QStringLiteral("BRUTO"),  QStringLiteral("LIQUIDO"),
                                      QStringLiteral("IVA")};
    return names;
}

// The documents of a part by type, series and number, each with its lines' sums per article
// kind as stored (a row per kind; a document without lines has one row without kind): the lines
// counted, their gross, their net and their VAT (net x rate, unrounded).
QString documentsWithKindsSql(const ReadRange &r)
{
    // Ordered as grouped: SQLite sorts each block once, for both.
    static const QString kGroups = QStringLiteral("M.TIPDOC, M.SERIE, M.DOCNRO, M.DATEMI, M.CLINRO, M.CLINOM, M.VALMERC, M.VALDESC, M.VALINCID, "
                                                  "M.VALIVA, M.VALTOT, M.CANC, A.TIPOARTIGO");
    return QStringLiteral("SELECT M.TIPDOC, M.SERIE, M.DOCNRO, M.DATEMI, M.CLINRO, M.CLINOM, M.VALMERC, M.VALDESC, M.VALINCID, M.VALIVA, M.VALTOT, ") +
           kAnnulledMark +
           QStringLiteral(" AS ANULADO, A.TIPOARTIGO, COUNT(L.DETAIL) AS LINHAS, SUM(L.VALILIQUIDO) AS BRUTO, SUM(L.VALLIQUIDO) AS LIQUIDO, "
                          "SUM(L.VALLIQUIDO * L.PRCIVA) / 100 AS IVA "
                          "FROM FACMOVIM M LEFT JOIN FACMOVDET L ON L.TIPDOC = M.TIPDOC AND L.SERIE = M.SERIE AND L.DOCNRO = M.DOCNRO "
                          "AND COALESCE(L.CANC, 'N') <> 'S' LEFT JOIN ARTIGOSCLS A ON A.CODIGO = L.ARTIGO WHERE ") +
           rangeFilter(r) + kFilter +
           QStringLiteral(" GROUP BY ") + kGroups + QStringLiteral(" ORDER BY ") + kGroups;
}

// The VAT rows of the counted documents, per type, each document's shared out as its base and
// VAT: every row in cents, the remainder on its largest.
QMap<QString, VatRows> readVat(const QSqlDatabase &db, const JournalSelection &s, const QList<ReadRange> &parts,
                               const std::function<void()> &check)
{
    struct Row {
        int code;
        double rate;
        Money8 base, vat;
    };
    QMap<QString, VatRows> out;
    QString type;
    int serie = 0, docnro = 0;
    Money4 base, vat;
    QList<Row> rows;
    const auto flush = [&] {
        if (rows.isEmpty())
            return;
        // A document's rows are one per VAT code: a few.
        std::vector<Money4> bases, vats;
        Money4 givenBase, givenVat;
        int largestBase = 0, largestVat = -1;
        for (int i = 0; i < rows.size(); ++i) {
            bases.push_back(toMoney4(rows[i].base, Rounding::cents()));
            vats.push_back(toMoney4(rows[i].vat, Rounding::cents()));
            givenBase += bases.back();
            givenVat += vats.back();
            const auto mag = [](Money8 m) { return m < Money8() ? -m : m; };
            if (mag(rows[i].base) > mag(rows[largestBase].base))
                largestBase = i;
            if (!rows[i].vat.isZero() && (largestVat < 0 || mag(rows[i].vat) > mag(rows[largestVat].vat)))
                largestVat = i;
        }
        bases[size_t(largestBase)] += base - givenBase;
        vats[size_t(largestVat < 0 ? largestBase : largestVat)] += vat - givenVat;
        for (int i = 0; i < rows.size(); ++i)
            addVatRow(out, type, rows[i].code, rows[i].rate, bases[size_t(i)], vats[size_t(i)]);
        rows.clear();
    };
    int read = 0;
    for (const ReadRange &r : parts) {
        PartRows q(db,
                               QStringLiteral("SELECT M.TIPDOC, M.SERIE, M.DOCNRO, V.CODIVA, COALESCE(V.TAXIVA, 0), V.VALINCID, V.VALTOTIVA, "
                                              "M.VALINCID AS DOC_VALINCID, M.VALIVA AS DOC_VALIVA FROM FACMOVIM M JOIN FACMOVIMIVADET V "
                                              "ON V.TIPDOC = M.TIPDOC AND V.SERIE = M.SERIE AND "
                                              "V.DOCNRO = M.DOCNRO WHERE ") +
                                   rangeFilter(r) + kCounted +
                                   QStringLiteral(" AND (COALESCE(V.VALINCID, 0) <> 0 OR COALESCE(V.VALTOTIVA, 0) <> 0) "
                                                  "ORDER BY V.TIPDOC, V.SERIE, V.DOCNRO, V.CODIVA"),
                               rangeParams(s, r), true,
                               {QStringLiteral("TIPDOC"), QStringLiteral("SERIE"), QStringLiteral("DOCNRO"), QStringLiteral("CODIVA"),
                                QStringLiteral("TAXIVA"), QStringLiteral("VALINCID"), QStringLiteral("VALTOTIVA"),
                                QStringLiteral("DOC_VALINCID"), QStringLiteral("DOC_VALIVA")});
        const PartRows &c = q;
        while (q.next()) {
            const QString t = typeOf(q.value(0));
            const int sr = q.value(1).toInt(), nr = q.value(2).toInt();
            if (rows.isEmpty() || t != type || sr != serie || nr != docnro) {
                flush();
                type = t;
                serie = sr;
                docnro = nr;
                base = db::money4(c["DOC_VALINCID"]);
                vat = db::money4(c["DOC_VALIVA"]);
            }
            rows.push_back({q.value(3).toInt(), q.value(4).toDouble(), db::money8(q.value(5)), db::money8(c["VALTOTIVA"])});
            if (++read % 4096 == 0)
                check();
        }
    }
    flush();
    return out;
}

// Rows by code and rate, in code order; signed over the types when more than one is added.
QList<JournalVatRow> vatRows(const QMap<QString, VatRows> &perType, bool signedSum)
{
    VatRows all;
    for (auto t = perType.cbegin(); t != perType.cend(); ++t) {
        const int sg = signedSum ? SalesJournal::sign(t.key()) : 1;
        for (const JournalVatRow &r : t.value()) {
            JournalVatRow &a = r.exempt ? all[{-1, 0.0}] : all[{r.codiva, r.taxa}];
            a.codiva = r.codiva;
            a.taxa = r.taxa;
            a.exempt = r.exempt;
            a.caption = r.exempt ? SalesJournal::tr("Isento") : QString::number(r.taxa, 'g', 15).left(2) + QLatin1Char('%');
            a.base += times(sg, r.base);
            a.vat += times(sg, r.vat);
        }
    }
    return all.values();
}

// The four kinds; signed over the types when more than one is added.
QList<JournalValues> kindRows(const QMap<QString, QList<JournalValues>> &perType, bool signedSum)
{
    QList<JournalValues> out(4);
    for (auto t = perType.cbegin(); t != perType.cend(); ++t)
        for (int k = 0; k < 4; ++k) {
            if (signedSum && SalesJournal::sign(t.key()) < 0)
                out[k] -= t.value().at(k);
            else
                out[k] += t.value().at(k);
        }
    return out;
}

} // namespace

JournalValues &JournalValues::operator+=(const JournalValues &o)
{
    bruto += o.bruto;
    descontos += o.descontos;
    liquido += o.liquido;
    iva += o.iva;
    total += o.total;
    return *this;
}

JournalValues &JournalValues::operator-=(const JournalValues &o)
{
    bruto -= o.bruto;
    descontos -= o.descontos;
    liquido -= o.liquido;
    iva -= o.iva;
    total -= o.total;
    return *this;
}

const QStringList &SalesJournal::types()
{
    static const QStringList t = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    return t;
}

QString SalesJournal::sectionCaption(const QString &tipdoc)
{
    switch (tipdoc.toInt()) {
    case 1: return tr("FACTURAÇÃO");
    case 2: return tr("V.DINHEIRO");
    case 3: return tr("N/CRÉDITO");
    case 4: return tr("AV.DÉBITO");
    case 5: return tr("AV.CRÉDITO");
    default: return {};
    }
}

QString SalesJournal::summaryCaption(const QString &tipdoc)
{
    switch (tipdoc.toInt()) {
    case 1: return tr("Facturas");
    case 2: return tr("Vendas a Dinheiro");
    case 3: return tr("Notas de Crédito");
    case 4: return tr("Notas de Débito");
    case 5: return tr("Avisos Lanc. Crédito");
    default: return {};
    }
}

QStringList SalesJournal::summaryOrder()
{
    return {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("5")};
}

QString SalesJournal::kindCaption(ArticleKind k)
{
    switch (k) {
    case ArticleKind::Mercadorias: return tr("Mercadorias");
    case ArticleKind::Produtos: return tr("Produtos");
    case ArticleKind::Servicos: return tr("Serviços");
    case ArticleKind::Outros: return tr("Outros");
    }
    return {};
}

int SalesJournal::sign(const QString &tipdoc)
{
    return tipdoc == QLatin1String("3") || tipdoc == QLatin1String("5") ? -1 : 1;
}

QString SalesJournal::check(const JournalSelection &s)
{
    if (s.lastCustomer < s.firstCustomer)
        return tr("Limite de Clientes Inválido ...");
    if (!s.firstDate.isValid() || !s.lastDate.isValid() || s.lastDate < s.firstDate)
        return tr("Limite de Datas Inválido ...");
    return {};
}

namespace {
JournalContents readContents(const QSqlDatabase &db, const JournalSelection &s, const std::function<void()> &check);
} // namespace

JournalContents SalesJournal::contents(const QSqlDatabase &db, const JournalSelection &s, const std::function<bool()> &stop)
{
    const auto check = [&stop] {
        if (stop && stop())
            throw Stopped();
    };
    // PostgreSQL streams its two reads in one snapshot; the statements of both run watched, so
    // that a stop is heard while the server (or SQLite) works on them.
    std::optional<db::ReadSnapshot> snapshot;
    if (!db::isSqlite(db))
        snapshot.emplace(db);
    db::StatementWatch watch(db, [&stop] { return stop && stop(); });
    try {
        return readContents(db, s, check);
    } catch (const db::DbError &) {
        watch.rethrowFault();
        if (watch.stopped())
            throw Stopped();
        throw;
    }
}

namespace {

JournalContents readContents(const QSqlDatabase &db, const JournalSelection &s, const std::function<void()> &check)
{
    JournalContents c;
    const QList<ReadRange> parts = readRanges(db, s);
    check();
    JournalDocument d;
    DocumentKinds kinds;
    bool open = false;
    const auto finish = [&] {
        if (!open)
            return;
        if (c.types.isEmpty() || c.types.last() != d.tipdoc)
            c.types << d.tipdoc;
        addDocument(c.totals[d.tipdoc], d);
        ++c.counts[d.tipdoc];
        if (!d.annulled)
            addKinds(kindsOf(c.kinds, d.tipdoc), d, kinds);
        c.documents.append(d);
        open = false;
    };
    int read = 0;
    for (const ReadRange &r : parts) {
        PartRows q(db, documentsWithKindsSql(r), rangeParams(s, r), true, documentsWithKindsColumns());
        const PartRows &col = q;
        while (q.next()) {
            const QString type = typeOf(q.value(0));
            if (!open || type != d.tipdoc || q.value(1).toInt() != d.serie || q.value(2).toInt() != d.docnro) {
                finish();
                d = documentOf(q);
                kinds = DocumentKinds();
                open = true;
            }
            if (col["LINHAS"].toInt() > 0) {
                const size_t k = size_t(kindOf(col["TIPOARTIGO"]));
                kinds.present[k] = true;
                kinds.gross[k] += db::money8(col["BRUTO"]);
                kinds.net[k] += db::money8(col["LIQUIDO"]);
                kinds.vat[k] += db::money8(col["IVA"]);
            }
            if (++read % 4096 == 0)
                check();
        }
    }
    finish();
    check();
    const QMap<QString, VatRows> vat = readVat(db, s, parts, check);
    for (auto it = vat.cbegin(); it != vat.cend(); ++it)
        c.vat.insert(it.key(), vatRows({{it.key(), it.value()}}, false));
    return c;
}

} // namespace

namespace {

// A document as the spool keeps it: the numbers, then the type and the name in UTF-16.
struct SpooledDocument {
    qint64 datemi;
    qint64 valmerc, valdesc, liquido, valiva, valtot;
    qint32 serie, docnro, clinro;
    quint16 typeSize;
    quint8 annulled;
};

} // namespace

int JournalDocuments::size() const
{
    return spool_ ? spool_->count() : 0;
}

void JournalDocuments::append(const JournalDocument &d)
{
    if (!spool_)
        spool_ = std::make_shared<Spool>();
    const SpooledDocument h{d.datemi.toJulianDay(), d.valmerc.units(), d.valdesc.units(), d.liquido.units(), d.valiva.units(), d.valtot.units(),
                           d.serie, d.docnro, d.clinro, quint16(std::min<qsizetype>(d.tipdoc.size(), 0xFFFF)), quint8(d.annulled ? 1 : 0)};
    QByteArray record(reinterpret_cast<const char *>(&h), sizeof h);
    record.append(reinterpret_cast<const char *>(d.tipdoc.constData()), qsizetype(h.typeSize) * 2);
    record.append(reinterpret_cast<const char *>(d.clinom.constData()), d.clinom.size() * 2);
    spool_->append(record);
    last_ = -1;
}

const JournalDocument &JournalDocuments::at(int i) const
{
    if (i == last_)
        return lastRead_;
    lastRead_ = JournalDocument();
    last_ = i;
    const QByteArray record = spool_ ? spool_->at(i) : QByteArray();
    SpooledDocument h;
    if (record.size() < qsizetype(sizeof h)) {
        // A document the spool cannot give back stops the print: a line of zeros under totals
        // that count it would be a journal that does not add up.
        if (spool_ && spool_->readFailed()) {
            last_ = -1;
            throw db::DbError(db::DbError::Other, Spool::readFailedMessage());
        }
        return lastRead_;   // not there
    }
    std::memcpy(&h, record.constData(), sizeof h);
    const auto *chars = reinterpret_cast<const QChar *>(record.constData() + sizeof h);
    const qsizetype count = (record.size() - qsizetype(sizeof h)) / 2;
    if (count < h.typeSize)
        return lastRead_;
    JournalDocument &d = lastRead_;
    d.tipdoc = typeOf(QString(chars, h.typeSize));
    d.clinom = QString(chars + h.typeSize, count - h.typeSize);
    d.serie = h.serie;
    d.docnro = h.docnro;
    d.clinro = h.clinro;
    d.datemi = QDate::fromJulianDay(h.datemi);
    d.valmerc = Money4::fromUnits(h.valmerc);
    d.valdesc = Money4::fromUnits(h.valdesc);
    d.liquido = Money4::fromUnits(h.liquido);
    d.valiva = Money4::fromUnits(h.valiva);
    d.valtot = Money4::fromUnits(h.valtot);
    d.annulled = h.annulled != 0;
    return d;
}

JournalValues JournalContents::signedTotals() const
{
    return signedSum(totals);
}

QList<JournalVatRow> JournalContents::vatAnalysis(const QString &tipdoc) const
{
    if (!tipdoc.isEmpty())
        return vat.value(tipdoc);
    QMap<QString, VatRows> perType;
    for (auto it = vat.cbegin(); it != vat.cend(); ++it)
        for (const JournalVatRow &r : it.value())
            perType[it.key()][{r.codiva, r.taxa}] = r;
    return vatRows(perType, true);
}

QList<JournalValues> JournalContents::kindAnalysis(const QString &tipdoc) const
{
    if (!tipdoc.isEmpty())
        return kinds.value(tipdoc, QList<JournalValues>(4));
    return kindRows(kinds, true);
}

db::Params SalesJournal::listParams(const JournalSelection &s)
{
    // The last date is a whole day: documents issued before the next one.
    return {{QStringLiteral(":WCLI1"), s.firstCustomer},
            {QStringLiteral(":WCLI2"), s.lastCustomer},
            {QStringLiteral(":WDATA1"), s.firstDate},
            {QStringLiteral(":WDATA2"), s.lastDate.addDays(1)}};
}

QString SalesJournal::listSql()
{
    return QStringLiteral("SELECT M.TIPDOC, M.SERIE, M.DOCNRO, M.DATEMI, M.CLINRO, M.CLINOM, M.VALMERC, M.VALDESC, M.VALINCID, M.VALISENTO, "
                          "M.VALIVA, M.VALTOT, M.CANC, ") + kAnnulledMark + QStringLiteral(" AS ANULADO FROM FACMOVIM M WHERE ") +
           kFilter + QStringLiteral(" ORDER BY M.TIPDOC, M.DOCNRO, M.SERIE");
}

} // namespace rz::commercial::sales
