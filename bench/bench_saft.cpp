// SAF-T (PT) audit file of a busy shop's year: RZ_BENCH_INVOICES invoices (default 100,000) of
// five lines each, exported by the rule beside a raw loop that reads the same rows and writes the
// invoices' same elements with Qt's XML stream writer (the master files, a few thousand rows, left
// out). Goals: under 30 s up to 100,000 invoices and time
// growing with the file beyond (17 s per 100,000, what a year of 100,000 takes on a loaded
// machine), and under 200 MB of memory the export allocates (the database file mapped for
// reading is reported apart). The rows both read are read once before either runs, so that both
// find them in the caches alike; the raw loop runs first, and the heap it freed is given back
// before the export's figure starts, so that the figure is the export's own.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <array>
#include <QSqlQuery>
#include <QXmlStreamWriter>

#include "bench/figures.h"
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

void build(const QSqlDatabase &club, int invoices)
{
    db::exec(db::general(), QStringLiteral(
        "INSERT INTO EMPRESAS (EMPNRO, NIF, NOME, MORADA1, LOCALIDADE, CODPOSTAL) "
        "VALUES (1, '500123456', 'Loja do Bairro', 'Rua Direita 1', 'Lisboa', '1000-001')"));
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
            const double g = RoundValor(qty * price), n = RoundValor(g * ((i + k) % 10 == 0 ? 0.9 : 1.0));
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
        h.bindValue(4, RoundValor(gross - net));
        h.bindValue(5, RoundValor(net));
        h.bindValue(6, RoundValor(vat));
        h.bindValue(7, RoundValor(net + vat));
        h.bindValue(8, sqlite ? QVariant(d.toString(Qt::ISODate)) : QVariant(d));
        const QDateTime at(QDate(1899, 12, 30), QTime(9 + i % 10, i % 60, 0));
        h.bindValue(9, sqlite ? QVariant(at.toString(Qt::ISODate)) : QVariant(at));
        run(h);
    }
    tx.commit();
    if (!sqlite)
        db::execScript(club, {QStringLiteral("ANALYZE")});
}

// The invoices of the year with their loading place and their lines, in the file's order: one
// row a line, the invoice's columns first.
const char *kRowsSql =
    "SELECT M.TIPDOC, M.SERIE, M.DOCNRO, M.DATEMI, M.CLINRO, M.VALIVA, M.VALINCID, M.VALTOT, M.DATAABERTURA, M.HORAABERTURA, "
    "L.CODIGO, L.MORADA1, L.MORADA2, L.CODPOSTAL, PF.LOCALIDADE, (SELECT MIN(DP.DESIGNACAO) FROM CLB_DIST_PROV_EST DP "
    "WHERE DP.SIGLA = PF.DIST_PROV_ESTADO AND DP.CODIGOAREA = PF.CODIGOAREA), CF.SIGLA_NIF, "
    "D.DETAIL, D.ARTIGO, D.DESIGNACAO, D.QUANTID, D.UNVEND, D.PRECOVENDA, D.VALILIQUIDO, D.VALLIQUIDO, D.PRCIVA, D.CODIVA "
    "FROM FACMOVIM M LEFT JOIN LOCCARGA L ON L.CODIGO = M.LOCALCARGA LEFT JOIN CLB_CODPOSTAL PF ON PF.CODPOSTAL = L.CODPOSTAL "
    "LEFT JOIN CLB_PAISES CF ON CF.CODIGO = PF.CODPAIS "
    "LEFT JOIN FACMOVDET D ON D.TIPDOC = M.TIPDOC AND D.SERIE = M.SERIE AND D.DOCNRO = M.DOCNRO "
    "WHERE M.DATEMI >= :D1 AND M.DATEMI < :D2 ORDER BY M.DATEMI, M.TIPDOC, M.DOCNRO, M.SERIE, D.DETAIL";
constexpr int kHeaderColumns = 17;

QSqlQuery yearRows(const QSqlDatabase &club)
{
    return db::exec(club, QString::fromLatin1(kRowsSql),
                    {{QStringLiteral(":D1"), QDate(2010, 1, 1)}, {QStringLiteral(":D2"), QDate(2011, 1, 1)}});
}

// The same rows read plainly and the same elements of the invoices written with Qt's XML stream
// writer, as they come: one invoice's columns held at a time, each level indented by one space as
// the export's file is.
qint64 rawExport(const QSqlDatabase &club, const QString &path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    QXmlStreamWriter x(&f);
    x.setAutoFormatting(true);
    x.setAutoFormattingIndent(1);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("AuditFile"));
    x.writeStartElement(QStringLiteral("SourceDocuments"));
    x.writeStartElement(QStringLiteral("SalesInvoices"));
    QSqlQuery q = yearRows(club);
    std::array<QVariant, kHeaderColumns> r;   // the invoice being written
    bool inInvoice = false;
    const auto endInvoice = [&] {
        x.writeStartElement(QStringLiteral("DocumentTotals"));
        x.writeTextElement(QStringLiteral("TaxPayable"), QString::number(r[5].toDouble(), 'f', 2));
        x.writeTextElement(QStringLiteral("NetTotal"), QString::number(r[6].toDouble(), 'f', 2));
        x.writeTextElement(QStringLiteral("GrossTotal"), QString::number(r[7].toDouble(), 'f', 2));
        x.writeEndElement();
        x.writeEndElement();
    };
    qint64 n = 0;
    while (q.next()) {
        if (!inInvoice || q.value(2) != r[2] || q.value(1) != r[1] || q.value(0) != r[0]) {
            if (inInvoice)
                endInvoice();
            for (int i = 0; i < kHeaderColumns; ++i)
                r[i] = q.value(i);
            inInvoice = true;
            const QDate date = r[3].toDate();
            x.writeStartElement(QStringLiteral("Invoice"));
            x.writeTextElement(QStringLiteral("InvoiceNo"), QStringLiteral("FT %1/%2").arg(r[1].toInt()).arg(r[2].toLongLong()));
            x.writeTextElement(QStringLiteral("InvoiceStatus"), QStringLiteral("N"));
            x.writeTextElement(QStringLiteral("Hash"), QStringLiteral("0"));
            x.writeTextElement(QStringLiteral("HashControl"), QStringLiteral(" "));
            x.writeTextElement(QStringLiteral("Period"), QString::number(date.month()));
            x.writeTextElement(QStringLiteral("InvoiceDate"), date.toString(Qt::ISODate));
            x.writeTextElement(QStringLiteral("InvoiceType"), QStringLiteral("FT"));
            x.writeTextElement(QStringLiteral("SelfBillingIndicator"), QStringLiteral("0"));
            x.writeTextElement(QStringLiteral("SystemEntryDate"),
                               r[8].toDate().toString(Qt::ISODate) + QLatin1Char('T') + r[9].toDateTime().time().toString(Qt::ISODate));
            x.writeTextElement(QStringLiteral("CustomerID"), r[4].toString());
            if (!r[10].isNull()) {
                x.writeStartElement(QStringLiteral("ShipFrom"));
                x.writeTextElement(QStringLiteral("DeliveryID"), QStringLiteral(" "));
                x.writeStartElement(QStringLiteral("Address"));
                x.writeTextElement(QStringLiteral("BuildingNumber"), QStringLiteral(" "));
                x.writeTextElement(QStringLiteral("StreetName"), QStringLiteral(" "));
                const QString more = r[12].toString().trimmed();
                x.writeTextElement(QStringLiteral("AddressDetail"),
                                   more.isEmpty() ? r[11].toString().trimmed() : r[11].toString().trimmed() + QLatin1Char(' ') + more);
                x.writeTextElement(QStringLiteral("City"), r[14].toString());
                x.writeTextElement(QStringLiteral("PostalCode"), r[13].toString().trimmed());
                if (!r[15].toString().trimmed().isEmpty())
                    x.writeTextElement(QStringLiteral("Region"), r[15].toString());
                x.writeTextElement(QStringLiteral("Country"), r[16].toString().trimmed());
                x.writeEndElement();
                x.writeEndElement();
            }
        }
        const int c = kHeaderColumns;
        if (q.isNull(c))
            continue;
        ++n;
        x.writeStartElement(QStringLiteral("Line"));
        x.writeTextElement(QStringLiteral("LineNumber"), q.value(c).toString());
        x.writeTextElement(QStringLiteral("ProductCode"), q.value(c + 1).toString());
        x.writeTextElement(QStringLiteral("ProductDescription"), q.value(c + 2).toString());
        x.writeTextElement(QStringLiteral("Quantity"), QString::number(q.value(c + 3).toDouble(), 'g', 15));
        x.writeTextElement(QStringLiteral("UnitOfMeasure"), q.value(c + 4).toString());
        x.writeTextElement(QStringLiteral("UnitPrice"), QString::number(q.value(c + 5).toDouble(), 'g', 15));
        x.writeTextElement(QStringLiteral("TaxPointDate"), r[3].toDate().toString(Qt::ISODate));
        x.writeTextElement(QStringLiteral("Description"), q.value(c + 2).toString());
        x.writeTextElement(QStringLiteral("CreditAmount"), QString::number(q.value(c + 6).toDouble(), 'f', 2));
        x.writeStartElement(QStringLiteral("Tax"));
        x.writeTextElement(QStringLiteral("TaxType"), QStringLiteral("IVA"));
        x.writeTextElement(QStringLiteral("TaxCountryRegion"), QStringLiteral("PT"));
        x.writeTextElement(QStringLiteral("TaxCode"), q.value(c + 9).toInt() == 1 ? QStringLiteral("NOR") : QStringLiteral("RED"));
        x.writeTextElement(QStringLiteral("TaxPercentage"), QString::number(q.value(c + 8).toDouble(), 'f', 2));
        x.writeEndElement();
        x.writeTextElement(QStringLiteral("SettlementAmount"),
                           QString::number(q.value(c + 6).toDouble() - q.value(c + 7).toDouble(), 'f', 2));
        x.writeEndElement();
    }
    if (inInvoice)
        endInvoice();
    x.writeEndDocument();
    return n;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int invoices = qEnvironmentVariableIntValue("RZ_BENCH_INVOICES") > 0 ? qEnvironmentVariableIntValue("RZ_BENCH_INVOICES") : 100000;
    test::TestDatabases dbs(true, QDate(2011, 1, 15));
    const QSqlDatabase club = db::club();
    bench::printBackend(club);
    session::NroEmpresa = 1;
    QElapsedTimer t;
    t.start();
    build(club, invoices);
    std::printf("%d invoices with %d lines built in %s s\n", invoices, invoices * kLinesPerInvoice,
                qPrintable(bench::num(t.elapsed() / 1000.0)));
    std::fflush(stdout);

    // Both run in the same cache state: the rows they read, read once before either.
    {
        QSqlQuery warm = yearRows(club);
        while (warm.next()) {
        }
    }
    const QString rawPath = QDir(dbs.folderRoot()).filePath(QStringLiteral("raw.xml"));
    qint64 rawLines = 0;
    bench::memory().reset();
    const double rawMs = bench::bestMs(1, [&] { rawLines = rawExport(club, rawPath); });
    const double rawMb = bench::memory().allocatedPeakMb();
    // Only its size is compared: the disk it takes is given back before the export writes its pair.
    const qint64 rawBytes = QFileInfo(rawPath).size();
    QFile::remove(rawPath);

    Company c;
    const QString problem = Export::loadCompany(1, &c);
    bench::memory().reset();
    const double startMb = bench::memory().allocatedNowMb();
    Export::Result r;
    const double ms = bench::bestMs(1, [&] {
        r = Export::run(c, {QDate(2010, 1, 1), QDate(2010, 12, 31), false}, Export::folder(), QDate(2011, 1, 15));
    });
    const double mb = bench::memory().allocatedPeakMb();
    const double mappedMb = bench::memory().mappedPeakMb();
    if (!problem.isEmpty() || !r.ok || r.lines != rawLines) {
        std::printf("export failed: %s%s (%lld lines, raw %lld)  MISSED\n", qPrintable(problem), qPrintable(r.message),
                    r.lines, rawLines);
        ++bench::missed;
    }
    std::printf("file %s MB, raw file %s MB\n", qPrintable(bench::num(QFileInfo(r.xmlPath).size() / 1048576.0)),
                qPrintable(bench::num(rawBytes / 1048576.0)));
    bench::atMost(QStringLiteral("SAF-T export of %1 invoices, %2 lines").arg(invoices).arg(r.lines), ms / 1000.0, "s",
                  std::max(30.0, 17.0 * invoices / 100000), rawMs / 1000.0, QStringLiteral("Qt XML writer"));
    bench::atMost(QStringLiteral("peak memory allocated by the export"), mb, "MB", 200, rawMb,
                  QStringLiteral("Qt XML writer"));
    std::printf("held by the program when the export started (within the peak): %s MB\n", qPrintable(bench::num(startMb)));
    std::printf("files mapped during the export, not allocated: %s MB\n", qPrintable(bench::num(mappedMb)));
    // The file's fingerprint: a change of the export that must keep the file alike compares it
    // before and after on the same generated data.
    QFile written(r.xmlPath);
    QCryptographicHash sha(QCryptographicHash::Sha256);
    if (written.open(QIODevice::ReadOnly) && sha.addData(&written))
        std::printf("file sha256 %s\n", sha.result().toHex().constData());
    return bench::finish();
}
