#pragma once
// The advances' deletion of supplier advance advices and the two advance issue screens,
// registered by form name for the menu.
namespace rz::treasury::advances {
void registerAdvancePrintCommands();
}
