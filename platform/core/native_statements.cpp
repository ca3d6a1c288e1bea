/*
 * Carries statements and values between Qt's types and PostgreSQL's client library.
 * numberedPlaceholders scans the SQL once from left to right, copying what it must not touch and
 * numbering the placeholders; the names it lists give the order in which the values are to be
 * passed. pgParam turns one value into a parameter, and pgValue turns one result cell back into a
 * QVariant, choosing the conversion through pgType. None of them keeps state between calls.
 */
#include "native_statements.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <cmath>

#include "db.h"

namespace rz::db::native {

// Each number is the size of `names` after the append, so the list has to come in empty for the
// numbering to start at $1. "A = :X OR B = :X" gives "A = $1 OR B = $2", with ":X" listed twice,
// colon included.
QByteArray numberedPlaceholders(const QString &sql, QStringList &names)
{
    auto identifier = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
    auto tagChar = [](QChar c, bool first) { return c.isLetter() || c == QLatin1Char('_') || (!first && c.isDigit()); };
    const qsizetype n = sql.size();
    // Past the end this gives a null character, which matches none of the tests below, so looking
    // ahead needs no bounds check of its own.
    auto at = [&](qsizetype i) { return i < n ? sql.at(i) : QChar(); };
    QString out;
    out.reserve(n + 16);
    qsizetype i = 0;
    // Copies sql[i, end) to the output and moves on.
    auto copyTo = [&](qsizetype end) {
        // An unclosed quote leaves the scan at n and asks for n + 1; the clamp then copies just
        // the rest of the text and ends the loop.
        end = std::min(end, n);
        out += QStringView(sql).mid(i, end - i);
        i = end;
    };
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // E'...' (a letter E just before, not ending a longer name) takes backslash escapes.
            const bool escapes = c == QLatin1Char('\'') && i > 0 && (sql.at(i - 1) == QLatin1Char('E') || sql.at(i - 1) == QLatin1Char('e'))
                                 && (i < 2 || !identifier(sql.at(i - 2)));
            qsizetype j = i + 1;
            for (; j < n; ++j) {
                if (escapes && sql.at(j) == QLatin1Char('\\')) {
                    ++j;
                } else if (sql.at(j) == c) {
                    // In 'it''s' the quote after "it" is followed by another, so both are skipped
                    // and the text ends at the last one.
                    if (at(j + 1) == c)
                        ++j;   // doubled: the quote itself
                    else
                        break;
                }
            }
            copyTo(j + 1);
        } else if (c == QLatin1Char('-') && at(i + 1) == QLatin1Char('-')) {
            const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            copyTo(end < 0 ? n : end);
        } else if (c == QLatin1Char('/') && at(i + 1) == QLatin1Char('*')) {
            int depth = 0;
            qsizetype j = i;
            while (j < n) {
                if (sql.at(j) == QLatin1Char('/') && at(j + 1) == QLatin1Char('*')) {
                    ++depth;
                    j += 2;
                } else if (sql.at(j) == QLatin1Char('*') && at(j + 1) == QLatin1Char('/')) {
                    j += 2;
                    if (--depth == 0)
                        break;
                } else {
                    ++j;
                }
            }
            copyTo(j);
        } else if (c == QLatin1Char('$') && (i == 0 || !identifier(sql.at(i - 1)))
                   && (at(i + 1) == QLatin1Char('$') || tagChar(at(i + 1), true))) {
            // $tag$ ... $tag$ (a "$1" is not one: a tag starts with no digit).
            qsizetype j = i + 1;
            while (j < n && tagChar(sql.at(j), j == i + 1))
                ++j;
            if (at(j) != QLatin1Char('$')) {
                copyTo(j);
                continue;
            }
            // The tag keeps both its dollars ("$$" when it has no name), so quotes, colons and
            // differently tagged dollars inside the body do not end it.
            const QString tag = sql.mid(i, j - i + 1);
            const qsizetype close = sql.indexOf(tag, j + 1);
            copyTo(close < 0 ? n : close + tag.size());
        } else if (c == QLatin1Char(':') && at(i + 1) == QLatin1Char(':')) {
            // Both colons go at once: taken singly, the second one in "X::text" would read as a
            // placeholder named ":text".
            copyTo(i + 2);
        } else if (c == QLatin1Char(':') && identifier(at(i + 1))) {
            qsizetype end = i + 1;
            while (end < n && identifier(sql.at(end)))
                ++end;
            // Each use its own number, as the driver binds its statements: the server works out
            // each one's type from where it stands.
            names << sql.mid(i, end - i);
            out += QLatin1Char('$') + QString::number(names.size());
            i = end;
        } else {
            copyTo(i + 1);
        }
    }
    return out.toUtf8();
}

PgParam pgParam(const QVariant &value, const QSqlDatabase &db)
{
    // The conversion comes first, so that the null test and the type switch below see the value
    // that is really sent.
    const QVariant v = bindable(value, db);
    if (!v.isValid() || v.isNull())
        return {{}, true, false};
    switch (v.typeId()) {
    case QMetaType::Bool: return {v.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false")};
    case QMetaType::QString: return {v.toString().toUtf8()};
    case QMetaType::QByteArray: return {v.toByteArray(), false, true};
    case QMetaType::Float:
    case QMetaType::Double: {
        const double d = v.toDouble();
        if (std::isnan(d))
            return {QByteArrayLiteral("NaN")};
        if (std::isinf(d))
            return {d > 0 ? QByteArrayLiteral("Infinity") : QByteArrayLiteral("-Infinity")};
        return {QByteArray::number(d, 'g', QLocale::FloatingPointShortest)};
    }
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
        return {QByteArray::number(v.toLongLong())};
    // Read as unsigned: through toLongLong a value above the signed 64-bit maximum would come out
    // negative.
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        return {QByteArray::number(v.toULongLong())};
    case QMetaType::QTime: return {v.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1()};
    default: return {v.toString().toUtf8()};
    }
}

QMetaType pgType(const PGresult *res, int col)
{
    // pgValue switches on this same answer, so a column's reported type and the type of its
    // non-null values stay in step; a type added here needs its conversion there.
    switch (PQftype(res, col)) {
    case 16: return QMetaType(QMetaType::Bool);
    case 20: return QMetaType(QMetaType::LongLong);
    case 21:
    case 23:
    case 26: return QMetaType(QMetaType::Int);
    case 700:
    case 701:
    case 1700: return QMetaType(QMetaType::Double);
    case 17: return QMetaType(QMetaType::QByteArray);
    case 1082: return QMetaType(QMetaType::QDate);
    case 1083: return QMetaType(QMetaType::QTime);
    case 1114: return QMetaType(QMetaType::QDateTime);
    default: return QMetaType(QMetaType::QString);
    }
}

QVariant pgValue(const PGresult *res, int row, int col)
{
    if (PQgetisnull(res, row, col))
        return QVariant();
    QString text = QString::fromUtf8(PQgetvalue(res, row, col), PQgetlength(res, row, col));
    if (text.isNull())
        text = QStringLiteral("");   // empty text is not SQL NULL
    switch (pgType(res, col).id()) {
    case QMetaType::Bool: return text == QLatin1String("t");
    case QMetaType::LongLong: return text.toLongLong();
    case QMetaType::Int: return text.toInt();
    case QMetaType::Double: return text.toDouble();
    case QMetaType::QByteArray: {
        // The cell holds the bytes in escaped text form. libpq allocates the decoded buffer,
        // QByteArray makes its own copy, and the buffer must then be released with PQfreemem.
        size_t length = 0;
        unsigned char *bytes = PQunescapeBytea(reinterpret_cast<const unsigned char *>(PQgetvalue(res, row, col)), &length);
        const QByteArray out(reinterpret_cast<const char *>(bytes), qsizetype(length));
        PQfreemem(bytes);
        return out;
    }
    case QMetaType::QDate: return QDate::fromString(text, Qt::ISODate);
    case QMetaType::QTime: return QTime::fromString(text, Qt::ISODateWithMs);
    // In "2024-03-05 14:30:00" index 10 is the space between date and time, which becomes the T of
    // the ISO form.
    case QMetaType::QDateTime: return QDateTime::fromString(QString(text).replace(10, 1, QLatin1Char('T')), Qt::ISODateWithMs);
    default: return text;
    }
}

} // namespace rz::db::native
