/*
 * Reads and prepares the per-user rights kept in the general database. Seeding looks up whether
 * the user is a supervisor and leaves the writing of rows to the catalogue code. The dataset
 * builders return unopened queries that the caller owns, and the grants one needs selectGrants
 * before it is opened. The listing first collects the users with something to open, then reads
 * each one's programs and blanks repeated cells as a printed report does.
 */
#include "grants.h"

#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "shell/rules/catalogue.h"

#include <QSqlQuery>

namespace rz::users {

namespace {
const QString S = QStringLiteral("S");
const QString N = QStringLiteral("N");
} // namespace

int seedGrantsForUser(const QString &aplicacao, const QString &util)
{
    // Blanks around the stored flag are ignored, so "S " still counts as supervisor; an unknown
    // user or a missing flag gives an empty text and therefore the ordinary defaults.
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

std::unique_ptr<Dataset> usersByNameDataset()
{
    auto util = std::make_unique<Dataset>(db::General);
    // A user without a name comes last on both databases (they place missing values differently).
    util->setSql(QStringLiteral("SELECT NRO, SUPUTIL, NOM FROM UTILIZADORES "
                                "ORDER BY CASE WHEN NOM IS NULL THEN 1 ELSE 0 END, NOM, NRO"));
    return util;
}

std::unique_ptr<Dataset> chaptersDataset(const QString &aplicacao)
{
    auto cap = std::make_unique<Dataset>(db::General);
    // No update table is set, which is what keeps this dataset read only.
    cap->setSql(QStringLiteral("SELECT APLICACAO, CAPITULO FROM APLICACAOCAP WHERE APLICACAO = :A ORDER BY CAPITULO"));
    cap->setParam(QStringLiteral(":A"), aplicacao);
    return cap;
}

std::unique_ptr<Dataset> grantsDataset()
{
    auto det = std::make_unique<Dataset>(db::General);
    det->setSql(QStringLiteral("SELECT * FROM APLICACAODET WHERE APLICACAO = :A AND CAPITULO = :C AND UTIL = :U "
                               "ORDER BY PROGRAMA"));
    // These four columns together identify one grant row; an edit is written back by them, so they
    // must stay in the SELECT.
    det->setUpdateTable(QStringLiteral("APLICACAODET"), {QStringLiteral("APLICACAO"), QStringLiteral("CAPITULO"),
                                                         QStringLiteral("PROGRAMA"), QStringLiteral("UTIL")});
    return det;
}

void selectGrants(Dataset &grants, const QString &aplicacao, const QString &capitulo, const QString &util)
{
    // The names must match the placeholders in grantsDataset(). All three are set together, so
    // that a change of user never leaves the previous chapter in force.
    grants.setParam(QStringLiteral(":A"), aplicacao);
    grants.setParam(QStringLiteral(":C"), capitulo);
    grants.setParam(QStringLiteral(":U"), util);
}

QString companyName()
{
    try {
        return db::scalar(db::general(), QStringLiteral("SELECT NOME FROM EMPRESAS WHERE EMPNRO = :E"),
                          {{QStringLiteral(":E"), 1}})
            .toString();
    } catch (const db::DbError &) {
        // Only database errors are absorbed here, so a listing can still be produced without its
        // footer name.
        return {};   // no company record yet: the footer shows none
    }
}

QList<ListingGroup> grantsListing(const QString &aplicacao, const QString &util)
{
    const QSqlDatabase g = db::general();
    QList<ListingGroup> groups;
    QList<QPair<QString, QString>> masters;
    {
        // First pass: one entry for each user holding at least one "S" in ACEDER, so users with
        // nothing to open get no group at all.
        db::Params p{{QStringLiteral(":A"), aplicacao}, {QStringLiteral(":S"), S}};
        QString sql = QStringLiteral("SELECT UTIL, APLICACAO FROM APLICACAODET WHERE APLICACAO = :A AND ACEDER = :S");
        if (!util.isEmpty()) {
            sql += QStringLiteral(" AND UTIL = :U");
            // Bound only together with its clause; with an empty util neither is added and every
            // user is listed.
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
        // Comparing with the last group alone is enough because the first query is ordered by
        // user. Clearing both stores makes the new user's first line show its chapter and
        // application even when they equal those of the user before.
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
            // For lines in chapters 10, 10 and 20, capitulo becomes "10", empty and "20", while
            // capituloLinha holds the chapter on all three. This relies on the query's order by
            // chapter.
            if (cap != lastCap)
                l.capitulo = lastCap = cap;
            if (m.second != lastApl)
                l.aplicacaoCell = lastApl = m.second;
            l.programa = q.value(1).toString();
            // Anything other than "S", a missing value included, is listed as "N", so a cell is
            // never blank.
            l.inserir = q.value(2).toString().trimmed() == S ? S : N;
            l.eliminar = q.value(3).toString().trimmed() == S ? S : N;
            l.imprimir = q.value(4).toString().trimmed() == S ? S : N;
            grp.lines.append(l);
        }
    }
    return groups;
}

} // namespace rz::users
