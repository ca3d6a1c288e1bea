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
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;

class TstVersionUpgrade : public QObject {
    Q_OBJECT
private slots:
    void upgradesAndShowsTheNewVersion();
    void currentVersionOpensNothing();
    void refusedAndFailedAreReported();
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
    QCOMPARE(form.LabelVersao->text(), QStringLiteral("01.034"));
    QCOMPARE(schema::storedVersion(), QStringLiteral("01.034"));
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
    QCOMPARE(session::VersaoBaseDados, QStringLiteral("01.034"));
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

RZ_TEST_MAIN(tst_version_upgrade, TstVersionUpgrade)
#include "tst_version_upgrade.moc"
