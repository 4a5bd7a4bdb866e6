// Test helpers: temporary folders, a fresh editor state and the record of sent messages.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/bytes.h"

namespace TestEnv {
// Points the settings and preferences folders at fresh subfolders of root and
// the resources folder at the build's generated Resources (called by the test main).
void InitFolders(const std::string& root);
// Empties the settings and preferences folders.
void ClearFolders();
// Runs the editor's reset (core/test_reset.h) before every test: no test sees the windows,
// buffers or queued messages of the one before (called by the test mains).
void ResetBeforeEachTest();
std::string SettingsDir();
std::string PrefsDir();
std::string ResourcesDir();
// Writes bytes to a file (creating folders); returns the path.
std::string WriteFile(const std::string& path, const Bytes& content);
Bytes ReadFile(const std::string& path);
}  // namespace TestEnv

// Records every message handed to the MIDI send interface while it lives.
class SentLog
{
public:
    SentLog();
    ~SentLog();
    SentLog(const SentLog&) = delete;
    SentLog& operator=(const SentLog&) = delete;

    std::vector<Bytes> messages;
    std::vector<bool> copies;
    void clear()
    {
        messages.clear();
        copies.clear();
    }

private:
    int id_ = 0;
};

// How long a test waits for something that should happen: it goes on the moment it happens,
// so the deadline only bounds a failure, and a loaded machine (a parallel test run, sanitizers)
// may take many times longer than an idle one.
constexpr int kPatienceMs = 20000;
// Processes events until the condition holds or ms have passed; returns the condition.
bool WaitUntil(const std::function<bool()>& condition, int ms = kPatienceMs);

// Hex text of bytes ("F0 01 20"), for readable failure messages.
std::string Hex(const Bytes& b);
// A text in double quotes, as the editor names a path in its messages.
std::string Quoted(const std::string& text);
// Parses "F0 01 20 01 ..." into bytes.
Bytes FromHex(const std::string& text);
