#pragma once
// Workstations at once: one piece of work run on several threads at the same time, each with
// its own connection to the club database, as workstations sharing one database do.
#include <QSqlDatabase>
#include <QStringList>
#include <functional>

namespace rz::test {

// Runs `work` on `count` threads at once. Thread n (1 .. count) works on its own connection to
// the club database, named `<name><n>`, and returns what went wrong (empty: nothing); an
// exception it lets out counts as an error too. Returns the errors of every thread, a
// connection that did not open and a thread that did not finish within a minute included, once
// all of them have finished.
QStringList atOnce(int count, const QString &name, const std::function<QStringList(QSqlDatabase &conn, int n)> &work);

} // namespace rz::test
