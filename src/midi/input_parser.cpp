// The synthesizer input parser: clock and position display, notes, selection, thru and SysEx assembly.
#include "midi/input_parser.h"

#include "core/global_state.h"
#include "midi/codec_link.h"
#include "midi/input_targets.h"
#include "midi/midi_backends.h"
#include "midi/midi_link.h"
#include "midi/midi_send.h"
#include "midi/midi_state.h"

SysexAssembler::Result SysexAssembler::Add(const Bytes& packet, Bytes& message)
{
    if (packet.empty()) return Result::Pending;
    if (U8(packet, 0) == 0xF0) {
        buffer_.clear();
    } else if (buffer_.empty()) {
        return Result::Dropped;  // a continuation with no message begun has nothing to join
    }
    if (buffer_.size() + packet.size() > Midi_Rovovez_Module::kMaxSysex) {
        buffer_.clear();
        buffer_.shrink_to_fit();
        return Result::Overlong;
    }
    buffer_ += packet;
    if (U8(packet, packet.size() - 1) != 0xF7) return Result::Pending;
    message = std::move(buffer_);
    buffer_.clear();
    return Result::Complete;
}

namespace Midi_Rovovez_Module {
namespace {

SysexAssembler& Assembler()
{
    static SysexAssembler assembler;
    return assembler;
}

// Passes what the synthesizer sent on to the virtual output (never back to the synthesizer),
// with the message's own length.
void Thru(const Bytes& block, std::size_t length, bool kindOn)
{
    if (!Midi_Module::VFO_MidiINOn || !kindOn) return;
    MidiBackEnds::InUse().PassToVirtualOutput(block.substr(0, std::min(length, block.size())));
}

void Clock()
{
    const int channel = Q_Declar::CUR_CHANNEL;
    if (channel < 0 || channel >= static_cast<int>(Q_Declar::PRG_PAR.size())) return;
    const int d = Q_Declar::PRG_PAR[channel][67];
    if (d < 0 || d >= static_cast<int>(Q_Declar::ClockDiv.size())) return;
    if (songpos >= Q_Declar::ClockCount[d]) songpos = 0;
    const int perStep = Q_Declar::ClockDiv[d];
    const int step = perStep == 0 ? songpos : songpos / perStep;
    if (Q_Declar::Win_SeqF == 1) MidiInputTargets::SeqRunner(step);
    ++songpos;
    if (step == Q_Declar::ClockRes) songpos = 0;
}

// The universal identity reply: the synthesizer said who it is.
bool IdentityReply(const Bytes& message)
{
    return message.size() >= 5 && U8(message, 3) == 0x06 && U8(message, 4) == 0x02;
}

void Dispatch(const Bytes& message)
{
    if (DispatchObserver) DispatchObserver(message);
    // The connection it answers on is said before the codec shows who it is.
    if (IdentityReply(message)) MidiLink::SynthAnswered();
    CodecLink::Message(message);
}

}  // namespace

const Bytes& midimex()
{
    return Assembler().pending();
}

void ResetParser()
{
    Assembler() = SysexAssembler();
}

void SysexFilter(const Bytes& block)
{
    if (block.empty()) return;
    const int s = U8(block, 0);
    const auto size = block.size();
    auto data = [&](std::size_t i) { return i < size ? U8(block, i) : -1; };

    if (s == 0xF8) {
        Thru(block, 1, Midi_Module::VFO_ClockOn);
        Clock();
    } else if (s == 0xFB) {
        songpos = 0;
        Thru(block, 1, Midi_Module::VFO_ClockOn);
    } else if (s == 0xFC) {
        Thru(block, 1, Midi_Module::VFO_ClockOn);
    } else if (s >= 0x80 && s <= 0x9F) {
        const int note = data(1);
        if (note < 0 || note > 127) return;
        // Step entry takes the keys pressed; a Note On with velocity 0 is a release.
        if (s >= 0x90 && data(2) != 0 && ZZZZZ::SeqEdit_Win) MidiInputTargets::SeqEditKey(note);
        MidiInputTargets::PianoKey(s, note, data(2));
    } else if (s >= 0xC0 && s <= 0xCF) {
        Thru(block, 2, Midi_Module::VFO_CCOn);
        const int program = data(1);
        if (program < 0 || program > 127) return;
        if (Q_Declar::CUR_MODE == EditorMode::Program) MidiInputTargets::SelectPrg(Q_Declar::Cur_SBn, program);
        if (Q_Declar::CUR_MODE == EditorMode::Combo) MidiInputTargets::SelectCmb(Q_Declar::Cur_CBn, program);
    } else if (s >= 0xB0 && s <= 0xBF) {
        Thru(block, 3, Midi_Module::VFO_CCOn);
        if (data(1) != 32) return;
        // Bank select: only banks the editor has.
        const int bank = data(2);
        if (Q_Declar::CUR_MODE == EditorMode::Program && bank >= 0 && bank <= 3)
            MidiInputTargets::SelectPrg(bank, Q_Declar::Cur_SPr);
        if (Q_Declar::CUR_MODE == EditorMode::Combo && bank >= 0 && bank <= 2)
            MidiInputTargets::SelectCmb(bank, Q_Declar::Cur_CPr);
    } else if (s == 0xF0 || s == 0xF7 || s < 0x80) {
        Bytes message;
        switch (Assembler().Add(block, message)) {
            case SysexAssembler::Result::Complete:
                Dispatch(message);
                return;
            case SysexAssembler::Result::Overlong:
                CodecLink::Status(" SYSEX DROPPED: longer than " + std::to_string(kMaxSysex) + " bytes");
                return;
            default:
                return;
        }
    }
}

}  // namespace Midi_Rovovez_Module
