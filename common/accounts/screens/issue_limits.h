#pragma once
// The limits of an issue run as every issue screen lays them out (member receipts and credit
// notes, customer receipts, supplier payment advices): the party's number and name, the document
// numbers from and to (1 to 999999999), the issue dates (the working date) and "Reimpressão ?".
#include <QString>

#include "platform/ui/fields.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace rz::accounts {

struct IssueLimitFields {
    QGridLayout *grid = nullptr;   // the fields with their labels, for the screen's layout
    QLineEdit *first = nullptr, *last = nullptr;
    ui::DateField *from = nullptr, *to = nullptr;
    QCheckBox *reprint = nullptr;   // "ChkImpress"
};

// The fields on `parent`: `party` and `partyName` on the first row after `partyLabel`, the
// numbers (`numberFields`: the two fields' names) after `numberLabel`, then the dates
// (Edit_Data1, Edit_Data2) and the reprint box.
IssueLimitFields makeIssueLimitFields(QWidget *parent, QWidget *party, QLabel *partyName, const QString &partyLabel,
                                      const QString &numberLabel, const QString &firstName, const QString &lastName);

} // namespace rz::accounts
