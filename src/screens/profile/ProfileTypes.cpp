/*
 * Enters the profile's dialogs, pages and choice items in the type registry under the names
 * prefabs know them by, so a name changed here must change in the prefabs too.
 */
#include "screens/profile/ProfileTypes.h"

#include "platform/prefab/TypeRegistry.h"
#include "screens/profile/ProfileDialogs.h"
#include "screens/profile/SubscribeDialog.h"

namespace pantrova {

void RegisterProfileTypes() {
    auto& r = TypeRegistry::Instance();
    r.RegisterBehaviour<ProfileDialogs>("ProfileDialogs");
    r.RegisterBehaviour<AvatarInfoView>("AvatarInfoView");
    r.RegisterBehaviour<AvatarItem>("AvatarItem");
    r.RegisterBehaviour<FrameItem>("FrameItem");
    r.RegisterBehaviour<TabAvatar>("TabAvatar");
    r.RegisterBehaviour<TabFrame>("TabFrame");
    r.RegisterBehaviour<SubscribeDialog>("SubscribeDialog");
}

}  // namespace pantrova
