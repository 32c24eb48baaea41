/*
 * Answers icon and picture lookups from the shared game-asset record. The static functions fetch
 * that record from the config loader by `PATH`; the member lookups scan its lists and return
 * pointers into them. Such a pointer owns nothing, so a caller must keep the shared pointer it
 * came from while using it. The two picture functions hold the record themselves and return copied
 * strings.
 */
#include "config/GameAssetConfigs.h"

#include "config/ConfigLoader.h"
#include "platform/LoaderUtility.h"

namespace pantrova {

namespace {
// The first match in content order wins, so a second entry with the same type is never reached; an
// empty list gives null.
template <class T, class E>
const T* FirstOfType(const std::vector<T>& list, E type) {
    for (auto& item : list)
        if (item.type == type) return &item;
    return nullptr;
}
}  // namespace

std::shared_ptr<const KitchenAssetCommon> KitchenAssetCommon::Instance() {
    auto assets = GameAssetConfigs::Instance();
    if (!assets) return nullptr;
    // Points at the `kitchens` member but shares ownership of the whole record, so the icon table
    // cannot outlive the memory it sits in.
    return std::shared_ptr<const KitchenAssetCommon>(assets, &assets->kitchens);
}

const GameLevelType* KitchenAssetCommon::GetGameLevelType(GameType type) const {
    return FirstOfType(gametypeConfig, type);
}
const LevelPassTypeConfig* KitchenAssetCommon::GetLevelPassType(LevelPassType type) const {
    return FirstOfType(levelPassConfig, type);
}
const LevelFailTypeConfig* KitchenAssetCommon::GetLevelFailType(LevelFailType type) const {
    return FirstOfType(LevelFailConfig, type);
}

std::shared_ptr<const GameAssetConfigs> GameAssetConfigs::Instance() {
    return GetConfigAsset<GameAssetConfigs>(PATH);
}

std::shared_ptr<GameAssetConfigs> GameAssetConfigs::LoadAsset(const std::string& text,
                                                              const std::string& path) {
    return LoadConfigAsset<GameAssetConfigs>(text, path, "GameAssetConfigs");
}

const BoosterConfig* GameAssetConfigs::GetBooster(BoosterType type) const {
    return FirstOfType(boosters, type);
}

const RewardSpriteConfig* GameAssetConfigs::GetRewardSpriteConfig(BoosterType type) const {
    return FirstOfType(rewardSpriteConfigs, type);
}

namespace {

// Accepts null so a failed lookup can be passed straight in; a missing entry and an entry without
// a picture then both trigger the caller's fallback.
std::string PictureOf(const BoosterConfig* booster) {
    return booster ? booster->spr : "";
}
std::string PictureOf(const RewardSpriteConfig* reward) {
    return reward ? reward->sprite : "";
}

}  // namespace

std::string GameAssetConfigs::BoosterPicture(BoosterType type) {
    auto assets = Instance();
    if (!assets) return "";
    std::string picture = PictureOf(assets->GetBooster(type));
    return picture.empty() ? PictureOf(assets->GetRewardSpriteConfig(type)) : picture;
}

// Reverses the order of BoosterPicture: with booster picture "a" and reward picture "b", this
// returns "b" and BoosterPicture returns "a".
std::string GameAssetConfigs::RewardPicture(BoosterType type) {
    auto assets = Instance();
    if (!assets) return "";
    std::string picture = PictureOf(assets->GetRewardSpriteConfig(type));
    return picture.empty() ? PictureOf(assets->GetBooster(type)) : picture;
}

}  // namespace pantrova
