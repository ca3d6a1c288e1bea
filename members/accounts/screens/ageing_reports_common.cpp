/*
 * Turns a line edit into a member number field with digit-only input and search pop-up.
 */
#include "ageing_reports_common.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "members/accounts/screens/member_number_field.h"

namespace rz::members::accounts {

void attachMemberLookups(QLineEdit *field, std::function<void(int, bool)> chosen)
{
    // Nine digits at most, so the number fits an int.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), field));
    addMemberSearches(field, [chosen](MemberSearch how, int socio) {
        if (chosen)
            chosen(socio, how == MemberSearch::ByName);
    });
}

} // namespace rz::members::accounts
