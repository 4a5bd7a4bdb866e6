// ZZZZZ object senders.
#include "sysex/object_senders.h"

#include <QTimer>
#include <chrono>
#include <cstdint>
#include <memory>

#include "core/global_state.h"
#include "core/test_reset.h"
#include "midi/midi_send.h"
#include "midi/output_queue.h"
#include "sysex/combo_module.h"
#include "sysex/combo_names.h"
#include "sysex/packing.h"
#include "sysex/program_entry.h"
#include "sysex/program_functions.h"
#include "sysex/status_line.h"
#include "sysex/sysex_messages.h"
#include "sysex/transfer_state.h"
#include "sysex/wave_display.h"
#include "sysex/wave_store.h"

namespace ZZZZZ {
namespace {

// Counts the tests' resets: a wave dump sent before one is not judged after it.
int run = 0;
int unchecked = 0;  // wave dumps sent whose check has not run
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] {
    ++run;
    unchecked = 0;
});

// Why what was handed to the synthesizer's output since `lostBefore` was counted did not reach
// it, as a transmit judges its end: its ports not usable now, or a message that could not leave.
// Empty when it reached it.
std::string NotLeft(std::uint64_t lostBefore)
{
    if (std::string why = Midi_Module::SynthPortClosed(); !why.empty()) return why;
    if (Midi_Module::LostSince(lostBefore) != 0) return "A message to the synthesizer could not leave";
    return {};
}

}  // namespace

void Send_Write_Program(const Rovovez_Program& program, int bank, int number)
{
    if (!program.OK() || bank < 0 || bank > 3 || number < 0 || number > 127) {
        StatusLine::ShowRejected("incomplete program or no such slot");
        return;
    }
    const Bytes packed = RUV_Zip::PackData(program.Data);
    Program_Functions::PUSHpr(program, bank, number);
    RUV_Prog_Module::BankList(bank, number, program.Name);
    Midi_Module::Send_sysex(true, RUV_SysexMessage::ProgramDumpMessage(bank, number, packed));
}

void Send_Write_Wave(const Bytes& wave, int number)
{
    if (wave.size() != 256 || number < 0 || number > 127) {
        StatusLine::ShowRejected("incomplete wave shape");
        return;
    }
    const std::uint64_t lostBefore = Midi_Module::LostSends();
    const Bytes message = RUV_SysexMessage::WaveDumpMessage(number, RUV_Zip::PackData(wave));
    Midi_Module::Send_sysex(true, message);
    // The dump has left once the output queue has reached it and handed it to the port (the end
    // of a transfer of no steps queued behind it comes then) and the cable has carried it, with
    // nothing lost meanwhile and the synthesizer's ports still there. Only then does its "not
    // sent" mark go; otherwise the window says why it stays.
    const auto wire = std::chrono::ceil<std::chrono::milliseconds>(TransferState::WireTime(message.size()));
    const int sentIn = run;
    ++unchecked;
    OutputQueue::get().Transfer({}, {}, [=](bool completed) {
        if (sentIn != run) return;
        if (!completed) {
            --unchecked;
            return;
        }
        QTimer::singleShot(wire, [=] {
            if (sentIn != run) return;
            --unchecked;
            if (const std::string why = NotLeft(lostBefore); !why.empty())
                WaveDisplay::ShowNotSent(number, why);
            else
                WaveStore::Left(number, wave);
        });
    });
}

int WaveSendsUnchecked()
{
    return unchecked;
}

void Send_Edit_Combo(const Bytes& data, const Bytes& name, bool /*flag*/)
{
    if (data.size() < 64) {
        StatusLine::ShowRejected("incomplete combo");
        return;
    }
    const Bytes record = ComboNames::Record(data, name);
    const Bytes message = RUV_SysexMessage::ComboEditBufferDumpMessage(RUV_Zip::PackData(record));
    Midi_Module::Send_sysex(true, message);
    RUV_Combo_Module::Combi_Dump(message);
}

void Send_Write_Combo(const Rovovez_Combis& combo, int bank, int number)
{
    if (combo.Data.size() != 80 || bank < 0 || bank > 2 || number < 0 || number > 127) {
        StatusLine::ShowRejected("incomplete combo or no such slot");
        return;
    }
    const Bytes record = ComboNames::Record(combo.Data, combo.Name);
    const Bytes fitted = record.substr(64);
    auto stored = std::make_shared<Rovovez_Combis>();
    stored->SetData(record);
    stored->Name = fitted;
    Q_Declar::RVZ_COMB[bank][number] = stored;
    RUV_Combo_Module::ShowComboName(bank, number, fitted);
    Midi_Module::Send_sysex(true, RUV_SysexMessage::ComboDumpMessage(bank, number, RUV_Zip::PackData(record)));
}

}  // namespace ZZZZZ
