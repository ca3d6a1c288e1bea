/*
 * Runs a job over a per-user work table in two steps: rebuildWork clears and refills the user's
 * candidates through fillWork, and confirm lets apply act on them. Both open the transaction here,
 * so the hooks work inside it. hasAnomalies can be asked beforehand, and tickedCount tells how
 * many candidates carry the 'S' tick. The free functions help such jobs with situation codes,
 * observation notes, settling open documents by a credit note and refreshing the ageing figures
 * afterwards.
 */
#include "yearend_job.h"

#include <QSqlQuery>
#include <QVariant>

#include "members/accounts/rules/ageing.h"
#include "members/accounts/rules/documents.h"
#include "members/accounts/rules/rebuild.h"
#include "platform/core/money.h"
#include "platform/core/session.h"

namespace rz::members {

namespace acc = rz::members::accounts;

JobContext JobContext::fromSession()
{
    return {session::UtilActual, session::DataTrabalho};
}

YearEndJob::YearEndJob(const QSqlDatabase &db, const JobContext &ctx) : db_(db), ctx_(ctx) {}

bool YearEndJob::hasAnomalies() const
{
    // An empty query means the job has nothing to check. Otherwise the text is wrapped as a
    // subquery, so it must be a plain SELECT without a closing semicolon.
    const QString sql = anomalySql();
    if (sql.isEmpty())
        return false;
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT 1 FROM (%1) A LIMIT 1").arg(sql), anomalyParams());
    return q.next();
}

// The caller binds :WUTIL; the text returned here still holds the placeholder.
QString YearEndJob::workSql() const
{
    return QStringLiteral("SELECT * FROM %1 WHERE UTIL = :WUTIL ORDER BY %2").arg(workTable(), workKey().join(QStringLiteral(", ")));
}

void YearEndJob::rebuildWork()
{
    // Delete and refill share one transaction, and the commit is reached only if fillWork does not
    // throw. Rows of other users stay, as the delete is by UTIL.
    db::Transaction tx(db_);
    db::exec(db_, QStringLiteral("DELETE FROM %1 WHERE UTIL = :WUTIL").arg(workTable()), {{QStringLiteral(":WUTIL"), ctx_.user}});
    fillWork();
    tx.commit();
}

int YearEndJob::tickedCount() const
{
    return db::scalar(db_, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE UTIL = :WUTIL AND PROCESSA = 'S'").arg(workTable()),
                      {{QStringLiteral(":WUTIL"), ctx_.user}})
        .toInt();
}

YearEndJob::Outcome YearEndJob::confirm()
{
    db::Transaction tx(db_);
    Outcome out = apply();
    tx.commit();
    return out;
}

// ---------------------------------------------------------------------------------------------

MemberParams MemberParams::read(const QSqlDatabase &db)
{
    MemberParams p;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT MAXDIASATRASO, SIT_INACTIVO, SIT_EVENTUAIS, FILHOS_FIMSOCIO_ANOS, EXC_OBSERV1, "
                                              "EXC_OBSERV2 FROM CLB_PARAMTABLES WHERE CODIGO = 1"));
    // Without the parameter row, found is not set here, which lets a caller tell a missing row
    // from columns that are null and read as 0.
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
    return db::scalar(db, QStringLiteral("SELECT CODIGO FROM CLB_SITUACAO WHERE SIGLA = :WSIGLA"), {{QStringLiteral(":WSIGLA"), sigla}})
        .toInt();
}

// Adds the note on a new line unless the text already ends with it: "A" plus "B" gives "A\nB", and
// a second run with "B" changes nothing. The old text is trimmed before the comparison, so a note
// ending in a blank would never match.
QString appendNote(const QString &existing, const QString &note)
{
    const QString before = existing.trimmed();
    if (before.isEmpty())
        return note;
    if (before.endsWith(note))
        return before;
    return before + QLatin1Char('\n') + note;
}

QStringList appendNoteLines(const QStringList &existing, const QStringList &note, int width)
{
    QStringList lines;
    for (const QString &l : existing)
        lines << l.trimmed();
    // Free lines are counted after the last filled one: {"A", "", "B", ""} gives used = 3 and one
    // free line. The gap stays empty.
    int used = 0;
    for (int i = 0; i < lines.size(); ++i)
        if (!lines[i].isEmpty())
            used = i + 1;
    const int free = int(lines.size()) - used;
    if (free <= 0 || note.isEmpty())
        return lines;
    if (note.size() <= free) {
        for (int i = 0; i < note.size(); ++i)
            lines[used + i] = note[i].left(width);
        return lines;
    }
    // Fewer free lines than the note has: the note's text runs on over the free ones.
    QString text = note.join(QLatin1Char(' ')).simplified();
    // With width 8 and one free line, "one", "two", "three" become "one two"; the rest has no line
    // left and is dropped.
    for (int i = used; i < lines.size() && !text.isEmpty(); ++i) {
        lines[i] = text.left(width).trimmed();
        text = text.mid(width).trimmed();
    }
    return lines;
}

int settleWithCreditNote(const QSqlDatabase &db, int socio, const QDate &workingDate, const QString &observ, const QDate &dueBy,
                         double *amountOut)
{
    if (amountOut)
        *amountOut = 0;
    acc::Accounts accounts(db, workingDate);
    // Open amounts from the payment lines as they stand now, in this transaction.
    accounts.rebuild(socio);
    db::Params p = {{QStringLiteral(":WSOCIONRO"), socio}};
    QString due;
    // Without a valid dueBy the open documents are taken whatever their due date.
    if (dueBy.isValid()) {
        due = QStringLiteral(" AND DATVENC <= :WDATA");
        p.emplace_back(QStringLiteral(":WDATA"), dueBy);
    }
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT TIPDOC, DOCNRO, SVALAPAGAR FROM CLB_CLICOBMAS WHERE SOCIONRO = :WSOCIONRO AND TOTPAG = 'N'%1 "
                                          "ORDER BY DATVENC, TIPDOC, DOCNRO%2")
                               .arg(due, db::dialect::forUpdate(db)),
                           p);
    QList<acc::DocumentKey> docs;
    Money4 total;
    while (q.next()) {
        docs << acc::DocumentKey{socio, q.value(0).toString(), q.value(1).toInt()};
        total += Money4::fromDouble(q.value(2).toDouble());
    }
    const double amount = RoundValor(total.toDouble());
    // With nothing to settle no note is written, and amountOut stays 0.
    if (docs.isEmpty() || amount <= 0)
        return 0;
    if (amountOut)
        *amountOut = amount;
    acc::NewDocument note;
    note.socio = socio;
    note.kind = acc::Kind::NotaCredito;
    note.datemi = workingDate;
    note.datvenc = workingDate;
    note.valdoc = amount;
    note.observ = observ;
    note.printe = QStringLiteral("N");
    note.year = workingDate.year();
    // The note gets the same documents whose open amounts made up its value.
    return accounts.addCreditNote(note, docs);
}

void refreshAgeing(const QSqlDatabase &db, const QDate &workingDate, const QList<int> &members)
{
    if (members.isEmpty())
        return;
    // The ageing rows are made before the batch, which takes no member list and so runs once for
    // the whole call.
    for (int socio : members)
        acc::ensureAgeingRow(db, socio);
    acc::actualSaldos(db, workingDate);
    // A document settled by a credit note, and the note itself, count as paid once even without
    // payment lines; the batch counts only the lines.
    for (int socio : members)
        db::exec(db,
                 QStringLiteral("UPDATE CLB_CLICOBMAS SET NROPAG = 1 WHERE SOCIONRO = :WSOCIONRO AND NROPAG = 0 "
                                "AND (COALESCE(NOTACRED, 0) <> 0 OR TIPDOC = :WNOTA)"),
                 {{QStringLiteral(":WSOCIONRO"), socio}, {QStringLiteral(":WNOTA"), acc::kindText(acc::Kind::NotaCredito)}});
}

} // namespace rz::members
