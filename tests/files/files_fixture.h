// Shared fixture of the files tests: a fresh editor, scripted file dialogs,
// recorded plain messages, a temporary folder, and records to fill memory with.
#pragma once
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/bytes.h"

struct DialogCall {
    int mode;
    std::string title;
    std::string typeName;
    std::string suggested;
};

class FilesTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The next file dialog returns this path (nothing = cancelled).
    void Answer(std::optional<std::string> path) { answers.push_back(std::move(path)); }
    // A path inside this test's temporary folder.
    std::string Path(const std::string& name) const;
    // Writes a fixture file into the temporary folder; returns its path.
    std::string Fixture(const std::string& name, const Bytes& content) const;

    std::deque<std::optional<std::string>> answers;
    std::vector<DialogCall> dialogs;
    std::vector<std::string> told;  // plain messages shown
    QTemporaryDir dir;
};

// While it lives, no file may grow beyond `bytes` (writes past it fail), so a
// save fails part-way even for a user whom permissions do not stop.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long long previous_ = 0;
    void (*previousHandler_)(int) = nullptr;
};

namespace Records {
// A 192-byte program whose bytes depend on seed; high bytes included so
// the 7-in-8 packing is exercised.
Bytes Program(int seed);
// An 80-byte combo record whose last 16 bytes are the given name.
Bytes Combo(int seed, const std::string& name);
// A 256-byte wave shape.
Bytes Wave(int seed);
// A 16-byte name: text padded with blanks.
Bytes Name(const std::string& text);
// Fills all 512 programs (with names), the 32 user waves and 384 combos.
void FillMemory();
// A complete message of the synthesizer's own format, length bytes long, with that command.
Bytes Message(int command, int length);
}  // namespace Records
