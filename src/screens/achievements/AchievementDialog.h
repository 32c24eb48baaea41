#pragma once
#include <utility>
#include <vector>

#include "flow/BaseDialog.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class AchievementItem;
class GridLayout;
class ScrollView;

// The achievement list: one item per configured achievement in content order, in a scrolled
// column. It opens scrolled to the first achievement whose reward can be taken, and after a
// take it scrolls on to the next one.
class AchievementDialog : public BaseDialog, public Bindable {
public:
    static constexpr const char* kPath = "GUI/Dialogs/Achievement/AchievementDialog";
    static constexpr float kScrollDelay = 0.1f;
    static constexpr float kScrollSeconds = 0.2f;

    Node* achieItem = nullptr;
    Node* rectContent = nullptr;
    GridLayout* grid = nullptr;
    ScrollView* scroll = nullptr;
    // Id to item, in content order.
    std::vector<std::pair<int, AchievementItem*>> dicItems;

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;

    // Scrolls to the first complete achievement (animated), else to the top at once.
    void GotoComplete();
    // Scrolls so that item `index` sits in the middle of the view, as far as the list allows.
    void GotoIndex(int index, bool animated);
    AchievementItem* ItemOf(int id) const;

protected:
    void Awake() override;

private:
    void BuildOrRefresh();
    float ContentYFor(int index) const;
};

}  // namespace pantrova
