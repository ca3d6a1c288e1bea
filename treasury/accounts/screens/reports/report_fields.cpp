/*
 * Creates the line edits and buttons that report screens are put together from, and converts the
 * text of a date field to and from QDate. The widgets belong to the parent passed in. The date
 * functions go together: the input mask must suit what formatData writes and parseData reads.
 */
#include "treasury/accounts/screens/reports/report_fields.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>

#include "commercial/tables/screens/party_search.h"
#include "platform/core/dataset.h"
#include "platform/core/dates.h"
#include "platform/ui/grids.h"

namespace rz::treasury::accounts {

// The validator accepts up to nine digits and also an empty field. The largest entry, 999999999,
// still fits an int. The callback may be empty, which is tested when a party is chosen.
QLineEdit *partyField(QWidget *parent, const QString &name, Side side, std::function<void(int)> chosen)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaximumWidth(110);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), e));
    commercial::addPartySearches(e, side == Side::Customer ? commercial::PartyKind::Customer : commercial::PartyKind::Supplier,
                                 [chosen](commercial::PartySearch, int codigo) {
                                     if (chosen)
                                         chosen(codigo);
                                 });
    return e;
}

QLineEdit *dateField(QWidget *parent, const QString &name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setMaximumWidth(100);
    return e;
}

// With an input mask QLineEdit::text drops the blanks but keeps the separators, so an untouched
// field hands "//" to parseData and not an empty string.
QDate fieldDate(const QLineEdit *e)
{
    return parseData(e->text());
}

void setFieldDate(QLineEdit *e, const QDate &d)
{
    e->setText(formatData(d));
}


QPushButton *reportButton(QWidget *parent, const QString &name, const QString &text, const QString &hint)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

} // namespace rz::treasury::accounts
