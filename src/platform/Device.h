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
    virtual void SetNeverSleep(bool) {}
    virtual void SetTargetFrameRate(int) {}
    virtual void SetRunInBackground(bool) {}
};

}  // namespace pantrova
