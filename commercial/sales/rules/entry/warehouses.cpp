/*
 * Reads which warehouses a user has been granted and decides whether one may be used, stopping at
 * the first obstacle. The refusal text is built separately from that result, so a caller checks
 * first and then passes on the result with the same number. Nothing is cached: each check queries
 * the database again.
 */
#include "warehouses.h"

#include <QSqlQuery>

#include "platform/core/db.h"

namespace rz::commercial::sales {

UserWarehouses::UserWarehouses(const QSqlDatabase &club, const QString &util) : db_(club), util_(util) {}

// The inner join drops grants without a STKARMAZEM row. Blocked warehouses stay in the list;
// check() is what turns them down.
QList<QPair<int, QString>> UserWarehouses::list() const
{
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT U.ARMAZEM, A.NOME FROM UTIL_ARMAZEM U JOIN STKARMAZEM A ON A.CODIGO = U.ARMAZEM "
                                          "WHERE U.UTIL = :WUTIL ORDER BY U.ARMAZEM"),
                           {{QStringLiteral(":WUTIL"), util_}});
    QList<QPair<int, QString>> out;
    while (q.next())
        out.append({q.value(0).toInt(), q.value(1).toString()});
    return out;
}

WarehouseCheck UserWarehouses::check(int armazem, bool typed) const
{
    // With `typed` false, 0 and negatives are looked up like other numbers.
    if (typed && armazem <= 0)
        return WarehouseCheck::Empty;
    // The grant is tested before the warehouse, so a number neither granted nor existing gives
    // NotGranted; Unknown is left for a grant whose STKARMAZEM row is missing.
    if (!db::scalar(db_, QStringLiteral("SELECT 1 FROM UTIL_ARMAZEM WHERE UTIL = :WUTIL AND ARMAZEM = :WARM"),
                    {{QStringLiteral(":WUTIL"), util_}, {QStringLiteral(":WARM"), armazem}})
             .isValid())
        return WarehouseCheck::NotGranted;
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT BLOQUEADO FROM STKARMAZEM WHERE CODIGO = :WARM"), {{QStringLiteral(":WARM"), armazem}});
    if (!q.next())
        return WarehouseCheck::Unknown;
    if (q.value(0).toString().trimmed() == QLatin1String("S"))
        return WarehouseCheck::Blocked;
    return WarehouseCheck::Ok;
}

QString UserWarehouses::notGrantedMessage(int armazem)
{
    return tr("Não tem acesso a este armazém !!!\nArmazém nº %1: o supervisor concede armazéns aos utilizadores no programa de "
              "utilizadores (morvath), em \"E - Armazéns por Utilizador\".")
        .arg(armazem);
}

QString UserWarehouses::blockedMessage(int armazem)
{
    return tr("O Armazém nº %1 foi bloqueado por um utilizador com privilégios para o efeito. Contacte o gestor do sistema ...").arg(armazem);
}

QString UserWarehouses::refusal(WarehouseCheck c, int armazem)
{
    switch (c) {
    case WarehouseCheck::Empty: return tr("DIGITE O ARMAZÉM ...");
    case WarehouseCheck::NotGranted: return notGrantedMessage(armazem);
    case WarehouseCheck::Unknown: return tr(" Armazém nº %1 inexistente ...").arg(armazem);
    case WarehouseCheck::Blocked: return blockedMessage(armazem);
    case WarehouseCheck::Ok: break;
    }
    // Ok ends here: an empty text means nothing is refused.
    return {};
}

lookups::Read UserWarehouses::lookup(const QString &util)
{
    // Same statement as list(), handed over unexecuted; keep the two alike.
    return {QStringLiteral("SELECT U.ARMAZEM, A.NOME FROM UTIL_ARMAZEM U JOIN STKARMAZEM A ON A.CODIGO = U.ARMAZEM WHERE U.UTIL = :WUTIL "
                           "ORDER BY U.ARMAZEM"),
            {{QStringLiteral(":WUTIL"), util}}};
}

} // namespace rz::commercial::sales
