// Fuzz target: arbitrary byte streams through the synthesizer input parser, the SysEx dispatcher
// and the incoming parameter queue.
#include <QCoreApplication>
#include <cstddef>
#include <cstdint>

#include "core/global_state.h"
#include "midi/backends/midi_osx_backend.h"
#include "midi/input_parser.h"
#include "midi/midi_send.h"
#include "midi/midi_state.h"
#include "sysex/dispatcher.h"
#include "sysex/parameter_queue.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char name[] = "parser_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    RUV_Midi_Module::Attach();
    Q_Declar::QHEAD = MakeBytes({0xF0, 0x01, 0x20, 0x01});
    return 0;
}

// The input is cut into packets: a length byte, then that many bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    Q_Declar::ResetAll();
    Q_Declar::QHEAD = MakeBytes({0xF0, 0x01, 0x20, 0x01});
    Midi_Module::ResetState();
    Midi_Rovovez_Module::ResetParser();
    MidiBackEnds::Use(Midi_OSX_Module::BackEnd());
    Midi_Rovovez_Module::PRMC = std::make_shared<ColClass>();
    if (size > 0) {
        // The first byte sets the switches that change the parser's paths.
        const uint8_t flags = data[0];
        Midi_Module::VFO_MidiINOn = flags & 1;
        Midi_Module::VFO_ClockOn = flags & 2;
        Midi_Module::VFO_CCOn = flags & 4;
        Midi_Module::VFO_SysexOn = flags & 8;
        Q_Declar::CUR_MODE = (flags >> 4) & 1;
        Q_Declar::Win_SeqF = (flags >> 5) & 1;
        Q_Declar::PRG_PAR[0][67] = flags;
        ++data;
        --size;
    }
    std::size_t i = 0;
    while (i < size) {
        const std::size_t length = std::min<std::size_t>(data[i] % 65 + 1, size - i - 1);
        ++i;
        Midi_Rovovez_Module::SysexFilter(Bytes(reinterpret_cast<const char*>(data + i), length));
        i += length;
        if (Midi_Rovovez_Module::PRMC->Count > 100) Midi_Rovovez_Module::DrainParameters();
    }
    Midi_Rovovez_Module::DrainParameters();
    return 0;
}
