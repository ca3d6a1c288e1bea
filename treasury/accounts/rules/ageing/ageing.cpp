#include "treasury/accounts/rules/ageing/ageing.h"

#include <QSqlQuery>
#include <QStringList>
#include <array>
#include <memory>

#include "platform/core/db.h"
#include "platform/core/sql_values.h"
#include "platform/core/statement_watch.h"
#include "platform/core/step_counter.h"

namespace rz::treasury::accounts {

namespace {

// The statements of one side's rebuild, each a step of the gauge.
constexpr int kSideStatements = 6;

using rz::accounts::bucketAt;
using rz::accounts::bucketColumn;
using rz::accounts::bucketSumsSql;
using rz::accounts::kBucketCount;

// Every column of an ageing row after CODIGO, in table order.
QStringList amountColumns()
{
    QStringList c;
    for (int i = 0; i < kBucketCount; ++i)
        c << bucketColumn(bucketAt(i));
    c << QStringLiteral("PREDAT") << QStringLiteral("TITULOS");
    return c;
}

// An ageing row's amounts are stored at two decimals.
constexpr int kAgeingScale = 2;

QString rounded(const QSqlDatabase &db, const QString &column)
{
    return QStringLiteral("%1 = %2").arg(column, db::dialect::roundedTo(db, QStringLiteral("COALESCE(%1, 0)").arg(column), kAgeingScale));
}

// The one statement of every increment: the row created with the changes as its values when
// missing, else the changes added to what it holds.
void upsertAdd(const QSqlDatabase &db, Side side, int entity, const QList<QPair<QString, Money4>> &changes, const QStringList &extra = {})
{
    const QString table = tables(side).ageing;
    QStringList values, set;
    db::Params p = {{QStringLiteral(":WCODIGO"), entity}};
    for (const QString &c : amountColumns()) {
        QString v = QStringLiteral("0");
        for (int i = 0; i < changes.size(); ++i)
            if (changes[i].first == c) {
                const QString name = QStringLiteral(":W%1").arg(c);
                p.emplace_back(name, db::param(changes[i].second));
                p.emplace_back(name + QStringLiteral("_U"), db::param(changes[i].second));
                v = db::dialect::roundedTo(db, name, kAgeingScale);
                set << QStringLiteral("%1 = %2").arg(c, db::dialect::roundedTo(db, QStringLiteral("COALESCE(%1.%2, 0) + %3").arg(table, c, name + QStringLiteral("_U")),
                                                                             kAgeingScale));
            }
        values << v;
    }
    set << extra;
    db::exec(db,
             QStringLiteral("INSERT INTO %1 (CODIGO, %2) VALUES (:WCODIGO, %3) ON CONFLICT (CODIGO) DO UPDATE SET %4")
                 .arg(table, amountColumns().join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), set.join(QStringLiteral(", "))),
             p);
}

} // namespace

void ensureAgeingRow(const QSqlDatabase &db, Side side, int entity)
{
    QStringList zeros;
    for (int i = 0; i < amountColumns().size(); ++i)
        zeros << QStringLiteral("0");
    db::exec(db,
             QStringLiteral("INSERT INTO %1 (CODIGO, %2) VALUES (:WCODIGO, %3) ON CONFLICT (CODIGO) DO NOTHING")
                 .arg(tables(side).ageing, amountColumns().join(QStringLiteral(", ")), zeros.join(QStringLiteral(", "))),
             {{QStringLiteral(":WCODIGO"), entity}});
}

void addToAgeing(const QSqlDatabase &db, Side side, int entity, double days, Money4 amount)
{
    db::JoinedTransaction scope(db);
    upsertAdd(db, side, entity, {{bucketColumn(bucketOf(days)), amount}});
    scope.commit();
}

void settleInAgeing(const QSqlDatabase &db, Side side, int entity, double storedDays, Money4 amount)
{
    db::JoinedTransaction scope(db);
    const QString bucket = bucketColumn(bucketOf(storedDays));
    upsertAdd(db, side, entity, {{bucket, -amount}, {QStringLiteral("PREDAT"), Money4()}});
    QStringList round;
    for (int i = 0; i < kBucketCount; ++i)
        round << rounded(db, bucketColumn(bucketAt(i)));
    round << rounded(db, QStringLiteral("PREDAT"));
    db::exec(db, QStringLiteral("UPDATE %1 SET %2 WHERE CODIGO = :WCODIGO").arg(tables(side).ageing, round.join(QStringLiteral(", "))),
             {{QStringLiteral(":WCODIGO"), entity}});
    scope.commit();
}

void addPostDated(const QSqlDatabase &db, Side side, int entity, Money4 predat, Money4 titulos)
{
    db::JoinedTransaction scope(db);
    upsertAdd(db, side, entity, {{QStringLiteral("PREDAT"), predat}, {QStringLiteral("TITULOS"), titulos}});
    scope.commit();
}

PostDatedAmounts postDatedAmounts(const QString &tipopag, const QDate &maturity, Money4 total, const QDate &workingDate)
{
    PostDatedAmounts a;
    if (!maturity.isValid() || maturity < workingDate)
        return a;
    const QString t = tipopag.trimmed();
    if (t == QLatin1String("P"))
        a.predat = total;
    else if (t == QLatin1String("L"))
        a.titulos = total;
    return a;
}

void settlementPostDated(const QSqlDatabase &db, Side side, int entity, const QString &tipopag, const QDate &maturity, Money4 total,
                         const QDate &workingDate, int sign, bool advance)
{
    PostDatedAmounts a = postDatedAmounts(tipopag, maturity, sign < 0 ? -total : total, workingDate);
    if (advance)
        a.titulos = Money4();
    if (entity == 0 || (a.predat.isZero() && a.titulos.isZero()))
        return;
    addPostDated(db, side, entity, a.predat, a.titulos);
}

void AgeingChange::add(Bucket b, Money4 amount)
{
    buckets_[size_t(b)] += amount;
}

void AgeingChange::add(const AgeingShare &s, int sign)
{
    if (s.counted)
        buckets_[size_t(s.bucket)] += sign < 0 ? -s.amount : s.amount;
}

bool AgeingChange::empty() const
{
    for (const Money4 &m : buckets_)
        if (!m.isZero())
            return false;
    return true;
}

void AgeingChange::apply(const QSqlDatabase &db, Side side, int entity) const
{
    if (empty())
        return;
    QList<QPair<QString, Money4>> changes;
    for (int i = 0; i < kBucketCount; ++i)
        if (!buckets_[size_t(i)].isZero())
            changes.append({bucketColumn(bucketAt(i)), buckets_[size_t(i)]});
    db::JoinedTransaction scope(db);
    upsertAdd(db, side, entity, changes);
    scope.commit();
}

namespace {

AgeingShare shareOf(Side side, const QSqlQuery &q)
{
    // TOTPAG, DEBCRE, VALAPAGAR_N, NRDIAS
    AgeingShare s;
    const QString debcre = q.value(1).toString().trimmed();
    const Money4 open = db::money4(q.value(2));
    s.counted = q.value(0).toString().trimmed() == QLatin1String("N") && !isForecast(side, debcre) && !q.value(3).isNull() && open > Money4();
    s.bucket = bucketOf(q.value(3).toDouble());
    s.amount = signedAmount(side, debcre, open);
    return s;
}

QSqlQuery readShare(const QSqlDatabase &db, const DocumentKey &key, bool lock)
{
    return db::exec(db,
                    QStringLiteral("SELECT TOTPAG, DEBCRE, VALAPAGAR_N, NRDIAS FROM %1 WHERE %2").arg(tables(key.side).documents, documentWhere(key.side))
                        + (lock ? db::dialect::forUpdate(db) : QString()),
                    documentParams(key));
}

} // namespace

AgeingShare lockDocumentShare(const QSqlDatabase &db, const DocumentKey &key)
{
    QSqlQuery q = readShare(db, key, true);
    AgeingShare s;
    if (q.next())
        s = shareOf(key.side, q);
    while (q.next()) {
    }
    return s;
}

void changeDocumentAgeing(const QSqlDatabase &db, const DocumentKey &key, const AgeingShare &before)
{
    db::JoinedTransaction scope(db);
    // The document was written by this transaction: its row is ours until the end.
    QSqlQuery q = readShare(db, key, false);
    AgeingShare after;
    if (q.next()) {
        after = shareOf(key.side, q);
        while (q.next()) {
        }
        db::Params p = documentParams(key);
        const QString signedOpen = signedAmountSql(key.side, QStringLiteral("DEBCRE"), QStringLiteral("VALAPAGAR_N"));
        db::exec(db,
                 QStringLiteral("UPDATE %1 SET SVALAPAGAR_N = %2 WHERE %3 AND SVALAPAGAR_N IS DISTINCT FROM %2")
                     .arg(tables(key.side).documents, signedOpen, documentWhere(key.side)),
                 p);
    }
    AgeingChange c;
    c.take(before);
    c.put(after);
    c.apply(db, key.side, key.entity);
    scope.commit();
}

void reopenDocument(const QSqlDatabase &db, const DocumentKey &key, const QDate &workingDate, const AgeingShare &before, AgeingChange &change)
{
    const SideTables &t = tables(key.side);
    change.take(before);
    QString match = QStringLiteral("L.%1 = %2.%1 AND L.TIPDOC = %2.TIPDOC AND L.DOCNRO = %2.DOCNRO").arg(t.entity, t.documents);
    if (key.side == Side::Supplier)
        match += QStringLiteral(" AND L.DATEMI = %1.DATEMI").arg(t.documents);
    // The open amount from the lines left, and its signed copy from the same expression (a SET
    // sees the row as it was).
    const QString open = QStringLiteral("ROUND(CAST(COALESCE(VALDOC, 0) - COALESCE((SELECT SUM(COALESCE(L.VALPAG, 0) + COALESCE(L.VALDESC, 0)) "
                                        "FROM %1 L WHERE %2), 0) AS NUMERIC), 4)")
                             .arg(t.lines, match);
    db::Params p = documentParams(key);
    p.emplace_back(QStringLiteral(":WDATA"), workingDate);
    db::exec(db,
             QStringLiteral("UPDATE %1 SET TOTPAG = CASE WHEN %4 <= 0 THEN 'S' ELSE 'N' END, NROPAG = (SELECT COUNT(*) FROM %2 L WHERE %3), "
                            "VALAPAGAR_N = %4, SVALAPAGAR_N = %5, NRDIAS = %6 WHERE %7")
                 .arg(t.documents, t.lines, match, open, signedAmountSql(key.side, QStringLiteral("DEBCRE"), open),
                      db::dialect::daysBetween(db, QStringLiteral("DATVENC"), QStringLiteral(":WDATA")), documentWhere(key.side)),
             p);
    QSqlQuery q = readShare(db, key, false);
    if (q.next())
        change.put(shareOf(key.side, q));
    while (q.next()) {
    }
}

int refreshDaysOverdue(const QSqlDatabase &db, Side side, int entity, const QDate &workingDate)
{
    db::JoinedTransaction scope(db);
    const SideTables &t = tables(side);
    // Each statement names the working date once per use (a name bound once).
    db::Params p;
    const auto days = [&] {
        const QString name = QStringLiteral(":WDATA%1").arg(p.size());
        p.emplace_back(name, workingDate);
        return db::dialect::daysBetween(db, QStringLiteral("DATVENC"), name);
    };
    const auto where = [&](bool counted) {
        QString w = QStringLiteral("TOTPAG = 'N' AND NRDIAS IS DISTINCT FROM %1").arg(days());
        if (entity != 0) {
            w += QStringLiteral(" AND %1 = :WENTIDADE%2").arg(t.entity).arg(p.size());
            p.emplace_back(QStringLiteral(":WENTIDADE%1").arg(p.size()), entity);
        }
        if (counted && side == Side::Supplier)
            w += QStringLiteral(" AND COALESCE(DEBCRE, '') <> 'P'");
        return w;
    };
    // The documents whose days change are locked first, in key order, so that no settlement
    // moves their amounts between the move below and the new days.
    if (!db::dialect::forUpdate(db).isEmpty()) {
        p.clear();
        const QString order = side == Side::Supplier ? QStringLiteral("%1, TIPDOC, DOCNRO, DATEMI").arg(t.entity)
                                                     : QStringLiteral("%1, TIPDOC, SERIE, DOCNRO").arg(t.entity);
        const QString w = where(false);
        QSqlQuery l = db::exec(db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 ORDER BY %3").arg(t.documents, w, order) + db::dialect::forUpdate(db), p);
        while (l.next()) {
        }
    }
    const QString amount = signedAmountSql(side, QStringLiteral("DEBCRE"), QStringLiteral("VALAPAGAR_N"));
    // Every entity concerned has its row.
    QStringList zeros;
    for (int i = 0; i < amountColumns().size(); ++i)
        zeros << QStringLiteral("0");
    p.clear();
    QString w = where(true);
    db::exec(db,
             QStringLiteral("INSERT INTO %1 (CODIGO, %2) SELECT DISTINCT %3, %4 FROM %5 WHERE %6 ON CONFLICT (CODIGO) DO NOTHING")
                 .arg(t.ageing, amountColumns().join(QStringLiteral(", ")), t.entity, zeros.join(QStringLiteral(", ")), t.documents, w),
             p);
    p.clear();
    QStringList moves, set;
    for (int i = 0; i < kBucketCount; ++i) {
        const QString c = bucketColumn(bucketAt(i));
        moves << QStringLiteral("SUM(%1) - SUM(%2) AS M_%3")
                     .arg(rz::accounts::bucketSql(bucketAt(i), days(), amount), rz::accounts::bucketSql(bucketAt(i), QStringLiteral("NRDIAS"), amount), c);
        set << QStringLiteral("%1 = %2").arg(c, db::dialect::roundedTo(db, QStringLiteral("COALESCE(%1.%2, 0) + M.M_%2").arg(t.ageing, c), kAgeingScale));
    }
    w = where(true);
    db::exec(db,
             QStringLiteral("UPDATE %1 SET %2 FROM (SELECT %3 AS M_CODIGO, %4 FROM %5 WHERE %6 AND VALAPAGAR_N > 0 GROUP BY %3) M "
                            "WHERE %1.CODIGO = M.M_CODIGO")
                 .arg(t.ageing, set.join(QStringLiteral(", ")), t.entity, moves.join(QStringLiteral(", ")), t.documents, w),
             p);
    p.clear();
    const QString newDays = days();
    w = where(false);
    const int refreshed = db::exec(db, QStringLiteral("UPDATE %1 SET NRDIAS = %2 WHERE %3").arg(t.documents, newDays, w), p)
                              .numRowsAffected();
    scope.commit();
    return refreshed;
}

namespace {

// Step 2 of a side's rebuild: every document's payment count and open amount from its lines (a
// NULL counts as 0; a document without lines counts 0 and keeps its whole value open), written
// only where they change: on a big file nearly all documents are settled and already right, and
// rewriting them costs far more than comparing. The lines are grouped once by document (customer
// lines leave the series out; a supplier's number repeats under another issue date) and joined
// to the documents in one pass, instead of each document reading its own lines; the documents
// found to differ are then written by their key. The DISTINCT keeps PostgreSQL's planner from
// merging that pass into the update, which joined every document to itself before comparing.
QString paymentCountsSql(Side side)
{
    const SideTables &t = tables(side);
    QStringList key = {t.entity, QStringLiteral("TIPDOC"), QStringLiteral("DOCNRO")};
    if (side == Side::Supplier)
        key << QStringLiteral("DATEMI");
    QStringList docKey = key;
    if (side == Side::Customer)
        docKey << QStringLiteral("SERIE");
    QStringList linesOn, docOn, docCols;
    for (const QString &c : key)
        linesOn << QStringLiteral("G.%1 = X.%1").arg(c);
    for (const QString &c : docKey) {
        docCols << QStringLiteral("X.%1 AS K_%1").arg(c);
        docOn << QStringLiteral("%1.%2 = N.K_%2").arg(t.documents, c);
    }
    const QString count = QStringLiteral("COALESCE(G.N, 0)");
    const QString open = QStringLiteral("ROUND(CAST(COALESCE(X.VALDOC, 0) - COALESCE(G.PAGO, 0) AS NUMERIC), 4)");
    return QStringLiteral("UPDATE %1 SET NROPAG = N.N_NROPAG, VALAPAGAR_N = N.N_OPEN FROM (SELECT DISTINCT %2, %3 AS N_NROPAG, %4 AS N_OPEN "
                          "FROM %1 X LEFT JOIN (SELECT %5, COUNT(*) AS N, SUM(COALESCE(VALPAG, 0) + COALESCE(VALDESC, 0)) AS PAGO "
                          "FROM %6 GROUP BY %5) G ON %7 WHERE %3 IS DISTINCT FROM X.NROPAG OR %4 IS DISTINCT FROM X.VALAPAGAR_N) N "
                          "WHERE %8 AND (N.N_NROPAG IS DISTINCT FROM %1.NROPAG OR N.N_OPEN IS DISTINCT FROM %1.VALAPAGAR_N)")
        .arg(t.documents, docCols.join(QStringLiteral(", ")), count, open, key.join(QStringLiteral(", ")), t.lines,
             linesOn.join(QStringLiteral(" AND ")), docOn.join(QStringLiteral(" AND ")));
}

// The same figures with each document reading its own lines (one read tells whether they
// change): SQLite's form.
QString paymentCountsPerDocumentSql(Side side)
{
    const SideTables &t = tables(side);
    QString match = QStringLiteral("L.%1 = %2.%1 AND L.TIPDOC = %2.TIPDOC AND L.DOCNRO = %2.DOCNRO").arg(t.entity, t.documents);
    if (side == Side::Supplier)
        match += QStringLiteral(" AND L.DATEMI = %1.DATEMI").arg(t.documents);
    const QString lines = QStringLiteral("FROM %1 L WHERE %2").arg(t.lines, match);
    const QString open = QStringLiteral("ROUND(CAST(COALESCE(%1.VALDOC, 0) - COALESCE(SUM(COALESCE(L.VALPAG, 0) + COALESCE(L.VALDESC, 0)), 0) "
                                        "AS NUMERIC), 4)")
                             .arg(t.documents);
    return QStringLiteral("UPDATE %1 SET (NROPAG, VALAPAGAR_N) = (SELECT COUNT(*), %2 %3) "
                          "WHERE (SELECT COUNT(*) IS DISTINCT FROM %1.NROPAG OR %2 IS DISTINCT FROM %1.VALAPAGAR_N %3)")
        .arg(t.documents, open, lines);
}

} // namespace

void rebuildSide(const QSqlDatabase &db, Side side, const QDate &workingDate, const std::function<void()> &step)
{
    const auto done = [&step] {
        if (step)
            step();
    };
    db::JoinedTransaction scope(db);
    const SideTables &t = tables(side);
    const bool supplier = side == Side::Supplier;
    // 1. A row for every entity of the file and every entity with documents (grouped before the
    // union, so that the planner knows they are few).
    QStringList zeros;
    for (int i = 0; i < amountColumns().size(); ++i)
        zeros << QStringLiteral("0");
    db::runApart(db, QStringLiteral("INSERT INTO %1 (CODIGO, %2) SELECT U.C, %3 FROM (SELECT CODIGO AS C FROM %4 UNION SELECT %5 FROM %6 GROUP BY %5) U "
                                "WHERE U.C IS NOT NULL ON CONFLICT (CODIGO) DO NOTHING")
                     .arg(t.ageing, amountColumns().join(QStringLiteral(", ")), zeros.join(QStringLiteral(", ")), t.entities, t.entity,
                          t.documents));
    done();
    // 2. Payment counts and open amounts of every document from its lines. SQLite keeps the
    // per-document reads: its grouped lines outgrow the page cache and are read back a page at a time.
    db::runApart(db, db::isSqlite(db) ? paymentCountsPerDocumentSql(side) : paymentCountsSql(side));
    done();
    // 3. Days overdue of the open documents on the working date, and every signed open amount.
    db::runApart(db,
             QStringLiteral("UPDATE %1 SET NRDIAS = %2 WHERE TOTPAG = 'N' AND NRDIAS IS DISTINCT FROM %3")
                 .arg(t.documents, db::dialect::daysBetween(db, QStringLiteral("DATVENC"), QStringLiteral(":WDATA")),
                      db::dialect::daysBetween(db, QStringLiteral("DATVENC"), QStringLiteral(":WDATA2"))),
             {{QStringLiteral(":WDATA"), workingDate}, {QStringLiteral(":WDATA2"), workingDate}});
    done();
    const QString signedOpen = signedAmountSql(side, QStringLiteral("DEBCRE"), QStringLiteral("VALAPAGAR_N"));
    db::runApart(db, QStringLiteral("UPDATE %1 SET SVALAPAGAR_N = %2 WHERE SVALAPAGAR_N IS DISTINCT FROM %2").arg(t.documents, signedOpen));
    done();
    // 4. Documents found settled are closed before they are aged, so that a run leaves what the
    // next run finds.
    db::runApart(db, QStringLiteral("UPDATE %1 SET TOTPAG = 'S' WHERE TOTPAG = 'N' AND VALAPAGAR_N <= 0").arg(t.documents));
    done();
    // 5. Every row's buckets from the open documents (forecasts aside) and PREDAT from the
    // post-dated cheques maturing on or after the working date; an empty bucket is 0.
    // Rows already right are left alone.
    QStringList newValues, set, differs;
    for (int i = 0; i < kBucketCount; ++i) {
        const QString c = bucketColumn(bucketAt(i));
        newValues << QStringLiteral("COALESCE(%1, 0) AS N_%2").arg(db::dialect::roundedTo(db, QStringLiteral("S.") + c, kAgeingScale), c);
        set << QStringLiteral("%1 = N.N_%1").arg(c);
        differs << QStringLiteral("%1.%2 IS DISTINCT FROM N.N_%2").arg(t.ageing, c);
    }
    newValues << QStringLiteral("COALESCE(%1, 0) AS N_PREDAT").arg(db::dialect::roundedTo(db, QStringLiteral("P.TOTAL"), kAgeingScale));
    set << QStringLiteral("PREDAT = N.N_PREDAT") << QStringLiteral("TITULOS = COALESCE(%1.TITULOS, 0)").arg(t.ageing);
    differs << QStringLiteral("%1.PREDAT IS DISTINCT FROM N.N_PREDAT").arg(t.ageing) << QStringLiteral("%1.TITULOS IS NULL").arg(t.ageing);
    db::runApart(db,
             QStringLiteral("UPDATE %1 SET %2 FROM (SELECT V.CODIGO AS N_CODIGO, %3 FROM %1 V "
                            "LEFT JOIN (SELECT %4 AS E, %5 FROM %6 WHERE TOTPAG = 'N'%7 GROUP BY %4) S ON S.E = V.CODIGO "
                            "LEFT JOIN (SELECT %4 AS E, SUM(VALTOT) AS TOTAL FROM %8 WHERE TIPOPAG = 'P' AND DATVENCLIQ >= :WDATA "
                            "GROUP BY %4) P ON P.E = V.CODIGO) N WHERE %1.CODIGO = N.N_CODIGO AND (%9)")
                 .arg(t.ageing, set.join(QStringLiteral(", ")), newValues.join(QStringLiteral(", ")), t.entity,
                      bucketSumsSql(QStringLiteral("NRDIAS"), QStringLiteral("COALESCE(SVALAPAGAR_N, 0)")), t.documents,
                      supplier ? QStringLiteral(" AND COALESCE(DEBCRE, '') <> 'P'") : QString(), t.receipts, differs.join(QStringLiteral(" OR "))),
             {{QStringLiteral(":WDATA"), workingDate}});
    done();
    scope.commit();
}

void rebuildAll(const QSqlDatabase &db, const QDate &workingDate, const std::function<void()> &step)
{
    db::JoinedTransaction scope(db);
    rebuildSide(db, Side::Customer, workingDate, step);
    rebuildSide(db, Side::Supplier, workingDate, step);
    scope.commit();
}

void updateAgeingBalances(const QSqlDatabase &db, const QDate &workingDate, const Progress &progress, const StopAsked &stop)
{
    // The statements of the run: the two parameter rows, then six a side.
    constexpr int statements = 2 + 2 * kSideStatements;
    StepCounter step(progress, stop, statements);
    // A long statement keeps the screen alive and breaks off on a stop; the transaction then
    // rolls back whole, as on any failure, and the stop is said as such. On SQLite the rebuild's
    // statements are stepped on a worker thread (db::runApart): the screen's thread only turns the loop.
    db::StatementWatch watch(db, [&stop] { return stopAsked(stop); });
    try {
        db::JoinedTransaction scope(db);
        const db::Params p = {{QStringLiteral(":WDATA"), workingDate}, {QStringLiteral(":WANO"), QString::number(workingDate.year())}};
        for (const char *table : {"GTSPARGER", "GTSFRNPARGER"}) {
            db::run(db, QStringLiteral("UPDATE %1 SET DATULTACT = :WDATA WHERE ANO = :WANO").arg(QLatin1String(table)), p);
            step();
        }
        rebuildAll(db, workingDate, std::ref(step));
        scope.commit();
    } catch (const db::DbError &) {
        watch.throwIfStopped();
        throw;
    }
}

} // namespace rz::treasury::accounts
