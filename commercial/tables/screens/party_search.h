#pragma once
// The customer and supplier number fields: the shared number field
// (`common/tables/screens/party_number_field.h`) with the customers' or suppliers' searches:
// "Procura Simples" (by number, Insert) and "Procura Alfabética" (by name, Ctrl+Insert), on the
// field and in its pop-up menu. The chosen code is written into the field and handed back, so
// that the screen decides whether its check runs at once or when the field is left.
#include <functional>

#include "commercial/tables/rules/parties.h"
#include "common/tables/screens/party_number_field.h"

class QLineEdit;

namespace rz::commercial {

using PartySearch = tables::PartyNumberField::Search;

// What the number field of a customer or supplier searches and how it names a number.
tables::NumberFieldPolicy partyNumberPolicy(PartyKind kind);

tables::PartyNumberField *addPartySearches(QLineEdit *field, PartyKind kind, std::function<void(PartySearch, int codigo)> chosen);

} // namespace rz::commercial
