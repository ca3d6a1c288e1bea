// The upgrade form: shown only when the stored version differs, it runs the ladder, shows the
// success frame with the new version; refusals and failures reach the message service.
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "shell/rules/backup.h"
#include "shell/rules/schema/ladder.h"
#include "shell/screens/version_upgrade.h"
#include "shell/rules/schema/amount_scales.h"
#include "tests/support/amounts_off_scale.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;

class TstVersionUpgrade : public QObject {
    Q_OBJECT
private slots:
    void upgradesAndShowsTheNewVersion();
    void currentVersionOpensNothing();
    void refusedAndFailedAreReported();
    void upgradeRoundsStoredAmountsToTheirScale();
    void offScaleReadsTheDecimal_data();
    void offScaleReadsTheDecimal();
};

void TstVersionUpgrade::upgradesAndShowsTheNewVersion()
{
    test::TestDatabases dbs(false);
    schema::runLadderTo("01.030", QDate(2026, 1, 5));
    QVERIFY(schema::checkVersion().needsUpgrade);

    shell::VersionUpgradeScreen form(nullptr, QDate(2026, 3, 9));
    form.closeDelayMs = 60000;
    form.show();
    QCOMPARE(form.windowTitle(), QStringLiteral("Actualização de Versão ..."));
    QCOMPARE(form.Label3->text(), QStringLiteral("Versão  Anterior : "));
    QCOMPARE(form.Label_ActVersao->text(), QStringLiteral("01.030"));
    QVERIFY(form.frameAnterior->isVisible());
    QVERIFY(!form.frameSucesso->isVisible());
    QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);

    QTRY_VERIFY(form.finished());
    QVERIFY(form.succeeded());
    QVERIFY(!form.frameAnterior->isVisible());
    QVERIFY(form.frameSucesso->isVisible());
    QCOMPARE(form.Label1->text(), QStringLiteral("Actualização da Versão finalizada"));
    QCOMPARE(form.Label2->text(), QStringLiteral("com Sucesso !!! "));
    QCOMPARE(form.Label4->text(), QStringLiteral("Nova Versão :"));
    QCOMPARE(form.LabelVersao->text(), QStringLiteral("01.035"));
    QCOMPARE(schema::storedVersion(), QStringLiteral("01.035"));
    QCOMPARE(db::scalar(db::general(), "SELECT DATULTACT FROM ACTUAL_VERSAO").toDate(), QDate(2026, 3, 9));
    // A dated pair of both databases was made first, and the form says so.
    const QStringList copies = QDir(shell::backup::backupFolder()).entryList({QStringLiteral("*_*.bak")}, QDir::Files);
    QCOMPARE(copies.size(), 2);
    QVERIFY(form.LabelBackup->isVisible());
    for (const QString &c : copies)
        QVERIFY2(form.LabelBackup->text().contains(c), qPrintable(form.LabelBackup->text()));
}

void TstVersionUpgrade::currentVersionOpensNothing()
{
    test::TestDatabases dbs(true, QDate(2025, 3, 7));
    test::ScriptedMessages msgs;
    session::setDataTrabalho(QDate(2026, 3, 9));
    bool opened = false;
    QTimer::singleShot(0, [&] { opened = QApplication::activeModalWidget() != nullptr; });
    shell::runVersionCheck(nullptr);
    QCoreApplication::processEvents();
    QVERIFY(!opened);
    QVERIFY(msgs.script.shown.isEmpty());
    QCOMPARE(db::scalar(db::general(), "SELECT DATULTACT FROM ACTUAL_VERSAO").toDate(), QDate(2025, 3, 7));
    QCOMPARE(session::VersaoBaseDados, QStringLiteral("01.035"));
}

void TstVersionUpgrade::refusedAndFailedAreReported()
{
    test::TestDatabases dbs(false);
    test::ScriptedMessages msgs;
    session::setDataTrabalho(QDate(2026, 3, 9));
    schema::runLadderTo("01.027", QDate(2026, 1, 5));

    test::setStoredVersion(QStringLiteral("01.099"), QDate(2026, 1, 5));
    shell::runVersionCheck(nullptr);
    QCOMPARE(msgs.script.shown.size(), 1);
    QVERIFY(msgs.script.last().contains(QStringLiteral("01.099")));
    QCOMPARE(schema::storedVersion(), QStringLiteral("01.099"));

    // A failing step: the form reports it and closes; the version stays at the last finished step.
    test::setStoredVersion(QStringLiteral("01.027"), QDate(2026, 1, 5));
    db::execScript(db::club(), {QStringLiteral("DROP TABLE CLB_SITUACAO")});
    msgs.script.clear();
    shell::runVersionCheck(nullptr);
    QCOMPARE(msgs.script.shown.size(), 1);
    QVERIFY2(msgs.script.last().contains(QStringLiteral("01.028")), qPrintable(msgs.script.last()));
    QCOMPARE(schema::storedVersion(), QStringLiteral("01.028"));
}

// Offices upgrading hold amounts written before every increment was rounded: an account settled
// to binary dust, a tie, a value past a stock value's eight decimals. The upgrade the program runs
// at start rounds each to its column's scale, half away from zero, and leaves the rest alone.
void TstVersionUpgrade::upgradeRoundsStoredAmountsToTheirScale()
{
    test::TestDatabases dbs(false);
    schema::runLadderTo("01.034", QDate(2026, 1, 5));
    const QSqlDatabase c = db::club();
    const double dust = 1683.95 - 30.34 - 100.0 - 1553.61;   // a settled account's sum of doubles
    QVERIFY(dust != 0.0);
    const auto put = [&](const char *sql, const db::Params &p) { db::exec(c, QString::fromLatin1(sql), p); };
    put("INSERT INTO CLIVALCOB (CODIGO, DEB0, DEB30, PREDAT) VALUES (7, :A, :B, :C)", {{":A", dust}, {":B", 99.99}, {":C", 1.005}});
    put("INSERT INTO CLB_CLIVALCOB (CODIGO, DEB0, DEB180) VALUES (3, :A, :B)", {{":A", -2.675}, {":B", 12.3449999}});
    put("INSERT INTO BANCOS (CODIGO, NOME, SALDO_RECON) VALUES (1, 'B', :A)", {{":A", 1000.125}});
    put("INSERT INTO BANCOSSALDOS (CODIGO, CLASSIF, SALDO_PLAFOND) VALUES (1, '0', :A)", {{":A", -0.005}});
    put("INSERT INTO STKARTGARMZ (ARTIGO, ANO, CODIGO, EXIQTD, EXIVAL) VALUES ('A1', '2026', 1, :Q, :V)",
        {{":Q", 0.1 + 0.2}, {":V", 0.123456789}});
    QCOMPARE(test::amountsOffScale().size(), 7);

    shell::VersionUpgradeScreen form(nullptr, QDate(2026, 3, 9));
    form.closeDelayMs = 60000;
    form.show();
    QTRY_VERIFY(form.finished());
    QVERIFY(form.succeeded());
    QCOMPARE(schema::storedVersion(), QStringLiteral("01.035"));
    const QStringList off = test::amountsOffScale();
    QVERIFY2(off.isEmpty(), test::offScaleReport(off).constData());
    const auto read = [&](const char *sql) { return db::scalar(c, QString::fromLatin1(sql)).toDouble(); };
    QCOMPARE(read("SELECT DEB0 FROM CLIVALCOB WHERE CODIGO = 7"), 0.0);
    QCOMPARE(read("SELECT DEB30 FROM CLIVALCOB WHERE CODIGO = 7"), 99.99);
    QCOMPARE(read("SELECT PREDAT FROM CLIVALCOB WHERE CODIGO = 7"), 1.01);
    QCOMPARE(read("SELECT DEB0 FROM CLB_CLIVALCOB WHERE CODIGO = 3"), -2.68);
    QCOMPARE(read("SELECT DEB180 FROM CLB_CLIVALCOB WHERE CODIGO = 3"), 12.34);
    QCOMPARE(read("SELECT SALDO_RECON FROM BANCOS WHERE CODIGO = 1"), 1000.13);
    QCOMPARE(read("SELECT SALDO_PLAFOND FROM BANCOSSALDOS WHERE CODIGO = 1"), -0.01);
    QCOMPARE(read("SELECT EXIQTD FROM STKARTGARMZ WHERE ARTIGO = 'A1'"), 0.3);
    QCOMPARE(read("SELECT EXIVAL FROM STKARTGARMZ WHERE ARTIGO = 'A1'"), 0.12345679);
    // The dated pair of both databases was written before anything was rounded.
    QCOMPARE(QDir(shell::backup::backupFolder()).entryList({QStringLiteral("*_*.bak")}, QDir::Files).size(), 2);
}

// The scale test reads the decimal a double stands for: dust and a fraction past the scale are
// off, a sum of doubles whose decimal is at the scale is not.
void TstVersionUpgrade::offScaleReadsTheDecimal_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("off");
    QTest::newRow("dust") << (1683.95 - 30.34 - 100.0 - 1553.61) << 2 << true;
    QTest::newRow("zero") << 0.0 << 2 << false;
    QTest::newRow("sum at cents") << (0.1 + 0.2) << 2 << false;
    QTest::newRow("cents") << -1553.61 << 2 << false;
    QTest::newRow("third decimal") << 1.005 << 2 << true;
    QTest::newRow("whole thousands") << 1.5e9 << 2 << false;
    QTest::newRow("eight decimals") << 0.12345678 << 8 << false;
    QTest::newRow("ninth decimal") << 0.123456789 << 8 << true;
    QTest::newRow("large value's last digit") << 12345678.1234568 << 8 << false;
}

void TstVersionUpgrade::offScaleReadsTheDecimal()
{
    QFETCH(double, value);
    QFETCH(int, scale);
    QFETCH(bool, off);
    QCOMPARE(schema::offScale(value, scale), off);
}

RZ_TEST_MAIN(tst_version_upgrade, TstVersionUpgrade)
#include "tst_version_upgrade.moc"
