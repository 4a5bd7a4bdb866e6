// What the dump receivers tell the Receive window while a bulk receive runs.
#pragma once
#include <chrono>
#include <string>

namespace ReceiveProgress {

// The Receive window registers one with Displays<ReceiveProgress::View> while it exists; a
// receive runs only while it does, so a window made later has nothing to learn.
class View
{
public:
    // The next request, the window's pause after the reply that asks for it arrived.
    virtual void Fire_Req(int type, int first, int second, std::chrono::steady_clock::time_point repliedAt) = 0;
    // The next request, sent at once (a hand-over from one chain to the next) and guarded by the
    // window's watchdog as every request is.
    virtual void AskNow(int type, int first, int second) = 0;
    virtual void SetBar(int value) = 0;
    virtual void SetStatus(const std::string& text) = 0;
    virtual void CloseReceive() = 0;
    static void Joined(View&) {}

protected:
    ~View() = default;
};

// The next request, after the window's pause counted from the arrival of the reply being
// handled now (from now outside the handling of a received message).
void FireReq(int type, int first, int second);
void AskNow(int type, int first, int second);  // next request, sent at once
void SetBar(int value);
void SetStatus(const std::string& text);
// Ends the receive (the transfer state goes back to idle) and closes the window.
void Close();
}  // namespace ReceiveProgress
