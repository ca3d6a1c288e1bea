#pragma once
// Where a SQLite database file may live: a network file system (NFS, SMB/CIFS, AFS, ...) is
// refused when the connection opens, since SQLite's locks and its WAL mode are not safe there.
#include <QString>
#include <functional>

namespace rz::db {

// Whether a path lies on a network file system. The check reads the file system of the nearest
// existing folder of the path (a database not yet created lies where its folder is).
bool onNetworkFileSystem(const QString &path);

// Tests replace the file system's answer; an empty check gives it back.
using NetworkCheck = std::function<bool(const QString &path)>;
void setNetworkCheck(NetworkCheck check);

} // namespace rz::db
