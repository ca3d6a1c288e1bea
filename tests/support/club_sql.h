#pragma once
// Statements a test runs on the club database while it sets up or checks a case: `run` for what it
// writes, `val` for the one value it reads back; `RefusedRows` for a database that fails mid-way.
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include "platform/core/db.h"

namespace rz::test {

inline QSqlDatabase club() { return db::club(); }
inline void run(const QString &sql, const db::Params &p = {}) { db::exec(db::club(), sql, p); }
inline QVariant val(const QString &sql, const db::Params &p = {}) { return db::scalar(db::club(), sql, p); }

// While it lives, a trigger on `table` of the club database refuses every row inserted, deleted or
// both (`Inserts | Deletes`), as a database that fails there would: what an operation wrote before
// it in the same transaction must be rolled back with it.
class RefusedRows {
public:
    enum Writes { Inserts = 1, Deletes = 2 };
    RefusedRows(const QString &table, int writes);
    ~RefusedRows();
    RefusedRows(const RefusedRows &) = delete;
    RefusedRows &operator=(const RefusedRows &) = delete;

private:
    QString table_;
    QStringList events_;
};

} // namespace rz::test
