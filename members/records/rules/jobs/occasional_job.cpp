/*
 * Finds active members of category "EV" whose category limit date has come, lists them in a work
 * table, and deactivates the ticked ones with their family. The same SQL condition serves the
 * count, fillWork and apply, so a member whose category or limit date was changed after the list
 * was filled is tested again before anything is written. The parameters supply only the exclusion
 * situation; the selection itself depends on the working date alone. No accounting document is
 * settled here.
 */
#include "occasional_job.h"
#include "platform/core/dates.h"

#include <QSqlQuery>
#include <QVariant>

namespace rz::members {

namespace {
// Needs the alias S for CLB_SOCIOS and a bound :WDATA in each statement that uses it. It holds
// only AND terms, so it can follow another AND without brackets. The limit day counts as reached,
// and a null date never satisfies the comparison.
const QString kCandidate = QStringLiteral("S.ACTIVO = 'S' AND S.CATEGORIA = 'EV' AND S.CAT_DTLIMITE <= :WDATA");
}

// Kept without a final full stop: apply adds one for the member's observations and logs the text
// as it is.
const QString &OccasionalJob::note()
{
    static const QString s = QStringLiteral("Excluído: Sócio Eventual que optou não tornar-se Efectivo");
    return s;
}

QString OccasionalJob::checkParameters()
{
    params_ = JobParams::read(db_);
    if (!params_.found)
        return tr("Parâmetros Gerais Inexistentes ...");
    if (params_.sitEventuais == 0 || situationSigla(db_, params_.sitEventuais).isEmpty())
        return tr("Parametrização de Situação para sócios eventuais excluídos, Inexistente ... ...");
    return {};
}

// Members without a limit date never meet kCandidate, so they are reported here, but only when
// their category requires a limit (LIMITE 'S').
QString OccasionalJob::anomalySql() const
{
    return QStringLiteral("SELECT S.CODIGO, S.NOMESOCIO FROM CLB_SOCIOS S JOIN CLB_CATEGORIAS C ON C.SIGLA = S.CATEGORIA "
                          "WHERE S.CATEGORIA = 'EV' AND S.CAT_DTLIMITE IS NULL AND C.LIMITE = 'S' ORDER BY S.CODIGO");
}

int OccasionalJob::countCandidates()
{
    return db::scalar(db_, QStringLiteral("SELECT COUNT(*) FROM CLB_SOCIOS S WHERE ") + kCandidate,
                      {{QStringLiteral(":WDATA"), ctx_.workingDate}})
        .toInt();
}

QString OccasionalJob::nothingToProcess() const
{
    return tr("Não existem Sócios com data limite de categoria inferior ou igual a %1 ... <Enter>")
        .arg(formatData(ctx_.workingDate));
}

// Copied in one statement inside the database, with each row ticked from the start, as no value
// has to be worked out in code.
void OccasionalJob::fillWork()
{
    db::exec(db_,
             QStringLiteral("INSERT INTO WORK_DTLIMITE (UTIL, SOCIONRO, NOME, DT_LIMITE, CATEGORIA, PROCESSA) "
                            "SELECT :WUTIL, S.CODIGO, S.NOMESOCIO, S.CAT_DTLIMITE, S.CATEGORIA, 'S' FROM CLB_SOCIOS S WHERE ") +
                 kCandidate,
             {{QStringLiteral(":WUTIL"), ctx_.user}, {QStringLiteral(":WDATA"), ctx_.workingDate}});
}

// Checks the parameters again, since the sigla written to the family rows comes from them; if they
// fail, the outcome is empty and nothing is written.
YearEndJob::Outcome OccasionalJob::apply()
{
    Outcome out;
    if (checkParameters().size())
        return out;
    const QString sigla = situationSigla(db_, params_.sitEventuais);
    // The ticked members still active occasional members past their limit date.
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT W.SOCIONRO, W.NOME, W.DT_LIMITE, W.CATEGORIA, S.OBSERVACOES FROM WORK_DTLIMITE W "
                                          "JOIN CLB_SOCIOS S ON S.CODIGO = W.SOCIONRO WHERE W.UTIL = :WUTIL AND W.PROCESSA = 'S' AND ") +
                               kCandidate + QStringLiteral(" ORDER BY W.SOCIONRO"),
                           {{QStringLiteral(":WUTIL"), ctx_.user}, {QStringLiteral(":WDATA"), ctx_.workingDate}});
    struct Row {
        int socio;
        QString nome;
        QDate limite;
        QString categoria, observacoes;
    };
    QList<Row> rows;
    // Read to the end before the updates, which change ACTIVO, a column this query tests.
    while (q.next())
        rows << Row{q.value(0).toInt(), q.value(1).toString(), q.value(2).toDate(), q.value(3).toString(), q.value(4).toString()};
    for (const Row &r : rows) {
        db::exec(db_, QStringLiteral("UPDATE CLB_SOCIOS SET ACTIVO = 'N', OBSERVACOES = :WOBS WHERE CODIGO = :WSOCIONRO"),
                 {{QStringLiteral(":WOBS"), appendNote(r.observacoes, note() + QLatin1Char('.'))}, {QStringLiteral(":WSOCIONRO"), r.socio}});
        // Family rows already inactive are skipped and so keep their earlier situation and date.
        db::exec(db_,
                 QStringLiteral("UPDATE CLB_SOCIOSDET SET ACTIVO = 'N', SITUACAO = :WSIGLA, DATASIT = :WDATA "
                                "WHERE CODIGO = :WSOCIONRO AND ACTIVO = 'S'"),
                 {{QStringLiteral(":WSIGLA"), sigla}, {QStringLiteral(":WDATA"), ctx_.workingDate}, {QStringLiteral(":WSOCIONRO"), r.socio}});
        // Limit date and category come from the work table, as they stood when the list was
        // filled. An invalid date is bound as a null of date type.
        db::exec(db_,
                 QStringLiteral("INSERT INTO CLB_DTLIMITE (SOCIONRO, TIPOACT, DATAPROC, NOME, DT_LIMITE, CATEGORIA, OBSERV1, OBSERV2) "
                                "VALUES (:WSOCIONRO, 'C', :WDATA, :WNOME, :WLIMITE, :WCATEGORIA, :WOBS1, NULL)"),
                 {{QStringLiteral(":WSOCIONRO"), r.socio},
                  {QStringLiteral(":WDATA"), ctx_.workingDate},
                  {QStringLiteral(":WNOME"), r.nome},
                  {QStringLiteral(":WLIMITE"), r.limite.isValid() ? QVariant(r.limite) : QVariant(QMetaType::fromType<QDate>())},
                  {QStringLiteral(":WCATEGORIA"), r.categoria},
                  {QStringLiteral(":WOBS1"), note()}});
        ++out.processed;
    }
    return out;
}

} // namespace rz::members
