#pragma once
// Reactivation of suspended members: a suspension ends when its term is reached and the member
// owes nothing overdue (back to "SC" with the earlier situation dates), or at once when the member
// owes overdue documents (back to "SC" from the working date; the dues of the suspension period
// that were reduced are cancelled by credit notes and issued again at their full value).
#include "yearend_job.h"

namespace rz::members {

class ReactivationJob : public YearEndJob {
    Q_DECLARE_TR_FUNCTIONS(ReactivationJob)
public:
    using YearEndJob::YearEndJob;

    QString checkParameters() override;
    QStringList cautions() override;
    QString anomalySql() const override;
    QStringList anomalyKey() const override { return {QStringLiteral("CODIGO"), QStringLiteral("TIPO"), QStringLiteral("DETAIL")}; }
    int countCandidates() override;
    QString nothingToProcess() const override;
    QString workTable() const override { return QStringLiteral("WORK_DTLIMITE"); }
    QStringList workKey() const override { return {QStringLiteral("SOCIONRO")}; }

    // The full value of one dues instalment of a category, from the dues table (value divided
    // by the instalments, times the category's percentage), rounded; 0 when it cannot be told.
    static Money4 fullInstalment(const QSqlDatabase &db, const QString &categoria);

protected:
    void fillWork() override;
    Outcome apply() override;

private:
    struct Candidate {
        int socio = 0;
        QString nome, categoria;
        QDate limite, inicio, admissao;
        Money4 atraso;       // open documents overdue on the working date, each counted once
    };
    QList<Candidate> candidates() const;
    int percSuspensao() const;
};

} // namespace rz::members
