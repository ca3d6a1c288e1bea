// What the member file's rules files share: reading flags and typed values.
#pragma once

#include "platform/core/dates.h"
#include "platform/core/db.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace rz::members::fileparts {

inline QString flag(const QSqlDatabase &db, const QString &sql, const db::Params &p)
{
    // NULL and a blank flag both come back as an empty text, so callers can compare with "S"
    // directly.
    return db::scalar(db, sql, p).toString().trimmed();
}

inline bool isEmptyValue(const QVariant &v)
{
    // A text of blanks counts as empty, but the number 0 does not.
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

inline QDate asDate(const QVariant &v)
{
    if (isEmptyValue(v))
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString s = v.toString().trimmed();
    // Ten characters cover the date in "2024-03-05T10:30:00"; text that is not an ISO date goes to
    // parseData in full.
    QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    return d.isValid() ? d : parseData(s);
}

} // namespace rz::members::fileparts
