#pragma once

namespace rz::members {

// Registers the member reference-table screens with the main menu.
void registerMembersTablesCommands();
void registerRefTableCommands();   // code tables, document types, banks, movement types
void registerFeeCommands();        // member parameters, joining fee, dues, dues schedule

} // namespace rz::members
