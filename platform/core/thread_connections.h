#pragma once
// The program's connections on a thread other than the main one. db::Connections keeps one
// connection per alias and thread: on the main thread its name is the canonical alias; on a worker
// (rz::Apart) the alias with the thread, opened there with the same settings as the main one's and
// closed there by closeThreadConnections before the thread ends.
#include <QString>

namespace rz::db {

// Whether `alias` names one of the program's databases (Connections has its target): a
// connection that is not one of them cannot be opened again on another thread.
bool isProgramDatabase(const QString &alias);

// Closes the connections the calling thread opened through Connections::get (none on the main
// thread: Connections::closeAll closes those).
void closeThreadConnections();

} // namespace rz::db
