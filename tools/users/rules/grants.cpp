#include "grants.h"

#include "platform/core/db.h"
#include "shell/rules/catalogue.h"

#include <QSqlQuery>

namespace rz::users {

namespace {
const QString S = QStringLiteral("S");
const QString N = QStringLiteral("N");
} // namespace

const QStringList &grantFlags()
{
    static const QStringList f{QStringLiteral("ACEDER"),  QStringLiteral("INSERIR"),  QStringLiteral("ALTERAR"),
                               QStringLiteral("ELIMINAR"), QStringLiteral("IMPORTAR"), QStringLiteral("IMPRIMIR"),
                               QStringLiteral("ARQUIVAR"), QStringLiteral("MAIL"),     QStringLiteral("SCANNER")};
    return f;
}

int seedGrantsForUser(const QString &aplicacao, const QString &util)
{
    const bool supervisor =
        db::scalar(db::general(), QStringLiteral("SELECT SUPUTIL FROM UTILIZADORES WHERE NRO = :U"),
                   {{QStringLiteral(":U"), util}})
            .toString()
            .trimmed()
        == S;
    return rights::seedUserGrants(util, supervisor, aplicacao);
}

QStringList chapters(const QString &aplicacao)
{
    QStringList out;
    QSqlQuery q = db::exec(db::general(), QStringLiteral("SELECT CAPITULO FROM APLICACAOCAP WHERE APLICACAO = :A ORDER BY CAPITULO"),
                           {{QStringLiteral(":A"), aplicacao}});
    while (q.next())
        out.append(q.value(0).toString());
    return out;
}

QList<ListingGroup> grantsListing(const QString &aplicacao, const QString &util)
{
    const QSqlDatabase g = db::general();
    QList<ListingGroup> groups;
    QList<QPair<QString, QString>> masters;
    {
        db::Params p{{QStringLiteral(":A"), aplicacao}, {QStringLiteral(":S"), S}};
        QString sql = QStringLiteral("SELECT UTIL, APLICACAO FROM APLICACAODET WHERE APLICACAO = :A AND ACEDER = :S");
        if (!util.isEmpty()) {
            sql += QStringLiteral(" AND UTIL = :U");
            p.push_back({QStringLiteral(":U"), util});
        }
        sql += QStringLiteral(" GROUP BY UTIL, APLICACAO ORDER BY UTIL, APLICACAO");
        QSqlQuery q = db::exec(g, sql, p);
        while (q.next())
            masters.append({q.value(0).toString(), q.value(1).toString()});
    }
    // Break stores of the report: the last chapter and application printed in the user's group.
    QString lastCap, lastApl;
    for (const auto &m : masters) {
        if (groups.isEmpty() || groups.last().util != m.first) {
            groups.append(ListingGroup{m.first, {}});
            lastCap.clear();
            lastApl.clear();
        }
        ListingGroup &grp = groups.last();
        QSqlQuery q = db::exec(g,
                               QStringLiteral("SELECT CAPITULO, PROGRAMA, INSERIR, ELIMINAR, IMPRIMIR FROM APLICACAODET "
                                              "WHERE UTIL = :U AND APLICACAO = :A AND ACEDER = :S "
                                              "ORDER BY APLICACAO, CAPITULO, PROGRAMA"),
                               {{QStringLiteral(":U"), m.first}, {QStringLiteral(":A"), m.second}, {QStringLiteral(":S"), S}});
        while (q.next()) {
            ListingLine l;
            l.util = m.first;
            l.aplicacao = m.second;
            const QString cap = q.value(0).toString();
            l.capituloLinha = cap;
            if (cap != lastCap)
                l.capitulo = lastCap = cap;
            if (m.second != lastApl)
                l.aplicacaoCell = lastApl = m.second;
            l.programa = q.value(1).toString();
            l.inserir = q.value(2).toString().trimmed() == S ? S : N;
            l.eliminar = q.value(3).toString().trimmed() == S ? S : N;
            l.imprimir = q.value(4).toString().trimmed() == S ? S : N;
            grp.lines.append(l);
        }
    }
    return groups;
}

} // namespace rz::users
