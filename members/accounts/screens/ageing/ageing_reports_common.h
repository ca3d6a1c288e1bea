#pragma once
// Pieces shared by the ageing, letter and value-movement screens: the member number fields with
// their "Procura Simples" / "Procura Alfabética" pop-up, the member range row, the print row; the preview, list navigator, ageing chart
// and amount texts are the account reports' (common/accounts/screens/account_report_helpers.h).
#include <QString>
#include <functional>

#include "common/accounts/screens/account_report_helpers.h"

class QDialog;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace rz::members::accounts {

using rz::accounts::ageingChartCaptions;
using rz::accounts::ageingPreviewAnswer;
using rz::accounts::fillAgeingChart;
using rz::accounts::makeListNavigator;
using rz::accounts::memberAgeingColours;
using rz::accounts::moneyText;
using rz::accounts::setMoneyAxis;
using rz::accounts::showReport;

// Makes a digits field (ui::makeDigitsField) a member number field: its pop-up offers the lookups
// by number and by name. The chosen member's number goes into the field and `chosen` runs with it
// (byName tells which).
void attachMemberLookups(QLineEdit *field, std::function<void(int socio, bool byName)> chosen);

// The member range in the first row of `range`: each caption before its digits field
// (Edit_SocioNro1, Edit_SocioNro2).
struct MemberRange {
    QLineEdit *first, *last;
};
MemberRange addMemberRange(QWidget *parent, QGridLayout *range, const QString &from, const QString &to);

using rz::accounts::addPrintRow;
using rz::accounts::PrintRow;

} // namespace rz::members::accounts
