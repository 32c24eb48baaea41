/*
 * Takes payment for a second chance, trying the offered booster before diamonds, then continues
 * the level and closes the offer.
 */
#include "screens/dialogs/SecondChanceOffer.h"

#include "data/GameDefine.h"
#include "data/UserProfile.h"
#include "kitchen/boosters/CanBuyBooster.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/store/StoreType.h"

namespace pantrova {

bool SecondChanceOffer::Pay(BoosterType offered) {
    auto& profile = UserProfile::Instance();
    if (offered != BoosterType::NONE && profile.UserBooster(offered, 1)) return true;
    if (profile.UserBooster(BoosterType::DIAMOND, GameDefine::DIAMOND_SECOND_CHANCE)) return true;
    DialogCommon::OpenDialog(DialogCommon::kStorePath, StoreType::DIAMOND);
    DialogCommon::PlayClick();
    return false;
}

void SecondChanceOffer::BuyContinue() {
    if (answered_) return;
    if (!Pay(moreBooster ? moreBooster->booster.type : BoosterType::NONE)) return;
    // Set only after payment went through, so a player sent to the store can tap again.
    answered_ = true;
    // Run from a copy, which stays valid if the action replaces callbackContinue.
    auto onContinue = callbackContinue;
    if (onContinue) onContinue();
    OnCloseDialog();
    DialogCommon::PlayClick();
}

}  // namespace pantrova
