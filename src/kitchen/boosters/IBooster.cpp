/*
 * Draws one booster's picture and count, either from a given record or from the wallet.
 * ParseBooster stores the record and draws both; with onCallbackBooster set, enabling the item
 * subscribes to the profile, whose events pass through OnChangeValue. Both routes end in the
 * virtual ParseBoostValue, where subclasses add their own display.
 */
#include "kitchen/boosters/IBooster.h"

#include <string>

#include "config/GameAssetConfigs.h"
#include "data/UserProfile.h"
#include "flow/GameUtils.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace pantrova {

void IBooster::Bind(PrefabBinder& b) {
    b.Field("imgBooster", imgBooster, false);
    b.Field("txtValue", txtValue, false);
    b.Value("booster", booster);
    b.Value("onCallbackBooster", onCallbackBooster);
}

void IBooster::OnEnable() {
    if (booster.type == BoosterType::NONE) return;
    if (onCallbackBooster) {
        // Drops any earlier subscription first, since token_ can hold only one.
        Unsubscribe();
        // Kept apart from booster.type, which ParseBooster may change meanwhile: the token must be
        // returned under the type it was issued for.
        subscribedType_ = booster.type;
        // The profile tells the current balance at once, then every change.
        token_ = UserProfile::Instance().AddCallbackBooster(booster.type,
                                                            [this](const std::any& v) { OnChangeValue(v); });
    } else {
        ParseBooster(booster);
    }
}

void IBooster::OnDisable() {
    // The callback captures this, so it must not outlive the time the item is enabled.
    Unsubscribe();
}

void IBooster::Unsubscribe() {
    if (subscribedType_ == BoosterType::NONE) return;
    UserProfile::Instance().RemoveCallbackBooster(subscribedType_, token_);
    subscribedType_ = BoosterType::NONE;
}

std::string IBooster::FormatValue(BoosterType type, int64_t value) {
    return type == BoosterType::COIN ? GameUtils::FormatMoneyDot(value, ".") : std::to_string(value);
}

int64_t IBooster::ReadValue(const std::any& value) {
    // any_cast matches the exact type only, hence separate tries for int64_t, int and string;
    // other types give 0.
    if (auto* v = std::any_cast<int64_t>(&value)) return *v;
    if (auto* v = std::any_cast<int>(&value)) return *v;
    const std::string* text = std::any_cast<std::string>(&value);
    if (!text) return 0;
    try {
        size_t used = 0;
        long long parsed = std::stoll(*text, &used);
        // The whole text must be a number: "12" gives 12, but "12abc" stops after two characters
        // and gives 0. Empty or overflowing text makes stoll throw, which also ends as 0.
        return used == text->size() ? parsed : 0;
    } catch (...) {
        return 0;
    }
}

void IBooster::OnChangeValue(const std::any& value) {
    // The wallet reports -1 for a booster it holds no entry of: none owned, not a debt.
    int64_t v = ReadValue(value);
    ParseBoostValue(v < 0 ? 0 : v);
}

void IBooster::ShowPicture() {
    if (!imgBooster) return;
    auto assets = GameAssetConfigs::Instance();
    const BoosterConfig* record = assets ? assets->GetBooster(booster.type) : nullptr;
    // Currencies (coins, diamonds, keys, energy) have only a reward picture; a booster
    // without either keeps no stale picture.
    const RewardSpriteConfig* reward =
        assets && !record ? assets->GetRewardSpriteConfig(booster.type) : nullptr;
    imgBooster->picture = record ? record->spr : reward ? reward->sprite : "";
}

void IBooster::ParseBooster(const BoosterCommodity& value) {
    booster = value;
    // With NONE the record is stored, but the picture and count stay as they were.
    if (booster.type == BoosterType::NONE) return;
    ShowPicture();
    ParseBoostValue(booster.value);
}

void IBooster::ParseBoostValue(int64_t value) {
    if (txtValue) txtValue->text = FormatValue(booster.type, value);
}

}  // namespace pantrova
