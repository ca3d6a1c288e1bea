#pragma once
// Where the screen's thread was during a freeze. With RZ_BENCH_GAPS=2 a watcher thread samples the
// stack of the thread that beats (the screen's, through FreezeGauge's timer) every 40 ms once it has
// not beaten for 120 ms; the samples of each gap over 200 ms are printed when the program ends (a
// line at the run's end numbers them), the same stacks counted once, our own frames resolved by addr2line and the
// libraries' by their exported names.
// A rare freeze under load is thus found in the run that shows it, not guessed at afterwards. A
// sample the thread does not answer (inside the kernel waiting on the disk, which takes no signal
// until it returns, or runnable and given no processor) is its state and kernel stack as /proc
// shows them, where the system lets them be read.
#include <QByteArray>
#include <QtGlobal>
#include <QHash>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fstream>
#include <mutex>
#include <sstream>
#include <pthread.h>
#include <thread>
#include <vector>

namespace bench {

class StackWatch {
public:
    static StackWatch &get()
    {
        // Never destroyed: its watcher thread and the printing at the program's end outlive statics.
        static StackWatch *watch = new StackWatch;
        return *watch;
    }
    bool enabled() const { return enabled_; }

    // The calling thread is the one watched from now on; a freeze counts from here.
    void arm()
    {
        if (!enabled_)
            return;
        target_ = pthread_self();
        tid_ = gettid();
        armedAt_ = lastBeat_ = now();
        armed_ = true;
    }
    // Stops watching. The freezes over 200 ms since arm() are only numbered here; their stacks are
    // printed when the program ends, so that resolving their frames (seconds) counts in no figure
    // a benchmark reads after its run, such as "Parar" to the screen usable.
    void disarm()
    {
        if (!enabled_ || !armed_)
            return;
        armed_ = false;
        if (freezes_.empty())
            return;
        std::printf("  stacks of %zu freeze(s) over %lld ms kept as #%zu-#%zu, printed at the end\n", freezes_.size(),
                    thresholdNs() / 1'000'000, done_.size() + 1, done_.size() + freezes_.size());
        for (Freeze &f : freezes_)
            done_.push_back(std::move(f));
        freezes_.clear();
    }

    // Called on the watched thread each time its loop turns: keeps what was sampled when the time
    // since the last beat was a freeze over 200 ms.
    void beat()
    {
        if (!enabled_ || !armed_)
            return;
        const qint64 t = now(), gap = t - lastBeat_.load();
        lastBeat_ = t;
        std::vector<Stack> taken;
        {
            std::lock_guard<std::mutex> hold(mutex_);
            taken.swap(samples_);
        }
        if (gap > thresholdNs() && !taken.empty() && freezes_.size() < 50)
            freezes_.push_back({gap / 1e6, (t - armedAt_) / 1e6, std::move(taken)});
    }

private:
    struct Stack {
        std::vector<void *> frames;
        std::string kernel;   // the state and kernel stack of a thread that took no signal
        // The thread's times when sampled (schedstat: on a processor, ready and waiting for one) and
        // its major faults (pages read back from the disk, the program's own code among them).
        qint64 atNs = 0, runNs = 0, queuedNs = 0, majorFaults = 0;
    };
    struct Freeze {
        double gapMs, endedAtMs;
        std::vector<Stack> samples;
    };
    static constexpr int kDepth = 48;

    StackWatch()
    {
        enabled_ = qEnvironmentVariableIntValue("RZ_BENCH_GAPS") == 2;
        if (!enabled_)
            return;
        void *warm[4];
        backtrace(warm, 4);   // loads the unwinder now, not first inside the signal handler
        struct sigaction sa {};
        sa.sa_handler = &StackWatch::onSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        sigaction(signalNo(), &sa, nullptr);
        std::thread([this] { watch(); }).detach();
        std::atexit([] { get().printKept(); });
    }
    void printKept()
    {
        disarm();
        for (std::size_t i = 0; i < done_.size(); ++i) {
            std::printf("  #%zu ", i + 1);
            print(done_[i]);
        }
        done_.clear();
    }
    static int signalNo() { return SIGRTMIN + 4; }
public:
    // The shortest gap counted as a freeze: 200 ms, or RZ_BENCH_GAPS_MS (to find on a quiet machine
    // where the shorter gaps are that a loaded one makes freezes).
    static qint64 thresholdNs()
    {
        static const qint64 ns = qint64(qEnvironmentVariableIntValue("RZ_BENCH_GAPS_MS") > 0 ? qEnvironmentVariableIntValue("RZ_BENCH_GAPS_MS") : 200) * 1'000'000;
        return ns;
    }
private:
    static qint64 now() { return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

    // The handler runs on the watched thread: it only fills the one buffer and says so.
    static void onSignal(int)
    {
        StackWatch &w = get();
        w.depth_ = backtrace(w.buffer_, kDepth);
        w.taken_.store(true, std::memory_order_release);
    }

    void watch()
    {
        qint64 lastSample = 0;
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (!armed_)
                continue;
            const qint64 t = now();
            if (t - lastBeat_.load() < thresholdNs() * 3 / 5 || t - lastSample < 40'000'000)
                continue;
            lastSample = t;
            taken_ = false;
            if (pthread_kill(target_, signalNo()) != 0)
                continue;
            for (int i = 0; i < 200 && !taken_.load(std::memory_order_acquire); ++i)
                std::this_thread::sleep_for(std::chrono::microseconds(250));
            Stack s;
            counters(s);
            if (!taken_) {
                s.kernel = kernelStack();
                if (s.kernel.empty())
                    continue;
                std::lock_guard<std::mutex> hold(mutex_);
                if (samples_.size() < 100)
                    samples_.push_back(std::move(s));
                continue;
            }
            s.frames.assign(buffer_ + 2, buffer_ + std::max(2, depth_.load()));   // the handler's own frames left out
            std::lock_guard<std::mutex> hold(mutex_);
            if (samples_.size() < 100)
                samples_.push_back(std::move(s));
        }
    }

    // The watched thread's times and major faults now, as /proc shows them (left 0 where it does not).
    void counters(Stack &s) const
    {
        const std::string task = "/proc/self/task/" + std::to_string(tid_.load());
        s.atNs = now();
        std::ifstream sched(task + "/schedstat"), stat(task + "/stat");
        sched >> s.runNs >> s.queuedNs;
        std::string line;
        if (std::getline(stat, line) && line.rfind(')') != std::string::npos) {
            // The fields after the command's name (which may hold blanks): the major faults are the tenth.
            std::istringstream fields(line.substr(line.rfind(')') + 2));
            std::string field;
            for (int i = 0; i < 10 && fields >> field; ++i)
                if (i == 9)
                    s.majorFaults = std::stoll(field);
        }
    }

    // The watched thread's state letter and kernel stack (empty where /proc does not show them).
    std::string kernelStack() const
    {
        const std::string task = "/proc/self/task/" + std::to_string(tid_.load());
        std::ifstream stat(task + "/stat"), stack(task + "/stack");
        std::string line, state;
        if (std::getline(stat, line) && line.rfind(')') != std::string::npos && line.rfind(')') + 2 < line.size())
            state = line.substr(line.rfind(')') + 2, 1);
        std::ostringstream text;
        text << "took no signal, state " << state
             << (state == "R" ? " (runnable: waiting for a processor)" : state == "D" ? " (inside the kernel, waiting on the disk)" : "");
        while (std::getline(stack, line))
            text << "\n      " << line;
        return state.empty() ? std::string() : text.str();
    }

    static QString where(void *address)
    {
        Dl_info info{};
        if (!dladdr(address, &info) || !info.dli_fname)
            return QStringLiteral("%1").arg(quintptr(address), 0, 16);
        const QString object = QString::fromLocal8Bit(info.dli_fname).section(QLatin1Char('/'), -1);
        if (info.dli_sname) {
            int status = 0;
            char *plain = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
            const QString name = QString::fromLocal8Bit(status == 0 && plain ? plain : info.dli_sname);
            std::free(plain);
            return name.left(140) + QStringLiteral(" (") + object + QLatin1Char(')');
        }
        // A library's function it does not export (one of Qt's own, called by the event loop) has
        // no line in the program's debug information: named by its library and offset.
        const quintptr offset = quintptr(address) - quintptr(info.dli_fbase) - 1;
        Dl_info program{};
        if (!dladdr(reinterpret_cast<void *>(&StackWatch::onSignal), &program) || program.dli_fbase != info.dli_fbase)
            return QStringLiteral("%1+0x%2").arg(object).arg(qulonglong(offset), 0, 16);
        // Our own code is linked into the program: its line from the debug information.
        const QByteArray command = "addr2line -Cfp -e /proc/" + QByteArray::number(getpid()) + "/exe 0x" + QByteArray::number(qulonglong(offset), 16);
        QString line;
        if (FILE *pipe = popen(command.constData(), "r")) {
            char text[1024];
            if (std::fgets(text, sizeof text, pipe))
                line = QString::fromLocal8Bit(text).trimmed();
            pclose(pipe);
        }
        return line.isEmpty() ? object : line.left(200);
    }

    void print(const Freeze &freeze)
    {
        // Grouped by their text: samples a few instructions apart in the same lines count as one.
        QHash<QString, int> count;
        QStringList order;
        for (const Stack &s : freeze.samples) {
            QStringList lines;
            if (!s.kernel.empty())
                lines << QString::fromStdString(s.kernel);
            for (void *f : s.frames)
                lines << (cache_.contains(f) ? cache_.value(f) : (cache_[f] = where(f)));
            const QString text = lines.join(QStringLiteral("\n      "));
            if (count[text]++ == 0)
                order << text;
        }
        std::printf("  stacks of the screen's thread in the gap of %.0f ms ending at %.0f ms (%zu samples, 40 ms apart):\n",
                    freeze.gapMs, freeze.endedAtMs, freeze.samples.size());
        // How the sampled part of the gap split: a starved thread waits for a processor; one held by
        // a lock, a page or the system's memory sleeps, its stack saying where.
        const Stack &a = freeze.samples.front(), &b = freeze.samples.back();
        if (freeze.samples.size() > 1)
            std::printf("   over the samples' %lld ms: on a processor %lld ms, ready and waiting for one %lld ms, %lld major faults\n",
                        (b.atNs - a.atNs) / 1'000'000, (b.runNs - a.runNs) / 1'000'000, (b.queuedNs - a.queuedNs) / 1'000'000,
                        b.majorFaults - a.majorFaults);
        for (const QString &text : order)
            std::printf("   %d x\n      %s\n", count.value(text), qPrintable(text));
        std::fflush(stdout);
    }

    bool enabled_ = false;
    std::atomic<bool> armed_{false}, taken_{false};
    std::atomic<qint64> lastBeat_{0};
    qint64 armedAt_ = 0;
    std::vector<Freeze> freezes_, done_;
    pthread_t target_{};
    std::atomic<pid_t> tid_{0};
    void *buffer_[kDepth]{};
    std::atomic<int> depth_{0};
    std::mutex mutex_;
    std::vector<Stack> samples_;
    QHash<void *, QString> cache_;
};

} // namespace bench
