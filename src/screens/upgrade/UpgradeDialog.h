#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/MapConfigs.h"
#include "data/UpgradeDatas.h"
#include "flow/BaseDialog.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class GridLayout;
class UpgradeItem;

// The upgrade screen of one restaurant: one card per upgrade line, one of them recommended.
// Shown with a std::pair<int, int> (island, map); without one it shows no cards.
class UpgradeDialog : public BaseDialog, public Bindable {
public:
    static constexpr const char* kPath = "GUI/Dialogs/Upgrade/UpgradeDialog";
    static constexpr const char* kMusic = "Sounds/UI/Dialogs/Upgrade/bgm_upgrade";
    static constexpr const char* kHomeMusic = "Sounds/UI/Home/bg";
    static constexpr const char* kKitchenMusic = "Sounds/UI/Home/bggame";
    static constexpr float kGridTopPadding = 10.f;

    GridLayout* gridLayout = nullptr;
    Node* tranItems = nullptr;
    Node* emptyNotice = nullptr;  // shown while the grid has no cards
    Node* wallet = nullptr;       // the balances, shown where no top bar shows them
    std::string itemPrefab = "GUI/Dialogs/Upgrade/UpgradeItem";
    // Line id to card, in line order.
    std::vector<std::pair<int, UpgradeItem*>> dicItems;
    std::shared_ptr<const MapConfigs> configs;
    int islandid = -1;
    int mapid = -1;

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;
    void OnHide() override;

    void ParseData(int island, int map);
    void NextRecommend();
    UpgradeItem* Item(int lineId) const;
    // The recommended card's line; -1 when none is marked.
    int RecommendedId() const { return recommended_; }

private:
    void ClearItems();
    int recommended_ = -1;
};

}  // namespace pantrova
