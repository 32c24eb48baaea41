/*
 * Takes the player into a level and back out to the home scene. Both ways in, OnWaitingLoadData
 * and Join with WaitJoin, are spread over several frames: they get the restaurant record into
 * mapConfigs, fill currentLevel from it, check that the kitchen exists and only then switch to the
 * game scene. mapConfigs and currentLevel are shared state that other code reads through the
 * getters, and isCompleteLevel marks a win. A new join clears that mark, while CompleteLevel keeps
 * currentLevel, so the level that was won can still be read afterwards.
 */
#include "flow/JoinGameHelper.h"

#include <charconv>

#include "data/GameDefine.h"
#include "data/LevelDatas.h"
#include "data/UpgradeDatas.h"
#include "data/UserDatas.h"
#include "data/UserEnergyFreeTime.h"
#include "data/UserProfile.h"
#include "flow/GameManager.h"
#include "flow/MessageBox.h"
#include "flow/SceneName.h"
#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/prefab/Prefab.h"
#include "services/bundle/AssetBundleHelper.h"
#include "services/localization/LanguageManager.h"

namespace pantrova {

std::shared_ptr<const MapConfigs> JoinGameHelper::LoadMap(int map) {
    return MapConfigs::GetMapConfig(1, map);
}

// Needs data.current set first, since both lookups go by it. A lookup that finds nothing leaves
// the old value alone, so on a fresh record level or timeline stays empty and IsLoadDone reports
// false.
void JoinGameHelper::LoadLevelData(LevelCurrentData& data, const MapConfigs& configs) {
    if (auto* level = configs.levels.GetLevelConfig(data.current)) data.level = *level;
    data.foods = configs.foods;
    if (auto* timeline = configs.timelines.GetTimelineConfig(data.current)) data.timeline = *timeline;
    data.regions = configs.regions;
}

// Foods and regions come whole with the restaurant record, so the level and its timeline
// are what can be missing.
bool JoinGameHelper::IsLoadDone(const LevelCurrentData& data) {
    return data.level.has_value() && data.timeline.has_value();
}

// The arguments are taken by value because the routine lives on for several frames after the
// caller has returned.
Routine JoinGameHelper::OnWaitingLoadData(std::shared_ptr<const MapConfigs> configs, ScheduleLevel schedule,
                                          int levelUI, std::vector<BoosterType> boosters) {
    // A new level supersedes the last win, whose arrival on the map may still be playing.
    isCompleteLevel = false;
    co_await EndOfFrame();
    // A record handed in by the caller spares the load. With null it is looked up by the
    // schedule's map and may still come back null, hence the checks below.
    mapConfigs = configs ? configs : LoadMap(schedule.map);
    co_await EndOfFrame();
    currentLevel = std::make_unique<LevelCurrentData>();
    currentLevel->current = schedule;
    // Level() reads levelLegion, so the caller's levelUI replaces whatever the schedule carried
    // there.
    currentLevel->current.levelLegion = levelUI;
    currentLevel->boosters = boosters;
    co_await EndOfFrame();
    if (mapConfigs) LoadLevelData(*currentLevel, *mapConfigs);
    if (mapConfigs) ReadAhead(*mapConfigs);
    co_await EndOfFrame();
    if (!HasKitchen(schedule.map)) {
        // Without the record the getters give null or -1, so this level is not taken for one in
        // progress.
        currentLevel.reset();
        ReportMissingKitchen(schedule.map);
        co_return;
    }
    if (auto* gm = GameManager::Instance()) gm->OnLoadScene(SceneName::GAME);
}

void JoinGameHelper::ReadAhead(const MapConfigs& map) {
    // What the kitchen shows and plays first in the middle of play (a food's picture, its
    // prefab, a cooker's bell) is read now, while the level loads, not on the frame it appears.
    Resources* resources = Services::Get().resources;
    if (!resources || !resources->ReadsAhead()) return;
    for (const FoodConfig& food : map.foods.foods) {
        for (const auto* pictures : {&food.sprFoods, &food.sprOrderFoods})
            for (const std::string& picture : *pictures)
                resources->Prefetch(picture, Resources::kPictureExtensions);
        // The returned prefab is dropped: the call is made to have it loaded early. A food may
        // lack a template, so empty names are skipped.
        for (const std::string* prefab : {&food.foodTemplate, &food.orderTemplate})
            if (!prefab->empty()) LoaderUtility::Instance().GetAsset<Prefab>(*prefab);
    }
    for (const std::string& sound : resources->List("Sounds/Games"))
        resources->Prefetch(sound, Resources::kSoundExtensions);
}

void JoinGameHelper::JoinGame(std::shared_ptr<const MapConfigs> configs, const ScheduleLevel& schedule,
                              int levelUI, const std::vector<BoosterType>& boosters) {
    StartRoutine(OnWaitingLoadData(std::move(configs), schedule, levelUI, boosters));
}

void JoinGameHelper::JoinGame(int island, int map, int lv, int levelRegion,
                              const std::vector<BoosterType>& boosters) {
    // Stays -1 when there is no LevelDatas, and Join refuses that state, so a level of unknown
    // state is not started from here.
    int state = -1;
    if (auto* levels = LevelDatas::Instance()) state = levels->GetStateByLevel(map, lv);
    JoinGame(island, map, lv, levelRegion, state, boosters);
}

void JoinGameHelper::JoinGame(int island, int map, int lv, int levelRegion, int state,
                              const std::vector<BoosterType>& boosters) {
    // Anything but -1 means an upgrade record was just created for this restaurant, so its map
    // record is loaded before joining; otherwise the join starts at once.
    if (CheckUpgradeData(island, map) != -1) {
        // The callback runs frames later, so it holds an ObjectRef and does nothing if this helper
        // is gone by then.
        ObjectRef<JoinGameHelper> self(this);
        LoadMapConfigs(island, map, [self, island, map, lv, levelRegion, state, boosters](auto) {
            if (auto* h = self.Get()) h->Join(island, map, lv, levelRegion, state, boosters);
        });
        return;
    }
    Join(island, map, lv, levelRegion, state, boosters);
}

void JoinGameHelper::Join(int island, int map, int lv, int levelRegion, int state,
                          const std::vector<BoosterType>& boosters) {
    if (state == -1) {
        Log::Error("CHUA DU DIEU KIEN JOIN LEVEL NAY: MAP " + std::to_string(map) + " LEVEL " +
                   std::to_string(lv));
        return;
    }
    isCompleteLevel = false;
    // WaitJoin builds a record only when none is held; one left from an earlier level would be
    // reused with its old map and level.
    currentLevel.reset();
    StartRoutine(WaitJoin(island, map, lv, levelRegion, state, boosters));
}

Routine JoinGameHelper::WaitJoin(int island, int map, int lv, int levelRegion, int state,
                                 std::vector<BoosterType> boosters) {
    if (!currentLevel) {
        currentLevel = std::make_unique<LevelCurrentData>();
        currentLevel->current = ScheduleLevel{island, map, lv, levelRegion, state};
        co_await EndOfFrame();
        currentLevel->boosters = boosters;
        co_await EndOfFrame();
        if (mapConfigs) LoadLevelData(*currentLevel, *mapConfigs);
        co_await EndOfFrame();
    }
    // A restaurant record that never loads would keep this waiting for ever; a few hundred
    // frames is far beyond any real load, and the kitchen reports what is missing.
    for (int attempt = 0; attempt < 300 && !IsLoadDone(*currentLevel); ++attempt) {
        // Each pass retries a missing record and the lookups, and the loop stops as soon as both
        // level and timeline are there. At 60 frames a second, 300 passes are about five seconds.
        if (!mapConfigs) mapConfigs = LoadMap(map);
        if (mapConfigs) LoadLevelData(*currentLevel, *mapConfigs);
        co_await NextFrame();
    }
    co_await EndOfFrame();
    if (!HasKitchen(map)) {
        currentLevel.reset();
        ReportMissingKitchen(map);
        co_return;
    }
    if (auto* gm = GameManager::Instance()) gm->OnLoadScene(SceneName::GAME);
}

bool JoinGameHelper::HasKitchen(int map) {
    return AssetBundleHelper::HasInstance() &&
           AssetBundleHelper::Instance()->KitchenTable<Prefab>(map) != nullptr;
}

void JoinGameHelper::ReportMissingKitchen(int map) {
    Log::Error("KHONG LOAD DC PREFAB TABLE: the kitchen of restaurant " + std::to_string(map) +
               " is not in the content bundle; the level is not started");
    std::string text = "This kitchen could not be opened. Nothing was charged.";
    if (auto* lang = LanguageManager::Instance()) text = lang->GetString("UI_kitchen_missing");
    if (auto* box = MessageBox::Instance()) box->ShowMessageBox("", text);
}

// Creates the missing upgrade record of a restaurant and returns map, or returns -1 when nothing
// was created: no UpgradeDatas, a record already there, or an id that does not parse. The id is
// the map number followed by 011, so map 5 gives 5011.
int JoinGameHelper::CheckUpgradeData(int island, int map) {
    auto* upgrades = UpgradeDatas::Instance();
    if (!upgrades || upgrades->GetMapData(island, map)) return -1;
    std::string text = std::to_string(map) + "011";
    int id = -1;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // Catches overflow as well: map 2147484 would give 2147484011, above the largest 32-bit int.
    if (ec != std::errc() || ptr != text.data() + text.size()) return -1;
    upgrades->CreateUpgradeData(island, map, id);
    return map;
}

Routine JoinGameHelper::OnLoadData(int mapid) {
    co_await EndOfFrame();
    mapConfigs = LoadMap(mapid);
    co_await EndOfFrame();
}

Routine JoinGameHelper::OnLoadMapConfig(int, int map,
                                        std::function<void(std::shared_ptr<const MapConfigs>)> callback) {
    co_await OnLoadData(map);
    co_await EndOfFrame();
    // The record is null if the load found nothing, so a callback that uses it must check.
    if (callback) callback(mapConfigs);
}

void JoinGameHelper::LoadMapConfigs(int island, int map,
                                    std::function<void(std::shared_ptr<const MapConfigs>)> callback) {
    StartRoutine(OnLoadMapConfig(island, map, std::move(callback)));
}

void JoinGameHelper::CompleteLevel() {
    isCompleteLevel = true;
    LeaveGame();
}

void JoinGameHelper::FailLevel() {
    isCompleteLevel = false;
    auto* freeTime = UserEnergyFreeTime::Instance();
    bool free = freeTime && freeTime->isFreeEnergy();
    if (!free) {
        // Runs before the balance is read, so any energy it adds counts for the charge below.
        if (freeTime) freeTime->RefillDue();
        auto* wallet = UserDatas::Instance();
        if (wallet && wallet->Balance(BoosterType::FLASH) > 0 &&
            UserProfile::Instance().UserBooster(BoosterType::FLASH, 1)) {
            // One below the maximum right after paying one means the energy was full before, so
            // the refill countdown starts now. At lower balances it is not started again.
            if (wallet->Balance(BoosterType::FLASH) == GameDefine::DEFAULT_MAX_LIVE - 1 && freeTime)
                freeTime->StartTimeAddEnergy();
        }
    }
    LeaveGame();
}

void JoinGameHelper::LeaveGame() {
    if (auto* gm = GameManager::Instance()) gm->OnLoadScene(SceneName::HOME);
}

void JoinGameHelper::Clear() {
    // mapConfigs is kept, because without it IsFlag answers false for every level.
    currentLevel.reset();
    isCompleteLevel = false;
}

bool JoinGameHelper::IsFlag(int, int map, int id, int state) const {
    if (!mapConfigs) return false;
    // A record for another restaurant is looked up for this call alone and does not replace
    // mapConfigs.
    auto record = map == mapConfigs->mapid ? mapConfigs : LoadMap(map);
    if (!record) return false;
    auto states = record->levels.GetLevelConfigs(map, id);
    if (states.empty()) return false;
    // State 1 or lower has no earlier states to check, so it passes once the level is known to
    // exist.
    if (state - 1 < 1) return true;
    // Checks the states before the asked one: state 3 looks at entries 0 and 1, and either with
    // unlockFragment above 0 gives false. A state beyond the list checks just the entries there
    // are.
    for (int i = 0; i < state - 1 && i < static_cast<int>(states.size()); ++i)
        if (states[i]->unlockFragment > 0) return false;
    return true;
}

}  // namespace pantrova
