// Fuzzes the content record reader, the rules that read loaded records and the validator.
// Built with PANTROVA_FUZZ=ON and run briefly by scripts/test --sanitize (scripts/fuzz config).
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "config/AchievementConfigs.h"
#include "config/AdConfigs.h"
#include "config/AvatarConfigs.h"
#include "config/BoosterConfigs.h"
#include "config/ConfigLoader.h"
#include "config/ContentValidator.h"
#include "config/GameAssetConfigs.h"
#include "config/GlobalsConfigs.h"
#include "config/LanguageConfigs.h"
#include "config/MapConfigs.h"
#include "config/StoreConfigs.h"
#include "config/TutorialConfigs.h"
#include "config/UpgradeProgressSource.h"
#include "platform/Log.h"

using namespace pantrova;

namespace {

// Every food at the upgrade level named by its id, so prices walk every list index.
class AnyProgress : public UpgradeProgressSource {
public:
    // Multiples of 3 have no level, the rest take the remainder by 4: food 6 gives none, 4 gives
    // 0, 5 gives 1, 7 gives 3. A negative id can give a negative level, as -5 gives -1.
    std::optional<int> FoodLevel(int, int, int foodId) const override {
        if (foodId % 3 == 0) return std::nullopt;
        return foodId % 4;
    }
    std::optional<int> LineLevel(int, int, int lineId) const override { return lineId % 2; }
};

// Starts each read with an empty error list and drops it afterwards. The result is null on any
// error, so the Exercise functions see only records that were read without one.
template <class T>
std::unique_ptr<T> Read(const std::string& text) {
    JsonErrors errors("fuzz", "record");
    return ReadConfigText<T>(text, errors);
}

// Results are thrown away: the point is that no rule crashes or trips a sanitizer on a record the
// reader accepted.
void ExerciseMap(const MapConfigs& map) {
    AnyProgress progress;
    // Holds pointers to the map's lists and to the local progress, so it must not outlive this
    // call.
    PriceContext context{&map.foods, &map.formulas, &progress, 1, map.mapid};
    // A food with an empty level list asks for level 0, since it has no first element to read.
    for (auto& food : map.foods.foods) {
        (void)food.GetPrice(context);
        (void)food.GetLevel(map.mapid);
        (void)food.GetState(map.mapid);
        (void)map.foods.FoodUnlockByLevel(food.level.empty() ? 0 : food.level[0]);
    }
    for (auto& level : map.levels.levels) {
        // Left unset, and read only after GetLevel has reported that it could split the id.
        int m, lv, st;
        if (LevelConfig::GetLevel(level.levelId, m, lv, st)) {
            (void)map.levels.GetLevelConfigs(m, lv);
            (void)map.timelines.GetTimelineConfig(m, lv, st);
        }
    }
    // Feeds each recipe its own ingredients, first as a whole list and then one by one, to reach
    // both forms of IsPriority.
    for (auto& recipe : map.formulas.formulas) {
        (void)map.formulas.OutputFood(recipe.ingredients);
        (void)recipe.IsPriority(recipe.ingredients);
        for (int id : recipe.ingredients) (void)recipe.IsPriority(id);
    }
    (void)map.upgrades.GetUpgradeConfigById();
    for (auto& u : map.upgrades.upgrades) (void)u.IsContainsRegion(map.regions);
}

void ExerciseGlobals(const GlobalsConfigs& globals) {
    for (auto& round : globals.rounds.rounds) {
        (void)round.LevelCount();
        // Counts on and around the edges of the round: with 40 levels these are -1, 0, 1, 40 and
        // 41.
        for (int count : {-1, 0, 1, round.totalLevelCount, round.totalLevelCount + 1})
            (void)round.LevelLegion(count);
        (void)globals.rounds.TotalUnlockKey(round.mapId);
    }
    for (auto& unlock : globals.boosterUnlocks.boosters)
        (void)globals.boosterUnlocks.IsUnlockBooster(unlock.level);
}

// The folder is made once per process, and the process id in its name keeps fuzzers running side
// by side from overwriting each other's files. The whole path is created because opening a file
// for writing does not create its folders.
std::filesystem::path ContentRoot() {
    static std::filesystem::path root = [] {
        auto dir = std::filesystem::temp_directory_path() / ("pantrova-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Games/Configs/Maps");
        return dir;
    }();
    return root;
}

}  // namespace

// Runs once before the first input, so that log lines are not echoed for every malformed record.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    // Log lines kept from one input must not pile up over a long run.
    Log::ClearRecent();
    if (auto map = Read<MapConfigs>(text)) ExerciseMap(*map);
    if (auto globals = Read<GlobalsConfigs>(text)) ExerciseGlobals(*globals);
    // From here on only the reading is exercised, and the records are dropped at once.
    Read<GameAssetConfigs>(text);
    Read<BoosterConfigs>(text);
    Read<TutorialConfigs>(text);
    Read<AchievementConfigs>(text);
    Read<StoreConfigs>(text);
    Read<AvatarConfigs>(text);
    Read<AdConfigs>(text);
    Read<LanguageConfigs>(text);

    // The same text as a restaurant and as the global record of a content folder. Only small
    // inputs: the files make this the slow part, and the reader above already saw the text.
    if (size > 8192) return 0;
    auto root = ContentRoot();
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before the validator reads them. Truncating removes what a longer earlier input
    // left.
    std::ofstream(root / "Games/Configs/Maps/5.json", std::ios::binary | std::ios::trunc) << text;
    std::ofstream(root / "Games/Configs/GlobalsConfigs.json", std::ios::binary | std::ios::trunc) << text;
    (void)ValidateContent(root);
    return 0;
}
