// The factory images "presetrvl.rvl" (Rovovez), "rovovezdata.dat" (Dadi Razazev) and the
// Dadi Razazev factory presets of the rack ("RackPresets.rvl") and keyboard ("KeyPresets.rvl"):
// one leading byte, then a complete all-data image of 145,408 bytes - 512 voiced
// programs with descriptive names, user waves as copies of ROM shapes 0-31, and
// 384 combos - all values within the parameters' limits.
#include <QByteArray>
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "params/program_limits.h"
#include "resgen.h"
#include "rom_waves.h"
#include "sysex/initial_program_data.h"

namespace {

using Record = std::array<uint8_t, 192>;

// Small repeatable generator, so the images are the same at every build.
struct Rng {
    uint32_t s;
    int Next(int lo, int hi)
    {
        s = s * 1664525u + 1013904223u;
        return lo + static_cast<int>((s >> 8) % static_cast<uint32_t>(hi - lo + 1));
    }
};

struct Program {
    Record r;
    void Set(int n, int v) { r[n] = static_cast<uint8_t>(std::clamp(v, ProgramLimits::Min(n), ProgramLimits::Max(n))); }
    int Get(int n) const { return r[n]; }
    void Add(int n, int d) { Set(n, Get(n) + d); }
};

const char* const kAdjectives[16] = {"WARM", "BRIGHT", "DARK", "SOFT",  "HARD",  "WIDE",   "THIN",  "FAT",
                                     "SLOW", "FAST",   "DEEP", "CLEAN", "DIRTY", "HOLLOW", "SHINY", "MELLOW"};
const char* const kCategories[16] = {"BASS", "LEAD", "PAD", "KEYS", "PLUCK", "BRASS", "STRING", "SEQ",
                                     "SYNC", "FM",   "VOX", "BELL", "ORGAN", "DRONE", "FX",     "ARP"};

// What each adjective does to a voiced program, in the order of kAdjectives.
enum class Op { Set, Add };
struct Tweak {
    Op op;
    int n, v;
};
const std::vector<Tweak> kAdjectiveTweaks[16] = {
    {{Op::Add, 16, -15}},                                      // warm
    {{Op::Add, 16, 25}, {Op::Add, 22, 10}},                    // bright
    {{Op::Add, 16, -30}},                                      // dark
    {{Op::Add, 26, 10}, {Op::Add, 22, -10}},                   // soft
    {{Op::Set, 26, 0}, {Op::Add, 17, 20}},                     // hard
    {{Op::Set, 5, 58}, {Op::Set, 9, 42}, {Op::Add, 36, 20}},   // wide
    {{Op::Set, 7, 0}, {Op::Set, 11, 0}},                       // thin
    {{Op::Set, 7, 100}, {Op::Set, 11, 60}, {Op::Set, 9, 47}},  // fat
    {{Op::Add, 26, 30}, {Op::Add, 29, 30}},                    // slow
    {{Op::Set, 26, 0}, {Op::Add, 27, -15}},                    // fast
    {{Op::Add, 0, -12}, {Op::Add, 4, -12}},                    // deep
    {{Op::Set, 22, 0}, {Op::Set, 34, 0}},                      // clean
    {{Op::Set, 34, 1}, {Op::Add, 22, 15}},                     // dirty
    {{Op::Set, 2, 25}, {Op::Set, 6, 25}},                      // hollow
    {{Op::Add, 22, 25}, {Op::Add, 16, 10}},                    // shiny
    {{Op::Add, 16, -20}, {Op::Set, 42, 5}, {Op::Set, 43, 5}},  // mellow
};

void Envelope(Program& p, int first, int a, int d, int s, int r)
{
    p.Set(first, a), p.Set(first + 1, d), p.Set(first + 2, s), p.Set(first + 3, r);
}

void Pattern(Program& p, Rng& rng, int root, bool arp)
{
    const int steps[8] = {0, 7, 12, 3, 10, 5, 14, 19};
    for (int s = 0; s < 16; ++s) {
        const int note = arp ? root + steps[s % 4 + (s / 8) * 4] : root + steps[rng.Next(0, 7)];
        p.Set(128 + s, note);
        p.Set(144 + s, rng.Next(20, 90));  // sequence 2 moves the filter
    }
    p.Set(56, 5);   // sequence 1 plays all oscillators
    p.Set(57, 20);  // sequence 2 opens the filter
    p.Set(66, rng.Next(96, 144));
    p.Set(67, arp ? 3 : 2);
}

// Voices one program: a category's character, an adjective's twist, a little variety.
Record Voice(int category, int adjective, uint32_t seed)
{
    const auto& init = InitialProgramData::Record();
    Program p{init};
    Rng rng{seed};
    const int oct = 12 * rng.Next(2, 3);
    switch (category) {
        case 0:  // bass
            p.Set(0, 12), p.Set(4, rng.Next(0, 1) ? 24 : 12), p.Set(7, 70), p.Set(2, rng.Next(0, 1) ? 0 : 30);
            p.Set(16, rng.Next(40, 90)), p.Set(22, rng.Next(10, 40)), p.Set(17, 99 + rng.Next(30, 70));
            Envelope(p, 18, 0, rng.Next(20, 50), rng.Next(0, 30), 10), Envelope(p, 26, 0, 40, 80, 10);
            break;
        case 1:  // lead
            p.Set(0, oct + 12), p.Set(4, oct + 12), p.Set(5, 53), p.Set(7, 80), p.Set(6, rng.Next(0, 1) ? 0 : 50);
            p.Set(16, rng.Next(80, 130)), p.Set(22, rng.Next(20, 50));
            p.Set(41, 0), p.Set(42, rng.Next(4, 12)), p.Set(43, 5), p.Set(40, rng.Next(90, 110));
            p.Set(64, rng.Next(0, 1) ? 30 : 200), p.Set(68, p.Get(64));
            break;
        case 2:  // pad
            p.Set(0, oct), p.Set(4, oct), p.Set(5, 56), p.Set(7, 90), p.Set(16, rng.Next(60, 100));
            Envelope(p, 26, rng.Next(60, 100), 60, 90, rng.Next(70, 100)), Envelope(p, 18, 70, 80, 60, 80);
            p.Set(42, 20), p.Set(43, 20), p.Set(40, 40), p.Set(36, 40), p.Set(35, rng.Next(60, 120));
            break;
        case 3:  // keys
            p.Set(8, oct), p.Set(10, rng.Next(24, 35)), p.Set(11, 80), p.Set(16, rng.Next(90, 130));
            Envelope(p, 26, 0, rng.Next(50, 80), 50, 40), Envelope(p, 18, 0, 50, 40, 40);
            break;
        case 4:  // pluck
            p.Set(0, oct), p.Set(16, rng.Next(30, 60)), p.Set(17, 99 + rng.Next(50, 90)), p.Set(22, rng.Next(20, 45));
            Envelope(p, 18, 0, rng.Next(20, 40), 0, 20), Envelope(p, 26, 0, rng.Next(25, 45), 0, 25);
            break;
        case 5:  // brass
            p.Set(0, oct), p.Set(4, oct), p.Set(5, 52), p.Set(7, 90), p.Set(16, 50), p.Set(17, 99 + 60);
            Envelope(p, 18, rng.Next(15, 30), 50, 60, 30), Envelope(p, 26, 10, 40, 85, 30);
            break;
        case 6:  // strings
            p.Set(0, oct), p.Set(4, oct), p.Set(5, 55), p.Set(7, 95), p.Set(16, rng.Next(70, 110));
            Envelope(p, 26, rng.Next(40, 60), 60, 90, 60), p.Set(42, 6), p.Set(43, 5), p.Set(40, 100);
            break;
        case 7:  // sequence
            p.Set(0, oct - 12), p.Set(16, 60), p.Set(22, 35), Envelope(p, 26, 0, 30, 0, 20), Pattern(p, rng, 24, false);
            break;
        case 8:  // sync
            p.Set(65, 1), p.Set(4, oct + rng.Next(7, 19)), p.Set(7, 100), p.Set(3, 40), p.Set(0, oct);
            p.Set(41, 0), p.Set(42, 40), p.Set(43, 2), p.Set(40, rng.Next(30, 70));
            break;
        case 9:  // FM
            p.Set(8, oct), p.Set(12, oct + 12 * rng.Next(0, 2)), p.Set(10, 0), p.Set(14, 0), p.Set(3, 0);
            p.Set(11, 100), p.Set(73, rng.Next(20, 80)), Envelope(p, 26, 0, 60, 40, 40);
            break;
        case 10:  // vox
            p.Set(8, oct), p.Set(12, oct), p.Set(13, 52), p.Set(10, rng.Next(36, 47)), p.Set(14, rng.Next(36, 47));
            p.Set(3, 0), p.Set(11, 90), p.Set(15, 80), Envelope(p, 26, 30, 50, 90, 50);
            break;
        case 11:  // bell
            p.Set(8, oct + 12), p.Set(12, oct + 31), p.Set(10, rng.Next(76, 83)), p.Set(14, 0), p.Set(3, 0);
            p.Set(11, 100), p.Set(77, rng.Next(20, 60)), Envelope(p, 26, 0, 100, 0, 90), p.Set(36, 30);
            break;
        case 12:  // organ
            p.Set(8, oct), p.Set(10, rng.Next(24, 35)), p.Set(12, oct + 12), p.Set(14, rng.Next(24, 35));
            p.Set(3, 0), p.Set(11, 100), p.Set(15, 60), Envelope(p, 26, 0, 0, 100, 5);
            break;
        case 13:  // drone
            p.Set(0, oct - 12), p.Set(4, oct - 5), p.Set(7, 80), p.Set(60, 20), p.Set(33, 40);
            Envelope(p, 26, 100, 100, 100, 100), p.Set(42, 30), p.Set(43, 20), p.Set(40, 10);
            break;
        case 14:  // effects
            p.Set(3, 30), p.Set(60, 90), p.Set(22, 80), p.Set(41, 4), p.Set(42, 60), p.Set(43, 20);
            p.Set(40, rng.Next(40, 120)), p.Set(35, rng.Next(30, 150)), p.Set(36, 60);
            break;
        default:  // arpeggio
            p.Set(0, oct - 12), p.Set(16, 80), Envelope(p, 26, 0, 25, 0, 15), Pattern(p, rng, 30, true);
            break;
    }
    for (const Tweak& t : kAdjectiveTweaks[adjective]) t.op == Op::Add ? p.Add(t.n, t.v) : p.Set(t.n, t.v);
    return p.r;
}

std::string Name16(std::string name)
{
    name.resize(16, ' ');
    return name;
}

// Combo voice rows: voices, program, bank, MIDI mode, channel, sequencer, tempo,
// clock divide, trigger, transpose, fine, volume, low/high key, low/high velocity.
using Row = std::array<uint8_t, 16>;
Row VoiceRow(int voices, int program, int bank, int lowKey, int highKey, int lowVel, int highVel, int fine)
{
    return {static_cast<uint8_t>(voices),
            static_cast<uint8_t>(program),
            static_cast<uint8_t>(bank),
            3,
            0,
            0,
            120,
            0,
            0,
            36,
            static_cast<uint8_t>(fine),
            100,
            static_cast<uint8_t>(lowKey),
            static_cast<uint8_t>(highKey),
            static_cast<uint8_t>(lowVel),
            static_cast<uint8_t>(highVel)};
}

const char* const kShortCats[8] = {"BASS", "LEAD", "PAD", "KEYS", "PLUCK", "BRASS", "STRNG", "SEQ"};

QByteArray Combo(int bank, int index, Rng& rng)
{
    const int a = rng.Next(0, 7), b = (a + rng.Next(1, 7)) % 8;
    // Programs of bank A-D whose category matches (program = category x 16 + adjective).
    const int progBank = rng.Next(0, 3) % 2;
    const int progA = a * 16 + rng.Next(0, 15), progB = b * 16 + rng.Next(0, 15);
    std::array<Row, 4> rows{};
    std::string kind;
    switch ((bank * 128 + index) % 4) {
        case 0:
            kind = "LYR";
            rows[0] = VoiceRow(2, progA, progBank, 0, 127, 0, 127, 50);
            rows[1] = VoiceRow(0, progB, progBank, 0, 127, 0, 127, 50);
            break;
        case 1: {
            kind = "SPL";
            const int split = rng.Next(48, 66);
            rows[0] = VoiceRow(2, progA, progBank, 0, split - 1, 0, 127, 50);
            rows[1] = VoiceRow(0, progB, progBank, split, 127, 0, 127, 50);
            break;
        }
        case 2:
            kind = "VEL";
            rows[0] = VoiceRow(2, progA, progBank, 0, 127, 0, 79, 50);
            rows[1] = VoiceRow(0, progB, progBank, 0, 127, 80, 127, 50);
            break;
        default:
            kind = "STK";
            rows[0] = VoiceRow(4, progA, progBank, 0, 127, 0, 127, 50);
            for (int v = 1; v < 4; ++v) rows[v] = VoiceRow(0, progA, progBank, 0, 127, 0, 127, 44 + 4 * v);
            break;
    }
    for (int v = 0; v < 4; ++v)
        if (rows[v][11] == 0) rows[v] = VoiceRow(0, 0, 0, 0, 127, 0, 127, 50);
    QByteArray record;
    for (const Row& row : rows) record.append(reinterpret_cast<const char*>(row.data()), 16);
    const std::string name = std::string(kShortCats[a]) + "+" + kShortCats[b] + " " + kind;
    record.append(Name16(name).c_str(), 16);
    return record;
}

QByteArray Image(uint32_t seed)
{
    QByteArray programs, names;
    for (int bank = 0; bank < 4; ++bank) {
        for (int p = 0; p < 128; ++p) {
            const int category = (bank % 2) * 8 + p / 16;
            const int adjective = p % 16;
            const Record r = Voice(category, adjective, seed * 7919u + bank * 128u + p);
            programs.append(reinterpret_cast<const char*>(r.data()), 192);
            std::string name = std::string(kAdjectives[adjective]) + " " + kCategories[category];
            if (bank >= 2) name += " II";
            names.append(Name16(name).c_str(), 16);
        }
    }
    QByteArray waves;
    for (int w = 0; w < 32; ++w) waves += RomWaves::ShapeBytes(w);
    QByteArray combos;
    Rng rng{seed};
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 128; ++c) combos += Combo(k, c, rng);
    // One leading byte comes before the image in every factory file.
    return QByteArray(1, '\0') + programs + waves + names + combos;
}

const ResGen::Registrar rovovezImage({
    "presetrvl.rvl",
    "factory image of the Rovovez: leading byte + 145,408-byte all-data image (512 programs, waves, 384 combos)",
    [] { return Image(10); },
});
const ResGen::Registrar dadiImage({
    "rovovezdata.dat",
    "factory image of the Dadi Razazev: leading byte + 145,408-byte all-data image",
    [] { return Image(11); },
});
const ResGen::Registrar rackPresets({
    "RackPresets.rvl",
    "factory presets of the Dadi Razazev rack: leading byte + 145,408-byte all-data image",
    [] { return Image(12); },
});
const ResGen::Registrar keyPresets({
    "KeyPresets.rvl",
    "factory presets of the Dadi Razazev keyboard: leading byte + 145,408-byte all-data image",
    [] { return Image(13); },
});

}  // namespace
