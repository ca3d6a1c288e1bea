#include "startup.h"

#include "platform/core/db.h"
#include "platform/core/workstation.h"
#include "shell/rules/schema/ladder.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>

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

bool prepareNewDatabases()
{
    const QSqlDatabase g = db::general();
    db::club();   // both connections are open from here on
    if (db::dialect::tableExists(g, QStringLiteral("ACTUAL_VERSAO"))
        || db::dialect::tableExists(g, QStringLiteral("UTILIZADORES")))
        return false;
    schema::createFresh(QDate::currentDate());
    return true;
}

} // namespace rz::shell::startup
