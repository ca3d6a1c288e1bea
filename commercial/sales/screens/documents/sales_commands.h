#pragma once
// The sales document screens, registered with the menu by their form names.

namespace rz::commercial::sales {

void registerSalesDocumentCommands();

} // namespace rz::commercial::sales
