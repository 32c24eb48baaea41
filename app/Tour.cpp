#include "Tour.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>

#include "config/BoosterCommodity.h"
#include "config/GlobalsConfigs.h"
#include "config/MapConfigs.h"
#include "config/ScheduleLevel.h"
#include "data/AchievementDatas.h"
#include "flow/GameManager.h"
#include "flow/JoinGameHelper.h"
#include "flow/SceneName.h"
#include "game/LevelRunner.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/CustomerPlacement.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/KitchenTable.h"
#include "kitchen/bot/KitchenBot.h"
#include "kitchen/stations/TrayPlacement.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlTextLayout.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TapTargets.h"
#include "platform/widgets/Text.h"
#include "screens/achievements/AchievementDialog.h"
#include "screens/achievements/AchievementItem.h"
#include "screens/achievements/AchievementUnlockedDialog.h"
#include "screens/rewards/ClaimRewardDialog.h"
#include "screens/wheel/LuckySpinDialog.h"
#include "screens/wheel/LuckySpinReward.h"
#include "services/localization/LanguageManager.h"

namespace pantrova {
namespace {

constexpr float kStep = 1.f / 30.f;

// The first active node below `root` called `name`.
Node* FindNamed(Node& root, const std::string& name) {
    if (!root.ActiveSelf()) return nullptr;
    if (root.Name() == name) return &root;
    for (auto& ch : root.Children())
        if (Node* n = FindNamed(*ch, name)) return n;
    return nullptr;
}

class Tour {
public:
    Tour(Engine& engine, SdlBackend& window, std::string folder, unsigned seed, std::string language)
        : engine_(engine),
          window_(window),
          folder_(std::move(folder)),
          seed_(seed),
          language_(std::move(language)),
          fonts_(*Services::Get().resources) {}

    bool Until(const std::function<bool()>& condition, float maxSeconds, const char* what,
               KitchenBot* bot = nullptr) {
        int frames = static_cast<int>(maxSeconds / kStep);
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            if (bot) bot->Update();
            engine_.Step(kStep);
        }
        if (condition()) return true;
        if (*what) std::fprintf(stderr, "tour: gave up waiting for %s\n", what);
        return false;
    }
    void Wait(float seconds, KitchenBot* bot = nullptr) {
        Until([] { return false; }, seconds, "", bot);
    }
    bool Shot(const char* name) {
        std::string file = (std::filesystem::path(folder_) / name).string();
        bool ok = window_.SaveScreenshot(engine_, file);
        if (ok) std::printf("tour: wrote %s\n", file.c_str());
        for (const auto& misfit : LabelsThatDoNotFit(engine_.WorldRoot(), fonts_)) {
            std::fprintf(stderr, "tour: %s: a label does not fit: %s\n", name, misfit.c_str());
            ++misfits_;
        }
        for (const auto& small : TapTargetsTooSmall(engine_.WorldRoot())) {
            std::fprintf(stderr, "tour: %s: a tap target is smaller than a thumb: %s\n", name, small.c_str());
            ++misfits_;
        }
        return ok;
    }
    bool Tap(const std::string& operation) {
        Node* n = Button::FindActive(engine_.WorldRoot(), operation);
        if (!n) {
            std::fprintf(stderr, "tour: no button for %s\n", operation.c_str());
            return false;
        }
        engine_.TapNode(n);
        return true;
    }
    bool InScene(const char* scene) {
        return engine_.ActiveSceneName() == scene && GameManager::HasInstance() &&
               !GameManager::Instance()->IsLoadingScene();
    }
    bool Playing() {
        return KitchenManager::HasInstance() && KitchenManager::Instance()->State() == GameState::PLAYING;
    }
    int WaitingCustomers() {
        int n = 0;
        if (auto* customers = CustomerManager::Current())
            for (CustomerPlacement* seat : customers->placements)
                if (seat && seat->isWaiting && !seat->foodOrders.empty()) ++n;
        return n;
    }
    int SeatedCustomers() {
        int n = 0;
        if (auto* customers = CustomerManager::Current())
            for (CustomerPlacement* seat : customers->placements)
                if (seat && seat->isWaiting) ++n;
        return n;
    }
    // How many different feelings the waiting customers show.
    int Feelings() {
        std::set<CustomerFeeling> shown;
        if (auto* customers = CustomerManager::Current())
            for (CustomerPlacement* seat : customers->placements)
                if (seat && seat->isWaiting) shown.insert(seat->Feeling());
        return static_cast<int>(shown.size());
    }
    int DishesOnTrays() {
        int n = 0;
        if (KitchenTable* table =
                KitchenManager::HasInstance() ? KitchenManager::Instance()->Table() : nullptr)
            for (Placement* p : table->placements)
                if (dynamic_cast<TrayPlacement*>(p) && p->CurrentFood()) ++n;
        return n;
    }
    bool DialogOpen(const std::string& operation) {
        return Button::FindActive(engine_.WorldRoot(), operation) != nullptr;
    }

    // The button of running level `running` on restaurant `map`'s island of the world map.
    static std::string MapLevel(int map, int running) {
        return "Scene/HomeScene/Map/Content/Island" + std::to_string(map) + "/Panel/Levels/Level" +
               std::to_string(running);
    }
    bool EnterLevel(int running) {
        if (!engine_.InjectTap(MapLevel(5, running))) return false;
        if (!Until([&] { return DialogOpen("OnClickPlay"); }, 3.f, "the play dialog")) return false;
        Wait(0.5f);
        return true;
    }
    bool EnterFirstLevel() { return EnterLevel(1); }
    bool Arrived() {
        auto* join = JoinGameHelper::Instance();
        return InScene(SceneName::HOME) && join && !join->IsCompleteLevel();
    }
    // Plays the open level `running` with the bot until its win dialog, then goes home.
    bool WinLevel(int running) {
        // The second level's play dialog may already stand open, its Play hinted.
        if (!DialogOpen("OnClickPlay") && !EnterLevel(running)) return false;
        if (!Tap("OnClickPlay")) return false;
        if (!Until([&] { return InScene(SceneName::GAME) && Playing(); }, 20.f, "the kitchen")) return false;
        KitchenBot bot(engine_, seed_);
        if (!Until([&] { return DialogOpen("OnClickNext"); }, 600.f, "the win dialog", &bot)) return false;
        Wait(1.5f);
        return Tap("OnClickNext") && Until([&] { return InScene(SceneName::HOME); }, 20.f, "the way home");
    }

    // The world map after the first level's win (its key on the way to the door and landed),
    // the second level won so the door has its keys, the door's dialog, the chest, the next
    // round open, and the world chooser.
    bool WorldMap() {
        if (!Tap("OnClickHome")) return false;
        if (!Until([&] { return Arrived(); }, 20.f, "the way home")) return false;
        Wait(0.8f);
        if (!WinLevel(2)) return false;
        Wait(0.4f);
        if (!Shot("map-key-flight.png")) return false;
        if (!Until([&] { return Arrived(); }, 5.f, "the key at the door")) return false;
        Wait(0.6f);
        if (!Shot("map-after-win.png")) return false;
        if (!engine_.InjectTap(MapLevel(5, 3))) return false;
        if (!Until([&] { return DialogOpen("OnClickButton"); }, 3.f, "the door's dialog")) return false;
        Wait(0.5f);
        if (!Shot("map-door.png") || !Tap("OnClickButton")) return false;
        Wait(0.8f);
        // A round whose chest holds nothing opens without it.
        Node* chest = engine_.FindNode("Scene/HomeScene/Dialogs/ChestRewardDialog");
        if (chest && chest->ActiveInHierarchy()) {
            if (!Shot("map-chest.png") || !Tap("ClickCloseDialog")) return false;
        }
        Wait(1.f);
        if (!Shot("map-round-open.png")) return false;
        // The home menu's world entry, inside its side menu.
        if (!engine_.InjectTap("Scene/HomeScene/HomeMenu/Menu")) return false;
        Wait(0.4f);
        if (!Tap("OnClickWorld")) return false;
        Wait(0.6f);
        if (!Shot("map-worlds.png")) return false;
        // The second world, when the content has one.
        if (!engine_.InjectTap("Scene/HomeScene/Dialogs/ChooseTheWorldDialog/Panel/Items/World2")) {
            Tap("ClickCloseDialog");
            Wait(0.5f);
            return true;
        }
        Wait(1.f);
        return Shot("map-world-2.png");
    }

    // The home shell: the daily reward a first run greets the player with, the home with its top
    // bar, the wheel before, during and after a spin, and the claim dialog of a video reward.
    bool HomeShell() {
        if (!Until([&] { return DialogOpen("OnX2Reward"); }, 5.f, "the daily reward")) return false;
        Wait(1.f);
        if (!Shot("daily.png") || !Tap("OnClaim")) return false;
        Wait(1.5f);
        if (!Shot("daily-claimed.png") || !Tap("ClickCloseDialog")) return false;
        Wait(0.8f);
        if (!Shot("home.png")) return false;
        if (!engine_.InjectTap("Scene/HomeScene/HomeMenu/Left/Wheel")) return false;
        if (!Until([&] { return DialogOpen("ClickSpin"); }, 3.f, "the wheel")) return false;
        Wait(0.6f);
        if (!Shot("wheel.png") || !Tap("ClickSpin")) return false;
        Wait(2.f);
        if (!Shot("wheel-turning.png")) return false;
        auto reward = [&] {
            auto* gm = GameManager::Instance();
            return gm && gm->IsDialog<LuckySpinReward>();
        };
        if (!Until(reward, 6.f, "the wheel's prize")) return false;
        Wait(0.5f);
        if (!Shot("wheel-reward.png")) return false;
        if (!Until([&] { return !reward(); }, 4.f, "the prize dialog to close")) return false;
        Wait(0.3f);
        if (!Tap("ClickCloseDialog")) return false;
        Wait(0.6f);
        // The dialog a watched video opens for coins or diamonds.
        GameManager::Instance()->ShowDialog(ClaimRewardDialog::kPath,
                                            BoosterCommodity{BoosterType::DIAMOND, 2});
        Wait(0.6f);
        if (!Shot("claim-reward.png") || !Tap("OnClaim")) return false;
        Wait(1.5f);
        return true;
    }

    int Run() {
        int status = Shots();
        return status != 0 || misfits_ > 0 ? 1 : 0;
    }

    void Speak() {
        auto* language = LanguageManager::Instance();
        if (language_.empty() || !language) return;
        for (const auto& entry : EnumNames(LanguageType{}))
            if (language_ == entry.name) language->ChangeLanguage(entry.value);
    }

    int Shots() {
        std::filesystem::create_directories(folder_);
        engine_.LoadSceneAsync(SceneName::LOADING);
        if (!Until([&] { return InScene(SceneName::HOME); }, 20.f, "the home scene")) return 1;
        Speak();
        Wait(0.6f);
        if (!HomeShell()) return 1;

        if (!EnterFirstLevel() || !Shot("play-dialog.png")) return 1;
        if (!Tap("OnClickPlay")) return 1;
        if (!Until([&] { return InScene(SceneName::GAME) && Playing(); }, 20.f, "the kitchen")) return 1;
        // The first level's guided step: the steaks highlighted, the rest shaded, the message beside.
        Wait(1.f);
        if (!Shot("tutorial.png")) return 1;
        KitchenBot bot(engine_, seed_);
        Wait(9.f, &bot);  // customers waiting, food on the grill
        if (!Shot("kitchen.png")) return 1;
        if (!Until([&] { return DialogOpen("OnClickNext"); }, 600.f, "the win dialog", &bot)) return 1;
        Wait(1.5f);
        if (!Shot("win.png")) return 1;

        // The same level's next state, left to itself: nobody is served, so it is lost.
        if (!Tap("OnClickNext")) return 1;
        if (!Until([&] { return InScene(SceneName::HOME); }, 20.f, "the way home")) return 1;
        Wait(0.5f);
        // The home screen opens the second level's play dialog by itself, its Play hinted.
        if (!Until([&] { return DialogOpen("OnClickPlay"); }, 3.f, "") && !EnterFirstLevel()) return 1;
        Wait(0.8f);
        if (!Shot("play-dialog-hint.png") || !Tap("OnClickPlay")) return 1;
        if (!Until([&] { return InScene(SceneName::GAME) && Playing(); }, 20.f, "the kitchen")) return 1;
        // Customers left waiting, each further down their patience: their faces differ.
        if (!Until([&] { return Feelings() >= 3 && SeatedCustomers() >= 4; }, 120.f, "") &&
            !Until([&] { return Feelings() >= 3; }, 60.f, "three feelings at once"))
            return 1;
        Wait(0.5f);  // the last order card has popped in
        if (!Shot("moods.png")) return 1;
        auto lost = [&] { return DialogOpen("OnClickRetry"); };
        auto offer = [&] { return DialogOpen("OnClickOk") && !lost(); };
        if (!Until([&] { return lost() || offer(); }, 900.f, "the end of the unplayed level")) return 1;
        if (offer()) {
            Wait(0.5f);
            Tap("ClickCloseDialog");  // give up the second chance
            if (!Until(lost, 10.f, "the loss dialog")) return 1;
        }
        Wait(1.f);
        if (!Shot("lose.png")) return 1;
        if (!Economy()) return 1;
        return WorldMap() && ShootLaterRestaurants() && Store() && Achievements() && Settings() &&
                       Profile() && EveryLanguage()
                   ? 0
                   : 1;
    }

    // A kitchen of every restaurant after the first in the middle of its tenth level, holding what
    // the levels before it opened, entered as its level button does: kitchen-<map>.png.
    bool ShootLaterRestaurants() {
        if (!Until([&] { return InScene(SceneName::HOME); }, 20.f, "the way home")) return false;
        auto globals = MapGlobalConfigs::Instance();
        if (!globals) return false;
        constexpr int kLevel = 10;
        for (size_t i = 1; i < globals->mapconfig.size(); ++i) {
            const MapGlobalConfig& shown = globals->mapconfig[i];
            auto map = MapConfigs::GetMapConfig(1, shown.id);
            const LevelConfig* level = map ? map->levels.GetLevelConfig(shown.id, kLevel, 1) : nullptr;
            if (!level) return false;
            GrantLevelsBefore(*map, level->levelId, 1);
            JoinGameHelper::Instance()->JoinGame(
                map, ScheduleLevel(1, shown.id, kLevel, shown.levelBegin + kLevel - 1, 1), kLevel, {});
            if (!Until([&] { return InScene(SceneName::GAME) && Playing(); }, 20.f, "the kitchen"))
                return false;
            KitchenBot bot(engine_, seed_);
            Wait(8.f, &bot);
            // A busy moment: a customer waits while a dish is being made for them.
            Until([&] { return WaitingCustomers() >= 1 && DishesOnTrays() >= 1; }, 40.f, "", &bot);
            Wait(0.5f, &bot);
            if (!Shot(("kitchen-" + std::to_string(shown.id) + ".png").c_str())) return false;
            JoinGameHelper::Instance()->LeaveGame();
            if (!Until([&] { return InScene(SceneName::HOME); }, 20.f, "the way home")) return false;
        }
        return true;
    }

    // The upgrade grid of the restaurant just played and the detail of its grill; both are
    // closed again, back to the loss dialog.
    bool Economy() {
        if (!Tap("OnClickUpgrade")) return false;
        if (!Until([&] { return DialogOpen("OnClickFood"); }, 3.f, "the upgrade grid")) return false;
        Wait(0.5f);
        if (!Shot("upgrade.png")) return false;
        Node* grill = FindNamed(engine_.WorldRoot(), "Line201");
        if (!grill) return false;
        engine_.TapNode(grill);
        if (!Until([&] { return FindNamed(engine_.WorldRoot(), "UpgradeItemDialog") != nullptr; }, 3.f,
                   "the upgrade detail"))
            return false;
        Wait(0.5f);
        if (!Shot("upgrade-detail.png")) return false;
        return CloseTop() && CloseTop();
    }

    // Closes the top dialog as its close button does, and waits for it to go.
    bool CloseTop() {
        auto* gm = GameManager::Instance();
        BaseDialog* top = gm->TopDialog();
        if (!top) return false;
        gm->OnBackAction();
        return Until([&] { return gm->TopDialog() != top; }, 3.f, "a dialog to close");
    }

    // The store on both its pages, from the home menu.
    bool Store() {
        if (!Tap("OnClickShop")) return false;
        if (!Until([&] { return DialogOpen("OnClickBuy"); }, 3.f, "the store")) return false;
        Wait(0.5f);
        if (!Shot("store-boosters.png")) return false;
        Node* diamonds = FindNamed(engine_.WorldRoot(), "TabDiamonds");
        if (!diamonds) return false;
        engine_.TapNode(diamonds);
        Wait(0.3f);
        return Shot("store-diamonds.png");
    }

    // The side menu with its badges, a notice, and the achievement list after the levels played:
    // its served-customers line must read what the save record counted.
    bool Achievements() {
        auto* gm = GameManager::Instance();
        // The store, and the free-diamond offer its closing brings.
        for (int i = 0; i < 4 && gm->TopDialog(); ++i) {
            if (!CloseTop()) return false;
            Wait(0.6f);
        }
        auto* records = AchievementDatas::Instance();
        if (!records) return false;
        // The tour plays too little to finish a goal by itself; the 3x combo is topped up.
        if (records->GetAchievementsComplete().empty())
            if (AchievementData* combo = records->GetAchievementData(10))
                records->DoAchievemnt(10, combo->total - combo->current);
        auto pending = records->GetAchievementsIsShow();
        GameManager::Instance()->ShowDialog(AchievementUnlockedDialog::kPath, pending);
        Wait(0.8f);
        if (!Shot("achievement-notice.png")) return false;
        while (gm->IsDialog<AchievementUnlockedDialog>()) {
            if (!Tap("OnClickClose")) return false;
            Wait(0.9f);
        }
        if (!engine_.InjectTap("Scene/HomeScene/HomeMenu/Menu")) return false;
        Wait(0.5f);
        if (!Shot("home-side-menu.png")) return false;
        if (!engine_.InjectTap("Scene/HomeScene/HomeMenu/Menu/SideMenu/Achievements")) return false;
        if (!Until([&] { return gm->IsDialog<AchievementDialog>(); }, 3.f, "the achievement list"))
            return false;
        Wait(0.6f);
        if (!Shot("achievements.png")) return false;
        auto* list = dynamic_cast<AchievementDialog*>(gm->TopDialog());
        AchievementData* served = records->GetAchievementData(13);
        AchievementItem* item = list ? list->ItemOf(13) : nullptr;
        if (!served || !item || !item->fill || !item->fill->txtValue) return false;
        std::string expected = served->level >= served->countLevel || served->current >= served->total
                                   ? ""
                                   : std::to_string(served->current) + "/" + std::to_string(served->total);
        if (!expected.empty() && item->fill->txtValue->text != expected) {
            std::fprintf(stderr, "tour: the served-customers line reads %s, the save counted %s\n",
                         item->fill->txtValue->text.c_str(), expected.c_str());
            return false;
        }
        std::printf("tour: served customers %s\n", expected.empty() ? "complete" : expected.c_str());
        return CloseTop();
    }

    // The settings from the side menu, and the language choice.
    bool Settings() {
        if (!engine_.InjectTap("Scene/HomeScene/HomeMenu/Menu")) return false;
        Wait(0.5f);
        if (!Tap("OnClickSetting")) return false;
        Wait(0.6f);
        if (!Shot("settings.png") || !Tap("OnClickLanguage")) return false;
        Wait(0.6f);
        if (!Shot("language.png")) return false;
        return CloseTop() && CloseTop();
    }

    // The profile on both its pages, and the e-mail binding, from the side menu.
    bool Profile() {
        if (!engine_.InjectTap("Scene/HomeScene/HomeMenu/Menu")) return false;
        Wait(0.5f);
        if (!Tap("OnClickProfile")) return false;
        Wait(0.6f);
        if (!Shot("profile-avatars.png")) return false;
        Node* frames = FindNamed(engine_.WorldRoot(), "TabFrame");
        if (!frames) return false;
        engine_.TapNode(frames);
        Wait(0.3f);
        if (!Shot("profile-frames.png") || !CloseTop()) return false;
        if (!Tap("OnClickSubscribe")) return false;
        Wait(0.6f);
        return Shot("subscribe.png") && CloseTop();
    }

    // The home with its top bar in each of the seven languages, chosen in the language dialog;
    // then back to the tour's own.
    bool EveryLanguage() {
        auto* language = LanguageManager::Instance();
        if (!language) return false;
        LanguageType own = language->Language();
        GameManager::Instance()->ShowDialog("GUI/Dialogs/Setting/ChangeLanguageDialog");
        Wait(0.5f);
        for (const auto& entry : EnumNames(LanguageType{})) {
            std::string code(entry.name);
            Node* item = FindNamed(engine_.WorldRoot(), "Language_" + code);
            if (!item) {
                std::fprintf(stderr, "tour: no language item for %s\n", code.c_str());
                return false;
            }
            engine_.TapNode(item);
            Wait(0.2f);
            if (language->Language() != entry.value) {
                std::fprintf(stderr, "tour: the language dialog did not choose %s\n", code.c_str());
                return false;
            }
            auto* top = GameManager::Instance()->TopDialog();
            if (top) top->node().SetActive(false);  // the home alone, as the player sees it after closing
            Wait(0.1f);
            if (!Shot(("home-" + code + ".png").c_str())) return false;
            if (top) top->node().SetActive(true);
        }
        language->ChangeLanguage(own);
        return CloseTop();
    }

private:
    Engine& engine_;
    SdlBackend& window_;
    std::string folder_;
    unsigned seed_;
    std::string language_;
    SdlFonts fonts_;
    int misfits_ = 0;
};

}  // namespace

int RunTour(Engine& engine, SdlBackend& window, const std::string& folder, unsigned seed,
            const std::string& language) {
    return Tour(engine, window, folder, seed, language).Run();
}

}  // namespace pantrova
