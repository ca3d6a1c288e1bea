#pragma once

namespace rz::commercial::sales {

// Registers the delivery and transport notes screen (TFACF103) in the menu.
void registerDeliveryNoteCommands();

} // namespace rz::commercial::sales
