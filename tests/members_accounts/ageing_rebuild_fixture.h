#pragma once
// The member ageing rebuild's test fixture: documents and payment lines put as the account
// routines leave them, the rows a piece of work wrote, and the rebuild worked out again from the
// rows as they stand (what a rebuild must write and what differs from it).
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include "members/accounts/rules/ageing/ageing.h"
#include "platform/core/db.h"
#include "tests/support/club_sql.h"

namespace ageing_rebuild {

using namespace rz;
using namespace rz::members::accounts;

inline const QDate kRebuildToday(2024, 6, 15);

using rz::test::club;
using rz::test::run;
using rz::test::val;

// A document as the account routines leave it: open at its value, or settled (TOTPAG "S", nothing
// open) with the payment count and credit-note number given. NRDIAS 777 shows whether it was moved.
struct RebuildDoc {
    int socio;
    const char *tipdoc;
    int docnro;
    int dueInDays;   // due date: the working date plus this
    double valdoc;
    const char *totpag = "N";
    int nropag = 0;
    int notacred = 0;
};

inline void put(const RebuildDoc &d)
{
    const bool credit = QLatin1String(d.tipdoc) == QLatin1String("N/Crédito");
    const bool open = QLatin1String(d.totpag) == QLatin1String("N");
    const double v = open ? d.valdoc : 0;
    run(QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, TOTPAG, DEBCRE, NROPAG, "
                       "NRDIAS, SALDO, SVALAPAGAR, OBSERV, NOTACRED) VALUES (:S, :T, :N, :E, :V, :X, :A, :P, :D, :NP, 777, 0, :SA, 'x', :NC)"),
        {{":S", d.socio}, {":T", QString::fromUtf8(d.tipdoc)}, {":N", d.docnro}, {":E", kRebuildToday.addDays(-60)}, {":V", kRebuildToday.addDays(d.dueInDays)},
         {":X", d.valdoc}, {":A", v}, {":P", QString::fromLatin1(d.totpag)}, {":D", credit ? QStringLiteral("C") : QStringLiteral("D")},
         {":NP", d.nropag}, {":SA", credit ? -v : v}, {":NC", d.notacred}});
}

inline void line(int socio, const char *tipdoc, int docnro, int detail, double valpag)
{
    run(QStringLiteral("INSERT INTO CLB_CLICOBDET (SOCIONRO, TIPDOC, DOCNRO, DETAIL, TIPDOCLIQ, TIPOPAG, DATPAG, DATVENC, VALPAG, APAGAR, "
                       "RECIBONRO) VALUES (:S, :T, :N, :D, 1, 'N', :P, :P2, :X, 0, 1)"),
        {{":S", socio}, {":T", QString::fromUtf8(tipdoc)}, {":N", docnro}, {":D", detail}, {":P", kRebuildToday}, {":P2", kRebuildToday}, {":X", valpag}});
}

inline QString docText(int socio, const char *tipdoc, int docnro)
{
    QSqlQuery q = db::exec(club(),
                           QStringLiteral("SELECT NROPAG, VALAPAGAR, SVALAPAGAR, TOTPAG, NRDIAS FROM CLB_CLICOBMAS "
                                          "WHERE SOCIONRO = :S AND TIPDOC = :T AND DOCNRO = :N"),
                           {{":S", socio}, {":T", QString::fromUtf8(tipdoc)}, {":N", docnro}});
    if (!q.next())
        return QStringLiteral("missing");
    return QStringLiteral("%1 %2 %3 %4 %5").arg(q.value(0).toInt()).arg(q.value(1).toDouble()).arg(q.value(2).toDouble())
        .arg(q.value(3).toString()).arg(q.value(4).toInt());
}

// The member's buckets that are not 0 and PREDAT, "DEB30=25 PREDAT=5"; "none" without a row.
inline QString ageingText(int socio)
{
    QSqlQuery q = db::exec(club(), QStringLiteral("SELECT DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT "
                                                  "FROM CLB_CLIVALCOB WHERE CODIGO = :C"),
                           {{":C", socio}});
    if (!q.next())
        return QStringLiteral("none");
    QStringList out;
    for (int i = 0; i < 8; ++i)
        if (q.value(i).toDouble() != 0)
            out << QStringLiteral("%1=%2").arg(q.record().fieldName(i).toUpper()).arg(q.value(i).toDouble());
    return out.isEmpty() ? QStringLiteral("zeros") : out.join(QLatin1Char(' '));
}

// Rows of the member documents and ageing rows that `work` wrote, run in one transaction of the
// test's, or, `ownTransaction`, in the one the rebuild makes of its own (on SQLite counted by
// triggers on the two tables: the batch's own work tables do not count; on PostgreSQL the rows
// that the transaction wrote, or those written after the one before it).
template <typename F>
int rowsWritten(F work, bool ownTransaction = false)
{
    const bool sqlite = db::isSqlite(club());
    if (sqlite) {
        QStringList script = {QStringLiteral("CREATE TEMP TABLE RZ_ESCRITAS (N INTEGER)"), QStringLiteral("INSERT INTO RZ_ESCRITAS VALUES (0)")};
        for (const char *table : {"CLB_CLICOBMAS", "CLB_CLIVALCOB"})
            for (const char *event : {"INSERT", "UPDATE"})
                script << QStringLiteral("CREATE TEMP TRIGGER RZ_%1_%2 AFTER %2 ON %1 BEGIN UPDATE RZ_ESCRITAS SET N = N + 1; END")
                              .arg(QLatin1String(table), QLatin1String(event));
        db::execScript(club(), script);
    }
    int written = 0;
    if (ownTransaction) {
        const QVariant before = sqlite ? QVariant() : val(QStringLiteral("SELECT txid_current() % 4294967296"));
        work();
        written = sqlite ? val(QStringLiteral("SELECT N FROM RZ_ESCRITAS")).toInt()
                         : val(QStringLiteral("SELECT (SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE CAST(CAST(xmin AS TEXT) AS BIGINT) > :B1) "
                                              "+ (SELECT COUNT(*) FROM CLB_CLIVALCOB WHERE CAST(CAST(xmin AS TEXT) AS BIGINT) > :B2)"),
                               {{":B1", before}, {":B2", before}})
                               .toInt();
    } else {
        db::Transaction tx(club());
        work();
        written = sqlite ? val(QStringLiteral("SELECT N FROM RZ_ESCRITAS")).toInt()
                         : val(QStringLiteral("SELECT (SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE CAST(xmin AS TEXT) = CAST(txid_current() % 4294967296 AS TEXT)) "
                                              "+ (SELECT COUNT(*) FROM CLB_CLIVALCOB WHERE CAST(xmin AS TEXT) = CAST(txid_current() % 4294967296 AS TEXT))"))
                               .toInt();
        tx.commit();
    }
    if (sqlite) {
        QStringList script = {QStringLiteral("DROP TABLE RZ_ESCRITAS")};
        for (const char *table : {"CLB_CLICOBMAS", "CLB_CLIVALCOB"})
            for (const char *event : {"INSERT", "UPDATE"})
                script << QStringLiteral("DROP TRIGGER RZ_%1_%2").arg(QLatin1String(table), QLatin1String(event));
        db::execScript(club(), script);
    }
    return written;
}


// The rebuild worked out again document by document from the rows as they stand before it: the
// documents' new values from their payment lines, then every ageing row from the open documents
// and the post-dated receipts. `changed` is how many document and ageing rows it must write.
struct StoredDoc {
    int socio = 0;
    QString tipdoc;
    int docnro = 0;
    QDate datvenc;
    double valdoc = 0;
    QString debcre;
    int nropag = 0;
    double valapagar = 0, svalapagar = 0;
    QString totpag;
    double nrdias = 0;
    int notacred = 0;
};
using DocKey = std::tuple<int, QString, int>;
using AgeingSums = std::array<double, kBucketCount + 1>;   // the buckets in column order, PREDAT

inline QString docKeyText(const DocKey &k) { return QStringLiteral("%1 %2 %3").arg(std::get<0>(k)).arg(std::get<1>(k)).arg(std::get<2>(k)); }
inline bool same(double a, double b) { return std::llround(a * 10000) == std::llround(b * 10000); }

inline std::map<DocKey, StoredDoc> storedDocs()
{
    std::map<DocKey, StoredDoc> out;
    QSqlQuery q = db::exec(club(), QStringLiteral("SELECT SOCIONRO, TIPDOC, DOCNRO, DATVENC, VALDOC, DEBCRE, NROPAG, VALAPAGAR, SVALAPAGAR, "
                                                  "TOTPAG, NRDIAS, NOTACRED FROM CLB_CLICOBMAS"));
    while (q.next()) {
        StoredDoc d{q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toDate(), q.value(4).toDouble(),
                    q.value(5).toString(), q.value(6).toInt(), q.value(7).toDouble(), q.value(8).toDouble(), q.value(9).toString(),
                    q.value(10).toDouble(), q.value(11).toInt()};
        out[{d.socio, d.tipdoc, d.docnro}] = d;
    }
    return out;
}

inline std::map<int, AgeingSums> storedAgeing()
{
    std::map<int, AgeingSums> out;
    QSqlQuery q = db::exec(club(), QStringLiteral("SELECT CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT FROM CLB_CLIVALCOB"));
    while (q.next()) {
        AgeingSums r{};
        for (int i = 0; i <= kBucketCount; ++i)
            r[i] = q.value(i + 1).toDouble();
        out[q.value(0).toInt()] = r;
    }
    return out;
}

struct Recomputed {
    std::map<DocKey, StoredDoc> docs;
    std::map<int, AgeingSums> ageing;
    int changed = 0;
};

inline Recomputed recompute(const QDate &day)
{
    Recomputed r;
    const std::map<DocKey, StoredDoc> before = storedDocs();
    const std::map<int, AgeingSums> ageingBefore = storedAgeing();
    std::map<DocKey, std::pair<int, double>> lines;   // count, sum paid
    QSqlQuery q = db::exec(club(), QStringLiteral("SELECT SOCIONRO, TIPDOC, DOCNRO, VALPAG FROM CLB_CLICOBDET"));
    while (q.next()) {
        auto &l = lines[{q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt()}];
        ++l.first;
        l.second += q.value(3).toDouble();
    }
    QSet<QPair<int, int>> closingNotes;   // member, note number
    for (const auto &[k, d] : before)
        if (d.notacred)
            closingNotes.insert({d.socio, d.notacred});
    for (const auto &[k, d] : before) {
        StoredDoc n = d;
        const auto [count, paid] = lines.count(k) ? lines.at(k) : std::pair<int, double>{0, 0.0};
        const bool note = d.tipdoc.contains(QStringLiteral("N/Crédito"), Qt::CaseInsensitive) && closingNotes.contains({d.socio, d.docnro});
        if (d.notacred || note) {
            n.valapagar = n.svalapagar = 0;
            n.totpag = QStringLiteral("S");
            n.nropag = d.notacred ? std::max(d.nropag, count) : count;
        } else {
            const double open = count ? std::llround((d.valdoc - paid) * 10000) / 10000.0 : d.valdoc;
            n.nropag = count;
            n.valapagar = open;
            n.svalapagar = d.debcre == QLatin1String("D") ? open : d.debcre == QLatin1String("C") ? -open : d.svalapagar;
            n.totpag = open <= 0 ? QStringLiteral("S") : QStringLiteral("N");
            if (d.datvenc.isValid() && (!count || open != 0))
                n.nrdias = d.datvenc.daysTo(day);
        }
        if (n.nropag != d.nropag || !same(n.valapagar, d.valapagar) || !same(n.svalapagar, d.svalapagar) || n.totpag != d.totpag
            || !same(n.nrdias, d.nrdias))
            ++r.changed;
        r.docs[k] = n;
    }
    // Every member of the member file and every member with a document has a row.
    for (const auto &[socio, row] : ageingBefore)
        r.ageing[socio] = AgeingSums{};
    QSqlQuery m = db::exec(club(), QStringLiteral("SELECT CODIGO FROM CLB_SOCIOS"));
    while (m.next())
        r.ageing[m.value(0).toInt()] = AgeingSums{};
    for (const auto &[k, d] : r.docs) {
        AgeingSums &row = r.ageing[d.socio];
        if (d.totpag == QLatin1String("N"))
            row[int(bucketOf(d.nrdias))] += d.svalapagar;
    }
    QSqlQuery p = db::exec(club(), QStringLiteral("SELECT SOCIONRO, VALTOT FROM CLB_CLICOBREC WHERE TIPOPAG = 'P' AND DATVENCLIQ >= :D"),
                           {{":D", day}});
    while (p.next())
        r.ageing[p.value(0).toInt()][kBucketCount] += p.value(1).toDouble();
    for (auto &[socio, row] : r.ageing) {
        for (double &v : row)
            v = std::llround(v * 100) / 100.0;
        const auto was = ageingBefore.find(socio);
        if (was == ageingBefore.end())
            ++r.changed;   // a new row
        else
            for (int i = 0; i <= kBucketCount; ++i)
                if (!same(was->second[i], row[i])) {
                    ++r.changed;
                    break;
                }
    }
    return r;
}

// The stored documents and ageing rows against the recomputation; empty when they agree.
inline QString differences(const Recomputed &want)
{
    QStringList out;
    const std::map<DocKey, StoredDoc> docs = storedDocs();
    for (const auto &[k, w] : want.docs) {
        const auto it = docs.find(k);
        if (it == docs.end()) {
            out << docKeyText(k) + QStringLiteral(" missing");
            continue;
        }
        const StoredDoc &g = it->second;
        if (g.nropag != w.nropag || !same(g.valapagar, w.valapagar) || !same(g.svalapagar, w.svalapagar) || g.totpag != w.totpag
            || !same(g.nrdias, w.nrdias))
            out << QStringLiteral("%1: %2 %3 %4 %5 %6, expected %7 %8 %9 %10 %11")
                       .arg(docKeyText(k)).arg(g.nropag).arg(g.valapagar).arg(g.svalapagar).arg(g.totpag).arg(g.nrdias)
                       .arg(w.nropag).arg(w.valapagar).arg(w.svalapagar).arg(w.totpag).arg(w.nrdias);
    }
    const std::map<int, AgeingSums> ageing = storedAgeing();
    if (ageing.size() != want.ageing.size())
        out << QStringLiteral("%1 ageing rows, expected %2").arg(ageing.size()).arg(want.ageing.size());
    for (const auto &[socio, w] : want.ageing) {
        const auto it = ageing.find(socio);
        for (int i = 0; i <= kBucketCount; ++i)
            if (it == ageing.end() || !same(it->second[i], w[i])) {
                QStringList got, exp;
                for (int j = 0; j <= kBucketCount; ++j) {
                    got << (it == ageing.end() ? QStringLiteral("-") : QString::number(it->second[j]));
                    exp << QString::number(w[j]);
                }
                out << QStringLiteral("member %1 ageing: %2, expected %3").arg(socio).arg(got.join(' '), exp.join(' '));
                break;
            }
    }
    return out.join(QLatin1Char('\n'));
}

// The values the rebuilds write, as text: each document's payment count, open amounts, paid
// flag and days, and each ageing row, one line apiece in key order.
inline QStringList rebuiltRows()
{
    QStringList out;
    for (const auto &[k, d] : storedDocs())
        out << QStringLiteral("%1: %2 %3 %4 %5 %6")
                   .arg(docKeyText(k))
                   .arg(d.nropag)
                   .arg(std::llround(d.valapagar * 10000))
                   .arg(std::llround(d.svalapagar * 10000))
                   .arg(d.totpag)
                   .arg(std::llround(d.nrdias));
    for (const auto &[socio, row] : storedAgeing()) {
        QStringList v;
        for (const double x : row)
            v << QString::number(std::llround(x * 100));
        out << QStringLiteral("member %1 ageing: %2").arg(socio).arg(v.join(QLatin1Char(' ')));
    }
    return out;
}

// The rows as `rebuild` leaves them, run in a transaction of the test's that is then rolled back:
// the stored rows stay as they were.
template <typename F>
QStringList rowsRebuiltBy(F rebuild)
{
    db::Transaction tx(club());
    rebuild();
    const QStringList rows = rebuiltRows();
    tx.rollback();
    return rows;
}

// The first lines where two sets of rows differ, "what: got / expected"; empty when they agree.
inline QString rowsDiffer(const QString &what, const QStringList &got, const QStringList &want)
{
    QStringList out;
    for (qsizetype i = 0; i < std::max(got.size(), want.size()) && out.size() < 5; ++i)
        if (got.value(i) != want.value(i))
            out << QStringLiteral("%1: %2 / %3").arg(what, got.value(i), want.value(i));
    return out.join(QLatin1Char('\n'));
}

// PostgreSQL: waits until every transaction as old as the documents just written has ended
// (other programs' tests on the same server), so that the next rebuild's mark starts above
// them and what nothing writes later is not read again.
inline void settleOlderTransactions()
{
    if (db::isSqlite(club()))
        return;
    const qint64 written = db::scalar(club(), QStringLiteral("SELECT txid_current()")).toLongLong();
    for (int i = 0; i < 3000; ++i) {
        if (db::scalar(club(), QStringLiteral("SELECT txid_snapshot_xmin(txid_current_snapshot())")).toLongLong() > written)
            return;
        QThread::msleep(20);
    }
    QFAIL("the server's older transactions did not end within a minute");
}

} // namespace ageing_rebuild
