/*
 * Builds the parts common to the screens over a range of members: the two number fields, their
 * lookups and the members' list. The base constructor creates the dataset without a query; the
 * derived screen places the box, sets the SQL and opens it.
 */
#include "ageing_reports_common.h"

#include <QDialog>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "members/accounts/screens/ageing/ageing_reports_screens.h"
#include "members/accounts/screens/documents/member_number_field.h"
#include "platform/ui/fields.h"
#include "platform/ui/readonly_grid.h"

namespace rz::members::accounts {

void attachMemberLookups(QLineEdit *field, std::function<void(int, bool)> chosen)
{
    // `chosen` may be empty, in which case a lookup has no further effect here.
    addMemberSearches(field, [chosen](MemberSearch how, int socio) {
        if (chosen)
            chosen(socio, how == MemberSearch::ByName);
    });
}

// Takes columns 0 to 3 of row 0, leaving the rest to the caller. Nine digits cap a number at
// 999999999, which still fits an int.
MemberRange addMemberRange(QWidget *parent, QGridLayout *range, const QString &from, const QString &to)
{
    // Their column is as wide as the grid gives it.
    MemberRange r{ui::makeDigitsField(parent, QStringLiteral("Edit_SocioNro1"), 9, QWIDGETSIZE_MAX),
                  ui::makeDigitsField(parent, QStringLiteral("Edit_SocioNro2"), 9, QWIDGETSIZE_MAX)};
    range->addWidget(new QLabel(from, parent), 0, 0);
    range->addWidget(r.first, 0, 1);
    range->addWidget(new QLabel(to, parent), 0, 2);
    range->addWidget(r.last, 0, 3);
    return r;
}

AgeingMemberRangeScreen::AgeingMemberRangeScreen(const QString &form, int last, QWidget *parent) : ui::Screen(parent), last_(last)
{
    setObjectName(form);
    members_ = new Dataset(db::Club, this);
    // Rows are identified by CODIGO, so the SQL a screen sets must return that column.
    members_->setRowKey({QStringLiteral("CODIGO")});
}

QGroupBox *AgeingMemberRangeScreen::membersBox(const QString &caption, const QList<ui::DatasetModel::Column> &columns)
{
    auto *box = new QGroupBox(caption, this);
    auto *bl = new QVBoxLayout(box);
    // The grid and the navigator share members_, so moving in one moves the other.
    grid_ = ui::makeReadOnlyGrid(box, QStringLiteral("DBGrid1"), members_, columns);
    bl->addWidget(grid_);
    bl->addLayout(makeListNavigator(box, members_));
    return box;
}

} // namespace rz::members::accounts
