#pragma once

namespace rz::commercial::sales {

// Registers the delivery and transport notes screen in the menu.
void registerDeliveryNoteCommands();

} // namespace rz::commercial::sales
