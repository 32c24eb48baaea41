#include "Tour.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "GreyPicture.h"

#include "config/BoosterCommodity.h"
#include "config/GlobalsConfigs.h"
#include "config/MapConfigs.h"
#include "config/RoundMapConfigs.h"
#include "config/ScheduleLevel.h"
#include "data/AchievementDatas.h"
#include "data/LevelDatas.h"
#include "data/UserDatas.h"
#include "data/UserProfile.h"
#include "flow/GameManager.h"
#include "flow/JoinGameHelper.h"
#include "flow/SceneName.h"
#include "game/LevelRunner.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/CustomerOrder.h"
#include "kitchen/CustomerPlacement.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/KitchenTable.h"
#include "kitchen/RecipeHint.h"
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
#include "screens/map/IslandView.h"
#include "screens/map/LevelItem.h"
#include "screens/map/MapDialogs.h"
#include "screens/map/MapViews.h"
#include "screens/map/UnlockMapIslandButton.h"
#include "screens/rewards/ClaimRewardDialog.h"
#include "screens/settings/SettingDialog.h"
#include "screens/store/WantMoreDiamondDialog.h"
#include "screens/upgrade/NotEnoughCoinsDialog.h"
#include "screens/upgrade/UpgradeItem.h"
#include "screens/wheel/LuckySpinDialog.h"
#include "screens/wheel/LuckySpinReward.h"
#include "services/localization/LanguageManager.h"

namespace pantrova {
namespace {

constexpr float kStep = 1.f / 30.f;
// Grey levels two pictures may differ by and still count as the same (scaling and edges).
constexpr int kGreyTolerance = 24;

// The first active node below `root` called `name`.
Node* FindNamed(Node& root, const std::string& name) {
    if (!root.ActiveSelf()) return nullptr;
    if (root.Name() == name) return &root;
    for (auto& ch : root.Children())
        if (Node* n = FindNamed(*ch, name)) return n;
    return nullptr;
}

// The first active behaviour T below `root` that `wanted` accepts.
template <class T>
T* FindBehaviour(Node& root, const std::function<bool(T&)>& wanted) {
    std::vector<T*> all;
    root.GetComponentsInChildren<T>(all);
    for (T* t : all)
        if (t->GetNode()->ActiveInHierarchy() && wanted(*t)) return t;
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
          fonts_(*Services::Get().resources) {
        // Whole lines: the tour's own lines and the log's, on one file, never cut into each other.
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        // Every dialog the tour opens is recorded on its first load of a scene, so the test can
        // tell a dialog the game can open but the tour never visits.
        GameManager::SetDialogTemplateLoader([this](const std::string& path) {
            auto tree = GameManager::LoadPrefab(path);
            if (tree) dialogs_.insert(path);
            return tree;
        });
        logSink_ = Log::AddSink([this](LogLevel, const std::string& line) {
            if (line.find("CAN NOT LOAD DATA BY PATH") != std::string::npos) ++missingPaths_;
        });
        // A tour in a window of another shape (--window) lays its screens out for it.
        window_.FollowWindow(engine_);
    }
    ~Tour() {
        GameManager::SetDialogTemplateLoader(nullptr);
        Log::RemoveSink(logSink_);
    }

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
        if (auto* gm = GameManager::Instance(); ok && gm)
            if (BaseDialog* top = gm->TopDialog())
                for (const auto& [path, dialog] : gm->tempDialog)
                    if (dialog.Get() == top) shotOf_.emplace(path, name);
        for (const auto& misfit : LabelsThatDoNotFit(engine_.WorldRoot(), fonts_)) {
            std::fprintf(stderr, "tour: %s: a label does not fit: %s\n", name, misfit.c_str());
            ++misfits_;
        }
        for (const auto& pair : LabelsThatTouch(engine_.WorldRoot(), fonts_)) {
            std::fprintf(stderr, "tour: %s: labels touch: %s\n", name, pair.c_str());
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
        // The top bar's energy plus, and the rank button's board.
        if (!Tap("OnClickAddFlash")) return false;
        Wait(0.6f);
        if (!Shot("more-energy.png") || !CloseTop()) return false;
        Wait(0.4f);
        if (!engine_.InjectTap("Scene/HomeScene/HomeMenu/Right/Rank")) return false;
        if (!Until([&] { return GameManager::Instance()->TopDialog() != nullptr; }, 3.f, "the board"))
            return false;
        Wait(0.6f);
        if (!Shot("leaderboard.png") || !CloseTop()) return false;
        Wait(0.4f);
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
        bool dialogs = DialogsShown();
        return status != 0 || misfits_ > 0 || !dialogs ? 1 : 0;
    }

    // Each dialog the tour opened, with the picture that shows it on top, one line each and
    // in the folder's index; false when one has no picture or a path had no content.
    bool DialogsShown() {
        bool ok = missingPaths_ == 0;
        if (!ok) std::fprintf(stderr, "tour: %d dialog paths had no content\n", missingPaths_);
        std::ofstream index(std::filesystem::path(folder_) / "dialogs.md");
        index << "# Dialogs in the tour\n\nEach dialog the game opens, and the picture that shows it.\n\n"
              << "| Dialog | Picture |\n|---|---|\n";
        for (const auto& path : dialogs_) {
            auto shot = shotOf_.find(path);
            if (shot == shotOf_.end()) {
                std::fprintf(stderr, "tour: dialog %s was opened but is in no picture\n", path.c_str());
                ok = false;
                continue;
            }
            std::printf("tour: dialog %s in %s\n", path.c_str(), shot->second.c_str());
            index << "| " << path << " | [" << shot->second << "](" << shot->second << ") |\n";
        }
        return ok;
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
        if (!Shot("moods.png") || !MoodsInGrey()) return 1;
        auto lost = [&] { return DialogOpen("OnClickRetry"); };
        auto offer = [&] { return DialogOpen("OnClickOk") && !lost(); };
        if (!Until([&] { return lost() || offer(); }, 900.f, "the end of the unplayed level")) return 1;
        if (offer()) {
            Wait(0.5f);
            if (!Shot("more-customers.png")) return 1;
            Tap("ClickCloseDialog");  // give up the second chance
            if (!Until(lost, 10.f, "the loss dialog")) return 1;
        }
        Wait(1.f);
        if (!Shot("lose.png")) return 1;
        if (!Economy()) return 1;
        return WorldMap() && ShootLaterRestaurants() && KitchenDialogs() && Store() && Achievements() &&
                       Settings() && Profile() && AccessibilityShots() && EveryLanguage() &&
                       RestaurantDone() && OtherShapes()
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
            // The first of them also shows a dish new to the player on its recipe card.
            if (!ShootKitchen(shown, *level, ("kitchen-" + std::to_string(shown.id) + ".png").c_str(),
                              i == 1 ? "recipe.png" : nullptr))
                return false;
        }
        return true;
    }

    // Enters `level` of restaurant `shown` as its level button does, holding what the levels
    // before it opened, and waits for play.
    bool Join(const MapGlobalConfig& shown, const LevelConfig& level) {
        auto map = MapConfigs::GetMapConfig(1, shown.id);
        auto address = LevelAddress::Parse(level.levelId);
        if (!map || !address) return false;
        GrantLevelsBefore(*map, level.levelId, 1);
        JoinGameHelper::Instance()->JoinGame(
            map,
            ScheduleLevel(1, shown.id, address->level, shown.levelBegin + address->level - 1, address->state),
            address->level, {});
        return Until([&] { return InScene(SceneName::GAME) && Playing(); }, 20.f, "the kitchen");
    }
    // The first level of the first restaurant that `wanted` accepts.
    const LevelConfig* FirstLevel(const std::function<bool(const LevelConfig&)>& wanted) {
        auto globals = MapGlobalConfigs::Instance();
        auto map = globals && !globals->mapconfig.empty()
                       ? MapConfigs::GetMapConfig(1, globals->mapconfig.front().id)
                       : nullptr;
        if (map)
            for (const LevelConfig& level : map->levels.levels)
                if (wanted(level)) return &level;
        std::fprintf(stderr, "tour: the first restaurant has no level to show this on\n");
        return nullptr;
    }
    bool LoseAndGoHome() {
        auto lost = [&] { return DialogOpen("OnClickRetry"); };
        if (!Until(lost, 10.f, "the loss dialog")) return false;
        Wait(0.6f);
        return Tap("OnClickHome") && Until([&] { return Arrived(); }, 20.f, "the way home");
    }

    // The kitchen's other dialogs: the pause and the question before leaving, the second chance
    // a level that lets no customer walk out offers at the first walk-out, and a timed level's
    // offer of more time.
    bool KitchenDialogs() {
        const MapGlobalConfig& first = MapGlobalConfigs::Instance()->mapconfig.front();
        const LevelConfig* strict =
            FirstLevel([](const LevelConfig& l) { return l.levelFailType == LevelFailType::NO_LEAVE; });
        if (!strict || !Join(first, *strict)) return false;
        Wait(1.f);
        if (!Tap("ClickPause")) return false;
        Wait(0.6f);
        if (!Shot("pause.png") || !Tap("OnClickExit")) return false;
        Wait(0.6f);
        if (!Shot("exit-level.png") || !Tap("ClickCloseDialog")) return false;
        if (!Until([&] { return Playing(); }, 3.f, "play to go on")) return false;
        if (!Until([&] { return DialogOpen("ClickBuyContinue"); }, 300.f, "a customer walking out"))
            return false;
        Wait(0.6f);
        if (!Shot("fail-mission.png") || !Tap("ClickCloseDialog") || !LoseAndGoHome()) return false;

        const LevelConfig* timed = FirstLevel([](const LevelConfig& l) { return l.IsTimed(); });
        if (!timed || !Join(first, *timed)) return false;
        auto offer = [&] { return DialogOpen("OnClickOk") && !DialogOpen("OnClickRetry"); };
        if (!Until(offer, timed->timeout + 60.f, "the offer of more time")) return false;
        Wait(0.6f);
        return Shot("more-time.png") && Tap("ClickCloseDialog") && LoseAndGoHome();
    }

    // `level` of restaurant `shown`, entered as its level button does: shot at a busy moment,
    // then left for home. With `recipe`, the recipe card of the first dish ordered is shot on the
    // way, once it has popped in.
    bool ShootKitchen(const MapGlobalConfig& shown, const LevelConfig& level, const char* file,
                      const char* recipe = nullptr) {
        if (!Join(shown, level)) return false;
        KitchenBot bot(engine_, seed_);
        constexpr float kBusySeconds = 8.f;
        // The shot on the way takes no frames of the wait, so the kitchen shot stays as it was.
        int waited = 0;
        if (recipe) {
            auto popped = [&] {
                auto* hint = RecipeHint::Current();
                if (hint && hint->Showing() && hint->panel->localScale == Vec2{1.f, 1.f}) return true;
                ++waited;
                return false;
            };
            if (!Until(popped, kBusySeconds, "a recipe card", &bot) || !Shot(recipe)) return false;
        }
        Wait((static_cast<int>(kBusySeconds / kStep) - waited + 0.5f) * kStep, &bot);
        // A busy moment: a customer waits while a dish is being made for them.
        Until([&] { return WaitingCustomers() >= 1 && DishesOnTrays() >= 1; }, 40.f, "", &bot);
        Wait(0.5f, &bot);
        if (!Shot(file)) return false;
        JoinGameHelper::Instance()->LeaveGame();
        return Until([&] { return InScene(SceneName::HOME); }, 20.f, "the way home");
    }

    // The home screen and a kitchen mid-level on a tall phone (9:21) and on a tablet (3:4):
    // home-9x21.png, kitchen-9x21.png, home-3x4.png, kitchen-3x4.png. Last, so the pictures
    // before them stay as they were.
    bool OtherShapes() {
        const LevelConfig* third = FirstLevel([](const LevelConfig& l) {
            auto address = LevelAddress::Parse(l.levelId);
            return address && address->level == 3 && address->state == 1;
        });
        if (!third) return false;
        const MapGlobalConfig& first = MapGlobalConfigs::Instance()->mapconfig.front();
        struct Shape {
            const char* name;
            int width, height;
        };
        for (const Shape& shape : {Shape{"9x21", 720, 1680}, Shape{"3x4", 960, 1280}}) {
            window_.Resize(engine_, shape.width, shape.height);
            Wait(2.5f);  // the last rewards have landed
            std::string name = shape.name;
            if (!Shot(("home-" + name + ".png").c_str())) return false;
            if (!ShootKitchen(first, *third, ("kitchen-" + name + ".png").c_str())) return false;
        }
        window_.Resize(engine_, static_cast<int>(Engine::kDesignSize.x),
                       static_cast<int>(Engine::kDesignSize.y));
        Wait(0.1f);
        return true;
    }

    bool OpenSettings() {
        if (!engine_.InjectTap("Scene/HomeScene/HomeMenu/Menu")) return false;
        Wait(0.5f);
        if (!Tap("OnClickSetting")) return false;
        Wait(0.6f);
        return true;
    }
    // Flips an accessibility switch of the open settings as a tap does.
    bool TapSwitch(const std::string& row) {
        auto* settings = dynamic_cast<SettingDialog*>(GameManager::Instance()->TopDialog());
        Node* toggle = settings ? settings->node().Find("Panel/" + row + "/Switch") : nullptr;
        if (!toggle) {
            std::fprintf(stderr, "tour: no settings switch %s\n", row.c_str());
            return false;
        }
        engine_.TapNode(toggle);
        Wait(0.2f);
        return true;
    }

    // The settings with the accessibility switches on, a kitchen in the left-handed layout, and
    // the home in larger text in German, the longest of the languages; then back to normal.
    bool AccessibilityShots() {
        if (!OpenSettings() || !TapSwitch("LeftHanded") || !TapSwitch("LargerText")) return false;
        if (!Shot("settings-accessibility.png") || !CloseTop()) return false;
        // The first restaurant's third level: no guided step covers its kitchen.
        const LevelConfig* third = FirstLevel([](const LevelConfig& l) {
            auto address = LevelAddress::Parse(l.levelId);
            return address && address->level == 3 && address->state == 1;
        });
        const MapGlobalConfig& first = MapGlobalConfigs::Instance()->mapconfig.front();
        if (!third || !ShootKitchen(first, *third, "kitchen-left-handed.png")) return false;
        Wait(0.6f);
        if (!OpenSettings() || !TapSwitch("LeftHanded") || !CloseTop()) return false;
        auto* language = LanguageManager::Instance();
        if (!language) return false;
        LanguageType own = language->Language();
        language->ChangeLanguage(LanguageType::de);
        // The side menu the settings came from closes, so the whole home shows.
        if (!engine_.InjectTap("Scene/HomeScene/HomeMenu/Menu")) return false;
        Wait(0.4f);
        if (!Shot("home-de-larger-text.png")) return false;
        language->ChangeLanguage(own);
        return OpenSettings() && TapSwitch("LargerText") && CloseTop();
    }

    // One waiting customer shown in each feeling in turn, figure and order card, in grey: every
    // two feelings must still differ in enough of the picture to tell them apart by face and
    // shape alone. The strip is kept as moods-grey.png.
    bool MoodsInGrey() {
        CustomerPlacement* seat = nullptr;
        if (auto* customers = CustomerManager::Current())
            for (CustomerPlacement* s : customers->placements)
                if (s && s->isWaiting && s->SeatedCustomer() && s->order && !seat) seat = s;
        if (!seat) {
            std::fprintf(stderr, "tour: no waiting customer to show in grey\n");
            return false;
        }
        // The figure and its order card, in the frame's pixels.
        Rect area = Bounds({&seat->SeatedCustomer()->node(), &seat->order->node()});
        const Viewport& view = window_.View();
        SDL_Rect pixels{static_cast<int>(view.offsetX + area.x * view.scale),
                        static_cast<int>(view.offsetY + area.y * view.scale),
                        static_cast<int>(area.w * view.scale), static_cast<int>(area.h * view.scale)};
        CustomerFeeling kept = seat->Feeling();
        std::vector<GreyPicture> shown;
        for (CustomerFeeling feeling :
             {CustomerFeeling::HAPPY, CustomerFeeling::NORMAL, CustomerFeeling::SMILE,
              CustomerFeeling::UNHAPPY, CustomerFeeling::ANGRY}) {
            seat->SetFeeling(feeling);
            SDL_Surface* frame = window_.Capture(engine_);
            if (!frame) return false;
            shown.push_back(GreyPicture::Crop(*frame, pixels));
            SDL_FreeSurface(frame);
        }
        seat->SetFeeling(kept);
        // A feeling reads when a face's worth of the picture changes, not a few edge pixels.
        const int enough = std::max(1, static_cast<int>(shown[0].grey.size() / 100));
        int least = -1;
        for (size_t a = 0; a < shown.size(); ++a)
            for (size_t b = a + 1; b < shown.size(); ++b) {
                int differ = GreyPicture::DifferentPixels(shown[a], shown[b], kGreyTolerance);
                if (least < 0 || differ < least) least = differ;
                if (differ < enough) {
                    std::fprintf(stderr, "tour: feelings %zu and %zu look alike in grey (%d pixels differ)\n",
                                 a, b, differ);
                    ++misfits_;
                }
            }
        std::printf("tour: feelings in grey differ in %d pixels at least (%d needed)\n", least, enough);
        std::string file = (std::filesystem::path(folder_) / "moods-grey.png").string();
        if (!GreyPicture::SaveStrip(shown, 8, file)) return false;
        std::printf("tour: wrote %s\n", file.c_str());
        return true;
    }
    // The screen rect (design pixels) around the nodes' own rects.
    static Rect Bounds(std::initializer_list<const Node*> nodes) {
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        for (const Node* n : nodes) {
            Rect r = n->LocalRect();
            Affine m = n->WorldTransform();
            for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y + r.h}}) {
                Vec2 p = m.Apply(corner);
                left = std::min(left, p.x);
                top = std::min(top, p.y);
                right = std::max(right, p.x);
                bottom = std::max(bottom, p.y);
            }
        }
        return {left, top, right - left, bottom - top};
    }

    // The upgrade grid of the restaurant just played and the detail of its grill; both are
    // closed again, back to the loss dialog.
    bool Economy() {
        if (!Tap("OnClickUpgrade")) return false;
        if (!Until([&] { return DialogOpen("OnClickFood"); }, 3.f, "the upgrade grid")) return false;
        Wait(0.5f);
        if (!Shot("upgrade.png")) return false;
        // A card still locked tells what opens it.
        auto* locked =
            FindBehaviour<UpgradeItem>(engine_.WorldRoot(), [](UpgradeItem& card) { return !card.data; });
        if (!locked) return false;
        engine_.TapNode(locked->GetNode());
        Wait(0.6f);
        if (!Shot("upgrade-locked.png") || !CloseTop()) return false;
        Wait(0.4f);
        // The grill's levels are bought while the coins last; the first one they do not pay for
        // asks for diamonds.
        auto* gm = GameManager::Instance();
        for (int bought = 0; !gm->IsDialog<NotEnoughCoinsDialog>(); ++bought) {
            if (bought == 4 || !OpenGrill()) return false;
            if (bought == 0 && !Shot("upgrade-detail.png")) return false;
            // The loss dialog beneath has an upgrade button of its own.
            Node* detail = FindNamed(engine_.WorldRoot(), "UpgradeItemDialog");
            Node* buy = detail ? Button::FindActive(*detail, "OnClickUpgrade") : nullptr;
            if (!buy) return false;
            engine_.TapNode(buy);
            Wait(1.f);
        }
        if (!Shot("upgrade-not-enough-coins.png")) return false;
        return CloseTop() && CloseTop();
    }
    bool OpenGrill() {
        Node* grill = FindNamed(engine_.WorldRoot(), "Line201");
        if (!grill) {
            std::fprintf(stderr, "tour: no grill card in the upgrade grid\n");
            return false;
        }
        engine_.TapNode(grill);
        if (!Until([&] { return FindNamed(engine_.WorldRoot(), "UpgradeItemDialog") != nullptr; }, 3.f,
                   "the upgrade detail"))
            return false;
        Wait(0.5f);
        return true;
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
        // A booster's info button.
        if (!Tap("OnClickInfo")) return false;
        Wait(0.6f);
        if (!Shot("store-booster-info.png") || !CloseTop()) return false;
        Wait(0.4f);
        Node* diamonds = FindNamed(engine_.WorldRoot(), "TabDiamonds");
        if (!diamonds) return false;
        engine_.TapNode(diamonds);
        Wait(0.3f);
        if (!Shot("store-diamonds.png")) return false;
        // Closing the store offers diamonds for a video.
        if (!CloseTop()) return false;
        if (!Until([&] { return GameManager::Instance()->IsDialog<WantMoreDiamondDialog>(); }, 3.f,
                   "the free-diamond offer"))
            return false;
        Wait(0.6f);
        return Shot("want-more-diamonds.png");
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
        if (!OpenSettings() || !Shot("settings.png") || !Tap("OnClickLanguage")) return false;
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

    // The end of the first restaurant, set up on the save through the map's own round opening:
    // its last door, whose chest pays, the island's gift for all its keys, and the restaurant
    // that comes next.
    bool RestaurantDone() {
        auto* map = MapViews::Current();
        auto* progress = LevelDatas::Instance();
        auto table = RoundMapConfigs::Instance();
        if (!map || !progress || !table || table->rounds.empty()) return false;
        int restaurant = table->rounds.front().mapId;
        // The side menu, left open by the steps before, would stand behind the dialogs.
        if (Node* side = engine_.FindNode("Scene/HomeScene/HomeMenu/Menu/SideMenu");
            side && side->ActiveInHierarchy()) {
            if (!engine_.InjectTap("Scene/HomeScene/HomeMenu/Menu")) return false;
            Wait(0.5f);
        }
        for (const RoundMapConfig* round = progress->GetRound(); round; round = progress->GetRound()) {
            const RoundMapConfig* next = table->GetNextRound(round->id);
            if (!next || next->mapId != restaurant || !map->OpenNextRound()) break;
        }
        const RoundMapConfig* last = progress->GetRound();
        if (!last) return false;
        UserProfile::Instance().AddBooster(BoosterType::KEY, last->unlockFragmentCount);
        LevelItem* door = map->CurrentDoor();
        if (!door || !TapOnMap(&door->node())) return false;
        if (!Until([&] { return DialogOpen("OnClickGift"); }, 3.f, "the last door's dialog")) return false;
        Wait(0.6f);
        if (!Tap("OnClickButton")) return false;
        auto chest = [&] { return GameManager::Instance()->IsDialog<ChestRewardDialog>(); };
        if (!Until(chest, 3.f, "the chest")) return false;
        Wait(0.6f);
        if (!Shot("map-chest.png") || !Tap("ClickCloseDialog")) return false;
        Wait(1.5f);

        IslandView* island = map->IslandOf(restaurant);
        auto* wallet = UserDatas::Instance();
        if (!island || !island->rewardButton || !wallet) return false;
        int64_t missing = table->TotalUnlockKey(restaurant) - wallet->Balance(BoosterType::KEY_RECEIVED);
        if (missing > 0) UserProfile::Instance().AddBooster(BoosterType::KEY_RECEIVED, missing);
        if (!TapOnMap(&island->rewardButton->node())) return false;
        auto gift = [&] { return GameManager::Instance()->IsDialog<UnlockMapIsLandDialog>(); };
        if (!Until(gift, 3.f, "the island's gift")) return false;
        Wait(0.6f);
        if (!Shot("island-reward.png") || !Tap("OnClickButton")) return false;
        auto next = [&] { return GameManager::Instance()->IsDialog<NewRestaurantDialog>(); };
        if (!Until([&] { return chest() || next(); }, 3.f, "the island's chest")) return false;
        Wait(0.6f);
        if (chest() && !Tap("ClickCloseDialog")) return false;
        if (!Until(next, 3.f, "the next restaurant")) return false;
        Wait(0.8f);
        return Shot("new-restaurant.png") && CloseTop();
    }
    // Scrolls the map to `item` and taps it.
    bool TapOnMap(Node* item) {
        MapViews::Current()->MoveToCurrentLevel(item);
        Wait(1.2f);
        return engine_.InjectTap(item->Path());
    }

private:
    Engine& engine_;
    SdlBackend& window_;
    std::string folder_;
    unsigned seed_;
    std::string language_;
    SdlFonts fonts_;
    int misfits_ = 0;
    std::set<std::string> dialogs_;
    std::map<std::string, std::string> shotOf_;  // dialog path -> the first picture of it on top
    int logSink_ = 0;
    int missingPaths_ = 0;
};

}  // namespace

int RunTour(Engine& engine, SdlBackend& window, const std::string& folder, unsigned seed,
            const std::string& language) {
    return Tour(engine, window, folder, seed, language).Run();
}

}  // namespace pantrova
