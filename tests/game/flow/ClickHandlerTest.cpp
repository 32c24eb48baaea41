/*
 * Drives the click components with simulated taps and checks how often, when and with which count
 * they report. The table test builds a new engine and handler for each case, taps just before
 * chosen frames and records each report with the frame it arrived in, so the expected pairs pin
 * down timing as well as counts. The other tests clone a component and check that its settings
 * travel while its listeners stay behind.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "flow/CustomButton.h"
#include "flow/UIClickHandler.h"
#include "platform/Engine.h"

using namespace pantrova;

namespace {

// Frames of 0.05 s: the default interval of 0.25 s is five frames.
constexpr float kFrame = 0.05f;

struct ClickCase {
    const char* name;
    HandleType mode;
    int maximum;
    std::set<int> tapFrames;                    // tapped just before these frames
    std::vector<std::pair<int, int>> expected;  // (frame, count) of every report
};

TEST(UIClickHandler, ReportsClicksAsConfigured) {
    // A tap before frame n counts frame n as its first, so its quiet time of five frames ends in
    // frame n + 4: tap 1 reports in 5, tap 8 in 12. A maximum cuts this short: the third tap
    // reports in frame 3, and the tap before 4 opens a burst that ends in 8.
    const ClickCase cases[] = {
        {"single click waits the interval", HandleType::WaitInterval, 0, {1}, {{5, 1}}},
        // Two clicks 0.1 s apart: one report of 2, 0.25 s after the second click.
        {"double click", HandleType::WaitInterval, 0, {1, 3}, {{7, 2}}},
        {"clicks further apart than the interval", HandleType::WaitInterval, 0, {1, 8}, {{5, 1}, {12, 1}}},
        {"maximum ends the burst at once", HandleType::WaitInterval, 3, {1, 2, 3}, {{3, 3}}},
        {"clicks after the maximum start a new burst",
         HandleType::WaitInterval,
         3,
         {1, 2, 3, 4},
         {{3, 3}, {8, 1}}},
        {"immediate single click", HandleType::Imediately, 0, {1}, {{1, 1}}},
        {"immediate burst is reported again with its count",
         HandleType::Imediately,
         0,
         {1, 3},
         {{1, 1}, {3, 1}, {7, 2}}},
        {"immediate with a maximum", HandleType::Imediately, 2, {1, 2}, {{1, 1}, {2, 2}}},
    };
    for (const auto& c : cases) {
        Engine engine(1);
        Node* control = engine.SceneRoot().CreateChild("Tray");
        auto* handler = control->AddComponent<UIClickHandler>();
        handler->handleType = c.mode;
        handler->maximumClickCount = c.maximum;
        std::vector<std::pair<int, int>> reports;
        // Declared outside the loop and captured by reference, so the listener stamps a report
        // with the frame being stepped at that moment.
        int frame = 0;
        handler->onClicked.Add([&](int count) { reports.emplace_back(frame, count); });
        // Twenty frames run well past the latest expected report, in frame 12, so a surplus report
        // would show up too.
        for (frame = 1; frame <= 20; ++frame) {
            if (c.tapFrames.count(frame)) engine.TapNode(control);
            engine.Step(kFrame);
        }
        EXPECT_EQ(reports, c.expected) << c.name;
        // A finished burst must leave no clicks behind, or the next one would start from a wrong
        // count.
        EXPECT_EQ(handler->CountClick(), 0) << c.name;
    }
}

TEST(UIClickHandler, CopyKeepsSettingsButNotListeners) {
    UIClickHandler original;
    original.handleType = HandleType::Imediately;
    original.interval = 0.4f;
    original.maximumClickCount = 5;
    original.onClicked.Add([](int) {});
    auto copy = original.CloneComponent();
    auto* handler = dynamic_cast<UIClickHandler*>(copy.get());
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->handleType, HandleType::Imediately);
    EXPECT_EQ(handler->interval, 0.4f);
    EXPECT_EQ(handler->maximumClickCount, 5);
    EXPECT_TRUE(handler->onClicked.Empty());
}

TEST(CustomButton, FiresOnPointerDownAndCopiesItsOperation) {
    Engine engine(1);
    Node* node = engine.SceneRoot().CreateChild("Spin");
    auto* button = node->AddComponent<CustomButton>();
    button->operation = "OnClickSpin";
    int clicks = 0;
    button->m_OnClick.Add([&] { ++clicks; });
    engine.TapNode(node);  // no frame needed: it reacts on the tap itself
    EXPECT_EQ(clicks, 1);
    // A tap on an inactive node must not reach the button, so the count stays at 1.
    node->SetActive(false);
    engine.TapNode(node);
    EXPECT_EQ(clicks, 1);

    auto copy = button->CloneComponent();
    auto* copied = dynamic_cast<CustomButton*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->operation, "OnClickSpin");
    EXPECT_TRUE(copied->m_OnClick.Empty());
}

}  // namespace
