#pragma once
#include <optional>
#include <string>

#include "kitchen/boosters/CanBuyBooster.h"

namespace pantrova {

// A booster switch of the play and pause dialogs: locked until the booster unlocks, then
// switched on and off by a tap while the player owns some. Switching on spends nothing.
class OneLockBoosterItem : public CanBuyBooster {
public:
    Node* tranLock = nullptr;
    Node* tranOn = nullptr;
    Node* tranTick = nullptr;
    bool onUse = false;
    bool noClick = false;
    // The player's wallet entry of this booster when the switch was filled; none while locked.
    std::optional<BoosterCommodity> boost;

    void Bind(PrefabBinder& b) override;
    void OnEnable() override;

    void ParseBooster(const BoosterCommodity& value) override;
    void ParseBoostValue(int64_t value) override;
    void Unlocked(bool unlocked);
    void ParseUsed(bool noClick, bool onUse);
    void OnClick();
    BoosterType UsedBooster() const;

    bool IsUnlocked() const { return unlocked_; }
    // The text a tap on the locked switch shows, or none when the booster has no unlock record.
    std::optional<std::string> UnlockMessage() const;

private:
    void ShowUse();

    bool unlocked_ = false;
};

}  // namespace pantrova
