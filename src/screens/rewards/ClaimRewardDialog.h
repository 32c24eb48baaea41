#pragma once
#include "config/BoosterCommodity.h"
#include "flow/BaseDialog.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Image;
class Text;

// Shown after a rewarded video credited coins or diamonds: the reward, a claim button that flies
// its icons into the top bar, and a button to watch another video for the same reward again.
class ClaimRewardDialog : public BaseDialog, public Bindable {
public:
    static constexpr const char* kPath = "GUI/Dialogs/ClaimReward/ClaimRewardDialog";

    Image* gift = nullptr;
    Text* txtValue = nullptr;
    BoosterCommodity reward;

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;

    void ParseReward(const BoosterCommodity& value);
    void OnClaim();
    void OnClaimAndReward();

private:
    bool hasReward_ = false;
    bool answered_ = false;
};

}  // namespace pantrova
