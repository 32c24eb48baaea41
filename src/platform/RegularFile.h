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

// Where `path` leads (relative to `folder` when relative), with every link followed, when
// that is inside `folder`; none when it leads anywhere else.
std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder,
                                            const std::filesystem::path& path);

}  // namespace RegularFile
}  // namespace pantrova
