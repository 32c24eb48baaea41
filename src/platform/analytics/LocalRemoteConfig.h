#pragma once
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/analytics/RemoteConfigService.h"

namespace pantrova {

// The desktop's remote configuration: a JSON object of keys read from a file path or an
// http(s) address (a setting). A text value is taken as it stands; any other value as its
// JSON text. The read runs on a worker thread (in a page: through the browser); its answer is
// handed over in Pump, on the main thread. A file must be a regular file inside one of
// `folders` (a relative path is taken below the first); anything else is refused by its path
// alone. A fetch still under way when the object goes (the game quits) is abandoned within
// kAbandonSeconds.
class LocalRemoteConfig : public RemoteConfigService {
public:
    static constexpr size_t kMaxBytes = 1 << 20;
    static constexpr long kTimeoutSeconds = 10;
    static constexpr float kAbandonSeconds = 0.05f;

    LocalRemoteConfig(std::string source, std::vector<std::filesystem::path> folders,
                      long timeoutSeconds = kTimeoutSeconds);
    ~LocalRemoteConfig() override;
    LocalRemoteConfig(const LocalRemoteConfig&) = delete;
    LocalRemoteConfig& operator=(const LocalRemoteConfig&) = delete;

    void Fetch(float cacheExpirationSeconds, std::function<void(FetchCompletion)> done) override;
    FetchInfo Info() const override { return info_; }
    void Activate() override;
    std::string GetString(const std::string& key) const override;
    void Pump() override;

    const std::string& Source() const { return source_; }
    bool IsFetching() const { return fetching_; }
    static bool IsWebAddress(const std::string& source);

    // Reads the whole document at `source`; false with `error` set when it cannot. `stop`
    // abandons a web request under way.
    static bool ReadSource(const std::string& source, const std::vector<std::filesystem::path>& folders,
                           const std::atomic<bool>& stop, std::string& text, std::string& error,
                           long timeoutSeconds = kTimeoutSeconds);
    // Parses the document into key texts; false with `error` naming what is wrong.
    static bool ParseValues(const std::string& text, std::map<std::string, std::string>& values,
                            std::string& error);

private:
    struct Result {
        bool ok = false;
        std::string error;
        std::map<std::string, std::string> values;
    };

#ifdef __EMSCRIPTEN__
    void FetchInBrowser(const std::string& url);
    int request_ = -1;
#endif

    std::string source_;
    std::vector<std::filesystem::path> folders_;
    long timeoutSeconds_;
    std::atomic<bool> stop_{false};
    FetchInfo info_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    std::function<void(FetchCompletion)> done_;
    bool fetching_ = false;
    std::thread worker_;
    std::mutex mutex_;
    std::optional<Result> result_;  // guarded by mutex_
};

}  // namespace pantrova
