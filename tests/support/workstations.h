#pragma once
// Workstations at once: one piece of work run on several threads at the same time, each with
// its own connection to the club database, as workstations sharing one database do.
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <functional>

#include "platform/core/db.h"

namespace rz::test {

// One of the workstations: its connection, named `name` (the prefix and its number n, from 1),
// the numbers of what it took (documents, receipts) and what went wrong.
struct Workstation {
    QSqlDatabase conn;
    QString name;
    int n = 0;
    QList<int> taken;
    QStringList errors;

    // Runs `step` and keeps the number it returns (0: nothing taken); a database error goes to
    // the errors.
    template <typename Step>
    void take(Step step)
    {
        try {
            if (const int number = step())
                taken << number;
        } catch (const db::DbError &e) {
            errors << e.message;
        }
    }
};

struct AtOnce {
    QList<int> taken;     // every workstation's, sorted
    QStringList errors;   // a connection that did not open and a thread that never finished included
};

// Runs `work` on `count` workstations at once, each on its own thread; returns once all of them
// have finished (a minute at most each). An exception `work` lets out counts as an error.
AtOnce atOnce(int count, const QString &name, const std::function<void(Workstation &)> &work);

// first, first + 1, ..., count numbers: what a series looks like with no number twice or missed.
QList<int> consecutive(int first, int count);

} // namespace rz::test
