// Load notices: the one sentence a loader shows when a file gives it nothing to load.
#include "files/load_notices.h"

#include <QFileInfo>

#include "files/plain_message.h"
#include "files/sysex_scan.h"

namespace LoadNotice {
namespace {
std::string FileName(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).fileName().toStdString();
}
}  // namespace

void WrongLength(const std::string& type, std::size_t bytes)
{
    PlainBox::Show("This is not a " + type + " file (" + std::to_string(bytes) + " bytes) - nothing was loaded.");
}

void NotSysex(const std::string& type)
{
    PlainBox::Show("This " + type + " file holds bytes that are not SysEx data - nothing was loaded.");
}

void OutOfRange(const std::string& type)
{
    PlainBox::Show("This " + type + " file holds values out of range - nothing was loaded.");
}

void NothingFound(const std::string& what, const std::string& type)
{
    PlainBox::Show("No " + what + " was found in this " + type + " file - nothing was loaded.");
}

void EmptyFile(const std::string& path, const std::string& outcome)
{
    PlainBox::Show("The file \"" + FileName(path) + "\" is empty - " + outcome + ".");
}

void Unreadable(const std::string& path, const std::string& reason)
{
    PlainBox::Show("The file \"" + FileName(path) + "\" could not be read (" +
                   (reason.empty() ? std::string("unknown error") : reason) + ") - nothing was loaded.");
}

bool SysexDataOnly(const Bytes& file, const std::string& type, bool wholeFile)
{
    const std::vector<SysexScan::Span> spans = SysexScan::Spans(file);
    bool sysex = !spans.empty();
    std::size_t next = 0;  // where the next message must start (wholeFile)
    for (const SysexScan::Span& s : spans) {
        if (wholeFile && s.start != next) sysex = false;
        next = s.start + s.length;
        // An F0 before the F7 is a message cut short, which a scan passes over; a reader at
        // fixed places would take it as data.
        for (std::size_t i = s.start + 1; i + 1 < next; ++i)
            sysex = sysex && (U8(file, i) < 0x80 || (U8(file, i) == 0xF0 && !wholeFile));
    }
    if (wholeFile && next != file.size()) sysex = false;
    if (!sysex) NotSysex(type);
    return sysex;
}

}  // namespace LoadNotice
