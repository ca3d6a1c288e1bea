#pragma once
// One consistent read of the database for a long report or export.
#include <QSqlDatabase>

namespace rz::db {

// Every statement run on the connection until the end sees the same committed data. PostgreSQL:
// a read-only transaction at repeatable read; SQLite: a deferred read transaction whose snapshot
// is taken at once (in WAL mode it never blocks writers). Nothing is written through the
// connection meanwhile, and no snapshot stays open while the user looks at a screen. The
// destructor ends it.
class ReadSnapshot {
public:
    explicit ReadSnapshot(const QSqlDatabase &db);
    ~ReadSnapshot();
    void end();
    ReadSnapshot(const ReadSnapshot &) = delete;
    ReadSnapshot &operator=(const ReadSnapshot &) = delete;

private:
    QSqlDatabase db_;
    bool open_ = false;
};

} // namespace rz::db
