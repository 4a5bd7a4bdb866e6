// TestReset: the joined resets, run phase by phase.
#include "core/test_reset.h"

#include <array>
#include <vector>

namespace TestReset {
namespace {
std::array<std::vector<std::function<void()>>, 4>& Resets()
{
    static std::array<std::vector<std::function<void()>>, 4> resets;
    return resets;
}
}  // namespace

bool Join(Phase phase, std::function<void()> reset)
{
    Resets()[static_cast<int>(phase)].push_back(std::move(reset));
    return true;
}

void ResetAll()
{
    for (const auto& phase : Resets())
        // A copy: a reset may make a window whose first instance joins meanwhile.
        for (const auto& reset : std::vector<std::function<void()>>(phase)) reset();
}

}  // namespace TestReset
