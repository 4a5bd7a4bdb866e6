// Checked reads of the parameter tables for the controls.
#include "controls/control_texts.h"

#include "core/global_state.h"
#include "params/global_value_texts.h"
#include "params/param_lookup.h"

namespace ControlTexts {
namespace {
// The text of (row, value) in a table of rows, or the value's number when either
// lies outside the table.
template <class Table>
std::string Label(const Table& table, int row, int value)
{
    if (row < 0 || static_cast<std::size_t>(row) >= table.size()) return std::to_string(value);
    const auto& texts = table[static_cast<std::size_t>(row)];
    if (value < 0 || static_cast<std::size_t>(value) >= texts.size()) return std::to_string(value);
    return texts[static_cast<std::size_t>(value)];
}
}  // namespace

std::string GlobalValue(int parameter, int value)
{
    return Label(RUV_Main::MAIN_DESC, parameter, value);
}

std::string ProgramValue(int row, int value)
{
    return Label(Q_Declar::SndParDes, row, value);
}

std::string ShortName(int parameter)
{
    return ParamLookup::ShortName(parameter);
}

std::string NoteName(int note)
{
    return note >= 0 && note <= 127 ? ParamLookup::NoteName(note) : std::string();
}

}  // namespace ControlTexts
