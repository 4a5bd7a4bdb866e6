// Reading and writing the MIDI settings file (25 lines).
#include "midi/midi_settings_file.h"

#include <QString>
#include <QStringList>
#include <array>

#include "core/app_folders.h"
#include "core/global_state.h"
#include "core/whole_file.h"
#include "midi/midi_state.h"

namespace MidiSettingsFile {

std::string FileName()
{
    return Q_Declar::ROVOVEZ_TYPE == ModelCode::DadiRazazev ? "ruvdared.ini" : "ruvroved.ini";
}

std::string Path()
{
    return AppFolders::Join(AppFolders::SettingsFolder(), FileName());
}

}  // namespace MidiSettingsFile

namespace Midi_Module {
namespace {

constexpr int kLinesRead = 51;
constexpr int kMaxNameLength = 1024;

// Number at the start of the line, fraction cut toward zero; a port number outside the lists is none.
int PortNumber(const QString& line)
{
    int i = 0;
    bool negative = false;
    if (i < line.size() && line[i] == '-') negative = true, ++i;
    long long value = 0;
    int digits = 0;
    for (; i < line.size() && line[i].isDigit() && digits < 10; ++i, ++digits)
        value = value * 10 + line[i].digitValue();
    if (digits == 0) return 0;
    const long long number = negative ? -value : value;
    return number >= -1 && number < kMaxPorts ? static_cast<int>(number) : -1;
}

bool IsOn(const QString& line)
{
    return line.compare("on", Qt::CaseInsensitive) == 0;
}
bool IsOff(const QString& line)
{
    return line.compare("off", Qt::CaseInsensitive) == 0;
}

std::string Name(const QString& line)
{
    return line.left(kMaxNameLength).toStdString();
}

struct Flag {
    int line;  // 1-based
    bool* value;
};

const std::array<Flag, 17>& PlainFlags()
{
    static const std::array<Flag, 17> flags{{{9, &VF_SysexOn},
                                             {10, &VF_CCOn},
                                             {11, &VF_ClockOn},
                                             {12, &VF_NoteOn},
                                             {13, &VF_PRGOn},
                                             {14, &VFO_CCOn},
                                             {15, &VFO_ClockOn},
                                             {16, &VFO_NoteOn},
                                             {17, &VFO_SysexOn},
                                             {18, &MC_CCOn},
                                             {19, &MC_PrgOn},
                                             {20, &MC_ClockOn},
                                             {21, &MC_NoteOn},
                                             {22, &MC_SysexOn},
                                             {23, &VFO_MidiINOn},
                                             {24, &VF_Update},
                                             {25, &CCMapActive}}};
    return flags;
}

void Read()
{
    const ZZZZZ::FileRead read = ZZZZZ::Read_Told_File(MidiSettingsFile::Path(), MidiSettingsFile::kLargestFile);
    if (read.result != ZZZZZ::FileRead::Result::Read) return;
    QStringList lines = QString::fromUtf8(read.data.data(), static_cast<qsizetype>(read.data.size())).split('\n');
    for (auto& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    while (lines.size() < kLinesRead) lines.append(QString());
    auto at = [&](int line) -> const QString& { return lines[line - 1]; };

    MIDI_IN_NUMBER = PortNumber(at(1));
    MIDI_OUT_NUMBER = PortNumber(at(2));
    MIDI_KBD_NUMBER = PortNumber(at(3));
    MIDI_IN_STRING = Name(at(4));
    MIDI_KBD_STRING = Name(at(5));
    MIDI_OUT_STRING = Name(at(6));
    if (IsOn(at(7))) MI_ClockOn = true;
    MI_Update = !IsOff(at(8));
    for (const Flag& flag : PlainFlags()) *flag.value = IsOn(at(flag.line));
}

bool Write()
{
    std::array<QString, 26> lines;
    lines[1] = QString::number(MIDI_IN_NUMBER);
    lines[2] = QString::number(MIDI_OUT_NUMBER);
    lines[3] = QString::number(MIDI_KBD_NUMBER);
    // A name is one line of the file.
    auto oneLine = [](const std::string& name) { return QString::fromStdString(name).remove('\n').remove('\r'); };
    lines[4] = oneLine(MIDI_IN_STRING);
    lines[5] = oneLine(MIDI_KBD_STRING);
    lines[6] = oneLine(MIDI_OUT_STRING);
    auto onOff = [](bool v) { return QString(v ? "on" : "off"); };
    lines[7] = onOff(MI_ClockOn);
    lines[8] = onOff(MI_Update);
    for (const Flag& flag : PlainFlags()) lines[flag.line] = onOff(*flag.value);

    QByteArray content;
    for (int i = 1; i <= 25; ++i) content += lines[i].toUtf8() + '\n';
    // A failure is told to the user, with the file and the reason.
    return Migration_Module::Save_File(MidiSettingsFile::Path(), content.toStdString());
}

}  // namespace

bool ReadWriteMidi(const std::string& mode)
{
    const QString m = QString::fromStdString(mode);
    if (m.compare("R", Qt::CaseInsensitive) == 0) Read();
    if (m.compare("W", Qt::CaseInsensitive) == 0) return Write();
    return true;
}

}  // namespace Midi_Module
