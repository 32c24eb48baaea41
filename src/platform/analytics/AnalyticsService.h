#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace pantrova {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailableOther
};
const char* DependencyStatusName(DependencyStatus status);

// A parameter value of an analytics event: a whole number or a floating-point one.
using AnalyticsValue = std::variant<int64_t, double, std::string>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

// The analytics service. Answers arrive on the main thread through Pump.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    // Checks (and where it can, fixes) what the service needs; answers once.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, std::optional<AnalyticsParameter> parameter) = 0;
    // The service's standard events.
    virtual void LogLogin() = 0;
    virtual void LogEarnVirtualCurrency(const std::string& currencyName, double value) = 0;
    virtual void LogSpendVirtualCurrency(const std::string& itemName, double value,
                                         const std::string& currencyName) = 0;
    // Runs the answers that are due, on the calling (main) thread.
    virtual void Pump() {}
    // The sign-up method the user property names: the platform's account provider (a setting).
    virtual std::string SignUpMethod() const = 0;
};

}  // namespace pantrova
