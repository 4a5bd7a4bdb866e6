// Controller mapping: controller names, the synthesizer's fixed controller map and the user's map.
#pragma once
#include <array>
#include <string>

#include "core/bytes.h"
#include "core/test_reset.h"

namespace CNtMapModule {
inline std::array<std::string, 128> CCCol;  // controller names by number
inline int CCEmuOn = 0;                     // 1 once the controller sliders window has opened

// The user's controller map, one row per record of a map file. Rows are applied in row order.
inline std::array<int, 128> CCMapNo{};                  // controller number
inline std::array<int, 128> CCMapCh{};                  // MIDI channel, 0 = channel 1
inline std::array<std::array<int, 128>, 4> CCMapPar{};  // targets 1-4: 0 empty, else parameter + 1
inline std::array<int, 128> CCMapOn{};                  // 1 = active, any other value inactive

// Target codes: 0 no target, 1-128 program parameters 0-127, 129-192 sequencer steps 0-63.
inline constexpr int kMaxTarget = 192;

// Back to the start of the run for the tests' reset (core/test_reset.h).
inline const bool resetJoinedMap = TestReset::Join(TestReset::Phase::State, [] {
    // The user's map; the controller names and the fixed map are start-up tables.
    CCEmuOn = 0;
    CCMapNo = {};
    CCMapCh = {};
    CCMapPar = {};
    CCMapOn = {};
});
}  // namespace CNtMapModule

namespace cc_map_module {

// How the synthesizer turns a controller value 0-127 into its parameter's value.
enum class Conversion { Unchanged, Cap, Offset99, Scale164, Scale150 };

struct FixedController {
    int controller;
    int parameter;  // program parameter 0-127
    Conversion conversion;
    int cap;  // the highest value of a Cap conversion
};

// The 43 controllers the synthesizer answers, in the order the controller sliders list them.
inline constexpr int kFixedCount = 43;
extern const std::array<FixedController, kFixedCount> kFixedControllers;

inline std::array<int, 128> MapCCPar{};                    // program parameter answered by each controller, -1 none
inline std::array<std::array<int, 128>, 128> RealCCVal{};  // (controller, value): the parameter value it gives

// Builds the fixed map (MapCCPar, RealCCVal) once at start-up.
void SetCCMap();
// Fills RealCCVal for the answered controllers.
void RealCCMap();

// Every field of the 128 rows back to 0: controller 0, channel 1, no targets, inactive.
void ClearMap();

// Takes a controller-map file (896 bytes: 128 records of 7 bytes) into the user's map, all rows
// at once. A file of another length, or with a target above kMaxTarget, is refused whole: the map
// stays as it was and false is returned. Controller numbers, channels and on flags are taken as
// they are (a row that names no controller or channel simply never matches). A longer file is
// not read at all. When the file is there but could not be read (too long, not a regular file),
// *notice, when given, gets the sentence that tells the user so.
bool LoadCnt(const std::string& path, std::string* notice = nullptr);
// The same for a map file's content already read.
bool LoadCntData(const Bytes& content);

// "defult._cc" with model code 10, "defultp._cc" with 11, "" with any other code.
std::string DefaultMapName(int modelCode);

}  // namespace cc_map_module
