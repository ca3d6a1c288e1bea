#include "backup.h"

#include "platform/core/db.h"
#include "platform/core/pgtool.h"
#include "platform/core/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace rz::shell::backup {

namespace {

QString backupFailed(const QString &name, const QString &why)
{
    return QCoreApplication::translate("TGERF003", "Erro no backup da base de dados %1:\n%2").arg(name, why);
}

void backupSqlite(const BackupFile &f)
{
    const QSqlDatabase d = db::Connections::get(f.alias);
    // A consistent copy of the whole database, taken while others may keep working.
    db::exec(d, QStringLiteral("VACUUM INTO :WFICHEIRO"), {{QStringLiteral(":WFICHEIRO"), QDir::toNativeSeparators(f.path)}});
}

void backupPostgres(const BackupFile &f)
{
    const db::Target t = db::Connections::target(f.alias);
    QString program = settings().pgDumpProgram.trimmed();
    if (program.isEmpty())
        program = QStringLiteral("pg_dump");
    QStringList args{QStringLiteral("--format=custom"), QStringLiteral("--file"), f.path};
    args << db::pgConnectionArgs(t) << QStringLiteral("--") << t.database;
    const db::PgToolResult r = db::runPgTool(program, args, t);
    if (!r.started)
        throw BackupError(QCoreApplication::translate("TGERF003", "Não foi possível iniciar o programa de backup (%1): %2").arg(program, r.startError));
    if (!r.ok())
        throw BackupError(backupFailed(f.name, r.err));
}

// Replaces the restorable files by copies of the new ones. The copies are written under
// temporary names first; the earlier files are moved aside and only removed once both new ones
// are in place, so that any failure can put them back.
void publish(const QList<BackupFile> &files)
{
    struct Step {
        QString name, source, target, temp, aside;
        bool hadTarget = false, movedAside = false, placed = false;
    };
    const QString suffix = QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    QList<Step> steps;
    for (const BackupFile &t : restorableFiles())
        for (const BackupFile &f : files)
            if (f.name == t.name)
                steps.push_back({t.name, f.path, t.path, t.path + suffix + QStringLiteral(".tmp"),
                                 t.path + suffix + QStringLiteral(".old")});
    const auto undo = [&steps] {
        for (Step &s : steps) {
            if (s.placed)
                QFile::remove(s.target);
            if (s.movedAside)
                QFile::rename(s.aside, s.target);
            QFile::remove(s.temp);
        }
    };
    for (Step &s : steps) {
        QFile::remove(s.temp);
        QFile src(s.source);
        if (!src.copy(s.temp)) {
            const QString why = src.errorString();
            undo();
            throw BackupError(backupFailed(s.name, why));
        }
    }
    for (Step &s : steps) {
        QFile target(s.target);
        s.hadTarget = target.exists();
        if (s.hadTarget && !target.rename(s.aside)) {
            const QString why = target.errorString();
            undo();
            throw BackupError(backupFailed(s.name, why));
        }
        s.movedAside = s.hadTarget;
    }
    for (Step &s : steps) {
        QFile temp(s.temp);
        if (!temp.rename(s.target)) {
            const QString why = temp.errorString();
            undo();
            throw BackupError(backupFailed(s.name, why));
        }
        s.placed = true;
    }
    for (const Step &s : steps)
        if (s.movedAside)
            QFile::remove(s.aside);
}

} // namespace

QString backupFolder()
{
    return folderPath(QStringLiteral("C:\\Velmorad\\Backup_Diario\\"));
}

QList<BackupFile> plannedFiles(const QDateTime &at)
{
    const QString stamp = at.toString(QStringLiteral("yyyy-MM-dd_HHmmss"));
    const QDir dir(backupFolder());
    QList<BackupFile> files;
    const std::pair<QString, QString> dbs[] = {{db::General, QStringLiteral("VIDOVOVUDAR")},
                                               {db::Club, QStringLiteral("RUDEZO")}};
    for (const auto &[alias, name] : dbs) {
        QString file = QStringLiteral("%1_%2.bak").arg(name, stamp);
        for (int n = 2; QFileInfo::exists(dir.filePath(file)); ++n)
            file = QStringLiteral("%1_%2_%3.bak").arg(name, stamp).arg(n);
        files.push_back({alias, name, dir.filePath(file)});
    }
    return files;
}

QStringList batchLines(const QList<BackupFile> &files)
{
    QStringList lines;
    for (const BackupFile &f : files)
        lines << QStringLiteral("BACKUP DATABASE %1").arg(f.name)
              << QStringLiteral("TO DISK = \"%1\"").arg(QDir::toNativeSeparators(f.path));
    return lines;
}

void run(const QList<BackupFile> &files)
{
    if (!QDir().mkpath(backupFolder()))
        throw BackupError(QCoreApplication::translate("TGERF003", "Não foi possível criar a pasta de backup %1")
                              .arg(QDir::toNativeSeparators(backupFolder())));
    for (const BackupFile &f : files)
        if (QFileInfo::exists(f.path))
            throw BackupError(QCoreApplication::translate("TGERF003", "O ficheiro de backup %1 já existe")
                                  .arg(QDir::toNativeSeparators(f.path)));
    // Both files or none: a run that fails leaves no partial set behind to be restored later.
    QStringList done;
    try {
        for (const BackupFile &f : files) {
            done << f.path;
            if (db::Connections::target(f.alias).backend == db::Backend::PostgreSQL)
                backupPostgres(f);
            else
                backupSqlite(f);
            if (!QFileInfo(f.path).isFile() || QFileInfo(f.path).size() == 0)
                throw BackupError(QCoreApplication::translate("TGERF003", "Erro no backup da base de dados %1:\n%2")
                                      .arg(f.name, QCoreApplication::translate("TGERF003", "ficheiro não criado")));
        }
    } catch (...) {
        for (const QString &p : done)
            QFile::remove(p);
        throw;
    }
}

QList<BackupFile> restorableFiles()
{
    const QDir dir(backupFolder());
    return {{db::General, QStringLiteral("VIDOVOVUDAR"), dir.filePath(QStringLiteral("VIDOVOVUDAR.bak"))},
            {db::Club, QStringLiteral("RUDEZO"), dir.filePath(QStringLiteral("RUDEZO.bak"))}};
}

void runAndPublish(const QList<BackupFile> &files)
{
    run(files);
    try {
        publish(files);
    } catch (...) {
        for (const BackupFile &f : files)
            QFile::remove(f.path);
        throw;
    }
}

} // namespace rz::shell::backup
