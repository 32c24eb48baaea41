#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/RegularFile.h"

namespace pantrova {

// The pictures and texts the first frame of a start drew, kept in a file for the next start:
// a returning player's loading screen is on the screen without rasterising them or opening the
// picture and font libraries. Each is kept under a key of what it was made from (the picture's
// bytes, or the font file's bytes and the text's settings) and its drawn size; the file also
// names the build of the game that wrote it. A file that is broken, or written by another
// build, holds nothing, and one that does not hold exactly what the frame drew is written
// anew; it is a cache, so it is never worth an error.
class SdlStartCache {
public:
    // The most pixel bytes the file keeps: a loading screen is a few pictures and texts.
    static constexpr size_t kMaxBytes = size_t{8} << 20;

    explicit SdlStartCache(std::filesystem::path file);
    SdlStartCache(const SdlStartCache&) = delete;
    SdlStartCache& operator=(const SdlStartCache&) = delete;

    // The pixels kept under `key` as a new ARGB8888 surface, which the caller frees before
    // the cache is gone (it shows the cache's own bytes); null when there are none.
    SDL_Surface* Take(uint64_t key);
    // Keeps `surface` (ARGB8888) under `key` for the file.
    void Put(uint64_t key, const SDL_Surface& surface);
    // Writes the file when the frame asked for anything it did not hold, or left some of it
    // unused. False (logged) when it could not be written.
    bool Save();

    // Why the file read held nothing ("" when it was read, or there was none).
    const std::string& Refused() const { return refused_; }
    // A 64-bit hash of bytes, for the keys; the same on every run of a build.
    static uint64_t Hash(const void* data, size_t size, uint64_t seed = 0);

private:
    struct Entry {
        uint64_t key = 0;
        uint32_t w = 0, h = 0;
        // w * h ARGB8888 pixels, rows packed: in the file read, or made this run.
        const unsigned char* read = nullptr;
        std::string made;
        bool used = false;
        const unsigned char* Pixels() const {
            return read ? read : reinterpret_cast<const unsigned char*>(made.data());
        }
    };
    void Read();

    std::filesystem::path file_;
    RegularFile::Mapping mapped_;
    uint64_t build_ = 0;  // 0: no build identity, nothing is kept
    std::vector<Entry> entries_;
    size_t bytes_ = 0;
    bool changed_ = false;
    std::string refused_;
};

}  // namespace pantrova
