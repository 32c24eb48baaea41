/*
 * Fills a scrolled column with one cloned item per configured achievement and scrolls it to a
 * reward that can be taken. The first showing that finds content builds the items; later ones
 * refresh them from the records. Every showing then picks a target through GotoComplete, and an
 * item calls the same method once its take has finished, so the list moves on without being
 * rebuilt.
 */
#include "screens/achievements/AchievementDialog.h"

#include "config/AchievementConfigs.h"
#include "data/AchievementDatas.h"
#include "data/GameDataManager.h"
#include "platform/prefab/Prefab.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/GridLayout.h"
#include "platform/widgets/ScrollView.h"
#include "screens/achievements/AchievementItem.h"
#include "screens/dialogs/DialogCommon.h"

namespace pantrova {

void AchievementDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("achieItem", achieItem);
    b.Field("rectContent", rectContent);
    b.Field("grid", grid, false);
    b.Field("scroll", scroll, false);
}

void AchievementDialog::Awake() {
    BaseDialog::Awake();
    // achieItem is only the template for the clones, so it is hidden here.
    if (achieItem) achieItem->SetActive(false);
}

void AchievementDialog::OnShow(std::any newData, std::function<void()> callback) {
    BaseDialog::OnShow(std::move(newData), std::move(callback));
    BuildOrRefresh();
    GotoComplete();
}

void AchievementDialog::BuildOrRefresh() {
    auto* records = AchievementDatas::Instance();
    if (!records || !achieItem || !rectContent) return;
    if (dicItems.empty()) {
        auto configs = GameDataManager::Instance().Content().Achievements();
        if (!configs) return;
        // The item callbacks hold an ObjectRef, so one that fires after the dialog is gone does
        // nothing.
        ObjectRef<AchievementDialog> self(this);
        for (const AchievementConfig& config : configs->configs) {
            std::unique_ptr<Node> copy = achieItem->Clone();
            JsonErrors errors;
            Prefab::Rebind(*copy, errors);
            copy->SetName("Achievement" + std::to_string(config.id));
            // The clone comes from a hidden template, so it has to be switched on.
            copy->SetActive(true);
            Node* n = rectContent->AddChild(std::move(copy));
            auto* item = n->GetComponent<AchievementItem>();
            if (!item) continue;
            item->callbackTake = [self](int) {
                if (auto* d = self.Get()) d->GotoComplete();
            };
            dicItems.emplace_back(config.id, item);
        }
        if (grid) {
            // The height must be set before scrolling, because ClampPosition works from the
            // content's edges. Ten items with cells of 100, spacing 10 and padding 20 give 40 +
            // 1100 = 1140.
            rectContent->size.y = grid->padding.y * 2.f +
                                  static_cast<float>(dicItems.size()) * (grid->cellSize.y + grid->spacing.y);
            grid->Layout();
        }
    }
    for (auto& [id, item] : dicItems) {
        AchievementData* record = records->GetAchievementData(id);
        if (record)
            item->ParseData(record);
        else
            item->node().SetActive(false);  // no record: the achievement cannot count
    }
}

AchievementItem* AchievementDialog::ItemOf(int id) const {
    for (auto& [itemId, item] : dicItems)
        if (itemId == id) return item;
    return nullptr;
}

void AchievementDialog::GotoComplete() {
    auto* records = AchievementDatas::Instance();
    int id = -1;
    // The first one that can be taken, in list order (a finished one never can).
    if (records)
        for (auto& [itemId, item] : dicItems) {
            AchievementData* record = records->GetAchievementData(itemId);
            if (record && record->isComplete && record->level < record->countLevel) {
                id = itemId;
                break;
            }
        }
    if (id < 0) {
        GotoIndex(0, false);
        return;
    }
    for (size_t i = 0; i < dicItems.size(); ++i)
        if (dicItems[i].first == id) GotoIndex(static_cast<int>(i), true);
}

float AchievementDialog::ContentYFor(int index) const {
    if (!grid || !scroll) return 0.f;
    float step = grid->cellSize.y + grid->spacing.y;
    // Item 3 with cells of 100, spacing 10 and padding 20 has its middle at 20 + 330 + 50 = 400;
    // in a view 600 high the content goes to 300 - 400 = -100.
    float itemMiddle = grid->padding.y + step * static_cast<float>(index) + grid->cellSize.y * 0.5f;
    float view = scroll->node().size.y;
    return view * 0.5f - itemMiddle;
}

void AchievementDialog::GotoIndex(int index, bool animated) {
    if (!rectContent || !scroll) return;
    if (grid) grid->Layout();
    Vec2 target = scroll->ClampPosition({rectContent->localPosition.x, ContentYFor(index)});
    // An earlier move or a flick still running would pull the content away from the new target, so
    // both end first.
    DoKill(rectContent);
    scroll->StopMovement();
    if (!animated) {
        scroll->SetContentPosition(target);
        return;
    }
    DoMoveY(rectContent, target.y, kScrollSeconds).SetDelay(kScrollDelay).SetEase(EaseType::OutSine);
}

}  // namespace pantrova
