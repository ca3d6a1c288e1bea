// The stock set-up script against the club database the settings name, on both backends: the
// defaults an office starts from, rows added and changed, typed text stored as it was typed
// (quotes and statement words included), and bad values refused with nothing written.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "platform/core/db.h"
#include "stock_script_settings.h"
#include "tests/support/club_sql.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using rz::test::val;

// Drives the shell script as a separate process and then reads the club tables through the
// program's own connections to see what it left there. script() is the one path between the two.
// On PostgreSQL both sides use the same database, while on SQLite the club file is copied under
// the settings' root before the run and copied back after it. The checks form one sequence on
// shared data: later row counts include the rows earlier calls added.
class TstStockSetup : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    QTemporaryDir root;
    QString ini;
    QString copy;   // SQLite: the club database where the settings' root puts it

    // Runs the script; its exit code, its output in `out`.
    int script(const QStringList &args, QString *out = nullptr)
    {
        // The SQLite copy takes the main file alone, so the connections are closed first: closing
        // the last one moves what is still in the write-ahead log into that file.
        db::Connections::closeAll();
        if (!dbs->isPostgres()) {
            // QFile::copy does not overwrite, so the copy of the previous run has to go first.
            QFile::remove(copy);
            if (!QFile::copy(db::Connections::target(db::Club).sqliteFile, copy))
                qFatal("copy failed");
        }
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELMORAD_SETTINGS"), ini);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("bash"), QStringList{QStringLiteral(RZ_SCRIPTS_DIR "/stock-setup.sh")} + args);
        // The wait is in milliseconds, so a script that hangs aborts the test program after one
        // minute.
        if (!p.waitForFinished(60000))
            qFatal("script did not finish");
        // Standard output comes first and standard error after it, whatever order they were
        // written in; a refusal is found on either.
        if (out)
            *out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        if (!dbs->isPostgres()) {
            db::Connections::closeAll();
            const QString original = db::Connections::target(db::Club).sqliteFile;
            // A log left from the old file must not sit beside the new one, where SQLite could
            // take it as belonging to it.
            for (const char *suffix : {"-wal", "-shm"})
                QFile::remove(original + QLatin1String(suffix));
            QFile::remove(original);
            if (!QFile::copy(copy, original))
                qFatal("copy back failed");
        }
        return p.exitCode();
    }

private slots:
    void initTestCase()
    {
        // The databases come first, because the settings written below are taken from their
        // connection target.
        dbs = std::make_unique<test::TestDatabases>();
        QDir().mkpath(root.filePath(QStringLiteral("BDados")));
        copy = root.filePath(QStringLiteral("BDados/RUDEZO.db"));
        ini = root.filePath(QStringLiteral("velmorad.ini"));
        QVERIFY(test::writeStockScriptSettings(ini, root.path()));
    }
    void cleanupTestCase() { dbs.reset(); }

    void defaultsRowsAndRefusals()
    {
        QString out;
        QCOMPARE(script({"defaults", "2026"}, &out), 0);
        QVERIFY2(out.contains(QStringLiteral("Armazém Geral")), qPrintable(out));
        QCOMPARE(val("SELECT NOME FROM STKARMAZEM WHERE CODIGO = 1").toString(), QStringLiteral("Armazém Geral"));
        QCOMPARE(val("SELECT BLOQUEADO FROM STKARMAZEM WHERE CODIGO = 1").toString(), QStringLiteral("N"));
        // Three columns in one comparison: S3N is TRSTIP S, TRSCALC 3, PULENT N.
        QCOMPARE(val("SELECT TRSTIP || TRSCALC || PULENT FROM STKTRS WHERE TRSCOD = 1").toString(), QStringLiteral("S3N"));
        QCOMPARE(val("SELECT TRSTIP || TRSCALC || PULENT FROM STKTRS WHERE TRSCOD = 2").toString(), QStringLiteral("E3S"));
        QCOMPARE(val("SELECT COUNT(*) FROM STKPARGER WHERE ANO = '2026'").toInt(), 1);
        // Run again: nothing doubled, nothing changed.
        QCOMPARE(script({"defaults", "2026"}), 0);
        QCOMPARE(val("SELECT COUNT(*) FROM STKTRS").toInt(), 2);

        // Text reaches the table as typed.
        const QString odd = QStringLiteral("Bar d'O'Brien\"; DROP TABLE STKTRS; --");
        // QProcess hands over each argument whole, with no shell splitting it, so the quotes and
        // semicolons reach the script as they stand here.
        QCOMPARE(script({"warehouse", "2", odd, "S"}), 0);
        QCOMPARE(val("SELECT NOME FROM STKARMAZEM WHERE CODIGO = 2").toString(), odd);
        QCOMPARE(val("SELECT BLOQUEADO FROM STKARMAZEM WHERE CODIGO = 2").toString(), QStringLiteral("S"));
        QCOMPARE(val("SELECT COUNT(*) FROM STKTRS").toInt(), 2);
        // Without the fourth argument BLOQUEADO goes back to N, hence BarN below.
        QCOMPARE(script({"warehouse", "2", "Bar"}), 0);   // renamed and unblocked
        QCOMPARE(val("SELECT NOME || BLOQUEADO FROM STKARMAZEM WHERE CODIGO = 2").toString(), QStringLiteral("BarN"));
        QCOMPARE(script({"transaction", "9", "Consumo do Bar", "Bar", "S", "5"}), 0);
        QCOMPARE(val("SELECT TRSNOM FROM STKTRS WHERE TRSCOD = 9").toString(), QStringLiteral("Consumo do Bar"));

        // Refused, nothing written.
        const QList<QStringList> bad = {{"warehouse", "1 OR 1=1", "X"},
                                        {"warehouse", "5", "linha\nnova"},
                                        {"warehouse", "5", QString(41, QLatin1Char('a'))},
                                        {"transaction", "5", "X", "X", "Q", "3"},
                                        {"transaction", "5", "X", "X", "E", "9"},
                                        {"parameters", "26"},
                                        {"nothing"}};
        for (const QStringList &b : bad) {
            QVERIFY2(script(b, &out) != 0, qPrintable(b.join(QLatin1Char(' '))));
            QVERIFY(!out.isEmpty());
        }
        // Warehouses 1 and 2, transactions 1, 2 and 9, and the year 2026 remain. The refused rows
        // with code 5 would have raised these counts, as that code is not used before.
        QCOMPARE(val("SELECT COUNT(*) FROM STKARMAZEM").toInt(), 2);
        QCOMPARE(val("SELECT COUNT(*) FROM STKTRS").toInt(), 3);
        QCOMPARE(val("SELECT COUNT(*) FROM STKPARGER").toInt(), 1);
    }
};

RZ_TEST_MAIN(tst_stock_setup, TstStockSetup)
#include "tst_stock_setup.moc"
