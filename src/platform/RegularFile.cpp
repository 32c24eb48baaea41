#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pantrova::RegularFile {

Outcome Read(const std::filesystem::path& path, size_t maxBytes, std::string& text, std::string& error) {
    // Non-blocking, so opening a pipe with no writer returns at once instead of waiting.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return Outcome::Missing;
        error = std::string("cannot open it: ") + std::strerror(errno);
        return Outcome::Refused;
    }
    struct stat info {};
    Outcome outcome = Outcome::Refused;
    if (::fstat(fd, &info) != 0) {
        error = std::string("cannot look at it: ") + std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        error = "not a regular file";
    } else if (static_cast<uint64_t>(info.st_size) > maxBytes) {
        error = "larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        std::string read;
        read.resize(static_cast<size_t>(info.st_size) + 1);
        size_t have = 0;
        // One byte more than the size: a file that grew past the cap since fstat is refused too.
        while (have < read.size()) {
            ssize_t n = ::read(fd, read.data() + have, read.size() - have);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                if (n < 0) error = std::string("cannot read it: ") + std::strerror(errno);
                break;
            }
            have += static_cast<size_t>(n);
            if (have > maxBytes) break;
        }
        if (error.empty() && have > maxBytes) {
            error = "larger than " + std::to_string(maxBytes) + " bytes";
        } else if (error.empty()) {
            read.resize(have);
            text = std::move(read);
            outcome = Outcome::Read;
        }
    }
    ::close(fd);
    return outcome;
}

std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder,
                                            const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path base = fs::weakly_canonical(folder, ec);
    if (ec) return std::nullopt;
    fs::path target = fs::weakly_canonical(path.is_absolute() ? path : folder / path, ec);
    if (ec) return std::nullopt;
    fs::path relative = target.lexically_relative(base);
    if (relative.empty() || *relative.begin() == ".." || relative == ".") return std::nullopt;
    return target;
}

}  // namespace pantrova::RegularFile
