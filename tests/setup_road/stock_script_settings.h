#pragma once
// The settings file scripts/stock-setup.sh reads in the tests: the club database of the run, on
// the PostgreSQL server of the run, or under `root` as the folder root (its BDados/RUDEZO.db is
// the SQLite file the caller puts there).
#include <QFile>
#include <QString>

#include "platform/core/db.h"

namespace rz::test {

inline bool writeStockScriptSettings(const QString &ini, const QString &root)
{
    QFile f(ini);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const db::Target t = db::Connections::target(db::Club);
    if (t.backend == db::Backend::PostgreSQL)
        f.write(QStringLiteral("[Database]\nBackend=postgresql\nHost=%1\nPort=%2\nClubDatabase=%3\nClubUser=%4\nClubPassword=%5\n")
                    .arg(t.host)
                    .arg(t.port)
                    .arg(t.database, t.user, t.password)
                    .toUtf8());
    else
        f.write(QStringLiteral("[Folders]\nRoot=%1\n[Database]\nBackend=sqlite\n").arg(root).toUtf8());
    return true;
}

} // namespace rz::test
