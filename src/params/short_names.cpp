// Fills the captions of the sequencer window's parameter controls.
#include "params/short_names.h"

#include "params/param_tables.h"

namespace RUV_Labels_Module {

void LoadNewLabels()
{
    SndNLab[56] = "Seq 1 Dstn";
    SndNLab[57] = "Seq 2 Dstn";
    SndNLab[58] = "Seq 3 Dstn";
    SndNLab[59] = "Seq 4 Dstn";
    SndNLab[66] = "Program Tempo";
    SndNLab[67] = "Program Clk Div";
}

}  // namespace RUV_Labels_Module
