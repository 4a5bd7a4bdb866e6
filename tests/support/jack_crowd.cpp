// A crowd of JACK clients, a process of its own: it opens clients on the server
// (JACK_DEFAULT_SERVER), none of them active, until the server refuses one because its table of
// clients is full, as a server that runs refuses a program on a crowded machine. Then it prints
// "full COUNT STATUS" (the clients it holds, and libjack's status for the client refused, in
// hexadecimal), or "none STATUS" when the server took none at all (then it ends).
//
//     jack_crowd
//
// Each line of its standard input: "room N" closes N of its clients (N places come free; one when
// N is not given) and prints "room COUNT", the clients it still holds; "fill" opens clients again
// until the server refuses one and prints "full ..." again. Before its answer it prints a line "."
// for each client opened or closed: the server tells every client of each one that comes or goes,
// which on a busy machine takes it seconds a client, and the reader waits as long as that goes on. It ends when its standard input does
// (its parent closed it, or went): a server cleans the clients of a process that went up slowly,
// one by one, so its parent rather ends the server with it.
#include <jack/jack.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::vector<jack_client_t*> clients;

void Progress()
{
    std::printf(".\n");
    std::fflush(stdout);
}

// Opens clients until the server refuses one again and again (a busy server may refuse one now
// and then before its table is full); libjack's status for the last one refused.
jack_status_t Fill()
{
    int refused = 0;
    for (;;) {
        jack_status_t status{};
        const std::string name = "Crowd " + std::to_string(clients.size() + 1);
        jack_client_t* client = jack_client_open(name.c_str(), JackNoStartServer, &status);
        if (!client) {
            if (++refused == 5) return status;
            continue;
        }
        refused = 0;
        clients.push_back(client);
        Progress();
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
        if (line.rfind("room", 0) == 0) {
            const int places = line.size() > 5 ? std::atoi(line.c_str() + 5) : 1;
            for (int i = 0; i < places && !clients.empty(); ++i) {
                jack_client_close(clients.back());
                clients.pop_back();
                Progress();
            }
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
