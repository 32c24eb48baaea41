#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace pantrova {

class Resources;

// Fetches a picture by its address so the game can show it. `done` gets the content path the
// picture is drawn from, or none when no picture came; a page's fetch may answer frames later.
class PictureDownloader {
public:
    using Done = std::function<void(std::optional<std::string> picturePath)>;
    virtual ~PictureDownloader() = default;
    virtual void Download(const std::string& address, Done done) = 0;
};

// The desktop's: a picture file on this machine ("file://" or a plain path), PNG or SVG, at
// most kMaxBytes, is given a content path of its own; a web address gives none.
class LocalPictureDownloader : public PictureDownloader {
public:
    static constexpr uintmax_t kMaxBytes = 4u << 20;
    static constexpr const char* kFolder = "Downloads/Picture";

    explicit LocalPictureDownloader(Resources& resources) : resources_(resources) {}
    void Download(const std::string& address, Done done) override;
    // The file `address` names when it is a picture this downloader accepts; else why not.
    static std::optional<std::string> LocalFile(const std::string& address, std::string* why = nullptr);

private:
    Resources& resources_;
    std::map<std::string, std::string> mounted_;
    int next_ = 0;
};

}  // namespace pantrova
