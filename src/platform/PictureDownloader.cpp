/*
 * Turns a picture address into a content path that can be drawn. Download has LocalFile vet the
 * address by form, extension, size and leading bytes, then mounts an accepted file in Resources
 * under a generated path and remembers the pairing in mounted_. A given callback runs before
 * Download returns, on refusal as well as on success, and a refusal is also logged with its
 * reason.
 */
#include "platform/PictureDownloader.h"

#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace pantrova {

namespace {
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}
}  // namespace

std::optional<std::string> LocalPictureDownloader::LocalFile(const std::string& address, std::string* why) {
    auto refuse = [why](const std::string& reason) -> std::optional<std::string> {
        if (why) *why = reason;
        return std::nullopt;
    };
    std::string path = address;
    if (StartsWith(path, "file://")) path = path.substr(7);
    // With a leading file scheme already stripped, any "://" still present means some other
    // scheme, so web addresses stop here before the disk is touched.
    if (path.empty() || path.find("://") != std::string::npos) return refuse("not a file on this machine");
    std::filesystem::path file(path);
    std::string ext = file.extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".png" && ext != ".svg") return refuse("not a PNG or SVG picture");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return refuse("no such file");
    uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size == 0 || size > kMaxBytes) return refuse("empty or larger than 4 MB");
    // The content must be what the name says: a PNG signature, or an SVG element.
    std::ifstream in(file, std::ios::binary);
    std::string head(512, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than 512 bytes fills only part of the buffer; cutting it to what was read
    // keeps the padding zeros out of the checks below.
    head.resize(static_cast<size_t>(in.gcount()));
    bool ok = ext == ".png" ? StartsWith(head, "\x89PNG\r\n\x1a\n") : head.find("<svg") != std::string::npos;
    if (!ok) return refuse("its content is not a " + std::string(ext == ".png" ? "PNG" : "SVG") + " picture");
    return path;
}

void LocalPictureDownloader::Download(const std::string& address, Done done) {
    std::string why;
    std::optional<std::string> file = LocalFile(address, &why);
    if (!file) {
        Log::Warning("No picture for '" + address + "': " + why);
        if (done) done(std::nullopt);
        return;
    }
    // Keyed by the path text, so a repeated request reuses its content path instead of mounting
    // the file again.
    auto it = mounted_.find(*file);
    if (it == mounted_.end()) {
        std::string contentPath = kFolder + std::to_string(++next_);
        resources_.MountFile(contentPath, *file);
        it = mounted_.emplace(*file, contentPath).first;
    }
    if (done) done(it->second);
}

}  // namespace pantrova
