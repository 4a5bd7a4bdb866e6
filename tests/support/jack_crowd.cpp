// A crowd of JACK clients, a process of its own: it opens clients on the server
// (JACK_DEFAULT_SERVER), none of them active, until the server refuses one because its table of
// clients is full, as a server that runs refuses a program on a crowded machine. Then it prints
// "full COUNT STATUS" (the clients it holds, and libjack's status for the client refused, in
// hexadecimal), or "none STATUS" when the server took none at all (then it ends).
//
//     jack_crowd
//
// Each line of its standard input: "room" closes one of its clients (a place comes free) and
// prints "room COUNT"; "fill" opens clients again until the server refuses one and prints
// "full ..." again. It ends when its standard input does (its parent closed it, or went), its
// clients closed by the server as the process goes.
#include <jack/jack.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::vector<jack_client_t*> clients;

// Opens clients until the server refuses one; libjack's status for that one.
jack_status_t Fill()
{
    for (;;) {
        jack_status_t status{};
        const std::string name = "Crowd " + std::to_string(clients.size() + 1);
        jack_client_t* client = jack_client_open(name.c_str(), JackNoStartServer, &status);
        if (!client) return status;
        clients.push_back(client);
    }
}

}  // namespace

int main()
{
    jack_status_t status = Fill();
    if (clients.empty()) {
        std::printf("none %x\n", static_cast<unsigned>(status));
        return 1;
    }
    std::printf("full %zu %x\n", clients.size(), static_cast<unsigned>(status));
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "room" && !clients.empty()) {
            jack_client_close(clients.back());
            clients.pop_back();
            std::printf("room %zu\n", clients.size());
        } else if (line == "fill") {
            status = Fill();
            std::printf("full %zu %x\n", clients.size(), static_cast<unsigned>(status));
        }
        std::fflush(stdout);
    }
    // The server closes them as the process goes: closing each here would only take longer.
    std::_Exit(0);
}
