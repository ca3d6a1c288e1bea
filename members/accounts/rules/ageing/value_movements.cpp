#include "value_movements.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "members/accounts/rules/documents/kinds.h"
#include "platform/core/db.h"
#include "platform/core/sql_values.h"
#include "platform/core/snapshot.h"
#include "platform/core/statement_watch.h"

namespace rz::members::accounts {

namespace {

// Year classes of a date relative to Y: 1 = Y + 1, 0 = Y, -1 .. -3, -4 = Y - 4 or before,
// 2 = Y + 2 or later, -9 = no date.
QString yearClass(const QString &col)
{
    return QStringLiteral("CASE WHEN %1 IS NULL THEN -9 WHEN %1 >= :WANO_P2 THEN 2 WHEN %1 >= :WANO_P1 THEN 1 "
                          "WHEN %1 >= :WANO_0 THEN 0 WHEN %1 >= :WANO_M1 THEN -1 WHEN %1 >= :WANO_M2 THEN -2 "
                          "WHEN %1 >= :WANO_M3 THEN -3 ELSE -4 END")
        .arg(col);
}

db::Params yearParams(int y)
{
    return {{QStringLiteral(":WANO_P2"), QDate(y + 2, 1, 1)}, {QStringLiteral(":WANO_P1"), QDate(y + 1, 1, 1)},
            {QStringLiteral(":WANO_0"), QDate(y, 1, 1)},      {QStringLiteral(":WANO_M1"), QDate(y - 1, 1, 1)},
            {QStringLiteral(":WANO_M2"), QDate(y - 2, 1, 1)}, {QStringLiteral(":WANO_M3"), QDate(y - 3, 1, 1)},
            {QStringLiteral(":K1"), kindText(Kind::Joia)},     {QStringLiteral(":K2"), kindText(Kind::Quota)},
            {QStringLiteral(":K3"), kindText(Kind::PenalJoia)}, {QStringLiteral(":K4"), kindText(Kind::PenalQuota)}};
}

const QString kKinds = QStringLiteral("M.TIPDOC IN (:K1, :K2, :K3, :K4)");

struct Agg {
    double qtd = 0;
    Money8 valor;
    void add(double q, Money8 v) { qtd += q; valor += v; }
};

// Sums keyed by kind and year classes.
using Key = QString;
Key key(const QString &tipdoc, int a, int b = 0) { return QStringLiteral("%1|%2|%3").arg(tipdoc).arg(a).arg(b); }

// What the map is made of. Only the lines of the documents issued from Y - 3 on (and of those
// without a date) are told apart by their document; the older ones' lines are found from the
// lines of the kind by payment date less those, so the old years are read from the indexes alone.
struct Joined {
    Money8 paidToCutOff;       // lines dated up to the end of the document's own year
    Agg inYear;                // lines dated in Y
    Money8 beforeOld;          // lines dated before Y - 3
};

// The lowest and highest number of some of a kind's documents of one issue class.
struct Numbers {
    int lo = 0;
    int hi = 0;
};

// Documents are numbered by year: the year's four digits and five more (2024: 202400001 on). An
// issue class whose lowest to highest number overlaps another class's is read again in two parts,
// those numbered in that form and the others (numbers of another form, kept from older files).
constexpr int kYearRange = 100000;

struct Figures {
    QHash<Key, Agg> docs;          // kind, issue class
    QHash<Key, std::vector<Numbers>> numbers;   // kind, issue class: the parts' numbers
    QHash<Key, Joined> joined;     // kind, issue class (Y - 3 and later, or undated)
    QHash<Key, Agg> linesOld;      // kind: every line dated before Y - 3
    QHash<Key, Agg> linesYear;     // kind: every line dated in Y
    QHash<Key, Agg> cancelled;     // kind, issue class
};

// Issue classes of the documents joined to their lines: undated, Y - 3 and later.
constexpr int kJoinedClasses[] = {-9, -3, -2, -1, 0, 1, 2};

// Runs a query and hands each row to `row` (its rows are few: sums by kind and class). Watched
// when a watch lives on the connection: the screen stays alive while the server works.
void forEachRow(const QSqlDatabase &db, const QString &sql, const db::Params &p, const std::function<void(const QVariantList &)> &row)
{
    for (const QVariantList &r : db::rows(db, sql, p))
        row(r);
}

// The emission-date ranges of the year classes: parameters of the first day and of the day
// after (none: open-ended), and of the end of the class's own year (its opening cut-off).
struct Range {
    int cls;
    const char *from;
    const char *to;
};
constexpr Range kRanges[] = {{2, ":WANO_P2", nullptr},      {1, ":WANO_P1", ":WANO_P2"},  {0, ":WANO_0", ":WANO_P1"},
                             {-1, ":WANO_M1", ":WANO_0"},   {-2, ":WANO_M2", ":WANO_M1"}, {-3, ":WANO_M3", ":WANO_M2"},
                             {-4, nullptr, ":WANO_M3"}};

QString emittedIn(const Range &r, const QString &kinds = kKinds)
{
    QString where = kinds;
    if (r.from)
        where += QStringLiteral(" AND M.DATEMI >= %1").arg(QLatin1String(r.from));
    if (r.to)
        where += QStringLiteral(" AND M.DATEMI < %1").arg(QLatin1String(r.to));
    return where;
}

// The documents of an issue class (-9: undated).
QString emittedIn(int cls, const QString &kinds)
{
    for (const Range &r : kRanges)
        if (r.cls == cls)
            return emittedIn(r, kinds);
    return kinds + QStringLiteral(" AND M.DATEMI IS NULL");
}

// The first day after an issue class's own year (none for Y + 2 on and for undated documents).
QString cutOffOf(int cls)
{
    for (const Range &r : kRanges)
        if (r.cls == cls && r.to)
            return QLatin1String(r.to);
    return QString();
}

// Every issue class: undated, Y - 4 and before, ..., Y + 2 and after.
constexpr int kAllClasses[] = {-9, -4, -3, -2, -1, 0, 1, 2};

// The issue class of a kind whose numbers overlap most others', leaving out those read in parts
// already (-99: none).
int mostOverlapping(const Figures &f, const QString &tipdoc, const QList<int> &parted)
{
    int best = -99, most = 0;
    for (int a : kAllClasses) {
        const auto ia = f.numbers.constFind(key(tipdoc, a));
        if (ia == f.numbers.cend() || ia->size() != 1 || parted.contains(a))
            continue;
        int n = 0;
        for (int b : kAllClasses) {
            const auto ib = f.numbers.constFind(key(tipdoc, b));
            if (b != a && ib != f.numbers.cend())
                for (const Numbers &o : *ib)
                    n += o.lo <= ia->front().hi && ia->front().lo <= o.hi;
        }
        if (n > most) {
            most = n;
            best = a;
        }
    }
    return best;
}

// Whether a kind's issue classes are numbered apart: the ranges from the lowest to the highest
// number of each class (or part) do not overlap, so a document's number tells its class.
bool numberedApart(const Figures &f, const QString &tipdoc)
{
    std::vector<Numbers> spans;
    for (int cls : kAllClasses) {
        const auto it = f.numbers.constFind(key(tipdoc, cls));
        if (it != f.numbers.cend())
            spans.insert(spans.end(), it->cbegin(), it->cend());
    }
    std::sort(spans.begin(), spans.end(), [](const Numbers &a, const Numbers &b) { return a.lo < b.lo; });
    for (size_t i = 1; i < spans.size(); ++i)
        if (spans[i].lo <= spans[i - 1].hi)
            return false;
    return true;
}

// The lowest and highest number of the documents numbered in the yearly form, then of the others
// (`number`: the number's column).
QString numberParts(const QString &number)
{
    const QString yearly = QStringLiteral("%1 >= %2 AND %1 < %3").arg(number).arg(1000 * kYearRange).arg(10000 * kYearRange);
    return QStringLiteral("MIN(CASE WHEN %1 THEN %2 END), MAX(CASE WHEN %1 THEN %2 END), MIN(CASE WHEN %1 THEN NULL ELSE %2 END), "
                          "MAX(CASE WHEN %1 THEN NULL ELSE %2 END)")
        .arg(yearly, number);
}

// The documents by kind and year class and the lines paid before Y - 3 and in Y.
void readParts(const QSqlDatabase &db, int y, const db::Params &p, Figures &f)
{
    // The documents are read by kind and year class, each pair a range of the index of the
    // documents by kind and emission date read from the index alone and summed as it comes, with
    // no grouping; the lines dated before Y - 3 and in Y the same way, by kind and payment date.
    // Both go in one statement, the years before Y - 3 in a part each up to Y - 7, so that
    // PostgreSQL shares the parts evenly among its parallel workers. Grouping the four kinds'
    // ranges by kind costs half as long again on a large club, and sorting every document into
    // its class by a case expression twice as long.
    const QString kindNames[] = {kindText(Kind::Joia), kindText(Kind::Quota), kindText(Kind::PenalJoia), kindText(Kind::PenalQuota)};
    db::Params pd = p;
    for (int back = 4; back <= 7; ++back)
        pd.push_back({QStringLiteral(":WANO_M%1").arg(back), QDate(y - back, 1, 1)});
    // The old years' parts: Y - 4, ..., Y - 7 and before (`column` the date).
    const auto oldYears = [](const QString &column) {
        QStringList ranges;
        for (int back = 4; back <= 7; ++back)
            ranges << QStringLiteral("%1 >= :WANO_M%2 AND %1 < :WANO_M%3").arg(column).arg(back).arg(back - 1);
        ranges << QStringLiteral("%1 < :WANO_M7").arg(column);
        return ranges;
    };
    // Each part of the union is told by its number (its first column).
    struct Part {
        QString tipdoc;
        int cls;
        bool lines;
    };
    std::vector<Part> partsRead;
    QStringList parts;
    for (int k = 0; k < 4; ++k) {
        const QString kind = QStringLiteral("TIPDOC = :K%1").arg(k + 1);
        const auto add = [&](int cls, bool lines, const QString &where) {
            parts << (lines ? QStringLiteral("SELECT %1, COUNT(*), SUM(COALESCE(D.VALPAG, 0)), NULL, NULL FROM CLB_CLICOBDET D WHERE %2")
                            : QStringLiteral("SELECT %1, COUNT(*), SUM(COALESCE(M.VALDOC, 0)), MIN(M.DOCNRO), MAX(M.DOCNRO) "
                                             "FROM CLB_CLICOBMAS M WHERE %2"))
                         .arg(partsRead.size())
                         .arg(where);
            partsRead.push_back({kindNames[k], cls, lines});
        };
        for (int cls : kAllClasses)
            if (cls != -4)
                add(cls, false, emittedIn(cls, QStringLiteral("M.") + kind));
        for (const QString &where : oldYears(QStringLiteral("M.DATEMI")))
            add(-4, false, QStringLiteral("M.%1 AND %2").arg(kind, where));
        for (const QString &where : oldYears(QStringLiteral("D.DATPAG")))
            add(-4, true, QStringLiteral("D.%1 AND %2").arg(kind, where));
        add(0, true, QStringLiteral("D.%1 AND D.DATPAG >= :WANO_0 AND D.DATPAG < :WANO_P1").arg(kind));
    }
    forEachRow(db, parts.join(QStringLiteral(" UNION ALL ")), pd, [&f, &partsRead](const QVariantList &q) {
        if (q.value(1).toLongLong() == 0)
            return;   // nothing of the kind in the part
        const Part &part = partsRead[q.value(0).toInt()];
        if (part.lines) {
            auto &to = part.cls == 0 ? f.linesYear : f.linesOld;
            to[key(part.tipdoc, 0)].add(q.value(1).toDouble(), db::money8(q.value(2)));
            return;
        }
        const Key k = key(part.tipdoc, part.cls);
        f.docs[k].add(q.value(1).toDouble(), db::money8(q.value(2)));
        const Numbers n{q.value(3).toInt(), q.value(4).toInt()};
        auto it = f.numbers.find(k);
        if (it == f.numbers.end())
            f.numbers.insert(k, {n});
        else
            it->front() = {std::min(it->front().lo, n.lo), std::max(it->front().hi, n.hi)};
    });
}

// A class's lines told apart by a range of their documents' numbers.
struct Span {
    QString tipdoc;
    int cls;
    Numbers numbers;
};

// The kinds whose issue classes are numbered apart give their classes' spans of numbers; the
// other kinds are returned in `together`.
void findSpans(const QSqlDatabase &db, const db::Params &p, Figures &f, std::vector<Span> &spans, QStringList &together)
{
    // The lines of the documents issued from Y - 3 on, or without an emission date, are told
    // apart by their document: what was paid by the end of the document's year, in Y, and
    // before Y - 3. A kind whose issue classes are numbered apart has each class's lines in a
    // range of numbers, found with no document looked up; the other kinds' documents are
    // joined to their lines.
    for (const QString &tipdoc : {kindText(Kind::Joia), kindText(Kind::Quota), kindText(Kind::PenalJoia), kindText(Kind::PenalQuota)}) {
        // A class whose numbers overlap others' is read again in its two parts (a few at most).
        QList<int> parted;
        while (parted.size() < 3 && !numberedApart(f, tipdoc)) {
            const int cls = mostOverlapping(f, tipdoc, parted);
            if (cls == -99)
                break;
            parted << cls;
            db::Params pn = p;
            pn.push_back({QStringLiteral(":WT"), tipdoc});
            std::vector<Numbers> numbers;
            forEachRow(db,
                       QStringLiteral("SELECT %1 FROM CLB_CLICOBMAS M WHERE %2")
                           .arg(numberParts(QStringLiteral("M.DOCNRO")), emittedIn(cls, QStringLiteral("M.TIPDOC = :WT"))),
                       pn, [&numbers](const QVariantList &q) {
                           for (int part : {0, 2})
                               if (!q.value(part).isNull())
                                   numbers.push_back({q.value(part).toInt(), q.value(part + 1).toInt()});
                       });
            f.numbers[key(tipdoc, cls)] = numbers;
        }
        if (!numberedApart(f, tipdoc)) {
            together << tipdoc;
            continue;
        }
        for (int cls : kJoinedClasses) {
            const auto it = f.numbers.constFind(key(tipdoc, cls));
            if (it != f.numbers.cend())
                for (const Numbers &n : *it)
                    spans.push_back({tipdoc, cls, n});
        }
    }
}

// What was paid of the documents issued from Y - 3 on: by spans of numbers, or joined.
void readJoinedLines(const QSqlDatabase &db, const db::Params &p, bool server, const std::vector<Span> &spans,
                     const QStringList &together, Figures &f)
{
    db::Params pr = p;
    auto spanParams = [&pr](size_t i, const Span &s) {
        const QString n = QString::number(i);
        pr.insert(pr.end(), {{QStringLiteral(":WT") + n, s.tipdoc}, {QStringLiteral(":WLO") + n, s.numbers.lo}, {QStringLiteral(":WHI") + n, s.numbers.hi}});
        return QStringLiteral("D.TIPDOC = :WT%1 AND D.DOCNRO >= :WLO%1 AND D.DOCNRO <= :WHI%1").arg(n);
    };
    const QString inYear = QStringLiteral("D.DATPAG >= :WANO_0 AND D.DATPAG < :WANO_P1");
    // The four sums of a class's lines from column `from` on.
    const auto addJoined = [&f](const Key &k, const QVariantList &q, int from) {
        Joined &j = f.joined[k];
        j.paidToCutOff += db::money8(q.value(from));
        j.inYear.add(q.value(from + 1).toDouble(), db::money8(q.value(from + 2)));
        j.beforeOld += db::money8(q.value(from + 3));
    };
    auto lineSums = [&](const QString &cutOff) {
        const QString paid = cutOff.isEmpty() ? QStringLiteral("0")
                                              : QStringLiteral("SUM(CASE WHEN D.DATPAG < %1 THEN COALESCE(D.VALPAG, 0) ELSE 0 END)").arg(cutOff);
        return QStringLiteral("%1, SUM(CASE WHEN %2 THEN 1 ELSE 0 END), SUM(CASE WHEN %2 THEN COALESCE(D.VALPAG, 0) ELSE 0 END), "
                              "SUM(CASE WHEN D.DATPAG < :WANO_M3 THEN COALESCE(D.VALPAG, 0) ELSE 0 END)")
            .arg(paid, inYear);
    };

    // Each class's lines a range of the lines' number index.
    QStringList arms;
    for (size_t i = 0; i < spans.size(); ++i)
        arms << QStringLiteral("SELECT %1, %2 FROM CLB_CLICOBDET D WHERE %3").arg(i).arg(lineSums(cutOffOf(spans[i].cls)), spanParams(i, spans[i]));
    if (!arms.isEmpty())
        forEachRow(db, arms.join(QStringLiteral(" UNION ALL ")), pr, [&addJoined, &spans](const QVariantList &q) {
            const Span &s = spans[q.value(0).toInt()];
            addJoined(key(s.tipdoc, s.cls), q, 1);
        });

    // The other kinds' documents are joined to their lines.
    if (!together.isEmpty()) {
        db::Params pj = p;
        QStringList names;
        for (const QString &tipdoc : together) {
            names << QStringLiteral(":WJ%1").arg(names.size());
            pj.push_back({names.last(), tipdoc});
        }
        const QString kinds = QStringLiteral("M.TIPDOC IN (%1)").arg(names.join(QStringLiteral(", ")));
        const QString join = QStringLiteral("FROM CLB_CLICOBMAS M JOIN CLB_CLICOBDET D "
                                            "ON D.SOCIONRO = M.SOCIONRO AND D.TIPDOC = M.TIPDOC AND D.DOCNRO = M.DOCNRO WHERE ");
        QString joinedSql;
        if (server) {
            // Joined once (by hashing); a year's part of its own would read every line again.
            const QString rows = QStringLiteral("SELECT M.TIPDOC, %1 AS CE, %2 AS CP, COALESCE(D.VALPAG, 0) AS V %3");
            joinedSql = QStringLiteral("SELECT TIPDOC, CE, SUM(CASE WHEN CP <> -9 AND CP <= CE THEN V ELSE 0 END), "
                                       "SUM(CASE WHEN CP = 0 THEN 1 ELSE 0 END), SUM(CASE WHEN CP = 0 THEN V ELSE 0 END), "
                                       "SUM(CASE WHEN CP = -4 THEN V ELSE 0 END) FROM (%1 UNION ALL %2) X GROUP BY TIPDOC, CE")
                            .arg(rows.arg(yearClass(QStringLiteral("M.DATEMI")), yearClass(QStringLiteral("D.DATPAG")),
                                          join + kinds + QStringLiteral(" AND M.DATEMI >= :WANO_M3")),
                                 rows.arg(QStringLiteral("-9"), yearClass(QStringLiteral("D.DATPAG")),
                                          join + kinds + QStringLiteral(" AND M.DATEMI IS NULL")));
        } else {
            // Each year's documents from the emission index, their lines found by key.
            QStringList joined;
            for (int cls : kJoinedClasses)
                joined << QStringLiteral("SELECT M.TIPDOC, %1, %2 %3%4 GROUP BY M.TIPDOC")
                              .arg(cls)
                              .arg(lineSums(cutOffOf(cls)), join, emittedIn(cls, kinds));
            joinedSql = joined.join(QStringLiteral(" UNION ALL "));
        }
        forEachRow(db, joinedSql, pj, [&addJoined](const QVariantList &q) { addJoined(key(q.value(0).toString(), q.value(1).toInt()), q, 2); });
    }
}

void readCancelled(const QSqlDatabase &db, const db::Params &p, Figures &f)
{
    // A credit note's value is shared among the documents it cancelled in proportion to their
    // values (a note that cancelled one document gives that document its whole value).
    db::Params pc = p;
    pc.push_back({QStringLiteral(":WNC"), kindText(Kind::NotaCredito)});
    // Read from the year's credit notes (few) to the documents each one cancelled.
    forEachRow(db,
               QStringLiteral("SELECT TIPDOC, CE, COUNT(*), SUM(COALESCE(PARTE, 0)) FROM (SELECT M.TIPDOC, %1 AS CE, "
                              "N.VALDOC * M.VALDOC / (SELECT NULLIF(SUM(X.VALDOC), 0) FROM CLB_CLICOBMAS X "
                              "WHERE X.SOCIONRO = M.SOCIONRO AND X.NOTACRED = M.NOTACRED AND X.TIPDOC <> :WNC) AS PARTE "
                              "FROM CLB_CLICOBMAS N JOIN CLB_CLICOBMAS M ON M.SOCIONRO = N.SOCIONRO AND M.NOTACRED = N.DOCNRO "
                              "WHERE N.TIPDOC = :WNC AND N.DATEMI >= :WANO_0 AND N.DATEMI < :WANO_P1 AND N.DOCNRO <> 0 AND %2) X "
                              "GROUP BY TIPDOC, CE")
                   .arg(yearClass(QStringLiteral("M.DATEMI")), kKinds),
               pc, [&f](const QVariantList &q) {
                   f.cancelled[key(q.value(0).toString(), q.value(1).toInt())].add(q.value(2).toDouble(), db::money8(q.value(3)));
               });
}

Figures read(const QSqlDatabase &db, int y)
{
    Figures f;
    const db::Params p = yearParams(y);
    readParts(db, y, p, f);
    // The lines of the documents issued from Y - 3 on, or without an emission date, are told
    // apart by their document (see findSpans and readJoinedLines).
    std::vector<Span> spans;
    QStringList together;
    findSpans(db, p, f, spans, together);
    readJoinedLines(db, p, db::backend(db) == db::Backend::PostgreSQL, spans, together, f);
    readCancelled(db, p, f);
    return f;
}

MovementCell value(double qtd, Money8 valor) { return MovementCell{qtd, valor, MovementCell::Value, MovementCell::Value}; }
MovementCell blank() { return MovementCell{0, Money8(), MovementCell::Blank, MovementCell::Blank}; }
MovementCell valorOnly(Money8 valor) { return MovementCell{0, valor, MovementCell::Dashes, MovementCell::Value}; }
MovementCell dashes() { return MovementCell{0, Money8(), MovementCell::Dashes, MovementCell::Dashes}; }

// The "Soma" row of a block: every row of each column, the penalties counted in value alone (and not in the opening).
void sumRow(MovementBlock &b)
{
    for (int c = 0; c < kMovementCols; ++c) {
        double qtd = 0;
        Money8 valor;
        for (int r = 0; r < kRowPenalties; ++r) {
            qtd += b.cells[r][c].qtd;
            valor += b.cells[r][c].valor;
        }
        if (c != Opening)
            valor += b.cells[kRowPenalties][c].valor;
        b.cells[kRowSum][c] = value(qtd, valor);
    }
}

MovementBlock block(const Figures &f, Kind kind, Kind penalty, int openingClass)
{
    const QString k = kindText(kind);
    const QString pk = kindText(penalty);
    MovementBlock b;
    // The issue class of each year row (the first row's opening balance: the opening class).
    const int rowClass[kRowPenalties] = {0, -1, -2, -3, -4};
    for (int r = 0; r < kRowPenalties; ++r) {
        const int cls = rowClass[r];
        const int openCls = r == 0 ? openingClass : cls;
        // Opening: documents of the row less their payments up to the row's cut-off date.
        const Agg docs = f.docs.value(key(k, openCls));
        Money8 paidBefore;
        if (openCls == -4) {
            // Lines dated before Y - 3 less those of the joined (newer or undated) documents.
            paidBefore = f.linesOld.value(key(k, 0)).valor;
            for (int ce : kJoinedClasses)
                paidBefore -= f.joined.value(key(k, ce)).beforeOld;
        } else {
            paidBefore = f.joined.value(key(k, openCls)).paidToCutOff;
        }
        const Money8 openVal = docs.valor - paidBefore;
        MovementCell &si = b.cells[r][Opening];
        si = value(openVal.isZero() ? 0 : docs.qtd, openVal);

        if (r == 0) {
            const Agg launched = f.docs.value(key(k, 0));
            b.cells[r][Launched] = value(launched.qtd, launched.valor);
        } else {
            b.cells[r][Launched] = blank();
        }
        Agg collected;
        if (cls == -4) {
            collected = f.linesYear.value(key(k, 0));
            for (int ce : kJoinedClasses) {
                const Agg joined = f.joined.value(key(k, ce)).inYear;
                collected.add(-joined.qtd, -joined.valor);
            }
        } else {
            collected = f.joined.value(key(k, cls)).inYear;
        }
        b.cells[r][Collected] = value(collected.qtd, collected.valor);
        const Agg cancelled = f.cancelled.value(key(k, cls));
        b.cells[r][Cancelled] = value(cancelled.qtd, cancelled.valor);

        const MovementCell &p = b.cells[r][Launched];
        const MovementCell &c = b.cells[r][Collected];
        const MovementCell &e = b.cells[r][Cancelled];
        b.cells[r][Closing] = value(si.qtd + p.qtd - c.qtd - e.qtd, si.valor + p.valor - c.valor - e.valor);
    }

    // Penalties of the family, of any year unless said.
    const Money8 penLaunched = f.docs.value(key(pk, 0)).valor;
    const Money8 penCollected = f.linesYear.value(key(pk, 0)).valor;
    Money8 penCancelled;
    for (int ce : {-9, -4, -3, -2, -1, 0, 1, 2})
        penCancelled += f.cancelled.value(key(pk, ce)).valor;
    b.cells[kRowPenalties][Opening] = dashes();
    b.cells[kRowPenalties][Launched] = valorOnly(penLaunched);
    b.cells[kRowPenalties][Collected] = valorOnly(penCollected);
    b.cells[kRowPenalties][Cancelled] = valorOnly(penCancelled);
    b.cells[kRowPenalties][Closing] = valorOnly(penLaunched - penCollected - penCancelled);
    sumRow(b);
    return b;
}

MovementBlock added(const MovementBlock &a, const MovementBlock &b)
{
    MovementBlock t;
    for (int r = 0; r < kRowSum; ++r)
        for (int c = 0; c < kMovementCols; ++c) {
            MovementCell cell = a.cells[r][c];
            cell.qtd += b.cells[r][c].qtd;
            cell.valor += b.cells[r][c].valor;
            t.cells[r][c] = cell;
        }
    sumRow(t);
    return t;
}

} // namespace

ValueMovements computeValueMovements(const QSqlDatabase &db, int year, const QDate &workingDate, const StopAsked &stop)
{
    ValueMovements m;
    m.year = year;
    const bool lastDay = workingDate.isValid() && workingDate.month() == 12 && workingDate.day() == 31;
    m.openingYear = lastDay ? year : year + 1;
    Figures f;
    {
        // One consistent read of the documents and their lines (a receipt closed meanwhile on
        // another workstation counts in every figure or in none).
        std::optional<db::ReadSnapshot> snapshot;
        if (!db::inTransaction(db))
            snapshot.emplace(db);
        const db::NoExpressionCompiling noJit(db);
        // Its statements keep the screen alive and break off on a stop.
        db::StatementWatch watch(db, [&stop] { return stopAsked(stop); });
        try {
            f = read(db, year);
        } catch (const db::DbError &) {
            watch.throwIfStopped();
            throw;
        }
        if (stopAsked(stop))
            throw Stopped{};
    }
    const int openingClass = m.openingYear - year;
    m.joias = block(f, Kind::Joia, Kind::PenalJoia, openingClass);
    m.quotas = block(f, Kind::Quota, Kind::PenalQuota, openingClass);
    m.total = added(m.joias, m.quotas);
    return m;
}

} // namespace rz::members::accounts
