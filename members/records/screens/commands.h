#pragma once

namespace rz::members {

// Registers the member file screens with the main menu: the member file (MemberFileScreen) and the
// read-only member file the account screens open (TFACFSOCIOS, on SocioConsulta).
void registerMemberRecordsCommands();

// Further groups of member screens, each registered from its own file (called by
// registerMemberRecordsCommands).
void registerMemberEventCommands();      // account page, joining fee, situations, mandates, cards
void registerMemberJobCommands();        // resignation and the year-end member jobs
void registerSuspensionCommands();       // suspension requests, letters, report, e-mail
void registerMemberListingCommands();    // member listings, labels, access codes

} // namespace rz::members
