#pragma once
// The ageing map recomputed from the club's documents one by one, for the tests and the bench to
// hold the map's reads against.
#include <QDate>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>

#include "members/accounts/rules/ageing/ageing_map.h"
#include "platform/core/db.h"
#include "platform/core/sql_values.h"

namespace agetest {

// The map recomputed document by document: each open document of a member of the file in the
// range adds its value to the column of its family and due year (joining fees and dues with a due
// date), to the total (joining fees, dues, penalties) and to the penalties; by member number.
inline QMap<int, rz::members::accounts::MapLine> recomputedMap(const QSqlDatabase &db, int first, int last, int year)
{
    using namespace rz::members::accounts;
    QMap<int, MapLine> lines;
    QSqlQuery q = rz::db::exec(db,
                                QStringLiteral("SELECT M.SOCIONRO, S.NOMESOCIO, M.TIPDOC, M.DATVENC, M.SVALAPAGAR FROM CLB_CLICOBMAS M "
                                               "JOIN CLB_SOCIOS S ON S.CODIGO = M.SOCIONRO "
                                               "WHERE M.TOTPAG = 'N' AND M.SOCIONRO BETWEEN :A AND :B"),
                                {{QStringLiteral(":A"), first}, {QStringLiteral(":B"), last}});
    while (q.next()) {
        MapLine &l = lines[q.value(0).toInt()];
        l.codigo = q.value(0).toInt();
        l.nome = q.value(1).toString();
        const QString kind = q.value(2).toString();
        const QDate due = QDate::fromString(q.value(3).toString().left(10), Qt::ISODate);
        const rz::Money4 value = rz::db::money4(q.value(4));
        const bool joia = kind.startsWith(QLatin1String("Joi")), quota = kind.startsWith(QLatin1String("Quota")),
                   pen = kind.startsWith(QLatin1String("Pen"));
        const auto add = [&](MapColumn c) { l.values[int(c)] += value; };
        const int age = due.isValid() ? due.year() - year : 0;
        if (joia && due.isValid()) {
            static const MapColumn joias[] = {MapColumn::JoiaAnt, MapColumn::JoiaDois, MapColumn::JoiaAct, MapColumn::JoiaMais};
            add(joias[std::clamp(age, -2, 1) + 2]);
        }
        if (quota && due.isValid()) {
            static const MapColumn quotas[] = {MapColumn::QtAnt, MapColumn::QtTres, MapColumn::QtDois,
                                               MapColumn::QtUm,  MapColumn::QtAct,  MapColumn::QtMais};
            add(quotas[std::clamp(age, -4, 1) + 4]);
        }
        if (joia || quota || pen)
            add(MapColumn::Total);
        if (pen)
            add(MapColumn::Pen);
    }
    return lines;
}

} // namespace agetest
