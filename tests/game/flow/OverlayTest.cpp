/*
 * Runs the message box and the notification in a world built by the game's own start-up code, and
 * checks their texts, buttons, animations and callbacks. Both are reached through their instances,
 * which the world's constructor makes available.
 */
#include <gtest/gtest.h>

#include "flow/MessageBox.h"
#include "flow/Notification.h"
#include "game/GameStartup.h"
#include "platform/widgets/Text.h"
#include "support/GameWorld.h"

using namespace pantrova;

namespace {
struct OverlayWorld : test::GameWorld {
    OverlayWorld() {
        GameStartup::RegisterGameTypes();
        GameStartup::BuildManagers(engine);
        engine.StepFrames(2);
    }
};
}  // namespace

TEST(MessageBoxOverlay, ChoicesRunTheirOwnCallbackOnceAndTheBoxCloses) {
    OverlayWorld w;
    auto* box = MessageBox::Instance();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->IsShown());

    int yes = 0, no = 0;
    box->ShowMessageBox("Error!", "No Ads Avalible!");
    EXPECT_TRUE(box->IsShown());
    EXPECT_EQ(box->txtTitle->text, "Error!");
    // Without callbacks the box offers OK alone; passing two to SetEvent swaps it for the left and
    // right buttons.
    EXPECT_TRUE(box->btnOk->ActiveSelf());
    EXPECT_FALSE(box->btnLeft->ActiveSelf());

    box->SetEvent([&] { ++yes; }, [&] { ++no; });
    EXPECT_FALSE(box->btnOk->ActiveSelf());
    EXPECT_TRUE(box->btnLeft->ActiveSelf() && box->btnRight->ActiveSelf());
    w.engine.StepFrames(20);  // open animation, 0.3 s
    EXPECT_NEAR(box->panel->localScale.x, 1.f, 1e-4);
    ASSERT_TRUE(w.engine.InjectTap(box->btnLeft->Path()));
    // The left button runs the second callback, not the first.
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    // Closing is animated too, so the box counts as hidden only after some frames.
    w.engine.StepFrames(20);
    EXPECT_FALSE(box->IsShown());

    // The OK form: the yes-callback only.
    box->ShowMessageBox("Title", "Text")->SetEvent([&] { ++yes; });
    w.engine.StepFrames(20);
    ASSERT_TRUE(w.engine.InjectTap(box->btnOk->Path()));
    EXPECT_EQ(yes, 1);
    // Still 1, so the callback from the earlier use of the box was not run again.
    EXPECT_EQ(no, 1);
}

TEST(NotificationOverlay, SlidesInStaysASecondAndSlidesBack) {
    OverlayWorld w;
    auto* toast = Notification::Instance();
    ASSERT_NE(toast, nullptr);
    toast->ShowNotification("Saved");
    EXPECT_EQ(toast->txtMessage->text, "Saved");
    // The panel is moved to its starting place, 120 below, by the call itself.
    EXPECT_FLOAT_EQ(toast->panel->localPosition.y, -120.f);
    w.engine.StepFrames(6, 0.05f);  // 0.3 s: in place
    EXPECT_NEAR(toast->panel->localPosition.y, 0.f, 1e-3);
    w.engine.StepFrames(20, 0.05f);  // 1.3 s: on its way back
    EXPECT_LT(toast->panel->localPosition.y, 0.f);
    // 1.8 s in all, enough for the panel to be back where it started.
    w.engine.StepFrames(10, 0.05f);
    EXPECT_NEAR(toast->panel->localPosition.y, -120.f, 1e-3);
}
