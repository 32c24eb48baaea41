/*
 * Finds content files by path and reads them, with an optional store of bytes read ahead. Resolve
 * is the common lookup: mounted paths come first, then the bare name below the root, then each
 * extension in turn. Prefetch stores a file's bytes under the path it was asked for, and
 * TakePrefetched moves them out once and notes the path in taken_, so later prefetches skip it.
 * ReadText tries that store before the disk. The store and the counter are mutable because const
 * readers change them.
 */
#include "platform/Resources.h"

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace pantrova {

// Order is priority in these lists: if both 5.json and 5.txt exist, "5" resolves to 5.json.
const std::vector<std::string> Resources::kTextExtensions = {".json", ".txt"};
const std::vector<std::string> Resources::kPictureExtensions = {".svg", ".png"};
const std::vector<std::string> Resources::kSoundExtensions = {".ogg", ".wav"};

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

bool Resources::IsSafeRelative(std::string_view path) {
    if (path.empty()) return false;
    if (path.front() == '/' || path.front() == '\\') return false;
    if (path.find(':') != std::string_view::npos) return false;  // drive letters, URLs
    int depth = 0;
    size_t start = 0;
    // Tracks depth part by part: "a/../b" goes 1, 0, 1 and passes, while "a/../../b" reaches -1
    // and fails. This judges the text alone and follows no links.
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part == "..") {
            if (--depth < 0) return false;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path,
                                                        const std::vector<std::string>& extensions) const {
    ++lookups_;
    if (auto it = mounted_.find(path); it != mounted_.end()) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(it->second, ec)) return it->second;
        // A mounted path whose file has gone is reported as not found; it does not fall back to
        // the root.
        return std::nullopt;
    }
    if (!IsSafeRelative(path)) return std::nullopt;
    std::filesystem::path base = root_ / std::filesystem::path(std::string(path));
    std::error_code ec;
    if (std::filesystem::is_regular_file(base, ec)) return base;
    for (auto& ext : extensions) {
        std::filesystem::path p = base;
        // Appends rather than replacing an extension, so "v1.2" becomes "v1.2.json" and keeps its
        // ".2".
        p += ext;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

void Resources::Prefetch(std::string_view path, const std::vector<std::string>& extensions) {
    if (!readAhead_ || path.empty() || prefetched_.count(path) || taken_.count(path)) return;
    auto file = Resolve(path, extensions);
    if (!file) return;  // the one who needs it reports it missing
    std::ifstream in(*file, std::ios::binary);
    if (!in) return;
    std::ostringstream ss;
    ss << in.rdbuf();
    // The key is the path as asked for, not the resolved file, so the taker must use the same
    // spelling.
    prefetched_.emplace(std::string(path), Prefetched{*file, ss.str()});
}

std::optional<Resources::Prefetched> Resources::TakePrefetched(std::string_view path) const {
    auto it = prefetched_.find(path);
    if (it == prefetched_.end()) return std::nullopt;
    Prefetched out = std::move(it->second);
    // Must come before the erase, which destroys the key that `it` refers to.
    taken_.insert(it->first);
    prefetched_.erase(it);
    return out;
}

std::optional<std::string> Resources::ReadText(std::string_view path) const {
    if (auto ahead = TakePrefetched(path)) return std::move(ahead->bytes);
    auto file = Resolve(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> Resources::List(std::string_view folder) const {
    std::vector<std::string> out;
    // IsSafeRelative refuses an empty path, but here an empty folder means the root itself.
    if (!folder.empty() && !IsSafeRelative(folder)) return out;
    std::error_code ec;
    std::filesystem::path dir = root_ / std::filesystem::path(std::string(folder));
    // With an error code, a folder that cannot be opened yields no entries, so the result is an
    // empty list.
    for (auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file()) continue;
        std::string name = entry.path().stem().string();
        out.push_back(folder.empty() ? name : std::string(folder) + "/" + name);
    }
    // 5.json and 5.txt both give "5"; unique drops only neighbouring duplicates, so the sort has
    // to come first.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::filesystem::path Resources::DefaultRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("PANTROVA_CONTENT_DIR"); env && *env) return env;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Goes up two levels: /opt/game/bin/app looks for /opt/game/content.
        auto beside = exe.parent_path().parent_path() / "content";
        if (std::filesystem::is_directory(beside, ec)) return beside;
    }
#ifdef PANTROVA_SOURCE_CONTENT_DIR
    return PANTROVA_SOURCE_CONTENT_DIR;
#else
    return "content";
#endif
}

}  // namespace pantrova
