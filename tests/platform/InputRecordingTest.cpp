/*
 * Checks the text form of an input recording, one JSON object per line, in both directions. The
 * first test writes a start line, one event of each kind and an end line, then parses the whole
 * and compares the fields. The second feeds Parse hand-written text that breaks one rule at a
 * time. Parse gives a result that tests false on failure and explains itself through the error
 * argument, with lines counted from 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/replay/InputRecording.h"

using namespace pantrova;

namespace {
// A valid first line, so that the cases built on it fail at a later line and not at the start.
const std::string kStart =
    R"({"type":"start","version":1,"seed":4,"clock":"2026-12-31T23:59:00Z","deviceId":"d","save":null})";
}

TEST(InputRecording, EveryKindOfEventSurvivesItsLine) {
    InputRecording header;
    header.seed = 77;
    // The same moment as the clock in kStart, 2026-12-31T23:59:00Z, in Unix seconds.
    header.clockUnix = 1'798'761'540;
    header.deviceId = "device-1";
    header.save = R"({"a":"é\u0000"})";
    std::string text = InputRecording::StartLine(header) + "\n";
    // Appends one event line. The fill callback sets just the fields its kind needs; the others
    // keep the defaults of InputEvent.
    auto event = [&](InputEvent::Kind kind, uint64_t step, auto&& fill) {
        InputEvent e;
        e.kind = kind;
        fill(e);
        text += InputRecording::EventLine(e, step) + "\n";
    };
    // One third has no finite binary or decimal form, so a writer that rounds too early would fail
    // the exact comparison below.
    event(InputEvent::Kind::Tap, 1, [](InputEvent& e) { e.point = {100.25f, 1.f / 3.f}; });
    event(InputEvent::Kind::Down, 2, [](InputEvent& e) {
        e.point = {5, 6};
        e.pointer = 2;
    });
    // Shares step 2 with the Down before it: steps may repeat, and the events of one step keep
    // their written order.
    event(InputEvent::Kind::Move, 2, [](InputEvent& e) {
        e.point = {7, 8};
        e.pointer = 2;
    });
    event(InputEvent::Kind::Up, 3, [](InputEvent& e) {
        e.point = {9, 10};
        e.pointer = 2;
    });
    event(InputEvent::Kind::TapPath, 4, [](InputEvent& e) { e.text = "Scene/Home/Play"; });
    event(InputEvent::Kind::Back, 5, [](InputEvent& e) { e.flag = true; });
    event(InputEvent::Kind::Focus, 6, [](InputEvent& e) { e.flag = false; });
    event(InputEvent::Kind::Text, 7, [](InputEvent& e) { e.text = "Ăn \"ngon\""; });
    event(InputEvent::Kind::Key, 8, [](InputEvent& e) { e.text = "backspace"; });
    event(InputEvent::Kind::Frame, 9, [](InputEvent& e) { e.point = {720, 1560}; });
    // The end lies far beyond the last event, at step 9, so LastStep can give 90 only by reading
    // the end line.
    text += InputRecording::EndLine(90) + "\n";

    std::string error;
    auto r = InputRecording::Parse(text, error);
    ASSERT_TRUE(r) << error;
    EXPECT_EQ(r->seed, 77u);
    EXPECT_EQ(r->clockUnix, header.clockUnix);
    EXPECT_EQ(r->deviceId, "device-1");
    EXPECT_EQ(r->save, header.save);
    // Ten events: the start and end lines are not among them, so index 0 is the tap and index 9
    // the frame.
    ASSERT_EQ(r->events.size(), 10u);
    EXPECT_EQ(r->events[0].input.point.y, 1.f / 3.f) << "positions are kept to the bit";
    EXPECT_EQ(r->events[1].input.pointer, 2);
    EXPECT_EQ(r->events[2].step, 2u);
    EXPECT_EQ(r->events[4].input.text, "Scene/Home/Play");
    EXPECT_TRUE(r->events[5].input.flag);
    EXPECT_FALSE(r->events[6].input.flag);
    EXPECT_EQ(r->events[7].input.text, "Ăn \"ngon\"");
    EXPECT_EQ(r->events[9].input.kind, InputEvent::Kind::Frame);
    EXPECT_EQ(r->events[9].input.point.y, 1560.f);
    EXPECT_EQ(r->LastStep(), 90u);
}

TEST(InputRecording, AMalformedLineIsRefusedWithItsNumber) {
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"", "line 1: the first line must be the start line"},
        {R"({"step":1,"type":"tap","x":1,"y":2})", "line 1: the first line must be the start line"},
        {kStart + "\n{\"step\":1,\"type\":\"tap\",\"x\":1}", "line 2: \"y\""},
        {kStart + "\n\n{\"step\":1,\"type\":\"tap\",\"x\":1,\"y\":2", "line 3: not a JSON object"},
        {kStart + "\n{\"step\":0,\"type\":\"back\"}", "line 2: \"step\" must be 1 or more"},
        {kStart + "\n{\"step\":-4,\"type\":\"back\"}", "line 2: \"step\" is negative"},
        {kStart + "\n{\"step\":5,\"type\":\"back\"}\n{\"step\":4,\"type\":\"back\"}",
         "line 3: steps must not go back"},
        {kStart + "\n{\"step\":1,\"type\":\"swipe\"}", "line 2: unknown event type \"swipe\""},
        {kStart + "\n{\"step\":1,\"type\":\"key\",\"key\":\"f1\"}",
         "line 2: \"key\" must be backspace, enter or escape"},
        {kStart + "\n{\"step\":1,\"type\":\"frame\",\"width\":720,\"height\":4000}",
         "line 2: a frame runs from 720 to 960 wide"},
        {kStart + "\n" + kStart, "line 2: a second start line"},
        {kStart + "\n{\"step\":3,\"type\":\"end\"}\n{\"step\":4,\"type\":\"back\"}",
         "line 3: nothing may follow the end line"},
        {R"({"type":"start","version":2,"seed":4,"clock":"2026-12-31T23:59:00Z"})",
         "line 1: version 2 is not known"},
        {R"({"type":"start","version":1,"seed":4,"clock":"2026-02-30T00:00:00Z"})",
         "line 1: \"clock\" must read like"},
    };
    for (const auto& c : cases) {
        // Declared anew for each case, so a message left from the one before cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(InputRecording::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error << "\nfor: " << c.text;
    }
}
