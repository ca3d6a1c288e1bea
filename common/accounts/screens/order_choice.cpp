/*
 * Builds a titled box with two radio buttons in a row and returns pointers to all three; the
 * buttons belong to the box, and the box to `parent`.
 */
#include "common/accounts/screens/order_choice.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace rz::accounts {

OrderChoice makeOrderChoice(QWidget *parent, const QString &title)
{
    OrderChoice c;
    c.box = new QGroupBox(title, parent);
    auto *row = new QHBoxLayout(c.box);
    c.numeric = new QRadioButton(QCoreApplication::translate("OrderChoice", "Numerica"), c.box);
    c.numeric->setObjectName(QStringLiteral("RadNumerica"));
    c.alphabetic = new QRadioButton(QCoreApplication::translate("OrderChoice", "Alfabética"), c.box);
    c.alphabetic->setObjectName(QStringLiteral("RadAlfabetica"));
    // Radio buttons with the same parent exclude each other, so choosing the other one clears
    // this.
    c.numeric->setChecked(true);
    row->addWidget(c.numeric);
    row->addWidget(c.alphabetic);
    return c;
}

} // namespace rz::accounts
