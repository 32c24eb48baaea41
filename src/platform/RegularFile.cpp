/*
 * Reads or maps files with a size cap and tells whether a path stays within a folder. Read and Map
 * both go through OpenRegular, which opens first and then inspects the open descriptor, so the
 * file that was checked is the one that gets used even if the path is replaced meanwhile. Read
 * copies the bytes into a string, while Map hands them to a Mapping that owns the pages until it
 * is destroyed or reassigned. Inside is a separate check on paths and opens nothing.
 */
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace pantrova::RegularFile {

namespace {
// Opens `path` when it is a regular file of at most `maxBytes`; `fd` is then open and `size`
// set, and the caller closes it.
Outcome OpenRegular(const std::filesystem::path& path, size_t maxBytes, int& fd, size_t& size,
                    std::string& error) {
    // Non-blocking, so opening a pipe with no writer returns at once instead of waiting.
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Only an absent path counts as Missing, and it leaves `error` untouched; a denied
        // permission, for example, is Refused with a reason.
        if (errno == ENOENT) return Outcome::Missing;
        error = std::string("cannot open it: ") + std::strerror(errno);
        return Outcome::Refused;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = std::string("cannot look at it: ") + std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        error = "not a regular file";
    } else if (static_cast<uint64_t>(info.st_size) > maxBytes) {
        error = "larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        size = static_cast<size_t>(info.st_size);
        return Outcome::Read;
    }
    ::close(fd);
    fd = -1;
    return Outcome::Refused;
}
}  // namespace

Outcome Read(const std::filesystem::path& path, size_t maxBytes, std::string& text, std::string& error) {
    int fd = -1;
    size_t size = 0;
    Outcome outcome = OpenRegular(path, maxBytes, fd, size, error);
    if (outcome != Outcome::Read) return outcome;
    std::string read;
    // For a 100-byte file the buffer holds 101: one read brings 100 bytes and the next returns 0,
    // which ends the loop. With a cap of 100, a 101st byte would push `have` over it.
    read.resize(size + 1);
    size_t have = 0;
    // One byte more than the size: a file that grew past the cap since fstat is refused too.
    while (have < read.size()) {
        ssize_t n = ::read(fd, read.data() + have, read.size() - have);
        // A signal can interrupt a read before any byte arrives; that is a retry, not a failure.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n < 0) error = std::string("cannot read it: ") + std::strerror(errno);
            break;
        }
        have += static_cast<size_t>(n);
        if (have > maxBytes) break;
    }
    ::close(fd);
    if (error.empty() && have > maxBytes) error = "larger than " + std::to_string(maxBytes) + " bytes";
    // `error` doubles as the failure flag, so callers must pass it in empty. `text` is assigned
    // only after this point and keeps its old value on refusal.
    if (!error.empty()) return Outcome::Refused;
    read.resize(have);
    text = std::move(read);
    return Outcome::Read;
}

Mapping::~Mapping() {
    if (data_) ::munmap(data_, size_);
}

Mapping::Mapping(Mapping&& other) noexcept : data_(other.data_), size_(other.size_) {
    // Emptying the source leaves one owner, so the pages are unmapped once.
    other.data_ = nullptr;
    other.size_ = 0;
}

Mapping& Mapping::operator=(Mapping&& other) noexcept {
    if (this != &other) {
        if (data_) ::munmap(data_, size_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

Outcome Map(const std::filesystem::path& path, size_t maxBytes, Mapping& out, std::string& error) {
    int fd = -1;
    size_t size = 0;
    Outcome outcome = OpenRegular(path, maxBytes, fd, size, error);
    if (outcome != Outcome::Read) return outcome;
    // Drops the previous mapping only after the new file has opened: a file refused or missing
    // above leaves `out` as it was, whereas a failed mmap leaves it empty.
    out = Mapping();
    // mmap rejects a length of zero, so an empty file skips it and still counts as Read.
    if (size > 0) {
        // A private mapping may be writable although the descriptor is read-only, and it stays
        // valid after the descriptor is closed.
        void* data = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
        if (data == MAP_FAILED) {
            error = std::string("cannot map it: ") + std::strerror(errno);
            outcome = Outcome::Refused;
        } else {
            out.data_ = data;
            out.size_ = size;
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
    // weakly_canonical follows links in the part of the path that exists and tidies the rest, so a
    // file not yet created can be judged too.
    fs::path target = fs::weakly_canonical(path.is_absolute() ? path : folder / path, ec);
    if (ec) return std::nullopt;
    fs::path relative = target.lexically_relative(base);
    // From base /a/b, the target /a/c is "../c" and is refused, as is the folder itself, which
    // comes out as ".".
    if (relative.empty() || *relative.begin() == ".." || relative == ".") return std::nullopt;
    return target;
}

}  // namespace pantrova::RegularFile
