/*
 * Checks that the headless backend installs its own services, records links and sounds, and
 * restores the previous services when destroyed. A small scene's button calls through Services, so
 * a tap travels from the engine to the recorders.
 */
#include <gtest/gtest.h>

#include "platform/LoaderUtility.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/widgets/Button.h"

using namespace pantrova;

TEST(HeadlessBackend, RecordsWhatTheGameDidAndPutsTheServicesBack) {
    // Taken before the backend exists, to compare with after the scope ends.
    Services before = Services::Get();
    {
        HeadlessBackend headless;
        Engine& engine = headless.GetEngine();
        EXPECT_EQ(Services::Get().audio, &headless.GetAudio());
        EXPECT_EQ(LoaderUtility::Instance().GetResources(), &headless.GetResources());

        engine.RegisterScene("links", [](Node& root) {
            Node* n = root.CreateChild("Rate");
            n->size = {100, 100};
            n->AddComponent<Button>()->onClick.Add([] {
                Services::Get().device->OpenUrl("market://details?id=pantrova");
                Services::Get().audio->PlayEffect("Sounds/UI/Commons/button");
            });
        });
        ASSERT_TRUE(headless.LoadScene("links"));
        EXPECT_FALSE(headless.LoadScene("no-such-scene"));
        // Loaded twice by now, yet one tap must record exactly one link and one sound, so
        // listeners may not pile up.
        ASSERT_TRUE(headless.LoadScene("links"));
        EXPECT_TRUE(headless.Tap("Scene/Rate"));
        EXPECT_FALSE(headless.Tap("Scene/Missing"));
        EXPECT_EQ(headless.LinksOpened(), std::vector<std::string>{"market://details?id=pantrova"});
        EXPECT_EQ(headless.SoundsPlayed(), std::vector<std::string>{"Sounds/UI/Commons/button"});
    }
    EXPECT_EQ(Services::Get().audio, before.audio);
    EXPECT_EQ(Services::Get().device, before.device);
}
