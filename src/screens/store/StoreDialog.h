#pragma once
#include "flow/BaseDialog.h"
#include "platform/Math.h"
#include "platform/prefab/PrefabBinder.h"
#include "screens/store/StoreType.h"

namespace pantrova {

class TabBase;

// The booster store: a page of boosters and a page of diamonds. Shown with a StoreType to
// open on that page; it slides up from below, and closing it offers free diamonds.
class StoreDialog : public BaseDialog, public Bindable {
public:
    static constexpr const char* kPath = "GUI/Dialogs/Store/StoreDialog";
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kSlideFromY = 700.f;

    TabBase* tabBase = nullptr;
    Node* wallet = nullptr;  // the balances, shown where no top bar shows them
    Vec2 localPos;           // where the panel rests

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;
    void AnimationShow() override;
    void AnimationHide() override;
    void OnCompleteHide() override;
    void OnClickFreeDiamonds();

protected:
    void Awake() override;

private:
    void FadeTo(float from, float to);
};

}  // namespace pantrova
