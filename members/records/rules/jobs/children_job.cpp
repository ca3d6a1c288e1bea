/*
 * Finds active children past the age limit, lists them in a work table for the user to tick, and
 * deactivates the ticked ones. One method, candidates, holds the rule, and the count, fillWork and
 * apply all go through it, so they agree on who is past the limit. It reads the limit from
 * params_, so checkParameters must have run first; apply does that itself. The work table decides
 * only which children are ticked: apply takes age, name and birth date from a new candidates list.
 */
#include "children_job.h"

#include <QSqlQuery>
#include <QVariant>

#include "members/records/rules/file/member_file.h"

namespace rz::members {

// First half of one sentence that note2 completes. The halves are kept apart because they go into
// separate observation columns, in the child's row as in the log.
const QString &ChildrenJob::note1()
{
    static const QString s = QStringLiteral("Excluído por limite de idade como filho e");
    return s;
}

const QString &ChildrenJob::note2()
{
    static const QString s = QStringLiteral("não ter optado tornar-se Sócio");
    return s;
}

QString ChildrenJob::checkParameters()
{
    params_ = JobParams::read(db_);
    if (!params_.found)
        return tr("Parâmetros Gerais Inexistentes ...");
    if (params_.sitInactivo == 0 || situationSigla(db_, params_.sitInactivo).isEmpty())
        return tr("Parametrização de Situação, Inexistente ... ...");
    // A limit of 0 would make active children in "SC" candidates from the age of 1, so a missing
    // limit stops the job.
    if (params_.filhosFimSocioAnos <= 0)
        return tr("Parametrização de idade limite dos filhos de sócios, Inexistente ... ...");
    return {};
}

// candidates leaves out rows without a birth date, so these children would otherwise be passed
// over unnoticed. The columns named by anomalyKey must stay in the SELECT.
QString ChildrenJob::anomalySql() const
{
    return QStringLiteral("SELECT DISTINCT CODIGO, NOME, TIPO, DETAIL FROM CLB_SOCIOSDET "
                          "WHERE TIPO = 'F' AND ACTIVO = 'S' AND DATANASC IS NULL ORDER BY CODIGO, TIPO, DETAIL");
}

// Active children in "SC" whose calendar age on the working date is above the limit: born on or
// before the day the limit + 1 years end.
QList<ChildrenJob::Candidate> ChildrenJob::candidates() const
{
    QList<Candidate> out;
    // With a limit of 25 and a working date of 30/06/2024 this is 30/06/1998. The query reaches
    // one day further, to 01/07/1998, and calendarAge decides: born 30/06/1998 gives 26 and is
    // taken, born 01/07/1998 gives 25 and is dropped.
    const QDate bornBy = ctx_.workingDate.addYears(-(params_.filhosFimSocioAnos + 1));
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT CODIGO, DETAIL, NOME, DATANASC FROM CLB_SOCIOSDET WHERE TIPO = 'F' AND SITUACAO = 'SC' "
                                          "AND ACTIVO = 'S' AND DATANASC IS NOT NULL AND DATANASC <= :WNASC ORDER BY CODIGO, DETAIL"),
                           {{QStringLiteral(":WNASC"), bornBy.addDays(1)}});
    while (q.next()) {
        const QDate nasc = q.value(3).toDate();
        const int age = calendarAge(nasc, ctx_.workingDate);
        if (age > params_.filhosFimSocioAnos)
            out << Candidate{q.value(0).toInt(), q.value(1).toInt(), age, q.value(2).toString(), nasc};
    }
    return out;
}

// Counts the list itself rather than running a COUNT of its own, as the age test is finished in
// code and not in SQL.
int ChildrenJob::countCandidates()
{
    return int(candidates().size());
}

QString ChildrenJob::nothingToProcess() const
{
    return tr("Não existem Filhos de Sócios com idade superior a  %1 Anos ... <Enter>").arg(params_.filhosFimSocioAnos);
}

// IDADE is the age on the working date when the list is filled; apply works it out anew for the
// log.
void ChildrenJob::fillWork()
{
    for (const Candidate &c : candidates())
        db::exec(db_,
                 QStringLiteral("INSERT INTO WORK_IDADELIMITE (UTIL, SOCIONRO, DETAIL, NOME, DATANASC, IDADE, PROCESSA) "
                                "VALUES (:WUTIL, :WSOCIONRO, :WDETAIL, :WNOME, :WNASC, :WIDADE, 'S')"),
                 {{QStringLiteral(":WUTIL"), ctx_.user},
                  {QStringLiteral(":WSOCIONRO"), c.socio},
                  {QStringLiteral(":WDETAIL"), c.detail},
                  {QStringLiteral(":WNOME"), c.nome},
                  {QStringLiteral(":WNASC"), c.nasc},
                  {QStringLiteral(":WIDADE"), c.age}});
}

YearEndJob::Outcome ChildrenJob::apply()
{
    Outcome out;
    if (checkParameters().size())
        return out;
    const QString sigla = situationSigla(db_, params_.sitInactivo);
    // The ticked children still active in "SC" and still past the limit.
    QList<Candidate> now = candidates();
    // Gives the ticks and the three observation columns, which candidates does not read. It does
    // not test the child's state; the match with `now` below does.
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT W.SOCIONRO, W.DETAIL, D.OBSERV1, D.OBSERV2, D.OBSERV3 FROM WORK_IDADELIMITE W "
                                          "JOIN CLB_SOCIOSDET D ON D.CODIGO = W.SOCIONRO AND D.TIPO = 'F' AND D.DETAIL = W.DETAIL "
                                          "WHERE W.UTIL = :WUTIL AND W.PROCESSA = 'S' ORDER BY W.SOCIONRO, W.DETAIL"),
                           {{QStringLiteral(":WUTIL"), ctx_.user}});
    struct Row {
        Candidate c;
        QStringList obs;
    };
    QList<Row> rows;
    while (q.next()) {
        const int socio = q.value(0).toInt(), detail = q.value(1).toInt();
        // A ticked child who is no longer a candidate, for instance one made inactive since, finds
        // no match and is left out. Member and ordinal are enough as a key because both lists hold
        // only rows of type "F".
        for (const Candidate &c : now)
            if (c.socio == socio && c.detail == detail)
                rows << Row{c, {q.value(2).toString(), q.value(3).toString(), q.value(4).toString()}};
    }
    for (const Row &r : rows) {
        // The update below reads entries 0 to 2, so the list returned must have at least three.
        const QStringList obs = appendNoteLines(r.obs, {note1(), note2()});
        // TIPO and DETAIL confine the change to this child; the member and the rest of the family
        // stay as they are.
        db::exec(db_,
                 QStringLiteral("UPDATE CLB_SOCIOSDET SET ACTIVO = 'N', SITUACAO = :WSIGLA, DATASIT = :WDATA, OBSERV1 = :WOBS1, "
                                "OBSERV2 = :WOBS2, OBSERV3 = :WOBS3 WHERE CODIGO = :WSOCIONRO AND TIPO = 'F' AND DETAIL = :WDETAIL"),
                 {{QStringLiteral(":WSIGLA"), sigla},
                  {QStringLiteral(":WDATA"), ctx_.workingDate},
                  {QStringLiteral(":WOBS1"), obs[0]},
                  {QStringLiteral(":WOBS2"), obs[1]},
                  {QStringLiteral(":WOBS3"), obs[2]},
                  {QStringLiteral(":WSOCIONRO"), r.c.socio},
                  {QStringLiteral(":WDETAIL"), r.c.detail}});
        // The log gets the bare note, not the merged observations. The blank before the second
        // half lets the two columns read as one sentence when joined: "... como filho e" and " não
        // ter optado ...".
        db::exec(db_,
                 QStringLiteral("INSERT INTO CLB_IDADELIMITE (SOCIONRO, DETAIL, DATAPROC, NOME, DATANASC, IDADE, SITUAC, OBSERV1, OBSERV2) "
                                "VALUES (:WSOCIONRO, :WDETAIL, :WDATA, :WNOME, :WNASC, :WIDADE, :WSITUAC, :WOBS1, :WOBS2)"),
                 {{QStringLiteral(":WSOCIONRO"), r.c.socio},
                  {QStringLiteral(":WDETAIL"), r.c.detail},
                  {QStringLiteral(":WDATA"), ctx_.workingDate},
                  {QStringLiteral(":WNOME"), r.c.nome},
                  {QStringLiteral(":WNASC"), r.c.nasc},
                  {QStringLiteral(":WIDADE"), r.c.age},
                  {QStringLiteral(":WSITUAC"), params_.sitInactivo},
                  {QStringLiteral(":WOBS1"), note1()},
                  {QStringLiteral(":WOBS2"), QStringLiteral(" ") + note2()}});
        ++out.processed;
    }
    return out;
}

} // namespace rz::members
