#pragma once
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Services.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/LocalAdService.h"
#include "platform/ads/LocalDisplayAdSdk.h"
#include "platform/ads/LocalMediationAdSdk.h"
#include "platform/analytics/RemoteServices.h"
#include "platform/leaderboard/LeaderboardService.h"
#include "services/ServiceUi.h"
#include "services/ads/AdIds.h"

namespace pantrova::testing {

// Remembers what the services asked of the UI.
struct RecordingUi : ServiceUi {
    std::vector<std::string> calls;
    std::vector<std::any> dialogData;
    bool loading = false;

    void ShowLoading(bool isShow) override {
        loading = isShow;
        calls.push_back(isShow ? "loading on" : "loading off");
    }
    void ShowMessageBox(const std::string& title, const std::string& text) override {
        calls.push_back("message " + title + " / " + text);
    }
    void OpenDialog(const std::string& path, const std::any& data) override {
        calls.push_back("dialog " + path);
        dialogData.push_back(data);
    }
    void LogMessage(const std::string&) override {}

    int Count(const std::string& call) const {
        int n = 0;
        for (auto& c : calls) n += c == call;
        return n;
    }
};

struct FakeDevice : Device {
    Reachability reachability = Reachability::ViaLocalArea;
    std::string UniqueId() override { return "test-device"; }
    Reachability InternetReachability() override { return reachability; }
    std::string AppVersion() override { return "0.1.0"; }
    std::string PlatformName() override { return "Desktop"; }
    void OpenUrl(const std::string&) override {}
    void SetOnline(bool online) {
        reachability = online ? Reachability::ViaLocalArea : Reachability::NotReachable;
    }
};

inline AdsConfig TestIds(const std::string& network) {
    AdsConfig ids;
    ids.appid = network + "-app";
    ids.banner = network + "-banner";
    ids.instertitial = network + "-interstitial";
    ids.rewardVideo = network + "-video";
    return ids;
}

// A world with the local ad networks installed (display and mediation), the logging UI
// replaced by a recording one, and a device that is online. Services live longer than the
// engine, as they do in the game.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalAdSettings settings;
        settings.loadSeconds = 0.5f;
        settings.videoSeconds = 3.f;
        settings.outcome = "watched";
        ads.SetSettings(settings);
        AdNetworks::Get() = {&display, &mediation};
        AdIds::Get().displayNet = [] { return std::optional<AdsConfig>(TestIds("display")); };
        AdIds::Get().videoNet = [] { return std::optional<AdsConfig>(TestIds("video")); };
        ServiceUi::Install(&ui);
        Services::Get().device = &device;
        NewWorld();
    }

    void TearDown() override {
        engine.reset();
        AdNetworks::Get() = {};
        AdIds::Get().Reset();
        RemoteServices::Get() = {};
        LeaderboardService::Install(nullptr);
        ServiceUi::Install(nullptr);
        Services::Get().device = nullptr;
    }

    void SetAdSettings(const std::function<void(LocalAdSettings&)>& change) {
        LocalAdSettings s = ads.Settings();
        change(s);
        ads.SetSettings(s);
    }

    // A fresh world: the old one (and every manager in it) goes first.
    void NewWorld() {
        engine.reset();
        engine = std::make_unique<Engine>(7);
        // Routine waits are stamped with the last stepped frame of any engine; one empty
        // frame brings the stamp to this engine's count.
        engine->Step(0.f);
    }

    // Steps 1/60 s frames for `seconds`.
    void Run(float seconds) { engine->StepFrames(static_cast<int>(seconds * 60.f + 0.5f)); }
    double Now() const { return engine->Time().time; }

    LocalAdService ads;
    LocalDisplayAdSdk display{ads};
    LocalMediationAdSdk mediation{ads};
    RecordingUi ui;
    FakeDevice device;
    std::unique_ptr<Engine> engine;
};

}  // namespace pantrova::testing
