/*
 * Keeps the combo chain: each ShowCombo moves config one step on and restarts timer, and
 * CustomUpdate runs the timer down until Clear ends the chain. A step may add coins, and
 * ShowEffect then shows it. Badges live on their own, each removing itself after a wait.
 */
#include "kitchen/KitchenCombo.h"

#include "config/GlobalsConfigs.h"
#include "kitchen/CustomerOrder.h"
#include "kitchen/CustomerPlacement.h"
#include "kitchen/KitchenLinks.h"
#include "kitchen/KitchenManager.h"
#include "platform/prefab/Prefab.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace pantrova {

void ComboItem::Bind(PrefabBinder& b) {
    b.Field("txtCount", txtCount, false);
    b.Field("txtValue", txtValue, false);
}

void ComboItem::ShowCombo(int count, int value) {
    count_ = count;
    value_ = value;
    if (txtCount) txtCount->text = std::to_string(count);
    if (txtValue) txtValue->text = "+" + std::to_string(value);
    StartRoutine(Show());
}

Routine ComboItem::Show() {
    co_await WaitSeconds(kShowSeconds);
    ClearCombox();
}

void ComboItem::ClearCombox() {
    // Removes the whole badge node, which is a clone, so the template stays for the next step.
    node().Destroy();
}

void KitchenCombo::Bind(PrefabBinder& b) {
    b.Field("imgClock", imgClock, false);
    b.Field("imgProgress", imgProgress, false);
    b.Field("comboTemplate", comboTemplate, false);
    b.Field("panelCombo", panelCombo, false);
}

const ComboConfig* KitchenCombo::GetComboById(int id) const {
    const ComboConfigs* combos = KitchenLinks::Entry().Combos();
    return combos ? combos->GetComboById(id) : nullptr;
}

void KitchenCombo::SetClock(float fill) {
    clockFill_ = fill;
    if (imgClock) imgClock->SetFillAmount(fill);
}

void KitchenCombo::SetProgress(float fill) {
    progressFill_ = fill;
    if (imgProgress) imgProgress->SetFillAmount(fill);
}

void KitchenCombo::StartGame() {
    coin = 0;
    badges_.clear();
    Clear();
}

void KitchenCombo::Clear() {
    // A null config means no chain is running. Coins and the badge list outlast the chain;
    // StartGame resets them.
    config = nullptr;
    SetClock(0.f);
    SetProgress(0.f);
}

void KitchenCombo::ShowCombo(CustomerPlacement* placement) {
    if (config) {
        // Past the last step the last one repeats.
        if (const ComboConfig* next = GetComboById(config->id + 1)) config = next;
    } else {
        config = GetComboById(1);
    }
    if (!config) return;
    timer = config->time;
    if (config->score > 0) {
        // The plain score is kept here, while the level's target gets it through RealCoin: a score
        // of 10 can count there as 20.
        coin += config->score;
        KitchenLinks::Wallet().AchievementCombo(config->comboCount);
        if (auto* km = KitchenManager::Current())
            km->AddMissionTarget(LevelPassType::COIN, km->RealCoin(config->score));
    }
    ShowEffect(placement);
}

void KitchenCombo::ShowEffect(CustomerPlacement* placement) {
    if (!config) return;
    // comboCount is the index into targets, so 3 fills the bar to 0.6; a count outside the list
    // leaves the fill as it was.
    if (config->comboCount >= 0 && config->comboCount < static_cast<int>(targets.size()))
        SetProgress(targets[static_cast<size_t>(config->comboCount)]);
    // A step that is not displayed has still paid its score and restarted the timer.
    if (!config->display) return;
    SetClock(1.f);
    badges_.emplace_back(config->comboCount, config->score);
    if (comboTemplate) {
        Node* parent = panelCombo ? panelCombo : &node();
        std::unique_ptr<Node> copy = comboTemplate->Clone();
        JsonErrors errors("combo badge");
        Prefab::Rebind(*copy, errors);
        copy->SetActive(true);
        Node* badge = parent->AddChild(std::move(copy));
        if (placement && placement->order) badge->SetWorldPosition(placement->order->node().WorldPosition());
        if (auto* item = badge->GetComponent<ComboItem>()) {
            item->ShowCombo(config->comboCount, config->score);
        } else {
            // Without a ComboItem no routine would ever remove this copy.
            badge->Destroy();
        }
    }
    KitchenLinks::Presentation().PlaySound("Sounds/Games/snd_Combo" + std::to_string(config->comboCount));
}

void KitchenCombo::CustomUpdate(float dt) {
    // A step whose time is zero or less does not run out here, and the division below is never by
    // zero.
    if (!config || timer <= 0.f || config->time <= 0.f) return;
    timer -= dt;
    // With a time of 4 and 2 left, the clock is half full.
    SetClock(timer / config->time);
    if (timer <= 0.f) Clear();
}

}  // namespace pantrova
