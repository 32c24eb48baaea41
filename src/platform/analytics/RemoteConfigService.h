#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace pantrova {

enum class FetchCompletion { Completed, Canceled, Faulted };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Unknown, Error, Throttled };

struct FetchInfo {
    LastFetchStatus status = LastFetchStatus::Pending;
    FetchFailureReason reason = FetchFailureReason::Unknown;
    int64_t throttledEndUnixSeconds = 0;
    std::string message;  // what went wrong, for the log
};

// The remote-configuration service: fetch, then activate, then read values by key.
// The fetch answers on the main thread, from Pump.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;
    virtual void Fetch(float cacheExpirationSeconds, std::function<void(FetchCompletion)> done) = 0;
    virtual FetchInfo Info() const = 0;
    // Makes the last fetched values the active ones.
    virtual void Activate() = 0;
    // The active text of `key`, empty when there is none.
    virtual std::string GetString(const std::string& key) const = 0;
    virtual void Pump() {}
};

}  // namespace pantrova
