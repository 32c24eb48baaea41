#include "screens/dialogs/FailMissionDialog.h"

#include "config/GameAssetConfigs.h"
#include "data/GameDefine.h"
#include "data/UserProfile.h"
#include "kitchen/KitchenLinks.h"
#include "kitchen/boosters/CanBuyBooster.h"
#include "platform/Log.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/store/StoreType.h"

namespace pantrova {

void FailMissionDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("moreBooster", moreBooster, false);
    b.Field("imgMissionFail", imgMissionFail, false);
    b.Field("txtTitle", txtTitle, false);
    b.Operation("ClickBuyContinue", [this] { ClickBuyContinue(); });
}

void FailMissionDialog::OnShow(std::any newData, std::function<void()> callback) {
    BaseDialog::OnShow(newData, std::move(callback));
    if (auto* request = std::any_cast<KitchenDialogRequest>(&data))
        ParseData(request->failType, request->onContinue, request->onGiveUp);
}

void FailMissionDialog::ParseData(LevelFailType failType, std::function<void()> onContinue,
                                  std::function<void()> onFail) {
    answered_ = false;
    callbackContinue = std::move(onContinue);
    callbackFail = std::move(onFail);
    if (imgMissionFail) {
        auto icons = KitchenAssetCommon::Instance();
        const LevelFailTypeConfig* record = icons ? icons->GetLevelFailType(failType) : nullptr;
        imgMissionFail->picture = record ? record->sprIcon : "";
    }
    std::string key;
    switch (failType) {
        case LevelFailType::NO_TRASH:
            key = "UI_second_chance_trash";
            break;
        case LevelFailType::NO_BURN:
            key = "UI_second_chance_burn";
            break;
        case LevelFailType::NO_LEAVE:
            key = "UI_second_chance_lost";
            break;
        default:
            break;
    }
    if (txtTitle) txtTitle->text = key.empty() ? "" : DialogCommon::Text(key);
    if (moreBooster) moreBooster->ParseBooster(moreBooster->booster);
}

void FailMissionDialog::ClickBuyContinue() {
    if (answered_) return;
    BoosterType type = moreBooster ? moreBooster->booster.type : BoosterType::NONE;
    auto& profile = UserProfile::Instance();
    if (type != BoosterType::NONE && profile.UserBooster(type, 1)) {
        Log::Debug("Continue game");
    } else if (!profile.UserBooster(BoosterType::DIAMOND, GameDefine::DIAMOND_SECOND_CHANCE)) {
        // Nothing spent: the player may buy diamonds and come back to this offer.
        DialogCommon::OpenDialog(DialogCommon::kStorePath, StoreType::DIAMOND);
        DialogCommon::PlayClick();
        return;
    }
    answered_ = true;
    auto onContinue = callbackContinue;
    if (onContinue) onContinue();
    OnCloseDialog();
    DialogCommon::PlayClick();
}

void FailMissionDialog::ClickCloseDialog() {
    if (answered_) return;
    answered_ = true;
    auto onFail = callbackFail;
    if (onFail) onFail();
    BaseDialog::ClickCloseDialog();
}

}  // namespace pantrova
