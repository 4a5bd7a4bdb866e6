// UserNotice: standard error, then the installed warning box.
#include "core/user_notice.h"

#include <cstdio>
#include <utility>

namespace UserNotice {
namespace {
Handlers installed;
}

void Tell(const std::string& text)
{
    std::fprintf(stderr, "Rovovez Pelvarin: %s\n", text.c_str());
    if (installed.Tell) installed.Tell(text);
}

void Open(const std::string& text)
{
    std::fprintf(stderr, "Rovovez Pelvarin: %s\n", text.c_str());
    if (installed.Open) installed.Open(text);
}

void Close(const std::string& text)
{
    if (installed.Close) installed.Close(text);
}

void Beep()
{
    if (installed.Beep) installed.Beep();
}

Handlers Install(Handlers handlers)
{
    return std::exchange(installed, std::move(handlers));
}

}  // namespace UserNotice
