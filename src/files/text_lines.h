// Line-oriented text as the settings files and the name-list exports hold it.
#pragma once
#include <cstddef>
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

// The longest lines the settings files hold as the editor writes them, each with a CR LF line
// end: a text such as a name typed into a line edit (at most 32,767 characters, none of them more
// than 3 bytes in UTF-8), and a whole number ("-2147483648").
inline constexpr std::size_t kLongestTextLine = 32767 * 3 + 2;
inline constexpr std::size_t kLongestNumberLine = 11 + 2;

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
