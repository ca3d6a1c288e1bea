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
    buf_.resize(2 * kFlushAt);
    data_ = buf_.data();
    return true;
}

void Writer::makeRoom(qsizetype n)
{
    flush();
    if (n + kFlushAt > buf_.size())
        buf_.resize(n + kFlushAt);
    data_ = buf_.data();
}

void Writer::line(const QString &text)
{
    char *p = cp1252Chars(text, room(text.size() * kMaxBytesPerUnit + 2));
    std::memcpy(p, "\r\n", 2);
    used_ = p + 2 - data_;
    flushIfFull();
}

template <typename Put>
void Writer::tagged(int indent, const char *name, qsizetype valueBytes, const char *after, Put &&put)
{
    const std::size_t n = std::strlen(name), tail = std::strlen(after);
    char *p = room(qsizetype(indent + 2 * n + tail) + valueBytes + 7);
    std::memset(p, ' ', std::size_t(indent));
    p += indent;
    *p++ = '<';
    std::memcpy(p, name, n);
    p += n;
    *p++ = '>';
    p = put(p);
    *p++ = '<';
    *p++ = '/';
    std::memcpy(p, name, n);
    p += n;
    *p++ = '>';
    std::memcpy(p, after, tail);
    p += tail;
    *p++ = '\r';
    *p++ = '\n';
    used_ = p - data_;
    flushIfFull();
}

void Writer::element(int indent, const char *name, QStringView value, const char *after)
{
    tagged(indent, name, value.size() * kMaxBytesPerUnit, after, [&](char *p) { return escapedChars(value, p); });
}

void Writer::element(int indent, const char *name, std::string_view ascii, const char *after)
{
    tagged(indent, name, qsizetype(ascii.size()), after, [&](char *p) {
        std::memcpy(p, ascii.data(), ascii.size());
        return p + ascii.size();
    });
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
    const qsizetype size = used_;
    used_ = 0;
    if (failed_ || size == 0)
        return !failed_;
    if (diverting_) {
        for (qsizetype at = 0; at < size && !failed_;) {
            const ssize_t n = ::write(aside_, data_ + at, std::size_t(size - at));
            if (n > 0)
                at += n;
            else if (n < 0 && errno != EINTR)
                failed_ = true;
        }
        if (failed_)
            error_ = QString::fromLocal8Bit(std::strerror(errno));
    } else if (txt_->write(data_, size) != size) {
        error_ = txt_->errorString();
        failed_ = true;
    } else if (xml_->write(data_, size) != size) {
        error_ = xml_->errorString();
        failed_ = true;
    } else {
        written_ += size;
    }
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
    // their space back. The descriptors are taken before the names go and handed over after:
    // closed first, the last of them would leave the space to the removal of the name, here.
    const std::vector<int> held = {ownDescriptor(txt_ ? txt_->handle() : -1), ownDescriptor(xml_ ? xml_->handle() : -1),
                                   aside_};
    aside_ = -1;
    diverting_ = false;
    // Each part goes with its device, never through a cancelled commit: that would first make
    // the part durable (seconds for a busy year's) with the screen waiting.
    txt_.reset();
    xml_.reset();
    closeAside(held);
    used_ = 0;
    failed_ = true;
}

} // namespace rz::commercial::saft
