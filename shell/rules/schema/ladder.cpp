#include "ladder.h"

#include "catalog.h"
#include "ddl.h"
#include "platform/core/db.h"

namespace rz::schema {

void createFresh(const QDate &workingDate)
{
    for (const Table &t : allTables())
        createTableIfMissing(databaseOf(t), t);
    auto g = db::general();
    db::exec(g, QStringLiteral("DELETE FROM ACTUAL_VERSAO WHERE PROGRAMA = :P"), {{":P", QStringLiteral("RUDEZO")}});
    db::exec(g, QStringLiteral("INSERT INTO ACTUAL_VERSAO (PROGRAMA, VERSAO, DATULTACT) VALUES (:P, :V, :D)"),
             {{":P", QStringLiteral("RUDEZO")}, {":V", VersaoPrograma}, {":D", workingDate}});
}

} // namespace rz::schema
