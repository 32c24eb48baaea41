/*
 * Shows one achievement's texts, progress, rewards, cup and stars, and plays the change when its
 * reward is taken. ParseData is the path from a record to the screen: it chooses between progress
 * with rewards and the full state. A click takes the reward from the shared records first, then
 * animates the star and the cup, and at the end reads the record again through ParseData and tells
 * the owner through callbackTake. The taking_ flag spans that whole stretch.
 */
#include "screens/achievements/AchievementItem.h"

#include <algorithm>

#include "config/AchievementConfigs.h"
#include "data/AchievementDatas.h"
#include "data/GameDataManager.h"
#include "kitchen/boosters/IBooster.h"
#include "platform/prefab/Prefab.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"

namespace pantrova {

// --- FillAchievementItem ---

void FillAchievementItem::Bind(PrefabBinder& b) {
    b.Field("txtValue", txtValue, false);
    b.Field("fill", fill, false);
    b.Field("bg", bg, false);
    b.Field("tranButton", tranButton, false);
}

void FillAchievementItem::ParseValue(int64_t current, int64_t total) {
    bool reached = current >= total;
    if (tranButton) tranButton->SetActive(reached);
    if (bg) bg->SetActive(!reached);
    if (reached) return;
    if (fill) fill->SetFillAmount(total > 0 ? static_cast<float>(static_cast<double>(current) / total) : 0.f);
    if (txtValue) txtValue->text = std::to_string(current) + "/" + std::to_string(total);
}

void FillAchievementItem::ShowFull() {
    if (tranButton) tranButton->SetActive(false);
    if (bg) bg->SetActive(true);
    if (fill) fill->SetFillAmount(1.f);
    if (txtValue) txtValue->text = DialogCommon::Text("UI_ach_full");
}

// --- RewardAchievement ---

void RewardAchievement::Index() {
    views_ = DialogCommon::ChildrenWith<IBooster>(GetNode());
}

// Enabling hides every view, so ParseRewards has to run after the node is enabled for its rewards
// to show.
void RewardAchievement::OnEnable() {
    Index();
    HideAll();
}

void RewardAchievement::HideAll() {
    for (IBooster* view : views_) view->node().SetActive(false);
}

void RewardAchievement::ParseRewards(const std::vector<BoosterCommodity>& rewards) {
    // Covers a call made before OnEnable has collected the views.
    if (views_.empty()) Index();
    HideAll();
    for (const BoosterCommodity& commodity : rewards) {
        IBooster* view = nullptr;
        for (IBooster* v : views_)
            if (v->booster.type == commodity.type) view = v;
        if (!view) {
            // A reward type the layout has no view for gets a copy of the first one.
            if (views_.empty()) continue;
            std::unique_ptr<Node> copy = views_.front()->node().Clone();
            JsonErrors errors;
            Prefab::Rebind(*copy, errors);
            Node* n = node().AddChild(std::move(copy));
            view = n->GetComponent<IBooster>();
            if (!view) continue;
            view->booster.type = commodity.type;
            // The copy is remembered, so a later commodity of this type finds it instead of
            // cloning again.
            views_.push_back(view);
        }
        if (commodity.value <= 0) continue;
        view->node().SetActive(true);
        view->ParseBooster(commodity);
    }
}

// --- AchievementItem ---

std::string AchievementItem::Description(const std::string& key, int64_t target) {
    // A target of one reads "once", not "1 times"; a text without that form keeps its number.
    if (target == 1) {
        std::string once = key + "_one";
        std::string text = DialogCommon::Text(once);
        // Getting the key itself back counts as having no such text, and the general form below is
        // used.
        if (text != once) return text;
    }
    return DialogCommon::ReplaceAll(DialogCommon::Text(key), "%s", DialogCommon::Amount(target));
}

void AchievementItem::Bind(PrefabBinder& b) {
    b.Field("txtTitle", txtTitle, false);
    b.Field("txtDesc", txtDesc, false);
    b.Field("reward", reward, false);
    b.Field("fill", fill, false);
    b.Field("cup", cup, false);
    b.Field("tranStars", tranStars, false);
    b.Value("cupSprites", cupSprites);
    b.Operation("OnClickTake", [this] { OnClickTake(); });
}

void AchievementItem::Awake() {
    stars.clear();
    if (tranStars)
        for (auto& slot : tranStars->Children())
            if (Node* on = slot->Find("On")) stars.push_back(on);
}

std::string AchievementItem::CupSprite(int level) const {
    if (cupSprites.empty()) return "";
    // Levels past the last picture keep the last one: with three sprites, level 5 gives index 2.
    return cupSprites[static_cast<size_t>(
        std::clamp<int>(level, 0, static_cast<int>(cupSprites.size()) - 1))];
}

// Slots from countLevel on are hidden, and the first `level` stars are lit.
void AchievementItem::ShowCupAndStars(int level, int countLevel) {
    if (cup) cup->picture = CupSprite(level);
    if (tranStars)
        for (size_t i = 0; i < tranStars->ChildCount(); ++i)
            tranStars->Child(i)->SetActive(static_cast<int>(i) < countLevel);
    for (size_t i = 0; i < stars.size(); ++i) {
        stars[i]->SetActive(static_cast<int>(i) < level);
        // OnClickTake starts a star at kStarFromScale, so a refresh puts it back to full size.
        stars[i]->localScale = {1.f, 1.f};
    }
}

void AchievementItem::ParseData(AchievementData* record) {
    data = record;
    if (!data) return;
    id = data->id;
    auto configs = GameDataManager::Instance().Content().Achievements();
    const AchievementConfig* config = configs ? configs->GetConfig(data->id) : nullptr;
    if (!config) {
        // A record the content no longer describes shows nothing.
        node().SetActive(false);
        return;
    }
    if (txtTitle) txtTitle->text = DialogCommon::Text(config->title);
    if (txtDesc) txtDesc->text = Description(config->desc, data->total);
    ShowCupAndStars(data->level, data->countLevel);
    // A finished record has no next reward, so the bar is shown full and the reward views are
    // hidden.
    if (data->level < data->countLevel) {
        if (fill) fill->ParseValue(data->current, data->total);
        if (reward) reward->ParseRewards(data->rewards);
    } else {
        if (fill) fill->ShowFull();
        if (reward) reward->HideAll();
    }
}

void AchievementItem::OnClickTake() {
    if (taking_) return;
    auto* achievements = AchievementDatas::Instance();
    // Null means nothing was taken; the item then stays as it is and can be clicked again.
    AchievementData* taken = achievements ? achievements->TakeRewardAchievemt(id) : nullptr;
    if (!taken) return;
    taking_ = true;
    if (fill && fill->tranButton) fill->tranButton->SetActive(false);
    DialogCommon::PlaySound(kTakeSound);
    // The star of the level just completed stamps down while the cup turns into the next one.
    int starIndex = taken->level - 1;
    // After a take that brings the level to 2, index 1 is the second star. The bound check covers
    // a layout with fewer stars than levels.
    if (starIndex >= 0 && static_cast<size_t>(starIndex) < stars.size()) {
        Node* star = stars[static_cast<size_t>(starIndex)];
        star->SetActive(true);
        DoKill(star);
        star->localScale = {kStarFromScale, kStarFromScale};
        DoScale(star, 1.f, kTakeSeconds).SetEase(EaseType::OutSine);
    }
    ObjectRef<AchievementItem> self(this);
    // Both the animated path and the one without a cup end here, which frees the item for the next
    // take before callbackTake runs.
    auto finish = [self] {
        auto* item = self.Get();
        if (!item) return;
        item->taking_ = false;
        auto* list = AchievementDatas::Instance();
        item->ParseData(list ? list->GetAchievementData(item->id) : nullptr);
        if (item->callbackTake) item->callbackTake(item->id);
    };
    Node* cupNode = cup ? cup->GetNode() : nullptr;
    if (!cupNode) {
        finish();
        return;
    }
    DoKill(cupNode);
    // The level is copied now so the tween's callback need not touch the record later.
    int nextLevel = taken->level;
    DoScale(cupNode, 0.f, kTakeSeconds)
        .SetEase(EaseType::InBack)
        .OnComplete([self, cupNode, nextLevel, finish] {
            auto* item = self.Get();
            if (!item) return;
            // The picture changes while the cup is scaled to zero, so the swap is not seen, and
            // only then does it grow back.
            if (item->cup) item->cup->picture = item->CupSprite(nextLevel);
            DoScale(cupNode, 1.f, kTakeSeconds).SetEase(EaseType::OutBack).OnComplete(finish);
        });
}

}  // namespace pantrova
