/*
 * Drives the start-up of the remote services from the first network reading to the events and the
 * configuration record that come out of it. Being online leads to a dependency check, then to a
 * fetch, whose text is activated, parsed and handed to subscribers; a record with a version above
 * 0 is also cached. Events are written only once the services are initialized. Most tests script
 * the configuration answer in memory, while one reads a real file on a worker thread and caches
 * into the save record.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "data/GameDataManager.h"
#include "game/services/ServicesFixture.h"
#include "platform/Log.h"
#include "platform/analytics/LocalAnalyticsService.h"
#include "platform/analytics/LocalRemoteConfig.h"
#include "platform/analytics/RemoteConfigService.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/LogGameEvent.h"
#include "services/analytics/RemoteServicesManager.h"
#include "services/network/NetworkHelper.h"

using namespace pantrova;
using namespace pantrova::testing;

namespace {

// A remote configuration whose answer the test sets.
struct ScriptedRemoteConfig : RemoteConfigService {
    FetchInfo info{LastFetchStatus::Success, FetchFailureReason::Unknown, 0, ""};
    std::string configs;
    std::string active;
    std::function<void(FetchCompletion)> pending;
    int fetches = 0;

    // Only stores the callback; the answer comes from a later Pump, so the caller sees a fetch
    // that finishes after the call has returned, as a real one would.
    void Fetch(float, std::function<void(FetchCompletion)> done) override {
        ++fetches;
        pending = std::move(done);
    }
    FetchInfo Info() const override { return info; }
    // Until this runs GetString returns an empty text, so a manager that skipped activation would
    // find no record.
    void Activate() override { active = configs; }
    std::string GetString(const std::string& key) const override { return key == "configs" ? active : ""; }
    void Pump() override {
        if (!pending) return;
        // The callback is moved out and the slot emptied before the call, so a callback that
        // starts another fetch does not have its new request wiped.
        auto done = std::move(pending);
        pending = nullptr;
        done(info.status == LastFetchStatus::Success ? FetchCompletion::Completed : FetchCompletion::Faulted);
    }
};

// Expects one JSON value per line; a file that does not exist gives an empty list.
std::vector<Json> ReadLines(const std::string& path) {
    std::vector<Json> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
    return out;
}

class RemoteServicesTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("pantrova-remote-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        analytics =
            std::make_unique<LocalAnalyticsService>((folder / "analytics.jsonl").string(), "test account");
        // Set after the base SetUp and cleared by the base TearDown, so the pointers do not
        // outlast the test's own objects.
        RemoteServices::Get() = {analytics.get(), &remote};
    }
    void TearDown() override {
        // The base goes first because it destroys the engine and the managers in it. They use the
        // analytics service and the scripted configuration, which are members of this class and
        // would otherwise be destroyed before the engine.
        ServicesTest::TearDown();
        std::filesystem::remove_all(folder);
    }

    // The start-up order: the remote services manager exists, then the network is read.
    RemoteServicesManager* Start(bool online) {
        device.SetOnline(online);
        RemoteServicesManager* manager = RemoteServicesManager::Instance();
        manager->AddCallbackFetchData(
            [this](const RemoteGameData* data) { received.push_back(data ? data->versions : -1000); });
        // Takes the place of the hook that writes to the save record, so caching can be observed
        // without a GameDataManager.
        manager->fetchRemoteData = [this](const RemoteGameData& data) { cached.push_back(data.versions); };
        NetworkHelper::Instance()->OpenGame();
        // Six frames, enough to begin the start-up; tests that need the fetch to finish run a
        // further half second.
        Run(0.1f);
        return manager;
    }

    std::filesystem::path folder;
    std::unique_ptr<LocalAnalyticsService> analytics;
    ScriptedRemoteConfig remote;
    std::vector<int> received;  // versions of each record handed out; -1000 for none
    std::vector<int> cached;
};

}  // namespace

TEST_F(RemoteServicesTest, AnEventBeforeStartUpIsDroppedAndAfterItWritten) {
    RemoteServicesManager* manager = Start(false);
    manager->LogEvent(LogGameEvent::LEVEL, LogParameterEvent::LEVEL_PLAY_WIN, 12.0);
    EXPECT_TRUE(analytics->Events().empty());
    // The file appears with the first written event, so its absence shows that nothing was written
    // at all.
    EXPECT_FALSE(std::filesystem::exists(folder / "analytics.jsonl"));

    device.SetOnline(true);
    // The offline start is checked again after 10 s, so 11 s covers that check and the start-up
    // that follows it.
    Run(11.f);
    ASSERT_TRUE(manager->servicesInitialized);
    manager->LogEvent(LogGameEvent::LEVEL, LogParameterEvent::LEVEL_PLAY_WIN, 12.0);
    manager->LogEvent(LogGameEvent::ADS, LogParameterEvent::ADS_VIDEO_LOADED);

    auto lines = ReadLines((folder / "analytics.jsonl").string());
    // Two events were logged here; the third line is the login that start-up writes itself, ahead
    // of them.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["name"], "login");
    EXPECT_EQ(lines[1]["name"], "LEVEL_PLAY");
    EXPECT_EQ(lines[1]["parameter"], "LEVEL_PLAY_WIN");
    EXPECT_TRUE(lines[1]["value"].is_number_float());
    EXPECT_EQ(lines[1]["value"], 12.0);
    EXPECT_TRUE(lines[1]["time"].is_string());
    EXPECT_EQ(lines[2]["parameter"], "ADS_VIDEO_LOADED");
    // An event logged without a value is stored as an integer, while the 12.0 above must stay a
    // floating-point number in the file.
    EXPECT_TRUE(lines[2]["value"].is_number_integer());
    EXPECT_EQ(analytics->UserProperty(RemoteServicesManager::kSignUpMethodProperty), "test account");
}

TEST_F(RemoteServicesTest, TheFetchedRecordReachesSubscribersAndOnlyAVersionedOneIsCached) {
    struct Case {
        const char* name;
        std::string configs;
        std::vector<int> received;
        std::vector<int> cached;
        int countAds;
        const char* error;  // a fragment of the error line, or empty
    };
    // Version 0 is still handed out and its countAds of 5 is used, but it is logged as an error
    // and not cached. Text that gives no record reaches subscribers as null, and CountAds stays at
    // its default of 3.
    const Case cases[] = {
        {"versions 0", R"({"versions": 0, "countAds": 5})", {0}, {}, 5, "versions 0"},
        {"versions 2",
         R"({"versions": 2, "countAds": 4, "android": {"displayNet": {"appid": "x"}}})",
         {2},
         {2},
         4,
         ""},
        {"empty text", "", {-1000}, {}, 3, ""},
        {"not JSON", "{versions: 2", {-1000}, {}, 3, "remote configuration: configs"},
        {"a field of the wrong type", R"({"versions": "two"})", {-1000}, {}, 3, "/versions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroys the managers of the previous case, whose record and subscriptions would
        // otherwise carry over. The lists are cleared afterwards, so nothing from the old world
        // remains in them.
        NewWorld();
        received.clear();
        cached.clear();
        Log::ClearRecent();
        remote.configs = c.configs;
        RemoteServicesManager* manager = Start(true);
        Run(0.5f);
        EXPECT_EQ(received, c.received);
        EXPECT_EQ(cached, c.cached);
        EXPECT_EQ(manager->CountAds(), c.countAds);
        // An empty fragment means the case makes no claim about the log.
        if (*c.error) {
            EXPECT_TRUE(Log::Contains(c.error));
        }
        EXPECT_FALSE(Log::Contains("remote-app-id")) << "ad ids stay out of the log";
    }
}

TEST_F(RemoteServicesTest, AFailedFetchRaisesNothing) {
    // The text below is valid, so only the failed status can keep it from being handed out.
    // Subscribers hear nothing here, unlike a fetch that succeeds with unusable text, which gives
    // them null.
    remote.info = {LastFetchStatus::Failure, FetchFailureReason::Error, 0, ""};
    remote.configs = R"({"versions": 3})";
    RemoteServicesManager* manager = Start(true);
    Run(0.5f);
    EXPECT_EQ(remote.fetches, 1);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(manager->GetAdsId(), nullptr);
    EXPECT_TRUE(Log::Contains("Fetch failed for unknown reason"));
}

TEST_F(RemoteServicesTest, AFailedDependencyCheckRaisesAnEmptyFetchAndLogsNothing) {
    // Set before Start, because the check runs as soon as the network is found online.
    analytics->SetDependencyStatus(DependencyStatus::UnavailableMissing);
    RemoteServicesManager* manager = Start(true);
    Run(0.5f);
    EXPECT_FALSE(manager->servicesInitialized);
    // Subscribers get a single null record although no fetch was made, so whoever waits for the
    // configuration is still released.
    EXPECT_EQ(received, std::vector<int>{-1000});
    EXPECT_EQ(remote.fetches, 0);
    manager->LogEvent(LogGameEvent::ENERGY, LogParameterEvent::ENERGY_REWARD);
    EXPECT_TRUE(analytics->Events().empty());
}

TEST_F(RemoteServicesTest, GoingOfflineAfterStartUpChangesNothing) {
    RemoteServicesManager* manager = Start(true);
    Run(0.5f);
    ASSERT_TRUE(manager->servicesInitialized);
    device.SetOnline(false);
    Run(25.f);
    EXPECT_TRUE(manager->servicesInitialized);
    // Losing the connection neither undoes the start-up nor leads to a second fetch, even after 25
    // s.
    EXPECT_EQ(remote.fetches, 1);
    manager->LogEvent(LogGameEvent::DAILY_REWARD, LogParameterEvent::DAILY_REWARD_CLAIM);
    EXPECT_EQ(analytics->Events().back().name, "DAILY_REWARD");
}

TEST_F(RemoteServicesTest, AFileRecordWithAVersionIsCachedInTheSaveRecord) {
    MemoryKeyValueStore store;
    GameDataManager::ResetInstance();
    // The store and the content have to be in place before LoadData, which builds the record that
    // the cached configuration goes into.
    GameDataManager::Instance().SetStore(&store);
    GameDataManager::Instance().SetContent(DataContent{});
    GameDataManager::Instance().LoadData();
    ASSERT_NE(GameDataManager::Instance().Datas(), nullptr);

    LocalRemoteConfig file(std::string(PANTROVA_TEST_FIXTURES) + "/services/remote_configs.json",
                           {std::string(PANTROVA_TEST_FIXTURES) + "/services"});
    RemoteServices::Get().remoteConfig = &file;
    device.SetOnline(true);
    // Start is not used here: it would replace the caching hook, and this test needs the default
    // one that writes to the save record.
    RemoteServicesManager* manager = RemoteServicesManager::Instance();
    NetworkHelper::Instance()->OpenGame();
    // The file is read on a worker thread: give it real time, frame by frame.
    for (int i = 0; i < 5000 && !manager->remoteData; ++i) {
        engine->Step(1.f / 60.f);
        // At least 5 s of real time in total before giving up; the loop ends as soon as the record
        // arrives.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(manager->remoteData, nullptr);

    EXPECT_EQ(manager->CountAds(), 2);
    auto cachedRecord = GameDataManager::Instance().GetRemoteGameLocalData();
    ASSERT_TRUE(cachedRecord.has_value());
    EXPECT_EQ(cachedRecord->versions, 4);
    // The manager holds a pointer to the local store, so it is dropped before the store goes out
    // of scope.
    GameDataManager::ResetInstance();
}

TEST_F(RemoteServicesTest, TheMediationNetworkReportsItsAdsOnceTheServicesRun) {
    // With no display network, the reports below can come only from mediation.
    AdNetworks::Get().display = nullptr;
    RemoteServicesManager* manager = Start(true);
    Run(0.5f);
    ASSERT_TRUE(manager->servicesInitialized);
    // Created only after the services run, since events logged earlier would be dropped. The ads
    // take 0.5 s to load, so the second that follows is enough.
    AdsManager* ads = AdsManager::Instance();
    Run(1.f);
    std::vector<std::string> parameters;
    for (auto& e : analytics->Events())
        if (e.name == LogGameEvent::ADS) parameters.push_back(e.parameters.at(0).name);
    // Compares the whole list, so the order counts, and a missing or repeated report fails too.
    EXPECT_EQ(parameters, (std::vector<std::string>{LogParameterEvent::ADS_VIDEO_LOADED,
                                                    LogParameterEvent::ADS_INTERSTITIAL_LOADED}));
    EXPECT_TRUE(ads->IsReward());
}
