// The initial program: one oscillator through an open filter, envelopes at rest, no modulation.
#include "sysex/initial_program_data.h"

namespace InitialProgramData {
namespace {

constexpr std::array<uint8_t, 192> Build()
{
    std::array<uint8_t, 192> r{};
    // Oscillators: C2 on all four, fine tune centred, saw shapes, only oscillator 1 heard.
    for (int osc = 0; osc < 4; ++osc) {
        r[osc * 4 + 0] = 24;
        r[osc * 4 + 1] = 50;
        r[osc * 4 + 3] = 0;
    }
    r[3] = 100;
    r[10] = 0;  // oscillator 3 and 4 on the first ROM shape
    r[14] = 0;
    // Low-pass filter open, envelope amount centred, envelope at rest.
    r[16] = 164;
    r[17] = 99;
    r[18] = 0, r[19] = 0, r[20] = 100, r[21] = 0;
    r[22] = 0;
    r[23] = 0;
    // Amplifier: envelope fully applied, organ-like envelope, centred pan, full program volume.
    r[24] = 0;
    r[25] = 100;
    r[26] = 0, r[27] = 0, r[28] = 100, r[29] = 0;
    r[30] = 3;
    r[31] = 100;
    // Delays, feedback and the envelope 3 amount neutral.
    r[48] = 99;
    r[50] = 0, r[51] = 0, r[52] = 100, r[53] = 0;
    r[55] = 37;  // no transpose
    // LFO frequencies mid-range, shapes and destinations off.
    r[40] = 80, r[44] = 80, r[104] = 80, r[108] = 80;
    // Glides off.
    r[64] = 200, r[68] = 200, r[72] = 200, r[76] = 200;
    r[66] = 120;  // program tempo
    r[67] = 2;    // clock divide: eighth notes
    r[70] = 2;    // pitch-bend range
    // Modulation amounts centred (-99..99 around 99).
    for (int n : {86, 91, 94, 97, 114, 116, 118, 120, 122, 124, 126}) r[n] = 99;
    // Sequencer steps stay 0.
    return r;
}

constexpr std::array<uint8_t, 192> kRecord = Build();

}  // namespace

const std::array<uint8_t, 192>& Record()
{
    return kRecord;
}

}  // namespace InitialProgramData
