#pragma once
// What the delivery and loading places share: the postal code with its locality beside it, the
// Insert-key search "Localizar" and the postal-code table button.
#include "common/tables/screens/reference_table_screen.h"

class QLabel;

namespace rz::commercial::place_fields {

using rz::tables::RefField;
using rz::tables::RefTableScreen;

// The postal code: a code of the postal-code table; an unknown one (or none) is refused and the
// field emptied.
RefField postalCode(const char *label);
// Builds the locality label, the search and the table button once the screen exists.
void attachPostalCode(RefTableScreen *s);

} // namespace rz::commercial::place_fields
