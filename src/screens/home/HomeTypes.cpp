/*
 * Makes the home screen's behaviours known to the TypeRegistry under the names prefabs use, from
 * the top bar and menu buttons to the daily reward, lucky wheel and claim dialogs. It only fills
 * the registry and creates none of them.
 */
#include "screens/home/HomeTypes.h"

#include "platform/prefab/TypeRegistry.h"
#include "screens/daily/DailyRewardDialog.h"
#include "screens/daily/DailyRewardItem.h"
#include "screens/home/ButtonNoti.h"
#include "screens/home/MenuUI.h"
#include "screens/home/TextCurrency.h"
#include "screens/home/TopBarCounter.h"
#include "screens/home/TopMenuUI.h"
#include "screens/home/UserEnergy.h"
#include "screens/rewards/ClaimRewardDialog.h"
#include "screens/wheel/LuckySpinDialog.h"
#include "screens/wheel/LuckySpinReward.h"
#include "screens/wheel/WheelCircle.h"

namespace pantrova {

void RegisterHomeTypes() {
    auto& r = TypeRegistry::Instance();
    r.RegisterBehaviour<TopMenuUI>("TopMenuUI");
    r.RegisterBehaviour<TopBarCounter>("TopBarCounter");
    r.RegisterBehaviour<UserEnergy>("UserEnergy");
    r.RegisterBehaviour<TextCurrency>("TextCurrency");
    r.RegisterBehaviour<MenuUI>("MenuUI");
    r.RegisterBehaviour<ButtonNoti>("ButtonNoti");
    // Each button kind has its own entry beside the plain ButtonNoti, because the registered class
    // decides which Init, CustomUpdate and OnClick run. A prefab naming ButtonNoti gets a button
    // whose click only plays the sound.
    r.RegisterBehaviour<DailyButton>("DailyButton");
    r.RegisterBehaviour<SpinButton>("SpinButton");
    r.RegisterBehaviour<RankButton>("RankButton");
    r.RegisterBehaviour<RewardButton>("RewardButton");
    r.RegisterBehaviour<MenuButton>("MenuButton");
    r.RegisterBehaviour<ClaimRewardDialog>("ClaimRewardDialog");
    r.RegisterBehaviour<DailyRewardDialog>("DailyRewardDialog");
    r.RegisterBehaviour<DailyRewardItem>("DailyRewardItem");
    r.RegisterBehaviour<LuckySpinDialog>("LuckySpinDialog");
    r.RegisterBehaviour<WheelCircle>("WheelCircle");
    r.RegisterBehaviour<LuckySpinReward>("LuckySpinReward");
}

}  // namespace pantrova
