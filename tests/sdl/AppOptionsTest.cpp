/*
 * Runs AppOptions::Parse over a table of argument lists, checking which are accepted and that each
 * refusal explains itself. A second part then reads the parsed fields, which the table does not
 * look at.
 */
#include <gtest/gtest.h>

#include "AppOptions.h"

using namespace pantrova;

TEST(AppOptions, ParsesTheOptionsAndRefusesBadOnes) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        // A fragment that must occur somewhere in the message, so the rest of the wording may
        // change; left empty for accepted rows.
        std::string errorPart;
    };
    // 4294967296 is 2^32, one more than 32 unsigned bits can hold. An option name is not taken as
    // the value of the option before it, so --screenshot followed by --frames counts as missing
    // its value. A replay accepts --frames but refuses --seed and --clock.
    const Case cases[] = {
        {{}, true, ""},
        {{"--scene", "demo", "--frames", "30", "--screenshot", "out.png", "--seed", "7"}, true, ""},
        {{"--help"}, true, ""},
        {{"--frames", "0"}, false, "--frames needs a whole number from 1"},
        {{"--frames", "12x"}, false, "'12x'"},
        {{"--frames", "-3"}, false, "--frames"},
        {{"--seed", "4294967296"}, false, "--seed needs a whole number"},
        {{"--scene"}, false, "option --scene needs a value"},
        {{"--screenshot", "--frames", "3"}, false, "option --screenshot needs a value"},
        {{"--autoplay"}, true, ""},
        {{"--tour"}, false, "option --tour needs a value"},
        {{"--autoplay", "--bogus"}, false, "unknown option '--bogus'"},
        {{"--record", "r.jsonl", "--clock", "2026-12-31T23:59:59Z", "--state-hash"}, true, ""},
        {{"--replay", "r.jsonl", "--frames", "120", "--screenshot", "o.png"}, true, ""},
        {{"--clock", "2026-12-31 23:59"}, false, "--clock needs a UTC instant"},
        {{"--record", "a", "--replay", "b"}, false, "cannot be used together"},
        {{"--replay", "a", "--seed", "3"}, false, "leave out --seed"},
        {{"--replay", "a", "--clock", "2026-01-01T00:00:00Z"}, false, "leave out --clock"},
        {{"--record", "a", "--autoplay"}, false, "--autoplay"},
        {{"--window", "720x1680", "--tour", "shots"}, true, ""},
        {{"--window", "720"}, false, "--window needs a size such as 720x1680"},
        {{"--window", "720x99999"}, false, "'720x99999'"},
        {{"--window", "x1280"}, false, "--window needs a size"},
    };
    for (auto& c : cases) {
        // Fresh for each row, so a message from an earlier refusal cannot satisfy a later one.
        std::string error;
        auto o = AppOptions::Parse(c.args, error);
        EXPECT_EQ(o.has_value(), c.ok) << (c.args.empty() ? "(none)" : c.args[0]);
        if (!c.ok) {
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        }
    }
    std::string error;
    auto o = AppOptions::Parse(
        {"--scene", "demo", "--frames", "30", "--screenshot", "out.png", "--seed", "7"}, error);
    // Stops the test here if parsing failed, since the lines below dereference the result.
    ASSERT_TRUE(o);
    EXPECT_EQ(o->scene, "demo");
    EXPECT_EQ(o->frames, 30);
    EXPECT_EQ(o->screenshot, "out.png");
    EXPECT_EQ(o->seed, 7u);
    auto shaped = AppOptions::Parse({"--window", "960x1280"}, error);
    ASSERT_TRUE(shaped);
    // Width and height differ, so swapping them would show.
    EXPECT_EQ(shaped->windowWidth, 960);
    EXPECT_EQ(shaped->windowHeight, 1280);
}
