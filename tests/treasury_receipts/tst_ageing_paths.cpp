// The customer and supplier ageing rows on the paths that change the documents: two workstations on one
// customer never overwrite each other's figures nor deadlock; a deletion acts only on the receipt the
// user picked; days refreshed by the consultation and the letters carry the amounts with them; one rule
// for post-dated amounts; the payment count after a deletion. The generated sequences are the program's
// other class.
#include "ageing_paths_fixture.h"
#include "tests/support/test_classes.h"

using namespace ageing_paths;

class TstAgeingPaths : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(true, kToday); }
    void init() { setUp(); }


    // A receipt settling half of a document while another workstation deletes another document
    // of the customer: the deletion touches only its own document, so the payment stays (the
    // document was shown whole again and paid a second time). SQLite runs writers one at a time.
    void deletionBesideAReceipt()
    {
        CurrentAccountRegister reg(club(), Side::Customer, kToday);
        QVERIFY(reg.insert(invoice(1, 10, 99.23, kToday)).ok());
        QVERIFY(reg.insert(invoice(1, 11, 40, kToday.addDays(-3))).ok());
        StoredDocument other;
        for (const StoredDocument &s : reg.openDocuments(1))
            if (s.doc.docnro == 11)
                other = s;

        const test::OtherConnection w2(QStringLiteral("W2"));
        SettlementNumbering(w2, NumberSeries::Receipts).reserve(20260001, kToday, kYear);
        db::Transaction tx(w2);
        closeReceipt(20260001, 1, kCheque, {{10, 49.62}}, kToday, w2, false);

        RegisterResult result;
        test::Beside deleter(QStringLiteral("W1"), [&](test::Workstation &w) {
            result = CurrentAccountRegister(w.conn, Side::Customer, kToday).remove(other);
        });
        // The deletion waits for the receipt's locks (PostgreSQL) or the file (SQLite).
        test::untilAnotherWaits(w2);
        tx.commit();
        const QStringList errors = deleter.finish();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
        QVERIFY(result.ok());
        QCOMPARE(open(10), 49.61);
        QCOMPARE(count("CLICOBMAS", "DOCNRO = 11"), 0);
        QCOMPARE(bucket(1, "DEB0"), 49.61);
        AGEING_MATCHES_REBUILD(kToday, QStringLiteral("after the race"));
    }

    // Receipts deleted on one workstation while another takes receipts of the same customer,
    // paying its documents in descending order, both posting to the same bank: every operation
    // finishes (no deadlock, nothing refused) and the row equals the rebuild.
    void deletionsWhileReceiptsAreTaken()
    {
        for (int d = 100; d < 160; ++d)
            addDocument(1, 1, d, 10, kToday.addDays(d % 7 - 3), 0, 2);
        rebuildAll(club(), kToday);
        // Receipts already closed, each of two documents, for the deleting workstation.
        for (int i = 0; i < 12; ++i)
            closeReceipt(20260001 + i, 1, kCheque, {{100 + 2 * i, 0}, {101 + 2 * i, 0}}, kToday);

        std::atomic<int> done{0};
        const test::AtOnce both = test::atOnce(2, QStringLiteral("CLERK"), [&](test::Workstation &w) {
            const bool deleting = w.n == 1;
            for (int i = 0; i < 12; ++i) {
                w.attempt([&] {
                    if (deleting) {
                        ReceiptDeletion del(w.conn, kToday, true);
                        const QStringList m = del.remove(*del.find(20260001 + i));
                        if (!m.isEmpty()) {
                            w.errors << m;
                            return;
                        }
                    } else {
                        const int a = 159 - 2 * i, b = 158 - 2 * i;
                        closeReceipt(20260101 + i, 1, kCheque, {{a, 0}, {b, 0}}, kToday, w.conn);
                    }
                    ++done;
                });
            }
        });
        QVERIFY2(both.errors.isEmpty(), qPrintable(both.errors.join(QLatin1Char('\n'))));
        QCOMPARE(done.load(), 24);
        QCOMPARE(count("CLICOBREC"), 12);
        AGEING_MATCHES_REBUILD(kToday, QStringLiteral("after both workstations"));
    }

    // Workstation 1 lists receipt 20260002; workstation 2 deletes it; workstation 3 closes a new
    // receipt that is given the freed number; workstation 1 confirms: refused, the new receipt and
    // its bank movement stay.
    void deletionActsOnThePickedReceiptOnly()
    {
        addDocument(1, 1, 1, 30, kToday, 0, 2);
        addDocument(2, 1, 2, 50, kToday, 0, 2);
        addDocument(2, 1, 3, 70, kToday, 0, 2);
        rebuildAll(club(), kToday);
        closeReceipt(20260001, 1, kCheque, {{1, 0}}, kToday);
        closeReceipt(20260002, 2, kCheque, {{2, 0}}, kToday);
        const DeletableReceipt picked = *ReceiptDeletion(club(), kToday, true).find(20260002);
        {
            const test::OtherConnection w2(QStringLiteral("W2"));
            ReceiptDeletion del(w2, kToday, true);
            QCOMPARE(del.remove(*del.find(20260002)), QStringList());
            QCOMPARE(SettlementNumbering(w2, NumberSeries::Receipts).propose(kYear), 20260002);
            closeReceipt(20260002, 2, kCheque, {{3, 0}}, kToday, w2);
        }
        const int movements = count("TESMOVIM");
        QCOMPARE(ReceiptDeletion(club(), kToday, true).remove(picked), QStringList{ReceiptDeletion::changedMessage(20260002)});
        QCOMPARE(count("CLICOBREC", "RECIBO = 20260002 AND VALTOT = 70"), 1);
        QCOMPARE(paid(3), QStringLiteral("S"));
        QCOMPARE(count("TESMOVIM"), movements);
        // The row as listed now is deleted.
        QCOMPARE(ReceiptDeletion(club(), kToday, true).remove(*ReceiptDeletion(club(), kToday, true).find(20260002)), QStringList());
        QCOMPARE(paid(3), QStringLiteral("N"));
        AGEING_MATCHES_REBUILD(kToday, QStringLiteral("after the deletions"));
    }

    // A 100,00 document entered 20 days overdue, its days refreshed 20 days later by the
    // consultation or by the collection letters, then paid in full: every bucket back at 0.
    void refreshedDaysCarryTheAmount_data()
    {
        QTest::addColumn<bool>("letters");
        QTest::newRow("consultation") << false;
        QTest::newRow("collection letters") << true;
    }
    void refreshedDaysCarryTheAmount()
    {
        QFETCH(bool, letters);
        const QDate entered = kToday.addDays(-20);
        QVERIFY(CurrentAccountRegister(club(), Side::Customer, entered).insert(invoice(1, 5, 100, entered.addDays(-20))).ok());
        QCOMPARE(bucket(1, "DEB30"), 100.0);
        if (letters) {
            LetterRequest req;
            req.cliente = 1;
            req.carta = QStringLiteral("01");
            req.data = kToday;
            CollectionLetters::build(club(), QStringLiteral("ANA"), req, kToday);
        } else {
            ConsultRange range;
            range.entity = 1;
            range.first = QDate(2000, 1, 1);
            range.last = QDate(2100, 1, 1);
            QVERIFY(Consultation::run(club(), Side::Customer, range, kToday).complete());
        }
        QCOMPARE(bucket(1, "DEB30"), 0.0);
        QCOMPARE(bucket(1, "DEB3060"), 100.0);
        closeReceipt(20260001, 1, kCash, {{5, 0}}, kToday);
        for (const char *c : {"DEB0", "DEB30", "DEB3060", "DEB6090", "PREDAT"})
            QCOMPARE(bucket(1, c), 0.0);
        AGEING_MATCHES_REBUILD(kToday, QStringLiteral("after the payment"));
    }

    // One rule for post-dated amounts: PREDAT holds the receipts paid by post-dated cheque not yet
    // matured; a document's own post-dated flag moves nothing, on any path.
    void postDatedAmounts()
    {
        addDocument(1, 1, 1, 100, kToday, 0, 2);
        addDocument(1, 1, 2, 60, kToday, 0, 2);
        addDocument(1, 1, 3, 80, kToday, 0, 2);
        run("UPDATE CLICOBMAS SET PREDAT = 'S' WHERE DOCNRO IN (1, 3)");
        rebuildAll(club(), kToday);
        // A flagged document paid by an ordinary cheque.
        closeReceipt(20260001, 1, kCheque, {{1, 0}}, kToday);
        QCOMPARE(bucket(1, "PREDAT"), 0.0);
        AGEING_MATCHES_REBUILD(kToday, QStringLiteral("flagged paid by cheque"));
        // A receipt deleted while a flagged document is open.
        closeReceipt(20260002, 1, kCheque, {{2, 0}}, kToday);
        QCOMPARE(ReceiptDeletion(club(), kToday, true).remove(*ReceiptDeletion(club(), kToday, true).find(20260002)), QStringList());
        QCOMPARE(bucket(1, "PREDAT"), 0.0);
        AGEING_MATCHES_REBUILD(kToday, QStringLiteral("receipt deleted"));
        // Paid by post-dated cheque: the receipt's total, until its deletion.
        closeReceipt(20260003, 1, kPostDated, {{3, 50}, {2, 0}}, kToday);
        QCOMPARE(bucket(1, "PREDAT"), 110.0);
        AGEING_MATCHES_REBUILD(kToday, QStringLiteral("post-dated cheque"));
        QCOMPARE(ReceiptDeletion(club(), kToday, true).remove(*ReceiptDeletion(club(), kToday, true).find(20260003)), QStringList());
        QCOMPARE(bucket(1, "PREDAT"), 0.0);
        AGEING_MATCHES_REBUILD(kToday, QStringLiteral("post-dated cheque deleted"));
    }

    // Deleting the first of two receipts on one document leaves the count of its payments, and
    // the next payment numbers its line after the highest one.
    void paymentCountAfterADeletion()
    {
        addDocument(1, 1, 1, 100, kToday, 0, 2);
        rebuildAll(club(), kToday);
        closeReceipt(20260001, 1, kCash, {{1, 40}}, kToday);
        closeReceipt(20260002, 1, kCash, {{1, 30}}, kToday);
        QCOMPARE(nropag(1), 2);
        QCOMPARE(ReceiptDeletion(club(), kToday, true).remove(*ReceiptDeletion(club(), kToday, true).find(20260001)), QStringList());
        QCOMPARE(nropag(1), 1);
        QCOMPARE(open(1), 70.0);
        closeReceipt(20260003, 1, kCash, {{1, 0}}, kToday);
        QCOMPARE(nropag(1), 2);
        QCOMPARE(paid(1), QStringLiteral("S"));
        QCOMPARE(val("SELECT MAX(DETAIL) FROM CLICOBDET WHERE DOCNRO = 1").toInt(), 3);
        AGEING_MATCHES_REBUILD(kToday, QStringLiteral("after the third payment"));
    }

    // On 14/12 a receipt dated 12/12 pays a document of 40,00 with 50,00: the 10,00 left as an
    // advance is two days overdue at once, in the row as in the rebuild (not in the bucket of
    // documents not yet due until the next rebuild).
    void advanceOfABackDatedReceipt()
    {
        addDocument(2, 1, 1, 200, kToday.addDays(17), 0, 2);
        addDocument(2, 1, 2, 40, kToday.addDays(-4), 0, 2);
        addDocument(2, 2, 3, 30, kToday.addDays(-13), 0, 2);
        rebuildAll(club(), kToday);
        QCOMPARE(bucket(2, "DEB30"), 10.0);
        closeReceipt(20260001, 2, kCash, {{2, 0}}, kToday, club(), true, {10, 2});
        QCOMPARE(bucket(2, "DEB0"), 200.0);
        QCOMPARE(bucket(2, "DEB30"), -40.0);
        QCOMPARE(val("SELECT NRDIAS FROM CLICOBMAS WHERE TIPDOC = 9 AND VALAPAGAR_N = 10").toInt(), 2);
        AGEING_MATCHES_REBUILD(kToday, QStringLiteral("after the receipt"));
    }

    // A generated sequence (fixed seed) of customer and supplier register inserts, changes and
    // deletions, receipts by cash, cheque and post-dated cheque (whole and partial payments),
    // receipt deletions, consultations of both sides and letters over two customers and two
    // suppliers, with the working date moving on: after every step the rows equal the full
    // rebuild of that date.
};

RZ_TEST_CLASS(tst_ageing_paths, TstAgeingPaths)
#include "tst_ageing_paths.moc"
