#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace pantrova {

// Reading files that come from outside the game (a player's or a tool's settings, a
// configuration named by them): only regular files are read, never more than a cap, and a
// named pipe or a device never blocks or floods the reader. Errors name the path and what is
// wrong with it, never what the file holds.
namespace RegularFile {

enum class Outcome { Read, Missing, Refused };

// The whole file at `path` into `text` when it is a regular file of at most `maxBytes`.
// Missing when there is nothing at `path`; Refused (with `error` set) for anything else.
Outcome Read(const std::filesystem::path& path, size_t maxBytes, std::string& text, std::string& error);

// A file's bytes mapped into memory: pages are read from the disk cache as they are touched,
// without a copy. Writes to them stay in this process and never reach the file.
class Mapping {
public:
    Mapping() = default;
    ~Mapping();
    Mapping(Mapping&& other) noexcept;
    Mapping& operator=(Mapping&& other) noexcept;
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;

    unsigned char* Data() const { return static_cast<unsigned char*>(data_); }
    size_t Size() const { return size_; }

private:
    friend Outcome Map(const std::filesystem::path&, size_t, Mapping&, std::string&);
    void* data_ = nullptr;
    size_t size_ = 0;
};

// The file at `path` mapped into `out` when it is a regular file of at most `maxBytes`;
// outcomes and errors as Read's. An empty file maps to no bytes.
Outcome Map(const std::filesystem::path& path, size_t maxBytes, Mapping& out, std::string& error);

// Where `path` leads (relative to `folder` when relative), with every link followed, when
// that is inside `folder`; none when it leads anywhere else.
std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder,
                                            const std::filesystem::path& path);

}  // namespace RegularFile
}  // namespace pantrova
