/*
 * Tests the path from prefab JSON to a living node tree: Load checks the text and collects errors,
 * Instantiate builds the nodes under a parent, and fields and operations are bound before Awake
 * runs. Two small behaviours record what they were given, so the tests can look at bindings and
 * button taps from outside. The fixture points the shared asset loader at test files and puts the
 * old source back afterwards. Some tests parse a JSON text held here, others go through the
 * loader's cache to reach nested prefabs. Failures are checked by their wording, since the message
 * has to lead an author to the spot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/prefab/Prefab.h"
#include "platform/prefab/PrefabBinder.h"
#include "platform/prefab/TypeRegistry.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

using namespace pantrova;

namespace {

// A dialog-like behaviour: two fields, one value, one operation.
struct TestPanel : Behaviour, Bindable {
    // Null until bound, so a binding that was skipped shows up in the tests.
    Text* title = nullptr;
    Node* panel = nullptr;
    Image* icon = nullptr;
    // Differs from the 2.5 in the JSON, so the test can tell a value that was applied from the
    // default.
    float speed = 1.f;
    int closes = 0;
    // Both flags are snapshots taken in Awake; looking at the tree after Instantiate would not
    // show what was ready at that moment.
    bool boundAtAwake = false;
    bool treeCompleteAtAwake = false;

    // Connects the names used in the JSON with the members. The false passed for icon makes it
    // optional; title is required, and leaving it out of the JSON is a load error.
    void Bind(PrefabBinder& b) override {
        b.Field("title", title);
        b.Field("panel", panel);
        b.Field("icon", icon, false);
        b.Value("speed", speed);
        // Captures this, so each instance counts its own clicks and the lambda must not outlive
        // the behaviour.
        b.Operation("ClickClose", [this] { ++closes; });
    }
    void Awake() override {
        boundAtAwake = title && panel;
        // Looks for a grandchild, not a direct child, to show that the whole tree stands and is
        // attached before Awake.
        treeCompleteAtAwake = GetNode()->Find("Panel/Close") != nullptr && GetNode()->InWorld();
    }
};

struct TestShelf : Behaviour, Bindable {
    Image* first = nullptr;
    std::string picked;
    void Bind(PrefabBinder& b) override {
        b.Field("first", first);
        // Adds one letter per call, so the length of picked is the number of taps that arrived:
        // two taps read "xx".
        b.Operation("Pick", [this] { picked += "x"; });
    }
};

// The registry is one instance for the whole process while SetUp runs before each test, so the
// static flag keeps the types from being registered again.
void RegisterTestTypes() {
    static bool done = false;
    if (done) return;
    TypeRegistry::Instance().RegisterBehaviour<TestPanel>("TestPanel");
    TypeRegistry::Instance().RegisterBehaviour<TestShelf>("TestShelf");
    done = true;
}

// The broken cases replace pieces of this text by exact match, spaces and line breaks included.
// Reformatting it means changing those patterns too.
const char* kGood = R"({
  "name": "Root", "size": [720, 1280], "anchor": [0, 0], "pivot": [0, 0],
  "behaviour": {"type": "TestPanel", "fields": {"title": "Panel/Title", "panel": "Panel"}, "values": {"speed": 2.5}},
  "children": [
    {"name": "Panel", "position": [0, 40], "size": [600, 400], "scale": 0.5, "rotation": 10, "layer": "Popup", "order": 3,
     "widgets": [{"type": "Image", "picture": "Art/UI/panel", "color": "#ff000080"}],
     "children": [
       {"name": "Title", "size": [500, 60], "widgets": [{"type": "Text", "text": "Hi", "fontSize": 40, "align": "Left"}]},
       {"name": "Close", "size": [80, 80], "active": true, "widgets": [{"type": "Button", "operation": "ClickClose"}]}
     ]}
  ]
})";

class PrefabTest : public ::testing::Test {
protected:
    // Empties the cache before switching the source, so an asset loaded from elsewhere under the
    // same name cannot answer for a fixture.
    void SetUp() override {
        RegisterTestTypes();
        LoaderUtility::Instance().Clear();
        previous_ = LoaderUtility::Instance().GetResources();
        LoaderUtility::Instance().SetResources(&fixtures_);
        Log::ClearRecent();
    }
    // Assets read from the fixtures must not stay cached for other tests, and the loader must let
    // go of fixtures_ before that member is destroyed.
    void TearDown() override {
        LoaderUtility::Instance().Clear();
        LoaderUtility::Instance().SetResources(previous_);
    }
    // The loader is handed the address of this member, so it has to live as long as the test does.
    Resources fixtures_{std::string(PANTROVA_TEST_FIXTURES) + "/prefab"};
    Resources* previous_ = nullptr;
};

}  // namespace

TEST_F(PrefabTest, InstanceIsBoundBeforeAwakeAndButtonsCallOperations) {
    Engine engine(1);
    JsonErrors errors("test/Good");
    auto prefab = Prefab::Load(kGood, "test/Good", errors);
    ASSERT_TRUE(prefab) << errors.Joined();

    Node* root = prefab->Instantiate(&engine.SceneRoot());
    ASSERT_TRUE(root);
    auto* panel = root->GetComponent<TestPanel>();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->boundAtAwake);
    EXPECT_TRUE(panel->treeCompleteAtAwake);
    EXPECT_FLOAT_EQ(panel->speed, 2.5f);
    EXPECT_EQ(panel->title->text, "Hi");
    EXPECT_EQ(panel->title->align, TextAlign::Left);
    EXPECT_EQ(panel->icon, nullptr);  // optional and not bound

    Node* p = root->Find("Panel");
    EXPECT_EQ(panel->panel, p);
    EXPECT_EQ(p->localPosition, (Vec2{0, 40}));
    // A single number for scale sets both axes: 0.5 becomes (0.5, 0.5).
    EXPECT_EQ(p->localScale, (Vec2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(p->rotation, 10.f);
    EXPECT_EQ(p->sortingLayer, "Popup");
    EXPECT_EQ(p->sortingOrder, 3);
    auto* image = p->GetComponent<Image>();
    ASSERT_TRUE(image);
    // The last two digits of #ff000080 are the alpha: hex 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(image->color.a, 128 / 255.f, 1e-4);

    // The path starts at the scene root, then names the nodes down to the button. The tap has to
    // travel from the button's operation name to the lambda that TestPanel registered.
    EXPECT_TRUE(engine.InjectTap("Scene/Root/Panel/Close"));
    EXPECT_EQ(panel->closes, 1);

    // Each instance is its own tree with its own bindings.
    Node* second = prefab->Instantiate(&engine.SceneRoot());
    ASSERT_TRUE(second);
    EXPECT_NE(second->GetComponent<TestPanel>()->title, panel->title);
}

// Makes sure each kind of mistake stops the load and that the message names the source, the node
// by its path of names, and the place in the JSON.
TEST_F(PrefabTest, BrokenPrefabsNameTheFileTheNodeAndTheField) {
    struct Case {
        const char* what;
        std::string json;
        std::vector<std::string> expected;
    };
    // Each case breaks the good prefab in one place.
    auto with = [](std::string from, std::string to) {
        // Works on a copy and changes the first match only. A pattern that is no longer found
        // fails the test, since the prefab would otherwise go in unbroken and the case would test
        // nothing.
        std::string s = kGood;
        size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) s.replace(at, from.size(), to);
        return s;
    };
    // Places are written as paths into the JSON with indices from 0:
    // /children/0/children/0/widgets/0 is the first widget of Title, the first child of Panel. The
    // "children not a list" case wraps the list in an object, which opens one more brace, so a
    // closing one is added at the end to keep the text valid JSON.
    std::vector<Case> cases = {
        {"misspelt widget field",
         with("\"fontSize\": 40", "\"fontSzie\": 40"),
         {"node 'Root/Panel/Title'", "/children/0/children/0/widgets/0/fontSzie: unknown field"}},
        {"wrong field type",
         with("\"fontSize\": 40", "\"fontSize\": \"big\""),
         {"node 'Root/Panel/Title'", "/children/0/children/0/widgets/0/fontSize: expected a number"}},
        {"unknown widget type",
         with("\"type\": \"Text\"", "\"type\": \"Txt\""),
         {"node 'Root/Panel/Title'", "unknown type 'Txt'"}},
        {"unknown node field",
         with("\"position\": [0, 40]", "\"postion\": [0, 40]"),
         {"node 'Root/Panel'", "/children/0/postion: unknown field"}},
        {"bad vector",
         with("\"position\": [0, 40]", "\"position\": [0]"),
         {"node 'Root/Panel'", "expected [x, y]"}},
        {"bad color", with("#ff000080", "#ff00"), {"node 'Root/Panel'", "widgets/0/color: expected a color"}},
        {"bad enum",
         with("\"align\": \"Left\"", "\"align\": \"Middle\""),
         {"node 'Root/Panel/Title'", "unknown value \"Middle\""}},
        {"unknown behaviour",
         with("\"type\": \"TestPanel\"", "\"type\": \"NoSuchDialog\""),
         {"node 'Root'", "/behaviour/type: unknown type 'NoSuchDialog'"}},
        {"widget named as behaviour",
         with("\"type\": \"TestPanel\"", "\"type\": \"Image\""),
         {"node 'Root'", "'Image' is a widget"}},
        {"behaviour named as widget",
         with("\"type\": \"Image\"", "\"type\": \"TestPanel\""),
         {"node 'Root/Panel'", "'TestPanel' is a behaviour"}},
        {"missing bound child",
         with("\"Panel/Title\"", "\"Panel/Titel\""),
         {"node 'Root'", "/behaviour/fields/title: bound child 'Panel/Titel' not found"}},
        {"child without the component",
         with("\"Panel/Title\"", "\"Panel/Close\""),
         {"node 'Root'", "child 'Panel/Close' has no Text"}},
        {"unknown field name",
         with("\"title\": \"Panel/Title\"", "\"title\": \"Panel/Title\", \"titel\": \"Panel\""),
         {"node 'Root'", "'TestPanel' has no field 'titel'"}},
        {"required field unbound",
         with("\"title\": \"Panel/Title\", ", ""),
         {"node 'Root'", "field 'title' of 'TestPanel' is not bound"}},
        {"unknown value", with("\"speed\": 2.5", "\"sped\": 2.5"), {"node 'Root'", "has no value 'sped'"}},
        {"value of the wrong type",
         with("\"speed\": 2.5", "\"speed\": \"fast\""),
         {"node 'Root'", "/behaviour/values/speed: expected a number"}},
        {"unknown operation",
         with("\"operation\": \"ClickClose\"", "\"operation\": \"ClickClos\""),
         {"node 'Root/Panel/Close'", "unknown operation 'ClickClos'"}},
        {"missing child prefab",
         with("\"name\": \"Close\",", "\"name\": \"Close\", \"prefab\": \"NoSuchPrefab\","),
         {"node 'Root/Panel/Close'", "child prefab 'NoSuchPrefab' is missing or broken"}},
        {"missing name", with("\"name\": \"Title\", ", ""), {"/children/0/children/0/name: missing field"}},
        {"children not a list",
         with("\"children\": [\n    {\"name\": \"Panel\"",
              "\"children\": {\"x\": [\n    {\"name\": \"Panel\"") +
             "}",
         {"node 'Root'", "/children: expected a list"}},
        {"not JSON", "{\"name\": \"Root\",", {"not valid JSON"}},
    };
    for (auto& c : cases) {
        // A new collector per case, so messages cannot carry over. Its name is the prefix looked
        // for below.
        JsonErrors errors("test/Broken");
        auto prefab = Prefab::Load(c.json, "test/Broken", errors);
        EXPECT_FALSE(prefab) << c.what;
        std::string all = errors.Joined();
        EXPECT_NE(all.find("test/Broken: "), std::string::npos) << c.what << ": " << all;
        for (auto& e : c.expected)
            EXPECT_NE(all.find(e), std::string::npos) << c.what << ": wanted '" << e << "' in\n" << all;
    }
}

TEST_F(PrefabTest, LoadsThroughTheAssetCacheAndLogsBrokenFiles) {
    auto a = LoaderUtility::Instance().GetAsset<Prefab>("Shelf");
    auto b = LoaderUtility::Instance().GetAsset<Prefab>("Shelf");
    ASSERT_TRUE(a);
    // The same pointer twice: the second request is answered from the cache and not by another
    // parse.
    EXPECT_EQ(a.get(), b.get());

    // CycleA contains CycleB, which asks for CycleA again. The inner load reports the cycle with
    // its whole chain, and the outer one then reports that its child is broken, so two messages
    // are expected.
    EXPECT_FALSE(LoaderUtility::Instance().GetAsset<Prefab>("CycleA"));
    EXPECT_TRUE(
        Log::Contains("CycleB: node 'B/A': /children/0/prefab: prefab 'CycleA' contains itself (CycleA -> "
                      "CycleB -> CycleA)"));
    EXPECT_TRUE(
        Log::Contains("CycleA: node 'A/B': /children/0/prefab: child prefab 'CycleB' is missing or broken"));
    EXPECT_FALSE(LoaderUtility::Instance().GetAsset<Prefab>("NoSuchPrefab"));
}

// A screen asks for its file each time it opens: the missing path is logged the first time only.
TEST_F(PrefabTest, AMissingFileIsLoggedOnceWithItsPath) {
    std::vector<std::string> lines;
    int token = Log::AddSink([&](LogLevel level, const std::string& line) {
        if (level >= LogLevel::Warning) lines.push_back(line);
    });
    // Six requests for one missing path, three as a prefab and three as text, must give a single
    // line. The second missing path gets its own, and the existing Shelf adds none.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(LoaderUtility::Instance().GetAsset<Prefab>("GUI/Nowhere/Dialog"));
        EXPECT_EQ(LoaderUtility::Instance().GetText("GUI/Nowhere/Dialog"), "");
    }
    EXPECT_FALSE(LoaderUtility::Instance().GetAsset<Prefab>("GUI/Nowhere/Other"));
    EXPECT_TRUE(LoaderUtility::Instance().GetAsset<Prefab>("Shelf"));
    // The sink writes to a local vector by reference, so it must be removed before the test
    // returns.
    Log::RemoveSink(token);
    EXPECT_EQ(lines, (std::vector<std::string>{"Content file missing: GUI/Nowhere/Dialog",
                                               "Content file missing: GUI/Nowhere/Other"}));
}

TEST_F(PrefabTest, ChildPrefabsAreGraftedWithOverridesAndTheirButtonsFindTheOuterBehaviour) {
    Engine engine(1);
    auto shelf = LoaderUtility::Instance().GetAsset<Prefab>("Shelf");
    ASSERT_TRUE(shelf);
    Node* root = shelf->Instantiate(&engine.SceneRoot());
    ASSERT_TRUE(root);
    Node* a = root->Find("A");
    Node* b = root->Find("B");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->localPosition, (Vec2{-100, 0}));
    EXPECT_EQ(a->size, (Vec2{100, 100}));
    // Both are made from the same Item prefab: A keeps its picture, while B has it replaced by the
    // override.
    EXPECT_EQ(a->Find("Icon")->GetComponent<Image>()->picture, "Art/Emoji/1f354");
    EXPECT_EQ(b->Find("Icon")->GetComponent<Image>()->picture, "Art/Emoji/1f355");
    EXPECT_EQ(b->ChildCount(), 1u);  // overridden, not added
    auto* behaviour = root->GetComponent<TestShelf>();
    EXPECT_EQ(behaviour->first, a->Find("Icon")->GetComponent<Image>());

    // The buttons sit inside the child prefabs, but Pick belongs to the behaviour on the outer
    // root; one tap on each makes "xx".
    engine.InjectTap("Scene/Shelf/A");
    engine.InjectTap("Scene/Shelf/B");
    EXPECT_EQ(behaviour->picked, "xx");
    // The shared template was not changed by the override.
    auto item = LoaderUtility::Instance().GetAsset<Prefab>("Item");
    EXPECT_EQ(item->Template().Find("Icon")->GetComponent<Image>()->picture, "Art/Emoji/1f354");

    // A piece placed at run time takes its operation from the behaviour it is placed under,
    // and is refused where nobody offers it.
    Node* extra = item->Instantiate(root);
    ASSERT_TRUE(extra);
    // A name of its own gives the new piece a path that the tap below can address.
    extra->SetName("Extra");
    engine.InjectTap("Scene/Shelf/Extra");
    EXPECT_EQ(behaviour->picked, "xxx");
    EXPECT_EQ(item->Instantiate(&engine.SceneRoot()), nullptr);
    EXPECT_TRUE(Log::Contains("Item: node 'Item': /: unknown operation 'Pick'"));
}

TEST_F(PrefabTest, ACloneRebindsToItsOwnNodes) {
    Engine engine(1);
    JsonErrors errors("test/Good");
    auto prefab = Prefab::Load(kGood, "test/Good", errors);
    ASSERT_TRUE(prefab);
    Node* original = prefab->Instantiate(&engine.SceneRoot());
    auto copy = original->Clone();
    // The copy is bound while it is still outside the scene. AddChild comes after it, so Awake
    // finds the fields set, which boundAtAwake confirms.
    ASSERT_TRUE(Prefab::Rebind(*copy, errors)) << errors.Joined();
    Node* clone = engine.SceneRoot().AddChild(std::move(copy));
    // Both trees would otherwise be called Root under the same parent, and the tap path could not
    // tell them apart.
    clone->SetName("Copy");

    auto* mine = clone->GetComponent<TestPanel>();
    ASSERT_TRUE(mine);  // the behaviour cannot copy itself, so it was made anew
    EXPECT_EQ(mine->title, clone->Find("Panel/Title")->GetComponent<Text>());
    EXPECT_TRUE(mine->boundAtAwake);
    engine.InjectTap("Scene/Copy/Panel/Close");
    EXPECT_EQ(mine->closes, 1);
    // The tap on the copy must not reach the behaviour of the original.
    EXPECT_EQ(original->GetComponent<TestPanel>()->closes, 0);

    // Binding twice does not make a button fire twice.
    ASSERT_TRUE(Prefab::Rebind(*clone, errors));
    engine.InjectTap("Scene/Copy/Panel/Close");
    // One more tap, one more count. A handler left over from the first binding would make this 3.
    EXPECT_EQ(mine->closes, 2);
}

TEST_F(PrefabTest, InstantiateWithoutParentFailsCleanly) {
    JsonErrors errors("test/Good");
    auto prefab = Prefab::Load(kGood, "test/Good", errors);
    ASSERT_TRUE(prefab);
    // Without a parent there is nowhere to put the tree, so the result is null and the log names
    // the prefab.
    EXPECT_EQ(prefab->Instantiate(nullptr), nullptr);
    EXPECT_TRUE(Log::Contains("test/Good: cannot instantiate without a parent"));
}

TEST_F(PrefabTest, DeepNestingIsAnErrorNotACrash) {
    std::string json = "{\"name\": \"N\"}";
    // Wraps the text from the inside out: 200 rounds around the first object make 201 nested
    // nodes. Load has to stop at its depth limit with an error and not use up the call stack.
    for (int i = 0; i < 200; ++i) json = "{\"name\": \"N\", \"children\": [" + json + "]}";
    JsonErrors errors("test/Deep");
    EXPECT_FALSE(Prefab::Load(json, "test/Deep", errors));
    EXPECT_NE(errors.Joined().find("nested deeper than"), std::string::npos);
}
