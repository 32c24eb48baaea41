#pragma once
#include "flow/BaseDialog.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Text;

// Out of energy: one unit for a video, five for diamonds, or ask friends.
class MoreEnergyDialog : public BaseDialog, public Bindable {
public:
    Text* txtEnergy = nullptr;
    Text* txtPrice = nullptr;

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;
    // Units come in while the dialog is open, in the kitchen too.
    void Update(float dt) override;

    void OnClickAddEnergy();
    void OnClickRefill();
    void OnClickAsk();

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowEnergy();
    void StopShowingEnergy();
    int energyToken_ = 0;
    bool subscribed_ = false;
};

}  // namespace pantrova
