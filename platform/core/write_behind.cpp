/*
 * Runs jobs one after another on a background thread, so that the caller can go on while its
 * blocks are written to file descriptors. The caller posts jobs into a bounded queue and waits
 * when it is full; draining waits until nothing is queued or running. Both sides share one State
 * under its mutex, which is released while a job runs and while the caller's waiting callback is
 * asked. After the first failure the remaining jobs are let go without being run, and the failure
 * stays recorded.
 */
#include "write_behind.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <unistd.h>

namespace rz::files {

struct WriteBehind::State {
    std::mutex m;
    std::condition_variable work;   // the thread waits for jobs
    std::condition_variable moved;  // the caller waits for room or for the end
    std::deque<Job> jobs;
    bool running = false;           // a job under way
    int capacity = 1;
    bool ended = false;             // abandoned: nothing more is run
    std::atomic_bool dropped{false};
    bool failed = false;
    QString error;
    std::exception_ptr fault;
    std::vector<QByteArray> blocks; // written, for the next fill
    std::vector<int> fds;           // closed at the thread's end

    // Counts the running job too, so with a capacity of 1 a second job is not queued until the
    // first has ended. Called with `m` held.
    qsizetype waiting() const { return qsizetype(jobs.size()) + (running ? 1 : 0); }

    // The thread: the jobs in their order until abandoned and nothing is left; each job is let
    // go here, what it holds with it.
    static void serve(const std::shared_ptr<State> &s)
    {
        std::unique_lock<std::mutex> lock(s->m);
        for (;;) {
            // Abandoning wakes the thread as well, but it leaves only once the queue is empty:
            // jobs still queued then are popped and destroyed below, not run.
            s->work.wait(lock, [&s] { return !s->jobs.empty() || s->ended; });
            if (s->jobs.empty())
                break;
            Job job = std::move(s->jobs.front());
            s->jobs.pop_front();
            const bool run = !s->failed && !s->ended;
            s->running = run;
            lock.unlock();
            QString failed;
            std::exception_ptr fault;
            if (run) {
                try {
                    failed = job(s->dropped);
                } catch (...) {
                    fault = std::current_exception();
                }
            }
            // Destroyed before the lock is taken again, so that releasing what the job captured
            // neither holds up the caller nor runs under the mutex.
            job = nullptr;
            lock.lock();
            s->running = false;
            // The first failure is the one kept, as returned text or as an exception.
            if ((fault || !failed.isEmpty()) && !s->failed) {
                s->failed = true;
                s->error = failed;
                s->fault = fault;
            }
            s->moved.notify_all();
        }
        // Descriptors are closed after the last job has gone, so no queued write can meet a closed
        // one.
        const std::vector<int> fds = std::move(s->fds);
        s->fds.clear();
        lock.unlock();
        for (const int fd : fds)
            ::close(fd);
    }
};

WriteBehind::WriteBehind(int queued) : state_(std::make_shared<State>())
{
    state_->capacity = std::max(1, queued);
    // The detached thread owns a share of the state, which therefore outlives this object; the
    // destructor does not wait for the thread.
    std::thread([s = state_] { State::serve(s); }).detach();
}

WriteBehind::~WriteBehind()
{
    abandon();
}

bool WriteBehind::post(Job job, const Waiting &waiting)
{
    std::unique_lock<std::mutex> lock(state_->m);
    if (state_->ended)
        return true;   // abandoned: nothing more is run
    while (state_->waiting() >= state_->capacity && !state_->ended) {
        if (!waiting) {
            state_->moved.wait(lock);
            continue;
        }
        if (state_->moved.wait_for(lock, std::chrono::milliseconds(kAskMs),
                                   [this] { return state_->waiting() < state_->capacity || state_->ended; }))
            break;
        // The callback runs unlocked, so it may take its time or call back into this object while
        // the thread goes on. Its true gives up the wait, and the job is not queued.
        lock.unlock();
        if (waiting())
            return false;
        lock.lock();
    }
    state_->jobs.push_back(std::move(job));
    state_->work.notify_one();
    return true;
}

bool WriteBehind::write(std::vector<int> fds, QByteArray block, qsizetype size, const Waiting &waiting)
{
    State *s = state_.get();   // the thread holds the state while it runs the job
    return post(
        [s, fds = std::move(fds), block = std::move(block), size](const std::atomic_bool &dropped) mutable {
            QString failed;
            for (const int fd : fds) {
                // A write may take only part of the block: with 10 bytes of which 6 went, the next
                // round starts at 6 with 4 left. EINTR just tries again; an error also keeps the
                // remaining descriptors from being written.
                for (qsizetype at = 0; at < size && failed.isEmpty() && !dropped;) {
                    const ssize_t n = ::write(fd, block.constData() + at, std::size_t(size - at));
                    if (n > 0)
                        at += n;
                    else if (n == 0 || errno != EINTR)
                        failed = QString::fromLocal8Bit(std::strerror(n == 0 ? EIO : errno));
                }
            }
            // Kept for the next fill: no more blocks are ever made than the queue and the caller's
            // hold at once.
            const std::lock_guard<std::mutex> lock(s->m);
            s->blocks.push_back(std::move(block));
            return failed;
        },
        waiting);
}

QByteArray WriteBehind::takeBlock(qsizetype size)
{
    {
        const std::lock_guard<std::mutex> lock(state_->m);
        while (!state_->blocks.empty()) {
            QByteArray b = std::move(state_->blocks.back());
            state_->blocks.pop_back();
            // A block that is too small is freed and the next one tried. The one returned may be
            // longer than `size` and still holds its old bytes.
            if (b.size() >= size)
                return b;
        }
    }
    return QByteArray(size, Qt::Uninitialized);
}

bool WriteBehind::drain(const Waiting &waiting)
{
    if (waiting && waiting())
        return false;
    std::unique_lock<std::mutex> lock(state_->m);
    const auto done = [this] { return state_->waiting() == 0 || state_->ended; };
    while (!done()) {
        if (!waiting) {
            state_->moved.wait(lock, done);
            break;
        }
        if (state_->moved.wait_for(lock, std::chrono::milliseconds(kAskMs), done))
            break;
        lock.unlock();
        if (waiting())
            return false;
        lock.lock();
    }
    // An exception from a job is thrown here once, on the caller's thread, and then cleared; a
    // failure given as text does not throw and is read through failed() and error().
    if (std::exception_ptr fault = std::exchange(state_->fault, nullptr))
        std::rethrow_exception(fault);
    return true;
}

bool WriteBehind::failed() const
{
    const std::lock_guard<std::mutex> lock(state_->m);
    return state_->failed;
}

QString WriteBehind::error() const
{
    const std::lock_guard<std::mutex> lock(state_->m);
    return state_->error;
}

void WriteBehind::closeAtEnd(int fd)
{
    if (fd < 0)
        return;
    const std::lock_guard<std::mutex> lock(state_->m);
    state_->fds.push_back(fd);
}

void WriteBehind::abandon()
{
    const std::lock_guard<std::mutex> lock(state_->m);
    state_->ended = true;
    // Read by a running job without the mutex, so a long write can end between two calls, while
    // `ended` is looked at between jobs.
    state_->dropped = true;
    state_->work.notify_one();
    state_->moved.notify_all();
}

} // namespace rz::files
