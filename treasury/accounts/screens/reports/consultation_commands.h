#pragma once
// The single-account consultations TGTSF031 (customers) and TGTSF053 (suppliers), registered with
// the menu by their form names.

namespace rz::treasury::accounts {

void registerCurrentAccountConsultationCommands();

} // namespace rz::treasury::accounts
