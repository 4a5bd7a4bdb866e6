// The incoming parameter queue: producer, queue and drain.
#include "sysex/parameter_queue.h"

#include "core/global_state.h"
#include "midi/midi_backends.h"
#include "midi/midi_send.h"
#include "midi/midi_setup_reach.h"
#include "midi/midi_state.h"
#include "sysex/combo_module.h"
#include "sysex/parameter_entries.h"

void ColClass::Add(int kind, int voice, int number, int value)
{
    if (Count >= kCapacity) return;
    T[Count] = kind;
    A[Count] = voice;
    B[Count] = number;
    C[Count] = value;
    ++Count;
}

void ColClass::Remove()
{
    if (Count <= 0) return;
    for (int i = 0; i < Count; ++i) {
        A[i] = A[i + 1];
        B[i] = B[i + 1];
        C[i] = C[i + 1];
        T[i] = T[i + 1];
    }
    --Count;
}

namespace Midi_Rovovez_Module {

namespace {
ParameterEntries entries;
}

ParameterEntries& Entries()
{
    if (!entries.Program) RestoreEntries();
    return entries;
}

void RestoreEntries()
{
    entries.Program = RUV_Prog_Module::PRG_Parameter;
    entries.Step = RUV_Seq_Module::SEQ_Parameter;
    entries.Global = RUV_Main::MAIN_Parameter;
    entries.Combo = RUV_Combo_Module::CMB_Parameter;
}

void RECEIVEMIDI(const Bytes& message)
{
    if (message.size() < 5) return;
    const int command = U8(message, 4);
    // Passed on to the virtual output only: the synthesizer never hears its own messages back.
    if (Midi_Module::VFO_MidiINOn && Midi_Module::VFO_SysexOn) MidiBackEnds::InUse().PassToVirtualOutput(message);
    if (message.size() < 8) return;
    const int number = U8(message, 5);
    const int value = U8(message, 6) + 16 * U8(message, 7);
    if (!PRMC) PRMC = std::make_shared<ColClass>();
    Par_ON = true;
    if (command == 0x2A)
        PRMC->Add(42, number / 16, number % 16, value);
    else
        PRMC->Add(command, 0, number, value);
    MidiSetupReach::StartParameterDrain();
}

void DrainParameters()
{
    if (!Par_ON) return;
    Par_ON = false;
    // What the synthesizer changed is shown, never sent back.
    Q_Declar::EchoGuard guard;
    Entries();
    while (PRMC && PRMC->Count > 0) {
        const int kind = PRMC->T[0], voice = PRMC->A[0], number = PRMC->B[0], value = PRMC->C[0];
        PRMC->Remove();
        switch (kind) {
            case 42:
                entries.Combo(voice, number, value);
                break;
            case 1:
                entries.Program(number, value);
                break;
            case 9:
                entries.Global(number, value);
                break;
            case 8:
                entries.Step(number, value);
                break;
            default:
                break;
        }
    }
}

}  // namespace Midi_Rovovez_Module
