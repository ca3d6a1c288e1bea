#pragma once
// The advance screens, registered by form name for the menu.
namespace rz::treasury::advances {
void registerAdvanceCommands();
}
