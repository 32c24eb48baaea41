#pragma once
#include <functional>
#include <memory>

#include "config/BoosterCommodity.h"

namespace pantrova {

// The reward-by-video grant the home menu owns: a watched video credits the commodity, and
// a coin or diamond reward opens the claim dialog. Most screens credit their video rewards
// through it.
class RewardVideoGrant {
public:
    using Credit = std::function<void(const BoosterCommodity&)>;
    static constexpr const char* kClaimRewardDialog = "GUI/Dialogs/ClaimReward/ClaimRewardDialog";

    // `credit` adds a commodity to the player's wallet; the profile's AddBooster unless given.
    explicit RewardVideoGrant(Credit credit = {});

    // `callback` (optional) learns whether the video was watched.
    void RewardVideo(const BoosterCommodity& commodity, std::function<void(bool)> callback = {});

    // The commodity of the latest request.
    BoosterCommodity rewardCollect;

private:
    Credit credit_;
    // The grant may go away with its menu before a video ends.
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace pantrova
