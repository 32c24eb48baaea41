#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "flow/BaseDialog.h"
#include "flow/GameManager.h"
#include "game/GameStartup.h"
#include "game/HeadlessWorld.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/LoaderUtility.h"
#include "platform/prefab/Prefab.h"
#include "platform/sdl/SdlTextLayout.h"
#include "platform/widgets/Text.h"
#include "services/localization/LanguageItem.h"
#include "support/ReadAll.h"

using namespace pantrova;
using test::ReadAll;

namespace {

// A placeholder is filled with a wide value of the kind callers put there.
std::string Filled(std::string text) {
    for (size_t at; (at = text.find("%s")) != std::string::npos;) text.replace(at, 2, "88");
    for (size_t at; (at = text.find("%NAME")) != std::string::npos;) text.replace(at, 5, "Pantrova");
    return text;
}

void Walk(const Node& node, const std::string& path,
          const std::function<void(const Node&, const std::string&)>& f) {
    f(node, path);
    for (const auto& child : node.Children()) Walk(*child, path + "/" + child->Name(), f);
}

}  // namespace

// Every label of every prefab, in each of the seven languages and with larger text, measured
// with the game's font against its box: it fits with whole words (wrapping at spaces,
// shrinking as the renderer does), so no screen shows a text cut or broken inside a word.
TEST(Labels, EveryLabelFitsItsBoxInEveryLanguage) {
    HeadlessWorld world(Resources::DefaultRoot(), 1);
    GameStartup::RegisterGameTypes();
    auto root = Resources::DefaultRoot();
    if (!std::filesystem::exists(root / "Fonts/DejaVuSans.ttf")) GTEST_SKIP() << "no font in " << root;
    SdlFonts fonts(world.resources);

    auto tables = Json::parse(ReadAll(root / "Games/Configs/LanguageConfigs.json"));
    std::map<std::string, std::map<std::string, std::string>> languages;
    for (const auto& [lang, table] : tables.items()) {
        if (!table.is_object()) continue;
        for (const auto& entry : table.at("languages")) languages[lang][entry.at("key")] = entry.at("value");
    }
    ASSERT_EQ(languages.size(), 7u);

    int checked = 0;
    for (const char* folder : {"GUI", "Scenes", "Kitchen/Customers", "Kitchen/Foods"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".json" || entry.path().stem() == "Palette") continue;
            if (entry.path().parent_path().filename() == "Demo") continue;  // the engine demo's own types
            std::string path =
                std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
            auto prefab = LoaderUtility::Instance().GetAsset<Prefab>(path);
            if (!prefab) continue;  // kitchen tables and other records are not prefabs
            Walk(prefab->Template(), path, [&](const Node& node, const std::string& where) {
                auto* text = node.GetComponent<Text>();
                if (!text || node.size.x <= 0.f) return;
                std::vector<std::pair<std::string, std::string>> shown;  // language, text
                if (auto* item = node.GetComponent<LanguageItem>(); item && !item->key.empty()) {
                    for (auto& [lang, table] : languages) {
                        auto it = table.find(item->key);
                        ASSERT_NE(it, table.end()) << where << ": no '" << item->key << "' in " << lang;
                        shown.emplace_back(lang, it->second);
                    }
                } else if (!text->text.empty()) {
                    shown.emplace_back("as written", text->text);
                }
                for (const auto& [lang, value] : shown)
                    for (bool larger : {false, true}) {
                        Text::Shown size =
                            Text::ShownSize(text->fontSize, text->shrink, text->minFontScale, larger);
                        TextLayout layout = LayoutWithFont(
                            Filled(value), size.fontSize, node.size.x, node.size.y, text->wrap, size.shrink,
                            size.minScale, [&](int px) { return fonts.Get(px, text->bold); });
                        EXPECT_TRUE(layout.fits)
                            << where << " [" << lang << (larger ? ", larger text" : "") << "] \"" << value
                            << "\" in " << node.size.x << "x" << node.size.y << " at " << size.fontSize;
                        ++checked;
                    }
            });
        }
    }
    EXPECT_GT(checked, 40);

    // The same measure finds a label that cannot fit, even shrunk, and says where.
    Node probe("Probe");
    probe.size = {60.f, 40.f};
    probe.AddComponent<Text>()->text = "Donaudampfschifffahrt";
    auto misfits = LabelsThatDoNotFit(probe, fonts);
    ASSERT_EQ(misfits.size(), 1u);
    EXPECT_NE(misfits[0].find("Probe"), std::string::npos);

    // Two neighbours' labels, each fitting its own box, whose boxes overlap: the tour's check
    // (in every language) finds them where their lines touch, and not once they stand apart.
    Node screen("World");
    screen.size = Engine::kDesignSize;
    Node* bar = screen.AddChild(std::make_unique<Node>("Scene"))
                    ->AddChild(std::make_unique<Node>("Home"))
                    ->AddChild(std::make_unique<Node>("Bar"));
    Node* labels[2];
    for (int i = 0; i < 2; ++i) {
        Node* button = bar->AddChild(std::make_unique<Node>(i == 0 ? "Left" : "Right"));
        button->size = {88.f, 88.f};
        button->localPosition = {i == 0 ? -48.f : 48.f, 0.f};
        labels[i] = button->AddChild(std::make_unique<Node>("Label"));
        labels[i]->size = {170.f, 30.f};
        auto* text = labels[i]->AddComponent<Text>();
        text->text = "Bảng xếp hạng";
        text->fontSize = 20.f;
        text->wrap = false;
    }
    ASSERT_TRUE(LabelsThatDoNotFit(screen, fonts).empty());
    auto touching = LabelsThatTouch(screen, fonts);
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_NE(touching[0].find("Bar/Left/Label and World/Scene/Home/Bar/Right/Label"), std::string::npos)
        << touching[0];
    for (Node* label : labels) label->size.x = 88.f;  // no wider than its button
    EXPECT_TRUE(LabelsThatTouch(screen, fonts).empty());
}

#ifdef PANTROVA_GAME_EXE
namespace {

// Every dialog path the game's code can open: each "GUI/Dialogs/..." literal in src/ and app/
// whose content is a dialog, or that has no content at all (the game would show nothing).
std::set<std::string> DialogPathsInCode() {
    HeadlessWorld world(Resources::DefaultRoot(), 1);
    GameStartup::RegisterGameTypes();
    const auto source = std::filesystem::path(PANTROVA_SOURCE_CONTENT).parent_path();
    const std::regex literal(R"re("(GUI/Dialogs/[A-Za-z0-9_/]+)")re");
    std::set<std::string> paths;
    for (const char* folder : {"src", "app"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(source / folder)) {
            auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::string text = ReadAll(entry.path());
            for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m) {
                std::string path = (*m)[1];
                // A piece of a dialog (a list row) is no dialog of its own.
                auto tree = GameManager::LoadPrefab(path);
                if (tree && !tree->GetComponent<BaseDialog>()) continue;
                paths.insert(path);
            }
        }
    return paths;
}

}  // namespace

// The screenshot tour in each language, from a first start: it measures every label shown at
// each picture and fails on one that does not fit or whose lines touch a neighbour's; it opens every dialog
// the code can open, each in a picture, and none of their paths misses its content.
class TourLabels : public ::testing::TestWithParam<const char*> {};

TEST_P(TourLabels, EveryShownLabelFits) {
    // One folder a process: other checkouts may run the same test on this machine at once.
    auto folder = std::filesystem::path(::testing::TempDir()) /
                  ("pantrova-tour-" + std::to_string(getpid()) + "-" + GetParam());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "data");
    std::string command = "PANTROVA_DATA_DIR='" + (folder / "data").string() + "' SDL_AUDIODRIVER=dummy '" +
                          PANTROVA_GAME_EXE + "' --tour '" + (folder / "shots").string() + "' --language " +
                          GetParam() + " > '" + (folder / "log").string() + "' 2>&1";
    int status = std::system(command.c_str());
    std::string log = ReadAll(folder / "log");
    EXPECT_EQ(status, 0) << log;
    EXPECT_EQ(log.find("does not fit"), std::string::npos) << log;
    EXPECT_EQ(log.find("labels touch"), std::string::npos) << log;
    EXPECT_EQ(log.find("CAN NOT LOAD DATA BY PATH"), std::string::npos) << log;
    static const std::set<std::string> inCode = DialogPathsInCode();
    EXPECT_GT(inCode.size(), 20u);
    for (const auto& path : inCode)
        EXPECT_NE(log.find("tour: dialog " + path + " in "), std::string::npos)
            << "the tour never shows " << path << " (give it a step that opens it as a player does)";
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, TourLabels,
                         ::testing::Values("de", "en", "es", "fr", "id", "it", "vi"));
#endif
