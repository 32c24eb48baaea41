#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/bundle/BundleArchive.h"

namespace pantrova {

// Files below the writable data folder. Every path handed in is relative to that folder and
// must stay inside it: an absolute path or one that climbs out with ".." is refused with an
// error line naming it, and the operation does nothing (reads give nothing, writes write
// nothing), so content or a save can never reach files elsewhere on the device.
class FileUtility {
public:
    // The writable data folder: the one set for tests, else the user's data folder of the store.
    static std::filesystem::path DataFolder();
    static void SetDataFolder(std::optional<std::filesystem::path> folder);

    // The full path below the data folder, or none (logged) for a path that leaves it.
    static std::optional<std::filesystem::path> Resolve(std::string_view path);
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root,
                                                        std::string_view path);

    static std::unique_ptr<BundleArchive> ReadAssetBunld(const std::string& path);
    static std::string ReadText(const std::string& path);
    static bool Exists(const std::string& path);
    static bool Exists(const std::filesystem::path& root, const std::string& path);
    static bool CreateDirectory(const std::string& path);
    static bool DeleteFile(const std::string& path);
    static bool SaveFile(const std::string& path, const std::string& fileName, int64_t seek,
                         std::string_view bytes);
    static bool SaveFile(const std::string& path, const std::string& fileName, std::string_view bytes);
    static bool SaveFile(const std::string& path, std::string_view bytes);

    static bool IsSameFile(std::string_view path1, std::string_view path2);

private:
    static std::optional<std::string> ReadWhole(const std::filesystem::path& file);
};

}  // namespace pantrova
