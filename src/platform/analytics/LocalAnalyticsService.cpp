/*
 * Turns analytics calls into records, appends them as JSON lines to a file and keeps them in
 * memory. The Log methods build a Record and end in Write, which drops it unless collection is
 * enabled, stamps the time and opens the file when first needed. User properties stay in memory
 * and are not written to the file. Dependency answers wait in due_ until Pump runs them. Nothing
 * here locks, so the calls must not overlap on different threads.
 */
#include "platform/analytics/LocalAnalyticsService.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/Clock.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace pantrova {
namespace {

std::string IsoTime(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    // The conversion is to UTC, which the literal Z promises: 0 gives "1970-01-01T00:00:00Z", 20
    // characters plus the terminator in the 32 of buf.
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

Json ValueJson(const AnalyticsValue& value) {
    // The held type decides the JSON type: an int64_t 5 becomes a number, the string "5" stays a
    // string.
    return std::visit([](const auto& v) { return Json(v); }, value);
}

}  // namespace

LocalAnalyticsService::LocalAnalyticsService(std::string filePath, std::string signUpMethod)
    : path_(std::move(filePath)), signUpMethod_(std::move(signUpMethod)) {}

LocalAnalyticsService::~LocalAnalyticsService() {
    if (file_) std::fclose(file_);
}

void LocalAnalyticsService::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // The status is read when the answer runs, not when it is queued, so a SetDependencyStatus
    // before the next Pump still counts.
    due_.push_back([this, done = std::move(done)] {
        if (done) done(dependencyStatus_);
    });
}

void LocalAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    for (auto& [n, v] : userProperties_)
        if (n == name) {
            v = value;
            return;
        }
    userProperties_.emplace_back(name, value);
}

const std::string& LocalAnalyticsService::UserProperty(const std::string& name) const {
    // Static because a reference is returned: an unknown name yields this shared empty string.
    static const std::string none;
    for (auto& [n, v] : userProperties_)
        if (n == name) return v;
    return none;
}

std::string LocalAnalyticsService::ToLine(const Record& record) {
    Json line = Json::object();
    line["time"] = IsoTime(record.unixSeconds);
    line["name"] = record.name;
    if (record.parameters.empty()) {
        line["parameter"] = nullptr;
        line["value"] = nullptr;
    } else {
        line["parameter"] = record.parameters.front().name;
        line["value"] = ValueJson(record.parameters.front().value);
        // Standard events carry more than one parameter.
        for (size_t i = 1; i < record.parameters.size(); ++i)
            line["more"][record.parameters[i].name] = ValueJson(record.parameters[i].value);
    }
    return DumpJson(line);
}

void LocalAnalyticsService::Write(Record record) {
    if (!collecting_) return;
    record.unixSeconds = UtcClock::Current().NowUnixSeconds();
    if (!path_.empty() && !fileFailed_) {
        if (!file_) {
            std::error_code ec;
            auto parent = std::filesystem::path(path_).parent_path();
            if (!parent.empty()) std::filesystem::create_directories(parent, ec);
            file_ = std::fopen(path_.c_str(), "a");
            if (!file_) {
                // Said once: the game plays on, events stay in memory.
                fileFailed_ = true;
                Log::Error("analytics file \"" + path_ +
                           "\": cannot open it for appending: " + std::strerror(errno));
            }
        }
        if (file_) {
            std::string line = ToLine(record) + "\n";
            // The flush pushes each line out of the process's buffer before the next event. A
            // short write or failed flush ends file output for good, while the event still reaches
            // events_.
            if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) {
                fileFailed_ = true;
                Log::Error("analytics file \"" + path_ + "\": cannot write to it: " + std::strerror(errno));
            }
        }
    }
    events_.push_back(std::move(record));
}

void LocalAnalyticsService::LogEvent(const std::string& name, std::optional<AnalyticsParameter> parameter) {
    Record r;
    r.name = name;
    if (parameter) r.parameters.push_back(std::move(*parameter));
    Write(std::move(r));
}

void LocalAnalyticsService::LogLogin() {
    Record r;
    r.name = "login";
    Write(std::move(r));
}

void LocalAnalyticsService::LogEarnVirtualCurrency(const std::string& currencyName, double value) {
    Record r;
    r.name = "earn_virtual_currency";
    // Order matters: ToLine puts the first parameter in "parameter" and "value" and the rest under
    // "more". Earning 50 "coins" gives "value" as the parameter, 50.0 as its value and
    // "virtual_currency_name": "coins" under "more".
    r.parameters = {{"value", value}, {"virtual_currency_name", currencyName}};
    Write(std::move(r));
}

void LocalAnalyticsService::LogSpendVirtualCurrency(const std::string& itemName, double value,
                                                    const std::string& currencyName) {
    Record r;
    r.name = "spend_virtual_currency";
    r.parameters = {{"value", value}, {"item_name", itemName}, {"virtual_currency_name", currencyName}};
    Write(std::move(r));
}

void LocalAnalyticsService::Pump() {
    // Moved out first, so an answer that queues another check does not change the vector being
    // walked; the new one waits for the next Pump.
    auto due = std::move(due_);
    due_.clear();
    for (auto& fn : due) fn();
}

}  // namespace pantrova
