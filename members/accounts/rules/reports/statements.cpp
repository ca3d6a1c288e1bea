#include "statements.h"

#include <QHash>
#include <QSqlQuery>
#include <algorithm>
#include <exception>
#include <tuple>

#include "members/accounts/rules/ageing/ageing.h"
#include "members/accounts/rules/documents/numbering.h"
#include "consultation.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"
#include "platform/core/statement_watch.h"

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

// What a run holds let go a piece at a time, the stop question asked (the screen's turn) as it
// goes: freed together, hundreds of thousands of rows would hold the screen for a second or more.
template <typename T>
void letGo(const StopAsked &stop, QVector<T> &v)
{
    while (!v.isEmpty()) {
        v.removeLast();
        if ((v.size() & 255) == 0)
            (void)stopAsked(stop);
    }
}
template <typename K, typename V>
void letGo(const StopAsked &stop, QHash<K, V> &h)
{
    // Erased in their order (each time from the first would walk the emptied buckets again).
    for (auto it = h.begin(); it != h.end();) {
        it = h.erase(it);
        if ((h.size() & 255) == 0)
            (void)stopAsked(stop);
    }
}

// On a stop (or any failure) while rows are read, lets go of what the run holds a piece at a time
// with the screen's turns.
template <typename... C>
class DropOnStop {
public:
    explicit DropOnStop(const StopAsked &stop, C &...held) : stop_(stop), held_(held...), failing_(std::uncaught_exceptions()) {}
    ~DropOnStop()
    {
        if (std::uncaught_exceptions() <= failing_)
            return;
        try {
            std::apply([this](auto &...c) { (letGo(stop_, c), ...); }, held_);
        } catch (...) {
            // The run is failing already: what is left goes with the containers.
        }
    }
    DropOnStop(const DropOnStop &) = delete;
    DropOnStop &operator=(const DropOnStop &) = delete;

private:
    const StopAsked &stop_;
    std::tuple<C &...> held_;
    int failing_;
};

void documentRows(const QSqlDatabase &db, const StatementSelection &sel, const QDate &today, const StatementRowSink &sink,
                  const StopAsked &stop);
void accountingRows(const QSqlDatabase &db, const StatementSelection &sel, const QDate &today, bool dueDatesOnly,
                    const StatementRowSink &sink, const StopAsked &stop);

// The rows of a statement run through `into` (a sink), gathered.
template <typename F>
QVector<QVariantMap> gathered(const StopAsked &stop, F &&into)
{
    QVector<QVariantMap> out;
    DropOnStop drop(stop, out);
    into([&out](QVariantMap &&row) { out.append(std::move(row)); });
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

QVector<QVariantMap> documentStatementRows(const QSqlDatabase &db, const StatementSelection &sel, const QDate &today, const StopAsked &stop)
{
    return gathered(stop, [&](const StatementRowSink &sink) { documentStatementInto(db, sel, today, sink, stop); });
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
    return gathered(stop, [&](const StatementRowSink &sink) { accountingStatementInto(db, sel, today, dueDatesOnly, sink, stop); });
}

namespace {

void documentRows(const QSqlDatabase &db, const StatementSelection &sel, const QDate &today, const StatementRowSink &sink,
                  const StopAsked &stop)
{
    const bool openOnly = !sel.history;
    QHash<int, QVariantMap> members;
    DropOnStop dropMembers(stop, members);
    {
        const Statement s = membersStatement(sel, true, openOnly, true);
        const QStringList names = memberColumnNames(true);
        for (const QVariantList &values : db::rows(db, s.sql, s.params)) {
            askStop(stop);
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
            if (openOnly && (!hasRow || (total + predat).isZero()))
                continue;
            members.insert(r.value(QStringLiteral("CODIGO")).toInt(), m);
        }
    }
    if (members.isEmpty())
        return;

    db::Params p = {{QStringLiteral(":WSOCIO1"), sel.socioFrom}, {QStringLiteral(":WSOCIO2"), sel.socioTo}};
    const QString w = windowWhere(sel, true, openOnly, p);
    // Read by these names (the statement's columns, in this order).
    static const QStringList cols = {QStringLiteral("SOCIONRO"), QStringLiteral("TIPDOC"), QStringLiteral("DOCNRO"),
                                     QStringLiteral("OBSERV"), QStringLiteral("DATEMI"), QStringLiteral("DATVENC"),
                                     QStringLiteral("VALDOC"), QStringLiteral("SVALAPAGAR")};
    // In the members' order (theirs is by number too): each member's lines go out together.
    QVector<QVariantList> read = db::rows(db,
                           QStringLiteral("SELECT COB.%3 FROM CLB_CLICOBMAS COB WHERE %2 "
                                          "AND %1 ORDER BY COB.SOCIONRO, COB.DATVENC, COB.TIPDOC, COB.DOCNRO")
                               .arg(w, membersIn(sel, QStringLiteral("COB.SOCIONRO")), cols.join(QStringLiteral(", COB."))),
                           p);
    DropOnStop dropRead(stop, read);
    RunningBalance running;
    int last = -1;
    for (QVariantList &taken : read) {
        const QVariantList q = std::move(taken);   // each row freed once used
        askStop(stop);
        const int socio = q.value(0).toInt();
        auto it = members.constFind(socio);
        if (it == members.constEnd())
            continue;
        QVariantMap row = *it;
        row.insert(QStringLiteral("SOCIONRO"), socio);
        row.insert(QStringLiteral("TIPDOC"), q.value(1));
        row.insert(QStringLiteral("DOCNRO"), q.value(2));
        row.insert(QStringLiteral("OBSERV"), q.value(3));
        row.insert(QStringLiteral("DATEMI"), q.value(4).toDate());
        row.insert(QStringLiteral("DATVENC"), q.value(5).toDate());
        row.insert(QStringLiteral("DIAS"), dias(q.value(5), today));
        const NamedRow named{cols, q};
        row.insert(QStringLiteral("VALDOC"), named.value(QStringLiteral("VALDOC")));
        const Money4 s = db::money4(named.value(QStringLiteral("SVALAPAGAR")));
        row.insert(QStringLiteral("SVALAPAGAR"), s.toDouble());
        if (socio != last) {
            running = RunningBalance();
            last = socio;
        }
        row.insert(QStringLiteral("SALDOCC"), running.add(s).toDouble());
        sink(std::move(row));
    }
    letGo(stop, read);
    letGo(stop, members);
}

void accountingRows(const QSqlDatabase &db, const StatementSelection &sel, const QDate &today, bool dueDatesOnly,
                    const StatementRowSink &sink, const StopAsked &stop)
{
    const bool issueDates = !dueDatesOnly;
    const QDate periodFirst = issueDates ? sel.emiFirst : sel.vencFirst;
    const QDate periodLast = issueDates ? sel.emiLast : sel.vencLast;

    QHash<int, QVariantMap> members;
    QVector<int> order;
    {
        const Statement s = membersStatement(sel, issueDates, false, true);
        const QStringList names = memberColumnNames(true);
        for (const QVariantList &q : db::rows(db, s.sql, s.params)) {
            askStop(stop);
            const int codigo = q.value(0).toInt();
            members.insert(codigo, particulars(NamedRow{names, q}));
            order << codigo;
        }
    }

    struct Line {
        QDate datemi;
        int kindOrder;   // documents before receipts on the same day
        int docnro;
        QVariantMap row;
    };
    QHash<int, QVector<Line>> lines;
    QHash<int, Money4> priorDebit, priorCredit;
    DropOnStop drop(stop, members, lines, priorDebit, priorCredit);
    const db::Params range = {{QStringLiteral(":WSOCIO1"), sel.socioFrom}, {QStringLiteral(":WSOCIO2"), sel.socioTo}};

    // Debit and credit documents of the windows.
    {
        db::Params p = range;
        const QString w = windowWhere(sel, issueDates, false, p);
        static const QStringList cols = {QStringLiteral("SOCIONRO"), QStringLiteral("OBSERV"), QStringLiteral("DOCNRO"),
                                         QStringLiteral("DATEMI"),   QStringLiteral("DATVENC"), QStringLiteral("VALDOC"),
                                         QStringLiteral("DEBCRE")};
        QVector<QVariantList> read = db::rows(db,
                               QStringLiteral("SELECT COB.%3 FROM CLB_CLICOBMAS COB WHERE %2 AND "
                                              "COB.DEBCRE IN ('D', 'C') AND %1")
                                   .arg(w, membersIn(sel, QStringLiteral("COB.SOCIONRO")), cols.join(QStringLiteral(", COB."))),
                               p);
        DropOnStop dropRead(stop, read);
        for (QVariantList &taken : read) {
            const QVariantList q = std::move(taken);   // each row freed once used
            askStop(stop);
            const bool debit = NamedRow{cols, q}.value(QStringLiteral("DEBCRE")).toString() == QLatin1String("D");
            QVariantMap r;
            r.insert(QStringLiteral("OBSERV"), q.value(1));
            r.insert(QStringLiteral("DOCNRO"), q.value(2));
            r.insert(QStringLiteral("DATEMI"), q.value(3).toDate());
            r.insert(QStringLiteral("DATVENC"), q.value(4).toDate());
            r.insert(QStringLiteral("DIAS"), dias(q.value(4), today));
            r.insert(QStringLiteral("VALDEB"), debit ? q.value(5).toDouble() : 0.0);
            r.insert(QStringLiteral("VALCRE"), debit ? 0.0 : q.value(5).toDouble());
            r.insert(QStringLiteral("TIPO"), debit ? QStringLiteral("D") : QStringLiteral("C"));
            lines[q.value(0).toInt()].append({q.value(3).toDate(), 0, q.value(2).toInt(), r});
        }
    }

    // Balance brought forward: documents before the period ...
    {
        db::Params p = range;
        p.emplace_back(QStringLiteral(":WINICIO"), periodFirst);
        QVector<QVariantList> read = db::rows(db,
                               QStringLiteral("SELECT SOCIONRO, SUM(CASE WHEN DEBCRE = 'D' THEN VALDOC ELSE 0 END), "
                                              "SUM(CASE WHEN DEBCRE = 'C' THEN VALDOC ELSE 0 END) FROM CLB_CLICOBMAS "
                                              "WHERE %2 AND %1 < :WINICIO GROUP BY SOCIONRO")
                                   .arg(issueDates ? QStringLiteral("DATEMI") : QStringLiteral("DATVENC"),
                                        membersIn(sel, QStringLiteral("SOCIONRO"))),
                               p);
        DropOnStop dropRead(stop, read);
        for (QVariantList &taken : read) {
            const QVariantList q = std::move(taken);   // each row freed once used
            askStop(stop);
            priorDebit[q.value(0).toInt()] = db::money4(q.value(1));
            priorCredit[q.value(0).toInt()] = db::money4(q.value(2));
        }
    }
    // ... and the receipts: listed when they paid a document of the windows or fall in the
    // period; those dated before the period and not listed lower the balance brought forward.
    {
        db::Params p = range;
        const QString w = windowWhere(sel, issueDates, false, p, QStringLiteral("R"));
        QVector<QVariantList> read = db::rows(db,
                               QStringLiteral("SELECT R.SOCIONRO, R.RECIBO, R.DATEMI, R.VALTOT, CASE WHEN EXISTS (SELECT 1 FROM CLB_CLICOBDET D "
                                              "JOIN CLB_CLICOBMAS COB ON COB.SOCIONRO = D.SOCIONRO AND COB.TIPDOC = D.TIPDOC AND "
                                              "COB.DOCNRO = D.DOCNRO WHERE D.RECIBONRO = R.RECIBO AND COB.SOCIONRO = R.SOCIONRO AND %1) "
                                              "THEN 1 ELSE 0 END AS PAGOU FROM CLB_CLICOBREC R WHERE %2 AND %3")
                                   .arg(w, membersIn(sel, QStringLiteral("R.SOCIONRO")), closedReceipt(QStringLiteral("R"))),
                               p);
        DropOnStop dropRead(stop, read);
        for (QVariantList &taken : read) {
            const QVariantList q = std::move(taken);   // each row freed once used
            askStop(stop);
            const int socio = q.value(0).toInt();
            const QDate d = q.value(2).toDate();
            const bool listed = q.value(4).toInt() == 1 || (d.isValid() && d >= periodFirst && d <= periodLast);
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
                lines[socio].append({d, 1, q.value(1).toInt(), r});
            } else if (d.isValid() && d < periodFirst) {
                priorCredit[socio] += total;
            }
        }
    }

    for (int socio : order) {
        askStop(stop);
        auto it = lines.find(socio);
        if (it == lines.end() || it->isEmpty())
            continue;   // nothing in the period: the member is left out
        std::stable_sort(it->begin(), it->end(), [](const Line &a, const Line &b) {
            if (a.datemi != b.datemi)
                return a.datemi < b.datemi;
            if (a.kindOrder != b.kindOrder)
                return a.kindOrder < b.kindOrder;
            return a.docnro < b.docnro;
        });
        const Money4 debit0 = priorDebit.value(socio), credit0 = priorCredit.value(socio);
        // The balance of every member account list: brought forward as shown, then each line
        // added to the balance shown before it.
        RunningBalance running;
        const Money4 broughtForward = running.add(debit0 - credit0);
        Money4 totDeb = debit0, totCre = credit0;
        for (const Line &l : *it) {
            const Money4 d = db::money4(l.row.value(QStringLiteral("VALDEB")));
            const Money4 c = db::money4(l.row.value(QStringLiteral("VALCRE")));
            totDeb += d;
            totCre += c;
        }
        const QVariantMap &m = members.value(socio);
        for (const Line &l : *it) {
            QVariantMap row = m;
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
        lines.erase(it);   // freed member by member, between the stop questions
    }
    letGo(stop, members);
    letGo(stop, priorDebit);
    letGo(stop, priorCredit);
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
