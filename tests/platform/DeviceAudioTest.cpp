/*
 * Checks that SilentAudio, which stands in for real playback, keeps a faithful record of the calls
 * made to it. One test makes a fixed series of calls and compares the record entry by entry; the
 * other follows how the looping setting and Stop decide whether a player counts as playing.
 */
#include <gtest/gtest.h>

#include "platform/SilentAudio.h"

using namespace pantrova;

TEST(SilentAudio, RecordsEveryCallInOrder) {
    SilentAudio audio;
    int effect = audio.PlayEffect("Sounds/Games/snd_OrderShow", 0.5f);
    int loop = audio.PlayLoop("Sounds/Games/snd_Fry");
    audio.PlayMusic("Sounds/Music/home", 0.8f);
    audio.SetEffectsMuted(true);
    audio.SetMusicMuted(true);
    audio.Stop(loop);
    audio.StopMusic();
    EXPECT_NE(effect, loop);
    EXPECT_GE(effect, 0);

    // In the record, player is -1 for calls that concern no single player. The flag holds the new
    // mute state for the mute calls and is true for PlayLoop.
    struct Expected {
        std::string op, path;
        int player;
        bool flag;
    };
    const std::vector<Expected> expected = {
        {"PlayEffect", "Sounds/Games/snd_OrderShow", effect, false},
        {"PlayLoop", "Sounds/Games/snd_Fry", loop, true},
        {"PlayMusic", "Sounds/Music/home", -1, false},
        {"SetEffectsMuted", "", -1, true},
        {"SetMusicMuted", "", -1, true},
        {"Stop", "", loop, false},
        {"StopMusic", "", -1, false},
    };
    // This must be fatal, since the loop below indexes Calls() by the expected size.
    ASSERT_EQ(audio.Calls().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(audio.Calls()[i].op, expected[i].op);
        EXPECT_EQ(audio.Calls()[i].path, expected[i].path);
        EXPECT_EQ(audio.Calls()[i].playerId, expected[i].player);
        EXPECT_EQ(audio.Calls()[i].flag, expected[i].flag);
    }
    EXPECT_FLOAT_EQ(audio.Calls()[0].volume, 0.5f);
    EXPECT_EQ(audio.PlayedPaths(), (std::vector<std::string>{"Sounds/Games/snd_OrderShow",
                                                             "Sounds/Games/snd_Fry", "Sounds/Music/home"}));
    EXPECT_TRUE(audio.EffectsMuted());
    EXPECT_EQ(audio.Music(), "");
}

TEST(SilentAudio, LoopsPlayUntilStoppedAndEffectsEndAtOnce) {
    SilentAudio audio;
    int effect = audio.PlayEffect("a");
    int loop = audio.PlayLoop("b");
    EXPECT_FALSE(audio.IsPlaying(effect));
    EXPECT_TRUE(audio.IsPlaying(loop));
    // Playing follows the looping setting: clearing it ends the loop, and setting it on the
    // finished effect makes that player count as playing again until Stop.
    audio.SetPlayerLooping(loop, false);
    EXPECT_FALSE(audio.IsPlaying(loop));
    audio.SetPlayerLooping(effect, true);
    EXPECT_TRUE(audio.IsPlaying(effect));
    audio.Stop(effect);
    EXPECT_FALSE(audio.IsPlaying(effect));
}
