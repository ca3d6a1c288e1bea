#include "settings.h"

#include "owner_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <system_error>

namespace rz {

InstallSettings &settings()
{
    static InstallSettings s = [] {
        InstallSettings d;
        d.folderRoot = QDir::homePath() + QStringLiteral("/Velmorad");
        d.backend = QStringLiteral("sqlite");
        d.clubDatabase = QStringLiteral("rudezo");
        d.generalDatabase = QStringLiteral("vidovovudar");
        d.pgDumpProgram = QStringLiteral("pg_dump");
        return d;
    }();
    return s;
}

QString InstallSettings::defaultFile()
{
    const QByteArray env = qgetenv("VELMORAD_SETTINGS");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    QString base = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/velmorad/velmorad.ini");
}

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("rz::InstallSettings", text);
}
} // namespace

InstallSettings InstallSettings::load(const QString &file)
{
    InstallSettings s;
    const QFileInfo info(file);
    if (info.exists() || info.isSymLink()) {
        QFile f(file);
        if (!info.isFile())
            s.problem = tr("O ficheiro de configuração %1 não é um ficheiro normal.").arg(file);
        else if (!f.open(QIODevice::ReadOnly))
            s.problem = tr("O ficheiro de configuração %1 não pode ser lido: %2").arg(file, f.errorString());
    }
    QSettings ini(file, QSettings::IniFormat);
    if (s.problem.isEmpty() && ini.status() != QSettings::NoError)
        s.problem = tr("O ficheiro de configuração %1 não pode ser lido (formato inválido).").arg(file);
    s.folderRoot = ini.value("Folders/Root", QDir::homePath() + QStringLiteral("/Velmorad")).toString();
    s.backend = ini.value("Database/Backend", QStringLiteral("sqlite")).toString().trimmed().toLower();
    s.host = ini.value("Database/Host", QStringLiteral("localhost")).toString();
    s.port = ini.value("Database/Port", 5432).toInt();
    s.clubDatabase = ini.value("Database/ClubDatabase", QStringLiteral("rudezo")).toString();
    s.generalDatabase = ini.value("Database/GeneralDatabase", QStringLiteral("vidovovudar")).toString();
    s.club = {ini.value("Database/ClubUser").toString(), ini.value("Database/ClubPassword").toString()};
    s.general = {ini.value("Database/GeneralUser").toString(), ini.value("Database/GeneralPassword").toString()};
    s.footerText = ini.value("Print/FooterText").toString();
    s.makerWebPage = ini.value("Maker/WebPage").toString();
    s.pgDumpProgram = ini.value("Backup/PgDump", QStringLiteral("pg_dump")).toString();
    if (s.folderRoot.startsWith(QLatin1String("~/")))
        s.folderRoot = QDir::homePath() + s.folderRoot.mid(1);
    if (s.problem.isEmpty() && s.backend != QLatin1String("sqlite") && s.backend != QLatin1String("postgresql"))
        s.problem = tr("Base de dados desconhecida no ficheiro de configuração %1: Backend=%2 (use \"sqlite\" ou "
                       "\"postgresql\").")
                        .arg(file, s.backend);
    // As the PostgreSQL client does with its password file: a password that others may read is
    // not used.
    if (s.problem.isEmpty() && (!s.club.password.isEmpty() || !s.general.password.isEmpty())
        && (info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther)))
        s.problem = tr("O ficheiro de configuração %1 guarda palavras passe e outros utilizadores podem lê-lo: "
                       "deixe-o só ao seu dono (chmod 600).")
                        .arg(file);
    return s;
}

void InstallSettings::save(const QString &file) const
{
    const QFileInfo target(file);
    const QString folder = target.absolutePath();
    QDir().mkpath(folder);
    // The file holds database passwords: it is written in a folder of its own that only its
    // owner may enter, made the owner's only there and then moved into place in one step, so
    // that no copy others could read ever shows in the settings folder, not even for a moment.
    QTemporaryDir work(folder + QStringLiteral("/.velmorad-XXXXXX"));
    if (!work.isValid())
        return;
    const QString draft = work.filePath(target.fileName());
    // Keys this does not write ([Club], ...) stay as they were.
    if (target.isFile())
        QFile::copy(file, draft);
    {
        QSettings ini(draft, QSettings::IniFormat);
        ini.setValue("Folders/Root", folderRoot);
        ini.setValue("Database/Backend", backend);
        ini.setValue("Database/Host", host);
        ini.setValue("Database/Port", port);
        ini.setValue("Database/ClubDatabase", clubDatabase);
        ini.setValue("Database/GeneralDatabase", generalDatabase);
        ini.setValue("Database/ClubUser", club.user);
        ini.setValue("Database/ClubPassword", club.password);
        ini.setValue("Database/GeneralUser", general.user);
        ini.setValue("Database/GeneralPassword", general.password);
        ini.setValue("Print/FooterText", footerText);
        ini.setValue("Maker/WebPage", makerWebPage);
        ini.setValue("Backup/PgDump", pgDumpProgram);
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return;
    }
    if (!QFile::setPermissions(draft, files::kOwnerOnly))
        return;
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(draft).toStdString()),
                            std::filesystem::path(QFile::encodeName(file).toStdString()), ec);
}

QString folderPath(const QString &windowsPath)
{
    QString p = windowsPath;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QString prefixes[] = {QStringLiteral("c:/velmorad"), QStringLiteral("x:")};
    QString rest = p;
    for (const QString &pre : prefixes) {
        if (p.startsWith(pre, Qt::CaseInsensitive)) {
            rest = p.mid(pre.size());
            break;
        }
    }
    // Never let a sub-path climb out of the root.
    QStringList parts;
    for (const QString &part : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (part != QLatin1String("..") && part != QLatin1String("."))
            parts << part;
    // Folder names compare without regard to case ("Programas" and "programas" are one folder):
    // each part takes the spelling of a folder or file already there whose name differs only in
    // case, so that every spelling of a built-in path reaches the same place.
    QString out = QDir::cleanPath(settings().folderRoot);
    bool exists = QFileInfo(out).isDir();
    for (QString part : std::as_const(parts)) {
        if (exists && !QFileInfo::exists(out + QLatin1Char('/') + part)) {
            const QStringList names = QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString &n : names) {
                if (n.compare(part, Qt::CaseInsensitive) == 0) {
                    part = n;
                    break;
                }
            }
        }
        out += QLatin1Char('/') + part;
        exists = exists && QFileInfo(out).isDir();
    }
    if (windowsPath.endsWith(QLatin1Char('\\')) || windowsPath.endsWith(QLatin1Char('/')))
        out += QLatin1Char('/');
    return out;
}

} // namespace rz
