#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Device.h"

namespace pantrova {

// The device on a desktop, and in tests. Every link the game opens is recorded; a browser is
// started only when SetLaunchBrowser(true) allows it (the game executable does, tests do not).
class DesktopDevice : public Device {
public:
    // The device id lives in `dataFolder`/device_id; the default is the user's data folder.
    DesktopDevice();
    explicit DesktopDevice(std::string dataFolder);
    ~DesktopDevice() override;

    // A random UUID v4, made once and kept in the data folder across runs.
    std::string UniqueId() override;
    // A replay plays as the device it was recorded on.
    void SetUniqueId(std::string id) { uniqueId_ = std::move(id); }
    // Reachable unless PANTROVA_OFFLINE=1 or SetReachability says otherwise.
    Reachability InternetReachability() override;
    std::string AppVersion() override;
    std::string PlatformName() override { return "Desktop"; }
    // Records the link; opens it in the browser only for http and https links, and only when
    // launching is allowed.
    void OpenUrl(const std::string& url) override;
    // From the locale settings (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), unless set.
    std::string PreferredLanguage() override;
    void SetPreferredLanguage(std::string code) { preferredLanguage_ = std::move(code); }
    // "de_DE.UTF-8" -> "de", "pt_BR:en" -> "pt"; "C", "POSIX" and empty -> "".
    static std::string LanguageOfLocale(const std::string& locale);
    void SetNeverSleep(bool on) override { neverSleep_ = on; }
    void SetTargetFrameRate(int fps) override { targetFrameRate_ = fps; }
    void SetRunInBackground(bool on) override { runInBackground_ = on; }

    void SetReachability(Reachability reachability) { reachability_ = reachability; }
    void SetLaunchBrowser(bool allowed) { launchBrowser_ = allowed; }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    bool NeverSleep() const { return neverSleep_; }
    int TargetFrameRate() const { return targetFrameRate_; }
    bool RunInBackground() const { return runInBackground_; }

    static bool IsValidUuid(const std::string& text);
    static std::string NewUuidV4();
    static bool IsWebUrl(const std::string& url);

private:
    std::optional<std::string> preferredLanguage_;
    std::string LoadOrCreateId();
    void ReapChildren();

    std::string dataFolder_;
    std::string uniqueId_;
    Reachability reachability_ = Reachability::ViaLocalArea;
    std::vector<std::string> openedUrls_;
    std::vector<int> children_;
    bool launchBrowser_ = false;
    bool neverSleep_ = false;
    int targetFrameRate_ = 0;
    bool runInBackground_ = false;
};

}  // namespace pantrova
