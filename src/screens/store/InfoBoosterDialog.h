#pragma once
#include "config/BoosterType.h"
#include "flow/BaseDialog.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Image;
class Text;

// What a booster does: its name, description and picture. Shown with a BoosterType.
class InfoBoosterDialog : public BaseDialog, public Bindable {
public:
    static constexpr const char* kPath = "GUI/Dialogs/InfoBooster/InfoBoosterDialog";

    Text* txtName = nullptr;
    Text* txtDesc = nullptr;
    Image* imgBooster = nullptr;

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;
    void ParseData(BoosterType type);
};

}  // namespace pantrova
