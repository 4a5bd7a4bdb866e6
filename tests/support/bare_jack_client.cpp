// A bare JACK client, a process of its own: one MIDI input port whose process callback only looks
// at what came, and nothing else. What a program listening on one MIDI port of a JACK server
// costs at the least; the idle benchmark runs it beside the editor on the same server
// (JACK_DEFAULT_SERVER). Prints "ready" once it runs, and ends when its standard input does (its
// parent closed it, or went).
#include <jack/jack.h>
#include <jack/midiport.h>

#include <cstdio>
#include <string>

namespace {

jack_port_t* port = nullptr;

int Process(jack_nframes_t frames, void*)
{
    void* buffer = jack_port_get_buffer(port, frames);
    if (!buffer) return 0;
    const jack_nframes_t events = jack_midi_get_event_count(buffer);
    for (jack_nframes_t i = 0; i < events; ++i) {
        jack_midi_event_t event;
        jack_midi_event_get(&event, buffer, i);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string name = argc > 1 ? argv[1] : "BareClient";
    jack_client_t* client = jack_client_open(name.c_str(), JackNoStartServer, nullptr);
    if (!client) return 1;
    jack_set_process_callback(client, &Process, nullptr);
    port = jack_port_register(client, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    if (!port || jack_activate(client) != 0) {
        jack_client_close(client);
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    // Asleep until the parent is done: the main thread adds no wake-up of its own.
    while (std::getchar() != EOF) {
    }
    jack_deactivate(client);
    jack_client_close(client);
    return 0;
}
