#pragma once
// Deactivation of occasional members ("EV") whose category limit date has been reached: the
// member and the family are made inactive with the parameters' situation for them, and logged.
// An occasional member without a limit date, when the category requires one, blocks the job.
#include "yearend_job.h"

namespace rz::members {

class OccasionalJob : public YearEndJob {
    Q_DECLARE_TR_FUNCTIONS(OccasionalJob)
public:
    using YearEndJob::YearEndJob;

    QString checkParameters() override;
    QString anomalySql() const override;
    QStringList anomalyKey() const override { return {QStringLiteral("CODIGO")}; }
    int countCandidates() override;
    QString nothingToProcess() const override;
    QString workTable() const override { return QStringLiteral("WORK_DTLIMITE"); }
    QStringList workKey() const override { return {QStringLiteral("SOCIONRO")}; }

    static const QString &note();   // "Excluído: Sócio Eventual que optou não tornar-se Efectivo"

protected:
    void fillWork() override;
    Outcome apply() override;

private:
    JobParams params_;
};

} // namespace rz::members
