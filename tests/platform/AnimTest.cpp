/*
 * Plays frame clips and key clips on a small scene and checks the picture, position, scale, alpha
 * and completion events that result. Figure builds an engine and a node with an Image and an
 * AnimationPlayer, then hands the player the clips parsed from kClips. A test calls Play and lets
 * Run step the engine, because clip time advances with those steps. The last test needs no scene
 * and feeds malformed JSON straight to AnimationClips::Load.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/anim/AnimationClips.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/widgets/Image.h"

using namespace pantrova;

namespace {
// At 10 frames a second the three frames of happy last 0.3 s. In jump the last key leaves out
// scale and alpha, and scale appears both as one number and as a pair.
const char* kClips = R"({"clips": {
  "happy": {"frameRate": 10, "frames": ["a", "b", "c"]},
  "jump": {"keys": [{"time": 0, "position": [0, 0], "scale": 1},
                    {"time": 0.5, "position": [0, -20], "scale": [2, 1], "alpha": 0.5},
                    {"time": 1.0, "position": [0, 0]}]}
}})";

// The raw pointers refer to objects that live in the engine's scene, so they are valid as long as
// the Figure is.
struct Figure {
    Engine engine{1};
    Node* node = nullptr;
    Image* image = nullptr;
    AnimationPlayer* player = nullptr;
    std::vector<std::string> completed;

    Figure() {
        JsonErrors errors("test/Clips");
        auto clips = AnimationClips::Load(kClips, "test/Clips", errors);
        // A fatal ASSERT cannot be used in a constructor, so a failed load is recorded here and
        // construction goes on.
        EXPECT_TRUE(clips) << errors.Joined();
        node = engine.SceneRoot().CreateChild("Figure");
        node->localPosition = {100, 200};
        image = node->AddComponent<Image>();
        player = node->AddComponent<AnimationPlayer>();
        player->SetClips(std::shared_ptr<const AnimationClips>(std::move(clips)));
        // The callback captures this, so a Figure must stay where it was built.
        player->onComplete.Add([this](const std::string& n) { completed.push_back(n); });
        engine.Step(0.f);  // Start
    }
    void Run(float seconds) {
        // The small margin keeps rounding in t from adding a step: 0.15 s gives exactly three
        // steps of 0.05.
        for (float t = 0.f; t < seconds - 1e-4f; t += 0.05f) engine.Step(0.05f);
    }
};
}  // namespace

TEST(AnimationPlayer, FramesPlayOnceThenCompleteOnTheLastPicture) {
    Figure f;
    ASSERT_TRUE(f.player->Play("happy"));
    // Play shows the first frame at once, before any step.
    EXPECT_EQ(f.image->picture, "a");
    f.Run(0.15f);
    EXPECT_EQ(f.image->picture, "b");
    EXPECT_TRUE(f.player->IsPlaying());
    // The total is now 0.35 s, past the clip's 0.3 s.
    f.Run(0.2f);
    EXPECT_FALSE(f.player->IsPlaying());
    EXPECT_EQ(f.image->picture, "c");
    EXPECT_EQ(f.completed, std::vector<std::string>{"happy"});
    f.Run(0.5f);
    EXPECT_EQ(f.completed.size(), 1u);  // told once
}

TEST(AnimationPlayer, LoopsKeepPlayingWithoutCompleting) {
    Figure f;
    ASSERT_TRUE(f.player->Play("happy", true));
    // 0.45 s is one round of 0.3 s plus 0.15 s, which falls in the second frame.
    f.Run(0.45f);  // 1.5 rounds
    EXPECT_TRUE(f.player->IsPlaying());
    EXPECT_EQ(f.image->picture, "b");
    EXPECT_TRUE(f.completed.empty());
}

TEST(AnimationPlayer, KeysMoveFromWhereTheClipStarted) {
    Figure f;
    ASSERT_TRUE(f.player->Play("jump"));
    f.Run(0.25f);
    // Key positions are offsets from where the node stood at Play: halfway to -20 is -10, so y is
    // 200 - 10 = 190. Scale is halfway from 1 to 2.
    EXPECT_NEAR(f.node->localPosition.y, 190.f, 1e-3);
    EXPECT_NEAR(f.node->localScale.x, 1.5f, 1e-3);
    f.Run(0.25f);
    EXPECT_NEAR(f.node->localPosition.y, 180.f, 1e-3);
    EXPECT_NEAR(f.image->color.a, 0.5f, 1e-3);
    f.Run(0.6f);
    EXPECT_EQ(f.node->localPosition, (Vec2{100, 200}));
    EXPECT_EQ(f.node->localScale, (Vec2{2, 1}));  // holds the last key it had
    EXPECT_EQ(f.completed, std::vector<std::string>{"jump"});
}

TEST(AnimationPlayer, UnknownClipIsRefused) {
    Figure f;
    EXPECT_FALSE(f.player->Play("sad"));
    EXPECT_FALSE(f.player->IsPlaying());
}

TEST(AnimationClips, MalformedClipsNameTheClipAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"clips": {"a": {"frames": []}}})", "/clips/a: a clip needs frames or keys"},
        {R"({"clips": {"a": {"frames": ["x"], "frameRate": 0}}})", "/clips/a/frameRate: must be above 0"},
        {R"({"clips": {"a": {"keys": [{"time": 1, "scale": 1}, {"time": 0.5, "scale": 2}]}}})",
         "/clips/a/keys/1/time: key times must not be negative or go back"},
        {R"({"clips": {"a": {"keys": [{"scale": 1}]}}})", "/clips/a/keys/0/time: missing field"},
        {R"({"clips": {"a": {"keys": [{"time": 0, "scael": 1}]}}})", "/clips/a/keys/0/scael: unknown field"},
        {R"({"clips": {"a": {"frames": [1]}}})", "/clips/a/frames/0: expected a text"},
        {R"({"clip": {}})", "/clips: expected an object of clips by name"},
    };
    for (auto [json, expected] : cases) {
        JsonErrors errors("Art/Anim/Bad");
        EXPECT_FALSE(AnimationClips::Load(json, "Art/Anim/Bad", errors)) << json;
        // Searching for the expected text lets a case pass even if the load reports further
        // errors.
        EXPECT_NE(errors.Joined().find(std::string("Art/Anim/Bad: ") + expected), std::string::npos)
            << json << "\n"
            << errors.Joined();
    }
}
