// The private JACK server of an end-to-end test run (jack_fixture.h).
#include "jack_fixture.h"

#include "midi/private_jack_server.h"

namespace {
const auto* privateServer = ::testing::AddGlobalTestEnvironment(new PrivateJackServer);
}  // namespace
