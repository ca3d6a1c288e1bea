#pragma once
// The member-number fields of the account screens: their pop-up menu offers "Procura Simples"
// (members by number) and "Procura Alfabética" (members by name); the chosen member's number is
// handed back. The Insert key opens the search by number, Ctrl+Insert the one by name.
#include <functional>

class QLineEdit;

namespace rz::members::accounts {

enum class MemberSearch { ByNumber, ByName };

void addMemberSearches(QLineEdit *field, std::function<void(MemberSearch, int socio)> chosen);
// Runs one search; 0 when the user chose nothing.
int searchMember(QLineEdit *field, MemberSearch how);

} // namespace rz::members::accounts
