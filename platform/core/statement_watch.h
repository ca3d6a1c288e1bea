#pragma once
// Long statements that keep the screen alive. While a StatementWatch lives on a connection, its
// `tick` is called every kTickMs or so while a long statement runs there (the screen's gauge takes
// its turn of the event loop and answers whether the user pressed "Parar"). A tick that returns
// true breaks the statement off: it fails with a DbError, and stopped() tells the caller that the
// user's stop did it, so that the rule rolls back and throws Stopped instead of a failure.
//
// SQLite watches every statement run on the connection meanwhile (db::exec included). PostgreSQL
// runs a statement on the server: a watched one goes through run() or rows() below, which wait
// for the server with the event loop turning and cancel the statement on a stop; statements run
// through db::exec there are not watched. Without a watch on the connection, run() and rows() are
// plain statements.
//
// The tick must not use the watched connection (its statement is still running on it).
//
//     db::StatementWatch watch(db, [&stop] { return stopAsked(stop); });
//     try { db::run(db, bigUpdate, params); } catch (const db::DbError &) { watch.throwIfStopped(); throw; }
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QVariantList>
#include <QVector>
#include <functional>

#include "db.h"

namespace rz::db {

class StatementWatch {
public:
    StatementWatch(const QSqlDatabase &db, std::function<bool()> tick);
    ~StatementWatch();
    StatementWatch(const StatementWatch &) = delete;
    StatementWatch &operator=(const StatementWatch &) = delete;

    // True once a tick asked to stop (the statement then running was broken off).
    bool stopped() const { return stopped_; }
    // Throws Stopped when a tick asked to stop; a rule calls it where it catches a DbError.
    void throwIfStopped() const;

    // The least time between two ticks.
    static constexpr int kTickMs = 50;

private:
    friend qint64 run(const QSqlDatabase &db, const QString &sql, const Params &params);
    friend QVector<QVariantList> rows(const QSqlDatabase &db, const QString &sql, const Params &params);
    static int onProgress(void *watch);
    // The tick, when its time has come; true once stopped.
    bool due();
    static StatementWatch *of(const QSqlDatabase &db);

    QString connection_;
    bool server_ = false;
    void *handle_ = nullptr;
    StatementWatch *outer_ = nullptr;
    std::function<bool()> tick_;
    QElapsedTimer clock_;
    bool stopped_ = false;
};

// A statement that returns no rows; the rows it changed. Watched when a watch lives on `db`.
qint64 run(const QSqlDatabase &db, const QString &sql, const Params &params = {});
// A statement's rows, each its columns' values; watched when a watch lives on `db`.
QVector<QVariantList> rows(const QSqlDatabase &db, const QString &sql, const Params &params = {});

} // namespace rz::db
