#pragma once
// The customer and supplier current-account registers (CustomerRegisterScreen, SupplierRegisterScreen) in the menu.
namespace rz::treasury::accounts {
void registerCurrentAccountRegisterCommands();
}
