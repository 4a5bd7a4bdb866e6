// Controller-number names: the table behind the controller pickers.
#include "core/controller_names.h"

#include <cstdio>

#include "core/controller_map.h"

namespace ControllerNames {

void Fill()
{
    auto& names = CNtMapModule::CCCol;
    for (int n = 0; n < 128; ++n) {
        char text[8];
        std::snprintf(text, sizeof text, "CC# %02d", n);
        names[n] = text;
    }
    const struct {
        int number;
        const char* name;
    } named[] = {{0, "Bank Change"},  {1, "Modulation Wh"},  {2, "Breath Control"}, {3, "Early DX7 Aft"},
                 {4, "Foot Control"}, {5, "PORTAMENTO Tm"},  {6, "Data Slider"},    {7, "Main Volume"},
                 {8, "BALANCE"},      {10, "Panpot"},        {11, "Expression"},    {32, "BankSelLSB"},
                 {64, "Sustain Ped"}, {65, "PORTAMENTO"},    {66, "Sustenuto P"},   {67, "Soft Pedal"},
                 {69, "Hold 2"},      {92, "Tremolo Depth"}, {93, "Chorus Depth"},  {94, "Celeste Depth"},
                 {95, "Phase Depth"}, {96, "Data Incr"},     {97, "Data Decr"}};
    for (const auto& entry : named) names[entry.number] = entry.name;
}

}  // namespace ControllerNames
