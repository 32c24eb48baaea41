/*
 * Loads kept pixels from one file at construction, hands them out by key, collects newly made ones
 * and writes the file back. The constructor runs Read, which fills `entries_` with pointers into
 * the mapping or empties everything if one check fails. Take and Put then mark entries as used,
 * and Save writes only those, so it belongs after the last Take or Put of the frame. A build
 * identity of 0 turns reading, putting and saving off, and the same identity seeds the checksum.
 */
#include "platform/sdl/SdlStartCache.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <unistd.h>
#ifndef __EMSCRIPTEN__
#include <link.h>
#endif

#include <cerrno>
#include <cstring>

#include "platform/Log.h"

namespace pantrova {
namespace {

constexpr uint64_t kMagic = 0x3143545352544e50ull;  // "PNTRSTC1" read as little-endian
// Put stops at this count and Read refuses a file above it, so both sides must share the limit.
constexpr uint32_t kMaxEntries = 64;

// Copied to and from the file as raw memory; `reserved` fills the gap before `checksum`, which
// makes 32 bytes without padding.
struct Header {
    uint64_t magic = kMagic;
    uint64_t build = 0;
    uint32_t count = 0;
    uint32_t reserved = 0;
    uint64_t checksum = 0;  // of everything after the header
};
// All records come first in the body, then the pixels in the same order; no offsets are stored, so
// Read adds up the sizes.
struct Record {
    uint64_t key;
    uint32_t w, h;
};

// Goes through memcpy because `p` may have any alignment.
uint64_t Load64(const unsigned char* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

uint64_t Mix(uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    x ^= x >> 33;
    return x;
}

// The game's own build (the linker's build id), and the versions of the libraries that
// rasterise pictures and texts: another build may draw them otherwise. 0 when there is none.
uint64_t BuildIdentity() {
#ifdef __EMSCRIPTEN__
    return 0;  // a page keeps no files between visits worth this
#else
    uint64_t id = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            // The first object is the program itself.
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& ph = info->dlpi_phdr[i];
                if (ph.p_type != PT_NOTE) continue;
                // Program headers hold addresses relative to where the object was loaded, so the
                // load base is added.
                auto* p = reinterpret_cast<const unsigned char*>(info->dlpi_addr + ph.p_vaddr);
                const unsigned char* end = p + ph.p_memsz;
                // Name and description are each padded to four bytes. With a 12-byte note header,
                // a name of 4 and a description of 20, the description starts at 16 and the next
                // note at 36.
                while (p + sizeof(ElfW(Nhdr)) <= end) {
                    ElfW(Nhdr) note;
                    std::memcpy(&note, p, sizeof note);
                    const unsigned char* name = p + sizeof note;
                    const unsigned char* desc = name + ((note.n_namesz + 3) & ~3u);
                    if (desc + note.n_descsz > end) break;
                    if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 &&
                        std::memcmp(name, "GNU", 4) == 0) {
                        *static_cast<uint64_t*>(out) = SdlStartCache::Hash(desc, note.n_descsz, 1);
                        return 1;
                    }
                    p = desc + ((note.n_descsz + 3) & ~3u);
                }
            }
            // A nonzero return ends the iteration, so a library's build id is never taken for the
            // program's.
            return 1;
        },
        &id);
    if (id == 0) return 0;
    const uint32_t versions[] = {
        SDL_VERSIONNUM(SDL_IMAGE_MAJOR_VERSION, SDL_IMAGE_MINOR_VERSION, SDL_IMAGE_PATCHLEVEL),
        SDL_VERSIONNUM(SDL_TTF_MAJOR_VERSION, SDL_TTF_MINOR_VERSION, SDL_TTF_PATCHLEVEL),
        SDL_COMPILEDVERSION};
    // The lowest bit is forced on because 0 means that there is no identity.
    return SdlStartCache::Hash(versions, sizeof versions, id) | 1;
#endif
}

}  // namespace

uint64_t SdlStartCache::Hash(const void* data, size_t size, uint64_t seed) {
    // Four lanes of multiply and shift over eight-byte words: a font file of 700 KB in a
    // tenth of a millisecond.
    auto* p = static_cast<const unsigned char*>(data);
    uint64_t lane[4] = {seed ^ 0x9e3779b97f4a7c15ull, seed ^ 0xbf58476d1ce4e5b9ull,
                        seed ^ 0x94d049bb133111ebull, seed ^ 0x2545f4914f6cdd1dull};
    size_t i = 0;
    for (; i + 32 <= size; i += 32)
        for (int j = 0; j < 4; ++j) {
            lane[j] = (lane[j] ^ Load64(p + i + 8 * j)) * 0x9fb21c651e98df25ull;
            lane[j] ^= lane[j] >> 29;
        }
    // The rest is padded with zeros: 70 bytes give two full rounds and a tail of 6. Padding alone
    // would make inputs that differ only in trailing zeros equal, so the size goes into the final
    // mix.
    unsigned char tail[32] = {0};
    std::memcpy(tail, p + i, size - i);
    for (int j = 0; j < 4; ++j) lane[j] = (lane[j] ^ Load64(tail + 8 * j)) * 0x9fb21c651e98df25ull;
    uint64_t h = Mix(size ^ seed);
    for (int j = 0; j < 4; ++j) h = Mix(h ^ Mix(lane[j] + j));
    return h;
}

SdlStartCache::SdlStartCache(std::filesystem::path file) : file_(std::move(file)), build_(BuildIdentity()) {
    Read();
}

void SdlStartCache::Read() {
    if (build_ == 0) return;
    std::string error;
    // The extra 4096 bytes cover the header and a full table: 32 + 64 * 16 = 1056.
    RegularFile::Outcome outcome = RegularFile::Map(file_, kMaxBytes + 4096, mapped_, error);
    if (outcome == RegularFile::Outcome::Missing) return;
    // Entries point into the mapping, so they are cleared with it; resetting `bytes_` gives Put
    // the whole budget again.
    auto refuse = [this](std::string why) {
        Log::Info("Start cache: '" + file_.string() + "' is not used (" + why + "); it is written anew");
        refused_ = std::move(why);
        entries_.clear();
        mapped_ = RegularFile::Mapping();
        bytes_ = 0;
        changed_ = true;  // written anew
    };
    if (outcome != RegularFile::Outcome::Read) return refuse(error);
    Header header;
    if (mapped_.Size() < sizeof header) return refuse("shorter than its header");
    std::memcpy(&header, mapped_.Data(), sizeof header);
    if (header.magic != kMagic) return refuse("not a start cache");
    if (header.build != build_) return refuse("written by another build");
    if (header.count > kMaxEntries) return refuse("too many pictures");
    const unsigned char* body = mapped_.Data() + sizeof header;
    size_t bodySize = mapped_.Size() - sizeof header;
    // Covers records and pixels alike, and comes before any record is read.
    if (Hash(body, bodySize, build_) != header.checksum) return refuse("damaged (its checksum differs)");
    size_t at = sizeof(Record) * header.count;
    if (at > bodySize) return refuse("cut short");
    for (uint32_t i = 0; i < header.count; ++i) {
        Record r;
        std::memcpy(&r, body + sizeof r * i, sizeof r);
        size_t n = static_cast<size_t>(r.w) * r.h * 4;
        // `at` never exceeds `bodySize`, so the subtraction cannot wrap. The side limits also
        // reject sizes whose product could overflow; a 300x100 picture needs 120000 bytes.
        if (r.w == 0 || r.h == 0 || r.w > 4096 || r.h > 4096 || n > bodySize - at)
            return refuse("a picture does not fit the file");
        Entry e;
        e.key = r.key;
        e.w = r.w;
        e.h = r.h;
        e.read = body + at;
        at += n;
        bytes_ += n;
        entries_.push_back(std::move(e));
    }
    if (at != bodySize) return refuse("longer than its pictures");
}

SDL_Surface* SdlStartCache::Take(uint64_t key) {
    for (Entry& e : entries_) {
        if (e.key != key) continue;
        // The surface only shows the bytes: a texture made of it copies them once.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<unsigned char*>(e.Pixels()), static_cast<int>(e.w), static_cast<int>(e.h), 32,
            static_cast<int>(e.w) * 4, SDL_PIXELFORMAT_ARGB8888);
        // Save drops entries without this mark, so it is set only once a surface exists.
        if (s) e.used = true;
        return s;
    }
    return nullptr;
}

void SdlStartCache::Put(uint64_t key, const SDL_Surface& surface) {
    if (build_ == 0 || surface.format->format != SDL_PIXELFORMAT_ARGB8888 || surface.w <= 0 || surface.h <= 0)
        return;
    size_t row = static_cast<size_t>(surface.w) * 4;
    size_t n = row * surface.h;
    // Set ahead of the limits and the duplicate check: a picture that is not kept was still
    // something the frame had to make.
    changed_ = true;
    if (bytes_ + n > kMaxBytes || entries_.size() >= kMaxEntries) return;
    for (const Entry& e : entries_)
        if (e.key == key) return;
    Entry e;
    e.key = key;
    e.w = static_cast<uint32_t>(surface.w);
    e.h = static_cast<uint32_t>(surface.h);
    e.made.resize(n);
    // Copied row by row because a surface's pitch may be wider than its pixels: at width 3 and
    // pitch 16, only 12 bytes of each row are kept.
    for (int y = 0; y < surface.h; ++y)
        std::memcpy(e.made.data() + y * row,
                    static_cast<const char*>(surface.pixels) + static_cast<size_t>(y) * surface.pitch, row);
    e.used = true;
    bytes_ += n;
    entries_.push_back(std::move(e));
}

bool SdlStartCache::Save() {
    // An unused entry means the file holds more than was drawn, which is reason enough to write it
    // again without that entry.
    for (const Entry& e : entries_)
        if (!e.used) changed_ = true;
    if (!changed_ || build_ == 0) return true;
    changed_ = false;
    std::string body;
    uint32_t count = 0;
    for (const Entry& e : entries_)
        if (e.used) {
            Record r{e.key, e.w, e.h};
            body.append(reinterpret_cast<const char*>(&r), sizeof r);
            ++count;
        }
    // Must visit the same entries in the same order as the loop above, since Read matches pixels
    // to records by position.
    for (const Entry& e : entries_)
        if (e.used)
            body.append(reinterpret_cast<const char*>(e.Pixels()), static_cast<size_t>(e.w) * e.h * 4);
    Header header;
    header.build = build_;
    header.count = count;
    header.checksum = Hash(body.data(), body.size(), build_);
    // Beside it, then over it: a reader never sees half a file. A cache needs no sync.
    std::string temp = file_.string() + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // A short write counts as a failure too.
    bool ok = fd >= 0 && ::write(fd, &header, sizeof header) == static_cast<ssize_t>(sizeof header) &&
              ::write(fd, body.data(), body.size()) == static_cast<ssize_t>(body.size());
    std::string why = std::strerror(errno);
    // The close stands first in the expression so that it also runs after a failed write; the
    // error text is taken before it can change errno.
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temp.c_str(), file_.c_str()) != 0) {
        why = std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Log::Warning("Start cache: cannot write '" + file_.string() + "': " + why);
    }
    return ok;
}

}  // namespace pantrova
