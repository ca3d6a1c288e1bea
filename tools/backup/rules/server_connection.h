#pragma once
// A connection of the backup program's own to a maintenance database of a PostgreSQL server
// ("postgres", else "template1"): databases are created, renamed and dropped from outside them.
#include <QSqlDatabase>
#include <QString>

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
    const QString &code() const { return code_; }

private:
    QString name_, error_, code_;
};

// A database name quoted for a statement that takes no parameter there (CREATE, ALTER, DROP).
QString quotedName(const QString &name);

// Twelve hex digits, new each time: the tail of the names a backup or a restore works under.
QString uniqueSuffix();

} // namespace rz::tenbrisk
