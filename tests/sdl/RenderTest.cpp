/*
 * Checks the renderer by its pixels and counters, the viewport by its arithmetic and the audio by
 * its return values. The drawing tests build nodes under the scene root of an Offscreen, then
 * construct a Frame, which draws the scene and keeps the pixels for At to read. A Frame does not
 * follow later changes, so each new state needs a new one. Raster counts, texture bytes and
 * recorded draw calls show work that the pixels alone would not. The audio tests choose SDL's
 * driver by a hint, which must be set before Open and is reset at the end.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/Log.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/widgets/FadeGroup.h"
#include "platform/widgets/Image.h"

using namespace pantrova;
using namespace pantrova::test;

namespace {
const Rgb kRed{255, 0, 0};
const Rgb kBackground{0xf5, 0xeb, 0xd6};  // the renderer's page colour

// The square is centred at (360, 640) in the design frame and is plain red until a test sets a
// picture or colour. A later square is drawn over an earlier one.
Image* Square(Offscreen& o, Vec2 size = {200, 200}) {
    Node* n = o.engine().SceneRoot().CreateChild("Square");
    n->anchor = {0.5f, 0.5f};
    n->size = size;
    auto* image = n->AddComponent<Image>();
    image->color = {1, 0, 0, 1};
    return image;
}
}  // namespace

TEST(Renderer, FillAmountsCoverTheRightPartOfTheRect) {
    struct Case {
        const char* what;
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount;
        std::vector<Vec2> filled;  // offsets from the centre
        std::vector<Vec2> empty;
    };
    // The square reaches 100 px from its centre each way, with y growing downwards. A quarter
    // filled from the right covers offsets 50 to 100, so 80 is red and 20 is not. Three quarters
    // clockwise from the top leave only the upper left quadrant empty.
    const Case cases[] = {
        {"horizontal from the left",
         FillMethod::Horizontal,
         FillOrigin::Left,
         true,
         0.5f,
         {{-50, 0}},
         {{50, 0}}},
        {"horizontal from the right",
         FillMethod::Horizontal,
         FillOrigin::Right,
         true,
         0.25f,
         {{80, 0}},
         {{20, 0}, {-50, 0}}},
        {"vertical from the bottom",
         FillMethod::Vertical,
         FillOrigin::Bottom,
         true,
         0.5f,
         {{0, 50}},
         {{0, -50}}},
        {"vertical from the top", FillMethod::Vertical, FillOrigin::Top, true, 0.5f, {{0, -50}}, {{0, 50}}},
        {"radial quarter clockwise from the top",
         FillMethod::Radial360,
         FillOrigin::Top,
         true,
         0.25f,
         {{50, -50}, {90, -90}},
         {{-50, -50}, {50, 50}, {-50, 50}}},
        {"radial quarter counter-clockwise from the top",
         FillMethod::Radial360,
         FillOrigin::Top,
         false,
         0.25f,
         {{-50, -50}},
         {{50, -50}, {50, 50}}},
        {"radial three quarters from the top",
         FillMethod::Radial360,
         FillOrigin::Top,
         true,
         0.75f,
         {{50, -50}, {50, 50}, {-50, 50}},
         {{-50, -50}}},
        {"radial nothing", FillMethod::Radial360, FillOrigin::Top, true, 0.f, {}, {{50, -50}, {-50, 50}}},
    };
    Offscreen o;
    ASSERT_TRUE(o.ok);
    Image* image = Square(o);
    image->type = ImageType::Filled;
    Vec2 c{360, 640};
    // One image serves all cases, so each must set every fill setting or it would inherit the one
    // before.
    for (auto& k : cases) {
        image->fillMethod = k.method;
        image->fillOrigin = k.origin;
        image->fillClockwise = k.clockwise;
        image->SetFillAmount(k.amount);
        Frame f(o);
        for (Vec2 p : k.filled)
            EXPECT_TRUE(Near(f.At(c.x + p.x, c.y + p.y), kRed)) << k.what << " at " << p.x << "," << p.y;
        for (Vec2 p : k.empty)
            EXPECT_TRUE(Near(f.At(c.x + p.x, c.y + p.y), kBackground))
                << k.what << " at " << p.x << "," << p.y;
    }
}

TEST(Renderer, RotationScaleAndFadeGroupsApply) {
    Offscreen o;
    ASSERT_TRUE(o.ok);
    Image* bar = Square(o, {300, 20});
    Node* n = bar->GetNode();
    n->rotation = 90.f;
    {
        Frame f(o);
        // Upright, the 300 px bar reaches 150 px above and below the centre but only 10 px to each
        // side.
        EXPECT_TRUE(Near(f.At(360, 640 + 120), kRed));  // now upright
        EXPECT_TRUE(Near(f.At(360 + 120, 640), kBackground));
    }
    n->rotation = 0.f;
    n->localScale = {0.5f, 1.f};
    {
        Frame f(o);
        // Halving the width leaves 75 px each side of the centre: 60 is still on the bar, while
        // 100, covered at full width, is not.
        EXPECT_TRUE(Near(f.At(360 + 60, 640), kRed));
        EXPECT_TRUE(Near(f.At(360 + 100, 640), kBackground));
    }
    // The group sits on the scene root, above the bar's node, so this shows that alpha passes down
    // to children.
    auto* group = o.engine().SceneRoot().AddComponent<FadeGroup>();
    group->alpha = 0.5f;
    {
        Frame f(o);
        Rgb mid = f.At(360, 640);
        // Half red over the page gives about (250, 117, 107); the tolerance of 6 takes up rounding
        // in the blend.
        EXPECT_TRUE(Near(mid, {(255 + kBackground.r) / 2, kBackground.g / 2, kBackground.b / 2}, 6));
    }
    group->alpha = 0.f;
    {
        Frame f(o);
        EXPECT_TRUE(Near(f.At(360, 640), kBackground));
    }
}

TEST(Renderer, AMissingPictureIsReportedOnceAndDrawsNothing) {
    Offscreen o;
    ASSERT_TRUE(o.ok);
    Image* image = Square(o);
    image->picture = "Art/UI/no_such_picture";
    // Drops earlier log lines so that the count below covers only these three frames.
    Log::ClearRecent();
    for (int i = 0; i < 3; ++i) {
        Frame f(o);
        EXPECT_TRUE(Near(f.At(360, 640), kBackground));
    }
    int reports = 0;
    for (auto& line : Log::Recent())
        if (line.find("no picture at 'Art/UI/no_such_picture'") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
}

TEST(Viewport, TheFrameTakesTheWindowsShapeAndLetterboxesTheRest) {
    struct Case {
        int w, h;
        float scale, x, y;
        Vec2 frame;
    };
    // The frame may be as wide as 3:4 and as tall as 9:21; bars take the rest. For 1280 x 1280 the
    // width is 1280 * 3 / 4 = 960, leaving 320, or 160 a side. For 720 x 2560 the height is 720 *
    // 21 / 9 = 1680, leaving 880, or 440 above and below.
    const Case cases[] = {
        {720, 1280, 1.f, 0, 0, {720, 1280}},     // the design size
        {360, 640, 0.5f, 0, 0, {720, 1280}},     // same shape, smaller
        {720, 1680, 1.f, 0, 0, {720, 1680}},     // 9:21: taller, no bars
        {960, 1280, 1.f, 0, 0, {960, 1280}},     // 3:4: wider, no bars
        {1280, 1280, 1.f, 160, 0, {960, 1280}},  // wider than 3:4: bars left and right
        {720, 2560, 1.f, 0, 440, {720, 1680}},   // taller than 9:21: bars above and below
    };
    for (auto& c : cases) {
        Viewport v = Viewport::Fit(c.w, c.h);
        EXPECT_FLOAT_EQ(v.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(v.offsetX, c.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(v.offsetY, c.y) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(v.frame.x, c.frame.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(v.frame.y, c.frame.y) << c.w << "x" << c.h;
        // The window's middle must map to the frame's middle whatever the scale and bars: at 1280
        // x 1280, 640 - 160 = 480, half of 960.
        Vec2 centre = v.ToDesign({c.w / 2.f, c.h / 2.f});
        EXPECT_FLOAT_EQ(centre.x, c.frame.x / 2);
        EXPECT_FLOAT_EQ(centre.y, c.frame.y / 2);
    }
}

TEST(SdlAudio, WithoutADeviceTheGamePlaysSilent) {
    // The environment outranks a plain hint; this one must win.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    Resources resources(Resources::DefaultRoot());
    {
        // Open fails here, yet every later call must still be harmless, with -1 as the id where
        // one is returned. The inner scope destroys the audio before the hint is reset.
        SdlAudio audio(resources);
        EXPECT_FALSE(audio.Open());
        EXPECT_EQ(audio.PlayEffect("Sounds/Demo/pop"), -1);
        EXPECT_EQ(audio.PlayLoop("Sounds/Games/snd_Cooking"), -1);
        audio.PlayMusic("Sounds/UI/Home/bg");
        audio.SetEffectsMuted(true);
        audio.Stop(3);
        EXPECT_FALSE(audio.IsPlaying(0));
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

TEST(SdlAudio, PlayersLoopUntilStoppedOnTheDummyDevice) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Resources resources(Resources::DefaultRoot());
    SdlAudio audio(resources);
    ASSERT_TRUE(audio.Open());
    int loop = audio.PlayLoop("Sounds/Games/snd_Cooking");
    ASSERT_GE(loop, 0);
    EXPECT_TRUE(audio.IsPlaying(loop));
    int effect = audio.PlayEffect("Sounds/Demo/pop");
    EXPECT_GE(effect, 0);
    // The loop still holds its player, so the effect must get another; otherwise stopping one
    // would stop the other.
    EXPECT_NE(effect, loop);
    audio.Stop(loop);
    EXPECT_FALSE(audio.IsPlaying(loop));
    Log::ClearRecent();
    EXPECT_EQ(audio.PlayEffect("Sounds/NoSuchSound"), -1);
    EXPECT_EQ(audio.PlayEffect("Sounds/NoSuchSound"), -1);
    EXPECT_TRUE(Log::Contains("no sound at 'Sounds/NoSuchSound'"));
    audio.Stop(99);  // ids out of range are ignored
    audio.SetPlayerMuted(-5, true);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

TEST(Renderer, SlicedPicturesKeepTheirCornersWhileStretching) {
    Offscreen o;
    ASSERT_TRUE(o.ok);
    auto place = [&](const char* name, float y, float width, ImageType type) {
        Node* n = o.engine().SceneRoot().CreateChild(name);
        // With anchor and pivot both at the top left, localPosition is the rect's corner, so the
        // same offset from each corner compares the same spot of the three buttons.
        n->anchor = {0.f, 0.f};
        n->pivot = {0.f, 0.f};
        n->localPosition = {20.f, y};
        n->size = {width, 96.f};
        auto* image = n->AddComponent<Image>();
        image->picture = "Art/UI/button";
        image->type = type;
        image->sliceBorder = {40.f, 0.f, 40.f, 0.f};
    };
    // The reference: its left 40 columns are what the sliced button must match and the stretched
    // one must not.
    place("Native", 100.f, 320.f, ImageType::Simple);
    place("Wide", 300.f, 640.f, ImageType::Sliced);
    place("Stretched", 500.f, 640.f, ImageType::Simple);
    Frame f(o);
    int sameAsNative = 0, stretchedSame = 0, total = 0;
    for (int y = 0; y < 96; y += 2)
        for (int x = 0; x < 40; x += 2, ++total) {
            Rgb native = f.At(20 + x, 100 + y);
            if (Near(f.At(20 + x, 300 + y), native, 8)) ++sameAsNative;
            if (Near(f.At(20 + x, 500 + y), native, 8)) ++stretchedSame;
        }
    EXPECT_EQ(sameAsNative, total);   // the corner is the picture's own
    EXPECT_LT(stretchedSame, total);  // while plain stretching widens it
    // The right corner ends at the rect's right edge.
    EXPECT_TRUE(Near(f.At(20 + 640 - 20, 300 + 48), f.At(20 + 320 - 20, 100 + 48), 8));
}

TEST(Renderer, PicturesAreRasterisedOnceAtTheSizeTheyAreDrawn) {
    Offscreen o;
    ASSERT_TRUE(o.ok);
    Image* panel = Square(o, {300, 200});
    panel->picture = "Art/UI/panel";
    SdlRenderer& drawer = *o.window.Drawer();
    { Frame f(o); }
    EXPECT_EQ(drawer.RasterCount(), 1u);
    // Four bytes a pixel, 240,000 in all; a raster kept at any other size would change the sum.
    EXPECT_EQ(drawer.TextureBytes(), 300u * 200u * 4u);  // the drawn size, stretched once
    for (int i = 0; i < 150; ++i) Frame f(o);
    EXPECT_EQ(drawer.RasterCount(), 1u);  // still on screen: kept

    // A size that changes every frame takes stepped rasters, and one more when it holds.
    Node* n = panel->GetNode();
    // The width grows from about 304 to 450 px over 40 frames. A raster for each exact size would
    // cost 40, so fewer shows that sizes are shared between frames.
    for (int i = 1; i <= 40; ++i) {
        n->localScale = {1.f + i * 0.0125f, 1.f + i * 0.0125f};
        Frame f(o);
    }
    uint64_t animated = drawer.RasterCount() - 1;
    EXPECT_LT(animated, 40u);
    for (int i = 0; i < 5; ++i) Frame f(o);
    // The first raster, those made during the growth, and a single one once the size has held for
    // a few frames.
    EXPECT_EQ(drawer.RasterCount(), 1 + animated + 1);
}

// A picture waiting wholly off the screen (a notification above its top edge) costs no raster
// until some of it comes into view; one that shows by a pixel is drawn.
TEST(Renderer, PicturesOffTheScreenAreNotRasterised) {
    Offscreen o;
    ASSERT_TRUE(o.ok);
    SdlRenderer& drawer = *o.window.Drawer();
    Image* panel = Square(o, {640, 100});
    panel->picture = "Art/UI/panel";
    Node* n = panel->GetNode();
    n->localPosition = {0, -640 - 50};  // its bottom edge on the screen's top edge
    { Frame f(o); }
    EXPECT_EQ(drawer.RasterCount(), 0u);
    // The panel is 100 px tall and its centre is now at y = 640 - 689 = -49, so it spans -99 to 1
    // and a single row shows.
    n->localPosition = {0, -640 - 49};
    { Frame f(o); }
    EXPECT_EQ(drawer.RasterCount(), 1u);
    // The panel now ends at y = 20, so the row at 10 read below lies inside it.
    n->localPosition = {0, -640 - 30};
    Frame f(o);
    EXPECT_FALSE(Near(f.At(360, 10), kBackground, 2));
}

// A screen's opaque ground over the whole screen is the frame's clear colour, not a second
// pass over every pixel; a ground that leaves a pixel uncovered, or lets the page through,
// is drawn as a fill.
TEST(Renderer, AnOpaqueGroundOverTheScreenIsItsClearColour) {
    struct Case {
        const char* what;
        Vec2 size;
        float alpha;
        size_t calls;  // the square alone, or the ground too
    };
    const Case cases[] = {
        {"whole and opaque", {720, 1280}, 1.f, 1},
        {"a pixel short", {720, 1279}, 1.f, 2},
        {"see-through", {720, 1280}, 0.5f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh screen for each case, so no ground from the case before is left to be drawn and
        // counted.
        Offscreen o;
        ASSERT_TRUE(o.ok);
        Image* ground = Square(o, c.size);
        ground->color = {0.2f, 0.4f, 0.6f, c.alpha};
        Square(o, {40, 40});
        std::vector<SdlDrawCall> calls;
        // Recording starts just before the frame and stops right after it, because the drawer is
        // given a pointer to this local vector.
        o.window.Drawer()->Record(&calls);
        Frame f(o);
        o.window.Drawer()->Record(nullptr);
        EXPECT_EQ(calls.size(), c.calls);
        // The colour times 255: 0.2, 0.4 and 0.6 give 51, 102 and 153. It must show although no
        // draw call was recorded for the ground.
        if (c.alpha == 1.f) EXPECT_TRUE(Near(f.At(10, 640), {51, 102, 153}, 1));
        EXPECT_TRUE(Near(f.At(360, 640), kRed, 1));
    }
}

TEST(Renderer, SeeThroughFillsBlendOverWhatIsBelow) {
    Offscreen o;
    ASSERT_TRUE(o.ok);
    Image* dim = Square(o, {720, 1280});
    dim->color = {0, 0, 0, 0.5f};
    Image* small = Square(o, {40, 40});  // below the size drawn as a blit
    small->color = {0, 0, 0, 0.5f};
    small->GetNode()->localPosition = {-200, 0};
    Frame f(o);
    EXPECT_TRUE(Near(f.At(100, 100), {kBackground.r / 2, kBackground.g / 2, kBackground.b / 2}, 3));
    // Both fills cover this point, so the page is halved twice: 0.5 * 0.5 leaves a quarter.
    EXPECT_TRUE(Near(f.At(360 - 200, 640), {kBackground.r / 4, kBackground.g / 4, kBackground.b / 4}, 3));
}

// A picture made where a destroyed one stood, at the same address, is a new picture: it is
// drawn at its own size at once, not in the steps of a size that keeps changing.
TEST(Renderer, APictureInTheSlotOfADestroyedOneStartsAfresh) {
    Offscreen o;
    ASSERT_TRUE(o.ok);
    SdlRenderer& drawer = *o.window.Drawer();
    Image* first = Square(o, {300, 200});
    first->picture = "Art/UI/panel";
    for (int i = 0; i < 5; ++i) Frame f(o);
    // Kept only to compare addresses; it must not be read through once the node is destroyed.
    const void* slot = first;
    first->GetNode()->Destroy();
    // The step lets the destruction finish before the second picture is made, so that its memory
    // can be used again.
    o.engine().StepFrames(1);
    Image* second = Square(o, {250, 150});
    second->picture = "Art/UI/panel";
    size_t before = drawer.TextureBytes();
    { Frame f(o); }
    // Whether the address is reused is up to the allocator; the check holds either way and the
    // message tells which it was. The difference counts only the new raster, 150,000 bytes, as
    // long as the first picture's raster is still in the total after this frame.
    EXPECT_EQ(drawer.TextureBytes() - before, 250u * 150u * 4u)
        << (second == slot ? "in the old picture's slot" : "at a new address");
}
