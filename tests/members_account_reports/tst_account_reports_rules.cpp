// Member account reports on the backend of the run: the consultation's window, days and running
// balance; the statement windows and lines; the set-based ageing rebuild.
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <algorithm>
#include <functional>

#include "fixture.h"
#include "members/accounts/rules/ageing/ageing.h"
#include "members/accounts/rules/ageing/rebuild.h"
#include "members/accounts/rules/receipts/receipts.h"
#include "members/accounts/rules/reports/consultation.h"
#include "members/accounts/rules/reports/statements.h"
#include "platform/core/dataset.h"
#include "platform/core/session.h"
#include "shell/rules/schema/indexes.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members::accounts;
using namespace fixture;

namespace {

// The rows of a statement as the consultation shows them: read into a dataset, the running
// balance filled in.
QVector<QVariantMap> rowsOf(const Statement &s)
{
    Dataset ds(db::Club);
    ds.setSql(s.sql);
    for (const auto &[name, value] : s.params)
        ds.setParam(name, value);
    ds.open();
    fillRunningBalance(ds);
    QVector<QVariantMap> out;
    for (int r = 0; r < ds.rowCount(); ++r) {
        QVariantMap m;
        for (const QString &f : ds.fieldNames())
            m.insert(f.toUpper(), ds.value(r, f));
        out << m;
    }
    // Worked out for the screen: nothing to write.
    if (ds.updatesPending())
        out.clear();
    return out;
}

// "field=value" of each row, for readable comparisons.
QStringList column(const QVector<QVariantMap> &rows, const QString &field)
{
    QStringList out;
    for (const QVariantMap &r : rows)
        out << (r.value(field).isNull() ? QStringLiteral("-") : QString::number(r.value(field).toDouble()));
    return out;
}

QString docText(int socio, const QString &tipdoc, int docnro, const QString &col)
{
    return val(QStringLiteral("SELECT %1 FROM CLB_CLICOBMAS WHERE SOCIONRO = :S AND TIPDOC = :T AND DOCNRO = :N").arg(col),
               {{":S", socio}, {":T", tipdoc}, {":N", docnro}})
        .toString();
}

QString ageingText(int socio)
{
    const std::optional<MemberAgeingRow> r = readAgeingRow(club(), socio);
    if (!r)
        return QStringLiteral("none");
    QStringList out;
    for (int i = 0; i < kBucketCount; ++i)
        if (!r->buckets[i].isZero())
            out << QStringLiteral("%1=%2").arg(bucketColumn(bucketAt(i))).arg(r->buckets[i].toDouble());
    if (!r->predat.isZero())
        out << QStringLiteral("PREDAT=%1").arg(r->predat.toDouble());
    return out.isEmpty() ? QStringLiteral("zeros") : out.join(QLatin1Char(' '));
}

} // namespace

class TstAccountReportsRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase() { dbs = reportDatabases(); }
    void init() { startCase(); }

    // The window of due dates from the member parameters; NULL or no row counts one year each way.
    void accountWindowFromParameters()
    {
        struct Case {
            const char *name;
            QVariant back, ahead;
            bool row;
            QDate first, last;
        };
        const Case cases[] = {
            {"both NULL", {}, {}, true, QDate(2023, 6, 15), QDate(2025, 6, 15)},
            {"3 and 0", 3, 0, true, QDate(2021, 6, 15), kToday},
            {"no parameter row", {}, {}, false, QDate(2023, 6, 15), QDate(2025, 6, 15)},
        };
        for (const Case &c : cases) {
            run(QStringLiteral("DELETE FROM CLB_PARAMTABLES"));
            if (c.row)
                accountYears(c.back, c.ahead);
            const AccountWindow w = accountWindow(club(), kToday);
            QVERIFY2(w.first == c.first && w.last == c.last, c.name);
        }
        // 29 February goes to the 28th in a common year.
        accountYears(1, 1);
        QCOMPARE(accountWindow(club(), QDate(2024, 2, 29)).first, QDate(2023, 2, 28));
    }

    // Days from the working date and the running balance of the signed open amounts, open
    // documents only or the whole history; the documents themselves are left as they were.
    void consultationDaysAndRunningBalance()
    {
        member(1, QStringLiteral("Ana"));
        doc({1, "Quota", 1, QDate(2024, 1, 1), kToday.addDays(-45), 10});
        doc({1, "N/Crédito", 2, QDate(2024, 1, 1), kToday, 4, "C"});
        doc({1, "Quota", 3, QDate(2024, 1, 1), kToday.addDays(1), 7.35});
        doc({1, "Quota", 4, QDate(2024, 1, 1), kToday.addDays(-10), 20, "D", "S", 0});       // paid
        doc({1, "N/Crédito", 5, QDate(2024, 1, 1), kToday.addDays(-5), 3, "C", "S"});        // settled note, signed -3
        doc({1, "Quota", 6, QDate(2020, 1, 1), QDate(2020, 1, 1), 99});                      // outside the window
        doc({2, "Quota", 7, QDate(2024, 1, 1), kToday, 50});                                  // another member
        const AccountWindow w = accountWindow(club(), kToday);

        const auto open = rowsOf(documentsStatement(club(), 1, false, kToday, w));
        QCOMPARE(column(open, "DOCNRO"), (QStringList{"1", "2", "3"}));
        QCOMPARE(column(open, "DIAS"), (QStringList{"45", "0", "-1"}));
        QCOMPARE(column(open, "SALDOCC"), (QStringList{"10", "6", "13.35"}));

        const auto all = rowsOf(documentsStatement(club(), 1, true, kToday, w));
        QCOMPARE(column(all, "DOCNRO"), (QStringList{"1", "4", "5", "2", "3"}));
        QCOMPARE(column(all, "SALDOCC"), (QStringList{"10", "10", "7", "3", "10.35"}));

        // Without a window (the totals screen): every open document of the member.
        QCOMPARE(column(rowsOf(documentsStatement(club(), 1, false, kToday)), "DOCNRO"), (QStringList{"6", "1", "2", "3"}));

        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE NRDIAS <> 777 OR SALDO <> 555")).toInt(), 0);
    }

    // The consultation and the document statement keep one running balance: rounded to cents
    // after each addition (10,004 then 20,003 give 10,00 then 30,00, not the rounded sum 30,01),
    // and over a generated run of amounts each row equals that rule worked out again.
    void runningBalanceRoundsAfterEachAddition()
    {
        accountYears({}, {});
        member(1, QStringLiteral("Ana"));
        doc({1, "Quota", 1, QDate(2024, 1, 1), kToday.addDays(-30), 10.004});
        doc({1, "Quota", 2, QDate(2024, 1, 1), kToday.addDays(-20), 20.003});
        ageingRow(1, 30);
        QCOMPARE(column(rowsOf(documentsStatement(club(), 1, false, kToday, accountWindow(club(), kToday))), "SALDOCC"),
                 (QStringList{"10", "30"}));
        const StatementSelection sel = statementDefaults(club(), kToday);
        QCOMPARE(column(documentStatementRows(club(), sel, kToday), "SALDOCC"), (QStringList{"10", "30"}));

        member(2, QStringLiteral("Bruno"));
        ageingRow(2, 1);
        quint32 seed = 20240615;
        auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
        for (int i = 0; i < 40; ++i) {
            const double amount = double(next() % 100000) / 1000.0;   // three decimals
            doc({2, next() % 4 == 0 ? "N/Crédito" : "Quota", 100 + i, QDate(2024, 1, 1), kToday.addDays(-i), amount,
                 next() % 4 == 0 ? "C" : "D"});
        }
        const auto rows = rowsOf(documentsStatement(club(), 2, false, kToday, accountWindow(club(), kToday)));
        QCOMPARE(rows.size(), 40);
        double expected = 0;
        for (const QVariantMap &r : rows) {
            expected = roundDecimals(expected + r.value("SVALAPAGAR").toDouble(), 2);
            QCOMPARE(r.value("SALDOCC").toDouble(), expected);
        }
        StatementSelection bruno = sel;
        bruno.socioFrom = bruno.socioTo = 2;
        QCOMPARE(column(documentStatementRows(club(), bruno, kToday), "SALDOCC"), column(rows, "SALDOCC"));
    }

    // The accounting statement and the member file's statement print keep the same running
    // balance as the consultation: debits of 10,006, 10,006 and 10,006 and a credit of 4,004 give
    // 10,01; 20,02; 30,03; 26,03 in all three (not the rounded sums 20,01; 30,02; 26,01). Over a
    // generated run with a balance brought forward, each line is the line before plus its amount,
    // rounded to cents.
    void statementRunningBalanceIsTheConsultations()
    {
        accountYears({}, {});
        member(1, QStringLiteral("Ana"));
        for (int i = 1; i <= 3; ++i)
            doc({1, "Quota", i, QDate(2024, i, 5), QDate(2024, i, 5), 10.006});
        doc({1, "N/Crédito", 4, QDate(2024, 4, 5), QDate(2024, 4, 5), 4.004, "C"});
        const QStringList expected = {"10.01", "20.02", "30.03", "26.03"};
        const StatementSelection sel = statementDefaults(club(), kToday);
        StatementSelection memberFile;
        memberFile.socioFrom = memberFile.socioTo = 1;
        memberFile.vencFirst = QDate(2024, 1, 1);
        memberFile.vencLast = QDate(2024, 12, 31);
        QCOMPARE(column(rowsOf(documentsStatement(club(), 1, true, kToday, accountWindow(club(), kToday))), "SALDOCC"), expected);
        QCOMPARE(column(accountingStatementRows(club(), sel, kToday), "SALDOCC"), expected);
        QCOMPARE(column(accountingStatementRows(club(), memberFile, kToday, true), "SALDOCC"), expected);

        member(2, QStringLiteral("Bruno"));
        quint32 seed = 20240616;
        auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
        doc({2, "Quota", 99, QDate(2022, 1, 1), QDate(2023, 12, 1), 7.777});   // before the period: brought forward
        for (int i = 0; i < 40; ++i) {
            const double amount = double(next() % 100000) / 1000.0;   // three decimals
            const bool credit = next() % 4 == 0;
            doc({2, credit ? "N/Crédito" : "Quota", 100 + i, kToday.addDays(-i - 1), kToday.addDays(-i), amount, credit ? "C" : "D"});
        }
        StatementSelection bruno = sel;
        bruno.socioFrom = bruno.socioTo = 2;
        const auto rows = accountingStatementRows(club(), bruno, kToday);
        QCOMPARE(rows.size(), 40);
        QCOMPARE(rows[0].value("SALDOANT").toDouble(), 7.78);
        double balance = rows[0].value("SALDOANT").toDouble();
        for (const QVariantMap &r : rows) {
            balance = roundDecimals(balance + r.value("VALDEB").toDouble() - r.value("VALCRE").toDouble(), 2);
            QCOMPARE(r.value("SALDOCC").toDouble(), balance);
        }
    }

    void ageingPanelTotalLeavesPostDatedOut()
    {
        QVERIFY(!readAgeingRow(club(), 9));
        ageingRow(9, 0, 0, 40);
        const std::optional<MemberAgeingRow> r = readAgeingRow(club(), 9);
        QVERIFY(r);
        QCOMPARE(r->total().toDouble(), 0.0);
        QCOMPARE(r->predat.toDouble(), 40.0);
    }

    void statementDefaultWindows()
    {
        accountYears({}, {});
        const StatementSelection s = statementDefaults(club(), kToday);
        QCOMPARE(s.vencFirst, QDate(2023, 6, 15));
        QCOMPARE(s.vencLast, QDate(2025, 6, 15));
        QCOMPARE(s.emiFirst, QDate(2023, 3, 17));
        QCOMPARE(s.emiLast, kToday);
        QCOMPARE(s.socioFrom, 1);
        QCOMPARE(s.socioTo, 999999999);
    }

    // Document statement: running balance, days from the day of printing, members left out of the
    // open-documents statement when their ageing row owes nothing.
    void documentStatementLines()
    {
        accountYears({}, {});
        StatementSelection sel = statementDefaults(club(), kToday);
        const QDate printed(2024, 7, 1);
        member(1, QStringLiteral("Ana"));
        member(2, QStringLiteral("Bruno"));
        member(3, QStringLiteral("Carla"));
        member(5, QStringLiteral("Eva"));
        doc({1, "Quota", 1, QDate(2024, 1, 1), printed.addDays(-1), 10});
        doc({1, "Crédito", 2, QDate(2024, 1, 2), printed.addDays(1), 4, "C"});
        ageingRow(1, 6);
        // Bruno: an open debit and an open credit of the same amount, his ageing row all zeros.
        doc({2, "Quota", 3, QDate(2024, 1, 1), QDate(2024, 2, 1), 10});
        doc({2, "Crédito", 4, QDate(2024, 1, 1), QDate(2024, 2, 2), 10, "C"});
        ageingRow(2, 0);
        // Carla: no ageing row.
        doc({3, "Quota", 5, QDate(2024, 1, 1), QDate(2024, 2, 1), 10});
        // Eva: only post-dated receipts in her row.
        doc({5, "Quota", 6, QDate(2024, 1, 1), QDate(2024, 2, 1), 10});
        ageingRow(5, 0, 0, 10);

        auto rows = documentStatementRows(club(), sel, printed);
        QCOMPARE(column(rows, "CODIGO"), (QStringList{"1", "1", "5"}));
        QCOMPARE(column(rows, "DIAS"), (QStringList{"1", "-1", "151"}));
        QCOMPARE(column(rows, "SALDOCC"), (QStringList{"10", "6", "10"}));
        QCOMPARE(rows[0].value("RESPTOTAL").toDouble(), 6.0);
        QCOMPARE(rows[2].value("TOTAL").toDouble(), 0.0);
        QCOMPARE(rows[2].value("RESPTOTAL").toDouble(), 10.0);

        sel.history = true;
        rows = documentStatementRows(club(), sel, printed);
        QCOMPARE(column(rows, "CODIGO"), (QStringList{"1", "1", "2", "2", "3", "5"}));
        QCOMPARE(column(rows, "SALDOCC"), (QStringList{"10", "6", "10", "0", "10", "10"}));

        sel.socioFrom = sel.socioTo = 5;
        QCOMPARE(column(documentStatementRows(club(), sel, printed), "CODIGO"), QStringList{"5"});
        // The screen's member list is the document statement's selection.
        sel.socioFrom = 1;
        sel.socioTo = 999999999;
        sel.history = false;
        QCOMPARE(rowsOf(statementMembers(sel, true)).size(), 4);
    }

    // Accounting statement: the balance brought forward counts the documents and the receipts
    // dated before the period; a receipt lists once, with its total, when it paid a document of
    // the windows or is dated in the period.
    void accountingStatementBroughtForward()
    {
        accountYears({}, {});
        settlementType(1, QStringLiteral("Cheque"));
        const StatementSelection sel = statementDefaults(club(), kToday);   // issue 17/03/2023 .. 15/06/2024
        const QDate before(2023, 1, 10), inside(2024, 2, 1);
        struct Case {
            const char *name;
            QDate receiptDate;
            QStringList obs, saldo;
            double anterior, totDeb, totCre;
        };
        const Case cases[] = {
            {"receipt before the period, paying a document before it", before,
             {"Quota 2", "Quota 3"}, {"20", "50"}, 0, 100, 50},
            {"receipt in the period, paying a document before it", inside,
             {"Quota 2", "Recibo nº 900", "Quota 3"}, {"70", "20", "50"}, 50, 100, 50},
        };
        for (const Case &c : cases) {
            init();
            accountYears({}, {});
            settlementType(1, QStringLiteral("Cheque"));
            member(1, QStringLiteral("Ana"));
            doc({1, "Quota", 1, before, QDate(2023, 7, 1), 50, "D", "S", 0});     // due in the window, issued before the period
            line(1, "Quota", 1, 1, 50, c.receiptDate, 900);
            receipt(900, 1, c.receiptDate, 50);
            doc({1, "Quota", 2, QDate(2024, 1, 5), QDate(2024, 1, 5), 20});
            doc({1, "Quota", 3, QDate(2024, 3, 5), QDate(2024, 3, 5), 30});
            const auto rows = accountingStatementRows(club(), sel, kToday);
            QStringList obs;
            for (const auto &r : rows)
                obs << r.value("OBSERV").toString();
            QVERIFY2(obs == c.obs, qPrintable(QStringLiteral("%1: %2").arg(c.name, obs.join(", "))));
            QVERIFY2(column(rows, "SALDOCC") == c.saldo, c.name);
            QCOMPARE(rows[0].value("SALDOANT").toDouble(), c.anterior);
            QCOMPARE(rows[0].value("TOTDEB").toDouble(), c.totDeb);
            QCOMPARE(rows[0].value("TOTCRE").toDouble(), c.totCre);
        }

        // One receipt paying two documents of the period, dated before it: one line, its total,
        // and not counted again in the balance brought forward.
        init();
        accountYears({}, {});
        member(1, QStringLiteral("Ana"));
        doc({1, "Quota", 1, QDate(2024, 1, 5), QDate(2024, 1, 5), 20, "D", "S", 0});
        doc({1, "Quota", 2, QDate(2024, 2, 5), QDate(2024, 2, 5), 30, "D", "S", 0});
        doc({1, "N/Crédito", 3, QDate(2024, 2, 6), QDate(2024, 2, 6), 5, "C", "S"});
        line(1, "Quota", 1, 1, 20, QDate(2023, 1, 2), 901);
        line(1, "Quota", 2, 1, 30, QDate(2023, 1, 2), 901);
        receipt(901, 1, QDate(2023, 1, 2), 50);
        member(2, QStringLiteral("Bruno"));   // nothing in the period: left out
        doc({2, "Quota", 9, before, before, 15});
        const auto rows = accountingStatementRows(club(), sel, kToday);
        QCOMPARE(column(rows, "DOCNRO"), (QStringList{"901", "1", "2", "3"}));
        QCOMPARE(column(rows, "VALCRE"), (QStringList{"50", "0", "0", "5"}));
        QCOMPARE(column(rows, "SALDOCC"), (QStringList{"-50", "-30", "0", "-5"}));
        QCOMPARE(column(rows, "DIAS"), (QStringList{"-", "162", "131", "130"}));
        QCOMPARE(rows[0].value("TIPO").toString(), QStringLiteral("R"));
        QCOMPARE(rows[0].value("SALDOANT").toDouble(), 0.0);

        // The member file's statement selects by due date only.
        StatementSelection due;
        due.vencFirst = QDate(2024, 2, 1);
        due.vencLast = QDate(2024, 12, 31);
        const auto byDue = accountingStatementRows(club(), due, kToday, true);
        QCOMPARE(column(byDue, "DOCNRO"), (QStringList{"901", "2", "3"}));
        QCOMPARE(byDue[0].value("SALDOANT").toDouble(), 20.0);   // her first document fell due before
    }

    // The statements read their members a slice at a time. Over a generated club (sparse member
    // numbers, a member without documents, one whose ageing row owes nothing, receipts before and
    // in the period), every slice size gives the rows of one read, and each member's running
    // balance is his amounts added up again. A stop at any point of a sliced run throws Stopped
    // with the rows given so far a whole prefix of the run's, and the next run reads them all.
    void statementsReadInSlices()
    {
        accountYears({}, {});
        settlementType(1, QStringLiteral("Cheque"));
        const QList<int> numbers = {1, 2, 4, 7, 11, 16, 22, 29, 37};
        quint32 seed = 20240615;
        auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
        int docnro = 1, recibo = 900;
        for (int socio : numbers) {
            member(socio, QStringLiteral("Socio %1").arg(socio));
            if (socio == 4)
                continue;   // no documents
            double open = 0;
            for (int i = 0; i < 8; ++i) {
                const QDate emi = QDate(2023, 1, 1).addDays(int(next() % 560));
                const double amount = double(100 + next() % 9900) / 100.0;   // cents
                const bool credit = next() % 5 == 0;
                const bool paid = socio == 7 || next() % 3 == 0;   // member 7 owes nothing
                const int n = docnro++;
                doc({socio, credit ? "N/Crédito" : "Quota", n, emi, emi.addDays(30), amount, credit ? "C" : "D", paid ? "S" : "N",
                     paid ? 0.0 : -1.0});
                if (paid && !credit) {
                    const QDate on = emi.addDays(int(next() % 60));
                    line(socio, "Quota", n, 1, amount, on, recibo);
                    receipt(recibo++, socio, on, amount);
                } else if (!paid) {
                    open += credit ? -amount : amount;
                }
            }
            ageingRow(socio, socio == 7 ? 0 : open);
        }
        StatementSelection all = statementDefaults(club(), kToday);
        all.membersPerSlice = 1000;
        struct Kind {
            const char *name;
            std::function<void(const StatementSelection &, const StatementRowSink &, const StopAsked &)> into;
        };
        const Kind kinds[] = {
            {"document, open", [](const StatementSelection &s, const StatementRowSink &k, const StopAsked &st) {
                 documentStatementInto(club(), s, kToday, k, st);
             }},
            {"document, history", [](StatementSelection s, const StatementRowSink &k, const StopAsked &st) {
                 s.history = true;
                 documentStatementInto(club(), s, kToday, k, st);
             }},
            {"accounting", [](const StatementSelection &s, const StatementRowSink &k, const StopAsked &st) {
                 accountingStatementInto(club(), s, kToday, false, k, st);
             }},
            {"accounting by due dates", [](const StatementSelection &s, const StatementRowSink &k, const StopAsked &st) {
                 accountingStatementInto(club(), s, kToday, true, k, st);
             }},
        };
        for (const Kind &kind : kinds) {
            const bool accounting = QByteArray(kind.name).startsWith("accounting");
            QVector<QVariantMap> whole;
            kind.into(all, [&whole](QVariantMap &&r) { whole << r; }, {});
            QVERIFY2(whole.size() > 10, kind.name);
            // Each member's running balance added up again from his amounts; the accounting one
            // ends at his totals.
            double balance = 0;
            for (qsizetype i = 0; i < whole.size(); ++i) {
                const QVariantMap &r = whole[i];
                const bool first = i == 0 || whole[i - 1].value("CODIGO") != r.value("CODIGO");
                QVERIFY2(i == 0 || whole[i - 1].value("CODIGO").toInt() <= r.value("CODIGO").toInt(), kind.name);   // by member
                if (first)
                    balance = accounting ? r.value("SALDOANT").toDouble() : 0;
                balance = roundDecimals(balance + (accounting ? r.value("VALDEB").toDouble() - r.value("VALCRE").toDouble()
                                                              : r.value("SVALAPAGAR").toDouble()), 2);
                QCOMPARE(r.value("SALDOCC").toDouble(), balance);
                if (accounting && (i + 1 == whole.size() || whole[i + 1].value("CODIGO") != r.value("CODIGO")))
                    QCOMPARE(balance, roundDecimals(r.value("TOTDEB").toDouble() - r.value("TOTCRE").toDouble(), 2));
            }
            for (int per : {1, 2, 4}) {
                StatementSelection sliced = all;
                sliced.membersPerSlice = per;
                const QString what = QStringLiteral("%1, slices of %2").arg(QLatin1String(kind.name)).arg(per);
                QVector<QVariantMap> rows;
                // Asked and never stopping: the slices are read apart, as a screen's are.
                kind.into(sliced, [&rows](QVariantMap &&r) { rows << r; }, [] { return false; });
                QVERIFY2(rows == whole, qPrintable(what));
                // Stopped at the first question, half-way and before the last member's lines (the
                // questions asked while a slice is read apart come with time: the stop is placed by
                // the rows made).
                qsizetype lastMember = whole.size() - 1;
                while (lastMember > 0 && whole[lastMember - 1].value("CODIGO") == whole.last().value("CODIGO"))
                    --lastMember;
                const qsizetype atRows[] = {-1, whole.size() / 2, lastMember};
                for (qsizetype at : atRows) {
                    rows.clear();
                    bool stopped = false;
                    try {
                        kind.into(sliced, [&rows](QVariantMap &&r) { rows << r; }, [&rows, at] { return rows.size() >= at; });
                    } catch (const Stopped &) {
                        stopped = true;
                    }
                    QVERIFY2(stopped && rows.size() < whole.size(), qPrintable(QStringLiteral("%1, stop at %2").arg(what).arg(at)));
                    QVERIFY2(rows == whole.mid(0, rows.size()), qPrintable(what));
                }
            }
            if (accounting)
                continue;
            // The rows gathered: none after a stop, then all of them.
            StatementSelection s = all;
            s.history = QByteArray(kind.name).endsWith("history");
            s.membersPerSlice = 2;
            int n = 0;
            QVERIFY_THROWS_EXCEPTION(Stopped, documentStatementRows(club(), s, kToday, [&n] { return ++n >= 7; }));
            QVERIFY(documentStatementRows(club(), s, kToday) == whole);
        }
    }

    // The rebuild of every member: payment counts, open amounts, paid flags and days from the
    // payment lines; the ageing rows from the open documents; post-dated cheques by the working date.
    void rebuildDocuments()
    {
        const QDate wd(2024, 1, 31);
        struct Case {
            const char *name;
            Doc d;
            QList<double> lines;
            int nropag;
            double valapagar, svalapagar;
            const char *totpag;
            int nrdias;   // 777: left as it was
        };
        const std::vector<Case> cases = {
            {"one line of 10 on 30", {1, "Quota", 1, wd, QDate(2023, 12, 31), 30}, {10}, 1, 20, 20, "N", 31},
            {"paid by two lines", {1, "Quota", 2, wd, QDate(2024, 1, 1), 30}, {10, 20}, 2, 0, 0, "S", 777},
            {"no lines", {1, "Quota", 3, wd, wd, 25, "D", "S", 0}, {}, 0, 25, 25, "N", 0},
            {"value 0", {1, "Quota", 4, wd, wd, 0}, {}, 0, 0, 0, "S", 0},
            {"overpaid", {1, "Quota", 5, wd, QDate(2023, 6, 1), 10}, {15}, 1, -5, -5, "S", 244},
            {"open credit", {2, "Crédito", 6, wd, QDate(2024, 1, 1), 10, "C"}, {}, 0, 10, -10, "N", 30},
            {"cancelled by a credit note", {2, "Quota", 7, wd, wd, 12, "D", "N", -1, 8}, {}, 0, 0, 0, "S", 777},
            {"the credit note itself", {2, "N/Crédito", 8, wd, wd, 12, "C", "S"}, {}, 0, 0, 0, "S", 777},
            {"cancelled after a payment", {2, "Quota", 9, wd, wd, 12, "D", "N", -1, 8}, {2}, 1, 0, 0, "S", 777},
            {"cents that add up", {3, "Quota", 10, wd, wd, 0.3}, {0.1, 0.2}, 2, 0, 0, "S", 777},
            {"cents left open", {3, "Quota", 11, wd, wd, 30.5}, {10.25}, 1, 20.25, 20.25, "N", 0},
            {"a credit paid in full", {3, "Crédito", 12, wd, wd, 5, "C"}, {2, 3}, 2, 0, 0, "S", 777},
        };
        for (const Case &c : cases) {
            doc(c.d);
            int detail = 0;
            for (double v : c.lines)
                line(c.d.socio, c.d.tipdoc, c.d.docnro, ++detail, v, wd, 20240001);
        }
        member(1, QStringLiteral("Ana"));
        member(4, QStringLiteral("Dora"));   // no documents, no ageing row yet
        ageingRow(1, 999, 999, 999);         // stale values are replaced
        receipt(20240001, 1, wd, 40, QStringLiteral("P"), wd);                 // matures on the working date: counts
        receipt(20240002, 1, wd, 5, QStringLiteral("P"), wd.addDays(-1));      // matured: no longer
        receipt(20240003, 2, wd, 7, QStringLiteral("N"), wd.addDays(30));      // not post-dated

        for (int pass = 1; pass <= 2; ++pass) {   // a second run leaves the same values
            rebuildAllAgeing(club(), wd);
            for (const Case &c : cases) {
                const auto col = [&](const char *name) { return docText(c.d.socio, c.d.tipdoc, c.d.docnro, QString::fromLatin1(name)); };
                const QString got = QStringLiteral("%1 %2 %3 %4 %5").arg(col("NROPAG"), QString::number(col("VALAPAGAR").toDouble()),
                                                                         QString::number(col("SVALAPAGAR").toDouble()), col("TOTPAG"),
                                                                         QString::number(col("NRDIAS").toDouble()));
                const QString want = QStringLiteral("%1 %2 %3 %4 %5").arg(c.nropag).arg(c.valapagar).arg(c.svalapagar).arg(QLatin1String(c.totpag)).arg(c.nrdias);
                QVERIFY2(got == want, qPrintable(QStringLiteral("pass %1, %2: %3, expected %4").arg(pass).arg(c.name, got, want)));
            }
            QCOMPARE(ageingText(1), QStringLiteral("DEB0=25 DEB3060=20 PREDAT=40"));
            QCOMPARE(ageingText(2), QStringLiteral("DEB30=-10"));
            QCOMPARE(ageingText(3), QStringLiteral("DEB0=20.25"));
            QCOMPARE(ageingText(4), QStringLiteral("zeros"));
        }
        // The batch the year-end jobs run for one member creates no rows for the others.
        run(QStringLiteral("DELETE FROM CLB_CLIVALCOB WHERE CODIGO = 4"));
        actualSaldosMember(club(), wd, 2);
        QCOMPARE(ageingText(4), QStringLiteral("none"));
        QCOMPARE(ageingText(2), QStringLiteral("DEB30=-10"));
        // A document a credit note settled keeps the payment count the note gave; the note counts
        // only payment lines of its own.
        run(QStringLiteral("UPDATE CLB_CLICOBMAS SET NROPAG = 1 WHERE SOCIONRO = 2 AND DOCNRO IN (7, 8)"));
        rebuildAllAgeing(club(), wd);
        QCOMPARE(docText(2, QStringLiteral("Quota"), 7, QStringLiteral("NROPAG")), QStringLiteral("1"));
        QCOMPARE(docText(2, QStringLiteral("N/Crédito"), 8, QStringLiteral("NROPAG")), QStringLiteral("0"));
        QCOMPARE(docText(1, QStringLiteral("Quota"), 3, QStringLiteral("NROPAG")), QStringLiteral("0"));
    }

    // Bucket limits of the rebuild are those of the account routines.
    void rebuildBucketLimits()
    {
        const QDate wd(2024, 1, 31);
        const struct {
            QDate due;
            const char *bucket;
        } cases[] = {{QDate(2023, 12, 31), "DEB3060"}, {QDate(2024, 1, 1), "DEB30"}, {wd, "DEB0"}, {wd.addDays(-180), "DEB120180"},
                     {wd.addDays(-181), "DEB180"}, {wd.addDays(-90), "DEB6090"}, {wd.addDays(-91), "DEB90120"}};
        int n = 0;
        for (const auto &c : cases)
            doc({++n, "Quota", n, wd, c.due, 10});
        rebuildAllAgeing(club(), wd);
        n = 0;
        for (const auto &c : cases)
            QCOMPARE(ageingText(++n), QStringLiteral("%1=10").arg(QLatin1String(c.bucket)));
    }
};

RZ_TEST_GUILESS_MAIN(tst_account_reports_rules, TstAccountReportsRules)
#include "tst_account_reports_rules.moc"
