#pragma once
// Small helpers for binding values and finishing statements.
#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace rz::db {

// A text bound as SQL NULL when it is empty.
inline QVariant textOrNull(const QString &s)
{
    return s.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s);
}

// A date bound as SQL NULL when it is not valid.
inline QVariant dateOrNull(const QDate &d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>());
}

// Reads a statement's remaining rows, so that SQLite finishes it before the next write.
inline void drain(QSqlQuery &q)
{
    while (q.next()) {
    }
}

} // namespace rz::db
