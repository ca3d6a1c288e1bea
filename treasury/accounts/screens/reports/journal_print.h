#pragma once
// The print forms of the receipts and payments journals (A4 landscape): one line per document,
// the columns of its kind, and the totals of each kind at the end when they are not zero.
#include <QVector>
#include <memory>

#include "treasury/accounts/rules/reports/journals.h"

namespace rz::report {
class Report;
}

namespace rz::treasury::accounts {

std::unique_ptr<report::Report> journalReport(JournalKind kind, const JournalSelection &sel, const QVector<JournalLine> &lines);

} // namespace rz::treasury::accounts
