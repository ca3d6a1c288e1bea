// SAF-T (PT) audit file of a busy shop's year: RZ_BENCH_INVOICES invoices (default 100,000) of
// five lines each, exported by the rule beside the plainest fast way to the same invoices' text:
// one plain statement reading the same rows through the same joins, the text printed with
// formatted output into the file and its copy, both made durable (the master files, a few
// thousand rows, left out). The two files' invoices are compared byte for byte. Goals: within 2x
// of the plain run, and under 200 MB of memory the export allocates whatever the size (the
// database file mapped for reading is reported apart). The rows both read are read once before
// either runs, so that both find them in the caches alike.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <array>
#include <QHash>
#include <QSqlQuery>
#include <QTimer>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <string>
#include <unistd.h>

#include "bench/figures.h"
#include "bench/stack_watch.h"
#include "commercial/sales/rules/saft/saft_export.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"

using namespace rz;
using namespace rz::commercial::saft;

namespace {

constexpr int kLinesPerInvoice = 5;

void prepared(QSqlQuery &q, const char *sql)
{
    if (!q.prepare(QString::fromLatin1(sql))) {
        std::printf("prepare failed: %s\n", qPrintable(q.lastError().text()));
        std::exit(2);
    }
}

void run(QSqlQuery &q)
{
    if (!q.exec()) {
        std::printf("insert failed: %s\n", qPrintable(q.lastError().text()));
        std::exit(2);
    }
}

// The shop's company record, in the general database (a reused club keeps none of its own).
void addCompany()
{
    db::exec(db::general(), QStringLiteral(
        "INSERT INTO EMPRESAS (EMPNRO, NIF, NOME, MORADA1, LOCALIDADE, CODPOSTAL) "
        "VALUES (1, '500123456', 'Loja do Bairro', 'Rua Direita 1', 'Lisboa', '1000-001')"));
}

void build(const QSqlDatabase &club, int invoices)
{
    db::Transaction tx(club);
    db::exec(club, QStringLiteral("INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, SIGLA, DESIGNACAO) VALUES (1, 'PT', 'P', 'Portugal')"));
    db::exec(club, QStringLiteral("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO, CODPAIS, CODIGOAREA) "
                                  "VALUES (1, '1000-001', 'Lisboa', 'LX', 1, 1)"));
    db::exec(club, QStringLiteral("INSERT INTO IVA (CODIGO, PRCIVA, PAIS, TIPO, MERCADO, PRECEITO) VALUES "
                                  "(1, 23, 'Portugal', 'NOR', 'N', ''), (2, 6, 'Portugal', 'RED', 'N', '')"));
    db::exec(club, QStringLiteral("INSERT INTO LOCCARGA (CODIGO, NOME, MORADA1, CODPOSTAL) VALUES (1, 'Loja', 'Rua Direita 1', '1000-001')"));
    QSqlQuery c(club);
    prepared(c, "INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, NIF, MORADA1, CODPOSTAL, CNDPGT) VALUES (?, ?, 'C', ?, 'Rua', '1000-001', 1)");
    for (int i = 1; i <= 2000; ++i) {
        c.bindValue(0, i);
        c.bindValue(1, QStringLiteral("Cliente número %1").arg(i));
        c.bindValue(2, QString::number(200000000 + i));
        run(c);
    }
    QSqlQuery a(club);
    prepared(a, "INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA) VALUES (?, ?, '2', 'GERAL')");
    for (int i = 1; i <= 1000; ++i) {
        a.bindValue(0, QStringLiteral("ART%1").arg(i));
        a.bindValue(1, QStringLiteral("Artigo de mercearia %1").arg(i));
        run(a);
    }
    QSqlQuery h(club), l(club);
    prepared(h, "INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, CLINRO, CLINOM, LOCALCARGA, VALMERC, VALDESC, "
                "VALINCID, VALIVA, VALTOT, CANC, TIPFAC, TIPO_FACTURA, ISEIVA, CODIVA, UTILIZADOR, DATAABERTURA, HORAABERTURA) "
                "VALUES ('1', 1, ?, ?, ?, 'Cliente', 1, ?, ?, ?, ?, ?, 'N', 'N', 'N', 'N', 0, 'CAIXA', ?, ?)");
    prepared(l, "INSERT INTO FACMOVDET (TIPDOC, SERIE, DOCNRO, DETAIL, GUINRO, TIPOREG, ARTIGO, DESIGNACAO, PRECOVENDA, "
                "QUANTID, UNVEND, CODIVA, PRCIVA, VALLIQUIDO, VALILIQUIDO, CANC) "
                "VALUES ('1', 1, ?, ?, 0, 'A', ?, ?, ?, ?, 'UN', ?, ?, ?, ?, 'N')");
    const bool sqlite = db::isSqlite(club);
    for (int i = 0; i < invoices; ++i) {
        const int docnro = 201000001 + i;
        const QDate d = QDate(2010, 1, 1).addDays(int(qint64(i) * 365 / invoices));
        double gross = 0, net = 0, vat = 0;
        for (int k = 1; k <= kLinesPerInvoice; ++k) {
            const double qty = 1 + (i + k) % 4, price = 0.5 + ((i * 7 + k) % 200) / 4.0;
            const double g = roundDecimals(qty * price, 2), n = roundDecimals(g * ((i + k) % 10 == 0 ? 0.9 : 1.0), 2);
            const double rate = k % 2 ? 23 : 6;
            gross += g;
            net += n;
            vat += n * rate / 100;
            l.bindValue(0, docnro);
            l.bindValue(1, k);
            l.bindValue(2, QStringLiteral("ART%1").arg(1 + (i * kLinesPerInvoice + k) % 1000));
            l.bindValue(3, QStringLiteral("Artigo de mercearia"));
            l.bindValue(4, price);
            l.bindValue(5, qty);
            l.bindValue(6, k % 2 ? 1 : 2);
            l.bindValue(7, rate);
            l.bindValue(8, n);
            l.bindValue(9, g);
            run(l);
        }
        h.bindValue(0, docnro);
        h.bindValue(1, sqlite ? QVariant(d.toString(Qt::ISODate)) : QVariant(d));
        h.bindValue(2, 1 + i % 2000);
        h.bindValue(3, gross);
        h.bindValue(4, roundDecimals(gross - net, 2));
        h.bindValue(5, roundDecimals(net, 2));
        h.bindValue(6, roundDecimals(vat, 2));
        h.bindValue(7, roundDecimals(net + vat, 2));
        h.bindValue(8, sqlite ? QVariant(d.toString(Qt::ISODate)) : QVariant(d));
        const QDateTime at(QDate(1899, 12, 30), QTime(9 + i % 10, i % 60, 0));
        h.bindValue(9, sqlite ? QVariant(at.toString(Qt::ISODate)) : QVariant(at));
        run(h);
    }
    tx.commit();
    if (!sqlite)
        db::execScript(club, {QStringLiteral("ANALYZE")});
}

// The invoices of the year with their delivery address, their loading place and their lines, in
// the file's order: one row a line, the invoice's columns first (the joins the export reads).
const char *kRowsSql =
    "SELECT M.TIPDOC, M.SERIE, M.DOCNRO, M.DATEMI, M.CLINRO, M.VALIVA, M.VALINCID, M.VALTOT, M.DATAABERTURA, M.HORAABERTURA, "
    "L.CODIGO, L.MORADA1, L.MORADA2, L.CODPOSTAL, PF.LOCALIDADE, (SELECT MIN(DP.DESIGNACAO) FROM CLB_DIST_PROV_EST DP "
    "WHERE DP.SIGLA = PF.DIST_PROV_ESTADO AND DP.CODIGOAREA = PF.CODIGOAREA), CF.SIGLA_NIF, "
    "M.DESC_MORADA1, M.DESC_CODPOSTAL, PT.LOCALIDADE, CT.SIGLA_NIF, "
    "D.DETAIL, D.ARTIGO, D.DESIGNACAO, D.QUANTID, D.UNVEND, D.PRECOVENDA, D.VALILIQUIDO, D.VALLIQUIDO, D.PRCIVA, D.CODIVA "
    "FROM FACMOVIM M LEFT JOIN CLB_CODPOSTAL PT ON PT.CODPOSTAL = M.DESC_CODPOSTAL "
    "LEFT JOIN CLB_PAISES CT ON CT.CODIGO = PT.CODPAIS "
    "LEFT JOIN LOCCARGA L ON L.CODIGO = M.LOCALCARGA LEFT JOIN CLB_CODPOSTAL PF ON PF.CODPOSTAL = L.CODPOSTAL "
    "LEFT JOIN CLB_PAISES CF ON CF.CODIGO = PF.CODPAIS "
    "LEFT JOIN FACMOVDET D ON D.TIPDOC = M.TIPDOC AND D.SERIE = M.SERIE AND D.DOCNRO = M.DOCNRO "
    "WHERE M.DATEMI >= :D1 AND M.DATEMI < :D2 ORDER BY M.DATEMI, M.TIPDOC, M.DOCNRO, M.SERIE, D.DETAIL";
constexpr int kHeaderColumns = 21;

QSqlQuery yearRows(const QSqlDatabase &club)
{
    return db::exec(club, QString::fromLatin1(kRowsSql),
                    {{QStringLiteral(":D1"), QDate(2010, 1, 1)}, {QStringLiteral(":D2"), QDate(2011, 1, 1)}});
}

// printf into the end of a buffer.
void appendf(std::string &out, const char *format, ...) __attribute__((format(printf, 2, 3)));
void appendf(std::string &out, const char *format, ...)
{
    char line[1024];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    out.append(line, std::size_t(std::min<int>(n, sizeof line - 1)));
}

struct PlainRun {
    qint64 lines = 0;
    QString txt, xml;
};

// The rows of the plain statement straight from the database's own library, each column as the
// text needs it (no Qt layer on the way): SQLite's statement, stepped.
struct SqliteSource {
    sqlite3_stmt *q = nullptr;
    bool next() { return sqlite3_step(q) == SQLITE_ROW; }
    bool isNull(int i) const { return sqlite3_column_type(q, i) == SQLITE_NULL; }
    const char *text(int i) const
    {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(q, i));
        return p ? p : "";
    }
    long long integer(int i) const { return sqlite3_column_int64(q, i); }
    double real(int i) const { return sqlite3_column_double(q, i); }
};

// PostgreSQL's: libpq's rows one at a time as the server sends them, each column as its text.
struct PgSource {
    PGconn *conn = nullptr;
    PGresult *r = nullptr;
    ~PgSource() { PQclear(r); }
    bool next()
    {
        for (;;) {
            PQclear(r);
            r = PQgetResult(conn);
            if (!r)
                return false;
            const ExecStatusType status = PQresultStatus(r);
            if (status == PGRES_SINGLE_TUPLE)
                return true;
            if (status != PGRES_TUPLES_OK) {
                std::printf("plain read failed: %s\n", PQresultErrorMessage(r));
                std::exit(2);
            }
        }
    }
    bool isNull(int i) const { return PQgetisnull(r, 0, i); }
    const char *text(int i) const { return PQgetvalue(r, 0, i); }
    long long integer(int i) const { return std::strtoll(text(i), nullptr, 10); }
    double real(int i) const { return std::strtod(text(i), nullptr); }
};

// The plainest fast way to the same invoices' text: the same rows read by one plain statement
// straight from the library, each invoice's text printed with formatted output into a buffer that
// goes to the file and its copy as it fills, both made durable at the end. The master files (a
// few thousand rows) are left out. Dates come as ISO text on both databases ("2010-01-10" or
// "2010-01-10 00:00:00"): the date is its first ten characters, the time of the opening the
// eight after the eleventh.
template <typename Source>
PlainRun plainStraight(Source &q, const std::string (&taxCodes)[3], const QString &folder)
{
    PlainRun run;
    run.txt = QDir(folder).filePath(QStringLiteral("plain.txt"));
    run.xml = QDir(folder).filePath(QStringLiteral("plain.XML"));
    const int files[2] = {::open(QFile::encodeName(run.txt).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
                          ::open(QFile::encodeName(run.xml).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600)};
    std::string out;
    out.reserve(1 << 21);
    const auto flush = [&] {
        for (const int f : files)
            if (::write(f, out.data(), out.size()) != ssize_t(out.size()))
                std::printf("plain write failed\n");
        out.clear();
    };
    // A column's text with its blanks trimmed ("" for NULL).
    const auto col = [&q](int i) {
        const char *p = q.text(i);
        const char *e = p + std::strlen(p);
        while (*p == ' ')
            ++p;
        while (e > p && e[-1] == ' ')
            --e;
        return std::string(p, e);
    };
    std::string tipdoc, date;
    long long serie = 0, docnro = 0;
    double tax = 0, net = 0;
    bool inInvoice = false;
    const auto endInvoice = [&] {
        appendf(out, "     <DocumentTotals>\r\n      <TaxPayable>%.2f</TaxPayable>\r\n      <NetTotal>%.2f</NetTotal>\r\n"
                     "      <GrossTotal>%.2f</GrossTotal>\r\n     </DocumentTotals>\r\n   </Invoice>\r\n", tax, net, net + tax);
        if (out.size() >= (1 << 20))
            flush();
    };
    const auto address = [&](const char *tag, const std::string &detail, const std::string &city, const std::string &postal,
                             const std::string &region, const std::string &country) {
        appendf(out, "    <%s>\r\n     <DeliveryID> </DeliveryID>\r\n     <Address>\r\n      <BuildingNumber> </BuildingNumber>\r\n"
                     "      <StreetName> </StreetName>\r\n      <AddressDetail>%s</AddressDetail>\r\n      <City>%s</City>\r\n"
                     "      <PostalCode>%s</PostalCode>\r\n", tag, detail.c_str(), city.c_str(), postal.c_str());
        if (!region.empty())
            appendf(out, "      <Region>%s</Region>\r\n", region.c_str());
        appendf(out, "      <Country>%s</Country>\r\n     </Address>\r\n    </%s>\r\n", country.c_str(), tag);
    };
    while (q.next()) {
        const long long nro = q.integer(2), s = q.integer(1);
        const char *type = q.text(0);
        if (!inInvoice || nro != docnro || s != serie || tipdoc != type) {
            if (inInvoice)
                endInvoice();
            inInvoice = true;
            tipdoc = type;
            serie = s;
            docnro = nro;
            tax = q.real(5);
            net = q.real(6);
            date.assign(q.text(3), 10);
            const std::string opened(q.text(8), 10);
            const std::string at(q.text(9) + 11, 8);
            appendf(out, "   <Invoice>\r\n    <InvoiceNo>FT %lld/%lld</InvoiceNo>\r\n    <InvoiceStatus>N</InvoiceStatus>\r\n"
                         "    <Hash>0</Hash>\r\n    <HashControl> </HashControl>\r\n    <Period>%d</Period>\r\n"
                         "    <InvoiceDate>%s</InvoiceDate>\r\n    <InvoiceType>FT</InvoiceType>\r\n"
                         "    <SelfBillingIndicator>0</SelfBillingIndicator>\r\n"
                         "    <SystemEntryDate>%sT%s</SystemEntryDate>\r\n    <CustomerID>%lld</CustomerID>\r\n",
                    serie, docnro, std::atoi(date.c_str() + 5), date.c_str(), opened.c_str(), at.c_str(), q.integer(4));
            const std::string shipDetail = col(17), shipPostal = col(18);
            if (!shipDetail.empty() || !shipPostal.empty())
                address("ShipTo", shipDetail, col(19), shipPostal, std::string(), col(20));
            if (!q.isNull(10)) {
                const std::string first = col(11), more = col(12);
                address("ShipFrom", more.empty() ? first : first + ", " + more, col(14), col(13), col(15), col(16));
            }
        }
        const int c = kHeaderColumns;
        if (q.isNull(c))
            continue;
        ++run.lines;
        const std::string product = col(c + 1), description = col(c + 2);
        const double gross = q.real(c + 6), lineNet = q.real(c + 7);
        const long long code = q.integer(c + 9);
        appendf(out, "    <Line>\r\n     <LineNumber>%lld</LineNumber>\r\n     <ProductCode>%s</ProductCode>\r\n"
                     "     <ProductDescription>%s</ProductDescription>\r\n     <Quantity>%.15g</Quantity>\r\n"
                     "     <UnitOfMeasure>%s</UnitOfMeasure>\r\n     <UnitPrice>%.15g</UnitPrice>\r\n",
                q.integer(c), product.c_str(), description.c_str(), q.real(c + 3), col(c + 4).c_str(), q.real(c + 5));
        appendf(out, "     <TaxPointDate>%s</TaxPointDate>\r\n     <Description>%s</Description>\r\n"
                     "     <CreditAmount>%.15g</CreditAmount>\r\n     <Tax>\r\n      <TaxType>IVA</TaxType>\r\n"
                     "      <TaxCountryRegion>PT</TaxCountryRegion>\r\n      <TaxCode>%s</TaxCode>\r\n"
                     "      <TaxPercentage>%.2f</TaxPercentage>\r\n     </Tax>\r\n"
                     "     <SettlementAmount>%.2f</SettlementAmount>\r\n     </Line>\r\n",
                date.c_str(), description.c_str(), lineNet, code >= 0 && code < 3 ? taxCodes[code].c_str() : "",
                q.real(c + 8), gross - lineNet);
    }
    if (inInvoice)
        endInvoice();
    flush();
    for (const int f : files) {
        ::fsync(f);
        ::close(f);
    }
    return run;
}

PlainRun plainExportSqlite(const QSqlDatabase &club, const QString &folder)
{
    sqlite3 *h = *static_cast<sqlite3 *const *>(club.driver()->handle().constData());
    std::string taxCodes[3];
    sqlite3_stmt *t = nullptr;
    sqlite3_prepare_v2(h, "SELECT CODIGO, TIPO FROM IVA", -1, &t, nullptr);
    while (sqlite3_step(t) == SQLITE_ROW)
        if (const int code = sqlite3_column_int(t, 0); code >= 0 && code < 3)
            taxCodes[code] = reinterpret_cast<const char *>(sqlite3_column_text(t, 1));
    sqlite3_finalize(t);
    std::string sql = kRowsSql;
    sql.replace(sql.find(":D1"), 3, "'2010-01-01'");
    sql.replace(sql.find(":D2"), 3, "'2011-01-01'");
    SqliteSource q;
    if (sqlite3_prepare_v2(h, sql.c_str(), -1, &q.q, nullptr) != SQLITE_OK) {
        std::printf("plain prepare failed: %s\n", sqlite3_errmsg(h));
        std::exit(2);
    }
    PlainRun run = plainStraight(q, taxCodes, folder);
    sqlite3_finalize(q.q);
    return run;
}

PlainRun plainExportPg(const QSqlDatabase &club, const QString &folder)
{
    PGconn *conn = *static_cast<PGconn *const *>(club.driver()->handle().constData());
    std::string taxCodes[3];
    PGresult *t = PQexec(conn, "SELECT CODIGO, TIPO FROM IVA");
    for (int i = 0; i < PQntuples(t); ++i)
        if (const int code = std::atoi(PQgetvalue(t, i, 0)); code >= 0 && code < 3)
            taxCodes[code] = PQgetvalue(t, i, 1);
    PQclear(t);
    std::string sql = kRowsSql;
    sql.replace(sql.find(":D1"), 3, "'2010-01-01'");
    sql.replace(sql.find(":D2"), 3, "'2011-01-01'");
    PgSource q;
    q.conn = conn;
    if (!PQsendQuery(conn, sql.c_str()) || !PQsetSingleRowMode(conn)) {
        std::printf("plain read failed: %s\n", PQerrorMessage(conn));
        std::exit(2);
    }
    return plainStraight(q, taxCodes, folder);
}

// Whether the plain run wrote the export's invoices byte for byte: the file's invoices section
// against the plain file, read side by side.
bool sameInvoices(const QString &exportFile, const QString &plainFile)
{
    QFile e(exportFile), p(plainFile);
    if (!e.open(QIODevice::ReadOnly) || !p.open(QIODevice::ReadOnly))
        return false;
    // The invoices start after the section's totals.
    QByteArray head;
    qsizetype start = -1;
    while (start < 0 && !e.atEnd()) {
        head += e.read(1 << 20);
        start = head.indexOf("   <Invoice>\r\n");
    }
    if (start < 0)
        return false;
    QByteArray rest = head.mid(start);
    static const QByteArray kEnd = "  </SalesInvoices>\r\n";
    for (;;) {
        const QByteArray plain = p.read(1 << 20);
        while (rest.size() < plain.size() + kEnd.size() && !e.atEnd())
            rest += e.read(1 << 20);
        if (plain.isEmpty())
            return rest.startsWith(kEnd);
        if (!rest.startsWith(plain))
            return false;
        rest.remove(0, plain.size());
    }
}

// The screen's side of the export, as its batch gives it: the event loop turns from the rule's
// gauge and stop question at most every 50 ms. A 20 ms timer records how long the loop did not
// turn (what a person sees as a frozen window); "Parar" can be pressed after a while, as a click
// the loop delivers, and the time until the run returns is what the person waits for.
// With RZ_BENCH_GAPS=1 every gap over 200 ms is printed with the time it ended and the gauge then
// (a total of 0: the master files and totals being read); with RZ_BENCH_GAPS=2 also the stacks of
// the screen's thread sampled during it.
struct ScreenSide {
    QElapsedTimer clock, lastTurn, sinceTick;
    QTimer ticker;
    qint64 longest = 0, over200 = 0, frozenMs = 0, pressedAt = -1;
    int done = 0, total = 0;
    const bool trace = qEnvironmentVariableIntValue("RZ_BENCH_GAPS") >= 1;
    ScreenSide()
    {
        ticker.setInterval(20);
        QObject::connect(&ticker, &QTimer::timeout, [this] {
            const qint64 gap = sinceTick.restart();
            longest = std::max(longest, gap);
            if (gap > 200) {
                ++over200;
                frozenMs += gap;
                if (trace)
                    std::printf("  gap of %lld ms ending at %lld ms, gauge %d of %d\n", gap, clock.elapsed(), done, total);
            }
            bench::StackWatch::get().beat();
        });
    }
    ~ScreenSide() { bench::StackWatch::get().disarm(); }
    void start(qint64 pressAfterMs = -1)
    {
        clock.start();
        sinceTick.start();
        ticker.start();
        bench::StackWatch::get().arm();
        if (pressAfterMs >= 0)
            QTimer::singleShot(int(pressAfterMs), [this] { pressedAt = clock.elapsed(); });
    }
    void turn()
    {
        if (lastTurn.isValid() && lastTurn.elapsed() < 50)
            return;
        lastTurn.restart();
        QCoreApplication::processEvents();
    }
    Progress progress()
    {
        return [this](int d, int t) {
            done = d;
            total = t;
            turn();
        };
    }
    StopAsked stop()
    {
        return [this] {
            turn();
            return pressedAt >= 0;
        };
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int invoices = qEnvironmentVariableIntValue("RZ_BENCH_INVOICES") > 0 ? qEnvironmentVariableIntValue("RZ_BENCH_INVOICES") : 100000;
    test::TestDatabases dbs(true, QDate(2011, 1, 15));
    bench::printBackend(db::club());
    session::NroEmpresa = 1;
    QElapsedTimer t;
    t.start();
    addCompany();
    // RZ_BENCH_KEEP=<file> (SQLite) or <database> (PostgreSQL): a copy of the shop as built, for
    // later runs; RZ_BENCH_REUSE=<same>: that copy instead of a new build (same RZ_BENCH_INVOICES).
    const QString reuse = qEnvironmentVariable("RZ_BENCH_REUSE");
    const QString keep = qEnvironmentVariable("RZ_BENCH_KEEP");
    if (reuse.isEmpty()) {
        build(db::club(), invoices);
        if (!keep.isEmpty())
            bench::keepClub(dbs, keep);
    } else {
        bench::reuseClub(dbs, reuse);
    }
    const QSqlDatabase club = db::club();
    std::printf("%d invoices with %d lines %s in %s s\n", invoices, invoices * kLinesPerInvoice,
                reuse.isEmpty() ? "built" : "copied", qPrintable(bench::num(t.elapsed() / 1000.0)));
    std::fflush(stdout);

    // Both run in the same cache state: the rows they read, read once before either.
    {
        QSqlQuery warm = yearRows(club);
        while (warm.next()) {
        }
    }
    // The plain run first, with the memory it allocates; its heap is given back before the
    // export's figure starts, so that the figure is the export's own.
    bench::memory().reset();
    PlainRun plain;
    const bool sqlite = db::isSqlite(club);
    const double plainMs = bench::bestMs(1, [&] {
        plain = sqlite ? plainExportSqlite(club, dbs.folderRoot()) : plainExportPg(club, dbs.folderRoot());
    });
    const double plainMb = bench::memory().allocatedPeakMb();

    Company c;
    const QString problem = Export::loadCompany(1, &c);
    bench::memory().reset();
    const double startMb = bench::memory().allocatedNowMb();
    Export::Result r;
    const Period year{QDate(2010, 1, 1), QDate(2010, 12, 31), false};
    // Run as the screen runs it: its gauge and stop question turning the event loop.
    ScreenSide screen;
    const double ms = bench::bestMs(1, [&] {
        screen.start();
        r = Export::run(c, year, Export::folder(), QDate(2011, 1, 15), {}, screen.progress(), screen.stop());
    });
    screen.ticker.stop();
    const double mb = bench::memory().allocatedPeakMb();
    const double mappedMb = bench::memory().mappedPeakMb();
    if (!problem.isEmpty() || !r.ok || r.lines != plain.lines) {
        std::printf("export failed: %s%s (%lld lines, plain %lld)  MISSED\n", qPrintable(problem), qPrintable(r.message),
                    r.lines, plain.lines);
        ++bench::missed;
    }
    const bool same = sameInvoices(r.xmlPath, plain.xml);
    std::printf("file %s MB, plain file %s MB (the invoices: %s)\n",
                qPrintable(bench::num(QFileInfo(r.xmlPath).size() / 1048576.0)),
                qPrintable(bench::num(QFileInfo(plain.xml).size() / 1048576.0)),
                same ? "the same bytes" : "NOT the same bytes, MISSED");
    if (!same)
        ++bench::missed;
    QFile::remove(plain.txt);
    QFile::remove(plain.xml);
    bench::ratioAtMost(QStringLiteral("SAF-T export of %1 invoices, %2 lines").arg(invoices).arg(r.lines), ms / 1000.0,
                       plainMs / 1000.0, "s", 2.0, QStringLiteral("plain read + write"));
    bench::atMost(QStringLiteral("peak memory allocated by the export"), mb, "MB", 200, plainMb,
                  QStringLiteral("plain read + write"));
    std::printf("held by the program when the export started (within the peak): %s MB\n", qPrintable(bench::num(startMb)));
    bench::atMost(QStringLiteral("longest freeze of the screen during the export"), double(screen.longest), "ms", 200);
    std::printf("freezes over 200 ms: %lld (%s s in them)\n", screen.over200, qPrintable(bench::num(screen.frozenMs / 1000.0)));
    // "Parar" pressed halfway through a second run: the screen is usable again within a second,
    // the first run's files as they were.
    ScreenSide stopped;
    Export::Result s;
    stopped.start(qint64(ms / 2));
    s = Export::run(c, year, Export::folder(), QDate(2011, 1, 15), {}, stopped.progress(), stopped.stop());
    const qint64 usableMs = stopped.clock.elapsed() - stopped.pressedAt;
    // The return after the run's last turn is a freeze too when it is long: where it was.
    bench::StackWatch::get().beat();
    if (!s.stopped || stopped.pressedAt < 0) {
        std::printf("the run pressed to stop was not stopped: %s  MISSED\n", qPrintable(s.message));
        ++bench::missed;
    }
    bench::atMost(QStringLiteral("from \"Parar\" to a usable screen"), double(usableMs), "ms", 1000);
    bench::atMost(QStringLiteral("longest freeze of the stopped run"), double(stopped.longest), "ms", 200);
    std::printf("files mapped during the export, not allocated: %s MB\n", qPrintable(bench::num(mappedMb)));
    // The file's fingerprint: a change of the export that must keep the file alike compares it
    // before and after on the same generated data.
    QFile written(r.xmlPath);
    QCryptographicHash sha(QCryptographicHash::Sha256);
    if (written.open(QIODevice::ReadOnly) && sha.addData(&written))
        std::printf("file sha256 %s\n", sha.result().toHex().constData());
    return bench::finish();
}
