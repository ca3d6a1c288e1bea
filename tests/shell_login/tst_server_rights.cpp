// A first start on a PostgreSQL server whose login may not create tables (databases made by the
// administrator and not given to the login) is told in the session language which login lacks
// which right in which database, never by the server's words; once the login owns both databases,
// as the README's commands make them, the first start makes the tables.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

#include "platform/core/db.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "shell/rules/startup.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;

namespace {

// A statement of the server's administrator (the tests' own login).
bool admin(const QString &sql)
{
    const QString name = QStringLiteral("rz_rights_admin");
    QSqlDatabase d = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false) : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    d.setHostName(qEnvironmentVariable("RZ_PG_HOST"));
    d.setPort(qEnvironmentVariableIntValue("RZ_PG_PORT"));
    d.setUserName(qEnvironmentVariable("RZ_PG_USER"));
    d.setPassword(qEnvironmentVariable("RZ_PG_PASSWORD"));
    d.setDatabaseName(QStringLiteral("postgres"));
    if (!d.isOpen() && !d.open())
        qFatal("no administrator connection: %s", qPrintable(d.lastError().text()));
    QSqlQuery q(d);
    if (!q.exec(sql)) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        return false;
    }
    return true;
}

} // namespace

class TstServerRights : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    QString role;

    void signInAs(const QString &user, const QString &password)
    {
        for (const QString &alias : {db::General, db::Club}) {
            db::Target t = db::Connections::target(alias);
            t.user = user;
            t.password = password;
            db::Connections::setTarget(alias, t);
        }
    }
    QString refusal()
    {
        try {
            startup::prepareNewDatabases();
        } catch (const db::DbError &e) {
            return e.message;
        }
        return {};
    }

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(false); }
    void cleanupTestCase()
    {
        dbs.reset();
        if (!role.isEmpty())
            admin(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
        QSqlDatabase::removeDatabase(QStringLiteral("rz_rights_admin"));
    }
    void cleanup()
    {
        session::setLinguaActiva(0);
        i18n::setLanguage(0);
    }

    void firstStartNamesTheMissingRight()
    {
        if (!dbs->isPostgres())
            return;   // SQLite has no logins: a database file that may not be written is told by the connection's tests
        role = QStringLiteral("rz_sem_direitos_") + QUuid::createUuid().toString(QUuid::Id128).left(8);
        QVERIFY(admin(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'senha1'").arg(role)));
        signInAs(role, QStringLiteral("senha1"));
        const QString said = refusal();
        for (const auto &[database, name] : {std::pair{dbs->generalName(), "VIDOVOVUDAR"}, std::pair{dbs->clubName(), "RUDEZO"}})
            QVERIFY2(said.contains(QStringLiteral("O utilizador %1 não tem permissão para criar tabelas na base de dados %2 (%3): a base de "
                                                  "dados deve pertencer a esse utilizador.")
                                       .arg(role, database, QLatin1String(name))),
                     qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("ALTER DATABASE")), qPrintable(said));
        for (const char *raw : {"permission denied", "schema public", "42501", "Erro na base de dados"})
            QVERIFY2(!said.contains(QLatin1String(raw)), qPrintable(said));
        QCOMPARE(db::dialect::tableCount(db::general()), 0);
        QCOMPARE(db::dialect::tableCount(db::club()), 0);

        // In the session language.
        session::setLinguaActiva(1);
        i18n::setLanguage(1);
        const QString english = refusal();
        QVERIFY2(english.contains(QStringLiteral("The user %1 has no permission to create tables in the database %2 (VIDOVOVUDAR)")
                                      .arg(role, dbs->generalName())),
                 qPrintable(english));

        // Owner of both databases: the first start makes every table.
        for (const QString &database : {dbs->generalName(), dbs->clubName()})
            QVERIFY(admin(QStringLiteral("ALTER DATABASE %1 OWNER TO %2").arg(database, role)));
        QVERIFY(startup::prepareNewDatabases());
        QVERIFY(db::dialect::tableExists(db::general(), QStringLiteral("UTILIZADORES")));
        QVERIFY(db::dialect::tableExists(db::club(), QStringLiteral("CLB_SOCIOS")));
    }

    // A right the login lacks on a single statement is named by the login and the database too.
    void missingRightOnAStatement()
    {
        if (!dbs->isPostgres())
            return;   // as above
        dbs->recreate(false);
        const QString other = QStringLiteral("rz_outro_") + QUuid::createUuid().toString(QUuid::Id128).left(8);
        QVERIFY(admin(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'senha2'").arg(other)));
        db::execScript(db::club(), {QStringLiteral("CREATE TABLE RZ_RESERVADA (A INTEGER)")});
        signInAs(other, QStringLiteral("senha2"));
        try {
            db::exec(db::club(), QStringLiteral("SELECT A FROM RZ_RESERVADA"));
            QFAIL("read without the right");
        } catch (const db::DbError &e) {
            QCOMPARE(e.nativeCode, QStringLiteral("42501"));
            QCOMPARE(QString(e.message), QStringLiteral("O utilizador %1 não tem permissão para esta operação na base de dados %2: a operação "
                                                        "não foi feita.")
                                             .arg(other, dbs->clubName()));
        }
        db::Connections::closeAll();
        dbs->recreate(false);
        QVERIFY(admin(QStringLiteral("DROP ROLE %1").arg(other)));
    }
};

RZ_TEST_MAIN(tst_server_rights, TstServerRights)
#include "tst_server_rights.moc"
