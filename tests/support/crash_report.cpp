#include "support/crash_report.h"

#include <execinfo.h>
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#if defined(__linux__)
#include <sys/syscall.h>
#endif

namespace CrashReport {

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE};

// What runs in the handler takes no lock and allocates nothing: text written straight to the file.
void Write(const char* text)
{
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t wrote = ::write(STDERR_FILENO, text, left);
        if (wrote <= 0) return;
        text += wrote;
        left -= static_cast<std::size_t>(wrote);
    }
}

void WriteNumber(std::uintptr_t value, unsigned base)
{
    char digits[32];
    char* end = digits + sizeof digits - 1;
    *end = '\0';
    char* at = end;
    do {
        *--at = "0123456789abcdef"[value % base];
        value /= base;
    } while (value != 0 && at > digits);
    if (base == 16) Write("0x");
    Write(at);
}

const char* NameOf(int signal)
{
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGILL:
            return "SIGILL";
        case SIGFPE:
            return "SIGFPE";
        default:
            return "a signal";
    }
}

void OnFault(int signal, siginfo_t* info, void*)
{
    Write("\ntest process: fault ");
    Write(NameOf(signal));
#if defined(__linux__)
    Write(" in thread ");
    WriteNumber(static_cast<std::uintptr_t>(::syscall(SYS_gettid)), 10);
#endif
    Write(" at address ");
    WriteNumber(reinterpret_cast<std::uintptr_t>(info ? info->si_addr : nullptr), 16);
    Write("; its frames:\n");
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, STDERR_FILENO);
    // The handler was reset as it began: the signal, held until it returns, ends the process
    // as it would have without it (a fault met again as the instruction runs once more does too).
    ::raise(signal);
}

}  // namespace

bool Reports()
{
    return !kSanitized;
}

void Install()
{
    if (!Reports()) return;
    // The first backtrace() loads the unwinder, which takes the loader's lock: done now, not in a
    // handler that may interrupt a thread holding it.
    void* frame = nullptr;
    ::backtrace(&frame, 1);
    struct sigaction action = {};
    action.sa_sigaction = &OnFault;
    action.sa_flags = SA_SIGINFO | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

}  // namespace CrashReport
