// Q_Declar: the step-value note text and the reset used to start from a fresh editor.
#include "core/global_state.h"

namespace Q_Declar {

std::string KeyListSeq(int value)
{
    static const char* const names[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    if (value >= 0 && value <= 100) {
        const int n = value / 2;
        std::string text = names[n % 12] + std::to_string(n / 12);
        if (value % 2 == 1) text += "+";
        return text;
    }
    if (value == 101) return "RST";
    if (value == 102) return "OFF";
    return {};
}

namespace {
template <class A>
void Clear(A& a)
{
    a = A{};
}
}  // namespace

void ResetAll()
{
    Clear(RVZ_PROG);
    Clear(RVZ_COMB);
    Clear(RVZ_WAV);
    Clear(WSPIC);
    Clear(Sample);
    Clear(PRG_PAR);
    Clear(SEQ_PAR);
    Clear(CMB_PAR);
    Clear(SoundName);
    Clear(MAIN_PAR);
    CUR_CHANNEL = Cur_SBn = Cur_SPr = Cur_CBn = Cur_CPr = Cur_OSC = EditCParNo = 0;
    ROVOVEZ_TYPE = RUVKEY = CUR_MODE = ScreenRes = 0;
    Clear(syncedit);
    GONOT = false;
    QHEAD.clear();
    Receive_ON = false;
    Receive_TYPE = ReceiveType::None;
    Q_BANK_Q.reset();
    Update_ON = 0;
    SYSEXSTR.clear();
    TimeIntRP = TimeIntRC = TimeIntRW = TimeIntRE = 0;
    TimeIntTP = TimeIntTC = TimeIntTW = TimeIntTE = 0;
    Clear(Win_PrgM);
    Win_Main = Win_WavTab = Win_SeqF = Win_GENE = Win_Lib = Win_Open_SN = Win_MIDI_IO = 0;
    Clear(PROGRAMCOPY);
    COPY_PROG_COUNT = 0;
    Clear(COMBOCOPY);
    COPY_COMB_COUNT = 0;
    COPY_WAVE.reset();
    Clear(MW_Kid);
    RVZ_WLIB.reset();
    SEQ_COL.reset();
    WSTEMP = QImage();
    Clear(ClockDiv);
    Clear(ClockCount);
    ClockRes = GrMode = SeqFunSeq = SeqFunFrom = SeqFunTo = 0;
    SeqFunUndo.reset();
    Clear(sss);
    MDinVal = MDoutVal = MDkbdVal = SkinType = MidiSensingOn = 0;
    FILEMANFileName.clear();
    FILEMANDefaultExt.clear();
    FILEMANDialogTitle.clear();
    NameStr.clear();
    BULL = false;
    CubasePatchFileName.clear();
    CakePatchFileName.clear();
    ZZZZZ::SeqEdit_Win = false;
    ZZZZZ::OKselect = 0;
    // The parameter tables are left alone: they are filled once and only read.
}

}  // namespace Q_Declar
