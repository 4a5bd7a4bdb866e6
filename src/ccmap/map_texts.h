// Number texts of the mapping window and its pickers.
#pragma once
#include <cstdio>
#include <string>

namespace MapTexts {
// At least three digits with leading zeros ("007", "128").
inline std::string Three(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "%03d", n);
    return text;
}
}  // namespace MapTexts
