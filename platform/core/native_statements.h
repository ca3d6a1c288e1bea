#pragma once
// What the statement watch needs of the databases' own libraries, beside Qt's driver: a
// connection's handle, PostgreSQL's numbered placeholders, and values as PostgreSQL's text
// protocol takes and gives them.
#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <initializer_list>
#include <libpq-fe.h>

namespace rz::db::native {

// The driver's handle of the connection when it is of the type named (PostgreSQL's is named by its
// struct, "pg_conn*").
template <typename T>
T *nativeHandle(const QSqlDatabase &db, std::initializer_list<const char *> types)
{
    if (!db.isValid() || !db.driver())
        return nullptr;
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || std::none_of(types.begin(), types.end(), [&v](const char *t) { return qstrcmp(v.typeName(), t) == 0; }))
        return nullptr;
    return *static_cast<T *const *>(v.constData());
}

// PostgreSQL's placeholders: the statement's named ones (":WCODIGO", as every statement of the
// program names them) become "$1", "$2", ... in order, and `names` lists them so (a name used
// twice is listed twice). The statement text is read as the server reads it: quoted text ('...',
// E'...' with its backslash escapes, $tag$...$tag$), quoted names ("..."), comments (-- to the
// line's end, /* */ nested) and "::" casts are passed over; the values never enter the text.
QByteArray numberedPlaceholders(const QString &sql, QStringList &names);

// A bound value as PostgreSQL's text input reads it: what the driver writes into its own
// statements for the same value (dates and moments as db::bindable gives them, true/false, the
// shortest digits that read back as the same number), or SQL NULL. Bytes go as they are.
struct PgParam {
    QByteArray data;
    bool null = false;
    bool binary = false;
};
PgParam pgParam(const QVariant &value, const QSqlDatabase &db);

// A column's value of a result row as the driver gives it (by the column's type).
QVariant pgValue(const PGresult *res, int row, int col);
// The type of a result column's values as pgValue gives them (text for a type it does not convert).
QMetaType pgType(const PGresult *res, int col);

} // namespace rz::db::native
