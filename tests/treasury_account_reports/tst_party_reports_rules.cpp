// The customer and supplier account reports: the all-customers overview and its averages, the
// document and accounting statements, the ageing map and analysis, and the deposit list.
#include <QMap>
#include <QSqlQuery>
#include <QTest>

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "tests/support/club_sql.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/accounts/rules/ageing/ageing_analysis.h"
#include "treasury/accounts/rules/ageing/ageing_maps.h"
#include "treasury/accounts/rules/reports/all_customers.h"
#include "treasury/accounts/rules/reports/deposit_lists.h"
#include "treasury/accounts/rules/reports/statements.h"

using namespace rz;
using namespace rz::treasury::accounts;

namespace {

const QDate kToday(2026, 12, 14);

using rz::test::run;

void customer(int codigo, const QString &sigla)
{
    run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (:C, :N, :S, 1)", {{":C", codigo}, {":N", "Cliente " + sigla}, {":S", sigla}});
}

void supplier(int codigo, const QString &sigla)
{
    run("INSERT INTO FORNECEDORES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (:C, :N, :S, 1)", {{":C", codigo}, {":N", "Fornecedor " + sigla}, {":S", sigla}});
}

void cdoc(int cli, int docnro, const QString &debcre, double valdoc, double open, const QDate &emi, const QDate &venc,
          const QString &totpag = QStringLiteral("N"))
{
    run("INSERT INTO CLICOBMAS (CLIENTE, TIPDOC, SERIE, DOCNRO, CNTSIGLA, DATEMI, DATVENC, CNDPGT, VALDOC, VALAPAGAR_N, TOTPAG, DEBCRE) "
        "VALUES (:C, :T, 1, :N, :S, :E, :V, 1, :VD, :A, :P, :D)",
        {{":C", cli}, {":T", debcre == "D" ? 1 : 2}, {":N", docnro}, {":S", debcre == "D" ? "FT" : "NC"}, {":E", emi}, {":V", venc},
         {":VD", valdoc}, {":A", open}, {":P", totpag}, {":D", debcre}});
}

// A settlement line of customer document `docnro` (type by side) paid on `pag`.
void cline(int cli, int tipdoc, int docnro, int detail, double valpag, const QDate &venc, const QDate &pag, int recibo)
{
    run("INSERT INTO CLICOBDET (CLIENTE, TIPDOC, SERIE, DOCNRO, DETAIL, CNTLIQSIGLA, DOCLIQ, DATPAG, DATVENC, VALPAG, VALDESC, RECIBONRO) "
        "VALUES (:C, :T, 1, :N, :D, 'CHQ', '123', :P, :V, :A, 0, :R)",
        {{":C", cli}, {":T", tipdoc}, {":N", docnro}, {":D", detail}, {":P", pag}, {":V", venc}, {":A", valpag}, {":R", recibo}});
}

void receipt(int recibo, int cli, const QDate &emi, double valtot)
{
    run("INSERT INTO CLICOBREC (RECIBO, CLIENTE, DATEMI, VALTOT) VALUES (:R, :C, :E, :V)", {{":R", recibo}, {":C", cli}, {":E", emi}, {":V", valtot}});
}

void ageing(const QString &table, int codigo, const QVector<double> &eight)
{
    run(QStringLiteral("INSERT INTO %1 (CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT) "
                       "VALUES (:C, :A0, :A1, :A2, :A3, :A4, :A5, :A6, :A7)").arg(table),
        {{":C", codigo}, {":A0", eight[0]}, {":A1", eight[1]}, {":A2", eight[2]}, {":A3", eight[3]}, {":A4", eight[4]}, {":A5", eight[5]},
         {":A6", eight[6]}, {":A7", eight[7]}});
}

StatementSelection selection(Side side, const QDate &emi1, const QDate &emi2, bool history = false)
{
    StatementSelection s;
    s.side = side;
    s.last = Statements::lastParty(side);
    s.emi1 = emi1;
    s.emi2 = emi2;
    s.venc1 = QDate(2000, 1, 1);
    s.venc2 = QDate(2030, 1, 1);
    s.history = history;
    return s;
}

} // namespace

class TstPartyReportsRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void init()
    {
        if (!dbs)
            dbs = std::make_unique<test::TestDatabases>(true, kToday);
        else
            dbs->recreate();
        session::setDataTrabalho(kToday);
        run("INSERT INTO CCDOCPARAM (CODIGO, CNTSIGLA, CNTDESCRI, DEBCRE) VALUES (1, 'FT', 'Factura', 'D'), (2, 'NC', 'Nota Crédito', 'C')");
        run("INSERT INTO FCDOCPARAM (CODIGO, CNTSIGLA, CNTDESCRI, DEBCRE) VALUES (1, 'FF', 'Factura Forn', 'C'), (2, 'ND', 'Nota Débito', 'D')");
        run("INSERT INTO CNDPGT (CODIGO, DESCRI, NRDIAS) VALUES (1, 'Pronto', 30)");
    }

    // Zero totals are left out, credit totals listed; the overdue part and its mark go by the
    // working date; the averages are whole days truncated toward zero in windows counted back
    // from the customer's own last payment.
    void overviewListsAndAverages()
    {
        customer(1, "ZERO");
        cdoc(1, 1, "D", 100, 100, kToday.addDays(-40), kToday.addDays(-10));
        cdoc(1, 2, "C", 100, 100, kToday.addDays(-40), kToday.addDays(-10));
        customer(2, "CREDIT");
        cdoc(2, 3, "C", 30, 30, kToday.addDays(-5), kToday.addDays(5));
        customer(3, "LATE");
        cdoc(3, 4, "D", 80, 80, kToday.addDays(-60), kToday);   // due today: not yet overdue
        cdoc(3, 5, "D", 20, 20, kToday.addDays(-60), kToday.addDays(-1));
        // Always five days late, the last payment two years back: the windows still hold it.
        const QDate last = kToday.addYears(-2);
        for (int i = 0; i < 3; ++i)
            cline(3, 1, 90 + i, 1, 10, last.addDays(-30 * i - 5), last.addDays(-30 * i), 0);
        customer(4, "MIXED");
        cdoc(4, 6, "D", 10, 10, kToday, kToday.addDays(20));
        // Paid 3 and 4 days late within 90 days, 100 days early beyond: -93/3 = -31 for 12
        // months, 7/2 = 3 for 3 months (truncated).
        cline(4, 1, 80, 1, 5, kToday.addDays(-3), kToday, 0);
        cline(4, 1, 81, 1, 5, kToday.addDays(-54), kToday.addDays(-50), 0);
        cline(4, 1, 82, 1, 5, kToday.addDays(-100), kToday.addDays(-200), 0);
        cdoc(5, 7, "D", 10, 10, kToday, kToday);   // no customer on file

        const QVector<CustomerOverview> rows = customerOverview(db::club(), OverviewOrder::Nome, kToday);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].sigla, QStringLiteral("CREDIT"));
        QCOMPARE(rows[0].valtot.toDouble(), -30.0);
        QCOMPARE(rows[0].atz12, 0);   // no payment at all
        QCOMPARE(rows[0].atraso, QString());
        QCOMPARE(rows[1].sigla, QStringLiteral("LATE"));
        QCOMPARE(rows[1].valtot.toDouble(), 100.0);
        QCOMPARE(rows[1].valorAtraso.toDouble(), 20.0);
        QCOMPARE(rows[1].atraso, QStringLiteral("#"));
        QCOMPARE(QList<int>({rows[1].atz12, rows[1].atz6, rows[1].atz3}), QList<int>({5, 5, 5}));
        QCOMPARE(rows[2].sigla, QStringLiteral("MIXED"));
        QCOMPARE(QList<int>({rows[2].atz12, rows[2].atz6, rows[2].atz3}), QList<int>({-31, 3, 3}));
        const OverviewTotals t = overviewTotals(rows);
        QCOMPARE(t.valtot.toDouble(), 80.0);
        QCOMPARE(t.valorAtraso.toDouble(), 20.0);
        // The orders.
        QCOMPARE(customerOverview(db::club(), OverviewOrder::RespTotal, kToday).first().cliente, 3);
        QCOMPARE(customerOverview(db::club(), OverviewOrder::Meses12, kToday).last().cliente, 4);
        // Sorting the list read once gives the statement's orders.
        for (OverviewOrder o : {OverviewOrder::Nome, OverviewOrder::RespTotal, OverviewOrder::ValAtraso, OverviewOrder::Meses12,
                                OverviewOrder::Meses6, OverviewOrder::Meses3}) {
            QVector<CustomerOverview> sorted = rows;
            sortOverview(sorted, o);
            const QVector<CustomerOverview> read = customerOverview(db::club(), o, kToday);
            QCOMPARE(sorted.size(), read.size());
            for (int i = 0; i < read.size(); ++i)
                QCOMPARE(sorted[i].cliente, read[i].cliente);
        }
    }

    // A generated book of customers: the list equals the figures worked out here from the rows
    // themselves (open and overdue sums to the cent, zero totals left out, each average the sum of
    // the delays of the lines paid within 365, 180 and 90 days of the customer's last payment over
    // their number, truncated toward zero).
    void overviewEqualsRecomputation()
    {
        struct Line { QDate venc, pag; };
        struct Expected { qint64 openCents = 0, lateCents = 0; QList<Line> lines; };
        QMap<int, Expected> book;
        quint32 seed = 20261216;
        auto next = [&seed](int n) { seed = seed * 1103515245u + 12345u; return int((seed >> 8) % quint32(n)); };
        int docnro = 0;
        for (int c = 1; c <= 40; ++c) {
            customer(c, QStringLiteral("C%1").arg(c, 3, 10, QLatin1Char('0')));
            Expected &e = book[c];
            for (int d = next(4); d > 0; --d) {
                const bool credit = next(4) == 0;
                const qint64 cents = 1 + next(50000);
                const QDate venc = kToday.addDays(next(120) - 60);
                cdoc(c, ++docnro, credit ? "C" : "D", cents / 100.0, cents / 100.0, venc.addDays(-30), venc);
                e.openCents += credit ? -cents : cents;
                if (venc < kToday)
                    e.lateCents += credit ? -cents : cents;
            }
            if (c % 7 == 0) {   // a customer whose open amounts cancel out
                cdoc(c, ++docnro, "D", 12.34, 12.34, kToday, kToday);
                cdoc(c, ++docnro, "C", 12.34 + e.openCents / 100.0, 12.34 + e.openCents / 100.0, kToday, kToday);
                e.openCents = 0;
            }
            const QDate lastPaid = kToday.addDays(-next(900));
            for (int l = next(12); l > 0; --l) {
                const QDate pag = lastPaid.addDays(-next(500));
                const QDate venc = pag.addDays(next(80) - 40);
                e.lines << Line{venc, pag};
                cline(c, 1, 1000 + l, l, 5, venc, pag, 0);
            }
        }
        QMap<int, CustomerOverview> listed;
        for (const CustomerOverview &r : customerOverview(db::club(), OverviewOrder::Nome, kToday))
            listed.insert(r.cliente, r);
        int expectedCount = 0;
        for (auto it = book.cbegin(); it != book.cend(); ++it) {
            const Expected &e = it.value();
            if (e.openCents == 0) {
                QVERIFY2(!listed.contains(it.key()), qPrintable(QString::number(it.key())));
                continue;
            }
            ++expectedCount;
            QVERIFY2(listed.contains(it.key()), qPrintable(QString::number(it.key())));
            const CustomerOverview &r = listed[it.key()];
            QCOMPARE(r.valtot.cents(), e.openCents);
            QCOMPARE(r.valorAtraso.cents(), e.lateCents);
            QCOMPARE(r.atraso, e.lateCents > 0 ? QStringLiteral("#") : QString());
            QDate last;
            for (const Line &l : e.lines)
                last = std::max(last, l.pag);
            QList<int> averages;
            for (int days : {365, 180, 90}) {
                qint64 sum = 0, n = 0;
                for (const Line &l : e.lines)
                    if (l.pag >= last.addDays(-days)) {
                        sum += l.venc.daysTo(l.pag);
                        ++n;
                    }
                averages << (n ? int(sum / n) : 0);
            }
            QCOMPARE(QList<int>({r.atz12, r.atz6, r.atz3}), averages);
        }
        QCOMPARE(listed.size(), expectedCount);
    }

    // The document statement: days from the printing day, running balance by the side's sign,
    // settled documents at 0 with their settlement lines (those with a receipt number), and the
    // open-items statement deciding from the documents, not from the ageing row.
    void documentStatementLines()
    {
        customer(1, "A");
        const QDate printDay = kToday.addDays(2);
        cdoc(1, 1, "D", 100, 100, kToday, printDay.addDays(3));
        cdoc(1, 2, "D", 50, 0, kToday, kToday.addDays(-1), "S");
        cdoc(1, 3, "C", 30, 30, kToday, kToday.addDays(10));
        cline(1, 1, 2, 1, 50, kToday.addDays(-1), kToday, 7);
        cline(1, 1, 2, 2, 0, kToday.addDays(-1), kToday, 0);
        ageing("CLIVALCOB", 1, {50, 0, 0, 0, 0, 0, -50, 0});   // adds up to 0, yet documents are open

        StatementSelection s = selection(Side::Customer, kToday, kToday);
        QVector<DocumentStatement> st = documentStatements(db::club(), s, printDay);
        QCOMPARE(st.size(), 1);
        QCOMPARE(st[0].lines.size(), 2);
        QCOMPARE(st[0].lines[0].days, -3);   // due three days after the printing day
        QCOMPARE(st[0].lines[0].saldo.toDouble(), 100.0);
        QCOMPARE(st[0].lines[1].saldo.toDouble(), 70.0);
        QVERIFY(!st[0].party.overdue());   // -50 over 180 days is no arrear

        s.history = true;
        st = documentStatements(db::club(), s, printDay);
        QCOMPARE(st[0].lines.size(), 3);
        QCOMPARE(st[0].lines[0].docnro, 2);
        QCOMPARE(st[0].lines[0].open.toDouble(), 0.0);
        QCOMPARE(st[0].lines[0].saldo.toDouble(), 0.0);
        QCOMPARE(st[0].lines[0].settlements.size(), 1);
        QCOMPARE(st[0].lines[0].settlements[0].numero, 7);
        QCOMPARE(st[0].lines[2].saldo.toDouble(), 70.0);

        // Suppliers: "C" adds, "D" takes off; any overdue bucket marks the account.
        supplier(5, "F");
        run("INSERT INTO FRNCOBMAS (FORNECEDOR, TIPDOC, DOCNRO, DATEMI, CNTSIGLA, DATVENC, CNDPGT, VALDOC, VALAPAGAR_N, TOTPAG, DEBCRE) "
            "VALUES (5, 1, 1, :E, 'FF', :E, 1, 100, 100, 'N', 'C'), (5, 2, 2, :E, 'ND', :E, 1, 40, 40, 'N', 'D')",
            {{":E", kToday}});
        ageing("FRNVALCOB", 5, {0, 0, 0, 60, 0, 0, 0, 0});
        const QVector<DocumentStatement> f = documentStatements(db::club(), selection(Side::Supplier, kToday, kToday), kToday);
        QCOMPARE(f.size(), 1);
        QCOMPARE(f[0].lines.last().saldo.toDouble(), 60.0);
        QVERIFY(f[0].party.overdue());
    }

    // The accounting statement: the previous balance holds the documents and the settlements
    // dated before the range; a document on the first issue date is a line; a receipt settling
    // two documents is one line of what it settled on this account.
    void accountingStatementLines()
    {
        customer(1, "A");
        const QDate d1 = kToday.addDays(-30);
        cdoc(1, 1, "D", 200, 0, d1.addDays(-10), d1.addDays(-5), "S");   // before the range, paid before it
        cline(1, 1, 1, 1, 200, d1.addDays(-5), d1.addDays(-2), 10);
        receipt(10, 1, d1.addDays(-2), 200);
        cdoc(1, 2, "D", 100, 0, d1, d1.addDays(30), "S");                  // on the first issue date
        cdoc(1, 3, "D", 60, 0, d1.addDays(5), d1.addDays(30), "S");
        cdoc(1, 4, "C", 10, 10, d1.addDays(6), d1.addDays(30));
        // Receipt 11 settles documents 2 and 3, and a document of another customer.
        customer(2, "B");
        cdoc(2, 9, "D", 500, 0, d1, d1.addDays(30), "S");
        cline(1, 1, 2, 1, 100, d1.addDays(30), d1.addDays(8), 11);
        cline(1, 1, 3, 1, 55, d1.addDays(30), d1.addDays(8), 11);
        cline(2, 1, 9, 1, 500, d1.addDays(30), d1.addDays(8), 11);
        receipt(11, 1, d1.addDays(8), 655);

        const QVector<AccountingStatement> a = accountingStatements(db::club(), selection(Side::Customer, d1, kToday), kToday);
        QCOMPARE(a.size(), 2);
        const AccountingStatement &c = a[0];
        QCOMPARE(c.previous.toDouble(), 0.0);   // 200 issued and 200 settled before the range
        QCOMPARE(c.lines.size(), 4);
        QCOMPARE(c.lines[0].numero, 2);
        QCOMPARE(c.lines[0].observ, QStringLiteral("Factura Nº : 2"));
        QCOMPARE(c.lines[3].kind, QStringLiteral("R"));
        QCOMPARE(c.lines[3].credito.toDouble(), 155.0);
        QVERIFY(!c.lines[3].datvenc.isValid());
        QCOMPARE(c.lines[3].saldo.toDouble(), -5.0);   // 100 + 60 - 10 - 155
        QCOMPARE(c.totalDebits.toDouble(), 360.0);
        QCOMPARE(c.totalCredits.toDouble(), 365.0);
        QCOMPARE(c.balance().toDouble(), -5.0);

        // A payment advice with tax withheld settles the whole document: no balance is left.
        supplier(5, "F");
        run("INSERT INTO FRNCOBMAS (FORNECEDOR, TIPDOC, DOCNRO, DATEMI, CNTSIGLA, DATVENC, CNDPGT, VALDOC, VALAPAGAR_N, TOTPAG, DEBCRE) "
            "VALUES (5, 1, 1, :E, 'FF', :E, 1, 1000, 0, 'S', 'C')", {{":E", d1}});
        run("INSERT INTO FRNCOBDET (FORNECEDOR, TIPDOC, DOCNRO, DATEMI, DETAIL, DATPAG, VALPAG, VALDESC, AVISOPAG, RETENSAO_IRS) "
            "VALUES (5, 1, 1, :E, 1, :P, 1000, 0, 3, 250)", {{":E", d1}, {":P", d1.addDays(3)}});
        run("INSERT INTO FRNAVISOPAG (AVISOPAG, FORNECEDOR, DATEMI, VALTOT, RETENSAO_IRS) VALUES (3, 5, :P, 750, 250)", {{":P", d1.addDays(3)}});
        const QVector<AccountingStatement> f = accountingStatements(db::club(), selection(Side::Supplier, d1, kToday), kToday);
        QCOMPARE(f.size(), 1);
        QCOMPARE(f[0].lines.size(), 2);
        QCOMPARE(f[0].lines[1].kind, QStringLiteral("P"));
        QCOMPARE(f[0].lines[1].debito.toDouble(), 1000.0);
        QCOMPARE(f[0].balance().toDouble(), 0.0);
    }

    // The screen's default selection (issued today, due from today to a year on): an invoice of
    // 1 January paid today and a new one of 50,00. The receipt of today counts in the lines
    // although its document is due outside the range, as the invoice counts in the previous
    // balance: the accounting statement closes where the document statement, the all-customers
    // list, the consultation and the ageing map's row do.
    void accountingStatementAgreesWithOpenDocuments()
    {
        customer(1, "A");
        const QDate jan1(2026, 1, 1);
        cdoc(1, 1, "D", 100, 0, jan1, jan1.addDays(30), "S");
        cline(1, 1, 1, 1, 100, jan1.addDays(30), kToday, 20);
        receipt(20, 1, kToday, 100);
        cdoc(1, 2, "D", 50, 50, kToday, kToday.addDays(30));
        StatementSelection s = selection(Side::Customer, kToday, kToday);
        s.venc1 = kToday;
        s.venc2 = kToday.addDays(365);

        const QVector<AccountingStatement> a = accountingStatements(db::club(), s, kToday);
        QCOMPARE(a.size(), 1);
        QCOMPARE(a[0].previous.toDouble(), 100.0);
        QCOMPARE(a[0].lines.size(), 2);
        QCOMPARE(a[0].balance().toDouble(), 50.0);
        QCOMPARE(a[0].lines.last().saldo.toDouble(), 50.0);

        const QVector<DocumentStatement> d = documentStatements(db::club(), s, kToday);
        QCOMPARE(d.size(), 1);
        QCOMPARE(d[0].lines.last().saldo.toDouble(), a[0].balance().toDouble());
        const QVector<CustomerOverview> all = customerOverview(db::club(), OverviewOrder::Nome, kToday);
        QCOMPARE(all.size(), 1);
        QCOMPARE(all[0].valtot.toDouble(), a[0].balance().toDouble());
        const ConsultResult consulted = Consultation::run(db::club(), Side::Customer, {1, QDate(2000, 1, 1), QDate(2030, 1, 1), false}, kToday);
        QVERIFY(consulted.complete());
        QCOMPARE(consulted.rows.last().saldo.toDouble(), a[0].balance().toDouble());
        // The ageing map's row, as the daily rebuild ("Act. Saldos Idades") writes it for the day.
        rebuildAll(db::club(), kToday);
        const AgeingMapData m = readAgeingMap(db::club(), {Side::Customer, 1, 1, false});
        QCOMPARE(m.lines.size(), 1);
        QVERIFY(m.lines[0].hasRow);
        QCOMPARE(m.lines[0].total().toDouble(), a[0].balance().toDouble());
    }

    void statementChecks()
    {
        StatementSelection s = selection(Side::Customer, kToday, kToday);
        QVERIFY(Statements::check(s).isEmpty());
        s.emi1 = kToday.addDays(1);
        QCOMPARE(Statements::check(s), QStringLiteral("Erro na introdução de Datas ..."));
        s = selection(Side::Supplier, kToday, kToday);
        s.first = 5;
        s.last = 3;
        QCOMPARE(Statements::check(s), QStringLiteral("Selecção Inválida ..."));
    }

    // The map: cancelling buckets hide a line by default, but its amounts stay in the column
    // totals; a party without an ageing row has empty cells.
    void ageingMapLines()
    {
        customer(1, "Z");
        customer(2, "A");
        customer(3, "N");
        ageing("CLIVALCOB", 1, {50, 0, 0, 0, 0, 0, -50, 0});
        ageing("CLIVALCOB", 2, {0, 10, 0, 0, 0, 0, 0, 5});
        const AgeingMapData m = readAgeingMap(db::club(), {Side::Customer, 1, 99999999, false});
        QCOMPARE(m.lines.size(), 3);
        QCOMPARE(m.printed(false).size(), 1);
        QCOMPARE(m.printed(false)[0].codigo, 2);
        QCOMPARE(m.printed(true).size(), 3);
        QVERIFY(!m.lines[2].hasRow);
        QCOMPARE(m.columnTotals[0].toDouble(), 50.0);
        QCOMPARE(m.columnTotals[6].toDouble(), -50.0);
        QCOMPARE(m.grandTotal().toDouble(), 15.0);
        QCOMPARE(readAgeingMap(db::club(), {Side::Customer, 1, 99999999, true}).lines[0].codigo, 2);
    }

    // The analysis: counts of non-zero cells, sums with cancelling members, buttons by sum;
    // rows without a party on file left out; the supplier chart has nine points.
    void ageingAnalysis()
    {
        customer(1, "A");
        customer(2, "B");
        ageing("CLIVALCOB", 1, {100, 0, 0, 0, 0, 0, 0, 20});
        ageing("CLIVALCOB", 2, {-100, 0, 0, 0, 0, 0, 7, 0});
        ageing("CLIVALCOB", 9, {0, 0, 0, 0, 0, 0, 99, 0});
        const AnalysisTotals t = analysisTotals(db::club(), Side::Customer, kAllPartiesFirst, kAllPartiesLast);
        QCOMPARE(t.counts[0], 2);
        QVERIFY(t.sums[0].isZero());
        QVERIFY(!t.enabled(0));
        QCOMPARE(t.counts[6], 1);
        QVERIFY(t.enabled(6));
        QCOMPARE(t.total().toDouble(), 7.0);
        QCOMPARE(t.respTotal().toDouble(), 27.0);
        QSqlQuery q = db::exec(db::club(), bucketListSql(Side::Customer, 0), {{":WPRIMEIRO", 1}, {":WULTIMO", 99999999}});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);   // 120 before -93
        QCOMPARE(q.value(2).toDouble(), 120.0);
        QCOMPARE(analysisChartValues(Side::Supplier, {}).size(), 9);
        QCOMPARE(bucketNumber(Side::Supplier, 7), 9);
        QCOMPARE(bucketIndex(Side::Supplier, 8), 0);

        // One party's account: the running balance and the days come back without a write.
        cdoc(1, 1, "D", 100, 100, kToday, kToday.addDays(-3));
        cdoc(1, 2, "C", 40, 40, kToday, kToday.addDays(2));
        AccountView v = AccountViews::read(db::club(), Side::Customer, 1, false, kToday);
        QVERIFY(v.complete());
        QCOMPARE(v.lines.size(), 2);
        QCOMPARE(v.lines[0].nrdias, 3);
        QCOMPARE(v.lines[1].saldo.toDouble(), 60.0);
        QVERIFY(db::scalar(db::club(), "SELECT SALDO_N FROM CLICOBMAS WHERE DOCNRO = 2").isNull());
        // Read under a screen's gauge: the same account with the party's ageing row; a stop asked
        // throws Stopped.
        const auto readUnderGauge = [](int party, bool stop) {
            return readPartyAccount(db::club(), Side::Customer, party, false, kToday, {}, {}, [stop] { return stop; });
        };
        PartyAccount a = readUnderGauge(1, false);
        QCOMPARE(a.view.lines.size(), 2);
        QCOMPARE(a.view.lines[0].nrdias, 3);
        QCOMPARE(a.view.lines[1].saldo.toDouble(), 60.0);
        QVERIFY(a.ageing.found);
        QCOMPARE(a.ageing.buckets[0].toDouble(), 100.0);
        QCOMPARE(a.ageing.predat.toDouble(), 20.0);
        QVERIFY(!readUnderGauge(3, false).ageing.found);
        QVERIFY_THROWS_EXCEPTION(Stopped, readUnderGauge(1, true));
        run("DELETE FROM CNDPGT");
        v = AccountViews::read(db::club(), Side::Customer, 1, false, kToday);
        QCOMPARE(v.status, AccountView::Status::MissingCondition);
        QCOMPARE(AccountViews::stopMessage(v), QStringLiteral("Registo sem cond. de pagamento, Documento: FT 1"));
        a = readUnderGauge(1, false);
        QCOMPARE(a.view.status, AccountView::Status::MissingCondition);
        QCOMPARE(a.view.stoppedAt, v.stoppedAt);
    }

    // The deposit list: banks with slips only, each bank's total from the slips' own totals.
    void depositListTotals()
    {
        run("INSERT INTO BANCOS (CODIGO, NOME) VALUES (1, 'Banco Um'), (2, 'Banco Dois'), (3, 'Banco Tres')");
        run("INSERT INTO BANCOSSALDOS (CODIGO, CLASSIF, NIB) VALUES (1, '0', '0001'), (1, '1', '9999')");
        run("INSERT INTO TESDEPOSITOSMAS (BANCO, DATDEP, DEPNRO, BANCONOME, VALOR) VALUES "
            "(1, :D, 2, 'Um', 100), (1, :D, 1, 'Um', 50.5), (2, :D, 1, 'Dois', 30), (3, :O, 1, 'Tres', 999)",
            {{":D", kToday}, {":O", kToday.addDays(-1)}});
        run("INSERT INTO TESDEPOSITOSDET (BANCO, DATDEP, DEPNRO, TIPDOCLIQ, CHEQUENRO, RECIBO, VALOR, TIPDOCLIQDESC, CLINRO, ORIGEM, LINHA) VALUES "
            "(1, :D, 2, 1, 'A1', 8, 60, 'Cheque', 1, 'C', 1), (1, :D, 2, 1, 'A2', 4, 30, 'Cheque', 2, 'C', 2)",
            {{":D", kToday}});
        DepositSelection s;
        s.date1 = s.date2 = kToday;
        const DepositList l = rz::treasury::accounts::depositList(db::club(), s);
        QCOMPARE(l.banks.size(), 2);
        QCOMPARE(l.banks[0].total.toDouble(), 150.5);   // not the 90 of its printed lines
        QCOMPARE(l.banks[0].slips[0].depnro, 1);
        QCOMPARE(l.banks[0].slips[1].documents[0].recibo, 4);
        QCOMPARE(l.banks[0].slips[1].nib, QStringLiteral("0001"));
        QCOMPARE(l.banks[1].total.toDouble(), 30.0);
        QCOMPARE(l.grandTotal.toDouble(), 180.5);
        QCOMPARE(DepositLists::checkBanks("5", "3"), QStringLiteral("Código do Banco Inválido"));
        QCOMPARE(DepositLists::checkDates(kToday, kToday.addDays(-1)), QStringLiteral("Limite de Datas Inválido"));
    }
};

RZ_TEST_GUILESS_MAIN(tst_party_reports_rules, TstPartyReportsRules)
#include "tst_party_reports_rules.moc"
