#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "DemoScene.h"
#include "RegisterScenes.h"
#include "SdlTestSupport.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/widgets/Text.h"

using namespace pantrova;
using namespace pantrova::test;

namespace {
const Rgb kPage{0xf6, 0xea, 0xd7};
const Rgb kBarFill{0x5f, 0xbf, 0x3f};
const Rgb kBarBack{0x5a, 0x3b, 0x22};
const Rgb kTitle{0x7a, 0x3e, 0x12};
const Rgb kItemBack{0xff, 0xf3, 0xdd};

std::filesystem::path TempPng(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("pantrova-" + std::to_string(::getpid()) + "-" + name + ".png");
}
}  // namespace

TEST(DemoScene, RendersOffscreenToAPngThatHoldsItsWidgets) {
    Offscreen o;
    ASSERT_TRUE(o.ok);
    RegisterScenes(o.engine());
    ASSERT_TRUE(o.world.LoadScene(DemoScene::kName));
    o.world.RunFrames(30);
    auto file = TempPng("demo");
    ASSERT_TRUE(o.window.SaveScreenshot(o.engine(), file.string()));

    SDL_Surface* loaded = SdlImageLibrary::Get()->Load(file.string().c_str());
    ASSERT_TRUE(loaded) << SDL_GetError();
    Frame png(loaded);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(file);
    ASSERT_EQ(png.Width(), 720);
    ASSERT_EQ(png.Height(), 1280);

    // The bar (centred at 360, 922, 548 wide inside) is filled about a third from the left.
    EXPECT_TRUE(Near(png.At(120, 928), kBarFill));
    EXPECT_TRUE(Near(png.At(560, 922), kBarBack));
    EXPECT_TRUE(Near(png.At(20, 20), kPage));

    // The first food sits in the first grid cell; its emoji covers most of the cell's middle.
    int coloured = 0, total = 0;
    for (int y = 630; y < 690; y += 3)
        for (int x = 96; x < 156; x += 3, ++total)
            if (!Near(png.At(x, y), kItemBack, 20) && !Near(png.At(x, y), kPage, 20)) ++coloured;
    EXPECT_GT(coloured, total / 2);

    // The title text is drawn in its colour.
    int titlePixels = 0;
    for (int y = 30; y < 95; ++y)
        for (int x = 190; x < 530; ++x)
            if (Near(png.At(x, y), kTitle, 30)) ++titlePixels;
    EXPECT_GT(titlePixels, 2000);

    // Not a flat frame: many colours across the picture.
    std::set<int> colours;
    for (int y = 0; y < 1280; y += 7)
        for (int x = 0; x < 720; x += 7) {
            Rgb c = png.At(x, y);
            colours.insert((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3));
        }
    EXPECT_GT(colours.size(), 100u);
}

TEST(DemoScene, TappingAFoodCountsPunchesAndPlaysTheSound) {
    Offscreen o;
    ASSERT_TRUE(o.ok);
    RegisterScenes(o.engine());
    ASSERT_TRUE(o.world.LoadScene(DemoScene::kName));
    const char* item = "Scene/Demo/Items/Item3";
    ASSERT_TRUE(o.world.Tap(item));
    ASSERT_TRUE(o.world.Tap(item));
    EXPECT_EQ(o.world.SoundsPlayed(), (std::vector<std::string>{DemoScene::kTapSound, DemoScene::kTapSound}));
    EXPECT_EQ(o.engine().FindNode("Scene/Demo/Counter/Value")->GetComponent<Text>()->text, "2");
    Node* n = o.engine().FindNode(item);
    EXPECT_NE(n->localScale, (Vec2{1, 1}));
    o.world.RunFrames(40);
    EXPECT_EQ(n->localScale, (Vec2{1, 1}));

    // A real tap at the screen point of the node reaches it too.
    EXPECT_TRUE(o.engine().TapAt(n->WorldPosition()));
    EXPECT_EQ(o.world.SoundsPlayed().size(), 3u);

    // Turning the sound toggle off mutes effects.
    ASSERT_TRUE(o.world.Tap("Scene/Demo/SoundToggle"));
    EXPECT_TRUE(o.world.GetAudio().EffectsMuted());
}
