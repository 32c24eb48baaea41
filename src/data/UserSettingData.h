#pragma once
#include <cstdint>

#include "config/LanguageConfigs.h"

namespace pantrova {

struct UserSettingData {
    LanguageType language = LanguageType::en;
    bool isRate = false;
    // The sound manager's mute flags (true = muted); written, never read back.
    bool isSound = true;
    bool isMusic = true;
    // The level number at which the kitchen last decided to show advertising.
    int32_t levelShowAds = 0;
    // Accessibility: customers wait half as long again and food burns half as fast.
    bool relaxedKitchen = false;
    // Accessibility: thumb targets on the left, text one step larger, less motion.
    bool leftHanded = false;
    bool largerText = false;
    bool reducedMotion = false;

    // `setting` of the loaded save; null before the save has loaded.
    static UserSettingData* Instance();

    void ChangeLanguage(LanguageType type);
    void ShowAds(int lv);
    void SaveData();

    template <class V>
    void Visit(V& v) {
        v("language", language);
        v("isRate", isRate);
        v("isSound", isSound);
        v("isMusic", isMusic);
        v("levelShowAds", levelShowAds);
        v("relaxedKitchen", relaxedKitchen);
        v("leftHanded", leftHanded);
        v("largerText", largerText);
        v("reducedMotion", reducedMotion);
    }
};

}  // namespace pantrova
