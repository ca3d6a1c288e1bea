#pragma once
// Statements a test runs on the club database while it sets up or checks a case: `run` for what it
// writes, `val` for the one value it reads back.
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include "platform/core/db.h"

namespace rz::test {

inline QSqlDatabase club() { return db::club(); }
inline void run(const QString &sql, const db::Params &p = {}) { db::exec(db::club(), sql, p); }
inline QVariant val(const QString &sql, const db::Params &p = {}) { return db::scalar(db::club(), sql, p); }

} // namespace rz::test
