#pragma once
// Deactivation of members' children past the age limit: active children in situation "SC" older
// than the parameters' limit (calendar age on the working date) are made inactive with the
// exclusion situation and a note, and logged. An active child without a birth date blocks the job.
#include "yearend_job.h"

namespace rz::members {

class ChildrenJob : public YearEndJob {
    Q_DECLARE_TR_FUNCTIONS(ChildrenJob)
public:
    using YearEndJob::YearEndJob;

    QString checkParameters() override;
    QString anomalySql() const override;
    QStringList anomalyKey() const override { return {QStringLiteral("CODIGO"), QStringLiteral("TIPO"), QStringLiteral("DETAIL")}; }
    int countCandidates() override;
    QString nothingToProcess() const override;
    QString workTable() const override { return QStringLiteral("WORK_IDADELIMITE"); }
    QStringList workKey() const override { return {QStringLiteral("SOCIONRO"), QStringLiteral("DETAIL")}; }
    int ageLimit() const { return params_.filhosFimSocioAnos; }

    static const QString &note1();   // "Excluído por limite de idade como filho e"
    static const QString &note2();   // "não ter optado tornar-se Sócio"

protected:
    void fillWork() override;
    Outcome apply() override;

private:
    struct Candidate {
        int socio, detail, age;
        QString nome;
        QDate nasc;
    };
    QList<Candidate> candidates() const;
    JobParams params_;
};

} // namespace rz::members
