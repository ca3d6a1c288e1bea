// The totals per member on the backend of the run: the work rows and their sums, the delay
// windows, a full recomputation after generated documents, and the fill inside a caller's
// transaction.
#include <QSqlQuery>
#include <QTest>
#include <algorithm>
#include <limits>

#include "fixture.h"
#include "members/accounts/rules/ageing/totals.h"
#include "platform/core/apart.h"
#include "platform/core/dataset.h"
#include "platform/core/session.h"
#include "shell/rules/schema/indexes.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members::accounts;
using namespace fixture;

class TstMemberTotalsRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase() { dbs = reportDatabases(); }
    void init() { startCase(); }

    // Totals per member: balance, overdue part by the server's date, and the mean delays in whole days.
    void totalsPerMember()
    {
        const QDate today = QDate::currentDate();
        member(1, QStringLiteral("Ana"));
        member(2, QStringLiteral("Bruno"));
        member(3, QStringLiteral("Carla"));
        member(4, QStringLiteral("Dora"));
        // Ana: an open document due today (overdue), one due later; paid 10 days late and 3 early.
        doc({1, "Quota", 1, today, today, 12});
        doc({1, "Quota", 2, today, today.addDays(30), 8});
        doc({1, "Quota", 3, today.addYears(-1), QDate(2024, 3, 1), 20, "D", "S", 0});
        line(1, "Quota", 3, 1, 10, QDate(2024, 3, 11), 1, QDate(2024, 3, 1));
        line(1, "Quota", 3, 2, 10, QDate(2024, 2, 27), 2, QDate(2024, 3, 1));
        // Bruno: debit and credit of the same amount: not listed.
        doc({2, "Quota", 4, today, today, 10});
        doc({2, "Crédito", 5, today, today, 10, "C"});
        // Carla: never paid; only a document not yet due.
        doc({3, "Quota", 6, today, today.addDays(5), 10});
        // Dora: last paid long ago, 40 days late; an older payment outside the 12 months of it.
        doc({4, "Quota", 7, today, today.addDays(-400), 10});
        doc({4, "Quota", 8, QDate(2020, 1, 1), QDate(2020, 1, 1), 10, "D", "S", 0});
        line(4, "Quota", 8, 1, 5, QDate(2020, 2, 10), 3, QDate(2020, 1, 1));
        line(4, "Quota", 8, 2, 5, QDate(2019, 1, 1), 4, QDate(2018, 1, 1));
        // Paid 100 days before the last payment: inside 12 months, outside 3.
        doc({4, "Quota", 9, QDate(2019, 9, 1), QDate(2019, 10, 1), 10, "D", "S", 0});
        line(4, "Quota", 9, 1, 10, QDate(2019, 11, 2), 5, QDate(2019, 10, 1));
        // Another user's rows stay.
        run(QStringLiteral("INSERT INTO CLB_WORKCLIGTS (UTIL, SOCIONRO, NOMESOCIO, VALTOT) VALUES ('OUTRO', 1, 'Ana', 1)"));
        run(QStringLiteral("INSERT INTO CLB_WORKCLIGTS (UTIL, SOCIONRO, NOMESOCIO, VALTOT) VALUES ('EU', 9, 'Velho', 1)"));

        fillMemberTotals(club(), QStringLiteral("EU"));
        QSqlQuery q = db::exec(club(), memberTotalsSql(TotalsOrder::Name), {{":WUTIL", QStringLiteral("EU")}});
        QStringList got;
        while (q.next())
            got << QStringLiteral("%1 %2 %3 %4 %5 %6 '%7'").arg(q.value("SOCIONRO").toInt()).arg(q.value("VALTOT").toDouble())
                       .arg(q.value("VALOR_ATRASO").toDouble()).arg(q.value("ATZ12").toDouble()).arg(q.value("ATZ6").toDouble())
                       .arg(q.value("ATZ3").toDouble()).arg(q.value("ATRASO").toString());
        QCOMPARE(got, (QStringList{"1 20 12 3 3 3 '#'", "3 10 0 0 0 0 ''", "4 10 10 36 36 40 '#'"}));
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_WORKCLIGTS WHERE UTIL = 'OUTRO'")).toInt(), 1);
        QSqlQuery t = db::exec(club(), memberTotalsSumSql(), {{":WUTIL", QStringLiteral("EU")}});
        QVERIFY(t.next());
        QCOMPARE(t.value(0).toDouble(), 40.0);
        QCOMPARE(t.value(1).toDouble(), 22.0);
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_WORKGTSDATPAG WHERE UTIL = 'EU' AND SOCIONRO = 3 AND ULTDATPAG IS NOT NULL")).toInt(), 1);
    }

    // The 3, 6 and 12 month windows take the lines paid 90, 180 and 365 days before the last
    // payment, those days included, counted in days across a leap day.
    void totalsDelayWindows()
    {
        member(1, QStringLiteral("Ana"));
        doc({1, "Quota", 1, QDate::currentDate(), QDate::currentDate(), 10});
        const QDate last(2024, 3, 1);
        const struct {
            int before, delay;
        } lines[] = {{0, 10}, {90, 20}, {91, 40}, {180, 80}, {181, 160}, {365, 320}, {366, 640}};
        int n = 0;
        for (const auto &l : lines) {
            const QDate paid = last.addDays(-l.before);
            doc({1, "Quota", 10 + n, paid, paid.addDays(-l.delay), 10, "D", "S", 0});
            line(1, "Quota", 10 + n, 1, 10, paid, 0, paid.addDays(-l.delay));
            ++n;
        }
        fillMemberTotals(club(), QStringLiteral("EU"));
        QSqlQuery q = db::exec(club(), memberTotalsSql(TotalsOrder::Name), {{":WUTIL", QStringLiteral("EU")}});
        QVERIFY(q.next());
        // 12 months: (10 + 20 + 40 + 80 + 160 + 320) / 6; 6 months: 150 / 4 truncated; 3 months: 30 / 2.
        QCOMPARE(q.value("ATZ12").toDouble(), 105.0);
        QCOMPARE(q.value("ATZ6").toDouble(), 37.0);
        QCOMPARE(q.value("ATZ3").toDouble(), 15.0);
    }

    // The totals and the payment dates equal a plain recomputation over a generated club: every
    // kind of member a few times over, with amounts, due dates, payment dates and delays drawn
    // at random (a fixed seed) and payment dates on and beside the edges of the windows.
    void totalsEqualRecomputation()
    {
        struct Kind {
            const char *what;
            bool inFile;     // has a row in the member file
            int open;        // open documents (credit documents too when `credits`)
            bool credits;    // some open documents are credits
            bool nets;       // the open documents net to zero
            int lines;       // payment lines on his closed documents
            bool noDates;    // some lines lack their due or payment date, some documents their amount
            bool noIssue;    // his open documents have no issue date (they do not count as open)
        };
        const Kind kinds[] = {
            {"pays early and late over two years", true, 3, false, false, 14, false, false},
            {"never paid", true, 2, false, false, 0, false, false},
            {"open credits beside debits", true, 4, true, false, 6, false, false},
            {"open documents net to zero", true, 2, true, true, 5, false, false},
            {"no open documents", true, 0, false, false, 8, false, false},
            {"not in the member file", false, 2, false, false, 6, false, false},
            {"lines and documents missing dates or amounts", true, 3, false, false, 9, true, false},
            {"open documents without issue date", true, 2, false, false, 4, false, true},
        };
        struct Line {
            QDate paid, due;
        };
        struct Member {
            int socio;
            bool inFile;
            QVector<Doc> docs;
            QVector<qint64> openCents;   // signed open amount of each document in cents; INT64_MIN: NULL
            QVector<Line> lines;
        };
        const QDate today = QDate::currentDate();
        quint32 seed = 20241;
        auto rnd = [&seed](int n) {
            seed = seed * 1103515245u + 12345u;
            return int((seed >> 8) % quint32(n));
        };
        const int edges[] = {0, 89, 90, 91, 179, 180, 181, 364, 365, 366};
        QVector<Member> members;
        int socio = 0, docnro = 0;
        for (const Kind &k : kinds)
            for (int copy = 0; copy < 3; ++copy) {
                Member m{++socio, k.inFile, {}, {}, {}};
                const QDate last = today.addDays(-rnd(900));
                for (int i = 0; i < k.open; ++i) {
                    const bool credit = k.credits && (k.nets ? i % 2 == 1 : i == 0);
                    const qint64 cents = k.nets ? 1250 : 100 + rnd(20000);
                    Doc d{m.socio, credit ? QStringLiteral("Crédito") : QStringLiteral("Quota"), ++docnro, today.addDays(-rnd(400)),
                          today.addDays(rnd(120) - 80), cents / 100.0, credit ? QStringLiteral("C") : QStringLiteral("D")};
                    if (i == 0 && copy == 0)
                        d.datvenc = today;   // due today: overdue
                    if (k.noIssue)
                        d.datemi = QDate();
                    m.docs << d;
                    m.openCents << (k.noDates && i == 1 ? std::numeric_limits<qint64>::min() : credit ? -cents : cents);
                }
                // The closed documents his lines paid, one line each.
                for (int i = 0; i < k.lines; ++i) {
                    const int before = i == 0 ? 0 : i <= 3 ? edges[rnd(10)] : rnd(800);
                    Line l{last.addDays(-before), last.addDays(-before - rnd(80) + 20)};
                    if (k.noDates && i % 3 == 1)
                        (i % 2 ? l.paid : l.due) = QDate();
                    m.docs << Doc{m.socio, QStringLiteral("Quota"), ++docnro, last.addDays(-900), l.due.isValid() ? l.due : last, 10, "D", "S", 0};
                    m.openCents << 0;
                    m.lines << l;
                }
                // A closed document without lines, due before and after all the others.
                m.docs << Doc{m.socio, QStringLiteral("Joia"), ++docnro, last.addDays(-1000), today.addDays(200 + rnd(50)), 0, "D", "S", 0};
                m.openCents << 0;
                m.docs << Doc{m.socio, QStringLiteral("Joia"), ++docnro, last.addDays(-1000), last.addDays(-1000 - rnd(50)), 0, "D", "S", 0};
                m.openCents << 0;
                members << m;
            }

        auto dateOrNull = [](const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); };
        for (const Member &m : members) {
            if (m.inFile)
                member(m.socio, QStringLiteral("Sócio %1").arg(m.socio));
            for (int i = 0; i < m.docs.size(); ++i) {
                const Doc &d = m.docs[i];
                const qint64 c = m.openCents[i];
                const QVariant open = c == std::numeric_limits<qint64>::min() ? QVariant(QMetaType(QMetaType::Double)) : QVariant(c / 100.0);
                run(QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, TOTPAG, DEBCRE, "
                                   "SVALAPAGAR, NOTACRED) VALUES (:S, :T, :N, :E, :V, :X, :A, :P, :D, :SA, 0)"),
                    {{":S", m.socio}, {":T", d.tipdoc}, {":N", d.docnro}, {":E", dateOrNull(d.datemi)}, {":V", dateOrNull(d.datvenc)},
                     {":X", d.valdoc}, {":A", open}, {":P", d.totpag}, {":D", d.debcre}, {":SA", open}});
            }
            int detail = 0;
            for (const Line &l : m.lines)
                run(QStringLiteral("INSERT INTO CLB_CLICOBDET (SOCIONRO, TIPDOC, DOCNRO, DETAIL, DATPAG, DATVENC, VALPAG) "
                                   "VALUES (:S, 'Quota', :N, 1, :P, :V, 10)"),
                    {{":S", m.socio}, {":N", m.docs[m.docs.size() - m.lines.size() - 2 + detail++].docnro}, {":P", dateOrNull(l.paid)},
                     {":V", dateOrNull(l.due)}});
        }

        // The plain recomputation.
        QStringList wantTotals, wantDates;
        auto money = [](qint64 cents) { return QString::number(cents / 100.0, 'f', 2); };
        auto day = [](const QDate &d) { return d.isValid() ? d.toString(Qt::ISODate) : QStringLiteral("-"); };
        for (const Member &m : members) {
            bool anyOpen = false;
            qint64 total = 0, overdue = 0;
            QDate firstDue, lastDue;
            for (int i = 0; i < m.docs.size(); ++i) {
                const Doc &d = m.docs[i];
                if (d.datvenc.isValid()) {
                    firstDue = firstDue.isValid() ? std::min(firstDue, d.datvenc) : d.datvenc;
                    lastDue = lastDue.isValid() ? std::max(lastDue, d.datvenc) : d.datvenc;
                }
                if (d.totpag != QLatin1String("N") || !d.datemi.isValid())
                    continue;
                anyOpen = true;
                const qint64 c = m.openCents[i] == std::numeric_limits<qint64>::min() ? 0 : m.openCents[i];
                total += c;
                if (d.datvenc.isValid() && d.datvenc <= today)
                    overdue += c;
            }
            if (!anyOpen)
                continue;
            QDate firstPaid, lastPaid;
            for (const Line &l : m.lines)
                if (l.paid.isValid()) {
                    firstPaid = firstPaid.isValid() ? std::min(firstPaid, l.paid) : l.paid;
                    lastPaid = lastPaid.isValid() ? std::max(lastPaid, l.paid) : l.paid;
                }
            wantDates << QStringLiteral("%1 %2 %3").arg(m.socio).arg(day(firstPaid.isValid() ? firstPaid : firstDue),
                                                             day(lastPaid.isValid() ? lastPaid : lastDue));
            if (!m.inFile || total == 0)
                continue;
            QStringList delays;
            for (int days : {365, 180, 90}) {
                qint64 sum = 0, n = 0;
                for (const Line &l : m.lines)
                    if (l.paid.isValid() && l.due.isValid() && l.paid >= lastPaid.addDays(-days)) {
                        sum += l.due.daysTo(l.paid);
                        ++n;
                    }
                delays << QString::number(n ? sum / n : 0);
            }
            wantTotals << QStringLiteral("%1 %2 %3 %4 %5 '%6'").arg(m.socio).arg(QStringLiteral("Sócio %1").arg(m.socio), money(total),
                                                                     money(overdue), delays.join(QLatin1Char(' ')),
                                                                     overdue > 0 ? QStringLiteral("#") : QString());
        }

        QStringList gotTotals, gotDates;
        const auto readBack = [&] {
            gotTotals.clear();
            gotDates.clear();
            QSqlQuery q = db::exec(club(), QStringLiteral("SELECT SOCIONRO, NOMESOCIO, VALTOT, VALOR_ATRASO, ATZ12, ATZ6, ATZ3, ATRASO "
                                                          "FROM CLB_WORKCLIGTS WHERE UTIL = 'EU' ORDER BY SOCIONRO"));
            while (q.next())
                gotTotals << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 '%8'").arg(q.value(0).toInt()).arg(q.value(1).toString(),
                                                                                QString::number(q.value(2).toDouble(), 'f', 2),
                                                                                QString::number(q.value(3).toDouble(), 'f', 2))
                                 .arg(q.value(4).toDouble()).arg(q.value(5).toDouble()).arg(q.value(6).toDouble()).arg(q.value(7).toString());
            QSqlQuery p = db::exec(club(), QStringLiteral("SELECT SOCIONRO, INIDATPAG, ULTDATPAG FROM CLB_WORKGTSDATPAG WHERE UTIL = 'EU' ORDER BY SOCIONRO"));
            while (p.next())
                gotDates << QStringLiteral("%1 %2 %3").arg(p.value(0).toInt()).arg(day(p.value(1).toDate()), day(p.value(2).toDate()));
        };
        fillMemberTotals(club(), QStringLiteral("EU"));
        readBack();
        QCOMPARE(gotDates, wantDates);
        QCOMPARE(gotTotals, wantTotals);
        const MemberTotalsSum here = memberTotalsSum(club(), QStringLiteral("EU"));

        // The screen's run, on a worker thread and a connection of its own, writes the same rows
        // in place of these and gives their sums; its connection is gone once it returns.
        run(QStringLiteral("UPDATE CLB_WORKCLIGTS SET VALTOT = 0 WHERE UTIL = 'EU'"));
        rz::waitLeftApart();   // no worker let go earlier still closing its connection
        const QStringList connections = QSqlDatabase::connectionNames();
        int turns = 0;
        const MemberTotalsSum apart = fillMemberTotals(club(), QStringLiteral("EU"), [&turns] {
            ++turns;
            return true;   // not taken: the run goes to its end
        });
        QCOMPARE(QSqlDatabase::connectionNames(), connections);
        QVERIFY(turns > 0);
        readBack();
        QCOMPARE(gotDates, wantDates);
        QCOMPARE(gotTotals, wantTotals);
        QVERIFY(apart.valtot == here.valtot && apart.valorAtraso == here.valorAtraso);
    }

    // The list read a page at a time, as the screen reads it (the opening's order walks its index),
    // holds the rows of the whole statement in its order, in each of the six orders, with most
    // amounts, names and delays tied. A second user's run leaves the first one's rows and order
    // as they were; on PostgreSQL the screen's run leaves the work table counted for the planner.
    void listPagesInEveryOrder()
    {
        const QDate today = QDate::currentDate();
        {
            db::Transaction tx(club());
            for (int i = 1; i <= 700; ++i) {
                member(i, QStringLiteral("Sócio %1").arg(i % 40));
                doc({i, "Quota", i, today, today.addDays(i % 3 == 0 ? 10 : -10), double(10 * (1 + i % 4))});
                if (i % 5 == 0) {
                    doc({i, "Quota", 1000 + i, today.addYears(-1), QDate(2024, 3, 1), 10, "D", "S", 0});
                    line(i, "Quota", 1000 + i, 1, 10, QDate(2024, 3, 1).addDays(i % 7), 1, QDate(2024, 3, 1));
                }
            }
            tx.commit();
        }
        const auto turn = [] { return false; };
        const auto listed = [](TotalsOrder o, const QString &util) {
            Dataset ds(db::Club);
            ds.setRowKey({QStringLiteral("UTIL"), QStringLiteral("SOCIONRO")});
            ds.setSql(memberTotalsSql(o));
            ds.setParam(QStringLiteral(":WUTIL"), util);
            ds.open();
            while (ds.canFetchMore())
                ds.fetchMore(256);
            QStringList rows;
            for (int r = 0; r < ds.rowCount(); ++r)
                rows << QStringLiteral("%1 %2 %3").arg(ds.value(r, QStringLiteral("SOCIONRO")).toInt()).arg(ds.value(r, QStringLiteral("VALOR_ATRASO")).toDouble())
                            .arg(ds.value(r, QStringLiteral("ATZ12")).toDouble());
            return rows;
        };
        const auto whole = [](TotalsOrder o, const QString &util) {
            QSqlQuery q = db::exec(club(), memberTotalsSql(o), {{":WUTIL", util}});
            QStringList rows;
            while (q.next())
                rows << QStringLiteral("%1 %2 %3").arg(q.value("SOCIONRO").toInt()).arg(q.value("VALOR_ATRASO").toDouble()).arg(q.value("ATZ12").toDouble());
            return rows;
        };
        fillMemberTotals(club(), QStringLiteral("EU"), turn);
        const bool pg = db::backend(club()) == db::Backend::PostgreSQL;
        if (pg)
            QCOMPARE(val(QStringLiteral("SELECT reltuples FROM pg_class WHERE oid = to_regclass('clb_workcligts')")).toInt(), 700);
        QList<QStringList> before;
        for (int o = 0; o < 6; ++o) {
            const QStringList rows = whole(TotalsOrder(o), QStringLiteral("EU"));
            QCOMPARE(rows.size(), 700);
            before << rows;
        }
        run(QStringLiteral("UPDATE CLB_CLICOBMAS SET SVALAPAGAR = SVALAPAGAR + 1 WHERE SOCIONRO <= 350 AND TOTPAG = 'N'"));
        fillMemberTotals(club(), QStringLiteral("OUTRO"), turn);
        if (pg)
            QCOMPARE(val(QStringLiteral("SELECT reltuples FROM pg_class WHERE oid = to_regclass('clb_workcligts')")).toInt(), 1400);
        // The pages walk the opening order's index on PostgreSQL too, not only where it sorts.
        if (pg)
            db::execScript(club(), {QStringLiteral("SET enable_sort = off")});
        for (int o = 0; o < 6; ++o) {
            QCOMPARE(listed(TotalsOrder(o), QStringLiteral("EU")), before.at(o));
            QCOMPARE(listed(TotalsOrder(o), QStringLiteral("OUTRO")), whole(TotalsOrder(o), QStringLiteral("OUTRO")));
        }
        if (pg)
            db::execScript(club(), {QStringLiteral("RESET enable_sort")});
        QVERIFY(whole(TotalsOrder::Overdue, QStringLiteral("OUTRO")) != before.at(int(TotalsOrder::Overdue)));
    }

    // Run inside a caller's transaction, the totals leave its settings as they were.
    void totalsInCallersTransaction()
    {
        member(1, QStringLiteral("Ana"));
        doc({1, "Quota", 1, kToday, kToday, 10});
        const bool pg = db::backend(club()) == db::Backend::PostgreSQL;
        db::Transaction tx(club());
        const QString jit = pg ? val(QStringLiteral("SELECT current_setting('jit')")).toString() : QString();
        fillMemberTotals(club(), QStringLiteral("EU"));
        if (pg)
            QCOMPARE(val(QStringLiteral("SELECT current_setting('jit')")).toString(), jit);
        tx.commit();
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_WORKCLIGTS WHERE UTIL = 'EU'")).toInt(), 1);
    }
};

RZ_TEST_GUILESS_MAIN(tst_member_totals_rules, TstMemberTotalsRules)
#include "tst_member_totals_rules.moc"
