// InputArrival: the arrival time of the input message being handled, set by the input relay.
#include "midi/input_arrival.h"

namespace InputArrival {
namespace {
bool handling = false;
Clock::time_point arrival{};
}  // namespace

Clock::time_point Current()
{
    return handling ? arrival : Clock::now();
}

Scope::Scope(Clock::time_point arrived) : previous_(arrival), hadPrevious_(handling)
{
    arrival = arrived;
    handling = true;
}

Scope::~Scope()
{
    arrival = previous_;
    handling = hadPrevious_;
}

}  // namespace InputArrival
