/*
 * Keeps a currency counter in step with the wallet and plays the collecting animation. Wallet
 * reports go through OnChangeValue to ParseValue, which stores and writes the amount.
 * ShowAnimationCollect separately starts the Collect routine, which launches icon copies and calls
 * back after they land; it does not touch the amount shown.
 */
#include "kitchen/boosters/UserBoosterTopUI.h"

#include "data/UserProfile.h"
#include "flow/GameUtils.h"
#include "kitchen/boosters/IBooster.h"
#include "platform/prefab/Prefab.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Text.h"

namespace pantrova {

void UserBoosterTopUI::Bind(PrefabBinder& b) {
    b.Field("txtDiamond", txtDiamond, false);
    b.Field("flyIconTemplate", flyIconTemplate, false);
    b.Field("icon", icon, false);
    b.Value("type", type);
}

void UserBoosterTopUI::Awake() {
    if (flyIconTemplate) flyIconTemplate->SetActive(false);
}

void UserBoosterTopUI::OnEnable() {
    if (subscribed_) return;
    subscribed_ = true;
    // The registered type is kept because `type` is public and may change before OnDisable, which
    // must remove the same subscription.
    subscribedType_ = type;
    token_ =
        UserProfile::Instance().AddCallbackBooster(type, [this](const std::any& v) { OnChangeValue(v); });
}

void UserBoosterTopUI::OnDisable() {
    if (!subscribed_) return;
    UserProfile::Instance().RemoveCallbackBooster(subscribedType_, token_);
    subscribed_ = false;
}

void UserBoosterTopUI::OnChangeValue(const std::any& value) {
    // The wallet reports -1 for a currency it holds no entry of: nothing owned yet.
    int64_t v = IBooster::ReadValue(value);
    ParseValue(v < 0 ? 0 : v);
}

void UserBoosterTopUI::ParseValue(int64_t coins) {
    shown_ = coins;
    if (txtDiamond) txtDiamond->text = GameUtils::FormatMoneyDot(coins, ".");
}

void UserBoosterTopUI::ShowAnimationCollect(Node* panelStart, int total, std::function<void()> callBack) {
    numCoin = 0;
    if (!flyIconTemplate) return;
    if (!panelStart) {
        // With no starting point there is nothing to fly, so the caller is told at once that it
        // can go on.
        if (callBack) callBack();
        return;
    }
    StartRoutine(Collect(panelStart, total, std::move(callBack)));
}

// The routine sleeps between launches, so `start` is held as a reference that can be rechecked
// after each wait. If it is gone, launching stops, but the icons in the air still land and the
// callback still runs.
Routine UserBoosterTopUI::Collect(ObjectRef<Node> start, int total, std::function<void()> callBack) {
    Node* target = icon ? icon : &node();
    Node* parent = flyIconTemplate->Parent() ? flyIconTemplate->Parent() : &node();
    for (int i = 0; i < total; ++i) {
        Node* from = start.Get();
        if (!from || !flyIconTemplate) break;
        std::unique_ptr<Node> copy = flyIconTemplate->Clone();
        JsonErrors errors;
        Prefab::Rebind(*copy, errors);
        Node* fly = parent->AddChild(std::move(copy));
        fly->SetActive(true);
        // Placed by world position, since the start node may sit under a different parent than the
        // copy.
        fly->SetWorldPosition(from->WorldPosition());
        // Fly in local coordinates of the icon's parent towards the counter's icon.
        Vec2 to = fly->localPosition + (target->WorldPosition() - fly->WorldPosition());
        ++flying_;
        ++numCoin;
        DoMoveX(fly, to.x, kFlySeconds).SetEase(EaseType::Linear);
        ObjectRef<UserBoosterTopUI> self(this);
        ObjectRef<Node> flyRef(fly);
        // Both moves last one second, so the vertical one alone handles the landing. Either object
        // may be gone by then, hence the checked references.
        DoMoveY(fly, to.y, kFlySeconds).SetEase(EaseType::InOutSine).OnComplete([self, flyRef] {
            if (Node* n = flyRef.Get()) n->Destroy();
            if (auto* ui = self.Get()) --ui->flying_;
        });
        co_await WaitSeconds(kLaunchGap);
    }
    while (flying_ > 0) co_await NextFrame();
    // Three icons leave at about 0, 0.1 and 0.2 s, so this runs at about 1.2 s. The flying_ count
    // is shared by overlapping collections, so each waits until no icon of any is in the air.
    if (callBack) callBack();
}

}  // namespace pantrova
