#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/core/settings.h"
#include "platform/core/workstation.h"

using namespace rz;

class TstPlatformFiles : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString write(const QByteArray &content)
    {
        const QString p = dir.filePath(QStringLiteral("f.txt"));
        QFile f(p);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(content);
        return p;
    }

private slots:
    void workstationFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("maxChars");
        QTest::addColumn<bool>("emptyLine");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("language");
        QTest::newRow("english") << QByteArray("1\n") << 30 << false << "1" << 1;
        QTest::newRow("no final newline") << QByteArray("2") << 30 << false << "2" << 2;
        QTest::newRow("trailing blank") << QByteArray("1 \n") << 30 << false << "1 " << 0;
        QTest::newRow("leading zero") << QByteArray("01\n") << 30 << false << "01" << 0;
        QTest::newRow("out of range") << QByteArray("3\n") << 30 << false << "3" << 0;
        QTest::newRow("word") << QByteArray("English\n") << 30 << false << "English" << 0;
        QTest::newRow("last line counts") << QByteArray("2\n1\n") << 30 << false << "1" << 1;
        QTest::newRow("windows line ends") << QByteArray("2\r\n1\r\n") << 30 << false << "1" << 1;
        QTest::newRow("empty second line") << QByteArray("PC1\n\n") << 30 << true << "PC1" << 0;
        QTest::newRow("cut to one char") << QByteArray("AB\n") << 1 << false << "A" << 0;
        QTest::newRow("cut to thirty") << QByteArray(40, 'x') << 30 << false << QString(30, QLatin1Char('x')) << 0;
    }
    void workstationFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, maxChars);
        QFETCH(bool, emptyLine);
        QFETCH(QString, value);
        QFETCH(int, language);
        const WorkstationValue v = readWorkstationFile(write(content), maxChars);
        QVERIFY(v.exists);
        QCOMPARE(v.emptyLine, emptyLine);
        QCOMPARE(v.value, value);
        if (!emptyLine)
            QCOMPARE(languageFromText(v.value), language);
    }
    void missingFileIsPassedOver()
    {
        const WorkstationValue v = readWorkstationFile(dir.filePath(QStringLiteral("none.txt")), 30);
        QVERIFY(!v.exists);
        QVERIFY(!v.emptyLine);
        QCOMPARE(languageFromText(v.value), 0);
    }

    void settingsDefaultsAndRoundTrip()
    {
        const QString file = dir.filePath(QStringLiteral("cfg/velmorad.ini"));
        InstallSettings s = InstallSettings::load(file);
        QCOMPARE(s.backend, QStringLiteral("sqlite"));
        QVERIFY(s.folderRoot.endsWith(QStringLiteral("/Velmorad")));
        QCOMPARE(s.clubDatabase, QStringLiteral("rudezo"));
        QVERIFY(s.club.user.isEmpty() && s.club.password.isEmpty());
        s.backend = QStringLiteral("postgresql");
        s.general = {QStringLiteral("geral"), QStringLiteral("segredo")};
        s.footerText = QStringLiteral("Rodapé");
        s.save(file);
        QCOMPARE(QFile::permissions(file) & (QFile::ReadOther | QFile::ReadGroup), QFileDevice::Permissions());
        const InstallSettings r = InstallSettings::load(file);
        QVERIFY(r.isPostgres());
        QCOMPARE(r.general.password, QStringLiteral("segredo"));
        QCOMPARE(r.footerText, QStringLiteral("Rodapé"));
    }

    void folderPathMapsBelowTheRoot_data()
    {
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QString>("relative");
        QTest::newRow("backup") << "C:\\Velmorad\\Backup_Diario\\" << "/Backup_Diario/";
        QTest::newRow("lower case") << "c:\\velmorad\\xml\\" << "/xml/";
        QTest::newRow("workstation") << "C:\\Velmorad\\programas\\Computador\\" << "/programas/Computador/";
        QTest::newRow("network drive") << "X:\\Programas\\Pdf" << "/Programas/Pdf";
        QTest::newRow("no escape") << "C:\\Velmorad\\..\\..\\etc\\passwd" << "/etc/passwd";
    }
    void folderPathMapsBelowTheRoot()
    {
        QFETCH(QString, windows);
        QFETCH(QString, relative);
        settings().folderRoot = QStringLiteral("/srv/velmorad");
        QCOMPARE(folderPath(windows), QStringLiteral("/srv/velmorad") + relative);
    }
};

QTEST_GUILESS_MAIN(TstPlatformFiles)
#include "tst_platform_files.moc"
