// Linked into every test executable of the ThreadSanitizer build: QProcess starts its children
// (jackd, jack_lsp, the tools) with plain fork().
//
// Where the kernel offers process descriptors, Qt starts a child with clone(CLONE_VM |
// CLONE_VFORK | CLONE_PIDFD), which ThreadSanitizer's runtime cannot follow: the child aborts
// in the runtime before it runs the program. Qt asks the kernel once, with waitid(P_PIDFD, ...)
// through syscall(), whether it has them; answered no, it forks as it does on older kernels.
// This definition of syscall() takes the place of the C library's for the whole process and
// hands every other call on to it.
#include <dlfcn.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstdarg>

namespace {
constexpr long kPidFdIdType = 3;  // P_PIDFD
}  // namespace

extern "C" long syscall(long number, ...)
{
    va_list arguments;
    va_start(arguments, number);
    long a[6];
    for (long& argument : a) argument = va_arg(arguments, long);
    va_end(arguments);
    if (number == SYS_waitid && a[0] == kPidFdIdType) {
        errno = EINVAL;  // as a kernel without process descriptors answers
        return -1;
    }
    using Syscall = long (*)(long, ...);
    static const Syscall next = reinterpret_cast<Syscall>(dlsym(RTLD_NEXT, "syscall"));
    return next(number, a[0], a[1], a[2], a[3], a[4], a[5]);
}
