#pragma once
// The print forms of the member statements, all titled "Extracto de C/Corrente (Sócios)":
// TFACFPR1071 (documents with their open amounts and running balance, optionally with payment
// lines, closed by the ageing balances), TFACFPR1071A (accounting: debits, credits, balance
// brought forward, running balance, totals) and TFACFPR1050_CC (the accounting form of one member
// by due dates, printed from the member file). Texts in Portuguese, as printed for the club.
#include <QDate>
#include <QVariantMap>
#include <QVector>
#include <functional>
#include <memory>

#include "members/accounts/rules/reports/statements.h"

class QWidget;

namespace rz::report {
class Report;
}

namespace rz::members::accounts {

// A statement's rows as its print form reads them, kept flat (every member's statement makes
// hundreds of thousands): filled a row at a time by `sink` as the rules make them (the
// accounting statement's with its balance brought forward put before each member's first line).
class StatementRows;
struct StatementFormRows {
    std::shared_ptr<StatementRows> rows;
    StatementRowSink sink;
};
StatementFormRows documentFormRows();
StatementFormRows accountingFormRows();
// Rows let go a piece at each turn of the event loop (after a stop, or once the preview closed):
// freed together they would hold the screen for a second or more.
void letGoInPieces(std::shared_ptr<StatementRows> rows);

std::unique_ptr<report::Report> documentStatementForm(std::shared_ptr<StatementRows> rows, const StatementSelection &sel);
// memberFile: the member file's variant (due dates only in the page header).
std::unique_ptr<report::Report> accountingStatementForm(std::shared_ptr<StatementRows> rows, const StatementSelection &sel,
                                                        bool memberFile = false);
// The same forms from the rules' rows gathered (a member or a few).
std::unique_ptr<report::Report> documentStatementForm(QVector<QVariantMap> rows, const StatementSelection &sel);
std::unique_ptr<report::Report> accountingStatementForm(QVector<QVariantMap> rows, const StatementSelection &sel, bool memberFile = false);

// Tests take the print form here instead of the modal preview.
inline std::function<void(report::Report &)> statementPreviewAnswer;
void previewStatement(report::Report &r, QWidget *parent);

// The member file's statement of one member, documents due from `from` to `to`, in the preview.
void printMemberFileStatement(QWidget *parent, int socio, const QDate &from, const QDate &to);

} // namespace rz::members::accounts
