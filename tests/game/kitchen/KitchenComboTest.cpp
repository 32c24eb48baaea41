// The serving combo: steps from the global record, the time window and the bonus coins.
#include "KitchenTestScene.h"

namespace pantrova::kitchen_test {
namespace {

// The values are the step's id, its mark on the progress bar, the window in seconds, the bonus
// coins and whether a badge is shown. Step 1 pays and shows nothing.
ComboConfigs ThreeSteps() {
    ComboConfigs c;
    c.comboconfigs = {ComboConfig{1, 1, 3.f, 0, false}, ComboConfig{2, 2, 3.f, 5, true},
                      ComboConfig{3, 3, 3.f, 10, true}};
    return c;
}

class KitchenComboTest : public ::testing::Test {
protected:
    void Start(bool doubled) {
        s.reset();  // engines nest: the old one must go before the next is made
        s = std::make_unique<KitchenScene>();
        s->links.combos = ThreeSteps();
        if (doubled) s->links.data.boosters = {BoosterType::DOUBLE_PROFIT};
        s->Play();
    }
    // A food handed over, as a seat reports it.
    void Served() { s->km->ServeFood(nullptr, nullptr); }
    // ServeFood is called without a seat, so no customer pays and this counter holds the combo
    // bonus alone.
    int64_t Coins() { return s->Rule().GetPassLevelValue(LevelPassType::COIN); }
    // Other game sounds land in the same list and are filtered out.
    std::vector<std::string> ComboSounds() {
        std::vector<std::string> out;
        for (auto& p : s->links.sounds)
            if (p.find("snd_Combo") != std::string::npos) out.push_back(p);
        return out;
    }
    std::unique_ptr<KitchenScene> s;
};

// The bonuses add up to 0 + 5 + 10 = 15. CoinCombo keeps this plain sum even with DOUBLE_PROFIT;
// just the amount reaching the level counter is doubled, to 30.
TEST_F(KitchenComboTest, ThreeFoodsInARowPayTheStepsAndShowTwoBadges) {
    for (bool doubled : {false, true}) {
        Start(doubled);
        Served();
        s->Step(1.f);
        Served();
        s->Step(1.f);
        Served();
        EXPECT_EQ(s->combo->CoinCombo(), 15);
        EXPECT_EQ(Coins(), doubled ? 30 : 15) << "the level counter gets the doubled bonus";
        EXPECT_EQ(s->combo->BadgesShown(), (std::vector<std::pair<int, int>>{{2, 5}, {3, 10}}));
        EXPECT_EQ(ComboSounds(),
                  (std::vector<std::string>{"Sounds/Games/snd_Combo2", "Sounds/Games/snd_Combo3"}));
        EXPECT_EQ(s->links.comboAchievements, (std::vector<int>{2, 3}));
        EXPECT_FLOAT_EQ(s->combo->ProgressFill(), 0.6f);
    }
}

TEST_F(KitchenComboTest, AFourthFoodRepeatsTheLastStep) {
    Start(false);
    for (int i = 0; i < 4; ++i) {
        Served();
        s->Step(1.f);
    }
    // 0 + 5 + 10 + 10 = 25: the last step is paid again.
    EXPECT_EQ(s->combo->CoinCombo(), 25);
    EXPECT_EQ(s->combo->BadgesShown().back(), (std::pair<int, int>{3, 10}));
}

TEST_F(KitchenComboTest, ALateFoodStartsAgainAtStepOne) {
    Start(false);
    Served();
    s->Step(1.f);
    Served();
    s->Step(4.f);
    EXPECT_EQ(s->combo->config, nullptr) << "the window ran out";
    EXPECT_FLOAT_EQ(s->combo->ClockFill(), 0.f);
    Served();
    ASSERT_NE(s->combo->config, nullptr);
    EXPECT_EQ(s->combo->config->id, 1);
    // Step 1 pays 0, so the sum stays at the 5 from the first run: a lost combo resets the step
    // but not the coins collected.
    EXPECT_EQ(s->combo->CoinCombo(), 5);
}

TEST_F(KitchenComboTest, NoStepsMeansNoCombo) {
    // Start is bypassed because it would install the three steps.
    s = std::make_unique<KitchenScene>();
    s->Play();
    Served();
    EXPECT_EQ(s->combo->config, nullptr);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(KitchenComboTest, AStepPastTheBarLeavesTheBarAsItWas) {
    s = std::make_unique<KitchenScene>();
    // Mark 2 fills the bar to 0.41; mark 6 lies beyond the bar and leaves that value standing.
    s->links.combos.comboconfigs = {ComboConfig{1, 2, 3.f, 0, false}, ComboConfig{2, 6, 3.f, 0, false}};
    s->Play();
    Served();
    EXPECT_FLOAT_EQ(s->combo->ProgressFill(), 0.41f);
    Served();
    EXPECT_FLOAT_EQ(s->combo->ProgressFill(), 0.41f);
}

}  // namespace
}  // namespace pantrova::kitchen_test
