#include "saft_writer.h"

#include "platform/core/owner_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cmath>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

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

// The most bytes one UTF-16 unit of a value takes in the file: a character reference "&#65533;"
// (a pair of units takes at most "&#1114111;").
constexpr qsizetype kMaxBytesPerUnit = 8;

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

// The value as element text in windows-1252 bytes at p (room for kMaxBytesPerUnit a unit); the
// end of what was written.
char *putEscaped(char *p, QStringView text)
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
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(u[i + 1])) {
            p = putCodePoint(p, QChar::surrogateToUcs4(c, u[i + 1]));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            *p++ = ' ';   // a lone half of a pair is no character
        } else {
            p = putCodePoint(p, c);
        }
    }
    return p;
}

// The shortest decimal of 15 significant digits or fewer, the way generalForm writes it; 0 when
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

// generalForm of any value: 15 significant digits rounded, then the digits placed around the point.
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

const QString kPart = QStringLiteral(".saft-part");
const QString kJournal = QStringLiteral(".saft-switch");
const QString kExtensions[] = {QStringLiteral(".txt"), QStringLiteral(".XML")};

std::filesystem::path fsPath(const QString &p)
{
    return std::filesystem::path(QFile::encodeName(p).toStdString());
}

// Makes the folder's renames and removals durable.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A descriptor of the open file, for a thread of its own (closed when a program it starts runs).
int ownDescriptor(int fd)
{
    return fd >= 0 ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
}

// Closes the descriptors on a thread of their own. A part of a busy year holds gigabytes, which
// the system gives back as the last descriptor of the file closes (seconds, while the disk still
// takes what was written): the caller goes on at once.
void closeAside(std::vector<int> fds)
{
    std::thread([fds = std::move(fds)] {
        for (const int fd : fds)
            if (fd >= 0)
                ::close(fd);
    }).detach();
}

// Removes a file without waiting for the system to give its space back: the name goes at once
// (a crash after it leaves nothing), the space once a thread closes the file. False with the
// system's message when the name could not be removed.
bool dropFile(const QString &path, QString *error)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (::unlink(name.constData()) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    closeAside({fd});
    return true;
}

// Renames `from` over `to` in one step; the system's message on failure.
QString replaceFile(const QString &from, const QString &to)
{
    std::error_code ec;
    std::filesystem::rename(fsPath(from), fsPath(to), ec);
    return ec ? QString::fromLocal8Bit(ec.message().c_str()) : QString();
}

// The switch of one pair once its journal is written: each part still there goes over its
// target, then the journal goes.
QString completeSwitch(const QString &basePath)
{
    for (const QString &ext : kExtensions) {
        const QString part = basePath + ext + kPart;
        if (QFileInfo::exists(part)) {
            const QString failed = replaceFile(part, basePath + ext);
            if (!failed.isEmpty())
                return failed;
        }
    }
    const QString folder = QFileInfo(basePath).absolutePath();
    syncFolder(folder);
    QFile journal(basePath + kJournal);
    if (!journal.remove())
        return journal.errorString();
    syncFolder(folder);
    return {};
}

} // namespace

QString finishInterruptedSwitches(const QString &folder)
{
    QDir dir(folder);
    if (!dir.exists())
        return {};
    for (const QString &journal : dir.entryList({QStringLiteral("*") + kJournal}, QDir::Files | QDir::Hidden)) {
        const QString failed = completeSwitch(dir.filePath(journal.chopped(kJournal.size())));
        if (!failed.isEmpty())
            return failed;
    }
    // Parts without a journal belong to a run that stopped before its switch: the earlier pair stays.
    bool removed = false;
    for (const QString &part : dir.entryList({QStringLiteral("*.txt") + kPart, QStringLiteral("*.XML") + kPart}, QDir::Files | QDir::Hidden)) {
        QString failed;
        if (!dropFile(dir.filePath(part), &failed))
            return failed;
        removed = true;
    }
    if (removed)
        syncFolder(dir.absolutePath());
    return {};
}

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

void appendEscaped(QByteArray &out, QStringView text)
{
    const qsizetype at = out.size();
    out.resize(at + text.size() * kMaxBytesPerUnit);
    char *end = putEscaped(out.data() + at, text);
    out.resize(end - out.constData());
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
    if (const int n = shortGeneralChars(v, out); n > 0)
        return n;
    const QByteArray rounded = generalFormRounded(v).toLatin1();
    std::memcpy(out, rounded.constData(), std::size_t(rounded.size()));
    return int(rounded.size());
}

QString generalForm(double v)
{
    char buf[kNumberChars];
    return QString::fromLatin1(buf, generalChars(v, buf));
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

QString unitsForm(qint64 units, int minDecimals)
{
    char buf[kNumberChars];
    return QString::fromLatin1(buf, unitsChars(units, minDecimals, buf));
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

void appendCp1252(QByteArray &out, const QString &text)
{
    const qsizetype n = text.size();
    const QChar *p = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = p[i].unicode();
        if (c < 0x80) {
            out.append(char(c));
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && p[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(char16_t(c), p[i + 1].unicode());
            ++i;
        } else if (QChar::isSurrogate(c)) {
            out.append(' ');   // a lone half of a pair is no character
            continue;
        }
        const int b = cp1252Byte(c);
        if (b >= 0) {
            out.append(char(b));
        } else {
            out.append("&#");
            out.append(QByteArray::number(quint32(c)));
            out.append(';');
        }
    }
}

Writer::~Writer()
{
    if (aside_ >= 0)
        closeAside({aside_});
}

bool Writer::open(const QString &basePath)
{
    base_ = basePath;
    // Each part appears only once complete (a run stopped while writing leaves none).
    txt_ = std::make_unique<QSaveFile>(basePath + kExtensions[0] + kPart);
    xml_ = std::make_unique<QSaveFile>(basePath + kExtensions[1] + kPart);
    // Never write in place: a failed run must leave the earlier files whole.
    txt_->setDirectWriteFallback(false);
    xml_->setDirectWriteFallback(false);
    // The files name every customer with his tax number and address: the owner's only.
    if (!files::openOwnerOnly(*txt_)) {
        error_ = txt_->errorString();
        failed_ = true;
        return false;
    }
    if (!files::openOwnerOnly(*xml_)) {
        error_ = xml_->errorString();
        txt_->cancelWriting();
        failed_ = true;
        return false;
    }
    buf_.reserve(kFlushAt + 4096);
    return true;
}

void Writer::line(const QString &text)
{
    appendCp1252(buf_, text);
    buf_.append("\r\n", 2);
    flushIfFull();
}

void Writer::startTag(int indent, const char *name)
{
    const qsizetype n = qsizetype(std::strlen(name));
    const qsizetype at = buf_.size();
    buf_.resize(at + indent + n + 2);
    char *p = buf_.data() + at;
    std::memset(p, ' ', std::size_t(indent));
    p += indent;
    *p++ = '<';
    std::memcpy(p, name, std::size_t(n));
    p[n] = '>';
}

void Writer::endTag(const char *name, const char *after)
{
    buf_.append("</", 2);
    buf_.append(name);
    buf_.append('>');
    if (*after)
        buf_.append(after);
    buf_.append("\r\n", 2);
    flushIfFull();
}

void Writer::element(int indent, const char *name, QStringView value, const char *after)
{
    startTag(indent, name);
    appendEscaped(buf_, value);
    endTag(name, after);
}

void Writer::element(int indent, const char *name, std::string_view ascii, const char *after)
{
    startTag(indent, name);
    buf_.append(ascii.data(), qsizetype(ascii.size()));
    endTag(name, after);
}

void Writer::generalElement(int indent, const char *name, double v)
{
    char buf[kNumberChars];
    element(indent, name, std::string_view(buf, std::size_t(generalChars(v, buf))));
}

void Writer::unitsElement(int indent, const char *name, qint64 units, int minDecimals)
{
    char buf[kNumberChars];
    element(indent, name, std::string_view(buf, std::size_t(unitsChars(units, minDecimals, buf))));
}

void Writer::twoDecimalsElement(int indent, const char *name, double v)
{
    char buf[kNumberChars];
    element(indent, name, std::string_view(buf, std::size_t(twoDecimalsChars(v, buf))));
}

void Writer::integerElement(int indent, const char *name, qint64 n)
{
    char buf[kNumberChars];
    element(indent, name, std::string_view(buf, std::size_t(std::to_chars(buf, buf + sizeof buf, n).ptr - buf)));
}

void Writer::dateElement(int indent, const char *name, const QDate &d)
{
    char buf[kNumberChars];
    element(indent, name, std::string_view(buf, std::size_t(dateChars(d, buf))));
}

bool Writer::flush()
{
    if (failed_ || buf_.isEmpty()) {
        buf_.clear();
        return !failed_;
    }
    if (diverting_) {
        for (qsizetype at = 0; at < buf_.size() && !failed_;) {
            const ssize_t n = ::write(aside_, buf_.constData() + at, std::size_t(buf_.size() - at));
            if (n > 0)
                at += n;
            else if (n < 0 && errno != EINTR)
                failed_ = true;
        }
        if (failed_)
            error_ = QString::fromLocal8Bit(std::strerror(errno));
    } else if (txt_->write(buf_) != buf_.size()) {
        error_ = txt_->errorString();
        failed_ = true;
    } else if (xml_->write(buf_) != buf_.size()) {
        error_ = xml_->errorString();
        failed_ = true;
    } else {
        written_ += buf_.size();
    }
    buf_.clear();
    return !failed_;
}

bool Writer::beginAside()
{
    if (!flush())
        return false;
    // Unnamed where the system allows it, else named only for the moment of its creation: a
    // crash leaves nothing of it.
    const QByteArray folder = QFile::encodeName(QFileInfo(base_).absolutePath());
    aside_ = ::open(folder.constData(), O_RDWR | O_TMPFILE | O_CLOEXEC, 0600);
    if (aside_ < 0) {
        QByteArray name = folder + "/.saft-aside-XXXXXX";
        aside_ = ::mkostemp(name.data(), O_CLOEXEC);
        if (aside_ >= 0)
            ::unlink(name.constData());
    }
    if (aside_ < 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        failed_ = true;
        return false;
    }
    diverting_ = true;
    return true;
}

void Writer::endAside()
{
    flush();
    diverting_ = false;
}

bool Writer::appendAside(const std::function<bool()> &waiting)
{
    if (!flush() || !txt_->flush() || !xml_->flush()) {
        if (error_.isEmpty())
            error_ = txt_->error() != QFileDevice::NoError ? txt_->errorString() : xml_->errorString();
        failed_ = true;
        return false;
    }
    const off_t size = ::lseek(aside_, 0, SEEK_END);
    // In pieces of this much: the system copies them inside the page cache where it can.
    constexpr off_t kPiece = 4 * 1024 * 1024;
    QByteArray piece;
    for (QSaveFile *target : {txt_.get(), xml_.get()}) {
        const int out = target->handle();
        for (off_t at = 0; at < size && !failed_;) {
            if (waiting && waiting()) {
                stopped_ = true;
                return false;
            }
            const std::size_t want = std::size_t(std::min(kPiece, size - at));
            off_t from = at;
            ssize_t n = ::copy_file_range(aside_, &from, out, nullptr, want, 0);
            if (n < 0 && errno != EINTR) {
                // A system or file system that cannot copy inside: through a buffer.
                piece.resize(qsizetype(want));
                n = ::pread(aside_, piece.data(), want, at);
                if (n > 0 && ::write(out, piece.constData(), std::size_t(n)) != n)
                    n = -1;
            }
            if (n > 0)
                at += n;
            else if (n == 0 || errno != EINTR)
                failed_ = true;
        }
        if (failed_) {
            error_ = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        // The device takes its lines after the copy.
        target->seek(target->size());
    }
    closeAside({aside_});
    aside_ = -1;
    return true;
}

bool Writer::syncAside(const std::function<bool()> &waiting)
{
    if (!txt_->flush() || !xml_->flush())
        return true;   // the commit reports the failure
    struct State {
        std::mutex m;
        std::condition_variable cv;
        bool done = false;
    };
    auto state = std::make_shared<State>();
    // The thread works on its own descriptors: a stop drops the parts without waiting for it.
    const int fds[2] = {ownDescriptor(txt_->handle()), ownDescriptor(xml_->handle())};
    std::thread([state, fds] {
        for (const int fd : fds) {
            if (fd >= 0) {
                ::fsync(fd);
                ::close(fd);
            }
        }
        const std::lock_guard<std::mutex> lock(state->m);
        state->done = true;
        state->cv.notify_all();
    }).detach();
    // Asked once at the start and then every 20 ms until the disk is done.
    for (;;) {
        if (waiting())
            return false;
        std::unique_lock<std::mutex> lock(state->m);
        if (state->cv.wait_for(lock, std::chrono::milliseconds(20), [&state] { return state->done; }))
            return true;
    }
}

bool Writer::commit(const std::function<bool()> &waiting)
{
    if (!txt_ || !xml_)
        return false;
    if (!flush()) {
        cancel();
        return false;
    }
    if (waiting && !syncAside(waiting)) {
        cancel();
        stopped_ = true;
        return false;
    }
    if (!txt_->commit()) {
        error_ = txt_->errorString();
        xml_->cancelWriting();
        xml_->commit();   // with writing cancelled this only drops the temporary file
        return false;
    }
    if (!xml_->commit()) {
        error_ = xml_->errorString();
        QFile::remove(txt_->fileName());
        return false;
    }
    step(SwitchStep::PartsWritten);
    // From the journal on, the switch is due: an interrupted one is completed, never undone.
    QSaveFile journal(base_ + kJournal);
    journal.setDirectWriteFallback(false);
    if (!files::openOwnerOnly(journal)) {
        error_ = journal.errorString();
        QFile::remove(txt_->fileName());
        QFile::remove(xml_->fileName());
        return false;
    }
    const QByteArray names = QFileInfo(base_).fileName().toUtf8();
    journal.write(names + ".txt\r\n" + names + ".XML\r\n");
    if (!journal.commit()) {
        error_ = journal.errorString();
        QFile::remove(txt_->fileName());
        QFile::remove(xml_->fileName());
        return false;
    }
    syncFolder(QFileInfo(base_).absolutePath());
    step(SwitchStep::JournalWritten);
    for (const QString &ext : kExtensions) {
        error_ = replaceFile(base_ + ext + kPart, base_ + ext);
        if (!error_.isEmpty())
            return false;   // the journal stays: the next run completes the switch
        step(ext == kExtensions[0] ? SwitchStep::TextSwitched : SwitchStep::XmlSwitched);
    }
    error_ = completeSwitch(base_);
    return error_.isEmpty();
}

void Writer::cancel()
{
    // The parts are dropped at once; a thread holds their last descriptors while the system gives
    // their space back.
    closeAside({ownDescriptor(txt_ ? txt_->handle() : -1), ownDescriptor(xml_ ? xml_->handle() : -1), aside_});
    aside_ = -1;
    diverting_ = false;
    if (txt_) {
        txt_->cancelWriting();
        txt_->commit();   // with writing cancelled this only drops the temporary file
    }
    if (xml_) {
        xml_->cancelWriting();
        xml_->commit();
    }
    buf_.clear();
    failed_ = true;
}

} // namespace rz::commercial::saft
