#include "startup.h"

#include "platform/core/db.h"
#include "platform/core/workstation.h"
#include "shell/rules/schema/catalog.h"
#include "shell/rules/schema/ladder.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace rz::shell::startup {

QString workstationFileName(WorkstationFile f)
{
    switch (f) {
    case WorkstationFile::Computador: return QStringLiteral("Computador.txt");
    case WorkstationFile::TipoComputador: return QStringLiteral("TipoComputador.txt");
    case WorkstationFile::Traducao: return QStringLiteral("Traducao.txt");
    }
    return {};
}

int workstationFileWidth(WorkstationFile f)
{
    return f == WorkstationFile::TipoComputador ? 1 : 30;
}

QString workstationMessage(WorkstationFile f)
{
    switch (f) {
    case WorkstationFile::Computador:
        return QCoreApplication::translate("rz::shell::startup", "Parâmetros de Pc_Name não definidos ...");
    case WorkstationFile::TipoComputador:
        return QCoreApplication::translate("rz::shell::startup", "Parâmetros de Tipo de Computador inválidos ...");
    case WorkstationFile::Traducao:
        return QCoreApplication::translate("rz::shell::startup", "Parâmetros da Lingua do País ...");
    }
    return {};
}

QString checkWorkstationFile(WorkstationFile f, QString *value)
{
    const QString path = QDir(workstationFolder()).filePath(workstationFileName(f));
    const WorkstationValue v = readWorkstationFile(path, workstationFileWidth(f));
    if (value)
        *value = v.value;
    return v.emptyLine ? workstationMessage(f) : QString();
}

int languageOfWorkstation(const QString &value)
{
    return languageFromText(value);
}

DatabaseState databaseState(const QString &alias)
{
    const db::Target t = db::Connections::target(alias);
    if (t.backend == db::Backend::SQLite && !QFileInfo(t.sqliteFile).isFile())
        return DatabaseState::Missing;
    const QSqlDatabase d = db::Connections::get(alias);
    return db::dialect::tableCount(d) > 0 ? DatabaseState::Populated : DatabaseState::Empty;
}

namespace {
// PostgreSQL's SQLSTATE for a right the login lacks.
constexpr const char *kInsufficientPrivilege = "42501";

QString where(const QString &alias)
{
    const db::Target t = db::Connections::target(alias);
    if (t.backend == db::Backend::SQLite)
        return QDir::toNativeSeparators(t.sqliteFile);
    return QStringLiteral("%1:%2/%3").arg(t.host).arg(t.port).arg(t.database);
}

QString nameOf(const QString &alias)
{
    return db::Connections::canonical(alias) == db::Club ? QStringLiteral("RUDEZO") : QStringLiteral("VIDOVOVUDAR");
}

// The general database of a first start that ended before its last step: the version table
// below the program's version and nobody signed up yet.
bool unfinishedInstallation()
{
    const QSqlDatabase g = db::general();
    if (!db::dialect::tableExists(g, QStringLiteral("ACTUAL_VERSAO")))
        return false;
    const QString stored = db::scalar(g, QStringLiteral("SELECT VERSAO FROM ACTUAL_VERSAO WHERE PROGRAMA = 'RUDEZO'")).toString().trimmed();
    const int n = schema::versionNumber(stored);
    if (n < 0 || stored == schema::VersaoPrograma)
        return false;
    return !db::dialect::tableExists(g, QStringLiteral("UTILIZADORES"))
        || !db::scalar(g, QStringLiteral("SELECT 1 FROM UTILIZADORES LIMIT 1")).isValid();
}
// A database with tables holds this program's when one of the tables the catalogue gives it is
// there (the general database's version table is made first of all).
bool holdsOwnTables(const QString &alias)
{
    const QSqlDatabase d = db::Connections::get(alias);
    const schema::Db kind = db::Connections::canonical(alias) == db::Club ? schema::Db::Club : schema::Db::General;
    if (kind == schema::Db::General && db::dialect::tableExists(d, QStringLiteral("ACTUAL_VERSAO")))
        return true;
    for (const schema::Table &t : schema::allTables())
        if (t.db == kind && db::dialect::tableExists(d, QString::fromLatin1(t.name)))
            return true;
    return false;
}

// Another program's database given as one of ours is refused by its name and place, before
// anything reads or writes it.
void refuseForeign(const QString &alias)
{
    if (holdsOwnTables(alias))
        return;
    throw db::DbError(db::DbError::Connection,
                      QCoreApplication::translate("rz::shell::startup",
                                                  "A base de dados %1 (%2) tem tabelas, mas não as deste programa: é de "
                                                  "outro programa ou não é a base de dados do clube.\nCorrija a "
                                                  "configuração (pasta ou nome da base de dados) ou restaure a base de "
                                                  "dados da sua cópia de segurança (programa tenbrisk). Nada foi alterado.")
                          .arg(nameOf(alias), where(alias)));
}
// True when the login of `alias` may not create tables in its database (tried in a transaction
// that is rolled back).
bool refusesTables(const QString &alias)
{
    const QSqlDatabase d = db::Connections::get(alias);
    try {
        db::Transaction t(d);
        db::execScript(d, {QStringLiteral("CREATE TABLE RZ_PROVA_PERMISSAO (A INTEGER)")});
    } catch (const db::DbError &e) {
        return e.nativeCode == QLatin1String(kInsufficientPrivilege);
    }
    return false;
}

// A new installation's tables. A login without the right to create them is told which database
// refused it and what it needs, never by the server's words.
void createTables()
{
    try {
        schema::createFresh(QDate::currentDate());
    } catch (const db::DbError &e) {
        if (e.nativeCode != QLatin1String(kInsufficientPrivilege))
            throw;
        QStringList which;
        for (const QString &alias : {db::General, db::Club}) {
            if (!refusesTables(alias))
                continue;
            const db::Target t = db::Connections::target(alias);
            which << QCoreApplication::translate("rz::shell::startup",
                                                 "O utilizador %1 não tem permissão para criar tabelas na base de dados %2 (%3): "
                                                 "a base de dados deve pertencer a esse utilizador.")
                         .arg(t.user, t.database, nameOf(alias));
        }
        if (which.isEmpty())
            throw;
        which << QCoreApplication::translate("rz::shell::startup",
                                             "No servidor, como administrador: ALTER DATABASE <base de dados> OWNER TO <utilizador>; "
                                             "depois volte a abrir o programa.");
        throw db::DbError(db::DbError::Other, which.join(QLatin1Char('\n')), e.nativeCode, e.message.detail);
    }
}
} // namespace

bool prepareNewDatabases()
{
    const DatabaseState g = databaseState(db::General);
    const DatabaseState c = databaseState(db::Club);
    if (g == DatabaseState::Populated && c == DatabaseState::Populated) {
        refuseForeign(db::General);
        refuseForeign(db::Club);
    }
    if (g != DatabaseState::Populated && c != DatabaseState::Populated) {
        // Both missing or empty: a new installation, made on purpose here.
        db::CreatingDatabases creating;
        db::general();
        db::club();
        createTables();
        return true;
    }
    if (g == DatabaseState::Populated && unfinishedInstallation()) {
        // A first start that did not finish: the ladder goes on from the step it recorded.
        db::CreatingDatabases creating;
        db::club();
        createTables();
        return true;
    }
    if (g == DatabaseState::Populated && c == DatabaseState::Populated)
        return false;
    const QString absent = g == DatabaseState::Populated ? db::Club : db::General;
    const QString present = g == DatabaseState::Populated ? db::General : db::Club;
    const DatabaseState state = g == DatabaseState::Populated ? c : g;
    const QString what = state == DatabaseState::Missing
        ? QCoreApplication::translate("rz::shell::startup", "A base de dados %1 não existe (%2)")
        : QCoreApplication::translate("rz::shell::startup", "A base de dados %1 está vazia (%2)");
    throw db::DbError(db::DbError::Connection,
                      what.arg(nameOf(absent), where(absent)) + QLatin1Char('\n')
                          + QCoreApplication::translate("rz::shell::startup",
                                                        "mas a base de dados %1 tem dados: não é uma instalação nova e nada foi "
                                                        "criado. Reponha a base de dados em falta (restauro da sua cópia de "
                                                        "segurança) ou corrija a configuração.")
                                .arg(nameOf(present)));
}

} // namespace rz::shell::startup
