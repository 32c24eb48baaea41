#pragma once
#include <memory>
#include <string>

#include "platform/Singleton.h"
#include "platform/prefab/PrefabBinder.h"
#include "screens/tutorial/TutorialBase.h"

namespace pantrova {

struct ScheduleLevel;
struct TutorialConfig;

// Runs one tutorial at a time over the screen: starts it, polls its running step every frame
// and hides the overlay when it is done, when its scene goes or when its level ends.
class TutorialManager : public Singleton<TutorialManager>, public Bindable {
public:
    // The overlay's order under the kitchen's dialogs (a pause dialog stays reachable).
    static constexpr int kKitchenOrder = -5;
    // Every tutorial belongs to the first restaurant.
    static constexpr int kMap = 5;

    Node* panel = nullptr;

    void Bind(PrefabBinder& b) override;
    void Awake() override;
    void Update(float dt) override;

    void StartTutorial(std::unique_ptr<TutorialBase> tutorial);
    void ClearTutorial();
    // The kitchen tutorial of a matching record.
    void StartKitchenTutorial(const TutorialConfig& config);
    // The home screen's tutorials, run each time it is set up: the play dialog of the second
    // level, the door of the first round, the replay of level 11 for its second star.
    void Tutorial();
    // The play dialog's hints once it has appeared: Play on the second level and on the
    // replay of level 11, the upgrade button before level 5.
    void PlayLevelTutorial(const ScheduleLevel& level, Node* play, Node* upgrade);

    TutorialBase* Current() const { return current_.get(); }
    // True while a step holds the screen for its tap.
    bool IsWaiting() const;
    // The back key waits too, unless a dialog opened over the step's screen.
    bool BlocksBack() const;
    // True while a dialog stands over the dialog of the step's target.
    bool IsCovered() const;
    // Draws the overlay just above `target`, and never under the game's own layer.
    void PlaceAbove(const Node& target);

private:
    // Starts a tutorial of the one step `step`.
    void StartStep(std::unique_ptr<TutorialDo> step);

    std::unique_ptr<TutorialBase> current_;
    std::string scene_;
    bool kitchen_ = false;
    bool cleared_ = false;
};

}  // namespace pantrova
