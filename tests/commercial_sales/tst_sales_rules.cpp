// Sales documents: line values and rounding, cascaded discounts, numbering and the date order,
// line saves with their totals and VAT rows, closing with the customer-account posting, deletion,
// the stock engine (average cost, sequence, month marker, re-valuation, refusals rolling the line
// back), the activity-log gates, two workstations numbering and posting stock at once, the
// documents a stopped workstation left open, and header text with control characters.
#include <QRandomGenerator>
#include <functional>
#include <cmath>
#include <QSqlError>
#include <QTest>

#include "commercial/sales/rules/entry/sales_log.h"
#include "commercial/sales/rules/documents/closing.h"
#include "commercial/sales/rules/entry/discounts.h"
#include "commercial/sales/rules/entry/entry_lookups.h"
#include "commercial/sales/rules/documents/lines.h"
#include "commercial/sales/rules/notices/notices.h"
#include "commercial/sales/rules/entry/numbering.h"
#include "commercial/sales/rules/entry/stock.h"
#include "commercial/sales/rules/entry/warehouses.h"
#include "commercial/tables/rules/params.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/core/sql_values.h"
#include "platform/core/typed_text.h"
#include "tests/support/decimal_reference.h"
#include "tests/support/sales_fixture.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"

using namespace rz;
using namespace rz::commercial::sales;

Q_DECLARE_METATYPE(rz::commercial::sales::SalesLine)

namespace {

const QDate kToday(2010, 6, 30);

using test::sales::run;
using test::sales::val;
double dval(const QString &sql) { return val(sql).toDouble(); }

SalesSettings salesSettings() { return readSalesSettings(db::club(), QStringLiteral("2010")); }

DocKey newDocument(const QString &tipdoc, const QDate &date, int clinro = 1, int serie = 2)
{
    SalesNumbering n(db::club(), QStringLiteral("2010"));
    const NumberProposal p = n.propose(tipdoc, serie);
    const AcceptResult r = n.accept(tipdoc, serie, p.docnro, kToday);
    if (!r.ok())
        qFatal("accept failed");
    const SalesSettings s = salesSettings();
    StockEngine stock(db::club(), s.calculoPmc, s.stkProdutos);
    // Fixtures date documents freely: the date order is the date checks' own test.
    n.setDate(r.key, QDate(2010, 12, 31), s.postsStock(tipdoc) ? &stock : nullptr);
    run("UPDATE FACMOVIM SET DATEMI = :DT, CLINRO = :C, CLINOM = 'CAFE CENTRAL', CNDPGT = 1, ISEIVA = 'N', CODPRC = '1' WHERE TIPDOC = :T AND "
        "SERIE = :S AND DOCNRO = :D",
        {{":DT", date}, {":C", clinro}, {":T", r.key.tipdoc}, {":S", r.key.serie}, {":D", r.key.docnro}});
    return r.key;
}

SalesLine article(const QString &code, double qty, double price, double desc = 0, int codiva = 1, double rate = 23, int arm = 1)
{
    SalesLine l;
    l.artigo = code;
    l.quantid = qty;
    l.precovenda = Money8::fromDouble(price);
    l.prcdesc = desc;
    l.codiva = codiva;
    l.prciva = rate;
    l.armazem = arm;
    l.designacao = code;
    return l;
}

// One line's values as the sum of a document of that line alone sets them: the line's gross
// (VALILIQUIDO) and net (VALLIQUIDO), the document's discount and unrounded VAT.
struct LineFigures {
    Money8 gross, discount, net, vat;
};
LineFigures figuresOf(SalesLine l, int decimals)
{
    l.tiporeg = "A";
    QList<SalesLine> one{l};
    const DocumentTotals t = addLines(one, {{l.codiva, l.prciva}}, decimals, 0, false);
    return {one[0].valiliquido, t.valdesc, one[0].valliquido, t.valiva};
}

SalesLine saveLine(const DocKey &k, const SalesLine &l)
{
    return SalesLines(db::club(), salesSettings(), QStringLiteral("ANA")).save(k, l);
}

// Removes what tests left in a series: headers, lines and VAT rows.
void dropSeries(int serie)
{
    for (const char *table : {"FACMOVDET", "FACMOVIMIVADET", "FACMOVIM"})
        run(QStringLiteral("DELETE FROM %1 WHERE SERIE = :S").arg(QLatin1String(table)), {{":S", serie}});
}

QString keyWhere(const DocKey &k)
{
    return QStringLiteral(" WHERE TIPDOC = '%1' AND SERIE = %2 AND DOCNRO = %3").arg(k.tipdoc).arg(k.serie).arg(k.docnro);
}

void setArticle(const QString &code, double qty, double value, double pmc)
{
    run("UPDATE ARTIGOSCLS SET EXIQTD = :Q, EXIVAL = :V, PMCUSTO = :P, PULENTRA = 0 WHERE CODIGO = :C",
        {{":Q", qty}, {":V", value}, {":P", pmc}, {":C", code}});
    run("DELETE FROM STKMOV WHERE ARTNRO = :C", {{":C", code}});
    run("DELETE FROM STKARTGARMZ WHERE ARTIGO = :C", {{":C", code}});
    run("DELETE FROM ARTGSTKANT WHERE ARTIGO = :C", {{":C", code}});
    run("INSERT INTO ARTGSTKANT (ARTIGO, ANO, EXIQTD, EXIVAL, PMC, PUE) VALUES (:C, '2010', :Q, :V, :P, 0)",
        {{":Q", qty}, {":V", value}, {":P", pmc}, {":C", code}});
    run("INSERT INTO STKARTGARMZ (ARTIGO, ANO, CODIGO, EXIQTD00, EXIVAL00, EXIQTD, EXIVAL) VALUES (:C, '2010', 1, :Q, :V, :Q, :V)",
        {{":Q", qty}, {":V", value}, {":C", code}});
}

// Numbering in 2011 on a workstation's connection: a document numbered as the screen does (the
// proposal accepted as shown, again while another workstation moved the series), provisionally
// dated `provisional`; then dated and given its first line, which stamps its year.
DocKey numbered2011(const QSqlDatabase &conn, int serie, const QDate &provisional)
{
    SalesNumbering n(conn, QStringLiteral("2011"));
    AcceptResult r;
    r.status = AcceptResult::Status::Refused;
    for (int attempt = 0; attempt < 50 && !r.ok(); ++attempt) {
        const int shown = n.propose("1", serie).docnro;
        r = n.accept("1", serie, shown, provisional, shown);
    }
    if (!r.ok())
        throw SalesError(r.message);
    return r.key;
}
void datedWithALine(const QSqlDatabase &conn, const DocKey &k, const QDate &date)
{
    SalesNumbering(conn, QStringLiteral("2011")).setDate(k, date, nullptr);
    db::exec(conn, "UPDATE FACMOVIM SET CLINRO = 1, CLINOM = 'CAFE CENTRAL', CNDPGT = 1, ISEIVA = 'N', CODPRC = '1' WHERE TIPDOC = :T AND "
                   "SERIE = :S AND DOCNRO = :D",
             {{":T", k.tipdoc}, {":S", k.serie}, {":D", k.docnro}});
    SalesLines(conn, readSalesSettings(conn, QStringLiteral("2010")), QStringLiteral("ANA")).save(k, article("S1", 1, 10));
}
// The dates of the year's invoices in the order of their numbers (every series, as the date
// checks see them).
QList<QDate> datesInNumberOrder2011()
{
    QList<QDate> out;
    QSqlQuery q = db::exec(db::club(), "SELECT DATEMI FROM FACMOVIM WHERE TIPDOC = '1' AND ANO = '2011' ORDER BY DOCNRO, SERIE");
    while (q.next())
        out << q.value(0).toDate();
    return out;
}

struct Snapshot {
    double q, v, p;
};
Snapshot article(const QString &code)
{
    QSqlQuery q = db::exec(db::club(), "SELECT EXIQTD, EXIVAL, PMCUSTO FROM ARTIGOSCLS WHERE CODIGO = :C", {{":C", code}});
    q.next();
    return {q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble()};
}

} // namespace

class TstSalesRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kToday);
        test::sales::startSession(kToday);
        test::sales::insertParameters("2010", {.stocks = true, .trsInvoice = 51, .trsCashSale = 51, .trsCreditNote = 52, .irs = 20});
        test::sales::insertDocumentTypes(true);
        test::sales::insertPaymentCondition(2);
        run("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC) VALUES (2, 0, 'N', 'Pronto', 0)");
        test::sales::insertVatRates(3);
        test::sales::insertCustomer(false);
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (2, 'BAR NOVO', 'BAR', 1)");
        run("INSERT INTO STKARMAZEM (CODIGO, NOME, BLOQUEADO) VALUES (1, 'CENTRAL', 'N'), (2, 'FECHADO', 'S')");
        run("INSERT INTO UTIL_ARMAZEM (UTIL, ARMAZEM) VALUES ('ANA', 1), ('ANA', 2)");
        run("INSERT INTO STKTRS (TRSCOD, TRSNOM, REDNOM, TRSCALC, TRSTIP, PMCUST, PULENT, DEVOLUCAO) VALUES "
            "(51, 'Venda', 'VENDA', '3', 'S', 'S', 'N', 'N'), (52, 'Devolucao', 'DEVOL', '3', 'E', 'S', 'N', 'N'), "
            "(53, 'Compra', 'COMPRA', '1', 'E', 'S', 'S', 'N'), (54, 'Errada', 'ERR', '9', 'S', 'S', 'N', 'N')");
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA, PRECO1, PMCUSTO, CUSTOPADRAO, PULENTRA, "
            "EXIQTD, EXIVAL) VALUES ('A1', 'CAFE', '2', 'F', 1, 1, 5, 4, 0, 10, 50), ('S1', 'SERVICO', '3', 'F', 1, 100, 0, 0, 0, 0, 0), "
            "('P1', 'PRODUTO', '1', 'F', 1, 2, 1, 1, 0, 0, 0), ('B1', 'BOLO', '2', 'F', 1, 2, 1, 1, 0, 0, 0)");
        db::exec(db::general(), "INSERT INTO UTILIZADORES (NRO, NOM, SERIEFAC, ARMZ_FAC, LOGGERAL) VALUES ('ANA', 'ANA', 2, 0, 'S'), "
                                "('RUI', 'RUI', 0, 3, 'S')");
    }

    void cascadedDiscounts_data()
    {
        QTest::addColumn<QList<double>>("d");
        QTest::addColumn<double>("expected");
        QTest::newRow("10+5") << QList<double>{10, 5, 0, 0} << 14.5;
        QTest::newRow("10,10,10") << QList<double>{10, 10, 10, 0} << 27.1;
        QTest::newRow("12.5,0") << QList<double>{12.5, 0, 7, 0} << 12.5;
        QTest::newRow("first 0") << QList<double>{0, 10, 10, 0} << 0.0;
        QTest::newRow("four") << QList<double>{10, 10, 10, 10} << 34.39;
        // 99.79449999952 before its rounding: a single rounding to three decimals gives 99.794.
        QTest::newRow("just below a half") << QList<double>{45.458, 97.946, 36.484, 71.12} << 99.794;
    }
    void cascadedDiscounts()
    {
        QFETCH(QList<double>, d);
        QFETCH(double, expected);
        QCOMPARE(combinedDiscountOf(d[0], d[1], d[2], d[3]), expected);
    }

    void lineValuesAndRounding_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("gross");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("net");
        QTest::newRow("two decimals") << 2 << 3.35 << 0.34 << 3.01;
        QTest::newRow("three decimals") << 3 << 3.345 << 0.335 << 3.01;
    }
    void lineValuesAndRounding()
    {
        QFETCH(int, decimals);
        QFETCH(double, gross);
        QFETCH(double, discount);
        QFETCH(double, net);
        const LineFigures v = figuresOf(article("A1", 3, 1.115, 10), decimals);
        QCOMPARE(v.gross.toDouble(), gross);
        QCOMPARE(v.discount.toDouble(), discount);
        QCOMPARE(v.net.toDouble(), net);
        QVERIFY(qAbs(v.vat.toDouble() - 0.6923) < 1e-9);
        QList<SalesLine> lines{article("A1", 3, 1.115, 10)};
        lines[0].tiporeg = "A";
        const DocumentTotals t = addLines(lines, {{1, 23.0}}, decimals, 20, false);
        QVERIFY(qAbs(t.valiva.toDouble() - 0.6923) < 1e-9);   // unrounded until the close
        QCOMPARE(t.valtot.toDouble(), 3.70);
        QCOMPARE(t.vat[1].valincid.toDouble(), 3.01);
    }

    // A new office's first parameters row keeps the cents of line values: one article at
    // 1.234,50 is 1.234,50, not the 1.235,00 of lines rounded to whole euros. A row that exists
    // keeps its own decimals.
    void newParametersKeepCents()
    {
        QVERIFY(commercial::ensureParGer("2011"));
        const SalesSettings fresh = readSalesSettings(db::club(), "2011");
        QVERIFY(fresh.found);
        QCOMPARE(fresh.prcDecimais, 2);
        const LineFigures v = figuresOf(article("A1", 1, 1234.50), fresh.prcDecimais);
        QCOMPARE(v.gross.toDouble(), 1234.50);
        QCOMPARE(v.net.toDouble(), 1234.50);
        QList<SalesLine> lines{article("A1", 1, 1234.50)};
        lines[0].tiporeg = "A";
        QCOMPARE(closedTotals(addLines(lines, {{1, 23.0}}, fresh.prcDecimais, 0, false)).valincid.toDouble(), 1234.50);
        run("UPDATE PARGER SET PRC_DECIMAIS = 0 WHERE ANO = '2011'");
        QVERIFY(!commercial::ensureParGer("2011"));
        QCOMPARE(readSalesSettings(db::club(), "2011").prcDecimais, 0);
        run("DELETE FROM PARGER WHERE ANO = '2011'");
    }

    // A closed document's figures agree with each other where rounding each sum to cents apart
    // would not: gross 2.755 and base 2.751 leave discounts of 0.01 (0.004 alone rounds to 0),
    // and the VAT is its rows' in cents, 0.58 + 0.02 (0.59023 alone rounds to 0.59).
    void closedTotalsAgree()
    {
        QList<SalesLine> lines{article("A1", 1, 1.005, 0.4), article("A1", 1, 0.25, 0, 2, 6), article("A1", 1, 1.5)};
        for (SalesLine &l : lines)
            l.tiporeg = "A";
        const DocumentTotals t = closedTotals(addLines(lines, {{1, 23.0}, {2, 6.0}}, 3, 20, false));
        QCOMPARE(t.valmerc.toDouble(), 2.76);
        QCOMPARE(t.valincid.toDouble(), 2.75);
        QCOMPARE(t.valdesc.toDouble(), 0.01);
        QCOMPARE(t.vat[1].valtotiva.toDouble(), 0.58);
        QCOMPARE(t.vat[2].valtotiva.toDouble(), 0.02);
        QCOMPARE(t.valiva.toDouble(), 0.60);
        QCOMPARE(t.valtot.toDouble(), 3.35);
    }

    // The line engine against integer arithmetic on generated documents whose line values run
    // over every order of magnitude up to kMaxValor: each line's gross, discount, net and VAT,
    // and the document's total, a cent at a time.
    void lineEngineMatchesDecimalRule()
    {
        using namespace rz::test;
        QRandomGenerator g(4403);
        const qint64 rates[] = {2300, 1300, 600, 0};
        const QMap<int, double> table{{1, 23.0}, {2, 13.0}, {3, 6.0}};
        for (int doc = 0; doc < 2000; ++doc) {
            QList<SalesLine> lines;
            qint64 merc = 0, desc = 0, vat = 0;   // cents, cents, millionths
            const int n = 1 + int(g.bounded(3));
            for (int i = 0; i < n; ++i) {
                const qint64 q1000 = 1 + qint64(g.bounded(20000));   // up to 20 units, three decimals
                const qint64 price = spread(g, kMaxCents / n * 1000 / q1000);
                const qint64 d1000 = g.bounded(2) ? 0 : qint64(g.bounded(100001));
                const int code = int(g.bounded(4));
                const qint64 gross = divRound(q1000 * price, 1000);
                const qint64 discount = divRound(gross * d1000, 100000);
                const qint64 net = gross - discount;
                merc += gross;
                desc += discount;
                vat += net * rates[code];
                SalesLine l = article("A1", decimalOf(q1000, 3), decimalOf(price, 2), decimalOf(d1000, 3), code == 3 ? 0 : code + 1,
                                      decimalOf(rates[code], 2));
                l.tiporeg = "A";
                const LineFigures v = figuresOf(l, 2);
                QCOMPARE(v.gross.toDouble(), decimalOf(gross, 2));
                QCOMPARE(v.discount.toDouble(), decimalOf(discount, 2));
                QCOMPARE(v.net.toDouble(), decimalOf(net, 2));
                QCOMPARE(v.vat.toDouble(), decimalOf(net * rates[code], 6));
                lines << l;
            }
            const DocumentTotals t = addLines(lines, table, 2, 20, false);
            QCOMPARE(t.valmerc.toDouble(), decimalOf(merc, 2));
            QCOMPARE(t.valiva.rounded(2).toDouble(), decimalOf(divRound(vat, 10000), 2));
            QCOMPARE(t.valtot.toDouble(), decimalOf(divRound((merc - desc) * 10000 + vat, 10000), 2));
        }
    }

    // What the sales screen refuses, the line save refuses with the same message: nothing written.
    void lineSaveRefusesWhatTheScreenRefuses_data()
    {
        QTest::addColumn<SalesLine>("line");
        QTest::addColumn<QString>("message");
        SalesLine l = article("A1", 1, 10);
        QTest::newRow("discount above 100") << [&] { SalesLine x = l; x.prcdesc = 150; return x; }() << "Percentagem inválida ...";
        QTest::newRow("negative discount") << [&] { SalesLine x = l; x.prcdesc = -10; return x; }() << "Percentagem inválida ...";
        QTest::newRow("VAT rate 1e6") << [&] { SalesLine x = l; x.prciva = 1e6; return x; }() << "Percentagem inválida ...";
        QTest::newRow("VAT code not in the table") << [&] { SalesLine x = l; x.codiva = 44; return x; }() << "Código de I.V.A. inexistente ...";
        QTest::newRow("quantity NaN") << [&] { SalesLine x = l; x.quantid = std::nan(""); return x; }() << "Quantidade inválida ...";
        QTest::newRow("quantity infinite") << [&] { SalesLine x = l; x.quantid = HUGE_VAL; return x; }() << "Quantidade inválida ...";
        QTest::newRow("price 1e15") << [&] { SalesLine x = l; x.precovenda = Money8::fromDouble(1e15); return x; }() << valorRangeMessage();
        QTest::newRow("value above the largest") << [&] { SalesLine x = l; x.quantid = 1000; x.precovenda = Money8::fromDouble(1e7); return x; }()
                                                 << valorRangeMessage();
        QTest::newRow("NUL in the designation") << [&] { SalesLine x = l; x.designacao = QString("CA") + QChar(0) + "FE"; return x; }()
                                                << text::controlCharacterMessage();
        QTest::newRow("control character on a text line")
            << [&] { SalesLine x = l; x.artigo.clear(); x.designacao = QString("NOTA") + QChar(1); return x; }()
            << text::controlCharacterMessage();
    }
    void lineSaveRefusesWhatTheScreenRefuses()
    {
        QFETCH(SalesLine, line);
        QFETCH(QString, message);
        const DocKey k = newDocument("1", kToday);
        const QString before = val("SELECT COALESCE(SUM(EXIQTD), 0) FROM ARTIGOSCLS").toString();
        try {
            saveLine(k, line);
            QFAIL("saved");
        } catch (const SalesError &e) {
            QCOMPARE(e.message, message);
        }
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVDET" + keyWhere(k)).toInt(), 0);
        QCOMPARE(val("SELECT COALESCE(SUM(EXIQTD), 0) FROM ARTIGOSCLS").toString(), before);
        run("DELETE FROM FACMOVIMIVADET" + keyWhere(k));
        run("DELETE FROM FACMOVIM" + keyWhere(k));
    }

    void serviceCostAndCreditSigns()
    {
        // A service of net 100 with IRS 20 %: IRS 20, total lowered by 20, no cost.
        QList<SalesLine> lines{article("S1", 1, 100)};
        lines[0].tiporeg = "A";
        lines[0].tipoartigo = "3";
        lines[0].prccusto = Money8();
        DocumentTotals t = addLines(lines, {{1, 23.0}}, 2, 20, false);
        QCOMPARE(t.irsValor.toDouble(), 20.0);
        QCOMPARE(t.irsPerc, 20.0);
        QCOMPARE(t.valtot.toDouble(), 103.0);   // 100 + 23 - 20
        QCOMPARE(lines[0].lucrobruto.toDouble(), 100.0);
        // Cost by TIPOCUSTO.
        QCOMPARE(unitCostOf("", "2", Money8::fromDouble(4), Money8::fromDouble(5), Money8::fromDouble(6)).toDouble(), 0.0);
        QCOMPARE(unitCostOf("1", "2", Money8::fromDouble(4), Money8::fromDouble(5), Money8::fromDouble(6)).toDouble(), 4.0);
        QCOMPARE(unitCostOf("1", "2", Money8::fromDouble(0), Money8::fromDouble(5), Money8::fromDouble(6)).toDouble(), 5.0);
        QCOMPARE(unitCostOf("2", "2", Money8::fromDouble(4), Money8::fromDouble(0), Money8::fromDouble(6)).toDouble(), 4.0);
        QCOMPARE(unitCostOf("3", "2", Money8::fromDouble(4), Money8::fromDouble(5), Money8::fromDouble(6)).toDouble(), 6.0);
        QCOMPARE(unitCostOf("3", "3", Money8::fromDouble(4), Money8::fromDouble(5), Money8::fromDouble(6)).toDouble(), 0.0);
        // A credit note: line values negative, totals positive.
        QList<SalesLine> credit{article("A1", 2, 10)};
        credit[0].tiporeg = "A";
        credit[0].prccusto = Money8::fromDouble(-8);   // stored as the credit note keeps it
        t = addLines(credit, {{1, 23.0}}, 2, 20, true);
        QCOMPARE(t.valmerc.toDouble(), 20.0);
        QCOMPARE(credit[0].valVenda.toDouble(), -20.0);
        QCOMPARE(credit[0].prccusto.toDouble(), -8.0);
        QCOMPARE(credit[0].lucrobruto.toDouble(), -12.0);
        QCOMPARE(t.lucrobruto.toDouble(), 12.0);
    }

    void numbering()
    {
        SalesNumbering n(db::club(), "2010");
        NumberProposal p = n.propose("1", 2);
        QCOMPARE(p.docnro, 201000001);
        QCOMPARE(p.seqSerie, 1);
        QVERIFY(n.accept("1", 2, p.docnro, kToday).ok());
        // A numbered header is seen at once by the next proposal.
        p = n.propose("1", 2);
        QCOMPARE(p.docnro, 201000002);
        QCOMPARE(p.seqSerie, 2);
        // A free number typed ahead of the proposal is taken as typed; the next proposal follows it.
        AcceptResult r = n.accept("1", 2, 201000050, kToday, 201000002);
        QVERIFY(r.ok());
        QCOMPARE(r.key.docnro, 201000050);
        QCOMPARE(r.seqSerie, 2);
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIMIVADET WHERE DOCNRO = 201000050 AND TIPDOC = '1'").toInt(), 4);   // three codes and the exempt row
        p = n.propose("1", 2);
        QCOMPARE(p.docnro, 201000051);
        QCOMPARE(p.seqSerie, 3);
        // A free number typed below the highest is taken too, its sequence after the lower numbers'
        // (the higher ones' move up); the proposal stays above the highest.
        r = n.accept("1", 2, 201000002, kToday, 201000051);
        QVERIFY(r.ok());
        QCOMPARE(r.seqSerie, 2);
        QCOMPARE(val("SELECT SEQ_SERIE FROM FACMOVIM WHERE TIPDOC = '1' AND SERIE = 2 AND DOCNRO = 201000050").toInt(), 3);
        QCOMPARE(n.propose("1", 2).docnro, 201000051);
        // Cash sales count apart.
        QCOMPARE(n.propose("2", 2).docnro, 201000001);
        // Taken, cancelled, empty.
        r = n.accept("1", 2, 201000002, kToday, 201000051);
        QCOMPARE(r.status, AcceptResult::Status::Taken);
        QCOMPARE(r.message, QString("FACTURA nº 201000002 Já existe !!!"));
        run("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, CANC, ANO) VALUES ('1', 2, 201000040, 'S', '2010')");
        QCOMPARE(n.accept("1", 2, 201000040, kToday).message, QString("FACTURA nº 201000040 Já existe - CANCELADO!!!"));
        QCOMPARE(n.accept("1", 2, 0, kToday).status, AcceptResult::Status::Empty);
        QCOMPARE(n.propose("1", 2).docnro, 201000051);
        run("DELETE FROM FACMOVIM WHERE DOCNRO = 201000040");
        // Given back from the highest down, each is the series' last: the numbers go.
        for (const int typed : {201000050, 201000002})
            QCOMPARE(n.abandon(DocKey{"1", 2, typed}, "ANA"), SalesNumbering::Abandoned::Removed);
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIM WHERE TIPDOC = '1' AND SERIE = 2").toInt(), 1);

        // Date order across series: invoice 201000005 of series 7 dated 20/03.
        run("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, CANC, ANO, DATEMI) VALUES ('1', 7, 201000045, 'N', '2010', :D)",
            {{":D", QDate(2010, 3, 20)}});
        const DocKey k{"1", 2, 201000050};
        run("UPDATE FACMOVIM SET DATEMI = :D WHERE TIPDOC = '1' AND SERIE = 2", {{":D", QDate(2010, 3, 1)}});
        QCOMPARE(n.checkDate(k, QDate(2010, 3, 15)), SalesNumbering::dateOrderMessage());
        QVERIFY(n.checkDate(k, QDate(2010, 3, 20)).isEmpty());
        QVERIFY(n.checkDate(DocKey{"1", 2, 201000044}, QDate(2010, 3, 15)).isEmpty());   // a lower number is not blocked

        // Abandon: with no line the number is free again; with lines the document stays.
        const NumberProposal before = n.propose("3", 2);
        QVERIFY(n.accept("3", 2, before.docnro, kToday).ok());
        QCOMPARE(n.abandon(DocKey{"3", 2, before.docnro}, "ANA"), SalesNumbering::Abandoned::Removed);
        QCOMPARE(n.propose("3", 2).docnro, before.docnro);
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIMIVADET WHERE TIPDOC = '3'").toInt(), 0);
        const DocKey kept = newDocument("3", kToday);
        saveLine(kept, article("S1", 1, 10));
        QCOMPARE(n.abandon(kept, "ANA"), SalesNumbering::Abandoned::Kept);
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIM" + keyWhere(kept)).toInt(), 1);

        // The user's series.
        QCOMPARE(readUserSetup(db::general(), "ANA").serie, 2);
        QCOMPARE(readUserSetup(db::general(), "ANA").armazem, 1);
        QCOMPARE(readUserSetup(db::general(), "RUI").serie, 0);
        run("DELETE FROM FACMOVIM WHERE SERIE = 7 OR CANC = 'S'");
    }

    // A series keeps no gap: a number given back is taken again only while it is the last one;
    // otherwise its document stays, closed as annulled. Two workstations number one series.
    void abandonedNumbersLeaveNoGap()
    {
        {
            const test::OtherConnection other(QStringLiteral("SALES_WS2"));
            SalesNumbering mine(db::club(), "2010"), theirs(other, "2010");
            const AcceptResult a = mine.accept("1", 4, mine.propose("1", 4).docnro, kToday);
            const AcceptResult b = theirs.accept("1", 4, theirs.propose("1", 4).docnro, kToday);
            QVERIFY(a.ok() && b.ok());
            QCOMPARE(b.key.docnro, a.key.docnro + 1);
            // Not the last: kept, closed without value and marked annulled, in its year.
            QCOMPARE(mine.abandon(a.key, "ANA"), SalesNumbering::Abandoned::Annulled);
            QSqlQuery q = db::exec(db::club(), "SELECT UTILIZADOR, VALTOT, OBSERV1, ANO, CANC, DATAABERTURA FROM FACMOVIM" + keyWhere(a.key));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString(), QString("ANA"));
            QCOMPARE(q.value(1).toDouble(), 0.0);
            QCOMPARE(q.value(2).toString(), SalesClosing::annulledText());
            QCOMPARE(q.value(3).toString(), QString("2010"));
            QCOMPARE(q.value(4).toString(), QString("N"));
            QVERIFY(q.value(5).toDate().isValid());
            q.finish();
            // Given back twice changes nothing more.
            QCOMPARE(mine.abandon(a.key, "ANA"), SalesNumbering::Abandoned::Kept);
            // The last one goes and is proposed again, on either workstation.
            QCOMPARE(theirs.abandon(b.key, "RUI"), SalesNumbering::Abandoned::Removed);
            QCOMPARE(mine.propose("1", 4).docnro, b.key.docnro);

            // A generated run of numbering and abandoning on both workstations: the series is
            // every number from the first to the highest, each either in use or annulled.
            QList<DocKey> open;
            for (int i = 0; i < 40; ++i) {
                SalesNumbering &ws = i % 3 == 0 ? theirs : mine;
                if (i % 4 == 3 && !open.isEmpty())
                    ws.abandon(open.takeAt((i * 7) % open.size()), "ANA");
                else {
                    const AcceptResult r = ws.accept("1", 4, ws.propose("1", 4).docnro, kToday);
                    QVERIFY(r.ok());
                    open << r.key;
                }
            }
            for (const DocKey &k : std::as_const(open))
                mine.abandon(k, "ANA");
            const int highest = val("SELECT MAX(DOCNRO) FROM FACMOVIM WHERE TIPDOC = '1' AND SERIE = 4").toInt();
            QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIM WHERE TIPDOC = '1' AND SERIE = 4").toInt(), highest - 201000000);
            QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIM WHERE TIPDOC = '1' AND SERIE = 4 AND (COALESCE(UTILIZADOR, '') = '' "
                         "OR VALTOT <> 0 OR OBSERV1 <> :O)", {{":O", SalesClosing::annulledText()}}).toInt(), 0);
            QCOMPARE(val("SELECT COUNT(DISTINCT SEQ_SERIE) FROM FACMOVIM WHERE TIPDOC = '1' AND SERIE = 4").toInt(), highest - 201000000);
        }
        run("DELETE FROM FACMOVIMIVADET WHERE SERIE = 4");
        run("DELETE FROM FACMOVIM WHERE SERIE = 4");
    }

    // The number carries its year: a date of another year is refused, and what another year's stamp
    // or a typed number of another year's range left never makes the proposal repeat. A numbered
    // header has no year until its first line.
    void yearOfTheNumbering()
    {
        SalesNumbering n(db::club(), "2010");
        const AcceptResult a = n.accept("1", 5, n.propose("1", 5).docnro, kToday);
        QVERIFY(a.ok());
        QVERIFY(val("SELECT COALESCE(ANO, '') FROM FACMOVIM" + keyWhere(a.key)).toString().isEmpty());
        QCOMPARE(n.checkDate(a.key, QDate(2011, 1, 5)), n.yearMessage());
        QCOMPARE(n.checkDate(a.key, QDate(2009, 12, 31)), n.yearMessage());
        QVERIFY_THROWS_EXCEPTION(SalesError, n.setDate(a.key, QDate(2011, 1, 5), nullptr));
        n.setDate(a.key, QDate(2010, 2, 1), nullptr);
        QCOMPARE(val("SELECT DATEMI FROM FACMOVIM" + keyWhere(a.key)).toDate(), QDate(2010, 2, 1));
        QVERIFY(val("SELECT COALESCE(ANO, '') FROM FACMOVIM" + keyWhere(a.key)).toString().isEmpty());
        // Numbered and dated but without lines, it blocks no earlier date of another series.
        const DocKey other = newDocument("1", QDate(2010, 3, 1), 1, 6);
        Q_UNUSED(other);
        const AcceptResult b = n.accept("1", 7, n.propose("1", 7).docnro, kToday);
        QVERIFY(n.checkDate(b.key, QDate(2010, 1, 15)).isEmpty());
        // Its first line gives it its year.
        saveLine(a.key, article("S1", 1, 10));
        QCOMPARE(val("SELECT ANO FROM FACMOVIM" + keyWhere(a.key)).toString(), QString("2010"));

        // A document of the range stamped with another year (dated 05/01/2011 before this rule)
        // still holds its number.
        run("UPDATE FACMOVIM SET ANO = '2011', DATEMI = :D" + keyWhere(a.key), {{":D", QDate(2011, 1, 5)}});
        QCOMPARE(n.propose("1", 5).docnro, a.key.docnro + 1);
        QVERIFY(n.accept("1", 5, n.propose("1", 5).docnro, kToday).ok());
        // Numbers of other years' ranges, typed, are taken and move no proposal of this year; a
        // number the column cannot hold is refused.
        for (const qint64 typed : {qint64(201100001), qint64(200999999)}) {
            QVERIFY(n.accept("1", 5, typed, kToday).ok());
            QCOMPARE(n.propose("1", 5).docnro, a.key.docnro + 2);
        }
        const AcceptResult beyond = n.accept("1", 5, qint64(2147483648), kToday);
        QCOMPARE(beyond.status, AcceptResult::Status::OutOfRange);
        QCOMPARE(beyond.message, QString("Nº de FACTURA inválido !!!"));
        run("DELETE FROM FACMOVDET WHERE SERIE IN (5, 6, 7)");
        run("DELETE FROM FACMOVIMIVADET WHERE SERIE IN (5, 6, 7)");
        run("DELETE FROM FACMOVIM WHERE SERIE IN (5, 6, 7)");
    }

    // Series as older data or other software left them: the proposal is always the highest + 1
    // (a hole is never proposed: its document would be dated after the higher ones), the proposal
    // is taken, and a free number typed (in a hole, or ahead) is taken as typed, in the sequence
    // at its place.
    void seriesOfOlderData_data()
    {
        QTest::addColumn<QList<int>>("held");
        QTest::addColumn<int>("proposal");
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("after");   // the proposal once both are taken
        QList<int> carried, holed, seven;
        for (int i = 500; i <= 510; ++i)
            carried << i;
        for (int i = 1; i <= 10; ++i)
            if (i != 4)
                holed << i;
        for (int i = 1; i <= 7; ++i)
            seven << i;
        QTest::newRow("carried over 500-510") << carried << 511 << 520 << 521;
        QTest::newRow("hole at 4") << holed << 11 << 4 << 12;
        QTest::newRow("typed ahead of 8") << seven << 8 << 50 << 51;
        QTest::newRow("empty series, typed ahead") << QList<int>{} << 1 << 3 << 4;
    }
    void seriesOfOlderData()
    {
        QFETCH(QList<int>, held);
        QFETCH(int, proposal);
        QFETCH(int, typed);
        QFETCH(int, after);
        const int base = 201000000;
        for (int i = 0; i < held.size(); ++i)
            run("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, SEQ_SERIE, CANC, TIPFAC, ANO, DATEMI) VALUES ('1', 20, :D, :Q, 'N', 'N', '2010', :DT)",
                {{":D", base + held[i]}, {":Q", i + 1}, {":DT", QDate(2010, 1, 1).addDays(held[i])}});
        SalesNumbering n(db::club(), "2010");
        const NumberProposal p = n.propose("1", 20);
        QCOMPARE(p.docnro, base + proposal);
        QCOMPARE(p.seqSerie, int(held.size()) + 1);
        const AcceptResult shown = n.accept("1", 20, p.docnro, kToday, p.docnro);
        QVERIFY2(shown.ok(), qPrintable(shown.message));
        QCOMPARE(shown.key.docnro, base + proposal);
        const AcceptResult own = n.accept("1", 20, base + typed, kToday, n.propose("1", 20).docnro);
        QVERIFY2(own.ok(), qPrintable(own.message));
        QCOMPARE(own.key.docnro, base + typed);
        // Its sequence follows the numbers below it; the ones above moved up by one.
        const int below = int(std::count_if(held.cbegin(), held.cend(), [&](int h) { return h < typed; })) + (proposal < typed ? 1 : 0);
        QCOMPARE(own.seqSerie, below + 1);
        QCOMPARE(val("SELECT MAX(SEQ_SERIE) FROM FACMOVIM WHERE TIPDOC = '1' AND SERIE = 20").toInt(), int(held.size()) + 2);
        QCOMPARE(n.propose("1", 20).docnro, base + after);
        dropSeries(20);
    }

    // Two workstations, one series, the proposal accepted as shown while another workstation moved
    // the series: taken by the other (the next is above it) or given back by it (the next is below
    // it: the number is not left as a gap). Either way the screen gets the series' next number with
    // a message, nothing written; a number typed differently is taken as typed.
    void proposalMovedByAnotherWorkstation()
    {
        {
            const test::OtherConnection other(QStringLiteral("SALES_WS4"));
            SalesNumbering a(db::club(), "2010"), b(other, "2010");
            // Taken by A while B shows it.
            int shown = b.propose("1", 13).docnro;
            const AcceptResult first = a.accept("1", 13, a.propose("1", 13).docnro, kToday, shown);
            QVERIFY(first.ok());
            QCOMPARE(first.key.docnro, shown);
            AcceptResult late = b.accept("1", 13, shown, kToday, shown);
            QCOMPARE(late.status, AcceptResult::Status::ProposalMoved);
            QCOMPARE(late.proposal, first.key.docnro + 1);
            QCOMPARE(late.message, QString("Nº de FACTURA %1 já não é o seguinte da série: o seguinte é o nº %2 !!!").arg(shown).arg(shown + 1));
            // Given back by A while B shows the one after it.
            shown = b.propose("1", 13).docnro;
            QCOMPARE(shown, first.key.docnro + 1);
            QCOMPARE(a.abandon(first.key, "ANA"), SalesNumbering::Abandoned::Removed);
            late = b.accept("1", 13, shown, kToday, shown);
            QCOMPARE(late.status, AcceptResult::Status::ProposalMoved);
            QCOMPARE(late.proposal, first.key.docnro);
            QCOMPARE(late.message, sequenceMessage("FACTURA", shown, first.key.docnro));
            QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIM WHERE SERIE = 13").toInt(), 0);
            const AcceptResult taken = b.accept("1", 13, late.proposal, kToday, late.proposal);
            QVERIFY(taken.ok());
            QCOMPARE(taken.key.docnro, first.key.docnro);
            // Typed by the user: taken as typed, whatever the series' next number.
            const AcceptResult typed = a.accept("1", 13, first.key.docnro + 5, kToday, first.key.docnro + 1);
            QVERIFY(typed.ok());
            QCOMPARE(b.propose("1", 13).docnro, first.key.docnro + 6);
        }
        dropSeries(13);
    }

    // What the screen never offers, the numbering refuses with the screen's message, nothing
    // written: a type that is none of the three, a series no user can have.
    void numberingRefusesWhatTheScreenRefuses_data()
    {
        QTest::addColumn<QString>("tipdoc");
        QTest::addColumn<int>("serie");
        QTest::addColumn<QString>("message");
        QTest::newRow("series 40000") << "1" << 40000 << SalesNumbering::noSeriesMessage();
        QTest::newRow("series 0") << "1" << 0 << SalesNumbering::noSeriesMessage();
        QTest::newRow("series -1") << "2" << -1 << SalesNumbering::noSeriesMessage();
        QTest::newRow("type 9") << "9" << 2 << SalesNumbering::invalidTypeMessage();
    }
    void numberingRefusesWhatTheScreenRefuses()
    {
        QFETCH(QString, tipdoc);
        QFETCH(int, serie);
        QFETCH(QString, message);
        const int before = val("SELECT COUNT(*) FROM FACMOVIM").toInt();
        const AcceptResult r = SalesNumbering(db::club(), "2010").accept(tipdoc, serie, 201000001, kToday);
        QCOMPARE(r.status, AcceptResult::Status::Refused);
        QCOMPARE(r.message, message);
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIM").toInt(), before);
    }

    // A document's total stays within the largest amount: the line that would pass it is refused
    // with the amount message and nothing of it is written; a document whose lines were written
    // around the rules is neither closed nor posted.
    void totalAboveTheLargestRefused()
    {
        const DocKey k = newDocument("1", kToday, 1, 12);
        saveLine(k, article("P1", 1, 600000000, 0, 3, 0));
        try {
            saveLine(k, article("P1", 1, 600000000, 0, 3, 0));
            QFAIL("saved");
        } catch (const SalesError &e) {
            QCOMPARE(e.message, valorRangeMessage());
        }
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVDET" + keyWhere(k)).toInt(), 1);
        QCOMPARE(dval("SELECT VALTOT FROM FACMOVIM" + keyWhere(k)), 600000000.0);
        // Up to the largest amount itself.
        saveLine(k, article("P1", 1, 399999999.99, 0, 3, 0));
        QCOMPARE(dval("SELECT VALTOT FROM FACMOVIM" + keyWhere(k)), kMaxValor);
        run("INSERT INTO FACMOVDET (TIPDOC, SERIE, DOCNRO, DETAIL, TIPOREG, ARTIGO, TIPOARTIGO, DESIGNACAO, PRECOVENDA, QUANTID, "
            "CODIVA, PRCIVA, CANC) VALUES ('1', 12, :D, 9, 'A', 'P1', '1', 'P1', 600000000, 1, 3, 0, 'N')", {{":D", k.docnro}});
        SalesClosing c(db::club(), salesSettings(), kToday, "ANA");
        try {
            c.close({k});
            QFAIL("closed");
        } catch (const SalesError &e) {
            QCOMPARE(e.message, valorRangeMessage());
        }
        QCOMPARE(val("SELECT COALESCE(UTILIZADOR, '') FROM FACMOVIM" + keyWhere(k)).toString(), QString());
        QCOMPARE(dval("SELECT VALTOT FROM FACMOVIM" + keyWhere(k)), kMaxValor);
        QCOMPARE(val("SELECT COUNT(*) FROM CLICOBMAS WHERE SERIE = 12").toInt(), 0);
        dropSeries(12);
    }

    // A document names a customer of the file: another number is refused when the header is
    // written, and a header that names one anyway is neither closed nor posted.
    void unknownCustomerRefused()
    {
        const DocKey k = newDocument("1", kToday, 1, 14);
        saveLine(k, article("P1", 1, 10));
        HeaderFields f = *readHeaderFields(db::club(), k);
        f.clinro = 99999;
        try {
            writeHeaderFields(db::club(), k, f);
            QFAIL("written");
        } catch (const SalesError &e) {
            QCOMPARE(e.message, QString("Cliente inexistente ..."));
        }
        QCOMPARE(val("SELECT CLINRO FROM FACMOVIM" + keyWhere(k)).toInt(), 1);
        run("UPDATE FACMOVIM SET CLINRO = 99999" + keyWhere(k));
        try {
            SalesClosing(db::club(), salesSettings(), kToday, "ANA").close({k});
            QFAIL("closed");
        } catch (const SalesError &e) {
            QCOMPARE(e.message, unknownCustomerMessage());
        }
        QCOMPARE(val("SELECT COALESCE(UTILIZADOR, '') FROM FACMOVIM" + keyWhere(k)).toString(), QString());
        QCOMPARE(val("SELECT COUNT(*) FROM CLICOBMAS WHERE CLIENTE = 99999").toInt(), 0);
        dropSeries(14);
    }

    // Three workstations: the first has invoice N open, the second deletes it, the third numbers
    // and closes a new N; the first's deletion is refused and the third's document stays.
    void deletionOfAnotherWorkstationsDocumentRefused()
    {
        const SalesSettings s = salesSettings();
        const DocKey k = newDocument("1", kToday, 1, 8);
        saveLine(k, article("S1", 1, 10));
        SalesClosing mine(db::club(), s, kToday, "ANA");
        QVERIFY(mine.close({k}).posted);
        const DocumentStamp picked = *readStamp(db::club(), k);
        {
            const test::OtherConnection second(QStringLiteral("SALES_WS3"));
            SalesClosing theirs(second, readSalesSettings(second, "2010"), kToday, "RUI");
            QVERIFY(theirs.remove(k, *readStamp(second, k), true).ok());
            SalesNumbering n(second, "2010");
            const AcceptResult again = n.accept("1", 8, n.propose("1", 8).docnro, kToday);
            QCOMPARE(again.key, k);
            n.setDate(k, kToday, nullptr);
            db::exec(second, "UPDATE FACMOVIM SET CLINRO = 2, CLINOM = 'BAR NOVO', CNDPGT = 1, ISEIVA = 'N', CODPRC = '1'" + keyWhere(k));
            SalesLines(second, readSalesSettings(second, "2010"), "RUI").save(k, article("S1", 2, 10));
            QVERIFY(theirs.close({k}).posted);
        }
        const DeleteResult r = mine.remove(k, picked, true);
        QCOMPARE(r.status, DeleteResult::Status::Changed);
        QCOMPARE(r.message, SalesClosing::changedMessage());
        QCOMPARE(val("SELECT CLINRO FROM FACMOVIM" + keyWhere(k)).toInt(), 2);
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVDET" + keyWhere(k)).toInt(), 1);
        QCOMPARE(val("SELECT COUNT(*) FROM CLICOBMAS WHERE CLIENTE = 2 AND SERIE = 8").toInt(), 1);
        // The same customer, date and total but another document (closed at another moment).
        DocumentStamp same = *readStamp(db::club(), k);
        same.opened = same.opened.addSecs(-1);
        QCOMPARE(mine.remove(k, same, true).status, DeleteResult::Status::Changed);
        QVERIFY(mine.remove(k, *readStamp(db::club(), k), true).ok());
    }

    // A stock line is saved only in a warehouse granted to the user, existing and not blocked;
    // the refusal says where warehouses are granted. Nothing of a refused line is written.
    void warehouseOfAStockLine()
    {
        const DocKey k = newDocument("1", kToday);
        const struct {
            const char *util;
            int arm;
            const char *message;
        } refusals[] = {{"ANA", 3, "Não tem acesso ao armazém nº 3 !!!\nO supervisor concede armazéns aos utilizadores no programa de "
                                   "utilizadores (morvath), em \"E - Armazéns por Utilizador\"."},
                        {"RUI", 1, "Não tem acesso ao armazém nº 1 !!!"},
                        {"ANA", 2, "O Armazém nº 2 foi bloqueado"}};
        for (const auto &c : refusals) {
            try {
                SalesLines(db::club(), salesSettings(), QString::fromLatin1(c.util)).save(k, article("B1", 1, 2, 0, 1, 23, c.arm));
                QFAIL("saved");
            } catch (const SalesError &e) {
                QVERIFY2(e.message.startsWith(QString::fromUtf8(c.message)), qPrintable(e.message));
            }
        }
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVDET" + keyWhere(k)).toInt(), 0);
        QCOMPARE(UserWarehouses(db::club(), "ANA").check(0), WarehouseCheck::Empty);
        QCOMPARE(UserWarehouses(db::club(), "ANA").list().size(), 2);
        // A service moves no stock: no warehouse asked.
        QVERIFY(SalesLines(db::club(), salesSettings(), "RUI").save(k, article("S1", 1, 10, 0, 1, 23, 9)).detail > 0);
        QCOMPARE(SalesNumbering(db::club(), "2010").abandon(k, "ANA"), SalesNumbering::Abandoned::Kept);
        SalesClosing(db::club(), salesSettings(), kToday, "ANA").remove(k, *readStamp(db::club(), k), true);
    }

    // What the entry screen reads beside its codes and for a new line.
    void entryLookups()
    {
        QCOMPARE(conditionText(db::club(), 1).value_or("?"), QString("30 N 30 dias 2%"));
        QVERIFY(!conditionText(db::club(), 9));
        run("INSERT INTO LOCCARGA (CODIGO, NOME) VALUES (1, 'ARMAZEM SUL')");
        run("INSERT INTO LOCDESCARGA (CLINRO, CODIGO, IDENTIFICACAO, MORADA1, MORADA2, CODPOSTAL) VALUES (1, 3, 'LOJA', 'R. A', 'R. B', '1000-001')");
        run("INSERT INTO GUIMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, IMPORTADO) VALUES ('1', 1, 201000011, :D, 'N'), ('2', 1, 201000012, :D, 'N')",
            {{":D", QDate(2010, 5, 2)}});
        QCOMPARE(loadingPlaceName(db::club(), 1).value_or("?"), QString("ARMAZEM SUL"));
        QVERIFY(!loadingPlaceName(db::club(), 2));
        QVERIFY(!bankName(db::club(), 77));
        QCOMPARE(deliveryPlace(db::club(), 1, 3)->codpostal, QString("1000-001"));
        QVERIFY(!deliveryPlace(db::club(), 2, 3));   // another customer's place
        QCOMPARE(deliveryNoteDate(db::club(), 201000011).value_or(QDate()), QDate(2010, 5, 2));
        QVERIFY(!deliveryNoteDate(db::club(), 201000012));   // a transport note is no delivery note
        const auto a = saleArticle(db::club(), " A1 ");
        QVERIFY(a);
        QCOMPARE(a->designacao, QString("CAFE"));
        QCOMPARE(a->price(1).toDouble(), 1.0);
        QCOMPARE(a->prciva, 23.0);
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA) VALUES ('Z6', 'ARQUIVO', '6', 'F', 1)");
        QVERIFY(!saleArticle(db::club(), "Z6"));
        QVERIFY(warehouseExists(db::club(), 2));
        QVERIFY(!warehouseExists(db::club(), 3));
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA) VALUES ('K1', 'CHA', '2', 'F', 1)");
        setArticle("K1", 7, 35, 5);
        const PanelStock st = articleStock(db::club(), "K1", "2010");
        QCOMPARE(st.byWarehouse.size(), 1);
        QCOMPARE(st.byWarehouse[0].second, 7.0);
        QCOMPARE(st.total, 7.0);
        const DocKey k = newDocument("1", kToday);
        saveLine(k, article("S1", 2, 10));
        QCOMPARE(shownTotals(db::club(), k)->valtot.toDouble(), dval("SELECT VALTOT FROM FACMOVIM" + keyWhere(k)));
        QVERIFY(shownTotals(db::club(), k)->valtot > Money4());
        SalesClosing(db::club(), salesSettings(), kToday, "ANA").remove(k, *readStamp(db::club(), k), true);
        QVERIFY(!shownTotals(db::club(), k));
        // The picker lists the year's documents, and a header of the year's range left without
        // year by a workstation that stopped after numbering it, so that it can be taken up.
        SalesNumbering n(db::club(), "2010");
        const AcceptResult left = n.accept("2", 3, n.propose("2", 3).docnro, kToday);
        const DocKey closed = newDocument("2", kToday, 1, 3);
        saveLine(closed, article("S1", 1, 10));
        run("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, ANO) VALUES ('2', 3, 200900007, '2009')");
        QList<DocKey> listed;
        for (const ListedDocument &d : documentsOfYear(db::club(), "2", 3, 2010))
            listed << d.key;
        QCOMPARE(listed, (QList<DocKey>{left.key, closed}));
        QCOMPARE(n.abandon(left.key, "ANA"), SalesNumbering::Abandoned::Annulled);
        run("DELETE FROM FACMOVDET WHERE SERIE = 3");
        run("DELETE FROM FACMOVIMIVADET WHERE SERIE = 3");
        run("DELETE FROM FACMOVIM WHERE SERIE = 3");
        run("DELETE FROM GUIMOVIM WHERE DOCNRO IN (201000011, 201000012)");
        run("DELETE FROM ARTIGOSCLS WHERE CODIGO = 'Z6'");
        setArticle("K1", 0, 0, 0);
    }

    void lineSavesAndTotals()
    {
        const DocKey k = newDocument("1", kToday);
        const SalesLine first = saveLine(k, article("S1", 3, 1.115, 10));
        QCOMPARE(first.detail, 1);
        QCOMPARE(first.valiliquido.toDouble(), 3.35);
        QCOMPARE(first.valliquido.toDouble(), 3.01);
        QCOMPARE(dval("SELECT VALMERC FROM FACMOVIM" + keyWhere(k)), 3.35);
        QCOMPARE(dval("SELECT VALDESC FROM FACMOVIM" + keyWhere(k)), 0.34);
        // The VAT (3,01 at 23% = 0,6923) in cents, as the close will store it.
        QCOMPARE(dval("SELECT VALIVA FROM FACMOVIM" + keyWhere(k)), 0.69);
        QCOMPARE(dval("SELECT VALTOTIVA FROM FACMOVIMIVADET" + keyWhere(k) + " AND CODIVA = 1"), 0.69);
        // Line numbers after deletions: 1, 2, 4 give 5.
        saveLine(k, article("S1", 1, 1));
        saveLine(k, article("S1", 1, 1));
        saveLine(k, article("S1", 1, 1));
        SalesLines lines(db::club(), salesSettings(), "ANA");
        QVERIFY(lines.remove(k, 3));
        QCOMPARE(saveLine(k, article("S1", 1, 1)).detail, 5);
        // An observation line adds nothing.
        const double total = dval("SELECT VALTOT FROM FACMOVIM" + keyWhere(k));
        SalesLine obs;
        obs.designacao = "Entregue na loja";
        QCOMPARE(saveLine(k, obs).tiporeg, QString("O"));
        QCOMPARE(dval("SELECT VALTOT FROM FACMOVIM" + keyWhere(k)), total);
        // Altering a line and putting it back gives the same totals; deleting every line gives 0.
        SalesLine altered = first;
        altered.quantid = 7;
        saveLine(k, altered);
        saveLine(k, first);
        QCOMPARE(dval("SELECT VALTOT FROM FACMOVIM" + keyWhere(k)), total);
        for (const SalesLine &l : readLines(db::club(), k))
            QVERIFY(lines.remove(k, l.detail));
        for (const char *c : {"VALMERC", "VALDESC", "VALIVA", "VALINCID", "VALISENTO", "VALTOT"})
            QCOMPARE(dval(QString("SELECT %1 FROM FACMOVIM").arg(c) + keyWhere(k)), 0.0);
        // An exempt customer: code 0 and rate 0, net into row 0 and both bases.
        run("UPDATE FACMOVIM SET ISEIVA = 'S'" + keyWhere(k));
        saveLine(k, article("S1", 2, 50));
        QCOMPARE(dval("SELECT VALISENTO FROM FACMOVIM" + keyWhere(k)), 100.0);
        QCOMPARE(dval("SELECT VALINCID FROM FACMOVIM" + keyWhere(k)), 100.0);
        QCOMPARE(dval("SELECT VALIVA FROM FACMOVIM" + keyWhere(k)), 0.0);
        // Recalculation keeps a line whose article was deleted meanwhile.
        run("DELETE FROM ARTIGOSCLS WHERE CODIGO = 'S1'");
        QCOMPARE(lines.recompute(k).valmerc.toDouble(), 100.0);
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA, PRECO1) VALUES ('S1', 'SERVICO', '3', 'F', 1, 100)");
    }

    void closingAndAccount()
    {
        const SalesSettings s = salesSettings();
        SalesClosing closing(db::club(), s, kToday, "ANA");
        // Issued on the working date with 30 days and 2 %: due 30 days later, discount on the base.
        DocKey k = newDocument("1", kToday);
        saveLine(k, article("S1", 1, 100));
        CloseResult r = closing.close({k});
        QVERIFY(r.posted);
        QCOMPARE(r.totals.valtot.toDouble(), 103.0);
        QSqlQuery q = db::exec(db::club(), "SELECT DATVENC, NRDIAS, VALDESC, VALMER, VALAPAGAR_N, SVALAPAGAR_N FROM CLICOBMAS "
                                           "WHERE CLIENTE = 1 AND TIPDOC = 1 AND DOCNRO = :D", {{":D", k.docnro}});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toDate(), kToday.addDays(30));
        QCOMPARE(q.value(1).toInt(), -30);
        QCOMPARE(q.value(2).toDouble(), 2.0);
        QCOMPARE(q.value(3).toDouble(), 100.0);
        QCOMPARE(q.value(5).toDouble(), 103.0);
        QCOMPARE(dval("SELECT DEB0 FROM CLIVALCOB WHERE CODIGO = 1"), 103.0);
        QCOMPARE(val("SELECT ACTCOB FROM FACMOVIM" + keyWhere(k)).toString(), QString("S"));
        // Re-posting after an alteration keeps the discount base and rebuilds the ageing.
        saveLine(k, article("A1", 1, 50, 0, 2, 6));
        r = closing.close({k, false, HeaderValues{0, 0, 1}});
        QCOMPARE(dval("SELECT VALMER FROM CLICOBMAS WHERE CLIENTE = 1 AND TIPDOC = 1 AND DOCNRO = " + QString::number(k.docnro)), 150.0);
        QCOMPARE(dval("SELECT VALDESC FROM CLICOBMAS WHERE CLIENTE = 1 AND TIPDOC = 1 AND DOCNRO = " + QString::number(k.docnro)), 3.0);
        QCOMPARE(dval("SELECT DEB0 FROM CLIVALCOB WHERE CODIGO = 1"), r.totals.valtot.toDouble());
        // Altered to total 0: taken off the account.
        for (const SalesLine &l : readLines(db::club(), k))
            SalesLines(db::club(), s, "ANA").remove(k, l.detail);
        QCOMPARE(closing.close({k}).status, CloseResult::Status::NeedsZeroConfirmation);
        QCOMPARE(val("SELECT COALESCE(OBSERV1, '') FROM FACMOVIM" + keyWhere(k)).toString(), QString());   // nothing written
        QCOMPARE(val("SELECT COUNT(*) FROM CLICOBMAS WHERE TIPDOC = 1 AND DOCNRO = " + QString::number(k.docnro)).toInt(), 1);
        r = closing.close({k, true});
        QVERIFY(r.annulled);
        QVERIFY(!r.posted);
        QCOMPARE(val("SELECT OBSERV1 FROM FACMOVIM" + keyWhere(k)).toString(), SalesClosing::annulledText());
        QCOMPARE(val("SELECT COUNT(*) FROM CLICOBMAS WHERE TIPDOC = 1 AND DOCNRO = " + QString::number(k.docnro)).toInt(), 0);
        QCOMPARE(dval("SELECT DEB0 FROM CLIVALCOB WHERE CODIGO = 1"), 0.0);

        // Issued 40 days back: 10 days overdue, no discount, into the 1-30 bucket.
        k = newDocument("1", kToday.addDays(-40), 2);
        saveLine(k, article("S1", 1, 10));
        QVERIFY(closing.close({k}).posted);
        q = db::exec(db::club(), "SELECT NRDIAS, VALDESC FROM CLICOBMAS WHERE CLIENTE = 2 AND DOCNRO = :D", {{":D", k.docnro}});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 10);
        QCOMPARE(q.value(1).toDouble(), 0.0);
        QCOMPARE(dval("SELECT DEB30 FROM CLIVALCOB WHERE CODIGO = 2"), 10.3);
        // Payments made: the deletion is refused, nothing changes.
        run("UPDATE CLICOBMAS SET NROPAG = 1 WHERE CLIENTE = 2 AND DOCNRO = :D", {{":D", k.docnro}});
        DeleteResult d = closing.remove(k, *readStamp(db::club(), k), true);
        QCOMPARE(d.status, DeleteResult::Status::Refused);
        QCOMPARE(d.message, SalesClosing::paymentsMessage());
        run("UPDATE CLICOBMAS SET NROPAG = 0 WHERE CLIENTE = 2 AND DOCNRO = :D", {{":D", k.docnro}});
        QCOMPARE(closing.remove(k, *readStamp(db::club(), k), false).status, DeleteResult::Status::NeedsPostedConfirmation);
        QVERIFY(closing.remove(k, *readStamp(db::club(), k), true).ok());
        QCOMPARE(val("SELECT COUNT(*) FROM CLICOBMAS WHERE CLIENTE = 2").toInt(), 0);
        QCOMPARE(dval("SELECT DEB30 FROM CLIVALCOB WHERE CODIGO = 2"), 0.0);
        // The same number deleted twice by one user: log rows 1 and 2.
        SalesNumbering n(db::club(), "2010");
        QVERIFY(n.accept(k.tipdoc, k.serie, k.docnro, kToday).ok());
        QVERIFY(closing.remove(k, *readStamp(db::club(), k), true).ok());
        QCOMPARE(val("SELECT MAX(DETAIL) FROM FACTDELLOG WHERE UTIL = 'ANA' AND DOCNRO = " + QString::number(k.docnro)).toInt(), 2);

        // A cash sale never posts.
        k = newDocument("2", kToday);
        saveLine(k, article("S1", 1, 10));
        QVERIFY(!closing.close({k}).posted);
        QCOMPARE(val("SELECT COUNT(*) FROM CLICOBMAS WHERE DOCNRO = " + QString::number(k.docnro)).toInt(), 0);
        // A credit note subtracts from its bucket.
        k = newDocument("3", kToday);
        saveLine(k, article("S1", 1, 10));
        QVERIFY(closing.close({k}).posted);
        QCOMPARE(dval("SELECT SVALAPAGAR_N FROM CLICOBMAS WHERE TIPDOC = 2 AND DOCNRO = " + QString::number(k.docnro)), -10.3);
    }

    // A delivery note named by a closed sales line of its customer is invoiced; deleting the
    // sales document takes the mark off again. Another customer's note of that number is untouched.
    void deliveryNotesInvoiced()
    {
        const SalesSettings s = salesSettings();
        SalesClosing closing(db::club(), s, kToday, "ANA");
        run("DELETE FROM GUIMOVIM");
        run("INSERT INTO GUIMOVIM (TIPDOC, SERIE, DOCNRO, CLINRO, ACTFAC, IMPORTADO) VALUES ('1', 1, 201000077, 1, 'N', 'N'), "
            "('1', 1, 201000078, 1, 'N', 'N'), ('1', 2, 201000077, 2, 'N', 'N')");
        DocKey k = newDocument("1", kToday);
        SalesLine l = article("S1", 1, 10);
        l.guinro = 201000077;
        l.guidata = kToday;
        saveLine(k, l);
        QCOMPARE(val("SELECT ACTFAC FROM GUIMOVIM WHERE CLINRO = 1 AND DOCNRO = 201000077").toString(), QString("N"));   // not closed yet
        QVERIFY(closing.close({k}).posted);
        QCOMPARE(val("SELECT ACTFAC FROM GUIMOVIM WHERE CLINRO = 1 AND DOCNRO = 201000077").toString(), QString("S"));
        QCOMPARE(val("SELECT ACTFAC FROM GUIMOVIM WHERE CLINRO = 1 AND DOCNRO = 201000078").toString(), QString("N"));
        QCOMPARE(val("SELECT ACTFAC FROM GUIMOVIM WHERE CLINRO = 2").toString(), QString("N"));
        QVERIFY(closing.remove(k, *readStamp(db::club(), k), true).ok());
        QCOMPARE(val("SELECT ACTFAC FROM GUIMOVIM WHERE CLINRO = 1 AND DOCNRO = 201000077").toString(), QString("N"));
        run("DELETE FROM GUIMOVIM");
    }

    void stockPosting()
    {
        setArticle("A1", 10, 50, 5);
        const DocKey k = newDocument("1", QDate(2010, 5, 10));
        // Selling 4 of 10 at an average cost of 5.
        SalesLine l1 = saveLine(k, article("A1", 4, 9));
        QVERIFY(l1.stkdocnro > 0);
        QSqlQuery m = db::exec(db::club(), "SELECT PRECO, VALOR, SEQNRO, TRSTIP FROM STKMOV WHERE DOCNRO = :D AND DETAIL = :E",
                               {{":D", l1.stkdocnro}, {":E", l1.stkdetail}});
        QVERIFY(m.next());
        QCOMPARE(m.value(0).toDouble(), 5.0);
        QCOMPARE(m.value(1).toDouble(), 20.0);
        QCOMPARE(m.value(2).toInt(), 1);
        QCOMPARE(m.value(3).toString(), QString("SAI"));
        Snapshot a = article("A1");
        QCOMPARE(a.q, 6.0);
        QCOMPARE(a.v, 30.0);
        QCOMPARE(a.p, 5.0);
        QCOMPARE(dval("SELECT EXIQTD FROM STKARTGARMZ WHERE ARTIGO = 'A1' AND ANO = '2010' AND CODIGO = 1"), 6.0);
        QCOMPARE(dval("SELECT PRCCUSTO FROM FACMOVDET" + keyWhere(k) + " AND DETAIL = 1"), 20.0);
        // Same date: sequence 2; deleting the first and adding it again gives 3.
        SalesLine l2 = saveLine(k, article("A1", 1, 9));
        QCOMPARE(val("SELECT SEQNRO FROM STKMOV WHERE DOCNRO = :D AND DETAIL = :E", {{":D", l2.stkdocnro}, {":E", l2.stkdetail}}).toInt(), 2);
        SalesLines lines(db::club(), salesSettings(), "ANA");
        QVERIFY(lines.remove(k, l1.detail));
        SalesLine l3 = saveLine(k, article("A1", 4, 9));
        QCOMPARE(val("SELECT SEQNRO FROM STKMOV WHERE DOCNRO = :D AND DETAIL = :E", {{":D", l3.stkdocnro}, {":E", l3.stkdetail}}).toInt(), 3);
        // Only the month's last movement carries the marker.
        QCOMPARE(val("SELECT COUNT(*) FROM STKMOV WHERE ARTNRO = 'A1' AND ARTIGOSMES = 1").toInt(), 1);
        QCOMPARE(val("SELECT ARTIGOSMES FROM STKMOV WHERE DOCNRO = :D AND DETAIL = :E", {{":D", l3.stkdocnro}, {":E", l3.stkdetail}}).toInt(), 1);
        // Selling the last units keeps the average cost.
        saveLine(k, article("A1", 5, 9));
        a = article("A1");
        QCOMPARE(a.q, 0.0);
        QCOMPARE(a.p, 5.0);
        // A service and a product (products move no stock here) get no movement.
        QCOMPARE(saveLine(k, article("S1", 1, 9)).stkdocnro, 0);
        QCOMPARE(saveLine(k, article("P1", 1, 9)).stkdocnro, 0);
        // A credit note brings the quantity back.
        const DocKey nc = newDocument("3", QDate(2010, 5, 12));
        saveLine(nc, article("A1", 2, 9));
        QCOMPARE(article("A1").q, 2.0);

        // A back-dated line re-values the year: every later movement re-stamped; the result equals
        // a full re-valuation.
        const DocKey early = newDocument("1", QDate(2010, 2, 1));
        saveLine(early, article("A1", 1, 9));
        QCOMPARE(dval("SELECT EXIQTD FROM STKMOV WHERE DOCNRO = " + QString::number(l3.stkdocnro) + " AND DETAIL = "
                      + QString::number(l3.stkdetail)),
                 10.0 - 1 - 1 - 4);
        const Snapshot after = article("A1");
        StockEngine(db::club(), "1", "N").revalueYear("A1", 2010);
        const Snapshot again = article("A1");
        QCOMPARE(after.q, again.q);
        QCOMPARE(after.v, again.v);
        QCOMPARE(after.p, again.p);
        QCOMPARE(after.q, 1.0);
        QCOMPARE(dval("SELECT SUM(EXIQTD) FROM STKARTGARMZ WHERE ARTIGO = 'A1' AND ANO = '2010'"), 1.0);
        QCOMPARE(val("SELECT COUNT(*) FROM STKMOV WHERE ARTNRO = 'A1' AND ARTIGOSMES = 1").toInt(), 2);   // February and May
    }

    void failedStockPostingRollsBack()
    {
        setArticle("B1", 10, 10, 1);
        const DocKey k = newDocument("1", kToday);
        const int linesBefore = readLines(db::club(), k).size();
        // A blocked warehouse, then a transaction with an invalid valuation rule.
        try {
            saveLine(k, article("B1", 1, 2, 0, 1, 23, 2));
            QFAIL("a blocked warehouse must refuse the line");
        } catch (const SalesError &e) {
            QCOMPARE(e.message, UserWarehouses::blockedMessage(2));
        }
        run("UPDATE PARGER SET TRSCODFACTURA = 54 WHERE ANO = '2010'");
        try {
            saveLine(k, article("B1", 1, 2));
            QFAIL("an invalid valuation rule must refuse the line");
        } catch (const SalesError &e) {
            QVERIFY(e.message.contains("TIPO DE CÁLCULO INVÁLIDO : 9"));
        }
        run("UPDATE PARGER SET TRSCODFACTURA = 51 WHERE ANO = '2010'");
        QCOMPARE(readLines(db::club(), k).size(), linesBefore);
        QCOMPARE(article("B1").q, 10.0);
        QCOMPARE(val("SELECT COUNT(*) FROM STKMOV WHERE ARTNRO = 'B1'").toInt(), 0);
        QCOMPARE(dval("SELECT VALTOT FROM FACMOVIM" + keyWhere(k)), 0.0);
    }

    // A value per unit of a quantity (the average cost, the price of a value-typed movement):
    // exact, half away from zero at eight decimals, against integer arithmetic; and the value 10
    // over 3 units, whose average 3.33333333 leaves 0.00000001 once three units are sold: the last
    // exit takes it, so an empty stock is worth exactly 0.
    void stockValuePerUnit()
    {
        using namespace rz::test;
        QCOMPARE(perUnit(Money8::fromDouble(10), 3), Money8::fromDouble(3.33333333));
        QCOMPARE(perUnit(Money8::fromDouble(20), 3), Money8::fromDouble(6.66666667));
        QCOMPARE(perUnit(Money8::fromDouble(-20), 3), Money8::fromDouble(-6.66666667));
        QCOMPARE(perUnit(Money8::fromDouble(10), -4), Money8::fromDouble(-2.5));
        QCOMPARE(perUnit(Money8::fromUnits(1), 2), Money8::fromUnits(1));      // half a unit rounds away from zero
        QCOMPARE(perUnit(Money8::fromUnits(-1), 2), Money8::fromUnits(-1));
        QCOMPARE(perUnit(Money8::fromDouble(1), 0.1 + 0.2), Money8::fromDouble(3.33333333));   // the quantity's decimal, 0.3
        QCOMPARE(perUnit(Money8::fromDouble(5), 0), Money8());
        QRandomGenerator g(5511);
        for (int i = 0; i < 20000; ++i) {
            const qint64 units = spread(g, kMaxCents * 1000000) * (g.bounded(2) ? 1 : -1);   // up to kMaxValor, eight decimals
            const int decimals = int(g.bounded(4));
            const qint64 qty = 1 + spread(g, 99999999);
            qint64 scale = 1;
            for (int d = 0; d < decimals; ++d)
                scale *= 10;
            // units x 10^-8 / (qty x 10^-decimals), in units of 10^-8, half away from zero.
            const __int128 num = __int128(units) * scale, mag = ((num < 0 ? -num : num) * 2 + qty) / (2 * __int128(qty));
            QCOMPARE(perUnit(Money8::fromUnits(units), decimalOf(qty, decimals)), Money8::fromUnits(num < 0 ? -mag : mag));
        }

        StockTransaction in, out;
        in.trscalc = "2";
        in.trstip = "E";
        in.pmcust = "S";
        out.trscalc = "3";
        out.trstip = "S";
        out.pmcust = "S";
        for (const char *rule : {"1", "2"}) {
            ArticleStock a;
            Money8 price, value = Money8::fromDouble(10);
            valueMovement(in.trscalc, 3, price, value);
            QCOMPARE(price, Money8::fromDouble(3.33333333));
            QCOMPARE(applyMovement(a, in, 3, value, price, rule), Money8::fromDouble(10));
            QCOMPARE(a.pmcusto, Money8::fromDouble(3.33333333));
            // Sold one at a time at the average (the weighted one moves by a unit of 10^-8 as the
            // value left is spread over fewer units): the three exits add up to the 10 that came in.
            Money8 taken;
            for (int i = 0; i < 3; ++i) {
                Money8 p = movementPrice(out.trscalc, a, Money8()), v;
                valueMovement(out.trscalc, 1, p, v);
                const Money8 exit = applyMovement(a, out, 1, v, p, rule);
                QVERIFY(qAbs((exit - Money8::fromDouble(3.33333333)).units()) <= 1);
                taken += exit;
            }
            QCOMPARE(taken, Money8::fromDouble(10));
            QCOMPARE(a.exiqtd, 0.0);
            QVERIFY(a.exival.isZero());
            QVERIFY(qAbs((a.pmcusto - Money8::fromDouble(3.33333333)).units()) <= 1);   // the cost stays
        }
    }

    // Generated purchases (fractional quantities, prices with up to four decimals), sales and
    // returns of one article under both averaging rules: after every step the article's and the
    // warehouse's values are the exact sum of the movements' signed values, exactly 0 whenever the
    // quantity is 0 under the weighted average (never a speck under the running mean), and a re-valuation of the year gives back what the postings stamped.
    // Purchases are written as the stock documents write them and valued by a re-valuation; sales
    // and returns are postings of the engine.
    void stockValuesStayExact()
    {
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA, PRECO1, PMCUSTO, CUSTOPADRAO, PULENTRA, EXIQTD, "
            "EXIVAL) VALUES ('R1', 'REVENDA', '2', 'F', 1, 1, 0, 0, 0, 0, 0)");
        const QDate day(2010, 3, 1);
        auto signedSum = [] {
            QSqlQuery q = db::exec(db::club(), "SELECT TRSTIP, VALOR FROM STKMOV WHERE ARTNRO = 'R1'");
            Money8 sum;
            while (q.next())
                sum += q.value(0).toString() == "ENT" ? db::money8(q.value(1)) : -db::money8(q.value(1));
            return sum;
        };
        struct Stamp {
            double qty, exiqtd;
            Money8 price, value, exival, pmc, pue;
            bool operator==(const Stamp &o) const
            {
                return qAbs(qty - o.qty) < 1e-9 && qAbs(exiqtd - o.exiqtd) < 1e-9 && price == o.price && value == o.value
                       && exival == o.exival && pmc == o.pmc && pue == o.pue;
            }
        };
        auto stamps = [] {
            QList<Stamp> out;
            QSqlQuery q = db::exec(db::club(), "SELECT QUANTIDADE, EXIQTD, PRECO, VALOR, EXIVAL, PMC, PUE FROM STKMOV WHERE ARTNRO = 'R1' "
                                               "ORDER BY DATMOV, SEQNRO, DOCNRO, DETAIL");
            while (q.next())
                out << Stamp{q.value(0).toDouble(), q.value(1).toDouble(), db::money8(q.value(2)), db::money8(q.value(3)),
                             db::money8(q.value(4)), db::money8(q.value(5)), db::money8(q.value(6))};
            return out;
        };
        auto articleStamp = [] {
            QSqlQuery q = db::exec(db::club(), "SELECT EXIQTD, EXIVAL, PMCUSTO, PULENTRA FROM ARTIGOSCLS WHERE CODIGO = 'R1'");
            q.next();
            return Stamp{0, q.value(0).toDouble(), Money8(), Money8(), db::money8(q.value(1)), db::money8(q.value(2)), db::money8(q.value(3))};
        };
        QRandomGenerator g(7321);
        for (const char *rule : {"1", "2"}) {
            setArticle("R1", 0, 0, 0);
            StockEngine stock(db::club(), rule, "N");
            int seq = 0, purchases = 0, emptied = 0;
            for (int step = 0; step < 80; ++step) {
                const Stamp before = articleStamp();
                const int pick = int(g.bounded(10));
                const double quarters[] = {1, 2, 4, 8, 10};
                if (before.exiqtd <= 0 || pick < 4) {
                    // A purchase: 0.1 to 40 units, a price of 0.0001 to 99.9999.
                    const double qty = double(1 + g.bounded(400)) / quarters[g.bounded(5)];
                    const double price = double(1 + g.bounded(999999)) / 10000;
                    run("INSERT INTO STKMOV (DOCNRO, DATMOV, STKENTSAI, DETAIL, ARTNRO, SEQNRO, ARTIGOSMES, ANO, MES, TRSCOD, TRSTIP, "
                        "QUANTIDADE, PRECO, VALOR, ARMNRO_1) VALUES (:D, :DT, 'E', 1, 'R1', :S, 0, '2010', '03', 53, 'ENT', :Q, :P, 0, 1)",
                        {{":D", 990000 + step}, {":DT", day}, {":S", ++seq}, {":Q", qty}, {":P", price}});
                    stock.revalueYear("R1", 2010);
                    ++purchases;
                } else {
                    StockMovement m;
                    m.docnro = stock.allocateDocument("2010");
                    m.detail = 1;
                    m.date = day;
                    m.artigo = "R1";
                    m.armazem = 1;
                    m.trscod = 51;
                    // Everything left, or part of it; now and then a return.
                    m.quantidade = pick < 6 ? before.exiqtd : std::floor(before.exiqtd * g.bounded(1.0) * 8) / 8;
                    if (pick == 9) {
                        m.trscod = 52;
                        m.quantidade = double(1 + g.bounded(20)) / 4;
                    }
                    QVERIFY(stock.post(m));
                    ++seq;
                }
                const Stamp after = articleStamp();
                QCOMPARE(after.exival, signedSum());
                QCOMPARE(db::money8(val("SELECT EXIVAL FROM STKARTGARMZ WHERE ARTIGO = 'R1' AND ANO = '2010' AND CODIGO = 1")), after.exival);
                if (qAbs(after.exiqtd) < 1e-9) {
                    // The weighted average leaves nothing but its rounding, which the last units
                    // take; the running mean may leave a real value, never a speck.
                    if (QByteArray(rule) == "1") {
                        QVERIFY2(after.exival.isZero(), qPrintable(after.exival.toString(8)));
                        QCOMPARE(val("SELECT EXIVAL FROM ARTIGOSCLS WHERE CODIGO = 'R1'").toDouble(), 0.0);   // not a speck
                    } else {
                        QVERIFY2(after.exival.isZero() || after.exival >= Money8::fromUnits(500000) || -after.exival >= Money8::fromUnits(500000),
                                 qPrintable(after.exival.toString(8)));
                    }
                    ++emptied;
                }
            }
            QVERIFY(purchases > 20 && emptied > 5);
            const QList<Stamp> posted = stamps();
            const Stamp article = articleStamp();
            QCOMPARE(posted.size(), 80);
            stock.revalueYear("R1", 2010);
            QVERIFY(stamps() == posted);
            QVERIFY(articleStamp() == article);
            QCOMPARE(article.exival, posted.last().exival);
        }
        run("DELETE FROM STKMOV WHERE ARTNRO = 'R1'");
    }

    // Generated purchases, sales, returns and deletions of one article dated anywhere in the year,
    // most of them before movements already posted, under both averaging rules: the movements'
    // stamps, the warehouse's and the article's balances equal a re-valuation of the year from
    // nothing (every stamp cleared first).
    void backDatedMovementsEqualAFullReplay()
    {
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA, PRECO1, PMCUSTO, CUSTOPADRAO, PULENTRA, EXIQTD, "
            "EXIVAL) VALUES ('R3', 'ATRASADO', '2', 'F', 1, 1, 0, 0, 0, 0, 0)");
        // Every derived value in the year's order, with the balances.
        auto derived = [] {
            QStringList out;
            QSqlQuery q = db::exec(db::club(), "SELECT DOCNRO, DETAIL, EXIQTD, PRECO, VALOR, EXIVAL, PMC, PUE, ARTIGOSMES FROM STKMOV "
                                               "WHERE ARTNRO = 'R3' ORDER BY DATMOV, SEQNRO, DOCNRO, DETAIL");
            while (q.next())
                out << QStringLiteral("%1/%2 q %3 p %4 v %5 ev %6 pmc %7 pue %8 m %9")
                           .arg(q.value(0).toString(), q.value(1).toString(), QString::number(q.value(2).toDouble(), 'f', 6),
                                db::money8(q.value(3)).toString(8), db::money8(q.value(4)).toString(8), db::money8(q.value(5)).toString(8),
                                db::money8(q.value(6)).toString(8), db::money8(q.value(7)).toString(8), q.value(8).toString());
            q = db::exec(db::club(), "SELECT EXIQTD, EXIVAL, PMCUSTO, PULENTRA FROM ARTIGOSCLS WHERE CODIGO = 'R3'");
            q.next();
            out << QStringLiteral("article q %1 v %2 pmc %3 pue %4")
                       .arg(QString::number(q.value(0).toDouble(), 'f', 6), db::money8(q.value(1)).toString(8),
                            db::money8(q.value(2)).toString(8), db::money8(q.value(3)).toString(8));
            q = db::exec(db::club(), "SELECT EXIQTD, EXIVAL FROM STKARTGARMZ WHERE ARTIGO = 'R3' AND ANO = '2010' AND CODIGO = 1");
            q.next();
            out << QStringLiteral("warehouse q %1 v %2").arg(QString::number(q.value(0).toDouble(), 'f', 6), db::money8(q.value(1)).toString(8));
            return out;
        };
        // The stamps cleared (a purchase keeps the price it was bought at), then the year replayed.
        auto replayedFromNothing = [](StockEngine &stock) {
            run("UPDATE STKMOV SET EXIQTD = 0, EXIVAL = 0, PMC = 0, PUE = 0, ARTIGOSMES = 0 WHERE ARTNRO = 'R3'");
            run("UPDATE STKMOV SET PRECO = 0, VALOR = 0 WHERE ARTNRO = 'R3' AND TRSCOD <> 53");
            run("UPDATE STKARTGARMZ SET EXIQTD = 0, EXIVAL = 0 WHERE ARTIGO = 'R3'");
            run("UPDATE ARTIGOSCLS SET EXIQTD = 0, EXIVAL = 0, PMCUSTO = 0, PULENTRA = 0 WHERE CODIGO = 'R3'");
            stock.revalueYear("R3", 2010);
        };
        QRandomGenerator g(9127);
        for (const char *rule : {"1", "2"}) {
            setArticle("R3", 400, 2000, 5);
            StockEngine stock(db::club(), rule, "N");
            int backDated = 0, removed = 0;
            QDate latest(2010, 1, 1);
            for (int step = 1; step <= 60; ++step) {
                const QDate day = QDate(2010, 1, 1).addDays(int(g.bounded(365)));
                backDated += day < latest ? 1 : 0;
                latest = std::max(latest, day);
                const int pick = int(g.bounded(20));
                if (pick < 6) {
                    // A purchase as the stock documents write it, valued by a re-valuation.
                    const double qty = double(1 + g.bounded(80)) / 4;
                    const double price = double(1 + g.bounded(99999)) / 10000;
                    run("INSERT INTO STKMOV (DOCNRO, DATMOV, STKENTSAI, DETAIL, ARTNRO, SEQNRO, ARTIGOSMES, ANO, MES, TRSCOD, TRSTIP, "
                        "QUANTIDADE, PRECO, VALOR, ARMNRO_1) SELECT :D, :DT, 'E', 1, 'R3', COALESCE(MAX(SEQNRO), 0) + 1, 0, '2010', "
                        ":M, 53, 'ENT', :Q, :P, 0, 1 FROM STKMOV WHERE ARTNRO = 'R3' AND ANO = '2010' AND DATMOV = :DT2",
                        {{":D", 970000 + step}, {":DT", day}, {":M", day.toString("MM")}, {":Q", qty}, {":P", price}, {":DT2", day}});
                    stock.revalueYear("R3", 2010);
                } else if (pick < 8 && val("SELECT COUNT(*) FROM STKMOV WHERE ARTNRO = 'R3' AND TRSCOD = 51").toInt() > 0) {
                    // A sale deleted, its year re-valued.
                    QSqlQuery q = db::exec(db::club(), "SELECT DOCNRO, DETAIL FROM STKMOV WHERE ARTNRO = 'R3' AND TRSCOD = 51 "
                                                       "ORDER BY DATMOV DESC, DOCNRO");
                    QVERIFY(q.next());
                    QVERIFY(stock.remove(q.value(0).toInt(), q.value(1).toInt()));
                    ++removed;
                } else {
                    StockMovement m;
                    m.docnro = stock.allocateDocument("2010");
                    m.detail = 1;
                    m.date = day;
                    m.artigo = "R3";
                    m.armazem = 1;
                    m.trscod = pick < 17 ? 51 : 52;
                    m.quantidade = double(1 + g.bounded(12)) / 4;
                    QVERIFY(stock.post(m));
                }
                if (step % 20 == 0) {
                    const QStringList posted = derived();
                    replayedFromNothing(stock);
                    const QStringList replayed = derived();
                    for (qsizetype i = 0; i < posted.size(); ++i)
                        QCOMPARE(posted.at(i), replayed.value(i));
                    QCOMPARE(posted.size(), replayed.size());
                }
            }
            QVERIFY(backDated > 20 && removed > 2);
        }
        run("DELETE FROM STKMOV WHERE ARTNRO = 'R3'");
    }

    void logGates()
    {
        const LoggedDocument d{"1", 201000001, 1};
        // Texts.
        QCOMPARE(fixedDiscountChanged(d, 5, 7.5).event.assunto, QString("Passou do Desc.Fixo : 5 Para o Desc.Fixo : 7,5"));
        QCOMPARE(lineDeleted(d, "A1", 2, Money8::fromDouble(12.5)).event.assunto, QString("Artigo : A1, foi Eliminado, Qtd : 2 Valor : 12,5€"));
        QCOMPARE(priceChanged(d, "A1", Money8::fromDouble(1), Money8::fromDouble(1.25)).event.assunto, QString("No Artigo : A1, passou o Preço de : 1 para o Preço : 1,25"));
        QCOMPARE(documentDeleted(d, Money4::fromDouble(103)).event.assunto, QString("Documento Eliminado no Valor de : 103€"));
        QVERIFY(headerChanges(d, {1, 5, 2}, {1, 5, 2}).isEmpty());
        const QList<SalesLogEvent> all = headerChanges(d, {1, 5, 2}, {3, 6, 4});
        QCOMPARE(all.size(), 3);
        QCOMPARE(all[0].event.assuntoSigla, QString("Cód.Desconto"));
        QCOMPARE(all[2].event.assunto, QString("Passou a Cond.Pagamento : 2 Para a Cond.Pagamento : 4"));
        // Gates: the session switch, then each option.
        db::exec(db::general(), "DELETE FROM LOGGERAL");
        rz::commercial::LogOptions o;
        session::CriarLogs = "N";
        QCOMPARE(writeSalesLog(all, o), 0);
        session::CriarLogs = "S";
        o.descto = false;
        QCOMPARE(writeSalesLog(all, o), 1);
        QCOMPARE(db::scalar(db::general(), "SELECT DETAIL FROM LOGGERAL WHERE UTIL = 'ANA'").toInt(), 1);
        QCOMPARE(db::scalar(db::general(), "SELECT ASSUNTO_SIGLA FROM LOGGERAL WHERE UTIL = 'ANA'").toString(), QString("Cond.Pagamento"));
        session::CriarLogs.clear();
    }

    void twoWorkstationsAtOnce()
    {
        // Numbers of one series taken by two workstations at the same time, and stock of one
        // article posted by both. Mixed in: numbers taken and given back at once, and documents
        // deleted with their stock. Afterwards the series has every number from the first to the
        // highest, and the stock equals its replay.
        setArticle("B1", 1000, 1000, 1);
        const test::AtOnce done = test::atOnce(2, QStringLiteral("SALESCLERK"), [](test::Workstation &w) {
            const SalesSettings s = readSalesSettings(w.conn, "2010");
            SalesNumbering n(w.conn, "2010");
            auto take = [&] {
                AcceptResult r;
                r.status = AcceptResult::Status::Refused;
                // The proposal as shown: another clerk moving the series meanwhile gives a new one.
                for (int attempt = 0; attempt < 50 && !r.ok(); ++attempt) {
                    const int shown = n.propose("2", 2).docnro;
                    r = n.accept("2", 2, shown, kToday, shown);
                }
                if (!r.ok())
                    throw SalesError("no number");
                return r.key;
            };
            // The workstation's numbers still in the series: the first of them is deleted now and then.
            for (int i = 0; i < 8; ++i) {
                if (i % 3 == 1)
                    n.abandon(take(), w.name);
                const DocKey k = take();
                w.taken << k.docnro;
                StockEngine stock(w.conn, s.calculoPmc, s.stkProdutos);
                n.setDate(k, kToday, &stock);
                SalesLine l;
                l.artigo = "B1";
                l.quantid = 3;
                l.precovenda = Money8::fromDouble(2);
                l.codiva = 1;
                l.prciva = 23;
                l.armazem = 1;
                SalesLines(w.conn, s, "ANA").save(k, l);
                if (i % 4 == 3) {
                    const DocKey gone{"2", 2, w.taken.takeFirst()};
                    if (!SalesClosing(w.conn, s, kToday, w.name).remove(gone, *readStamp(w.conn, gone), true).ok())
                        throw SalesError("not deleted");
                }
            }
        });
        QVERIFY2(done.errors.isEmpty(), qPrintable(done.errors.join("; ")));
        QCOMPARE(QSet<int>(done.taken.begin(), done.taken.end()).size(), 12);
        QSqlQuery series = db::exec(db::club(), "SELECT COUNT(*), MIN(DOCNRO), MAX(DOCNRO), COUNT(DISTINCT SEQ_SERIE) FROM FACMOVIM "
                                                "WHERE TIPDOC = '2' AND SERIE = 2 AND DOCNRO BETWEEN 201000001 AND 201099999");
        QVERIFY(series.next());
        QCOMPARE(series.value(1).toInt(), 201000001);
        QCOMPARE(series.value(0).toInt(), series.value(2).toInt() - 201000000);
        QCOMPARE(series.value(3).toInt(), series.value(0).toInt());
        series.finish();
        QCOMPARE(val("SELECT COUNT(DISTINCT M.STKDOCNRO) FROM FACMOVIM M WHERE M.TIPDOC = '2' AND M.SERIE = 2 AND EXISTS (SELECT 1 "
                     "FROM FACMOVDET D WHERE D.TIPDOC = M.TIPDOC AND D.SERIE = M.SERIE AND D.DOCNRO = M.DOCNRO AND D.ARTIGO = 'B1')").toInt(), 12);
        const Snapshot posted = article("B1");
        QCOMPARE(posted.q, 1000.0 - 12 * 3);
        StockEngine(db::club(), "1", "N").revalueYear("B1", 2010);
        const Snapshot again = article("B1");
        QCOMPARE(posted.q, again.q);
        QVERIFY(qAbs(posted.v - again.v) < 1e-6);
        QVERIFY(qAbs(posted.p - again.p) < 1e-9);
    }

    // A workstation that stopped while entering documents (the second connection) leaves them
    // numbered, with lines, never closed. The office sees them unfinished in the picker's list,
    // closes one and deletes the others: the series keeps every number (a deleted one stays
    // annulled unless it is the series' last) and the deleted lines give their stock back.
    void documentsLeftOpenByAStoppedWorkstation()
    {
        setArticle("A1", 10, 50, 5);
        QList<DocKey> left;
        {
            const test::OtherConnection stopped(QStringLiteral("SALES_STOPPED"));
            const SalesSettings theirs = readSalesSettings(stopped, "2010");
            SalesNumbering n(stopped, "2010");
            StockEngine stock(stopped, theirs.calculoPmc, theirs.stkProdutos);
            for (int i = 0; i < 4; ++i) {
                const AcceptResult r = n.accept("1", 9, n.propose("1", 9).docnro, kToday);
                QVERIFY(r.ok());
                n.setDate(r.key, kToday, &stock);
                db::exec(stopped, "UPDATE FACMOVIM SET CLINRO = 2, CLINOM = 'BAR NOVO', CNDPGT = 1, ISEIVA = 'N', CODPRC = '1'" + keyWhere(r.key));
                SalesLines(stopped, theirs, "ANA").save(r.key, article("A1", 1, 10));
                left << r.key;
            }
        }
        QCOMPARE(article("A1").q, 6.0);
        QList<ListedDocument> listed = documentsOfYear(db::club(), "1", 9, 2010);
        QCOMPARE(listed.size(), 4);
        QVERIFY(std::all_of(listed.cbegin(), listed.cend(), [](const ListedDocument &d) { return d.unfinished; }));

        SalesClosing office(db::club(), salesSettings(), kToday, "ZE");
        // Deleted in the middle of the series: kept, annulled, without lines or values.
        DeleteResult d = office.remove(left[1], *readStamp(db::club(), left[1]), false);
        QVERIFY(d.ok());
        QVERIFY(d.annulled);
        QSqlQuery q = db::exec(db::club(), "SELECT UTILIZADOR, VALTOT, OBSERV1, ANO FROM FACMOVIM" + keyWhere(left[1]));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString("ZE"));
        QCOMPARE(q.value(1).toDouble(), 0.0);
        QCOMPARE(q.value(2).toString(), SalesClosing::annulledText());
        QCOMPARE(q.value(3).toString(), QString("2010"));
        q.finish();
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVDET" + keyWhere(left[1])).toInt(), 0);
        QCOMPARE(dval("SELECT SUM(VALTOTIVA) FROM FACMOVIMIVADET" + keyWhere(left[1])), 0.0);
        QCOMPARE(val("SELECT COUNT(*) FROM FACTDELLOG WHERE SERIE = 9").toInt(), 0);
        // The series' last goes, and its number is proposed again.
        d = office.remove(left[3], *readStamp(db::club(), left[3]), false);
        QVERIFY(d.ok() && !d.annulled);
        QVERIFY(!readStamp(db::club(), left[3]));
        QCOMPARE(SalesNumbering(db::club(), "2010").propose("1", 9).docnro, left[3].docnro);
        // Finished by the office: closed and posted as a first closing.
        QVERIFY(office.close({left[0]}).posted);
        QCOMPARE(val("SELECT UTILIZADOR FROM FACMOVIM" + keyWhere(left[0])).toString(), QString("ZE"));
        // One still open stays listed as such.
        listed = documentsOfYear(db::club(), "1", 9, 2010);
        QCOMPARE(listed.size(), 3);
        QCOMPARE(std::count_if(listed.cbegin(), listed.cend(), [](const ListedDocument &l) { return l.unfinished; }), 1);
        QVERIFY(listed[2].unfinished && listed[2].key == left[2]);
        QVERIFY(!listed[0].unfinished);

        // Stock: every line left stands, the deleted ones gave theirs back.
        QCOMPARE(article("A1").q, 10.0 - val("SELECT SUM(QUANTID) FROM FACMOVDET WHERE SERIE = 9").toDouble());
        QCOMPARE(article("A1").q, 8.0);
        // No number of the series is missing.
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIM WHERE TIPDOC = '1' AND SERIE = 9").toInt(),
                 val("SELECT MAX(DOCNRO) - MIN(DOCNRO) + 1 FROM FACMOVIM WHERE TIPDOC = '1' AND SERIE = 9").toInt());
        office.remove(left[2], *readStamp(db::club(), left[2]), false);
        // A closed document deleted while a later number exists stays annulled too, its deletion
        // recorded; the last one goes.
        const int logged = val("SELECT COUNT(*) FROM FACTDELLOG WHERE SERIE = 9").toInt();
        d = office.remove(left[0], *readStamp(db::club(), left[0]), true);
        QVERIFY(d.ok() && d.annulled);
        QCOMPARE(val("SELECT VALTOT FROM FACMOVIM" + keyWhere(left[0])).toDouble(), 0.0);
        QCOMPARE(val("SELECT COUNT(*) FROM FACTDELLOG WHERE SERIE = 9").toInt(), logged + 1);
        d = office.remove(left[1], *readStamp(db::club(), left[1]), true);
        QVERIFY(d.ok() && !d.annulled);
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIM WHERE SERIE = 9").toInt(), 1);
    }

    // A number kept annulled takes a date in the order of its numbers. Three workstations: A dates
    // and closes 201100001 on 18/06; B and C number 201100002 and 201100003 on 15/06; B cannot date
    // 15/06 and abandons: 201100002 stays annulled, dated 18/06 (not 15/06, before 201100001's).
    // An annulled number whose own date is later than the next number's takes that one's date.
    // Then workstations at once number, date or abandon: the year's dates never go down.
    void annulledNumberKeepsTheDateOrder()
    {
        run("INSERT INTO PARGER (ANO) VALUES ('2011')");
        const QDate d15(2011, 6, 15), d18(2011, 6, 18), d20(2011, 6, 20), d30(2011, 6, 30);
        {
            const test::OtherConnection b(QStringLiteral("SALES_ORDER_B")), c(QStringLiteral("SALES_ORDER_C"));
            const DocKey first = numbered2011(db::club(), 21, d15);
            datedWithALine(db::club(), first, d18);
            QVERIFY(SalesClosing(db::club(), salesSettings(), d18, "ANA").close({first}).status == CloseResult::Status::Closed);
            const DocKey second = numbered2011(b, 21, d15), third = numbered2011(c, 21, d15);
            QCOMPARE(second.docnro, first.docnro + 1);
            QCOMPARE(third.docnro, first.docnro + 2);
            SalesNumbering atB(b, "2011");
            QCOMPARE(atB.checkDate(second, d15), SalesNumbering::dateOrderMessage());
            QCOMPARE(atB.abandon(second, "RUI"), SalesNumbering::Abandoned::Annulled);
            QSqlQuery q = db::exec(db::club(), "SELECT DATEMI, MES, ANO FROM FACMOVIM" + keyWhere(second));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toDate(), d18);
            QCOMPARE(q.value(1).toInt(), 6);
            QCOMPARE(q.value(2).toString(), QString("2011"));
            q.finish();
            // C dates its number no earlier than the annulled one.
            QCOMPARE(SalesNumbering(c, "2011").checkDate(third, QDate(2011, 6, 17)), SalesNumbering::dateOrderMessage());
            datedWithALine(c, third, QDate(2011, 6, 19));

            // Numbered on 30/06 while a higher number (typed in another series) is dated 20/06:
            // kept annulled, it takes 20/06.
            const DocKey fourth = numbered2011(b, 21, d30);
            const AcceptResult higher = SalesNumbering(c, "2011").accept("1", 22, fourth.docnro + 1, d15);
            QVERIFY(higher.ok());
            datedWithALine(c, higher.key, d20);
            const DocKey fifth = numbered2011(c, 21, d30);
            QCOMPARE(atB.abandon(fourth, "RUI"), SalesNumbering::Abandoned::Annulled);
            QCOMPARE(val("SELECT DATEMI FROM FACMOVIM" + keyWhere(fourth)).toDate(), d20);
            QCOMPARE(SalesNumbering(c, "2011").abandon(fifth, "RUI"), SalesNumbering::Abandoned::Removed);
            const QList<QDate> dates = datesInNumberOrder2011();
            QCOMPARE(dates, (QList<QDate>{d18, d18, QDate(2011, 6, 19), d20, d20}));
        }

        // At once: each workstation numbers two documents on 15/06, above the first number dated
        // 18/06; it dates the second 18/06 with a line, cannot date the first 15/06 and abandons
        // it (kept annulled: a later number exists). The series keeps every number, and the dates
        // never go down with the numbers.
        for (const int serie : {21, 22})
            dropSeries(serie);
        datedWithALine(db::club(), numbered2011(db::club(), 23, d15), d18);
        const test::AtOnce r = test::atOnce(3, QStringLiteral("ORDER"), [&](test::Workstation &w) {
            for (int i = 0; i < 4; ++i)
                w.take([&] {
                    try {
                        SalesNumbering n(w.conn, "2011");
                        const DocKey given = numbered2011(w.conn, 23, d15), kept = numbered2011(w.conn, 23, d15);
                        datedWithALine(w.conn, kept, d18);
                        if (n.checkDate(given, d15).isEmpty())
                            w.errors << QStringLiteral("%1 dated before 18/06").arg(given.docnro);
                        if (n.abandon(given, w.name) != SalesNumbering::Abandoned::Annulled)
                            w.errors << QStringLiteral("%1 not kept annulled").arg(given.docnro);
                        return kept.docnro;
                    } catch (const SalesError &e) {
                        w.errors << e.message;
                        return 0;
                    }
                });
        });
        QVERIFY2(r.errors.isEmpty(), qPrintable(r.errors.join('\n')));
        QCOMPARE(r.taken.size(), 12);
        QSqlQuery series = db::exec(db::club(), "SELECT COUNT(*), MIN(DOCNRO), MAX(DOCNRO) FROM FACMOVIM WHERE TIPDOC = '1' AND SERIE = 23");
        QVERIFY(series.next());
        QCOMPARE(series.value(1).toInt(), 201100001);
        QCOMPARE(series.value(0).toInt(), series.value(2).toInt() - 201100000);
        series.finish();
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIM WHERE SERIE = 23 AND COALESCE(ANO, '') <> '2011'").toInt(), 0);
        const QList<QDate> dates = datesInNumberOrder2011();
        QVERIFY2(std::is_sorted(dates.cbegin(), dates.cend()), qPrintable(QDebug::toString(dates)));
        QVERIFY(!dates.contains(d15));
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIM WHERE SERIE = 23 AND OBSERV1 = :O", {{":O", SalesClosing::annulledText()}}).toInt(), 12);
        dropSeries(23);
        run("DELETE FROM PARGER WHERE ANO = '2011'");
    }

    // The header and the notice's customer block written by the rules refuse control
    // characters as the screens do; nothing is written.
    void headerTextRefusesControlCharacters_data()
    {
        QTest::addColumn<QString>("field");
        for (const char *f : {"clinom", "morada1", "morada2", "codpostal", "nif", "observ1", "observ2", "descMorada1", "descLocalidade",
                              "metexpedicao", "viatura"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void headerTextRefusesControlCharacters()
    {
        QFETCH(QString, field);
        const DocKey k = newDocument("1", kToday);
        const HeaderFields before = *readHeaderFields(db::club(), k);
        HeaderFields f = before;
        const QString bad = QString("AB") + QChar(field.size() % 2 ? 0 : 0x1b) + "C";
        const QHash<QString, QString *> texts = {
            {"clinom", &f.clinom}, {"morada1", &f.morada1}, {"morada2", &f.morada2}, {"codpostal", &f.codpostal}, {"nif", &f.nif},
            {"observ1", &f.observ1}, {"observ2", &f.observ2}, {"descMorada1", &f.descMorada1}, {"descLocalidade", &f.descLocalidade},
            {"metexpedicao", &f.metexpedicao}, {"viatura", &f.viatura}};
        *texts.value(field) = bad;
        f.clinro = 2;   // a good change beside the bad one is not written either
        try {
            writeHeaderFields(db::club(), k, f);
            QFAIL("written");
        } catch (const SalesError &e) {
            QCOMPARE(e.message, text::controlCharacterMessage());
        }
        QCOMPARE(readHeaderFields(db::club(), k)->clinro, before.clinro);

        // The notice's customer block, the same field where it has one.
        Notices notices(db::club(), kToday, "ANA");
        const int p = notices.propose("4", 2);
        const NoticeOpenResult r = notices.open("4", 2, p, p, kToday);
        QCOMPARE(r.status, NoticeOpenResult::Status::Opened);
        NoticeCustomer c = *notices.customer(1);
        const QHash<QString, QString *> block = {{"clinom", &c.clinom}, {"morada1", &c.morada1}, {"morada2", &c.morada2},
                                                 {"codpostal", &c.codpostal}, {"nif", &c.nif}, {"metexpedicao", &c.metexpedicao}};
        if (QString *t = block.value(field)) {
            *t = bad;
            QVERIFY_THROWS_EXCEPTION(SalesError, notices.setCustomer(r.key, c));
            QCOMPARE(val("SELECT COALESCE(CLINRO, 0) FROM FACMOVIM WHERE TIPDOC = '4' AND SERIE = 2 AND DOCNRO = :D", {{":D", p}}).toInt(), 0);
        }
        run("DELETE FROM FACMOVIMIVADET WHERE TIPDOC = '4'");
        run("DELETE FROM FACMOVIM WHERE TIPDOC = '4'");
        run("DELETE FROM FACMOVIMIVADET" + keyWhere(k));
        run("DELETE FROM FACMOVIM" + keyWhere(k));
    }

    // A typed text longer than its column is refused with the screen's message, never cut:
    // the header's address, tax number and postal code, and a line's text; nothing is written.
    void typedTextLongerThanItsColumnRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("width");
        for (const auto &[f, w] : {std::pair{"morada1", 30}, std::pair{"morada2", 30}, std::pair{"nif", 12}, std::pair{"codpostal", 8},
                                   std::pair{"observ1", 90}, std::pair{"viatura", 10}, std::pair{"designacao", 60}})
            QTest::newRow(f) << QString::fromLatin1(f) << w;
    }
    void typedTextLongerThanItsColumnRefused()
    {
        QFETCH(QString, field);
        QFETCH(int, width);
        const DocKey k = newDocument("1", kToday);
        const HeaderFields before = *readHeaderFields(db::club(), k);
        const auto refused = [&](const std::function<void()> &write) {
            try {
                write();
                QFAIL("written");
            } catch (const SalesError &e) {
                QCOMPARE(e.message, textTooLongMessage(width));
                QCOMPARE(e.message, QStringLiteral("O texto tem mais de %1 caracteres: encurte-o ...").arg(width));
            }
        };
        if (field == "designacao") {
            SalesLine l = article("A1", 1, 2);
            l.designacao = QString(width, 'D');
            QCOMPARE(saveLine(k, l).designacao, QString(width, 'D'));   // the whole column is kept
            l.detail = 0;
            l.designacao += 'X';
            refused([&] { saveLine(k, l); });
            l.artigo.clear();   // a text line alike
            refused([&] { saveLine(k, l); });
            QCOMPARE(val("SELECT COUNT(*) FROM FACMOVDET" + keyWhere(k)).toInt(), 1);
        } else {
            HeaderFields f = before;
            const QHash<QString, QString *> texts = {{"morada1", &f.morada1}, {"morada2", &f.morada2}, {"nif", &f.nif},
                                                     {"codpostal", &f.codpostal}, {"observ1", &f.observ1}, {"viatura", &f.viatura}};
            *texts.value(field) = QString(width, '9');
            f.clinro = 2;
            writeHeaderFields(db::club(), k, f);   // as wide as the column: kept whole
            QCOMPARE(val(QStringLiteral("SELECT %1 FROM FACMOVIM").arg(field == "observ1" ? "OBSERV1" : field.toUpper()) + keyWhere(k)).toString(),
                     QString(width, '9'));
            *texts.value(field) += '9';
            f.clinro = 1;
            refused([&] { writeHeaderFields(db::club(), k, f); });
            QCOMPARE(readHeaderFields(db::club(), k)->clinro, 2);
        }
        run("DELETE FROM FACMOVDET" + keyWhere(k));
        run("DELETE FROM FACMOVIMIVADET" + keyWhere(k));
        run("DELETE FROM FACMOVIM" + keyWhere(k));
    }
};

QTEST_MAIN(TstSalesRules)
#include "tst_sales_rules.moc"
