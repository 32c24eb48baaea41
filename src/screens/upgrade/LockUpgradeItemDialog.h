#pragma once
#include "config/UpgradeConfig.h"
#include "flow/BaseDialog.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Text;

// The notice on a locked upgrade card: the level that unlocks the line.
class LockUpgradeItemDialog : public BaseDialog, public Bindable {
public:
    static constexpr const char* kPath = "GUI/Dialogs/Upgrade/LockUpgradeItemDialog";

    Text* txtContent = nullptr;

    void Bind(PrefabBinder& b) override;
    void ParseData(int islandid, int mapid, const UpgradeConfig& config);
    // "12-1": the level number the player sees on the map and the state of the level that
    // opens the line; empty when the content names none.
    static std::string UnlockLevelText(int mapid, const UpgradeConfig& config);
};

}  // namespace pantrova
