#pragma once
// A program's start on this installation.
namespace rz {

// Loads settings() from the installation's file and, when they may be used, points the database
// connections at them with missing database files refused (db::Connections::setCreateMissing):
// only a new installation made on purpose creates the files. False when the settings must not be
// used: the reason is in settings().problem.
bool useInstallation();

} // namespace rz
