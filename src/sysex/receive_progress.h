// What the dump receivers tell the Receive window while a bulk receive runs.
#pragma once
#include <string>

namespace ReceiveProgress {

// The Receive window registers one with Displays<ReceiveProgress::View> while it exists; a
// receive runs only while it does, so a window made later has nothing to learn.
class View
{
public:
    virtual void Fire_Req(int type, int first, int second) = 0;  // next request, after the window's pause
    virtual void SetBar(int value) = 0;
    virtual void SetStatus(const std::string& text) = 0;
    virtual void CloseReceive() = 0;
    // The receive has ended with the window left open: no request is pending any more.
    virtual void ReceiveFinished() = 0;
    static void Joined(View&) {}

protected:
    ~View() = default;
};

void FireReq(int type, int first, int second);  // next request, after the window's pause
void SetBar(int value);
void SetStatus(const std::string& text);
// Both end the receive (the transfer state goes back to idle): Close closes the window,
// Finish leaves it open with its last texts.
void Close();
void Finish();
}  // namespace ReceiveProgress
