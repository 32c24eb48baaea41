#include "platform/CallbackEventObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace pantrova;

namespace {

TEST(CallbackEventObject, ListenersGetTheValueInSubscriptionOrder) {
    CallbackEventObject changed;
    std::vector<std::string> seen;
    // Listeners read the value through a checked cast: the event carries any type.
    auto describe = [](const std::any& v) -> std::string {
        if (auto* n = std::any_cast<long>(&v)) return std::to_string(*n);
        if (auto* t = std::any_cast<std::string>(&v)) return *t;
        return "?";
    };
    for (const char* name : {"a", "b", "c"})
        changed.Add([&, name](const std::any& v) { seen.push_back(name + describe(v)); });
    changed.Invoke(120L);
    changed.Invoke(std::string(":off"));
    EXPECT_EQ(seen, (std::vector<std::string>{"a120", "b120", "c120", "a:off", "b:off", "c:off"}));
}

TEST(CallbackEventObject, ChangesDuringAFire) {
    CallbackEventObject changed;
    std::vector<std::string> seen;
    int second = 0, added = 0;
    int first = changed.Add([&](const std::any&) {
        seen.push_back("first");
        changed.Remove(first);   // itself: still fine to finish
        changed.Remove(second);  // a later one: not called any more
        added = changed.Add([&](const std::any&) { seen.push_back("added"); });
    });
    second = changed.Add([&](const std::any&) { seen.push_back("second"); });
    changed.Add([&](const std::any&) { seen.push_back("third"); });

    changed.Invoke(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "third"}));  // the one added waits for the next fire
    seen.clear();
    changed.Invoke(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"third", "added"}));
    EXPECT_NE(added, 0);
}

}  // namespace
