/*
 * Finds active members with documents overdue past the allowed days, lists them in a work table
 * under the user's name, and deactivates the ones left ticked. checkParameters loads params_, from
 * which the count, the message and fillWork take the number of days, so it must run before them;
 * apply calls it again itself. Between fillWork and apply the work table carries the ticks, and
 * apply tests each ticked member again against the current data. For each member it then updates
 * the member and family rows, settles the documents and writes the log, and it refreshes the
 * ageing once at the end.
 */
#include "arrears_job.h"

#include <QSqlQuery>
#include <QVariant>

#include "members/accounts/rules/ageing/ageing.h"
#include "platform/core/sql_values.h"
#include "platform/core/amounts.h"

namespace rz::members {

namespace {
// Open documents of member S overdue by more than the days allowed (due before :WLIMITE).
const QString kOverdue = QStringLiteral(
    "EXISTS (SELECT 1 FROM CLB_CLICOBMAS M WHERE M.SOCIONRO = S.CODIGO AND M.TOTPAG = 'N' AND M.DATVENC < :WLIMITE)");
} // namespace

// Returns an empty text when the job can run, else the message to show. It also reloads params_,
// on which the other methods depend.
QString ArrearsJob::checkParameters()
{
    params_ = JobParams::read(db_);
    if (!params_.found)
        return tr("Parâmetros Gerais Inexistentes ...");
    if (params_.maxDiasAtraso <= 0)
        return tr("Parametrização de nr.de dias máximo de atraso, Inexistente ... ...");
    // Both forms of the situation are needed later: apply writes the sigla to the family rows and
    // the numeric code to the log.
    if (params_.sitInactivo == 0 || situationSigla(db_, params_.sitInactivo).isEmpty())
        return tr("Parametrização de Situação para sócios excluídos, Inexistente ... ...");
    return {};
}

// The limit day itself is not overdue enough: with 90 days and a working date of 31/03/2024 the
// limit is 01/01/2024, so a document due that day (90 days) does not count and one due 31/12/2023
// (91 days) does.
int ArrearsJob::countCandidates()
{
    return db::scalar(db_, QStringLiteral("SELECT COUNT(*) FROM CLB_SOCIOS S WHERE S.ACTIVO = 'S' AND ") + kOverdue,
                      {{QStringLiteral(":WLIMITE"), ctx_.workingDate.addDays(-params_.maxDiasAtraso)}})
        .toInt();
}

QString ArrearsJob::nothingToProcess() const
{
    return tr("Não existem Sócios com Valores em Atraso há mais de %1 dias ... <Enter>").arg(params_.maxDiasAtraso);
}

// The join picks the documents past the limit, while the sum is a separate subquery with its own
// date test. Summing over the join would leave out the documents due between the limit and the
// working date: with a limit of 01/01/2024, 50 due 31/12/2023 and 20 due 15/03/2024 show 70, with
// the days counted from 31/12/2023.
void ArrearsJob::fillWork()
{
    // The amount shown is what the credit note will settle: the open documents due by the
    // working date; the days count from the earliest overdue due date.
    QSqlQuery q = db::exec(
        db_,
        QStringLiteral("SELECT S.CODIGO, S.NOMESOCIO, MIN(M.DATVENC) AS PRIMEIRA, "
                       "(SELECT SUM(D.SVALAPAGAR) FROM CLB_CLICOBMAS D WHERE D.SOCIONRO = S.CODIGO AND D.TOTPAG = 'N' "
                       "AND D.DATVENC <= :WDATA) AS VALOR "
                       "FROM CLB_SOCIOS S JOIN CLB_CLICOBMAS M ON M.SOCIONRO = S.CODIGO "
                       "WHERE S.ACTIVO = 'S' AND M.TOTPAG = 'N' AND M.DATVENC < :WLIMITE "
                       "GROUP BY S.CODIGO, S.NOMESOCIO ORDER BY S.CODIGO"),
        {{QStringLiteral(":WDATA"), ctx_.workingDate}, {QStringLiteral(":WLIMITE"), ctx_.workingDate.addDays(-params_.maxDiasAtraso)}});
    struct Row {
        int socio;
        QString nome;
        QDate first;
        Money4 valor;   // rounded to cents
    };
    QList<Row> rows;   // read whole before writing: one statement at a time on the connection
    // Rounding to cents is applied once, to the sum, not to each document.
    while (q.next())
        rows << Row{q.value(0).toInt(), q.value(1).toString(), q.value(2).toDate(),
                    toMoney4(db::money8(q.value(3)), Rounding::cents())};
    // Rows start ticked (PROCESSA 'S'), the value apply selects on.
    for (const Row &r : rows)
        db::exec(db_,
                 QStringLiteral("INSERT INTO WORK_SOCIOSATRASOS (UTIL, SOCIONRO, NOME, VALOR_ATRASO, NRDIAS, PROCESSA) "
                                "VALUES (:WUTIL, :WSOCIONRO, :WNOME, :WVALOR, :WNRDIAS, 'S')"),
                 {{QStringLiteral(":WUTIL"), ctx_.user},
                  {QStringLiteral(":WSOCIONRO"), r.socio},
                  {QStringLiteral(":WNOME"), r.nome},
                  {QStringLiteral(":WVALOR"), db::param(r.valor)},
                  {QStringLiteral(":WNRDIAS"), accounts::daysOverdue(r.first, ctx_.workingDate)}});
}

// Returns an empty outcome, without a message, when the parameters no longer hold; a caller that
// wants the reason has to call checkParameters.
YearEndJob::Outcome ArrearsJob::apply()
{
    Outcome out;
    if (checkParameters().size())
        return out;
    const QString sigla = situationSigla(db_, params_.sitInactivo);
    // The trim lets either half stand alone; with both empty the note is empty and the member's
    // observations are written back as they were.
    const QString note = (params_.excObserv1 + QLatin1Char(' ') + params_.excObserv2).trimmed();
    // The ticked members still active and still in arrears (a second run finds none).
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT W.SOCIONRO, W.NOME, W.NRDIAS, S.OBSERVACOES FROM WORK_SOCIOSATRASOS W "
                                          "JOIN CLB_SOCIOS S ON S.CODIGO = W.SOCIONRO WHERE W.UTIL = :WUTIL AND W.PROCESSA = 'S' "
                                          "AND S.ACTIVO = 'S' AND ") +
                               kOverdue + QStringLiteral(" ORDER BY W.SOCIONRO"),
                           {{QStringLiteral(":WUTIL"), ctx_.user},
                            {QStringLiteral(":WLIMITE"), ctx_.workingDate.addDays(-params_.maxDiasAtraso)}});
    struct Row {
        int socio;
        QString nome, observacoes;
        int nrdias;
    };
    QList<Row> rows;
    // The fields follow the order of Row, not of the SELECT, hence column 3 before column 2. The
    // list is complete before the first write because the loop below changes ACTIVO, which the
    // query tests.
    while (q.next())
        rows << Row{q.value(0).toInt(), q.value(1).toString(), q.value(3).toString(), q.value(2).toInt()};

    for (const Row &r : rows) {
        // Each statement gets its own copy of this base, so that it binds only the parameters its
        // text names.
        const db::Params who = {{QStringLiteral(":WSOCIONRO"), r.socio}};
        db::Params m = who;
        m.emplace_back(QStringLiteral(":WOBS"), note.isEmpty() ? r.observacoes : appendNote(r.observacoes, note));
        db::exec(db_, QStringLiteral("UPDATE CLB_SOCIOS SET ACTIVO = 'N', OBSERVACOES = :WOBS WHERE CODIGO = :WSOCIONRO"), m);
        db::Params f = who;
        f.emplace_back(QStringLiteral(":WSIGLA"), sigla);
        f.emplace_back(QStringLiteral(":WDATA"), ctx_.workingDate);
        // Only rows still active are touched, so family members deactivated earlier keep their own
        // situation and date.
        db::exec(db_,
                 QStringLiteral("UPDATE CLB_SOCIOSDET SET ACTIVO = 'N', SITUACAO = :WSIGLA, DATASIT = :WDATA "
                                "WHERE CODIGO = :WSOCIONRO AND ACTIVO = 'S'"),
                 f);

        report(tr("Criação de N/Crédito para o sócio nº %1").arg(r.socio));
        // Filled by the settlement and written to the log below, so the log shows this amount and
        // not the one in the work table; the call must stay before the insert.
        Money4 amount;
        const int nota = settleWithCreditNote(db_, r.socio, ctx_.workingDate, QStringLiteral("Estorno-Excluído"), ctx_.workingDate, &amount);
        if (nota)
            out.creditNotes << nota;

        // The days are those fillWork stored in the work table, not counted again here.
        db::exec(db_,
                 QStringLiteral("INSERT INTO CLB_SOCIOSEXCLUIDOS (SOCIONRO, DATAPROC, NOME, VALOR_ATRASO, NRDIAS, SITUAC, OBSERV1, OBSERV2) "
                                "VALUES (:WSOCIONRO, :WDATA, :WNOME, :WVALOR, :WNRDIAS, :WSITUAC, :WOBS1, :WOBS2)"),
                 {{QStringLiteral(":WSOCIONRO"), r.socio},
                  {QStringLiteral(":WDATA"), ctx_.workingDate},
                  {QStringLiteral(":WNOME"), r.nome},
                  {QStringLiteral(":WVALOR"), db::param(amount)},
                  {QStringLiteral(":WNRDIAS"), r.nrdias},
                  {QStringLiteral(":WSITUAC"), params_.sitInactivo},
                  {QStringLiteral(":WOBS1"), params_.excObserv1},
                  {QStringLiteral(":WOBS2"), params_.excObserv2}});
        out.members << r.socio;
        ++out.processed;
    }
    report(tr("Actualização de Saldos por Idades em Curso ..."));
    // After the loop, when the credit notes of all the members in the list have been made.
    refreshAgeing(db_, ctx_.workingDate, out.members);
    return out;
}

} // namespace rz::members
