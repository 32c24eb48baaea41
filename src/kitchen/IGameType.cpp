/*
 * Shows the counter and the closing banner. ParseGameType sets the start value and puts the banner
 * away, UpdateValue moves the counter, and CloseRestaurant hands over to TimeUp, which slides its
 * panel in.
 */
#include "kitchen/IGameType.h"

#include <algorithm>

#include "kitchen/KitchenLinks.h"
#include "kitchen/KitchenManager.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace pantrova {

void TimeUp::Bind(PrefabBinder& b) {
    b.Field("panel", panel);
    b.Field("txtMsg", txtMsg, false);
}

std::string TimeUp::GetMessageByType(GameType type) {
    return type == GameType::TIMER ? "Time's Up" : "Close";
}

void TimeUp::Clear() {
    slide_.Kill();
    if (panel) panel->localPosition = {0.f, kHiddenY};
}

void TimeUp::CloseRestaurent(GameType type) {
    // Clear first stops a slide still running and puts the panel back at kHiddenY, so the banner
    // starts from there each time.
    Clear();
    message_ = GetMessageByType(type);
    if (txtMsg) txtMsg->text = message_;
    if (panel)
        slide_ = DoMove(panel, {panel->localPosition.x, 0.f}, kSlideSeconds)
                     .SetEase(EaseType::Linear)
                     .SetGroup(KitchenManager::TweenGroup());
}

void IGameType::Bind(PrefabBinder& b) {
    b.Field("imgIcon", imgIcon, false);
    b.Field("txtValue", txtValue);
    b.Field("timeUp", timeUp, false);
}

void IGameType::Show(const std::string& text) {
    shown_ = text;
    if (txtValue) txtValue->text = text;
}

void IGameType::ParseGameType(GameType type, int value) {
    totalValue = value;
    Show(std::to_string(value));
    if (imgIcon) imgIcon->picture = KitchenLinks::Presentation().GameTypeIcon(type);
    if (timeUp) timeUp->Clear();
}

void IGameType::UpdateValue(GameType type, int value) {
    if (type == GameType::TIMER) {
        Show(std::to_string(value));
        return;
    }
    // Here value is ignored and each call takes one off: 3 becomes 2, and 0 stays 0. A timer shows
    // value as given and leaves totalValue alone.
    totalValue = std::max(0, totalValue - 1);
    Show(std::to_string(totalValue));
}

void IGameType::CloseRestaurant(GameType type) {
    if (timeUp) timeUp->CloseRestaurent(type);
}

void IGameType::Clear() {
    if (timeUp) timeUp->Clear();
    Show("0");
}

}  // namespace pantrova
