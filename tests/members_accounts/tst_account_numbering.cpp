// Member account numbering on the backend of the run: the year's documents and receipts, typed
// receipt numbers, numbers taken or of another year, and two workstations numbering at once.
#include <QSqlQuery>
#include <QTest>
#include <atomic>
#include <functional>

#include "members/accounts/rules/documents/numbering.h"
#include "platform/core/db.h"
#include "shell/rules/schema/indexes.h"
#include "tests/members_accounts/accounts_fixture.h"
#include "tests/support/test_classes.h"
#include "tests/support/workstations.h"

using namespace rz;
using namespace rz::members::accounts;
using namespace accounts_fixture;

class TstAccountNumbering : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase() { dbs = accountsDatabases(); }
    void init() { startAccountsCase(); }

    // Documents: the year's first, the next across members, families, other years and a number
    // of an earlier year on a document of this one.
    void documentNumbering()
    {
        struct Existing {
            int socio;
            const char *tipdoc;
            int docnro;
            int year;
        };
        struct Case {
            const char *name;
            std::vector<Existing> rows;
            QStringList family;
            int expected;
        };
        const QString q = QStringLiteral("Quota"), pq = QStringLiteral("Penal. Quota");
        const std::vector<Case> cases = {
            {"first of the year", {}, {q}, 202400001},
            {"next across members", {{1, "Quota", 202400001, 2024}, {2, "Quota", 202400002, 2024}}, {q}, 202400003},
            {"earlier year not counted", {{1, "Quota", 202300090, 2023}}, {q}, 202400001},
            {"highest below the year's first", {{1, "Quota", 202300091, 2024}}, {q}, 202400001},
            {"penalties number on their own", {{1, "Quota", 202400005, 2024}}, {pq}, 202400001},
            {"maintenance spans kinds containing the word", {{1, "Quota", 202400005, 2024}, {2, "Penal. Quota", 202400009, 2024}},
             familyContaining(q), 202400010},
            {"another kind's numbers do not count", {{1, "Joia", 202400040, 2024}}, {q}, 202400001},
            {"numbered in the year, emitted in another", {{1, "Quota", 202400007, 2023}}, {q}, 202400008},
            {"next year's numbers do not count", {{1, "Quota", 202500003, 2024}}, {q}, 202400001},
        };
        for (const Case &c : cases) {
            init();
            for (const Existing &e : c.rows)
                putDocument(e.socio, QString::fromUtf8(e.tipdoc), e.docnro, QDate(e.year, 3, 1));
            QVERIFY2(nextDocumentNumber(club(), c.family, 2024) == c.expected, c.name);
        }
        QCOMPARE(familyContaining(q), (QStringList{q, pq}));
        QCOMPARE(familyContaining(QStringLiteral("Joia")), (QStringList{QStringLiteral("Joia"), QStringLiteral("Penal. Joia")}));
    }

    void receiptNumbering()
    {
        struct Case {
            const char *name;
            std::vector<std::pair<int, int>> rows;   // number, year of its date
            int expected;
        };
        const std::vector<Case> cases = {
            {"first of the year", {}, 20240001},
            {"next", {{20240001, 2024}, {20240007, 2024}}, 20240008},
            {"earlier year not counted", {{20230055, 2023}}, 20240001},
            {"highest below the year's first", {{20230056, 2024}}, 20240001},
            {"numbered in the year, dated in another", {{20240001, 2023}, {20240002, 2025}}, 20240003},
            {"next year's numbers not counted", {{20250004, 2024}}, 20240001},
        };
        for (const Case &c : cases) {
            init();
            int socio = 1;
            for (const auto &[nro, year] : c.rows)
                putReceipt(nro, socio++, QDate(year, 12, 30));
            QVERIFY2(nextReceiptNumber(club(), 2024) == c.expected, c.name);
        }
    }

    // A typed receipt number must be new and keep the date order of the year's receipts.
    void typedReceiptNumber()
    {
        putReceipt(20240003, 1, QDate(2024, 3, 10));
        putReceipt(20240006, 2, QDate(2024, 5, 20));
        putReceipt(20230900, 3, QDate(2023, 12, 31));   // another year's series
        struct Case {
            int number;
            QDate date;
            ReceiptNumberCheck::Result result;
            QDate conflict;
        };
        const Case cases[] = {
            {0, QDate(2024, 4, 1), ReceiptNumberCheck::Invalid, {}},
            {20240003, QDate(2024, 4, 1), ReceiptNumberCheck::Exists, {}},
            {20240004, QDate(2024, 4, 1), ReceiptNumberCheck::Ok, {}},
            {20240004, QDate(2024, 3, 10), ReceiptNumberCheck::Ok, {}},
            {20240004, QDate(2024, 5, 20), ReceiptNumberCheck::Ok, {}},
            {20240004, QDate(2024, 3, 9), ReceiptNumberCheck::LaterBelow, QDate(2024, 3, 10)},
            {20240004, QDate(2024, 5, 21), ReceiptNumberCheck::EarlierAbove, QDate(2024, 5, 20)},
            {20240001, QDate(2024, 1, 2), ReceiptNumberCheck::Ok, {}},
            {20240007, QDate(2024, 5, 19), ReceiptNumberCheck::LaterBelow, QDate(2024, 5, 20)},
        };
        for (const Case &c : cases) {
            const ReceiptNumberCheck r = checkReceiptNumber(club(), c.number, c.date, 2024);
            const QString what = QStringLiteral("%1 on %2: %3").arg(c.number).arg(c.date.toString(Qt::ISODate), r.message);
            QVERIFY2(r.result == c.result && r.conflictDate == c.conflict, qPrintable(what));
            QVERIFY2(r.ok() == r.message.isEmpty(), qPrintable(what));
        }
        QCOMPARE(checkReceiptNumber(club(), 20240003, QDate(2024, 4, 1), 2024).message, QStringLiteral("O Recibo nº 20240003 Já existe !!!"));

        // Reserving writes the row at once, open (no total, no settlement type, no print mark): it
        // takes the number, and the same number again is a clear clash.
        reserveReceipt(club(), 20240007, 4, QDate(2024, 6, 1));
        QCOMPARE(val(QStringLiteral("SELECT VALTOT FROM CLB_CLICOBREC WHERE RECIBO = 20240007")).toDouble(), 0.0);
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBREC WHERE RECIBO = 20240007 AND TIPDOCLIQ IS NULL AND PRINTE IS NULL")).toInt(), 1);
        QCOMPARE(nextReceiptNumber(club(), 2024), 20240008);
        QCOMPARE(checkReceiptNumber(club(), 20240007, QDate(2024, 6, 1), 2024).result, ReceiptNumberCheck::Exists);
        try {
            reserveReceipt(club(), 20240007, 5, QDate(2024, 6, 1));
            QFAIL("no error");
        } catch (const AccountError &e) {
            QCOMPARE(e.kind, AccountError::NumberTaken);
        }
        QCOMPARE(val(QStringLiteral("SELECT SOCIONRO FROM CLB_CLICOBREC WHERE RECIBO = 20240007")).toInt(), 4);
    }

    // Older documents that repeat a number keep the unique index from being made, without
    // stopping the start; it is made once they no longer repeat.
    void numberIndexWaitsForRepeatedNumbers()
    {
        db::execScript(club(), {QStringLiteral("DROP INDEX IX_CLB_CLICOBMAS_NUMERO")});
        putDocument(1, QStringLiteral("Quota"), 202300001, QDate(2023, 1, 5));
        putDocument(2, QStringLiteral("Quota"), 202300001, QDate(2023, 1, 5));
        QVERIFY(!schema::ensureIndexes().contains(QStringLiteral("IX_CLB_CLICOBMAS_NUMERO")));
        run(QStringLiteral("DELETE FROM CLB_CLICOBMAS WHERE SOCIONRO = 2"));
        QCOMPARE(schema::ensureIndexes(), QStringList{QStringLiteral("IX_CLB_CLICOBMAS_NUMERO")});
        QVERIFY_THROWS_EXCEPTION(db::DbError, putDocument(2, QStringLiteral("Quota"), 202300001, QDate(2023, 1, 5)));
    }

    // A batch numbers one document after the other, for every member, in one transaction.
    void addedDocumentsNumberConsecutively()
    {
        Accounts a(club());
        db::Transaction tx(club());
        QCOMPARE(a.addDocument(quota(7, 12.5, kToday)), 202400001);
        QCOMPARE(a.addDocument(quota(8, 12.5, kToday)), 202400002);
        NewDocument pen = quota(7, 1.25, kToday);
        pen.kind = Kind::PenalQuota;
        pen.proposeForPayment = true;
        QCOMPARE(a.addDocument(pen), 202400001);
        tx.commit();
        const DocumentKey k{7, QStringLiteral("Quota"), 202400001};
        QCOMPARE(docCol(k, "TOTPAG"), QStringLiteral("N"));
        QCOMPARE(docCol(k, "DEBCRE"), QStringLiteral("D"));
        QCOMPARE(docCol(k, "VALAPAGAR").toDouble(), 12.5);
        QCOMPARE(docCol(k, "SVALAPAGAR").toDouble(), 12.5);
        QCOMPARE(docCol(k, "SALDO").toDouble(), 12.5);
        QCOMPARE(docCol(k, "NROPAG").toInt(), 0);
        QCOMPARE(docCol(k, "PENALIDADE"), QStringLiteral("N"));
        QCOMPARE(docCol(k, "NOTACRED").toInt(), 0);
        QVERIFY(!docCol(k, "DATABERTURA").isEmpty());
        QCOMPARE(docCol({7, QStringLiteral("Penal. Quota"), 202400001}, "FLAG_PAGMTO"), QStringLiteral("*"));
        QCOMPARE(ageing(7, "DEB0"), 13.75);
    }

    // A number another workstation saved first is a clear error; nothing of the operation stays.
    void takenNumberIsRefused()
    {
        putDocument(1, QStringLiteral("Quota"), 202400001, QDate(2023, 12, 1));   // numbered in 2024, dated 2023
        Accounts a(club());
        try {
            NewDocument d = quota(2, 10, kToday);
            d.docnro = 202400001;   // the number as proposed before the other workstation saved
            a.addDocument(d);
            QFAIL("no error");
        } catch (const AccountError &e) {
            QCOMPARE(e.kind, AccountError::NumberTaken);
            QCOMPARE(e.number, 202400001);
            QVERIFY(e.message.contains(QStringLiteral("202400001")));
        }
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBMAS")).toInt(), 1);
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLIVALCOB")).toInt(), 0);
    }

    // A document emitted in another year than the one it is numbered in: the next number of the
    // numbering year follows it instead of clashing with it.
    void numberedOutsideItsEmissionYear()
    {
        Accounts a(club());
        QCOMPARE(a.addDocument(quota(5, 10, QDate(2023, 12, 20), QDate(2023, 12, 20))), 202400001);
        QCOMPARE(a.addDocument(quota(6, 10, QDate(2023, 12, 20), QDate(2023, 12, 20))), 202400002);
        QCOMPARE(a.addDocument(quota(7, 10, kToday)), 202400003);
        NewDocument later = quota(8, 10, kToday);
        later.year = 2023;   // numbered in the year before, emitted in this one
        QCOMPARE(a.addDocument(later), 202300001);
        later.socio = 9;
        QCOMPARE(a.addDocument(later), 202300002);
    }

    // Two workstations adding documents of one family and reserving receipts at once never share a number.
    void concurrentNumbering()
    {
        const test::AtOnce both = test::atOnce(2, QStringLiteral("ADDER"), [](test::Workstation &w) {
            const int first = 1000 * w.n;
            Accounts a(w.conn, kToday);
            for (int i = 0; i < 20; ++i) {
                for (int attempt = 0;; ++attempt) {
                    try {
                        db::Transaction tx(w.conn);
                        a.addDocument(quota(first + i, 5, kToday));
                        reserveReceipt(w.conn, nextReceiptNumber(w.conn, 2024), first + i, kToday);
                        tx.commit();
                        break;
                    } catch (const AccountError &e) {
                        if (e.kind != AccountError::NumberTaken || attempt >= 20)
                            throw;
                    }
                }
            }
        });
        QVERIFY2(both.errors.isEmpty(), qPrintable(both.errors.join(QLatin1Char('\n'))));
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBMAS")).toInt(), 40);
        QCOMPARE(val(QStringLiteral("SELECT COUNT(DISTINCT DOCNRO) FROM CLB_CLICOBMAS")).toInt(), 40);
        QCOMPARE(val(QStringLiteral("SELECT MIN(DOCNRO) FROM CLB_CLICOBMAS")).toInt(), 202400001);
        QCOMPARE(val(QStringLiteral("SELECT MAX(DOCNRO) FROM CLB_CLICOBMAS")).toInt(), 202400040);
        QCOMPARE(val(QStringLiteral("SELECT SUM(DEB0) FROM CLB_CLIVALCOB")).toDouble(), 200.0);
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBREC")).toInt(), 40);
        QCOMPARE(val(QStringLiteral("SELECT MAX(RECIBO) FROM CLB_CLICOBREC")).toInt(), 20240040);
    }
};

RZ_TEST_MAIN(tst_account_numbering, TstAccountNumbering)
#include "tst_account_numbering.moc"
