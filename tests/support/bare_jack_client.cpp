// A bare JACK client, a process of its own: one MIDI input port whose process callback only looks
// at what came, and nothing else. What a program listening on one MIDI port of a JACK server
// costs at the least; the idle benchmark runs it beside the editor on the same server
// (JACK_DEFAULT_SERVER). Prints "ready" once it runs, and ends when its standard input does (its
// parent closed it, or went).
//
//     bare_jack_client [NAME] [--to PORT] [--from PORT] [--out-to PORT]
//
// --to: it also has a MIDI output port, emptied each cycle, connected to PORT; --from: its input is
// connected from PORT. Connected so, it takes a place in the server's graph as a program between
// two others does: the one before it wakes it each cycle, and it wakes the one after it (libjack
// does that on the process thread, as the callback returns). --out-to: its one port is a MIDI
// output instead, emptied each cycle and connected to PORT, as a program that only sends.
#include <jack/jack.h>
#include <jack/midiport.h>

#include <cstdio>
#include <string>

namespace {

jack_port_t* port = nullptr;
jack_port_t* output = nullptr;

int Process(jack_nframes_t frames, void*)
{
    if (port)
        if (void* buffer = jack_port_get_buffer(port, frames)) {
            const jack_nframes_t events = jack_midi_get_event_count(buffer);
            for (jack_nframes_t i = 0; i < events; ++i) {
                jack_midi_event_t event;
                jack_midi_event_get(&event, buffer, i);
            }
        }
    if (output)
        if (void* out = jack_port_get_buffer(output, frames)) jack_midi_clear_buffer(out);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string name = "BareClient", to, from;
    bool outputOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--to" && i + 1 < argc)
            to = argv[++i];
        else if (arg == "--from" && i + 1 < argc)
            from = argv[++i];
        else if (arg == "--out-to" && i + 1 < argc) {
            to = argv[++i];
            outputOnly = true;
        } else
            name = arg;
    }
    jack_client_t* client = jack_client_open(name.c_str(), JackNoStartServer, nullptr);
    if (!client) return 1;
    jack_set_process_callback(client, &Process, nullptr);
    if (!outputOnly) port = jack_port_register(client, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    if (!to.empty()) output = jack_port_register(client, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    if ((!outputOnly && !port) || (!to.empty() && !output) || jack_activate(client) != 0) {
        jack_client_close(client);
        return 1;
    }
    if ((!to.empty() && jack_connect(client, jack_port_name(output), to.c_str()) != 0) ||
        (!from.empty() && (!port || jack_connect(client, from.c_str(), jack_port_name(port)) != 0))) {
        jack_deactivate(client);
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
