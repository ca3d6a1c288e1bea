#pragma once
// The single-account consultations CustomerConsultationScreen (customers) and SupplierConsultationScreen (suppliers), registered with
// the menu by their form names.

namespace rz::treasury::accounts {

void registerCurrentAccountConsultationCommands();

} // namespace rz::treasury::accounts
