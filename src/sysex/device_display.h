// Where the identity reply is shown: the main window's status line and the MIDI Setup window.
#pragma once
#include <string>

namespace DeviceDisplay {
void ShowModel(const std::string& text);     // main window's status line
void ShowVersions(const std::string& text);  // MIDI Setup window's status label
}  // namespace DeviceDisplay
