// The ageing rebuild of every member against the one-member rebuilds, credit notes typed by hand
// against those that settled documents, what a rebuild on the next day writes, and a generated
// run of account operations and days against a recomputation (after every operation and after
// each day's rebuild); on the backend of the run.
#include <QRandomGenerator>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QThread>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "members/accounts/rules/ageing/ageing.h"
#include "members/accounts/rules/ageing/rebuild.h"
#include "members/accounts/rules/documents/documents.h"
#include "members/accounts/rules/documents/maintenance.h"
#include "members/accounts/rules/documents/numbering.h"
#include "members/accounts/rules/receipts/receipts.h"
#include "members/records/rules/events/resignation.h"
#include "platform/core/db.h"
#include "platform/core/retry.h"
#include "platform/core/session.h"
#include "tests/members_accounts/accounts_fixture.h"
#include "tests/members_accounts/ageing_rebuild_fixture.h"
#include "tests/support/amounts_off_scale.h"
#include "tests/support/club_sql.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"

using namespace rz;
using namespace rz::members::accounts;

using namespace ageing_rebuild;
using accounts_fixture::kToday;

class TstAgeingRebuild : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase()
    {
        dbs = test::indexedDatabases(kRebuildToday);
    }
    void init()
    {
        for (const char *t : {"CLB_CLICOBMAS", "CLB_CLICOBDET", "CLB_CLICOBREC", "CLB_CLIVALCOB", "CLB_SOCIOS", "CLB_SOCIOS_DEM", "BANCOS"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        session::setDataTrabalho(kRebuildToday);
    }

    // One table of documents rebuilt three ways: the batch over every member, the same batch one
    // member at a time, and the per-member rebuild of the account routines. They agree; a credit
    // typed by hand stays open and lowers its bucket; a credit note that settled documents is
    // closed with them and keeps no payment count of its own.
    void everyMemberAndOneMemberAgree()
    {
        const std::vector<RebuildDoc> docs = {
            {1, "Quota", 1, -10, 30},                       // open, no payments
            {2, "Quota", 2, -40, 50},                       // owes 50 ...
            {2, "N/Crédito", 3, 0, 20},                     // ... less a credit typed by hand
            {3, "N/Crédito", 4, 0, 12, "S", 1},             // a job's note (stored counted once) ...
            {3, "Quota", 5, -100, 12, "S", 1, 4},           // ... and the document it settled
            {4, "N/Crédito", 6, -5, 10, "N", 1},            // a typed credit a receipt used in part
            {5, "Quota", 7, -200, 30, "N", 1},              // partly paid
            {5, "Quota", 8, -90, 8, "S", 1},                // paid
        };
        const auto fill = [&] {
            init();
            for (const RebuildDoc &d : docs)
                put(d);
            line(4, "N/Crédito", 6, 1, 4);
            line(5, "Quota", 7, 1, 10);
            line(5, "Quota", 8, 1, 8);
            run(QStringLiteral("INSERT INTO CLB_CLICOBREC (RECIBO, SOCIONRO, DATEMI, VALTOT, TIPOPAG, DATVENCLIQ, TIPDOCLIQ) VALUES (1, 1, :E, 5, 'P', :V, 1)"),
                {{":E", kRebuildToday}, {":V", kRebuildToday.addDays(3)}});
            for (int socio = 1; socio <= 5; ++socio)
                run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO) VALUES (:C, 'S')"), {{":C", socio}});
        };
        const QStringList wantDocs = {
            "0 30 30 N 10",  "0 50 50 N 40", "0 20 -20 N 0",  "0 0 0 S 777",
            "1 0 0 S 777",   "1 6 -6 N 5",   "1 20 20 N 200", "1 0 0 S 777",
        };
        const QStringList wantAgeing = {"DEB30=30 PREDAT=5", "DEB0=-20 DEB3060=50", "zeros", "DEB30=-6", "DEB180=20"};

        const auto check = [&](const char *how, bool documents) {
            for (int i = 0; i < int(docs.size()); ++i) {
                const RebuildDoc &d = docs[i];
                const QString got = docText(d.socio, d.tipdoc, d.docnro);
                // The routines' rebuild leaves settled documents as they are.
                if (documents || QLatin1String(d.totpag) == QLatin1String("N"))
                    QVERIFY2(got == wantDocs[i], qPrintable(QStringLiteral("%1, %2 %3: %4, expected %5")
                                                                .arg(QLatin1String(how), QString::fromUtf8(d.tipdoc)).arg(d.docnro).arg(got, wantDocs[i])));
            }
            for (int socio = 1; socio <= 5; ++socio)
                QVERIFY2(ageingText(socio) == wantAgeing[socio - 1],
                         qPrintable(QStringLiteral("%1, member %2: %3").arg(QLatin1String(how)).arg(socio).arg(ageingText(socio))));
        };

        fill();
        rebuildAllAgeing(club(), kRebuildToday);
        check("every member", true);
        rebuildAllAgeing(club(), kRebuildToday);   // a second run keeps them
        check("every member again", true);

        fill();
        for (int socio = 1; socio <= 5; ++socio)
            actualSaldosMember(club(), kRebuildToday, socio);
        check("one member at a time", true);

        fill();
        for (int socio = 1; socio <= 5; ++socio)
            Accounts(club(), kRebuildToday).rebuild(socio);
        check("the routines' rebuild", false);
    }

    // The one-member batch reads and writes nothing of the other members.
    void oneMemberLeavesTheOthersAlone()
    {
        put({1, "Quota", 1, -10, 30});
        put({2, "Quota", 2, -10, 40});
        run(QStringLiteral("INSERT INTO CLB_CLIVALCOB (CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT) "
                           "VALUES (2, 999, 0, 0, 0, 0, 0, 0, 0)"));
        actualSaldosMember(club(), kRebuildToday, 1);
        QCOMPARE(ageingText(1), QStringLiteral("DEB30=30"));
        QCOMPARE(ageingText(2), QStringLiteral("DEB0=999"));
        QCOMPARE(docText(2, "Quota", 2), QStringLiteral("0 40 40 N 777"));
    }

    // Members with documents and no ageing row (outside the member file: the rebuild's batch, not
    // its rows for the member file's members) get theirs wherever their numbers fall: before the
    // first row, between rows, after the last, and with no rows at all.
    void membersWithoutARowGetOne_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QList<int>>("withDocuments");
        QTest::newRow("around and between rows") << QList<int>{3, 4, 8} << QList<int>{1, 2, 3, 5, 6, 8, 11, 12};
        QTest::newRow("no rows at all") << QList<int>{} << QList<int>{2, 4, 5};
        QTest::newRow("every one with its row") << QList<int>{1, 2, 3} << QList<int>{1, 2, 3};
    }
    void membersWithoutARowGetOne()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QList<int>, withDocuments);
        for (const int socio : rows)
            run(QStringLiteral("INSERT INTO CLB_CLIVALCOB (CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT) "
                               "VALUES (:C, 0, 0, 0, 0, 0, 0, 0, 0)"),
                {{":C", socio}});
        for (const int socio : withDocuments)
            put({socio, "Quota", 100 + socio, -40, double(socio)});
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_SOCIOS")).toInt(), 0);
        rebuildAllAgeing(club(), kRebuildToday);
        for (const int socio : withDocuments)
            QCOMPARE(ageingText(socio), QStringLiteral("DEB3060=%1").arg(socio));
        for (const int socio : rows)
            if (!withDocuments.contains(socio))
                QCOMPARE(ageingText(socio), QStringLiteral("zeros"));
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLIVALCOB")).toInt(),
                 int(QSet<int>(rows.begin(), rows.end()).unite(QSet<int>(withDocuments.begin(), withDocuments.end())).size()));
    }

    // A credit typed in the account maintenance stays open through the rebuild of every member and
    // can still be deleted there.
    void typedCreditSurvivesTheRebuildAndDeletes()
    {
        Accounts a(club(), kRebuildToday);
        NewDocument q;
        q.socio = 12;
        q.kind = Kind::Quota;
        q.datemi = kRebuildToday;
        q.datvenc = kRebuildToday.addDays(-10);
        q.valdoc = Money4::fromDouble(50);
        a.addDocument(q);
        Maintenance m(club(), kRebuildToday);
        ManualDocument credit;
        credit.socio = 12;
        credit.kind = Kind::NotaCredito;
        credit.datemi = kRebuildToday;
        credit.valdoc = Money4::fromDouble(20);
        const int nro = m.insert(credit);
        QCOMPARE(ageingText(12), QStringLiteral("DEB0=-20 DEB30=50"));
        rebuildAllAgeing(club(), kRebuildToday);
        QCOMPARE(ageingText(12), QStringLiteral("DEB0=-20 DEB30=50"));
        QCOMPARE(docText(12, "N/Crédito", nro), QStringLiteral("0 20 -20 N 0"));
        m.remove({12, QStringLiteral("N/Crédito"), nro});
        rebuildAllAgeing(club(), kRebuildToday);
        QCOMPARE(ageingText(12), QStringLiteral("DEB30=50"));
    }

    // A credit note of 50,00 that cancelled dues of 30,00 and 20,00 is listed by the account
    // maintenance to be deleted, not altered: altered with its own value and date it is refused
    // and nothing is written, the member owing nothing. Found open all the same (as such an
    // alteration left it), the member's rebuild and the rebuild of every member close it alike;
    // deleted, it reopens both dues.
    void settlingNoteIsDeletedNotAltered()
    {
        run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, ACTIVO) VALUES (1, 'S', 'S')"));
        Accounts a(club(), kRebuildToday);
        QList<DocumentKey> dues;
        for (const double v : {30.0, 20.0}) {
            NewDocument q;
            q.socio = 1;
            q.kind = Kind::Quota;
            q.datemi = kRebuildToday.addDays(-20);
            q.datvenc = kRebuildToday.addDays(-10);
            q.valdoc = Money4::fromDouble(v);
            dues << DocumentKey{1, QStringLiteral("Quota"), a.addDocument(q)};
        }
        NewDocument note;
        note.socio = 1;
        note.datemi = kRebuildToday;
        note.valdoc = Money4::fromDouble(50);
        const int nro = a.addCreditNote(note, dues);
        const QList<UnpaidDocument> list = unpaidDocuments(club(), 1);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].key.docnro, nro);
        QVERIFY(list[0].settlesDocuments);

        ManualDocument same;
        same.socio = 1;
        same.kind = Kind::NotaCredito;
        same.datemi = list[0].datemi;
        same.datvenc = list[0].datvenc;
        same.valdoc = list[0].valdoc;
        same.observ = list[0].observ;
        try {
            Maintenance(club(), kRebuildToday).alter(list[0].key, {list[0].datvenc, list[0].valdoc}, same);
            QFAIL("a credit note that settled documents was altered");
        } catch (const AccountError &e) {
            QCOMPARE(e.kind, AccountError::Settled);
        }
        QCOMPARE(docText(1, "N/Crédito", nro), QStringLiteral("0 0 0 S 0"));
        QCOMPARE(ageingText(1), QStringLiteral("zeros"));

        run(QStringLiteral("UPDATE CLB_CLICOBMAS SET TOTPAG = 'N', VALAPAGAR = 50, SVALAPAGAR = -50 WHERE DOCNRO = :N AND TIPDOC = 'N/Crédito'"),
            {{":N", nro}});
        const std::pair<const char *, std::function<void()>> rebuilds[] = {
            {"the member's rebuild", [] { Accounts(club(), kRebuildToday).rebuild(1); }},
            {"the member's batch", [] { actualSaldosMember(club(), kRebuildToday, 1); }},
            {"every member's rebuild", [] { rebuildAllAgeing(club(), kRebuildToday); }},
        };
        for (const auto &[how, rebuild] : rebuilds) {
            db::Transaction tx(club());
            rebuild();
            QVERIFY2(docText(1, "N/Crédito", nro) == QStringLiteral("0 0 0 S 0"), qPrintable(QLatin1String(how) + QLatin1String(": ") + docText(1, "N/Crédito", nro)));
            QVERIFY2(ageingText(1) == QStringLiteral("zeros"), qPrintable(QLatin1String(how) + QLatin1String(": ") + ageingText(1)));
            tx.rollback();
        }

        Maintenance(club(), kRebuildToday).remove(list[0].key);
        QCOMPARE(ageingText(1), QStringLiteral("DEB30=50"));
        QCOMPARE(unpaidDocuments(club(), 1).size(), 2);   // the dues open again, with no payment
        const QString diff = differences(recompute(kRebuildToday));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // The rebuild of every member finds the changed documents of members far apart (checked in
    // slices, by several readers) and of a kind whose name holds quotes, a backslash and a tab.
    void changedDocumentsOfEveryKindAndMember()
    {
        const char *odd = "Q\"u\\o\tta";
        put({1, "Quota", 1, -10, 30});
        put({3000, odd, 2, -10, 25});
        put({9000, "Quota", 3, -40, 20, "S", 1});
        line(9000, "Quota", 3, 1, 20);
        put({9001, "Quota", 4, -5, 15});
        rebuildAllAgeing(club(), kRebuildToday);
        QCOMPARE(docText(1, "Quota", 1), QStringLiteral("0 30 30 N 10"));
        QCOMPARE(docText(3000, odd, 2), QStringLiteral("0 25 25 N 10"));
        QCOMPARE(docText(9000, "Quota", 3), QStringLiteral("1 0 0 S 777"));
        QCOMPARE(docText(9001, "Quota", 4), QStringLiteral("0 15 15 N 5"));
        QCOMPARE(ageingText(3000), QStringLiteral("DEB30=25"));
        QCOMPARE(rowsWritten([] { rebuildAllAgeing(club(), kRebuildToday); }), 0);
    }

    // On the next day the rebuild writes the open documents whose days moved, and nothing that is
    // settled: paid documents, settled notes and what they settled keep their days.
    void nextDayWritesOnlyWhatChanged()
    {
        put({1, "Quota", 1, -10, 30});                    // open: days move within DEB30
        put({1, "Quota", 2, -100, 12, "S", 1, 3});        // settled by note 3
        put({1, "N/Crédito", 3, -100, 12, "S"});
        put({1, "Quota", 4, -50, 8, "S", 1});             // paid
        line(1, "Quota", 4, 1, 8);
        put({2, "Quota", 5, 5, 40});                      // open, not yet due: still DEB0
        put({3, "Quota", 6, -300, 9, "S", 1});            // paid, the member has nothing open
        line(3, "Quota", 6, 1, 9);
        rebuildAllAgeing(club(), kRebuildToday);
        QCOMPARE(rowsWritten([] { rebuildAllAgeing(club(), kRebuildToday); }), 0);

        const QDate next = kRebuildToday.addDays(1);
        QCOMPARE(rowsWritten([&] { rebuildAllAgeing(club(), next); }), 2);
        QCOMPARE(docText(1, "Quota", 1), QStringLiteral("0 30 30 N 11"));
        QCOMPARE(docText(2, "Quota", 5), QStringLiteral("0 40 40 N -4"));
        QCOMPARE(docText(1, "Quota", 2), QStringLiteral("1 0 0 S 777"));
        QCOMPARE(docText(1, "N/Crédito", 3), QStringLiteral("0 0 0 S 777"));
        QCOMPARE(docText(1, "Quota", 4), QStringLiteral("1 0 0 S 777"));
        // A day that moves a document into the next bucket writes its member's ageing row too.
        QCOMPARE(rowsWritten([&] { rebuildAllAgeing(club(), kRebuildToday.addDays(21)); }), 4);
        QCOMPARE(ageingText(1), QStringLiteral("DEB3060=30"));
        QCOMPARE(ageingText(2), QStringLiteral("DEB30=40"));
    }

    // What another workstation writes between two runs of the rebuild on the same day (so that no
    // document's days move) is found by the second run: on PostgreSQL it checks only what was
    // written since the first, and the credit notes a deleted or changed document no longer names.
    // A mark left by another database (a restored backup) is not taken: the whole file is checked,
    // which finds even a payment line deleted with its document left as it was.
    void changesBetweenTwoRunsAreFound_data()
    {
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<QString>("doc");   // "member kind number": the document to look at
        QTest::addColumn<QString>("want");
        QTest::newRow("open amount left stale") << QStringList{"UPDATE CLB_CLICOBMAS SET VALAPAGAR = 1, SVALAPAGAR = 1 WHERE DOCNRO = 1"}
                                                << "1 Quota 1" << "0 30 30 N 10";
        QTest::newRow("line added, document untouched")
            << QStringList{"INSERT INTO CLB_CLICOBDET (SOCIONRO, TIPDOC, DOCNRO, DETAIL, VALPAG, RECIBONRO) VALUES (1, 'Quota', 1, 1, 10, 1)"}
            << "1 Quota 1" << "1 20 20 N 10";
        QTest::newRow("document names a typed credit") << QStringList{"UPDATE CLB_CLICOBMAS SET NOTACRED = 6 WHERE DOCNRO = 5"}
                                                       << "2 N/Crédito 6" << "0 0 0 S 5";
        QTest::newRow("settled document deleted") << QStringList{"DELETE FROM CLB_CLICOBMAS WHERE DOCNRO = 7"} << "3 N/Crédito 8"
                                                  << "0 12 -12 N 100";
        QTest::newRow("settled document names no note") << QStringList{"UPDATE CLB_CLICOBMAS SET NOTACRED = 0 WHERE DOCNRO = 7"}
                                                        << "3 N/Crédito 8" << "0 12 -12 N 100";
        QTest::newRow("document added") << QStringList{"INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATVENC, VALDOC, VALAPAGAR, "
                                                       "SVALAPAGAR, TOTPAG, DEBCRE, NROPAG, NRDIAS, NOTACRED) SELECT 4, 'Quota', 10, DATVENC, "
                                                       "20, 20, 20, 'N', 'D', 0, 0, 0 FROM CLB_CLICOBMAS WHERE DOCNRO = 9"}
                                        << "4 Quota 10" << "0 20 20 N 30";
        QTest::newRow("line deleted, document untouched, another database's mark")
            << QStringList{"DELETE FROM CLB_CLICOBDET WHERE DOCNRO = 9", "COMMENT ON TABLE CLB_CLIVALCOB IS 'rz-idades 1 1 2'"} << "4 Quota 9"
            << "0 50 50 N 30";
    }
    void changesBetweenTwoRunsAreFound()
    {
        QFETCH(QStringList, change);
        QFETCH(QString, doc);
        QFETCH(QString, want);
        put({1, "Quota", 1, -10, 30});               // open, no payments
        put({2, "Quota", 5, -20, 40});               // open
        put({2, "N/Crédito", 6, -5, 10});            // a credit typed by hand, open
        put({3, "Quota", 7, -100, 12, "S", 1, 8});   // settled by note 8 ...
        put({3, "N/Crédito", 8, -100, 12, "S"});     // ... which is closed with it
        put({4, "Quota", 9, -30, 50, "S", 1});       // paid
        line(4, "Quota", 9, 1, 50);
        settleOlderTransactions();
        rebuildAllAgeing(club(), kToday);
        {
            test::OtherConnection other(QStringLiteral("other_workstation"));
            for (const QString &sql : change) {
                if (sql.startsWith(QLatin1String("COMMENT"))) {
                    if (db::isSqlite(club()))
                        continue;
                    // Under its own mark PostgreSQL reads no document that nothing wrote: the
                    // paid document keeps its values, its line gone.
                    rebuildAllAgeing(club(), kToday);
                    QCOMPARE(docText(4, "Quota", 9), QStringLiteral("1 0 0 S 777"));
                }
                db::execScript(other, {sql});
            }
        }
        const Recomputed expected = recompute(kToday);
        QVERIFY(expected.changed > 0);
        QCOMPARE(rowsWritten([] { rebuildAllAgeing(club(), kToday); }, true), expected.changed);
        const QString diff = differences(expected);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        const QStringList key = doc.split(QLatin1Char(' '));
        QCOMPARE(docText(key[0].toInt(), key[1].toUtf8().constData(), key[2].toInt()), want);
        QCOMPARE(rowsWritten([] { rebuildAllAgeing(club(), kToday); }, true), 0);
    }

    // More changed documents than one statement of the rebuild takes (20,000 keys): every one is
    // written as a recomputation has it, on the day they are made and on the next, and the gauge
    // ends full. 2,600 members with ten documents each, a part paid on every third and the whole
    // on every 21st.
    void changedDocumentsBeyondOneStatement()
    {
        run(QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, TOTPAG, DEBCRE, NROPAG, "
                           "NRDIAS, SALDO, SVALAPAGAR, OBSERV, NOTACRED) WITH RECURSIVE N (I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM N "
                           "WHERE I < 25999) SELECT I / 10 + 1, 'Quota', I, :E, :V, 10 + I % 7, 0, 'N', 'D', 0, 777, 0, 0, 'x', 0 FROM N"),
            {{":E", kRebuildToday.addDays(-60)}, {":V", kRebuildToday.addDays(20)}});
        for (const auto &[part, days] : {std::pair{0, -100}, std::pair{1, -40}, std::pair{2, -5}})
            run(QStringLiteral("UPDATE CLB_CLICOBMAS SET DATVENC = :V WHERE DOCNRO % 4 = :K"), {{":V", kRebuildToday.addDays(days)}, {":K", part}});
        run(QStringLiteral("INSERT INTO CLB_CLICOBDET (SOCIONRO, TIPDOC, DOCNRO, DETAIL, TIPDOCLIQ, TIPOPAG, DATPAG, DATVENC, VALPAG, APAGAR, "
                           "RECIBONRO) SELECT SOCIONRO, TIPDOC, DOCNRO, 1, 1, 'N', :P, :P2, CASE WHEN DOCNRO % 21 = 0 THEN VALDOC ELSE 3.5 END, "
                           "0, 1 FROM CLB_CLICOBMAS WHERE DOCNRO % 3 = 0"),
            {{":P", kRebuildToday}, {":P2", kRebuildToday}});
        for (const QDate &day : {kRebuildToday, kRebuildToday.addDays(1)}) {
            const Recomputed want = recompute(day);
            QVERIFY(want.changed > 20000);
            std::pair<int, int> gauge;
            rebuildAllAgeing(club(), day, [&gauge](int done, int total) { gauge = {done, total}; });
            const QString diff = differences(want);
            QVERIFY2(diff.isEmpty(), qPrintable(diff.left(2000)));
            QCOMPARE(gauge.first, gauge.second);
        }
    }

    // Another workstation closes a receipt of 30,00 on a document of 100,00 while the rebuild of
    // every member runs, after each of the rebuild's statements in turn (where the gauge takes its
    // turn): committed at once, or holding its rows a moment before it commits (a post-dated
    // cheque, so that PREDAT moves too). On SQLite it waits for the rebuild; on PostgreSQL it may
    // commit between the rebuild's read and its write: of the document on a next day (its days
    // move), of the member's ageing row on the same day (a stale row, the documents as they were).
    // Either way the payment is kept, and every document and ageing row equals a recomputation.
    void receiptClosedDuringRebuildIsKept_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("tipopag");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("wantDoc");
        QTest::addColumn<QString>("wantAgeing");
        QTest::newRow("next day, committed at once") << false << "N" << 25 << "1 70 70 N 35" << "DEB3060=70 DEB6090=30";
        QTest::newRow("next day, holding its rows, post-dated") << true << "P" << 25 << "1 70 70 N 35" << "DEB3060=70 DEB6090=30 PREDAT=30";
        QTest::newRow("same day, holding its rows") << true << "N" << 0 << "1 70 70 N 10" << "DEB30=70 DEB3060=30";
    }
    void receiptClosedDuringRebuildIsKept()
    {
        QFETCH(bool, held);
        QFETCH(QString, tipopag);
        QFETCH(int, days);
        QFETCH(QString, wantDoc);
        QFETCH(QString, wantAgeing);
        const QDate day = kRebuildToday.addDays(days);
        int statements = 0;
        for (int after = 0; after == 0 || after <= statements; ++after) {
            init();
            put({1, "Quota", 1, -10, 100});
            put({1, "Quota", 2, -50, 40, "N", 1});
            line(1, "Quota", 2, 1, 10);
            put({2, "Quota", 3, 5, 60});
            put({3, "Quota", 4, -100, 80, "S", 1});
            line(3, "Quota", 4, 1, 80);
            for (int socio = 1; socio <= 3; ++socio)
                run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO) VALUES (:C, 'S')"), {{":C", socio}});
            rebuildAllAgeing(club(), kRebuildToday);
            run(QStringLiteral("UPDATE CLB_CLIVALCOB SET DEB0 = DEB0 + 5 WHERE CODIGO = 1"));

            std::atomic<int> state{0};   // 1: the receipt wrote its rows, 2: it finished
            std::unique_ptr<test::Beside> other;
            const auto closeReceipt = [&](test::Workstation &w) {
                db::retryOnConflict(w.conn, [&] {
                    db::Transaction tx(w.conn);
                    Payment p;
                    p.valpag = Money4::fromDouble(30);
                    p.recibo = 1;
                    p.datpag = day;
                    p.tipopag = tipopag;
                    Accounts(w.conn, day).pay({1, QStringLiteral("Quota"), 1}, p);
                    db::exec(w.conn, QStringLiteral("INSERT INTO CLB_CLICOBREC (RECIBO, SOCIONRO, DATEMI, VALTOT, TIPOPAG, DATVENCLIQ, TIPDOCLIQ) "
                                                    "VALUES (1, 1, :E, 30, :P, :L, 1)"),
                             {{":E", day}, {":P", tipopag}, {":L", day.addDays(10)}});
                    state = 1;
                    if (held)
                        QThread::msleep(300);
                    tx.commit();
                });
                state = 2;
            };
            const auto progress = [&](int done, int total) {
                statements = total;
                if (done != after || other)
                    return;
                other = std::make_unique<test::Beside>(QStringLiteral("other_workstation"), closeReceipt);
                // Until it wrote (or waits for the rebuild's locks: then it goes on after the commit).
                const QDeadlineTimer limit(held ? 600 : 400);
                while (state == 0 && !limit.hasExpired())
                    QThread::msleep(2);
                while (!held && state == 1 && !limit.hasExpired())
                    QThread::msleep(2);
            };
            rebuildAllAgeing(club(), day, progress);
            QVERIFY(other);
            const QStringList errors = other->finish();
            const QString where = QStringLiteral("after statement %1 of %2").arg(after).arg(statements);
            QVERIFY2(errors.isEmpty(), qPrintable(where + QStringLiteral(": ") + errors.join(QLatin1Char(' '))));
            QVERIFY2(docText(1, "Quota", 1) == wantDoc, qPrintable(where + QStringLiteral(": ") + docText(1, "Quota", 1)));
            QVERIFY2(ageingText(1) == wantAgeing, qPrintable(where + QStringLiteral(": ") + ageingText(1)));
            const QString diff = differences(recompute(day));
            QVERIFY2(diff.isEmpty(), qPrintable(where + QStringLiteral(":\n") + diff));
        }
    }

    // While the rebuild of every member runs, after each of its statements in turn, one
    // workstation closes a credit note cancelling two dues of member 1 (named first the one the
    // rebuild leaves alone, then one it writes) and another a receipt paying two dues of member 2
    // that it writes; each goes on once it has written or waits for the rebuild. The three take
    // the documents in key order before any ageing row: none is broken off by the server (on
    // PostgreSQL the note crossed the rebuild, which held the second due and then asked for the
    // ageing row the note had written, and the clerk was told the work changed on another
    // workstation), and nothing is lost: both dues settled by the note, the receipt's lines, and
    // every document and ageing row as a recomputation has them.
    void closingsBesideTheRebuildWaitForIt()
    {
        const bool sqlite = db::isSqlite(club());
        int statements = 0;
        for (int after = 1; after == 1 || after <= statements; ++after) {
            init();
            for (int socio = 1; socio <= 2; ++socio)
                run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO) VALUES (:C, 'S')"), {{":C", socio}});
            put({1, "Quota", 1, -10, 30});
            put({1, "Quota", 2, -40, 20});
            put({2, "Quota", 3, -10, 40});
            put({2, "Quota", 4, -50, 25});
            settleOlderTransactions();
            rebuildAllAgeing(club(), kRebuildToday);
            // Days left stale on the documents the next run writes: all but the first.
            run(QStringLiteral("UPDATE CLB_CLICOBMAS SET NRDIAS = NRDIAS + 3 WHERE DOCNRO > 1"));
            const QVariant rebuilding = sqlite ? QVariant() : val(QStringLiteral("SELECT pg_backend_pid()"));

            std::atomic<int> finished{0};
            std::unique_ptr<test::Beside> noteSide, receiptSide;
            int last = 0;
            bool ranAgain = false;
            const auto progress = [&](int done, int total) {
                statements = total;
                ranAgain = ranAgain || (done > 0 && done <= last);
                last = done;
                if (done != after || noteSide)
                    return;
                noteSide = std::make_unique<test::Beside>(QStringLiteral("note_workstation"), [&](test::Workstation &w) {
                    NewDocument n;
                    n.socio = 1;
                    n.datemi = kRebuildToday;
                    n.valdoc = Money4::fromDouble(50);
                    Accounts(w.conn, kRebuildToday).addCreditNote(n, {{1, QStringLiteral("Quota"), 1}, {1, QStringLiteral("Quota"), 2}});
                    ++finished;
                });
                receiptSide = std::make_unique<test::Beside>(QStringLiteral("receipt_workstation"), [&](test::Workstation &w) {
                    db::Transaction tx(w.conn);
                    Payment p;
                    p.valpag = Money4::fromDouble(15);
                    p.recibo = 1;
                    p.datpag = kRebuildToday;
                    p.tipopag = QStringLiteral("N");
                    Accounts(w.conn, kRebuildToday).pay({{{2, QStringLiteral("Quota"), 3}, p}, {{2, QStringLiteral("Quota"), 4}, p}});
                    tx.commit();
                    ++finished;
                });
                // Until both have written or wait for the rebuild's locks (on SQLite for its
                // transaction: a moment).
                std::optional<test::OtherConnection> watcher;
                if (!sqlite)
                    watcher.emplace(QStringLiteral("rebuild_watcher"));
                const QDeadlineTimer limit(sqlite ? 200 : 10000);
                while (finished < 2 && !limit.hasExpired()) {
                    if (watcher && finished + db::scalar(*watcher, QStringLiteral("SELECT COUNT(DISTINCT pid) FROM pg_locks WHERE NOT granted "
                                                                                  "AND CAST(:P AS INTEGER) = ANY(pg_blocking_pids(pid))"),
                                                         {{QStringLiteral(":P"), rebuilding}})
                                                  .toInt()
                                       >= 2)
                        break;
                    QThread::msleep(5);
                }
            };
            rebuildAllAgeing(club(), kRebuildToday, progress);
            QVERIFY(noteSide && receiptSide);
            const QStringList errors = noteSide->finish() + receiptSide->finish();
            const QString where = QStringLiteral("after statement %1 of %2").arg(after).arg(statements);
            QVERIFY2(errors.isEmpty(), qPrintable(where + QStringLiteral(": ") + errors.join(QLatin1Char(' '))));
            QVERIFY2(!ranAgain, qPrintable(where + QStringLiteral(": the rebuild was broken off and ran again")));
            QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE SOCIONRO = 1 AND TIPDOC = 'Quota' AND TOTPAG = 'S' AND NOTACRED <> 0")).toInt(), 2);
            QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBDET WHERE SOCIONRO = 2")).toInt(), 2);
            QVERIFY2(ageingText(1) == QStringLiteral("zeros"), qPrintable(where + QStringLiteral(": ") + ageingText(1)));
            QVERIFY2(ageingText(2) == QStringLiteral("DEB30=25 DEB3060=10"), qPrintable(where + QStringLiteral(": ") + ageingText(2)));
            const QString diff = differences(recompute(kRebuildToday));
            QVERIFY2(diff.isEmpty(), qPrintable(where + QStringLiteral(":\n") + diff));
        }
    }

    // Another workstation changes a document's value alone (none of what the rebuild works out)
    // while the rebuild runs on the next day, after each of its statements in turn. Whether the
    // run saw it or not, a second run on the same day leaves every row equal to a recomputation:
    // the run never writes values worked out from the old value over the new one as its own.
    void valueChangedDuringRebuildIsSeen()
    {
        const QDate day = kToday.addDays(1);
        int statements = 0;
        for (int after = 0; after == 0 || after <= statements; ++after) {
            init();
            put({1, "Quota", 1, -10, 100});
            put({2, "Quota", 2, -20, 40});
            rebuildAllAgeing(club(), kToday);
            std::atomic<bool> done{false};
            std::unique_ptr<test::Beside> other;
            const auto progress = [&](int step, int total) {
                statements = total;
                if (step != after || other)
                    return;
                other = std::make_unique<test::Beside>(QStringLiteral("other_workstation"), [&](test::Workstation &w) {
                    db::exec(w.conn, QStringLiteral("UPDATE CLB_CLICOBMAS SET VALDOC = 90 WHERE DOCNRO = 1"));
                    done = true;
                });
                // Until it wrote (or waits for the rebuild's lock on the row: then it goes on after the commit).
                const QDeadlineTimer limit(400);
                while (!done && !limit.hasExpired())
                    QThread::msleep(2);
            };
            rebuildAllAgeing(club(), day, progress);
            QVERIFY(other);
            const QStringList errors = other->finish();
            const QString where = QStringLiteral("after statement %1 of %2").arg(after).arg(statements);
            QVERIFY2(errors.isEmpty(), qPrintable(where + QStringLiteral(": ") + errors.join(QLatin1Char(' '))));
            rebuildAllAgeing(club(), day);
            const QString diff = differences(recompute(day));
            QVERIFY2(diff.isEmpty(), qPrintable(where + QStringLiteral(":\n") + diff));
            QVERIFY2(docText(1, "Quota", 1) == QStringLiteral("0 90 90 N 11"), qPrintable(where + QStringLiteral(": ") + docText(1, "Quota", 1)));
        }
    }

    // A generated run of account operations (charges, payments in part and in full, post-dated
    // ones, receipts closed and dated back with cheques due before the working date, credit notes
    // that cancel documents, their deletion, receipts taken back and deleted, resignations, and
    // the account maintenance's documents of every kind typed, altered and deleted, a credit note
    // that settled documents refused for alteration) over days that move forward by one or by
    // many. After every operation the documents and ageing rows equal what the rebuild makes of
    // the same data, and three ways agree: the rows as the operations left them, as the rebuild
    // of each member in turn leaves them, and as the rebuild of every member does; at the end of each
    // day values are left stale by hand, and after the day's rebuild the documents and ageing rows
    // equal a recomputation from the payment lines; the rebuild writes exactly the rows whose
    // values change, and a second run on the same day writes none.
    void generatedRunMatchesRecomputation()
    {
        for (int socio = 1; socio <= 6; ++socio)
            run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, ACTIVO) VALUES (:C, 'S', 'S')"), {{":C", socio}});
        run(QStringLiteral("INSERT INTO BANCOS (CODIGO, NOME, SIGLA, SALDO_RECON) VALUES (1, 'Banco Um', 'BUM', 0)"));
        rebuildAllAgeing(club(), kRebuildToday);   // every member of the file with his row, as the rebuild leaves them
        QRandomGenerator rng(20240615);
        QDate day = kRebuildToday;
        int recibo = 0;
        QList<int> receipts, closedReceipts;   // paid by the account rules alone; closed by the receipt rules
        const auto pick = [&](const QString &sql) {   // a random row of the query, or none
            QSqlQuery q = db::exec(club(), sql);
            QList<DocumentKey> keys;
            while (q.next())
                keys << DocumentKey{q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt()};
            return keys.isEmpty() ? std::optional<DocumentKey>() : std::optional<DocumentKey>(keys[rng.bounded(int(keys.size()))]);
        };
        const auto cents = [&](int low, int high) { return rng.bounded(low, high) / 100.0; };
        const auto openOf = [&](const DocumentKey &k) {
            return val(QStringLiteral("SELECT VALAPAGAR FROM CLB_CLICOBMAS WHERE SOCIONRO = :S AND TIPDOC = :T AND DOCNRO = :N"),
                       {{":S", k.socio}, {":T", k.tipdoc}, {":N", k.docnro}}).toDouble();
        };
        // All of what is open, or a part of it.
        const auto partOf = [&](double open) { return rng.bounded(2) ? open : std::max(0.01, std::floor(open * rng.bounded(1, 100)) / 100.0); };
        const QString openCharges = QStringLiteral("SELECT SOCIONRO, TIPDOC, DOCNRO FROM CLB_CLICOBMAS WHERE TOTPAG = 'N' AND DEBCRE = 'D' "
                                                   "ORDER BY SOCIONRO, TIPDOC, DOCNRO");
        static const char *const operations[] = {"charge", "payment", "credit note", "typed document", "credit note deleted",
                                                 "receipt taken back", "receipt dated back", "receipt deleted", "resignation",
                                                 "document altered", "document deleted"};
        // The members with an ageing row or a document: each one's own rebuild.
        const auto members = [] {
            QList<int> out;
            QSqlQuery q = db::exec(club(), QStringLiteral("SELECT CODIGO FROM CLB_CLIVALCOB UNION SELECT SOCIONRO FROM CLB_CLICOBMAS"));
            while (q.next())
                out << q.value(0).toInt();
            return out;
        };
        // A document of the account maintenance's list of the member, or none.
        const auto listed = [&](int socio) {
            const QList<UnpaidDocument> list = unpaidDocuments(club(), socio);
            return list.isEmpty() ? std::optional<UnpaidDocument>() : std::optional<UnpaidDocument>(list[rng.bounded(int(list.size()))]);
        };
        for (int step = 0; step < 14; ++step) {
            session::setDataTrabalho(day);
            Accounts a(club(), day);
            for (int op = 0; op < 8; ++op) {
                const int socio = rng.bounded(1, 7);
                const int operation = std::array{0, 0, 1, 1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 9, 9, 9, 10}[rng.bounded(17)];
                // An operation the rules refuse leaves the accounts as they were.
                try {
                    switch (operation) {
                    case 0: {
                        NewDocument d;
                        d.socio = socio;
                        d.kind = rng.bounded(3) ? Kind::Quota : Kind::PenalQuota;
                        d.datemi = day;
                        d.datvenc = day.addDays(rng.bounded(-200, 40));
                        d.valdoc = Money4::fromDouble(cents(100, 9000));
                        a.addDocument(d);
                        break;
                    }
                    case 1: {   // a payment, in part or in full, sometimes post-dated
                        const auto k = pick(openCharges);
                        if (!k)
                            break;
                        Payment p;
                        p.valpag = Money4::fromDouble(partOf(openOf(*k)));
                        p.recibo = ++recibo;
                        p.datpag = day;
                        p.tipopag = rng.bounded(3) ? QStringLiteral("N") : QStringLiteral("P");
                        p.matures = day.addDays(rng.bounded(0, 20));
                        a.pay(*k, p);
                        run(QStringLiteral("INSERT INTO CLB_CLICOBREC (RECIBO, SOCIONRO, DATEMI, VALTOT, TIPOPAG, DATVENCLIQ, TIPDOCLIQ) VALUES (:R, :S, :E, :V, :P, :L, 1)"),
                            {{":R", recibo}, {":S", k->socio}, {":E", day}, {":V", p.valpag.toDouble()}, {":P", p.tipopag}, {":L", *p.matures}});
                        receipts << recibo;
                        break;
                    }
                    case 2: {   // a credit note cancelling an open charge
                        const auto k = pick(openCharges);
                        if (!k)
                            break;
                        NewDocument note;
                        note.socio = k->socio;
                        note.kind = Kind::NotaCredito;
                        note.datemi = day;
                        note.datvenc = day;
                        note.valdoc = Money4::fromDouble(val(QStringLiteral("SELECT VALDOC FROM CLB_CLICOBMAS WHERE SOCIONRO = :S AND TIPDOC = :T AND DOCNRO = :N"),
                                          {{":S", k->socio}, {":T", k->tipdoc}, {":N", k->docnro}}).toDouble());
                        a.addCreditNote(note, {*k});
                        break;
                    }
                    case 3: {   // a document of any kind typed in the account maintenance
                        ManualDocument typed;
                        typed.socio = socio;
                        typed.kind = std::array{Kind::Quota, Kind::Joia, Kind::PenalQuota, Kind::PenalJoia, Kind::NotaCredito,
                                                Kind::NotaCredito}[rng.bounded(6)];
                        typed.datemi = day;
                        typed.datvenc = typed.kind == Kind::NotaCredito ? day : day.addDays(rng.bounded(-200, 40));
                        typed.valdoc = Money4::fromDouble(cents(100, 3000));
                        Maintenance(club(), day).insert(typed);
                        break;
                    }
                    case 4: {   // a credit note deleted
                        const auto k = pick(QStringLiteral("SELECT SOCIONRO, TIPDOC, DOCNRO FROM CLB_CLICOBMAS M WHERE TIPDOC = 'N/Crédito' AND EXISTS "
                                                           "(SELECT 1 FROM CLB_CLICOBMAS C WHERE C.NOTACRED = M.DOCNRO AND C.SOCIONRO = M.SOCIONRO) "
                                                           "ORDER BY SOCIONRO, DOCNRO"));
                        if (k)
                            a.deleteCreditNote(k->socio, k->docnro);
                        break;
                    }
                    case 5:   // a receipt taken back
                        if (!receipts.isEmpty()) {
                            // The row goes first, as a receipt's deletion does: the ageing row is rebuilt without it.
                            const int r = receipts.takeAt(rng.bounded(int(receipts.size())));
                            run(QStringLiteral("DELETE FROM CLB_CLICOBREC WHERE RECIBO = :R"), {{":R", r}});
                            a.undoReceiptPayments(r);
                        }
                        break;
                    case 6: {   // a receipt dated back, its cheque (post-dated or not) due before or after the working date
                        const auto k = pick(openCharges);
                        if (!k)
                            break;
                        Receipt r;
                        r.recibo = nextReceiptNumber(club(), day.year());
                        r.socio = k->socio;
                        r.datemi = day.addDays(-rng.bounded(0, 40));
                        r.tipo.codigo = rng.bounded(2) ? 2 : 1;
                        r.tipo.tipopag = r.tipo.codigo == 2 ? QStringLiteral("P") : QStringLiteral("C");
                        r.nrochq = QStringLiteral("123");
                        r.datdocliq = r.datemi;
                        r.datvencliq = r.datemi.addDays(rng.bounded(0, 60));
                        r.banco = 1;
                        r.valtot = Money4::fromDouble(partOf(openOf(*k)));
                        r.payments = {{*k, r.valtot}};
                        Receipts rs(club(), day, false);
                        rs.start(r.recibo, r.socio, r.datemi, r.valtot);
                        rs.close(r);
                        closedReceipts << r.recibo;
                        break;
                    }
                    case 7:   // a closed receipt deleted
                        if (!closedReceipts.isEmpty())
                            QVERIFY(Receipts(club(), day, false).remove(closedReceipts.takeAt(rng.bounded(int(closedReceipts.size())))).isEmpty());
                        break;
                    case 9: {   // a document the maintenance lists altered: its value and due date, or kept as they are
                        // One in three a credit note that settled documents, when a member's list has one.
                        std::optional<UnpaidDocument> u = listed(socio);
                        if (rng.bounded(3) == 0) {
                            QList<UnpaidDocument> notes;
                            for (int m = 1; m <= 6; ++m)
                                for (const UnpaidDocument &d : unpaidDocuments(club(), m))
                                    if (d.settlesDocuments)
                                        notes << d;
                            if (!notes.isEmpty())
                                u = notes[rng.bounded(int(notes.size()))];
                        }
                        if (!u)
                            break;
                        ManualDocument m;
                        m.socio = u->key.socio;
                        m.kind = kindFromText(u->key.tipdoc).value_or(Kind::Quota);
                        m.datemi = u->datemi;
                        const bool same = rng.bounded(2);
                        m.datvenc = same ? u->datvenc : std::max(u->datemi, day.addDays(rng.bounded(-150, 40)));
                        m.valdoc = same ? u->valdoc : Money4::fromDouble(cents(100, 9000));
                        m.prest1 = u->prest1;
                        m.prest2 = u->prest2;
                        m.observ = u->observ;
                        bool refused = false;
                        try {
                            Maintenance(club(), day).alter(u->key, {u->datvenc, u->valdoc}, m);
                        } catch (const AccountError &e) {
                            refused = e.kind == AccountError::Settled;
                        }
                        // A credit note that settled documents is refused, every other document altered.
                        QVERIFY2(refused == u->settlesDocuments,
                                 qPrintable(QStringLiteral("step %1, %2 %3 %4").arg(step).arg(u->key.tipdoc).arg(u->key.docnro).arg(refused)));
                        break;
                    }
                    case 10: {   // a document the maintenance lists deleted (a credit note reopens what it settled)
                        if (const auto u = listed(socio))
                            Maintenance(club(), day).remove(u->key);
                        break;
                    }
                    default: {   // a resignation settling the account with a credit note, then readmitted
                        members::Resignation::Request req;
                        req.socio = socio;
                        req.date = day;
                        req.forma = QStringLiteral("Carta");
                        req.justif = {QStringLiteral("Mudou de terra")};
                        req.creditNote = true;
                        members::WorkContext ctx;
                        ctx.user = QStringLiteral("TESTE");
                        ctx.workingDate = day;
                        ctx.now = QDateTime(day, QTime(10, 0));
                        QVERIFY(members::Resignation::resign(club(), req, ctx).ok);
                        run(QStringLiteral("UPDATE CLB_SOCIOS SET ACTIVO = 'S' WHERE CODIGO = :C"), {{":C", socio}});
                        break;
                    }
                    }
                } catch (const AccountError &) {
                }
                const QString where = QStringLiteral("step %1, operation %2 (%3), %4:\n")
                                          .arg(step).arg(op).arg(QLatin1String(operations[operation]), day.toString(Qt::ISODate));
                const QString diff = differences(recompute(day));
                QVERIFY2(diff.isEmpty(), qPrintable(where + diff));
                const QStringList off = rz::test::amountsOffScale();
                QVERIFY2(off.isEmpty(), qPrintable(where + off.join(QLatin1Char('\n'))));
                const QStringList rows = rebuiltRows();
                const QString threeWays =
                    rowsDiffer(QStringLiteral("each member's rebuild"), rowsRebuiltBy([&] {
                                   for (const int m : members())
                                       Accounts(club(), day).rebuild(m);
                               }),
                               rows)
                    + rowsDiffer(QStringLiteral("every member's rebuild"), rowsRebuiltBy([&] { rebuildAllAgeing(club(), day); }), rows);
                QVERIFY2(threeWays.isEmpty(), qPrintable(where + threeWays));
            }
            // Values left stale: days, open amount, payment count or paid flag.
            for (int n = rng.bounded(3); n > 0; --n) {
                const auto k = pick(QStringLiteral("SELECT SOCIONRO, TIPDOC, DOCNRO FROM CLB_CLICOBMAS ORDER BY SOCIONRO, TIPDOC, DOCNRO"));
                if (!k)
                    break;
                static const char *const stale[] = {"NRDIAS = NRDIAS + 3", "VALAPAGAR = VALAPAGAR + 1, SVALAPAGAR = SVALAPAGAR - 1",
                                                    "NROPAG = NROPAG + 1", "TOTPAG = 'S'"};
                run(QStringLiteral("UPDATE CLB_CLICOBMAS SET %1 WHERE SOCIONRO = :S AND TIPDOC = :T AND DOCNRO = :N")
                        .arg(QLatin1String(stale[rng.bounded(4)])),
                    {{":S", k->socio}, {":T", k->tipdoc}, {":N", k->docnro}});
            }
            // The next day, or a jump that moves amounts across buckets.
            day = day.addDays(rng.bounded(3) ? 1 : rng.bounded(20, 70));
            // The rebuild in a transaction of its own (as the screen runs it: on PostgreSQL it checks
            // what was written since its last such run) on every other day, else in the caller's.
            const bool own = step % 2 == 1;
            const Recomputed want = recompute(day);
            const int written = rowsWritten([&] { rebuildAllAgeing(club(), day); }, own);
            const QString diff = differences(want);
            QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("step %1, %2:\n%3").arg(step).arg(day.toString(Qt::ISODate), diff)));
            QVERIFY2(written == want.changed, qPrintable(QStringLiteral("step %1: %2 rows written, %3 change").arg(step).arg(written).arg(want.changed)));
            QCOMPARE(rowsWritten([&] { rebuildAllAgeing(club(), day); }, !own), 0);
        }
    }
};

RZ_TEST_GUILESS_MAIN(tst_ageing_rebuild, TstAgeingRebuild)
#include "tst_ageing_rebuild.moc"
