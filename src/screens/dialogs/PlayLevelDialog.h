#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "config/LevelConfig.h"
#include "config/MapConfigs.h"
#include "config/ScheduleLevel.h"
#include "flow/BaseDialog.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class OnePassItem;
class OneFailItem;
class OneLockBoosterItem;
class PlayLevelStateStar;
class Text;

// Before a level: its target, fail rule, stages and rewards, the booster switches and Play.
// Shown with a ScheduleLevel as its data.
class PlayLevelDialog : public BaseDialog, public Bindable {
public:
    std::optional<LevelConfig> config;
    ScheduleLevel level;
    OnePassItem* passItem = nullptr;
    OneFailItem* failItem = nullptr;
    Node* timeItem = nullptr;  // info bubble of a timed level
    Node* timeBubble = nullptr;
    Text* txtLevel = nullptr;
    Node* tranStates = nullptr;    // parent of the stage rows
    Node* tranBoosters = nullptr;  // parent of the booster switches
    std::vector<PlayLevelStateStar*> states;
    std::vector<OneLockBoosterItem*> boosters;
    Node* panelUpgrade = nullptr;
    Node* panelPlay = nullptr;
    std::shared_ptr<const MapConfigs> mapConfigs;
    int levelUI = 0;

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;
    // Once it has appeared, the guided hints of the first levels may start.
    void OnCompleteShow() override;

    void ParseData(int island, int map, int lv, int state, int levelUI);
    void ParseData(const ScheduleLevel& schedule);
    void OnClickPlay();
    void OnClickUpdate();
    void OffAllBubble();
    void ShowTimeBubble();

    // Filled from a restaurant and level record; an unfilled dialog offers no play.
    bool IsFilled() const { return config.has_value() && mapConfigs != nullptr; }

protected:
    void Awake() override;

private:
    bool started_ = false;  // Play was taken: a second tap while closing spends nothing
    float playX_ = 0.f;     // Play's place beside Upgrade, from the prefab
};

}  // namespace pantrova
