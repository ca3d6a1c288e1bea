// SAF-T (PT) audit file and a slow or failing disk: the file is written on a thread of the
// writer's own while the run goes on. A write the system refuses there ends the run with its
// message and leaves no file named as finished; a run whose writes are held (a busy disk) keeps
// asking its caller, and a stop then leaves nothing of it, without waiting for the held write.
#include <QDir>
#include <QFile>
#include <QTest>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <thread>

#include "commercial/sales/rules/saft/saft_export.h"
#include "commercial/sales/rules/saft/saft_writer.h"
#include "platform/core/session.h"
#include "tests/commercial_saft/fixture.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz::commercial::saft;
using namespace safttest;

namespace {

const Period kYear{QDate(2010, 1, 1), QDate(2010, 12, 31), false};

QStringList filesIn(const QString &dir)
{
    QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
    files.sort();
    return files;
}

const QStringList kEarlierPair{QStringLiteral("500123456_2010.XML"), QStringLiteral("500123456_2010.txt")};

// Files of this process may grow to `bytes` at most while it lives: a write past it fails with
// EFBIG (the signal the system would send is ignored meanwhile), as a full disk refuses one.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    bool ok() const { return ok_; }

private:
    rlimit before_{};
    void (*signal_)(int) = nullptr;
    bool ok_ = false;
};

} // namespace

class TestSaftDisk : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        dbs_ = std::make_unique<rz::test::TestDatabases>();
        rz::session::setDataTrabalho(QDate(2010, 5, 20));
        company(QStringLiteral("500123456"));
        business();
        // Small buffers: the run hands many of them to the writer's thread.
        Writer::bufferBytes = 256;
    }
    void cleanup()
    {
        Writer::bufferBytes = 512 * 1024;
        Writer::beforeWrite = nullptr;
        dbs_.reset();
    }

    // A write refused on the writer's thread (the file may grow no more: a full disk alike)
    // reaches the caller as the failure it is, with the system's words, never as a success; the
    // earlier pair stays as it was, no part is left and their space is given back. Whether the
    // documents go straight into the file or are first set aside.
    void writeRefusedIsAFailure_data()
    {
        QTest::addColumn<bool>("readOnce");
        QTest::newRow("lines first") << false;
        QTest::newRow("read once") << true;
    }
    void writeRefusedIsAFailure()
    {
        QFETCH(bool, readOnce);
        if (readOnce)
            exec(club(), QStringLiteral("UPDATE FACMOVIM SET ISEIVA = 'N'"));
        Company c;
        QCOMPARE(Export::loadCompany(1, &c), QString());
        const QString dir = Export::folder();
        const Export::Result first = Export::run(c, kYear, dir, QDate(2011, 1, 2));
        QVERIFY2(first.ok, qPrintable(first.message));
        const QByteArray before = readAll(first.xmlPath);
        constexpr rlim_t kLimit = 8192;
        QVERIFY(before.size() > 3 * qsizetype(kLimit));
        Export::Result r;
        {
            FileSizeLimit limit(kLimit);
            QVERIFY(limit.ok());
            r = Export::run(c, kYear, dir, QDate(2011, 1, 3));
        }
        QVERIFY(!r.ok);
        QVERIFY(!r.stopped);
        const QString expected = QStringLiteral("Não foi possível escrever o ficheiro %1 : %2")
                                     .arg(QDir(dir).filePath(QStringLiteral("500123456_2010.txt")),
                                          QString::fromLocal8Bit(std::strerror(EFBIG)));
        QCOMPARE(r.message, expected);
        QCOMPARE(filesIn(dir), kEarlierPair);
        QCOMPARE(readAll(first.xmlPath), before);
        QTRY_COMPARE(heldInFolder(dir), 0);
        // The next run, the disk free again, writes the pair.
        const Export::Result again = Export::run(c, kYear, dir, QDate(2011, 1, 4));
        QVERIFY2(again.ok, qPrintable(again.message));
        QVERIFY(readAll(again.xmlPath).contains("<DateCreated>2011-01-04<"));
    }

    // The writer's thread held before its first write, as a busy disk holds it: the run goes on
    // until its buffers queued fill the queue and then waits asking its caller (the screen's turn,
    // "Parar"). Released, the file is the one a free disk gives; stopped while it is held, the run
    // returns at once, the held write still under way, and leaves the earlier pair alone, no part
    // behind and (once the thread lets go) nothing held.
    void heldWrites_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::newRow("released") << false;
        QTest::newRow("stopped") << true;
    }
    void heldWrites()
    {
        QFETCH(bool, stop);
        Company c;
        QCOMPARE(Export::loadCompany(1, &c), QString());
        const QString dir = Export::folder();
        const Export::Result first = Export::run(c, kYear, dir, QDate(2011, 1, 3));
        QVERIFY2(first.ok, qPrintable(first.message));
        const QByteArray before = readAll(first.xmlPath);

        std::atomic_bool holding{false}, release{false}, held{false};
        std::atomic_int asks{0};
        Writer::beforeWrite = [&] {
            if (held.exchange(true))
                return;
            holding = true;
            for (int i = 0; i < 10000 && !release; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            holding = false;
        };
        const Export::Result r = Export::run(c, kYear, dir, QDate(2011, 1, 3), {}, {}, [&] {
            if (!holding)
                return false;
            // Asked again and again while the write is held: let go after a few asks, or stop.
            if (++asks >= 10 && !stop)
                release = true;
            return stop && asks >= 10;
        });
        const bool stillHeld = holding;
        release = true;
        QVERIFY(asks >= 10);
        if (!stop) {
            QVERIFY2(r.ok, qPrintable(r.message));
            QCOMPARE(readAll(r.xmlPath), before);
            QCOMPARE(filesIn(dir), kEarlierPair);
            return;
        }
        QVERIFY(stillHeld);
        QVERIFY(r.stopped);
        QCOMPARE(r.message, QStringLiteral("Exportação interrompida: nenhum ficheiro foi gravado ..."));
        QCOMPARE(filesIn(dir), kEarlierPair);
        QCOMPARE(readAll(first.xmlPath), before);
        QTRY_VERIFY(!holding);
        QTRY_COMPARE(heldInFolder(dir), 0);
    }

    // A run that may stop (a screen's) reads and writes on a worker thread with a connection of
    // its own: while the worker is held (a read waiting for pages from a busy disk alike), the
    // caller keeps asking its question (the screen's turns and "Parar"). Released, the file is
    // the one a run made on the caller's thread gives. Stopped while held, the run returns at
    // once, the worker still held: the earlier pair stays, and once the worker is let go it drops
    // its parts and ends; the next run, started at once, writes the pair.
    void workerHeld_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::newRow("released") << false;
        QTest::newRow("stopped") << true;
    }
    void workerHeld()
    {
        QFETCH(bool, stop);
        Company c;
        QCOMPARE(Export::loadCompany(1, &c), QString());
        const QString dir = Export::folder();
        const Export::Result first = Export::run(c, kYear, dir, QDate(2011, 1, 3));
        QVERIFY2(first.ok, qPrintable(first.message));
        const QByteArray before = readAll(first.xmlPath);

        std::atomic_bool held{false}, onCaller{false}, release{false};
        std::atomic_int asks{0};
        const auto hold = [&] {
            onCaller = QThread::currentThread() == QCoreApplication::instance()->thread();
            held = true;
            for (int i = 0; i < 10000 && !release; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            held = false;
        };
        const Export::Result r = Export::run(c, kYear, dir, QDate(2011, 1, 3), hold, {}, [&] {
            if (!held)
                return false;
            if (++asks < 10)
                return false;
            if (!stop)
                release = true;
            return stop;
        });
        const bool stillHeld = held;
        release = true;
        QVERIFY(!onCaller);
        QVERIFY(asks >= 10);
        if (!stop) {
            QVERIFY2(r.ok, qPrintable(r.message));
            QCOMPARE(r.documents, first.documents);
            QCOMPARE(readAll(r.xmlPath), before);
            QCOMPARE(filesIn(dir), kEarlierPair);
            return;
        }
        QVERIFY(stillHeld);
        QVERIFY(r.stopped);
        QCOMPARE(r.message, QStringLiteral("Exportação interrompida: nenhum ficheiro foi gravado ..."));
        QCOMPARE(filesIn(dir), kEarlierPair);
        QCOMPARE(readAll(first.xmlPath), before);
        const Export::Result again = Export::run(c, kYear, dir, QDate(2011, 1, 3), {}, {}, [] { return false; });
        QVERIFY2(again.ok, qPrintable(again.message));
        QCOMPARE(again.documents, first.documents);
        QCOMPARE(readAll(again.xmlPath), before);
        QCOMPARE(filesIn(dir), kEarlierPair);
        QTRY_VERIFY(!held);
        QTRY_COMPARE(heldInFolder(dir), 0);
    }

    // A read that fails on the worker ends the run with the message the same failure gives on
    // the caller's thread, never as a stop or a success; the earlier pair stays, no part is left.
    void readFailedOnWorker()
    {
        Company c;
        QCOMPARE(Export::loadCompany(1, &c), QString());
        const QString dir = Export::folder();
        const Export::Result first = Export::run(c, kYear, dir, QDate(2011, 1, 3));
        QVERIFY2(first.ok, qPrintable(first.message));
        const QByteArray before = readAll(first.xmlPath);
        // The loading places are read with the documents only, after the master files.
        rz::db::execScript(club(), {QStringLiteral("ALTER TABLE LOCCARGA RENAME TO LOCCARGA_GONE")});
        const Export::Result here = Export::run(c, kYear, dir, QDate(2011, 1, 4));
        const Export::Result apart = Export::run(c, kYear, dir, QDate(2011, 1, 4), {}, {}, [] { return false; });
        QVERIFY(!here.ok);
        QVERIFY(!here.message.isEmpty());
        QVERIFY(!apart.ok);
        QVERIFY(!apart.stopped);
        QCOMPARE(apart.message, here.message);
        QCOMPARE(filesIn(dir), kEarlierPair);
        QCOMPARE(readAll(first.xmlPath), before);
        QTRY_COMPARE(heldInFolder(dir), 0);
    }

private:
    std::unique_ptr<rz::test::TestDatabases> dbs_;
};

RZ_TEST_MAIN(tst_saft_disk, TestSaftDisk)
#include "tst_saft_disk.moc"
