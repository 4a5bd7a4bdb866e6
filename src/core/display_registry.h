// Displays<View>: the windows registered to show one of the core's display interfaces.
#pragma once
#include <algorithm>
#include <vector>

// The core never reaches a window directly: it declares what it shows as an interface
// (View, an abstract class) and calls every window registered for it. A window registers
// when it is made and unregisters when it is destroyed; with none registered a display call
// does nothing, and never makes a window. Main thread only.
//
// View::Joined(View&) is called for each window as it registers, so that a window made late
// still shows what the core showed before it existed (the last status text, a selection).
template <class View>
class Displays
{
public:
    static void Add(View* view)
    {
        if (!view || Contains(view)) return;
        List().push_back(view);
        View::Joined(*view);
    }

    static void Remove(View* view)
    {
        auto& list = List();
        list.erase(std::remove(list.begin(), list.end(), view), list.end());
    }

    // Calls f(view) for every registered view in registration order. A view that unregisters
    // during the walk (a window closing itself) is not called afterwards.
    template <class F>
    static void Each(F&& f)
    {
        const std::vector<View*> views = List();
        for (View* view : views)
            if (Contains(view)) f(*view);
    }

    static bool Any() { return !List().empty(); }

private:
    static bool Contains(View* view)
    {
        const auto& list = List();
        return std::find(list.begin(), list.end(), view) != list.end();
    }
    static std::vector<View*>& List()
    {
        static std::vector<View*> list;
        return list;
    }
};

// Keeps one window registered from Attach until the link (a member of the window) is
// destroyed. Attach at the end of the window's constructor, once what the view methods draw
// on exists: the window learns the core's latest state at that moment.
template <class View>
class DisplayLink
{
public:
    DisplayLink() = default;
    ~DisplayLink() { Detach(); }
    DisplayLink(const DisplayLink&) = delete;
    DisplayLink& operator=(const DisplayLink&) = delete;

    void Attach(View* view)
    {
        Detach();
        view_ = view;
        Displays<View>::Add(view);
    }
    void Detach()
    {
        if (view_) Displays<View>::Remove(view_);
        view_ = nullptr;
    }

private:
    View* view_ = nullptr;
};
