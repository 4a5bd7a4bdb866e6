// MadeAside: a value made on a thread of its own, waited for where it is first needed.
#include "skin/made_aside.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Make() returns at once: the value is made while its caller goes on, on another thread, and
// Get() hands out what was made once it is made.
TEST(MadeAside, GetWaitsForTheValueMadeOnAnotherThread)
{
    MadeAside<std::string> value;
    std::promise<void> gate;
    std::thread::id madeOn;
    bool released = false;
    value.Make([&, opened = gate.get_future().share()] {
        madeOn = std::this_thread::get_id();
        // Only the caller, once Make() has returned, opens the gate (a Make() that made the value
        // itself would wait here in vain).
        released = opened.wait_for(30s) == std::future_status::ready;
        return std::string("made");
    });
    gate.set_value();
    EXPECT_EQ(value.Get(), "made");
    EXPECT_TRUE(released) << "Make() waited for its value";
    EXPECT_NE(madeOn, std::this_thread::get_id());

    // A value made again replaces it, once the one being made is made; Get() then keeps it.
    value.Make([] { return std::string("again"); });
    value.Make([] { return std::string("last"); });
    EXPECT_EQ(value.Get(), "last");
    value.Get() = "changed here";
    EXPECT_EQ(value.Get(), "changed here");
}

// An error in the making is thrown where the value is first needed, once; the value stays what it
// was.
TEST(MadeAside, AnErrorInTheMakingIsThrownByTheFirstGet)
{
    MadeAside<int> value;
    value.Make([] { return 7; });
    EXPECT_EQ(value.Get(), 7);
    value.Make([]() -> int { throw std::runtime_error("no picture"); });
    EXPECT_THROW(value.Get(), std::runtime_error);
    EXPECT_EQ(value.Get(), 7);
}

// FinishAll makes every value being made (before the pictures they are made from go).
TEST(MadeAside, FinishAllWaitsForEveryValueBeingMade)
{
    MadeAside<int> first, second;
    std::atomic<int> made{0};
    first.Make([&] {
        std::this_thread::sleep_for(20ms);  // still being made when FinishAll is called
        ++made;
        return 1;
    });
    second.Make([&] {
        ++made;
        return 2;
    });
    Aside::FinishAll();
    EXPECT_EQ(made, 2);
    EXPECT_EQ(first.Get() + second.Get(), 3);
}

// While starts are held a value asked for is not begun; the held ones begin once let go, and a
// held value needed before that is made where it is needed. A value gone while held is never made.
TEST(MadeAside, HeldStartsBeginWhenLetGoOrWhenNeeded)
{
    std::atomic<int> began{0};
    std::promise<void> gate;
    auto opened = gate.get_future().share();
    MadeAside<int> later, needed;
    Aside::HoldStarts();
    later.Make([&, opened] {
        ++began;
        opened.wait_for(30s);
        return 1;
    });
    needed.Make([&] {
        ++began;
        return 2;
    });
    {
        MadeAside<int> gone;
        gone.Make([&] {
            ++began;
            return 3;
        });
    }
    std::this_thread::sleep_for(20ms);  // a thread begun by Make() would have counted by now
    EXPECT_EQ(began, 0) << "a value began to be made while starts were held";
    EXPECT_EQ(needed.Get(), 2);
    EXPECT_EQ(began, 1);
    Aside::StartHeld();
    // Begun on its own thread: it waits for the gate, which only this thread opens.
    for (int i = 0; i < 3000 && began < 2; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(began, 2) << "the held value did not begin once let go";
    gate.set_value();
    EXPECT_EQ(later.Get(), 1);

    // Let go, a value begins at once again.
    MadeAside<int> after;
    std::promise<void> second;
    after.Make([&, opened = second.get_future().share()] {
        ++began;
        opened.wait_for(30s);
        return 4;
    });
    for (int i = 0; i < 3000 && began < 3; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(began, 3);
    second.set_value();
    EXPECT_EQ(after.Get(), 4);
    EXPECT_EQ(began, 3) << "the value gone while held was made";
}

}  // namespace
