/*
 * Moves suspended family rows from "SP" to "SC", either because the term was reached with nothing
 * overdue or because overdue documents exist. candidates() holds the rule for who qualifies, and
 * counting, filling the work table and applying all go through it. apply() runs it afresh, keeps
 * the members the user left ticked, and for each one updates the family rows, writes a log row
 * and, where money is owed, replaces reduced dues. The candidate's dates and amount are read
 * before those updates overwrite them, and the later steps depend on that. The work happens in the
 * transaction opened by the base class.
 */
#include "reactivation_job.h"

#include <QSqlQuery>
#include <QVariant>

#include "members/accounts/rules/documents/documents.h"
#include "platform/core/money.h"
#include "platform/core/amounts.h"
#include "platform/core/dates.h"
#include "platform/core/sql_values.h"

namespace rz::members {

namespace acc = rz::members::accounts;

namespace {
// A null that still carries the QDate type, so a missing limit is bound as a null date and not as
// an untyped value.
QVariant nullDate()
{
    return QVariant(QMetaType::fromType<QDate>());
}

// Two columns of family rows A and B differ (a missing value differs from any value).
QString differ(const QString &col)
{
    // A plain <> gives NULL when either side is NULL, and the row would then drop out of the
    // WHERE; the two IS NULL branches catch that case. Two missing values count as equal.
    return QStringLiteral("(A.%1 <> B.%1 OR (A.%1 IS NULL AND B.%1 IS NOT NULL) OR (A.%1 IS NOT NULL AND B.%1 IS NULL))").arg(col);
}
} // namespace

// A NULL percentage reads as 0, which cautions() and apply() both take to mean that no reduction
// is defined.
int ReactivationJob::percSuspensao() const
{
    return db::scalar(db_, QStringLiteral("SELECT PERC_SUSPENSAO FROM CLB_QUOTAS WHERE CODIGO = 1")).toInt();
}

QString ReactivationJob::checkParameters()
{
    if (!JobParams::read(db_).found)
        return tr("Parâmetros Gerais Inexistentes ...");
    // Selecting the constant 1 tests for the row itself: a row whose columns are NULL still
    // passes, and only a missing row gives an invalid value.
    if (!db::scalar(db_, QStringLiteral("SELECT 1 FROM CLB_QUOTAS WHERE CODIGO = 1")).isValid())
        return tr("Parâmetros de Quotas Inexistentes ...");
    return {};
}

QStringList ReactivationJob::cautions()
{
    // A percentage of 0 warns but does not block. The members are still reactivated, and apply()
    // then leaves their dues as they are.
    if (percSuspensao() != 0)
        return {};
    return {tr("PERCENTAGEM DE REDUÇÃO DE QUOTA PARA SÓCIOS SUSPENSOS NÃO ESTÁ DEFINIDA ..."),
            tr("CASO SE VERIFIQUEM VALORES EM ATRASO, AS NOVAS QUOTAS SERÃO PROCESSADAS COM O MESMO VALOR ...")};
}

// Four queries joined by UNION, so a row caught by several of them is listed once. The first two
// list the member's own suspended row when another active family row has a different situation
// date or limit: with a limit of 31 March on the own row and 30 April on another, the own row
// appears. The third lists suspended rows without a limit, the fourth active rows without a
// situation.
QString ReactivationJob::anomalySql() const
{
    // The branches of a UNION need the same columns, so they share this list; it includes the
    // three columns that anomalyKey() names.
    const QString cols = QStringLiteral("A.CODIGO, A.NOME, A.TIPO, A.DETAIL, A.SITUACAO, A.DATASIT, A.SIT_DTLIMITE");
    const QString own = QStringLiteral("A.TIPO = 'S' AND A.DETAIL = 1 AND A.SITUACAO = 'SP' AND A.ACTIVO = 'S'");
    const QString other = QStringLiteral("B.CODIGO = A.CODIGO AND B.ACTIVO = 'S' AND NOT (B.TIPO = A.TIPO AND B.DETAIL = A.DETAIL)");
    return QStringLiteral("SELECT %1 FROM CLB_SOCIOSDET A WHERE %2 AND EXISTS (SELECT 1 FROM CLB_SOCIOSDET B WHERE %3 AND %4) "
                          "UNION SELECT %1 FROM CLB_SOCIOSDET A WHERE %2 AND EXISTS (SELECT 1 FROM CLB_SOCIOSDET B WHERE %3 AND %5) "
                          "UNION SELECT %1 FROM CLB_SOCIOSDET A WHERE A.ACTIVO = 'S' AND A.SITUACAO = 'SP' AND A.SIT_DTLIMITE IS NULL "
                          "UNION SELECT %1 FROM CLB_SOCIOSDET A WHERE A.ACTIVO = 'S' AND (A.SITUACAO IS NULL OR A.SITUACAO = '') "
                          "ORDER BY CODIGO, TIPO, DETAIL")
        .arg(cols, own, other, differ(QStringLiteral("DATASIT")), differ(QStringLiteral("SIT_DTLIMITE")));
}

// Active members with active family rows in "SP": listed when they owe overdue documents
// (whatever the term), or when the term is reached and they owe nothing overdue.
QList<ReactivationJob::Candidate> ReactivationJob::candidates() const
{
    QList<Candidate> out;
    // The overdue amount comes from a subquery because a join would repeat each document for every
    // suspended family row: with three such rows, 20.00 overdue would be summed as 60.00. The
    // comparison with the working date is strict, so a document due on that very day is not
    // overdue yet. The member takes the latest limit and the earliest situation date of the
    // suspended rows.
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT S.CODIGO, S.NOMESOCIO, S.CATEGORIA, S.DATAADMISSAO, MAX(D.SIT_DTLIMITE) AS LIMITE, "
                                          "MIN(D.DATASIT) AS INICIO, (SELECT SUM(M.SVALAPAGAR) FROM CLB_CLICOBMAS M WHERE "
                                          "M.SOCIONRO = S.CODIGO AND M.TOTPAG = 'N' AND M.DATVENC < :WDATA) AS ATRASO "
                                          "FROM CLB_SOCIOS S JOIN CLB_SOCIOSDET D ON D.CODIGO = S.CODIGO "
                                          "WHERE S.ACTIVO = 'S' AND D.ACTIVO = 'S' AND D.SITUACAO = 'SP' "
                                          "GROUP BY S.CODIGO, S.NOMESOCIO, S.CATEGORIA, S.DATAADMISSAO ORDER BY S.CODIGO"),
                           {{QStringLiteral(":WDATA"), ctx_.workingDate}});
    const db::Columns col(q);
    while (q.next()) {
        Candidate c;
        c.socio = q.value(0).toInt();
        c.nome = q.value(1).toString();
        c.categoria = q.value(2).toString().trimmed();
        c.admissao = q.value(3).toDate();
        c.limite = q.value(4).toDate();
        c.inicio = q.value(5).toDate();
        // Rounded before the tests below, so a remainder that comes to 0.00 is not treated as a
        // debt and does not hold back a member whose term has been reached.
        c.atraso = toMoney4(db::money8(col["ATRASO"]), Rounding::cents());
        const bool owes = c.atraso > Money4();
        // A limit equal to the working date counts as reached. The validity test is needed because
        // Qt orders an invalid date before every valid one, so a missing limit would otherwise
        // pass as reached.
        const bool termReached = c.atraso.isZero() && c.limite.isValid() && c.limite <= ctx_.workingDate;
        if (owes || termReached)
            out << c;
    }
    return out;
}

int ReactivationJob::countCandidates()
{
    // Counted from the list and not by SQL, because the final tests are made on rounded amounts
    // after the query has run.
    return int(candidates().size());
}

QString ReactivationJob::nothingToProcess() const
{
    return tr("Não existem Sócios com termo de suspensão previsto para  %1 ... <Enter>").arg(formatData(ctx_.workingDate));
}

// Runs inside rebuildWork(), after the user's earlier rows have been deleted. The name, limit and
// amount stored here are a snapshot: apply() reads back only the member numbers and works out the
// rest again.
void ReactivationJob::fillWork()
{
    for (const Candidate &c : candidates())
        db::exec(db_,
                 QStringLiteral("INSERT INTO WORK_DTLIMITE (UTIL, SOCIONRO, NOME, DT_LIMITE, CATEGORIA, VALOR_ATRASO, PROCESSA) "
                                "VALUES (:WUTIL, :WSOCIONRO, :WNOME, :WLIMITE, :WCATEGORIA, :WVALOR, 'S')"),
                 {{QStringLiteral(":WUTIL"), ctx_.user},
                  {QStringLiteral(":WSOCIONRO"), c.socio},
                  {QStringLiteral(":WNOME"), c.nome},
                  {QStringLiteral(":WLIMITE"), c.limite.isValid() ? QVariant(c.limite) : nullDate()},
                  {QStringLiteral(":WCATEGORIA"), c.categoria},
                  {QStringLiteral(":WVALOR"), db::param(c.atraso)}});
}

// The quotient is left unrounded and only the result goes to cents. A value of 100.00 over 6
// instalments at 50 percent gives 16.666... and then 8.33; rounding the quotient to 16.67 first
// would give 8.34.
Money4 ReactivationJob::fullInstalment(const QSqlDatabase &db, const QString &categoria)
{
    const int n = db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLB_QUOTASPRESTACOES")).toInt();
    const Money8 valor = db::money8(db::scalar(db, QStringLiteral("SELECT QUOTA_VALOR FROM CLB_QUOTAS WHERE CODIGO = 1")));
    const double perc = db::scalar(db, QStringLiteral("SELECT PERCQUOTA FROM CLB_CATEGORIAS WHERE SIGLA = :WSIGLA"),
                                   {{QStringLiteral(":WSIGLA"), categoria}})
                            .toDouble();
    // Also keeps a count of 0 from being used as a divisor. The zero returned tells apply() to
    // leave the member's dues alone.
    if (n <= 0 || valor <= Money8() || perc <= 0)
        return Money4();
    return toMoney4(percentOf(quotientOf(valor, n, Rounding::unrounded()), perc, Rounding::cents()), Rounding::cents());
}

YearEndJob::Outcome ReactivationJob::apply()
{
    Outcome out;
    // A missing parameter row ends the job here with an empty outcome, before any write.
    if (checkParameters().size())
        return out;
    const int perc = percSuspensao();
    // The numeric codes go only into the log row; the family rows store the letters.
    const int spCode = situationCode(db_, QStringLiteral("SP"));
    const int scCode = situationCode(db_, QStringLiteral("SC"));
    const QString year = QString::number(ctx_.workingDate.year());
    // Split in two to suit the 50 characters of an observation line: this part has 49. If only one
    // line is free, the joined text is cut there and the part with the year is lost.
    const QString noteLine1 = QStringLiteral("Suspensão anulada por incumprimento na liquidação");
    const QString noteLine2 = QStringLiteral("da quota no ano de ") + year;

    QList<int> ticked;
    QSqlQuery w = db::exec(db_, QStringLiteral("SELECT SOCIONRO FROM WORK_DTLIMITE WHERE UTIL = :WUTIL AND PROCESSA = 'S' ORDER BY SOCIONRO"),
                           {{QStringLiteral(":WUTIL"), ctx_.user}});
    while (w.next())
        ticked << w.value(0).toInt();
    // The ticked members that still qualify, as they stand now (a second run finds none).
    const QList<Candidate> now = candidates();
    acc::Accounts accounts(db_, ctx_.workingDate);

    for (const Candidate &c : now) {
        if (!ticked.contains(c.socio))
            continue;
        const bool owes = c.atraso > Money4();
        const db::Params who = {{QStringLiteral(":WSOCIONRO"), c.socio}};
        struct Row {
            QString tipo;
            int detail;
            QDate nasc;
            QStringList obs;
        };
        // Collected in full before the updates, which take rows out of the "SP" set that this
        // query selects.
        QList<Row> rows;
        QSqlQuery f = db::exec(db_,
                               QStringLiteral("SELECT TIPO, DETAIL, DATANASC, OBSERV1, OBSERV2, OBSERV3 FROM CLB_SOCIOSDET "
                                              "WHERE CODIGO = :WSOCIONRO AND ACTIVO = 'S' AND SITUACAO = 'SP' ORDER BY TIPO, DETAIL"),
                               who);
        while (f.next())
            rows << Row{f.value(0).toString(), f.value(1).toInt(), f.value(2).toDate(),
                        {f.value(3).toString(), f.value(4).toString(), f.value(5).toString()}};
        for (const Row &r : rows) {
            QDate since;
            QStringList obs = r.obs;
            if (owes) {
                since = ctx_.workingDate;
                obs = appendNoteLines(r.obs, {noteLine1, noteLine2});
            } else if (r.nasc.isValid() && c.admissao.isValid()) {
                // The later of birth and admission. With admission on 1 May 2010, a spouse born in
                // 1980 gets 1 May 2010, and a child born on 10 March 2015 gets that birth date.
                since = r.nasc <= c.admissao ? c.admissao : r.nasc;
            } else {
                continue;   // no birth date: left suspended for the member file to correct
            }
            // The three indices into obs are valid on both paths, since appendNoteLines() returns
            // as many lines as it is given. Clearing the limit here is why the log row below takes
            // it from the candidate.
            db::exec(db_,
                     QStringLiteral("UPDATE CLB_SOCIOSDET SET ACTIVO = 'S', SITUACAO = 'SC', DATASIT = :WDATASIT, SIT_DTLIMITE = NULL, "
                                    "OBSERV1 = :WOBS1, OBSERV2 = :WOBS2, OBSERV3 = :WOBS3 "
                                    "WHERE CODIGO = :WSOCIONRO AND TIPO = :WTIPO AND DETAIL = :WDETAIL"),
                     {{QStringLiteral(":WDATASIT"), since},
                      {QStringLiteral(":WOBS1"), obs[0]},
                      {QStringLiteral(":WOBS2"), obs[1]},
                      {QStringLiteral(":WOBS3"), obs[2]},
                      {QStringLiteral(":WSOCIONRO"), c.socio},
                      {QStringLiteral(":WTIPO"), r.tipo},
                      {QStringLiteral(":WDETAIL"), r.detail}});
        }
        // One log row per member, however many family rows were changed, with the limit and the
        // overdue amount as they stood before the change.
        db::exec(db_,
                 QStringLiteral("INSERT INTO CLB_DTLIMITE (SOCIONRO, TIPOACT, DATAPROC, NOME, DT_LIMITE, CATEGORIA, OLD_SITUAC, NEW_SITUAC, "
                                "VALOR_ATRASO, OBSERV1, OBSERV2) VALUES (:WSOCIONRO, 'S', :WDATA, :WNOME, :WLIMITE, :WCATEGORIA, "
                                ":WOLD, :WNEW, :WVALOR, :WOBS1, NULL)"),
                 {{QStringLiteral(":WSOCIONRO"), c.socio},
                  {QStringLiteral(":WDATA"), ctx_.workingDate},
                  {QStringLiteral(":WNOME"), c.nome},
                  {QStringLiteral(":WLIMITE"), c.limite.isValid() ? QVariant(c.limite) : nullDate()},
                  {QStringLiteral(":WCATEGORIA"), c.categoria},
                  {QStringLiteral(":WOLD"), spCode},
                  {QStringLiteral(":WNEW"), scCode},
                  {QStringLiteral(":WVALOR"), db::param(c.atraso)},
                  {QStringLiteral(":WOBS1"), owes ? QStringLiteral("Suspensão anulada por incumprimento na liquidação da quota no ano de ") + year
                                                  : QString()}});
        // Counted before the dues are looked at, so a member who is reactivated without any
        // reissue is included.
        ++out.processed;
        if (!owes || perc == 0)
            continue;

        // The dues of the suspension period issued below their full value: each cancelled by a
        // credit note of its open amount and issued again at the full value less what was paid.
        const Money4 full = fullInstalment(db_, c.categoria);
        if (full <= Money4())
            continue;
        report(tr("Reemissão das quotas do sócio nº %1").arg(c.socio));
        // Must come before the query below, which selects on TOTPAG and reads the open amounts in
        // VALAPAGAR.
        accounts.rebuild(c.socio);
        db::Params dp = who;
        // The start was read before the family rows received their new situation date; querying it
        // now would give the working date. When it is missing, 1900 leaves the range open at the
        // early end.
        dp.emplace_back(QStringLiteral(":WINICIO"), c.inicio.isValid() ? QVariant(c.inicio) : QVariant(QDate(1900, 1, 1)));
        dp.emplace_back(QStringLiteral(":WLIMITE"), c.limite);
        dp.emplace_back(QStringLiteral(":WFULL"), db::param(full));
        // Only dues issued below the full value are picked, so those already at full value stay
        // untouched. Both ends of the due date range are included.
        QSqlQuery d = db::exec(db_,
                               QStringLiteral("SELECT TIPDOC, DOCNRO, VALDOC, VALAPAGAR, OBSERV, PREST1, PREST2 FROM CLB_CLICOBMAS "
                                              "WHERE SOCIONRO = :WSOCIONRO AND TOTPAG = 'N' AND TIPDOC = 'Quota' AND DATVENC >= :WINICIO "
                                              "AND DATVENC <= :WLIMITE AND VALDOC < :WFULL ORDER BY TIPDOC, DOCNRO%1")
                                   .arg(db::dialect::forUpdate(db_)),
                               dp);
        struct Doc {
            acc::DocumentKey key;
            Money4 valdoc, open;   // open: rounded to cents
            QString observ, prest1, prest2;
        };
        // Read to the end before any posting, so the credit notes and new dues are not written
        // while this query is still being stepped through.
        QList<Doc> docs;
        const db::Columns col(d);
        while (d.next())
            docs << Doc{{c.socio, d.value(0).toString(), d.value(1).toInt()}, db::money4(d.value(2)),
                        toMoney4(db::money8(d.value(3)), Rounding::cents()),
                        d.value(4).toString(), d.value(5).toString(), col["PREST2"].toString()};
        for (const Doc &doc : docs) {
            if (doc.open <= Money4())
                continue;
            acc::NewDocument note;
            note.socio = c.socio;
            note.kind = acc::Kind::NotaCredito;
            note.datemi = ctx_.workingDate;
            // The note covers the open amount, not the document's whole value, so what was already
            // paid stays settled.
            note.valdoc = doc.open;
            note.observ = QStringLiteral("Estorno");
            note.year = ctx_.workingDate.year();
            out.creditNotes << accounts.addCreditNote(note, {doc.key});

            // With a full value of 10.00 and dues issued at 5.00, of which 2.00 was paid, the open
            // amount and the credit note are 3.00, and the new dues are 10.00 - 2.00 = 8.00. Paid
            // and reissued amounts together make up the full value.
            const Money4 paid = doc.valdoc - doc.open;
            const Money4 again = (full - paid).rounded(Rounding::cents());
            if (again <= Money4())
                continue;
            acc::NewDocument dues;
            dues.socio = c.socio;
            dues.kind = acc::Kind::Quota;
            dues.datemi = ctx_.workingDate;
            // Due on the working date itself, so under the strict comparison in candidates() the
            // new dues are not overdue on the day they are issued.
            dues.datvenc = ctx_.workingDate;
            dues.valdoc = again;
            dues.observ = doc.observ;
            dues.prest1 = doc.prest1;
            dues.prest2 = doc.prest2;
            dues.year = ctx_.workingDate.year();
            accounts.addDocument(dues);
        }
        out.members << c.socio;
    }
    // Runs after all postings, so the balances include them. Members who only changed situation
    // are not in the list.
    refreshAgeing(db_, ctx_.workingDate, out.members);
    return out;
}

} // namespace rz::members
