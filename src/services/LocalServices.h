#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/ads/LocalAdSettings.h"

namespace pantrova {

class LocalAdService;
class LocalDisplayAdSdk;
class LocalMediationAdSdk;
class LocalAnalyticsService;
class LocalRemoteConfig;
class LocalLeaderboard;

// How the desktop's local services behave; read from the desktop's service configuration.
struct LocalServiceSettings {
    LocalAdSettings ads;
    // An http(s) address or a file in the data folder (a relative path is taken below it)
    // holding the remote keys ({"configs": "..."}); empty for none (every fetch then fails
    // with that reason).
    std::string remoteConfig;
    // File names in the user's data folder.
    std::string analyticsFile = "analytics.jsonl";
    std::string saveDatabase = "save.db";
    std::string leaderboardId = "level_progress";
    std::string signUpMethod = "local";

    template <class V>
    void Visit(V& v) {
        v("ads", ads);
        v("remoteConfig", remoteConfig);
        v("analyticsFile", analyticsFile);
        v("saveDatabase", saveDatabase);
        v("leaderboardId", leaderboardId);
        v("signUpMethod", signUpMethod);
    }

    static constexpr size_t kMaxFileBytes = 64 * 1024;

    // Reads and checks the settings text; every error is logged naming `where` and the field,
    // and `out` is left as it was.
    static bool Read(const std::string& text, const std::string& where, LocalServiceSettings& out);
    // The same from `file` when there is one: a regular file of at most kMaxFileBytes, or it is
    // refused with a log line naming it. False when there is none or it was refused.
    static bool ReadFile(const std::filesystem::path& file, LocalServiceSettings& out);
};

// The desktop's working stand-ins for the phone's outside services: the local ad service
// behind both ad networks, the analytics file, the remote configuration from a file or an
// address, and the leaderboard kept in the save database. Owns them and installs them for
// the managers; they must outlive the engine. The remote configuration reads files of the data
// folder and of `shippedFolders` (the content shipped with the game) only.
class LocalServices {
public:
    LocalServices(const LocalServiceSettings& settings, const std::string& dataFolder,
                  const std::string& playerId, std::vector<std::filesystem::path> shippedFolders = {});
    ~LocalServices();
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    // Makes them the services the managers reach; Uninstall undoes it.
    void Install();
    void Uninstall();

    LocalAdService& Ads() { return *ads_; }
    LocalAnalyticsService& Analytics() { return *analytics_; }
    LocalRemoteConfig& RemoteConfig() { return *remoteConfig_; }
    LocalLeaderboard& Leaderboard() { return *leaderboard_; }
    const LocalServiceSettings& Settings() const { return settings_; }

private:
    LocalServiceSettings settings_;
    std::unique_ptr<LocalAdService> ads_;
    std::unique_ptr<LocalDisplayAdSdk> display_;
    std::unique_ptr<LocalMediationAdSdk> mediation_;
    std::unique_ptr<LocalAnalyticsService> analytics_;
    std::unique_ptr<LocalRemoteConfig> remoteConfig_;
    std::unique_ptr<LocalLeaderboard> leaderboard_;
};

}  // namespace pantrova
