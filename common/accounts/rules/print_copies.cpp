#include "common/accounts/rules/print_copies.h"

#include "platform/core/db.h"

#include <QSet>

namespace rz::accounts {

QStringList PrintCopies::chosen(const QStringList &vias, const QList<bool> &ticks)
{
    QStringList out;
    for (int n = 0; n < vias.size(); ++n) {
        const QString via = vias.at(n).trimmed();
        if (!via.isEmpty() && n < ticks.size() && ticks.at(n) && !out.contains(via))
            out << via;
    }
    return out;
}

void PrintCopies::queue(const QSqlDatabase &db, const QString &util, const QList<int> &numbers, const QStringList &vias)
{
    db::Transaction t(db);
    db::exec(db, QStringLiteral("DELETE FROM RECIBOIMPR WHERE UTIL = :WUtil"), {{QStringLiteral(":WUtil"), util}});
    QSet<QString> done;
    for (const int numero : numbers) {
        for (const QString &name : vias) {
            // A copy without a name (no names in the settings) is stored as an empty name.
            const QString via = name.isNull() ? QStringLiteral("") : name;
            const QString key = QString::number(numero) + QLatin1Char('\n') + via;
            if (done.contains(key))
                continue;
            done.insert(key);
            db::exec(db, QStringLiteral("INSERT INTO RECIBOIMPR (RECIBO, UTIL, VIA) VALUES (:WRecibo, :WUtil, :WVia)"),
                     {{QStringLiteral(":WRecibo"), numero}, {QStringLiteral(":WUtil"), util}, {QStringLiteral(":WVia"), via}});
        }
    }
    t.commit();
}

QList<QueuedCopy> PrintCopies::queued(const QSqlDatabase &db, const QString &util)
{
    QList<QueuedCopy> out;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT RECIBO, VIA FROM RECIBOIMPR WHERE UTIL = :WUtil ORDER BY RECIBO, VIA"),
                           {{QStringLiteral(":WUtil"), util}});
    while (q.next())
        out.append({q.value(0).toInt(), q.value(1).toString()});
    return out;
}

void PrintCopies::clear(const QSqlDatabase &db, const QString &util)
{
    db::Transaction t(db);
    db::exec(db, QStringLiteral("DELETE FROM RECIBOIMPR WHERE UTIL = :WUtil"), {{QStringLiteral(":WUtil"), util}});
    t.commit();
}

} // namespace rz::accounts
