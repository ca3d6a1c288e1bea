#pragma once
// The customer and supplier number fields of the account screens: their pop-up menu offers
// "Procura Simples" (by number) and "Procura Alfabética" (by name); Insert opens the search by
// number, Ctrl+Insert the one by name. The chosen code is written into the field and handed back,
// so that the screen decides whether its check runs at once or when the field is left.
#include <functional>

#include "commercial/tables/rules/parties.h"

class QLineEdit;
class QWidget;

namespace rz::commercial {

enum class PartySearch { Simple, Alphabetical };

// Runs one search over the customers or suppliers; 0 when the user chose nothing.
int searchParty(QWidget *parent, PartyKind kind, PartySearch how);

void addPartySearches(QLineEdit *field, PartyKind kind, std::function<void(PartySearch, int codigo)> chosen);

} // namespace rz::commercial
