/*
 * Follows the connection state that NetworkHelper announces to its subscribers, on the engine's
 * simulated clock. While offline it checks again every 10 s; once it has announced online it stops
 * looking. Each test sets the fake device, opens the game, then steps frames and compares what was
 * heard.
 */
#include <gtest/gtest.h>

#include "game/services/ServicesFixture.h"
#include "services/network/NetworkHelper.h"

using namespace pantrova;
using namespace pantrova::testing;

namespace {

class NetworkHelperTest : public ServicesTest {
protected:
    struct Announcement {
        bool online;
        double at;
    };
    NetworkHelper* Open(bool online) {
        device.SetOnline(online);
        NetworkHelper* network = NetworkHelper::Instance();
        // Subscribed before OpenGame, because the first state is announced during that call and
        // would otherwise be missed.
        network->AddCallbackNetWork([this](bool state) { heard.push_back({state, Now()}); });
        network->OpenGame();
        return network;
    }
    std::vector<Announcement> heard;
};

}  // namespace

TEST_F(NetworkHelperTest, AnOfflineStartThatConnectsAfter25sIsAnnouncedAtTheThirdCheck) {
    Open(false);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].online);
    Run(25.f);
    device.SetOnline(true);
    Run(4.9f);
    EXPECT_EQ(heard.size(), 1u) << "the second check was at 20 s; the third is at 30 s";
    Run(10.f);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard[1].online);
    EXPECT_NEAR(heard[1].at, 30.0, 0.2);
}

TEST_F(NetworkHelperTest, OnceOnlineTheStateIsNotWatchedAnyMore) {
    Open(true);
    device.SetOnline(false);
    Run(25.f);
    device.SetOnline(true);
    Run(25.f);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].online);
}

// The wait restarts at about 8 s, so the check falls at about 18 s: nothing new at 16 s, announced
// by 19 s.
TEST_F(NetworkHelperTest, GoingToTheBackgroundAndBackRestartsTheWait) {
    Open(false);
    Run(8.f);
    engine->SetBackground(true);
    Run(1.f / 60.f);
    engine->SetBackground(false);
    device.SetOnline(true);
    Run(8.f);
    EXPECT_EQ(heard.size(), 1u) << "the check due at 10 s moved to 18 s";
    Run(3.f);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(NetworkHelperTest, NoDeviceCountsAsOffline) {
    Services::Get().device = nullptr;
    EXPECT_FALSE(NetworkHelper::IsInternet());
}
