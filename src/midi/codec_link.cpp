// CodecLink: the handlers the codec installed, called by the transport.
#include "midi/codec_link.h"

namespace CodecLink {
namespace {
Handlers installed;
}

void Install(Handlers handlers)
{
    installed = std::move(handlers);
}

const Handlers& Installed()
{
    return installed;
}

void Message(const Bytes& message)
{
    if (installed.Message) installed.Message(message);
}

void ControlChange(int channel, int controller, int value, bool passedOn)
{
    if (installed.ControlChange) installed.ControlChange(channel, controller, value, passedOn);
}

void Status(const std::string& text)
{
    if (installed.Status) installed.Status(text);
}

void DrainParameters()
{
    if (installed.DrainParameters) installed.DrainParameters();
}

}  // namespace CodecLink
