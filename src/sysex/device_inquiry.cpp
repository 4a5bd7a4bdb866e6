// RUV_Midi_Module::DeviceInq: the universal identity reply shown as the connected model and its versions.
#include <string>

#include "core/bytes.h"
#include "sysex/device_display.h"
#include "sysex/dispatcher.h"
#include "sysex/status_line.h"

namespace RUV_Midi_Module {
namespace {
std::string H(int b)
{
    return std::to_string(b / 16);
}
std::string L(int b)
{
    return std::to_string(b % 16);
}
}  // namespace

void DeviceInq(const Bytes& message)
{
    // The versions are bytes 10-13: a reply too short to hold them is an unknown message.
    if (message.size() < 14) {
        StatusLine::ShowUnknown(message);
        return;
    }
    const int family = U8(message, 6);
    const int b10 = U8(message, 10), b11 = U8(message, 11), b12 = U8(message, 12), b13 = U8(message, 13);
    if (family == 0x20 || family == 0x22) {
        DeviceDisplay::ShowModel("ON-LINE ROVOVEZ");
        DeviceDisplay::ShowVersions(" RUV - Rovovez Rom Software Version : MAIN " + H(b10) + "." + L(b10) +
                                    " / VOICE " + H(b11) + "." + L(b11) + " / DSP " + L(b13) + "." + H(b12));
    } else if (family == 0x21) {
        DeviceDisplay::ShowModel("ON-LINE POLY");
        DeviceDisplay::ShowVersions(" RUV - Zivi-Rovovez Rom Software Version : MAIN " + L(b10) + "." + H(b10) +
                                    " / VOICE " + L(b11) + "." + H(b11) + " / DSP " + L(b13) + "." + H(b12));
    } else {
        DeviceDisplay::ShowVersions("Connected - Device Unknown");
    }
}

}  // namespace RUV_Midi_Module
