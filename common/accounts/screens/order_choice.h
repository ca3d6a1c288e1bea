#pragma once
// The order of a map over a range of parties, as the member and the customer and supplier maps
// offer it: "Numerica" (chosen at first) or "Alfabética", side by side in a titled box.
#include <QString>

class QGroupBox;
class QRadioButton;
class QWidget;

namespace rz::accounts {

struct OrderChoice {
    QGroupBox *box = nullptr;
    QRadioButton *numeric = nullptr;      // "RadNumerica"
    QRadioButton *alphabetic = nullptr;   // "RadAlfabetica"
};

OrderChoice makeOrderChoice(QWidget *parent, const QString &title);

} // namespace rz::accounts
