// What the dump receivers tell the Receive window while a bulk receive runs.
#pragma once
#include <string>

namespace ReceiveProgress {
void FireReq(int type, int first, int second);  // next request, after the window's pause
void SetBar(int value);
void SetStatus(const std::string& text);
void Close();  // ends the receive
}  // namespace ReceiveProgress
