// Checked reads of the parameter tables for the controls.
#include "controls/control_texts.h"

#include "app/global_state.h"

namespace ControlTexts {
namespace {
template <class Table>
bool Inside(const Table& t, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < t.size();
}
}  // namespace

std::string GlobalValue(int, int value)
{
    return std::to_string(value);
}

std::string ProgramValue(int row, int value)
{
    const auto& table = Q_Declar::SndParDes;
    if (!Inside(table, row) || !Inside(table[static_cast<std::size_t>(row)], value)) return std::to_string(value);
    return table[static_cast<std::size_t>(row)][static_cast<std::size_t>(value)];
}

std::string ShortName(int)
{
    return {};
}

std::string NoteName(int note)
{
    if (note < 0 || note > 127) return {};
    return Q_Declar::KeyListCol[static_cast<std::size_t>(note)];
}

}  // namespace ControlTexts
