// JackClientThreads: the threads libjack makes for this process's JACK clients, and whether all sleep.
#pragma once
#include <jack/jack.h>
#include <jack/thread.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

// While one lives, libjack makes every thread of this process's JACK clients through it: the
// process thread of each client, which runs the client's part of each cycle, and its notification
// thread. So it knows them all, the editor's and the tests' own alike, wherever the server's graph
// puts their clients. Make it before the clients (one at a time: libjack takes one maker of threads
// for the whole process).
//
// A stopped server begins no cycle, yet one it had begun still runs through the clients: each
// client's process thread, done with its part, wakes the clients its ports feed. Which runs before
// which is not to be counted on: clients not connected to each other run side by side; on a busy
// machine the server begins a cycle before the last has ended (it waits for its clients only so
// long), and the two cycles' wake-ups cross; a stop that lands while the server wakes the first
// clients of a cycle leaves the others waiting for it. Asleep() tells when none of them runs any
// more, whatever the order, on Linux (elsewhere it says no).
class JackClientThreads
{
public:
    JackClientThreads()
    {
        {
            std::lock_guard lock(Registry().mutex);
            Registry().threads.clear();
        }
        jack_set_thread_creator(&Make);
    }
    ~JackClientThreads() { jack_set_thread_creator(nullptr); }
    JackClientThreads(const JackClientThreads&) = delete;
    JackClientThreads& operator=(const JackClientThreads&) = delete;

    // Looks at them: whether every one sleeps now, and none has woken since the look before (the
    // same threads, each switched off its processor no more times than then). A thread that sleeps
    // is woken only by the server or by another client's thread that has finished its part of a
    // cycle; two such looks in a row show a moment between them when none ran nor was woken to
    // run. Once the server has stopped before the later look, none runs again until it goes on, so
    // nothing a client is handed from then on leaves. A thread still being made, one that came or
    // went since the look before, and the first look of a wait say no; so a wait looks until it
    // says yes.
    bool Asleep()
    {
        std::vector<long> threads;
        bool sleeping = true;
        {
            std::lock_guard lock(Registry().mutex);
            threads = Registry().threads;
            sleeping = Registry().beginning == 0;
        }
        std::vector<Seen> now;
        std::vector<long> ended;
        for (const long tid : threads) {
            Seen seen{tid};
            const char state = Look(seen);
            if (state == 0) {
                ended.push_back(tid);
                continue;
            }
            if (state != 'S') sleeping = false;
            now.push_back(seen);
        }
        if (!ended.empty()) {
            std::lock_guard lock(Registry().mutex);
            std::erase_if(Registry().threads,
                          [&ended](long tid) { return std::find(ended.begin(), ended.end(), tid) != ended.end(); });
        }
        const bool still = sleeping && looked_ && now == last_;
        last_ = std::move(now);
        looked_ = !still;  // the next wait begins with a look of its own
        return still;
    }

private:
    struct Made {
        void* (*start)(void*);
        void* arg;
    };
    struct Seen {
        long tid = 0;
        unsigned long long switches = 0;
        bool operator==(const Seen&) const = default;
    };
    struct Threads {
        std::mutex mutex;
        std::vector<long> threads;  // their system ids, as each began
        int beginning = 0;          // made and not begun yet
    };
    static Threads& Registry()
    {
        static auto* registry = new Threads;  // threads made late may still begin as the process ends
        return *registry;
    }

    // libjack's maker of threads: each one notes its system id as it begins, before libjack's own start.
    static int Make(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*), void* arg)
    {
        auto* made = new Made{start, arg};
        {
            std::lock_guard lock(Registry().mutex);
            ++Registry().beginning;
        }
        const int result = ::pthread_create(thread, attributes, &Begin, made);
        if (result != 0) {
            std::lock_guard lock(Registry().mutex);
            --Registry().beginning;
            delete made;
        }
        return result;
    }
    static void* Begin(void* arg)
    {
        const Made made = *static_cast<Made*>(arg);
        delete static_cast<Made*>(arg);
        {
            std::lock_guard lock(Registry().mutex);
#if defined(__linux__)
            Registry().threads.push_back(static_cast<long>(::gettid()));
#endif
            --Registry().beginning;
        }
        return made.start(made.arg);
    }

    // A thread's state letter ('S' asleep, 'R' running or ready to, ...) and how many times it has
    // been switched off its processor; 0 once it has ended (and elsewhere than on Linux, 'R').
    static char Look(Seen& seen)
    {
#if defined(__linux__)
        const std::string task = "/proc/self/task/" + std::to_string(seen.tid);
        char text[4096] = {};
        if (!Read(task + "/stat", text, sizeof text)) return 0;
        // "tid (name) state ...": the name may hold spaces and parentheses.
        const char* close = std::strrchr(text, ')');
        if (!close || close[1] != ' ' || close[2] == 0) return 0;
        const char state = close[2];
        if (state == 'Z' || state == 'X') return 0;  // ending: it runs no more
        if (!Read(task + "/status", text, sizeof text)) return 0;
        unsigned long long voluntary = 0, forced = 0;
        const char* at = std::strstr(text, "\nvoluntary_ctxt_switches:");
        const char* other = std::strstr(text, "\nnonvoluntary_ctxt_switches:");
        if (!at || !other || std::sscanf(at, "\nvoluntary_ctxt_switches: %llu", &voluntary) != 1 ||
            std::sscanf(other, "\nnonvoluntary_ctxt_switches: %llu", &forced) != 1)
            return 0;
        seen.switches = voluntary + forced;
        return state;
#else
        (void)seen;
        return 'R';
#endif
    }
    static bool Read(const std::string& path, char* text, std::size_t size)
    {
        std::FILE* file = std::fopen(path.c_str(), "r");
        if (!file) return false;
        const std::size_t read = std::fread(text, 1, size - 1, file);
        std::fclose(file);
        text[read] = 0;
        return read > 0;
    }

    std::vector<Seen> last_;
    bool looked_ = false;
};
