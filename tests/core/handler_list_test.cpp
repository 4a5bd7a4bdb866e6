// HandlerList: handlers told in the order they were added, each with the run's arguments, while
// handlers add and remove handlers (themselves too).
#include "core/handler_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HandlerListTest, ChangesMadeDuringARunTakeEffectAsTheyAreMade)
{
    HandlerList<const std::string&, int> list;
    std::string told;
    int self = 0, later = 0, added = 0;
    list.Add([&](const std::string& what, int n) { told += what + std::to_string(n) + " "; });
    // Removes itself, and the one after it, and adds one.
    self = list.Add([&](const std::string& what, int) {
        told += "self:" + what + " ";
        list.Remove(self);
        list.Remove(later);
        added = list.Add([&](const std::string& what, int) { told += "added:" + what + " "; });
    });
    later = list.Add([&](const std::string& what, int) { told += "later:" + what + " "; });
    list.Run("a", 1);
    EXPECT_EQ(told, "a1 self:a ");
    told.clear();
    list.Run("b", 2);
    EXPECT_EQ(told, "b2 added:b ");
    list.Remove(added);
    list.Remove(1);
    EXPECT_TRUE(list.Empty());
    told.clear();
    list.Run("c", 3);
    EXPECT_EQ(told, "");
}

}  // namespace
