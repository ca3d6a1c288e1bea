#pragma once
// The grants of a sales entry screen (sales documents, delivery notes, notices): its program's row
// under "RerAre - Vendas".
#include "shell/rules/rights.h"

class QPushButton;

namespace rz::commercial::sales {

// Reads the program's grants: inserting shows the new-line and cancel-line buttons, deleting the
// document's and the line's delete buttons.
rights::Grant readEntryGrants(const char *program, QPushButton *insertLine, QPushButton *cancelLine, QPushButton *deleteDocument,
                              QPushButton *deleteLine);

} // namespace rz::commercial::sales
