#include "statements.h"

#include <QHash>
#include <QSqlQuery>
#include <algorithm>
#include <atomic>
#include <limits>

#include "members/accounts/rules/ageing/ageing.h"
#include "members/accounts/rules/documents/numbering.h"
#include "consultation.h"
#include "platform/core/apart.h"
#include "platform/core/money.h"
#include "platform/core/read_plans.h"
#include "platform/core/sql_values.h"
#include "platform/core/statement_watch.h"
#include "platform/core/thread_connections.h"

namespace rz::members::accounts {

namespace {

const QStringList kMemberColumns = {QStringLiteral("CODIGO"),    QStringLiteral("NOMESOCIO"), QStringLiteral("MORADA"),
                                    QStringLiteral("MORADA1"),   QStringLiteral("CODPOSTAL"), QStringLiteral("TELEFONE"),
                                    QStringLiteral("FAX"),       QStringLiteral("TELEMOVEL"), QStringLiteral("EMAIL")};

// The columns of membersStatement's rows, by name, in their order.
QStringList memberColumnNames(bool withDetails)
{
    QStringList names = kMemberColumns;
    if (withDetails) {
        names << QStringLiteral("LOCALIDADE") << QStringLiteral("VCODIGO");
        for (int i = 0; i < kBucketCount; ++i)
            names << bucketColumn(bucketAt(i));
        names << QStringLiteral("PREDAT");
    }
    return names;
}

// A row read by db::rows with its columns' names.
struct NamedRow {
    const QStringList &names;
    const QVariantList &values;
    QVariant value(const QString &name) const
    {
        const qsizetype i = names.indexOf(name);
        return i < 0 ? QVariant() : values.value(i);
    }
};

// The member range on a column (parameters :WSOCIO1, :WSOCIO2). One member is asked for by
// equality: with a range, SQLite's planner may walk a date index over every member's documents
// instead of the member's own.
QString membersIn(const StatementSelection &sel, const QString &col)
{
    return (sel.socioFrom == sel.socioTo ? QStringLiteral("%1 = :WSOCIO1 AND %1 <= :WSOCIO2")
                                         : QStringLiteral("%1 >= :WSOCIO1 AND %1 <= :WSOCIO2"))
        .arg(col);
}

// Whether the backend reads the members a slice at a time, each slice's documents member by
// member through their key (the plan choice of db::dialect::partiesPerSlice).
bool slicesByMember(const QSqlDatabase &db)
{
    return db::dialect::partiesPerSlice(db) > 0;
}

int membersPerSlice(const QSqlDatabase &db, const StatementSelection &sel)
{
    if (sel.membersPerSlice > 0)
        return sel.membersPerSlice;
    const int per = db::dialect::partiesPerSlice(db);
    return per > 0 ? per : std::numeric_limits<int>::max();
}

// The documents of a slice's members (alias COB), up to the WHERE that picks them by member
// (parameters :WSOCIO1, :WSOCIO2). Open ones have an index by member; on SQLite the others are
// walked member by member from the members' table: given the range on the documents alone, it
// takes the index of a date window over every member's documents, for each slice.
QString sliceDocuments(const QSqlDatabase &db, const StatementSelection &sel, bool openOnly)
{
    if (openOnly || !slicesByMember(db))
        return QStringLiteral("CLB_CLICOBMAS COB WHERE ") + membersIn(sel, QStringLiteral("COB.SOCIONRO"));
    return QStringLiteral("CLB_SOCIOS SOC CROSS JOIN CLB_CLICOBMAS COB WHERE COB.SOCIONRO = SOC.CODIGO AND ") +
           membersIn(sel, QStringLiteral("SOC.CODIGO"));
}

// Conditions on the documents of the windows (alias COB) and their parameters.
QString windowWhere(const StatementSelection &sel, bool issueDates, bool openOnly, db::Params &p, const QString &suffix = {})
{
    QString w = QStringLiteral("COB.DATVENC >= :WDATVENC1%1 AND COB.DATVENC <= :WDATVENC2%1").arg(suffix);
    p.emplace_back(QStringLiteral(":WDATVENC1") + suffix, sel.vencFirst);
    p.emplace_back(QStringLiteral(":WDATVENC2") + suffix, sel.vencLast);
    if (issueDates) {
        w += QStringLiteral(" AND COB.DATEMI >= :WDATEMI1%1 AND COB.DATEMI <= :WDATEMI2%1").arg(suffix);
        p.emplace_back(QStringLiteral(":WDATEMI1") + suffix, sel.emiFirst);
        p.emplace_back(QStringLiteral(":WDATEMI2") + suffix, sel.emiLast);
    }
    if (openOnly)
        w += QStringLiteral(" AND COB.TOTPAG = 'N'");
    return w;
}

Statement membersStatement(const StatementSelection &sel, bool issueDates, bool openOnly, bool withDetails)
{
    Statement s;
    s.params = {{QStringLiteral(":WSOCIO1"), sel.socioFrom}, {QStringLiteral(":WSOCIO2"), sel.socioTo}};
    const QString w = windowWhere(sel, issueDates, openOnly, s.params);
    QString cols = QStringLiteral("SOC.") + kMemberColumns.join(QStringLiteral(", SOC.")), joins;
    if (withDetails) {
        QStringList ageing;
        for (int i = 0; i < kBucketCount; ++i)
            ageing << QStringLiteral("V.") + bucketColumn(bucketAt(i));
        cols += QStringLiteral(", P.LOCALIDADE, V.CODIGO AS VCODIGO, %1, V.PREDAT").arg(ageing.join(QStringLiteral(", ")));
        joins = QStringLiteral(" LEFT JOIN CLB_CODPOSTAL P ON P.CODPOSTAL = SOC.CODPOSTAL LEFT JOIN CLB_CLIVALCOB V ON V.CODIGO = SOC.CODIGO");
    }
    s.sql = QStringLiteral("SELECT %1 FROM CLB_SOCIOS SOC%2 WHERE SOC.CODIGO >= :WSOCIO1 AND SOC.CODIGO <= :WSOCIO2 AND EXISTS "
                           "(SELECT 1 FROM CLB_CLICOBMAS COB WHERE COB.SOCIONRO = SOC.CODIGO AND %3) ORDER BY SOC.CODIGO")
                .arg(cols, joins, w);
    return s;
}

// The member's particulars as every line of his statement carries them.
QVariantMap particulars(const NamedRow &r)
{
    QVariantMap m;
    for (const char *f : {"CODIGO", "NOMESOCIO", "MORADA", "MORADA1", "CODPOSTAL", "LOCALIDADE", "TELEFONE", "FAX", "TELEMOVEL", "EMAIL"})
        m.insert(QString::fromLatin1(f), r.value(QString::fromLatin1(f)));
    return m;
}

QVariant dias(const QVariant &datvenc, const QDate &today)
{
    const QDate d = datvenc.toDate();
    return d.isValid() ? QVariant(daysOverdue(d, today)) : QVariant();
}

// Runs `body` with its statements watched: `stop` is asked while they run (each broken off on a
// stop) and the rows read are never taken for all of them once stopped: Stopped is thrown.
template <typename F>
auto watched(const QSqlDatabase &db, const StopAsked &stop, F &&body)
{
    db::StatementWatch watch(db, [&stop] { return stopAsked(stop); });
    try {
        auto out = body();
        watch.throwIfStopped();
        return out;
    } catch (const db::DbError &) {
        watch.throwIfStopped();
        throw;
    }
}

// Asked at every row read: the screen's turn of the event loop comes at most every tick.
void askStop(const StopAsked &stop)
{
    if (stopAsked(stop))
        throw Stopped{};
}

// A slice of the selection's members: the selection narrowed to their numbers, their rows
// (membersStatement's with details, by number) and the slice's other reads (its documents, and
// for the accounting statement the balances brought forward and the receipts).
struct MemberSlice {
    StatementSelection sel;
    QVector<QVariantList> members, documents, prior, receipts;
    // The rows read, let go apart.
    void letGo()
    {
        letGoApart(members);
        letGoApart(documents);
        letGoApart(prior);
        letGoApart(receipts);
    }
};

// Where a run's slices are read. A run that may stop (a screen's) reads them on a worker thread,
// on a connection of its own to the same database, while the screen's thread turns the loop: a
// statement there may wait for database pages read from disk, where no statement watch ticks. A
// stop breaks the worker's statement off; what it had read is let go there. Otherwise (or on a
// connection that is not one of the program's databases) they are read here, on the caller's
// connection and under its watch.
class SliceReader {
public:
    SliceReader(const QSqlDatabase &db, const StopAsked &stop)
        : db_(db), alias_(db.connectionName()), stop_(stop), apart_(stop && db::isProgramDatabase(alias_))
    {
    }

    // `reads` (given the connection to read from) fills `slice`.
    template <typename F>
    void read(MemberSlice &slice, F &&reads)
    {
        if (!apart_) {
            reads(db_);
            return;
        }
        try {
            // Stopped or failed on the worker: what was read is let go there.
            rz::readApart(
                worker_, alias_, [&](const QSqlDatabase &c) { reads(c); }, [this] { return stopAsked(stop_); }, [&slice] { slice.letGo(); });
        } catch (...) {
            // Stopped as the reads ended: what they read is let go apart.
            slice.letGo();
            throw;
        }
    }

    // After a stop or a failure (finish() not reached) the worker closes its connection and ends
    // on its own: waiting for it here held the screen 0.2 s and more after "Parar".
    ~SliceReader() { worker_.letGo(); }
    SliceReader(const SliceReader &) = delete;
    SliceReader &operator=(const SliceReader &) = delete;

    // The worker's connection closed while the loop turns (a normal end).
    void finish()
    {
        if (apart_)
            worker_.finish([this] { return stopAsked(stop_); });
    }

private:
    const QSqlDatabase &db_;
    const QString alias_;
    const StopAsked &stop_;
    const bool apart_;
    Apart worker_;
};

// Runs `each` over the selection's members a slice at a time, in their order: the members of the
// next slice are the first ones above the last slice's last member (their number is the key).
// `reads` (given the connection and the slice) reads the slice's other rows beside its members.
template <typename R, typename F>
void bySlices(const QSqlDatabase &db, const StatementSelection &sel, bool issueDates, bool openOnly, const StopAsked &stop,
              R &&reads, F &&each)
{
    const int per = membersPerSlice(db, sel);
    SliceReader reader(db, stop);
    int from = sel.socioFrom;
    while (from <= sel.socioTo) {
        MemberSlice slice{sel, {}, {}, {}, {}};
        slice.sel.socioFrom = from;
        reader.read(slice, [&](const QSqlDatabase &c) {
            Statement s = membersStatement(slice.sel, issueDates, openOnly, true);
            s.sql += QStringLiteral(" LIMIT :WLIMITE");
            s.params.emplace_back(QStringLiteral(":WLIMITE"), per);
            slice.members = db::rows(c, s.sql, s.params);
            if (slice.members.isEmpty())
                return;
            slice.sel.socioTo = slice.members.constLast().value(0).toInt();
            reads(c, slice);
        });
        if (slice.members.isEmpty())
            break;
        const qsizetype read = slice.members.size();   // `each` takes them over
        each(slice);
        if (read < per || slice.sel.socioTo >= sel.socioTo)
            break;
        from = slice.sel.socioTo + 1;
    }
    reader.finish();
}

// Each row of a read handed to `use`, taken over and freed once used; the stop question asked
// at each. On a stop or a failure the rows left are let go apart.
template <typename F>
void eachTaken(const StopAsked &stop, QVector<QVariantList> &rows, F &&use)
{
    try {
        for (QVariantList &taken : rows) {
            const QVariantList q = std::move(taken);
            askStop(stop);
            use(q);
        }
    } catch (...) {
        letGoApart(rows);
        throw;
    }
}

void documentRows(const QSqlDatabase &db, const StatementSelection &sel, const QDate &today, const StatementRowSink &sink,
                  const StopAsked &stop);
void accountingRows(const QSqlDatabase &db, const StatementSelection &sel, const QDate &today, bool dueDatesOnly,
                    const StatementRowSink &sink, const StopAsked &stop);

// The rows of a statement run through `into` (a sink), gathered; let go apart on a stop or a
// failure.
template <typename F>
QVector<QVariantMap> gathered(F &&into)
{
    QVector<QVariantMap> out;
    try {
        into([&out](QVariantMap &&row) { out.append(std::move(row)); });
    } catch (...) {
        letGoApart(out);
        throw;
    }
    return out;
}

} // namespace

StatementSelection statementDefaults(const QSqlDatabase &db, const QDate &workingDate)
{
    const AccountWindow w = accountWindow(db, workingDate);
    StatementSelection s;
    s.vencFirst = w.first;
    s.vencLast = w.last;
    s.emiFirst = w.first.addDays(-90);
    s.emiLast = workingDate;
    return s;
}

Statement statementMembers(const StatementSelection &sel, bool openOnly)
{
    return membersStatement(sel, true, openOnly, false);
}

void documentStatementInto(const QSqlDatabase &db, const StatementSelection &sel, const QDate &today, const StatementRowSink &sink,
                           const StopAsked &stop)
{
    watched(db, stop, [&] {
        documentRows(db, sel, today, sink, stop);
        return true;
    });
}

void accountingStatementInto(const QSqlDatabase &db, const StatementSelection &sel, const QDate &today, bool dueDatesOnly,
                             const StatementRowSink &sink, const StopAsked &stop)
{
    watched(db, stop, [&] {
        accountingRows(db, sel, today, dueDatesOnly, sink, stop);
        return true;
    });
}

QVector<QVariantMap> accountingStatementRows(const QSqlDatabase &db, const StatementSelection &sel, const QDate &today, bool dueDatesOnly,
                                             const StopAsked &stop)
{
    return gathered([&](const StatementRowSink &sink) { accountingStatementInto(db, sel, today, dueDatesOnly, sink, stop); });
}

namespace {

// The document statement's members of a slice by number, each with his ageing balances; without
// history those whose ageing row owes nothing are left out.
QHash<int, QVariantMap> documentMembers(MemberSlice &slice, bool openOnly, const StopAsked &stop)
{
    QHash<int, QVariantMap> members;
    const QStringList names = memberColumnNames(true);
    eachTaken(stop, slice.members, [&](const QVariantList &values) {
        const NamedRow r{names, values};
        QVariantMap m = particulars(r);
        const bool hasRow = !r.value(QStringLiteral("VCODIGO")).isNull();
        Money4 total;
        for (int i = 0; i < kBucketCount; ++i) {
            const QString c = bucketColumn(bucketAt(i));
            m.insert(c, r.value(c).toDouble());
            total += db::money4(r.value(c));
        }
        const Money4 predat = db::money4(r.value(QStringLiteral("PREDAT")));
        m.insert(QStringLiteral("TOTAL"), total.rounded(Rounding::cents()).toDouble());
        m.insert(QStringLiteral("PREDAT"), predat.toDouble());
        m.insert(QStringLiteral("RESPTOTAL"), (total + predat).rounded(Rounding::cents()).toDouble());
        // Open documents only: nothing owed by the ageing row, nothing to print.
        if (!openOnly || (hasRow && !(total + predat).isZero()))
            members.insert(r.value(QStringLiteral("CODIGO")).toInt(), m);
    });
    return members;
}

// The document statement's columns, read by these names in this order.
const QStringList &documentColumns()
{
    static const QStringList cols = {QStringLiteral("SOCIONRO"), QStringLiteral("TIPDOC"), QStringLiteral("DOCNRO"),
                                     QStringLiteral("OBSERV"), QStringLiteral("DATEMI"), QStringLiteral("DATVENC"),
                                     QStringLiteral("VALDOC"), QStringLiteral("SVALAPAGAR")};
    return cols;
}

// A document's line: the member's particulars, the document and the member's running balance.
QVariantMap documentLine(const QVariantMap &member, const QVariantList &q, const QDate &today, RunningBalance &running)
{
    QVariantMap row = member;
    row.insert(QStringLiteral("SOCIONRO"), q.value(0).toInt());
    row.insert(QStringLiteral("TIPDOC"), q.value(1));
    row.insert(QStringLiteral("DOCNRO"), q.value(2));
    row.insert(QStringLiteral("OBSERV"), q.value(3));
    row.insert(QStringLiteral("DATEMI"), q.value(4).toDate());
    row.insert(QStringLiteral("DATVENC"), q.value(5).toDate());
    row.insert(QStringLiteral("DIAS"), dias(q.value(5), today));
    const NamedRow named{documentColumns(), q};
    row.insert(QStringLiteral("VALDOC"), named.value(QStringLiteral("VALDOC")));
    const Money4 s = db::money4(named.value(QStringLiteral("SVALAPAGAR")));
    row.insert(QStringLiteral("SVALAPAGAR"), s.toDouble());
    row.insert(QStringLiteral("SALDOCC"), running.add(s).toDouble());
    return row;
}

// The documents of a document statement's slice, in the members' order (theirs is by number
// too): each member's lines go out together.
void readDocumentSlice(const QSqlDatabase &c, MemberSlice &slice)
{
    const bool openOnly = !slice.sel.history;
    db::Params p = {{QStringLiteral(":WSOCIO1"), slice.sel.socioFrom}, {QStringLiteral(":WSOCIO2"), slice.sel.socioTo}};
    const QString w = windowWhere(slice.sel, true, openOnly, p);
    slice.documents = db::rows(c,
                               QStringLiteral("SELECT COB.%3 FROM %2 "
                                              "AND %1 ORDER BY COB.SOCIONRO, COB.DATVENC, COB.TIPDOC, COB.DOCNRO")
                                   .arg(w, sliceDocuments(c, slice.sel, openOnly), documentColumns().join(QStringLiteral(", COB."))),
                               p);
}

// One slice of the document statement: its members' documents in their order, each member's
// lines together with his running balance.
void documentSlice(MemberSlice &slice, const QDate &today, const StatementRowSink &sink, const StopAsked &stop)
{
    const bool openOnly = !slice.sel.history;
    QHash<int, QVariantMap> members;
    try {
        members = documentMembers(slice, openOnly, stop);
        RunningBalance running;
        int last = -1;
        eachTaken(stop, slice.documents, [&](const QVariantList &q) {
            const int socio = q.value(0).toInt();
            auto it = members.constFind(socio);
            if (it == members.constEnd())
                return;
            if (socio != last) {
                running = RunningBalance();
                last = socio;
            }
            sink(documentLine(*it, q, today, running));
        });
    } catch (...) {
        letGoApart(members);
        letGoApart(slice.documents);
        throw;
    }
    letGoApart(members);
    letGoApart(slice.documents);
}

void documentRows(const QSqlDatabase &db, const StatementSelection &sel, const QDate &today, const StatementRowSink &sink,
                  const StopAsked &stop)
{
    bySlices(db, sel, true, !sel.history, stop, readDocumentSlice,
             [&](MemberSlice &slice) { documentSlice(slice, today, sink, stop); });
}

// One slice of the accounting statement: its members' documents and receipts gathered by member,
// with their balances brought forward, then each member's lines in date order.
class AccountingSlice {
public:
    AccountingSlice(MemberSlice &slice, const QDate &today, bool dueDatesOnly, const StopAsked &stop)
        : slice_(slice), today_(today), issueDates_(!dueDatesOnly), stop_(stop),
          periodFirst_(issueDates_ ? slice.sel.emiFirst : slice.sel.vencFirst),
          periodLast_(issueDates_ ? slice.sel.emiLast : slice.sel.vencLast)
    {
    }
    // What the slice still holds (after a stop or a failure) is let go apart.
    ~AccountingSlice()
    {
        try {
            letGoApart(lines_);
            letGoApart(priorDebit_);
            letGoApart(priorCredit_);
            letGoApart(slice_.members);
            letGoApart(slice_.documents);
            letGoApart(slice_.prior);
            letGoApart(slice_.receipts);
        } catch (...) {
            // No memory for the worker: what is left goes with the containers.
        }
    }
    AccountingSlice(const AccountingSlice &) = delete;
    AccountingSlice &operator=(const AccountingSlice &) = delete;

    // The slice's reads (given the connection to read from) for a statement by issue and due
    // dates (`issueDates`) or by due dates alone.
    static void read(const QSqlDatabase &c, MemberSlice &slice, bool issueDates)
    {
        const StatementSelection &sel = slice.sel;
        const db::Params range = {{QStringLiteral(":WSOCIO1"), sel.socioFrom}, {QStringLiteral(":WSOCIO2"), sel.socioTo}};
        db::Params p = range;
        QString w = windowWhere(sel, issueDates, false, p);
        slice.documents = db::rows(c,
                                   QStringLiteral("SELECT COB.%3 FROM %2 AND COB.DEBCRE IN ('D', 'C') AND %1")
                                       .arg(w, sliceDocuments(c, sel, false), columns().join(QStringLiteral(", COB."))),
                                   p);
        p = range;
        p.emplace_back(QStringLiteral(":WINICIO"), issueDates ? sel.emiFirst : sel.vencFirst);
        slice.prior = db::rows(c,
                               QStringLiteral("SELECT SOCIONRO, SUM(CASE WHEN DEBCRE = 'D' THEN VALDOC ELSE 0 END), "
                                              "SUM(CASE WHEN DEBCRE = 'C' THEN VALDOC ELSE 0 END) FROM CLB_CLICOBMAS "
                                              "WHERE %2 AND %1 < :WINICIO GROUP BY SOCIONRO")
                                   .arg(issueDates ? QStringLiteral("DATEMI") : QStringLiteral("DATVENC"),
                                        membersIn(sel, QStringLiteral("SOCIONRO"))),
                               p);
        p = range;
        w = windowWhere(sel, issueDates, false, p, QStringLiteral("R"));
        slice.receipts = db::rows(c,
                                  QStringLiteral("SELECT R.SOCIONRO, R.RECIBO, R.DATEMI, R.VALTOT, CASE WHEN EXISTS (SELECT 1 FROM CLB_CLICOBDET D "
                                                 "JOIN CLB_CLICOBMAS COB ON COB.SOCIONRO = D.SOCIONRO AND COB.TIPDOC = D.TIPDOC AND "
                                                 "COB.DOCNRO = D.DOCNRO WHERE D.RECIBONRO = R.RECIBO AND COB.SOCIONRO = R.SOCIONRO AND %1) "
                                                 "THEN 1 ELSE 0 END AS PAGOU FROM CLB_CLICOBREC R WHERE %2 AND %3")
                                      .arg(w, membersIn(sel, QStringLiteral("R.SOCIONRO")), closedReceipt(QStringLiteral("R"))),
                                  p);
    }

    void run(const StatementRowSink &sink)
    {
        takeDocuments();
        takeBroughtForward();
        takeReceipts();
        const QStringList names = memberColumnNames(true);
        eachTaken(stop_, slice_.members, [&](const QVariantList &q) {
            const int socio = q.value(0).toInt();
            auto it = lines_.find(socio);
            if (it == lines_.end())
                return;   // nothing in the period: the member is left out
            memberLines(socio, particulars(NamedRow{names, q}), *it, sink);
            lines_.erase(it);   // freed member by member, between the stop questions
        });
        letGoApart(lines_);   // those of members not listed
        letGoApart(priorDebit_);
        letGoApart(priorCredit_);
    }

private:
    struct Line {
        QDate datemi;
        int kindOrder;   // documents before receipts on the same day
        int docnro;
        QVariantMap row;
    };

    // The columns of the documents read, by these names in this order.
    static const QStringList &columns()
    {
        static const QStringList cols = {QStringLiteral("SOCIONRO"), QStringLiteral("OBSERV"), QStringLiteral("DOCNRO"),
                                         QStringLiteral("DATEMI"),   QStringLiteral("DATVENC"), QStringLiteral("VALDOC"),
                                         QStringLiteral("DEBCRE")};
        return cols;
    }

    // Debit and credit documents of the windows.
    void takeDocuments()
    {
        eachTaken(stop_, slice_.documents, [&](const QVariantList &q) {
            const bool debit = NamedRow{columns(), q}.value(QStringLiteral("DEBCRE")).toString() == QLatin1String("D");
            QVariantMap r;
            r.insert(QStringLiteral("OBSERV"), q.value(1));
            r.insert(QStringLiteral("DOCNRO"), q.value(2));
            r.insert(QStringLiteral("DATEMI"), q.value(3).toDate());
            r.insert(QStringLiteral("DATVENC"), q.value(4).toDate());
            r.insert(QStringLiteral("DIAS"), dias(q.value(4), today_));
            r.insert(QStringLiteral("VALDEB"), debit ? q.value(5).toDouble() : 0.0);
            r.insert(QStringLiteral("VALCRE"), debit ? 0.0 : q.value(5).toDouble());
            r.insert(QStringLiteral("TIPO"), debit ? QStringLiteral("D") : QStringLiteral("C"));
            lines_[q.value(0).toInt()].append({q.value(3).toDate(), 0, q.value(2).toInt(), r});
        });
    }

    // Balance brought forward: the documents before the period ...
    void takeBroughtForward()
    {
        eachTaken(stop_, slice_.prior, [&](const QVariantList &q) {
            priorDebit_[q.value(0).toInt()] = db::money4(q.value(1));
            priorCredit_[q.value(0).toInt()] = db::money4(q.value(2));
        });
    }

    // ... and the receipts: listed when they paid a document of the windows or fall in the
    // period; those dated before the period and not listed lower the balance brought forward.
    void takeReceipts()
    {
        eachTaken(stop_, slice_.receipts, [&](const QVariantList &q) {
            const int socio = q.value(0).toInt();
            const QDate d = q.value(2).toDate();
            const bool listed = q.value(4).toInt() == 1 || (d.isValid() && d >= periodFirst_ && d <= periodLast_);
            const Money4 total = db::money4(q.value(3));
            if (listed) {
                QVariantMap r;
                r.insert(QStringLiteral("OBSERV"), QStringLiteral("Recibo nº %1").arg(q.value(1).toInt()));
                r.insert(QStringLiteral("DOCNRO"), q.value(1));
                r.insert(QStringLiteral("DATEMI"), d);
                r.insert(QStringLiteral("DATVENC"), QVariant());
                r.insert(QStringLiteral("DIAS"), QVariant());
                r.insert(QStringLiteral("VALDEB"), 0.0);
                r.insert(QStringLiteral("VALCRE"), total.toDouble());
                r.insert(QStringLiteral("TIPO"), QStringLiteral("R"));
                lines_[socio].append({d, 1, q.value(1).toInt(), r});
            } else if (d.isValid() && d < periodFirst_) {
                priorCredit_[socio] += total;
            }
        });
    }

    // A member's lines in date order (documents before receipts on a day, then by number), each
    // with his particulars, the running balance from the balance brought forward and his totals.
    void memberLines(int socio, const QVariantMap &member, QVector<Line> &lines, const StatementRowSink &sink)
    {
        std::stable_sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) {
            if (a.datemi != b.datemi)
                return a.datemi < b.datemi;
            if (a.kindOrder != b.kindOrder)
                return a.kindOrder < b.kindOrder;
            return a.docnro < b.docnro;
        });
        const Money4 debit0 = priorDebit_.value(socio), credit0 = priorCredit_.value(socio);
        // The balance of every member account list: brought forward as shown, then each line
        // added to the balance shown before it.
        RunningBalance running;
        const Money4 broughtForward = running.add(debit0 - credit0);
        Money4 totDeb = debit0, totCre = credit0;
        for (const Line &l : lines) {
            totDeb += db::money4(l.row.value(QStringLiteral("VALDEB")));
            totCre += db::money4(l.row.value(QStringLiteral("VALCRE")));
        }
        for (const Line &l : lines) {
            QVariantMap row = member;
            for (auto f = l.row.constBegin(); f != l.row.constEnd(); ++f)
                row.insert(f.key(), f.value());
            const Money4 saldo = running.add(db::money4(row.value(QStringLiteral("VALDEB"))) -
                                             db::money4(row.value(QStringLiteral("VALCRE"))));
            row.insert(QStringLiteral("SOCIONRO"), socio);
            row.insert(QStringLiteral("SALDOCC"), saldo.toDouble());
            row.insert(QStringLiteral("SALDOANT"), broughtForward.toDouble());
            row.insert(QStringLiteral("TOTDEB"), totDeb.rounded(Rounding::cents()).toDouble());
            row.insert(QStringLiteral("TOTCRE"), totCre.rounded(Rounding::cents()).toDouble());
            sink(std::move(row));
        }
    }

    MemberSlice &slice_;
    const QDate today_;
    const bool issueDates_;
    const StopAsked &stop_;
    const QDate periodFirst_, periodLast_;
    QHash<int, QVector<Line>> lines_;
    QHash<int, Money4> priorDebit_, priorCredit_;
};

void accountingRows(const QSqlDatabase &db, const StatementSelection &sel, const QDate &today, bool dueDatesOnly,
                    const StatementRowSink &sink, const StopAsked &stop)
{
    bySlices(
        db, sel, !dueDatesOnly, false, stop, [dueDatesOnly](const QSqlDatabase &c, MemberSlice &slice) { AccountingSlice::read(c, slice, !dueDatesOnly); },
        [&](MemberSlice &slice) { AccountingSlice(slice, today, dueDatesOnly, stop).run(sink); });
}

} // namespace

QVector<QVariantMap> statementPaymentLines(const QSqlDatabase &db, const QVariant &socio, const QVariant &tipdoc, const QVariant &docnro)
{
    QSqlQuery q = db::exec(db, statementPaymentLinesSql(),
                           {{QStringLiteral(":WSOCIONRO"), socio}, {QStringLiteral(":WTIPDOC"), tipdoc}, {QStringLiteral(":WDOCNRO"), docnro}});
    return db::rowMaps(q);
}

QString statementPaymentLinesSql()
{
    return QStringLiteral("SELECT L.CNTDESCRI, D.DOCLIQ, D.DATPAG, D.RECIBONRO, D.VALPAG, D.DETAIL FROM CLB_CLICOBDET D "
                          "JOIN LIQDOCPARAM L ON L.CODIGO = D.TIPDOCLIQ WHERE D.SOCIONRO = :WSOCIONRO AND D.TIPDOC = :WTIPDOC "
                          "AND D.DOCNRO = :WDOCNRO AND D.RECIBONRO > 0 ORDER BY D.DETAIL");
}

} // namespace rz::members::accounts
