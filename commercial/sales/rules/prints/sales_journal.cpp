#include "sales_journal.h"

#include <QMap>
#include <QSqlQuery>
#include <cstring>

#include "commercial/sales/rules/documents/lines.h"
#include "period_documents.h"
#include "platform/core/db.h"
#include "platform/core/spool.h"
#include "platform/core/sql_values.h"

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

db::Params filterParams(const JournalSelection &s, const QString &tipdoc)
{
    db::Params p = SalesJournal::listParams(s);
    if (!tipdoc.isEmpty())
        p.emplace_back(QStringLiteral(":WTIPDOC"), tipdoc);
    return p;
}

QString typeFilter(const QString &tipdoc)
{
    return tipdoc.isEmpty() ? QString() : QStringLiteral(" AND M.TIPDOC = :WTIPDOC");
}

Money4 m4(const QVariant &v) { return Money4::fromDouble(v.toDouble()); }

// The documents of the filter, annulled ones marked: the statement up to its type filter and order.
QString documentsSelect()
{
    // A null amount reads as 0 (db::money4).
    return QStringLiteral("SELECT M.TIPDOC, M.SERIE, M.DOCNRO, M.DATEMI, M.CLINRO, M.CLINOM, M.VALMERC, M.VALDESC, M.VALINCID, M.VALIVA, "
                          "M.VALTOT, ") +
           kAnnulledMark + QStringLiteral(" FROM FACMOVIM M WHERE ") + kFilter;
}

// The type trimmed; one of types() shares that string (no copy of its own for each document).
QString typeOf(const QVariant &v)
{
    const QString t = v.toString().trimmed();
    for (const QString &known : SalesJournal::types())
        if (t == known)
            return known;
    return t;
}

JournalDocument documentOf(const QSqlQuery &q)
{
    JournalDocument d;
    d.tipdoc = typeOf(q.value(0));
    d.serie = q.value(1).toInt();
    d.docnro = q.value(2).toInt();
    d.datemi = q.value(3).toDate();
    d.clinro = q.value(4).toInt();
    d.clinom = q.value(5).toString();
    d.valmerc = db::money4(q.value(6));
    d.valdesc = db::money4(q.value(7));
    d.liquido = db::money4(q.value(8));
    d.valiva = db::money4(q.value(9));
    d.valtot = db::money4(q.value(10));
    d.annulled = q.value(11).toString() == QLatin1String("S");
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

// Sums the database adds exactly: an amount as whole units of 10^-4 (what db::money4 reads from a
// value with at most four decimals, every amount this program writes), added as integers; a null
// adds nothing, as 0 would.
QString units4(const QString &column)
{
    return QStringLiteral("CAST(ROUND(%1 * 10000) AS BIGINT)").arg(column);
}
// True when the column holds a value that is not whole units of 10^-4 within `off` units (or is
// too large for the sums above to stay exact): the rows are then read one by one and added here.
// An amount read as Money4 may be off by less than half a unit (db::money4 rounds it the same); a
// line's net, whose VAT is taken from it unrounded (Money8), only by what a double's last places
// hold (5 x 10^-9, below the Money8's own unit).
QString notUnits4(const QString &column, const char *off = "0.01")
{
    return QStringLiteral("ABS(%1 * 10000 - ROUND(%1 * 10000)) > %2 OR ABS(%1) >= 1000000000").arg(column, QLatin1String(off));
}
// The count of the rows some of whose conditions hold.
QString countOf(const QStringList &conditions)
{
    return QStringLiteral("SUM(CASE WHEN ") + conditions.join(QStringLiteral(" OR ")) + QStringLiteral(" THEN 1 ELSE 0 END)");
}

// Reads the sums of a statement made with units4, its column `notWhole` the count of rows that are
// not whole units, each row going to `add`; false (the rows read so far to be dropped) when a
// group has such a row.
bool addedByTheDatabase(QSqlQuery q, int notWhole, const std::function<void(const QSqlQuery &)> &add)
{
    while (q.next()) {
        if (q.value(notWhole).toLongLong() != 0) {
            q.finish();
            return false;
        }
        add(q);
    }
    return true;
}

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

// The VAT rows of the counted documents, per type (one type, or every type when empty): added by
// the database per type, code and rate, or read row by row when an amount is not whole units.
QMap<QString, VatRows> readVat(const QSqlDatabase &db, const JournalSelection &s, const QString &tipdoc)
{
    const QString from = QStringLiteral("FROM FACMOVIMIVADET V JOIN FACMOVIM M ON M.TIPDOC = V.TIPDOC AND M.SERIE = V.SERIE AND M.DOCNRO = V.DOCNRO "
                                        "WHERE ") + kCounted + typeFilter(tipdoc);
    QMap<QString, VatRows> out;
    if (addedByTheDatabase(db::exec(db,
                           QStringLiteral("SELECT V.CODIVA, COALESCE(V.TAXIVA, 0), M.TIPDOC, CAST(SUM(%1) AS BIGINT), CAST(SUM(%2) AS BIGINT), %3 ")
                                   .arg(units4(QStringLiteral("V.VALINCID")), units4(QStringLiteral("V.VALTOTIVA")),
                                        countOf({notUnits4(QStringLiteral("V.VALINCID")), notUnits4(QStringLiteral("V.VALTOTIVA"))})) +
                               from + QStringLiteral(" GROUP BY V.CODIVA, COALESCE(V.TAXIVA, 0), M.TIPDOC"),
                           filterParams(s, tipdoc)), 5, [&out](const QSqlQuery &q) {
            addVatRow(out, q.value(2).toString().trimmed(), q.value(0).toInt(), q.value(1).toDouble(),
                      Money4::fromUnits(q.value(3).toLongLong()), Money4::fromUnits(q.value(4).toLongLong()));
        }))
        return out;
    out.clear();
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT V.CODIVA, COALESCE(V.TAXIVA, 0), M.TIPDOC, COALESCE(V.VALINCID, 0), COALESCE(V.VALTOTIVA, 0) ") + from,
                 filterParams(s, tipdoc));
    while (q.next())
        addVatRow(out, q.value(2).toString().trimmed(), q.value(0).toInt(), q.value(1).toDouble(), m4(q.value(3)), m4(q.value(4)));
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

void addLine(QList<JournalValues> &values, int kind, Money4 gross, Money4 net, Money4 vat)
{
    JournalValues &v = values[kind];
    v.bruto += gross;
    v.descontos += net - gross;
    v.liquido += net;
    v.iva += vat;
    v.total += net + vat;
}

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

// The lines of the counted documents by article kind, per type. The database adds them per type
// and article class (TIPOARTIGO, as plainly as a grouped read) when every amount is whole units of
// 10^-4 and every VAT rate has at most two decimals: a line's VAT, its net at the rate rounded half
// away from zero at four decimals, is then (net units x rate x 100 +- 5000) / 10000 in whole
// numbers. Else the lines are read one by one.
QMap<QString, QList<JournalValues>> readKinds(const QSqlDatabase &db, const JournalSelection &s, const QString &tipdoc)
{
    const QString from = QStringLiteral("FROM FACMOVDET L JOIN FACMOVIM M ON M.TIPDOC = L.TIPDOC AND M.SERIE = L.SERIE AND M.DOCNRO = L.DOCNRO "
                                        "LEFT JOIN ARTIGOSCLS A ON A.CODIGO = L.ARTIGO WHERE COALESCE(L.CANC, 'N') <> 'S' AND ") +
                         kCounted + typeFilter(tipdoc);
    // Net units x rate in hundredths, its sign that of the net times the rate's.
    const QString product = QStringLiteral("(%1 * CAST(ROUND(L.PRCIVA * 100) AS BIGINT))").arg(units4(QStringLiteral("L.VALLIQUIDO")));
    const QString vat = QStringLiteral("(CASE WHEN (L.VALLIQUIDO < 0) <> (L.PRCIVA < 0) THEN %1 - 5000 ELSE %1 + 5000 END) / 10000").arg(product);
    const QString rateNotCents = QStringLiteral("ABS(L.PRCIVA * 100 - ROUND(L.PRCIVA * 100)) > 0.000000001 OR ABS(L.PRCIVA) >= 100000");
    QMap<QString, QList<JournalValues>> out;
    if (addedByTheDatabase(db::exec(db,
                           QStringLiteral("SELECT M.TIPDOC, A.TIPOARTIGO, CAST(SUM(%1) AS BIGINT), CAST(SUM(%2) AS BIGINT), CAST(SUM(%3) AS BIGINT), %4 ")
                                   .arg(units4(QStringLiteral("L.VALILIQUIDO")), units4(QStringLiteral("L.VALLIQUIDO")), vat,
                                        countOf({notUnits4(QStringLiteral("L.VALILIQUIDO")), notUnits4(QStringLiteral("L.VALLIQUIDO"), "0.00005"),
                                                 rateNotCents})) +
                               from + QStringLiteral(" GROUP BY M.TIPDOC, A.TIPOARTIGO"),
                           filterParams(s, tipdoc)), 5, [&out](const QSqlQuery &q) {
            addLine(kindsOf(out, q.value(0).toString().trimmed()), kindOf(q.value(1)), Money4::fromUnits(q.value(2).toLongLong()),
                    Money4::fromUnits(q.value(3).toLongLong()), Money4::fromUnits(q.value(4).toLongLong()));
        }))
        return out;
    out.clear();
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT M.TIPDOC, A.TIPOARTIGO, COALESCE(L.VALILIQUIDO, 0), COALESCE(L.VALLIQUIDO, 0), COALESCE(L.PRCIVA, 0) ") + from,
                 filterParams(s, tipdoc));
    QString lastType;
    QList<JournalValues> *values = nullptr;
    while (q.next()) {
        const QString type = q.value(0).toString().trimmed();
        if (!values || type != lastType) {
            values = &kindsOf(out, type);
            lastType = type;
        }
        addLine(*values, kindOf(q.value(1)), m4(q.value(2)), m4(q.value(3)),
                percentOf(Money8::fromDouble(q.value(3).toDouble()), q.value(4).toDouble(), Rounding::fourDecimals()).to<4>());
    }
    return out;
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

QList<JournalDocument> SalesJournal::documents(const QSqlDatabase &db, const JournalSelection &s, const QString &tipdoc)
{
    QSqlQuery q = db::exec(db,
                           documentsSelect() + typeFilter(tipdoc) +
                               (tipdoc.isEmpty() ? QStringLiteral(" ORDER BY M.TIPDOC, M.DOCNRO, M.SERIE") : QStringLiteral(" ORDER BY M.SERIE, M.DOCNRO")),
                           filterParams(s, tipdoc));
    QList<JournalDocument> out;
    while (q.next())
        out << documentOf(q);
    return out;
}

JournalValues SalesJournal::typeTotals(const QSqlDatabase &db, const JournalSelection &s, const QString &tipdoc)
{
    JournalValues v;
    for (const JournalDocument &d : documents(db, s, tipdoc))
        addDocument(v, d);
    return v;
}

JournalValues SalesJournal::signedTotals(const QSqlDatabase &db, const JournalSelection &s)
{
    QMap<QString, JournalValues> perType;
    for (const JournalDocument &d : documents(db, s))
        addDocument(perType[d.tipdoc], d);
    return signedSum(perType);
}

QList<JournalVatRow> SalesJournal::vatAnalysis(const QSqlDatabase &db, const JournalSelection &s, const QString &tipdoc)
{
    return vatRows(readVat(db, s, tipdoc), tipdoc.isEmpty());
}

QList<JournalValues> SalesJournal::kindAnalysis(const QSqlDatabase &db, const JournalSelection &s, const QString &tipdoc)
{
    return kindRows(readKinds(db, s, tipdoc), tipdoc.isEmpty());
}

JournalContents SalesJournal::contents(const QSqlDatabase &db, const JournalSelection &s, const std::function<bool()> &stop)
{
    const auto check = [&stop] {
        if (stop && stop())
            throw Stopped();
    };
    JournalContents c;
    // Sections by series and number within a type.
    QSqlQuery q = db::exec(db, documentsSelect() + QStringLiteral(" ORDER BY M.TIPDOC, M.SERIE, M.DOCNRO"), filterParams(s, QString()));
    int read = 0;
    while (q.next()) {
        const JournalDocument d = documentOf(q);
        if (c.types.isEmpty() || c.types.last() != d.tipdoc)
            c.types << d.tipdoc;
        addDocument(c.totals[d.tipdoc], d);
        ++c.counts[d.tipdoc];
        c.documents.append(d);
        if (++read % 4096 == 0)
            check();
    }
    q.finish();
    check();
    const QMap<QString, VatRows> vat = readVat(db, s, QString());
    for (auto it = vat.cbegin(); it != vat.cend(); ++it)
        c.vat.insert(it.key(), vatRows({{it.key(), it.value()}}, false));
    check();
    c.kinds = readKinds(db, s, QString());
    return c;
}

namespace {

// A document as the spool keeps it: the numbers, then the type and the name in UTF-16.
struct StoredDocument {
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
    const StoredDocument h{d.datemi.toJulianDay(), d.valmerc.units(), d.valdesc.units(), d.liquido.units(), d.valiva.units(), d.valtot.units(),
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
    StoredDocument h;
    if (record.size() < qsizetype(sizeof h))
        return lastRead_;   // not there, or the spool could not be read back: an empty line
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

QStringList SalesJournal::typesPresent(const QSqlDatabase &db, const JournalSelection &s)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT DISTINCT M.TIPDOC FROM FACMOVIM M WHERE ") + kFilter + QStringLiteral(" ORDER BY M.TIPDOC"),
                           filterParams(s, QString()));
    QStringList out;
    while (q.next())
        out << q.value(0).toString().trimmed();
    return out;
}

} // namespace rz::commercial::sales
