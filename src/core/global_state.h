// Q_Declar: the editor's shared state (memory copy of the synthesizer, edit
// buffers, selection, model, transfer state, window flags, parameter tables).
#pragma once
#include <QImage>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/combo_record.h"
#include "core/copy_wave.h"
#include "core/model_code.h"
#include "core/program_record.h"
#include "core/test_reset.h"

// Every subsystem reads and writes these directly, on the main thread only.
// Arrays keep their bounds for the whole run (bound N-M means N..M inclusive).
namespace Q_Declar {

template <class T, std::size_t R, std::size_t C>
using Grid = std::array<std::array<T, C>, R>;

using ProgramRef = std::shared_ptr<Rovovez_Program>;
using ComboRef = std::shared_ptr<Rovovez_Combis>;

struct WaveTemplate {
    std::string Name;
    Bytes Wave;  // 256 bytes
};
// 1. The editor's copy of the synthesizer's memory
inline Grid<ProgramRef, 4, 128> RVZ_PROG;  // program banks A-D
inline Grid<ComboRef, 4, 128> RVZ_COMB;    // combo banks A-C (bank 3 never filled)
inline std::array<Bytes, 128> RVZ_WAV;     // 0-95 ROM shapes, 96-127 user shapes
inline std::array<QImage, 129> WSPIC;      // 42 x 18 thumbnails by wave number
inline std::array<float, 257> Sample{};    // offset-binary samples of the wave being edited

// 2. Edit buffers (rows 0-3 are the voices)
inline Grid<int, 5, 128> PRG_PAR{};
inline Grid<int, 5, 64> SEQ_PAR{};
inline Grid<int, 5, 128> CMB_PAR{};  // row 4 columns 0-15: combo name characters
inline std::array<Bytes, 4> SoundName;
inline std::array<int, 41> MAIN_PAR{};
// What the values of a voice's rows are worth (whether they hold a program at all) is the
// voice's edit buffer's to say (sysex/edit_buffer.h), and everything that takes them as a
// program goes through it.

// 3. Current selection
inline int CUR_CHANNEL = 0;  // voice 0-3; written, checked, only by RUV_Combo_Module::SetCurrentVoice
                             // (Change_CHANNEL, the activation of a program edit window)
inline int Cur_SBn = 0;
inline int Cur_SPr = 0;
inline int Cur_CBn = 0;
inline int Cur_CPr = 0;
inline int Cur_OSC = 0;  // ShapeParameter::Osc3 or Osc4 once the Wave Shape window is opened
inline int EditCParNo = 0;

// 4. Model, mode and screen
inline int ROVOVEZ_TYPE = 0;  // ModelCode::Rovovez or ModelCode::DadiRazazev
inline int RUVKEY = 0;        // 1 keyboard model, 2 desktop/rack model, 0 not chosen
inline int CUR_MODE = 0;      // EditorMode::Program or EditorMode::Combo
inline std::array<int, 8> syncedit{};
inline int ScreenRes = 0;

// 5. Echo guard: while set, parameter entries show changes but send nothing.
inline bool GONOT = false;
// Sets the echo guard for its lifetime and then puts back what it found, so that
// guarded fills nest: an inner fill never clears the guard of an outer one.
class EchoGuard
{
public:
    EchoGuard() : previous_(GONOT) { GONOT = true; }
    ~EchoGuard() { GONOT = previous_; }
    EchoGuard(const EchoGuard&) = delete;
    EchoGuard& operator=(const EchoGuard&) = delete;

private:
    bool previous_;
};

// 6. Bulk transfers and SysEx
inline Bytes QHEAD;
inline bool Receive_ON = false;
inline int Receive_TYPE = 0;
inline std::shared_ptr<std::vector<Bytes>> Q_BANK_Q;  // no object until the first bank is formatted
inline int Update_ON = 0;
inline Bytes SYSEXSTR;
inline int TimeIntRP = 0, TimeIntRC = 0, TimeIntRW = 0, TimeIntRE = 0;
inline int TimeIntTP = 0, TimeIntTC = 0, TimeIntTW = 0, TimeIntTE = 0;

// 7. Window flags
inline std::array<int, 4> Win_PrgM{};
inline int Win_Main = 0;  // the Global Settings window is open
inline int Win_WavTab = 0;
inline int Win_SeqF = 0;
inline int Win_GENE = 0;
inline int Win_Lib = 0;
inline int Win_Open_SN = 0;
inline int Win_MIDI_IO = 0;  // the MIDI Setup window exists

// 8. Clipboards, generated programs and template lists (the program and combo clipboards are
// written only through ProgramClipboard and ComboClipboard of the codec)
inline std::array<ProgramRef, 10001> PROGRAMCOPY;
inline int COPY_PROG_COUNT = 0;
inline std::array<ComboRef, 10001> COMBOCOPY;
inline int COPY_COMB_COUNT = 0;
inline std::shared_ptr<CopyW> COPY_WAVE;
inline std::array<ProgramRef, 128> MW_Kid;
inline std::shared_ptr<std::vector<WaveTemplate>> RVZ_WLIB;
inline std::shared_ptr<std::vector<Bytes>> SEQ_COL;  // 86-byte sequence template records
inline QImage WSTEMP;

// 9. Parameter tables, filled once at start-up and only read afterwards.
// Lookups with values from outside go through the checked readers of
// params/param_lookup.h.
inline std::array<std::string, 401> SndLab;
inline Grid<std::string, 128, 257> SndParDes;
inline std::array<int, 401> SP_Min{};
inline std::array<int, 401> SP_Max{};
inline std::array<int, 41> SM_min{};  // by global parameter number 0-40
inline std::array<int, 41> SM_max{};
inline std::array<int, 21> CB_Min{};
inline std::array<int, 21> CB_Max{};
inline std::array<std::string, 51> CmbLabL;
inline std::array<int, 51> CmbMap{};
inline Grid<std::string, 16, 257> CmbParDes;
inline Grid<std::string, 16, 257> CmbParDesS;
inline std::array<std::string, 131> KeyListCol;

// 10. Sequencer clock and sequencer windows
inline std::array<int, 257> ClockDiv{};
inline std::array<int, 257> ClockCount{};
inline int ClockRes = 0;
inline int GrMode = 0;
inline int SeqFunSeq = 0;
inline int SeqFunFrom = 0;
inline int SeqFunTo = 0;
// What the last Sequencer Functions function changed, for its one Undo: the mode and voice it
// ran on, the sequence and its 16 values before.
struct SeqFunUndoRecord {
    int mode = 0;
    int voice = 0;
    int sequence = 0;
    std::array<int, 16> steps{};
};
inline std::shared_ptr<SeqFunUndoRecord> SeqFunUndo;

// 11. Settings values and scratch variables
inline std::array<std::string, 41> sss;
inline int MDinVal = 0, MDoutVal = 0, MDkbdVal = 0, SkinType = 0, MidiSensingOn = 0;
inline std::string FILEMANFileName;
inline std::string FILEMANDefaultExt;
inline std::string FILEMANDialogTitle;
inline std::string NameStr;
inline bool BULL = false;
inline std::string CubasePatchFileName;  // where the name-list exports write
inline std::string CakePatchFileName;

// The text of a sequencer step value: a note in half-semitone steps from C0,
// "RST" for 101, "OFF" for 102, empty for anything else.
std::string KeyListSeq(int value);

// Puts every variable of this module back to its start-of-run value
// (used by tests to start each case from a fresh editor).
void ResetAll();

// Back to the start of the run for the tests' reset (core/test_reset.h).
inline const bool resetJoinedState = TestReset::Join(TestReset::Phase::State, [] { ResetAll(); });

}  // namespace Q_Declar

// The shape parameters of oscillators 3 and 4, the oscillators whose wave the Wave Shape window
// edits (Q_Declar::Cur_OSC names one of them).
namespace ShapeParameter {
inline constexpr int Osc3 = 10;
inline constexpr int Osc4 = 14;
// The shape parameter osc stands for: oscillator 4's for Osc4, oscillator 3's for anything else.
constexpr int Of(int osc)
{
    return osc == Osc4 ? Osc4 : Osc3;
}
// The one Q_Declar::Cur_OSC stands for.
inline int Edited()
{
    return Of(Q_Declar::Cur_OSC);
}
}  // namespace ShapeParameter

// The editor's modes (Q_Declar::CUR_MODE): the synthesizer plays one program, or a combo of four
// voices (the four-voice model only).
namespace EditorMode {
inline constexpr int Program = 0;
inline constexpr int Combo = 1;
}  // namespace EditorMode

// What a running receive or transmit concerns (Q_Declar::Receive_TYPE).
namespace ReceiveType {
inline constexpr int None = 0;
inline constexpr int ProgramBankA = 1;  // 1-4: program bank A-D (ProgramBankA + bank)
inline constexpr int ProgramBankD = 4;
inline constexpr int UserWaves = 6;  // the 32 user wave shapes
inline constexpr int AllProgramBanks = 7;
// All data. A receive takes the four program banks with their names, then on the four-voice
// model the three combo banks; a wave-shape chain running under this code goes on to the
// program banks under AllProgramBanks when its last shape is in. A transmit sends the four
// program banks, then on the four-voice model the three combo banks under AllComboBanks; it
// never sends the user wave shapes.
inline constexpr int AllData = 8;
inline constexpr int ComboBankA = 9;  // 9-11: combo bank A-C (ComboBankA + bank)
inline constexpr int ComboBankC = 11;
inline constexpr int AllComboBanks = 12;
}  // namespace ReceiveType

namespace ZZZZZ {
inline bool SeqEdit_Win = false;  // the Sequencer Edit window is open
inline int OKselect = 0;          // button chosen in the last message box: 0 Cancel, 1 OK, 2 No
}  // namespace ZZZZZ
