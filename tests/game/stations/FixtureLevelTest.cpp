// A whole level of the fixture restaurant played by taps only: the player looks at the orders
// and taps the bins, the cooker, the holder, the drink spots and the tray, frame by frame,
// from the first customer to the win.
#include <algorithm>
#include <map>

#include "StationTestScene.h"

namespace pantrova::station_test {
namespace {

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(StationScene& scene) : s_(scene) {}

    // One look at the kitchen and at most one tap per station.
    void Act() {
        now_ += 0.1f;
        std::vector<int> wanted;
        for (auto* seat : s_.seats)
            if (seat->isWaiting)
                for (int id : seat->foodOrders) wanted.push_back(id);
        auto wants = [&](int id) { return std::find(wanted.begin(), wanted.end(), id) != wanted.end(); };

        if (wants(6))
            for (auto name : {"Cola0", "Cola1", "Cola2"}) {
                FoodItem* cola = s_.Station(name)->CurrentFood();
                if (cola && !cola->isServe) {
                    Tap(name);
                    break;
                }
            }

        bool burger = wants(7), pattyBun = wants(8);
        if (!burger && !pattyBun) return;
        FoodItem* dish = s_.Station("Tray")->CurrentFood();
        if (!dish) {
            Tap("BunBin");
            return;
        }
        if (dish->isServe) return;
        std::vector<int> on = dish->Ingredients();
        bool hasPatty = std::find(on.begin(), on.end(), 2) != on.end();
        bool hasLettuce = std::find(on.begin(), on.end(), 5) != on.end();
        if (!hasPatty) {
            FoodItem* cooking = s_.Station("Cooker")->CurrentFood();
            if (s_.Station("Holder")->CurrentFood()) {
                Tap("Holder");
            } else if (!cooking) {
                Tap("PattyBin");
            } else if (cooking->foodID() == 2) {
                Tap("Cooker");
            }
            return;
        }
        if (burger && !hasLettuce && !(pattyBun && !wants(7))) {
            Tap("LettuceBin");
            return;
        }
        if ((hasLettuce && burger) || (!hasLettuce && pattyBun)) Tap("Tray");
    }

    std::map<std::string, int> taps;

private:
    void Tap(const std::string& name) {
        // Far enough apart that no two taps on one station make a double tap.
        if (now_ - last_[name] < 0.5f) return;
        last_[name] = now_;
        ++taps[name];
        s_.Tap(name);
    }

    StationScene& s_;
    float now_ = 1.f;
    std::map<std::string, float> last_;
};

TEST(FixtureLevel, IsWonByTapsFromTheFirstCustomerToTheEnd) {
    for (uint32_t seed : {7u, 11u, 23u}) {
        StationScene s(seed);
        s.PlayFromBundle();
        ScriptedPlayer player(s);
        bool won = s.StepUntil(
            [&] {
                player.Act();
                return !s.links.completed.empty();
            },
            180.f);
        ASSERT_TRUE(won) << "seed " << seed;
        EXPECT_EQ(s.km->State(), GameState::FINISHING);
        EXPECT_EQ(s.km->Rule()->GetPassLevelValue(LevelPassType::SERVE), 3) << "three orders, one food each";
        EXPECT_EQ(s.Fails(LevelFailType::NO_TRASH), 0);
        EXPECT_EQ(s.Fails(LevelFailType::NO_BURN), 0);
        EXPECT_EQ(s.links.DialogCount("MoreCustomer"), 0);
        EXPECT_EQ(s.links.DialogCount("CompleteLevel"), 1);
        EXPECT_GT(s.links.WalletOf(BoosterType::COIN), 0) << "the customers paid";
        EXPECT_GT(player.taps["Cola0"] + player.taps["Cola1"] + player.taps["Cola2"], 0) << "seed " << seed;
        for (auto name : {"PattyBin", "Cooker", "Holder", "BunBin", "LettuceBin", "Tray"})
            EXPECT_GT(player.taps[name], 0) << name << ", seed " << seed;
    }
}

// A kitchen needs no screens, sound or records to run: with those roles unwired the level
// plays to its win all the same, and nothing of them is asked of the recording fakes.
TEST(FixtureLevel, PlaysThroughWithNothingShownOrRecorded) {
    StationScene s;
    KitchenLinks::Install({.entry = &s.links, .wallet = &s.links});
    s.PlayFromBundle();
    ScriptedPlayer player(s);
    ASSERT_TRUE(s.StepUntil(
        [&] {
            player.Act();
            return !s.links.completed.empty();
        },
        180.f));
    EXPECT_EQ(s.km->State(), GameState::FINISHING);
    EXPECT_GT(s.links.WalletOf(BoosterType::COIN), 0);
    EXPECT_TRUE(s.links.dialogs.empty());
    EXPECT_TRUE(s.links.sounds.empty());
    EXPECT_TRUE(s.links.music.empty());
    EXPECT_TRUE(s.links.messages.empty());
    EXPECT_TRUE(s.links.events.empty());
}

// The no-burn level: a burnt patty breaks the rule, and the second chance clears the grill
// without counting the thrown-away patty.
TEST(FixtureLevel, TheSecondChanceOfANoBurnLevelClearsTheBurntFoodUncounted) {
    StationScene s;
    s.NoTimelineCustomers();
    s.Level().levelFailType = LevelFailType::NO_BURN;
    s.PlayFromBundle();
    s.Tap("PattyBin");
    ASSERT_TRUE(s.StepUntil([&] { return s.km->State() == GameState::PAUSING; }, 10));
    EXPECT_EQ(s.Station("Cooker")->CurrentFood()->foodID(), 3);
    const KitchenDialogRequest* dialog = s.links.LastDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->failType, LevelFailType::NO_BURN);
    dialog->onContinue();
    EXPECT_EQ(s.km->State(), GameState::PLAYING);
    EXPECT_EQ(s.Station("Cooker")->CurrentFood(), nullptr);
    EXPECT_EQ(s.Fails(LevelFailType::NO_TRASH), 0);
    EXPECT_FALSE(s.Station<CookPlacement>("Cooker")->IsBurntLoopPlaying());
}

}  // namespace
}  // namespace pantrova::station_test
