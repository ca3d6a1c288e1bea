#pragma once
// Files written behind the caller. The caller (the screen's thread) fills blocks of bytes and
// hands them over; a thread of its own writes them, and runs the other jobs handed over between
// them (a copy, a flush to disk, a rename), in the order given. A busy disk then holds that
// thread, never the caller: while the queue is full, or while the caller waits for the work to
// end, it is asked `waiting` every kAskMs (the screen's turn of the event loop and its "Parar").
//
// The queue is bounded (`queued` jobs, the one under way included), so the memory stays that of
// a few blocks whatever the size of the file; written blocks come back for the next fill. After
// a failure (a job's message, a write the system refused) the later jobs are dropped unrun and
// failed() tells. Nobody ever waits for the thread to end: abandon() (or the object's end) drops
// what is queued and leaves the job under way to end on its own, and the thread then closes the
// descriptors it was given (a dropped file of gigabytes gives its space back there).
//
//     files::WriteBehind behind;
//     behind.closeAtEnd(fd);                  // its own descriptor (dup)
//     behind.write({fd}, std::move(block), used, waiting);
//     if (!behind.drain(waiting)) ...         // stopped: abandon()
//     if (behind.failed()) ... behind.error()
#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace rz::files {

class WriteBehind {
public:
    // What the caller is asked while it waits: true stops the wait.
    using Waiting = std::function<bool()>;
    // A job: empty when done, else the system's message of what failed. `dropped` turns true when
    // the work is abandoned meanwhile: a long job ends early.
    using Job = std::function<QString(const std::atomic_bool &dropped)>;

    explicit WriteBehind(int queued = 4);
    // As abandon().
    ~WriteBehind();
    WriteBehind(const WriteBehind &) = delete;
    WriteBehind &operator=(const WriteBehind &) = delete;

    // Hands a job over. While `queued` jobs wait it waits for room, asking `waiting` every
    // kAskMs (without one it just waits); false, the job not handed over, when `waiting` said stop.
    bool post(Job job, const Waiting &waiting = {});
    // The first `size` bytes of the block written to each descriptor in turn, as a job; the block
    // then comes back to takeBlock(). A write the system refuses is the failure.
    bool write(std::vector<int> fds, QByteArray block, qsizetype size, const Waiting &waiting = {});
    // A block of at least `size` bytes: one written earlier when there is one.
    QByteArray takeBlock(qsizetype size);
    // Waits until every job handed over is done, asking `waiting` at once and every kAskMs; false
    // when it said stop (the jobs go on). What a job threw is thrown here.
    bool drain(const Waiting &waiting = {});
    bool failed() const;
    // The first failure's message.
    QString error() const;
    // The descriptor belongs to the thread from now on: closed there once it ends.
    void closeAtEnd(int fd);
    // Drops the jobs not begun and tells the one under way; the caller goes on at once.
    void abandon();

    static constexpr int kAskMs = 20;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace rz::files
