// Sales numbers as offices keep them, on two workstations: the date order of a series whatever
// the state of its neighbours, series carried over without the year in front, the running
// sequence of a series after numbers typed ahead, into holes and given back, and the totals a
// document shows while it is entered against the ones its close stores.
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTest>

#include "commercial/sales/rules/documents/closing.h"
#include "commercial/sales/rules/documents/lines.h"
#include "commercial/sales/rules/entry/entry_lookups.h"
#include "commercial/sales/rules/entry/numbering.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/core/sql_values.h"
#include "tests/support/amounts_off_scale.h"
#include "tests/support/sales_fixture.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"

using namespace rz;
using namespace rz::commercial::sales;

namespace {

const QDate kNumberingToday(2010, 6, 30);

using test::sales::run;
using test::sales::val;

void dropNumberSeries(int serie)
{
    for (const char *table : {"FACMOVDET", "FACMOVIMIVADET", "FACMOVIM"})
        run(QStringLiteral("DELETE FROM %1 WHERE SERIE = :S").arg(QLatin1String(table)), {{":S", serie}});
}

// The proposal accepted as shown, as the screen does while other workstations move the series.
AcceptResult takeProposal(SalesNumbering &n, int serie, const QDate &provisional = kNumberingToday)
{
    AcceptResult r;
    r.status = AcceptResult::Status::Refused;
    for (int attempt = 0; attempt < 50 && !r.ok(); ++attempt) {
        const int shown = n.propose("1", serie).docnro;
        r = n.accept("1", serie, shown, provisional, shown);
    }
    return r;
}

// The series' rows in the order of their numbers: number, sequence and date.
struct SeriesRow {
    int docnro, seq;
    QDate datemi;
};
QList<SeriesRow> seriesRows(int serie)
{
    QList<SeriesRow> out;
    QSqlQuery q = db::exec(db::club(), "SELECT DOCNRO, SEQ_SERIE, DATEMI FROM FACMOVIM WHERE TIPDOC = '1' AND SERIE = :S ORDER BY DOCNRO",
                           {{":S", serie}});
    while (q.next())
        out << SeriesRow{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toDate()};
    return out;
}

// The sequence of the series follows the numbers with no gap: 1, 2, 3 ... in number order.
QString sequenceFault(int serie)
{
    const QList<SeriesRow> rows = seriesRows(serie);
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].seq != i + 1)
            return QStringLiteral("number %1 has sequence %2, expected %3").arg(rows[i].docnro).arg(rows[i].seq).arg(i + 1);
    return {};
}

// The dates of the series never go back as the numbers go up.
QString dateOrderFault(int serie)
{
    const QList<SeriesRow> rows = seriesRows(serie);
    for (int i = 1; i < rows.size(); ++i)
        if (rows[i].datemi < rows[i - 1].datemi)
            return QStringLiteral("%1 dated %2 after %3 dated %4")
                .arg(rows[i].docnro)
                .arg(rows[i].datemi.toString(Qt::ISODate))
                .arg(rows[i - 1].docnro)
                .arg(rows[i - 1].datemi.toString(Qt::ISODate));
    return {};
}

} // namespace

class TstSalesNumbering : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kNumberingToday);
        test::sales::startSession(kNumberingToday);
        test::sales::insertParameters("2010", {});
        test::sales::insertDocumentTypes(true);
        test::sales::insertPaymentCondition();
        test::sales::insertVatRates(2);
        test::sales::insertCustomer(false);
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA, PRECO1, PMCUSTO, CUSTOPADRAO, PULENTRA, "
            "EXIQTD, EXIVAL) VALUES ('M1', 'MERCADORIA', '2', 'F', 1, 1, 0, 0, 0, 0, 0)");
    }

    // Two workstations, one series: a document numbered and dated but without a line yet holds
    // its date against the other's, both ways, and whatever the order the two are dated in.
    void dateOrderOfNumbersWithoutLines()
    {
        {
            const test::OtherConnection other(QStringLiteral("NUMBERING_B"));
            SalesNumbering a(db::club(), "2010"), b(other, "2010");
            // A dates the lower number first; B's higher number is refused an earlier date.
            // Headers numbered with an early provisional date, so that only the dates typed count.
            const QDate early(2010, 6, 1);
            const AcceptResult a1 = takeProposal(a, 31, early);
            a.setDate(a1.key, QDate(2010, 6, 17), nullptr);
            const AcceptResult b2 = takeProposal(b, 31, early);
            QCOMPARE(b2.key.docnro, a1.key.docnro + 1);
            QCOMPARE(b.checkDate(b2.key, QDate(2010, 6, 14)), SalesNumbering::dateOrderMessage());
            QVERIFY_THROWS_EXCEPTION(SalesError, b.setDate(b2.key, QDate(2010, 6, 14), nullptr));
            b.setDate(b2.key, QDate(2010, 6, 17), nullptr);
            // B dates its higher number first; A's lower number is refused a later date.
            const AcceptResult a3 = takeProposal(a, 31, early);
            const AcceptResult b4 = takeProposal(b, 31, early);
            b.setDate(b4.key, QDate(2010, 6, 20), nullptr);
            QCOMPARE(a.checkDate(a3.key, QDate(2010, 6, 25)), SalesNumbering::dateOrderMessage());
            a.setDate(a3.key, QDate(2010, 6, 19), nullptr);
            QCOMPARE(dateOrderFault(31), QString());
        }
        dropNumberSeries(31);
    }

    // Three workstations numbering and dating one series at once, each date picked at random and
    // another tried when refused, some documents abandoned: the dates follow the numbers.
    void datesFollowTheNumbersAtOnce()
    {
        const test::AtOnce done = test::atOnce(3, "DATING", [](test::Workstation &w) {
            SalesNumbering n(w.conn, "2010");
            QRandomGenerator rnd(quint32(w.n * 7919));
            for (int i = 0; i < 8; ++i) {
                const AcceptResult r = takeProposal(n, 32, QDate(2010, 6, 1));
                if (!r.ok())
                    throw SalesError(r.message);
                bool dated = false;
                for (int attempt = 0; attempt < 40 && !dated; ++attempt) {
                    try {
                        n.setDate(r.key, QDate(2010, 6, 1 + int(rnd.bounded(30))), nullptr);
                        dated = true;
                    } catch (const SalesError &) {
                    }
                }
                if (!dated || i % 5 == 4)
                    n.abandon(r.key, "ANA");
            }
        });
        QVERIFY2(done.errors.isEmpty(), qPrintable(done.errors.join('\n')));
        QVERIFY(seriesRows(32).size() > 10);
        QCOMPARE(dateOrderFault(32), QString());
        QCOMPARE(sequenceFault(32), QString());
        dropNumberSeries(32);
    }

    // Series as an office numbers them: carried over without the year in front, or with it. The
    // proposal is the year's highest + 1 with the sequence after the year's; the year's first
    // number where the year has none; a free number typed is taken, one the column cannot hold is
    // refused.
    void seriesCarriedOver_data()
    {
        QTest::addColumn<QList<int>>("held");       // numbers stamped 2010, sequence 1, 2 ...
        QTest::addColumn<QList<int>>("elsewhere");  // numbers of the series stamped 2009 or 2011
        QTest::addColumn<int>("proposal");
        QTest::addColumn<int>("seq");
        QTest::addColumn<int>("typed");
        QList<int> carried, older, later;
        for (int i = 1; i <= 120; ++i)
            carried << i;
        for (int i = 1; i <= 50; ++i)
            older << i;
        for (int i = 121; i <= 125; ++i)
            later << i;
        QTest::newRow("carried over 1-120") << carried << QList<int>{} << 121 << 121 << 200;
        QTest::newRow("typed after the proposal") << carried << QList<int>{} << 121 << 121 << 121;
        QTest::newRow("year without numbers") << QList<int>{} << older << 201000001 << 1 << 51;
        QTest::newRow("next year carried on") << carried << later << 126 << 121 << 130;
        QTest::newRow("with the year in front") << QList<int>{201000001, 201000002} << older << 201000003 << 3 << 201000050;
        QTest::newRow("largest the column holds") << QList<int>{201000001} << QList<int>{} << 201000002 << 2 << 2147483647;
    }
    void seriesCarriedOver()
    {
        QFETCH(QList<int>, held);
        QFETCH(QList<int>, elsewhere);
        QFETCH(int, proposal);
        QFETCH(int, seq);
        QFETCH(int, typed);
        for (int i = 0; i < held.size(); ++i)
            run("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, SEQ_SERIE, CANC, TIPFAC, ANO, DATEMI) VALUES ('1', 33, :D, :Q, 'N', 'N', '2010', :DT)",
                {{":D", held[i]}, {":Q", i + 1}, {":DT", QDate(2010, 1, 2)}});
        for (int i = 0; i < elsewhere.size(); ++i) {
            const int year = elsewhere[i] > 100 ? 2011 : 2009;
            run("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, SEQ_SERIE, CANC, TIPFAC, ANO, DATEMI) VALUES ('1', 33, :D, :Q, 'N', 'N', :A, :DT)",
                {{":D", elsewhere[i]}, {":Q", i + 1}, {":A", QString::number(year)}, {":DT", QDate(year, 3, 1)}});
        }
        SalesNumbering n(db::club(), "2010");
        const NumberProposal p = n.propose("1", 33);
        QCOMPARE(p.docnro, proposal);
        QCOMPARE(p.seqSerie, seq);
        const AcceptResult r = n.accept("1", 33, typed, kNumberingToday, p.docnro);
        QVERIFY2(r.ok(), qPrintable(r.message));
        QCOMPARE(r.key.docnro, typed);
        QCOMPARE(val("SELECT SEQ_SERIE FROM FACMOVIM WHERE TIPDOC = '1' AND SERIE = 33 AND DOCNRO = :D", {{":D", typed}}).toInt(), seq);
        // The header, not stamped before its first line, holds its number: the next proposal is above it.
        if (typed < 2147483647)
            QCOMPARE(n.propose("1", 33).docnro, typed + 1);
        else
            QCOMPARE(n.propose("1", 33).docnro, 0);   // nothing above fits: the user types one
        // Listed by the picker of the year.
        bool listed = false;
        for (const ListedDocument &d : documentsOfYear(db::club(), "1", 33, 2010))
            listed = listed || d.key.docnro == typed;
        QVERIFY(listed);
        // Taken, and beyond the column.
        QCOMPARE(n.accept("1", 33, typed, kNumberingToday).status, AcceptResult::Status::Taken);
        const AcceptResult beyond = n.accept("1", 33, qint64(2147483648), kNumberingToday);
        QCOMPARE(beyond.status, AcceptResult::Status::OutOfRange);
        QCOMPARE(beyond.message, QString("Nº de FACTURA inválido !!!"));
        dropNumberSeries(33);
    }

    // A number typed ahead and given back, a number typed into a hole, proposals, numbers kept
    // annulled, on two workstations: the sequence of the series follows the numbers with no gap
    // after each step. First the case seen: 030 typed, then 029, then 030 given back.
    void sequenceFollowsTheNumbers()
    {
        {
            const test::OtherConnection other(QStringLiteral("NUMBERING_W"));
            SalesNumbering w1(db::club(), "2010"), w3(other, "2010");
            for (int i = 0; i < 28; ++i)
                QVERIFY(takeProposal(w1, 34).ok());
            const AcceptResult typed30 = w3.accept("1", 34, 201000030, kNumberingToday, 201000029);
            QVERIFY(typed30.ok());
            QVERIFY(w1.accept("1", 34, 201000029, kNumberingToday, 201000031).ok());
            QCOMPARE(sequenceFault(34), QString());
            QCOMPARE(w3.abandon(typed30.key, "ANA"), SalesNumbering::Abandoned::Removed);
            QCOMPARE(sequenceFault(34), QString());
            QCOMPARE(w1.propose("1", 34).seqSerie, 30);

            QRandomGenerator rnd(20100630);
            QList<DocKey> open;
            for (int step = 0; step < 60; ++step) {
                SalesNumbering &ws = step % 2 ? w3 : w1;
                const int highest = val("SELECT MAX(DOCNRO) FROM FACMOVIM WHERE TIPDOC = '1' AND SERIE = 34").toInt();
                const int kind = int(rnd.bounded(4));
                AcceptResult r;
                if (kind == 0 && !open.isEmpty()) {
                    ws.abandon(open.takeAt(int(rnd.bounded(open.size()))), "ANA");
                } else if (kind == 1) {
                    r = ws.accept("1", 34, highest + 1 + int(rnd.bounded(3)), kNumberingToday, ws.propose("1", 34).docnro);   // ahead
                } else if (kind == 2) {
                    r = ws.accept("1", 34, highest - int(rnd.bounded(20)), kNumberingToday, ws.propose("1", 34).docnro);   // a hole, or taken
                } else {
                    r = takeProposal(ws, 34);
                }
                if (r.ok())
                    open << r.key;
                QVERIFY2(sequenceFault(34).isEmpty(), qPrintable(QStringLiteral("step %1: ").arg(step) + sequenceFault(34)));
            }
        }
        dropNumberSeries(34);
    }

    // Four workstations at once typing ahead, into holes, taking proposals and giving numbers
    // back: the sequence still follows the numbers with no gap.
    void sequenceAtOnce()
    {
        const test::AtOnce done = test::atOnce(4, "SEQUENCE", [](test::Workstation &w) {
            SalesNumbering n(w.conn, "2010");
            QRandomGenerator rnd(quint32(w.n * 104729));
            QList<DocKey> mine;
            for (int i = 0; i < 15; ++i) {
                const int shown = n.propose("1", 35).docnro;
                const int kind = int(rnd.bounded(4));
                AcceptResult r;
                if (kind == 0 && !mine.isEmpty())
                    n.abandon(mine.takeLast(), "ANA");
                else if (kind == 1)
                    r = n.accept("1", 35, shown + 1 + int(rnd.bounded(2)), kNumberingToday, shown);
                else if (kind == 2)
                    r = n.accept("1", 35, std::max(201000001, shown - 1 - int(rnd.bounded(4))), kNumberingToday, shown);
                else
                    r = takeProposal(n, 35);
                if (r.ok())
                    mine << r.key;
            }
        });
        QVERIFY2(done.errors.isEmpty(), qPrintable(done.errors.join('\n')));
        QVERIFY(seriesRows(35).size() > 10);
        QCOMPARE(sequenceFault(35), QString());
        dropNumberSeries(35);
    }

    // The totals shown while a document is entered are the ones its close stores: after every
    // line added or removed (a generated run), the header and its VAT rows equal a recomputation
    // in whole cents (the VAT of each rate rounded), and the close keeps them. First the case
    // seen: 3 x 15,90 less 10% at 6% and 1 x 1.234,50 at 23%.
    void totalsShownAreTheTotalsStored()
    {
        SalesNumbering n(db::club(), "2010");
        const AcceptResult a = takeProposal(n, 36);
        QVERIFY(a.ok());
        const DocKey k = a.key;
        n.setDate(k, kNumberingToday, nullptr);
        run("UPDATE FACMOVIM SET CLINRO = 1, CLINOM = 'CAFE CENTRAL', CNDPGT = 1, ISEIVA = 'N', CODPRC = '1' WHERE TIPDOC = '1' AND SERIE = 36");
        const SalesSettings settings = readSalesSettings(db::club(), "2010");
        SalesLines lines(db::club(), settings, "ANA");
        // The lines in cents: quantity, price, discount %, VAT code.
        struct Typed {
            int detail, qty;
            qint64 priceCents;
            int discount, codiva;
        };
        QList<Typed> held;
        auto add = [&](int qty, qint64 priceCents, int discount, int codiva) {
            SalesLine l;
            l.artigo = "M1";
            l.designacao = "MERCADORIA";
            l.quantid = qty;
            l.precovenda = Money8::fromDouble(priceCents / 100.0);
            l.prcdesc = discount;
            l.codiva = codiva;
            l.prciva = codiva == 1 ? 23 : 6;
            const SalesLine saved = lines.save(k, l);
            held << Typed{saved.detail, qty, priceCents, discount, codiva};
        };
        // What the header must show: nets in cents, each rate's VAT rounded half away from zero.
        auto expected = [&] {
            QMap<int, qint64> net;
            qint64 gross = 0;
            for (const Typed &t : std::as_const(held)) {
                const qint64 g = t.qty * t.priceCents;
                const qint64 d = (g * t.discount + 50) / 100;
                gross += g;
                net[t.codiva] += g - d;
            }
            qint64 vat = 0, base = 0;
            for (auto it = net.cbegin(); it != net.cend(); ++it) {
                vat += (it.value() * (it.key() == 1 ? 23 : 6) + 50) / 100;
                base += it.value();
            }
            return QList<qint64>{gross, gross - base, vat, base + vat};
        };
        auto shown = [&] {
            const std::optional<ShownTotals> t = shownTotals(db::club(), k);
            return QList<qint64>{qRound64(t->valmerc.toDouble() * 100), qRound64(t->valdesc.toDouble() * 100),
                                 qRound64(t->valiva.toDouble() * 100), qRound64(t->valtot.toDouble() * 100)};
        };
        auto vatRowsInCents = [&] {
            return val("SELECT COUNT(*) FROM FACMOVIMIVADET WHERE TIPDOC = '1' AND SERIE = 36 AND "
                       "ABS(VALTOTIVA * 100 - ROUND(VALTOTIVA * 100)) > 0.0001")
                       .toInt()
                   == 0;
        };
        add(3, 1590, 10, 2);
        add(1, 123450, 0, 1);
        QCOMPARE(shown(), (QList<qint64>{128220, 477, 28652, 156395}));
        QRandomGenerator rnd(156395);
        for (int step = 0; step < 25; ++step) {
            if (held.size() > 2 && rnd.bounded(3) == 0)
                QVERIFY(lines.remove(k, held.takeAt(int(rnd.bounded(held.size()))).detail));
            else
                add(1 + int(rnd.bounded(5)), 1 + qint64(rnd.bounded(50000)), int(rnd.bounded(4)) * 5, 1 + int(rnd.bounded(2)));
            QCOMPARE(shown(), expected());
            QVERIFY(vatRowsInCents());
        }
        const QList<qint64> before = shown();
        const CloseResult closed = SalesClosing(db::club(), settings, kNumberingToday, "ANA").close({k});
        QCOMPARE(closed.status, CloseResult::Status::Closed);
        QCOMPARE(shown(), before);
        const QStringList off = rz::test::amountsOffScale();
        QVERIFY2(off.isEmpty(), rz::test::offScaleReport(off).constData());
        dropNumberSeries(36);
        run("DELETE FROM CLICOBMAS WHERE SERIE = 36");
    }
};

RZ_TEST_MAIN(tst_sales_numbering, TstSalesNumbering)
#include "tst_sales_numbering.moc"
