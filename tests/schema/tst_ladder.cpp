// The schema version ladder: a new installation built through every step has the catalogue's
// layout; old versions are raised step by step with their data moved; failures and unknown
// versions leave the databases as they were.
#include <QSet>
#include <QSqlQuery>
#include <QTest>

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "shell/rules/schema/catalog.h"
#include "shell/rules/schema/ddl.h"
#include "shell/rules/schema/ladder.h"
#include "shell/rules/schema/steps.h"
#include "tests/support/club_sql.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using db::Params;

namespace {

using rz::test::club;
QSqlDatabase general() { return db::general(); }

// Runs a statement for its effect only. A statement the database rejects surfaces as db::DbError,
// which the negative checks in the tests below wait for.
void exec(const QSqlDatabase &d, const QString &sql, const Params &p = {}) { db::exec(d, sql, p); }
QVariant value(const QSqlDatabase &d, const QString &sql, const Params &p = {}) { return db::scalar(d, sql, p); }

// Returns the live column names as a set, because steps may add columns in an order other than the
// catalogue's. Names are not folded here, and callers compare them with upper-case literals, so
// they have to arrive in upper case on both backends.
QSet<QString> columnsOf(const QSqlDatabase &d, const char *table)
{
    // Kept in a local because begin() and end() must come from the same list; two separate calls
    // would give iterators into two different temporaries.
    const QStringList l = db::dialect::columnNames(d, QString::fromLatin1(table));
    return QSet<QString>(l.begin(), l.end());
}

// What the database itself reports about a column. The defaults (nullable, length 0) are also what
// a lookup of an unknown name in the hash yields.
struct LiveColumn {
    // On SQLite this is also set for key columns that were not declared NOT NULL.
    bool notNull = false;
    int length = 0;   // varchar length (PostgreSQL only)
};

// Nullability (both backends), varchar lengths (PostgreSQL) and the primary key of a live table.
QHash<QString, LiveColumn> liveColumns(const QSqlDatabase &d, const char *table, QStringList *key)
{
    QHash<QString, LiveColumn> out;
    // The list is filled by appending, so it is emptied first; a reused list would otherwise carry
    // over the key of the previous table. The pointer must not be null.
    key->clear();
    if (db::isSqlite(d)) {
        QSqlQuery q = db::exec(d, QStringLiteral("SELECT name, \"notnull\", pk FROM pragma_table_info(:T) ORDER BY pk"),
                               {{":T", QString::fromLatin1(table)}});
        while (q.next()) {
            // SQLite reports notnull as 0 for a key column unless NOT NULL was written out,
            // whereas PostgreSQL makes every key column NOT NULL. Counting pk > 0 as not null lets
            // both backends be compared with the same catalogue entry. The length stays 0 because
            // this query does not read one.
            out[q.value(0).toString().toUpper()] = {q.value(1).toInt() != 0 || q.value(2).toInt() > 0, 0};
            if (q.value(2).toInt() > 0)
                *key << q.value(0).toString().toUpper();
        }
        return out;
    }
    // PostgreSQL folds unquoted names to lower case, hence lower(:T) here and toUpper() on the way
    // back. The maximum length is null for types without one, and toInt() turns that into 0.
    QSqlQuery q = db::exec(d, QStringLiteral("SELECT column_name, is_nullable, character_maximum_length FROM information_schema.columns "
                                             "WHERE table_schema = current_schema() AND table_name = lower(:T)"),
                           {{":T", QString::fromLatin1(table)}});
    while (q.next())
        out[q.value(0).toString().toUpper()] = {q.value(1).toString() == QLatin1String("NO"), q.value(2).toInt()};
    // A constraint name is unique only within its table in PostgreSQL, so the join also matches
    // schema and table; otherwise columns of a namesake's key could slip in. ordinal_position
    // gives the order within the key, not within the table.
    QSqlQuery k = db::exec(d, QStringLiteral("SELECT k.column_name FROM information_schema.table_constraints c "
                                             "JOIN information_schema.key_column_usage k ON k.constraint_name = c.constraint_name "
                                             "AND k.table_schema = c.table_schema AND k.table_name = c.table_name "
                                             "WHERE c.table_schema = current_schema() AND c.table_name = lower(:T) "
                                             "AND c.constraint_type = 'PRIMARY KEY' ORDER BY k.ordinal_position"),
                           {{":T", QString::fromLatin1(table)}});
    while (k.next())
        *key << k.value(0).toString().toUpper();
    return out;
}

// Raises the databases to the target and returns the versions reported on the way, one per
// finished step, or an empty list when there was nothing to run. If the ladder throws, the list is
// lost, so the failure test collects its own.
QStringList progressOf(const QString &target)
{
    QStringList seen;
    schema::runLadderTo(target, QDate(2026, 1, 5), [&](const QString &v) { seen << v; });
    return seen;
}

} // namespace

// Each test builds its own TestDatabases, so none depends on rows or versions left by another.
// With true the databases arrive at the program's version; with false they start at 01.000, and
// the test climbs to a chosen version, inserts rows in the layout of that moment and then climbs
// on to see what the next steps make of them.
class TstLadder : public QObject {
    Q_OBJECT
private slots:
    void freshInstallationHasTheCatalogueLayout();
    void newInstallationRunsEveryStepInOrder();
    void currentVersionRunsNothing();
    void unknownVersionIsRefused_data();
    void unknownVersionIsRefused();
    void step013AChangesTheGeneralDatabase();
    void step025RecreatesAccessCodes();
    void tablesMadeAgainKeepTheirRows();
    void guardedCreateLeavesTableUntouched();
    void earlyDataSteps();
    void lateDataSteps();
    void failedStepKeepsVersionAndResumes();
};

void TstLadder::freshInstallationHasTheCatalogueLayout()
{
    // The date is deliberately neither today nor the 2026 dates used elsewhere, so the check on
    // DATULTACT at the end can only pass if the working date was stored.
    test::TestDatabases dbs(true, QDate(2025, 3, 7));

    // Every shared table named by the system's table lists is in the catalogue.
    const char *shared[] = {
        "ACTUAL_VERSAO", "APLICACAOCAP", "APLICACAODET", "APLICACAOMST", "EMPRESAS", "PARAMTMP", "UTILIZADORES", "BANCOS",
        "BANCOSSALDOS", "CCDOCPARAM", "CLB_CATEGORIAS", "CLB_CODPOSTAL", "CLB_DIST_PROV_EST", "CLB_JOIAS",
        "CLB_JOIASPRESTACOES", "CLB_MODOSADMISSAO", "CLB_ORGAOSSOCIAIS", "CLB_PAISES", "CLB_PARAMTABLES", "CLB_QUOTAS",
        "CLB_QUOTASPRESTACOES", "CLB_SITUACAO", "CLB_SOCIOSQUOTAS", "CLB_ZONGEO", "FACTURAOBS", "FLIQDOCPARAM",
        "LIQDOCPARAM", "TESTIPOMOV", "CLB_SOCIOS", "CLB_SOCIOSDET", "CLB_SOCIOS_DEM", "TESDEPOSITOSDET", "TESDEPOSITOSMAS",
        "TESMOVIM", "TESPARGER", "CLB_CLICOBDET", "CLB_CLICOBMAS", "CLB_CLICOBREC", "CLB_CLIVALCOB", "RECIBOIMPR",
        "ARTIGOSCLS", "CLIENTES", "CNDPGT", "DESCMERC", "ENTIDADES", "FORNECEDORES", "IVA", "LOCCARGA", "LOCDESCARGA",
        "LOGGERAL", "METEXPEDICAO", "PARGER", "STKARMAZEM", "STKARTGFORN", "VIATURAS", "AVISOIMPR", "CLICOBDET",
        "CLICOBMAS", "CLICOBREC", "CLIVALCOB", "FCDOCPARAM", "FRNAVISOPAG", "FRNCOBDET", "FRNCOBMAS", "FRNVALCOB",
        "GTSFRNPARGER", "GTSPARGER", "FACMOVDET", "STKARTGARMZ", "STKMOV",
        // added by the club-side lists
        "CLB_JOIASALTER", "CLB_QUOTASALTER", "BANCOSTABSALDOS", "CLB_SOCIOSALTER", "CLB_SOCIOSDOCS", "CLB_SOCIOSDOCSDET",
        "CLB_SOCIOS_OS", "CLB_SOCIOS_SUSP", "CLB_SOCIOSPASSWORD", "CLB_SOCIOSEXCLUIDOS", "CLB_IDADELIMITE", "CLB_DTLIMITE",
        "WORK_SOCIOSATRASOS", "WORK_IDADELIMITE", "WORK_DTLIMITE"};
    // The names are written out here instead of being read from the catalogue, so a table that
    // disappears from the catalogue is reported by name.
    for (const char *name : shared)
        QVERIFY2(schema::findTable(name), name);

    // Every table the ladder creates is in the catalogue, unless a later step drops it.
    for (const schema::Step &s : schema::ladderSteps())
        for (const schema::Script &sc : s.scripts)
            for (const schema::Op &op : sc.ops)
                if (op.kind == schema::OpKind::Create && !op.ownForm)
                    QVERIFY2(schema::findTable(op.table), op.table);

    // Each catalogue table exists on its database with exactly its columns, nullability and key;
    // on PostgreSQL the varchar lengths too.
    for (const schema::Table &t : schema::allTables()) {
        // A table is looked for only on the database its catalogue entry names; club and general
        // tables are never mixed.
        const QSqlDatabase d = t.db == schema::Db::Club ? db::club() : db::general();
        QVERIFY2(db::dialect::tableExists(d, QString::fromLatin1(t.name)), t.name);
        // Both sides are sets, so the check is for exactly the same columns in whatever order. The
        // message gives both differences: a column only in the catalogue shows as missing, one
        // only in the database as extra.
        QSet<QString> expected;
        for (const schema::Column &c : t.columns)
            expected << QString::fromLatin1(c.name).toUpper();
        const QSet<QString> live = columnsOf(d, t.name);
        QVERIFY2(live == expected, qPrintable(QStringLiteral("%1: missing %2, extra %3")
                                                  .arg(t.name, QStringList((expected - live).values()).join(','),
                                                       QStringList((live - expected).values()).join(','))));
        QStringList key;
        const auto cols = liveColumns(d, t.name, &key);
        QStringList expectedKey;
        for (const char *k : t.primaryKey)
            expectedKey << QString::fromLatin1(k).toUpper();
        if (db::isSqlite(d)) {   // SQLite reports the key in key order already
            // Compared as sets, so on SQLite this checks which columns form the key; their order
            // is checked in the PostgreSQL branch only.
            QCOMPARE(QSet<QString>(key.begin(), key.end()), QSet<QString>(expectedKey.begin(), expectedKey.end()));
        } else {
            // Here the order counts too, since liveColumns() sorted the key by its ordinal
            // position. A key of the same columns in another order fails.
            QVERIFY2(key == expectedKey, qPrintable(QStringLiteral("%1: key %2").arg(t.name, key.join(','))));
        }
        for (const schema::Column &c : t.columns) {
            // The lookup cannot fall back to a default LiveColumn, because the set comparison
            // above has already shown that every catalogue column is live.
            const LiveColumn lc = cols.value(QString::fromLatin1(c.name).toUpper());
            QVERIFY2(lc.notNull == c.notNull, qPrintable(QStringLiteral("%1.%2 nullability").arg(t.name, c.name)));
            // Only PostgreSQL reports and enforces varchar lengths; on SQLite liveColumns() leaves
            // them at 0, so comparing would fail for any column with a length.
            if (!db::isSqlite(d) && c.type == schema::ColType::Varchar)
                QVERIFY2(lc.length == c.length, qPrintable(QStringLiteral("%1.%2 length %3").arg(t.name, c.name).arg(lc.length)));
        }
    }
    // Tables of intermediate versions are gone.
    QVERIFY(!db::dialect::tableExists(club(), "CLB_CATDTLIMITE"));
    QVERIFY(!db::dialect::tableExists(club(), "WORK_CATDTLIMITE"));

    // One row, at the program's version, dated with the working date (not the clock's).
    QCOMPARE(value(general(), "SELECT COUNT(*) FROM ACTUAL_VERSAO").toInt(), 1);
    // The version is spelled out, so a new step at the top means updating this value and the
    // others like it: the count of 35 and the 01.035 texts in the next tests, the 01.036 row among
    // the refused versions, and the list of resumed steps in the last test.
    QCOMPARE(schema::storedVersion(), QStringLiteral("01.035"));
    QCOMPARE(value(general(), "SELECT DATULTACT FROM ACTUAL_VERSAO WHERE PROGRAMA = 'RUDEZO'").toDate(), QDate(2025, 3, 7));
}

void TstLadder::newInstallationRunsEveryStepInOrder()
{
    // With false the ladder has not been run, which is why the stored version checked next is
    // 01.000.
    test::TestDatabases dbs(false);
    const schema::VersionCheck v = schema::checkVersion();
    QCOMPARE(v.stored, QStringLiteral("01.000"));
    QVERIFY(v.needsUpgrade);
    // Needing an upgrade and being refused are separate answers: an old but known version is to be
    // raised, not rejected.
    QVERIFY(!v.refused);
    QCOMPARE(session::VersaoPrograma, QStringLiteral("01.035"));
    QCOMPARE(session::VersaoBaseDados, QStringLiteral("01.000"));

    // The first release: the tables no step creates, without the columns later steps add.
    QSet<QString> first;
    for (const schema::Table *t : schema::firstReleaseTables())
        first << QString::fromLatin1(t->name);
    for (const char *t : {"UTILIZADORES", "EMPRESAS", "PARAMTMP", "CLB_SOCIOS", "CLB_SOCIOSDET", "CLB_PARAMTABLES", "CLB_CODPOSTAL"})
        QVERIFY2(first.contains(t), t);
    // The opposite check: these tables come from later steps. If one were also counted as first
    // release, the step that creates it would find it already there.
    for (const char *t : {"ACTUAL_VERSAO", "PARGER", "CLB_SOCIOS_OS", "BANCOS", "CLIENTES"})
        QVERIFY2(!first.contains(t), t);
    // Passing -1 asks for the layout ahead of the first step, so none of the columns added later
    // may show up in it.
    const schema::Table socios = schema::layoutAfter("CLB_SOCIOS", -1, nullptr);
    // qstrcmp() returns 0 for equal strings, so the chained condition holds only while the name
    // differs from all three later columns.
    for (const schema::Column &c : socios.columns)
        QVERIFY2(qstrcmp(c.name, "ACTIVO") && qstrcmp(c.name, "SIGLAPAIS") && qstrcmp(c.name, "CODIGO_ANTIGO"), c.name);

    // The expected progress is one entry for each of the 35 versions, in ascending order, so a
    // skipped, repeated or swapped step makes the comparison fail.
    QStringList expected;
    for (int n = 1; n <= 35; ++n)
        expected << schema::versionText(n);
    QCOMPARE(progressOf("01.035"), expected);
    // Read before checkVersion() is called again, so the ladder run itself must have moved the
    // session's database version.
    QCOMPARE(session::VersaoBaseDados, QStringLiteral("01.035"));
    QVERIFY(!schema::checkVersion().needsUpgrade);
}

void TstLadder::currentVersionRunsNothing()
{
    test::TestDatabases dbs(true, QDate(2025, 3, 7));
    const schema::VersionCheck v = schema::checkVersion();
    QVERIFY(!v.needsUpgrade);
    QVERIFY(!v.refused);
    // progressOf() passes 2026-01-05 as working date. The stored date must still be 2025-03-07
    // afterwards, which shows that a run with nothing to do does not touch the version row.
    QVERIFY(progressOf("01.035").isEmpty());
    QCOMPARE(value(general(), "SELECT DATULTACT FROM ACTUAL_VERSAO").toDate(), QDate(2025, 3, 7));
}

// Stored versions the program must not try to upgrade: one above its own 35, one with valid digits
// but another prefix, and three that do not have the form of a version at all.
void TstLadder::unknownVersionIsRefused_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("above the program") << "01.036";
    QTest::newRow("other series") << "00.999";
    QTest::newRow("not digits") << "01.0A1";
    QTest::newRow("empty") << "";
    QTest::newRow("short") << "1.5";
}

void TstLadder::unknownVersionIsRefused()
{
    QFETCH(QString, stored);
    test::TestDatabases dbs(false);
    // Stops at 010 so that a step is still pending: if the bad version were let through, step 011
    // would leave a visible trace, the ARTIGOSCLS table.
    schema::runLadderTo("01.010", QDate(2026, 1, 5));
    test::setStoredVersion(stored, QDate(2026, 1, 5));

    const schema::VersionCheck v = schema::checkVersion();
    QVERIFY(v.refused);
    // A refused version must not be offered for upgrade as well, or a caller testing only
    // needsUpgrade would start the ladder on it.
    QVERIFY(!v.needsUpgrade);
    QVERIFY(v.message.contains(stored));
    // The ladder refuses by itself too, so the databases are protected even when a caller has not
    // looked at checkVersion() first.
    QVERIFY_THROWS_EXCEPTION(db::DbError, schema::runLadder(QDate(2026, 1, 5)));
    // The refusal leaves the unknown text in place instead of replacing it with a version the
    // program knows.
    QCOMPARE(schema::storedVersion(), stored);
    QVERIFY(!db::dialect::tableExists(club(), "ARTIGOSCLS"));   // step 011 did not run
}

void TstLadder::step013AChangesTheGeneralDatabase()
{
    // 013 runs on the club database, then 013A on the general one, in one step.
    const schema::Step &s = schema::ladderSteps().at(11);
    // Position 11 holds the step that starts from version 12, so positions run one behind the
    // starting version. A step inserted earlier in the list would shift this and fail here first.
    QCOMPARE(s.from, 12);
    QCOMPARE(s.scripts.size(), size_t(2));
    QCOMPARE(s.scripts[0].name, "TABELAS_VERSAO_013");
    QVERIFY(s.scripts[0].db == schema::Db::Club);
    QCOMPARE(s.scripts[1].name, "TABELAS_VERSAO_013A");
    QVERIFY(s.scripts[1].db == schema::Db::General);

    test::TestDatabases dbs(false);
    // Stops one version short, so the checks that follow see the layout just before the step.
    schema::runLadderTo("01.012", QDate(2026, 1, 5));
    QVERIFY(!columnsOf(general(), "UTILIZADORES").contains("SERIEFAC"));
    QVERIFY(columnsOf(club(), "ARTIGOSCLS").contains("FICHABASE"));   // the articles' first form
    QVERIFY(!columnsOf(club(), "ARTIGOSCLS").contains("SUBFAMILIA"));
    QVERIFY(db::dialect::tableExists(club(), "STKARTGFORN"));
    // TIPO_EMAIL is given because the column is still required at 012. The row also serves to show
    // later that its value outlives the change to nullable.
    exec(general(), "INSERT INTO UTILIZADORES (NRO, NOM, TIPO_EMAIL) VALUES ('ANA', 'Ana', 2)");
    // The insert is rejected for lack of TIPO_EMAIL and leaves no row, so the same statement can
    // be repeated with the same key after the step.
    QVERIFY_THROWS_EXCEPTION(db::DbError, exec(general(), "INSERT INTO UTILIZADORES (NRO, NOM) VALUES ('RUI', 'Rui')"));

    // Two scripts run but only one version is reported: progress counts steps, not scripts.
    QCOMPARE(progressOf("01.013"), QStringList{"01.013"});
    const QSet<QString> cols = columnsOf(general(), "UTILIZADORES");
    for (const char *c : {"SERIEFAC", "SERIEFRN", "SERIEGUI", "SERIEGRM", "ARMZ_FAC", "ARMZ_GRM"})
        QVERIFY2(cols.contains(c), c);
    exec(general(), "INSERT INTO UTILIZADORES (NRO, NOM) VALUES ('RUI', 'Rui')");   // TIPO_EMAIL may be null now
    QCOMPARE(value(general(), "SELECT TIPO_EMAIL FROM UTILIZADORES WHERE NRO = 'ANA'").toInt(), 2);
    QVERIFY(db::dialect::tableExists(club(), "CCDOCPARAM"));
    QVERIFY(!columnsOf(club(), "ARTIGOSCLS").contains("FICHABASE"));
    QVERIFY(columnsOf(club(), "ARTIGOSCLS").contains("SUBFAMILIA"));
    // Gone at 013 yet part of the catalogue, and a new installation must have every catalogue
    // table, so a later step creates it again. Its absence here holds for this version only.
    QVERIFY(!db::dialect::tableExists(club(), "STKARTGFORN"));
}

void TstLadder::step025RecreatesAccessCodes()
{
    test::TestDatabases dbs(false);
    schema::runLadderTo("01.024", QDate(2026, 1, 5));
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    QCOMPARE(columnsOf(club(), "CLB_SOCIOSPASSWORD"), (QSet<QString>{"SOCIONRO", "COD_ACESSO"}));
    exec(club(), "INSERT INTO CLB_SOCIOSPASSWORD (SOCIONRO, COD_ACESSO) VALUES (7, 'ABC12345')");
    exec(club(), "INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO) VALUES (7, 'Maria')");
    // Only PostgreSQL enforces the width: 70 characters do not fit in 50. SQLite would store the
    // name and the expected exception would never come.
    if (dbs.isPostgres())   // names were 50 wide before this step
        QVERIFY_THROWS_EXCEPTION(db::DbError, exec(club(), "UPDATE CLB_SOCIOS SET NOMESOCIO = :N WHERE CODIGO = 7",
                                                   {{":N", QString(70, QLatin1Char('M'))}}));

    QCOMPARE(progressOf("01.025"), QStringList{"01.025"});
    QCOMPARE(columnsOf(club(), "CLB_SOCIOSPASSWORD"), (QSet<QString>{"SOCIONRO", "EMAIL", "COD_ACESSO"}));
    // The table is made again in its new form and keeps the members' access codes.
    QCOMPARE(value(club(), "SELECT COUNT(*) FROM CLB_SOCIOSPASSWORD WHERE SOCIONRO = 7 AND COD_ACESSO = 'ABC12345'").toInt(), 1);
    // No table with the _RZANT suffix may be left behind once the new form holds the rows.
    QVERIFY(!db::dialect::tableExists(club(), "CLB_SOCIOSPASSWORD_RZANT"));
    // Keyed by all three columns: one member may hold codes for two addresses.
    exec(club(), "INSERT INTO CLB_SOCIOSPASSWORD (SOCIONRO, EMAIL, COD_ACESSO) VALUES (7, 'a@x.pt', 'K1')");
    // Member 7 and code K1 repeat the previous row and only the address differs, so a key without
    // EMAIL would reject this insert.
    exec(club(), "INSERT INTO CLB_SOCIOSPASSWORD (SOCIONRO, EMAIL, COD_ACESSO) VALUES (7, 'b@x.pt', 'K1')");
    // A 70-character name fits now (PostgreSQL enforces the length).
    exec(club(), "UPDATE CLB_SOCIOS SET NOMESOCIO = :N WHERE CODIGO = 7", {{":N", QString(70, QLatin1Char('M'))}});
}

// Customers and the commercial parameters, made again in later forms, keep their rows.
void TstLadder::tablesMadeAgainKeepTheirRows()
{
    test::TestDatabases dbs(false);
    // The rows go in at different heights, because each table has to exist in its earlier form
    // first: CLIENTES at 009 and GTSPARGER at 013. The rest of the ladder then has to carry both
    // through.
    schema::runLadderTo("01.009", QDate(2026, 1, 5));
    exec(club(), "INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (12, 'Papelaria Central', 'PAPC', 1)");
    schema::runLadderTo("01.013", QDate(2026, 1, 5));
    exec(club(), "INSERT INTO GTSPARGER (ANO) VALUES ('2026')");
    schema::runLadder(QDate(2026, 1, 5));
    QCOMPARE(value(club(), "SELECT NOME FROM CLIENTES WHERE CODIGO = 12").toString().trimmed(), QStringLiteral("Papelaria Central"));
    QCOMPARE(value(club(), "SELECT COUNT(*) FROM GTSPARGER WHERE ANO = '2026'").toInt(), 1);
    for (const char *t : {"CLIENTES_RZANT", "GTSPARGER_RZANT", "MIRROR_FRN_RZANT"})
        QVERIFY2(!db::dialect::tableExists(club(), QLatin1String(t)), t);
}

void TstLadder::guardedCreateLeavesTableUntouched()
{
    test::TestDatabases dbs(false);
    schema::runLadderTo("01.019", QDate(2026, 1, 5));
    // Puts a table of the same name in place before step 020, with a column ANTIGA as a marker.
    // Whatever step 020 does to the table shows in its columns or in the row inserted next.
    db::execScript(club(), {"CREATE TABLE TESWORKSALDOS (UTIL VARCHAR(15), ANTIGA INTEGER)"});
    exec(club(), "INSERT INTO TESWORKSALDOS (UTIL, ANTIGA) VALUES ('ANA', 5)");
    schema::runLadderTo("01.020", QDate(2026, 1, 5));
    // The comparison is exact, so the test fails if the table was replaced and equally if columns
    // were added to it.
    QCOMPARE(columnsOf(club(), "TESWORKSALDOS"), (QSet<QString>{"UTIL", "ANTIGA"}));
    QCOMPARE(value(club(), "SELECT ANTIGA FROM TESWORKSALDOS").toInt(), 5);
    // Finding the table already there is no failure: the step still counts as done and the version
    // moves on.
    QCOMPARE(schema::storedVersion(), QStringLiteral("01.020"));
}

void TstLadder::earlyDataSteps()
{
    test::TestDatabases dbs(false);
    schema::runLadderTo("01.004", QDate(2026, 1, 5));
    const QSqlDatabase c = club();
    // The rows form a chain that step 005 has to follow: postal code 1000-001 has district LX, LX
    // has area 10, area 10 has sigla PT, and PT is country 1. The Spanish rows run the same way to
    // area 20 and country 2.
    exec(c, "INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, DESIGNACAO) VALUES (1, 'PT', 'Portugal'), (2, 'ES', 'Espanha')");
    exec(c, "INSERT INTO CLB_ZONGEO (CODIGO, SIGLA, DESIGNACAO) VALUES (10, 'PT', 'Continente'), (20, 'ES', 'Espanha')");
    exec(c, "INSERT INTO CLB_DIST_PROV_EST (CODIGO, SIGLA, DESIGNACAO, CODIGOAREA) VALUES (1, 'LX', 'Lisboa', 10), "
            "(2, 'MD', 'Madrid', 20)");
    // The third postal code names district ZZ, which does not exist, so its chain breaks at the
    // first link.
    exec(c, "INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO) VALUES (1, '1000-001', 'Lisboa', 'LX'), "
            "(2, '28001', 'Madrid', 'MD'), (3, '9999-999', 'Nenhures', 'ZZ')");
    // Member 3 uses the postal code with the broken chain and member 4 has none; neither can be
    // given a country or area.
    exec(c, "INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, CODPOSTAL) VALUES (1, 'Ana', '1000-001'), (2, 'Juan', '28001'), "
            "(3, 'Rui', '9999-999'), (4, 'Eva', NULL)");

    schema::runLadderTo("01.005", QDate(2026, 1, 5));
    // Shows a member as country/area. A null country prints as "-", but a null area reads as 0
    // through toInt(), so "-/0" does not tell null from zero.
    auto member = [&](int code) {
        QSqlQuery q = db::exec(c, "SELECT SIGLAPAIS, CODIGOAREA FROM CLB_SOCIOS WHERE CODIGO = :C", {{":C", code}});
        q.next();
        return QStringLiteral("%1/%2").arg(q.value(0).isNull() ? QStringLiteral("-") : q.value(0).toString()).arg(q.value(1).toInt());
    };
    QCOMPARE(member(1), QStringLiteral("PT/10"));
    QCOMPARE(member(2), QStringLiteral("ES/20"));
    QCOMPARE(member(3), QStringLiteral("-/0"));
    QCOMPARE(member(4), QStringLiteral("-/0"));
    // Unlike member(), this prints null as "-" for both columns, so "-/-" proves that nothing was
    // written to the unmatched postal code.
    auto postal = [&](int code) {
        QSqlQuery q = db::exec(c, "SELECT CODPAIS, CODIGOAREA FROM CLB_CODPOSTAL WHERE CODIGO = :C", {{":C", code}});
        q.next();
        auto text = [](const QVariant &v) { return v.isNull() ? QStringLiteral("-") : QString::number(v.toInt()); };
        return text(q.value(0)) + QLatin1Char('/') + text(q.value(1));
    };
    QCOMPARE(postal(1), QStringLiteral("1/10"));
    QCOMPARE(postal(2), QStringLiteral("2/20"));
    QCOMPARE(postal(3), QStringLiteral("-/-"));

    // 006: everybody active but children past the age limit; 007: inactive situations.
    const QDate today = QDate::currentDate();
    // The age limit is 25 years. The children inserted below are 30 and 10, far enough from it on
    // both sides that the outcome does not hinge on the exact day the test runs.
    exec(c, "INSERT INTO CLB_PARAMTABLES (CODIGO, FILHOS_FIMSOCIO_ANOS) VALUES (1, 25)");
    // Only SC is marked active with S. FL and DM are not, and step 007 has to switch off the
    // people in those situations.
    exec(c, "INSERT INTO CLB_SITUACAO (CODIGO, SIGLA, ACTIVO) VALUES (1, 'SC', 'S'), (2, 'FL', ''), (3, 'DM', NULL)");
    exec(c, "INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, PERCQUOTA) VALUES (1, 'EF', 50)");
    // ACTIVO starts as X, a value neither step writes, so an S or N read later must come from the
    // step.
    const QString det = "INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, SITUACAO, DATANASC, ACTIVO) VALUES (:C, :T, :D, :S, :N, 'X')";
    exec(c, det, {{":C", 1}, {":T", "S"}, {":D", 1}, {":S", "SC"}, {":N", QDate(1970, 1, 1)}});
    exec(c, det, {{":C", 1}, {":T", "F"}, {":D", 1}, {":S", "SC"}, {":N", today.addYears(-30)}});
    exec(c, det, {{":C", 1}, {":T", "F"}, {":D", 2}, {":S", "SC"}, {":N", today.addYears(-10)}});
    // A null that still carries the date type: a child with no birth date, who cannot be judged by
    // age and is expected to stay active.
    exec(c, det, {{":C", 1}, {":T", "F"}, {":D", 3}, {":S", "SC"}, {":N", QVariant(QMetaType(QMetaType::QDate))}});
    exec(c, det, {{":C", 2}, {":T", "S"}, {":D", 1}, {":S", "FL"}, {":N", QDate(1950, 1, 1)}});
    exec(c, det, {{":C", 3}, {":T", "S"}, {":D", 1}, {":S", "SC"}, {":N", QDate(1960, 1, 1)}});
    exec(c, det, {{":C", 3}, {":T", "C"}, {":D", 1}, {":S", "DM"}, {":N", QDate(1961, 1, 1)}});
    auto activo = [&](int code, const char *tipo, int detail) {
        return value(c, "SELECT ACTIVO FROM CLB_SOCIOSDET WHERE CODIGO = :C AND TIPO = :T AND DETAIL = :D",
                     {{":C", code}, {":T", QString::fromLatin1(tipo)}, {":D", detail}}).toString();
    };
    auto memberActivo = [&](int code) {
        return value(c, "SELECT ACTIVO FROM CLB_SOCIOS WHERE CODIGO = :C", {{":C", code}}).toString();
    };

    schema::runLadderTo("01.006", QDate(2026, 1, 5));
    QCOMPARE(activo(1, "S", 1), QStringLiteral("S"));
    // Aged 30 against a limit of 25, so inactive; the child of 10 and the one without a birth date
    // stay active.
    QCOMPARE(activo(1, "F", 1), QStringLiteral("N"));
    QCOMPARE(activo(1, "F", 2), QStringLiteral("S"));
    QCOMPARE(activo(1, "F", 3), QStringLiteral("S"));
    // Member 2 is in situation FL but still active at this point, because step 006 looks at age
    // only; the situation takes effect with 007.
    QCOMPARE(activo(2, "S", 1), QStringLiteral("S"));
    QCOMPARE(memberActivo(4), QStringLiteral("S"));
    QVERIFY(db::dialect::tableExists(c, "CLB_WORKCLIGTS"));
    QVERIFY(!db::dialect::tableExists(c, "WORKCLIGTS"));
    // Fails because PERCQUOTA is missing while still required. The same insert is repeated after
    // step 007, where it must succeed.
    QVERIFY_THROWS_EXCEPTION(db::DbError, exec(c, "INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA) VALUES (2, 'XX')"));

    schema::runLadderTo("01.007", QDate(2026, 1, 5));
    QCOMPARE(activo(2, "S", 1), QStringLiteral("N"));   // deceased: situation with empty ACTIVO
    QCOMPARE(activo(3, "C", 1), QStringLiteral("N"));
    QCOMPARE(activo(1, "F", 2), QStringLiteral("S"));
    QCOMPARE(memberActivo(1), QStringLiteral("S"));
    QCOMPARE(memberActivo(2), QStringLiteral("N"));
    // Member 3 stays active although the C row under the same code has just become inactive: the
    // member's own flag follows the S row, not the relatives.
    QCOMPARE(memberActivo(3), QStringLiteral("S"));
    QCOMPARE(memberActivo(4), QStringLiteral("S"));   // no member row: unchanged
    // PERCQUOTA is nullable now and the category kept its value through the change.
    exec(c, "INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA) VALUES (2, 'XX')");
    QCOMPARE(value(c, "SELECT PERCQUOTA FROM CLB_CATEGORIAS WHERE CODIGO = 1").toInt(), 50);
    QVERIFY_THROWS_EXCEPTION(db::DbError, exec(c, "INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA) VALUES (3, 'XX')"));   // unique sigla kept
}

void TstLadder::lateDataSteps()
{
    test::TestDatabases dbs(false);
    schema::runLadderTo("01.026", QDate(2026, 1, 5));
    const QSqlDatabase c = club();
    // Every row gets ORDENA 9, so a 1 or 2 read after step 027 can only come from its renumbering.
    const QString det = "INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, SITUACAO, DATANASC) VALUES (:C, :T, :D, 9, :S, :N)";
    // 1: deceased member with the spouse as the new member; 2: deceased alone; 3: ordinary.
    exec(c, det, {{":C", 1}, {":T", "S"}, {":D", 1}, {":S", "FL"}, {":N", QDate(1950, 1, 1)}});
    exec(c, det, {{":C", 1}, {":T", "S"}, {":D", 2}, {":S", "SC"}, {":N", QDate(1952, 1, 1)}});
    exec(c, det, {{":C", 2}, {":T", "S"}, {":D", 1}, {":S", "FL"}, {":N", QDate(1940, 1, 1)}});
    exec(c, det, {{":C", 3}, {":T", "S"}, {":D", 1}, {":S", "SC"}, {":N", QDate(1980, 1, 1)}});
    exec(c, det, {{":C", 3}, {":T", "C"}, {":D", 1}, {":S", "SC"}, {":N", QDate(1981, 1, 1)}});
    exec(c, det, {{":C", 3}, {":T", "F"}, {":D", 1}, {":S", "SC"}, {":N", QDate(2012, 6, 1)}});
    exec(c, det, {{":C", 3}, {":T", "F"}, {":D", 2}, {":S", "SC"}, {":N", QDate(2005, 6, 1)}});
    exec(c, "INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, DATAADMISSAO) VALUES (1, 'A', :D1), (2, 'B', :D1), (3, 'C', :D3)",
         {{":D1", QDate(1990, 1, 1)}, {":D3", QDate(2010, 5, 1)}});
    // Documents 1 to 4 are to end up as debits, including number 2, which starts with the wrong
    // sign C; the credit note, number 5, must keep its C.
    exec(c, "INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DEBCRE) VALUES (3, 'Quota', 1, NULL), (3, 'Penal. Quota', 2, 'C'), "
            "(3, 'Joia', 3, NULL), (3, 'Penal. Joia', 4, NULL), (3, 'Nota Cred', 5, 'C')");
    exec(c, "INSERT INTO CLB_SOCIOS_OS (CODIGO, DETAIL, ORGAOSSOCIAIS) VALUES (3, 1, 'AG'), (3, 2, 'CF')");

    schema::runLadderTo("01.027", QDate(2026, 1, 5));
    // Lists a code's S rows as DETAIL:ORDENA:SITUACAO in DETAIL order, so one text comparison
    // covers the numbering, the order and who holds each place.
    auto memberRows = [&](int code) {
        QStringList out;
        QSqlQuery q = db::exec(c, "SELECT DETAIL, ORDENA, SITUACAO FROM CLB_SOCIOSDET WHERE CODIGO = :C AND TIPO = 'S' ORDER BY DETAIL",
                               {{":C", code}});
        while (q.next())
            out << QStringLiteral("%1:%2:%3").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toString());
        return out;
    };
    // The two rows change places: the SC row, formerly detail 2, becomes 1 and the FL row moves to
    // 2, with ORDENA following. With nobody to take over, member 2 keeps detail 1 and only ORDENA
    // goes from 9 to 1.
    QCOMPARE(memberRows(1), (QStringList{"1:1:SC", "2:2:FL"}));
    QCOMPARE(memberRows(2), (QStringList{"1:1:FL"}));
    QCOMPARE(memberRows(3), (QStringList{"1:1:SC"}));
    QCOMPARE(value(c, "SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE DEBCRE = 'D'").toInt(), 4);
    QCOMPARE(value(c, "SELECT DEBCRE FROM CLB_CLICOBMAS WHERE DOCNRO = 5").toString(), QStringLiteral("C"));

    schema::runLadderTo("01.029", QDate(2026, 1, 5));
    // Both mandates were inserted before these columns existed, so the steps must have filled them
    // in, assigning the mandates to the member's own row (S, 1).
    QCOMPARE(value(c, "SELECT COUNT(*) FROM CLB_SOCIOS_OS WHERE TIPO = 'S' AND SOC_DETAIL = 1").toInt(), 2);
    // The new key lets the spouse hold a mandate with the same number; TIPO is required.
    exec(c, "INSERT INTO CLB_SOCIOS_OS (CODIGO, TIPO, SOC_DETAIL, DETAIL) VALUES (3, 'C', 1, 1)");
    QVERIFY_THROWS_EXCEPTION(db::DbError, exec(c, "INSERT INTO CLB_SOCIOS_OS (CODIGO, SOC_DETAIL, DETAIL) VALUES (3, 1, 9)"));
    // The combination 3, S, 1, 1 is already taken by the first mandate, converted above, so the
    // key must reject it; with C instead of S it was accepted.
    QVERIFY_THROWS_EXCEPTION(db::DbError,
                             exec(c, "INSERT INTO CLB_SOCIOS_OS (CODIGO, TIPO, SOC_DETAIL, DETAIL) VALUES (3, 'S', 1, 1)"));

    schema::runLadderTo("01.032", QDate(2026, 1, 5));
    auto admission = [&](const char *tipo, int detail) {
        return value(c, "SELECT DATA_ADMISSAO FROM CLB_SOCIOSDET WHERE CODIGO = 3 AND TIPO = :T AND DETAIL = :D",
                     {{":T", QString::fromLatin1(tipo)}, {":D", detail}}).toDate();
    };
    // The member and the C row take the membership's admission date. A child takes the later of
    // that date and the birth date: born 2012-06-01 gives 2012-06-01, born 2005-06-01 gives
    // 2010-05-01.
    QCOMPARE(admission("S", 1), QDate(2010, 5, 1));
    QCOMPARE(admission("C", 1), QDate(2010, 5, 1));
    QCOMPARE(admission("F", 1), QDate(2012, 6, 1));   // born after the admission
    QCOMPARE(admission("F", 2), QDate(2010, 5, 1));   // born before it
    QCOMPARE(value(c, "SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE PRINTE = 'N'").toInt(), 5);

    // Treasury movements: 3 with its mirrors 4 and 5 (A -> B -> C), 7 a movement of type A whose
    // next number is no mirror of it (another date), 9 the highest number.
    const QString mov = "INSERT INTO TESMOVIM (CLASS, DOCNRO, DATDOC, TIPOMOV, REFLEX, BANCO, DOCAUX, AUTOMANUAL) "
                        "VALUES ('0', :N, :D, :T, :R, 1, 'X1', 'A')";
    const QDate d(2025, 4, 1);
    // REFLEX names the type expected of the mirror under the next number. Movement 7 expects B and
    // 8 is a B, but dated one day later, so the types alone would wrongly join them.
    for (const auto &[n, date, type, reflex] : std::vector<std::tuple<int, QDate, QString, QString>>{
             {3, d, "A", "B"}, {4, d, "B", "C"}, {5, d, "C", ""}, {7, d, "A", "B"}, {8, d.addDays(1), "B", "C"}, {9, d, "C", ""}})
        exec(c, mov, {{":N", n}, {":D", date}, {":T", type}, {":R", reflex}});
    schema::runLadderTo("01.033", QDate(2026, 1, 5));
    // The counter starts from the highest number in use, 9, not from the six rows present.
    QCOMPARE(value(c, "SELECT ULTDOCNRO FROM TESCONTADOR WHERE CODIGO = 1").toInt(), 9);
    auto chainOf = [&](int n) { return value(c, "SELECT CADEIA FROM TESMOVIM WHERE DOCNRO = :N", {{":N", n}}).toInt(); };
    // Each chain bears the number of its first movement: 4 follows 3 and 5 follows 4, so all three
    // get 3. The dates part 7 from 8 and 8 from 9, so each of those forms a chain of its own.
    QCOMPARE((QList<int>{chainOf(3), chainOf(4), chainOf(5), chainOf(7), chainOf(8), chainOf(9)}), (QList<int>{3, 3, 3, 7, 8, 9}));
}

void TstLadder::failedStepKeepsVersionAndResumes()
{
    test::TestDatabases dbs(false);
    schema::runLadderTo("01.027", QDate(2026, 1, 5));
    // The layout is taken without the columns the steps add, so that when the table is put back
    // step 029 still has its column GERAL to add.
    const schema::Table situacao = schema::layoutAfter("CLB_SITUACAO", -1, nullptr);
    db::execScript(club(), {"DROP TABLE CLB_SITUACAO"});   // step 029 adds columns to it

    // Declared outside the try block so that the versions reported before the exception can still
    // be checked after it.
    QStringList seen;
    try {
        schema::runLadder(QDate(2026, 2, 1), [&](const QString &v) { seen << v; });
        QFAIL("the ladder should have failed");
    } catch (const db::DbError &e) {
        // The message has to name the script that failed, which tells the user how far the upgrade
        // got.
        QVERIFY2(e.message.contains("TABELAS_VERSAO_029"), qPrintable(e.message));
    }
    // Step 028 was completed and reported before 029 failed; the failed version itself is never
    // announced.
    QCOMPARE(seen, QStringList{"01.028"});
    QCOMPARE(schema::storedVersion(), QStringLiteral("01.028"));
    QCOMPARE(session::VersaoBaseDados, QStringLiteral("01.028"));
    // The date is that of this run, 2026-02-01, not of the earlier climb to 027, because step 028
    // was recorded on its own before the failure.
    QCOMPARE(value(general(), "SELECT DATULTACT FROM ACTUAL_VERSAO").toDate(), QDate(2026, 2, 1));
    // Nothing of step 029 stayed: its first statements were rolled back with it.
    QVERIFY(!columnsOf(club(), "CLB_SOCIOS_OS").contains("TIPO"));
    // The failure undoes only its own step; columns of the layout reached before it stay in place.
    QVERIFY(columnsOf(club(), "CLB_CLICOBMAS").contains("NOTACRED"));

    // Removes the cause of the failure by putting the table back, after which the same call can
    // simply be made again.
    schema::createTableIfMissing(club(), situacao);
    seen.clear();
    schema::runLadder(QDate(2026, 2, 1), [&](const QString &v) { seen << v; });
    // The second run takes up at the failed step: 029 comes first and 028 is not repeated.
    QCOMPARE(seen, (QStringList{"01.029", "01.030", "01.031", "01.032", "01.033", "01.034", "01.035"}));
    QVERIFY(columnsOf(club(), "CLB_SITUACAO").contains("GERAL"));
    QVERIFY(columnsOf(club(), "CLB_SOCIOS_OS").contains("TIPO"));
}

RZ_TEST_GUILESS_MAIN(tst_ladder, TstLadder)
#include "tst_ladder.moc"
