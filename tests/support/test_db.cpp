/*
 * Gives each test its own club and general databases and points the process-wide connection
 * targets, settings and session at them. The first schema of a working date is built by the
 * upgrade ladder and kept, and later databases for that date are copied from it. Connections are
 * closed before databases are copied or dropped. PostgreSQL databases are dropped by statements on
 * a separate administration connection, while SQLite files go with the temporary folder. The
 * remaining functions check what the programs left on disk or in their tables.
 */
#include "test_db.h"

#include "platform/core/passwords.h"
#include "platform/core/session.h"
#include "platform/core/settings.h"
#include "platform/report/letterhead.h"
#include "shell/rules/letterhead_texts.h"
#include "shell/rules/schema/indexes.h"
#include "shell/rules/schema/ladder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <map>
#include <stdexcept>
#include <sys/stat.h>

namespace rz::test {

bool wantPostgres()
{
    // Only the exact text "pgsql" chooses PostgreSQL; unset or any other value means SQLite.
    return qgetenv("RZ_TEST_BACKEND") == "pgsql";
}

QString backendName()
{
    return wantPostgres() ? QStringLiteral("pgsql") : QStringLiteral("sqlite");
}

QString runName()
{
    const QString locale = qEnvironmentVariable("RZ_TEST_LOCALE");
    return locale.isEmpty() ? backendName() : backendName() + QLatin1Char('_') + locale;
}

namespace {
db::Target pgTarget(const QString &database)
{
    db::Target t;
    t.backend = db::Backend::PostgreSQL;
    t.host = QString::fromLocal8Bit(qgetenv("RZ_PG_HOST"));
    t.port = qEnvironmentVariableIntValue("RZ_PG_PORT");
    t.user = QString::fromLocal8Bit(qgetenv("RZ_PG_USER"));
    t.password = QString::fromLocal8Bit(qgetenv("RZ_PG_PASSWORD"));
    t.database = database;
    // The port reads as 0 when the variable is unset or not a number, so a malformed port is
    // refused here as well.
    if (t.host.isEmpty() || t.port == 0)
        throw std::runtime_error("RZ_TEST_BACKEND=pgsql but no PostgreSQL server is given (RZ_PG_HOST, RZ_PG_PORT): "
                                 "run the tests through scripts/test.sh");
    return t;
}

// Runs one statement while connected to the "postgres" database, because PostgreSQL cannot drop
// the database a session is connected to. The named connection stays open and is used again by the
// next call. Failures are thrown, so callers that must not throw catch them.
void adminExec(const QString &sql)
{
    const QString name = QStringLiteral("rz_test_admin");
    {
        // The `false` keeps Qt from opening the connection by itself, so a failure comes from
        // open() below and its text is reported.
        QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                       : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        const db::Target t = pgTarget(QStringLiteral("postgres"));
        db.setHostName(t.host);
        db.setPort(t.port);
        db.setUserName(t.user);
        db.setPassword(t.password);
        db.setDatabaseName(t.database);
        if (!db.isOpen() && !db.open())
            throw std::runtime_error(("cannot reach the PostgreSQL test server: " + db.lastError().text()).toStdString());
        QSqlQuery q(db);
        if (!q.exec(sql))
            throw std::runtime_error(("admin statement failed: " + q.lastError().text()).toStdString());
    }
}
} // namespace

TestDatabases::TestDatabases(bool withSchema, const QDate &workingDate) : pg_(wantPostgres()), date_(workingDate)
{
    // The accounts the tests make are hashed at the least cost (a test checks the rules, not argon2).
    passwords::setHashCost(passwords::HashCost::Least);
    settings().folderRoot = root_.path();
    settings().backend = pg_ ? QStringLiteral("postgresql") : QStringLiteral("sqlite");
    // Comes before createDatabases, which leaves the version texts of the new databases in the
    // session.
    session::reset();
    // The letterheads read what the program gives them at start.
    report::setLetterheadSource(shell::readLetterhead);
    createDatabases(withSchema);
}

TestDatabases::~TestDatabases()
{
    dropDatabases();
}

// The new pair gets new names, while the folder root and working date stay. The session is not
// reset: without a schema it keeps the version texts it had.
void TestDatabases::recreate(bool withSchema)
{
    dropDatabases();
    createDatabases(withSchema);
}

// A new installation's pair of databases for one working date, made once a process by the whole
// upgrade ladder and copied for each test after the first (the ladder costs seconds a test on
// PostgreSQL; a copy costs a few milliseconds). PostgreSQL keeps the pair as template databases,
// dropped when the program ends; SQLite as two files in a folder of the process.
struct FreshPair {
    QString club, general;   // template database names, or file paths
    // The session's version texts as the ladder left them. A copied database does not run the
    // ladder, so createDatabases puts them back from here.
    QString versaoPrograma, versaoBaseDados;
};

namespace {
std::map<QDate, FreshPair> &freshPairs()
{
    static std::map<QDate, FreshPair> pairs;
    return pairs;
}
QTemporaryDir &freshFolder()
{
    static QTemporaryDir folder;
    return folder;
}
// Runs while the application object is being destroyed, as the SQL driver still needs one. No
// exception may leave it; the try is inside the loop so that a failure with one pair does not keep
// the next from being dropped.
void dropFreshTemplates()
{
    for (const auto &[date, pair] : freshPairs()) {
        try {
            adminExec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(pair.club));
            adminExec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(pair.general));
        } catch (...) {
        }
    }
    freshPairs().clear();
}
} // namespace

// Null when this process has not yet built a pair for the date. The pointer stays good while other
// dates are added, because a std::map does not move its elements.
const FreshPair *TestDatabases::freshPair() const
{
    const auto it = freshPairs().find(date_);
    return it == freshPairs().end() ? nullptr : &it->second;
}

// The pair just made by the ladder kept for the next tests of this process.
void TestDatabases::keepFreshPair()
{
    // PostgreSQL refuses to copy a database that has other sessions connected, and a SQLite file
    // should be closed before it is copied.
    db::Connections::closeAll();
    FreshPair pair{{}, {}, session::VersaoPrograma, session::VersaoBaseDados};
    if (pg_) {
        // Read before the pair is added below, so the clean-up is registered with the first pair
        // and not again for each further date.
        const bool first = freshPairs().empty();
        pair.club = clubDb_ + QStringLiteral("_fresh");
        pair.general = generalDb_ + QStringLiteral("_fresh");
        adminExec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(pair.club, clubDb_));
        adminExec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(pair.general, generalDb_));
        if (first && QCoreApplication::instance())
            qAddPostRoutine(dropFreshTemplates);
    } else {
        // For 14 December 2026 the files are 2026-12-14-club.db and 2026-12-14-general.db.
        // QFile::copy never overwrites, so a name already there makes the copy fail.
        const QString stem = freshFolder().path() + QStringLiteral("/") + date_.toString(Qt::ISODate);
        pair.club = stem + QStringLiteral("-club.db");
        pair.general = stem + QStringLiteral("-general.db");
        if (!QFile::copy(clubDb_, pair.club) || !QFile::copy(generalDb_, pair.general))
            throw std::runtime_error("cannot keep a copy of the new databases");
    }
    freshPairs().emplace(date_, pair);
}

void TestDatabases::createDatabases(bool withSchema)
{
    // Twelve lower case hex digits keep programs running side by side apart and need no quoting in
    // SQL. The longest name made from them, "rzt_", the tag, "_club" and "_fresh", has 27
    // characters, well within PostgreSQL's 63.
    const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(12);
    const FreshPair *fresh = withSchema ? freshPair() : nullptr;
    if (pg_) {
        clubDb_ = QStringLiteral("rzt_%1_club").arg(tag);
        generalDb_ = QStringLiteral("rzt_%1_gen").arg(tag);
        // The copy goes block by block through the server's log (the default strategy): copying the
        // files instead makes the server write out every test's pending pages twice a copy (a
        // checkpoint before and after), which the tests running beside it wait on.
        const auto create = [fresh](const QString &name, QString FreshPair::*from) {
            // `from` picks the half of the kept pair to copy. Without a kept pair the database
            // starts empty, to be filled by the ladder below or left so.
            adminExec(QStringLiteral("CREATE DATABASE ") + name + (fresh ? QStringLiteral(" TEMPLATE ") + fresh->*from : QString()));
        };
        create(clubDb_, &FreshPair::club);
        create(generalDb_, &FreshPair::general);
        db::Connections::setTarget(db::Club, pgTarget(clubDb_));
        db::Connections::setTarget(db::General, pgTarget(generalDb_));
        settings().clubDatabase = clubDb_;
        settings().generalDatabase = generalDb_;
        const db::Target t = pgTarget(clubDb_);
        settings().host = t.host;
        settings().port = t.port;
        settings().club = {t.user, t.password};
        settings().general = {t.user, t.password};
    } else {
        clubDb_ = root_.path() + QStringLiteral("/BDados/%1-RUDEZO.db").arg(tag);
        generalDb_ = root_.path() + QStringLiteral("/BDados/%1-VIDOVOVUDAR.db").arg(tag);
        db::Target c;
        c.sqliteFile = clubDb_;
        db::Connections::setTarget(db::Club, c);
        db::Target g;
        g.sqliteFile = generalDb_;
        db::Connections::setTarget(db::General, g);
        // QFile::copy makes no folders, so BDados has to exist first.
        if (fresh && (!QDir().mkpath(QFileInfo(clubDb_).path()) || !QFile::copy(fresh->club, clubDb_)
                      || !QFile::copy(fresh->general, generalDb_)))
            throw std::runtime_error("cannot copy the new databases");
    }
    if (fresh) {
        session::VersaoPrograma = fresh->versaoPrograma;
        session::VersaoBaseDados = fresh->versaoBaseDados;
    } else if (withSchema) {
        // The ladder works through the connection targets set above. The pair is kept straight
        // after it, before a test can write rows that later copies would carry.
        schema::createFresh(date_);
        keepFreshPair();
    }
}

namespace {
// A database name cannot be a bound parameter and is joined into the statement as text, so its
// form is checked first. "bench_1" passes; "Bench" and "1bench" throw. One letter and up to 62
// more characters make PostgreSQL's limit of 63.
QString checkedName(const QString &name)
{
    static const QRegularExpression valid(QStringLiteral("^[a-z][a-z0-9_]{0,62}$"));
    if (!valid.match(name).hasMatch())
        throw std::runtime_error(("not a database name: " + name).toStdString());
    return name;
}
} // namespace

void TestDatabases::keepClubAs(const QString &name)
{
    db::Connections::closeAll();
    // An earlier copy under this name is replaced. The check throws before anything is dropped,
    // which is why the next statement can use `name` as it is.
    adminExec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(checkedName(name)));
    adminExec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY").arg(name, clubDb_));
}

// The copy takes over the name of the club database it replaces, so the connection targets and
// settings still point to the right place.
void TestDatabases::replaceClubWith(const QString &name)
{
    db::Connections::closeAll();
    adminExec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(clubDb_));
    adminExec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY").arg(clubDb_, checkedName(name)));
}

void TestDatabases::dropKept(const QString &name)
{
    adminExec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(checkedName(name)));
}

// The destructor calls this, and an exception leaving a destructor would end the program, so
// failed drops are swallowed. FORCE ends sessions still connected. On SQLite closing is enough
// here: the files stay in the temporary folder until it is removed.
void TestDatabases::dropDatabases()
{
    db::Connections::closeAll();
    if (pg_) {
        try {
            adminExec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(clubDb_));
            adminExec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(generalDb_));
        } catch (...) {
        }
    }
}

// With 022 a file created with mode 0666 ends up as 0644, which filesOthersMayRead reports unless
// the program narrows it. The mask holds for the whole process.
void usualFileMask()
{
    ::umask(022);
}

QStringList filesOthersMayRead(const QString &path)
{
    QStringList files;
    if (QFileInfo(path).isFile()) {
        files << path;
    } else {
        // Hidden is needed for names that start with a dot, which the iterator would otherwise
        // skip.
        QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    // Execute bits do not count: mode 0640 is reported, 0600 and 0711 are not. Folders' own
    // permissions are not looked at.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    QStringList out;
    for (const QString &f : std::as_const(files))
        if (QFileInfo(f).permissions() & others)
            out << f;
    return out;
}

std::unique_ptr<TestDatabases> indexedDatabases(const QDate &workingDate)
{
    auto dbs = std::make_unique<TestDatabases>(true, workingDate);
    // Runs on every pair, copied or new, because the kept pair was copied before this step.
    schema::ensureIndexes();
    return dbs;
}

// A table T with the rows (2, b) and (1, a) gives "T:1|a;2|b", and an empty one gives "T:". NULL
// and empty text look the same.
QString tableSnapshot(const QStringList &tables, const QString &alias)
{
    QStringList out;
    for (const QString &t : tables) {
        QSqlQuery q = db::exec(db::Connections::get(alias), QStringLiteral("SELECT * FROM ") + t);
        QStringList rows;
        while (q.next()) {
            QStringList cols;
            for (int i = 0; i < q.record().count(); ++i)
                cols << q.value(i).toString();
            rows << cols.join(QLatin1Char('|'));
        }
        // A SELECT without ORDER BY promises no order. The sort is by text, so "10|x" comes before
        // "2|y"; that is enough for comparing two snapshots.
        rows.sort();
        out << t + QLatin1Char(':') + rows.join(QLatin1Char(';'));
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace rz::test
