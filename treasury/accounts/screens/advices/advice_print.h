#pragma once
// The supplier payment advice print form "Emissão Avisos de Pagamento": one A4 portrait document
// per queued copy, the whole advice header on every page (letterhead, copy name, number, date,
// page number from 1 in each copy, supplier block, payment document), the settled documents,
// and on every page where the advice goes on the sum of the lines so far, "A Transportar ...".
#include <QVariantMap>
#include <QVector>
#include <memory>
#include <optional>

#include "treasury/accounts/rules/advices/advice_print.h"

namespace rz::report {
class Report;
}

namespace rz::treasury::accounts {

// positions: the letterhead's left edges (screen pixels) when the year's supplier parameters
// exist; nothing keeps the layout's places.
std::unique_ptr<report::Report> adviceCopiesReport(const QVector<QVariantMap> &copies,
                                                   const std::optional<AdviceIssue::LetterheadPositions> &positions = {});

} // namespace rz::treasury::accounts
