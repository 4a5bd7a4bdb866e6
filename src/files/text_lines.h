// Line-oriented text as the settings files and the name-list exports hold it.
#pragma once
#include <string>
#include <vector>

#include "core/bytes.h"

namespace TextLines {

// The platform's line end, as written into settings files and exports.
#ifdef _WIN32
inline constexpr const char* kLineEnd = "\r\n";
#else
inline constexpr const char* kLineEnd = "\n";
#endif

// Splits text into lines; LF, CR LF and a lone CR all end a line. Text that
// does not end with a line end still gives its last line; an empty text gives
// one empty line (as a reader that stores a line before testing for the end).
std::vector<Bytes> Split(const Bytes& text);

// The line's leading decimal whole number: leading blanks are skipped, a sign
// is allowed, a fraction is cut toward zero; 0 when the line holds no number.
// Values beyond the int range saturate.
int LeadingNumber(const Bytes& line);
// True when the line starts (after blanks) with a number LeadingNumber reads:
// a digit, or a sign followed by a digit.
bool HoldsNumber(const Bytes& line);

// n as decimal digits, at least three, zero-padded ("007").
Bytes ThreeDigits(int n);

}  // namespace TextLines
