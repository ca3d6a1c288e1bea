#pragma once
// What a workstation is entering right now (a receipt whose number it reserved), claimed while
// it works on it. Another workstation asks `entryClaimed` before it removes such a row: a claim
// held means the workstation still runs and the row is still being entered; a row whose
// workstation stopped (closed, killed, its machine off) has no claim left and may be removed.
//
// The claim lives as long as the workstation's hold on it, never in a table: PostgreSQL keeps it
// as an advisory lock of the session of the connection that took it (the server lets it go when
// that session ends, however it ends); SQLite, whose workstations share a local file, as a lock
// file beside the database file, taken by the program's process (a lock whose process is gone is
// no claim). Neither needs a transaction left open.
#include <QSqlDatabase>
#include <QString>
#include <memory>

class QLockFile;

namespace rz::db {

class EntryClaim {
public:
    EntryClaim();
    ~EntryClaim();   // let go
    EntryClaim(EntryClaim &&other) noexcept;
    EntryClaim &operator=(EntryClaim &&other) noexcept;
    EntryClaim(const EntryClaim &) = delete;
    EntryClaim &operator=(const EntryClaim &) = delete;

    // Claims `key` of `kind` (a fixed word naming what is entered, letters, digits and "_") on the
    // connection's database. Not held (held() false) when another holder has it already, or the
    // claim could not be made; never throws.
    static EntryClaim take(const QSqlDatabase &db, const QString &kind, int key);

    bool held() const;
    // Lets go at once (the destructor does it otherwise).
    void release();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Whether a workstation that still runs (this one included) holds the claim on `key` of `kind`.
// Throws DbError when the database cannot be asked.
bool entryClaimed(const QSqlDatabase &db, const QString &kind, int key);

} // namespace rz::db
