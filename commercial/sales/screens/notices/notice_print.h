#pragma once
// Printing a debit or credit notice in the copies of the working year's parameters (AVVIA1..8),
// through the print form of sales documents.
#include "commercial/sales/rules/notices/notices.h"

class QWidget;

namespace rz::commercial::sales {

// After "EMISSÃO DO DOCUMENTO !!! Confirma ?"; true when the pages were delivered.
bool printNotice(QWidget *parent, const NoticeKey &key);

} // namespace rz::commercial::sales
