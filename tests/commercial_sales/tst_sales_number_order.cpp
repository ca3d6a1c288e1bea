// Sales numbering and the date order: numbers proposed and accepted, abandoned numbers, the year of
// the numbering, series of older data, a proposal moved by another workstation, refusals, deletion,
// two workstations numbering and posting at once, the documents a stopped workstation left open and
// an annulled number keeping the date order.
#include <QMutex>
#include <QSqlRecord>
#include <QTest>
#include <atomic>

#include "tests/commercial_sales/sales_rules_fixture.h"
#include "tests/support/test_classes.h"

using namespace sales_rules_fixture;

class TstSalesNumberOrder : public QObject, SalesRulesCase {
    Q_OBJECT

private slots:
    void initTestCase() { startCase(); }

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

    // A first closing checks the date order again, as the date field does. Workstation B dates
    // and closes 201100001 on 20/06 while A has 201100002 open at its provisional 15/06 (its date
    // field never left): A's closing is refused with the date field's message, nothing written;
    // dated 20/06 it closes. Then, at once, B dates a lower number a day after the provisional
    // date while A closes the next number at it: whichever comes second is refused.
    void closingKeepsTheDateOrder()
    {
        run("INSERT INTO PARGER (ANO) VALUES ('2011')");
        const QDate d15(2011, 6, 15), d20(2011, 6, 20);
        const int serie = 31;
        const auto numbered = [&](const QSqlDatabase &conn, const QDate &provisional) {
            SalesNumbering n(conn, "2011");
            const AcceptResult r = n.accept("1", serie, n.propose("1", serie).docnro, provisional);
            if (!r.ok())
                throw SalesError(r.message);
            db::exec(conn, "UPDATE FACMOVIM SET CLINRO = 1, CLINOM = 'CAFE CENTRAL', CNDPGT = 1, ISEIVA = 'N', CODPRC = '1'" + keyWhere(r.key));
            return r.key;
        };
        const auto header = [](const DocKey &k) {
            QSqlQuery q = db::exec(db::club(), "SELECT * FROM FACMOVIM" + keyWhere(k));
            QVariantList values;
            if (q.next())
                for (int i = 0; i < q.record().count(); ++i)
                    values << q.value(i);
            return values;
        };
        QList<DocKey> posted;
        {
            const test::OtherConnection b(QStringLiteral("SALES_CLOSE_B"));
            const SalesSettings atB = readSalesSettings(b, "2010");
            const DocKey lower = numbered(b, d15), higher = numbered(db::club(), d15);
            posted << higher << lower;
            QCOMPARE(higher.docnro, lower.docnro + 1);
            SalesNumbering(b, "2011").setDate(lower, d20, nullptr);
            SalesLines(b, atB, "RUI").save(lower, article("S1", 1, 10));
            QVERIFY(SalesClosing(b, atB, kToday, "RUI").close({lower}).posted);
            saveLine(higher, article("S1", 1, 10));
            const QVariantList before = header(higher);
            SalesClosing mine(db::club(), salesSettings(), kToday, "ANA");
            try {
                mine.close({higher, true});
                QFAIL("closed");
            } catch (const SalesError &e) {
                QCOMPARE(e.message, SalesNumbering::dateOrderMessage());
            }
            QCOMPARE(header(higher), before);
            QCOMPARE(val("SELECT COUNT(*) FROM CLICOBMAS WHERE SERIE = :S AND DOCNRO = :D", {{":S", serie}, {":D", higher.docnro}}).toInt(), 0);
            SalesNumbering(db::club(), "2011").setDate(higher, d20, nullptr);
            QVERIFY(mine.close({higher}).posted);
        }

        // At once, round after round a day later: the number left open afterwards is given back
        // as the screen's cancel does (annulled in its place, or gone as the series' last).
        for (int round = 0; round < 4; ++round) {
            const QDate provisional = d20.addDays(1 + 2 * round), later = provisional.addDays(1);
            const DocKey lower = numbered(db::club(), provisional), higher = numbered(db::club(), provisional);
            std::atomic<int> through{0};
            QStringList refusals;
            QMutex guard;
            const test::AtOnce r = test::atOnce(2, QStringLiteral("CLOSEORDER"), [&](test::Workstation &w) {
                w.attempt([&] {
                    try {
                        if (w.n == 1)
                            SalesNumbering(w.conn, "2011").setDate(lower, later, nullptr);
                        else if (SalesClosing(w.conn, readSalesSettings(w.conn, "2010"), kToday, w.name).close({higher, true}).status
                                 != CloseResult::Status::Closed)
                            throw SalesError("not closed");
                        ++through;
                    } catch (const SalesError &e) {
                        const QMutexLocker lock(&guard);
                        refusals << e.message;
                    }
                });
            });
            QVERIFY2(r.errors.isEmpty(), qPrintable(r.errors.join('\n')));
            QCOMPARE(through.load(), 1);
            QCOMPARE(refusals, QStringList{SalesNumbering::dateOrderMessage()});
            SalesNumbering n(db::club(), "2011");
            n.abandon(higher, "ANA");
            n.abandon(lower, "ANA");
        }
        QList<QDate> dates;
        QSqlQuery q = db::exec(db::club(), "SELECT DATEMI FROM FACMOVIM WHERE TIPDOC = '1' AND SERIE = :S ORDER BY DOCNRO", {{":S", serie}});
        while (q.next())
            dates << q.value(0).toDate();
        q.finish();
        QVERIFY(dates.size() >= 2);
        QVERIFY2(std::is_sorted(dates.cbegin(), dates.cend()), qPrintable(QDebug::toString(dates)));
        // The two posted ones off the customer's account, then the series.
        SalesClosing office(db::club(), salesSettings(), kToday, "ANA");
        for (const DocKey &k : posted)
            QVERIFY(office.remove(k, *readStamp(db::club(), k), true).ok());
        QCOMPARE(val("SELECT COUNT(*) FROM CLICOBMAS WHERE SERIE = :S", {{":S", serie}}).toInt(), 0);
        dropSeries(serie);
        run("DELETE FROM PARGER WHERE ANO = '2011'");
    }
};

RZ_TEST_CLASS(tst_sales_rules, TstSalesNumberOrder)
#include "tst_sales_number_order.moc"
