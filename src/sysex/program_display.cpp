// The program codec's displays: the registered program-banks panel, program edit windows,
// zoom panel, Sequencer and Wave Shape windows.
#include "sysex/program_display.h"

#include <array>
#include <optional>
#include <utility>

#include "core/display_registry.h"
#include "core/global_state.h"
#include "core/slot_label.h"
#include "core/test_reset.h"
#include "sysex/combo_edit_buffer.h"
#include "sysex/edit_buffer.h"
#include "sysex/program_entry.h"
#include "sysex/value_limits.h"

namespace {

// What the program-banks panel was last told, for a panel made later. The slot label is not
// kept: it always names the current slot (Q_Declar::Cur_SBn, Cur_SPr).
std::optional<Bytes> currentName;
std::optional<std::pair<int, int>> selection;
// The slot label each voice's program edit window was last given ("A001  "; empty: none).
std::array<std::string, 4> voiceSlot;

// The label names that slot (blanks after the slot label aside).
bool Names(const std::string& label, int bank, int number)
{
    const std::string slot = BankLists::SlotLabel(bank, number);
    return label.compare(0, slot.size(), slot) == 0 && label.find_first_not_of(' ', slot.size()) == std::string::npos;
}

// The slot labels' text for the current slot ("A001" and two blanks).
std::string CurrentSlotText()
{
    return BankLists::SlotLabel(Q_Declar::Cur_SBn, Q_Declar::Cur_SPr) + "  ";
}

// The voice's edit buffer holds that program (its values as the buffer takes them).
bool Holds(int voice, const Bytes& data)
{
    const auto program = EditBuffer::Of(voice).Program();
    if (!program || data.size() != 192) return false;
    for (int i = 0; i < 192; ++i)
        if (U8(program->Data, i) != ValueLimits::ProgramValueClamped(i, U8(data, i))) return false;
    return true;
}

// The program edit window of voice, while the window is open.
template <class F>
void EachOpenVoiceWindow(int voice, F&& f)
{
    if (voice < 0 || voice > 3 || Q_Declar::Win_PrgM[voice] != 1) return;
    Displays<ProgramDisplay::Voice>::Each([&](ProgramDisplay::Voice& w) {
        if (w.ShownVoice() == voice) f(w);
    });
}

bool HasVoiceWindow(int voice)
{
    bool found = false;
    Displays<ProgramDisplay::Voice>::Each([&](ProgramDisplay::Voice& w) { found = found || w.ShownVoice() == voice; });
    return found;
}

}  // namespace

namespace ProgramDisplay {

void Banks::Joined(Banks& view)
{
    if (currentName) view.ShowCurrentName(*currentName);
    // Before any selection the panel keeps the label it was made with (slot A001).
    if (selection) {
        view.ShowCurrentSlot(CurrentSlotText());
        view.ShowSelection(selection->first, selection->second);
    }
}

void Sequencer::Joined(Sequencer& view)
{
    view.ShowAll();
    for (int step = 0; step < 64; ++step) view.ShowStep(step);
}

void ShowCurrentName(const Bytes& name)
{
    currentName = name;
    Displays<Banks>::Each([&](Banks& view) { view.ShowCurrentName(name); });
}

void ShowVoiceName(int voice)
{
    if (voice < 0 || voice > 3 || voice != Q_Declar::CUR_CHANNEL) return;
    if (EditBuffer::Of(voice).Held()) {
        ShowCurrentName(Q_Declar::SoundName[voice]);
        return;
    }
    // The synthesizer plays the program the combo gives the voice, as the editor's slot holds it.
    if (Q_Declar::CUR_MODE == EditorMode::Combo && ComboEditBuffer::Held()) {
        const int bank = Q_Declar::CMB_PAR[voice][2], program = Q_Declar::CMB_PAR[voice][1];
        if (bank >= 0 && bank <= 3 && program >= 0 && program <= 127)
            if (const auto& record = Q_Declar::RVZ_PROG[bank][program]) {
                ShowCurrentName(record->Name);
                return;
            }
    }
    ShowCurrentName(Bytes(16, ' '));
}

void NameVoice(int voice, const std::string& label, const Bytes& name16)
{
    if (voice < 0 || voice > 3) return;
    // Named by the editor (a program of its own, a rename, a write under a new name): a name the
    // synthesizer has still to send for what the voice held before no longer names it.
    RUV_Prog_Module::NamedByEditor(voice);
    NameVoiceAsAnswered(voice, label, name16);
}

void NameVoiceAsAnswered(int voice, const std::string& label, const Bytes& name16)
{
    if (voice < 0 || voice > 3) return;
    Q_Declar::SoundName[voice] = name16;
    ShowVoiceName(voice);
    ProgramWindowSetName(voice, label, name16);
}

void SetBankListName(int bank, int number, const Bytes& name16)
{
    if (bank < 0 || bank > 3 || number < 0 || number > 127) return;
    // A panel made later fills its lists from the banks.
    Displays<Banks>::Each([&](Banks& view) { view.SetBankListName(bank, number, name16); });
}

void SlotChanged(int bank, int number, const Bytes& data, const Bytes& name16, SlotChange change)
{
    if (bank < 0 || bank > 3 || number < 0 || number > 127) return;
    const int current = Q_Declar::CUR_CHANNEL;
    const bool renamed = change == SlotChange::Name;
    // The slot labels of the main window and of the current voice's window name the current slot
    // whatever it holds; the name beside them is the voice's program's.
    const bool currentSlot = bank == Q_Declar::Cur_SBn && number == Q_Declar::Cur_SPr;
    if (renamed && currentSlot && current >= 0 && current <= 3 && Holds(current, data)) {
        // The current voice holding the renamed program takes the name, in its program window too,
        // whatever slot that window's label names.
        NameVoice(current, "", name16);
    }
    for (int voice = 0; voice < 4; ++voice) {
        if (!Names(voiceSlot[static_cast<std::size_t>(voice)], bank, number)) continue;
        if (Holds(voice, data) && (renamed || Q_Declar::SoundName[voice] == name16)) {
            NameVoice(voice, "", name16);
        } else if (!(currentSlot && voice == current)) {
            // Blanks: the window's slot label names no slot any more.
            ProgramWindowSetName(voice, "    ", Q_Declar::SoundName[voice]);
        }
    }
}

std::string ListedRow(int bank, int number)
{
    if (bank < 0 || bank > 3 || number < 0 || number > 127) return {};
    const auto& record = Q_Declar::RVZ_PROG[bank][number];
    return BankLists::ListedRow<Banks>(bank, number, record ? record->Name : std::string());
}

void ShowSelection(int bank, int program)
{
    if (bank < 0 || bank > 3 || program < 0 || program > 127) return;
    Q_Declar::Cur_SBn = bank;
    Q_Declar::Cur_SPr = program;
    selection = std::make_pair(bank, program);
    const std::string text = CurrentSlotText();
    Displays<Banks>::Each([&](Banks& view) {
        view.ShowCurrentSlot(text);
        view.ShowSelection(bank, program);
    });
    // The current voice's window names the same slot.
    const int voice = Q_Declar::CUR_CHANNEL;
    if (voice >= 0 && voice <= 3) ProgramWindowSetName(voice, text, Q_Declar::SoundName[voice]);
}

void ShowWaveName(int waveNumber)
{
    if (Q_Declar::Win_WavTab != 1) return;
    Displays<Waves>::Each([&](Waves& view) { view.ShowWaveName(waveNumber); });
}

void ShowSequencerControl(int n, int value)
{
    if (Q_Declar::Win_SeqF <= 0 || n < 0 || n >= 128) return;
    Displays<Sequencer>::Each([&](Sequencer& view) { view.ShowControl(n, value); });
}

void ProgramWindowSetName(int voice, const std::string& label, const Bytes& name)
{
    if (!label.empty() && voice >= 0 && voice <= 3) voiceSlot[static_cast<std::size_t>(voice)] = label;
    EachOpenVoiceWindow(voice, [&](Voice& w) { w.SetName(label, name); });
}

void ShowHeld(int voice)
{
    if (voice < 0 || voice > 3) return;
    ProgramWindowDispSound(voice);
    Displays<Flow>::Each([&](Flow& view) { view.ShowHeld(voice); });
    if (voice != Q_Declar::CUR_CHANNEL) return;
    Q_Declar::EchoGuard guard;
    SequencerShowAll();
    ShowWaveName(Q_Declar::PRG_PAR[voice][ShapeParameter::Edited()]);
}

void ProgramWindowDispSound(int voice)
{
    EachOpenVoiceWindow(voice, [&](Voice& w) { w.Disp_Sound(); });
}

void ProgramWindowShowStep(int voice, int step)
{
    if (step < 0 || step > 63) return;
    EachOpenVoiceWindow(voice, [&](Voice& w) { w.ShowStep(step); });
}

bool ProgramWindowShowProgram(int voice, const Bytes& name)
{
    if (voice < 0 || voice > 3 || !HasVoiceWindow(voice)) return false;
    Q_Declar::Win_PrgM[voice] = 1;
    Displays<Voice>::Each([&](Voice& w) {
        if (w.ShownVoice() == voice) w.ShowVoiceProgram(voice, name);
    });
    return true;
}

void ProgramWindowFollow(int voice, const Bytes& name)
{
    EachOpenVoiceWindow(voice, [&](Voice& w) { w.FollowProgram(voice, name); });
}

void SequencerShowStep(int step)
{
    Displays<Sequencer>::Each([&](Sequencer& view) { view.ShowStep(step); });
}

void SequencerShowAll()
{
    if (!Q_Declar::Win_SeqF) return;
    Displays<Sequencer>::Each([](Sequencer& view) { view.ShowAll(); });
}

void SequencerHide()
{
    Displays<Sequencer>::Each([](Sequencer& view) { view.HideSequencer(); });
}

}  // namespace ProgramDisplay

namespace ModPop {

bool SoundShow(int voice, bool redraw, const std::string& slotLabel, const Bytes& name)
{
    if (voice < 0 || voice > 3 || !HasVoiceWindow(voice)) return false;
    if (!slotLabel.empty()) voiceSlot[static_cast<std::size_t>(voice)] = slotLabel;
    Q_Declar::Win_PrgM[voice] = 1;
    Displays<ProgramDisplay::Voice>::Each([&](ProgramDisplay::Voice& w) {
        if (w.ShownVoice() == voice) w.SoundShow(voice, redraw, slotLabel, name);
    });
    return true;
}

void CleanSound()
{
    for (int voice = 0; voice < 4; ++voice)
        EachOpenVoiceWindow(voice, [](ProgramDisplay::Voice& w) { w.HideWindow(); });
}

}  // namespace ModPop

namespace RUV_Prog_Module {

void DSP_ParameterF(int voice, int n, int value)
{
    if (voice < 0 || voice > 3 || n < 0 || n > 127 || !HasVoiceWindow(voice)) return;
    Displays<ProgramDisplay::Voice>::Each([&](ProgramDisplay::Voice& w) {
        if (w.ShownVoice() == voice) w.ShowParameter(n, value);
    });
    Displays<ProgramDisplay::Flow>::Each([&](ProgramDisplay::Flow& view) { view.ShowParameter(voice, n, value); });
}

}  // namespace RUV_Prog_Module

namespace {
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] {
    currentName.reset();
    selection.reset();
    voiceSlot = {};
});
}  // namespace
