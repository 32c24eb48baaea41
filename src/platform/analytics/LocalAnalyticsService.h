#pragma once
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsService.h"

namespace pantrova {

// The desktop's analytics: every event becomes one JSON line in a file of the user's data
// folder: {"time": "<UTC ISO 8601>", "name": ..., "parameter": ..., "value": ...}. Events are
// also kept in memory for tests.
class LocalAnalyticsService : public AnalyticsService {
public:
    struct Record {
        int64_t unixSeconds = 0;
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    // An empty path keeps events in memory only.
    explicit LocalAnalyticsService(std::string filePath, std::string signUpMethod = "local");
    ~LocalAnalyticsService() override;
    LocalAnalyticsService(const LocalAnalyticsService&) = delete;
    LocalAnalyticsService& operator=(const LocalAnalyticsService&) = delete;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, std::optional<AnalyticsParameter> parameter) override;
    void LogLogin() override;
    void LogEarnVirtualCurrency(const std::string& currencyName, double value) override;
    void LogSpendVirtualCurrency(const std::string& itemName, double value,
                                 const std::string& currencyName) override;
    void Pump() override;
    std::string SignUpMethod() const override { return signUpMethod_; }

    // Tests script a failed dependency check.
    void SetDependencyStatus(DependencyStatus status) { dependencyStatus_ = status; }
    const std::vector<Record>& Events() const { return events_; }
    const std::string& UserProperty(const std::string& name) const;
    const std::string& FilePath() const { return path_; }

    // One event as its JSON line (no line break).
    static std::string ToLine(const Record& record);

private:
    void Write(Record record);

    std::string path_;
    std::string signUpMethod_;
    std::FILE* file_ = nullptr;
    bool fileFailed_ = false;
    bool collecting_ = false;
    DependencyStatus dependencyStatus_ = DependencyStatus::Available;
    std::vector<std::pair<std::string, std::string>> userProperties_;
    std::vector<Record> events_;
    std::vector<std::function<void()>> due_;
};

}  // namespace pantrova
