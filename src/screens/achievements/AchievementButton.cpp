/*
 * Lights the achievement mark by comparing records with their level counts, and opens the list on
 * a click. Init sets the mark before the base starts; after that each CustomUpdate recomputes the
 * answer.
 */
#include "screens/achievements/AchievementButton.h"

#include "data/AchievementDatas.h"
#include "screens/achievements/AchievementDialog.h"
#include "screens/dialogs/DialogCommon.h"

namespace pantrova {

bool AchievementButton::AnyToTake() {
    auto* records = AchievementDatas::Instance();
    if (!records) return false;
    // A finished achievement keeps its complete flag but has nothing left to take.
    for (AchievementData* record : records->GetAchievementsComplete())
        if (record->level < record->countLevel) return true;
    return false;
}

void AchievementButton::Init() {
    onNoti = AnyToTake();
    ButtonNoti::Init();
}

void AchievementButton::CustomUpdate() {
    // OnNotifi is called only when the answer differs from the mark.
    if (AnyToTake() != onNoti) OnNotifi(!onNoti);
}

void AchievementButton::OnClick() {
    DialogCommon::OpenDialog(AchievementDialog::kPath);
    ButtonNoti::OnClick();
}

std::string AchievementButton::Screen() const {
    return AchievementDialog::kPath;
}

}  // namespace pantrova
