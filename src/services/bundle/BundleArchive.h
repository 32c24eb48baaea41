#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pantrova {

// A content bundle: named files packed into one archive that is read whole into memory.
//
// Layout (every integer little-endian):
//   magic    8 bytes   "PVBNDL01"
//   count    u32       number of entries
//   index    count x { nameLength u16, name (UTF-8, no NUL), offset u64, length u64, crc32 u32 }
//   data     each entry's bytes at its offset, counted from the start of the archive
//
// Names are unique and non-empty; crc32 is the common IEEE polynomial over the entry's bytes.
// Opening checks everything, so a truncated or tampered archive is refused as a whole rather
// than handing out a damaged kitchen layout.
class BundleArchive {
public:
    struct Entry {
        std::string name;
        std::string bytes;
    };

    // `source` names the archive in error messages. Null (with `error` set) when malformed.
    static std::unique_ptr<BundleArchive> Open(std::string bytes, const std::string& source,
                                               std::string& error);
    // The archive bytes of `entries` in the given order; empty with `error` set for duplicate,
    // empty or over-long names.
    static std::string Write(const std::vector<Entry>& entries, std::string& error);

    static uint32_t Crc32(std::string_view bytes);

    const std::string& Source() const { return source_; }
    // The bytes of the entry named `name`, or null; valid while the archive lives.
    const std::string_view* Find(std::string_view name) const;
    const std::vector<std::string>& Names() const { return names_; }

    BundleArchive(const BundleArchive&) = delete;
    BundleArchive& operator=(const BundleArchive&) = delete;

private:
    BundleArchive() = default;

    std::string source_;
    std::string bytes_;
    std::vector<std::string> names_;
    std::vector<std::string_view> views_;
};

}  // namespace pantrova
