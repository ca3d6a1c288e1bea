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

// The rows are taken over (pass them moved: each is freed once in the form); `stop` is asked as
// they go in (a stop throws Stopped).
std::unique_ptr<report::Report> documentStatementForm(QVector<QVariantMap> rows, const StatementSelection &sel, const StopAsked &stop = {});
// memberFile: the member file's variant (due dates only in the page header).
std::unique_ptr<report::Report> accountingStatementForm(QVector<QVariantMap> rows, const StatementSelection &sel,
                                                        bool memberFile = false, const StopAsked &stop = {});

// Tests take the print form here instead of the modal preview.
inline std::function<void(report::Report &)> statementPreviewAnswer;
void previewStatement(report::Report &r, QWidget *parent);

// The member file's statement of one member, documents due from `from` to `to`, in the preview.
void printMemberFileStatement(QWidget *parent, int socio, const QDate &from, const QDate &to);

} // namespace rz::members::accounts
