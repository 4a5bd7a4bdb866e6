// EditBuffer: a voice's edit buffer: held or not, its program, loads, sends and parameter entry.
#include "sysex/edit_buffer.h"

#include <utility>

#include "core/global_state.h"
#include "core/test_reset.h"
#include "midi/midi_send.h"
#include "sysex/combo_module.h"
#include "sysex/dump_requests.h"
#include "sysex/name_messages.h"
#include "sysex/packing.h"
#include "sysex/parameter_senders.h"
#include "sysex/program_display.h"
#include "sysex/program_entry.h"
#include "sysex/status_line.h"
#include "sysex/sysex_messages.h"
#include "sysex/value_limits.h"

struct EditBufferStore {
    static EditBuffer& At(int voice)
    {
        static EditBuffer buffers[5] = {EditBuffer(0), EditBuffer(1), EditBuffer(2), EditBuffer(3), EditBuffer(-1)};
        return buffers[voice >= 0 && voice <= 3 ? voice : 4];
    }
    static void Reset()
    {
        for (int v = 0; v <= 4; ++v) At(v).held_ = false;
    }
};

namespace {
EditBuffer::RefusalBox refusalBox;
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] { EditBufferStore::Reset(); });
}  // namespace

EditBuffer& EditBuffer::Of(int voice)
{
    return EditBufferStore::At(voice);
}

EditBuffer& EditBuffer::Current()
{
    return Of(Q_Declar::CUR_CHANNEL);
}

void EditBuffer::Hold()
{
    if (!Exists() || held_) return;
    held_ = true;
    ProgramDisplay::ShowHeld(voice_);
}

void EditBuffer::Release()
{
    if (!Exists() || !held_) return;
    held_ = false;
    ProgramDisplay::ShowHeld(voice_);
}

std::optional<Rovovez_Program> EditBuffer::Program() const
{
    if (!Exists() || !held_) return std::nullopt;
    Rovovez_Program program;
    program.Collect_PRG(voice_);
    program.Name = RUV_Midi_Module::Format_Name(Q_Declar::SoundName[voice_]);
    return program;
}

std::optional<Rovovez_Program> EditBuffer::Take(const std::string& caption, const std::string& done) const
{
    auto program = Program();
    if (!program) ShowRefusal(caption, Refusal(done));
    return program;
}

void EditBuffer::ShowRefusal(const std::string& caption, const std::string& text)
{
    // A copy: the box may install another one while it is open.
    if (const RefusalBox box = refusalBox) {
        box(caption, text);
    } else {
        StatusLine::Set(text);
    }
}

bool EditBuffer::Send()
{
    const auto program = Take("Send", "sent");
    if (!program) return false;
    Put(program->Data, program->Name);
    return true;
}

Receipts::Ticket EditBuffer::Put(const Bytes& data, const Bytes& name)
{
    if (!Exists() || data.size() != 192) {
        StatusLine::ShowRejected("incomplete program");
        return 0;
    }
    SelectOnSynth();
    Load(data, name);
    return Midi_Module::Send_sysex(true, RUV_SysexMessage::EditBufferDumpMessage(RUV_Zip::PackData(data)));
}

void EditBuffer::Receive()
{
    if (!Exists()) return;
    if (Q_Declar::CUR_MODE == EditorMode::Combo) {
        RUV_Combo_Module::SelectVoiceToReceive(voice_);
    } else {
        // The answer comes back into the current voice.
        RUV_Combo_Module::SetCurrentVoice(voice_);
    }
    RUV_Midi_Module::Dump_Reqest(DumpRequest::EditBuffer, 0, 0);
}

void EditBuffer::Load(const Bytes& data, const Bytes& name)
{
    if (!Exists()) return;
    LoadValues(data);
    const Bytes fitted = RUV_Midi_Module::Format_Name(name);
    ProgramDisplay::NameVoice(voice_, "", fitted);
}

void EditBuffer::LoadValues(const Bytes& data)
{
    if (!Exists() || data.size() < 192) return;
    const int v = voice_;
    // Records come from files and the synthesizer as they are; the edit buffers, which the
    // windows index tables with, take each value within its parameter's range.
    for (int i = 0; i < 128; ++i) Q_Declar::PRG_PAR[v][i] = ValueLimits::ProgramValueClamped(i, U8(data, i));
    for (int j = 0; j < 64; ++j) Q_Declar::SEQ_PAR[v][j] = ValueLimits::ProgramValueClamped(128 + j, U8(data, 128 + j));
    if (!held_) {
        Hold();  // shows the Sequencer too
        return;
    }
    if (v != Q_Declar::CUR_CHANNEL) return;
    Q_Declar::EchoGuard guard;
    ProgramDisplay::SequencerShowAll();
}

void EditBuffer::SetParameter(int n, int value)
{
    const int v = voice_;
    if (n < 0 || n > 127) {
        StatusLine::ShowRejected("program parameter " + std::to_string(n));
        return;
    }
    const std::string text = " " + Q_Declar::SndLab[n] + " = " + std::to_string(value);
    if (!Exists() || !ValueLimits::ProgramValueOK(n, value)) {
        StatusLine::ShowRejected(text);
        return;
    }
    // Edited or reported by the synthesizer, one value says nothing of the others: a buffer
    // that holds no program still holds none (the edit goes to the synthesizer all the same).
    Q_Declar::PRG_PAR[v][n] = value;
    if (Q_Declar::Win_PrgM[v] == 1) RUV_Prog_Module::DSP_ParameterF(v, n, value);
    if (v == Q_Declar::CUR_CHANNEL) {
        if (n == ShapeParameter::Osc3 || n == ShapeParameter::Osc4) ProgramDisplay::ShowWaveName(value);
        if ((n >= 56 && n <= 59) || n == 66 || n == 67) ProgramDisplay::ShowSequencerControl(n, value);
    }
    StatusLine::Set(text);
    if (Q_Declar::GONOT) return;

    if (Q_Declar::CUR_MODE != EditorMode::Combo) {
        ZZZZZ::SendProgPar(0, n, value);
        return;
    }
    for (int i = 0; i < 4; ++i) {
        if (i != v && Q_Declar::syncedit[i] != 1) continue;
        ZZZZZ::SendProgPar(i, n, value);
        if (i == v) continue;
        Q_Declar::PRG_PAR[i][n] = value;
        if (Q_Declar::Win_PrgM[i] == 1) RUV_Prog_Module::DSP_ParameterF(i, n, value);
    }
}

std::string EditBuffer::Whose() const
{
    return Q_Declar::CUR_MODE == EditorMode::Combo && Exists() ? "Instrument " + std::to_string(voice_ + 1)
                                                               : std::string();
}

std::string EditBuffer::NotReceived() const
{
    const std::string whose = Whose();
    return "No program received" + (whose.empty() ? std::string(" yet") : " for " + whose);
}

std::string EditBuffer::Refusal(const std::string& done) const
{
    const std::string whose = Whose();
    return "Nothing was " + done + ": the edit buffer" + (whose.empty() ? std::string() : " of " + whose) +
           " holds no program yet - none has been received or loaded.\n"
           "Receive the program from the synthesizer, or load or initialize one first.";
}

EditBuffer::RefusalBox EditBuffer::InstallRefusalBox(RefusalBox box)
{
    return std::exchange(refusalBox, std::move(box));
}

void EditBuffer::SelectOnSynth() const
{
    if (Q_Declar::CUR_MODE == EditorMode::Combo) RUV_Combo_Module::SelectVoice(voice_);
}
