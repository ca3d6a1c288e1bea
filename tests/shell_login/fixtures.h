#pragma once
// Small helpers of the login tests: users, company 1 and the workstation files.
#include "platform/core/db.h"
#include "platform/core/passwords.h"
#include "platform/core/workstation.h"

#include <QDir>
#include <QFile>

namespace rz::test {

inline void addUser(const QString &nro, const QString &password, bool supervisor = false, bool plain = false)
{
    db::exec(db::general(),
             QStringLiteral("INSERT INTO UTILIZADORES (NRO, PASSWOR, NOM, SUPUTIL) VALUES (:N, :P, :NOM, :S)"),
             {{":N", nro},
              {":P", plain ? password : passwords::hash(password)},
              {":NOM", QStringLiteral("Utilizador ") + nro},
              {":S", supervisor ? QStringLiteral("S") : QStringLiteral("N")}});
}

inline QString storedPassword(const QString &nro)
{
    return db::scalar(db::general(), QStringLiteral("SELECT PASSWOR FROM UTILIZADORES WHERE NRO = :N"), {{":N", nro}})
        .toString();
}

inline void addCompany(const QString &name, const QString &town = QStringLiteral("Lisboa"))
{
    db::exec(db::general(),
             QStringLiteral("INSERT INTO EMPRESAS (EMPNRO, NOME, MORADA1, MORADA2, CODPOSTAL, LOCALIDADE, PAIS) "
                            "VALUES (1, :N, :M1, :M2, :CP, :L, :P)"),
             {{":N", name},
              {":M1", QStringLiteral("Rua das Flores, 12")},
              {":M2", QStringLiteral("2º Esquerdo")},
              {":CP", QStringLiteral("1200-192")},
              {":L", town},
              {":P", QStringLiteral("Portugal")}});
}

inline void clearShellTables()
{
    for (const char *t : {"UTILIZADORES", "EMPRESAS", "PARAMTMP"})
        db::exec(db::general(), QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
}

// Writes a workstation file (raw bytes, so that blanks and empty lines are exact).
inline void writeWorkstationFile(const QString &name, const QByteArray &content)
{
    const QString dir = workstationFolder();
    QDir().mkpath(dir);
    QFile f(QDir(dir).filePath(name));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(content);
}

inline void removeWorkstationFolder()
{
    QDir(workstationFolder()).removeRecursively();
}

} // namespace rz::test
