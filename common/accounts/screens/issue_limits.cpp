/*
 * Builds the limit fields of an issue run with their starting values and sets them in a
 * four-column grid. The caller supplies the party widgets and gets back pointers to the rest. The
 * new widgets belong to `parent`, but the grid has no parent, so the caller must add it to a
 * layout of its own.
 */
#include "common/accounts/screens/issue_limits.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/core/session.h"

namespace rz::accounts {

IssueLimitFields makeIssueLimitFields(QWidget *parent, QWidget *party, QLabel *partyName, const QString &partyLabel,
                                      const QString &numberLabel, const QString &firstName, const QString &lastName)
{
    IssueLimitFields f;
    f.first = ui::makeDigitsField(parent, firstName);
    f.first->setText(QStringLiteral("1"));
    f.last = ui::makeDigitsField(parent, lastName);
    // With 1 in the first field, the starting limits take in every number of up to nine digits.
    f.last->setText(QStringLiteral("999999999"));
    f.from = ui::makeDateField(parent, QStringLiteral("Edit_Data1"), session::DataTrabalho);
    f.to = ui::makeDateField(parent, QStringLiteral("Edit_Data2"), session::DataTrabalho);
    f.reprint = new QCheckBox(QCoreApplication::translate("IssueLimitFields", "Reimpressão ?"), parent);
    f.reprint->setObjectName(QStringLiteral("ChkImpress"));
    f.grid = new QGridLayout;
    QGridLayout *g = f.grid;
    g->addWidget(new QLabel(partyLabel, parent), 0, 0);
    g->addWidget(party, 0, 1);
    // The name spans columns 2 and 3, which the rows below use for the second caption and its
    // field.
    g->addWidget(partyName, 0, 2, 1, 2);
    g->addWidget(new QLabel(numberLabel, parent), 1, 0);
    g->addWidget(f.first, 1, 1);
    g->addWidget(new QLabel(QCoreApplication::translate("IssueLimitFields", "ao Nº : "), parent), 1, 2);
    g->addWidget(f.last, 1, 3);
    g->addWidget(new QLabel(QCoreApplication::translate("IssueLimitFields", "Limite Datas : "), parent), 2, 0);
    g->addWidget(f.from, 2, 1);
    g->addWidget(new QLabel(QCoreApplication::translate("IssueLimitFields", "a : "), parent), 2, 2);
    g->addWidget(f.to, 2, 3);
    g->addWidget(f.reprint, 3, 1);
    return f;
}

} // namespace rz::accounts
