#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QTemporaryDir>
#include <QTest>

#include "platform/core/db.h"
#include "platform/core/db_location.h"
#include "platform/core/i18n.h"
#include "platform/core/owner_files.h"
#include "platform/core/settings.h"
#include "platform/core/spool.h"
#include "platform/core/workstation.h"
#include "tests/support/test_classes.h"

using namespace rz;

namespace {

// The files this process holds open under `folder`, a temporary file with no name in it included
// ("/tmp/x/#12 (deleted)").
int filesOpenUnder(const QString &folder)
{
    int n = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t size = readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target);
        if (size > 0 && QString::fromLocal8Bit(target, size).startsWith(folder + QLatin1Char('/')))
            ++n;
    }
    return n;
}
// What happened to the files of one folder (not to its sub-folders): every file created, written
// or given other permissions there, by name. A file moved in whole is not listed.
class FolderWatch {
public:
    explicit FolderWatch(const QString &folder)
    {
        fd_ = ::inotify_init1(IN_NONBLOCK);
        ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_CREATE | IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE);
    }
    ~FolderWatch() { ::close(fd_); }
    bool ok() const { return fd_ >= 0; }
    QStringList touchedFiles()
    {
        QStringList out;
        alignas(inotify_event) char buf[8192];
        for (;;) {
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n <= 0)
                break;
            for (ssize_t i = 0; i < n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(buf + i);
                if (!(e->mask & IN_ISDIR) && e->len > 0)
                    out << QString::fromLocal8Bit(e->name);
                i += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
        out.removeDuplicates();
        return out;
    }

private:
    int fd_ = -1;
};
} // namespace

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

    // The settings file holds passwords: it shows in its folder only whole and readable by its owner
    // alone (never created there and then restricted), and a save keeps the keys it does not write.
    void settingsFileNeverShowsToOthers()
    {
        const QString folder = dir.filePath(QStringLiteral("private"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/velmorad.ini");
        const QFile::Permissions others = QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther;
        InstallSettings s = InstallSettings::load(file);
        s.club = {QStringLiteral("clube"), QStringLiteral("segredo")};
        FolderWatch watch(folder);
        QVERIFY(watch.ok());
        s.save(file);
        QCOMPARE(watch.touchedFiles(), QStringList());
        QCOMPARE(QFile::permissions(file) & others, QFile::Permissions());

        // An existing file that others could read: replaced by one of the owner's only, its other keys kept.
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::Append));
            f.write("[Club]\nNome=Clube Recreativo\n");
        }
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        watch.touchedFiles();
        s.club.password = QStringLiteral("outro");
        s.save(file);
        QCOMPARE(watch.touchedFiles(), QStringList());
        QCOMPARE(QFile::permissions(file) & others, QFile::Permissions());
        QCOMPARE(InstallSettings::load(file).club.password, QStringLiteral("outro"));
        QCOMPARE(QSettings(file, QSettings::IniFormat).value("Club/Nome").toString(), QStringLiteral("Clube Recreativo"));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral("velmorad.ini")});
    }

    // Settings that must not be used are an error with the file's name, never a silent fallback
    // to empty SQLite databases.
    void settingsThatMustNotBeUsed_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("mode");          // permissions of the file, octal
        QTest::addColumn<bool>("folder");       // a folder where the file should be
        QTest::addColumn<QString>("problem");   // part of the message; empty: usable
        QTest::newRow("sqlite") << QByteArray("[Database]\nBackend=sqlite\n") << 0644 << false << QString();
        QTest::newRow("postgresql, upper case") << QByteArray("[Database]\nBackend=PostgreSQL\n") << 0644 << false << QString();
        QTest::newRow("unknown backend") << QByteArray("[Database]\nBackend=postgres\n") << 0600 << false << "Backend=postgres";
        QTest::newRow("password others may read") << QByteArray("[Database]\nBackend=postgresql\nClubPassword=x\n") << 0644
                                                  << false << "chmod 600";
        QTest::newRow("password of the owner only") << QByteArray("[Database]\nBackend=postgresql\nGeneralPassword=x\n")
                                                    << 0600 << false << QString();
        QTest::newRow("not a file") << QByteArray() << 0600 << true << "não é um ficheiro normal";
    }
    void settingsThatMustNotBeUsed()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, mode);
        QFETCH(bool, folder);
        QFETCH(QString, problem);
        const QString file = dir.filePath(QStringLiteral("check/velmorad.ini"));
        QDir(dir.filePath(QStringLiteral("check"))).removeRecursively();
        QDir().mkpath(folder ? file : dir.filePath(QStringLiteral("check")));
        if (!folder) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
            f.close();
            QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
            if (mode & 040)
                p |= QFile::ReadGroup;
            if (mode & 04)
                p |= QFile::ReadOther;
            QVERIFY(QFile::setPermissions(file, p));
        }
        const InstallSettings s = InstallSettings::load(file);
        if (problem.isEmpty()) {
            QVERIFY2(s.problem.isEmpty(), qPrintable(s.problem));
        } else {
            QVERIFY2(s.problem.contains(problem), qPrintable(s.problem));
            QVERIFY(s.problem.contains(file));
        }
    }

    // A workstation file is read only when it is a regular file, and only its first lines.
    void workstationFileIsCapped()
    {
        QByteArray big;
        for (int i = 0; i < 100000; ++i)
            big += "1\n";
        big += "2\n";
        const WorkstationValue v = readWorkstationFile(write(big), 30);
        QVERIFY(v.exists);
        QCOMPARE(v.value, QStringLiteral("1"));
        const QString fifo = dir.filePath(QStringLiteral("pipe.txt"));
        QFile::remove(fifo);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const WorkstationValue p = readWorkstationFile(fifo, 30);   // would wait for a writer for ever
        QVERIFY(!p.exists);
        QVERIFY(!readWorkstationFile(dir.path(), 30).exists);
    }

    // Built-in folder names compare without regard to case: every spelling reaches the folder
    // that is there.
    void folderNamesCompareWithoutCase()
    {
        QTemporaryDir root;
        settings().folderRoot = root.path();
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("Programas/Pdf"))));
        QCOMPARE(folderPath(QStringLiteral("C:\\Velmorad\\programas\\pdf\\Rudezo.pdf")),
                 root.filePath(QStringLiteral("Programas/Pdf/Rudezo.pdf")));
        QCOMPARE(folderPath(QStringLiteral("X:\\PROGRAMAS\\Computador\\")),
                 root.filePath(QStringLiteral("Programas/Computador/")));
    }

    // Database files are readable by their owner only, and so are their WAL files.
    void databaseFilesAreTheOwnersOnly()
    {
        QTemporaryDir root;
        db::Target t;
        t.sqliteFile = root.filePath(QStringLiteral("BDados/PERM.db"));
        db::Connections::setTarget(QStringLiteral("RZPERMTEST"), t);
        // A missing file is an error naming it, unless a new installation is being made.
        db::Connections::setCreateMissing(false);
        try {
            db::Connections::get(QStringLiteral("RZPERMTEST"));
            QFAIL("a missing database file was created");
        } catch (const db::DbError &e) {
            QVERIFY(e.message.contains(QStringLiteral("PERM.db")));
        }
        QVERIFY(!QFileInfo::exists(t.sqliteFile));
        db::CreatingDatabases creating;
        {
            const QSqlDatabase d = db::Connections::get(QStringLiteral("RZPERMTEST"));
            db::exec(d, QStringLiteral("CREATE TABLE T (A INTEGER)"));
            db::exec(d, QStringLiteral("INSERT INTO T (A) VALUES (1)"));
            const QFile::Permissions others = QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther;
            for (const char *suffix : {"", "-wal"}) {
                const QString p = t.sqliteFile + QLatin1String(suffix);
                QVERIFY2(QFileInfo(p).isFile(), suffix);
                QCOMPARE(QFileInfo(p).permissions() & others, QFile::Permissions());
            }
        }
        db::Connections::closeAll();
        db::Connections::setCreateMissing(true);
    }

    // Every file the programs write is its owner's only, whether they create it, write over one
    // that everybody could read, copy it, or leave the writing to a library.
    void writtenFilesAreTheOwnersOnly()
    {
        QTemporaryDir dir;
        const mode_t before = ::umask(022);
        const auto mode = [](const QString &p) { return QFileInfo(p).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser); };
        const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
        const QString open = dir.filePath(QStringLiteral("open.txt"));
        QFile plain(open);
        QVERIFY(QFile(open).open(QIODevice::WriteOnly));   // 0644, as any program makes it
        QVERIFY(QFileInfo(open).permissions() & QFile::ReadOther);
        QVERIFY(files::openOwnerOnly(plain, QIODevice::WriteOnly | QIODevice::Truncate));
        plain.write("x");
        plain.close();
        QCOMPARE(mode(open), ownerOnly);
        for (const bool exists : {false, true}) {
            const QString saved = dir.filePath(QStringLiteral("saved%1.txt").arg(exists));
            if (exists)
                QVERIFY(QFile(saved).open(QIODevice::WriteOnly));
            QSaveFile f(saved);
            QVERIFY(files::openOwnerOnly(f));
            f.write("y");
            QVERIFY(f.commit());
            QCOMPARE(mode(saved), ownerOnly);
        }
        const QString copy = dir.filePath(QStringLiteral("copy.txt"));
        QVERIFY(QFile::setPermissions(open, ownerOnly | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(files::copyOwnerOnly(open, copy));
        QCOMPARE(mode(copy), ownerOnly);
        QFile c(copy);
        QVERIFY(c.open(QIODevice::ReadOnly));
        QCOMPARE(c.readAll(), QByteArray("x"));
        QString why;
        QVERIFY(!files::copyOwnerOnly(open, copy, &why));   // never over another file
        QVERIFY(!why.isEmpty());
        QVERIFY(!files::createOwnerOnly(copy));
        const QString byName = dir.filePath(QStringLiteral("byname.txt"));
        QVERIFY(files::prepareOwnerOnly(byName));
        QCOMPARE(mode(byName), ownerOnly);
        QVERIFY(files::prepareOwnerOnly(open));
        QCOMPARE(mode(open), ownerOnly);
        ::umask(before);
    }

    // A database file that is damaged, not a database, or cannot be written is refused when the
    // connection opens, naming the file and what to do, in the session language.
    void unusableDatabaseFileIsNamed()
    {
        QTemporaryDir root;
        db::Target t;
        t.sqliteFile = root.filePath(QStringLiteral("BDados/BAD.db"));
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("BDados"))));
        {
            QFile f(t.sqliteFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(8192, 'x'));
        }
        db::Connections::setTarget(QStringLiteral("RZBADTEST"), t);
        db::Connections::setCreateMissing(false);
        const auto openError = [] {
            try {
                db::Connections::get(QStringLiteral("RZBADTEST"));
            } catch (const db::DbError &e) {
                return e;
            }
            return db::DbError(db::DbError::Other, QString());
        };
        db::DbError e = openError();
        QCOMPARE(e.kind, db::DbError::Connection);
        QVERIFY2(e.message.contains(t.sqliteFile) && e.message.contains(QStringLiteral("danificado"))
                     && e.message.contains(QStringLiteral("Restaure")),
                 qPrintable(e.message));
        QVERIFY(!e.message.contains(QStringLiteral("file is not a database")));
        i18n::setLanguage(1);
        e = openError();
        i18n::setLanguage(0);
        QVERIFY2(e.message.contains(t.sqliteFile) && e.message.contains(QStringLiteral("damaged")), qPrintable(e.message));

        // A file made read-only, for its owner alone (0400) or for everyone (0444): refused, and
        // left read-only (also where the system would let this user write it).
        QFile::remove(t.sqliteFile);
        {
            db::CreatingDatabases creating;
            db::exec(db::Connections::get(QStringLiteral("RZBADTEST")), QStringLiteral("CREATE TABLE T (A INTEGER)"));
        }
        db::Connections::closeAll();
        const QFile::Permissions readOnlyForEveryone = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
        for (const QFile::Permissions p : {QFile::Permissions(QFile::ReadOwner), readOnlyForEveryone}) {
            QVERIFY(QFile::setPermissions(t.sqliteFile, p));
            e = openError();
            QVERIFY2(e.message.contains(t.sqliteFile) && e.message.contains(QStringLiteral("permissão de escrita")),
                     qPrintable(e.message));
            QVERIFY(!(QFileInfo(t.sqliteFile).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)));
        }
        QVERIFY(QFile::setPermissions(t.sqliteFile, QFile::ReadOwner | QFile::WriteOwner));

        // A database on a network file system (NFS, SMB, ...): SQLite's locks are not safe there.
        // Refused before the file is opened or made, naming the file and PostgreSQL.
        QString asked;
        db::setNetworkCheck([&](const QString &path) {
            asked = path;
            return true;
        });
        e = openError();
        db::setNetworkCheck({});
        QCOMPARE(asked, t.sqliteFile);
        QVERIFY2(e.message.contains(t.sqliteFile) && e.message.contains(QStringLiteral("rede"))
                     && e.message.contains(QStringLiteral("PostgreSQL")),
                 qPrintable(e.message));
        // The file system's own answer for a local folder.
        QVERIFY(!db::onNetworkFileSystem(t.sqliteFile));
        QVERIFY(!db::onNetworkFileSystem(root.filePath(QStringLiteral("BDados/NOVA/AINDA_NAO.db"))));
        db::Connections::get(QStringLiteral("RZBADTEST"));
        db::Connections::closeAll();
        db::Connections::setCreateMissing(true);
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

    // A spool gives back every record as written, in order or not, read while it is still being
    // written, from its temporary file or (no file could be made) from memory; its file goes
    // with it (on Linux it has no name in the folder at all).
    void spoolGivesBackItsRecords()
    {
        QTemporaryDir tmp;
        const QString notAFolder = write("x");
        const QByteArray oldTmp = qgetenv("TMPDIR");
        for (const bool fileUsable : {true, false}) {
            qputenv("TMPDIR", QFile::encodeName(fileUsable ? tmp.path() : notAFolder));
            QList<QByteArray> written;
            {
                Spool spool;
                // Sizes around the block: none, small, a block and more, one byte.
                quint32 seed = 7;
                const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
                for (int i = 0; i < 3000; ++i) {
                    const qsizetype size = i == 5 ? 0 : i == 9 ? 200000 : i % 500 == 3 ? 70000 : i == 11 ? 1 : qsizetype(next() % 300);
                    QByteArray r(size, Qt::Uninitialized);
                    for (char &c : r)
                        c = char(next() >> 16);
                    QCOMPARE(spool.append(r), i);
                    written << r;
                    if (i % 97 == 0)   // read back while writing: the latest and an early one
                        QVERIFY(spool.at(i) == r && spool.at(i / 2) == written.at(i / 2));
                }
                QCOMPARE(spool.count(), 3000);
                QCOMPARE(filesOpenUnder(tmp.path()), fileUsable ? 1 : 0);   // the records in a file, or in memory
                for (int i = 0; i < written.size(); ++i)
                    QVERIFY2(spool.at(i) == written.at(i), qPrintable(QString::number(i)));
                for (int i = written.size() - 1; i >= 0; i -= 7)
                    QVERIFY2(spool.at(i) == written.at(i), qPrintable(QString::number(i)));
                QVERIFY(spool.at(-1).isEmpty() && spool.at(3000).isEmpty());
            }
            QVERIFY(QDir(tmp.path()).entryList(QDir::Files).isEmpty());
        }
        qputenv("TMPDIR", oldTmp);
    }
};

RZ_TEST_GUILESS_MAIN(tst_platform_files, TstPlatformFiles)
#include "tst_platform_files.moc"
