/*
 * Fills the small widgets that show a level's pass target, its fail rule and its stage rows. The
 * pass and fail items look up a record by type, keep a copy in config and use it for the picture
 * at once and for the bubble text on a tap. The lost-level variants run the base ParseData first
 * and then add their own parts. The widgets may be filled again with other data, so each ParseData
 * also resets what an earlier one left visible.
 */
#include "screens/dialogs/LevelTargetItems.h"

#include <string>

#include "config/GameAssetConfigs.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"

namespace pantrova {

void OnePassItem::Bind(PrefabBinder& b) {
    b.Field("bubble", bubble, false);
    b.Field("txtBubble", txtBubble, false);
    b.Field("img", img, false);
    b.Field("txtValue", txtValue, false);
    b.Operation("ShowBubble", [this] { ShowBubble(); });
}

void OnePassItem::ParseData(LevelPassType type, int64_t value) {
    auto icons = KitchenAssetCommon::Instance();
    const LevelPassTypeConfig* record = icons ? icons->GetLevelPassType(type) : nullptr;
    // The record is copied, so a later tap doesn't rely on the lookup. With no record the config
    // is reset to defaults, and the type is then set by hand so that it still matches the request.
    config = record ? *record : LevelPassTypeConfig{};
    config.type = type;
    if (img) img->picture = config.sprIcon;
    if (txtValue) txtValue->text = std::to_string(value);
    HideBubble();
}

void OnePassItem::ShowBubble() {
    // The text is looked up on the tap, not in ParseData, so it follows the language in use at
    // that moment.
    if (txtBubble) txtBubble->text = DialogCommon::Text(config.keyLanguage);
    if (bubble) bubble->SetActive(true);
}

void OnePassItem::HideBubble() {
    if (bubble) bubble->SetActive(false);
}

void PassLevelItem::Bind(PrefabBinder& b) {
    OnePassItem::Bind(b);
    b.Field("txtValuePass", txtValuePass, false);
}

// This hides the two-argument base version and does not override it, so a call through an
// OnePassItem pointer can't set the target. With 18 reached out of 25, txtValue reads "18" and
// txtValuePass reads "/25".
void PassLevelItem::ParseData(LevelPassType type, int64_t reached, int64_t target) {
    OnePassItem::ParseData(type, reached);
    if (txtValuePass) txtValuePass->text = "/" + std::to_string(target);
}

void OneFailItem::Bind(PrefabBinder& b) {
    b.Field("bubble", bubble, false);
    b.Field("txtBubble", txtBubble, false);
    b.Field("img", img, false);
    b.Operation("ShowBubble", [this] { ShowBubble(); });
}

void OneFailItem::ParseData(LevelFailType type) {
    // Done before the early return, so an item that is switched off doesn't come back later with
    // an old bubble open.
    HideBubble();
    // A level without a fail rule hides the whole node; config and picture keep their old values
    // until a real rule is parsed.
    if (type == LevelFailType::NONE) {
        node().SetActive(false);
        return;
    }
    auto icons = KitchenAssetCommon::Instance();
    const LevelFailTypeConfig* record = icons ? icons->GetLevelFailType(type) : nullptr;
    config = record ? *record : LevelFailTypeConfig{};
    config.type = type;
    if (img) img->picture = config.sprIcon;
    // Needed because an earlier NONE may have switched the node off.
    node().SetActive(true);
}

void OneFailItem::ShowBubble() {
    if (txtBubble) txtBubble->text = DialogCommon::Text(config.keyLanguage);
    if (bubble) bubble->SetActive(true);
}

void OneFailItem::HideBubble() {
    if (bubble) bubble->SetActive(false);
}

void FailLevelItem::Bind(PrefabBinder& b) {
    OneFailItem::Bind(b);
    b.Field("tranX", tranX, false);
    b.Field("tranTick", tranTick, false);
}

void FailLevelItem::ParseData(LevelFailType type, bool onFail) {
    OneFailItem::ParseData(type);
    // The two marks are set to opposite states on each call, so one left from an earlier level
    // can't stay beside the other.
    if (tranX) tranX->SetActive(!onFail);
    if (tranTick) tranTick->SetActive(onFail);
}

void PlayLevelStateStar::Bind(PrefabBinder& b) {
    b.Field("panelBar", panelBar, false);
    b.Field("panelStar", panelStar, false);
    b.Field("imgTarget", imgTarget, false);
    b.Value("state", state);
}

void PlayLevelStateStar::Clear() {
    if (panelBar) panelBar->SetActive(false);
    if (panelStar) panelStar->SetActive(false);
    if (imgTarget) imgTarget->node().SetActive(false);
}

// The row compares its own state, bound from the prefab, with the current one. With currentState
// 2, row 1 shows bar and star, row 2 the bar and its reward, and row 3 just its reward.
void PlayLevelStateStar::ParseData(int currentState, const LevelConfig& stage) {
    Clear();
    if (state < currentState) {
        // Won already: bar and star, no reward left to show.
        if (panelBar) panelBar->SetActive(true);
        if (panelStar) panelStar->SetActive(true);
        return;
    }
    if (state == currentState && panelBar) panelBar->SetActive(true);
    std::string picture;
    // The key wins when a stage has both rewards: a stage with unlockFragment 1 and bonusDiamond 5
    // shows the key. With neither, the picture stays empty and the icon remains hidden from
    // Clear().
    if (stage.unlockFragment > 0)
        picture = GameAssetConfigs::BoosterPicture(BoosterType::KEY);
    else if (stage.bonusDiamond > 0)
        picture = GameAssetConfigs::BoosterPicture(BoosterType::DIAMOND);
    if (imgTarget && !picture.empty()) {
        imgTarget->picture = picture;
        imgTarget->node().SetActive(true);
    }
}

}  // namespace pantrova
