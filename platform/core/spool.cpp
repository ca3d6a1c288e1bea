/*
 * Stores numbered records one after another and gives any of them back by number. Records, each
 * behind its length, gather in a block in memory; a full block goes to a temporary file, or stays
 * in memory once the file has failed. Reading finds the block, loads it if it is not the one
 * cached, and walks the lengths from a cursor, so reading forward is cheap. One mutex guards the
 * blocks, the cache and the cursor alike.
 */
#include "platform/core/spool.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutexLocker>
#include <QTemporaryFile>
#include <algorithm>
#include <atomic>
#include <cstring>

namespace rz {

namespace {

constexpr qsizetype kBlock = 64 * 1024;
using Length = quint32;

void putLength(QByteArray &out, qsizetype n)
{
    const Length l = Length(n);
    out.append(reinterpret_cast<const char *>(&l), sizeof l);
}

Length lengthAt(const QByteArray &block, qsizetype at)
{
    // Outside the block the length is 0, which the size check in at() then catches. The copy is
    // needed because a length may lie at an unaligned address.
    Length l = 0;
    if (at >= 0 && at + qsizetype(sizeof l) <= block.size())
        std::memcpy(&l, block.constData() + at, sizeof l);
    return l;
}

} // namespace

namespace {
std::atomic<bool> failReads{false};
} // namespace

void Spool::failReadsForTesting(bool on)
{
    failReads = on;
}

QString Spool::readFailedMessage()
{
    return QCoreApplication::translate("rz::Spool", "O ficheiro temporário da impressão não pôde ser lido de novo: a impressão parou "
                                                    "e nada foi impresso. Verifique o espaço livre na pasta temporária e repita ...");
}

bool Spool::readFailed() const
{
    QMutexLocker lock(&mutex_);
    return readFailed_;
}

Spool::Spool() = default;
Spool::~Spool() = default;

int Spool::append(const QByteArray &record)
{
    QMutexLocker lock(&mutex_);
    if (filling_.isNull())
        filling_.reserve(kBlock + 256);
    putLength(filling_, record.size());
    filling_.append(record);
    // Counted before the flush, which takes count_ as the first record number of the next block.
    const int n = count_++;
    if (filling_.size() >= kBlock)
        flushLocked();
    return n;
}

int Spool::count() const
{
    QMutexLocker lock(&mutex_);
    return count_;
}

void Spool::flushLocked()
{
    if (filling_.isEmpty())
        return;
    Block b;
    b.first = fillingFirst_;
    b.size = filling_.size();
    // The file is made only when a first block is full, so a short spool never touches the disk.
    if (!fileFailed_ && !file_) {
        const QString folder = QDir::tempPath();   // empty when TMPDIR names no folder
        file_ = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/rudezo-XXXXXX.spool"));
        if (folder.isEmpty() || !file_->open())
            fileFailed_ = true;
    }
    // After one failed write no other is tried, but blocks already in the file are still read from
    // there.
    if (!fileFailed_ && file_->seek(fileEnd_) && file_->write(filling_) == filling_.size()) {
        b.offset = fileEnd_;
        fileEnd_ += b.size;
    } else {
        fileFailed_ = true;   // no room for it: kept here from now on
        b.kept = filling_;
    }
    // The block being read is the one written: its cursor stays good.
    if (cached_ == int(blocks_.size()))
        cache_ = filling_;
    // Until this push, index blocks_.size() meant the block being filled, so the comparison above
    // has to come first.
    blocks_.push_back(std::move(b));
    fillingFirst_ = count_;
    filling_ = QByteArray();
}

QByteArray Spool::blockLocked(int b) const
{
    const bool filling = b == int(blocks_.size());
    if (b != cached_) {
        cached_ = b;
        // The cursor is an offset into the block just left and means nothing in another.
        cursorRecord_ = -1;
        cache_ = QByteArray();
        if (!filling) {
            const Block &k = blocks_.at(size_t(b));
            cache_ = k.kept;
            if (k.offset >= 0 && !(file_ && file_->seek(k.offset) && (cache_ = file_->read(k.size)).size() == k.size))
                cache_ = QByteArray();
        }
    }
    return filling ? filling_ : cache_;
}

QByteArray Spool::at(int n) const
{
    QMutexLocker lock(&mutex_);
    if (n < 0 || n >= count_)
        return {};
    if (failReads) {
        readFailed_ = true;
        return {};
    }
    // The block holding record n: the last whose first record is at or before n.
    int b = int(blocks_.size());
    int first = fillingFirst_;
    if (n < fillingFirst_) {
        // With first records 0, 100 and 250, record 120 finds the block at 250 and steps back to
        // the one at 100.
        const auto it = std::upper_bound(blocks_.cbegin(), blocks_.cend(), n, [](int v, const Block &k) { return v < k.first; });
        b = int(it - blocks_.cbegin()) - 1;
        first = blocks_.at(size_t(b)).first;
    }
    const QByteArray block = blockLocked(b);
    int record = first;
    qsizetype at = 0;
    // The cursor stands just after the last record read, so it serves only later records; the same
    // or an earlier one is walked to from the block's start.
    if (cursorRecord_ >= first && cursorRecord_ < n) {
        record = cursorRecord_ + 1;
        at = cursorAt_;
    }
    for (; record < n && at < block.size(); ++record)
        at += qsizetype(sizeof(Length)) + lengthAt(block, at);
    const qsizetype size = lengthAt(block, at);
    if (record != n || at + qsizetype(sizeof(Length)) + size > block.size()) {
        readFailed_ = true;   // its block did not come back whole
        return {};
    }
    cursorRecord_ = n;
    cursorAt_ = at + qsizetype(sizeof(Length)) + size;
    return block.mid(at + qsizetype(sizeof(Length)), size);
}

} // namespace rz
