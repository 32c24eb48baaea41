/*
 * Reads, writes and deletes files below one data folder, which SetDataFolder can replace. Paths
 * given as text go through Resolve, which refuses those that Resources::IsSafeRelative rejects;
 * callers then return null, false or an empty string. The shorter SaveFile forms end in the one
 * that takes a seek position. IsSameFile stands apart: it compares path text and does not touch
 * the disk.
 */
#include "services/bundle/FileUtility.h"

#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/store/SqliteKeyValueStore.h"

namespace pantrova {
namespace fs = std::filesystem;
namespace {
std::optional<fs::path>& OverrideFolder() {
    static std::optional<fs::path> folder;
    return folder;
}

std::string Normalised(std::string_view path) {
    std::string s(path);
    for (char& c : s) {
        if (c == '\\') c = '/';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    // The search starts again after each erase, so a run of slashes shrinks to one: a///b becomes
    // a//b, then a/b. Backslashes were turned before this, so mixed runs shrink too.
    for (size_t at; (at = s.find("//")) != std::string::npos;) s.erase(at, 1);
    return s;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

fs::path FileUtility::DataFolder() {
    if (OverrideFolder()) return *OverrideFolder();
    return SqliteKeyValueStore::DataFolder();
}

void FileUtility::SetDataFolder(std::optional<fs::path> folder) {
    OverrideFolder() = std::move(folder);
}

std::optional<fs::path> FileUtility::Resolve(std::string_view path) {
    return Resolve(DataFolder(), path);
}

std::optional<fs::path> FileUtility::Resolve(const fs::path& root, std::string_view path) {
    if (!Resources::IsSafeRelative(path)) {
        Log::Error("FileUtility: refused path \"" + std::string(path) +
                   "\": it must be relative and stay below the data folder");
        return std::nullopt;
    }
    return root / fs::path(std::string(path));
}

std::optional<std::string> FileUtility::ReadWhole(const fs::path& file) {
    std::error_code ec;
    // A missing file is an ordinary answer and goes unlogged, while one that exists but cannot be
    // opened is logged. An empty file yields an empty string, not nullopt.
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("FileUtility: cannot read " + file.string());
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::unique_ptr<BundleArchive> FileUtility::ReadAssetBunld(const std::string& path) {
    auto file = Resolve(path);
    if (!file) return nullptr;
    auto bytes = ReadWhole(*file);
    if (!bytes) return nullptr;
    std::string error;
    auto archive = BundleArchive::Open(std::move(*bytes), path, error);
    if (!archive) Log::Error("FileUtility: " + error);
    return archive;
}

std::string FileUtility::ReadText(const std::string& path) {
    auto file = Resolve(path);
    if (!file) return {};
    // A refused path, a missing file and an empty file all look the same to the caller.
    return ReadWhole(*file).value_or(std::string());
}

bool FileUtility::Exists(const std::string& path) {
    return Exists(DataFolder(), path);
}

bool FileUtility::Exists(const fs::path& root, const std::string& path) {
    auto file = Resolve(root, path);
    std::error_code ec;
    return file && fs::is_regular_file(*file, ec);
}

bool FileUtility::CreateDirectory(const std::string& path) {
    auto file = Resolve(path);
    if (!file) return false;
    std::error_code ec;
    // Makes the parents of path, not path itself: for saves/a.txt it creates saves.
    fs::create_directories(file->parent_path(), ec);
    if (ec) Log::Error("FileUtility: cannot create the folder of " + path + ": " + ec.message());
    return !ec;
}

bool FileUtility::DeleteFile(const std::string& path) {
    auto file = Resolve(path);
    if (!file) return false;
    std::error_code ec;
    fs::remove(*file, ec);
    // fs::remove sets no error for a file that is not there, so deleting a missing file counts as
    // success.
    return !ec;
}

bool FileUtility::SaveFile(const std::string& path, const std::string& fileName, int64_t seek,
                           std::string_view bytes) {
    // An empty path adds no slash, since a leading one would make the result absolute.
    std::string combined = path.empty() ? fileName : path + "/" + fileName;
    if (seek < 0) {
        Log::Error("FileUtility: negative write position for " + combined);
        return false;
    }
    if (!CreateDirectory(combined)) return false;
    // CreateDirectory has just resolved the same path, so this holds a value.
    auto file = Resolve(combined);
    std::ofstream out(*file, std::ios::binary | std::ios::trunc);
    if (!out) {
        Log::Error("FileUtility: cannot write " + combined);
        return false;
    }
    // An emptied file positioned past its end reads back zeros up to `seek`.
    out.seekp(seek);
    // With seek 4 and three bytes to write, the file ends up seven bytes long.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Pushes the buffered bytes out now, so that a write error shows in the stream state before it
    // is tested and returned.
    out.flush();
    if (!out) Log::Error("FileUtility: writing " + combined + " failed");
    return static_cast<bool>(out);
}

bool FileUtility::SaveFile(const std::string& path, const std::string& fileName, std::string_view bytes) {
    return SaveFile(path, fileName, 0, bytes);
}

bool FileUtility::SaveFile(const std::string& path, std::string_view bytes) {
    if (!Resolve(path)) return false;
    DeleteFile(path);
    return SaveFile("", path, 0, bytes);
}

bool FileUtility::IsSameFile(std::string_view path1, std::string_view path2) {
    if (path1 == path2) return true;
    std::string a = Normalised(path1), b = Normalised(path2);
    // The added slash makes the match cover whole path parts: Android/velmaro matches velmaro, but
    // oldvelmaro does not.
    return EndsWith(a, "/" + b) || EndsWith(b, "/" + a);
}

}  // namespace pantrova
