// The test processes' report of a fault: where the process died, from the thread that met the
// fault, and the process still ends as the fault ends it.
#include "support/crash_report.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <csignal>
#include <thread>

namespace {

// A fault met on a thread of its own, as libjack's threads meet theirs: a write to a page that
// may not be touched.
TEST(CrashReportTest, AFaultOnAnotherThreadIsReportedWithItsFramesAndStillEndsTheProcess)
{
    if (!CrashReport::Reports()) GTEST_SKIP() << "the sanitizer reports faults in this build";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            std::thread faulting([page] { *static_cast<volatile int*>(page) = 1; });
            faulting.join();
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGSEGV),
        "test process: fault SIGSEGV in thread [0-9]+ at address 0x[0-9a-f]+; its frames:\n.*\\[0x[0-9a-f]+\\]");
}

}  // namespace
