#pragma once
#include "flow/BaseDialog.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

// The free-currency offer shown whenever the store closes: a rewarded video for 2 diamonds
// (or 50 coins when its layout says so).
class WantMoreDiamondDialog : public BaseDialog, public Bindable {
public:
    static constexpr const char* kPath = "GUI/Dialogs/WantMore/WantMoreDiamondsDialog";

    bool moreDiamod = true;

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;
    void OnClickReward();
};

}  // namespace pantrova
