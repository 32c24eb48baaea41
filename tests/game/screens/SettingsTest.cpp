/*
 * Checks that the settings dialog changes the running game at once and that the choices survive a
 * restart. Most tests run in two halves: a first DialogWorld taps a switch and hands out its save
 * text, then, after that world is gone, a second one starts from this text and must show the same
 * state. The inner blocks matter for this, because they end the first world before the second is
 * built. What is compared lies beyond the dialog too: home screen labels, recorded audio calls,
 * the kitchen's factor and the engine's accessibility flags.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/GameDataManager.h"
#include "data/GameDefine.h"
#include "data/UserSettingData.h"
#include "flow/GameManager.h"
#include "flow/SceneName.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/bot/KitchenBot.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "screens/settings/ChangeLanguageDialog.h"
#include "screens/settings/SettingDialog.h"
#include "services/localization/LanguageManager.h"
#include "services/sound/SoundManager.h"
#include "support/Buttons.h"
#include "support/DialogWorld.h"

using namespace pantrova;

namespace {

constexpr const char* kIslandTitle = "Scene/HomeScene/Map/Content/Island5/Panel/Title/Label";
constexpr const char* kSettingsLabel = "Scene/HomeScene/HomeMenu/Menu/SideMenu/Settings/Label";

// Flushes first, because changes still pending would be missing from the text in the store. The
// result can be given to another DialogWorld as its starting save.
std::string Saved(test::DialogWorld& w) {
    GameDataManager::Instance().FlushPending();
    return w.store.GetText(GameDefine::USER_DATA);
}

void CloseAll(test::DialogWorld& w) {
    GameManager::Instance()->CloseAllDialog();
    w.engine.StepFrames(30);
}

// Goes the player's way, through the home menu and its settings button. Returns null when that
// button is not found or when the dialog on top is of another type, so callers assert on the
// result before using it.
SettingDialog* OpenSettings(test::DialogWorld& w) {
    CloseAll(w);
    w.engine.InjectTap("Scene/HomeScene/HomeMenu/Menu");
    w.engine.StepFrames(20);
    Node* entry = test::FindButton(w.engine.WorldRoot(), "OnClickSetting");
    if (!entry) return nullptr;
    w.engine.TapNode(entry);
    w.engine.StepFrames(30);
    return dynamic_cast<SettingDialog*>(GameManager::Instance()->TopDialog());
}

// A missing node and a node without a Text both give "", so a wrong path fails the comparison
// instead of crashing.
std::string LabelText(test::DialogWorld& w, const char* path) {
    Node* n = w.engine.FindNode(path);
    auto* text = n ? n->GetComponent<Text>() : nullptr;
    return text ? text->text : "";
}

}  // namespace

TEST(Settings, ShowsTheVersionAndTheShortPlayerId) {
    test::DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    // Set before the dialog is opened, so that its label is filled from this id.
    UserDatas::Instance()->info.id = "0123456789abcdef";
    SettingDialog* settings = OpenSettings(w);
    ASSERT_NE(settings, nullptr);
    std::string version = Services::Get().device ? Services::Get().device->AppVersion() : "";
    EXPECT_NE(settings->txtVersion->text.find(version), std::string::npos);
    // Ten characters are kept: the 16 of "0123456789abcdef" leave "0123456789" after the label and
    // a space.
    EXPECT_EQ(settings->txtUserId->text,
              LanguageManager::Instance()->GetString("UI_setting_use_id") + " 0123456789");
    // Whole characters only: a cut never splits one.
    EXPECT_EQ(SettingDialog::ShortId("ééééééééééé"), "éééééééééé");
    // An id shorter than the limit comes back whole, with no padding.
    EXPECT_EQ(SettingDialog::ShortId("abc"), "abc");
    // Without a page for them the social and store buttons are not shown.
    EXPECT_FALSE(settings->btnContact->ActiveSelf());
    EXPECT_FALSE(settings->btnStorePage->ActiveSelf());
}

TEST(Settings, ChoosingALanguageRelabelsAtOnceAndTheNextStartSpeaksIt) {
    std::string save;
    {
        test::DialogWorld w;
        ASSERT_TRUE(w.reachedHome);
        // Fixes the starting language, so the English expectations below do not depend on the
        // device or on a default.
        LanguageManager::Instance()->ChangeLanguage(LanguageType::en);
        SettingDialog* settings = OpenSettings(w);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->txtLanguage->text, "English");
        w.Tap(settings, "Panel/Language/Choose");
        w.engine.StepFrames(30);
        // The language dialog opens on top of the settings, which stay open beneath it; their
        // label is read again after the choice.
        auto* choice = dynamic_cast<ChangeLanguageDialog*>(GameManager::Instance()->TopDialog());
        ASSERT_NE(choice, nullptr);
        // Fetched before the switch and kept, so the same toggle can later be seen to go off when
        // another language is chosen.
        auto* english = choice->node().Find("Panel/Items/Language_en")->GetComponent<Toggle>();
        EXPECT_TRUE(english->IsOn());

        ASSERT_TRUE(w.Tap(choice, "Panel/Items/Language_vi"));
        w.engine.StepFrames(2);
        EXPECT_EQ(LanguageManager::Instance()->Language(), LanguageType::vi);
        EXPECT_EQ(LabelText(w, kSettingsLabel), "Cài đặt");
        EXPECT_EQ(settings->txtLanguage->text, "Tiếng Việt");
        EXPECT_EQ(LabelText(w, kIslandTitle), LanguageManager::Instance()->GetString("UI_restaurant_5"));
        // The comparison above would also hold if the Vietnamese table returned the English title.
        // This one shows that the text really changed.
        EXPECT_NE(LabelText(w, kIslandTitle), "Steakhouse");
        EXPECT_FALSE(english->IsOn());
        EXPECT_TRUE(choice->node().Find("Panel/Items/Language_vi")->GetComponent<Toggle>()->IsOn());
        // A tap on the chosen one leaves it chosen.
        ASSERT_TRUE(w.Tap(choice, "Panel/Items/Language_vi"));
        w.engine.StepFrames(2);
        EXPECT_TRUE(choice->node().Find("Panel/Items/Language_vi")->GetComponent<Toggle>()->IsOn());
        EXPECT_EQ(LanguageManager::Instance()->Language(), LanguageType::vi);
        // Taken while the first world still exists, since the store is read through it.
        save = Saved(w);
    }
    test::DialogWorld w("watched", save);
    ASSERT_TRUE(w.reachedHome);
    // Nothing in this second world chooses a language, so Vietnamese can only come from the save.
    EXPECT_EQ(LanguageManager::Instance()->Language(), LanguageType::vi);
    EXPECT_EQ(LabelText(w, kSettingsLabel), "Cài đặt");
}

TEST(Settings, SoundOffSilencesTheNextLevelAndStaysOffAfterARestart) {
    std::string save;
    {
        test::DialogWorld w;
        ASSERT_TRUE(w.reachedHome);
        SettingDialog* settings = OpenSettings(w);
        ASSERT_NE(settings, nullptr);
        ASSERT_TRUE(settings->tgSound->IsOn());
        ASSERT_TRUE(w.Tap(settings, "Panel/Sound/Switch"));
        ASSERT_TRUE(w.Tap(settings, "Panel/Music/Switch"));
        w.engine.StepFrames(2);
        // In SoundManager these flags mean silenced: true after switching off, the opposite of the
        // flags in UserSettingData checked below. Mixing up the two would invert the sound.
        EXPECT_TRUE(SoundManager::Instance()->isSound);
        EXPECT_TRUE(SoundManager::Instance()->isMusic);
        EXPECT_FALSE(UserSettingData::Instance()->isSound);  // the settings keep "on" flags
        // The dialogs have to be out of the way before the level on the map is tapped.
        CloseAll(w);

        // The first level, entered from the map and played a while with the bot.
        w.audio.ClearCalls();
        ASSERT_TRUE(w.engine.InjectTap("Scene/HomeScene/Map/Content/Island5/Panel/Levels/Level1"));
        ASSERT_TRUE(
            w.engine.StepUntil([&] { return test::FindButton(w.engine.WorldRoot(), "OnClickPlay"); }, 200));
        w.engine.StepFrames(20);
        w.engine.TapNode(test::FindButton(w.engine.WorldRoot(), "OnClickPlay"));
        ASSERT_TRUE(w.ReachScene(SceneName::GAME));
        // HasInstance is asked first, so Instance is reached only once there is a kitchen manager.
        // The wait ends at the PLAYING state or fails after 600 frames.
        ASSERT_TRUE(w.engine.StepUntil(
            [] {
                return KitchenManager::HasInstance() &&
                       KitchenManager::Instance()->State() == GameState::PLAYING;
            },
            600));
        KitchenBot bot(w.engine, 3);
        // 60 * 20 = 1200 steps of 1/60 second make 20 seconds of play, with the bot acting before
        // each step.
        for (int i = 0; i < 60 * 20; ++i) {
            bot.Update();
            w.engine.Step(1.f / 60.f);
        }
        std::map<int, bool> muted;
        int loops = 0;
        // Effects and loops are judged differently: with the sound off an effect must not be
        // played at all, while a loop may start if it is muted.
        for (const auto& call : w.audio.Calls()) {
            EXPECT_NE(call.op, "PlayEffect") << call.path << " was heard";
            if (call.op == "PlayLoop") ++loops;
            if (call.op == "SetPlayerMuted") muted[call.playerId] = call.flag;
        }
        // A loop (the music, a cooker) may start, but muted from its start.
        const auto& calls = w.audio.Calls();
        // The mute has to be the very next recorded call, with nothing in between. A PlayLoop at
        // the end of the record has no call after it and fails the bounds check, which also keeps
        // i + 1 inside the list.
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i].op == "PlayLoop") {
                ASSERT_LT(i + 1, calls.size());
                EXPECT_EQ(calls[i + 1].op, "SetPlayerMuted") << calls[i].path;
                EXPECT_TRUE(calls[i + 1].flag) << calls[i].path;
            }
        // With no loop started, the checks above would pass without having looked at anything.
        EXPECT_GT(loops, 0);
        save = Saved(w);
    }
    test::DialogWorld w("watched", save);
    ASSERT_TRUE(w.reachedHome);
    // Read before the settings dialog is opened, so it is the start of the game that restores the
    // flags, not the dialog.
    EXPECT_TRUE(SoundManager::Instance()->isSound);
    EXPECT_TRUE(SoundManager::Instance()->isMusic);
    SettingDialog* settings = OpenSettings(w);
    ASSERT_NE(settings, nullptr);
    // The switches show the player's view, off, while the flags just checked are true.
    EXPECT_FALSE(settings->tgSound->IsOn());
    EXPECT_FALSE(settings->tgMusic->IsOn());
    // And on again: the next button is heard.
    ASSERT_TRUE(w.Tap(settings, "Panel/Sound/Switch"));
    w.engine.StepFrames(2);
    // Drops the calls recorded so far, including those from tapping the switch, so that only the
    // click played next can count as heard.
    w.audio.ClearCalls();
    SoundManager::Instance()->PlayButtonClick();
    bool heard = false;
    for (const auto& call : w.audio.Calls()) heard |= call.op == "PlayEffect";
    EXPECT_TRUE(heard);
}

TEST(Settings, TheRelaxedKitchenSwitchActsAtOnceAndIsKept) {
    std::string save;
    {
        test::DialogWorld w;
        ASSERT_TRUE(w.reachedHome);
        SettingDialog* settings = OpenSettings(w);
        ASSERT_NE(settings, nullptr);
        ASSERT_FALSE(settings->tgRelaxed->IsOn());
        // While the switch is off the factor is 1, whatever value is passed in; once it is on, the
        // passed value itself comes back, as checked after the tap.
        EXPECT_EQ(KitchenManager::RelaxedFactor(KitchenManager::kRelaxedPatience), 1.f);
        ASSERT_TRUE(w.Tap(settings, "Panel/Relaxed/Switch"));
        w.engine.StepFrames(2);
        EXPECT_TRUE(UserSettingData::Instance()->relaxedKitchen);
        EXPECT_EQ(KitchenManager::RelaxedFactor(KitchenManager::kRelaxedPatience),
                  KitchenManager::kRelaxedPatience);
        save = Saved(w);
    }
    test::DialogWorld w("kept", save);
    ASSERT_TRUE(w.reachedHome);
    // Checked before the dialog is opened, so the value comes from the save and not from a widget.
    EXPECT_TRUE(UserSettingData::Instance()->relaxedKitchen);
    SettingDialog* settings = OpenSettings(w);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->tgRelaxed->IsOn());
}

// Each screen switch reaches the engine on the tap (the home behind the dialog changes at
// once), is kept in the save, and is in force again at the next start before anything shows.
TEST(Settings, TheScreenSwitchesActAtOnceAndAreKept) {
    // Ties a row of the dialog to two flags through member pointers: setting is the one kept in
    // the user's settings, shown the one the engine works with. A further switch needs only
    // another line in the table, provided its node is Panel/<row>/Switch.
    struct Case {
        const char* row;
        bool UserSettingData::*setting;
        bool Accessibility::*shown;
    };
    const Case cases[] = {
        {"LeftHanded", &UserSettingData::leftHanded, &Accessibility::leftHanded},
        {"LargerText", &UserSettingData::largerText, &Accessibility::largerText},
        {"ReducedMotion", &UserSettingData::reducedMotion, &Accessibility::reducedMotion},
    };
    // Each switch gets its own pair of worlds, the first without a save from the round before, so
    // an earlier switch cannot be on here.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        std::string save;
        {
            test::DialogWorld w;
            ASSERT_TRUE(w.reachedHome);
            SettingDialog* settings = OpenSettings(w);
            ASSERT_NE(settings, nullptr);
            EXPECT_FALSE(w.engine.Access().*c.shown);
            ASSERT_TRUE(w.Tap(settings, std::string("Panel/") + c.row + "/Switch"));
            // A single frame has to be enough, both for the stored setting and for the engine's
            // flag.
            w.engine.StepFrames(1);
            EXPECT_TRUE(UserSettingData::Instance()->*c.setting);
            EXPECT_TRUE(w.engine.Access().*c.shown);
            save = Saved(w);
        }
        test::DialogWorld w("kept", save);
        ASSERT_TRUE(w.reachedHome);
        EXPECT_TRUE(w.engine.Access().*c.shown);
        // Only the switch that was tapped.
        int on = 0;
        // Goes over the whole table, the tapped switch included. A total of 1, together with the
        // check above, means that the other two stayed off.
        for (const Case& other : cases) on += w.engine.Access().*other.shown ? 1 : 0;
        EXPECT_EQ(on, 1);
        SettingDialog* settings = OpenSettings(w);
        ASSERT_NE(settings, nullptr);
        // Found by its path, because the loop knows the row only by name and not by a field of the
        // dialog.
        Node* toggle = settings->node().Find(std::string("Panel/") + c.row + "/Switch");
        ASSERT_NE(toggle, nullptr);
        EXPECT_TRUE(toggle->GetComponent<Toggle>()->IsOn());
    }
}
