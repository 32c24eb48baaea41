#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "SdlTestSupport.h"
#include "game/GameStartup.h"
#include "platform/sdl/SdlStartCache.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

using namespace pantrova;
using namespace pantrova::test;

namespace {

std::filesystem::path CacheFile(const std::string& name) {
    auto folder =
        std::filesystem::path(::testing::TempDir()) / ("pantrova-start-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder / (name + ".cache");
}

// A small picture whose every pixel differs.
SDL_Surface* Pattern(int w, int h, uint32_t seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] =
                seed * 2654435761u + static_cast<uint32_t>(y * w + x) * 40503u;
    return s;
}

bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) return false;
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const uint8_t*>(a.pixels) + y * a.pitch,
                        static_cast<const uint8_t*>(b.pixels) + y * b.pitch,
                        static_cast<size_t>(a.w) * 4) != 0)
            return false;
    return true;
}

// The cache holds `expected` under `key`.
bool Holds(SdlStartCache& cache, uint64_t key, const SDL_Surface& expected) {
    SDL_Surface* taken = cache.Take(key);
    bool same = taken && SamePixels(*taken, expected);
    SDL_FreeSurface(taken);
    return same;
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

// What one start kept is there for the next, and only what that start's first frame used
// is kept again.
TEST(StartCache, KeepsTheFirstFramesPicturesForTheNextStart) {
    auto file = CacheFile("kept");
    std::filesystem::remove(file);
    SDL_Surface* a = Pattern(5, 3, 1);
    SDL_Surface* b = Pattern(2, 7, 2);
    {
        SdlStartCache cache(file);
        EXPECT_EQ(cache.Take(11), nullptr);
        cache.Put(11, *a);
        cache.Put(22, *b);
        EXPECT_TRUE(cache.Save());
    }
    {
        SdlStartCache cache(file);
        EXPECT_EQ(cache.Refused(), "");
        EXPECT_TRUE(Holds(cache, 11, *a));
        EXPECT_EQ(cache.Take(33), nullptr);
        EXPECT_TRUE(cache.Save());  // 22 went unused: the file is written without it
    }
    SdlStartCache cache(file);
    EXPECT_EQ(cache.Take(22), nullptr);
    EXPECT_TRUE(Holds(cache, 11, *a));
    std::string before = Bytes(file);
    EXPECT_TRUE(cache.Save());  // held just what was asked: left as it is
    EXPECT_EQ(Bytes(file), before);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
}

// A broken file is never trusted: it holds nothing, says why, and is written anew.
TEST(StartCache, ABrokenFileHoldsNothingAndIsWrittenAnew) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        const char* refused;
    };
    const Case cases[] = {
        {"empty", [](std::string& f) { f.clear(); }, "shorter than its header"},
        {"cut inside its header", [](std::string& f) { f.resize(10); }, "shorter than its header"},
        {"cut inside its pixels", [](std::string& f) { f.resize(f.size() - 7); },
         "damaged (its checksum differs)"},
        {"a pixel changed", [](std::string& f) { f[f.size() - 3] ^= 0x40; },
         "damaged (its checksum differs)"},
        {"another kind of file", [](std::string& f) { f.replace(0, 4, "GIF8"); }, "not a start cache"},
        {"another build's", [](std::string& f) { f[9] ^= 1; }, "written by another build"},
    };
    auto file = CacheFile("broken");
    SDL_Surface* picture = Pattern(4, 4, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file);
        {
            SdlStartCache cache(file);
            cache.Put(5, *picture);
            ASSERT_TRUE(cache.Save());
        }
        std::string bytes = Bytes(file);
        c.damage(bytes);
        Write(file, bytes);
        {
            SdlStartCache cache(file);
            EXPECT_EQ(cache.Refused(), c.refused);
            EXPECT_EQ(cache.Take(5), nullptr);
            cache.Put(5, *picture);
            EXPECT_TRUE(cache.Save());
        }
        SdlStartCache cache(file);
        EXPECT_EQ(cache.Refused(), "");
        EXPECT_TRUE(Holds(cache, 5, *picture));
    }
    SDL_FreeSurface(picture);
}

// The next start's first frame comes from the file, pixel for pixel the frame the pictures
// and texts were rasterised for; a picture whose file changed is rasterised again.
TEST(StartCache, TheNextStartDrawsTheSameFrameFromIt) {
    auto file = CacheFile("frame");
    std::filesystem::remove(file);
    auto draw = [&](const char* picture) {
        Offscreen o;
        EXPECT_TRUE(o.ok);
        o.window.Drawer()->UseStartCache(file);
        Node* logo = o.engine().SceneRoot().CreateChild("Logo");
        logo->anchor = {0.5f, 0.5f};
        logo->size = {220, 220};
        logo->AddComponent<Image>()->picture = picture;
        Node* title = o.engine().SceneRoot().CreateChild("Title");
        title->anchor = {0.5f, 0.5f};
        title->localPosition = {0, -200};
        title->size = {640, 120};
        auto* text = title->AddComponent<Text>();
        text->text = "Pantrova";
        text->fontSize = 84;
        text->bold = true;
        SDL_Surface* frame = o.window.Capture(o.engine());
        o.window.Drawer()->EndStartCache();
        return std::make_pair(frame, o.window.Drawer()->StartCacheTaken());
    };
    auto [cold, coldTaken] = draw("Art/Emoji/1f373");
    EXPECT_EQ(coldTaken, 0u);
    ASSERT_TRUE(std::filesystem::exists(file));
    auto [warm, warmTaken] = draw("Art/Emoji/1f373");
    EXPECT_EQ(warmTaken, 2u);
    ASSERT_TRUE(cold && warm);
    EXPECT_TRUE(SamePixels(*cold, *warm));
    auto [other, otherTaken] = draw("Art/UI/panel");
    EXPECT_EQ(otherTaken, 1u);  // the title only
    ASSERT_TRUE(other);
    EXPECT_FALSE(SamePixels(*cold, *other));
    for (SDL_Surface* s : {cold, warm, other}) SDL_FreeSurface(s);
}

// The loading screen a start shows before it opens anything is the loading flow's first frame,
// in a window of the design's shape and in a taller and a wider one.
TEST(StartCache, TheLoadingScreenShownFirstIsTheLoadingFlowsFirstFrame) {
    for (auto [w, h] : {std::pair{720, 1280}, std::pair{720, 1680}, std::pair{960, 1280}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Offscreen o;
        ASSERT_TRUE(o.ok);
        o.window.Resize(o.engine(), w, h);
        o.world.Start();
        o.engine().Step(Engine::kStepSeconds);
        SDL_Surface* flow = o.window.Capture(o.engine());
        auto look = GameStartup::LoadingLook(o.world.resources);
        ASSERT_NE(look, nullptr);
        o.window.ShowOnce(*look);
        look.reset();
        // The software renderer draws into the window's own pixels, which the frame shown keeps.
        SDL_Surface* shown =
            SDL_CreateRGBSurfaceWithFormat(0, flow->w, flow->h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_RenderReadPixels(o.window.Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shown->pixels,
                             shown->pitch);
        EXPECT_EQ(flow->w, w);
        EXPECT_EQ(flow->h, h);
        Frame first(flow);
        int title = 0;  // the title's pixels: it is the loading screen, not an empty page
        for (int y = 0; y < h; y += 2)
            for (int x = 0; x < w; x += 2) title += Near(first.At(x, y), {0x7a, 0x3e, 0x12}, 8);
        EXPECT_GT(title, 1500);
        EXPECT_TRUE(SamePixels(*flow, *shown));
        SDL_FreeSurface(flow);
        SDL_FreeSurface(shown);
    }
}
