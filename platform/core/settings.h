#pragma once
#include <QString>

namespace rz {

// Login of one database (user name and password), taken from the installation settings.
struct DbLogin {
    QString user;
    QString password;
};

// Installation settings, read once at start-up from an INI file:
//   $VELMORAD_SETTINGS, else $XDG_CONFIG_HOME/velmorad/velmorad.ini (~/.config/velmorad/velmorad.ini).
// Nothing here is built into the programs: every login comes from the file.
struct InstallSettings {
    QString folderRoot;          // [Folders] Root, default ~/Velmorad
    QString backend;             // [Database] Backend: "sqlite" (default) or "postgresql"
    QString host;                // [Database] Host (PostgreSQL)
    int port = 5432;             // [Database] Port
    QString clubDatabase;        // [Database] ClubDatabase, default "rudezo"
    QString generalDatabase;     // [Database] GeneralDatabase, default "vidovovudar"
    DbLogin club;                // [Database] ClubUser / ClubPassword
    DbLogin general;             // [Database] GeneralUser / GeneralPassword
    QString footerText;          // [Print] FooterText
    QString makerWebPage;        // [Maker] WebPage
    QString pgDumpProgram;       // [Backup] PgDump, default "pg_dump"
    // Why these settings must not be used, empty when they may: a file that exists but cannot be
    // read, a backend other than "sqlite" or "postgresql", a password in a file others can read.
    // A missing file is no problem (every key has its default). The programs show it and end.
    QString problem;

    static QString defaultFile();
    static InstallSettings load(const QString &file = defaultFile());
    void save(const QString &file = defaultFile()) const;   // written readable by the owner only

    bool isPostgres() const { return backend.compare(QLatin1String("postgresql"), Qt::CaseInsensitive) == 0; }
};

// The settings of this run (loaded by the program's entry; tests set their own).
InstallSettings &settings();

// Maps a built-in Windows folder ("C:\Velmorad\Backup_Diario\", "c:\velmorad\xml\") onto the folder root:
// the "C:\Velmorad" prefix is compared without regard to case and the rest keeps its sub-folder names.
QString folderPath(const QString &windowsPath);

} // namespace rz
