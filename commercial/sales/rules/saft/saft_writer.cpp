#include "saft_writer.h"

#include "platform/core/owner_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/core/amounts.h"
#include "platform/core/progress.h"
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
    // The parts lose their names before the writer's thread, which holds their last descriptors,
    // is let go (and closes them).
    txt_.reset();
    xml_.reset();
}

namespace {

// What the caller is asked while a step that is not stopped runs: its turn only.
std::function<bool()> turnOnly(const std::function<bool()> &waiting)
{
    return [waiting] {
        if (waiting)
            waiting();
        return false;
    };
}

// The space of the set-aside file, copied, given back behind everyone: a descriptor of its own
// is emptied on a thread of its own (the writer's thread closes the file at its end).
void releaseAside(int fd)
{
    const int own = ownDescriptor(fd);
    if (own < 0)
        return;
    std::thread([own] {
        if (::ftruncate(own, 0) != 0) {
            // nothing to give back then: the file goes when it is closed
        }
        ::close(own);
    }).detach();
}

QString systemMessage(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace

bool Writer::open(const QString &basePath, const std::function<bool()> &waiting)
{
    base_ = basePath;
    waiting_ = waiting;
    behind_ = std::make_unique<files::WriteBehind>(kQueued);
    // Each part appears only once complete (a run stopped while writing leaves none).
    txt_ = std::make_unique<QSaveFile>(basePath + kExtensions[0] + kPart);
    xml_ = std::make_unique<QSaveFile>(basePath + kExtensions[1] + kPart);
    // Never write in place: a failed run must leave the earlier files whole.
    txt_->setDirectWriteFallback(false);
    xml_->setDirectWriteFallback(false);
    // Creating the parts waits for the disk too: on the writer's thread.
    behind_->post([this](const std::atomic_bool &) -> QString {
        // The files name every customer with his tax number and address: the owner's only.
        if (!files::openOwnerOnly(*txt_))
            return txt_->errorString();
        if (!files::openOwnerOnly(*xml_)) {
            const QString failed = xml_->errorString();
            txt_->cancelWriting();
            return failed;
        }
        return {};
    });
    behind_->drain(turnOnly(waiting_));
    txtFd_ = behind_->failed() ? -1 : ownDescriptor(txt_->handle());
    xmlFd_ = behind_->failed() ? -1 : ownDescriptor(xml_->handle());
    behind_->closeAtEnd(txtFd_);
    behind_->closeAtEnd(xmlFd_);
    if (behind_->failed() || txtFd_ < 0 || xmlFd_ < 0) {
        error_ = behind_->failed() ? behind_->error() : systemMessage(errno);
        failed_ = true;
        return false;
    }
    flushAt_ = std::max<qsizetype>(bufferBytes, 1);
    buf_ = behind_->takeBlock(2 * flushAt_);
    data_ = buf_.data();
    return true;
}

void Writer::makeRoom(qsizetype n)
{
    flush();
    if (n + flushAt_ > buf_.size())
        buf_.resize(n + flushAt_);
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
    if (!failed_ && behind_->failed()) {
        error_ = behind_->error();
        failed_ = true;
    }
    if (failed_ || size == 0)
        return !failed_;
    // The full buffer goes to the writer's thread and the next one is filled meanwhile.
    QByteArray full = std::exchange(buf_, behind_->takeBlock(buf_.size()));
    data_ = buf_.data();
    std::vector<int> to = diverting_ ? std::vector<int>{aside_} : std::vector<int>{txtFd_, xmlFd_};
    const bool handed = (!beforeWrite || behind_->post([hook = beforeWrite](const std::atomic_bool &) {
        hook();
        return QString();
    }, waiting_)) && behind_->write(std::move(to), std::move(full), size, waiting_);
    if (!handed) {
        stopped_ = true;
        throw Stopped{};
    }
    return true;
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
        error_ = systemMessage(errno);
        failed_ = true;
        return false;
    }
    // Written and read on the writer's thread only, and closed there.
    behind_->closeAtEnd(aside_);
    diverting_ = true;
    return true;
}

void Writer::endAside()
{
    flush();
    diverting_ = false;
}

void Writer::appendAside()
{
    if (!flush() || aside_ < 0)
        return;
    const int targets[2] = {txtFd_, xmlFd_};
    const bool handed = behind_->post([aside = aside_, targets](const std::atomic_bool &dropped) -> QString {
        const off_t size = ::lseek(aside, 0, SEEK_END);
        // In pieces of this much: the system copies them inside the page cache where it can.
        constexpr off_t kPiece = 4 * 1024 * 1024;
        QByteArray piece;
        for (const int out : targets) {
            for (off_t at = 0; at < size;) {
                if (dropped)
                    return {};
                const std::size_t want = std::size_t(std::min(kPiece, size - at));
                off_t from = at;
                ssize_t n = ::copy_file_range(aside, &from, out, nullptr, want, 0);
                if (n < 0 && errno != EINTR) {
                    // A system or file system that cannot copy inside: through a buffer.
                    piece.resize(qsizetype(want));
                    n = ::pread(aside, piece.data(), want, at);
                    for (ssize_t put = 0; n > 0 && put < n;) {
                        const ssize_t w = ::write(out, piece.constData() + put, std::size_t(n - put));
                        if (w > 0)
                            put += w;
                        else if (w == 0 || errno != EINTR)
                            n = -1;
                    }
                }
                if (n > 0)
                    at += n;
                else if (n == 0)
                    return systemMessage(EIO);
                else if (errno != EINTR)
                    return systemMessage(errno);
            }
        }
        releaseAside(aside);
        return {};
    }, waiting_);
    if (!handed) {
        stopped_ = true;
        throw Stopped{};
    }
}

QString Writer::switchPair()
{
    if (!txt_->commit()) {
        const QString failed = txt_->errorString();
        xml_->cancelWriting();
        xml_->commit();   // with writing cancelled this only drops the temporary file
        return failed;
    }
    if (!xml_->commit()) {
        const QString failed = xml_->errorString();
        QFile::remove(txt_->fileName());
        return failed;
    }
    step(SwitchStep::PartsWritten);
    // From the journal on, the switch is due: an interrupted one is completed, never undone.
    QSaveFile journal(base_ + kJournal);
    journal.setDirectWriteFallback(false);
    if (!files::openOwnerOnly(journal)) {
        QFile::remove(txt_->fileName());
        QFile::remove(xml_->fileName());
        return journal.errorString();
    }
    const QByteArray names = QFileInfo(base_).fileName().toUtf8();
    journal.write(names + ".txt\r\n" + names + ".XML\r\n");
    if (!journal.commit()) {
        QFile::remove(txt_->fileName());
        QFile::remove(xml_->fileName());
        return journal.errorString();
    }
    syncFolder(QFileInfo(base_).absolutePath());
    step(SwitchStep::JournalWritten);
    for (const QString &ext : kExtensions) {
        const QString failed = replaceFile(base_ + ext + kPart, base_ + ext);
        if (!failed.isEmpty())
            return failed;   // the journal stays: the next run completes the switch
        step(ext == kExtensions[0] ? SwitchStep::TextSwitched : SwitchStep::XmlSwitched);
    }
    return completeSwitch(base_);
}

bool Writer::commit(const std::function<bool()> &waiting)
{
    if (!txt_ || !xml_ || !behind_)
        return false;
    if (waiting)
        waiting_ = waiting;
    const auto stoppedHere = [this] {
        cancel();
        stopped_ = true;
        return false;
    };
    try {
        flush();
    } catch (const Stopped &) {
        return stoppedHere();
    }
    // Both parts made durable behind the caller; a stop meanwhile drops them (the disk then
    // finishes on its own).
    const int fds[2] = {txtFd_, xmlFd_};
    if (!failed_) {
        const bool synced = behind_->post([fds](const std::atomic_bool &dropped) -> QString {
            for (const int fd : fds)
                if (!dropped && ::fsync(fd) != 0)
                    return systemMessage(errno);
            return {};
        }, waiting_) && behind_->drain(waiting_);
        if (!synced)
            return stoppedHere();
    }
    if (failed_ || behind_->failed()) {
        if (error_.isEmpty())
            error_ = behind_->error();
        cancel();
        return false;
    }
    // The switch is not stopped; the caller keeps its turns while the disk takes it.
    behind_->post([this](const std::atomic_bool &) { return switchPair(); });
    behind_->drain(turnOnly(waiting_));
    error_ = behind_->error();
    return !behind_->failed();
}

void Writer::cancel()
{
    // The parts are dropped at once, each with its device, never through a cancelled commit:
    // that would first make the part durable (seconds for a busy year's) with the screen
    // waiting. The writer's thread holds their last descriptors and the set-aside file's: what is
    // queued is dropped, the write under way ends on its own and the thread then closes them, the
    // system giving their space back there.
    diverting_ = false;
    aside_ = -1;
    txt_.reset();
    xml_.reset();
    if (behind_)
        behind_->abandon();
    used_ = 0;
    failed_ = true;
}

} // namespace rz::commercial::saft
