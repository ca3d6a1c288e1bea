#include "rebuild.h"

#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "ageing.h"
#include "rebuild_since.h"
#include "platform/core/db.h"
#include "platform/core/read_plans.h"
#include "platform/core/retry.h"
#include "platform/core/statement_watch.h"
#include "platform/core/step_counter.h"

namespace rz::members::accounts {

namespace {

// The kinds of the credit notes (a pattern of LIKE, upper or lower case alike).
QString creditNoteKinds() { return QStringLiteral("%N/Crédito%"); }

// Builds the statements of the batch, for every member or for one. A bound value may appear in a
// statement only once, so every use of a value gets a parameter of its own.
class RebuildBatch {
public:
    // `afterStatement` runs after each statement (the rebuild screen's gauge and stop question).
    // `watched`: a statement watch lives on the connection (the rebuild screen's run).
    RebuildBatch(const QSqlDatabase &db, const QDate &date, int socio, std::function<void()> afterStatement = {}, bool watched = false)
        : db_(db), date_(date), socio_(socio), after_(std::move(afterStatement)), watched_(watched)
    {
    }

    QString bind(const QVariant &value)
    {
        const QString name = QStringLiteral(":WB%1").arg(++n_);
        params_.emplace_back(name, value);
        return name;
    }
    // The values bound so far, taken out for a statement of their own.
    db::Params takeParams() { return std::exchange(params_, {}); }
    void dropParam(const QString &name)
    {
        params_.erase(std::remove_if(params_.begin(), params_.end(), [&name](const auto &p) { return p.first == name; }), params_.end());
    }
    void putParams(const db::Params &p) { params_.insert(params_.end(), p.cbegin(), p.cend()); }
    const QSqlDatabase &db() const { return db_; }
    const QDate &date() const { return date_; }
    int socio() const { return socio_; }

    // " WHERE <column> = :member" when the batch runs for one member, else nothing.
    QString memberWhere(const QString &column)
    {
        return socio_ ? QStringLiteral(" WHERE %1 = %2").arg(column, bind(socio_)) : QString();
    }

    // Each statement is watched when the rebuild screen's run watches the connection (on SQLite
    // run on a worker thread: a cold file's pages read one by one held the loop in one step).
    qint64 run(const QString &sql)
    {
        const qint64 changed = runUncounted(sql);
        stepDone();
        return changed;
    }
    // A part of a step that several statements make (the gauge moves after the last).
    qint64 runUncounted(const QString &sql)
    {
        const qint64 changed = db::runApart(db_, sql, params_);
        params_.clear();
        return changed;
    }
    // Statements of the table's definition, watched as every other statement of the run.
    void script(const QStringList &statements)
    {
        for (const QString &sql : statements)
            command(sql);
        stepDone();
    }
    // A statement without values that the server may not prepare (ANALYZE, DROP, SET): watched
    // when the connection is.
    void command(const QString &sql)
    {
        if (watched_)
            db::runApart(db_, sql);
        else
            db::execScript(db_, {sql});
    }
    void stepDone() const
    {
        if (after_)
            after_();
    }

private:
    QSqlDatabase db_;
    QDate date_;
    int socio_;
    db::Params params_;
    int n_ = 0;
    std::function<void()> after_;
    bool watched_ = false;
};

// The new values of an open document (neither settled by a credit note nor a note that settled
// any) from its open amount before it is signed (`open`, NULL when its value is NULL) and its
// line count. Columns of the document being read are those of M.
struct Values {
    QString nropag, valapagar, svalapagar, totpag, nrdias;
};

Values openValues(RebuildBatch &b, const QString &open, const QString &count, bool withLines)
{
    Values v;
    v.nropag = count;
    v.valapagar = open;
    v.svalapagar = QStringLiteral("CASE WHEN M.DEBCRE = 'D' THEN %1 WHEN M.DEBCRE = 'C' THEN -(%1) ELSE M.SVALAPAGAR END").arg(open);
    v.totpag = QStringLiteral("CASE WHEN %1 <= 0 THEN 'S' ELSE 'N' END").arg(open);
    const QString days = db::dialect::daysBetween(b.db(), QStringLiteral("M.DATVENC"), b.bind(b.date()));
    // Days move while the document is open by its payments (a document without lines always is).
    v.nrdias = withLines ? QStringLiteral("CASE WHEN M.DATVENC IS NOT NULL AND %1 <> 0 THEN %2 ELSE M.NRDIAS END").arg(open, days)
                         : QStringLiteral("CASE WHEN M.DATVENC IS NOT NULL THEN %1 ELSE M.NRDIAS END").arg(days);
    return v;
}

// Whether the document's values differ from those of an open document with the open amount
// `open`. The open amount is worked out once: where the stored one equals it, the other
// columns' terms read the stored one (the same value, and a plain column).
QString changed(RebuildBatch &b, const QString &open, const QString &count, bool withLines)
{
    const Values v = openValues(b, QStringLiteral("M.VALAPAGAR"), count, withLines);
    return QStringLiteral("(M.NROPAG IS DISTINCT FROM %1 OR M.VALAPAGAR IS DISTINCT FROM %2 OR M.SVALAPAGAR IS DISTINCT FROM %3 "
                          "OR M.TOTPAG IS DISTINCT FROM %4 OR M.NRDIAS IS DISTINCT FROM %5)")
        .arg(count, open, v.svalapagar, v.totpag, v.nrdias);
}

// How the document pass reads each document's payment lines and whether it is a credit note
// that settled documents. Both read the documents with their lines by key, grouped per document:
// SQLite walks them together by key and looks a note's settled documents up in their index.
// PostgreSQL joins the documents' and the lines' keys in their order (both tables' keys come
// sorted), where hashing the lines of every document spills to disk on a large club; it works out
// the line count, the open amount and the note's settling once per document.
struct Source {
    QString from;                       // FROM ... (documents as M), with the member filter
    QString groupBy;                    // " GROUP BY ..." or nothing
    QString keep;                       // "HAVING" or "WHERE"
    QString lines, open, noteSettled;   // line count, open amount, the note settled documents
    QString openStored;                 // the open amount as the stored one compares with it, or
                                        // empty where that is `open` itself
    QString kind;                       // the document is of a kind (%1: the bound pattern); empty
                                        // where noteSettled tests the kind itself
    QString fromParam;                  // the parameter `from` binds, if any
};

Source groupedSource(RebuildBatch &b)
{
    Source s;
    s.from = QStringLiteral("CLB_CLICOBMAS M LEFT JOIN CLB_CLICOBDET D ON D.SOCIONRO = M.SOCIONRO AND D.TIPDOC = M.TIPDOC "
                            "AND D.DOCNRO = M.DOCNRO") + b.memberWhere(QStringLiteral("M.SOCIONRO"));
    s.groupBy = QStringLiteral(" GROUP BY M.SOCIONRO, M.TIPDOC, M.DOCNRO");
    s.keep = QStringLiteral("HAVING");
    // Counted on a key column (never NULL on a line): the lines are then read from the index of a
    // document's lines with their dates and values alone, never from the table.
    s.lines = QStringLiteral("COUNT(D.DOCNRO)");
    // SQLite rounds to decimals by printing the number and reading it back, the dearest part of
    // the check of a document. A whole amount (a document paid in full leaves 0) is its own
    // rounding: it is taken as it is, as a real number like the rounding's result (0 + 0.0 is
    // +0.0, as the rounding gives for -0.0), below the amounts where printing loses digits.
    const QString rest = QStringLiteral("(M.VALDOC - SUM(COALESCE(D.VALPAG, 0)))");
    s.open = QStringLiteral("CASE WHEN %1 = CAST(%1 AS INTEGER) AND %1 BETWEEN -1e15 AND 1e15 THEN %1 + 0.0 "
                            "ELSE ROUND(CAST(%1 AS NUMERIC), 4) END")
                 .arg(rest);
    s.noteSettled = QStringLiteral("EXISTS (SELECT 1 FROM CLB_CLICOBMAS C WHERE C.NOTACRED = M.DOCNRO AND C.SOCIONRO = M.SOCIONRO)");
    // SQLite's LIKE ignores the case of ASCII letters and its UPPER changes those alone: the
    // plain LIKE matches the same kinds without two upper-case copies per document.
    s.kind = QStringLiteral("M.TIPDOC LIKE %1");
    return s;
}

// `docs`: the documents (M) joined to their lines (D) with what restricts them; empty: every
// document, or the batch's member's.
Source keyedSource(RebuildBatch &b, const QString &docs = {})
{
    Source s;
    // The line count, the open amount (decimal arithmetic, the dearest part) and whether the
    // document is a credit note that settled documents (looked up for the notes alone) are worked
    // out once per document in a derived table that the planner keeps apart (OFFSET 0): merged
    // into the statement, each would be computed again in every case expression that names it.
    // The document's own columns are those the statement reads (each document is carried through
    // the grouping). Upper-casing every kind costs as much as the grouping: a kind of credit note
    // holds the pattern's slash, and the kinds without one are not tested further.
    s.fromParam = b.bind(creditNoteKinds());
    s.from = QStringLiteral("(SELECT M.SOCIONRO, M.TIPDOC, M.DOCNRO, M.DATVENC, M.VALDOC, M.VALAPAGAR, M.SVALAPAGAR, M.TOTPAG, M.DEBCRE, "
                            "M.NROPAG, M.NRDIAS, M.NOTACRED, COUNT(D.DETAIL) AS R_LINHAS, "
                            "M.VALDOC - SUM(COALESCE(D.VALPAG, 0)) AS R_RESTO, (POSITION('/' IN M.TIPDOC) > 0 AND UPPER(M.TIPDOC) LIKE UPPER(%1) "
                            "AND EXISTS (SELECT 1 FROM CLB_CLICOBMAS C WHERE C.NOTACRED = M.DOCNRO AND C.SOCIONRO = M.SOCIONRO)) AS R_NOTA FROM ")
                 .arg(s.fromParam)
             + (docs.isEmpty() ? QStringLiteral("CLB_CLICOBMAS M LEFT JOIN CLB_CLICOBDET D ON D.SOCIONRO = M.SOCIONRO AND D.TIPDOC = M.TIPDOC "
                                                "AND D.DOCNRO = M.DOCNRO") + b.memberWhere(QStringLiteral("M.SOCIONRO"))
                               : docs)
             + QStringLiteral(" GROUP BY M.SOCIONRO, M.TIPDOC, M.DOCNRO OFFSET 0) M");
    s.keep = QStringLiteral("WHERE");
    s.lines = QStringLiteral("M.R_LINHAS");
    // Read only where the document has lines. The amounts are double precision: rounded as a
    // decimal for the new values. The check of every document compares the stored amount with
    // that decimal converted back, which is the amount itself where it is whole (a document paid
    // in full leaves 0), without the two conversions through text that a decimal costs.
    s.open = QStringLiteral("ROUND(CAST(M.R_RESTO AS NUMERIC), 4)");
    s.openStored = QStringLiteral("CASE WHEN M.R_RESTO = TRUNC(M.R_RESTO) AND M.R_RESTO BETWEEN -1e15 AND 1e15 THEN M.R_RESTO "
                                  "ELSE CAST(%1 AS DOUBLE PRECISION) END")
                       .arg(s.open);
    s.noteSettled = QStringLiteral("M.R_NOTA");
    return s;
}

// Whether the documents of every member are checked by several readers (changedDocuments): in a
// transaction of the rebuild's own, on SQLite a database file.
bool severalReaders(const QSqlDatabase &db, bool ownTransaction)
{
    const QString file = db.databaseName();
    return ownTransaction && (!db::isSqlite(db) || (!file.isEmpty() && file != QLatin1String(":memory:")));
}

// A text as a JSON string.
QString jsonString(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (c.unicode() < 0x20) {
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out + QLatin1Char('"');
}

// The most keys of changed documents one statement takes (a JSON array of its own): a next day's
// 300,000 keys in one value are 9 MB that PostgreSQL reads while it plans the statement, two
// seconds and more in which it does not hear a cancel.
constexpr qsizetype kChangedKeysPerStatement = 20000;

// Every member: the documents whose values change, as JSON arrays of kChangedKeysPerStatement
// keys at most (none when nothing changes). Checking every document against its payment lines
// is most of the rebuild, one process's work on either backend; several
// readers share it, each on a connection of its own to the same database, taking the documents in
// slices: of the table's row numbers on SQLite (each document's row number), of the members'
// numbers on PostgreSQL (each document's key as [member, kind, number]). The rebuild's own
// transaction has changed no document yet, so the readers see what it would see: on SQLite it
// holds the write lock; on PostgreSQL each of its statements sees what was committed when it
// starts, as the readers do. `check` selects a slice's changed documents (M) between the bounds
// :WROW1 and :WROW2 (and :WROW3, :WROW4 on PostgreSQL, the same values), with its bound values;
// `stop` is asked while the readers work: a stop breaks their statements off and throws Stopped.
QStringList changedDocuments(const QSqlDatabase &db, const QString &check, const db::Params &params, const StopAsked &stop)
{
    const bool pg = !db::isSqlite(db);
    const QString column = pg ? QStringLiteral("SOCIONRO") : QStringLiteral("ROWID");
    // Each end alone is one look at an index's edge (both in one statement read every row).
    // Watched as every other statement of the run.
    const QVariant low = db::rows(db, QStringLiteral("SELECT MIN(%1) FROM CLB_CLICOBMAS").arg(column)).value(0).value(0);
    const qint64 first = low.isNull() ? 0 : low.toLongLong();
    const qint64 last = low.isNull() ? -1 : db::rows(db, QStringLiteral("SELECT MAX(%1) FROM CLB_CLICOBMAS").arg(column)).value(0).value(0).toLongLong();
    const qint64 slice = pg ? 1024 : 65536;
    const qint64 slices = last < first ? 0 : (last - first) / slice + 1;
    const int readers = int(std::min<qint64>({slices, std::max(1, QThread::idealThreadCount()), 4}));
    std::atomic<qint64> next{0};
    std::atomic<bool> stopping{false};
    std::atomic<int> finished{0};
    std::mutex mutex;
    std::vector<QString> found(static_cast<size_t>(slices));
    // Where each key of a slice's text ends (the keys are written one after the other).
    std::vector<std::vector<qsizetype>> ends(static_cast<size_t>(slices));
    std::optional<db::DbError> failure;
    const QString base = QStringLiteral("rz_rebuild_%1_").arg(quintptr(&next), 0, 16);
    const auto read = [&](int reader) {
        const QString name = base + QString::number(reader);
        try {
            QSqlDatabase c = QSqlDatabase::cloneDatabase(db.connectionName(), name);
            if (!c.open())
                throw db::DbError::from(c.lastError(), c);
            // PostgreSQL: each slice walks a range of the documents' and the lines' keys together,
            // in the order of both indexes. Compiling its expressions to machine code took longer
            // than the slice, hashing and sorting a slice's rows instead of walking them in key
            // order a third longer, and the readers are the parallel workers.
            db::execScript(c, pg ? QStringList{QStringLiteral("SET client_min_messages TO WARNING"), QStringLiteral("SET jit = off"),
                                               QStringLiteral("SET max_parallel_workers_per_gather = 0"),
                                               QStringLiteral("SET enable_hashjoin = off"), QStringLiteral("SET enable_sort = off")}
                                 : QStringList{QStringLiteral("PRAGMA busy_timeout=10000"), QStringLiteral("PRAGMA mmap_size=2147418112"),
                                               QStringLiteral("PRAGMA cache_size=-16384")});
            // A stop (or another reader's failure) breaks the slice being read off at once.
            db::StatementWatch watch(c, [&stopping] { return stopping.load(); });
            for (qint64 s = next++; s < slices && !stopping; s = next++) {
                db::Params bounds = params;
                const qint64 lo = first + s * slice, hi = first + (s + 1) * slice;
                bounds.emplace_back(QStringLiteral(":WROW1"), lo);
                bounds.emplace_back(QStringLiteral(":WROW2"), hi);
                if (pg) {
                    bounds.emplace_back(QStringLiteral(":WROW3"), lo);
                    bounds.emplace_back(QStringLiteral(":WROW4"), hi);
                }
                QString &out = found[size_t(s)];
                std::vector<qsizetype> &end = ends[size_t(s)];
                for (const QVariantList &row : db::rows(c, check, bounds)) {
                    if (!pg)
                        out += QString::number(row.value(0).toLongLong());
                    else
                        out += QStringLiteral("[%1,%2,%3]").arg(QString::number(row.value(0).toLongLong()), jsonString(row.value(1).toString()),
                                                               QString::number(row.value(2).toLongLong()));
                    end.push_back(out.size());
                }
            }
        } catch (const db::DbError &e) {
            // A slice broken off because the readers stop is no failure of its own.
            const std::lock_guard<std::mutex> lock(mutex);
            if (!failure && !stopping)
                failure = e;
            stopping = true;
        } catch (const Stopped &) {
            // Broken off by the watch: the readers are stopping.
        }
        QSqlDatabase::removeDatabase(name);
        ++finished;
    };
    std::vector<std::thread> threads;
    for (int r = 0; r < readers; ++r)
        threads.emplace_back(read, r);
    bool stopped = false;
    // Until the last reader has finished its last slice (the screen's loop turning meanwhile).
    while (finished < readers) {
        if (stopAsked(stop) && !stopped) {
            stopped = true;
            stopping = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    for (std::thread &t : threads)
        t.join();
    if (stopped)
        throw Stopped{};
    if (failure)
        throw *failure;
    // The slices' keys cut into arrays, in the order of the slices, the screen's loop turning
    // between the slices (a next day's 300,000 keys in one array took half a second and more).
    QStringList arrays;
    QString array;
    qsizetype keys = 0;
    for (size_t s = 0; s < found.size(); ++s) {
        if (stopAsked(stop))
            throw Stopped{};
        const QString part = std::exchange(found[s], QString());
        qsizetype from = 0;
        for (const qsizetype end : ends[s]) {
            array += keys == 0 ? QLatin1Char('[') : QLatin1Char(',');
            array += QStringView(part).sliced(from, end - from);
            from = end;
            if (++keys == kChangedKeysPerStatement) {
                array += QLatin1Char(']');
                arrays << std::exchange(array, QString());
                keys = 0;
            }
        }
        ends[s] = {};
    }
    if (keys > 0) {
        array += QLatin1Char(']');
        arrays << array;
    }
    return arrays;
}

// The member's documents locked until the transaction ends, in key order (PostgreSQL; SQLite's
// transaction holds the write lock).
void lockMemberDocuments(const QSqlDatabase &db, int socio)
{
    const QString lock = db::dialect::forUpdate(db);
    if (!lock.isEmpty())
        db::rows(db,
                 QStringLiteral("SELECT COUNT(*) FROM (SELECT SOCIONRO FROM CLB_CLICOBMAS WHERE SOCIONRO = :WSOCIO "
                                "ORDER BY SOCIONRO, TIPDOC, DOCNRO%1) L")
                     .arg(lock),
                 {{QStringLiteral(":WSOCIO"), socio}});
}

// The document's own values its new ones are worked out from, read with them (O_...) and checked
// by the write as the five are (PostgreSQL): a change of them alone by another workstation between
// the read and the write (a due date, a credit note named) would else be written over with values
// worked out from the old ones, and stamped as the rebuild's, which its next run reads no more.
QStringList inputsRead(const QSqlDatabase &db)
{
    if (db::backend(db) != db::Backend::PostgreSQL)
        return {};
    return {QStringLiteral("VALDOC"), QStringLiteral("DATVENC"), QStringLiteral("DEBCRE"), QStringLiteral("NOTACRED")};
}

// Every member's changed documents (`changedDocs`: their keys, the values read O_... and the new
// ones N_... of `columns`) written; returns the members whose documents changed since they were
// read, left as they are. `keysParam`, when not empty, is the parameter of `changedDocs` that
// takes the changed documents' keys: it is read once for each of `keys` (none: once, empty).
QList<int> writeChangedDocuments(RebuildBatch &b, const QString &changedDocs, const QStringList &columns, const QString &keysParam = {},
                                 const QStringList &keys = {})
{
    const QSqlDatabase &db = b.db();
    const bool pg = db::backend(db) == db::Backend::PostgreSQL;
    const QString byKey = QStringLiteral("CLB_CLICOBMAS.SOCIONRO = X.X_SOCIONRO AND CLB_CLICOBMAS.TIPDOC = X.X_TIPDOC "
                                         "AND CLB_CLICOBMAS.DOCNRO = X.X_DOCNRO");
    QStringList set, unindexed, stillRead;
    for (const QString &c : columns) {
        set << QStringLiteral("%1 = X.N_%1").arg(c);
        if (c != QLatin1String("TOTPAG"))
            unindexed << set.last();
    }
    const QStringList checked = columns + inputsRead(db);
    QStringList inputsAs;
    for (const QString &c : checked)
        stillRead << QStringLiteral("CLB_CLICOBMAS.%1 IS NOT DISTINCT FROM X.O_%1").arg(c);
    for (const QString &c : inputsRead(db))
        inputsAs << QStringLiteral(", %1 AS O_%1").arg(c);
    // Every member: the changed documents are kept in a temporary table with their paid flag as
    // it stands, then written in three statements. The paid flag is the one column of the five
    // that indexes hold (the open documents' indexes), and SQLite rewrites the entries of every
    // index holding a column an update sets, changed or not: documents whose flag stays get the
    // other four columns, those whose flag changes all five. On a next day nearly every changed
    // document is an open one whose days alone moved: the first statement finds them by the
    // open documents' index (as a plain update of the days would), and no index entry is written.
    // On PostgreSQL the set is counted first, so that the planner joins each statement's part of
    // it in the order of the table or of the document numbers (written in one statement joined
    // by the rows' addresses, the changes of a first run went in the order of their keys, each
    // page of the table taken up again and again: half as long again, and twice the log).
    const QString table = (pg ? QStringLiteral("pg_temp.") : QStringLiteral("temp.")) + QStringLiteral("RZ_DOCUMENTOS_ALTERADOS");
    b.script({QStringLiteral("DROP TABLE IF EXISTS %1").arg(table),
                        QStringLiteral("CREATE TEMPORARY TABLE RZ_DOCUMENTOS_ALTERADOS AS SELECT SOCIONRO AS X_SOCIONRO, TIPDOC AS X_TIPDOC, "
                                       "DOCNRO AS X_DOCNRO, NROPAG AS X_PARTE, NROPAG AS N_NROPAG, VALAPAGAR AS N_VALAPAGAR, "
                                       "SVALAPAGAR AS N_SVALAPAGAR, TOTPAG AS N_TOTPAG, NRDIAS AS N_NRDIAS, NROPAG AS O_NROPAG, "
                                       "VALAPAGAR AS O_VALAPAGAR, SVALAPAGAR AS O_SVALAPAGAR, TOTPAG AS O_TOTPAG, NRDIAS AS O_NRDIAS%1 "
                                       "FROM CLB_CLICOBMAS LIMIT 0").arg(inputsAs.join(QString()))});
    // X_PARTE: the statement that writes the document (1 open and staying open, 2 its flag
    // stays, 3 its flag changes), a plain value that the planner counts exactly.
    QStringList old;
    for (const QString &c : checked)
        old << QStringLiteral("O_") + c;
    // One statement for each array of keys, each watched (a stop breaks the one running off):
    // together one step of the gauge.
    const QString fill = QStringLiteral("INSERT INTO %1 (X_SOCIONRO, X_TIPDOC, X_DOCNRO, X_PARTE, N_NROPAG, N_VALAPAGAR, N_SVALAPAGAR, N_TOTPAG, "
                                        "N_NRDIAS, %3) SELECT X_SOCIONRO, X_TIPDOC, X_DOCNRO, CASE WHEN O_TOTPAG = 'N' AND N_TOTPAG = 'N' THEN 1 "
                                        "WHEN O_TOTPAG IS NOT DISTINCT FROM N_TOTPAG THEN 2 ELSE 3 END, "
                                        "N_NROPAG, N_VALAPAGAR, N_SVALAPAGAR, N_TOTPAG, N_NRDIAS, %3 FROM (%2) C")
                             .arg(table, changedDocs, old.join(QStringLiteral(", ")));
    if (keysParam.isEmpty()) {
        b.run(fill);
    } else {
        const db::Params values = b.takeParams();
        for (const QString &array : keys) {
            db::Params p = values;
            for (auto &[name, value] : p)
                if (name == keysParam)
                    value = array;
            b.putParams(p);
            b.runUncounted(fill);
        }
        b.stepDone();
    }
    // Counted from a small sample: the parts' sizes are all the planner needs, and the default
    // sample (30,000 rows) took a fifth of a second. Watched, as the count and the drop below:
    // on a cold cache each may read or free the table's files for a while.
    if (pg) {
        b.command(QStringLiteral("SET LOCAL default_statistics_target = 10"));
        b.command(QStringLiteral("ANALYZE %1").arg(table));
        b.command(QStringLiteral("RESET default_statistics_target"));
        b.stepDone();
    }
    // Each document is written only where it still holds what was read: another workstation may
    // have closed a receipt on it since (on PostgreSQL; SQLite's write lock keeps everyone out).
    // An update that waited for that receipt checks the row as the receipt left it, and leaves it.
    const QString four = unindexed.join(QStringLiteral(", "));
    const QString unchanged = stillRead.join(QStringLiteral(" AND "));
    // The documents to write locked first, in one statement in key order, as a receipt and a
    // credit note lock theirs (PostgreSQL; SQLite's transaction holds the write lock). Each of
    // the three writes below takes its rows in the order of its plan, one part after the other:
    // a receipt holding one document of a member and asking for another that a write had taken
    // crossed it, and the server broke one of the two off. In one order, the later waits.
    if (const QString lock = db::dialect::forUpdate(db); !lock.isEmpty())
        db::rows(db, QStringLiteral("SELECT COUNT(*) FROM (SELECT M.SOCIONRO FROM CLB_CLICOBMAS M WHERE EXISTS (SELECT 1 FROM %1 X "
                                    "WHERE X.X_SOCIONRO = M.SOCIONRO AND X.X_TIPDOC = M.TIPDOC AND X.X_DOCNRO = M.DOCNRO) "
                                    "ORDER BY M.SOCIONRO, M.TIPDOC, M.DOCNRO%2) L")
                         .arg(table, lock));
    qint64 written = 0;
    written += b.run(QStringLiteral("UPDATE CLB_CLICOBMAS SET %1 FROM %2 X WHERE %3 AND CLB_CLICOBMAS.TOTPAG = 'N' AND X.X_PARTE = 1 AND %4")
                         .arg(four, table, byKey, unchanged));
    written += b.run(QStringLiteral("UPDATE CLB_CLICOBMAS SET %1 FROM %2 X WHERE %3 AND X.X_PARTE = 2 AND %4").arg(four, table, byKey, unchanged));
    written += b.run(QStringLiteral("UPDATE CLB_CLICOBMAS SET %1 FROM %2 X WHERE %3 AND X.X_PARTE = 3 AND %4")
                         .arg(set.join(QStringLiteral(", ")), table, byKey, unchanged));
    // The members of the documents left so, to be worked out again.
    QList<int> again;
    if (written < db::rows(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).value(0).value(0).toLongLong()) {
        QStringList holdsNew;
        for (const QString &c : columns)
            holdsNew << QStringLiteral("M.%1 IS NOT DISTINCT FROM X.N_%1").arg(c);
        for (const QVariantList &m : db::rows(db, QStringLiteral("SELECT DISTINCT X.X_SOCIONRO FROM %1 X LEFT JOIN CLB_CLICOBMAS M ON M.SOCIONRO = X.X_SOCIONRO "
                                                                 "AND M.TIPDOC = X.X_TIPDOC AND M.DOCNRO = X.X_DOCNRO WHERE M.SOCIONRO IS NULL OR NOT (%2) "
                                                                 "ORDER BY X.X_SOCIONRO")
                                                      .arg(table, holdsNew.join(QStringLiteral(" AND ")))))
            again << m.value(0).toInt();
    }
    // SQLite frees a table's pages inside one step of its DROP, where the watch is never asked (a
    // fifth of a second and more for a next day's 300,000 documents): the rows go first, one at a
    // time (the condition keeps SQLite from clearing the table in one step), then the empty table.
    if (!pg)
        b.command(QStringLiteral("DELETE FROM %1 WHERE X_PARTE > 0").arg(table));
    b.command(QStringLiteral("DROP TABLE %1").arg(table));
    b.stepDone();
    return again;
}

// The document statement of the batch; `socio` 0 for every member. One pass reads each document
// with its payment lines, keeps the documents whose values change with their new values, and
// writes those alone. Each document is one of four cases, tested in this order:
//  - settled by a credit note (NOTACRED): nothing open, settled, its payment count kept (the note
//    settled it without a payment line), its days as they were when settled;
//  - a credit note that settled documents: closed too, its payment count its own lines';
//  - without payment lines: open at its value, no payments (a credit note that settled nothing,
//    typed in the account maintenance, stays open as a credit);
//  - with payment lines: its value less what the lines paid (four decimals, so that a document
//    paid in full is exactly 0; overpaid documents go below 0 and count as settled).
//
// For one member an update from the changed documents, in one statement.
void rebuildDocuments(const QSqlDatabase &db, const QDate &workingDate, int socio, const std::function<void()> &afterStatement = {},
                      bool ownTransaction = false, const StopAsked &stop = {}, bool watched = false)
{
    RebuildBatch b(db, workingDate, socio, afterStatement, watched);
    const Source src = db::backend(db) == db::Backend::PostgreSQL ? keyedSource(b) : groupedSource(b);
    const QString &lines = src.lines;
    const QString settled = QStringLiteral("COALESCE(M.NOTACRED, 0) <> 0");
    // A closing note is tested once per case expression; each use binds its own value.
    auto closingNote = [&b, &src] {
        if (src.kind.isEmpty())
            return src.noteSettled;
        return QStringLiteral("(%1 AND %2)").arg(src.kind.arg(b.bind(creditNoteKinds())), src.noteSettled);
    };
    const QString closedDiffers = QStringLiteral("M.VALAPAGAR IS DISTINCT FROM 0 OR M.SVALAPAGAR IS DISTINCT FROM 0 OR M.TOTPAG IS DISTINCT FROM 'S'");
    const QString &open = src.open;

    // The new value of one column in each case.
    auto pick = [&](QString Values::*field, const QString &whenSettled, const QString &whenClosing) {
        const Values noLines = openValues(b, QStringLiteral("M.VALDOC"), QStringLiteral("0"), false);
        const Values withLines = openValues(b, open, lines, true);
        return QStringLiteral("CASE WHEN %1 THEN %2 WHEN %3 THEN %4 WHEN %5 = 0 THEN %6 ELSE %7 END")
            .arg(settled, whenSettled, closingNote(), whenClosing, lines, noLines.*field, withLines.*field);
    };
    const QStringList columns = {QStringLiteral("NROPAG"), QStringLiteral("VALAPAGAR"), QStringLiteral("SVALAPAGAR"),
                                 QStringLiteral("TOTPAG"), QStringLiteral("NRDIAS")};
    const QStringList newValues = {
        pick(&Values::nropag, QStringLiteral("CASE WHEN M.NROPAG > %1 THEN M.NROPAG ELSE %1 END").arg(lines), lines),
        pick(&Values::valapagar, QStringLiteral("0"), QStringLiteral("0")),
        pick(&Values::svalapagar, QStringLiteral("0"), QStringLiteral("0")),
        pick(&Values::totpag, QStringLiteral("'S'"), QStringLiteral("'S'")),
        pick(&Values::nrdias, QStringLiteral("M.NRDIAS"), QStringLiteral("M.NRDIAS")),
    };
    // Whether the document's values change, over the columns of M and the aggregates `lines` and
    // `open` of its payment lines (each use binds its own values).
    auto differsFrom = [&](const QString &lines, const QString &open) {
        return QStringLiteral("CASE WHEN %1 THEN (%2 OR M.NROPAG IS NULL OR M.NROPAG < %3) WHEN %4 THEN (%5 OR M.NROPAG IS DISTINCT FROM %6) "
                              "WHEN %7 = 0 THEN %8 ELSE %9 END")
            .arg(settled, closedDiffers, lines, closingNote(), closedDiffers, lines, lines,
                 changed(b, QStringLiteral("M.VALDOC"), QStringLiteral("0"), false), changed(b, src.openStored.isEmpty() ? open : src.openStored, lines, true));
    };
    const QString differs = differsFrom(lines, open);
    const bool pg = db::backend(db) == db::Backend::PostgreSQL;

    // Every member: the documents whose values change are found first, each with one look into
    // its payment lines, by several readers in a transaction of the rebuild's own
    // (changedDocuments; on PostgreSQL after an earlier such run, the documents written since it
    // and those whose days move, a superset: rebuild_since.h); the pass that works out the new values then reads those documents
    // alone. SQLite finds each again by its row number (one look into the table, where its key
    // would take one into the key's index first; CROSS JOIN: SQLite keeps their order); walking
    // every document by key with its lines grouped costs a lookup of its row in the table and a
    // group for each document: about half as much again as the whole check. Without the readers,
    // SQLite checks the documents in the order of the table in a subquery of the statement.
    QString from = src.from;
    QString keysParam;
    QStringList changedKeys;
    const QString lineJoin = QStringLiteral("LEFT JOIN CLB_CLICOBDET D ON D.SOCIONRO = M.SOCIONRO AND D.TIPDOC = M.TIPDOC AND D.DOCNRO = M.DOCNRO");
    std::optional<RebuildMarks> marks;
    if (!socio && severalReaders(db, ownTransaction)) {
        db::Params rest = b.takeParams();
        QString check;
        // PostgreSQL after an earlier run: the documents written since it and those whose days
        // move, found in one pass (rebuild_since.h); else every document checked.
        if (pg)
            marks = readRebuildMarks(db);
        if (marks && marks->last) {
            changedKeys = documentsToCheck(db, workingDate, *marks, kChangedKeysPerStatement);
        } else if (pg) {
            const Source slice = keyedSource(b, QStringLiteral("CLB_CLICOBMAS M %1 AND D.SOCIONRO >= :WROW3 AND D.SOCIONRO < :WROW4 "
                                                               "WHERE M.SOCIONRO >= :WROW1 AND M.SOCIONRO < :WROW2")
                                                    .arg(lineJoin));
            check = QStringLiteral("SELECT M.SOCIONRO, M.TIPDOC, M.DOCNRO FROM %1 WHERE %2").arg(slice.from, differsFrom(lines, open));
        } else {
            check = QStringLiteral("SELECT M.ROWID FROM CLB_CLICOBMAS M WHERE M.ROWID >= :WROW1 AND M.ROWID < :WROW2 AND "
                                   "(SELECT %1 FROM CLB_CLICOBDET D WHERE D.SOCIONRO = M.SOCIONRO AND D.TIPDOC = M.TIPDOC "
                                   "AND D.DOCNRO = M.DOCNRO)")
                        .arg(differsFrom(lines, open));
        }
        if (!check.isEmpty())
            changedKeys = changedDocuments(db, check, b.takeParams(), stop);
        b.takeParams();
        b.stepDone();
        b.putParams(rest);
        keysParam = b.bind(QString());
        if (pg) {
            b.dropParam(src.fromParam);
            from = keyedSource(b, QStringLiteral("(SELECT CAST(E->>0 AS INTEGER) AS K_SOCIONRO, E->>1 AS K_TIPDOC, CAST(E->>2 AS INTEGER) AS K_DOCNRO "
                                                 "FROM jsonb_array_elements(CAST(%1 AS JSONB)) E) K JOIN CLB_CLICOBMAS M ON M.SOCIONRO = K.K_SOCIONRO "
                                                 "AND M.TIPDOC = K.K_TIPDOC AND M.DOCNRO = K.K_DOCNRO %2")
                                      .arg(keysParam, lineJoin))
                       .from;
        } else {
            from = QStringLiteral("(SELECT value AS K_ROWID FROM json_each(%1)) K CROSS JOIN CLB_CLICOBMAS M ON M.ROWID = K.K_ROWID ")
                       .arg(keysParam)
                   + lineJoin;
        }
    } else if (!pg && !socio) {
        from = QStringLiteral("(SELECT M.ROWID AS K_ROWID FROM CLB_CLICOBMAS M WHERE "
                              "(SELECT %1 FROM CLB_CLICOBDET D WHERE D.SOCIONRO = M.SOCIONRO AND D.TIPDOC = M.TIPDOC AND D.DOCNRO = M.DOCNRO)) K "
                              "CROSS JOIN CLB_CLICOBMAS M ON M.ROWID = K.K_ROWID ")
                   .arg(differsFrom(lines, open))
               + lineJoin;
    }

    QStringList select, set;
    for (int i = 0; i < columns.size(); ++i) {
        select << QStringLiteral("%1 AS N_%2").arg(newValues[i], columns[i]);
        set << QStringLiteral("%1 = X.N_%1").arg(columns[i]);
    }
    // With the new values, the five as they were read (O_...): what a write checks is still there.
    QStringList read;
    for (const QString &c : columns + inputsRead(db))
        read << QStringLiteral("M.%1 AS O_%1").arg(c);
    const QString changedDocs = QStringLiteral("SELECT M.SOCIONRO AS X_SOCIONRO, M.TIPDOC AS X_TIPDOC, M.DOCNRO AS X_DOCNRO, "
                                               "%1, %2 FROM %3%4 %5 %6")
                                    .arg(read.join(QStringLiteral(", ")), select.join(QStringLiteral(", ")), from, src.groupBy, src.keep, differs);
    const QString byKey = QStringLiteral("CLB_CLICOBMAS.SOCIONRO = X.X_SOCIONRO AND CLB_CLICOBMAS.TIPDOC = X.X_TIPDOC "
                                         "AND CLB_CLICOBMAS.DOCNRO = X.X_DOCNRO");
    if (socio) {
        // The member's documents locked first (in key order, as a receipt locks them): nothing
        // of his changes between the read of the update and its write.
        lockMemberDocuments(db, socio);
        b.run(QStringLiteral("UPDATE CLB_CLICOBMAS SET %1 FROM (%2) X WHERE %3").arg(set.join(QStringLiteral(", ")), changedDocs, byKey));
        return;
    }

    // Every member: written, and the members of the documents another workstation changed since
    // they were read worked out again, each with his documents locked.
    for (const int member : writeChangedDocuments(b, changedDocs, columns, keysParam, changedKeys))
        rebuildDocuments(db, workingDate, member);
    // Every document now holds what this run worked out: the next run checks what is written after.
    if (marks && marks->canMark)
        b.command(rebuildMarkStatement(marks->now));
}

} // namespace

void actualSaldosMember(const QSqlDatabase &db, const QDate &workingDate, int socio)
{
    std::unique_ptr<db::Transaction> tx;
    if (!db::inTransaction(db))
        tx = std::make_unique<db::Transaction>(db);
    rebuildDocuments(db, workingDate, socio);
    rebuildAgeingRow(db, workingDate, socio);
    if (tx)
        tx->commit();
}

void rebuildAllAgeing(const QSqlDatabase &db, const QDate &workingDate, const Progress &progress, const StopAsked &stop)
{
    // The statements of the run: the missing rows, the documents' pass (the changed documents
    // found by several readers, the work table made and filled, analysed on PostgreSQL, written in
    // three, dropped) and the ageing rows (those missing made, all locked, written).
    const bool own = !db::inTransaction(db);
    const int statements = (db::backend(db) == db::Backend::PostgreSQL ? 11 : 10) + (severalReaders(db, own) ? 1 : 0);
    StepCounter step(progress, stop, statements);
    db::StatementWatch watch(db, [&stop] { return stopAsked(stop); });
    try {
        // The rebuild takes the documents and the ageing rows in the order of a receipt, which
        // waits for it or it for the receipt; should the server break it off all the same (a
        // conflict with another workstation's work, PostgreSQL), it runs again whole.
        db::retryOnConflict(db, [&] {
            step.restart();
            std::unique_ptr<db::Transaction> tx;
            if (own)
                tx = std::make_unique<db::Transaction>(db);
            // The open documents are the newest, stored together at the table's end, and their
            // index reaches them in a fifteenth of the table's pages; read through it, not by the
            // whole table, for the documents' write and again for the ageing rows (2.2 s and 1.9 s
            // of a next day's 20 s at 50,000 members on PostgreSQL). For this run's transaction.
            if (own)
                db::dialect::preferIndexReads(db);
            db::runApart(db, QStringLiteral("INSERT INTO CLB_CLIVALCOB (CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT) "
                                       "SELECT CODIGO, 0, 0, 0, 0, 0, 0, 0, 0 FROM CLB_SOCIOS WHERE TRUE ON CONFLICT (CODIGO) DO NOTHING"));
            step();
            rebuildDocuments(db, workingDate, 0, std::ref(step), own, stop, true);
            // The ageing rows from the open documents by their days, and the post-dated receipts.
            rebuildAgeingRows(db, workingDate, std::ref(step));
            if (tx)
                tx->commit();
        });
    } catch (const db::DbError &) {
        // Broken off by a stop: rolled back like any failure, and said as a stop.
        watch.throwIfStopped();
        throw;
    }
}

} // namespace rz::members::accounts
