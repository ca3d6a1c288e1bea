#pragma once
// A connection of the backup program's own to a maintenance database of a PostgreSQL server
// ("postgres", else "template1"): databases are created, renamed and dropped from outside them.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/core/db.h"

namespace rz::tenbrisk {

class ServerConnection {
public:
    explicit ServerConnection(const db::Target &t);
    ~ServerConnection();
    ServerConnection(const ServerConnection &) = delete;
    ServerConnection &operator=(const ServerConnection &) = delete;
    bool isOpen() const;
    const QString &error() const { return error_; }
    QSqlDatabase db() const;
    // Runs one statement as it stands (these statements take no parameters and no transaction).
    bool run(const QString &sql);
    // The same, with the event loop turning while the server works (`tick`: the screen's turn; it
    // never breaks the statement off).
    bool run(const QString &sql, const std::function<bool()> &tick);
    // Drops `database` (when it is there), waiting a few seconds for a session that is ending to
    // leave it; false, with the server's words in error(), when it stays.
    bool drop(const QString &database, const std::function<bool()> &tick = {});
    const QString &code() const { return code_; }

private:
    QString name_, error_, code_;
};

// A database name quoted for a statement that takes no parameter there (CREATE, ALTER, DROP).
QString quotedName(const QString &name);

// CREATE DATABASE for a new database `fresh` like `live`: its encoding and locale, from an empty
// template; empty when `live` is not found.
QString createLike(const QSqlDatabase &server, const QString &fresh, const QString &live);
// The grants on `live` itself (who may connect), given the same on `fresh`; none when `live`
// keeps the defaults.
QStringList grantsLike(const QSqlDatabase &server, const QString &fresh, const QString &live);

// Twelve hex digits, new each time: the tail of the names a backup or a restore works under.
QString uniqueSuffix();

} // namespace rz::tenbrisk
