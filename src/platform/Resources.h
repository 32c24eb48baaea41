#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pantrova {

// Content by path below a root folder: "Games/Configs/Maps/5" finds
// <root>/Games/Configs/Maps/5.json (or .txt, or the bare name). Paths that climb out of the
// root are refused.
class Resources {
public:
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }

    // The file a content path names, trying `extensions` in order after the bare name.
    std::optional<std::filesystem::path> Resolve(
        std::string_view path, const std::vector<std::string>& extensions = kTextExtensions) const;
    bool Exists(std::string_view path) const { return Resolve(path).has_value(); }
    // How many times a content path was looked up on disk (read-ahead counts too).
    size_t Lookups() const { return lookups_; }
    std::optional<std::string> ReadText(std::string_view path) const;
    // Content paths directly below a folder, without extensions, sorted.
    std::vector<std::string> List(std::string_view folder) const;

    // Makes `contentPath` name `file`, a file outside the root (a picture fetched for the
    // player); it is found before anything below the root.
    void MountFile(std::string contentPath, std::filesystem::path file) {
        mounted_[std::move(contentPath)] = std::move(file);
    }

    // Reads a file ahead (while a scene loads), so that play never waits on the disk for what
    // it shows or plays for the first time later. Kept until taken once or read as text; a file
    // once taken is not read ahead again (its reader keeps what it made of it).
    // Only where something takes the bytes (the window backend turns it on): a headless run
    // neither draws nor sounds, so it reads nothing ahead.
    void Prefetch(std::string_view path, const std::vector<std::string>& extensions);
    void SetReadAhead(bool on) { readAhead_ = on; }
    bool ReadsAhead() const { return readAhead_; }
    struct Prefetched {
        std::filesystem::path file;
        std::string bytes;
    };
    // The prefetched bytes of `path` (and the file they came from), handed over and forgotten.
    std::optional<Prefetched> TakePrefetched(std::string_view path) const;
    // Picture and sound file name endings, in the order they are tried.
    static const std::vector<std::string> kPictureExtensions;
    static const std::vector<std::string> kSoundExtensions;

    // A path is safe when it is relative and never climbs above its start.
    static bool IsSafeRelative(std::string_view path);

    // $PANTROVA_CONTENT_DIR, else "content" beside the executable's folder, else the
    // source tree's content folder (development builds).
    static std::filesystem::path DefaultRoot();

    static const std::vector<std::string> kTextExtensions;

private:
    std::filesystem::path root_;
    std::map<std::string, std::filesystem::path, std::less<>> mounted_;
    bool readAhead_ = false;
    mutable size_t lookups_ = 0;
    mutable std::map<std::string, Prefetched, std::less<>> prefetched_;
    mutable std::set<std::string, std::less<>> taken_;  // handed over once: their reader keeps them
};

}  // namespace pantrova
