// A test process that dies of a fault says where, also where the system keeps no core: the
// faulting thread's frames go to standard error (a library's own as the library and the offset in
// it, which its disassembly places), and the process then ends as the fault ends it (a core where
// the system keeps them, status 128 + the signal's number).
#pragma once

namespace CrashReport {

// Whether this build reports faults itself: not under a sanitizer, whose own report stands in.
bool Reports();
// Installs the report for SIGSEGV, SIGBUS, SIGILL and SIGFPE (called by the test mains).
void Install();

}  // namespace CrashReport
