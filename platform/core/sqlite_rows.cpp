/*
 * Runs one SQLite statement through the library's own calls on the handle behind a Qt connection.
 * The constructor prepares the text and binds the values, next() steps to a row, and the readers
 * convert a column straight from the statement's current row, so they mean something only after
 * next() has returned true. The readers look at the type the value is stored with, take the direct
 * path for the common ones and leave the rest to value() and QVariant's conversions. Errors from
 * preparing, binding and stepping go through fail(), which throws.
 */
#include "sqlite_rows.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QTime>
#include <algorithm>
#include <sqlite3.h>

#include "statement_watch.h"

namespace rz::db {

namespace {

sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant v = db.isValid() && db.driver() ? db.driver()->handle() : QVariant();
    // The cast below is unchecked, so the type name is compared first; another driver's handle
    // gives null, which the constructor turns into a connection error.
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(v.constData());
}

// Nothing, as the driver binds it: an empty value, or a null text, bytes, date or time.
bool nothing(const QVariant &v)
{
    if (v.isNull())
        return true;
    // In Qt 6 a QVariant holding QString() is not itself null, so the held value is asked. An
    // empty text that is not null stays a value and is bound as empty text.
    switch (v.typeId()) {
    case QMetaType::QString:
        return static_cast<const QString *>(v.constData())->isNull();
    case QMetaType::QByteArray:
        return static_cast<const QByteArray *>(v.constData())->isNull();
    case QMetaType::QTime:
        return !v.toTime().isValid();
    default:
        return false;
    }
}

} // namespace

SqliteRows::SqliteRows(const QSqlDatabase &db, const QString &sql, const Params &params) : db_(db), handle_(handleOf(db))
{
    // Comes before the handle is touched: a statement run from the tick of this connection's watch
    // is refused with std::logic_error.
    checkNotInTick(db);
    if (!handle_)
        throw DbError(DbError::Connection, QCoreApplication::translate("rz::db", "A ligação à base de dados falhou: a operação não foi feita."));
    const QByteArray text = sql.toUtf8();
    if (const int rc = sqlite3_prepare_v2(handle_, text.constData(), int(text.size()), &stmt_, nullptr); rc != SQLITE_OK)
        fail(rc);
    for (const auto &[name, raw] : params) {
        // SQLite counts placeholders from 1, so 0 can mean "no such name". A placeholder that gets
        // no value here stays NULL.
        const int i = sqlite3_bind_parameter_index(stmt_, name.toUtf8().constData());
        if (i == 0)
            continue;   // as the driver, a value the statement does not name is left out
        const QVariant v = bindable(raw, db);
        int rc = SQLITE_OK;
        if (nothing(v)) {
            rc = sqlite3_bind_null(stmt_, i);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                rc = sqlite3_bind_int64(stmt_, i, v.toLongLong());
                break;
            case QMetaType::Double:
                rc = sqlite3_bind_double(stmt_, i, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                // SQLITE_TRANSIENT has SQLite copy the bytes at once: b is gone before the first
                // step reads them.
                rc = sqlite3_bind_blob(stmt_, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QString s = v.toString();
                // The length is in bytes, not characters: 5 UTF-16 units are passed as 10.
                rc = sqlite3_bind_text16(stmt_, i, s.utf16(), int(s.size() * sizeof(QChar)), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (rc != SQLITE_OK)
            fail(rc);
    }
}

SqliteRows::~SqliteRows()
{
    sqlite3_finalize(stmt_);
}

void SqliteRows::fail(int code) const
{
    // A tick that threw broke the statement off: its fault comes first.
    rethrowTickFault(db_);
    // SQLite keeps only the message of the handle's latest call, so it is read before anything
    // else runs on the connection.
    const QString text = QString::fromUtf8(sqlite3_errmsg(handle_));
    throw DbError::from(QSqlError(text, text, QSqlError::StatementError, QString::number(code)), db_);
}

// Not to be called again after false: SQLite resets a finished statement by itself, and another
// step would run it from the start.
bool SqliteRows::next()
{
    checkNotInTick(db_);
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail(rc);
}

int SqliteRows::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

int SqliteRows::column(QStringView name) const
{
    // Each call goes through the names again, so look a column up once before the loop. Of two
    // columns with the same name the first is given.
    for (int i = 0, n = columnCount(); i < n; ++i)
        if (QString::fromUtf8(sqlite3_column_name(stmt_, i)).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool SqliteRows::isNull(int i) const
{
    return sqlite3_column_type(stmt_, i) == SQLITE_NULL;
}

QVariant SqliteRows::value(int i) const
{
    // As the driver reads a column: integers as qint64, reals as double, text as QString, a
    // missing value as a null text.
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stmt_, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, i));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt_, i)), sqlite3_column_bytes(stmt_, i)));
    default:
        // No endless loop with toString(), which calls back here only for values that are not
        // text.
        return QVariant(toString(i));
    }
}

bool SqliteRows::isText(int i) const
{
    return sqlite3_column_type(stmt_, i) == SQLITE_TEXT;
}

QStringView SqliteRows::text(int i) const
{
    // Numbers are turned away, not converted; the caller gets an empty view.
    if (sqlite3_column_type(stmt_, i) != SQLITE_TEXT)
        return {};
    const auto *p = sqlite3_column_text16(stmt_, i);
    // The pointer is fetched first, so that the byte count is that of the UTF-16 form: 10 bytes
    // make 5 characters. Reading the same column with utf8() or toString() may convert it back and
    // end this view.
    return QStringView(static_cast<const QChar *>(p), sqlite3_column_bytes16(stmt_, i) / qsizetype(sizeof(QChar)));
}

QByteArrayView SqliteRows::utf8(int i) const
{
    if (sqlite3_column_type(stmt_, i) != SQLITE_TEXT)
        return {};
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, i));
    return QByteArrayView(p, sqlite3_column_bytes(stmt_, i));
}

QString SqliteRows::toString(int i) const
{
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_TEXT: {
        // Text of ASCII only (most stored text) is the same in every encoding: it is taken as
        // stored, without SQLite's conversion to UTF-16 on the way.
        const auto *u = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, i));
        const qsizetype n = sqlite3_column_bytes(stmt_, i);
        // "é" is stored in UTF-8 as C3 A9, both at or above 0x80, so such a text takes the UTF-16
        // path below. An empty text passes the test and comes back empty, not null.
        if (std::all_of(u, u + n, [](char c) { return uchar(c) < 0x80; }))
            return QString::fromLatin1(u, n);
        const auto *p = sqlite3_column_text16(stmt_, i);
        return QString(static_cast<const QChar *>(p), sqlite3_column_bytes16(stmt_, i) / qsizetype(sizeof(QChar)));
    }
    case SQLITE_NULL:
        return QString();
    default:
        return value(i).toString();
    }
}

qint64 SqliteRows::toLongLong(int i) const
{
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(stmt_, i);
    case SQLITE_NULL:
        return 0;
    default:
        // Reals are rounded by QVariant, 2.7 giving 3, where SQLite's own integer read would cut
        // it to 2. Text that is no number gives 0.
        return value(i).toLongLong();
    }
}

int SqliteRows::toInt(int i) const
{
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER:
        // Only the low 32 bits are kept: 4294967297 reads as 1. Use toLongLong() for a column that
        // may pass the int range.
        return int(sqlite3_column_int64(stmt_, i));
    case SQLITE_NULL:
        return 0;
    default:
        return value(i).toInt();
    }
}

double SqliteRows::toDouble(int i) const
{
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt_, i);
    case SQLITE_INTEGER:
        // Exact up to 2^53; beyond it neighbouring integers can read as the same double.
        return double(sqlite3_column_int64(stmt_, i));
    case SQLITE_NULL:
        return 0;
    default:
        return value(i).toDouble();
    }
}

} // namespace rz::db
