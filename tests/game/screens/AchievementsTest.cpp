/*
 * Plays the achievements through the running game: counting progress, the notices at home, the
 * list dialog with its take button, the badges and the save. Progress goes in through the
 * AchievementDatas singleton, and the results are read from the widgets, the balances and the
 * stored save text. Where a restart matters, one world produces a save string and is destroyed
 * before a second world starts from it. Screens follow a change only after some frames, so each
 * check comes after stepping the engine.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "config/AchievementConfigs.h"
#include "config/LanguageConfigs.h"
#include "data/AchievementDatas.h"
#include "data/GameDataManager.h"
#include "data/GameDefine.h"
#include "flow/GameManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "screens/achievements/AchievementButton.h"
#include "screens/achievements/AchievementDialog.h"
#include "screens/achievements/AchievementItem.h"
#include "screens/achievements/AchievementUnlockedDialog.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/home/ButtonNoti.h"
#include "services/localization/LanguageManager.h"
#include "support/DialogWorld.h"

using namespace pantrova;

namespace {

constexpr const char* kSideMenu = "Scene/HomeScene/HomeMenu/Menu";
constexpr const char* kAchievementEntry = "Scene/HomeScene/HomeMenu/Menu/SideMenu/Achievements";

// Refers to live data of the running world: the id must exist there, and the reference must not be
// kept past that world's end.
AchievementData& Record(int id) {
    return *AchievementDatas::Instance()->GetAchievementData(id);
}

std::string Saved(test::DialogWorld& w) {
    // Changes may still wait in the manager, so they are flushed first; the text would otherwise
    // lack the latest ones.
    GameDataManager::Instance().FlushPending();
    return w.store.GetText(GameDefine::USER_DATA);
}

// A save whose served-customers (13) and 3x-combo (10) achievements reached their first target.
std::string SaveWithTwoFinished() {
    test::DialogWorld w;
    auto* records = AchievementDatas::Instance();
    records->DoAchievemnt(13, Record(13).total);
    // Goes 2 past the target while 13 lands on it exactly, so both ways of finishing are covered.
    // The total is read from the record, which keeps the test independent of the configured
    // targets.
    records->DoAchievemnt(10, Record(10).total + 2);
    return Saved(w);
}

// Looks the title up in the current language, so the tests compare with what the player sees and
// hold no fixed text.
std::string Title(int id) {
    auto configs = GameDataManager::Instance().Content().Achievements();
    return LanguageManager::Instance()->GetString(configs->GetConfig(id)->title);
}

// Gives null both when the dialog was never made and when it exists but is hidden.
AchievementUnlockedDialog* Notices(test::DialogWorld& w) {
    Node* n = w.engine.FindNode("Scene/HomeScene/Dialogs/AchievementUnlockedDialog");
    return n && n->ActiveInHierarchy() ? n->GetComponent<AchievementUnlockedDialog>() : nullptr;
}

// Every missing link yields an empty text, so a lost notice fails the comparison and does not
// crash the test.
std::string NoticeTitle(AchievementUnlockedDialog* d) {
    return d && d->Current() && d->Current()->txtTitle ? d->Current()->txtTitle->text : "";
}

}  // namespace

TEST(Achievements, TwoFinishedShowTheirNoticesInTurnAndATakeCreditsOnceAndStartsTheNextLevel) {
    // The world that makes this save is gone before `w` starts, so the two never share the
    // singletons.
    std::string save = SaveWithTwoFinished();
    test::DialogWorld w("watched", save);
    ASSERT_TRUE(w.reachedHome);
    w.engine.StepFrames(60);

    AchievementUnlockedDialog* notices = Notices(w);
    ASSERT_NE(notices, nullptr);
    EXPECT_EQ(NoticeTitle(notices), Title(13));
    // Remaining leaves out the notice on screen: two finished give 1 here and 0 once the second is
    // up.
    EXPECT_EQ(notices->Remaining(), 1u);
    // Seen once: the next visit home shows them no more.
    EXPECT_FALSE(Record(13).isShow);
    // Cleared for 10 as well, although its notice is still waiting behind the first.
    EXPECT_FALSE(Record(10).isShow);
    Node* notice = notices->Current()->GetNode();
    // By now the notice has slid to its resting place, so the tap below meets the close button
    // where it stays.
    EXPECT_NEAR(notice->localPosition.y, notices->tranEnd->localPosition.y, 0.5f);

    w.engine.TapNode(notice->Find("Close"));
    w.engine.StepFrames(60);
    EXPECT_EQ(NoticeTitle(notices), Title(10));
    EXPECT_EQ(notices->Remaining(), 0u);
    w.engine.TapNode(notices->Current()->node().Find("Close"));
    w.engine.StepFrames(60);
    EXPECT_FALSE(GameManager::Instance()->IsDialog<AchievementUnlockedDialog>());

    // The list from the home menu's entry, on the first achievement that can be taken.
    GameManager::Instance()->CloseAllDialog();
    w.engine.StepFrames(30);
    ASSERT_TRUE(w.engine.InjectTap(kAchievementEntry));
    w.engine.StepFrames(40);
    auto* list = dynamic_cast<AchievementDialog*>(GameManager::Instance()->TopDialog());
    ASSERT_NE(list, nullptr);
    AchievementItem* served = list->ItemOf(13);
    ASSERT_NE(served, nullptr);
    Node* take = served->node().Find("Progress/Take");
    ASSERT_TRUE(take && take->ActiveInHierarchy());

    // Balances and rewards are read before the tap, because the take moves the record on to its
    // next level.
    int64_t coins = w.Balance(BoosterType::COIN), diamonds = w.Balance(BoosterType::DIAMOND);
    std::vector<BoosterCommodity> rewards = Record(13).rewards;
    w.engine.TapNode(take);
    w.engine.TapNode(take);  // a second tap while the cup turns takes nothing more
    w.engine.StepFrames(60);
    int64_t coinReward = 0, diamondReward = 0;
    // Whatever is not coins is added to the diamonds, so this sum holds as long as 13 rewards only
    // those two.
    for (auto& r : rewards) (r.type == BoosterType::COIN ? coinReward : diamondReward) += r.value;
    EXPECT_GT(coinReward, 0);
    EXPECT_EQ(w.Balance(BoosterType::COIN), coins + coinReward);
    EXPECT_EQ(w.Balance(BoosterType::DIAMOND), diamonds + diamondReward);
    EXPECT_EQ(Record(13).level, 1);
    // The count starts again from 0 for the new level; 13 had reached its target exactly, so there
    // was no surplus.
    EXPECT_EQ(Record(13).current, 0);
    EXPECT_FALSE(Record(13).isComplete);
    EXPECT_FALSE(take->ActiveInHierarchy());
    EXPECT_TRUE(served->stars[0]->ActiveSelf());
    // One level is taken, so the first star is lit and the cup uses the picture at index 1.
    EXPECT_EQ(served->cup->picture, served->cupSprites[1]);
    // The total is read again here, since it now belongs to the next level.
    EXPECT_EQ(served->fill->txtValue->text, "0/" + std::to_string(Record(13).total));

    // The save holds the taken level; nothing more is credited by asking again.
    auto stored = nlohmann::json::parse(Saved(w));
    bool found = false;
    for (auto& a : stored["achievementDatas"]["achievements"])
        if (a["id"] == 13) {
            found = true;
            EXPECT_EQ(a["level"], 1);
            EXPECT_EQ(a["current"], 0);
            EXPECT_EQ(a["isComplete"], false);
        }
    EXPECT_TRUE(found);
    // Null because the record is no longer complete; the balance check after it shows that asking
    // had no side effect.
    EXPECT_EQ(AchievementDatas::Instance()->TakeRewardAchievemt(13), nullptr);
    EXPECT_EQ(w.Balance(BoosterType::COIN), coins + coinReward);

    // After the take the list moves on to the next one to take (3x combo, further down).
    Node* content = list->rectContent;
    EXPECT_LT(content->localPosition.y, -1.f);
    auto* view = list->scroll;
    AchievementItem* combo = list->ItemOf(10);
    // A node's position is its centre and y grows downwards, so taking off half the height gives
    // the top edge. A centre at 300 with height 100 spans 250 to 350. The two checks below ask
    // that the whole item lies inside the view.
    float top = combo->node().WorldPosition().y - combo->node().size.y * 0.5f;
    float viewTop = view->node().WorldPosition().y - view->node().size.y * 0.5f;
    EXPECT_GE(top, viewTop);
    EXPECT_LE(top + combo->node().size.y, viewTop + view->node().size.y);
}

TEST(Achievements, TheListOpensAtTheTopWhenNothingIsFinished) {
    test::DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    auto* list = w.Show<AchievementDialog>(AchievementDialog::kPath);
    ASSERT_NE(list, nullptr);
    auto configs = GameDataManager::Instance().Content().Achievements();
    // dicItems pairs each id with its item and has to keep the order of the configs, which the
    // loop checks one by one.
    ASSERT_EQ(list->dicItems.size(), configs->configs.size());
    for (size_t i = 0; i < configs->configs.size(); ++i)
        EXPECT_EQ(list->dicItems[i].first, configs->configs[i].id);
    EXPECT_NEAR(list->rectContent->localPosition.y, 0.f, 0.5f);
    // Reopening refreshes the items in place.
    AchievementDatas::Instance()->DoAchievemnt(13, 3);
    list->OnCloseDialog();
    w.engine.StepFrames(30);
    // The same dialog object has to come back, and the unchanged item count shows that no second
    // set was added.
    ASSERT_EQ(w.Show<AchievementDialog>(AchievementDialog::kPath), list);
    EXPECT_EQ(list->dicItems.size(), configs->configs.size());
    EXPECT_EQ(list->ItemOf(13)->fill->txtValue->text, "3/" + std::to_string(Record(13).total));
}

TEST(Achievements, OnlyARewardToTakeLightsTheHomeButtonAndTheSideMenu) {
    test::DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    GameManager::Instance()->CloseAllDialog();
    w.engine.StepFrames(30);
    Node* entry = w.engine.FindNode(kAchievementEntry);
    ASSERT_NE(entry, nullptr);
    auto* button = entry->GetComponent<AchievementButton>();
    auto* menu = w.engine.FindNode(kSideMenu)->GetComponent<MenuButton>();
    ASSERT_TRUE(button && menu);
    EXPECT_TRUE(entry->ActiveSelf());
    EXPECT_FALSE(button->onNoti);

    // Every level taken: full, with its complete flag left on by further counting.
    AchievementData& served = Record(13);
    // With level equal to countLevel there is no further level to take, so the flags set below
    // must not light anything.
    served.level = served.countLevel;
    served.isComplete = true;
    served.isShow = true;
    AchievementDatas::Instance()->DoAchievemnt(13, 1000000);
    w.engine.StepFrames(2);
    EXPECT_FALSE(button->onNoti);
    EXPECT_FALSE(menu->onNoti);

    auto* list = w.Show<AchievementDialog>(AchievementDialog::kPath);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ItemOf(13)->fill->txtValue->text, LanguageManager::Instance()->GetString("UI_ach_full"));
    // Asks for the button's own flag, so it has to be switched off itself and not merely sit under
    // a hidden parent.
    EXPECT_FALSE(list->ItemOf(13)->node().Find("Progress/Take")->ActiveSelf());
    list->OnCloseDialog();
    w.engine.StepFrames(30);

    // One achievement now really has a reward waiting. The side menu lights along with the button
    // because the button sits inside it.
    AchievementDatas::Instance()->DoAchievemnt(10, Record(10).total);
    w.engine.StepFrames(2);
    EXPECT_TRUE(button->onNoti);
    EXPECT_TRUE(button->panelNotification->ActiveSelf());
    EXPECT_TRUE(menu->onNoti);
}

TEST(Achievements, OneAddedToTheContentAfterThePlayerWasMadeCountsFromTheNextStart) {
    std::string save;
    {
        test::DialogWorld w;
        ASSERT_TRUE(w.reachedHome);
        auto json = nlohmann::json::parse(Saved(w));
        auto& list = json["achievementDatas"]["achievements"];
        for (auto it = list.begin(); it != list.end(); ++it)
            if ((*it)["id"] == 13) {
                list.erase(it);
                // Erasing makes the iterator unusable, so the loop must stop here; one record per
                // id is expected.
                break;
            }
        save = json.dump();
    }
    test::DialogWorld w("watched", save);
    ASSERT_TRUE(w.reachedHome);
    AchievementData* served = AchievementDatas::Instance()->GetAchievementData(13);
    ASSERT_NE(served, nullptr);
    EXPECT_EQ(served->level, 0);
    // A target above 0 shows that the new record was filled from the content and is not just an
    // empty entry.
    EXPECT_GT(served->total, 0);
    AchievementDatas::Instance()->DoAchievemnt(13, 1);
    EXPECT_EQ(served->current, 1);
    EXPECT_NE(Saved(w).find("\"id\":13"), std::string::npos);
}

TEST(Achievements, EveryTargetReadsAsAWholeSentenceInEveryLanguage) {
    test::DialogWorld w;
    ASSERT_TRUE(w.reachedHome);
    auto configs = GameDataManager::Instance().Content().Achievements();
    auto* language = LanguageManager::Instance();
    // The language manager outlives this loop, so the old language is put back at the end. Only
    // EXPECT checks lie between, so a failing sentence cannot skip that.
    const LanguageType before = language->Language();
    for (const auto& name : EnumNames(LanguageType{})) {
        language->SetLanguage(name.value);
        for (const AchievementConfig& config : configs->configs) {
            for (int64_t target : config.targets) {
                SCOPED_TRACE(std::string(name.name) + " " + config.desc + " " + std::to_string(target));
                std::string text = AchievementItem::Description(config.desc, target);
                // A leftover placeholder would mean that the number was never put in, and a text
                // equal to its key that no sentence was found.
                EXPECT_EQ(text.find("%s"), std::string::npos);
                EXPECT_NE(text, config.desc);
                // One is said in words ("once"), a larger target by its number.
                if (target == 1)
                    EXPECT_EQ(text.find('1'), std::string::npos);
                else
                    EXPECT_NE(text.find(DialogCommon::Amount(target)), std::string::npos);
            }
        }
    }
    language->SetLanguage(before);
}
