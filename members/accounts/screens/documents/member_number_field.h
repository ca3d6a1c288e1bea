#pragma once
// The member-number fields of the account screens: the shared number field
// (`common/tables/screens/party_number_field.h`) with the members' searches: "Procura Simples"
// (members by number, Insert) and "Procura Alfabética" (members by name, Ctrl+Insert), on the
// field and in its pop-up menu. The chosen member's number is written into the field and handed back.
#include <functional>

#include "common/tables/screens/party_number_field.h"

class QLineEdit;

namespace rz::members::accounts {

enum class MemberSearch { ByNumber, ByName };

// What a member-number field searches and how it names a number.
tables::NumberFieldPolicy memberNumberPolicy();

tables::PartyNumberField *addMemberSearches(QLineEdit *field, std::function<void(MemberSearch, int socio)> chosen);

} // namespace rz::members::accounts
