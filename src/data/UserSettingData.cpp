/*
 * Both setters store the value in the loaded save and then save at once, so callers need no save
 * call of their own.
 */
#include "data/UserSettingData.h"

#include "data/GameDataManager.h"
#include "data/UserDatas.h"

namespace pantrova {

UserSettingData* UserSettingData::Instance() {
    UserDatas* user = UserDatas::Instance();
    return user ? &user->setting : nullptr;
}

void UserSettingData::ChangeLanguage(LanguageType type) {
    language = type;
    SaveData();
}

void UserSettingData::ShowAds(int lv) {
    levelShowAds = lv;
    SaveData();
}

void UserSettingData::SaveData() {
    GameDataManager::Instance().SaveData(false);
}

}  // namespace pantrova
