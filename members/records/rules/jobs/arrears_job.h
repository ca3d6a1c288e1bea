#pragma once
// Deactivation of members in arrears: active members with an open document overdue by more than
// the parameters' number of days are made inactive with their family, logged, and the documents
// due by the working date are settled by one credit note per member.
#include "yearend_job.h"

namespace rz::members {

class ArrearsJob : public YearEndJob {
    Q_DECLARE_TR_FUNCTIONS(ArrearsJob)
public:
    using YearEndJob::YearEndJob;

    QString checkParameters() override;
    int countCandidates() override;
    QString nothingToProcess() const override;
    QString workTable() const override { return QStringLiteral("WORK_SOCIOSATRASOS"); }
    QStringList workKey() const override { return {QStringLiteral("SOCIONRO")}; }
    int maxDays() const { return params_.maxDiasAtraso; }

protected:
    void fillWork() override;
    Outcome apply() override;

private:
    JobParams params_;
};

} // namespace rz::members
