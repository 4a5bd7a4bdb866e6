// The single start-up entry that builds every parameter table in its fixed order.
#include "params/param_tables.h"

#include "skin/knob_frames.h"

namespace RUV_Labels_Module {

void LoadQMicroPar()
{
    LoadNewLabels();
    // The knob frames are rebuilt here too; no table depends on them.
    Knob_module::LoadKnob();
    LoadValueTexts();
    LoadParameterNames();
    LoadQMicroMinMax();
    // Last: the combo tables copy program value lists and note names.
    Load_CombLabs();
}

}  // namespace RUV_Labels_Module
