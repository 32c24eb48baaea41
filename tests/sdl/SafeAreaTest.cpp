#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "SdlTestSupport.h"
#include "flow/SceneName.h"
#include "game/GameStartup.h"
#include "game/HeadlessWorld.h"
#include "game/LevelRunner.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/LoaderUtility.h"
#include "platform/Node.h"
#include "platform/prefab/Prefab.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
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

bool Covers(const Rect& r, Vec2 frame) {
    return r.x <= 0.5f && r.y <= 0.5f && r.x + r.w >= frame.x - 0.5f && r.y + r.h >= frame.y - 0.5f;
}

// True when the node or anything below it draws (a picture, a text).
bool Draws(const Node& node) {
    if (!node.ActiveSelf()) return false;
    for (auto& c : node.Components())
        if (dynamic_cast<const Image*>(c.get()) || dynamic_cast<const Text*>(c.get())) return true;
    return std::any_of(node.Children().begin(), node.Children().end(), [](auto& ch) { return Draws(*ch); });
}

// Every tap target on screen (scrolled content aside: its view clips it) that the window
// would not show whole, or, with `margins`, that crowds the edges of the frame. A target
// wholly off the frame (a closed drawer) is not shown, nor one that draws nothing (an unseen
// one at the screen's edges is CheckEdgeTaps' matter).
void CheckTargets(const Node& node, bool clipped, const std::string& screen, const Window& w, bool margins,
                  std::vector<std::string>& faults) {
    if (!node.ActiveSelf()) return;
    for (auto& c : node.Components())
        if (auto* clip = dynamic_cast<const ContentClip*>(c.get()); clip && clip->ClipsChildren())
            clipped = true;
    bool tappable = std::any_of(node.Components().begin(), node.Components().end(),
                                [](auto& c) { return dynamic_cast<const TapHandler*>(c.get()) != nullptr; });
    if (tappable && !clipped && node.size.x > 0.f && node.size.y > 0.f && Draws(node)) {
        Viewport v = Viewport::Fit(w.width, w.height);
        Vec2 frame = v.frame;
        Rect r = WorldRect(node);
        bool shown = r.x < frame.x && r.x + r.w > 0.f && r.y < frame.y && r.y + r.h > 0.f;
        if (!shown) return;
        // A target as large as the frame (a dialog's shade) is a backdrop, not a button.
        bool backdrop = r.w >= frame.x - 1.f && r.h >= frame.y - 1.f;
        float left = r.x * v.scale + v.offsetX, top = r.y * v.scale + v.offsetY;
        float right = (r.x + r.w) * v.scale + v.offsetX, bottom = (r.y + r.h) * v.scale + v.offsetY;
        if (left < -0.5f || top < -0.5f || right > w.width + 0.5f || bottom > w.height + 0.5f)
            faults.push_back(screen + " " + w.name + ": " + node.Path() + " reaches past the screen");
        if (margins && !backdrop &&
            (r.x < kSideMargin - 0.5f || r.x + r.w > frame.x - kSideMargin + 0.5f ||
             r.y < kTopMargin - 0.5f || r.y + r.h > frame.y - kTopMargin + 0.5f))
            faults.push_back(screen + " " + w.name + ": " + node.Path() + " sits in the edge margin");
    }
    for (auto& child : node.Children()) CheckTargets(*child, clipped, screen, w, margins, faults);
}

// A tap anywhere along the frame's left and right edges, and on a wider screen anywhere beside
// the 9:16 middle, reaches nothing that shows nothing there (a door behind the side wall).
void CheckEdgeTaps(Engine& engine, const std::string& screen, const Window& w, Vec2 frame,
                   std::vector<std::string>& faults) {
    const float side = std::max(8.f, (frame.x - Engine::kDesignSize.x) / 2.f);
    for (float y = 0.5f; y < frame.y; y += 4.f)
        for (float x = 0.5f; x < side; x += 2.f)
            for (float at : {x, frame.x - x}) {
                Node* hit = engine.HitTest({at, y});
                if (hit && !Draws(*hit)) {
                    faults.push_back(screen + " " + w.name + ": a tap at " + std::to_string(int(at)) + "," +
                                     std::to_string(int(y)) + " reaches " + hit->Path() +
                                     ", which shows nothing");
                    return;
                }
            }
}

// A ground is a picture or plain colour drawn over the whole 9:16 screen (a backdrop, a
// dialog's shade, the fade): on every shape it covers the whole frame.
void CheckGrounds(const Node& node, const std::string& screen, const Window& w, Vec2 frame,
                  std::vector<std::string>& faults) {
    if (!node.ActiveSelf()) return;
    if (node.GetComponent<Image>() && node.Growth().x == 0.f && node.Growth().y == 0.f) {
        Rect r = WorldRect(node);
        // Drawn as large as the 9:16 screen: meant to cover it, so it must cover this one.
        if (r.w >= Engine::kDesignSize.x - 1.f && r.h >= Engine::kDesignSize.y - 1.f && !Covers(r, frame))
            faults.push_back(screen + " " + w.name + ": the ground " + node.Path() +
                             " does not cover the screen");
    } else if (node.GetComponent<Image>() && node.stretch.x == 1.f && node.stretch.y == 1.f &&
               !Covers(WorldRect(node), frame)) {
        faults.push_back(screen + " " + w.name + ": the ground " + node.Path() +
                         " does not cover the screen");
    }
    for (auto& child : node.Children()) CheckGrounds(*child, screen, w, frame, faults);
}

// The kitchen's room: its pictures, each with what it runs on to beyond its sides, reach every
// edge of the frame.
void CheckRoom(Engine& engine, const Window& w, Vec2 frame, std::vector<std::string>& faults) {
    Node* table = engine.FindNode("Scene/GameScene/Kitchen/Table");
    Node* backdrop = table ? table->FindDeep("Backdrop") : nullptr;
    ASSERT_NE(backdrop, nullptr);
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (auto& part : backdrop->Children()) {
        auto* image = part->GetComponent<Image>();
        if (!image || !part->ActiveSelf()) continue;
        Rect r = WorldRect(*part);
        unsigned s = image->extendSides;
        // A mirrored run reaches at most the picture's own width or height.
        left = std::min(left, r.x - ((s & Image::kLeft) ? r.w : 0.f));
        right = std::max(right, r.x + r.w + ((s & Image::kRight) ? r.w : 0.f));
        top = std::min(top, r.y - ((s & Image::kUp) ? r.h : 0.f));
        bottom = std::max(bottom, r.y + r.h + ((s & Image::kDown) ? r.h : 0.f));
    }
    if (!Covers({left, top, right - left, bottom - top}, frame))
        faults.push_back(std::string("kitchen ") + w.name + ": the room does not reach the screen's edges");
}

// Pieces anchored to an edge keep their distance to it on every shape.
struct EdgePiece {
    const char* path;
    enum Edge { Top, Bottom, Centre } edge;
};
float EdgeDistance(const Rect& r, EdgePiece::Edge edge, Vec2 frame) {
    switch (edge) {
        case EdgePiece::Top:
            return r.y;
        case EdgePiece::Bottom:
            return frame.y - (r.y + r.h);
        case EdgePiece::Centre:
            return r.y + r.h * 0.5f - frame.y * 0.5f;
    }
    return 0.f;
}

void CheckEdges(Engine& engine, const std::string& screen, const std::vector<EdgePiece>& pieces,
                const Window& w, const std::vector<float>& atDesign, std::vector<std::string>& faults) {
    Vec2 frame = engine.FrameSize();
    for (size_t i = 0; i < pieces.size(); ++i) {
        Node* n = engine.FindNode(pieces[i].path);
        if (!n) {
            faults.push_back(screen + ": no " + pieces[i].path);
            continue;
        }
        Rect r = WorldRect(*n);
        float d = EdgeDistance(r, pieces[i].edge, frame);
        if (std::abs(d - atDesign[i]) > 0.5f)
            faults.push_back(screen + " " + w.name + ": " + pieces[i].path + " stands " + std::to_string(d) +
                             " from its edge, not " + std::to_string(atDesign[i]));
        // A centred piece (in the middle of a wider screen too).
        if (pieces[i].edge == EdgePiece::Centre && std::abs(r.x + r.w * 0.5f - frame.x * 0.5f) > 0.5f)
            faults.push_back(screen + " " + w.name + ": " + pieces[i].path + " is not in the middle");
    }
}

// Lays the screen out for each window in turn, checking what stays where, and goes back to 9:16.
void CheckShapes(Engine& engine, const std::string& screen, bool margins,
                 const std::vector<EdgePiece>& pieces, std::vector<std::string>& faults, bool room = false) {
    std::vector<float> atDesign;
    for (const EdgePiece& p : pieces) {
        Node* n = engine.FindNode(p.path);
        atDesign.push_back(n ? EdgeDistance(WorldRect(*n), p.edge, Engine::kDesignSize) : 0.f);
    }
    for (const Window& w : kWindows) {
        Vec2 frame = Viewport::Fit(w.width, w.height).frame;
        engine.SetFrameSize(frame);
        EXPECT_EQ(engine.WorldRoot().size.x, frame.x);
        EXPECT_EQ(engine.SceneRoot().size.y, frame.y);
        CheckTargets(engine.WorldRoot(), false, screen, w, margins, faults);
        CheckGrounds(engine.WorldRoot(), screen, w, frame, faults);
        CheckEdgeTaps(engine, screen, w, frame, faults);
        CheckEdges(engine, screen, pieces, w, atDesign, faults);
        if (room) CheckRoom(engine, w, frame, faults);
    }
    engine.SetFrameSize(Engine::kDesignSize);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += "\n  " + l;
    return out;
}

}  // namespace

// The frame takes the window's shape from 9:21 to 3:4, so no bars show there; past those
// shapes the rest is letterboxed. A 9:16 window keeps the design frame exactly.
TEST(SafeArea, TheFrameTakesTheWindowsShapeFromTallToWide) {
    struct Case {
        int width, height;
        Vec2 frame;
        bool bars;
    };
    const Case cases[] = {
        {720, 1280, {720, 1280}, false},  {1080, 1920, {720, 1280}, false}, {1080, 2520, {720, 1680}, false},
        {1080, 2340, {720, 1560}, false}, {720, 1680, {720, 1680}, false},  {1536, 2048, {960, 1280}, false},
        {960, 1280, {960, 1280}, false},  {800, 1280, {800, 1280}, false},  {600, 1600, {720, 1680}, true},
        {1280, 1280, {960, 1280}, true},  {1920, 1080, {960, 1280}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Viewport v = Viewport::Fit(c.width, c.height);
        EXPECT_EQ(v.frame.x, c.frame.x);
        EXPECT_EQ(v.frame.y, c.frame.y);
        float shownW = v.frame.x * v.scale, shownH = v.frame.y * v.scale;
        bool bars = v.offsetX > 0.5f || v.offsetY > 0.5f || shownW < c.width - 1.f || shownH < c.height - 1.f;
        EXPECT_EQ(bars, c.bars);
        // A window point maps into the frame and back.
        Vec2 corner = v.ToDesign({v.offsetX + shownW, v.offsetY + shownH});
        EXPECT_NEAR(corner.x, v.frame.x, 0.01f);
        EXPECT_NEAR(corner.y, v.frame.y, 0.01f);
    }
}

// The home screen (its menu shut and open) and a kitchen mid-level, as a 9:16 phone, a 9:21
// phone and a 3:4 tablet show them: every tap target is on the screen whole and out of the
// corners and notches, every ground covers the screen, the bars stay at their edges and the
// kitchen's room reaches every edge.
TEST(SafeArea, HomeAndKitchenFillEveryShape) {
    std::vector<std::string> faults;
    const std::vector<EdgePiece> home = {{"Scene/HomeScene/TopMenu", EdgePiece::Top},
                                         {"Scene/HomeScene/HomeMenu/Left", EdgePiece::Bottom},
                                         {"Scene/HomeScene/HomeMenu/Menu", EdgePiece::Bottom},
                                         {"Scene/HomeScene/Map", EdgePiece::Top}};
    {
        HeadlessWorld world(Resources::DefaultRoot(), 1);
        world.Start();
        ASSERT_TRUE(world.ReachScene(SceneName::HOME));
        world.engine.StepFrames(120);
        CheckShapes(world.engine, "home", true, home, faults);
        // The islands grow with the map, so their ground reaches from bar to bar, and no empty
        // page shows above and below them on a taller screen.
        for (const Window& w : kWindows) {
            world.engine.SetFrameSize(Viewport::Fit(w.width, w.height).frame);
            Node* map = world.engine.FindNode("Scene/HomeScene/Map");
            Node* ground = map ? map->FindDeep("Ground") : nullptr;
            ASSERT_NE(ground, nullptr);
            Rect m = WorldRect(*map), g = WorldRect(*ground);
            if (g.y > m.y + 20.f || g.y + g.h < m.y + m.h - 20.f)
                faults.push_back(std::string("home ") + w.name + ": an island's ground " + test::Describe(g) +
                                 " leaves the map " + test::Describe(m) + " empty above or below it");
        }
        world.engine.SetFrameSize(Engine::kDesignSize);
        Node* menu = world.engine.WorldRoot().Find("Scene/HomeScene/HomeMenu/Menu");
        ASSERT_NE(menu, nullptr);
        world.engine.TapNode(menu);
        world.engine.StepFrames(60);
        Node* entry = menu->Find("SideMenu/Settings");
        ASSERT_NE(entry, nullptr);
        EXPECT_LT(WorldRect(*entry).x + WorldRect(*entry).w, Engine::kDesignSize.x) << "the menu is open";
        CheckShapes(world.engine, "home, its menu open", true, home, faults);
    }
    const std::vector<EdgePiece> kitchen = {{"Scene/GameScene/Kitchen/Displays/Bar", EdgePiece::Top},
                                            {"Scene/GameScene/Pause", EdgePiece::Top},
                                            {"Scene/GameScene/Kitchen/Table", EdgePiece::Centre}};
    bool checked = false;
    RunOptions options;
    options.maxSeconds = 40.f;
    options.onFrame = [&](Engine& engine, double played, bool) {
        if (checked || played < 20.0) return;
        checked = true;
        CheckShapes(engine, "kitchen", true, kitchen, faults, true);
        // The top bar runs the whole width of the screen.
        engine.SetFrameSize(Engine::kWidestFrame);
        Node* bar = engine.FindNode("Scene/GameScene/Kitchen/Displays/Bar");
        if (bar && WorldRect(*bar).w < Engine::kWidestFrame.x - 0.5f)
            faults.push_back("kitchen 3:4: the top bar is narrower than the screen");
        engine.SetFrameSize(Engine::kDesignSize);
    };
    LevelResult result = LevelRunner(Resources::DefaultRoot()).Play(5011, options);
    ASSERT_TRUE(result.played) << result.error;
    EXPECT_TRUE(checked);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Joined(faults);
}

// The screen's shape is looks only: a level played on a tall phone or a tablet from its start
// (the shape arriving as the window sends it, as input) goes exactly as on the 9:16 screen.
TEST(SafeArea, TheShapeDoesNotChangeTheGame) {
    std::vector<LevelResult> results;
    for (const Window& w : kWindows) {
        RunOptions options;
        options.maxSeconds = 60.f;
        bool shaped = false;
        Vec2 frame = Viewport::Fit(w.width, w.height).frame;
        options.onFrame = [&](Engine& engine, double played, bool) {
            if (shaped) {
                EXPECT_TRUE(played < 1.0 || engine.FrameSize().y == frame.y) << w.name;
                return;
            }
            shaped = true;
            InputEvent shape;
            shape.kind = InputEvent::Kind::Frame;
            shape.point = frame;
            engine.QueueInput(shape);
        };
        results.push_back(LevelRunner(Resources::DefaultRoot()).Play(5011, options));
        ASSERT_TRUE(results.back().played) << results.back().error;
    }
    for (size_t i = 1; i < results.size(); ++i) {
        SCOPED_TRACE(kWindows[i].name);
        EXPECT_EQ(results[i].coins, results[0].coins);
        EXPECT_EQ(results[i].served, results[0].served);
        EXPECT_EQ(results[i].customersServed, results[0].customersServed);
        EXPECT_EQ(results[i].customersLost, results[0].customersLost);
        EXPECT_EQ(results[i].frames, results[0].frames);
        EXPECT_EQ(results[i].taps, results[0].taps);
    }
}

// On a tall phone every restaurant's wall goes on above its picture rail as the same wall: the
// band the taller screen uncovers between the top bar and the rail shows the wall's pattern,
// not one plain colour. The room is laid out as the kitchen scene places its table.
TEST(SafeArea, EveryWallGoesOnAboveItsRailOnATallScreen) {
    test::Offscreen o;
    ASSERT_TRUE(o.ok);
    GameStartup::RegisterGameTypes();
    o.window.Resize(o.engine(), 720, 1680);
    o.engine().StepFrames(1);
    ASSERT_EQ(o.engine().FrameSize().y, 1680.f);
    auto scene = LoaderUtility::Instance().GetAsset<Prefab>("Scenes/GameScene");
    ASSERT_TRUE(scene);
    const Node* kitchenShape = scene->Template().Find("Kitchen");
    const Node* tableShape = kitchenShape ? kitchenShape->Find("Table") : nullptr;
    ASSERT_NE(tableShape, nullptr);
    auto placed = [](const Node& shape) {
        auto n = std::make_unique<Node>(shape.Name());
        n->anchor = shape.anchor;
        n->pivot = shape.pivot;
        n->size = shape.size;
        n->stretch = shape.stretch;
        n->localPosition = shape.localPosition;
        return n;
    };
    const float rail = 150.f + (1680.f - Engine::kDesignSize.y) / 2.f;  // on the 9:21 screen
    for (int table = 1; table <= 5; ++table) {
        SCOPED_TRACE("table " + std::to_string(table));
        auto prefab = LoaderUtility::Instance().GetAsset<Prefab>("Kitchen/Tables/" + std::to_string(table));
        ASSERT_TRUE(prefab);
        const Node* backdrop = prefab->Template().FindDeep("Backdrop");
        ASSERT_NE(backdrop, nullptr);
        Node* kitchen = o.engine().SceneRoot().AddChild(placed(*kitchenShape));
        kitchen->AddChild(placed(*tableShape))->AddChild(backdrop->Clone());
        o.engine().SceneRoot().LayoutChildren();
        {
            test::Frame f(o);
            std::set<std::tuple<int, int, int>> colours;
            for (int y = 160; y < static_cast<int>(rail) - 4; y += 6)
                for (int x = 4; x < 720; x += 12) {
                    test::Rgb c = f.At(x, y);
                    colours.insert({c.r / 16, c.g / 16, c.b / 16});
                }
            EXPECT_GE(colours.size(), 2u) << "the wall above the rail is one plain colour";
        }
        kitchen->Destroy();
        o.engine().StepFrames(1);
    }
}
