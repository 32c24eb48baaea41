#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "game/GameStartup.h"
#include "kitchen/Customer.h"
#include "platform/Json.h"
#include "platform/prefab/Prefab.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "support/GameWorld.h"
#include "support/ReadAll.h"

using namespace pantrova;
using test::ReadAll;

namespace {
double Luminance(const std::string& hex) {
    double rgb[3];
    for (int i = 0; i < 3; ++i) {
        double c = std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16) / 255.0;
        rgb[i] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
}
}  // namespace

// Every text colour the art direction pairs with a ground reads at the contrast body text
// needs (4.5:1), so no screen can pick a pair that fails.
TEST(Style, PaletteTextPairsPassContrast) {
    auto text = ReadAll(std::filesystem::path(PANTROVA_SOURCE_CONTENT) / "GUI/Style/Palette.json");
    auto palette = Json::parse(text);
    const auto& colors = palette.at("colors");
    ASSERT_FALSE(palette.at("textPairs").empty());
    for (const auto& pair : palette.at("textPairs")) {
        std::string fg = pair.at(0), bg = pair.at(1);
        ASSERT_TRUE(colors.contains(fg) && colors.contains(bg)) << fg << " on " << bg;
        double a = Luminance(colors.at(fg)), b = Luminance(colors.at(bg));
        double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
        EXPECT_GE(ratio, 4.5) << fg << " on " << bg;
    }
}

// The shared pieces load as prefabs, and every button piece has its three looks.
TEST(Style, SharedPiecesLoadWithEveryButtonState) {
    test::GameWorld world;
    GameStartup::RegisterGameTypes();
    auto dir = std::filesystem::path(PANTROVA_SOURCE_CONTENT) / "GUI/Style";
    int buttons = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".json" || entry.path().stem() == "Palette") continue;
        std::string path = "GUI/Style/" + entry.path().stem().string();
        JsonErrors errors;
        auto prefab = Prefab::Load(ReadAll(entry.path()), path, errors);
        ASSERT_TRUE(prefab) << path << ": " << errors.Joined();
        if (auto* button = prefab->Template().GetComponent<Button>()) {
            ++buttons;
            for (const auto& picture : {prefab->Template().GetComponent<Image>()->picture,
                                        button->pressedPicture, button->disabledPicture}) {
                EXPECT_FALSE(picture.empty()) << path;
                EXPECT_TRUE(world.resources.Resolve(picture, {".svg"})) << path << ": " << picture;
            }
        }
    }
    EXPECT_GE(buttons, 3);
}

// A tap on a working button dips it and plays its cue; a tap on a disabled one shakes it,
// shows the disabled look and plays the refusal cue instead, and does nothing else.
TEST(Style, ButtonAnswersEveryTap) {
    test::GameWorld world;
    std::vector<std::string> cues;
    Button::SetCuePlayer([&cues](const std::string& path) { cues.push_back(path); });
    Node* node = world.engine.SceneRoot().CreateChild("Play");
    node->size = {320.f, 96.f};
    auto* image = node->AddComponent<Image>();
    image->picture = "Art/UI/button";
    auto* button = node->AddComponent<Button>();
    button->pressedPicture = "Art/UI/button_pressed";
    button->disabledPicture = "Art/UI/button_disabled";
    int clicks = 0;
    button->onClick.Add([&clicks] { ++clicks; });

    world.engine.TapNode(node);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->picture, "Art/UI/button_pressed");
    world.engine.StepFrames(3);
    EXPECT_LT(node->localScale.x, 1.f);
    world.engine.StepFrames(30);
    EXPECT_FLOAT_EQ(node->localScale.x, 1.f);
    EXPECT_EQ(image->picture, "Art/UI/button");

    button->SetInteractable(false);
    EXPECT_EQ(image->picture, "Art/UI/button_disabled");
    world.engine.StepFrames(30);  // past the double-tap window
    world.engine.TapNode(node);
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    EXPECT_EQ(image->picture, "Art/UI/button");
    EXPECT_EQ(cues, (std::vector<std::string>{Button::kDefaultSound, Button::kRefusedSound}));
    Button::SetCuePlayer(nullptr);
}

// Every customer figure of the kitchen scene has a body, a face and an angry mark, and five
// different faces for the five feelings; the bodies are pictures of ours that are shipped.
TEST(Style, CustomerFiguresShowFiveDifferentFeelings) {
    test::GameWorld world;
    GameStartup::RegisterGameTypes();
    auto file = std::filesystem::path(PANTROVA_SOURCE_CONTENT) / "Scenes/GameScene.json";
    JsonErrors errors;
    auto prefab = Prefab::Load(ReadAll(file), "Scenes/GameScene", errors);
    ASSERT_TRUE(prefab) << errors.Joined();
    // Made under an inactive node, so the kitchen's behaviours bind but do not start.
    Node* parent = world.engine.SceneRoot().CreateChild("Inactive");
    parent->SetActive(false);
    Node* scene = prefab->Instantiate(parent);
    ASSERT_TRUE(scene);
    std::vector<Customer*> figures;
    scene->GetComponentsInChildren<Customer>(figures, true);
    ASSERT_GE(figures.size(), 4u);
    for (Customer* figure : figures) {
        std::string where = figure->node().Path();
        ASSERT_TRUE(figure->look && figure->body && figure->face && figure->mark) << where;
        ASSERT_EQ(figure->faces.size(), 7u) << where;
        std::set<std::string> feelings(figure->faces.begin(), figure->faces.begin() + 5);
        EXPECT_EQ(feelings.size(), 5u) << where;
        EXPECT_FALSE(figure->bodies.empty()) << where;
        for (const auto& picture : figure->bodies)
            EXPECT_TRUE(world.resources.Resolve(picture, {".svg"})) << where << ": " << picture;
    }
}

namespace {
struct Box {
    float left, top, right, bottom;
};
// In its parent's frame, from the parent's top left corner.
Box BoxOf(const Node& n, const Node& parent) {
    float left = n.anchor.x * parent.size.x + n.localPosition.x - n.pivot.x * n.size.x;
    float top = n.anchor.y * parent.size.y + n.localPosition.y - n.pivot.y * n.size.y;
    return {left, top, left + n.size.x, top + n.size.y};
}
void EachPanel(const Node& node, const std::function<void(const Node&)>& f) {
    f(node);
    for (const auto& child : node.Children()) EachPanel(*child, f);
}
}  // namespace

// A dialog's title box stays clear of its close button, so a title that grows to its box in a
// long language runs into no cross.
TEST(Style, DialogTitlesStayClearOfTheClose) {
    test::GameWorld world;
    GameStartup::RegisterGameTypes();
    auto root = std::filesystem::path(PANTROVA_SOURCE_CONTENT);
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "GUI/Dialogs")) {
        if (entry.path().extension() != ".json") continue;
        std::string path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        JsonErrors errors;
        auto prefab = Prefab::Load(ReadAll(entry.path()), path, errors);
        if (!prefab) continue;  // list rows and other pieces load with their dialog
        EachPanel(prefab->Template(), [&](const Node& panel) {
            const Node *title = nullptr, *close = nullptr;
            for (const auto& child : panel.Children()) {
                if (child->Name() == "Title") title = child.get();
                if (child->Name() == "Close") close = child.get();
            }
            if (!title || !close) return;
            Box t = BoxOf(*title, panel), c = BoxOf(*close, panel);
            bool apart = t.right <= c.left || c.right <= t.left || t.bottom <= c.top || c.bottom <= t.top;
            EXPECT_TRUE(apart) << path << "/" << panel.Name() << ": the title's box (" << t.left << ".."
                               << t.right << ") runs under the close (" << c.left << ".." << c.right << ")";
            ++checked;
        });
    }
    EXPECT_GE(checked, 15);
}
