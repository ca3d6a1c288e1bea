// Member account rules on the backend of the run: ageing buckets, payment lines, open amounts,
// credit notes and the per-member rebuild.
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <atomic>
#include <functional>
#include <limits>

#include "members/accounts/rules/ageing/ageing.h"
#include "members/accounts/rules/documents/documents.h"
#include "members/accounts/rules/documents/numbering.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "shell/rules/schema/indexes.h"
#include "tests/members_accounts/accounts_fixture.h"
#include "tests/support/club_sql.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"

using namespace rz;
using namespace rz::members::accounts;
using namespace accounts_fixture;

class TstAccountsRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase() { dbs = accountsDatabases(); }
    void init() { startAccountsCase(); }

    // Bucket limits: the same bucket from the C++ routines (a document added) and from the
    // set-based SQL (the days computed by the database).
    void ageingBuckets()
    {
        struct Case {
            int days;
            const char *column;
        };
        const Case cases[] = {{-5, "DEB0"}, {0, "DEB0"}, {1, "DEB30"}, {30, "DEB30"}, {31, "DEB3060"}, {60, "DEB3060"},
                              {61, "DEB6090"}, {90, "DEB6090"}, {91, "DEB90120"}, {120, "DEB90120"}, {121, "DEB120180"},
                              {180, "DEB120180"}, {181, "DEB180"}, {900, "DEB180"}};
        Accounts a(club());
        int socio = 100;
        for (const Case &c : cases) {
            QCOMPARE(bucketColumn(bucketOf(c.days)), QString::fromLatin1(c.column));
            a.addDocument(quota(socio++, 10, kToday.addDays(-c.days)));
        }
        const QString days = db::dialect::daysBetween(club(), QStringLiteral("DATVENC"), QStringLiteral(":WDATA"));
        QSqlQuery q = db::exec(club(),
                               QStringLiteral("SELECT SOCIONRO, %1 FROM CLB_CLICOBMAS WHERE TOTPAG = 'N' GROUP BY SOCIONRO ORDER BY SOCIONRO")
                                   .arg(bucketSumsSql(days, QStringLiteral("SVALAPAGAR"))),
                               {{":WDATA", kToday}});
        std::vector<std::vector<double>> sql;   // per member: the SQL buckets
        while (q.next()) {
            sql.push_back({double(q.value(0).toInt())});
            for (int i = 0; i < kBucketCount; ++i)
                sql.back().push_back(q.value(1 + i).toDouble());
        }
        QCOMPARE(sql.size(), std::size(cases));
        socio = 100;
        for (const Case &c : cases) {
            const std::vector<double> &row = sql[size_t(socio - 100)];
            QCOMPARE(int(row[0]), socio);
            for (int i = 0; i < kBucketCount; ++i) {
                const QString col = bucketColumn(bucketAt(i));
                const double expected = col == QLatin1String(c.column) ? 10 : 0;
                QVERIFY2(row[size_t(1 + i)] == expected, qPrintable(QStringLiteral("SQL, %1 days, %2").arg(c.days).arg(col)));
                QVERIFY2(ageing(socio, col) == expected, qPrintable(QStringLiteral("row, %1 days: %2").arg(c.days).arg(ageingRow(socio))));
            }
            QCOMPARE(docCol({socio, QStringLiteral("Quota"), 202400001 + (socio - 100)}, "NRDIAS").toInt(), c.days);
            ++socio;
        }
    }

    // Payment lines: pay whole, pay part, pay the rest; each line starts from the previous one's
    // open amount and the amount leaves the bucket that holds it.
    void paymentLines()
    {
        struct Step {
            double valpag;
            int detail;
            double apagar;
            const char *totpag;
        };
        struct Case {
            const char *name;
            std::vector<Step> steps;
        };
        const std::vector<Case> cases = {
            {"pay whole", {{10.00, 1, 0.00, "S"}}},
            {"pay part", {{4.00, 1, 6.00, "N"}}},
            {"pay part, then the rest", {{4.00, 1, 6.00, "N"}, {6.00, 2, 0.00, "S"}}},
            {"three parts in cents", {{3.33, 1, 6.67, "N"}, {3.33, 2, 3.34, "N"}, {3.34, 3, 0.00, "S"}}},
        };
        for (const Case &c : cases) {
            init();
            Accounts a(club());
            const DocumentKey k{5, QStringLiteral("Quota"), a.addDocument(quota(5, 10, kToday.addDays(-40)))};
            QCOMPARE(ageing(5, "DEB3060"), 10.0);
            double left = 10;
            for (const Step &st : c.steps) {
                const PaymentLine line = a.pay(k, payment(st.valpag));
                left -= st.valpag;
                QVERIFY2(line.detail == st.detail && line.apagar == Money4::fromDouble(st.apagar), c.name);
                QCOMPARE(docCol(k, "VALAPAGAR").toDouble(), st.apagar);
                QCOMPARE(docCol(k, "SVALAPAGAR").toDouble(), st.apagar);
                QCOMPARE(docCol(k, "NROPAG").toInt(), st.detail);
                QCOMPARE(docCol(k, "TOTPAG"), QString::fromLatin1(st.totpag));
                QVERIFY2(qAbs(ageing(5, "DEB3060") - left) < 1e-9, qPrintable(ageingRow(5)));
            }
            QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBDET WHERE RECIBONRO = 20240001")).toInt(), int(c.steps.size()));
            QCOMPARE(a.actAPagar(k), Money4::fromDouble(c.steps.back().apagar));
            QCOMPARE(ageing(5, "PREDAT"), 0.0);
        }
    }

    // A receipt's payments written together leave the same rows as each paid in turn: several
    // lines on one document, documents of two members in different buckets, post-dated and
    // plain payments. A payment refused part way writes nothing.
    void paymentsTogetherAsInTurn()
    {
        struct Pay {
            int doc;
            double valpag;
            const char *tipopag;
        };
        const std::vector<Pay> pays = {{0, 3.33, "N"}, {1, 12, "P"}, {0, 3.33, "N"}, {2, 0.01, "N"}, {3, 40, "N"}, {0, 3.34, "N"}, {4, 5.5, "P"}};
        const auto rows = [&](bool together) {
            init();
            Accounts a(club());
            QList<DocumentKey> docs;
            const int days[] = {-40, 5, -200, -10, -400};
            for (int i = 0; i < 5; ++i)
                docs << DocumentKey{5 + i % 2, QStringLiteral("Quota"), a.addDocument(quota(5 + i % 2, 10 + 10 * i, kToday.addDays(days[i])))};
            QList<DocumentPayment> payments;
            for (const Pay &p : pays)
                payments << DocumentPayment{docs[p.doc], payment(p.valpag, 20240001, QLatin1String(p.tipopag))};
            QList<PaymentLine> lines;
            if (together)
                lines = a.pay(payments);
            else
                for (const DocumentPayment &p : payments)
                    lines << a.pay(p.doc, p.payment);
            QStringList out;
            for (const PaymentLine &l : lines)
                out << QStringLiteral("line %1 %2 %3").arg(l.detail).arg(l.apagar.toString(4)).arg(l.settled);
            for (const QString &sql : {QStringLiteral("SELECT * FROM CLB_CLICOBDET ORDER BY SOCIONRO, DOCNRO, DETAIL"),
                                       QStringLiteral("SELECT SOCIONRO, TIPDOC, DOCNRO, VALDOC, VALAPAGAR, SVALAPAGAR, NROPAG, TOTPAG, NRDIAS, SALDO "
                                                      "FROM CLB_CLICOBMAS ORDER BY SOCIONRO, DOCNRO"),
                                       QStringLiteral("SELECT * FROM CLB_CLIVALCOB ORDER BY CODIGO")}) {
                QSqlQuery q = db::exec(club(), sql);
                while (q.next()) {
                    QStringList row;
                    for (int c = 0; c < q.record().count(); ++c)
                        row << q.value(c).toString();
                    out << row.join(QLatin1Char('|'));
                }
            }
            return out;
        };
        const QStringList inTurn = rows(false);
        QCOMPARE(rows(true), inTurn);
        QVERIFY(inTurn.contains(QStringLiteral("line 3 0.0000 1")));

        // The fourth payment is above what the third left open: nothing is written.
        init();
        Accounts a(club());
        const DocumentKey k{5, QStringLiteral("Quota"), a.addDocument(quota(5, 10, kToday.addDays(-40)))};
        const DocumentKey other{5, QStringLiteral("Quota"), a.addDocument(quota(5, 20, kToday.addDays(-40)))};
        const QString before = ageingRow(5);
        try {
            a.pay(QList<DocumentPayment>{{other, payment(20)}, {k, payment(6)}, {k, payment(3)}, {k, payment(2)}});
            QFAIL("paid above what was open");
        } catch (const AccountError &e) {
            QCOMPARE(e.kind, AccountError::AboveOpen);
        }
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBDET")).toInt(), 0);
        QCOMPARE(docCol(other, "TOTPAG"), QStringLiteral("N"));
        QCOMPARE(ageingRow(5), before);
    }

    // A zero amount, a settled or unknown document: refused, nothing written.
    void paymentRefusals()
    {
        Accounts a(club());
        const DocumentKey k{5, QStringLiteral("Quota"), a.addDocument(quota(5, 10, kToday))};
        const auto refused = [&](const DocumentKey &key, double v, AccountError::Kind kind) {
            try {
                a.pay(key, payment(v));
            } catch (const AccountError &e) {
                return e.kind == kind;
            }
            return false;
        };
        QVERIFY(refused(k, 0, AccountError::NoAmount));
        QVERIFY(refused(k, 0.004, AccountError::NoAmount));
        QVERIFY(refused({5, QStringLiteral("Quota"), 202499999}, 1, AccountError::NotFound));
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBDET")).toInt(), 0);
        a.pay(k, payment(10));
        QVERIFY(refused(k, 1, AccountError::Settled));
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBDET")).toInt(), 1);
        QCOMPARE(ageing(5, "DEB0"), 0.0);
        NewDocument zero = quota(6, 0, kToday);
        QVERIFY_THROWS_EXCEPTION(AccountError, a.addDocument(zero));
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBMAS")).toInt(), 1);
    }

    // The amount paid leaves the bucket of the document's stored days, not of today's; a
    // post-dated cheque raises PREDAT by what it pays.
    void settleByStoredDaysAndPostDated()
    {
        Accounts a(club());
        const DocumentKey k{5, QStringLiteral("Quota"), a.addDocument(quota(5, 10, kToday.addDays(5)))};   // NRDIAS -5
        QCOMPARE(ageing(5, "DEB0"), 10.0);
        Accounts later(club(), kToday.addDays(45));
        later.pay(k, payment(4, 20240001, QStringLiteral("P")));
        QCOMPARE(ageing(5, "DEB0"), 6.0);
        QCOMPARE(ageing(5, "DEB3060"), 0.0);
        QCOMPARE(ageing(5, "PREDAT"), 4.0);
        later.pay(k, payment(6, 20240002));
        QCOMPARE(ageingRow(5), QStringLiteral("DEB0=0;DEB30=0;DEB3060=0;DEB6090=0;DEB90120=0;DEB120180=0;DEB180=0"));
        QCOMPARE(ageing(5, "PREDAT"), 4.0);
    }

    // ActAPagar subtracts in fixed point: 0.30 less 0.10 and 0.20 is exactly nothing.
    void openAmountInFixedPoint()
    {
        putDocument(5, QStringLiteral("Quota"), 202400001, kToday, 0.3);
        for (int i = 1; i <= 2; ++i)
            run(QStringLiteral("INSERT INTO CLB_CLICOBDET (SOCIONRO, TIPDOC, DOCNRO, DETAIL, VALPAG) VALUES (5, 'Quota', 202400001, :D, :V)"),
                {{":D", i}, {":V", i * 0.1}});
        const DocumentKey k{5, QStringLiteral("Quota"), 202400001};
        QVERIFY(Accounts(club()).actAPagar(k).isZero());
        QCOMPARE(docCol(k, "VALAPAGAR").toDouble(), 0.0);
    }

    // Rebuild: open amounts from the lines, days and running balances from the working date,
    // the ageing row from scratch, PREDAT from the post-dated receipts not yet matured.
    void rebuildOneMember()
    {
        Accounts a(club());
        const DocumentKey only{5, QStringLiteral("Quota"), a.addDocument(quota(5, 25, kToday.addDays(-10)))};
        run(QStringLiteral("UPDATE CLB_CLIVALCOB SET DEB0 = 99, DEB180 = 7"));   // stale
        a.rebuild(5);
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLIVALCOB")).toInt(), 1);
        QCOMPARE(ageingRow(5), QStringLiteral("DEB0=0;DEB30=25;DEB3060=0;DEB6090=0;DEB90120=0;DEB120180=0;DEB180=0"));
        QCOMPARE(docCol(only, "SALDO").toDouble(), 25.0);
        QCOMPARE(docCol(only, "NRDIAS").toInt(), 10);

        // A second, partly paid document; a settled one; receipts post-dated, matured and plain.
        const DocumentKey older{5, QStringLiteral("Quota"), a.addDocument(quota(5, 40, kToday.addDays(-200)))};
        a.pay(older, payment(15.5));
        const DocumentKey paid{5, QStringLiteral("Quota"), a.addDocument(quota(5, 8, kToday.addDays(-90)))};
        a.pay(paid, payment(8));
        run(QStringLiteral("UPDATE CLB_CLICOBMAS SET VALAPAGAR = 1, SALDO = 0 WHERE SOCIONRO = 5"));   // stale
        putReceipt(20240010, 5, kToday, 30, QStringLiteral("P"), kToday);
        putReceipt(20240011, 5, kToday, 12, QStringLiteral("P"), kToday.addDays(20));
        putReceipt(20240012, 5, kToday, 50, QStringLiteral("P"), kToday.addDays(-1));
        putReceipt(20240013, 5, kToday, 70, QStringLiteral("N"), kToday.addDays(20));
        a.rebuild(5);
        QCOMPARE(docCol(older, "VALAPAGAR").toDouble(), 24.5);
        QCOMPARE(docCol(older, "SALDO").toDouble(), 24.5);   // earliest due first
        QCOMPARE(docCol(only, "SALDO").toDouble(), 49.5);
        QCOMPARE(docCol(older, "NRDIAS").toInt(), 200);
        QCOMPARE(docCol(paid, "VALAPAGAR").toDouble(), 1.0);  // settled documents are left as they are
        QCOMPARE(ageingRow(5), QStringLiteral("DEB0=0;DEB30=25;DEB3060=0;DEB6090=0;DEB90120=0;DEB120180=0;DEB180=24.5"));
        QCOMPARE(ageing(5, "PREDAT"), 42.0);
    }

    // The running balance follows the order asked for: by due date (receipts), or by side, credits
    // first, then by due date (penalties); an open credit counts against the member's debts.
    void rebuildOrder()
    {
        putDocument(5, QStringLiteral("Quota"), 202400001, kToday, 10, kToday.addDays(-20));
        putDocument(5, QStringLiteral("Quota"), 202400002, kToday, 30, kToday.addDays(-1));
        run(QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, TOTPAG, DEBCRE, NROPAG) "
                           "VALUES (5, 'Acerto', 1, :D, :V, 4, 4, 'N', 'C', 0)"),
            {{":D", kToday}, {":V", kToday.addDays(-10)}});
        const DocumentKey credit{5, QStringLiteral("Acerto"), 1}, first{5, QStringLiteral("Quota"), 202400001},
            last{5, QStringLiteral("Quota"), 202400002};
        Accounts a(club());
        a.rebuild(5, RebuildOrder::DueDate);
        QCOMPARE(docCol(first, "SALDO").toDouble(), 10.0);
        QCOMPARE(docCol(credit, "SALDO").toDouble(), 6.0);
        QCOMPARE(docCol(credit, "SVALAPAGAR").toDouble(), -4.0);
        QCOMPARE(docCol(last, "SALDO").toDouble(), 36.0);
        a.rebuild(5, RebuildOrder::SideThenDueDate);
        QCOMPARE(docCol(credit, "SALDO").toDouble(), -4.0);
        QCOMPARE(docCol(first, "SALDO").toDouble(), 6.0);
        QCOMPARE(docCol(last, "SALDO").toDouble(), 36.0);
        QCOMPARE(ageingRow(5), QStringLiteral("DEB0=0;DEB30=36;DEB3060=0;DEB6090=0;DEB90120=0;DEB120180=0;DEB180=0"));
    }

    // A credit note is stored settled and cancels documents: they are settled with nothing open,
    // name the note and leave the ageing row; a document already settled refuses the whole note.
    void creditNoteCancels()
    {
        Accounts a(club());
        const DocumentKey d1{5, QStringLiteral("Quota"), a.addDocument(quota(5, 20, kToday.addDays(-40)))};
        const DocumentKey d2{5, QStringLiteral("Quota"), a.addDocument(quota(5, 30, kToday.addDays(-100)))};
        a.pay(d2, payment(10));
        NewDocument note;
        note.socio = 5;
        note.datemi = kToday;
        note.valdoc = Money4::fromDouble(40);
        note.observ = QStringLiteral("Estorno-Demitido");
        note.printe = QStringLiteral("N");
        const int nro = a.addCreditNote(note, {d1, d2});
        QCOMPARE(nro, 202400001);
        const DocumentKey n{5, QStringLiteral("N/Crédito"), nro};
        // Closed with nothing open, no payment line of its own: as the rebuild leaves it, and
        // still deletable in the account maintenance.
        QCOMPARE(docCol(n, "TOTPAG"), QStringLiteral("S"));
        QCOMPARE(docCol(n, "DEBCRE"), QStringLiteral("C"));
        QCOMPARE(docCol(n, "VALDOC").toDouble(), 40.0);
        QCOMPARE(docCol(n, "NROPAG").toInt(), 0);
        QCOMPARE(docCol(n, "VALAPAGAR").toDouble(), 0.0);
        QCOMPARE(docCol(n, "SVALAPAGAR").toDouble(), 0.0);
        QCOMPARE(docCol(n, "SALDO").toDouble(), 0.0);
        // The documents keep their value, with nothing left open (the history adds up to 0).
        for (const DocumentKey &k : {d1, d2}) {
            QCOMPARE(docCol(k, "TOTPAG"), QStringLiteral("S"));
            QCOMPARE(docCol(k, "NROPAG").toInt(), 1);
            QCOMPARE(docCol(k, "NOTACRED").toInt(), nro);
            QCOMPARE(docCol(k, "VALAPAGAR").toDouble(), 0.0);
            QCOMPARE(docCol(k, "SVALAPAGAR").toDouble(), 0.0);
        }
        QCOMPARE(docCol(d1, "VALDOC").toDouble(), 20.0);
        QCOMPARE(ageingRow(5), QStringLiteral("DEB0=0;DEB30=0;DEB3060=0;DEB6090=0;DEB90120=0;DEB120180=0;DEB180=0"));

        const DocumentKey d3{5, QStringLiteral("Quota"), a.addDocument(quota(5, 5, kToday))};
        QVERIFY_THROWS_EXCEPTION(AccountError, a.addCreditNote(note, {d3, d1}));
        QCOMPARE(docCol(d3, "TOTPAG"), QStringLiteral("N"));
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE TIPDOC = 'N/Crédito'")).toInt(), 1);
        QCOMPARE(ageing(5, "DEB0"), 5.0);
    }

    // Undoing a receipt reopens what it paid at the value less the other payments; deleting a
    // credit note reopens what it cancelled the same way, not at the whole value.
    void undoReceiptAndCreditNote()
    {
        Accounts a(club());
        const DocumentKey d1{5, QStringLiteral("Quota"), a.addDocument(quota(5, 20, kToday.addDays(-40)))};
        const DocumentKey d2{5, QStringLiteral("Quota"), a.addDocument(quota(5, 30, kToday.addDays(-5)))};
        a.pay(d1, payment(5, 20240001));
        a.pay(d1, payment(15, 20240002, QStringLiteral("P")));
        a.pay(d2, payment(10, 20240002, QStringLiteral("P")));
        putReceipt(20240002, 5, kToday, 25, QStringLiteral("P"), kToday.addDays(30));
        QCOMPARE(docCol(d1, "TOTPAG"), QStringLiteral("S"));
        run(QStringLiteral("DELETE FROM CLB_CLICOBREC WHERE RECIBO = 20240002"));
        a.undoReceiptPayments(20240002);
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBDET")).toInt(), 1);
        QCOMPARE(docCol(d1, "VALAPAGAR").toDouble(), 15.0);
        QCOMPARE(docCol(d1, "TOTPAG"), QStringLiteral("N"));
        QCOMPARE(docCol(d1, "NROPAG").toInt(), 1);
        QCOMPARE(docCol(d2, "VALAPAGAR").toDouble(), 30.0);
        QCOMPARE(docCol(d2, "NROPAG").toInt(), 0);
        QCOMPARE(ageingRow(5), QStringLiteral("DEB0=0;DEB30=30;DEB3060=15;DEB6090=0;DEB90120=0;DEB120180=0;DEB180=0"));
        QCOMPARE(ageing(5, "PREDAT"), 0.0);

        NewDocument note;
        note.socio = 5;
        note.datemi = kToday;
        note.valdoc = Money4::fromDouble(45);
        const int nro = a.addCreditNote(note, {d1, d2});
        QCOMPARE(ageing(5, "DEB3060"), 0.0);
        a.deleteCreditNote(5, nro);
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE TIPDOC = 'N/Crédito'")).toInt(), 0);
        QCOMPARE(docCol(d1, "VALAPAGAR").toDouble(), 15.0);   // less the payment made before the note
        QCOMPARE(docCol(d1, "NROPAG").toInt(), 1);
        QCOMPARE(docCol(d1, "NOTACRED").toInt(), 0);
        QCOMPARE(docCol(d1, "TOTPAG"), QStringLiteral("N"));
        QCOMPARE(docCol(d2, "NROPAG").toInt(), 0);
        QCOMPARE(ageingRow(5), QStringLiteral("DEB0=0;DEB30=30;DEB3060=15;DEB6090=0;DEB90120=0;DEB120180=0;DEB180=0"));
        QVERIFY_THROWS_EXCEPTION(AccountError, a.deleteCreditNote(5, nro));
    }

    // Inside the caller's transaction nothing is committed on its own: a failure later in the
    // operation leaves the documents, lines and ageing row as they were.
    void callersTransactionIsAllOrNothing()
    {
        Accounts a(club());
        const DocumentKey d1{5, QStringLiteral("Quota"), a.addDocument(quota(5, 20, kToday.addDays(-40)))};
        const DocumentKey d2{5, QStringLiteral("Quota"), a.addDocument(quota(5, 30, kToday.addDays(-5)))};
        const QString before = ageingRow(5);
        try {
            db::Transaction tx(club());
            reserveReceipt(club(), 20240001, 5, kToday);
            a.pay(d1, payment(20));
            a.addDocument(quota(5, 1, kToday));
            a.pay(d2, payment(0));   // refused: the whole receipt goes
            tx.commit();
            QFAIL("no error");
        } catch (const AccountError &e) {
            QCOMPARE(e.kind, AccountError::NoAmount);
        }
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBREC")).toInt(), 0);
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBDET")).toInt(), 0);
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBMAS")).toInt(), 2);
        QCOMPARE(docCol(d1, "VALAPAGAR").toDouble(), 20.0);
        QCOMPARE(docCol(d1, "TOTPAG"), QStringLiteral("N"));
        QCOMPARE(ageingRow(5), before);
    }

    // A payment above what is open on the document is refused with nothing written: not the
    // line, not the document, not the ageing row; up to the open amount it is taken.
    void paymentAboveOpenRefused()
    {
        Accounts a(club());
        const DocumentKey k{5, QStringLiteral("Quota"), a.addDocument(quota(5, 25, kToday.addDays(-40)))};
        a.pay(k, payment(10));   // 15 open
        struct Case {
            double valpag;
            const char *message;
        };
        const Case refused[] = {{45, "Não pode ultrapassar o Valor da Liquidação ... <ENTER> -30,00"},
                                {15.01, "Não pode ultrapassar o Valor da Liquidação ... <ENTER> -0,01"}};
        for (const Case &c : refused) {
            try {
                a.pay(k, payment(c.valpag, 20240002));
                QFAIL(qPrintable(QString::number(c.valpag)));
            } catch (const AccountError &e) {
                QCOMPARE(e.kind, AccountError::AboveOpen);
                QCOMPARE(e.message, QString::fromUtf8(c.message));
            }
            QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBDET")).toInt(), 1);
            QCOMPARE(docCol(k, "VALAPAGAR").toDouble(), 15.0);
            QCOMPARE(docCol(k, "TOTPAG"), QStringLiteral("N"));
            QCOMPARE(ageing(5, "DEB3060"), 15.0);
        }
        const PaymentLine last = a.pay(k, payment(15, 20240002));
        QVERIFY(last.settled);
        QCOMPARE(last.detail, 2);
        QCOMPARE(ageingRow(5), QStringLiteral("DEB0=0;DEB30=0;DEB3060=0;DEB6090=0;DEB90120=0;DEB120180=0;DEB180=0"));
    }

    // Two workstations paying the same document at once: each payment reads the open amount
    // under the document's lock, so what is paid never exceeds the value and the ageing row
    // stays what a rebuild makes of it.
    void concurrentPaymentsNeverExceedValue()
    {
        Accounts a(club());
        const DocumentKey k{5, QStringLiteral("Quota"), a.addDocument(quota(5, 10, kToday.addDays(-40)))};
        std::atomic<int> refusals{0};
        const test::AtOnce both = test::atOnce(2, QStringLiteral("PAYER"), [&](test::Workstation &w) {
            Accounts mine(w.conn, kToday);
            for (int i = 0; i < 4; ++i) {
                w.attempt([&] {
                    try {
                        mine.pay(k, payment(4, 20240000 + w.n));
                    } catch (const AccountError &e) {
                        if (e.kind != AccountError::AboveOpen && e.kind != AccountError::Settled)
                            throw;
                        ++refusals;
                    }
                });
            }
        });
        QVERIFY2(both.errors.isEmpty(), qPrintable(both.errors.join(QLatin1Char('\n'))));
        // 4 + 4 taken, every later 4 refused.
        QCOMPARE(val(QStringLiteral("SELECT SUM(VALPAG) FROM CLB_CLICOBDET")).toDouble(), 8.0);
        QCOMPARE(refusals.load(), 6);
        QCOMPARE(docCol(k, "VALAPAGAR").toDouble(), 2.0);
        QCOMPARE(ageing(5, "DEB3060"), 2.0);
        const QString kept = ageingRow(5);
        a.rebuild(5);
        QCOMPARE(ageingRow(5), kept);
    }

    // Amounts beyond the ceiling are refused with the range message by every entry of the
    // rules, before any fixed-point sum; nothing is written. The ceiling itself is taken.
    void amountsOutOfRange()
    {
        Accounts a(club());
        const DocumentKey k{5, QStringLiteral("Quota"), a.addDocument(quota(5, 10, kToday))};
        // The amounts come as the exact type, which holds them at its ceiling (a typed number is
        // never infinite nor "nan": the field reads neither).
        const double huge[] = {1e15, 9.3e14, -1e15, 1e300, -1e300, kMaxValor + 0.01};
        for (double v : huge) {
            const QString what = QString::number(v);
            const auto expectOutOfRange = [&](const std::function<void()> &call, const char *entry) {
                try {
                    call();
                    QFAIL(qPrintable(what + QLatin1Char(' ') + QLatin1String(entry)));
                } catch (const AccountError &e) {
                    QVERIFY2(e.kind == AccountError::OutOfRange && e.message == valorRangeMessage(), qPrintable(what + QLatin1Char(' ') + e.message));
                }
            };
            expectOutOfRange([&] { a.addDocument(quota(6, v, kToday)); }, "document");
            expectOutOfRange([&] { a.pay(k, payment(v)); }, "payment");
            NewDocument note = quota(5, v, kToday);
            note.kind = Kind::NotaCredito;
            expectOutOfRange([&] { a.addCreditNote(note, {k}); }, "credit note");
        }
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBMAS")).toInt(), 1);
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBDET")).toInt(), 0);
        QCOMPARE(ageing(5, "DEB0"), 10.0);
        QVERIFY(!valorRangeMessage().contains(QStringLiteral("superior a zero")));

        const DocumentKey top{7, QStringLiteral("Quota"), a.addDocument(quota(7, kMaxValor, kToday))};
        QCOMPARE(a.pay(top, payment(kMaxValor)).apagar.toDouble(), 0.0);
        QCOMPARE(ageing(7, "DEB0"), 0.0);
    }

    // The set-based ageing rows equal the rows the per-member rebuild writes.
    void setBasedRowsMatchRebuild()
    {
        Accounts a(club());
        const int days[] = {-3, 0, 1, 30, 31, 61, 90, 91, 121, 180, 181, 400};
        for (int i = 0; i < int(std::size(days)); ++i) {
            const int socio = 10 + i % 4;
            const DocumentKey k{socio, QStringLiteral("Quota"), a.addDocument(quota(socio, 10.1 * (i + 1), kToday.addDays(-days[i])))};
            if (i % 3 == 0)
                a.pay(k, payment(2.05));
        }
        putReceipt(20240020, 11, kToday, 33.3, QStringLiteral("P"), kToday.addDays(3));
        putReceipt(20240021, 11, kToday, 44.4, QStringLiteral("P"), kToday.addDays(-3));
        for (int socio = 10; socio < 14; ++socio)
            a.rebuild(socio);
        QStringList expected;
        for (int socio = 10; socio < 14; ++socio)
            expected << ageingRow(socio) + QStringLiteral(";PREDAT=%1").arg(ageing(socio, "PREDAT"));
        run(QStringLiteral("UPDATE CLB_CLIVALCOB SET DEB0 = 1, DEB30 = 2, DEB180 = 3, PREDAT = 4"));
        run(QStringLiteral("DELETE FROM CLB_CLIVALCOB WHERE CODIGO = 12"));
        rebuildAgeingRows(club(), kToday);
        QStringList got;
        for (int socio = 10; socio < 14; ++socio)
            got << ageingRow(socio) + QStringLiteral(";PREDAT=%1").arg(ageing(socio, "PREDAT"));
        QCOMPARE(got, expected);
        QCOMPARE(ageing(11, "PREDAT"), 33.3);
    }
};

RZ_TEST_MAIN(tst_accounts_rules, TstAccountsRules)
#include "tst_accounts_rules.moc"
