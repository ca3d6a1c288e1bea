/*
 * Answers what a user may do in a program, from a copy in memory of one application's APLICACAODET
 * rows or straight from the table. loadGrants fills the shared cache, and readGrant uses it only
 * when it was loaded for the application asked for; otherwise each lookup is a query.
 * ReadAcessosUtil and menuAccess take user and application from the session, which must be set
 * first.
 */
#include "rights.h"

#include "platform/core/db.h"
#include "platform/core/session.h"

#include <QHash>
#include <QSqlRecord>

namespace rz::rights {

namespace {
struct Cache {
    // Tells an application loaded with no rows, whose lookups all end in an empty grant, from a
    // cache not loaded yet.
    bool loaded = false;
    QString aplicacao;
    QHash<QString, Grant> rows;   // key: CAPITULO|PROGRAMA|UTIL (trimmed, matched exactly)
};
Cache &cache()
{
    static Cache c;
    return c;
}
QString rightKey(const QString &cap, const QString &prog, const QString &util)
{
    // Exact, case-sensitive, as the database lookup compares: "Socios" is not "Sócios" nor "SOCIOS".
    return cap.trimmed() + QLatin1Char('|') + prog.trimmed() + QLatin1Char('|') + util.trimmed();
}
// "s" and " S " count as set; NULL, blank or any other text does not.
bool flag(const QSqlQuery &q, const char *name)
{
    return q.value(QString::fromLatin1(name)).toString().trimmed().compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
}
Grant fromRow(const QSqlQuery &q)
{
    Grant g;
    g.found = true;
    g.aceder = flag(q, "ACEDER");
    // Not the opposite of a missing ACEDER right: a blank ACEDER gives aceder false but acederNotN
    // true. Without a row both stay false.
    g.acederNotN = q.value(QStringLiteral("ACEDER")).toString().trimmed().compare(QLatin1String("N"), Qt::CaseInsensitive) != 0;
    g.inserir = flag(q, "INSERIR");
    g.alterar = flag(q, "ALTERAR");
    g.eliminar = flag(q, "ELIMINAR");
    g.importar = flag(q, "IMPORTAR");
    g.imprimir = flag(q, "IMPRIMIR");
    g.arquivar = flag(q, "ARQUIVAR");
    g.mail = flag(q, "MAIL");
    g.scanner = flag(q, "SCANNER");
    return g;
}
} // namespace

void loadGrants(const QString &aplicacao)
{
    // Filled aside and assigned at the end, so that a query that throws leaves the previous grants
    // in use.
    Cache c;
    c.aplicacao = aplicacao;
    QSqlQuery q = db::exec(db::general(), QStringLiteral("SELECT * FROM APLICACAODET WHERE APLICACAO = :A"),
                           {{QStringLiteral(":A"), aplicacao}});
    while (q.next())
        c.rows.insert(rightKey(q.value(QStringLiteral("CAPITULO")).toString(), q.value(QStringLiteral("PROGRAMA")).toString(),
                            q.value(QStringLiteral("UTIL")).toString()),
                      fromRow(q));
    c.loaded = true;
    cache() = c;
}

void clearGrants()
{
    cache() = Cache{};
}

bool grantsLoaded()
{
    return cache().loaded;
}

Grant readGrant(const QString &aplicacao, const QString &capitulo, const QString &programa, const QString &util)
{
    const Cache &c = cache();
    // A key absent from the loaded cache yields a default Grant, every flag false, and the
    // database is not asked again.
    if (c.loaded && c.aplicacao == aplicacao)
        return c.rows.value(rightKey(capitulo, programa, util));
    QSqlQuery q = db::exec(db::general(),
                           QStringLiteral("SELECT * FROM APLICACAODET WHERE APLICACAO = :A AND CAPITULO = :C "
                                          "AND PROGRAMA = :P AND UTIL = :U"),
                           {{QStringLiteral(":A"), aplicacao}, {QStringLiteral(":C"), capitulo},
                            {QStringLiteral(":P"), programa}, {QStringLiteral(":U"), util}});
    return q.next() ? fromRow(q) : Grant{};
}

Grant ReadAcessosUtil(const QString &capitulo, const QString &programa)
{
    // Set before the lookup, so the chapter changes even when no grant is found.
    session::CapituloActual = capitulo;
    return readGrant(session::CodAplicacao, capitulo, programa, session::UtilActual);
}

bool menuAccess(const QString &capitulo, const QString &programa)
{
    return ReadAcessosUtil(capitulo, programa).acederNotN;
}

} // namespace rz::rights
