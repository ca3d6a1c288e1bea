/*
 * Runs the cycle shared by the member jobs and gives them helpers for notes, situations and
 * accounts. A job supplies its table, keys, queries and steps through virtual methods, while the
 * code here composes the common statements and sets the transaction bounds. The settling functions
 * open no transaction of their own: they lock the member's open documents and post against them,
 * so the caller's transaction must span both. Both reach their decision from the same net amount,
 * and they rebuild the account before reading it.
 */
#include "yearend_job.h"

#include <QSqlQuery>
#include <QVariant>

#include "members/accounts/rules/ageing/ageing.h"
#include "members/accounts/rules/documents/documents.h"
#include "members/accounts/rules/ageing/rebuild.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"
#include "platform/core/session.h"

namespace rz::members {

namespace acc = rz::members::accounts;

// The values are copied, so a job keeps the user and working date it was created with even if the
// session's change later.
JobContext JobContext::fromSession()
{
    return {session::UtilActual, session::DataTrabalho};
}

YearEndJob::YearEndJob(const QSqlDatabase &db, const JobContext &ctx) : db_(db), ctx_(ctx) {}

bool YearEndJob::hasAnomalies() const
{
    const QString sql = anomalySql();
    if (sql.isEmpty())
        return false;
    // The job's query becomes a derived table, so it must be a single SELECT without a closing
    // semicolon. One row is enough for the answer.
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT 1 FROM (%1) A LIMIT 1").arg(sql), anomalyParams());
    return q.next();
}

QString YearEndJob::workSql() const
{
    // For ReactivationJob this reads SELECT * FROM WORK_DTLIMITE WHERE UTIL = :WUTIL ORDER BY
    // SOCIONRO. The user is left for the caller to bind.
    return QStringLiteral("SELECT * FROM %1 WHERE UTIL = :WUTIL ORDER BY %2").arg(workTable(), workKey().join(QStringLiteral(", ")));
}

void YearEndJob::rebuildWork()
{
    db::Transaction tx(db_);
    // Rows are removed by user alone, so the user's earlier unticking is lost. Jobs that name the
    // same work table, as OccasionalJob and ReactivationJob do, replace each other's list for that
    // user.
    db::exec(db_, QStringLiteral("DELETE FROM %1 WHERE UTIL = :WUTIL").arg(workTable()), {{QStringLiteral(":WUTIL"), ctx_.user}});
    fillWork();
    tx.commit();
}

int YearEndJob::tickedCount() const
{
    // Counts ticks and not qualifying members, so the number can be higher than what confirm()
    // reports as processed.
    return db::scalar(db_, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE UTIL = :WUTIL AND PROCESSA = 'S'").arg(workTable()),
                      {{QStringLiteral(":WUTIL"), ctx_.user}})
        .toInt();
}

YearEndJob::Outcome YearEndJob::confirm()
{
    db::Transaction tx(db_);
    // An exception from the job leaves before the commit, so apply() and the functions it calls
    // must not commit on their own.
    Outcome out = apply();
    tx.commit();
    return out;
}

// ---------------------------------------------------------------------------------------------

JobParams JobParams::read(const QSqlDatabase &db)
{
    JobParams p;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT MAXDIASATRASO, SIT_INACTIVO, SIT_EVENTUAIS, FILHOS_FIMSOCIO_ANOS, EXC_OBSERV1, "
                                              "EXC_OBSERV2 FROM CLB_PARAMTABLES WHERE CODIGO = 1"));
    // Without the row the defaults are returned with `found` false; callers must test it, because
    // the zeros look like real settings.
    if (!q.next())
        return p;
    p.found = true;
    p.maxDiasAtraso = q.value(0).toInt();
    p.sitInactivo = q.value(1).toInt();
    p.sitEventuais = q.value(2).toInt();
    p.filhosFimSocioAnos = q.value(3).toInt();
    p.excObserv1 = q.value(4).toString().trimmed();
    p.excObserv2 = q.value(5).toString().trimmed();
    return p;
}

QString situationSigla(const QSqlDatabase &db, int codigo)
{
    return db::scalar(db, QStringLiteral("SELECT SIGLA FROM CLB_SITUACAO WHERE CODIGO = :WCODIGO"), {{QStringLiteral(":WCODIGO"), codigo}})
        .toString()
        .trimmed();
}

int situationCode(const QSqlDatabase &db, const QString &sigla)
{
    // Unknown letters give 0, as the missing value converts to that.
    return db::scalar(db, QStringLiteral("SELECT CODIGO FROM CLB_SITUACAO WHERE SIGLA = :WSIGLA"), {{QStringLiteral(":WSIGLA"), sigla}})
        .toInt();
}

QString appendNote(const QString &existing, const QString &note)
{
    const QString before = existing.trimmed();
    if (before.isEmpty())
        return note;
    // Keeps a repeated run from adding the same note twice, but looks only at the end of the text:
    // a note followed by a later one is added again. An empty note also ends here.
    if (before.endsWith(note))
        return before;
    return before + QLatin1Char('\n') + note;
}

QStringList appendNoteLines(const QStringList &existing, const QStringList &note, int width)
{
    QStringList lines;
    for (const QString &l : existing)
        lines << l.trimmed();
    // Finds the last line in use, not the first empty one, so the note never lands in a gap before
    // older text. For "", "x", "" the result is 2 and only the third line is free.
    int used = 0;
    for (int i = 0; i < lines.size(); ++i)
        if (!lines[i].isEmpty())
            used = i + 1;
    const int free = int(lines.size()) - used;
    // With no free line the note is dropped and the earlier lines come back trimmed.
    if (free <= 0 || note.isEmpty())
        return lines;
    if (note.size() <= free) {
        for (int i = 0; i < note.size(); ++i)
            lines[used + i] = note[i].left(width);
        return lines;
    }
    // Fewer free lines than the note has: the note's text runs on over the free ones.
    QString text = note.join(QLatin1Char(' ')).simplified();
    // Text beyond the last free line is lost: 120 characters over two free lines of 50 keep at
    // most 100.
    for (int i = used; i < lines.size() && !text.isEmpty(); ++i) {
        lines[i] = text.left(width).trimmed();
        text = text.mid(width).trimmed();
    }
    return lines;
}

namespace {

struct OpenItem {
    acc::DocumentKey key;
    Money4 open;   // signed: credits below 0
};

// The member's open documents (due on or before `dueBy` when valid), locked, with their open
// amounts from the payment lines as they stand now, in the caller's transaction.
QList<OpenItem> openDocuments(const QSqlDatabase &db, int socio, const QDate &workingDate, const QDate &dueBy)
{
    // The rebuild comes first because the query below filters on TOTPAG and reads SVALAPAGAR.
    acc::Accounts(db, workingDate).rebuild(socio);
    db::Params p = {{QStringLiteral(":WSOCIONRO"), socio}};
    QString due;
    if (dueBy.isValid()) {
        due = QStringLiteral(" AND DATVENC <= :WDATA");
        p.emplace_back(QStringLiteral(":WDATA"), dueBy);
    }
    // The order by due date is what lets closeAgainstEachOther() take the first credit note it
    // meets as the earliest.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT TIPDOC, DOCNRO, SVALAPAGAR FROM CLB_CLICOBMAS WHERE SOCIONRO = :WSOCIONRO AND TOTPAG = 'N'%1 "
                                          "ORDER BY DATVENC, TIPDOC, DOCNRO%2")
                               .arg(due, db::dialect::forUpdate(db)),
                           p);
    QList<OpenItem> docs;
    while (q.next())
        docs << OpenItem{{socio, q.value(0).toString(), q.value(1).toInt()}, db::money4(q.value(2))};
    return docs;
}

Money4 netOf(const QList<OpenItem> &docs)
{
    Money4 total;
    for (const OpenItem &d : docs)
        total += d.open;
    // Only the total is rounded: two amounts of 0.0040 make 0.01, while rounding each one first
    // would make 0.00.
    return total.rounded(Rounding::cents());
}

// Documents that net to zero closed against each other: the earliest credit note among them
// settles the others (they name it in NOTACRED, as a note's settled documents do) and is closed
// with them; deleting that note reopens them. Returns its number, 0 when there is none.
int closeAgainstEachOther(const QSqlDatabase &db, int socio, const QDate &workingDate, const QList<OpenItem> &docs)
{
    const QString noteKind = acc::kindText(acc::Kind::NotaCredito);
    int note = 0;
    for (const OpenItem &d : docs)
        if (d.key.tipdoc == noteKind && d.open < Money4()) {
            note = d.key.docnro;
            break;
        }
    // Amounts can net to zero without a credit note among them; there is then nothing to link the
    // documents to, and they stay open.
    if (!note)
        return 0;
    for (const OpenItem &d : docs) {
        const db::Params key = {{QStringLiteral(":WSOCIONRO"), socio}, {QStringLiteral(":WTIPDOC"), d.key.tipdoc},
                                {QStringLiteral(":WDOCNRO"), d.key.docnro}, {QStringLiteral(":WNOTA"), note}};
        // The note is closed directly and the other documents point to it through NOTACRED. The
        // extra DOCNRO condition selects nothing different; with it both statements use all four
        // parameters of `key`. For the others NROPAG becomes at least 1: NULL or 0 turns into 1,
        // and 3 stays 3.
        if (d.key.tipdoc == noteKind && d.key.docnro == note)
            db::exec(db,
                     QStringLiteral("UPDATE CLB_CLICOBMAS SET TOTPAG = 'S', VALAPAGAR = 0, SVALAPAGAR = 0 WHERE SOCIONRO = :WSOCIONRO "
                                    "AND TIPDOC = :WTIPDOC AND DOCNRO = :WDOCNRO AND DOCNRO = :WNOTA"),
                     key);
        else
            db::exec(db,
                     QStringLiteral("UPDATE CLB_CLICOBMAS SET TOTPAG = 'S', NOTACRED = :WNOTA, NROPAG = CASE WHEN NROPAG > 1 THEN NROPAG "
                                    "ELSE 1 END WHERE SOCIONRO = :WSOCIONRO AND TIPDOC = :WTIPDOC AND DOCNRO = :WDOCNRO"),
                     key);
    }
    // The second UPDATE does not set the open amounts of the linked documents, so the account is
    // rebuilt once the links are in place.
    acc::Accounts(db, workingDate).rebuild(socio);
    return note;
}

} // namespace

int settleWithCreditNote(const QSqlDatabase &db, int socio, const QDate &workingDate, const QString &observ, const QDate &dueBy,
                         Money4 *amountOut)
{
    // Cleared first, so each return without a new note leaves the amount at zero.
    if (amountOut)
        *amountOut = Money4();
    const QList<OpenItem> docs = openDocuments(db, socio, workingDate, dueBy);
    const Money4 net = netOf(docs);
    if (docs.isEmpty() || net < Money4())
        return 0;
    // Returns 0 even when documents were closed here, since no new note was written;
    // closeIfNetZero() is the call that reports the note used.
    if (net.isZero()) {
        closeAgainstEachOther(db, socio, workingDate, docs);
        return 0;
    }
    if (amountOut)
        *amountOut = net;
    // Open credits are included, because the net already counts them: dues of 30.00 and 20.00 with
    // a credit of -10.00 give one note of 40.00 that settles all three.
    QList<acc::DocumentKey> keys;
    for (const OpenItem &d : docs)
        keys << d.key;
    acc::NewDocument note;
    note.socio = socio;
    note.kind = acc::Kind::NotaCredito;
    note.datemi = workingDate;
    note.datvenc = workingDate;
    note.valdoc = net;
    note.observ = observ;
    note.printe = QStringLiteral("N");
    note.year = workingDate.year();
    return acc::Accounts(db, workingDate).addCreditNote(note, keys);
}

int closeIfNetZero(const QSqlDatabase &db, int socio, const QDate &workingDate, const QDate &dueBy)
{
    const QList<OpenItem> docs = openDocuments(db, socio, workingDate, dueBy);
    // Any other net, in either direction, leaves the documents as they are.
    if (docs.isEmpty() || !netOf(docs).isZero())
        return 0;
    return closeAgainstEachOther(db, socio, workingDate, docs);
}

void refreshAgeing(const QSqlDatabase &db, const QDate &workingDate, const QList<int> &members)
{
    // Only the members the job posted to: the other members' documents and rows are not touched.
    QList<int> done;
    for (int socio : members) {
        // A member listed more than once is refreshed only the first time.
        if (done.contains(socio))
            continue;
        done << socio;
        acc::actualSaldosMember(db, workingDate, socio);
    }
}

} // namespace rz::members
