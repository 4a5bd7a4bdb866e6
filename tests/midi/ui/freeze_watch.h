// FreezeWatch: a stress test's watchdog (every thread's backtrace, then the run's end) and the loader lock's owner.
#pragma once
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace FreezeWatch {

// The name of one thread of this process ("" once it has gone).
inline std::string ThreadName(pid_t tid)
{
    std::ifstream comm("/proc/self/task/" + std::to_string(tid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

inline bool ThreadAlive(pid_t tid)
{
    return tid > 0 && ::access(("/proc/self/task/" + std::to_string(tid)).c_str(), F_OK) == 0;
}

// Runs gdb with these arguments and waits for it, its standard output into that file (empty: this
// process's); false without gdb. Spawned without a new thread of this process (a loader lock held
// for good would hold up pthread_create).
inline bool RunGdb(const std::vector<std::string>& arguments, const std::string& output = {})
{
    std::vector<std::string> all{"gdb", "-q", "-batch", "-nx"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    if (!output.empty())
        ::posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const int spawned = ::posix_spawnp(&child, "gdb", &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Every thread's backtrace, on standard error.
inline void DumpThreads()
{
    std::fflush(stdout);
    std::fflush(stderr);
    if (!RunGdb({"-p", std::to_string(::getpid()), "-ex", "info threads", "-ex", "thread apply all bt 30"}))
        std::fprintf(stderr, "(no gdb to show the threads)\n");
}

// glibc's lock on the threads' TLS (_rtld_global._dl_load_tls_lock), which pthread_create,
// dlopen, dlclose and a thread's first use of a dlopen'ed library's TLS take. Its place in the
// loader's state comes from the C library's debug information, through gdb; without either the
// owner is not known.
class LoaderLock
{
public:
    LoaderLock()
    {
        void* global = ::dlsym(RTLD_DEFAULT, "_rtld_global");
        if (!global) return;
        const std::string out = "/tmp/rv-loader-lock-" + std::to_string(::getpid());
        const bool asked = RunGdb({"-ex",
                                   "printf \"%ld %ld\\n\", (long)&((struct rtld_global*)0)->_dl_load_tls_lock, "
                                   "(long)&((pthread_mutex_t*)0)->__data.__owner",
                                   "/lib64/ld-linux-x86-64.so.2"},
                                  out);
        std::ifstream in(out);
        long lock = -1, owner = -1;
        if (asked && in >> lock >> owner && lock > 0 && owner >= 0)
            owner_ = reinterpret_cast<const int*>(static_cast<const char*>(global) + lock + owner);
        std::remove(out.c_str());
    }
    bool Known() const { return owner_ != nullptr; }
    // The thread that holds it now; 0 when none does (or it is not known).
    pid_t Owner() const { return owner_ ? __atomic_load_n(owner_, __ATOMIC_RELAXED) : 0; }

private:
    const int* owner_ = nullptr;
};

// Watches the loader lock from a thread of its own: remembers the name of every thread seen
// holding it, so that an owner that has gone can be named.
class LockRecorder
{
public:
    explicit LockRecorder(const LoaderLock& lock) : lock_(lock)
    {
        if (lock_.Known()) thread_ = std::thread([this] { Run(); });
    }
    ~LockRecorder()
    {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    // What was recorded of that thread while it held the lock ("" when never seen).
    std::string Seen(pid_t tid)
    {
        std::lock_guard lock(mutex_);
        for (const auto& [id, name] : seen_)
            if (id == tid) return name;
        return {};
    }

private:
    void Run()
    {
        pid_t last = 0;
        while (!stop_) {
            const pid_t owner = lock_.Owner();
            if (owner && owner != last) {
                const std::string name = ThreadName(owner);
                std::lock_guard lock(mutex_);
                bool known = false;
                for (const auto& [id, n] : seen_) known = known || id == owner;
                if (!known) seen_.emplace_back(owner, name.empty() ? "(gone before named)" : name);
            }
            last = owner;
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }

    const LoaderLock& lock_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<std::pair<pid_t, std::string>> seen_;
    std::thread thread_;
};

// Ends the run when the work it watches makes no progress for that long: says what was going on,
// shows every thread's backtrace, and exits with a failure.
class Watchdog
{
public:
    using Clock = std::chrono::steady_clock;
    explicit Watchdog(std::chrono::seconds patience) : patience_(patience)
    {
        Progress("start");
        thread_ = std::thread([this] { Run(); });
    }
    ~Watchdog()
    {
        stop_ = true;
        thread_.join();
    }
    // Any thread: the work moved on (what it does now).
    void Progress(const std::string& what)
    {
        std::lock_guard lock(mutex_);
        what_ = what;
        last_ = Clock::now();
    }

private:
    void Run()
    {
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            std::string what;
            {
                std::lock_guard lock(mutex_);
                if (Clock::now() - last_ < patience_) continue;
                what = what_;
            }
            std::fprintf(stderr, "FROZEN: no progress for %lld s in: %s\n", static_cast<long long>(patience_.count()),
                         what.c_str());
            DumpThreads();
            std::_Exit(3);
        }
    }

    const std::chrono::seconds patience_;
    std::mutex mutex_;
    std::string what_;
    Clock::time_point last_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace FreezeWatch
