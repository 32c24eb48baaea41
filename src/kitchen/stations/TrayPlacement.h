#pragma once
#include "kitchen/stations/Placement.h"

namespace pantrova {

class UIClickHandler;
struct TrayAreaConfig;

// The serving point: holds one food and shows a marker while it does, serves it to a matching
// customer on a tap, and on a double tap serves it if anyone wants it or else throws it away,
// which counts against the level. A tap on a food nobody wants is refused and shows the
// tray's bin: a tap on the bin throws the food away too.
class TrayPlacement : public Placement {
public:
    const TrayAreaConfig* trayConfig = nullptr;
    Node* trash = nullptr;  // the bin shown over a refused food
    int indexOrder = 0;
    // Taps closer together than this count as one double tap.
    float clickInterval = 0.25f;

    void Bind(PrefabBinder& b) override;
    void Awake() override;
    void OnDestroy() override;

    // With a tap counter on the tray the counter decides between a tap and a double tap.
    void OnTap() override;
    void OnDoubleTap() override;
    void OnHandleClick(int count);

    void Init() override;
    void LoadPlacementData() override;
    bool CheckPutFood(FoodItem* food) override;
    void PutFoodIn(FoodItem* food) override;
    bool OnClicked() override;
    bool OnDoubleClicled() override;
    Placement* FreePlacement() override;
    bool SeverFood();
    void CustomUpdate(float dt) override;
    // Throws the food away (counted against the level); false when there is none to throw.
    bool ThrowAway();

    const TrayAreaConfig* TrayConfig() const;

private:
    void BindClickHandler();
    void ShowMarker(bool show);

    ObjectRef<UIClickHandler> clickHandler_;
    int clickToken_ = 0;
};

// The bin over a tray's refused food: a tap on it throws the food away.
class TrayTrash : public Behaviour, public TapHandler {
public:
    void OnTap() override;
};

}  // namespace pantrova
