// ComboEditBuffer: held or not, its combo, a whole combo taken in, and the refusal of a taker.
#include "sysex/combo_edit_buffer.h"

#include "core/global_state.h"
#include "core/test_reset.h"
#include "sysex/combo_display.h"
#include "sysex/edit_buffer.h"
#include "sysex/name_messages.h"

namespace ComboEditBuffer {
namespace {
bool held = false;
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] { held = false; });
}  // namespace

bool Held()
{
    return held;
}

void Load(const Bytes& data)
{
    if (data.size() != 80) return;
    for (int b = 0; b < 80; ++b) Q_Declar::CMB_PAR[b / 16][b % 16] = U8(data, b);
    for (int voice = 0; voice < 4; ++voice) EditBuffer::Of(voice).Release();
    if (!held) {
        held = true;
        ComboDisplay::ShowHeld();
    }
    ComboDisplay::ShowEditedName(data.substr(64, 16));
    RUV_Combo_Module::StartCmbTmr();
}

std::optional<Rovovez_Combis> Combo()
{
    if (!held) return std::nullopt;
    Rovovez_Combis combo;
    combo.Collect_CMB();
    combo.Name = RUV_Midi_Module::Format_Name(ComboDisplay::EditedName());
    return combo;
}

std::optional<Rovovez_Combis> Take(const std::string& caption, const std::string& done)
{
    auto combo = Combo();
    if (!combo) EditBuffer::ShowRefusal(caption, Refusal(done));
    return combo;
}

std::string NotReceived()
{
    return "No combo received yet";
}

std::string Refusal(const std::string& done)
{
    return "Nothing was " + done +
           ": the combo edit buffer holds no combo yet - none has been received or loaded.\n"
           "Choose a combo in the combo banks to receive it from the synthesizer, or load or initialize one first.";
}

}  // namespace ComboEditBuffer
