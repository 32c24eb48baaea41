// The content bundle: the archive format, opening it in the background, the writable copy,
// and files that must stay below the data folder.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "KitchenTestScene.h"
#include "kitchen/KitchenTable.h"
#include "kitchen/stations/CookPlacement.h"
#include "kitchen/stations/StationTypes.h"
#include "platform/prefab/Prefab.h"
#include "services/bundle/AssetBundleHelper.h"
#include "services/bundle/BundleArchive.h"
#include "services/bundle/FileUtility.h"

namespace pantrova::kitchen_test {
namespace {
namespace fs = std::filesystem;

// Child i is named Door plus i and has area id 10 + i, so Table(5, 2) describes map 5 with areas
// 10 and 11. The comma goes in front of every child but the first, and zero stations leaves an
// empty but valid children list.
std::string Table(int map, int stations) {
    std::string children;
    for (int i = 0; i < stations; ++i)
        children += std::string(i ? "," : "") + R"({"name": "Door)" + std::to_string(i) +
                    R"(", "behaviour": {"type": "DoorPlacement", "values": {"areaid": )" +
                    std::to_string(10 + i) + "}}}";
    return R"({"name": "Table", "behaviour": {"type": "KitchenTable", "values": {"map": )" +
           std::to_string(map) + R"(}}, "children": [)" + children + "]}";
}

std::string Archive(const std::vector<BundleArchive::Entry>& entries) {
    std::string error;
    // A write error fails the test through EXPECT_EQ, yet the bytes are still returned, so the
    // caller runs on with whatever Write gave.
    std::string bytes = BundleArchive::Write(entries, error);
    EXPECT_EQ(error, "");
    return bytes;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    // An ofstream does not create folders, so the parents come first. The stream is a temporary:
    // it closes at the end of its statement, and the bytes are on disk before a helper looks for
    // them.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class ContentBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep parallel runs and neighbouring tests out of each
        // other's folders.
        root = fs::temp_directory_path() / ("pantrova-bundle-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        // Both folders are static settings that outlive the test, so they are set before any
        // helper exists and cleared in TearDown. The shipped folder itself is not created here; a
        // test without a WriteFile call has no bundle at all.
        AssetBundleHelper::SetStreamingAssetPath(root / "shipped");
        FileUtility::SetDataFolder(root / "user");
        fs::create_directories(root / "user");
        // The prefab text names its behaviours as strings, such as "KitchenTable", so the types
        // are registered before any table is loaded.
        RegisterKitchenTypes();
        Log::ClearRecent();
    }
    void TearDown() override {
        AssetBundleHelper::SetStreamingAssetPath(std::nullopt);
        FileUtility::SetDataFolder(std::nullopt);
        fs::remove_all(root);
    }
    // Starts the helper as the game does and waits for the background open to end.
    AssetBundleHelper* Open(Engine& engine) {
        // The helper hangs below the engine's persistent root, so the returned pointer must not be
        // used after the test's Engine is gone.
        auto* helper = engine.PersistentRoot().CreateChild("Bundles")->AddComponent<AssetBundleHelper>();
        // The archive is read on another thread: give it real time, not just frames.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Each turn gives the helper one frame and the reading thread a millisecond, for at most
        // five seconds. The check after the loop reports a timeout but does not stop the test.
        while (!helper->IsSettled() && std::chrono::steady_clock::now() < deadline) {
            engine.Step(1.f / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(helper->IsSettled());
        return helper;
    }
    fs::path root;
};

TEST_F(ContentBundleTest, OpensTheShippedBundleAndFindsTableFive) {
    // Two entries make the lookup choose by name. Only table 5 has stations, so the placement
    // checks further down also show that the right entry was loaded.
    WriteFile(root / "shipped/Android/velmaro", Archive({{"4", Table(4, 0)}, {"5", Table(5, 2)}}));
    Engine engine;
    AssetBundleHelper* helper = Open(engine);
    ASSERT_TRUE(helper->IsOpen());
    EXPECT_TRUE(Log::Contains("BUNDLE NAME: 5"));
    auto table = helper->KitchenTable<Prefab>(5);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(helper->KitchenTable<Prefab>(6), nullptr);
    EXPECT_EQ(helper->KitchenTable<Prefab>(5), table) << "assets are cached by name";
    Node* made = table->Instantiate(&engine.SceneRoot());
    ASSERT_NE(made, nullptr);
    auto* kitchen = made->GetComponent<KitchenTable>();
    ASSERT_NE(kitchen, nullptr);
    EXPECT_EQ(kitchen->map, 5);
    ASSERT_EQ(kitchen->placements.size(), 2u);
    kitchen->InitPlacement();
    // The second child has area id 10 + 1 = 11, so looking up 11 must give placements[1], while 99
    // belongs to no station and gives null.
    EXPECT_EQ(kitchen->GetPlacement(11), kitchen->placements[1]);
    EXPECT_EQ(kitchen->GetPlacement(99), nullptr);
}

TEST_F(ContentBundleTest, AWritableCopyIsPreferred) {
    WriteFile(root / "shipped/Android/velmaro", Archive({{"5", Table(5, 0)}}));
    // The two archives share no table: finding 7 but not 5 shows that the writable copy was opened
    // and that the shipped one was not merged into it.
    WriteFile(root / "user/Android/velmaro", Archive({{"7", Table(7, 0)}}));
    Engine engine;
    AssetBundleHelper* helper = Open(engine);
    EXPECT_TRUE(Log::Contains("LOAD LOCAL DATA"));
    EXPECT_NE(helper->KitchenTable<Prefab>(7), nullptr);
    EXPECT_EQ(helper->KitchenTable<Prefab>(5), nullptr);
}

TEST_F(ContentBundleTest, ADamagedCopyFallsBackToTheShippedBundle) {
    WriteFile(root / "shipped/Android/velmaro", Archive({{"5", Table(5, 0)}}));
    // Table 5 exists only in the shipped archive, so getting it proves the fallback and not a
    // lenient read of the broken copy.
    WriteFile(root / "user/Android/velmaro", "not an archive");
    Engine engine;
    AssetBundleHelper* helper = Open(engine);
    EXPECT_NE(helper->KitchenTable<Prefab>(5), nullptr);
}

TEST_F(ContentBundleTest, NoBundleLeavesEveryTableNone) {
    Engine engine;
    // Open() also checks IsSettled(), so settled only means that the attempt has ended. IsOpen()
    // tells whether there is a bundle.
    AssetBundleHelper* helper = Open(engine);
    EXPECT_FALSE(helper->IsOpen());
    EXPECT_TRUE(Log::Contains("KHONG LOAD DC BUNBLE"));
    EXPECT_EQ(helper->KitchenTable<Prefab>(5), nullptr);
}

TEST(BundleArchiveFormat, RefusesDamage) {
    std::string error;
    std::string good = BundleArchive::Write({{"5", "{}"}, {"6", "[1,2,3]"}}, error);
    // The undamaged bytes must open first; otherwise the refusals below could have a cause other
    // than the damage.
    ASSERT_NE(BundleArchive::Open(good, "velmaro", error), nullptr);
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    std::string flipped = good;
    // The choice guarantees a different byte: '0' becomes '1' and anything else becomes '0'. The
    // length stays the same, so the size checks pass and the checksum has to notice.
    flipped.back() = flipped.back() == '0' ? '1' : '0';
    // Each case must stop at its own check, which the expected message identifies. The last one is
    // only twelve bytes long: the opening eight characters and a count far too large for the
    // nothing that follows it.
    std::vector<Case> cases{
        {"empty", "", "bad magic"},
        {"truncated", good.substr(0, good.size() - 3), "outside the file"},
        {"flipped byte", flipped, "checksum mismatch"},
        {"huge count", std::string("PVBNDL01") + std::string("\xff\xff\xff\x7f", 4), "does not fit"},
    };
    for (auto& c : cases) {
        // Cleared on each pass so that a message left by the previous case cannot satisfy this
        // one.
        error.clear();
        EXPECT_EQ(BundleArchive::Open(c.bytes, "velmaro", error), nullptr) << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
        // rfind with position 0 looks only at the start of the string, which makes this a "starts
        // with" test.
        EXPECT_EQ(error.rfind("velmaro:", 0), 0u) << "the error names the archive";
    }
    error.clear();
    // Two entries named "5" give empty bytes and an error, not an archive in which one hides the
    // other.
    EXPECT_TRUE(BundleArchive::Write({{"5", "a"}, {"5", "b"}}, error).empty());
    EXPECT_NE(error.find("duplicate"), std::string::npos);
}

TEST(FileUtilityPaths, RefusesPathsThatLeaveTheDataFolder) {
    fs::path folder = fs::temp_directory_path() / ("pantrova-files-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "inner");
    // This file really exists, one level above the data folder, so an empty read means the path
    // was refused and not that nothing was there.
    std::ofstream(folder / "secret.txt") << "outside";
    FileUtility::SetDataFolder(folder / "inner");
    // The paths cover a leading parent step, an absolute path, a parent step behind an ordinary
    // folder name and a drive letter. In the third, "a/.." cancels out and the next ".." leaves
    // the folder.
    for (const char* bad : {"../secret.txt", "/etc/passwd", "a/../../secret.txt", "C:/x"}) {
        Log::ClearRecent();
        EXPECT_EQ(FileUtility::ReadText(bad), "") << bad;
        EXPECT_FALSE(FileUtility::Exists(bad)) << bad;
        EXPECT_FALSE(FileUtility::SaveFile(bad, "x")) << bad;
        EXPECT_TRUE(Log::Contains("refused path")) << bad;
    }
    EXPECT_TRUE(FileUtility::SaveFile("Android", "copy", "bytes"));
    EXPECT_EQ(FileUtility::ReadText("Android/copy"), "bytes");
    EXPECT_TRUE(FileUtility::SaveFile("Android", "copy", 2, "xy"));
    // The five old bytes are gone and the gap before offset 2 is filled with zeros, four bytes in
    // all. The explicit length is needed because a plain literal would end at its first zero.
    EXPECT_EQ(FileUtility::ReadText("Android/copy"), std::string("\0\0xy", 4))
        << "emptied, then written at 2";
    EXPECT_TRUE(FileUtility::DeleteFile("Android/copy"));
    EXPECT_FALSE(FileUtility::Exists("Android/copy"));
    FileUtility::SetDataFolder(std::nullopt);
    fs::remove_all(folder);
}

TEST(FileUtilityPaths, IsSameFileComparesTails) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // Either kind of slash, doubled slashes and letter case make no difference, but the shorter
    // path must match whole components: "myvelmaro" ends in "velmaro" and is still another file.
    for (Case c : {Case{"velmaro", "velmaro", true}, Case{"Data\\Android\\VELMARO", "velmaro", true},
                   Case{"data//android/velmaro", "Android/Velmaro", true},
                   Case{"myvelmaro", "velmaro", false}, Case{"velmaro", "other", false}})
        EXPECT_EQ(FileUtility::IsSameFile(c.a, c.b), c.same) << c.a << " vs " << c.b;
}

}  // namespace
}  // namespace pantrova::kitchen_test

namespace pantrova::kitchen_test {
namespace {

// The shipped kitchen content loads with every type, field and link resolved.
TEST(ShippedKitchenContent, TablesFoodsAndFiguresLoad) {
    RegisterKitchenTypes();
    RegisterStationTypes();
    Engine engine;
    Resources content{PANTROVA_SOURCE_CONTENT};
    // This loop only parses, and a failure prints the collected errors. Table 5 is loaded again
    // afterwards to be instantiated.
    for (const char* path :
         {"Kitchen/Tables/5", "Kitchen/Foods/FoodItem", "Kitchen/Foods/OrderItem", "Kitchen/Foods/Dish_Steak",
          "Kitchen/Foods/Dish_IceCream", "Kitchen/Customers/Customer1", "Kitchen/Customers/Customer4"}) {
        auto text = content.ReadText(path);
        ASSERT_TRUE(text) << path;
        JsonErrors errors(path);
        auto prefab = Prefab::Load(*text, path, errors);
        ASSERT_NE(prefab, nullptr) << errors.Joined();
    }
    // Cleared here so that the "not found" check covers only the building and linking of table 5.
    Log::ClearRecent();
    JsonErrors errors("table 5");
    auto table5 = Prefab::Load(*content.ReadText("Kitchen/Tables/5"), "Kitchen/Tables/5", errors);
    Node* made = table5->Instantiate(&engine.SceneRoot());
    auto* table = made->GetComponent<KitchenTable>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->placements.size(), 20u);
    // The lookup by area id already works on the instantiated table, before InitPlacement() has
    // run.
    ASSERT_NE(table->GetPlacement(50009), nullptr);
    EXPECT_NE(dynamic_cast<CookPlacement*>(table->GetPlacement(50009)), nullptr);
    table->InitPlacement();
    EXPECT_FALSE(Log::Contains("not found")) << "every linked station exists";
    EXPECT_EQ(table->GetPlacement(50008)->placements.size(), 3u);
}

}  // namespace
}  // namespace pantrova::kitchen_test
