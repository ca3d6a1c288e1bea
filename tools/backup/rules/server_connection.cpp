/*
 * Opens a separate connection to a PostgreSQL server, runs single statements on it and writes the
 * SQL for a database modelled on an existing one. The object keeps only the connection's name and
 * looks the handle up each time. A failed run() leaves the server's words and code behind, and
 * drop() decides from that code whether to try again. createLike and grantsLike only return
 * statements: the caller runs the creation first, as the grants need the new database to exist.
 */
#include "tools/backup/rules/server_connection.h"

#include <QEventLoop>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QUuid>

#include "platform/core/statement_watch.h"

namespace rz::tenbrisk {

ServerConnection::ServerConnection(const db::Target &t) : name_(QStringLiteral("tenbrisk_server_") + uniqueSuffix())
{
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
    d.setHostName(t.host);
    d.setPort(t.port);
    d.setUserName(t.user);
    d.setPassword(t.password);
    // The first database that opens ends the search. A failure on the first leaves its text in
    // error_ even when the second opens, so isOpen() tells the outcome, not error().
    for (const char *maintenance : {"postgres", "template1"}) {
        d.setDatabaseName(QString::fromLatin1(maintenance));
        if (d.open())
            return;
        error_ = d.lastError().text();
    }
}

ServerConnection::~ServerConnection()
{
    // Looked up without opening it. The handle is a temporary, gone before removeDatabase, which
    // needs the connection to be out of use; handles got from db() must not outlive this object
    // either.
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
    // Success leaves the error and code of an earlier failure in place, so they mean something
    // only after a false.
    QSqlQuery q(db());
    if (q.exec(sql))
        return true;
    error_ = q.lastError().databaseText();
    code_ = q.lastError().nativeErrorCode();
    return false;
}

bool ServerConnection::run(const QString &sql, const std::function<bool()> &tick)
{
    if (!tick)
        return run(sql);
    // Never broken off: the tick only lets the event loop turn.
    db::StatementWatch watch(db(), [&tick] {
        tick();
        return false;
    });
    try {
        db::run(db(), sql);
        return true;
    } catch (const db::DbError &e) {
        // The server's own detail is preferred; the general message stands in when there is none.
        error_ = e.message.detail.isEmpty() ? QString(e.message) : e.message.detail;
        code_ = e.nativeCode;
        return false;
    }
}

bool ServerConnection::drop(const QString &database, const std::function<bool()> &tick)
{
    // A program ended just now may still be connected to it for a moment.
    for (int tries = 0;; ++tries) {
        if (run(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(quotedName(database)), tick))
            return true;
        // 55006 is PostgreSQL's code for an object in use, the one failure worth waiting out. With
        // 30 pauses of 100 ms that is up to 31 attempts over some three seconds, besides the time
        // the statements take.
        if (code_ != QLatin1String("55006") || tries == 30)
            return false;
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        // A local loop instead of a sleep keeps timers and repainting going, while user input is
        // held back until the pause ends.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

QString quotedName(const QString &name)
{
    // An inner quote is doubled: a"b becomes "a""b". Quoting also keeps the name's upper and lower
    // case, which the server would otherwise fold.
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString uniqueSuffix()
{
    // This form of the identifier is 32 hex digits without braces or dashes. The cleanup of
    // leftovers looks for exactly twelve lower-case digits, so length and form must stay in step
    // with its patterns.
    return QUuid::createUuid().toString(QUuid::Id128).left(12);
}

namespace {

QString literal(const QString &text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

// CREATE DATABASE for a database like `live`: its encoding and locale, from an empty template.
QString createLike(const QSqlDatabase &server, const QString &fresh, const QString &live)
{
    // All columns are asked for because the locale columns of pg_database differ between server
    // releases; naming one the server lacks would make the query fail.
    QSqlQuery q = db::exec(server, QStringLiteral("SELECT pg_encoding_to_char(D.ENCODING) AS RZ_ENCODING, D.* FROM pg_database D WHERE D.datname = :WBASE"),
                           {{QStringLiteral(":WBASE"), live}});
    if (!q.next())
        return {};
    const QSqlRecord r = q.record();
    // A column this server does not have reads as empty text.
    const auto field = [&](const char *name) {
        const int i = r.indexOf(QString::fromLatin1(name));
        return i < 0 ? QString() : q.value(i).toString();
    };
    // template0 is the template that allows an encoding and locale other than its own; the values
    // go in as literals because CREATE DATABASE takes no parameters.
    QString sql = QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING %2 LC_COLLATE %3 LC_CTYPE %4")
                      .arg(quotedName(fresh), literal(field("rz_encoding")), literal(field("datcollate")), literal(field("datctype")));
    if (field("datlocprovider") == QLatin1String("i")) {
        // The ICU locale's column has one of two names, depending on the server; the one with a
        // value is used.
        const QString icu = field("daticulocale").isEmpty() ? field("datlocale") : field("daticulocale");
        sql += QStringLiteral(" LOCALE_PROVIDER icu ICU_LOCALE %1").arg(literal(icu));
    }
    return sql;
}

// The grants on `live` itself (who may connect), given the same on `fresh`; none when `live`
// keeps the defaults.
QStringList grantsLike(const QSqlDatabase &server, const QString &fresh, const QString &live)
{
    // Default rights are stored as null, which aclexplode turns into no rows, hence an empty list.
    // Grantee 0 stands for everyone. Role names come back already quoted by quote_ident and must
    // not be quoted again.
    QSqlQuery q = db::exec(server,
                           QStringLiteral("SELECT CASE WHEN A.grantee = 0 THEN 'PUBLIC' ELSE quote_ident(R.rolname) END, A.privilege_type "
                                          "FROM pg_database D CROSS JOIN LATERAL aclexplode(D.datacl) A LEFT JOIN pg_roles R ON R.oid = A.grantee "
                                          "WHERE D.datname = :WBASE"),
                           {{QStringLiteral(":WBASE"), live}});
    QStringList out;
    static const QStringList kinds{QStringLiteral("CONNECT"), QStringLiteral("CREATE"), QStringLiteral("TEMPORARY")};
    while (q.next()) {
        const QString kind = q.value(1).toString();
        if (kinds.contains(kind) && !q.value(0).toString().isEmpty())
            out << QStringLiteral("GRANT %1 ON DATABASE %2 TO %3").arg(kind, quotedName(fresh), q.value(0).toString());
    }
    // A new database lets everyone connect and create temporary tables by default. The revoke has
    // to come first, or those rights would remain beside the copied ones; run last, it would undo
    // the copied grants to PUBLIC.
    if (!out.isEmpty())
        out.prepend(QStringLiteral("REVOKE ALL ON DATABASE %1 FROM PUBLIC").arg(quotedName(fresh)));
    return out;
}

} // namespace rz::tenbrisk
