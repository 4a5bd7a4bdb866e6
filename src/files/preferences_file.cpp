// Preferences file: 59 lines (colours, control settings, category names) whose meaning is their position.
#include "files/preferences_file.h"

#include <QColor>

#include "core/bank_manager_state.h"
#include "core/global_state.h"
#include "core/program_library.h"
#include "core/whole_file.h"
#include "files/text_lines.h"
#include "files/working_set.h"

namespace Pref_Module {
namespace {

constexpr std::size_t kBufferLines = 101;
constexpr std::size_t kFirstCategoryLine = 27;  // 6 colours and 21 control settings before

// A control setting as read; false when it is out of its range.
bool InRange(int entry, int v)
{
    switch (entry) {
        case 0:
            return v == 1 || v == -1;
        case 1:
        case 2:
            return v == 0 || v == 1;
        default:
            return true;
    }
}

Bytes ColourText(const QVariant& v)
{
    if (v.typeId() == QMetaType::QColor) return v.value<QColor>().name().toUpper().toStdString();
    if (v.typeId() == QMetaType::QByteArray) return v.toByteArray().toStdString();
    return v.toString().toStdString();
}

void Read(const std::string& path)
{
    const Bytes content = ZZZZZ::Read_Told_File(path, kLargestPrefFile).data;
    std::vector<Bytes> lines = content.empty() ? std::vector<Bytes>() : TextLines::Split(content);
    if (lines.size() > kBufferLines) lines.resize(kBufferLines);
    for (std::size_t i = 0; i < 6 && i < lines.size(); ++i)
        PrefColor[i] = QByteArray(lines[i].data(), static_cast<qsizetype>(lines[i].size()));
    for (std::size_t i = 0; i < 21 && 6 + i < lines.size(); ++i) {
        const Bytes& line = lines[6 + i];
        if (!TextLines::HoldsNumber(line)) continue;
        const int v = TextLines::LeadingNumber(line);
        if (InRange(static_cast<int>(i), v)) Pref_Control[i] = v;
    }
    if (lines.size() > kFirstCategoryLine) {
        // The names as the user left them, empty ones included.
        for (std::size_t i = 0; i < 32 && kFirstCategoryLine + i < lines.size(); ++i)
            Dude_Lib_Module::CatLabel[i] = lines[kFirstCategoryLine + i];
        Dude_Lib_Module::CatLabelsSet = true;
    } else if (!Dude_Lib_Module::CatLabelsSet) {
        // No file, or one without names: the default names, which the file then keeps.
        New_Declarations::InitCat();
    }
}

Bytes Image()
{
    const char* end = TextLines::kLineEnd;
    Bytes out;
    for (int i = 0; i < 6; ++i) out += ColourText(PrefColor[i]) + end;
    for (int v : Pref_Control) out += std::to_string(v) + end;
    for (const auto& name : Dude_Lib_Module::CatLabel) out += name + end;
    return out;
}

}  // namespace

void SetDefaults()
{
    const QColor defaults[6] = {QColor(0x40, 0x1D, 0x0D), QColor(0x00, 0xFF, 0xFF), QColor(0x00, 0x00, 0x00),
                                QColor(0x40, 0x1D, 0x0D), QColor(0x23, 0xFF, 0x58), QColor(0x00, 0x00, 0x00)};
    for (int i = 0; i < 6; ++i) PrefColor[i] = defaults[i];
    Pref_Control[0] = 1;
}

std::string PrefIniName()
{
    if (Q_Declar::ROVOVEZ_TYPE == ModelCode::Rovovez) return "rovovprf.ini";
    if (Q_Declar::ROVOVEZ_TYPE == ModelCode::DadiRazazev) return "provovprf.ini";
    return {};
}

bool ReadWritePref(const std::string& mode)
{
    const std::string name = PrefIniName();
    if (name.empty()) return true;
    const std::string path = NewRejModule::app_App_Path() + name;
    if (mode == "R") Read(path);
    if (mode == "W") return Migration_Module::Save_File(path, Image());
    return true;
}

}  // namespace Pref_Module
