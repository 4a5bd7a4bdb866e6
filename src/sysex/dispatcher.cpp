// RUV_Midi_Module: the incoming SysEx dispatcher.
#include "sysex/dispatcher.h"

#include <optional>

#include "core/global_state.h"
#include "midi/codec_link.h"
#include "sysex/combo_module.h"
#include "sysex/controller_apply.h"
#include "sysex/dump_requests.h"
#include "sysex/global_codec.h"
#include "sysex/parameter_queue.h"
#include "sysex/program_entry.h"
#include "sysex/receive_chain.h"
#include "sysex/status_line.h"
#include "sysex/sysex_messages.h"
#include "sysex/sysex_receive_state.h"
#include "sysex/wave_receiver.h"

namespace RUV_Midi_Module {
namespace {

namespace M = RUV_SysexMessage;

// The request a whole dump of a slot answers (program, name, wave shape, combo); none for any
// other message, the edit-buffer dumps included, which say nothing of a slot.
std::optional<ReceiveChain::Request> Answers(int command, const Bytes& message)
{
    // Its length as the handlers take it: with its F7 (one is added where it is missing).
    const std::size_t n = message.size() + (!message.empty() && U8(message, message.size() - 1) == 0xF7 ? 0 : 1);
    const int first = message.size() > 5 ? U8(message, 5) : 0;
    const int second = message.size() > 6 ? U8(message, 6) : 0;
    if (command == M::ProgramDump && n == M::kProgramDumpLength)
        return ReceiveChain::Request{DumpRequest::Program, first, second};
    if (command == M::ProgramName && n == M::kNameLength)
        return ReceiveChain::Request{DumpRequest::ProgramName, first, second};
    if (command == M::WaveDump && n == M::kWaveDumpLength)
        return ReceiveChain::Request{DumpRequest::WaveShape, 0, first};
    if (command == M::ComboDump && n == M::kComboDumpLength)
        return ReceiveChain::Request{DumpRequest::Combo, first, second};
    return std::nullopt;
}

void HandleDump(int command, const Bytes& message)
{
    // The answer to what a receive asked before it stopped or ended is not the synthesizer's
    // current program (nor anything else): nothing is stored, loaded, asked for or shown.
    if (const auto answers = Answers(command, message);
        answers && ReceiveChain::LeftOver(answers->type, answers->first, answers->second))
        return;
    SysexReceiveState::TakeReject();
    switch (command) {
        case M::ProgramDump:
        case M::EditBufferDump:
            RUV_Prog_Module::Sound_Dump(message);
            break;
        case M::WaveDump:
            RUV_Wave_Module::Wave_Dump(message);
            break;
        case M::GlobalDump:
            RUV_Main::Main_Dump(message);
            break;
        case M::ProgramName:
            RUV_Prog_Module::Name_Dump(message);
            break;
        default:
            RUV_Combo_Module::Combi_Dump(message);
            break;
    }
    // Written after the handler, so it shows the received message whatever the handler showed.
    if (SysexReceiveState::TakeReject())
        StatusLine::ShowRejectedMessage(message);
    else if (command == M::WaveDump)
        StatusLine::Set(std::to_string(message.size()));
    else
        StatusLine::ShowReceived(message);
}

}  // namespace

void Attach()
{
    CodecLink::Install({MidiExclRec, cc_map_module::MapCC, StatusLine::Set, Midi_Rovovez_Module::DrainParameters});
}

void MidiExclRec(const Bytes& message)
{
    // Put back as it was when the dispatch ends, however it ends.
    Q_Declar::EchoGuard guard;

    const std::size_t n = message.size();
    if (n >= 5 && U8(message, 4) == 0x02 && U8(message, 3) == 0x06) DeviceInq(message);
    if (n < 3 || U8(message, 2) != 0x20) return;
    // Every message of the synthesizer's own format has a command and its F7.
    if (n < 6) {
        StatusLine::ShowUnknown(message);
        return;
    }

    const int command = U8(message, 4);
    switch (command) {
        case M::ProgramDump:
        case M::EditBufferDump:
        case M::WaveDump:
        case M::GlobalDump:
        case M::ProgramName:
        case M::ComboDump:
        case M::ComboEditBufferDump:
            HandleDump(command, message);
            break;
        case M::ProgramMode:
        case M::ComboMode:
            // The mono model has one voice and one program edit window: no combo mode, no
            // voice to select. Such a message is shown and changes nothing.
            if (Q_Declar::ROVOVEZ_TYPE == ModelCode::Rovovez) {
                StatusLine::ShowUnknown(message);
                break;
            }
            RUV_Combo_Module::Change_MODE(command - M::ProgramMode);
            break;
        case M::VoiceSelect: {
            if (n < 7 || Q_Declar::ROVOVEZ_TYPE == ModelCode::Rovovez) {
                StatusLine::ShowUnknown(message);
                break;
            }
            if (Q_Declar::CUR_MODE != EditorMode::Combo) RUV_Combo_Module::Change_MODE(EditorMode::Combo);
            const int voice = U8(message, 5);
            if (voice <= 3) RUV_Combo_Module::Change_CHANNEL(voice);
            break;
        }
        case M::ComboParameter:
        case M::ProgramParameter:
        case M::GlobalParameter:
        case M::SequencerStep:
            if (n < M::kParameterChangeLength) {
                StatusLine::ShowUnknown(message);
                break;
            }
            Midi_Rovovez_Module::RECEIVEMIDI(message);
            break;
        default:
            StatusLine::ShowUnknown(message);
            break;
    }
}

}  // namespace RUV_Midi_Module
