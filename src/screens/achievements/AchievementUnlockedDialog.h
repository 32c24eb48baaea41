#pragma once
#include <vector>

#include "flow/BaseDialog.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class Text;
struct AchievementConfig;

// One notice: the achievement's title and a close button.
class OneAchievementUnlockedItem : public Behaviour, public Bindable {
public:
    Text* txtTitle = nullptr;
    std::function<void()> onClose;

    void Bind(PrefabBinder& b) override;
    void OnClickClose();
};

// The notices of achievements finished since the last visit home, sliding in one by one; each
// is closed by the player, and the dialog closes after the last.
class AchievementUnlockedDialog : public BaseDialog, public Bindable {
public:
    static constexpr const char* kPath = "GUI/Dialogs/Achievement/AchievementUnlockedDialog";
    static constexpr float kSlideSeconds = 0.4f;

    Node* oneUnlockedItem = nullptr;
    Node* tranSpawn = nullptr;
    Node* tranEnd = nullptr;

    void Bind(PrefabBinder& b) override;
    // `data` is the list of records (std::vector<AchievementData*>) whose notice is pending.
    void OnShow(std::any data, std::function<void()> callback) override;
    void OnCompleteHide() override;

    // The notice on show, or null.
    OneAchievementUnlockedItem* Current() const { return current_; }
    size_t Remaining() const { return queue_.size() - next_; }
    void CloseCurrent();

protected:
    void Awake() override;

private:
    void ShowNext();
    std::vector<const AchievementConfig*> queue_;
    size_t next_ = 0;
    OneAchievementUnlockedItem* current_ = nullptr;
    bool closing_ = false;
};

}  // namespace pantrova
