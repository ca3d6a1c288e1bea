#pragma once
// Records kept out of memory while a long run goes through them: appended one after the other to
// a temporary file that lives as long as the spool, and read back by their number. A print of a
// busy month keeps its rows and its laid-out pages here, so that its memory does not grow with
// the month.
//
// The records go to the file in blocks of about 64 KB; memory holds one entry a block, the block
// being filled and the block last read. Reading the records in order reads each block once. When
// the temporary file cannot be made or written (no room left), the blocks stay in memory: the run
// goes on, only its memory grows. A spool is read and written from one thread at a time or under
// its own lock (copies of a document share theirs).
#include <QByteArray>
#include <QMutex>
#include <QString>
#include <memory>
#include <vector>

class QTemporaryFile;

namespace rz {

class Spool {
public:
    Spool();
    ~Spool();
    Spool(const Spool &) = delete;
    Spool &operator=(const Spool &) = delete;

    // Adds a record; its number (0, 1, 2, ... in the order added).
    int append(const QByteArray &record);
    int count() const;
    // Record n; empty when there is no such record or the file could not be read back.
    QByteArray at(int n) const;
    // True once a record could not be read back (the file changed or gone under the run): what
    // was read is not the whole, and a print made of it must stop (readFailedMessage).
    bool readFailed() const;
    // "The temporary file of the print could not be read back ...", in the session language.
    static QString readFailedMessage();

    // Tests: while set, every record read fails as an unreadable file's would.
    static void failReadsForTesting(bool on);

private:
    struct Block {
        int first = 0;          // number of its first record
        qint64 offset = -1;     // in the file, or -1 when kept in memory
        qsizetype size = 0;
        QByteArray kept;        // the block, when the file could not take it
    };
    void flushLocked();
    QByteArray blockLocked(int b) const;

    mutable QMutex mutex_;
    std::unique_ptr<QTemporaryFile> file_;
    bool fileFailed_ = false;
    qint64 fileEnd_ = 0;
    std::vector<Block> blocks_;   // written
    QByteArray filling_;          // the block being filled
    int fillingFirst_ = 0;
    int count_ = 0;
    // The block last read and where its last record read ends (records read in order).
    mutable int cached_ = -1;
    mutable QByteArray cache_;
    mutable int cursorRecord_ = -1;
    mutable qsizetype cursorAt_ = 0;
    mutable bool readFailed_ = false;
};

} // namespace rz
