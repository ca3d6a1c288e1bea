/*
 * Runs short queries against two databases: user names come from the general one, warehouses and
 * their grants from the club one. A grant is nothing more than the presence of a (UTIL, ARMAZEM)
 * row, which the functions count, insert or delete. The readers build a fresh list for each call,
 * and no state is kept in between.
 */
#include "warehouse_grants.h"

#include <QSqlQuery>

#include "platform/core/db.h"

namespace rz::users {

QList<QPair<QString, QString>> usersByCode()
{
    QSqlQuery q = db::exec(db::general(), QStringLiteral("SELECT NRO, NOM FROM UTILIZADORES ORDER BY NRO"));
    QList<QPair<QString, QString>> out;
    while (q.next())
        out.append({q.value(0).toString().trimmed(), q.value(1).toString().trimmed()});
    return out;
}

QList<WarehouseGrant> warehouseGrants(const QString &util)
{
    // The subquery counts the grant rows of each warehouse, so a warehouse without a grant still
    // comes back, with count 0 and granted false.
    QSqlQuery q = db::exec(db::club(),
                           QStringLiteral("SELECT A.CODIGO, A.NOME, (SELECT COUNT(*) FROM UTIL_ARMAZEM U WHERE U.UTIL = :WUTIL AND "
                                          "U.ARMAZEM = A.CODIGO) FROM STKARMAZEM A ORDER BY A.CODIGO"),
                           {{QStringLiteral(":WUTIL"), util}});
    QList<WarehouseGrant> out;
    while (q.next())
        out.append({q.value(0).toInt(), q.value(1).toString().trimmed(), q.value(2).toInt() > 0});
    return out;
}

bool setWarehouseGrant(const QString &util, int armazem, bool granted)
{
    const db::Params p = {{QStringLiteral(":WUTIL"), util}, {QStringLiteral(":WARM"), armazem}};
    if (!granted) {
        db::exec(db::club(), QStringLiteral("DELETE FROM UTIL_ARMAZEM WHERE UTIL = :WUTIL AND ARMAZEM = :WARM"), p);
        return true;
    }
    // The existence check and the insert share one transaction; leaving early when the warehouse
    // is gone commits nothing.
    db::Transaction tx(db::club());
    if (!db::scalar(db::club(), QStringLiteral("SELECT 1 FROM STKARMAZEM WHERE CODIGO = :WARM"), {{QStringLiteral(":WARM"), armazem}}).isValid())
        return false;
    db::exec(db::club(),
             QStringLiteral("INSERT INTO UTIL_ARMAZEM (UTIL, ARMAZEM) VALUES (:WUTIL, :WARM) ON CONFLICT (UTIL, ARMAZEM) DO NOTHING"), p);
    tx.commit();
    return true;
}

void clearWarehouseGrants(const QString &util)
{
    db::JoinedTransaction tx(db::club());
    db::exec(db::club(), QStringLiteral("DELETE FROM UTIL_ARMAZEM WHERE UTIL = :WUTIL"), {{QStringLiteral(":WUTIL"), util}});
    tx.commit();
}

} // namespace rz::users
