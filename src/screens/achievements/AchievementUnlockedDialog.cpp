/*
 * Turns a list of achievement records into notices shown one at a time. OnShow fills a queue of
 * configs, ShowNext clones the template for the next entry and slides it in, and a tap on its
 * close button travels through onClose to CloseCurrent, which slides it out and then shows the
 * next or closes the dialog. next_ is the index of the first entry not yet shown, and closing_ is
 * set while a notice slides out.
 */
#include "screens/achievements/AchievementUnlockedDialog.h"

#include "config/AchievementConfigs.h"
#include "data/AchievementDatas.h"
#include "data/GameDataManager.h"
#include "platform/prefab/Prefab.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"

namespace pantrova {

void OneAchievementUnlockedItem::Bind(PrefabBinder& b) {
    b.Field("txtTitle", txtTitle, false);
    b.Operation("OnClickClose", [this] { OnClickClose(); });
}

void OneAchievementUnlockedItem::OnClickClose() {
    DialogCommon::PlayClick();
    if (onClose) onClose();
}

void AchievementUnlockedDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("oneUnlockedItem", oneUnlockedItem);
    b.Field("tranSpawn", tranSpawn);
    b.Field("tranEnd", tranEnd);
}

void AchievementUnlockedDialog::Awake() {
    BaseDialog::Awake();
    // The template only serves as the source of clones, so it stays hidden and ShowNext has to
    // switch each copy on.
    if (oneUnlockedItem) oneUnlockedItem->SetActive(false);
}

void AchievementUnlockedDialog::OnShow(std::any newData, std::function<void()> callback) {
    BaseDialog::OnShow(std::move(newData), std::move(callback));
    queue_.clear();
    next_ = 0;
    closing_ = false;
    auto configs = GameDataManager::Instance().Content().Achievements();
    auto* records = AchievementDatas::Instance();
    if (auto* list = std::any_cast<std::vector<AchievementData*>>(&data); list && records) {
        for (AchievementData* record : *list) {
            if (!record) continue;
            int id = record->id;
            // This runs before the config lookup, so a record without a config is still reported
            // although it gets no notice.
            records->ShowAchievementUnlocked(id);
            if (const AchievementConfig* config = configs ? configs->GetConfig(id) : nullptr)
                queue_.push_back(config);
        }
    }
    // The records were read: the list may point into a save that changes later.
    data.reset();
    // With no notice there would be nothing to tap, so an empty list or data of another type
    // closes the dialog at once.
    if (queue_.empty()) {
        OnCloseDialog();
        return;
    }
    ShowNext();
}

void AchievementUnlockedDialog::ShowNext() {
    if (!oneUnlockedItem || !tranSpawn || !tranEnd || next_ >= queue_.size()) return;
    // The index moves on as the notice is taken: with three queued, Remaining() gives 2 while the
    // first is on show.
    const AchievementConfig* config = queue_[next_++];
    std::unique_ptr<Node> copy = oneUnlockedItem->Clone();
    JsonErrors errors;
    Prefab::Rebind(*copy, errors);
    copy->SetName("Notice" + std::to_string(config->id));
    copy->SetActive(true);
    Node* n = oneUnlockedItem->Parent()->AddChild(std::move(copy));
    n->localPosition = tranSpawn->localPosition;
    current_ = n->GetComponent<OneAchievementUnlockedItem>();
    if (!current_) return;
    if (current_->txtTitle) current_->txtTitle->text = DialogCommon::Text(config->title);
    // The callback holds a reference that can be checked, so a tap arriving after the dialog has
    // gone does nothing.
    ObjectRef<AchievementUnlockedDialog> self(this);
    current_->onClose = [self] {
        if (auto* d = self.Get()) d->CloseCurrent();
    };
    DoMove(n, tranEnd->localPosition, kSlideSeconds).SetEase(EaseType::OutBack);
    DialogCommon::PlaySound("Sounds/UI/Dialogs/Achievement/snd_Target");
}

void AchievementUnlockedDialog::CloseCurrent() {
    if (!current_ || closing_) return;
    closing_ = true;
    Node* n = current_->GetNode();
    // Cleared before the slide, so Current() is already null while the old notice is leaving and a
    // second tap ends at the guard above.
    current_ = nullptr;
    ObjectRef<AchievementUnlockedDialog> self(this);
    // A notice closed within its first 0.4 seconds is still sliding in; that move must end, or
    // both would set the same position.
    DoKill(n);
    DoMove(n, tranSpawn->localPosition, kSlideSeconds).SetEase(EaseType::InBack).OnComplete([self, n] {
        n->Destroy();
        auto* d = self.Get();
        if (!d) return;
        d->closing_ = false;
        if (d->next_ >= d->queue_.size())
            d->OnCloseDialog();
        else
            d->ShowNext();
    });
}

void AchievementUnlockedDialog::OnCompleteHide() {
    BaseDialog::OnCompleteHide();
    // A notice still on screen would show again at the next opening.
    if (current_) current_->node().Destroy();
    current_ = nullptr;
}

}  // namespace pantrova
