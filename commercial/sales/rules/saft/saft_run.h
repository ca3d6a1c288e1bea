#pragma once
// One export's run: the file's frame, the header and master files (MasterFiles) and the sales
// documents (SalesDocuments) written in their order, over the run's reads (PeriodReads) and what
// its parts learn of the period (PeriodFacts).
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/core/progress.h"
#include "saft_documents.h"
#include "saft_export.h"
#include "saft_masters.h"
#include "saft_parts.h"
#include "saft_reads.h"

namespace rz::commercial::saft {

class Writer;

namespace detail {

class Run {
public:
    // `db`: the club database's connection of the thread the run is made on.
    Run(const QSqlDatabase &db, const Company &c, const Period &p, const QDate &today,
        const std::function<void()> &afterTotals, const Progress &progress, const StopAsked &stop);

    // Returns the message that stopped the run, empty when the file was written.
    QString write(Writer &w);
    // Documents written without a part (a VAT code not found), and the documents and lines written.
    const QStringList &warnings() const;
    qint64 documents() const;
    qint64 lines() const;

private:
    QSqlDatabase db_;
    std::function<void()> afterTotals_;
    PeriodReads reads_;
    PeriodFacts facts_;
    MasterFiles masters_;
    SalesDocuments sales_;
};

} // namespace detail
} // namespace rz::commercial::saft
