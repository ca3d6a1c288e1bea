#include "users.h"

#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/passwords.h"
#include "shell/rules/catalogue.h"
#include "shell/rules/password.h"
#include "shell/rules/schema/ladder.h"
#include "shell/rules/startup.h"
#include "tools/users/rules/warehouse_grants.h"

#include <QSqlQuery>
#include <QCoreApplication>

namespace rz::users {

namespace {
const QString kYes = QStringLiteral("S");
const QString kNo = QStringLiteral("N");

bool usersTableExists()
{
    return db::dialect::tableExists(db::general(), QStringLiteral("UTILIZADORES"));
}

// Warehouses still granted to a code no user holds are left from a deleted user: taken back
// before a user of that code is written.
void clearOrphanWarehouses(const QString &code)
{
    if (!db::scalar(db::general(), QStringLiteral("SELECT 1 FROM UTILIZADORES WHERE NRO = :U"), {{QStringLiteral(":U"), code}}).isValid())
        clearWarehouseGrants(code);
}
} // namespace

bool ensureSchema(const QDate &)
{
    // The same decision as the main program's start: a new installation only when both
    // databases are missing or empty, an unfinished first start completed, one database missing
    // beside the other's data refused.
    return shell::startup::prepareNewDatabases();
}

bool hasUsers()
{
    if (!usersTableExists())
        return false;
    return db::scalar(db::general(), QStringLiteral("SELECT COUNT(*) FROM UTILIZADORES")).toInt() > 0;
}

// ---- First supervisor --------------------------------------------------------------------------

FirstSupervisor createFirstSupervisor(const QString &codeIn, const QString &nameIn, const QString &password,
                                      const QString &confirmation)
{
    const QString code = codeIn.trimmed().toUpper();
    const QString name = nameIn.trimmed();
    if (code.isEmpty())
        return FirstSupervisor::EmptyCode;
    if (code.size() > 15)
        return FirstSupervisor::CodeTooLong;
    if (name.isEmpty())
        return FirstSupervisor::EmptyName;
    if (password.isEmpty())
        return FirstSupervisor::EmptyPassword;
    if (shell::password::checkText(password) == shell::password::TextCheck::TooLong)
        return FirstSupervisor::PasswordTooLong;
    if (password != confirmation)
        return FirstSupervisor::PasswordsDiffer;
    if (hasUsers())
        return FirstSupervisor::UsersExist;

    // The catalogue that the main program writes at its start, so that the new supervisor has
    // every grant even before the main program has ever run (missing rows only).
    rights::seedCatalogue(CodAplicacao);

    const QString hashed = passwords::hash(password);
    clearOrphanWarehouses(code);
    const QSqlDatabase g = db::general();
    {
        db::Transaction t(g);
        // Checked again inside the transaction: another workstation may have been quicker.
        if (db::scalar(g, QStringLiteral("SELECT COUNT(*) FROM UTILIZADORES")).toInt() > 0)
            return FirstSupervisor::UsersExist;
        db::exec(g,
                 QStringLiteral("INSERT INTO UTILIZADORES (NRO, PASSWOR, NOM, SUPUTIL, DATABERT, LOGGERAL, CONSULTALOG, "
                                "QUADROTOTAIS, ACTIVELANGUAGE, SERIEFAC, SERIEGRM, SERIEFRN, SERIEGUI, ARMZ_FAC, ARMZ_GRM) "
                                "VALUES (:NRO, :PW, :NOM, :SUP, :DT, :LOG, :CONS, :QT, :LANG, 1, 1, 1, 1, 1, 1)"),
                 {{QStringLiteral(":NRO"), code}, {QStringLiteral(":PW"), hashed}, {QStringLiteral(":NOM"), name},
                  {QStringLiteral(":SUP"), kYes}, {QStringLiteral(":DT"), QDateTime::currentDateTime()},
                  {QStringLiteral(":LOG"), kYes}, {QStringLiteral(":CONS"), kYes}, {QStringLiteral(":QT"), kNo},
                  {QStringLiteral(":LANG"), 0}});
        t.commit();
    }
    // Every grant of the catalogue, all flags "S" (a transaction of its own). Should it fail, the
    // user goes again so that the next start asks for the first supervisor once more.
    try {
        rights::seedUserGrants(code, true, CodAplicacao);
    } catch (...) {
        deleteUser(code);
        throw;
    }
    return FirstSupervisor::Created;
}

// ---- Users screen ------------------------------------------------------------------------------

std::unique_ptr<Dataset> usersDataset()
{
    auto util = std::make_unique<Dataset>(db::General);
    util->setSql(QStringLiteral("SELECT * FROM UTILIZADORES ORDER BY NRO"));
    util->setUpdateTable(QStringLiteral("UTILIZADORES"), {QStringLiteral("NRO")});
    // Taking the flag away from the last supervisor is checked again inside the write itself.
    util->setBeforeCommit([](const QSqlDatabase &g) { requireSupervisor(g, lastSupervisorDemoteMessage()); });
    return util;
}

std::unique_ptr<Dataset> userNamesDataset()
{
    auto util = std::make_unique<Dataset>(db::General);
    util->setSql(QStringLiteral("SELECT NRO, NOM FROM UTILIZADORES ORDER BY NRO"));
    return util;
}

void setNewUserDefaults(Dataset &ds, int row, const QString &code, const QDateTime &now)
{
    ds.setValue(row, QStringLiteral("NRO"), code);
    ds.setValue(row, QStringLiteral("DATABERT"), now);
    ds.setValue(row, QStringLiteral("SUPUTIL"), kNo);
    ds.setValue(row, QStringLiteral("LOGGERAL"), kYes);
    ds.setValue(row, QStringLiteral("CONSULTALOG"), kNo);
    ds.setValue(row, QStringLiteral("QUADROTOTAIS"), kNo);
    ds.setValue(row, QStringLiteral("ACTIVELANGUAGE"), 0);
    for (const char *f : {"SERIEFAC", "SERIEGRM", "SERIEFRN", "SERIEGUI", "ARMZ_FAC", "ARMZ_GRM"})
        ds.setValue(row, QString::fromLatin1(f), 1);
}

bool isFlag(const QString &text)
{
    return text == kYes || text == kNo;
}

bool isSeriesValue(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok && v >= 1 && v <= 999;
}

bool isLastSupervisor(const QString &code)
{
    const QSqlDatabase g = db::general();
    const bool isSup = db::scalar(g, QStringLiteral("SELECT COUNT(*) FROM UTILIZADORES WHERE NRO = :U AND SUPUTIL = :S"),
                                  {{QStringLiteral(":U"), code}, {QStringLiteral(":S"), kYes}})
                           .toInt()
                       > 0;
    if (!isSup)
        return false;
    return db::scalar(g, QStringLiteral("SELECT COUNT(*) FROM UTILIZADORES WHERE NRO <> :U AND SUPUTIL = :S"),
                      {{QStringLiteral(":U"), code}, {QStringLiteral(":S"), kYes}})
               .toInt()
           == 0;
}

QString lastSupervisorDeleteMessage()
{
    return QCoreApplication::translate("rz::users::UsersScreen", "Não pode eliminar o último Super Utilizador ... <Enter>");
}

QString lastSupervisorDemoteMessage()
{
    return QCoreApplication::translate("rz::users::UsersScreen", "Não pode retirar o último Super Utilizador ... <Enter>");
}

void requireSupervisor(const QSqlDatabase &g, const QString &message)
{
    // Every user's row is locked (PostgreSQL; SQLite holds the database): a workstation doing the
    // same at this moment waits for this transaction, then counts again.
    QSqlQuery q = db::exec(g, QStringLiteral("SELECT NRO, SUPUTIL FROM UTILIZADORES") + db::dialect::forUpdate(g));
    int users = 0, supervisors = 0;
    while (q.next()) {
        ++users;
        if (q.value(1).toString().trimmed() == kYes)
            ++supervisors;
    }
    if (users > 0 && supervisors == 0)
        throw db::DbError(db::DbError::Other, message);
}

bool deleteUser(const QString &code)
{
    // The two databases cannot share one transaction: the warehouses go in the club database's,
    // opened first and committed only after the user's own. Should that last commit fail all the
    // same, the code's warehouses are taken back when a user of it is created (saveUsers).
    db::Transaction warehouses(db::club());
    clearWarehouseGrants(code);
    const QSqlDatabase g = db::general();
    bool found = false;
    {
        db::Transaction t(g);
        db::exec(g, QStringLiteral("DELETE FROM APLICACAODET WHERE UTIL = :U"), {{QStringLiteral(":U"), code}});
        QSqlQuery q = db::exec(g, QStringLiteral("DELETE FROM UTILIZADORES WHERE NRO = :U"), {{QStringLiteral(":U"), code}});
        found = q.numRowsAffected() > 0;
        requireSupervisor(g, lastSupervisorDeleteMessage());
        t.commit();
    }
    warehouses.commit();
    return found;
}

void saveUsers(Dataset &util)
{
    for (int r = 0; r < util.rowCount(); ++r)
        if (util.rowState(r) == Dataset::RowState::Inserted)
            clearOrphanWarehouses(util.value(r, QStringLiteral("NRO")).toString());
    util.applyUpdates();
}

void setPassword(const QString &code, const QString &password)
{
    const QString hashed = passwords::hash(password);
    const QSqlDatabase g = db::general();
    db::Transaction t(g);
    db::exec(g, QStringLiteral("UPDATE UTILIZADORES SET PASSWOR = :H WHERE NRO = :U"),
             {{QStringLiteral(":H"), hashed}, {QStringLiteral(":U"), code}});
    t.commit();
}

} // namespace rz::users
