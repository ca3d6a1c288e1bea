#pragma once
// The customer and supplier current-account registers (TGTSF010, TGTSF050) in the menu.
namespace rz::treasury::accounts {
void registerCurrentAccountRegisterCommands();
}
