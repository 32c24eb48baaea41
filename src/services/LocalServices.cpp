/*
 * Reads the settings of the local services, builds the services from them and publishes them
 * through the global access points. Settings are accepted as a whole or not at all. Construction
 * alone publishes nothing: Install hands out raw pointers to the owned objects, and Uninstall,
 * also run by the destructor, takes them back.
 */
#include "services/LocalServices.h"

#include <filesystem>

#include "platform/Log.h"
#include "platform/RegularFile.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/LocalAdService.h"
#include "platform/ads/LocalDisplayAdSdk.h"
#include "platform/ads/LocalMediationAdSdk.h"
#include "platform/analytics/LocalAnalyticsService.h"
#include "platform/analytics/LocalRemoteConfig.h"
#include "platform/analytics/RemoteServices.h"
#include "platform/leaderboard/LocalLeaderboard.h"
#include "services/localization/LanguageManager.h"

namespace pantrova {
namespace {

// A file name that stays inside the data folder.
bool IsPlainFileName(const std::string& name) {
    // Both separators are refused on every platform, so "logs/a.jsonl" and "logs\a.jsonl" fail
    // alike. The two dot names contain no separator and need their own test.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != "..";
}

}  // namespace

// Parses into a local object and moves it to out only when no error was collected, so a bad field
// cannot leave out half changed. Errors are gathered instead of stopping at the first, and one run
// can report several fields.
bool LocalServiceSettings::Read(const std::string& text, const std::string& where,
                                LocalServiceSettings& out) {
    JsonErrors errors(where, "LocalServiceSettings");
    Json j;
    LocalServiceSettings read;
    try {
        // The ads block goes through its own reader as well, with "/ads" as the prefix that places
        // its errors.
        if (ParseJson(text, j, errors) && FromJson(j, read, errors) && j.contains("ads"))
            LocalAdSettings::Read(j["ads"], read.ads, errors, "/ads");
    } catch (const std::exception& e) {
        // An exception becomes one more error in the list, so it is logged and refused like the
        // others.
        errors.Add("", std::string("unreadable: ") + e.what());
    }
    for (auto [field, value] :
         {std::pair<const char*, const std::string*>{"analyticsFile", &read.analyticsFile},
          {"saveDatabase", &read.saveDatabase}})
        if (!IsPlainFileName(*value))
            errors.Add(std::string("/") + field, "must be a file name in the data folder");
    if (read.leaderboardId.empty()) errors.Add("/leaderboardId", "must not be empty");
    if (!errors.Empty()) {
        for (auto& line : errors.List()) Log::Error(line);
        return false;
    }
    out = std::move(read);
    return true;
}

// A missing file is normal and stays silent, while a refused one is logged. False also covers text
// that Read rejects; in each of these cases out keeps the caller's values.
bool LocalServiceSettings::ReadFile(const std::filesystem::path& file, LocalServiceSettings& out) {
    std::string text, error;
    switch (RegularFile::Read(file, kMaxFileBytes, text, error)) {
        case RegularFile::Outcome::Missing:
            return false;
        case RegularFile::Outcome::Refused:
            Log::Error(file.string() + ": refused, the defaults are used: " + error);
            return false;
        case RegularFile::Outcome::Read:
            break;
    }
    return Read(text, file.string(), out);
}

LocalServices::LocalServices(const LocalServiceSettings& settings, const std::string& dataFolder,
                             const std::string& playerId, std::vector<std::filesystem::path> shippedFolders)
    : settings_(settings) {
    namespace fs = std::filesystem;
    // Built first because both ad SDKs below take a reference to it. It is also declared before
    // them, so it is destroyed after them.
    ads_ = std::make_unique<LocalAdService>(settings_.ads);
    ads_->SetLabels([](const std::string& key) {
        if (!LanguageManager::HasInstance()) return std::string();
        std::string text = LanguageManager::Instance()->GetString(key);
        // A text equal to its key counts as having no translation, and the ad service gets an
        // empty label instead of the raw key.
        return text == key ? std::string() : text;
    });
    display_ = std::make_unique<LocalDisplayAdSdk>(*ads_);
    mediation_ = std::make_unique<LocalMediationAdSdk>(*ads_);
    analytics_ = std::make_unique<LocalAnalyticsService>(
        (fs::path(dataFolder) / settings_.analyticsFile).string(), settings_.signUpMethod);
    // The data folder goes to the front of the list, ahead of the shipped folders.
    shippedFolders.insert(shippedFolders.begin(), dataFolder);
    remoteConfig_ = std::make_unique<LocalRemoteConfig>(settings_.remoteConfig, std::move(shippedFolders));
    leaderboard_ = std::make_unique<LocalLeaderboard>(
        (fs::path(dataFolder) / settings_.saveDatabase).string(), playerId, settings_.leaderboardId);
}

LocalServices::~LocalServices() {
    // Runs while the members still exist, so the global pointers are withdrawn before the objects
    // behind them are destroyed.
    Uninstall();
}

void LocalServices::Install() {
    AdNetworks::Get() = {display_.get(), mediation_.get()};
    RemoteServices::Get() = {analytics_.get(), remoteConfig_.get()};
    LeaderboardService::Install(leaderboard_.get());
}

// Each entry is cleared only if it still holds this object's service. If a second LocalServices
// was installed later, destroying the first leaves the second in place.
void LocalServices::Uninstall() {
    if (AdNetworks::Get().display == display_.get()) AdNetworks::Get() = {};
    if (RemoteServices::Get().analytics == analytics_.get()) RemoteServices::Get() = {};
    if (LeaderboardService::Installed() == leaderboard_.get()) LeaderboardService::Install(nullptr);
}

}  // namespace pantrova
