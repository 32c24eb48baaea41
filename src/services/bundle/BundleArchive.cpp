/*
 * Packs named byte strings into one checksummed archive and reads such archives back. Write and
 * Open mirror each other field by field through PutLe and GetLe, so a change to the layout must be
 * made in both. Open walks the index first, then checks the data ranges, and only then takes the
 * bytes and builds the views that Find returns. names_ and views_ run in parallel: the same
 * position in both describes one entry.
 */
#include "services/bundle/BundleArchive.h"

#include <array>
#include <set>

namespace pantrova {
namespace {
constexpr std::string_view kMagic = "PVBNDL01";
// An index entry without its name: nameLength, offset, length, crc32.
constexpr size_t kEntryFixed = 2 + 8 + 8 + 4;

// Shifting rather than copying memory puts the low byte first on any host: the u16 0x0102 is
// written as 02 01.
template <class T>
void PutLe(std::string& out, T value) {
    for (size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xff));
}

// Returns false with pos and value unchanged when too few bytes are left. Testing pos first keeps
// the subtraction from wrapping.
template <class T>
bool GetLe(std::string_view in, size_t& pos, T& value) {
    if (pos > in.size() || in.size() - pos < sizeof(T)) return false;
    uint64_t v = 0;
    // The cast through unsigned char stops a byte such as 0x80 from being sign-extended over the
    // higher bytes.
    for (size_t i = 0; i < sizeof(T); ++i)
        v |= static_cast<uint64_t>(static_cast<unsigned char>(in[pos + i])) << (8 * i);
    pos += sizeof(T);
    value = static_cast<T>(v);
    return true;
}
}  // namespace

// Table-driven, one lookup per byte; empty input gives 0. The table is built on the first call,
// and the language makes that initialisation thread-safe, which matters because archives are also
// opened on a worker thread.
uint32_t BundleArchive::Crc32(std::string_view bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            // Eight shifts, one per bit of the index, using the bit-reversed form of the
            // polynomial because bits are taken lowest first.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (char ch : bytes) crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Works in two passes, since the first data offset depends on the size of the whole index. One
// entry "7" of 10 bytes has an index of 22 + 1 = 23 bytes, so its data starts at 8 + 4 + 23 = 35
// and the archive is 45 bytes long. On success error is left untouched, so callers that test it
// must pass it in empty.
std::string BundleArchive::Write(const std::vector<Entry>& entries, std::string& error) {
    std::set<std::string> seen;
    uint64_t indexSize = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        if (e.name.empty()) {
            error = "entry " + std::to_string(i) + ": empty name";
            return {};
        }
        // The length is stored as a u16; a longer name would be cut by the cast below and shift
        // every later field.
        if (e.name.size() > 0xffff) {
            error = "entry " + std::to_string(i) + ": name longer than 65535 bytes";
            return {};
        }
        if (!seen.insert(e.name).second) {
            error = "entry " + std::to_string(i) + ": duplicate name \"" + e.name + "\"";
            return {};
        }
        indexSize += kEntryFixed + e.name.size();
    }
    std::string out;
    out.append(kMagic);
    PutLe<uint32_t>(out, static_cast<uint32_t>(entries.size()));
    uint64_t offset = kMagic.size() + 4 + indexSize;
    for (const auto& e : entries) {
        PutLe<uint16_t>(out, static_cast<uint16_t>(e.name.size()));
        out.append(e.name);
        PutLe<uint64_t>(out, offset);
        PutLe<uint64_t>(out, e.bytes.size());
        PutLe<uint32_t>(out, Crc32(e.bytes));
        offset += e.bytes.size();
    }
    // Must follow the order of the index loop, because the offsets were summed in that order with
    // no gaps.
    for (const auto& e : entries) out.append(e.bytes);
    return out;
}

std::unique_ptr<BundleArchive> BundleArchive::Open(std::string bytes, const std::string& source,
                                                   std::string& error) {
    auto fail = [&](const std::string& what) {
        error = source + ": " + what;
        return nullptr;
    };
    std::string_view in(bytes);
    if (in.size() < kMagic.size() || in.substr(0, kMagic.size()) != kMagic)
        return fail("not a content bundle (bad magic)");
    size_t pos = kMagic.size();
    uint32_t count = 0;
    if (!GetLe(in, pos, count)) return fail("truncated header");
    // Each entry needs at least its fixed index part: a huge count in a small file is damage.
    if (count > (in.size() - pos) / kEntryFixed)
        return fail("entry count " + std::to_string(count) + " does not fit the file");

    // The constructor is private, so std::make_unique cannot be used here.
    std::unique_ptr<BundleArchive> archive(new BundleArchive());
    archive->source_ = source;
    struct Span {
        uint64_t offset, length;
        uint32_t crc;
    };
    std::vector<Span> spans;
    std::set<std::string> seen;
    for (uint32_t i = 0; i < count; ++i) {
        std::string where = "entry " + std::to_string(i);
        uint16_t nameLength = 0;
        if (!GetLe(in, pos, nameLength)) return fail(where + ": truncated index");
        if (nameLength == 0) return fail(where + ": empty name");
        // The read before this succeeded, so pos is within the input and the subtraction cannot
        // wrap.
        if (in.size() - pos < nameLength) return fail(where + ": truncated name");
        std::string name(in.substr(pos, nameLength));
        pos += nameLength;
        where += " \"" + name + "\"";
        Span s{};
        if (!GetLe(in, pos, s.offset) || !GetLe(in, pos, s.length) || !GetLe(in, pos, s.crc))
            return fail(where + ": truncated index");
        if (!seen.insert(name).second) return fail(where + ": duplicate name");
        archive->names_.push_back(std::move(name));
        spans.push_back(s);
    }
    // Runs after the whole index is read, because only then does pos mark where data may begin.
    // The length is compared with the space left instead of adding it to the offset, which could
    // wrap for huge values. In a 45-byte archive, offset 35 allows a length of at most 10.
    for (size_t i = 0; i < spans.size(); ++i) {
        const Span& s = spans[i];
        std::string where = "entry \"" + archive->names_[i] + "\"";
        if (s.offset < pos || s.offset > in.size() || s.length > in.size() - s.offset)
            return fail(where + ": data lies outside the file");
    }
    // Moved before any view is made: moving a short string can change its address, which would
    // leave earlier views dangling. From here on, use all and not in.
    archive->bytes_ = std::move(bytes);
    std::string_view all(archive->bytes_);
    for (size_t i = 0; i < spans.size(); ++i) {
        std::string_view view = all.substr(spans[i].offset, spans[i].length);
        if (Crc32(view) != spans[i].crc)
            return fail("entry \"" + archive->names_[i] + "\": checksum mismatch");
        archive->views_.push_back(view);
    }
    return archive;
}

// A linear search with an exact, case-sensitive match. An entry without bytes gives a pointer to
// an empty view, not null.
const std::string_view* BundleArchive::Find(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return &views_[i];
    return nullptr;
}

}  // namespace pantrova
