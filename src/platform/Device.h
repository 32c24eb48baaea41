#pragma once
#include <string>

namespace pantrova {

enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

// What the game asks of the device it runs on.
class Device {
public:
    virtual ~Device() = default;
    virtual std::string UniqueId() = 0;
    virtual Reachability InternetReachability() = 0;
    virtual std::string AppVersion() = 0;
    virtual std::string PlatformName() = 0;  // "Android", "IPhonePlayer", "Desktop", ...
    virtual void OpenUrl(const std::string& url) = 0;
    // The language the device's user reads, as a lower-case code ("de"); empty when unknown.
    virtual std::string PreferredLanguage() { return ""; }
    virtual void SetNeverSleep(bool) {}
    virtual void SetTargetFrameRate(int) {}
    virtual void SetRunInBackground(bool) {}
};

}  // namespace pantrova
