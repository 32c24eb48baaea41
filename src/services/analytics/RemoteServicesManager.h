#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/RemoteGameData.h"
#include "platform/Event.h"
#include "platform/Singleton.h"
#include "platform/analytics/AnalyticsService.h"

namespace pantrova {

// Listeners get the fetched record, or null when the fetch gave none.
using RemoteFetchDataCallback = Event<const RemoteGameData*>;

// The game's single door to analytics and remote configuration. The services start the
// first time the device is online; until then every logging call is dropped, not queued.
class RemoteServicesManager : public Singleton<RemoteServicesManager> {
public:
    static constexpr const char* kConfigsKey = "configs";
    static constexpr int kDefaultCountAds = 3;

    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::string& eventParameters);
    void LogEvent(const std::string& eventName, const std::string& eventParameters, double valueParameters);
    void LogEventEarnMoney(const std::string& virtualCurrencyName, double value);
    void LogEventSpendMoney(const std::string& itemName, double value,
                            const std::string& virtualCurrencyName);

    int AddCallbackFetchData(std::function<void(const RemoteGameData*)> callback) {
        return callbacks.Add(std::move(callback));
    }
    void RemoveCallbackFeathData(int token) { callbacks.Remove(token); }

    int CountAds() const;
    // The ad ids of the fetched record, or none.
    const AdsId* GetAdsId() const;

    RemoteFetchDataCallback callbacks;
    std::optional<DependencyStatus> dependencyStatus;
    bool servicesInitialized = false;
    std::shared_ptr<const RemoteGameData> remoteData;
    // Caches a record with versions > 0; the save record's FetchRemoteData unless replaced.
    std::function<void(const RemoteGameData&)> fetchRemoteData;

    // Parses the text of "configs" strictly; none, with the errors filled, when it is not a
    // valid record.
    static std::shared_ptr<RemoteGameData> ReadRecord(const std::string& text, JsonErrors& errors);

    static constexpr const char* kSignUpMethodProperty = "sign_up_method";

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    Routine StartServicesRoutine();
    void OnDependencies(DependencyStatus status);
    void InitializeServices();
    void FetchData();
    void OnFetchComplete(int completion);
    void HandOut(std::shared_ptr<const RemoteGameData> record);

    int networkToken_ = 0;
    bool starting_ = false;
};

}  // namespace pantrova
