#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/BoosterConfigs.h"
#include "config/LevelTypes.h"

namespace pantrova {

// Icon and text key of one game type, pass target or fail rule.
template <class E>
struct KitchenTypeIcon {
    // The braces start this at the enumeration's zero value; without them a plain local entry
    // would hold an indeterminate one.
    E type{};
    std::string sprIcon;
    std::string keyLanguage;

    template <class V>
    void Visit(V& v) {
        v("type", type, FieldMode::Required);
        v("sprIcon", sprIcon);
        v("keyLanguage", keyLanguage);
    }
};

using GameLevelType = KitchenTypeIcon<GameType>;
using LevelPassTypeConfig = KitchenTypeIcon<LevelPassType>;
using LevelFailTypeConfig = KitchenTypeIcon<LevelFailType>;

// The kitchen's icon table, held by the game-asset record.
struct KitchenAssetCommon {
    std::vector<GameLevelType> gametypeConfig;
    std::vector<LevelPassTypeConfig> levelPassConfig;
    // The capital L is part of the JSON key visited below. Keys are compared exactly, so
    // "levelFailConfig" in content would be reported as unknown.
    std::vector<LevelFailTypeConfig> LevelFailConfig;

    // Null when the asset record is unavailable; otherwise the result keeps that entire record
    // alive.
    static std::shared_ptr<const KitchenAssetCommon> Instance();

    // These three return null for a type without an entry, so test the result before reading the
    // icon.
    const GameLevelType* GetGameLevelType(GameType type) const;
    const LevelPassTypeConfig* GetLevelPassType(LevelPassType type) const;
    const LevelFailTypeConfig* GetLevelFailType(LevelFailType type) const;

    template <class V>
    void Visit(V& v) {
        v("gametypeConfig", gametypeConfig);
        v("levelPassConfig", levelPassConfig);
        v("LevelFailConfig", LevelFailConfig);
    }
};

struct RewardSpriteConfig {
    BoosterType type = BoosterType::NONE;
    std::string sprite;

    template <class V>
    void Visit(V& v) {
        v("type", type, FieldMode::Required);
        v("sprite", sprite);
    }
};

// The shared game-asset record.
struct GameAssetConfigs {
    // Instance asks the loader for the record under this path.
    static constexpr const char* PATH = "Games/Configs/AssetConfigs";

    KitchenAssetCommon kitchens;
    std::vector<BoosterConfig> boosters;
    std::vector<RewardSpriteConfig> rewardSpriteConfigs;
    std::string shaderAnimation;

    static std::shared_ptr<const GameAssetConfigs> Instance();
    // Builds a record from the given text and hands it out writable, unlike Instance, whose record
    // is const.
    static std::shared_ptr<GameAssetConfigs> LoadAsset(const std::string& text, const std::string& path);

    const BoosterConfig* GetBooster(BoosterType type) const;
    const RewardSpriteConfig* GetRewardSpriteConfig(BoosterType type) const;
    // From the loaded record; empty when there is none. A booster's picture, else (coins,
    // diamonds, keys have no booster record) its reward picture.
    static std::string BoosterPicture(BoosterType type);
    // A reward's picture, else the booster's own.
    static std::string RewardPicture(BoosterType type);

    template <class V>
    void Visit(V& v) {
        v("kitchens", kitchens);
        v("boosters", boosters);
        v("rewardSpriteConfigs", rewardSpriteConfigs);
        v("shaderAnimation", shaderAnimation);
    }
};

// A content character; no other record holds it.
struct CharacterConfig {
    // Visited without FieldMode::Required, unlike `type` in the records above.
    int32_t id = 0;
    std::string name;
    std::string sprStage;
    std::string sprBack;
    std::string sprFront;
    std::string sprHappy;
    std::string sprIdle;

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("name", name);
        v("sprStage", sprStage);
        v("sprBack", sprBack);
        v("sprFront", sprFront);
        v("sprHappy", sprHappy);
        v("sprIdle", sprIdle);
    }
};

}  // namespace pantrova
