#pragma once
// The SAF-T export offered to the main menu.
namespace rz::commercial {

void registerSaftCommands();

} // namespace rz::commercial
