// Ageing analysis, ageing map, value movements and letter selections on the backend of the run.
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTest>
#include <algorithm>
#include <functional>
#include <tuple>

#include "fixture.h"
#include "map_recomputed.h"
#include "members/accounts/rules/ageing/ageing_analysis.h"
#include "members/accounts/rules/ageing/ageing_map.h"
#include "members/accounts/rules/ageing/rebuild.h"
#include "members/accounts/rules/ageing/value_movements.h"
#include "platform/core/apart.h"
#include "platform/core/session.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"

using namespace rz;
using namespace rz::members::accounts;
using namespace agetest;

Q_DECLARE_METATYPE(rz::members::accounts::MapColumn)

namespace {

// A generated set of member documents and payment lines, and the value movements recomputed from
// it row by row, document by document.
struct GenDoc {
    int socio;
    QString tipdoc;
    int docnro;
    QDate datemi;   // invalid: no emission date
    double valor;
    int notacred = 0;
};
struct GenLine {
    int socio;
    QString tipdoc;
    int docnro;
    QDate datpag;   // invalid: no payment date
    double valor;
};

// The year class of a date: its year less Y, -4 for Y - 4 and before, 2 for Y + 2 and after,
// -9 for no date.
int genClass(const QDate &d, int y)
{
    if (!d.isValid())
        return -9;
    return std::clamp(d.year() - y, -4, 2);
}

MovementCell cellOf(double qtd, double valor)
{
    MovementCell c;
    c.qtd = qtd;
    c.valor = Money8::fromDouble(valor);
    return c;
}

ValueMovements recompute(const QList<GenDoc> &docs, const QList<GenLine> &lines, int y, const QDate &workingDate)
{
    ValueMovements m;
    m.year = y;
    m.openingYear = workingDate.month() == 12 && workingDate.day() == 31 ? y : y + 1;
    auto linesOf = [&](const GenDoc &d) {
        QList<GenLine> out;
        for (const GenLine &l : lines)
            if (l.socio == d.socio && l.tipdoc == d.tipdoc && l.docnro == d.docnro)
                out << l;
        return out;
    };
    auto inY = [y](const QDate &d) { return d.isValid() && d.year() == y; };
    // The share of a credit note of Y given to a document it cancelled (0 when none).
    auto cancelledShare = [&](const GenDoc &d, bool *cancelled) {
        *cancelled = false;
        if (!d.notacred)
            return 0.0;
        for (const GenDoc &n : docs)
            if (n.tipdoc == NC && n.socio == d.socio && n.docnro == d.notacred && inY(n.datemi)) {
                *cancelled = true;
                double all = 0;
                for (const GenDoc &o : docs)
                    if (o.socio == d.socio && o.notacred == d.notacred && o.tipdoc != NC)
                        all += o.valor;
                return all == 0 ? 0.0 : n.valor * d.valor / all;
            }
        return 0.0;
    };
    auto makeBlock = [&](const QString &kind, const QString &penalty) {
        MovementBlock b;
        for (int r = 0; r < kRowPenalties; ++r) {
            const int cls = -r;
            const int openCls = r == 0 ? m.openingYear - y : cls;
            const QDate cutOff = openCls == -4 ? QDate(y - 3, 1, 1) : QDate(y + openCls + 1, 1, 1);
            double oq = 0, ov = 0, lq = 0, lv = 0, cq = 0, cv = 0, xq = 0, xv = 0;
            for (const GenDoc &d : docs) {
                if (d.tipdoc != kind || !d.datemi.isValid())
                    continue;
                const int c = genClass(d.datemi, y);
                if (c == openCls) {
                    oq += 1;
                    ov += d.valor;
                    for (const GenLine &l : linesOf(d))
                        if (l.datpag.isValid() && l.datpag < cutOff)
                            ov -= l.valor;
                }
                if (c != cls)
                    continue;
                if (r == 0) {
                    lq += 1;
                    lv += d.valor;
                }
                for (const GenLine &l : linesOf(d))
                    if (inY(l.datpag)) {
                        cq += 1;
                        cv += l.valor;
                    }
                bool cancelled = false;
                const double share = cancelledShare(d, &cancelled);
                if (cancelled) {
                    xq += 1;
                    xv += share;
                }
            }
            b.cells[r][Opening] = cellOf(std::fabs(ov) < 0.00005 ? 0 : oq, ov);
            b.cells[r][Launched] = cellOf(lq, lv);
            b.cells[r][Collected] = cellOf(cq, cv);
            b.cells[r][Cancelled] = cellOf(xq, xv);
            b.cells[r][Closing] = cellOf(oq * (std::fabs(ov) < 0.00005 ? 0 : 1) + lq - cq - xq, ov + lv - cv - xv);
        }
        double pl = 0, pc = 0, px = 0;
        for (const GenDoc &d : docs)
            if (d.tipdoc == penalty) {
                if (genClass(d.datemi, y) == 0)
                    pl += d.valor;
                bool cancelled = false;
                px += cancelledShare(d, &cancelled);
            }
        for (const GenLine &l : lines)
            if (l.tipdoc == penalty && inY(l.datpag))
                pc += l.valor;
        b.cells[kRowPenalties][Launched] = cellOf(0, pl);
        b.cells[kRowPenalties][Collected] = cellOf(0, pc);
        b.cells[kRowPenalties][Cancelled] = cellOf(0, px);
        b.cells[kRowPenalties][Closing] = cellOf(0, pl - pc - px);
        for (int c = 0; c < kMovementCols; ++c) {
            double qtd = 0, valor = 0;
            for (int r = 0; r < kRowPenalties; ++r) {
                qtd += b.cells[r][c].qtd;
                valor += b.cells[r][c].valor.toDouble();
            }
            if (c != Opening)
                valor += b.cells[kRowPenalties][c].valor.toDouble();
            b.cells[kRowSum][c] = cellOf(qtd, valor);
        }
        return b;
    };
    m.joias = makeBlock(J, PJ);
    m.quotas = makeBlock(Q, PQ);
    return m;
}

// Two reads of the map alike: the same members in the same order, their columns and counts, the
// totals and counts of the map.
bool sameMap(const MapData &a, const MapData &b)
{
    const auto same = [](const MapLine &x, const MapLine &y) {
        return x.codigo == y.codigo && x.nome == y.nome && x.values == y.values && x.counts.counts == y.counts.counts;
    };
    return a.lines.size() == b.lines.size() && std::equal(a.lines.begin(), a.lines.end(), b.lines.begin(), same) &&
           same(a.totals, b.totals) && a.counts.counts == b.counts.counts;
}

// A read given "Parar" while it waits for the database (PostgreSQL: another workstation holds the
// documents locked, the stop asked 300 ms in; SQLite: at the first question): whether the lock was
// taken, whether the read stopped, and how long it took.
struct LockedRead {
    bool locked = true;
    bool stopped = false;
    qint64 ms = 0;
};
LockedRead readStoppedWhileLocked(const std::function<void(const StopAsked &)> &read)
{
    const bool pg = db::backend(club()) == db::Backend::PostgreSQL;
    LockedRead r;
    test::OtherConnection other(QStringLiteral("locker"));
    db::Transaction tx(other);
    if (pg)
        r.locked = QSqlQuery(other.db()).exec(QStringLiteral("LOCK TABLE CLB_CLICOBMAS IN ACCESS EXCLUSIVE MODE"));
    QElapsedTimer t;
    t.start();
    try {
        read([&t, pg] { return !pg || t.elapsed() > 300; });
    } catch (const Stopped &) {
        r.stopped = true;
    }
    r.ms = t.elapsed();
    tx.commit();
    return r;
}

} // namespace

class TestAgeingReportsRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(); }
    void cleanupTestCase() { dbs.reset(); }
    void init() { startCase(); }

    // The rebuild of every member stopped on request after any of its statements: the whole run is
    // rolled back, every document and ageing row as it was; the gauge counted the statements to the
    // last, and the run not stopped changes what the stale rows hold.
    void rebuildStopsWithNothingChanged()
    {
        putStaleAccounts();
        const QStringList tables = {QStringLiteral("CLB_CLICOBMAS"), QStringLiteral("CLB_CLIVALCOB")};
        const QString before = test::tableSnapshot(tables);
        const QDate today(2024, 6, 15);
        int statements = 0;
        rebuildAllAgeing(club(), today, [&](int, int total) { statements = total; }, [] { return false; });
        const QString rebuilt = test::tableSnapshot(tables);
        QVERIFY(rebuilt != before);
        run(QStringLiteral("DELETE FROM CLB_CLIVALCOB"));
        run(QStringLiteral("DELETE FROM CLB_CLICOBMAS"));
        run(QStringLiteral("DELETE FROM CLB_CLICOBDET"));
        run(QStringLiteral("DELETE FROM CLB_SOCIOS"));
        putStaleAccounts();
        QCOMPARE(test::tableSnapshot(tables), before);
        QVERIFY(statements >= 8);
        for (int stopAfter = 0; stopAfter <= statements; ++stopAfter) {
            int done = -1;
            bool stopped = false;
            try {
                rebuildAllAgeing(club(), today, [&](int d, int) { done = d; }, [&] { return done >= stopAfter; });
            } catch (const Stopped &) {
                stopped = true;
            }
            QVERIFY2(stopped, qPrintable(QString::number(stopAfter)));
            QVERIFY(!db::inTransaction(club()));
            QCOMPARE(test::tableSnapshot(tables), before);
        }
        rebuildAllAgeing(club(), today);
        QCOMPARE(test::tableSnapshot(tables), rebuilt);
    }

    // Counts and sums per bucket: NULL and 0 are not counted, opposite amounts cancel in the sum
    // but both count, PREDAT is in "Resp. Total" only, rows of deleted members are ignored.
    void analysisBuckets()
    {
        putMember(1, "Ana Silva");
        putMember(2, "Rui Costa");
        putMember(3, "Eva Lopes");
        putAgeing(1, {0, 10.0, QVariant(), 0, 0, 0, 0, 5.0});
        putAgeing(2, {QVariant(), -10.0, 0, 0, 0, 0, 7.25, 0});
        putAgeing(3, {12.5, 0, 0, 0, 0, 0, 0, QVariant()});
        putAgeing(9, {100.0, 100.0, 0, 0, 0, 0, 0, 100.0});   // no such member

        const AgeingTotals t = ageingTotals(club(), kAllMembersFirst, kAllMembersLast);
        const std::array<int, 8> counts{1, 2, 0, 0, 0, 0, 1, 1};
        const std::array<double, 8> sums{12.5, 0, 0, 0, 0, 0, 7.25, 5.0};
        for (int i = 0; i < kAnalysisBuckets; ++i) {
            QCOMPARE(t.counts[i], counts[i]);
            QCOMPARE(t.sums[i].toDouble(), sums[i]);
        }
        QCOMPARE(t.total().toDouble(), 19.75);
        QCOMPARE(t.respTotal().toDouble(), 24.75);

        const AgeingTotals one = ageingTotals(club(), 1, 1);
        QCOMPARE(one.counts[1], 1);
        QCOMPARE(one.total().toDouble(), 10.0);
        QCOMPARE(one.respTotal().toDouble(), 15.0);
    }

    // A bucket's list: its members, largest responsibility (PREDAT included) first.
    void analysisBucketList()
    {
        putMember(1, "Ana Silva");
        putMember(2, "Rui Costa");
        putMember(3, "Eva Lopes");
        putAgeing(1, {0, 10.0, 0, 0, 0, 0, 0, 5.0});
        putAgeing(2, {0, 20.0, 0, 0, 0, 0, 0, QVariant()});
        putAgeing(3, {3.0, 0, 0, 0, 0, 0, 0, 0});
        QSqlQuery q = db::exec(club(), bucketListSql(1), {{":WSOCIONRO1", 1}, {":WSOCIONRO2", 999999999}});
        QList<QPair<int, double>> got;
        while (q.next())
            got.append({q.value(0).toInt(), q.value(QStringLiteral("RESPTOT")).toDouble()});
        QCOMPARE(got, (QList<QPair<int, double>>{{2, 20.0}, {1, 15.0}}));
        q = QSqlQuery();
        q = db::exec(club(), bucketListSql(7), {{":WSOCIONRO1", 1}, {":WSOCIONRO2", 999999999}});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QVERIFY(!q.next());
    }

    // The account shown: running balance and days on the working date, open documents by due
    // date or the whole history latest first; the stored rows are left as they were.
    void analysisMemberAccount()
    {
        putMember(1, "Ana Silva");
        putDocument(1, Q, 20240001, QDate(2024, 1, 1), 10.0, QDate(2024, 3, 31));
        putDocument(1, Q, 20240002, QDate(2024, 1, 1), 10.0, QDate(2024, 6, 30), 4.5);
        putDocument(1, Q, 20230001, QDate(2023, 1, 1), 8.0, QDate(2023, 3, 31), 0);   // settled
        const QVector<AccountLine> open = memberAccount(club(), 1, false, QDate(2024, 6, 15));
        QCOMPARE(open.size(), 2);
        QCOMPARE(open[0].docnro, 20240001);
        QCOMPARE(open[0].nrdias, 76);
        QCOMPARE(open[0].saldo.toDouble(), 10.0);
        QCOMPARE(open[1].nrdias, -15);
        QCOMPARE(open[1].saldo.toDouble(), 14.5);
        const QVector<AccountLine> all = memberAccount(club(), 1, true, QDate(2024, 6, 15));
        QCOMPARE(all.size(), 3);
        QCOMPARE(all[0].docnro, 20240002);
        QCOMPARE(all[0].saldo.toDouble(), 4.5);
        QCOMPARE(all[2].docnro, 20230001);
        QCOMPARE(all[2].saldo.toDouble(), 14.5);
        QCOMPARE(val("SELECT SUM(SALDO) FROM CLB_CLICOBMAS").toDouble(), 0.0);
        QCOMPARE(val("SELECT SUM(NRDIAS) FROM CLB_CLICOBMAS").toDouble(), 0.0);
    }

    // The ageing map's year columns, counted from the year given (the working date's).
    void mapYearColumns_data()
    {
        QTest::addColumn<QString>("tipdoc");
        QTest::addColumn<QDate>("datvenc");
        QTest::addColumn<MapColumn>("column");
        QTest::addColumn<bool>("counted");
        QTest::newRow("due 31/12 last year") << Q << QDate(2023, 12, 31) << MapColumn::QtUm << true;
        QTest::newRow("due 01/01 four years back") << Q << QDate(2020, 1, 1) << MapColumn::QtAnt << true;
        QTest::newRow("due three years back") << Q << QDate(2021, 12, 31) << MapColumn::QtTres << true;
        QTest::newRow("due two years back") << Q << QDate(2022, 1, 1) << MapColumn::QtDois << true;
        QTest::newRow("due this year") << Q << QDate(2024, 12, 31) << MapColumn::QtAct << true;
        QTest::newRow("due next year") << Q << QDate(2025, 1, 1) << MapColumn::QtMais << false;
        QTest::newRow("joining fee last year") << J << QDate(2023, 1, 1) << MapColumn::JoiaDois << true;
        QTest::newRow("joining fee two years back") << J << QDate(2022, 12, 31) << MapColumn::JoiaAnt << true;
        QTest::newRow("joining fee this year") << J << QDate(2024, 1, 1) << MapColumn::JoiaAct << true;
        QTest::newRow("joining fee later") << J << QDate(2026, 1, 1) << MapColumn::JoiaMais << true;
        QTest::newRow("dues penalty") << PQ << QDate(2019, 5, 5) << MapColumn::Pen << true;
        QTest::newRow("joining-fee penalty") << PJ << QDate(2024, 5, 5) << MapColumn::Pen << true;
    }
    void mapYearColumns()
    {
        QFETCH(QString, tipdoc);
        QFETCH(QDate, datvenc);
        QFETCH(MapColumn, column);
        QFETCH(bool, counted);
        putMember(1, "Ana Silva");
        putMember(2, "Rui Costa");
        putDocument(1, tipdoc, 1, QDate(2019, 1, 1), 12.5, datvenc);
        putDocument(1, Q, 2, QDate(2019, 1, 1), 99.0, datvenc, 0);   // settled: never counts
        const AgeingMap map(1, 999999999, 2024, false);
        const QVector<MapLine> lines = map.members(club());
        QCOMPARE(lines.size(), 1);
        for (int c = 0; c < kMapColumns; ++c) {
            const auto col = MapColumn(c);
            const double expected = col == column || col == MapColumn::Total ? 12.5 : 0.0;
            QVERIFY2(lines[0].value(col).toDouble() == expected, qPrintable(mapColumnName(col)));
            QCOMPARE(map.totals(club()).value(col).toDouble(), expected);
            const int count = col == column && counted ? 1 : 0;
            QVERIFY2(map.counts(club()).count(col) == count, qPrintable(mapColumnName(col)));
        }
    }

    // Members with open documents only, by number or by name; an open credit note lists its
    // member with zeros; the range applies.
    void mapMembers()
    {
        putMember(1, "Zé Alves");
        putMember(2, "Ana Brito");
        putMember(3, "Rita Dias");
        putMember(4, "Sem Contas");
        putDocument(1, Q, 1, QDate(2024, 1, 1), 10.0, QDate(2024, 3, 1));
        putDocument(2, J, 2, QDate(2024, 1, 1), 20.0, QDate(2024, 3, 1));
        run("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, TOTPAG, DEBCRE, SVALAPAGAR, NOTACRED, PENALIDADE) "
            "VALUES (3, 'N/Crédito', 3, :D, :D2, 5, 5, 'N', 'C', -5, 0, 'N')",
            {{":D", QDate(2024, 1, 1)}, {":D2", QDate(2024, 1, 1)}});
        auto numbers = [](const QVector<MapLine> &ls) {
            QList<int> out;
            for (const auto &l : ls)
                out << l.codigo;
            return out;
        };
        QCOMPARE(numbers(AgeingMap(1, 999999999, 2024, false).members(club())), (QList<int>{1, 2, 3}));
        QCOMPARE(numbers(AgeingMap(1, 999999999, 2024, true).members(club())), (QList<int>{2, 3, 1}));
        QCOMPARE(numbers(AgeingMap(2, 3, 2024, false).members(club())), (QList<int>{2, 3}));
        QCOMPARE(AgeingMap(3, 3, 2024, false).members(club())[0].value(MapColumn::Total).toDouble(), 0.0);
        QCOMPARE(AgeingMap(1, 999999999, 2024, false).totals(club()).value(MapColumn::Total).toDouble(), 30.0);
        QCOMPARE(AgeingMap(5, 9, 2024, false).totals(club()).value(MapColumn::Total).toDouble(), 0.0);
    }

    // The printed map (its documents summed member by member, or grouped by the database) equals
    // the map recomputed document by document over a generated club: every kind, open and
    // settled, due in every year around the map's, without a due date, names out of number order,
    // documents of numbers with no member's record (no line), a range, by number and by name.
    void mapEqualsRecomputation()
    {
        QRandomGenerator rnd(20241);
        const QStringList kinds = {Q, J, PQ, PJ, NC};
        const QStringList names = {"Rui", "Ana", "Zé", "Eva", "Luís", "Bia"};
        int docnro = 0;
        for (int m = 1; m <= 24; ++m) {
            if (m % 11 != 0)
                putMember(m, names.at(m % names.size()) + QStringLiteral(" %1").arg(37 - m));
            for (int d = rnd.bounded(5); d > 0; --d) {
                const QString kind = kinds.at(rnd.bounded(kinds.size()));
                const QDate due(2018 + rnd.bounded(9), 1 + rnd.bounded(12), 1 + rnd.bounded(28));
                const double value = (1 + rnd.bounded(20000)) / 100.0;
                putDocument(m, kind, ++docnro, QDate(2018, 1, 1), value, due, rnd.bounded(4) == 0 ? 0 : value);
                if (rnd.bounded(8) == 0)
                    run("UPDATE CLB_CLICOBMAS SET DATVENC = NULL WHERE DOCNRO = :N", {{":N", docnro}});
            }
        }
        QVERIFY(val("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE SOCIONRO IN (11, 22) AND TOTPAG = 'N'").toInt() > 0);
        for (const auto &[first, last, byName] : {std::tuple{1, 999999999, false}, {1, 999999999, true}, {5, 17, false}}) {
            const AgeingMap map(first, last, 2024, byName);
            const MapData data = map.read(club());
            const QMap<int, MapLine> recomputed = agetest::recomputedMap(club(), first, last, 2024);
            int i = 0;
            std::array<Money4, kMapColumns> totals{};
            for (const MapLine &l : data.lines) {
                QVERIFY2(recomputed.contains(l.codigo), qPrintable(QString::number(l.codigo)));
                const MapLine &want = recomputed[l.codigo];
                QCOMPARE(l.nome, want.nome);
                for (int c = 0; c < kMapColumns; ++c) {
                    QVERIFY2(l.values[c] == want.values[c],
                             qPrintable(QStringLiteral("%1 %2").arg(l.codigo).arg(mapColumnName(MapColumn(c)))));
                    totals[c] += want.values[c];
                }
                // By number, the lines in number order; by name, the list's order (below).
                QVERIFY(byName || i == 0 || data.lines.at(i - 1).codigo < l.codigo);
                ++i;
            }
            QCOMPARE(i, recomputed.size());
            QVERIFY(i > 0);
            // The screen's list: the same members in the same order.
            QSqlQuery listed = db::exec(club(), map.membersSql(), map.params());
            for (i = 0; listed.next(); ++i) {
                QVERIFY(i < data.lines.size());
                QCOMPARE(listed.value(0).toInt(), data.lines.at(i).codigo);
                QCOMPARE(listed.value(1).toString(), data.lines.at(i).nome);
            }
            QCOMPARE(i, data.lines.size());
            for (int c = 0; c < kMapColumns; ++c)
                QCOMPARE(data.totals.values[c], totals[c]);
            // The screen's read (on a worker, on a connection of its own) reads the same map.
            rz::waitLeftApart();   // no worker let go earlier still closing its connection
            const QStringList connections = QSqlDatabase::connectionNames();
            const MapData apart = map.read(club(), [] { return false; });
            QCOMPARE(QSqlDatabase::connectionNames(), connections);
            QVERIFY(sameMap(apart, data));
        }
    }

    // "Parar" while the screen's read waits for the database (PostgreSQL: another workstation
    // holds the documents locked; SQLite: at the first question): Stopped, the worker's connection
    // closed on its own, and the next read reads the whole map.
    void mapReadStopped()
    {
        putMember(1, QStringLiteral("Rui"));
        putDocument(1, Q, 1, QDate(2023, 2, 1), 10.0, QDate(2023, 3, 1));
        const AgeingMap map(1, 999999999, 2024, false);
        const MapData whole = map.read(club());
        rz::waitLeftApart();   // no worker let go earlier still closing its connection
        const QStringList connections = QSqlDatabase::connectionNames();
        const LockedRead stop = readStoppedWhileLocked([&map](const StopAsked &asked) { map.read(club(), asked); });
        QVERIFY(stop.locked);
        QVERIFY(stop.ms < 3000);
        QVERIFY(stop.stopped);
        rz::waitLeftApart();
        QCOMPARE(QSqlDatabase::connectionNames(), connections);
        QVERIFY(sameMap(map.read(club(), [] { return false; }), whole));
    }

    // The screen's reads on a worker it keeps: each reads the map as it is then (a document added
    // meanwhile by another workstation's save too) on the one connection the worker opened; "Parar"
    // while a read waits for the database (PostgreSQL: the documents locked elsewhere; SQLite: at
    // the first question) gives the read up and lets the worker go with its connection, and the next
    // read on the same Apart reads the whole map on a new one; let go, it leaves no connection behind.
    void mapReadOnKeptWorker()
    {
        putMember(1, QStringLiteral("Rui"));
        putMember(2, QStringLiteral("Ana"));
        putDocument(1, Q, 1, QDate(2023, 2, 1), 10.0, QDate(2023, 3, 1));
        putDocument(2, J, 2, QDate(2024, 2, 1), 5.0, QDate(2024, 3, 1));
        const AgeingMap map(1, 999999999, 2024, true);
        const auto never = [] { return false; };
        rz::waitLeftApart();   // no worker let go earlier still closing its connection
        const QStringList before = QSqlDatabase::connectionNames();
        Apart worker;
        QVERIFY(sameMap(map.read(club(), never, worker), map.read(club())));
        const QStringList kept = QSqlDatabase::connectionNames();
        QCOMPARE(kept.size(), before.size() + 1);
        {
            test::OtherConnection other(QStringLiteral("saver"));
            QVERIFY(QSqlQuery(other.db()).exec(QStringLiteral("UPDATE CLB_CLICOBMAS SET SVALAPAGAR = 4 WHERE DOCNRO = 1")));
        }
        putDocument(1, Q, 3, QDate(2024, 2, 1), 7.0, QDate(2024, 3, 1));
        const MapData changed = map.read(club());
        QCOMPARE(changed.totals.value(MapColumn::Total).toDouble(), 16.0);
        QVERIFY(sameMap(map.read(club(), never, worker), changed));
        QCOMPARE(QSqlDatabase::connectionNames(), kept);
        const LockedRead stop = readStoppedWhileLocked([&map, &worker](const StopAsked &asked) { map.read(club(), asked, worker); });
        QVERIFY(stop.locked);
        QVERIFY(stop.ms < 3000);
        QVERIFY(stop.stopped);
        rz::waitLeftApart();
        QCOMPARE(QSqlDatabase::connectionNames(), before);
        QVERIFY(sameMap(map.read(club(), never, worker), changed));
        QCOMPARE(QSqlDatabase::connectionNames().size(), kept.size());
        worker.letGo();
        rz::waitLeftApart();
        QCOMPARE(QSqlDatabase::connectionNames(), before);
    }

    // Opening, collected, cancelled and closing balances of the value movements map.
    void valueMovements()
    {
        // A due of Y-1 (2023) of 10.00: 3.00 and 2.00 paid in 2023, 5.00 in 2024.
        putDocument(1, Q, 1, QDate(2023, 2, 1), 10.0, {}, 0);
        putLine(1, Q, 1, 1, QDate(2023, 3, 1), 3.0);
        putLine(1, Q, 1, 2, QDate(2023, 12, 31), 2.0);
        putLine(1, Q, 1, 3, QDate(2024, 1, 10), 5.0);
        // A due of Y-2 (2022) paid in full in 2022: nothing open at the start.
        putDocument(1, Q, 2, QDate(2022, 2, 1), 7.0, {}, 0);
        putLine(1, Q, 2, 1, QDate(2022, 5, 1), 7.0);
        // Dues launched in Y (2024): two of 20.00, one paid 20.00.
        putDocument(1, Q, 3, QDate(2024, 2, 1), 20.0);
        putDocument(2, Q, 4, QDate(2024, 2, 1), 20.0, {}, 0);
        putLine(2, Q, 4, 1, QDate(2024, 3, 1), 20.0);
        // A dues penalty of Y-2 paid in Y, one of Y cancelled by a credit note of Y.
        putDocument(1, PQ, 5, QDate(2022, 6, 1), 5.0, {}, 0);
        putLine(1, PQ, 5, 1, QDate(2024, 4, 1), 5.0);
        putDocument(2, PQ, 6, QDate(2024, 6, 1), 4.0, {}, 0, 900);
        putDocument(2, NC, 900, QDate(2024, 7, 1), 4.0);
        // A joining fee of 2019 (older years) of 50.00, 10.00 paid in 2019, cancelled in 2024
        // together with a due of 2024 of 30.00 by one credit note of 40.00.
        putDocument(3, J, 7, QDate(2019, 1, 1), 50.0, {}, 0, 901);
        putLine(3, J, 7, 1, QDate(2019, 2, 1), 10.0);
        putDocument(3, Q, 8, QDate(2024, 1, 1), 30.0, {}, 0, 901);
        putDocument(3, NC, 901, QDate(2024, 8, 1), 40.0);
        // A joining fee of 2018 of 60.00: 15.00 paid in 2018, 45.00 in 2024.
        putDocument(4, J, 10, QDate(2018, 5, 1), 60.0, {}, 0);
        putLine(4, J, 10, 1, QDate(2018, 6, 1), 15.0);
        putLine(4, J, 10, 2, QDate(2024, 2, 1), 45.0);
        // Paid before they were issued: one of 2022 paid in 2019 (nothing of it in the older
        // years), one of 2026 paid in 2024 (in no row of the year).
        putDocument(4, J, 11, QDate(2022, 3, 1), 25.0, {}, 0);
        putLine(4, J, 11, 1, QDate(2019, 12, 1), 25.0);
        putDocument(4, J, 12, QDate(2026, 1, 1), 8.0, {}, 0);
        putLine(4, J, 12, 1, QDate(2024, 5, 1), 8.0);

        const ValueMovements m = computeValueMovements(club(), 2024, QDate(2024, 6, 15));
        QCOMPARE(m.openingYear, 2025);
        struct Case {
            const char *what;
            const MovementBlock *block;
            int row, col;
            double qtd, valor;
        };
        const double share = 40.0 * 50.0 / 80.0, shareQ = 40.0 * 30.0 / 80.0;
        const Case cases[] = {
            {"Y-1 opening", &m.quotas, 1, Opening, 1, 5.0},
            {"Y-1 collected", &m.quotas, 1, Collected, 1, 5.0},
            {"Y-1 closing", &m.quotas, 1, Closing, 0, 0.0},
            {"Y-2 paid before the cut-off", &m.quotas, 2, Opening, 0, 0.0},
            {"Y launched", &m.quotas, 0, Launched, 3, 70.0},
            {"Y opening (documents of Y+1)", &m.quotas, 0, Opening, 0, 0.0},
            {"Y collected", &m.quotas, 0, Collected, 1, 20.0},
            {"Y cancelled", &m.quotas, 0, Cancelled, 1, shareQ},
            {"Y closing", &m.quotas, 0, Closing, 1, 70.0 - 20.0 - shareQ},
            {"penalties launched", &m.quotas, kRowPenalties, Launched, 0, 4.0},
            {"penalties collected", &m.quotas, kRowPenalties, Collected, 0, 5.0},
            {"penalties cancelled", &m.quotas, kRowPenalties, Cancelled, 0, 4.0},
            {"penalties closing", &m.quotas, kRowPenalties, Closing, 0, -5.0},
            {"older years opening", &m.joias, 4, Opening, 2, 40.0 + 45.0},
            {"older years collected", &m.joias, 4, Collected, 1, 45.0},
            {"older years cancelled", &m.joias, 4, Cancelled, 1, share},
            {"older years closing", &m.joias, 4, Closing, 0, 40.0 - share},
            {"paid before its year", &m.joias, 2, Opening, 0, 0.0},
            {"paid in Y before its year", &m.joias, 0, Collected, 0, 0.0},
            {"sum of openings leaves penalties out", &m.quotas, kRowSum, Opening, 1, 5.0},
            {"sum of collections takes penalties in", &m.quotas, kRowSum, Collected, 2, 30.0},
            {"total opening", &m.total, 4, Opening, 2, 85.0},
            {"total collected", &m.total, kRowSum, Collected, 3, 75.0},
            {"total cancelled", &m.total, kRowSum, Cancelled, 2, 40.0 + 4.0},
        };
        for (const Case &c : cases) {
            const MovementCell &cell = c.block->at(c.row, c.col);
            QVERIFY2(qAbs(cell.valor.toDouble() - c.valor) < 1e-9, qPrintable(QStringLiteral("%1: %2").arg(c.what).arg(cell.valor.toDouble())));
            QVERIFY2(cell.qtd == c.qtd, qPrintable(QStringLiteral("%1: qtd %2").arg(c.what).arg(cell.qtd)));
        }
        QCOMPARE(m.quotas.at(1, Launched).qtdShow, MovementCell::Blank);
        QCOMPARE(m.quotas.at(kRowPenalties, Opening).valorShow, MovementCell::Dashes);
        QCOMPARE(m.quotas.at(kRowPenalties, Collected).qtdShow, MovementCell::Dashes);
        for (int r = 0; r < kMovementRows; ++r)
            for (int c = 0; c < kMovementCols; ++c) {
                QCOMPARE(m.total.at(r, c).valor, m.joias.at(r, c).valor + m.quotas.at(r, c).valor);
                QCOMPARE(m.total.at(r, c).qtd, m.joias.at(r, c).qtd + m.quotas.at(r, c).qtd);
            }

        // On a 31 December the first row opens with the documents of Y itself and their
        // payments up to the end of Y.
        const ValueMovements d31 = computeValueMovements(club(), 2024, QDate(2024, 12, 31));
        QCOMPARE(d31.openingYear, 2024);
        QCOMPARE(d31.quotas.at(0, Opening).valor.toDouble(), 70.0 - 20.0);
        QCOMPARE(d31.quotas.at(0, Opening).qtd, 3.0);

        // An empty year still gives its map, all zeros.
        const ValueMovements empty = computeValueMovements(club(), 1990, QDate(2024, 6, 15));
        QCOMPARE(empty.total.at(kRowSum, Closing).valor.toDouble(), 0.0);
    }

    // Generated documents, payment lines and credit notes: the map equals a recomputation document
    // by document. Numbering: by kind and year (2024: 202400001 on), some documents of Y + 1 in a
    // second form (2025: 2025000001 on), or scattered for some kinds (years sharing ranges of numbers).
    void valueMovementsRecomputed_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("twoForms");
        QTest::addColumn<QStringList>("scattered");
        QTest::newRow("numbered by year") << 11u << false << QStringList{};
        QTest::newRow("two forms") << 17u << true << QStringList{};
        QTest::newRow("dues scattered") << 23u << true << QStringList{Q, PQ};
        QTest::newRow("all scattered") << 37u << false << QStringList{J, Q, PJ, PQ};
    }
    void valueMovementsRecomputed()
    {
        QFETCH(quint32, seed);
        QFETCH(bool, twoForms);
        QFETCH(QStringList, scattered);
        QRandomGenerator g(seed);
        const int y = 2024;
        QList<GenDoc> docs;
        QList<GenLine> lines;
        QHash<QString, int> next;
        QSet<QString> used;
        auto number = [&](const QString &kind, const QDate &datemi) {
            for (;;) {
                const int year = datemi.isValid() ? datemi.year() : 99;
                const int n = scattered.contains(kind)        ? g.bounded(1, 100000)
                              : twoForms && year == y + 1 && g.bounded(2) == 0 ? year * 1000000 + ++next[kind + datemi.toString() + QLatin1Char('L')]
                                                              : year * 100000 + ++next[kind + datemi.toString()];
                if (!used.contains(kind + QString::number(n))) {
                    used.insert(kind + QString::number(n));
                    return n;
                }
            }
        };
        auto someDate = [&](int from, int to) {
            return g.bounded(20) == 0 ? QDate() : QDate(from + g.bounded(to - from + 1), 1 + g.bounded(12), 1 + g.bounded(28));
        };
        const QString kinds[] = {J, Q, PJ, PQ};
        for (int socio = 1; socio <= 8; ++socio) {
            QList<int> notes;
            for (int k = 0; k < 3; ++k) {
                const QDate e = someDate(y - 2, y + 1);
                docs.append({socio, NC, number(NC, e), e, 0});
                notes << docs.last().docnro;
            }
            for (int i = 0; i < 25; ++i) {
                const QString kind = kinds[g.bounded(4)];
                const QDate e = someDate(y - 9, y + 3);
                GenDoc d{socio, kind, number(kind, e), e, double(g.bounded(1, 10000)) / 100};
                if (g.bounded(6) == 0) {
                    d.notacred = notes[g.bounded(notes.size())];
                    if (g.bounded(8) == 0)
                        d.valor = 0;
                }
                docs << d;
                for (int l = g.bounded(4); l > 0; --l)
                    lines.append({socio, kind, d.docnro, someDate(y - 10, y + 3), double(g.bounded(0, 5000)) / 100});
            }
        }
        // Each credit note is worth what it cancelled, or some other amount.
        for (GenDoc &n : docs)
            if (n.tipdoc == NC) {
                for (const GenDoc &d : docs)
                    if (d.socio == n.socio && d.notacred == n.docnro)
                        n.valor += d.valor;
                if (g.bounded(3) == 0)
                    n.valor = double(g.bounded(1, 5000)) / 100;
            }
        for (const GenDoc &d : docs) {
            putDocument(d.socio, d.tipdoc, d.docnro, d.datemi.isValid() ? d.datemi : QDate(2000, 1, 1), d.valor, {}, 0, d.notacred);
            if (!d.datemi.isValid())
                run(QStringLiteral("UPDATE CLB_CLICOBMAS SET DATEMI = NULL WHERE SOCIONRO = :S AND TIPDOC = :T AND DOCNRO = :N"),
                    {{":S", d.socio}, {":T", d.tipdoc}, {":N", d.docnro}});
        }
        int detail = 0;
        for (const GenLine &l : lines) {
            putLine(l.socio, l.tipdoc, l.docnro, ++detail, l.datpag.isValid() ? l.datpag : QDate(2000, 1, 1), l.valor);
            if (!l.datpag.isValid())
                run(QStringLiteral("UPDATE CLB_CLICOBDET SET DATPAG = NULL WHERE DETAIL = :D"), {{":D", detail}});
        }

        for (const QDate &today : {QDate(y, 6, 15), QDate(y, 12, 31)}) {
            const ValueMovements got = computeValueMovements(club(), y, today);
            const ValueMovements want = recompute(docs, lines, y, today);
            QCOMPARE(got.openingYear, want.openingYear);
            const std::pair<const char *, std::pair<const MovementBlock *, const MovementBlock *>> blocks[] = {
                {"joias", {&got.joias, &want.joias}}, {"quotas", {&got.quotas, &want.quotas}}};
            for (const auto &[name, pair] : blocks)
                for (int r = 0; r < kMovementRows; ++r)
                    for (int c = 0; c < kMovementCols; ++c) {
                        const MovementCell &a = pair.first->at(r, c);
                        const MovementCell &b = pair.second->at(r, c);
                        const QString where = QStringLiteral("%1 row %2 col %3 on %4").arg(QLatin1String(name)).arg(r).arg(c).arg(today.toString());
                        QVERIFY2(qAbs(a.valor.toDouble() - b.valor.toDouble()) < 1e-6,
                                 qPrintable(where + QStringLiteral(": %1 <> %2").arg(a.valor.toDouble()).arg(b.valor.toDouble())));
                        QVERIFY2(a.qtd == b.qtd, qPrintable(where + QStringLiteral(": qtd %1 <> %2").arg(a.qtd).arg(b.qtd)));
                    }
        }
    }
};

RZ_TEST_GUILESS_MAIN(tst_ageing_reports_rules, TestAgeingReportsRules)
#include "tst_ageing_reports_rules.moc"
