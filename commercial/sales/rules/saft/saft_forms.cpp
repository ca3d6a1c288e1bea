// The text and number forms of the SAF-T (PT) file: its escaping into windows-1252 bytes, the
// cleaning and fitting of names, and the forms of numbers and dates, each written straight into a
// character buffer (see saft_writer.h).
#include "saft_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/core/amounts.h"
#include "platform/core/money.h"

namespace rz::commercial::saft {

namespace {

// Characters of windows-1252 in the 0x80..0x9F block (0 where the code page has none).
constexpr char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

int cp1252Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] && kHigh[i] == c)
            return 0x80 + i;
    return -1;
}

// One character beyond ASCII: its windows-1252 byte, else its character reference.
char *putCodePoint(char *p, char32_t c)
{
    const int b = cp1252Byte(c);
    if (b >= 0) {
        *p++ = char(b);
        return p;
    }
    *p++ = '&';
    *p++ = '#';
    p = std::to_chars(p, p + 12, quint32(c)).ptr;
    *p++ = ';';
    return p;
}

// The text's unit at `i` beyond ASCII (a surrogate pair taken whole, `i` moved past its second
// half; a lone half is no character and goes as a blank).
char *putBeyondAscii(char *p, const char16_t *u, qsizetype n, qsizetype &i)
{
    const char16_t c = u[i];
    if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(u[i + 1])) {
        ++i;
        return putCodePoint(p, QChar::surrogateToUcs4(c, u[i]));
    }
    if (QChar::isSurrogate(c)) {
        *p++ = ' ';
        return p;
    }
    return putCodePoint(p, c);
}

// The shortest decimal of 15 significant digits or fewer, the way generalChars writes it; 0 when
// the value needs more (its shortest exact decimal has 16 or 17 digits).
int shortGeneralChars(double v, char *out)
{
    char e[40];
    const auto r = std::to_chars(e, e + sizeof e, v, std::chars_format::scientific);   // "-1.2345e+02"
    const char *end = r.ptr;
    const char *at = e;
    const bool negative = *at == '-';
    if (negative)
        ++at;
    char digits[24];
    int nd = 0;
    while (at < end && *at != 'e') {
        if (*at != '.')
            digits[nd++] = *at;
        ++at;
        if (nd > 15)
            return 0;
    }
    int exponent = 0;
    std::from_chars(at + (at[1] == '+' ? 2 : 1), end, exponent);
    while (nd > 1 && digits[nd - 1] == '0')
        --nd;
    const int point = exponent + 1;   // digits before the decimal point
    char *p = out;
    if (negative)
        *p++ = '-';
    if (point <= 0) {
        *p++ = '0';
        *p++ = '.';
        std::memset(p, '0', std::size_t(-point));
        p += -point;
        std::memcpy(p, digits, std::size_t(nd));
        p += nd;
    } else if (point >= nd) {
        std::memcpy(p, digits, std::size_t(nd));
        p += nd;
        std::memset(p, '0', std::size_t(point - nd));
        p += point - nd;
    } else {
        std::memcpy(p, digits, std::size_t(point));
        p += point;
        *p++ = '.';
        std::memcpy(p, digits + point, std::size_t(nd - point));
        p += nd - point;
    }
    return int(p - out);
}

// The general form of any value: 15 significant digits rounded, then the digits placed around the point.
QString generalFormRounded(double v)
{
    const QString e = QString::number(v, 'e', 14);   // "-1.23450000000000e+02"
    const qsizetype ePos = e.indexOf(QLatin1Char('e'));
    const bool negative = e.startsWith(QLatin1Char('-'));
    QString digits = e.left(ePos);
    digits.remove(QLatin1Char('-'));
    digits.remove(QLatin1Char('.'));
    const int exponent = e.mid(ePos + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    const int point = exponent + 1;   // digits before the decimal point
    QString out;
    if (point <= 0)
        out = QStringLiteral("0.") + QString(-point, QLatin1Char('0')) + digits;
    else if (point >= digits.size())
        out = digits + QString(point - digits.size(), QLatin1Char('0'));
    else
        out = digits.left(point) + QLatin1Char('.') + digits.mid(point);
    return negative ? QLatin1Char('-') + out : out;
}

} // namespace

QString escape(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        switch (c) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'\r': out += QLatin1String("&#13;"); break;
        default:
            // XML 1.0 allows tab, line feed and carriage return below the blank, nothing else;
            // U+FFFE and U+FFFF are no characters either.
            if ((c < 0x20 && c != 0x09 && c != 0x0A) || c == 0xFFFE || c == 0xFFFF)
                out += QLatin1Char(' ');
            else
                out += ch;
        }
    }
    return out;
}

QString clean(const QString &text)
{
    QString s = text;
    s.replace(QLatin1Char('&'), QLatin1Char('e'));
    s.remove(QLatin1Char('<'));
    s.remove(QLatin1Char('>'));
    return s;
}

qsizetype characters(QStringView text)
{
    qsizetype count = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i, ++count)
        if (text[i].isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate())
            ++i;
    return count;
}

QString fit(const QString &text, int n)
{
    // No more units than n: no more characters either.
    if (text.size() <= n)
        return text;
    qsizetype i = 0;
    for (int count = 0; i < text.size() && count < n; ++count)
        i += text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    return text.left(i);
}

QString orElse(const QString &text, const QString &fallback)
{
    return text.trimmed().isEmpty() ? fallback : text;
}

QString addressLines(const QString &first, const QString &second)
{
    // Blanks are dropped where the lines meet only: the address keeps its ends as stored.
    if (second.trimmed().isEmpty())
        return first.trimmed().isEmpty() ? second : first;
    if (first.trimmed().isEmpty())
        return second;
    qsizetype endA = first.size(), startB = 0;
    while (first.at(endA - 1).isSpace())
        --endA;
    while (second.at(startB).isSpace())
        ++startB;
    const QString a = first.left(endA), b = second.mid(startB);
    // A separator one of the lines already carries is not doubled.
    if (b.startsWith(QLatin1Char(',')))
        return a + b;
    if (a.endsWith(QLatin1Char(',')))
        return a + QLatin1Char(' ') + b;
    return a + QStringLiteral(", ") + b;
}

int generalChars(double v, char *out)
{
    if (v == 0 || !std::isfinite(v)) {
        *out = '0';
        return 1;
    }
    // Most quantities and prices have four decimals or fewer: r, the nearest whole number to
    // v x 10^4, names the decimal r x 10^-4 of at most 15 digits, the shortest that reads back
    // as v when its nearest double (one exact division) is v.
    if (const double scaled = v * 1e4; scaled > -1e15 && scaled < 1e15) {
        const double r = std::nearbyint(scaled);
        if (r / 1e4 == v)
            return unitsChars(qint64(r), 0, out);
    }
    if (const int n = shortGeneralChars(v, out); n > 0)
        return n;
    const QByteArray rounded = generalFormRounded(v).toLatin1();
    std::memcpy(out, rounded.constData(), std::size_t(rounded.size()));
    return int(rounded.size());
}

int twoDecimalsChars(double v, char *out)
{
    if (!std::isfinite(v))
        v = 0;
    return unitsChars(rz::toMoney4(rz::Money8::fromDouble(v), rz::Rounding::cents()).units(), 2, out);
}

QString twoDecimals(double v)
{
    char buf[kNumberChars];
    return QString::fromLatin1(buf, twoDecimalsChars(v, buf));
}

int unitsChars(qint64 units, int minDecimals, char *out)
{
    const bool negative = units < 0;
    const quint64 u = negative ? quint64(0) - quint64(units) : quint64(units);
    char *p = out;
    if (negative && u != 0)
        *p++ = '-';
    p = std::to_chars(p, p + 24, u / 10000).ptr;
    const unsigned fraction = unsigned(u % 10000);
    char decimals[4] = {char('0' + fraction / 1000), char('0' + fraction / 100 % 10), char('0' + fraction / 10 % 10),
                        char('0' + fraction % 10)};
    int n = 4;
    while (n > minDecimals && decimals[n - 1] == '0')
        --n;
    if (n > 0) {
        *p++ = '.';
        std::memcpy(p, decimals, std::size_t(n));
        p += n;
    }
    return int(p - out);
}

int dateChars(const QDate &d, char *out)
{
    if (!d.isValid())
        return 0;
    int y = 0, m = 0, day = 0;
    d.getDate(&y, &m, &day);
    if (y < 1000 || y > 9999) {
        const QByteArray text = d.toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
        std::memcpy(out, text.constData(), std::size_t(text.size()));
        return int(text.size());
    }
    const char text[10] = {char('0' + y / 1000), char('0' + y / 100 % 10), char('0' + y / 10 % 10), char('0' + y % 10), '-',
                           char('0' + m / 10), char('0' + m % 10), '-', char('0' + day / 10), char('0' + day % 10)};
    std::memcpy(out, text, 10);
    return 10;
}

QString dateForm(const QDate &d)
{
    char buf[kNumberChars];
    return QString::fromLatin1(buf, dateChars(d, buf));
}

char *escapedChars(QStringView text, char *p)
{
    const qsizetype n = text.size();
    const char16_t *u = text.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = u[i];
        if (c >= 0x20 && c < 0x80) {
            switch (c) {
            case u'&': std::memcpy(p, "&amp;", 5); p += 5; break;
            case u'<': std::memcpy(p, "&lt;", 4); p += 4; break;
            case u'>': std::memcpy(p, "&gt;", 4); p += 4; break;
            default: *p++ = char(c);
            }
        } else if (c < 0x20) {
            // XML 1.0 allows tab, line feed and carriage return below the blank, nothing else. A
            // carriage return written raw reads back as a line feed: it goes as a reference.
            if (c == 0x0D) {
                std::memcpy(p, "&#13;", 5);
                p += 5;
            } else {
                *p++ = c == 0x09 || c == 0x0A ? char(c) : ' ';
            }
        } else if (c == 0xFFFE || c == 0xFFFF) {
            *p++ = ' ';   // no characters either
        } else {
            p = putBeyondAscii(p, u, n, i);
        }
    }
    return p;
}

char *cp1252Chars(QStringView text, char *p)
{
    const qsizetype n = text.size();
    const char16_t *u = text.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = u[i];
        if (c < 0x80)
            *p++ = char(c);
        else
            p = putBeyondAscii(p, u, n, i);
    }
    return p;
}

} // namespace rz::commercial::saft
