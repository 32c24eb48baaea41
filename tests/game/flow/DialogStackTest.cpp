/*
 * Exercises showing, hiding and caching dialogs, and the scene changes that clear them, in a small
 * world with two scenes and one dialog template. GameManager gets a dialog through the registered
 * loader, keeps it for reuse and lists it among the open ones for as long as it is shown. Scene
 * changes go through a timed fade, so the tests step frames and compare what holds at once with
 * what holds only after an animation.
 */
#include <gtest/gtest.h>

#include "flow/BaseDialog.h"
#include "flow/BaseScene.h"
#include "flow/GameManager.h"
#include "flow/LoadingManager.h"
#include "platform/Log.h"
#include "platform/widgets/FadeGroup.h"
#include "platform/widgets/Image.h"
#include "support/GameWorld.h"

using namespace pantrova;

namespace {

struct TestDialog : BaseDialog {
    int shows = 0;
    void OnShow(std::any d, std::function<void()> callback) override {
        // The base must run, as it stores the data and starts the opening; both arguments are
        // moved into it and must not be used afterwards.
        BaseDialog::OnShow(std::move(d), std::move(callback));
        ++shows;
    }
};

struct TestScene : BaseScene {
    int parsed = 0;
    int cleared = 0;
    void OnParseData() override { ++parsed; }
    void OnClear() override { ++cleared; }
};

// A world with the run-long managers under the persistent root, two scenes and one dialog.
struct DialogWorld : test::GameWorld {
    // The managers and the dialog loader are in place before scene A is requested. The fade image
    // starts transparent and inactive, as if no scene change had ever run.
    DialogWorld() {
        Node* managers = engine.PersistentRoot().CreateChild("Managers");
        gm = managers->AddComponent<GameManager>();
        Node* loading = managers->CreateChild("Loading");
        auto* lm = loading->AddComponent<LoadingManager>();
        lm->imgLoadingScene = loading->CreateChild("Fade");
        lm->imgLoadingScene->AddComponent<Image>()->color.a = 0.f;
        lm->imgLoadingScene->SetActive(false);
        lm->panelLoading = loading->CreateChild("Busy");
        for (const char* name : {"A", "B"})
            engine.RegisterScene(name, [](Node& root) {
                Node* n = root.CreateChild("Scene");
                auto* s = n->AddComponent<TestScene>();
                s->dialog = n->CreateChild("Dialogs");
            });
        // Only this one path yields a template and any other gives null, which the missing-path
        // test relies on. The finished node tree is handed over to the caller by unique_ptr.
        GameManager::SetDialogTemplateLoader([](const std::string& path) -> std::unique_ptr<Node> {
            if (path != "GUI/Dialogs/Test/TestDialog") return nullptr;
            auto root = std::make_unique<Node>("TestDialog");
            root->AddComponent<FadeGroup>();
            root->AddComponent<TestDialog>();
            return root;
        });
        engine.LoadSceneAsync("A");
        engine.StepFrames(2);  // loaded at the first frame's fixed point, ready after the next
    }
    // The loader is set through a static function and would outlast this world, so it is taken out
    // again for the next test.
    ~DialogWorld() { GameManager::SetDialogTemplateLoader(nullptr); }

    TestDialog* Show(std::function<void()> cb = {}) {
        return gm->OnShowDialog<TestDialog>("GUI/Dialogs/Test/TestDialog", 5, std::move(cb));
    }
    bool ChangeScene(const std::string& name) {
        gm->OnLoadScene(name);
        return engine.StepUntil([&] { return !gm->IsLoadingScene(); }, 600);
    }

    GameManager* gm = nullptr;
};

}  // namespace

TEST(DialogStack, ShowingTwiceReturnsOneObjectAndClosingOnceLeavesAStaleEntry) {
    DialogWorld w;
    TestDialog* first = w.Show();
    TestDialog* second = w.Show();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->shows, 2);
    // The open list takes one entry per show, not per dialog, so a single object stands in it
    // twice and one hide removes only one entry.
    EXPECT_EQ(w.gm->baseDialogs.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(first->data), 5);

    w.gm->OnHideDialog(first);
    EXPECT_EQ(w.gm->baseDialogs.size(), 1u);
    EXPECT_TRUE(w.gm->IsDialog<TestDialog>());
    w.engine.StepFrames(30);
    EXPECT_FALSE(first->node().ActiveSelf());  // hidden, still cached
    // Getting the same pointer back shows that the hidden dialog was reused and not built anew
    // from the template.
    EXPECT_EQ(w.Show(), first);
}

TEST(DialogStack, OpenAnimationRunsTheShowCallbackOnceWhenItEnds) {
    DialogWorld w;
    int called = 0;
    TestDialog* d = w.Show([&] { ++called; });
    // The panel is at scale 0 straight after the call, before any frame has run.
    EXPECT_FLOAT_EQ(d->panel->localScale.x, 0.f);
    w.engine.StepFrames(6);  // 0.1 s: still opening
    EXPECT_EQ(called, 0);
    // Eighteen frames in total, 0.3 s, by which time the opening has ended and the callback has
    // run.
    w.engine.StepFrames(12);
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(d->panel->localScale.x, 1.f, 1e-4);
    EXPECT_NEAR(d->canvasGroup->alpha, 1.f, 1e-4);
    EXPECT_TRUE(w.audio.PlayedPaths().size() >= 1);
    // Being first in the list means that neither start-up nor the loading of scene A may play a
    // sound before the dialog does.
    EXPECT_EQ(w.audio.PlayedPaths().front(), "Sounds/UI/Commons/dialog_show");
}

TEST(DialogStack, AMissingPathIsLoggedAndGivesNone) {
    DialogWorld w;
    // Emptied first, so that only a message logged from here on can satisfy the check below.
    Log::ClearRecent();
    EXPECT_EQ(w.gm->OnShowDialog<TestDialog>("GUI/Dialogs/Nope/Nope"), nullptr);
    EXPECT_TRUE(Log::Contains("CAN NOT LOAD DATA BY PATH: GUI/Dialogs/Nope/Nope"));
    EXPECT_TRUE(w.gm->baseDialogs.empty());
}

TEST(DialogStack, ASceneChangeClearsTheCacheAndTheOpenList) {
    DialogWorld w;
    auto* sceneA = dynamic_cast<TestScene*>(w.gm->GetScene());
    ASSERT_NE(sceneA, nullptr);
    EXPECT_EQ(sceneA->parsed, 1);
    w.Show();
    int fired = 0;
    // Registered before the change is requested; it must run once even though two changes are
    // asked for.
    w.gm->AddCallbackLoadScene([&] { ++fired; });
    w.gm->OnLoadScene("B");
    w.gm->OnLoadScene("A");  // dropped: a change is under way
    // A dialog shown during the fade goes into the cache that the fade's end clears.
    w.Show();
    ASSERT_TRUE(w.engine.StepUntil([&] { return !w.gm->IsLoadingScene(); }, 600));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(w.engine.ActiveSceneName(), "B");
    EXPECT_TRUE(w.gm->baseDialogs.empty());
    // The open list and the cache are separate containers, and the scene change has to empty both.
    EXPECT_TRUE(w.gm->tempDialog.empty());
    w.engine.StepFrames(40);  // the image fades out
    auto* lm = LoadingManager::Instance();
    EXPECT_FALSE(lm->imgLoadingScene->ActiveSelf());
    auto* sceneB = dynamic_cast<TestScene*>(w.gm->GetScene());
    ASSERT_NE(sceneB, nullptr);
    // Scene B has its own component, so its counter starts at 0 and a single parse gives 1.
    EXPECT_EQ(sceneB->parsed, 1);
}

TEST(DialogStack, TheSceneChangeTakesTheSpecifiedTime) {
    DialogWorld w;
    w.gm->OnLoadScene("B");
    // 0.5 s fade in + 0.2 s wait, then the load at the next fixed point.
    w.engine.StepFrames(40, 1.f / 60.f);
    // 40 frames are 0.667 s, just short of the 0.7 s of fade and wait, so A must still be active.
    // The next line allows ten more frames, so B has to be active by frame 50, at 0.833 s.
    EXPECT_EQ(w.engine.ActiveSceneName(), "A");
    ASSERT_TRUE(w.engine.StepUntil([&] { return w.engine.ActiveSceneName() == "B"; }, 10));
}

TEST(DialogStack, TheBackActionClosesTheTopDialog) {
    DialogWorld w;
    TestDialog* d = w.Show();
    w.engine.StepFrames(20);
    EXPECT_TRUE(w.gm->OnBackAction());
    // The dialog leaves the open list at once, while its node stays active until the closing
    // animation is over; hence the frames before the next check.
    EXPECT_TRUE(w.gm->baseDialogs.empty());
    w.engine.StepFrames(20);
    EXPECT_FALSE(d->node().ActiveSelf());
    // With nothing open the back action reports false, so the caller can tell that it was not used
    // up by a dialog.
    EXPECT_FALSE(w.gm->OnBackAction());
}
