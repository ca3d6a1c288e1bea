#pragma once
// The backup program's tests: databases filled and read, backup files read and edited, the
// supervisor's sign-in answered, another workstation's connection.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/db.h"
#include "platform/core/i18n.h"
#include "platform/core/passwords.h"
#include "platform/core/pg_tool.h"
#include "platform/core/session.h"
#include "platform/core/settings.h"
#include "shell/rules/schema/catalog.h"
#include "shell/rules/schema/ladder.h"
#include "shell/screens/supervisor_signin.h"
#include "tests/support/test_db.h"
#include "tools/backup/rules/backup_contents.h"
#include "tools/backup/rules/restore_leftovers.h"
#include "tools/backup/rules/server_connection.h"
#include "tools/backup/rules/tenbrisk.h"
#include "tools/backup/screens/backup.h"
#include "tools/backup/screens/restore.h"
#include "tools/backup/screens/tenbrisk_menu.h"

using namespace rz;
using namespace rz::tenbrisk;

namespace {

inline int count(const QString &alias, const QString &table)
{
    return db::scalar(db::Connections::get(alias), QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
}
inline int members() { return count(db::Club, QStringLiteral("CLB_SOCIOS")); }
inline int users() { return count(db::General, QStringLiteral("UTILIZADORES")); }

inline void addMember(int code)
{
    db::exec(db::club(), QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, ACTIVO) VALUES (:C, :N, 'S')"),
             {{QStringLiteral(":C"), code}, {QStringLiteral(":N"), QStringLiteral("Sócio %1").arg(code)}});
}
inline void addUser(const QString &nro)
{
    db::exec(db::general(), QStringLiteral("INSERT INTO UTILIZADORES (NRO, NOM) VALUES (:N, :N)"), {{QStringLiteral(":N"), nro}});
}

// A user with a password (stored as its hash); `supervisor` sets SUPUTIL "S".
inline void addUser(const QString &nro, const QString &password, bool supervisor)
{
    db::exec(db::general(), QStringLiteral("INSERT INTO UTILIZADORES (NRO, NOM, PASSWOR, SUPUTIL) VALUES (:N, :N, :P, :S)"),
             {{QStringLiteral(":N"), nro}, {QStringLiteral(":P"), passwords::hash(password)},
              {QStringLiteral(":S"), supervisor ? QStringLiteral("S") : QStringLiteral("N")}});
}

// Answers the supervisor sign-in that the next restore asks for, whenever it shows (the restore
// may let the event loop turn before it): the code and password typed, then "Confirmar"; a
// sign-in still open after that (a wrong password) is cancelled. What the sign-in answered goes
// to `result`; it stays unset while no sign-in was asked. A later call replaces an answer not yet
// given. `answered`, when given, is called once the sign-in was answered.
inline void answerSignIn(const QString &code, const QString &password, std::optional<shell::supervisor::SignIn> *result,
                         const std::function<void()> &answered = {})
{
    static std::unique_ptr<QTimer> poll;
    result->reset();
    poll = std::make_unique<QTimer>();
    poll->setInterval(5);
    QTimer *timer = poll.get();
    QObject::connect(timer, &QTimer::timeout, [=] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *d = qobject_cast<shell::SupervisorSignIn *>(w);
            if (!d || !d->isVisible())
                continue;
            timer->stop();
            d->findChild<QLineEdit *>(QStringLiteral("Edit_Utilizador"))->setText(code);
            d->findChild<QLineEdit *>(QStringLiteral("Edit_Password"))->setText(password);
            *result = d->attempt();
            if (d->isVisible())
                d->reject();
            if (answered)
                answered();
            return;
        }
    });
    poll->start();
}

inline QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QStringList folderEntries()
{
    return QDir(shell::backup::backupFolder()).entryList(QDir::Files, QDir::Name);
}

// A backup case starts here: no backups, two members, one user.
inline void startBackupCase()
{
    QDir(shell::backup::backupFolder()).removeRecursively();
    db::exec(db::club(), QStringLiteral("DELETE FROM CLB_SOCIOS"));
    db::exec(db::general(), QStringLiteral("DELETE FROM UTILIZADORES"));
    addMember(1);
    addMember(2);
    addUser(QStringLiteral("ANA"));
}

// The databases of a backup test; on PostgreSQL the dump tool is the server's own.
inline std::unique_ptr<test::TestDatabases> backupDatabases()
{
    auto dbs = std::make_unique<test::TestDatabases>();
    if (dbs->isPostgres())
        settings().pgDumpProgram = QStringLiteral("/usr/bin/pg_dump");
    return dbs;
}

// A connection of "another workstation" to a database, kept open (idle) while it lives.
class OtherConnection {
public:
    explicit OtherConnection(const QString &alias) : name_(QStringLiteral("other_") + alias)
    {
        const db::Target t = db::Connections::target(alias);
        QSqlDatabase d = QSqlDatabase::addDatabase(t.backend == db::Backend::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name_);
        if (t.backend == db::Backend::SQLite) {
            d.setDatabaseName(t.sqliteFile);
        } else {
            d.setHostName(t.host);
            d.setPort(t.port);
            d.setDatabaseName(t.database);
            d.setUserName(t.user);
            d.setPassword(t.password);
        }
        if (!d.open())
            qWarning() << d.lastError().text();
        QSqlQuery q(d);
        if (t.backend == db::Backend::SQLite)
            q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        q.exec(QStringLiteral("SELECT COUNT(*) FROM CLB_SOCIOS"));
    }
    ~OtherConnection()
    {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }

private:
    QString name_;
};

inline db::ErrorText restoreError(const QString &alias)
{
    try {
        restore(alias);
    } catch (const BackupError &e) {
        return e.message;
    }
    return {};
}

// Changes the backup file of `alias` as an edited backup would be: on SQLite by statements run on
// the file itself, on a server by dumping the database again with `dumpOptions` after `before`
// (and `after` then).
inline void editBackup(const QString &alias, const QStringList &statements, const QStringList &dumpOptions, const QStringList &before = {},
                const QStringList &after = {})
{
    const QString path = backupFile(alias).path;
    const db::Target t = db::Connections::target(alias);
    if (t.backend == db::Backend::SQLite) {
        {
            QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("edit"));
            d.setDatabaseName(path);
            QVERIFY(d.open());
            QSqlQuery q(d);
            for (const QString &sql : statements)
                QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
            d.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("edit"));
        return;
    }
    if (!before.isEmpty())
        db::execScript(db::Connections::get(alias), before);
    QStringList args{QStringLiteral("--format=custom"), QStringLiteral("--file"), path};
    args << dumpOptions << db::pgConnectionArgs(t) << QStringLiteral("--") << t.database;
    const db::PgToolResult r = db::runPgTool(settings().pgDumpProgram, args, t);
    QVERIFY2(r.ok(), qPrintable(r.err));
    if (!after.isEmpty())
        db::execScript(db::Connections::get(alias), after);
}

} // namespace
