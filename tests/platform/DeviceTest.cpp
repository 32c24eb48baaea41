/*
 * Drives DesktopDevice through its public calls and checks what it leaves behind: the id file in
 * its data folder, the log, the list of requested links and the output of a real child process.
 * Tests that need a disk get a fresh temporary folder, and the environment is changed through a
 * guard that restores it, so one test cannot colour the next. A second device made over the same
 * folder plays the part of the next run of the game. The link tests come in two steps, first the
 * pure check of the address, then the launch itself.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/DesktopDevice.h"
#include "platform/Log.h"

using namespace pantrova;
namespace fs = std::filesystem;

namespace {

// Owns a new directory for the length of a scope; what a test puts inside goes with it.
struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "pantrova-device-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X's in place, so it needs a mutable buffer;
        // the result points into that buffer and is copied into path before pattern dies.
        path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the whole test run.
        fs::remove_all(path, ec);
    }
};

// A file that does not exist reads as an empty string, just like an empty one. The launch test
// polls on that until the opener has written something.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Sets a variable, or removes it when value is null, and puts the former state back at the end of
// the scope. The optional keeps "was not set" apart from "was set to an empty text".
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The text is copied because setenv may overwrite or replace the storage getenv points to.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    // The pointer is kept, not the text, so the name has to outlive the guard; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(DesktopDevice, UniqueIdIsAUuidV4KeptAcrossRuns) {
    TempFolder folder;
    std::string id = DesktopDevice(folder.path.string()).UniqueId();
    ASSERT_TRUE(DesktopDevice::IsValidUuid(id)) << id;
    EXPECT_EQ(id[14], '4');
    // In the 8-4-4-4-12 layout index 14 opens the third group, the version, and index 19 opens the
    // fourth, whose first digit is 8, 9, a or b for this variant.
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
    EXPECT_EQ(ReadText(folder.path / "device_id"), id + "\n");

    DesktopDevice again(folder.path.string());
    EXPECT_EQ(again.UniqueId(), id);
    EXPECT_EQ(again.UniqueId(), id);

    TempFolder other;
    EXPECT_NE(DesktopDevice(other.path.string()).UniqueId(), id);
}

TEST(DesktopDevice, UnreadableIdFileIsMovedAsideAndReplaced) {
    const std::pair<std::string, bool> files[] = {
        {"0f8fad5b-d9cb-469f-a165-70867728950e\n", true},       // written by us
        {"  0F8FAD5B-D9CB-469F-A165-70867728950E \r\n", true},  // hand-edited: kept
        {"", false},
        {"not-a-uuid", false},
        {"0f8fad5b-d9cb-469f-a165-70867728950e-extra", false},
    };
    for (const auto& [text, kept] : files) {
        SCOPED_TRACE(text);
        TempFolder folder;
        std::ofstream(folder.path / "device_id") << text;
        std::string id = DesktopDevice(folder.path.string()).UniqueId();
        ASSERT_TRUE(DesktopDevice::IsValidUuid(id));
        if (kept) {
            // The search is case-sensitive, so the upper-case row also proves that the id is
            // trimmed but its letters are left as they were. A newly made id would not be found in
            // the text.
            EXPECT_NE(text.find(id), std::string::npos);
            EXPECT_FALSE(fs::exists(folder.path / "device_id.invalid"));
        } else {
            // The old content has to survive byte for byte, even when it is empty, while device_id
            // gets the new id.
            EXPECT_EQ(ReadText(folder.path / "device_id.invalid"), text);
            EXPECT_EQ(ReadText(folder.path / "device_id"), id + "\n");
        }
    }
}

TEST(DesktopDevice, IdStaysForTheRunWhenTheFolderIsUnwritable) {
    TempFolder folder;
    DesktopDevice device((folder.path / "missing" / "deeper").string());
    // Drops earlier lines, so that the Contains below can match only what this device logs.
    Log::ClearRecent();
    std::string id = device.UniqueId();
    EXPECT_TRUE(DesktopDevice::IsValidUuid(id));
    EXPECT_EQ(device.UniqueId(), id);
    EXPECT_TRUE(Log::Contains("device_id"));
}

TEST(DesktopDevice, ReachabilityAndFixedQueries) {
    TempFolder folder;
    DesktopDevice device(folder.path.string());
    {
        // Null removes the variable, so a value set in the developer's shell cannot change the
        // result.
        ScopedEnv offline("PANTROVA_OFFLINE", nullptr);
        EXPECT_NE(device.InternetReachability(), Reachability::NotReachable);
    }
    {
        // The value counts, not the mere presence: "0" leaves the device online and "1" takes it
        // offline.
        ScopedEnv offline("PANTROVA_OFFLINE", "0");
        EXPECT_NE(device.InternetReachability(), Reachability::NotReachable);
    }
    {
        ScopedEnv offline("PANTROVA_OFFLINE", "1");
        EXPECT_EQ(device.InternetReachability(), Reachability::NotReachable);
    }
    ScopedEnv offline("PANTROVA_OFFLINE", nullptr);
    device.SetReachability(Reachability::NotReachable);
    EXPECT_EQ(device.InternetReachability(), Reachability::NotReachable);
    device.SetReachability(Reachability::ViaCarrier);
    EXPECT_EQ(device.InternetReachability(), Reachability::ViaCarrier);

    EXPECT_EQ(device.AppVersion(), PANTROVA_VERSION);
    EXPECT_EQ(device.PlatformName(), "Desktop");
}

TEST(DesktopDevice, OnlyWebLinksAreOpened) {
    // The scheme is matched without regard to case and something must follow it. A text with a
    // leading dash could be taken for an option by the opener, and a space or line break refuses
    // the whole link.
    const std::pair<const char*, bool> links[] = {
        {"https://example.com/game?id=5", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--version", false},
    };
    for (const auto& [link, web] : links) EXPECT_EQ(DesktopDevice::IsWebUrl(link), web) << link;
}

TEST(DesktopDevice, RecordsLinksAndLaunchesOnlyWhenAllowed) {
    TempFolder folder;
    // A stand-in opener that writes down each argument it got on its own line.
    fs::path opener = folder.path / "xdg-open";
    fs::path out = folder.path / "opened.txt";
    std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << out.string()
                          << "'; done\n";
    // Without the execute bit the script could not be started as a program.
    fs::permissions(opener, fs::perms::owner_all);
    // The folder comes first in PATH, so a lookup of xdg-open meets this script before one
    // installed in /usr/bin.
    ScopedEnv path("PATH", (folder.path.string() + ":/usr/bin:/bin").c_str());

    // Passes the web check yet is full of shell syntax. If a shell ever parsed it, the touch would
    // leave a file named pwned, which the end of the test looks for.
    const std::string tricky = "https://example.com/?a=1&b=$(touch${IFS}pwned);c='x'|`id`>y";
    {
        DesktopDevice device(folder.path.string());
        device.OpenUrl("https://example.com/off");  // launching is off by default
        device.SetLaunchBrowser(true);
        device.OpenUrl("file:///etc/passwd");
        device.OpenUrl(tricky);
        // Requests are recorded in order whether or not they are launched, so the refused file
        // link is listed too.
        EXPECT_EQ(device.OpenedUrls(),
                  (std::vector<std::string>{"https://example.com/off", "file:///etc/passwd", tricky}));
        // The opener is a separate process, so its output appears some time after OpenUrl; the
        // loop ends at the first output or after ten seconds.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (ReadText(out).empty() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // One line in all: the link opened while launching was off and the file link never reached the
    // opener, and the tricky one arrived as a single, unchanged argument.
    EXPECT_EQ(ReadText(out), tricky + "\n");
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(folder.path / "pwned"));
}

TEST(DesktopDevice, TheLanguageOfALocaleIsItsLowerCaseCode) {
    // The code ends at the first separator and is lower-cased: "pt_BR:en" gives "pt" and "VI_VN"
    // gives "vi". C and POSIX name no language and give an empty text.
    for (auto [locale, code] : std::vector<std::pair<std::string, std::string>>{{"de_DE.UTF-8", "de"},
                                                                                {"fr", "fr"},
                                                                                {"pt_BR:en", "pt"},
                                                                                {"VI_VN", "vi"},
                                                                                {"sr@latin", "sr"},
                                                                                {"C.UTF-8", ""},
                                                                                {"POSIX", ""},
                                                                                {"", ""}})
        EXPECT_EQ(DesktopDevice::LanguageOfLocale(locale), code) << locale;
}
