#pragma once
// Login of rudezo: the user check, the slow-down of repeated failures and the open-session row.
#include "platform/core/dataset.h"

#include <QHash>
#include <QString>
#include <functional>

namespace rz::shell::login {

enum class Result { Ok = 0, NoUser = 1, BadPassword = 2 };

// Looks the user code up exactly (UTILIZADORES.NRO) and checks the typed password against the
// stored hash. A stored plain password that matches is replaced by its hash (one transaction).
Result ReadUtilizadores(const QString &util, const QString &password);

// True when UTILIZADORES has no row: the first supervisor is created with the users program.
bool usersEmpty();

// A supervisor's code and password (UTILIZADORES.SUPUTIL = "S"), asked before the company
// record may be changed.
enum class SupervisorCheck { Ok, NoUser, BadPassword, NotSupervisor };
SupervisorCheck checkSupervisor(const QString &util, const QString &password);
// The same on the users of the connection given (the caller's own, on any thread).
SupervisorCheck checkSupervisor(const QSqlDatabase &db, const QString &util, const QString &password);

// Writes the open-session row of UtilActual / CodAplicacao through usersData.PARAMTMP (or the
// dataset given): edits the row when it exists, else inserts it; company 1, NomeEmpresa cut to
// 40 characters, DataTrabalho. Applies, reopens and leaves that row current; its EMPNOM becomes
// EmpNomSessao (the company name of the print footers).
void CreateParamTmp(Dataset &paramtmp);
void CreateParamTmp();

// Repeated failed password checks are slowed down per user code: after the second failure
// every further attempt waits first, the wait doubling up to a ceiling. With a state file the
// failures are kept there (readable by its owner only), so that ending and starting the program
// again does not clear them. The clock and the wait can be replaced (tests).
class Throttle {
public:
    using Clock = std::function<qint64()>;          // milliseconds
    using Sleeper = std::function<void(qint64 ms)>;

    Throttle();
    void setClock(Clock c) { clock_ = std::move(c); }
    void setSleeper(Sleeper s) { sleeper_ = std::move(s); }

    // Wait owed by the next attempt after `failures` failures in a row.
    static qint64 delayFor(int failures);
    static constexpr qint64 MaxDelayMs = 30000;

    // Called before a password check: waits what is still owed for that user code; returns it.
    qint64 beforeAttempt(const QString &util);
    void failed(const QString &util);
    void succeeded(const QString &util);
    int failures(const QString &util) const;
    void clear();
    // Reads the failures kept in the file and keeps them there from now on (empty: memory only).
    void setStateFile(const QString &path);
    QString stateFile() const { return file_; }

    // The one of this run.
    static Throttle &instance();

private:
    struct Entry {
        int failures = 0;
        qint64 last = 0;
    };
    Clock clock_;
    Sleeper sleeper_;
    void save() const;
    QHash<QString, Entry> entries_;
    QString file_;
};

} // namespace rz::shell::login
