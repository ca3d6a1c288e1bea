#pragma once
// A search the user typed, as a LIKE condition alike on both backends: "%" stands for any text
// and "_" for any one character, every other character for itself, a backslash included (SQLite
// takes a backslash for itself, PostgreSQL for an escape, and a text ending in one is an error
// there). Every search built from typed text goes through these two:
//   "... AND " + like("SOC.NOMESOCIO", ":WNOME")      with :WNOME bound to likePattern(typed)
#include <QString>

namespace rz::db::dialect {

// "expr LIKE param ESCAPE '\'": the escape character named, the same on both backends.
QString like(const QString &expr, const QString &param);
// The value bound to that param for what the user typed.
QString likePattern(const QString &typed);

} // namespace rz::db::dialect
