/*
 * Makes the settings behaviours known to the TypeRegistry under their type names. The strings are
 * lookup keys and must match the names used to ask for them.
 */
#include "screens/settings/SettingTypes.h"

#include "platform/prefab/TypeRegistry.h"
#include "screens/settings/ChangeLanguageDialog.h"
#include "screens/settings/SettingDialog.h"

namespace pantrova {

void RegisterSettingTypes() {
    auto& r = TypeRegistry::Instance();
    r.RegisterBehaviour<SettingDialog>("SettingDialog");
    r.RegisterBehaviour<ChangeLanguageDialog>("ChangeLanguageDialog");
    r.RegisterBehaviour<ChangeLanguageItem>("ChangeLanguageItem");
}

}  // namespace pantrova
