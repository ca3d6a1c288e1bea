#include "tools/backup/rules/server_connection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace rz::tenbrisk {

ServerConnection::ServerConnection(const db::Target &t) : name_(QStringLiteral("tenbrisk_server_") + uniqueSuffix())
{
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
    d.setHostName(t.host);
    d.setPort(t.port);
    d.setUserName(t.user);
    d.setPassword(t.password);
    for (const char *maintenance : {"postgres", "template1"}) {
        d.setDatabaseName(QString::fromLatin1(maintenance));
        if (d.open())
            return;
        error_ = d.lastError().text();
    }
}

ServerConnection::~ServerConnection()
{
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

bool ServerConnection::isOpen() const
{
    return QSqlDatabase::database(name_, false).isOpen();
}

QSqlDatabase ServerConnection::db() const
{
    return QSqlDatabase::database(name_, false);
}

bool ServerConnection::run(const QString &sql)
{
    QSqlQuery q(db());
    if (q.exec(sql))
        return true;
    error_ = q.lastError().databaseText();
    code_ = q.lastError().nativeErrorCode();
    return false;
}

QString quotedName(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString uniqueSuffix()
{
    return QUuid::createUuid().toString(QUuid::Id128).left(12);
}

} // namespace rz::tenbrisk
