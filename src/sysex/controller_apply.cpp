// Incoming control changes through the controller maps.
#include "sysex/controller_apply.h"

#include <algorithm>

#include "core/controller_map.h"
#include "core/global_state.h"
#include "midi/midi_state.h"
#include "sysex/parameter_entries.h"

namespace cc_map_module {

void MapCC(int channel, int controller, int value, bool passedOn)
{
    if (channel < 0 || channel > 15 || controller < 0 || controller > 127 || value < 0 || value > 127) return;
    const int p = MapCCPar[controller];
    if (passedOn && p >= 0 && p <= 127 && (MainChannel == 0 || MainChannel == channel + 1)) {
        // Shown as the synthesizer applies it, nothing sent. A few of its conversions run past
        // the parameter's range; the editor holds the nearest value it can.
        Q_Declar::EchoGuard guard;
        const int shown = std::clamp(RealCCVal[controller][value], Q_Declar::SP_Min[p], Q_Declar::SP_Max[p]);
        RUV_Prog_Module::PRG_Parameter(p, shown);
    }
    if (!Midi_Module::CCMapActive) return;

    using namespace CNtMapModule;
    for (int r = 0; r < 128; ++r) {
        if (CCMapNo[r] != controller || CCMapOn[r] != 1 || CCMapCh[r] != channel) continue;
        for (int k = 0; k < 4; ++k) {
            const int t = CCMapPar[k][r];
            if (t > 0 && t <= kMaxTarget) Send_CCMapPar(Q_Declar::CUR_CHANNEL, t - 1, value);
        }
    }
}

void Send_CCMapPar(int, int parameter, int value)
{
    if (parameter >= 128 && parameter <= 191) {
        const int step = parameter - 128;
        RUV_Seq_Module::SEQ_Parameter(step, std::min(value, step < 16 ? 102 : 101));
        return;
    }
    if (parameter < 0 || parameter > 127) return;
    const int min = Q_Declar::SP_Min[parameter];
    const int max = Q_Declar::SP_Max[parameter];
    int x = value;
    if (max > 127) {
        // The factor is held in single precision: the top controller value then lands one short of
        // a 0-based maximum (163 of a 0-164 parameter), while the tempo's 30-250 reaches 250.
        const float factor = static_cast<float>(static_cast<double>(max - min) / 127.0);
        x = static_cast<int>(static_cast<double>(value) * static_cast<double>(factor));
        if (min > 0) x += min;
    }
    if (x > max) x = max;
    if (x < min) x = min;
    RUV_Prog_Module::PRG_Parameter(parameter, x);
}

}  // namespace cc_map_module
