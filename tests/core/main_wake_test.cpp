// The main thread's wake-up: its handlers' run while a handler adds or removes handlers.
#include "core/main_wake.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Handlers of the test's own, gone with it (others of the process stay and run too).
class MainWakeRun : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (int id : ids) MainWake::Remove(id);
    }
    int Add(std::function<void()> fn)
    {
        ids.push_back(MainWake::Add(std::move(fn)));
        return ids.back();
    }
    std::vector<int> ids;
    std::string ran;
};

TEST_F(MainWakeRun, HandlersRunInTheOrderAddedAndChangesTakeEffectAsTheyAreMade)
{
    int second = 0, third = 0;
    // The first removes the third and adds a fourth; the second removes itself.
    Add([&] {
        ran += '1';
        if (third) {
            MainWake::Remove(std::exchange(third, 0));
            Add([&] { ran += '4'; });
        }
    });
    second = Add([&] {
        ran += '2';
        MainWake::Remove(second);
    });
    third = Add([&] { ran += '3'; });
    MainWake::RunNow();
    // The third was removed before its turn; the fourth was added during the run.
    EXPECT_EQ(ran, "12");
    ran.clear();
    MainWake::RunNow();
    EXPECT_EQ(ran, "14");
}

}  // namespace
