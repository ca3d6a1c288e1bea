#pragma once
// The member-number fields of the account screens: their pop-up menu offers "Procura Simples"
// (members by number) and "Procura Alfabética" (members by name); the Insert key opens the search
// by number, Ctrl+Insert the one by name. The chosen member's number is written into the field
// and handed back.
#include <functional>

class QLineEdit;
class QWidget;

namespace rz::members::accounts {

enum class MemberSearch { ByNumber, ByName };

void addMemberSearches(QLineEdit *field, std::function<void(MemberSearch, int socio)> chosen);
// Runs one search over the member file; 0 when the user chose nothing.
int searchMember(QWidget *parent, MemberSearch how);

} // namespace rz::members::accounts
