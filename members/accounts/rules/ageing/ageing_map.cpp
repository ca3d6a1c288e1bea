#include "ageing_map.h"

#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/apart.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"
#include "platform/core/thread_connections.h"

namespace rz::members::accounts {

namespace {

const char *const kNames[kMapColumns] = {"VALOR_JOIAANT", "VALOR_JOIADOIS", "VALOR_JOIAACT", "VALOR_JOIAMAIS",
                                         "VALOR_QTANT",   "VALOR_QTTRES",   "VALOR_QTDOIS",  "VALOR_QTUM",
                                         "VALOR_QTACT",   "VALOR_QTMAIS",   "VALOR_TOTAL",   "VALOR_PEN"};

const QString kJoia = QStringLiteral("M.TIPDOC LIKE 'Joi%'");
const QString kQuota = QStringLiteral("M.TIPDOC LIKE 'Quota%'");
const QString kPen = QStringLiteral("M.TIPDOC LIKE 'Pen%'");

// Year-age conditions on the due date against the first days of the years around the map's
// year (:WANO_M3 = 1 January of year - 3, ..., :WANO_P1 = 1 January of year + 1).
const QString kAge4Plus = QStringLiteral("M.DATVENC < :WANO_M3");
const QString kAge3 = QStringLiteral("M.DATVENC >= :WANO_M3 AND M.DATVENC < :WANO_M2");
const QString kAge2Plus = QStringLiteral("M.DATVENC < :WANO_M1");
const QString kAge2 = QStringLiteral("M.DATVENC >= :WANO_M2 AND M.DATVENC < :WANO_M1");
const QString kAge1 = QStringLiteral("M.DATVENC >= :WANO_M1 AND M.DATVENC < :WANO_0");
const QString kAge0 = QStringLiteral("M.DATVENC >= :WANO_0 AND M.DATVENC < :WANO_P1");
const QString kAgeLater = QStringLiteral("M.DATVENC >= :WANO_P1");

struct ColumnDef {
    MapColumn column;
    QString family;
    QString age;   // empty: any year
};

QVector<ColumnDef> columnDefs()
{
    return {
        {MapColumn::JoiaAnt, kJoia, kAge2Plus},
        {MapColumn::JoiaDois, kJoia, kAge1},
        {MapColumn::JoiaAct, kJoia, kAge0},
        {MapColumn::JoiaMais, kJoia, kAgeLater},
        {MapColumn::QtAnt, kQuota, kAge4Plus},
        {MapColumn::QtTres, kQuota, kAge3},
        {MapColumn::QtDois, kQuota, kAge2},
        {MapColumn::QtUm, kQuota, kAge1},
        {MapColumn::QtAct, kQuota, kAge0},
        {MapColumn::QtMais, kQuota, kAgeLater},
        {MapColumn::Total, QStringLiteral("(%1 OR %2 OR %3)").arg(kJoia, kQuota, kPen), QString()},
        {MapColumn::Pen, kPen, QString()},
    };
}

QString when(const ColumnDef &d)
{
    return d.age.isEmpty() ? d.family : QStringLiteral("%1 AND %2").arg(d.family, d.age);
}

} // namespace

QString mapColumnName(MapColumn c)
{
    return QString::fromLatin1(kNames[int(c)]);
}

AgeingMap::AgeingMap(int first, int last, int year, bool byName)
    : first_(first), last_(last), year_(year), byName_(byName)
{
}

db::Params AgeingMap::params() const
{
    return {{QStringLiteral(":WSOCIONRO1"), first_},
            {QStringLiteral(":WSOCIONRO2"), last_},
            {QStringLiteral(":WANO_M3"), QDate(year_ - 3, 1, 1)},
            {QStringLiteral(":WANO_M2"), QDate(year_ - 2, 1, 1)},
            {QStringLiteral(":WANO_M1"), QDate(year_ - 1, 1, 1)},
            {QStringLiteral(":WANO_0"), QDate(year_, 1, 1)},
            {QStringLiteral(":WANO_P1"), QDate(year_ + 1, 1, 1)}};
}

QString AgeingMap::resultColumnsSql() const
{
    QStringList cols;
    for (const ColumnDef &d : columnDefs())
        cols << QStringLiteral("A.") + mapColumnName(d.column);
    for (const ColumnDef &d : columnDefs())
        cols << QStringLiteral("A.N_") + mapColumnName(d.column);
    return cols.join(QStringLiteral(", "));
}

QString AgeingMap::valueColumnsSql() const
{
    QStringList cols;
    for (const ColumnDef &d : columnDefs())
        cols << QStringLiteral("SUM(CASE WHEN %1 THEN COALESCE(M.SVALAPAGAR, 0) ELSE 0 END) AS %2")
                    .arg(when(d), mapColumnName(d.column));
    for (const ColumnDef &d : columnDefs())
        cols << QStringLiteral("SUM(CASE WHEN %1 THEN 1 ELSE 0 END) AS N_%2").arg(when(d), mapColumnName(d.column));
    return cols.join(QStringLiteral(", "));
}

// The open documents are summed member by member first (found through the index of the open
// documents by member) and the members' names joined to those sums.
QString AgeingMap::selectSql() const
{
    return QStringLiteral("SELECT S.CODIGO, S.NOMESOCIO, %1 FROM (SELECT M.SOCIONRO, %2 FROM CLB_CLICOBMAS M "
                          "WHERE M.TOTPAG = 'N' AND M.SOCIONRO BETWEEN :WSOCIONRO1 AND :WSOCIONRO2 GROUP BY M.SOCIONRO) A "
                          "JOIN CLB_SOCIOS S ON S.CODIGO = A.SOCIONRO ORDER BY %3")
        .arg(resultColumnsSql(), valueColumnsSql(),
             byName_ ? QStringLiteral("S.NOMESOCIO, S.CODIGO") : QStringLiteral("S.CODIGO"));
}

QString AgeingMap::membersSql() const
{
    return QStringLiteral("SELECT S.CODIGO, S.NOMESOCIO FROM CLB_SOCIOS S WHERE S.CODIGO BETWEEN :WSOCIONRO1 AND :WSOCIONRO2 "
                          "AND EXISTS (SELECT 1 FROM CLB_CLICOBMAS M WHERE M.TOTPAG = 'N' AND M.SOCIONRO = S.CODIGO) ORDER BY %1")
        .arg(byName_ ? QStringLiteral("S.NOMESOCIO, S.CODIGO") : QStringLiteral("S.CODIGO"));
}

namespace {

// The year of a due date as the driver gives it (a date, or the text of one); 0 without one.
int dueYear(const QVariant &v)
{
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return v.toDate().year();
    const QString t = v.toString();
    return t.size() >= 4 ? QStringView(t).left(4).toInt() : 0;
}

bool isKind(const QString &kind, QLatin1String family)
{
    return kind.startsWith(family, Qt::CaseInsensitive);
}

// The columns of an open document of `kind` due in `due` (0: no due date) on the map of `year`,
// as columnDefs() defines them: its year column, the total and the penalties.
void addDocument(MapLine &l, const QString &kind, int due, int year, const Money4 &value)
{
    const auto add = [&l, &value](MapColumn c) {
        l.values[int(c)] += value;
        ++l.counts.counts[int(c)];
    };
    const bool joia = isKind(kind, QLatin1String("Joi")), quota = isKind(kind, QLatin1String("Quota")),
               pen = isKind(kind, QLatin1String("Pen"));
    const int age = due - year;
    if (joia && due)
        add(age <= -2 ? MapColumn::JoiaAnt : age == -1 ? MapColumn::JoiaDois : age == 0 ? MapColumn::JoiaAct : MapColumn::JoiaMais);
    if (quota && due)
        add(age <= -4   ? MapColumn::QtAnt
            : age == -3 ? MapColumn::QtTres
            : age == -2 ? MapColumn::QtDois
            : age == -1 ? MapColumn::QtUm
            : age == 0  ? MapColumn::QtAct
                        : MapColumn::QtMais);
    if (joia || quota || pen)
        add(MapColumn::Total);
    if (pen)
        add(MapColumn::Pen);
}

// Puts `lines` in the order `order` gives (the place of each line in the map's order; a line it does
// not name is dropped), moving each line once, where it is.
void inMapOrder(QVector<MapLine> &lines, QVector<qsizetype> &order)
{
    // The lines not named first go, the places moving with those that stay.
    std::vector<bool> named(size_t(lines.size()), false);
    for (const qsizetype at : std::as_const(order))
        named[size_t(at)] = true;
    std::vector<qsizetype> kept(size_t(lines.size()), -1);
    qsizetype n = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!named[size_t(i)])
            continue;
        kept[size_t(i)] = n;
        if (n != i)
            lines[n] = std::move(lines[i]);
        ++n;
    }
    lines.resize(n);
    for (qsizetype &at : order)
        at = kept[size_t(at)];
    // Then each cycle of the order is followed once: the line at place k comes from order[k].
    std::vector<bool> placed(size_t(n), false);
    for (qsizetype k = 0; k < n; ++k) {
        if (placed[size_t(k)] || order[k] == k)
            continue;
        MapLine first = std::move(lines[k]);
        qsizetype j = k;
        while (order[j] != k) {
            lines[j] = std::move(lines[order[j]]);
            placed[size_t(j)] = true;
            j = order[j];
        }
        lines[j] = std::move(first);
        placed[size_t(j)] = true;
    }
}

} // namespace

MapData AgeingMap::readGrouped(const QSqlDatabase &db) const
{
    QSqlQuery q = db::exec(db, selectSql(), params());
    MapData data;
    while (q.next()) {
        MapLine l;
        l.codigo = q.value(0).toInt();
        l.nome = q.value(1).toString();
        for (int i = 0; i < kMapColumns; ++i) {
            l.values[i] = db::money4(q.value(2 + i));
            l.counts.counts[i] = q.value(2 + kMapColumns + i).toInt();
        }
        data.lines.append(l);
    }
    q.finish();
    return finish(std::move(data));
}

// SQLite: the open documents of the range are read once in member order (through the index of the
// open documents by member, which gives that order unsorted), each summed here into its member's
// line as it comes (the grouped statement, testing every column's kind and years on every document,
// costs several times the read there); the members' names are then read in the map's order, given
// to their lines, and the lines put in that order where they are. Each line is made once, in one
// block: a read on a worker thread takes its memory fresh from the system, and copies of 50,000
// lines cost it thousands of page faults more. PostgreSQL sums them in the grouped statement faster
// than it hands every document over.
MapData AgeingMap::read(const QSqlDatabase &db) const
{
    if (db::backend(db) == db::Backend::PostgreSQL)
        return readGrouped(db);
    const db::Params range{{QStringLiteral(":WSOCIONRO1"), first_}, {QStringLiteral(":WSOCIONRO2"), last_}};
    QVector<MapLine> lines;   // in member number order
    {
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT M.SOCIONRO, M.TIPDOC, M.DATVENC, M.SVALAPAGAR FROM CLB_CLICOBMAS M "
                                                  "WHERE M.TOTPAG = 'N' AND M.SOCIONRO BETWEEN :WSOCIONRO1 AND :WSOCIONRO2 "
                                                  "ORDER BY M.SOCIONRO"),
                               range);
        while (q.next()) {
            const int socio = q.value(0).toInt();
            if (lines.isEmpty() || lines.constLast().codigo != socio) {
                lines.emplace_back();
                lines.last().codigo = socio;
            }
            addDocument(lines.last(), q.value(1).toString(), dueYear(q.value(2)), year_,
                        q.value(3).isNull() ? Money4() : db::money4(q.value(3)));
        }
    }
    // The lines' places in the map's order (a member's documents without his record print no line).
    QVector<qsizetype> order;
    order.reserve(lines.size());
    {
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT CODIGO, NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO BETWEEN :WSOCIONRO1 AND :WSOCIONRO2 "
                                                  "ORDER BY ") + (byName_ ? QStringLiteral("NOMESOCIO, CODIGO") : QStringLiteral("CODIGO")),
                               range);
        const auto byNumber = [](const MapLine &l, int codigo) { return l.codigo < codigo; };
        while (q.next()) {
            const int codigo = q.value(0).toInt();
            const auto at = std::lower_bound(lines.begin(), lines.end(), codigo, byNumber);
            if (at == lines.end() || at->codigo != codigo)
                continue;
            at->nome = q.value(1).toString();
            order.append(at - lines.begin());
        }
    }
    MapData data;
    data.lines = std::move(lines);
    inMapOrder(data.lines, order);
    return finish(std::move(data));
}

MapData AgeingMap::read(const QSqlDatabase &db, const StopAsked &stop) const
{
    if (!stop || !db::isProgramDatabase(db.connectionName()))
        return read(db);
    MapData data;
    runOnceApart([&](Apart &worker) { data = readOn(worker, db, stop); }, [&stop] { return stopAsked(stop); });
    return data;
}

MapData AgeingMap::read(const QSqlDatabase &db, const StopAsked &stop, Apart &worker) const
{
    if (!stop || !db::isProgramDatabase(db.connectionName()))
        return read(db);
    MapData data;
    runKeptApart(worker, [&](Apart &w) { data = readOn(w, db, stop); });
    return data;
}

void AgeingMap::openReader(const QSqlDatabase &db, Apart &worker)
{
    if (db::isProgramDatabase(db.connectionName()))
        worker.open(db.connectionName());
}

// Every member's open documents take a second and more on a busy machine, the most of it waiting
// for the database: the screen keeps its turns and its "Parar". A stop gives the screen back at
// once (PostgreSQL's grouped statement, not broken off, ends on the worker).
MapData AgeingMap::readOn(Apart &worker, const QSqlDatabase &db, const StopAsked &stop) const
{
    const auto data = std::make_shared<MapData>();
    readApart(
        worker, db.connectionName(), [map = *this, data](const QSqlDatabase &c) { *data = map.read(c); },
        [&stop] { return stopAsked(stop); }, [data] { *data = MapData(); }, true);
    return std::move(*data);
}

// The totals and counts of the lines read.
MapData AgeingMap::finish(MapData data)
{
    std::array<Money4, kMapColumns> sums{};
    for (const MapLine &l : std::as_const(data.lines))
        for (int i = 0; i < kMapColumns; ++i) {
            sums[i] += l.values[i];
            data.counts.counts[i] += l.counts.counts[i];
        }
    for (int i = 0; i < kMapColumns; ++i)
        data.totals.values[i] = sums[i];
    // Dues of later years and the total have no count.
    data.counts.counts[int(MapColumn::QtMais)] = 0;
    data.counts.counts[int(MapColumn::Total)] = 0;
    return data;
}

} // namespace rz::members::accounts
