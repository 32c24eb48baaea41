#pragma once
#include <functional>
#include <vector>

#include "flow/BaseScene.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

// The home screen's controller: on arrival after a won level it finishes that level's
// completion step, then the home screen goes on as usual.
class HomeScene : public BaseScene {
public:
    void Bind(PrefabBinder& b) override;
    // After a won level: the map's completion, then the tutorials; otherwise the tutorials.
    void OnParseData() override;
    // The home screen's tutorials begin here.
    void Tutorial();
    // What Tutorial() runs (the tutorial screens install it; the flow does not know them).
    static void SetTutorialHook(std::function<void()> hook);
    // Opens the lucky wheel; bound to a control, no code calls it.
    void TestLuckSpin();
    // Escape or the back key asks whether to leave the game.
    bool OnBackAction() override;

    // Runs `step` once the home screen has arrived: at the end of its first frame, or after a won
    // level's key flight and completion step; at once when that has passed. Steps run in the order given.
    void WhenArrived(std::function<void()> step);
    bool HasArrived() const { return arrived_; }

private:
    // The tutorials, then the steps waiting for the arrival.
    void Arrive();
    bool arrived_ = false;
    std::vector<std::function<void()>> arrivalSteps_;
};

}  // namespace pantrova
