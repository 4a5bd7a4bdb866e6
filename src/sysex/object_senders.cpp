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
int unchecked = 0;  // wave dumps sent whose receipt has not come
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] {
    ++run;
    unchecked = 0;
});
}  // namespace

Receipts::Ticket Send_Write_Program(const Rovovez_Program& program, int bank, int number)
{
    if (!program.OK() || bank < 0 || bank > 3 || number < 0 || number > 127) {
        StatusLine::ShowRejected("incomplete program or no such slot");
        return 0;
    }
    const Bytes packed = RUV_Zip::PackData(program.Data);
    return Midi_Module::Send_sysex(true, RUV_SysexMessage::ProgramDumpMessage(bank, number, packed));
}

void Send_Write_Wave(const Bytes& wave, int number)
{
    if (wave.size() != 256 || number < 0 || number > 127) {
        StatusLine::ShowRejected("incomplete wave shape");
        return;
    }
    const Bytes message = RUV_SysexMessage::WaveDumpMessage(number, RUV_Zip::PackData(wave));
    // The "not sent" mark goes once the dump's receipt says it left for the synthesizer, and only
    // then; one lost keeps it, and the window says why.
    ++unchecked;
    const int sentIn = run;
    Receipts::WhenSettled(Midi_Module::Send_sysex(true, message),
                          [wave, number, sentIn](const Receipts::Receipt& receipt) {
                              if (sentIn != run) return;
                              --unchecked;
                              if (receipt.fate == Receipts::Fate::Left) return WaveStore::Left(number, wave);
                              WaveDisplay::ShowNotSent(number, Midi_Module::LossReason());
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

Receipts::Ticket Send_Write_Combo(const Rovovez_Combis& combo, int bank, int number)
{
    if (combo.Data.size() != 80 || bank < 0 || bank > 2 || number < 0 || number > 127) {
        StatusLine::ShowRejected("incomplete combo or no such slot");
        return 0;
    }
    const Bytes record = ComboNames::Record(combo.Data, combo.Name);
    return Midi_Module::Send_sysex(true, RUV_SysexMessage::ComboDumpMessage(bank, number, RUV_Zip::PackData(record)));
}

}  // namespace ZZZZZ
