// Secondary indexes: the list agrees with the catalogue, new and upgraded databases get every
// index, running the step again changes nothing, and the queries they are for use them.
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <memory>

#include "platform/core/db.h"
#include "shell/rules/schema/catalog.h"
#include "shell/rules/schema/ddl.h"
#include "shell/rules/schema/indexes.h"
#include "shell/rules/schema/ladder.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;

namespace {

// Listed indexes the databases lack.
QStringList missingIndexes()
{
    const QStringList c = schema::indexNames(db::club()), g = schema::indexNames(db::general());
    QStringList out;
    for (const schema::Index &ix : schema::secondaryIndexes()) {
        const QStringList &have = schema::findTable(ix.table)->db == schema::Db::Club ? c : g;
        if (!have.contains(QString::fromLatin1(ix.name)))
            out << QString::fromLatin1(ix.name);
    }
    return out;
}

QStringList listedOn(const char *table)
{
    QStringList out;
    for (const schema::Index &ix : schema::secondaryIndexes())
        if (qstricmp(ix.table, table) == 0)
            out << QString::fromLatin1(ix.name);
    return out;
}

// The plan of a query, as one text (SQLite: EXPLAIN QUERY PLAN details; PostgreSQL: EXPLAIN lines).
QString planOf(const QSqlDatabase &d, const QString &sql)
{
    // Run unprepared: PostgreSQL cannot prepare an EXPLAIN.
    QSqlQuery q(d);
    if (!q.exec((db::isSqlite(d) ? QStringLiteral("EXPLAIN QUERY PLAN ") : QStringLiteral("EXPLAIN ")) + sql))
        return QStringLiteral("failed: ") + q.lastError().text();
    QStringList lines;
    const int col = db::isSqlite(d) ? 3 : 0;
    while (q.next())
        lines << q.value(col).toString();
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TstIndexes : public QObject {
    Q_OBJECT
private slots:
    void listAgreesWithCatalogue();
    void newDatabasesHaveEveryIndex();
    void upgradeCreatesThem();
    void queriesUseThem_data();
    void queriesUseThem();
    void cleanupTestCase() { planDbs_.reset(); }

private:
    std::unique_ptr<test::TestDatabases> planDbs_;   // shared by the rows of queriesUseThem
};

// A name or column that is not in the catalogue would only fail on some installation's start;
// an index that merely repeats the start of the key costs writes and helps no query.
void TstIndexes::listAgreesWithCatalogue()
{
    static const QRegularExpression nameRe(QStringLiteral("^IX_[A-Z0-9_]+$"));
    QSet<QString> names;
    for (const schema::Index &ix : schema::secondaryIndexes()) {
        const QString name = QString::fromLatin1(ix.name);
        const schema::Table *t = schema::findTable(ix.table);
        QVERIFY2(t, ix.table);
        QVERIFY2(nameRe.match(name).hasMatch() && name.startsWith(QStringLiteral("IX_") + QString::fromLatin1(t->name) + '_'),
                 ix.name);
        QVERIFY2(name.size() <= 63, ix.name);
        QVERIFY2(!names.contains(name), ix.name);
        names.insert(name);
        QVERIFY2(!ix.columns.empty(), ix.name);
        for (const char *c : ix.columns) {
            bool found = false;
            for (const schema::Column &col : t->columns)
                found = found || schema::indexColumnName(c).compare(QLatin1String(col.name), Qt::CaseInsensitive) == 0;
            QVERIFY2(found, qPrintable(name + QStringLiteral(": ") + QString::fromLatin1(c)));
        }
        bool keyPrefix = ix.columns.size() <= t->primaryKey.size();
        for (size_t i = 0; keyPrefix && i < ix.columns.size(); ++i)
            keyPrefix = qstricmp(ix.columns[i], t->primaryKey[i]) == 0;
        QVERIFY2(!keyPrefix, ix.name);
    }
}

void TstIndexes::newDatabasesHaveEveryIndex()
{
    test::TestDatabases dbs;   // a new installation through the ladder
    QCOMPARE(missingIndexes(), QStringList());
    // Running the step again (as every start does) creates nothing and breaks nothing.
    QCOMPARE(schema::ensureIndexes(), QStringList());
    QVERIFY(!schema::checkVersion().needsUpgrade);
    QCOMPARE(missingIndexes(), QStringList());
    db::exec(db::club(), QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO) VALUES (1, :N)"), {{":N", "ANA"}});
    QCOMPARE(db::scalar(db::club(), QStringLiteral("SELECT NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = 1")).toString(),
             QStringLiteral("ANA"));
    // PostgreSQL: the member documents' and the stock movements' pages keep room for new
    // versions of their rows, the totals per member's work rows are read by no parallel plan, on
    // new installations and, at the next start, on databases that lost the setting or carry an
    // earlier one.
    if (!db::isSqlite(db::club())) {
        const struct {
            const char *table, *option, *want, *other;
        } settings[] = {{"CLB_CLICOBMAS", "fillfactor", "fillfactor=50", "70"},
                        {"STKMOV", "fillfactor", "fillfactor=75", "70"},
                        {"CLB_WORKCLIGTS", "parallel_workers", "parallel_workers=0", "4"}};
        for (const auto &[table, option, want, other] : settings) {
            const QString options = QStringLiteral("SELECT COALESCE(array_to_string(reloptions, ','), '') FROM pg_class "
                                                   "WHERE oid = to_regclass('%1')")
                                        .arg(QString::fromLatin1(table).toLower());
            QCOMPARE(db::scalar(db::club(), options).toString(), QString::fromLatin1(want));
            for (const QString &change : {QStringLiteral("ALTER TABLE %1 RESET (%2)").arg(QLatin1String(table), QLatin1String(option)),
                                          QStringLiteral("ALTER TABLE %1 SET (%2 = %3)").arg(QLatin1String(table), QLatin1String(option), QLatin1String(other))}) {
                db::execScript(db::club(), {change});
                QVERIFY(!schema::checkVersion().needsUpgrade);
                QCOMPARE(db::scalar(db::club(), options).toString(), QString::fromLatin1(want));
            }
        }
    }
}

void TstIndexes::upgradeCreatesThem()
{
    test::TestDatabases dbs(false);
    schema::runLadderTo(QStringLiteral("01.024"), QDate(2026, 1, 5));
    QCOMPARE(missingIndexes().size(), int(schema::secondaryIndexes().size()));   // none before the program's version
    db::exec(db::club(), QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO) VALUES (7, :N)"), {{":N", "RUI"}});

    schema::runLadder(QDate(2026, 2, 1));
    QCOMPARE(missingIndexes(), QStringList());
    QCOMPARE(db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM CLB_SOCIOS")).toInt(), 1);

    // Databases already at the program's version get what the list gained since (at the version
    // check of the next start); a table the database does not have is passed over.
    db::execScript(db::club(), {QStringLiteral("DROP INDEX IX_CLB_SOCIOS_NOME"), QStringLiteral("DROP TABLE STKMOV")});
    db::execScript(db::general(), {QStringLiteral("DROP INDEX IX_APLICACAODET_UTIL")});
    QVERIFY(!schema::checkVersion().needsUpgrade);
    QCOMPARE(missingIndexes(), listedOn("STKMOV"));
    QCOMPARE(schema::ensureIndexes(), QStringList());

    // An index an earlier version created and the program no longer uses goes at the next start.
    db::execScript(db::club(), {QStringLiteral("CREATE INDEX IX_CLB_CLICOBDET_PAGOS ON CLB_CLICOBDET (SOCIONRO, TIPDOC, DOCNRO, DATPAG, VALPAG)")});
    QVERIFY(schema::indexNames(db::club()).contains(QStringLiteral("IX_CLB_CLICOBDET_PAGOS")));
    QVERIFY(!schema::checkVersion().needsUpgrade);
    QVERIFY(!schema::indexNames(db::club()).contains(QStringLiteral("IX_CLB_CLICOBDET_PAGOS")));
    QCOMPARE(missingIndexes(), listedOn("STKMOV"));

    // A column that joined a layout after databases reached the version comes with the next start.
    db::execScript(db::club(), {QStringLiteral("ALTER TABLE CLB_SOCIOSQUOTAS DROP COLUMN SUSP_DETAIL")});
    QVERIFY(!db::dialect::columnNames(db::club(), QStringLiteral("CLB_SOCIOSQUOTAS")).contains(QStringLiteral("SUSP_DETAIL")));
    QVERIFY(!schema::checkVersion().needsUpgrade);
    QVERIFY(db::dialect::columnNames(db::club(), QStringLiteral("CLB_SOCIOSQUOTAS")).contains(QStringLiteral("SUSP_DETAIL")));
}

void TstIndexes::queriesUseThem_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("index");
    QTest::newRow("members by name, first page")
        << "SELECT CODIGO, NOMESOCIO FROM CLB_SOCIOS ORDER BY NOMESOCIO, CODIGO LIMIT 50" << "IX_CLB_SOCIOS_NOME";
    QTest::newRow("members by name, a later page")
        << "SELECT CODIGO, NOMESOCIO FROM CLB_SOCIOS WHERE NOMESOCIO > 'SOCIO 02500' ORDER BY NOMESOCIO, CODIGO LIMIT 50"
        << "IX_CLB_SOCIOS_NOME";
    QTest::newRow("documents by due date")
        << "SELECT SOCIONRO, TIPDOC, DOCNRO, DATVENC FROM CLB_CLICOBMAS ORDER BY DATVENC, SOCIONRO, TIPDOC, DOCNRO LIMIT 50"
        << "IX_CLB_CLICOBMAS_VENC";
    QTest::newRow("overdue documents")
        << "SELECT SOCIONRO, TIPDOC, DOCNRO FROM CLB_CLICOBMAS WHERE TOTPAG = 'N' AND DATVENC < '2026-01-01'"
        << "IX_CLB_CLICOBMAS_ABERTOS";
    // The dues launch's list after a launch stopped half-way: the members launched are skipped.
    // The totals per member's list as it opens: a user's rows by overdue amount, largest first.
    QTest::newRow("totals per member by overdue amount, first page")
        << "SELECT * FROM (SELECT SOCIONRO, NOMESOCIO, VALOR_ATRASO, UTIL FROM CLB_WORKCLIGTS WHERE UTIL = 'EU') RZQ "
           "ORDER BY VALOR_ATRASO DESC, SOCIONRO, UTIL LIMIT 256"
        << "IX_CLB_WORKCLIGTS_ATRASO";
    QTest::newRow("dues still to launch, by member")
        << "SELECT Q.SOCIONRO, Q.PREST_QUOTA, S.NOMESOCIO FROM CLB_SOCIOSQUOTAS Q JOIN CLB_SOCIOS S ON S.CODIGO = Q.SOCIONRO "
           "WHERE Q.PROCESSADA = 'N' AND Q.ANO = '2026' AND Q.DATA_QUOTA <= '2026-10-01' ORDER BY Q.SOCIONRO, Q.PREST_QUOTA LIMIT 50"
        << "IX_CLB_SOCIOSQUOTAS_ANO_PENDENTES";
}

void TstIndexes::queriesUseThem()
{
    QFETCH(QString, sql);
    QFETCH(QString, index);
    if (!planDbs_) {
        // Enough rows, and statistics, for the planner to prefer an index over reading the table.
        planDbs_ = std::make_unique<test::TestDatabases>();
        const QSqlDatabase c = db::club();
        db::Transaction tx(c);
        QSqlQuery m(c), d(c), q(c), w(c);
        m.prepare(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO) VALUES (:C, :N)"));
        d.prepare(QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATVENC, TOTPAG) VALUES (:C, 'Quota', :C, :V, :P)"));
        // A year's four instalments, the last one launched for the first 60% of the members.
        q.prepare(QStringLiteral("INSERT INTO CLB_SOCIOSQUOTAS (ANO, SOCIONRO, PREST_QUOTA, DATA_QUOTA, PROCESSADA) VALUES ('2026', :C, :P, :D, :S)"));
        // Two users' totals per member, with overdue amounts that repeat.
        w.prepare(QStringLiteral("INSERT INTO CLB_WORKCLIGTS (UTIL, SOCIONRO, NOMESOCIO, VALOR_ATRASO) VALUES (:U, :C, 'SOCIO', :V)"));
        for (int i = 1; i <= 5000; ++i) {
            for (const char *util : {"EU", "OUTRO"}) {
                w.bindValue(QStringLiteral(":U"), QString::fromLatin1(util));
                w.bindValue(QStringLiteral(":C"), i);
                w.bindValue(QStringLiteral(":V"), double(i % 50));
                QVERIFY(w.exec());
            }
            m.bindValue(QStringLiteral(":C"), i);
            m.bindValue(QStringLiteral(":N"), QStringLiteral("SOCIO %1").arg((i * 7919) % 5000, 5, 10, QLatin1Char('0')));
            QVERIFY(m.exec());
            d.bindValue(QStringLiteral(":C"), i);
            d.bindValue(QStringLiteral(":V"), db::bindable(QDate(2016, 1, 1).addDays(i), c));
            d.bindValue(QStringLiteral(":P"), i % 100 == 0 ? QStringLiteral("N") : QStringLiteral("S"));
            QVERIFY(d.exec());
            for (int p = 1; p <= 4; ++p) {
                q.bindValue(QStringLiteral(":C"), i);
                q.bindValue(QStringLiteral(":P"), p);
                q.bindValue(QStringLiteral(":D"), db::bindable(QDate(2026, 3 * p - 2, 1), c));
                q.bindValue(QStringLiteral(":S"), p < 4 || i <= 3000 ? QStringLiteral("S") : QStringLiteral("N"));
                QVERIFY(q.exec());
            }
        }
        tx.commit();
        db::execScript(c, {QStringLiteral("ANALYZE CLB_SOCIOS"), QStringLiteral("ANALYZE CLB_CLICOBMAS"), QStringLiteral("ANALYZE CLB_SOCIOSQUOTAS"),
                              QStringLiteral("ANALYZE CLB_WORKCLIGTS")});
    }
    const QString plan = planOf(db::club(), sql);
    QVERIFY2(plan.contains(index, Qt::CaseInsensitive), qPrintable(plan));
}

RZ_TEST_GUILESS_MAIN(tst_indexes, TstIndexes)
#include "tst_indexes.moc"
