// The single start-up entry that builds every parameter table in its fixed order.
#include "params/param_tables.h"

namespace RUV_Labels_Module {

void LoadQMicroPar()
{
    LoadNewLabels();
    // The knob frames are not rebuilt here: the start-up has built them just before.
    LoadValueTexts();
    LoadParameterNames();
    LoadQMicroMinMax();
    // Last: the combo tables copy program value lists and note names.
    Load_CombLabs();
}

}  // namespace RUV_Labels_Module
