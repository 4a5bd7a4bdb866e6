// Clock-divide tables of the sequencer's running-step display.
#include "core/clock_divide.h"

#include "core/global_state.h"

namespace ClockDivide {

void Fill()
{
    // Settings 0-12: 1/2n, 1/4n, 8n, 8n1/2s, 8n1s, 8nt, 16n, 16n1/2s, 16n1s, 16nt, 32n, 32nt, 64nt.
    // Swing settings count like their straight ones.
    static constexpr int kDiv[13] = {48, 24, 12, 12, 12, 8, 6, 6, 6, 4, 3, 2, 1};
    static constexpr int kCount[13] = {768, 768, 768, 768, 768, 192, 96, 96, 96, 96, 96, 96, 48};
    Q_Declar::ClockDiv.fill(8);
    Q_Declar::ClockCount.fill(8);
    for (int n = 0; n < 13; ++n) {
        Q_Declar::ClockCount[n] = kCount[n];
        Q_Declar::ClockDiv[n] = kDiv[n];
    }
}

}  // namespace ClockDivide
