/*
 * Copies the three switches as they stand at the call; with no engine or no settings record it
 * returns and changes nothing.
 */
#include "flow/AccessibilitySettings.h"

#include "data/UserSettingData.h"
#include "platform/Engine.h"

namespace pantrova {

void ApplyAccessibilitySettings() {
    Engine* engine = Engine::TryGet();
    const UserSettingData* setting = UserSettingData::Instance();
    if (!engine || !setting) return;
    Accessibility& access = engine->Access();
    access.leftHanded = setting->leftHanded;
    access.largerText = setting->largerText;
    access.reducedMotion = setting->reducedMotion;
}

}  // namespace pantrova
