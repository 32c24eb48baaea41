#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow/SceneName.h"
#include "game/HeadlessWorld.h"
#include "game/LevelRunner.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/sdl/SdlRenderer.h"
#include "support/Rects.h"

using namespace pantrova;
using pantrova::test::WorldRect;

namespace {

// Phones from a tablet's 3:4 to a tall phone's 9:21, and the design frame itself.
struct Window {
    const char* name;
    int width, height;
};
constexpr Window kWindows[] = {{"9:16", 720, 1280}, {"9:21", 720, 1680}, {"3:4", 960, 1280}};

// Tap targets keep this far inside the frame's edges (rounded corners and notches).
constexpr float kSideMargin = 24.f, kTopMargin = 48.f;

// Every tap target on screen (scrolled content aside: its view clips it) that a window of
// each shape would not show whole, or, with `margins`, that crowds the edges of the frame. A
// target wholly off the frame (a closed drawer, a door the customers walk in by) is not shown.
void CheckTargets(const Node& node, bool clipped, const std::string& screen, bool margins,
                  std::vector<std::string>& faults) {
    if (!node.ActiveSelf()) return;
    for (auto& c : node.Components())
        if (auto* clip = dynamic_cast<const ContentClip*>(c.get()); clip && clip->ClipsChildren())
            clipped = true;
    bool tappable = std::any_of(node.Components().begin(), node.Components().end(),
                                [](auto& c) { return dynamic_cast<const TapHandler*>(c.get()) != nullptr; });
    if (tappable && !clipped && node.size.x > 0.f && node.size.y > 0.f) {
        Rect r = WorldRect(node);
        bool shown =
            r.x < Engine::kDesignSize.x && r.x + r.w > 0.f && r.y < Engine::kDesignSize.y && r.y + r.h > 0.f;
        if (!shown) return;
        // A target as large as the frame (a dialog's shade) is a backdrop, not a button.
        bool backdrop = r.w >= Engine::kDesignSize.x - 1.f && r.h >= Engine::kDesignSize.y - 1.f;
        for (const Window& w : kWindows) {
            Viewport v = Viewport::Fit(w.width, w.height);
            float left = r.x * v.scale + v.offsetX, top = r.y * v.scale + v.offsetY;
            float right = (r.x + r.w) * v.scale + v.offsetX, bottom = (r.y + r.h) * v.scale + v.offsetY;
            if (left < -0.5f || top < -0.5f || right > w.width + 0.5f || bottom > w.height + 0.5f)
                faults.push_back(screen + " " + w.name + ": " + node.Path() + " reaches past the screen");
        }
        if (margins && !backdrop &&
            (r.x < kSideMargin - 0.5f || r.x + r.w > Engine::kDesignSize.x - kSideMargin + 0.5f ||
             r.y < kTopMargin - 0.5f || r.y + r.h > Engine::kDesignSize.y - kTopMargin + 0.5f))
            faults.push_back(screen + ": " + node.Path() + " sits in the edge margin");
    }
    for (auto& child : node.Children()) CheckTargets(*child, clipped, screen, margins, faults);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += "\n  " + l;
    return out;
}

}  // namespace

// The home screen and a kitchen mid-level, as a 3:4 tablet and a 9:21 phone show them: every
// tap target is on the screen whole, and the kitchen's keep clear of the corners and notches.
TEST(SafeArea, HomeAndKitchenKeepEveryTapTargetOnTheScreen) {
    std::vector<std::string> faults;
    {
        HeadlessWorld world(Resources::DefaultRoot(), 1);
        world.Start();
        ASSERT_TRUE(world.ReachScene(SceneName::HOME));
        world.engine.StepFrames(120);
        CheckTargets(world.engine.WorldRoot(), false, "home", true, faults);
        Node* menu = world.engine.WorldRoot().Find("Scene/HomeScene/HomeMenu/Menu");
        ASSERT_NE(menu, nullptr);
        world.engine.TapNode(menu);
        world.engine.StepFrames(60);
        Node* entry = menu->Find("SideMenu/Settings");
        ASSERT_NE(entry, nullptr);
        EXPECT_LT(WorldRect(*entry).x + WorldRect(*entry).w, Engine::kDesignSize.x) << "the menu is open";
        CheckTargets(world.engine.WorldRoot(), false, "home, its menu open", true, faults);
    }
    bool checked = false;
    RunOptions options;
    options.maxSeconds = 40.f;
    options.onFrame = [&](Engine& engine, double played, bool) {
        if (checked || played < 20.0) return;
        checked = true;
        CheckTargets(engine.WorldRoot(), false, "kitchen", true, faults);
    };
    LevelResult result = LevelRunner(Resources::DefaultRoot()).Play(5011, options);
    ASSERT_TRUE(result.played) << result.error;
    EXPECT_TRUE(checked);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Joined(faults);
}
