// Member file rules: numbers, family limits, ages, admission with the dues schedule, saving with
// history, deleting, documents and photos, the consultation list; on the backend of the run.
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "members/records/rules/file/consultation.h"
#include "members/records/rules/file/family_rows.h"
#include "members/records/rules/file/family_rules.h"
#include "members/records/rules/file/member_codes.h"
#include "members/records/rules/file/member_file.h"
#include "members/records/rules/file/member_file_reads.h"
#include "members/records/rules/file/member_history.h"
#include "members/tables/rules/archive.h"
#include "members/tables/rules/fees_tables.h"
#include "platform/core/db.h"
#include "tests/support/club_sql.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members;

namespace {
using rz::test::club;
using rz::test::run;
// Reads the first value of the result as an int, and some tests use it for a plain column such as
// ORDENA or PREST_QUOTA. A null becomes 0, so a 0 from a plain column does not prove that a 0 is
// stored.
int countOf(const QString &sql, const db::Params &p = {}) { return db::scalar(club(), sql, p).toInt(); }
// Blanks at both ends are cut, so a padded column compares equal to its bare text. A null comes
// back as an empty string, which is why the tests compare a cleared or unset column with
// QString().
QString textOf(const QString &sql, const db::Params &p = {}) { return db::scalar(club(), sql, p).toString().trimmed(); }

// Fixes the clock and the age limits, so results do not depend on the day of the run. The birth
// dates in the age tests are chosen around this working date of 15/06/2026: a child born on
// 15/06/2001 is exactly 25.
WorkContext ctx()
{
    WorkContext c;
    c.user = QStringLiteral("ANA");
    c.workingDate = QDate(2026, 6, 15);
    c.now = QDateTime(c.workingDate, QTime(10, 30));
    c.childLimitAge = 25;
    c.childDataAge = 25;
    c.binifAge = 12;
    return c;
}

// Puts the member in by plain SQL, past MemberFile::admit. There is therefore no own row (TIPO
// 'S'), no dues and no history until a test adds them. Category EF must be among the rows that
// init() inserts.
void addRulesMember(int code, const QString &name = QString(), const QString &activo = QStringLiteral("S"))
{
    run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, DATAADMISSAO, CATEGORIA, ACTIVO) VALUES (:C, :N, :D, 'EF', :A)"),
        {{":C", code}, {":N", name.isEmpty() ? QStringLiteral("SOCIO %1").arg(code) : name}, {":D", QDate(2020, 1, 10)}, {":A", activo}});
}

// Adds one family row by plain SQL. An empty name becomes type plus ordinal, such as "F1". Birth
// date, situation dates, country and ORDENA are not in the insert, so a test that depends on one
// of them sets it with its own UPDATE.
void addRow(int code, const QString &tipo, int detail, const QString &activo = QStringLiteral("S"),
            const QString &nome = QString(), const QString &situacao = QStringLiteral("SC"))
{
    run(QStringLiteral("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, NOME, ACTIVO, SITUACAO, PRINTE) VALUES (:C, :T, :D, :N, :A, :S, 'N')"),
        {{":C", code}, {":T", tipo}, {":D", detail}, {":N", nome.isEmpty() ? tipo + QString::number(detail) : nome}, {":A", activo}, {":S", situacao}});
}

// QVERIFY returns from this helper only. If the file can't be opened the failure is recorded, but
// the calling test goes on to its next line. The data is flushed and the file closed when f goes
// out of scope.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}
// Thirty bytes, not a complete picture. They are enough for MemberArchive::setPhoto to accept the
// file, where a file of plain text with the same extension is refused.
const QByteArray jpeg = QByteArray::fromHex("FFD8FFE000104A464946") + QByteArray(20, 'x');
} // namespace

// Each private slot is a test that Qt Test runs in the order written. A slot named with _data
// fills the table for the test of the same name, which then runs once per row. The tests share one
// club database, so each must rely only on what init() leaves and on the rows it adds itself.
class TstMemberRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    // The databases are made once for the whole class, and init() only resets rows. A table that
    // init() does not clear therefore keeps its rows from one test to the next.
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(); }
    void cleanupTestCase() { dbs.reset(); }
    // Qt Test calls this before each test and again before each data row, so a row of familyLimits
    // never sees the family rows of the one before. It leaves no members, no dues parameters and
    // no instalments, only two categories and three situations.
    void init()
    {
        // Table names can't be bound as parameters, so they are joined to the statement from this
        // fixed list. Tables outside it, such as CLB_CODPOSTAL and CLB_ZONGEO, are cleared by the
        // one test that fills them. A new test that writes to another table must clear it or add
        // it here.
        for (const char *t : {"CLB_SOCIOSQUOTAS", "CLB_SOCIOSDET", "CLB_SOCIOS", "CLB_SOCIOSALTER", "CLB_CATEGORIAS",
                              "CLB_SITUACAO", "CLB_QUOTAS", "CLB_QUOTASPRESTACOES", "CLB_CLICOBMAS", "CLB_SOCIOSDOCS",
                              "CLB_SOCIOSDOCSDET", "CLB_SOCIOS_OS", "CLB_PAISES"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // EF and EV are opposites in what the tests check: EF pays the joining fee and has no
        // limit date, while EV pays no joining fee and has one. Changing a flag here changes the
        // expected results of the admission and code tests.
        run(QStringLiteral("INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, DESIGNACAO, PAGAQUOTA, PERCQUOTA, PAGAJOIA, LIMITE) "
                           "VALUES (1, 'EF', 'Efectivo', 'S', 100, 'S', 'N')"));
        run(QStringLiteral("INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, DESIGNACAO, PAGAQUOTA, PERCQUOTA, PAGAJOIA, LIMITE) "
                           "VALUES (2, 'EV', 'Eventual', 'S', 50, 'N', 'S')"));
        run(QStringLiteral("INSERT INTO CLB_SITUACAO (CODIGO, SIGLA, DESIGNACAO, ACTIVO, LIMITE) VALUES (1, 'SC', 'Corrente', 'S', 'N')"));
        run(QStringLiteral("INSERT INTO CLB_SITUACAO (CODIGO, SIGLA, DESIGNACAO, ACTIVO, LIMITE) VALUES (2, 'SP', 'Suspenso', 'S', 'S')"));
        // The empty ACTIVO makes FL the one situation here that is not active.
        // childActiveByAgeAndSituation uses it to turn a member inactive.
        run(QStringLiteral("INSERT INTO CLB_SITUACAO (CODIGO, SIGLA, DESIGNACAO, ACTIVO, LIMITE) VALUES (3, 'FL', 'Falecido', '', 'N')"));
    }

    // ---- numbers ----

    void numbers()
    {
        QCOMPARE(MemberFile::proposeNumber(club()), 1);
        addRulesMember(41);
        // The proposal follows the highest number in use and does not fill gaps: with only member
        // 41 stored, 1 to 40 are free and 42 is still proposed.
        QCOMPARE(MemberFile::proposeNumber(club()), 42);
        int n = 0;
        // An empty return means the number is accepted, and the parsed value comes back through
        // the pointer. 999999 is the highest number allowed and 1 the lowest, since 0 and 1000000
        // are both refused below.
        QVERIFY(MemberFile::checkNumber(QStringLiteral("999999"), &n).isEmpty());
        QCOMPARE(n, 999999);
        for (const char *bad : {"0", "1000000", "12a", "", "-3", "1.5"})
            QCOMPARE(MemberFile::checkNumber(QString::fromLatin1(bad), &n), QStringLiteral("Codigo Inválido ... <Enter>"));
    }

    void numberTakenMeanwhileGivesNewProposal()
    {
        addRulesMember(7);
        // The number is given explicitly here, and it is taken. admit() does not quietly move the
        // new member to another number: it refuses, sets numberTaken and offers 8, the next after
        // 7, for the caller to confirm. The counts below show that neither a member nor an own row
        // was left behind.
        const auto r = MemberFile::admit(club(), {{"CODIGO", 7}, {"NOMESOCIO", "NOVO"}, {"CATEGORIA", "EF"}, {"DATAADMISSAO", QDate(2026, 5, 1)}}, ctx());
        QVERIFY(!r.ok);
        QVERIFY(r.numberTaken);
        QCOMPARE(r.proposal, 8);
        QVERIFY(r.message.contains(QStringLiteral("8")));
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOS"), 1);
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOSDET"), 0);
    }

    void badInputIsRefusedWithNothingWritten_data()
    {
        // The value is a QVariant because form input arrives as text in these cases, while the
        // valid map in the test itself holds a QDate for the same column.
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("letters in proposer") << "ADMITIDOPOR" << QVariant("12x");
        QTest::newRow("letters in old number") << "CODIGO_ANTIGO" << QVariant("abc");
        QTest::newRow("31 February") << "DATAADMISSAO" << QVariant("31/02/2026");
        // 01/01/1800 is a real calendar date, so this row checks the lower limit on years, where
        // the row for 31 February checks that the date exists at all.
        QTest::newRow("year 1800") << "DATAADMISSAO" << QVariant("01/01/1800");
    }
    void badInputIsRefusedWithNothingWritten()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        // The map is valid as it stands, so the inserted column is the only reason for a refusal.
        // insert() replaces DATAADMISSAO in the two date cases and adds a column in the other two.
        // CODIGO is left out, which lets admit() choose the number.
        QVariantMap v{{"NOMESOCIO", "X"}, {"CATEGORIA", "EF"}, {"DATAADMISSAO", QDate(2026, 5, 1)}};
        v.insert(column, value);
        const auto r = MemberFile::admit(club(), v, ctx());
        QVERIFY(!r.ok);
        QCOMPARE(r.message, QStringLiteral("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ...."));
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOS"), 0);
    }

    // ---- family limits ----

    void familyLimits_data()
    {
        QTest::addColumn<QString>("existing");   // rows "TD+" (active) / "TD-" (inactive)
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("detail");
        QTest::addColumn<QString>("error");
        QTest::newRow("first own row") << "" << "S" << 1 << "";
        // Own rows have two separate limits with separate messages: one active at a time, and two
        // in total. With S1 active the second is refused for the first reason; with S1 and S2 both
        // inactive the third is still refused for the second.
        QTest::newRow("second own row while the first is active") << "S1+" << "S" << 2 << "O tipo (S), só pode ter um elemento Activo ...";
        QTest::newRow("second own row after the first is inactive") << "S1-" << "S" << 2 << "";
        QTest::newRow("third own row") << "S1-,S2-" << "S" << 3 << "O tipo (S), só pode ter um elemento ...";
        QTest::newRow("first spouse") << "S1+" << "C" << 1 << "";
        QTest::newRow("second spouse while one is active") << "C1+" << "C" << 2 << "O tipo (C), só pode ter um elemento ...";
        QTest::newRow("second spouse after the first is inactive") << "C1-" << "C" << 2 << "";
        // The next ordinal is the highest plus one. With F1 and F3 stored it is 4, not the free 2,
        // and not 3 as a count of the rows plus one would give. Reusing 2 could tie a new child to
        // the history kept under "F2".
        QTest::newRow("deleted ordinals are not re-used") << "F1+,F3+" << "F" << 4 << "";
        // The 0 is only a filler, because the ordinal is not compared when an error is expected.
        QTest::newRow("bad type") << "" << "X" << 0 << "Digite [S..C..F] ... <Enter>";
        QTest::newRow("lower case type") << "" << "f" << 1 << "";
    }
    void familyLimits()
    {
        QFETCH(QString, existing);
        QFETCH(QString, tipo);
        QFETCH(int, detail);
        QFETCH(QString, error);
        addRulesMember(5);
        // Takes the list apart: in "F3+" the first character is the type, the middle "3" is the
        // ordinal, and the sign gives active or inactive. SkipEmptyParts makes an empty text mean
        // no rows at all; otherwise it would yield one empty entry.
        for (const QString &e : existing.split(QLatin1Char(','), Qt::SkipEmptyParts))
            addRow(5, e.left(1), e.mid(1, e.size() - 2).toInt(), e.endsWith(QLatin1Char('+')) ? "S" : "N");
        const auto p = FamilyRules::proposeRow(club(), 5, tipo);
        QCOMPARE(p.error, error);
        if (error.isEmpty())
            QCOMPARE(p.detail, detail);
    }

    // Walks over the limit of children: 19 stored rows give ordinal 20, which is saved, and the
    // next proposal is refused. The twentieth goes through FamilyRows::save rather than addRow
    // because save is what fills ORDENA, expected here as 20 + 2 = 22.
    void twentiethChildAndTwentyFirst()
    {
        addRulesMember(5);
        for (int i = 1; i <= 19; ++i)
            addRow(5, "F", i);
        auto p = FamilyRules::proposeRow(club(), 5, "F");
        QVERIFY(p.error.isEmpty());
        QCOMPARE(p.detail, 20);
        // The empty map in the place of the loaded values goes with a row that does not exist yet.
        // For an existing row the tests pass what FamilyRows::load returned.
        QVERIFY(FamilyRows::save(club(), 5, "F", 20, {}, {{"NOME", "VIGESIMO"}}, ctx()).ok);
        QCOMPARE(countOf("SELECT ORDENA FROM CLB_SOCIOSDET WHERE CODIGO = 5 AND TIPO = 'F' AND DETAIL = 20"), 22);
        p = FamilyRules::proposeRow(club(), 5, "F");
        QCOMPARE(p.error, QStringLiteral("O tipo (F), só pode ter um 20 elementos ..."));
        // Ordering: own row 1, spouses 2, children n + 2; outside the table nothing.
        QCOMPARE(FamilyRules::ordena("S", 1).toInt(), 1);
        QCOMPARE(FamilyRules::ordena("C", 4).toInt(), 2);
        QVERIFY(FamilyRules::ordena("C", 5).isNull());
        QVERIFY(FamilyRules::ordena("S", 2).isNull());
        QCOMPARE(FamilyRules::ordena("F", 1).toInt(), 3);
    }

    // ---- ages ----

    void calendarAgeAroundBirthdays_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QDate>("on");
        QTest::addColumn<int>("age");
        // From 16/06/2020 to 15/06/2026 there are 2190 days, which divided by 365 is exactly 6,
        // although the birthday is still a day away. The age therefore has to come from comparing
        // calendar dates and not from a count of days.
        QTest::newRow("day before the 6th birthday") << QDate(2020, 6, 16) << QDate(2026, 6, 15) << 5;
        QTest::newRow("6th birthday") << QDate(2020, 6, 15) << QDate(2026, 6, 15) << 6;
        QTest::newRow("days/365 would say 6 already") << QDate(2020, 6, 19) << QDate(2026, 6, 15) << 5;
        // In a year without 29 February the birthday counts from 1 March: on 28/02/2026 the child
        // is still 9, and the next row shows 10 a day later.
        QTest::newRow("29 February, day before in a common year") << QDate(2016, 2, 29) << QDate(2026, 2, 28) << 9;
        QTest::newRow("29 February, 1 March") << QDate(2016, 2, 29) << QDate(2026, 3, 1) << 10;
        // A missing birth date gives 0, the same answer as for a baby under one year. A caller
        // that must tell the two apart has to look at the date itself.
        QTest::newRow("no birth date") << QDate() << QDate(2026, 6, 15) << 0;
        QTest::newRow("before 1900") << QDate(1899, 1, 1) << QDate(2026, 6, 15) << 0;
    }
    void calendarAgeAroundBirthdays()
    {
        QFETCH(QDate, birth);
        QFETCH(QDate, on);
        QFETCH(int, age);
        QCOMPARE(calendarAge(birth, on), age);
    }

    // Both ends of the range belong to it: 12 and 25 are asked, 11 and 26 are not. The limits come
    // from the context, so the numbers here must move together with those in ctx().
    void hashFieldsAtTheBoundaryAges()
    {
        WorkContext c = ctx();   // asked from 12 up to 25
        QVERIFY(!FamilyRules::hashFieldsAsked(11, c));
        QVERIFY(FamilyRules::hashFieldsAsked(12, c));
        QVERIFY(FamilyRules::hashFieldsAsked(25, c));
        QVERIFY(!FamilyRules::hashFieldsAsked(26, c));
        // On the day before the 12th birthday the fields are not asked yet.
        QVERIFY(!FamilyRules::hashFieldsAsked(calendarAge(QDate(2014, 6, 16), c.workingDate), c));
        // Joins the two rules: born on 15/06/2014, the child turns 12 on the working date itself
        // and the fields are asked from that day. Born a day later it is 11, as in the check
        // before.
        QVERIFY(FamilyRules::hashFieldsAsked(calendarAge(QDate(2014, 6, 15), c.workingDate), c));
    }

    // The date is the last day of the birth year plus the limit: 2014 + 25 = 2039. The function
    // takes no working date, so the answer can't shift during the year.
    void childLimitDate()
    {
        // Working year 2024, limit age 25, a child of 10: 31/12/2039.
        QCOMPARE(FamilyRules::childLimitDate(QDate(2014, 3, 2), 25), QDate(2039, 12, 31));
        // The same child the day before its birthday is 9 by the calendar; the date stays the same.
        QCOMPARE(calendarAge(QDate(2014, 3, 2), QDate(2024, 3, 1)), 9);
        // Working from the age instead would go wrong here: 2024 + 25 - 9 gives 2040 before the
        // birthday, and 2024 + 25 - 10 gives 2039 after it.
        QCOMPARE(FamilyRules::childLimitDate(QDate(2014, 3, 2), 25), QDate(2039, 12, 31));
    }

    // Two things decide whether a row is active: the child's age against the limit, and the flag
    // of its situation. On the own row the result is also carried over to CLB_SOCIOS.ACTIVO, so
    // the two tables must agree after a save.
    void childActiveByAgeAndSituation()
    {
        addRulesMember(9);
        addRow(9, "S", 1);
        WorkContext c = ctx();   // limit 25, working date 15/06/2026
        // Born on 15/06/2001 the child is 25 on the working date and stays active, so the limit
        // age itself is still allowed. The second child, a year older, is 26 and is saved as
        // inactive.
        QVERIFY(FamilyRows::save(club(), 9, "F", 1, {}, {{"NOME", "AT LIMIT"}, {"DATANASC", QDate(2001, 6, 15)}}, c).ok);
        QVERIFY(FamilyRows::save(club(), 9, "F", 2, {}, {{"NOME", "PAST"}, {"DATANASC", QDate(2000, 6, 15)}}, c).ok);
        QCOMPARE(textOf("SELECT ACTIVO FROM CLB_SOCIOSDET WHERE CODIGO = 9 AND TIPO = 'F' AND DETAIL = 1"), QStringLiteral("S"));
        QCOMPARE(textOf("SELECT ACTIVO FROM CLB_SOCIOSDET WHERE CODIGO = 9 AND TIPO = 'F' AND DETAIL = 2"), QStringLiteral("N"));
        // The own row put in a situation that is not active: the member becomes inactive.
        const QVariantMap before = FamilyRows::load(club(), 9, "S", 1);
        // The own row must exist beforehand, and its loaded values go in as the state the edit
        // started from. Only SITUACAO is changed; the 'N' in both tables below follows from FL
        // having no active flag.
        QVERIFY(FamilyRows::save(club(), 9, "S", 1, before, {{"SITUACAO", "FL"}}, c).ok);
        QCOMPARE(textOf("SELECT ACTIVO FROM CLB_SOCIOSDET WHERE CODIGO = 9 AND TIPO = 'S'"), QStringLiteral("N"));
        QCOMPARE(textOf("SELECT ACTIVO FROM CLB_SOCIOS WHERE CODIGO = 9"), QStringLiteral("N"));
        // A situation without limit clears the limit date.
        QCOMPARE(textOf("SELECT SIT_DTLIMITE FROM CLB_SOCIOSDET WHERE CODIGO = 9 AND TIPO = 'S'"), QString());
    }

    // ---- history ----

    void historyOfMemberAndFamilyChanges()
    {
        // The rows are prepared by plain SQL, which writes no history. Every row later found in
        // CLB_SOCIOSALTER therefore comes from the two saves in this test: three from the member
        // and one from the child.
        addRulesMember(3, "ANTONIO");
        addRow(3, "S", 1);
        addRow(3, "F", 1);
        run("UPDATE CLB_SOCIOSDET SET DATANASC = :D WHERE CODIGO = 3 AND TIPO = 'F'", {{":D", QDate(2010, 4, 5)}});
        const WorkContext c = ctx();
        QVariantMap before = MemberFile::load(club(), 3);
        // Three columns are changed, and each must leave its own history row, whatever table it
        // belongs to on screen. The rows are read back in the order of DETAIL.
        auto r = MemberFile::update(club(), 3, before, {{"NOMESOCIO", "ANTONIO SILVA"}, {"CATEGORIA", "EV"}, {"CODIGO_ANTIGO", "77"}}, c);
        QVERIFY2(r.ok, qPrintable(r.message));
        QSqlQuery q = db::exec(club(), "SELECT CAMPO, TIPO, OLDVALOR, NEWVALOR, DATA, JUSTERRO FROM CLB_SOCIOSALTER ORDER BY DETAIL");
        QVector<int> campos;
        QStringList datas;
        while (q.next()) {
            campos << q.value(0).toInt();
            QCOMPARE(q.value(1).toString(), QStringLiteral("FC"));
            datas << q.value(4).toString();
            // A single blank in JUSTERRO is the state of a new row, neither marked as an error nor
            // justified.
            QCOMPARE(q.value(5).toString(), QStringLiteral(" "));
        }
        QCOMPARE(campos, (QVector<int>{1, 10, 15}));   // the old number has its own field
        // All rows of one save carry the same DATA, so what was changed together can be recognised
        // together. DETAIL is what tells the rows apart.
        QCOMPARE(datas.count(datas.first()), datas.size());

        before = FamilyRows::load(club(), 3, "F", 1);
        // The new date is given as text, day first, and the history holds both old and new values
        // in that same form, although the old one was stored from a QDate.
        r = FamilyRows::save(club(), 3, "F", 1, before, {{"DATANASC", "06/04/2010"}}, c);
        QVERIFY2(r.ok, qPrintable(r.message));
        q = db::exec(club(), "SELECT TIPO, OLDVALOR, NEWVALOR, DATA, DETAIL FROM CLB_SOCIOSALTER WHERE CAMPO = 22");
        QVERIFY(q.next());
        // A change to a family row is filed under its type and ordinal, "F1", where the member's
        // own fields use "FC". FamilyRows::remove depends on this to find the rows that belong to
        // the child.
        QCOMPARE(q.value(0).toString(), QStringLiteral("F1"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("05/04/2010"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("06/04/2010"));
        // Member, DATA, DETAIL and TIPO together point to one history row. The values are read
        // while q still stands on that row, so this must come before q is used again.
        const HistoryRow row{3, q.value(3).toString(), q.value(4).toInt(), QStringLiteral("F1")};

        // Error mark and justification exclude each other; the filter hides marked rows.
        QCOMPARE(MemberHistory::markError(club(), row), MemberHistory::Outcome::Done);
        // Unchanged is the answer when the row's state does not allow the step: here it is marked
        // as an error, so the justification is not written. It has to be unmarked first, as done
        // further down.
        QCOMPARE(MemberHistory::justify(club(), row, "ENGANO", "ANA", c.now), MemberHistory::Outcome::Unchanged);
        // Counts by stepping through the rows, because QSqlQuery::size() gives -1 on drivers that
        // can't report a size. The start date is a year before the working date, so the rows made
        // in this test fall inside the window.
        const auto windowCount = [&](bool hide) {
            QSqlQuery w = db::exec(club(), MemberHistory::windowSql(hide), {{":WCODIGO", 3}, {":WDATAHIST", "2025-06-15"}});
            int n = 0;
            while (w.next())
                ++n;
            return n;
        };
        // Three member rows and one family row make 4. With the marked one hidden, 3 remain.
        QCOMPARE(windowCount(false), 4);
        QCOMPARE(windowCount(true), 3);
        QCOMPARE(MemberHistory::clearError(club(), row), MemberHistory::Outcome::Done);
        QCOMPARE(MemberHistory::justify(club(), row, "PEDIDO", "ANA", c.now), MemberHistory::Outcome::Done);
        // The exclusion also works the other way round: while the justification stands, the error
        // mark is refused. Cancelling the justification sets JUSTIFICADO back to 'N'.
        QCOMPARE(MemberHistory::markError(club(), row), MemberHistory::Outcome::Unchanged);
        QCOMPARE(MemberHistory::cancelJustification(club(), row), MemberHistory::Outcome::Done);
        QCOMPARE(textOf("SELECT JUSTIFICADO FROM CLB_SOCIOSALTER WHERE CAMPO = 22"), QStringLiteral("N"));

        // The one-field window by type filter and number.
        QSqlQuery w = db::exec(club(), MemberHistory::fieldWindowSql(),
                               {{":WCODIGO", 3}, {":WTIPO", MemberHistory::fieldTipo(22, "F", 1)}, {":WCAMPO", 22}, {":WDATAHIST", "2025-06-15"}});
        // Exactly one row must come back: the first next() finds it and the second finds no more.
        QVERIFY(w.next());
        QVERIFY(!w.next());
        // The field number decides the filter, not only the row passed in. Field 22 belongs to the
        // family row and gives its own type, while field 15 belongs to the member and gives "FC"
        // even when F and 1 are passed.
        QCOMPARE(MemberHistory::fieldTipo(15, "F", 1), QStringLiteral("FC"));

        // Deleting the family row deletes its own history rows only.
        QVERIFY(FamilyRows::remove(club(), 3, "F", 1, QString()).ok);
        // Four rows less the one for "F1" leaves the three "FC" rows of the member.
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOSALTER"), 3);
    }

    // Moves the admission date from 10/01/2020 to 01/06/2020 and checks the three outcomes. The
    // own row started at 01/01/2021 and is pulled back; the first child, at 01/01/2019, is moved
    // up so that its situation does not begin before the admission; the second, at 01/01/2024, is
    // already later and is left alone.
    void admissionDateAlignsSituationDates()
    {
        addRulesMember(6);
        addRow(6, "S", 1);
        addRow(6, "F", 1);
        addRow(6, "F", 2);
        run("UPDATE CLB_SOCIOSDET SET DATANASC = :B, DATASIT = :S WHERE CODIGO = 6 AND TIPO = 'S'", {{":B", QDate(1970, 1, 1)}, {":S", QDate(2021, 1, 1)}});
        run("UPDATE CLB_SOCIOSDET SET DATANASC = :B, DATASIT = :S WHERE CODIGO = 6 AND TIPO = 'F' AND DETAIL = 1", {{":B", QDate(2000, 1, 1)}, {":S", QDate(2019, 1, 1)}});
        run("UPDATE CLB_SOCIOSDET SET DATANASC = :B, DATASIT = :S WHERE CODIGO = 6 AND TIPO = 'F' AND DETAIL = 2", {{":B", QDate(2000, 1, 1)}, {":S", QDate(2024, 1, 1)}});
        const QVariantMap before = MemberFile::load(club(), 6);
        QVERIFY(MemberFile::update(club(), 6, before, {{"DATAADMISSAO", "01/06/2020"}}, ctx()).ok);
        // Compares the dates as day-first text through MemberHistory::dateText, so the check does
        // not depend on how the driver returns a date column.
        const auto sit = [](const char *tipo, int detail) {
            return MemberHistory::dateText(db::scalar(club(), "SELECT DATASIT FROM CLB_SOCIOSDET WHERE CODIGO = 6 AND TIPO = :T AND DETAIL = :D",
                                                      {{":T", QString::fromLatin1(tipo)}, {":D", detail}}));
        };
        QCOMPARE(sit("S", 1), QStringLiteral("01/06/2020"));   // the own row always follows
        QCOMPARE(sit("F", 1), QStringLiteral("01/06/2020"));   // an earlier situation date moves up
        QCOMPARE(sit("F", 2), QStringLiteral("01/01/2024"));   // a later one stays
        QCOMPARE(textOf("SELECT NEWVALOR FROM CLB_SOCIOSALTER WHERE CODIGO = 6 AND CAMPO = 12"), QStringLiteral("01/06/2020"));
    }

    // The map loaded before editing is what makes this work: update() needs it to notice that a
    // column being changed no longer holds the value the user saw. A caller that reloads just
    // before saving would lose that protection and overwrite the other edit.
    void editAtAnotherWorkstationIsNotOverwritten()
    {
        addRulesMember(4, "MARIA");
        const QVariantMap before = MemberFile::load(club(), 4);
        // The plain UPDATE stands for the other workstation. It has to fall between load and
        // update, or the loaded values would already hold the new name and nothing would conflict.
        run("UPDATE CLB_SOCIOS SET NOMESOCIO = 'MARIA JOSE' WHERE CODIGO = 4");
        const auto r = MemberFile::update(club(), 4, before, {{"NOMESOCIO", "MARIA JOANA"}}, ctx());
        QVERIFY(!r.ok);
        QCOMPARE(textOf("SELECT NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = 4"), QStringLiteral("MARIA JOSE"));
        // A refused edit leaves no history either, so the history never shows a change that did
        // not reach the member.
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOSALTER"), 0);
        // A different column changed meanwhile is kept beside this edit.
        const QVariantMap before2 = MemberFile::load(club(), 4);
        run("UPDATE CLB_SOCIOS SET MORADA = 'RUA A' WHERE CODIGO = 4");
        // Only a clash on the same column refuses the save. MORADA changed meanwhile but TELEFONE
        // did not, so the phone number is written and the loaded, older MORADA is not put back
        // over 'RUA A'.
        QVERIFY(MemberFile::update(club(), 4, before2, {{"TELEFONE", "210000000"}}, ctx()).ok);
        QCOMPARE(textOf("SELECT MORADA FROM CLB_SOCIOS WHERE CODIGO = 4"), QStringLiteral("RUA A"));
    }

    // The same rule for family rows, which are loaded and saved through FamilyRows. The notes are
    // tried as well, because a long text column must also pass the comparison with its loaded
    // value.
    void familyRowAndNotesEditedAtAnotherWorkstation()
    {
        addRulesMember(6, "RUI");
        addRow(6, "C", 1);
        const QVariantMap row = FamilyRows::load(club(), 6, "C", 1);
        run("UPDATE CLB_SOCIOSDET SET NOME = 'ANA MARIA' WHERE CODIGO = 6 AND TIPO = 'C' AND DETAIL = 1");
        QVERIFY(!FamilyRows::save(club(), 6, "C", 1, row, {{"NOME", "ANA RITA"}}, ctx()).ok);
        QCOMPARE(textOf("SELECT NOME FROM CLB_SOCIOSDET WHERE CODIGO = 6 AND TIPO = 'C'"), QStringLiteral("ANA MARIA"));
        // Another column changed meanwhile is kept beside this edit.
        const QVariantMap row2 = FamilyRows::load(club(), 6, "C", 1);
        run("UPDATE CLB_SOCIOSDET SET PROFISSAO = 'MEDICA' WHERE CODIGO = 6 AND TIPO = 'C' AND DETAIL = 1");
        QVERIFY(FamilyRows::save(club(), 6, "C", 1, row2, {{"TELEMOVEL", "910000000"}}, ctx()).ok);
        QCOMPARE(textOf("SELECT PROFISSAO FROM CLB_SOCIOSDET WHERE CODIGO = 6 AND TIPO = 'C'"), QStringLiteral("MEDICA"));
        QCOMPARE(textOf("SELECT TELEMOVEL FROM CLB_SOCIOSDET WHERE CODIGO = 6 AND TIPO = 'C'"), QStringLiteral("910000000"));
        // The member's notes (a memo column) are saved like the other columns.
        run("UPDATE CLB_SOCIOS SET OBSERVACOES = 'NOTA' WHERE CODIGO = 6");
        const QVariantMap member = MemberFile::load(club(), 6);
        QVERIFY(MemberFile::update(club(), 6, member, {{"OBSERVACOES", "NOTA NOVA"}}, ctx()).ok);
        QCOMPARE(textOf("SELECT OBSERVACOES FROM CLB_SOCIOS WHERE CODIGO = 6"), QStringLiteral("NOTA NOVA"));
    }

    // ---- admission ----

    void admissionWritesTheSchedule()
    {
        // The schedule needs both the dues parameters, here 120 with 30 grace days, and the
        // instalments. Each instalment has a number, an issue day and a due day, the days written
        // as day and month: "3101" is 31 January.
        run("INSERT INTO CLB_QUOTAS (CODIGO, QUOTA_VALOR, QUOTA_DIASPAG_APOSVENC) VALUES (1, 120, 30)");
        FeeTable(FeeKind::Quotas).writeInstalment(club(), {1, "0101", "3101"});
        FeeTable(FeeKind::Quotas).writeInstalment(club(), {2, "0103", "3103"});
        const auto r = MemberFile::admit(club(), {{"NOMESOCIO", "NOVO"}, {"CATEGORIA", "EF"}, {"DATAADMISSAO", QDate(2026, 3, 10)}, {"TELEMOVEL", "91"}}, ctx());
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(r.codigo, 1);
        QCOMPARE(textOf("SELECT ACTIVO FROM CLB_SOCIOS WHERE CODIGO = 1"), QStringLiteral("S"));
        // TELEMOVEL was given to admit() with the member's data but is stored in the own row,
        // which the admission creates as 'S' 1.
        QCOMPARE(textOf("SELECT TELEMOVEL FROM CLB_SOCIOSDET WHERE CODIGO = 1 AND TIPO = 'S' AND DETAIL = 1"), QStringLiteral("91"));
        // Admitted 10 March: the instalment due 31 January (30 grace days) is left out.
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOSQUOTAS WHERE SOCIONRO = 1 AND ANO = '2026'"), 1);
        // 31 January plus 30 days is 2 March 2026, already past on 10 March, so instalment 1 is
        // dropped. Instalment 2, due on 31 March, is kept with its own number and is not
        // renumbered to 1. This call reads that number and is not a count.
        QCOMPARE(countOf("SELECT PREST_QUOTA FROM CLB_SOCIOSQUOTAS WHERE SOCIONRO = 1"), 2);
        QVERIFY(MemberFile::joiningFeeDue(club(), 1));
    }

    // The member, the own row and the dues are one unit: when the last part fails, the first two
    // must go as well. Otherwise a member would stay on file with no dues, and the number would be
    // taken when the user tries again.
    void admissionRollsBackWhenTheScheduleFails()
    {
        run("INSERT INTO CLB_QUOTAS (CODIGO, QUOTA_VALOR, QUOTA_DIASPAG_APOSVENC) VALUES (1, 120, 30)");
        // The issue day "3102" is 31 February, which exists in no year, so the schedule can't be
        // worked out although the parameters are there.
        run("INSERT INTO CLB_QUOTASPRESTACOES (PREST_NRO, PREST_EMIS_DIAMES, PREST_VENC_DIAMES) VALUES (1, '3102', '3103')");
        const auto r = MemberFile::admit(club(), {{"NOMESOCIO", "NOVO"}, {"CATEGORIA", "EF"}, {"DATAADMISSAO", QDate(2026, 3, 10)}}, ctx());
        QVERIFY(!r.ok);
        QVERIFY(!r.message.isEmpty());
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOS"), 0);
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOSDET"), 0);
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOSQUOTAS"), 0);
    }

    // Missing parameters are treated differently from broken ones. With CLB_QUOTAS empty the
    // admission goes through and the caller gets a warning to show, so ok alone does not mean that
    // dues were written.
    void admissionWithoutDuesParametersWarns()
    {
        const auto r = MemberFile::admit(club(), {{"NOMESOCIO", "NOVO"}, {"CATEGORIA", "EV"}, {"CAT_DTLIMITE", QDate(2027, 1, 1)}, {"DATAADMISSAO", QDate(2026, 3, 10)}}, ctx());
        QVERIFY(r.ok);
        QCOMPARE(r.warning, QStringLiteral("As Quotas não foram definidas ... <Enter>"));
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOS"), 1);
        QVERIFY(!MemberFile::joiningFeeDue(club(), r.codigo));   // EV pays no joining fee
        QVERIFY(!textOf("SELECT CAT_DTLIMITE FROM CLB_SOCIOS").isEmpty());   // EV has a limit
    }

    // ---- delete ----

    void deleteRefusedWithAccountDocuments()
    {
        addRulesMember(20);
        addRow(20, "S", 1);
        // One account document for the member is enough to refuse the deletion. The message must
        // not be empty, and the member and the own row are both still there afterwards.
        run("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, PENALIDADE, NOTACRED) VALUES (20, 'Quota', 202600001, 'N', 0)");
        const auto r = MemberFile::deleteMember(club(), 20, QString());
        QVERIFY(!r.ok);
        QVERIFY(!r.message.isEmpty());
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOS"), 1);
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOSDET"), 1);
    }

    // Member 21 has a row in each table that must be emptied and a photo on disk. Member 22 is
    // there to show that nothing is removed beyond the one member, in the tables or in the photo
    // folder.
    void deleteIsComplete()
    {
        QTemporaryDir photos;
        addRulesMember(21);
        addRow(21, "S", 1);
        addRow(21, "F", 1);
        addRulesMember(22);
        addRow(22, "S", 1);
        run("UPDATE CLB_SOCIOSDET SET FOTO = '21S1.Jpg' WHERE CODIGO = 21 AND TIPO = 'S'");
        // This stored name points out of the photo folder. It must not stop the deletion: the call
        // below still succeeds and the family row goes with the others.
        run("UPDATE CLB_SOCIOSDET SET FOTO = '../escape.Jpg' WHERE CODIGO = 21 AND TIPO = 'F'");
        writeFile(photos.filePath("21S1.Jpg"), jpeg);
        writeFile(photos.filePath("22S1.Jpg"), jpeg);
        run("INSERT INTO CLB_SOCIOSQUOTAS (ANO, SOCIONRO, PREST_QUOTA, PROCESSADA) VALUES ('2026', 21, 1, 'N')");
        run("INSERT INTO CLB_SOCIOSALTER (CODIGO, DATA, DETAIL, TIPO) VALUES (21, '2026-01-01', 1, 'FC')");
        QVERIFY(MemberFile::deleteMember(club(), 21, photos.path()).ok);
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOS WHERE CODIGO = 21"), 0);
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOSDET WHERE CODIGO = 21"), 0);
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOSQUOTAS"), 0);
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOSALTER"), 0);
        QVERIFY(!QFile::exists(photos.filePath("21S1.Jpg")));
        QVERIFY(QFile::exists(photos.filePath("22S1.Jpg")));
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOSDET WHERE CODIGO = 22"), 1);
    }

    // ---- documents and photos ----

    void documentNamesNeverCollide()
    {
        // Member 1 on 11/01 and member 11 on 1/01 ran together the same way; not any more.
        QVERIFY(MemberArchive::pageFileName(1, QDate(2026, 1, 11), 1, "pdf") != MemberArchive::pageFileName(11, QDate(2026, 1, 1), 1, "pdf"));
        QVERIFY(MemberArchive::pageFileName(1, QDate(2026, 11, 1), 21, "pdf") != MemberArchive::pageFileName(1, QDate(2026, 1, 12), 11, "pdf"));
        // Number, type and ordinal are joined with no separator. This stays unambiguous because
        // the type is a letter standing between the two numbers.
        QCOMPARE(MemberArchive::photoFileName(120, "F", 1), QStringLiteral("120F1.Jpg"));
    }

    // Pages are numbered from 1 for each member, subject and date. The odd subject is used
    // throughout to show that it reaches the database as text but has no part in the file's
    // location.
    void pagesAreNumberedAndCopied()
    {
        QTemporaryDir docs, src;
        addRulesMember(30);
        addRulesMember(31);
        QVERIFY(MemberArchive::addSubject(club(), 30, "../../etc").ok);   // a subject is text, never a path
        QVERIFY(MemberArchive::addSubject(club(), 31, "../../etc").ok);
        // A subject can exist once for each member: member 31 may have the same text as member 30,
        // but a second one for member 30 is refused.
        QVERIFY(!MemberArchive::addSubject(club(), 30, "../../etc").ok);
        writeFile(src.filePath("a.pdf"), "A");
        const QDate d(2026, 1, 11);
        auto r1 = MemberArchive::attachPage(club(), 30, "../../etc", d, src.filePath("a.pdf"), docs.path());
        auto r2 = MemberArchive::attachPage(club(), 30, "../../etc", d, src.filePath("a.pdf"), docs.path());
        auto r3 = MemberArchive::attachPage(club(), 30, "../../etc", d.addDays(1), src.filePath("a.pdf"), docs.path());
        auto r4 = MemberArchive::attachPage(club(), 31, "../../etc", d, src.filePath("a.pdf"), docs.path());
        QVERIFY(r1.ok && r2.ok && r3.ok && r4.ok);
        QCOMPARE(r1.page, 1);
        QCOMPARE(r2.page, 2);
        QCOMPARE(r3.page, 1);
        // The file lies directly in the archive folder. If the subject were used in the path,
        // "../../etc" would lead out of it.
        QCOMPARE(QFileInfo(r1.path).dir().absolutePath(), QDir(docs.path()).absolutePath());
        // All four copies come from the same a.pdf, so four files prove that the names differ by
        // member, date and page and that none replaced another.
        QCOMPARE(QDir(docs.path()).entryList(QDir::Files).size(), 4);
        // A subject that still has pages can't be deleted, so no page is left without its subject.
        // At the end of the test, with the pages gone, the same call succeeds.
        QVERIFY(!MemberArchive::deleteSubject(club(), 30, "../../etc").ok);
        // A page whose name is already taken by a stray file gets the next free name.
        run("DELETE FROM CLB_SOCIOSDOCSDET WHERE CODIGO = 31");
        auto r5 = MemberArchive::attachPage(club(), 31, "../../etc", d, src.filePath("a.pdf"), docs.path());
        QVERIFY(r5.ok);
        // The records of member 31 were deleted but the file of r4 stayed on disk. The new page
        // must take another name, or it would overwrite that file.
        QVERIFY(r5.path != r4.path);

        QVERIFY(MemberArchive::deletePage(club(), 30, "../../etc", d, 1).message.isEmpty());
        QVERIFY(!QFile::exists(r1.path));
        // The file is removed behind the archive's back, to see what deletePage does with a record
        // whose file is gone. It reports this in the message, but the record is still deleted;
        // otherwise deleteSubject below would be refused.
        QFile::remove(r2.path);
        QVERIFY(!MemberArchive::deletePage(club(), 30, "../../etc", d, 2).message.isEmpty());   // file gone: said
        QVERIFY(MemberArchive::deletePage(club(), 30, "../../etc", d.addDays(1), 1).message.isEmpty());
        QVERIFY(MemberArchive::deleteSubject(club(), 30, "../../etc").ok);
    }

    // Each failing call has one single fault: a folder or source that does not exist, or content
    // that is not a picture. After each group the database must hold no trace, because a record
    // without its file would show as a page or photo that can't be opened.
    void badFilesAndFoldersWriteNothing()
    {
        QTemporaryDir dir;
        addRulesMember(40);
        addRow(40, "S", 1);
        QVERIFY(MemberArchive::addSubject(club(), 40, "BI").ok);
        const QString missing = dir.filePath("nao-existe");
        writeFile(dir.filePath("doc.txt"), "x");
        writeFile(dir.filePath("notajpeg.Jpg"), "plain text");
        writeFile(dir.filePath("foto.jpg"), jpeg);
        auto r = MemberArchive::attachPage(club(), 40, "BI", QDate(2026, 1, 1), dir.filePath("doc.txt"), missing);
        QVERIFY(!r.ok);
        // The message names the folder, so the user can see which location is wrong.
        QVERIFY(r.message.contains(missing));
        r = MemberArchive::attachPage(club(), 40, "BI", QDate(2026, 1, 1), dir.filePath("none.txt"), dir.path());
        QVERIFY(!r.ok);
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOSDOCSDET"), 0);

        // The extension is right and only the content is wrong, so the check has to read the file
        // and not trust its name.
        r = MemberArchive::setPhoto(club(), 40, "S", 1, dir.filePath("notajpeg.Jpg"), dir.path());
        QVERIFY(!r.ok);
        r = MemberArchive::setPhoto(club(), 40, "S", 1, dir.filePath("foto.jpg"), missing);
        QVERIFY(!r.ok);
        QCOMPARE(textOf("SELECT FOTO FROM CLB_SOCIOSDET WHERE CODIGO = 40"), QString());
        QCOMPARE(MemberArchive::photoRefusal(5, dir.path()), QStringLiteral("Tem de ter mais de 6 anos"));
        // Age 6 itself is accepted and 5 is refused. An empty folder setting is a separate
        // refusal, checked with an allowed age so that the age can't be the cause.
        QVERIFY(MemberArchive::photoRefusal(6, dir.path()).isEmpty());
        QCOMPARE(MemberArchive::photoRefusal(6, QString()), QStringLiteral("Ainda não indicou a localização do Arquivo ..."));

        r = MemberArchive::setPhoto(club(), 40, "S", 1, dir.filePath("foto.jpg"), dir.path());
        QVERIFY2(r.ok, qPrintable(r.message));
        // The column holds the bare file name, built from member, type and ordinal, and not the
        // name of the source file. The folder is joined to it only when the photo is needed.
        QCOMPARE(textOf("SELECT FOTO FROM CLB_SOCIOSDET WHERE CODIGO = 40"), QStringLiteral("40S1.Jpg"));
        // Never overwritten: a second photo needs the first removed.
        QVERIFY(!MemberArchive::setPhoto(club(), 40, "S", 1, dir.filePath("foto.jpg"), dir.path()).ok);
        // Removal takes a folder and a name and clears the way for a new photo: the same setPhoto
        // call that was refused just before now succeeds.
        QVERIFY(MemberArchive::removePhoto(dir.path(), "40S1.Jpg"));
        QVERIFY(MemberArchive::setPhoto(club(), 40, "S", 1, dir.filePath("foto.jpg"), dir.path()).ok);
        // A stored name that leads out of the folder gives an empty path, so callers must treat an
        // empty result as having no photo.
        QVERIFY(MemberArchive::photoPath(dir.path(), "../x.Jpg").isEmpty());
    }

    // ---- consultation and sheet ----

    void consultationList()
    {
        // Three members for the filters: 1 is active, 2 is active but suspended through 2026 and
        // has a child, 3 is inactive. The working date is not passed to the filter here.
        addRulesMember(1, "ANA");
        addRow(1, "S", 1, "S", "ANA");
        addRulesMember(2, "BRUNO");
        addRow(2, "S", 1, "S", "BRUNO", "SP");
        run("UPDATE CLB_SOCIOSDET SET DATASIT = :A, SIT_DTLIMITE = :B WHERE CODIGO = 2", {{":A", QDate(2026, 1, 1)}, {":B", QDate(2026, 12, 31)}});
        addRow(2, "F", 1, "S", "ANABELA");
        addRulesMember(3, "CARLA", "N");
        const auto list = [](const ConsultationFilter &f) {
            QSqlQuery q = db::exec(club(), MemberConsultation::sql(f), MemberConsultation::params(f));
            QList<QPair<int, QString>> out;
            while (q.next())
                out.append({q.value("CODIGO").toInt(), q.value("SUSPENSO").toString()});
            return out;
        };
        ConsultationFilter f;
        // With no settings the list holds active members only, so 3 is left out. A suspended
        // member is still active and is listed, with "Sim" in SUSPENSO.
        QCOMPARE(list(f), (QList<QPair<int, QString>>{{1, ""}, {2, "Sim"}}));
        f.family = "ANA%";
        // Two are found because the own row counts in the family search: member 1 has no other row
        // and matches through "ANA", member 2 through the child "ANABELA". The longer pattern
        // below leaves only member 2.
        QCOMPARE(list(f).size(), 2);
        f.family = "ANAB%";
        QCOMPARE(list(f), (QList<QPair<int, QString>>{{2, "Sim"}}));
        // A backslash is itself on both backends, at the end of the text too (no database error).
        run("UPDATE CLB_SOCIOSDET SET NOME = :N WHERE CODIGO = 2 AND TIPO = 'F'", {{":N", QStringLiteral("ANA\\BELA")}});
        const QList<QPair<int, QString>> second{{2, "Sim"}};
        // Were the backslash an escape character, "ANA\%" would look for a real percent sign and
        // miss "ANA\BELA". The last pattern asks for names that end in a backslash; there are
        // none, and it must give an empty list and not an error.
        const std::pair<const char *, QList<QPair<int, QString>>> searches[] = {{"ANA\\%", second}, {"%\\B%", second}, {"%\\", {}}};
        for (const auto &[typed, found] : searches) {
            f.family = QString::fromLatin1(typed);
            QCOMPARE(list(f), found);
        }
        f = {};
        f.name = "%\\";
        QVERIFY(list(f).isEmpty());
        f = {};
        f.situation = ConsultationFilter::Situation::All;
        f.order = ConsultationFilter::Order::Name;
        f.from = 2;
        // With all situations included, the inactive member 3 is listed too, so from number 2
        // onwards there are two.
        QCOMPARE(list(f).size(), 2);
        f.to = 1;
        // From 2 to 1 is an empty range. The ends are not swapped, and the list is empty.
        QCOMPARE(list(f).size(), 0);
    }

    // ---- reads the member file screen names ----

    void codesAndPlacesTheFileNames()
    {
        // init() does not clear these tables, so rows of an earlier run or test could disturb the
        // lookups. CLB_PAISES is among those it does clear.
        for (const char *t : {"CLB_CODPOSTAL", "CLB_DIST_PROV_EST", "CLB_ZONGEO", "CLB_MODOSADMISSAO", "CLB_ORGAOSSOCIAIS"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        run("INSERT INTO CLB_MODOSADMISSAO (CODIGO, SIGLA, DESIGNACAO, OBRIGA_SOCIO) VALUES (1, 'PR', 'Proposta', 'S')");
        run("INSERT INTO CLB_MODOSADMISSAO (CODIGO, SIGLA, DESIGNACAO, OBRIGA_SOCIO) VALUES (2, 'LI', NULL, 'N')");
        run("INSERT INTO CLB_ORGAOSSOCIAIS (CODIGO, SIGLA, DESIGNACAO) VALUES (1, 'DIR', 'Direcção')");
        // The blank after the name is there on purpose: the expected value below is "Portugal", so
        // the designation is trimmed on reading.
        run("INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, DESIGNACAO) VALUES (1, 'PT', 'Portugal ')");
        using T = MemberCodes::Table;
        struct Case {
            T table;
            const char *sigla;
            bool found;
            const char *designacao;
            bool limited, proposer;
        };
        // An unknown code and an empty one both give no result, while a known code whose
        // designation is null gives a result with an empty text. Callers must therefore test the
        // optional and not the text. The last two columns follow LIMITE and OBRIGA_SOCIO, and stay
        // false for tables without them.
        const Case cases[] = {
            {T::Category, "EV", true, "Eventual", true, false},
            {T::Category, " EF ", true, "Efectivo", false, false},   // typed with blanks
            {T::Category, "XX", false, "", false, false},
            {T::Category, "", false, "", false, false},
            {T::Situation, "SP", true, "Suspenso", true, false},
            {T::Situation, "SC", true, "Corrente", false, false},
            {T::AdmissionMode, "PR", true, "Proposta", false, true},
            {T::AdmissionMode, "LI", true, "", false, false},          // known, with no designation
            {T::SocialBody, "DIR", true, "Direcção", false, false},
            {T::Country, "PT", true, "Portugal", false, false},
            {T::Country, "ES", false, "", false, false},
        };
        for (const Case &c : cases) {
            const auto code = MemberCodes::read(club(), c.table, QString::fromUtf8(c.sigla));
            QCOMPARE(code.has_value(), c.found);
            if (!code)
                continue;
            QCOMPARE(code->designacao, QString::fromUtf8(c.designacao));
            QCOMPARE(code->limited, c.limited);
            QCOMPARE(code->proposerRequired, c.proposer);
        }
        // Every code list runs on the backend.
        for (T t : {T::Category, T::AdmissionMode, T::Situation, T::SocialBody, T::Country})
            QVERIFY(db::exec(club(), MemberCodes::lookupSql(t)).next());

        // A postal code's place: its district within its area, and the area; a district of the
        // same sigla in another area is not its district.
        run("INSERT INTO CLB_ZONGEO (CODIGO, SIGLA, DESIGNACAO, CODPAIS) VALUES (1, 'PT', 'Continente', 1)");
        // Both areas have the sigla PT and both districts LX, which is also how the country is
        // written. Only the numeric keys tell them apart, so a lookup by sigla alone would bring
        // back two places or the wrong one.
        run("INSERT INTO CLB_ZONGEO (CODIGO, SIGLA, DESIGNACAO, CODPAIS) VALUES (2, 'PT', 'Açores', 1)");
        run("INSERT INTO CLB_DIST_PROV_EST (CODIGO, SIGLA, DESIGNACAO, CODIGOAREA) VALUES (1, 'LX', 'Lisboa', 1)");
        run("INSERT INTO CLB_DIST_PROV_EST (CODIGO, SIGLA, DESIGNACAO, CODIGOAREA) VALUES (2, 'LX', 'Outro', 2)");
        run("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO, CODPAIS, CODIGOAREA) "
            "VALUES (1, '1000-001', 'LISBOA', 'LX', 1, 1)");
        // District ZZ and area 7 do not exist. The postal code must still be found with its
        // locality, with those two parts left empty.
        run("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO, CODPAIS, CODIGOAREA) "
            "VALUES (2, '9999-001', 'NENHURES', 'ZZ', 1, 7)");
        const auto place = MemberCodes::postalPlace(club(), QStringLiteral(" 1000-001 "));
        QVERIFY(place);
        QCOMPARE(place->localidade, QStringLiteral("LISBOA"));
        QCOMPARE(place->distrito, QStringLiteral("LX Lisboa"));
        QCOMPARE(place->area, QStringLiteral("PT Continente"));
        QCOMPARE(place->pais, QStringLiteral("PT Portugal"));   // the country, not the area
        // Known, with no district nor area rows.
        const auto bare = MemberCodes::postalPlace(club(), QStringLiteral("9999-001"));
        QVERIFY(bare);
        QCOMPARE(bare->localidade, QStringLiteral("NENHURES"));
        QVERIFY(bare->distrito.isEmpty() && bare->area.isEmpty());
        QVERIFY(!MemberCodes::postalPlace(club(), QStringLiteral("1000-002")));
        QVERIFY(!MemberCodes::postalPlace(club(), QString()));
        QSqlQuery byLocality = db::exec(club(), MemberCodes::postalLookupSql(true));
        // Ordered by locality, LISBOA comes before NENHURES, so the first row is 1000-001.
        QVERIFY(byLocality.next());
        QCOMPARE(byLocality.value("CODPOSTAL").toString(), QStringLiteral("1000-001"));
    }

    void memberListsAndSuspension()
    {
        // The names run against the numbers, so the two orders can't be confused: by number 1, 2,
        // 3 and by name 2, 3, 1. The two called ALBERTO check that equal names fall back on the
        // number, which keeps the list stable.
        addRulesMember(1, "ZULMIRA");
        addRulesMember(2, "ALBERTO");
        addRulesMember(3, "ALBERTO");
        const auto codes = [](const QString &sql, const db::Params &p = {}) {
            QSqlQuery q = db::exec(club(), sql, p);
            QList<int> out;
            while (q.next())
                out << q.value("CODIGO").toInt();
            return out;
        };
        QCOMPARE(codes(filereads::listSql()), (QList<int>{1, 2, 3}));
        QCOMPARE(codes(filereads::listSql(true)), (QList<int>{2, 3, 1}));
        QCOMPARE(codes(filereads::findSql(true)), (QList<int>{2, 3, 1}));
        // The proposer is any member but the one being edited.
        QCOMPARE(codes(filereads::proposerLookupSql(false), {{":WCODIGO", 2}}), (QList<int>{1, 3}));
        QCOMPARE(codes(filereads::proposerLookupSql(true), {{":WCODIGO", 1}}), (QList<int>{2, 3}));
        QCOMPARE(codes(filereads::exportSql(true), {{":WCODIGO", 3}}), (QList<int>{3}));

        // Suspended until: the limit date of the own row suspended last.
        QVERIFY(!MemberFile::suspendedUntil(club(), 1));
        // The older own row is inactive and the newer one active, both suspended. The suspended
        // child is there to show that family rows do not decide the member's suspension.
        addRow(1, "S", 1, "N", "ZULMIRA", "SP");
        addRow(1, "S", 2, "S", "ZULMIRA", "SP");
        addRow(1, "F", 1, "S", "FILHA", "SP");
        const auto until = MemberFile::suspendedUntil(club(), 1);
        // Two kinds of nothing have to be kept apart: no value means not suspended, while a value
        // holding an invalid date means suspended with no end date. Testing only isValid() would
        // take the second for the first.
        QVERIFY(until && !until->isValid());   // suspended, with no limit date
        run("UPDATE CLB_SOCIOSDET SET SIT_DTLIMITE = :D WHERE CODIGO = 1 AND TIPO = 'S' AND DETAIL = 1", {{":D", QDate(2026, 3, 31)}});
        run("UPDATE CLB_SOCIOSDET SET SIT_DTLIMITE = :D WHERE CODIGO = 1 AND TIPO = 'S' AND DETAIL = 2", {{":D", QDate(2026, 9, 30)}});
        run("UPDATE CLB_SOCIOSDET SET SIT_DTLIMITE = :D WHERE CODIGO = 1 AND TIPO = 'F'", {{":D", QDate(2027, 1, 31)}});
        // The own row with the higher ordinal wins, giving 30/09/2026. The child's later date,
        // 31/01/2027, is ignored.
        QCOMPARE(MemberFile::suspendedUntil(club(), 1), std::optional<QDate>(QDate(2026, 9, 30)));
        run("UPDATE CLB_SOCIOSDET SET SITUACAO = 'SC' WHERE CODIGO = 1 AND TIPO = 'S' AND DETAIL = 2");
        // With the second own row back in SC, the first is the last one still suspended. It counts
        // although it is inactive, and gives 31/03/2026.
        QCOMPARE(MemberFile::suspendedUntil(club(), 1), std::optional<QDate>(QDate(2026, 3, 31)));
    }

    void memberSheetShowsUnknownNationality()
    {
        addRulesMember(50, "SOCIO");
        addRow(50, "S", 1, "S", "SOCIO");
        addRow(50, "F", 1, "S", "FILHO SEM PAIS");
        addRow(50, "C", 1, "N", "EX CONJUGE");
        // CLB_PAISES was emptied by init(), so ZZ matches no country. The child must still be on
        // the sheet; a join that required the country would drop the row without a word. ORDENA is
        // set by hand because addRow does not fill it, and it puts the own row before the child.
        run("UPDATE CLB_SOCIOSDET SET PAIS = 'ZZ', ORDENA = 3 WHERE CODIGO = 50 AND TIPO = 'F'");
        run("UPDATE CLB_SOCIOSDET SET ORDENA = 1 WHERE CODIGO = 50 AND TIPO = 'S'");
        run("INSERT INTO CLB_SOCIOS_OS (CODIGO, TIPO, SOC_DETAIL, DETAIL, DESIGNACAO) VALUES (50, 'S', 1, 1, 'Direcção')");
        // Two mandates for one own row must end up as a list inside it. The family size of 2 below
        // also shows that they did not make the own row appear twice.
        run("INSERT INTO CLB_SOCIOS_OS (CODIGO, TIPO, SOC_DETAIL, DETAIL, DESIGNACAO) VALUES (50, 'S', 1, 2, 'Assembleia')");
        const MemberSheetData d = MemberSheetData::load(club(), 50);
        QVERIFY(d.found);
        QCOMPARE(d.family.size(), 2);   // the inactive spouse is left out
        QCOMPARE(d.family.at(1).row.value("NOME").toString(), QStringLiteral("FILHO SEM PAIS"));
        QCOMPARE(d.family.at(0).mandates.size(), 2);
        QVERIFY(!MemberSheetData::load(club(), 51).found);
    }
};

// The class has Q_OBJECT and is declared in a source file, so the generated .moc must be included
// after it. Without that line the meta-object code of the class would be missing at link time.
RZ_TEST_GUILESS_MAIN(tst_member_rules, TstMemberRules)
#include "tst_member_rules.moc"
