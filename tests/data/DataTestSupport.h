#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/ConfigLoader.h"
#include "data/GameDataManager.h"
#include "data/UserProfile.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/store/MemoryKeyValueStore.h"

namespace pantrova::test {

// 2027-01-01 00:00 UTC is a Friday; the fixtures start on 2026-06-01 12:00 UTC.
constexpr int64_t kJune1Noon = 1'780'315'200;

// A small restaurant: foods 501 and 502 open at the first level (5011), 504 later (5021); food
// line 1 covers 501, line 2 covers 502 and 503; area line 10 opens at 5011 in a region that
// opens at level 0, area line 11 at 5011 in a region that only opens at level 1.
inline const char* kMapText = R"({
  "mapid": 5,
  "foods": {"foods": [
    {"id": 501, "level": [5011, 1]}, {"id": 502, "level": [5011, 1]},
    {"id": 503, "level": [5021, 1]}, {"id": 504, "level": [5021, 1]}]},
  "upgrades": {"upgrades": [
    {"id": 1, "level": 0, "type": 0, "foodIds": [501]},
    {"id": 1, "level": 1, "type": 0, "foodIds": [501], "cash": 100},
    {"id": 2, "level": 0, "type": 0, "foodIds": [502, 503]},
    {"id": 3, "level": 0, "type": 0, "foodIds": [504]},
    {"id": 10, "level": 0, "type": 1, "areaIds": [1], "unlockLevelId": 5011},
    {"id": 11, "level": 0, "type": 1, "areaIds": [2], "unlockLevelId": 5011}]},
  "regions": {"regionunlocks": [{"id": 1, "level": [0]}, {"id": 2, "level": [1]}]}
})";

inline const char* kRoundsText = R"({"rounds": [
  {"id": 0, "levelRegion": "[5011, 5201]", "unlockFragmentCount": 3, "mapId": 5, "islandId": 1, "totalLevelCount": 20},
  {"id": 1, "levelRegion": "[6011, 6201]", "unlockFragmentCount": 5, "mapId": 6, "islandId": 1, "totalLevelCount": 40}]})";

inline const char* kAchievementsText = R"({"configs": [
  {"id": 13, "title": "served", "targets": [3, 10], "coinSteps": [100, 200], "diamondSteps": [5]},
  {"id": 9, "title": "more time", "targets": [5], "diamondSteps": [2]},
  {"id": 17, "title": "food 502", "targets": [1]}]})";

template <class T>
std::shared_ptr<const T> ReadContent(const char* text) {
    JsonErrors errors("inline", "fixture");
    std::shared_ptr<const T> record(ReadConfigText<T>(text, errors));
    EXPECT_TRUE(errors.Empty()) << errors.Joined();
    return record;
}

inline DataContent FixtureContent() {
    auto rounds = ReadContent<RoundMapConfigs>(kRoundsText);
    auto map = ReadContent<MapConfigs>(kMapText);
    auto achievements = ReadContent<AchievementConfigs>(kAchievementsText);
    DataContent content;
    content.rounds = [rounds] { return rounds; };
    content.map = [map](int, int id) { return id == 5 ? map : nullptr; };
    content.achievements = [achievements] { return achievements; };
    return content;
}

// A fresh manager on an in-memory store and a manual clock, with the fixture content.
class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        UtcClock::Install(&clock);
        GameDataManager::ResetInstance();
        UserProfile::ResetInstance();
        Manager().SetStore(&store);
        Manager().SetContent(FixtureContent());
        Log::ClearRecent();
    }
    void TearDown() override {
        GameDataManager::ResetInstance();
        UserProfile::ResetInstance();
        UtcClock::Install(nullptr);
    }

    static GameDataManager& Manager() { return GameDataManager::Instance(); }
    GameDatas& Datas() { return *Manager().Datas(); }
    UserDatas& User() { return Datas().userDatas; }

    // A new player, made the way a first start makes it.
    void NewPlayer() {
        Manager().LoadData();
        ASSERT_NE(Manager().Datas(), nullptr);
    }
    // What a restart reads: the flushed state only, in a fresh manager.
    void Restart() {
        store.SimulateRestart();
        GameDataManager::ResetInstance();
        Manager().SetStore(&store);
        Manager().SetContent(FixtureContent());
        Manager().LoadData();
    }

    ManualUtcClock clock{kJune1Noon};
    MemoryKeyValueStore store;
};

}  // namespace pantrova::test
