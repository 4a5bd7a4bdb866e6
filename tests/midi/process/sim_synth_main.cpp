// The simulated synthesizer as a process of its own, on the JACK server JACK_DEFAULT_SERVER names:
// "ready" on standard output once its ports are there; it runs until its standard input closes.
#include <cstdio>

#include "midi/sim_synth.h"

int main()
{
    SimSynth synth;
    if (!synth.ok()) return 1;
    std::puts("ready");
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}
