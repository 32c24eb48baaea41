#pragma once
#include <memory>
#include <string>

#include "flow/Singleton.h"
#include "platform/prefab/PrefabBinder.h"
#include "screens/tutorial/TutorialBase.h"

namespace pantrova {

struct TutorialConfig;

// Runs one tutorial at a time over the screen: starts it, polls its running step every frame
// and hides the overlay when it is done, when its scene goes or when its level ends.
class TutorialManager : public Singleton<TutorialManager>, public Bindable {
public:
    // The overlay's order under the kitchen's dialogs (a pause dialog stays reachable).
    static constexpr int kKitchenOrder = -5;

    Node* panel = nullptr;

    void Bind(PrefabBinder& b) override;
    void Awake() override;
    void Update(float dt) override;

    void StartTutorial(std::unique_ptr<TutorialBase> tutorial);
    void ClearTutorial();
    // The kitchen tutorial of a matching record.
    void StartKitchenTutorial(const TutorialConfig& config);

    TutorialBase* Current() const { return current_.get(); }
    // True while a step holds the screen for its tap.
    bool IsWaiting() const;
    // The back key waits too, unless a dialog opened over the step's screen.
    bool BlocksBack() const;
    // Draws the overlay just above `target`, and never under the game's own layer.
    void PlaceAbove(const Node& target);

private:
    std::unique_ptr<TutorialBase> current_;
    std::string scene_;
    bool kitchen_ = false;
    bool cleared_ = false;
};

}  // namespace pantrova
