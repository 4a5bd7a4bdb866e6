// The suite's one stand-in for libjack's jack_port_register and jack_port_unregister (and for the
// calls that tell whether a client runs: jack_client_open and jack_deactivate); each hands on to
// libjack's own, after telling the test that asked to hear of it.
#include "jack_port_watch.h"

#include <dlfcn.h>
#include <jack/jack.h>

#include <atomic>
#include <cstdarg>
#include <cstring>
#include <map>
#include <mutex>

#include "jack_activate_watch.h"
#include "midi/jack/jack_midi.h"

namespace {

std::atomic<JackPortWatch::Call> onCall{nullptr};
std::atomic<const char*> refusedOpen{nullptr};
std::atomic<int> refusedOpenStatus{0};

void Heard(jack_client_t* client, const char* call)
{
    if (const JackPortWatch::Call hook = onCall.load()) hook(client, call);
}

struct Watch {
    std::mutex mutex;
    std::map<jack_client_t*, bool> running;
    JackPortWatch::Changes ours, others;
};

Watch& W()
{
    static auto* watch = new Watch;  // libjack's threads may still call in as the process ends
    return *watch;
}

bool Ours(jack_client_t* client)
{
    return std::strncmp(jack_get_client_name(client), JackMidi::kClientName, std::strlen(JackMidi::kClientName)) == 0;
}

void SetRunning(jack_client_t* client, bool running)
{
    std::lock_guard lock(W().mutex);
    W().running[client] = running;
}

void Note(jack_client_t* client, bool registered)
{
    const bool ours = Ours(client);
    std::lock_guard lock(W().mutex);
    JackPortWatch::Changes& changes = ours ? W().ours : W().others;
    const bool running = W().running[client];
    if (registered) {
        ++changes.registered;
        if (running) ++changes.registeredWhileRunning;
    } else {
        ++changes.unregistered;
        if (running) ++changes.unregisteredWhileRunning;
    }
}

template <class Fn>
Fn Real(const char* name)
{
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

// A client runs once activated.
[[maybe_unused]] const bool activationsWatched =
    JackActivateWatch::Add(nullptr, [](jack_client_t* client, int result) { SetRunning(client, result == 0); });

}  // namespace

namespace JackPortWatch {

Changes Of(bool ours)
{
    std::lock_guard lock(W().mutex);
    return ours ? W().ours : W().others;
}

void Reset()
{
    std::lock_guard lock(W().mutex);
    W().ours = W().others = Changes{};
}

void OnCall(Call call)
{
    onCall = call;
}

void RefuseNextOpen(const char* clientNamePrefix, jack_status_t status)
{
    refusedOpenStatus = status;
    refusedOpen = clientNamePrefix;
}

bool OpenRefusalLeft()
{
    return refusedOpen.load() != nullptr;
}

}  // namespace JackPortWatch

extern "C" {

jack_client_t* jack_client_open(const char* name, jack_options_t options, jack_status_t* status, ...)
{
    using Fn = jack_client_t* (*)(const char*, jack_options_t, jack_status_t*, ...);
    static const auto real = Real<Fn>("jack_client_open");
    Heard(nullptr, "jack_client_open");
    const char* refused = refusedOpen.load();
    if (refused && std::strncmp(name, refused, std::strlen(refused)) == 0 &&
        refusedOpen.compare_exchange_strong(refused, nullptr)) {
        if (status) *status = static_cast<jack_status_t>(refusedOpenStatus.load());
        return nullptr;
    }
    jack_client_t* client = nullptr;
    if (options & JackServerName) {
        va_list ap;
        va_start(ap, status);
        const char* server = va_arg(ap, const char*);
        va_end(ap);
        client = real(name, options, status, server);
    } else {
        client = real(name, options, status);
    }
    if (client) SetRunning(client, false);  // a new client at the place of one closed
    return client;
}

int jack_deactivate(jack_client_t* client)
{
    static const auto real = Real<int (*)(jack_client_t*)>("jack_deactivate");
    Heard(client, "jack_deactivate");
    SetRunning(client, false);
    return real(client);
}

jack_port_t* jack_port_register(jack_client_t* client, const char* name, const char* type, unsigned long flags,
                                unsigned long bufferSize)
{
    using Fn = jack_port_t* (*)(jack_client_t*, const char*, const char*, unsigned long, unsigned long);
    static const auto real = Real<Fn>("jack_port_register");
    Heard(client, "jack_port_register");
    Note(client, true);
    return real(client, name, type, flags, bufferSize);
}

int jack_port_unregister(jack_client_t* client, jack_port_t* port)
{
    static const auto real = Real<int (*)(jack_client_t*, jack_port_t*)>("jack_port_unregister");
    Heard(client, "jack_port_unregister");
    Note(client, false);
    return real(client, port);
}

}  // extern "C"
