// The suite's one stand-in for libjack's jack_activate, which calls the watches around the real one.
#include "jack_activate_watch.h"

#include <dlfcn.h>

#include <array>
#include <atomic>
#include <cstring>

namespace {

struct Watch {
    JackActivateWatch::Before before = nullptr;
    JackActivateWatch::After after = nullptr;
};
std::array<Watch, 8> watches;
std::atomic<std::size_t> watchCount{0};
std::atomic<const char*> refused{nullptr};
std::atomic<int> refusals{0};

}  // namespace

namespace JackActivateWatch {

bool Add(Before before, After after)
{
    const std::size_t n = watchCount.load();
    if (n >= watches.size()) return false;
    watches[n] = {before, after};
    watchCount = n + 1;
    return true;
}

void RefuseNext(const char* clientNamePrefix, int times)
{
    refused = clientNamePrefix;
    refusals = times;
}

int RefusalsLeft()
{
    return refusals.load();
}

}  // namespace JackActivateWatch

extern "C" int jack_activate(jack_client_t* client)
{
    using Real = int (*)(jack_client_t*);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "jack_activate"));
    const std::size_t n = watchCount.load();
    for (std::size_t i = 0; i < n; ++i)
        if (watches[i].before) watches[i].before(client);
    const int result = real(client);
    for (std::size_t i = 0; i < n; ++i)
        if (watches[i].after) watches[i].after(client, result);
    const char* prefix = refused.load();
    if (result != 0 || !prefix || std::strncmp(jack_get_client_name(client), prefix, std::strlen(prefix)) != 0)
        return result;
    for (int left = refusals.load(); left > 0;)
        if (refusals.compare_exchange_weak(left, left - 1)) return -1;
    return result;
}
