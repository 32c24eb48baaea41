/*
 * Switches a booster item between its buy mark and its count, and passes clicks on the mark to
 * callbackAdd. The diamond variant adds a price text.
 */
#include "kitchen/boosters/CanBuyBooster.h"

#include <string>

#include "data/GameDefine.h"
#include "platform/widgets/Text.h"

namespace pantrova {

void CanBuyBooster::Bind(PrefabBinder& b) {
    IBooster::Bind(b);
    b.Field("tranAdd", tranAdd, false);
    b.Field("tranValue", tranValue, false);
    b.Operation("ClickAdd", [this] { ClickAdd(); });
}

void CanBuyBooster::ParseBooster(const BoosterCommodity& value) {
    IBooster::ParseBooster(value);
    if (tranAdd) tranAdd->SetActive(booster.value == 0);
}

void CanBuyBooster::ParseBoostValue(int64_t value) {
    IBooster::ParseBoostValue(value);
    // The two conditions are opposites, so one node shows at a time: 0 shows the buy mark, 3 the
    // count.
    if (tranAdd) tranAdd->SetActive(value <= 0);
    if (tranValue) tranValue->SetActive(value > 0);
}

void CanBuyBooster::ClickAdd() {
    if (callbackAdd) callbackAdd();
}

void CanBuyDiamondBooster::Bind(PrefabBinder& b) {
    CanBuyBooster::Bind(b);
    b.Field("txtDiamond", txtDiamond, false);
}

void CanBuyDiamondBooster::ParseBoostValue(int64_t value) {
    CanBuyBooster::ParseBoostValue(value);
    // The price is a constant and does not depend on the count passed in.
    if (txtDiamond) txtDiamond->text = std::to_string(GameDefine::DIAMOND_SECOND_CHANCE);
}

}  // namespace pantrova
