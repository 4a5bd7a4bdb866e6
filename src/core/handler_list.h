// HandlerList: functions told of something in the order they were added, any of which may add or
// remove handlers while they are told.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <utility>

// A list told of something for each message that passes (the main thread's wake-up, what is
// sent): a run walks the handlers by id, allocating nothing, rather than copying the list to stay
// safe from the handlers' own changes. A handler added during a run is told from the next run on;
// one removed during a run (itself included) is no longer told, in that run either. Main thread.
template <class... Args>
class HandlerList
{
public:
    using Handler = std::function<void(Args...)>;

    // Returns an id for Remove.
    int Add(Handler handler)
    {
        handlers_[next_] = std::make_shared<const Handler>(std::move(handler));
        return next_++;
    }
    void Remove(int id) { handlers_.erase(id); }
    bool Empty() const { return handlers_.empty(); }
    void Run(Args... args)
    {
        const int end = next_;
        for (auto it = handlers_.begin(); it != handlers_.end() && it->first < end;) {
            const int id = it->first;
            // Held while it runs: the handler may remove itself.
            const std::shared_ptr<const Handler> handler = it->second;
            (*handler)(args...);
            it = handlers_.upper_bound(id);
        }
    }

private:
    std::map<int, std::shared_ptr<const Handler>> handlers_;
    int next_ = 1;
};
