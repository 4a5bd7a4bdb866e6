// Limits of the program record's parameters 0-191 (128-191 are the sequencer steps), as one
// table that the editor's parameter limits and the generated factory programs share.
// Depends on nothing but the standard library.
#pragma once

namespace ProgramLimits {
// Smallest and largest value of program parameter n (0-191).
int Min(int n);
int Max(int n);
}  // namespace ProgramLimits
