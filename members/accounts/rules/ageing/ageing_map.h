#pragma once
// Ageing map: each member's open joining fees, dues and penalties spread over columns by the
// calendar year of their due date, counted from the year of the working date (the same year
// heads the columns), with the totals and the number of open documents per column.
//
// Families by the start of the kind: joining fees "Joi...", dues "Quota...", penalties "Pen...".
// Values are the signed open amounts (SVALAPAGAR, NULL as 0) of open documents (TOTPAG "N").
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <array>

#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/progress.h"

namespace rz {
class Apart;
}

namespace rz::members::accounts {

// The twelve value columns, in the order of the map.
enum class MapColumn {
    JoiaAnt,    // joining fees, two or more years back
    JoiaDois,   // last year
    JoiaAct,    // this year
    JoiaMais,   // later years
    QtAnt,      // dues, four or more years back
    QtTres,     // three years back
    QtDois,
    QtUm,
    QtAct,
    QtMais,     // later years: in the total only
    Total,      // every family
    Pen,        // penalties, any year
};
inline constexpr int kMapColumns = 12;
QString mapColumnName(MapColumn c);   // VALOR_JOIAANT ... VALOR_PEN

// Counts of open documents per printed column (no count for dues of later years nor the total).
struct MapCounts {
    std::array<int, kMapColumns> counts{};
    int count(MapColumn c) const { return counts[int(c)]; }
};

struct MapLine {
    int codigo = 0;
    QString nome;
    std::array<Money4, kMapColumns> values{};
    MapCounts counts;   // the member's open documents per column
    Money4 value(MapColumn c) const { return values[int(c)]; }
};

// The whole map: the members' lines, their sums and their document counts.
struct MapData {
    QVector<MapLine> lines;
    MapLine totals;
    MapCounts counts;
};

class AgeingMap {
public:
    // `year`: the year the columns count from (the working date's year).
    AgeingMap(int first, int last, int year, bool byName);

    // The members of the range with at least one open document (number and name), ordered by number
    // or name: the screen's list, read a page at a time through the members' own indexes, each
    // member's open documents only looked for (a page costs its own rows, not the range's
    // documents). The query's parameters are params().
    QString membersSql() const;
    db::Params params() const;
    // One read gives the lines, the sums over the range and the counts of the documents listed.
    MapData read(const QSqlDatabase &db) const;
    // The same read for a screen: with `stop` it runs on a worker thread, on a connection of its
    // own to the same database, while the screen's loop turns, `stop` asked meanwhile (a stop
    // throws Stopped at once; the worker ends the read on its own). Without `stop` it is read().
    MapData read(const QSqlDatabase &db, const StopAsked &stop) const;
    // The same on `worker`, which the caller keeps for its later reads (a screen, while it is open:
    // rz::runKeptApart); a stop or a failure lets it go, and the next read starts another.
    MapData read(const QSqlDatabase &db, const StopAsked &stop, Apart &worker) const;
    // Starts that worker and opens its connection to `db`'s database as the screen opens, without
    // waiting for either (Apart::open): the first read then pays neither.
    static void openReader(const QSqlDatabase &db, Apart &worker);
    QVector<MapLine> members(const QSqlDatabase &db) const { return read(db).lines; }
    MapLine totals(const QSqlDatabase &db) const { return read(db).totals; }
    MapCounts counts(const QSqlDatabase &db) const { return read(db).counts; }

    int year() const { return year_; }

private:
    // The grouped read's statement: the range's open documents summed and counted per column by
    // member, the members' names joined, in the map's order.
    QString valueColumnsSql() const;
    QString resultColumnsSql() const;
    QString selectSql() const;
    MapData readGrouped(const QSqlDatabase &db) const;
    MapData readOn(Apart &worker, const QSqlDatabase &db, const StopAsked &stop) const;
    static MapData finish(MapData data);
    int first_, last_, year_;
    bool byName_;
};

} // namespace rz::members::accounts
