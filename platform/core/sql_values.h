#pragma once
// Small helpers for binding values and finishing statements.
#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include "money.h"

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

// Amounts at the column edge: a stored amount read as the exact type, and the exact type bound as a
// parameter. The rules keep amounts in Money4/Money8 and meet a double only here.
inline Money4 money4(const QVariant &v) { return Money4::fromDouble(v.toDouble()); }
inline Money8 money8(const QVariant &v) { return Money8::fromDouble(v.toDouble()); }
inline QVariant param(Money4 m) { return m.toDouble(); }
inline QVariant param(Money8 m) { return m.toDouble(); }

// Reads a statement's remaining rows, so that SQLite finishes it before the next write.
inline void drain(QSqlQuery &q)
{
    while (q.next()) {
    }
}

} // namespace rz::db
