#include "users.h"

#include <QSaveFile>

#include <QFileInfo>

#include <QFile>

#include <QDir>

#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/passwords.h"
#include "shell/rules/catalogue.h"
#include "shell/rules/password.h"
#include "shell/rules/schema/ladder.h"
#include "shell/rules/startup.h"

#include <QSqlQuery>
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace rz::users {

namespace {
const QString S = QStringLiteral("S");
const QString N = QStringLiteral("N");

bool usersTableExists()
{
    return db::dialect::tableExists(db::general(), QStringLiteral("UTILIZADORES"));
}
} // namespace

bool schemaPresent()
{
    return usersTableExists();
}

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

// ---- Sign-in -----------------------------------------------------------------------------------

SignIn checkSupervisor(const QString &code, const QString &password)
{
    const QSqlDatabase g = db::general();
    QSqlQuery q = db::exec(g, QStringLiteral("SELECT NRO, PASSWOR, SUPUTIL FROM UTILIZADORES WHERE NRO = :U"),
                           {{QStringLiteral(":U"), code}});
    if (code.isEmpty() || !q.next()) {
        // As long to refuse as a wrong password: the answer's time does not tell which codes exist.
        static const QString decoy = passwords::hash(QStringLiteral("\x01RZ-DECOY\x01"));
        passwords::verify(decoy, password.isEmpty() ? QStringLiteral("-") : password);
        return SignIn::UnknownUser;
    }
    const QString stored = q.value(1).toString();
    const bool supervisor = q.value(2).toString().trimmed() == S;
    q.finish();
    if (!passwords::verify(stored, password))
        return SignIn::WrongPassword;
    if (!passwords::isHash(stored.trimmed())) {
        // An old value kept in clear: replace it by its hash now that it has been typed.
        db::Transaction t(g);
        db::exec(g, QStringLiteral("UPDATE UTILIZADORES SET PASSWOR = :H WHERE NRO = :U AND PASSWOR = :OLD"),
                 {{QStringLiteral(":H"), passwords::hash(password)}, {QStringLiteral(":U"), code},
                  {QStringLiteral(":OLD"), stored}});
        t.commit();
    }
    return supervisor ? SignIn::Ok : SignIn::NotSupervisor;
}

SignInThrottle::SignInThrottle(Sleep sleep, int baseMs, int maxMs)
    : sleep_(sleep ? std::move(sleep) : Sleep([](int ms) {
          // Waits without freezing the windows (they keep painting); the caller disables its
          // buttons meanwhile.
          if (QCoreApplication::instance()) {
              QEventLoop loop;
              QTimer::singleShot(ms, &loop, &QEventLoop::quit);
              loop.exec(QEventLoop::ExcludeUserInputEvents);
          } else {
              QThread::msleep(ulong(ms));
          }
      })),
      base_(baseMs), max_(maxMs)
{
}

int SignInThrottle::nextDelay() const
{
    qint64 d = base_;
    for (int i = 0; i < failures_ && d < max_; ++i)
        d *= 2;
    return int(qMin<qint64>(d, max_));
}

void SignInThrottle::failed()
{
    const int d = nextDelay();
    ++failures_;
    save();
    sleep_(d);
}

void SignInThrottle::succeeded()
{
    failures_ = 0;
    save();
}

void SignInThrottle::setStateFile(const QString &path)
{
    file_ = path;
    failures_ = 0;
    const QFileInfo info(path);
    QFile f(path);
    // A small file of our own: anything else (too big, not a file) is passed over.
    if (path.isEmpty() || !info.isFile() || info.size() > 64 || !f.open(QIODevice::ReadOnly))
        return;
    bool ok = false;
    const int n = QString::fromLatin1(f.readAll()).trimmed().toInt(&ok);
    if (ok && n > 0)
        failures_ = qMin(n, 64);
}

void SignInThrottle::save() const
{
    if (file_.isEmpty())
        return;
    QDir().mkpath(QFileInfo(file_).absolutePath());
    QSaveFile f(file_);
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(QByteArray::number(failures_));
    f.commit();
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
                  {QStringLiteral(":SUP"), S}, {QStringLiteral(":DT"), QDateTime::currentDateTime()},
                  {QStringLiteral(":LOG"), S}, {QStringLiteral(":CONS"), S}, {QStringLiteral(":QT"), N},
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

void setNewUserDefaults(Dataset &ds, int row, const QString &code, const QDateTime &now)
{
    ds.setValue(row, QStringLiteral("NRO"), code);
    ds.setValue(row, QStringLiteral("DATABERT"), now);
    ds.setValue(row, QStringLiteral("SUPUTIL"), N);
    ds.setValue(row, QStringLiteral("LOGGERAL"), S);
    ds.setValue(row, QStringLiteral("CONSULTALOG"), N);
    ds.setValue(row, QStringLiteral("QUADROTOTAIS"), N);
    ds.setValue(row, QStringLiteral("ACTIVELANGUAGE"), 0);
    for (const char *f : {"SERIEFAC", "SERIEGRM", "SERIEFRN", "SERIEGUI", "ARMZ_FAC", "ARMZ_GRM"})
        ds.setValue(row, QString::fromLatin1(f), 1);
}

bool isFlag(const QString &text)
{
    return text == S || text == N;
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
                                  {{QStringLiteral(":U"), code}, {QStringLiteral(":S"), S}})
                           .toInt()
                       > 0;
    if (!isSup)
        return false;
    return db::scalar(g, QStringLiteral("SELECT COUNT(*) FROM UTILIZADORES WHERE NRO <> :U AND SUPUTIL = :S"),
                      {{QStringLiteral(":U"), code}, {QStringLiteral(":S"), S}})
               .toInt()
           == 0;
}

QString lastSupervisorDeleteMessage()
{
    return QCoreApplication::translate("rz::users::TCLBFUTIL001", "Não pode eliminar o último Super Utilizador ... <Enter>");
}

QString lastSupervisorDemoteMessage()
{
    return QCoreApplication::translate("rz::users::TCLBFUTIL001", "Não pode retirar o último Super Utilizador ... <Enter>");
}

void requireSupervisor(const QSqlDatabase &g, const QString &message)
{
    // Every user's row is locked (PostgreSQL; SQLite holds the database): a workstation doing the
    // same at this moment waits for this transaction, then counts again.
    QSqlQuery q = db::exec(g, QStringLiteral("SELECT NRO, SUPUTIL FROM UTILIZADORES") + db::dialect::forUpdate(g));
    int users = 0, supervisors = 0;
    while (q.next()) {
        ++users;
        if (q.value(1).toString().trimmed() == S)
            ++supervisors;
    }
    if (users > 0 && supervisors == 0)
        throw db::DbError(db::DbError::Other, message);
}

bool deleteUser(const QString &code)
{
    const QSqlDatabase g = db::general();
    db::Transaction t(g);
    db::exec(g, QStringLiteral("DELETE FROM APLICACAODET WHERE UTIL = :U"), {{QStringLiteral(":U"), code}});
    QSqlQuery q = db::exec(g, QStringLiteral("DELETE FROM UTILIZADORES WHERE NRO = :U"), {{QStringLiteral(":U"), code}});
    const bool found = q.numRowsAffected() > 0;
    requireSupervisor(g, lastSupervisorDeleteMessage());
    t.commit();
    return found;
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
