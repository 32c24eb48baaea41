#include "platform/DesktopDevice.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/Log.h"
#include "platform/store/SqliteKeyValueStore.h"

// Handed to posix_spawnp so the opener inherits this process's environment; POSIX leaves the
// declaration to the program.
extern char** environ;

namespace pantrova {
namespace {

// Lets the id file end in the newline that LoadOrCreateId writes; text of nothing but whitespace
// gives an empty string.
std::string Trimmed(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

// Writes beside the target, syncs, then renames over it: a crash leaves the old file or the new
// one, never half of one. A file made where none was needs no sync of its own: the first start's
// save syncs the disk after it, and a crash before that leaves no file or an invalid one, which
// is replaced as a missing one is.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& text, std::string& error) {
    std::error_code ec;
    const bool replacing = std::filesystem::exists(path, ec);
    std::string temp = path.string() + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
              (!replacing || ::fsync(fd) == 0);
    if (!ok) error = std::strerror(errno);
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    if (!replacing) return true;
    if (int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace

DesktopDevice::DesktopDevice() : DesktopDevice(SqliteKeyValueStore::DataFolder()) {}

DesktopDevice::DesktopDevice(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

DesktopDevice::~DesktopDevice() {
    // Does not wait: a child that is still running is left alone.
    ReapChildren();
}

bool DesktopDevice::IsValidUuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // The cast matters because isxdigit is undefined for negative char values. Version and
        // variant digits are not checked, so a UUID of another version is accepted.
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

std::string DesktopDevice::NewUuidV4() {
    std::random_device device;
    unsigned char bytes[16];
    for (int i = 0; i < 16; i += 4) {
        uint32_t word = device();
        // Low byte first: the word 0x11223344 fills four bytes as 44 33 22 11.
        for (int b = 0; b < 4; ++b) bytes[i + b] = static_cast<unsigned char>(word >> (8 * b));
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Keeps six random bits: 0xFF becomes 0x3F, then 0xBF, so the fourth group starts with 8, 9, a
    // or b.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 16; ++i) {
        // Dashes before bytes 4, 6, 8 and 10 land at text positions 8, 13, 18 and 23, where
        // IsValidUuid expects them.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += hex[bytes[i] >> 4];
        out += hex[bytes[i] & 0x0F];
    }
    return out;
}

std::string DesktopDevice::LoadOrCreateId() {
    namespace fs = std::filesystem;
    fs::path file = fs::path(dataFolder_) / "device_id";
    std::error_code ec;
    if (fs::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string id = Trimmed(text.str());
        // A file that could not be opened leaves the stream failed and is treated like one with
        // bad contents.
        if (in && IsValidUuid(id)) return id;
        // Keep the unreadable file for inspection instead of silently losing it.
        fs::path kept = file;
        kept += ".invalid";
        fs::rename(file, kept, ec);
        Log::Warning("device id file \"" + file.string() + "\": not a UUID; moved aside to \"" +
                     kept.string() + "\" and replaced with a new id");
    }
    std::string id = NewUuidV4();
    std::string error;
    if (!WriteFileAtomically(file, id + "\n", error))
        Log::Error("device id file \"" + file.string() + "\": cannot write it (" + error +
                   "); the id lasts for this run only");
    return id;
}

std::string DesktopDevice::UniqueId() {
    if (uniqueId_.empty()) uniqueId_ = LoadOrCreateId();
    return uniqueId_;
}

Reachability DesktopDevice::InternetReachability() {
    const char* offline = std::getenv("PANTROVA_OFFLINE");
    if (offline && std::string(offline) == "1") return Reachability::NotReachable;
    return reachability_;
}

std::string DesktopDevice::AppVersion() {
#ifdef PANTROVA_VERSION
    return PANTROVA_VERSION;
#else
    return "0.0.0";
#endif
}

bool DesktopDevice::IsWebUrl(const std::string& url) {
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    bool web = (lower.rfind("http://", 0) == 0 && url.size() > 7) ||
               (lower.rfind("https://", 0) == 0 && url.size() > 8);
    // Control characters and spaces have no place in a link and could confuse the opener.
    return web &&
           std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

void DesktopDevice::OpenUrl(const std::string& url) {
    openedUrls_.push_back(url);
    if (!IsWebUrl(url)) {
        Log::Warning("OpenUrl: refused \"" + url + "\": only http and https links are opened");
        return;
    }
    if (!launchBrowser_) return;
#ifdef __EMSCRIPTEN__
    // In a page the link opens in a new tab, never in place of the game; the text is handed
    // over as a string, never as code.
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
#else
    ReapChildren();
    // One argument vector, no shell: the link is never parsed as a command.
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Error("OpenUrl: cannot start xdg-open: " + std::string(std::strerror(rc)));
        return;
    }
    children_.push_back(pid);
#endif
}

void DesktopDevice::ReapChildren() {
    // With WNOHANG, waitpid returns 0 while the child runs, which keeps it listed; an exited child
    // or an error drops the pid.
    std::erase_if(children_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

std::string DesktopDevice::LanguageOfLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '.' || c == '@' || c == ':' || c == '-') break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code == "c" || code == "posix") return "";
    return code;
}

std::string DesktopDevice::PreferredLanguage() {
    if (preferredLanguage_) return *preferredLanguage_;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string code = LanguageOfLocale(value);
        if (!code.empty()) return code;
    }
    return "";
}

}  // namespace pantrova
