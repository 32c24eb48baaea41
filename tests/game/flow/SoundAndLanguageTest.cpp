/*
 * Checks the sound and language singletons inside a world built from the flow fixtures with its
 * save loaded. Each test builds its FlowWorld before it asks for an instance, then changes a
 * setting and looks at what follows from it. The sound tests hold on to the audio sources that
 * play calls return and read their mute and playing state. The language tests watch the text a
 * label or callback receives. Both also look at UserSettingData or the pending saves.
 */
#include <gtest/gtest.h>

#include "data/GameDataManager.h"
#include "data/UserSettingData.h"
#include "platform/widgets/Text.h"
#include "services/localization/LanguageItem.h"
#include "services/localization/LanguageManager.h"
#include "services/sound/SoundManager.h"
#include "support/GameWorld.h"

using namespace pantrova;

namespace {
struct FlowWorld : test::GameWorld {
    FlowWorld() : GameWorld(std::string(PANTROVA_TEST_FIXTURES) + "/flow") { LoadSave(); }
};
}  // namespace

TEST(SoundManager, TheSoundSwitchMutesEveryEffectPlayerNowAndLater) {
    FlowWorld w;
    auto* sound = SoundManager::Instance();
    AudioSource* before = sound->Play("Sounds/Games/snd_OrderShow");
    sound->OnChangeSounds(false);
    // On the manager a true isSound goes with muted effects, while the settings field of the same
    // name is true when effects are on.
    EXPECT_TRUE(sound->isSound);
    EXPECT_TRUE(before->Mute());
    AudioSource* after = sound->Play("Sounds/Games/snd_OrderShow");
    EXPECT_TRUE(after->Mute());
    sound->OnChangeSounds(true);
    EXPECT_FALSE(before->Mute());
    EXPECT_FALSE(after->Mute());
    // The settings keep "on" flags, so a restart can apply them as they are.
    EXPECT_TRUE(UserSettingData::Instance()->isSound);
    sound->OnChangeMusic(false);
    EXPECT_FALSE(UserSettingData::Instance()->isMusic);
    EXPECT_TRUE(sound->PlayMusic("Sounds/UI/Home/bg")->Mute());
}

TEST(SoundManager, ThePoolGrowsForOverlappingLoopsAndStoppingAnUnplayedKeyIsHarmless) {
    FlowWorld w;
    auto* sound = SoundManager::Instance();
    sound->StopSound("Sounds/never");
    AudioSource* a = sound->PlayLoop("Sounds/Games/loop", 1);
    // The first loop is still playing, so the same key has to take a second player instead of
    // restarting the first.
    AudioSource* b = sound->PlayLoop("Sounds/Games/loop", 1);
    EXPECT_NE(a, b);
    EXPECT_EQ(sound->soundEffect->Players().size(), 2u);
    sound->StopSoundLoop("Sounds/Games/loop");
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(sound->PlayLoop("Sounds/Games/loop", 1), a);  // a free player is reused
    EXPECT_EQ(sound->Play(""), nullptr);
}

TEST(LanguageManager, LabelsFollowTheLanguageAndMissingKeysShowThemselves) {
    FlowWorld w;
    auto* lang = LanguageManager::Instance();
    lang->SetLanguage(LanguageType::en);
    Node* label = w.engine.SceneRoot().CreateChild("Label");
    // The label stays inactive until its key is set, so the item first becomes active with a key
    // to look up.
    label->SetActive(false);
    auto* text = label->AddComponent<Text>();
    auto* item = label->AddComponent<LanguageItem>();
    item->key = "UI_play";
    label->SetActive(true);
    EXPECT_EQ(text->text, "Play");

    lang->ChangeLanguage(LanguageType::vi);
    EXPECT_EQ(text->text, "Chơi");
    EXPECT_EQ(UserSettingData::Instance()->language, LanguageType::vi);

    label->SetActive(false);
    lang->ChangeLanguage(LanguageType::de);
    EXPECT_EQ(text->text, "Chơi");  // hidden labels are not rewritten
    label->SetActive(true);
    EXPECT_EQ(text->text, "Spielen");

    // The language is German here and the key has no German text, so the key itself comes back.
    EXPECT_EQ(lang->GetString("UI_only_en"), "UI_only_en");
    // 42 lies outside the named languages, and both the lookup and the language name then fall
    // back to English.
    lang->SetLanguage(static_cast<LanguageType>(42));
    EXPECT_EQ(lang->GetString("UI_only_en"), "Only");
    EXPECT_EQ(LanguageConfig::LanguageName(static_cast<LanguageType>(42)), "English");
}

TEST(LanguageManager, ChangingToTheCurrentLanguageFiresAndSavesNothing) {
    FlowWorld w;
    auto* lang = LanguageManager::Instance();
    lang->SetLanguage(LanguageType::fr);
    int fired = 0;
    lang->AddCallbackLanguage("UI_play", [&](const std::string&) { ++fired; });
    EXPECT_EQ(fired, 1);  // told at once
    // Saves queued by the setup are flushed first, so the count taken next can only differ if the
    // repeated change queues one.
    GameDataManager::Instance().FlushPending();
    size_t pending = GameDataManager::Instance().PendingFlushCount();
    lang->ChangeLanguage(LanguageType::fr);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(GameDataManager::Instance().PendingFlushCount(), pending);
}
