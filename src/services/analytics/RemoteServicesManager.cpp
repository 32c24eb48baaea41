/*
 * Brings up analytics once the network is seen, then fetches a JSON record from remote
 * configuration and hands it to listeners. The path is StartServicesRoutine, the dependency check,
 * InitializeServices, FetchData and OnFetchComplete, each started by the one before. The log
 * methods test servicesInitialized, which is set on that path, so events sent earlier are dropped,
 * not queued. Answers from the services arrive in callbacks that hold an ObjectRef, as the manager
 * may be gone by then.
 */
#include "services/analytics/RemoteServicesManager.h"

#include <exception>

#include "data/GameDataManager.h"
#include "platform/analytics/RemoteConfigService.h"
#include "platform/analytics/RemoteServices.h"
#include "services/network/NetworkHelper.h"

namespace pantrova {
namespace {

AnalyticsService* Analytics() {
    return RemoteServices::Get().analytics;
}
RemoteConfigService* RemoteConfig() {
    return RemoteServices::Get().remoteConfig;
}

}  // namespace

void RemoteServicesManager::OnEnable() {
    // Token 0 means not subscribed, so enabling twice does not add a second listener.
    if (!networkToken_)
        if (auto* network = NetworkHelper::Instance())
            networkToken_ = network->AddCallbackNetWork([this](bool online) {
                if (online && !servicesInitialized) StartRoutine(StartServicesRoutine());
            });
    // Created after the device was already seen online: the announcement has passed.
    if (NetworkHelper::HasInstance() && NetworkHelper::Instance()->isInternet && !servicesInitialized)
        StartRoutine(StartServicesRoutine());
}

void RemoteServicesManager::OnDisable() {
    // HasInstance comes first because the network helper may already be gone when this manager is
    // disabled.
    if (networkToken_ && NetworkHelper::HasInstance())
        NetworkHelper::Instance()->RemoveCallbackNetwork(networkToken_);
    networkToken_ = 0;
}

void RemoteServicesManager::Update(float) {
    // Pumping does not wait for initialisation: the dependency check runs while
    // servicesInitialized is still false.
    if (auto* analytics = Analytics()) analytics->Pump();
    if (auto* remote = RemoteConfig()) remote->Pump();
}

Routine RemoteServicesManager::StartServicesRoutine() {
    co_await EndOfFrame();
    Log::Debug("Remote services: starting");
    // Tested after the wait, because the network callback and OnEnable can each have started a
    // routine; the later one leaves here.
    if (!NetworkHelper::IsInternet() || servicesInitialized || starting_) co_return;
    AnalyticsService* analytics = Analytics();
    if (!analytics) {
        Log::Warning("Remote services: no analytics service on this device");
        co_return;
    }
    // Set before the call: OnDependencies clears it, and if the answer came during the call, a
    // later assignment would leave it true and block further starts.
    starting_ = true;
    ObjectRef<RemoteServicesManager> self(this);
    analytics->CheckAndFixDependencies([self](DependencyStatus status) {
        if (auto* manager = self.Get()) manager->OnDependencies(status);
    });
}

void RemoteServicesManager::OnDependencies(DependencyStatus status) {
    // Cleared on failure as well, so the next online announcement can try again.
    starting_ = false;
    dependencyStatus = status;
    if (status == DependencyStatus::Available) {
        InitializeServices();
        Log::Debug("Remote services: ready");
        return;
    }
    Log::Error(std::string("Could not resolve all remote service dependencies: ") +
               DependencyStatusName(status));
    Log::Debug("Remote services: not started");
    // A null record tells the listeners that this attempt brings no remote data.
    HandOut(nullptr);
}

void RemoteServicesManager::InitializeServices() {
    AnalyticsService* analytics = Analytics();
    analytics->SetCollectionEnabled(true);
    Log::Debug("Remote services: analytics collection enabled");
    analytics->SetUserProperty(kSignUpMethodProperty, analytics->SignUpMethod());
    // Set before FetchData, so that listeners of a fetch that answers at once can already log
    // events.
    servicesInitialized = true;
    FetchData();
    analytics->LogLogin();
}

void RemoteServicesManager::FetchData() {
    RemoteConfigService* remote = RemoteConfig();
    if (!remote) {
        Log::Warning("Remote services: no remote configuration service on this device");
        return;
    }
    Log::Debug("Fetching data...");
    ObjectRef<RemoteServicesManager> self(this);
    remote->Fetch(0.f, [self](FetchCompletion completion) {
        if (auto* manager = self.Get()) manager->OnFetchComplete(static_cast<int>(completion));
    });
}

// The completion value only picks a log line; whether the record is read depends on the status
// from Info.
void RemoteServicesManager::OnFetchComplete(int completionValue) {
    RemoteConfigService* remote = RemoteConfig();
    if (!remote) return;
    auto completion = static_cast<FetchCompletion>(completionValue);
    switch (completion) {
        case FetchCompletion::Canceled:
            Log::Debug("Fetch canceled.");
            break;
        case FetchCompletion::Faulted:
            Log::Debug("Fetch encountered an error.");
            break;
        case FetchCompletion::Completed:
            Log::Debug("Fetch completed successfully!");
            break;
    }
    FetchInfo info = remote->Info();
    switch (info.status) {
        case LastFetchStatus::Pending:
            Log::Error("Latest Fetch call still pending.");
            return;
        case LastFetchStatus::Failure:
            if (info.reason == FetchFailureReason::Throttled) {
                Log::Debug("Fetch throttled until " + std::to_string(info.throttledEndUnixSeconds));
            } else if (info.reason == FetchFailureReason::Error) {
                Log::Error("Fetch failed for unknown reason");
                if (!info.message.empty()) Log::Error(info.message);
            }
            return;
        case LastFetchStatus::Success:
            break;
    }
    // Activated before reading, so that GetString returns the values just fetched.
    remote->Activate();
    std::string text = remote->GetString(kConfigsKey);
    // The record carries ad ids, which stay out of the log: only its size and version go there.
    Log::Debug("Game Config: " + std::to_string(text.size()) + " bytes");
    // Empty text is not logged as an error: listeners get null, and remoteData keeps the record of
    // an earlier fetch.
    if (text.empty()) {
        HandOut(nullptr);
        return;
    }
    JsonErrors errors("remote configuration", kConfigsKey);
    std::shared_ptr<RemoteGameData> record = ReadRecord(text, errors);
    if (!record) {
        // Reported, and the listeners still learn the fetch is over.
        Log::Error(errors.Joined());
        HandOut(nullptr);
        return;
    }
    Log::Debug("Game Config: versions " + std::to_string(record->versions) + ", countAds " +
               std::to_string(record->countAds));
    // Assigned before HandOut, so a listener that calls CountAds or GetAdsId sees the new record.
    remoteData = record;
    HandOut(record);
    // A record with versions 0 or below is used but not cached: with versions 0, remoteData and
    // the listeners have it, yet the step below is skipped.
    if (record->versions <= 0) {
        Log::Error("Remote data not cached: versions " + std::to_string(record->versions));
        return;
    }
    // When set, fetchRemoteData takes the place of GameDataManager.
    if (fetchRemoteData)
        fetchRemoteData(*record);
    else
        GameDataManager::Instance().FetchRemoteData(*record);
}

// Null means failure, with the reason in errors. A new record is filled each time, so a bad text
// cannot leave a half-read one in remoteData.
std::shared_ptr<RemoteGameData> RemoteServicesManager::ReadRecord(const std::string& text,
                                                                  JsonErrors& errors) {
    try {
        Json j;
        if (!ParseJson(text, j, errors)) return nullptr;
        auto record = std::make_shared<RemoteGameData>();
        if (!FromJson(j, *record, errors)) return nullptr;
        return record;
    } catch (const std::exception& e) {
        // The reader checks types before converting; this only guards against the unforeseen.
        errors.Add("", std::string("unreadable: ") + e.what());
        return nullptr;
    }
}

void RemoteServicesManager::HandOut(std::shared_ptr<const RemoteGameData> record) {
    // The listeners may fetch again or unsubscribe; the record stays alive meanwhile.
    callbacks.Invoke(record.get());
}

int RemoteServicesManager::CountAds() const {
    return remoteData ? remoteData->countAds : kDefaultCountAds;
}

const AdsId* RemoteServicesManager::GetAdsId() const {
    // Points into the current record, so do not keep it: the next valid fetch replaces that
    // record.
    return remoteData ? &remoteData->android : nullptr;
}

void RemoteServicesManager::LogEvent(const std::string& eventName) {
    if (!servicesInitialized) return;
    if (auto* analytics = Analytics()) analytics->LogEvent(eventName, std::nullopt);
}

// With no value to send, the parameter goes out with an integer 0.
void RemoteServicesManager::LogEvent(const std::string& eventName, const std::string& eventParameters) {
    if (!servicesInitialized) return;
    if (auto* analytics = Analytics())
        analytics->LogEvent(eventName, AnalyticsParameter{eventParameters, static_cast<int64_t>(0)});
}

void RemoteServicesManager::LogEvent(const std::string& eventName, const std::string& eventParameters,
                                     double valueParameters) {
    if (!servicesInitialized) return;
    if (auto* analytics = Analytics())
        analytics->LogEvent(eventName, AnalyticsParameter{eventParameters, valueParameters});
}

void RemoteServicesManager::LogEventEarnMoney(const std::string& virtualCurrencyName, double value) {
    if (!servicesInitialized) return;
    if (auto* analytics = Analytics()) analytics->LogEarnVirtualCurrency(virtualCurrencyName, value);
}

void RemoteServicesManager::LogEventSpendMoney(const std::string& itemName, double value,
                                               const std::string& virtualCurrencyName) {
    if (!servicesInitialized) return;
    if (auto* analytics = Analytics())
        analytics->LogSpendVirtualCurrency(itemName, value, virtualCurrencyName);
}

}  // namespace pantrova
