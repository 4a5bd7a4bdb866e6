// Editor settings file: 37 lines whose meaning is their position.
#include "files/editor_settings.h"

#include <algorithm>

#include "core/bank_manager_state.h"
#include "core/global_state.h"
#include "core/key_piano.h"
#include "core/whole_file.h"
#include "files/text_lines.h"
#include "files/working_set.h"

namespace RUV_FileM_Module {
namespace {

// The pacing globals in the order of lines 6-13.
int* const kPacing[8] = {&Q_Declar::TimeIntRW, &Q_Declar::TimeIntRP, &Q_Declar::TimeIntRC, &Q_Declar::TimeIntTW,
                         &Q_Declar::TimeIntTP, &Q_Declar::TimeIntTC, &Q_Declar::TimeIntRE, &Q_Declar::TimeIntTE};

// A line of a number; false when the line is missing or holds no number.
bool NumberAt(const std::vector<Bytes>& lines, std::size_t i, int& out)
{
    if (i >= lines.size() || !TextLines::HoldsNumber(lines[i])) return false;
    out = TextLines::LeadingNumber(lines[i]);
    return true;
}

void Read(const std::string& path)
{
    const Bytes content = ZZZZZ::Read_Told_File(path, kLargestIniFile).data;
    if (content.empty()) return;
    std::vector<Bytes> lines = TextLines::Split(content);
    // Lines past the buffer's 41 slots carry nothing.
    if (lines.size() > Q_Declar::sss.size()) lines.resize(Q_Declar::sss.size());
    for (std::size_t i = 0; i < lines.size(); ++i) Q_Declar::sss[i] = lines[i];

    int v = 0;
    if (NumberAt(lines, 2, v)) Q_Declar::MDinVal = v;
    if (NumberAt(lines, 3, v)) Q_Declar::MDoutVal = v;
    if (NumberAt(lines, 4, v)) Q_Declar::MDkbdVal = v;
    // Transfer windows pace at 0-100 (x 10 ms).
    for (int i = 0; i < 8; ++i)
        if (NumberAt(lines, 6 + i, v)) *kPacing[i] = std::clamp(v, 0, 100);
    if (NumberAt(lines, 14, v)) Key_Piano_Module::MIDI_CH = std::clamp(v, 0, 15);
    // The skin choice is a byte and sensing a switch (0 or 1); anything else is read as 0.
    if (NumberAt(lines, 16, v)) Q_Declar::SkinType = v >= 0 && v <= 255 ? v : 0;
    if (NumberAt(lines, 17, v)) Q_Declar::MidiSensingOn = v == 1 ? 1 : 0;
    for (int i = 0; i < 16; ++i)
        if (NumberAt(lines, 19 + i, v)) New_Declarations::TransPar[i] = std::clamp(v, 0, 100);
    // An unknown model variant asks the user again, as on a first start.
    if (NumberAt(lines, 35, v)) Q_Declar::RUVKEY = v >= 0 && v <= 2 ? v : 0;
}

Bytes Image()
{
    const char* end = TextLines::kLineEnd;
    auto line = [end](const Bytes& text) { return text + end; };
    auto number = [&](int v) { return line(std::to_string(v)); };
    Bytes out;
    out += line(Q_Declar::sss[0]);
    out += line(Q_Declar::sss[1]);
    out += number(Q_Declar::MDinVal);
    out += number(Q_Declar::MDoutVal);
    out += number(Q_Declar::MDkbdVal);
    out += number(Q_Declar::ROVOVEZ_TYPE);
    for (int* pacing : kPacing) out += number(*pacing);
    out += number(Key_Piano_Module::MIDI_CH);
    out += number(0);
    out += number(Q_Declar::SkinType);
    out += number(Q_Declar::MidiSensingOn);
    out += number(Q_Declar::RUVKEY);
    for (int i = 0; i < 16; ++i) out += number(New_Declarations::TransPar[i]);
    out += number(Q_Declar::RUVKEY);
    out += number(1);
    return out;
}

}  // namespace

std::string EditorIniName()
{
    if (Q_Declar::ROVOVEZ_TYPE == ModelCode::Rovovez) return "rovov.ini";
    if (Q_Declar::ROVOVEZ_TYPE == ModelCode::DadiRazazev) return "provov.ini";
    return {};
}

bool ReadWriteIni(const std::string& mode)
{
    const std::string name = EditorIniName();
    if (name.empty()) return true;
    const std::string path = NewRejModule::app_App_Path() + name;
    if (mode == "R") Read(path);
    if (mode == "W") return Migration_Module::Save_File(path, Image());
    return true;
}

}  // namespace RUV_FileM_Module
