#pragma once
// Fresh club and general databases for one test program, on the backend named by
// RZ_TEST_BACKEND ("sqlite", the default, or "pgsql"). PostgreSQL comes from RZ_PG_HOST,
// RZ_PG_PORT, RZ_PG_USER, RZ_PG_PASSWORD (scripts/test.sh starts a throwaway server); when the
// backend is pgsql and no server is given, the test fails rather than passing silently.
#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "platform/core/db.h"
#include "platform/ui/messages.h"

namespace rz::test {

struct FreshPair;
bool wantPostgres();
QString backendName();   // "sqlite" or "pgsql"
// The backend and, in a run under another locale, that locale ("sqlite_C.UTF-8"): files a test writes
// beside the build are named by it, so that runs of one program at once never share a file.
QString runName();

class TestDatabases {
public:
    // withSchema: every table created and the version stamped (as a new installation).
    explicit TestDatabases(bool withSchema = true, const QDate &workingDate = QDate(2026, 12, 14));
    ~TestDatabases();
    bool isPostgres() const { return pg_; }
    QString folderRoot() const { return root_.path(); }   // the settings' folder root for the test
    // Drops everything and starts again with new empty databases.
    void recreate(bool withSchema = true);
    // A target for one more database of the same backend (e.g. a restore test).
    QString clubName() const { return clubDb_; }
    QString generalName() const { return generalDb_; }
    // PostgreSQL (benchmarks): the club database copied to a database named `name` that outlives
    // the program, and the club database replaced by a copy of such a database. A name is lower
    // case letters, digits and underscores.
    void keepClubAs(const QString &name);
    void replaceClubWith(const QString &name);
    void dropKept(const QString &name);

private:
    void createDatabases(bool withSchema);
    const FreshPair *freshPair() const;
    void keepFreshPair();
    void dropDatabases();
    QTemporaryDir root_;
    bool pg_ = false;
    QString clubDb_, generalDb_;
    QDate date_;
};

// Fresh databases as a started program leaves them: every table, the version and the indexes it
// makes at start (`schema::ensureIndexes`), on `workingDate`. What a rule test of the accounts opens.
std::unique_ptr<TestDatabases> indexedDatabases(const QDate &workingDate);

// Every row of the tables in the club database (or the database of `alias`) as text, the rows of
// each table sorted: what an operation wrote, to compare before and after one that must leave
// nothing behind.
QString tableSnapshot(const QStringList &tables, const QString &alias = db::Club);

// The files under `path` (a file, or a folder at every level) that group or others may read or
// write, by their paths: what the programs write must be their owner's only. The process's file
// mask is opened to the usual 022 first, so that only what the programs do themselves counts.
QStringList filesOthersMayRead(const QString &path);
void usualFileMask();

// Scripted message service for the life of the object.
class ScriptedMessages {
public:
    ScriptedMessages() { rz::ui::Messages::setScript(&script); }
    ~ScriptedMessages() { rz::ui::Messages::setScript(nullptr); }
    rz::ui::Messages::Script script;
};

} // namespace rz::test
