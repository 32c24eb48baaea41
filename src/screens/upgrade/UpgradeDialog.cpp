/*
 * Builds the grid of upgrade cards for one island and map and keeps one of them marked as
 * recommended. OnShow passes the pair it was opened with to ParseData, which drops the old cards,
 * joins each configured line with the player's progress, creates the cards and centres the grid.
 * Each card gets a callback to NextRecommend, so a purchase moves the mark without rebuilding the
 * grid. dicItems holds the live cards and is what layout, lookup and cleanup work from.
 */
#include "screens/upgrade/UpgradeDialog.h"

#include <algorithm>

#include "flow/GameManager.h"
#include "flow/SceneName.h"
#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "platform/prefab/Prefab.h"
#include "platform/widgets/GridLayout.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/home/TopMenuUI.h"
#include "screens/upgrade/UpgradeItem.h"
#include "screens/upgrade/UpgradeRules.h"
#include "services/sound/SoundManager.h"

namespace pantrova {

void UpgradeDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("gridLayout", gridLayout, false);
    b.Field("tranItems", tranItems, false);
    b.Field("emptyNotice", emptyNotice, false);
    b.Field("wallet", wallet, false);
    b.Value("itemPrefab", itemPrefab);
}

void UpgradeDialog::OnShow(std::any newData, std::function<void()> callback) {
    BaseDialog::OnShow(newData, std::move(callback));
    if (auto* sound = SoundManager::Instance()) sound->PlayMusic(kMusic);
    // Where the home screen's top bar shows the balances, the panel does not repeat them.
    if (wallet) wallet->SetActive(!TopMenuUI::HasInstance());
    // The pointer form of any_cast gives null on an empty or different payload instead of
    // throwing, so the payload must be exactly a pair of ints to show cards.
    if (auto* where = std::any_cast<std::pair<int, int>>(&data)) {
        ParseData(where->first, where->second);
    } else {
        ParseData(-1, -1);
    }
}

void UpgradeDialog::OnHide() {
    BaseDialog::OnHide();
    if (auto* sound = SoundManager::Instance()) {
        sound->StopMusic(kMusic);
        // Back to the music of the scene below: the kitchen's when opened from a level's dialog.
        auto* gm = GameManager::Instance();
        bool inKitchen = gm && gm->GetCurrentScene() == SceneName::GAME;
        sound->PlayMusic(inKitchen ? kKitchenMusic : kHomeMusic);
    }
}

void UpgradeDialog::ClearItems() {
    // Hidden at once, so the grid never lays out a card that is going.
    for (auto& [id, card] : dicItems) {
        card->node().SetActive(false);
        card->node().Destroy();
    }
    dicItems.clear();
    recommended_ = -1;
}

UpgradeItem* UpgradeDialog::Item(int lineId) const {
    for (auto& [id, card] : dicItems)
        if (id == lineId) return card;
    return nullptr;
}

void UpgradeDialog::ParseData(int island, int map) {
    islandid = island;
    mapid = map;
    ClearItems();
    auto* progress = UpgradeDatas::Instance();
    const UpgradeData* mapData = progress ? progress->GetMapData(island, map) : nullptr;
    // A map of 0 or less has no configs, so the lines stay empty and no card is made.
    configs = map > 0 ? MapConfigs::GetMapConfig(island, map) : nullptr;
    UpgradeLineMap lines;
    if (configs) lines = configs->upgrades.GetUpgradeConfigById();
    // The shape is taken while the lines are whole; the loop below moves them out one by one.
    UpgradeRules::GridShape shape = UpgradeRules::GridFor(mapData, lines);
    if (gridLayout) {
        gridLayout->columns = shape.columns;
        gridLayout->spacing = {shape.spacingX, shape.spacingY};
    }
    if (configs && mapData && tranItems) {
        auto prefab = LoaderUtility::Instance().GetAsset<Prefab>(itemPrefab);
        if (!prefab) {
            Log::Error("UpgradeDialog: no card template " + itemPrefab);
            if (emptyNotice) emptyNotice->SetActive(true);
            return;
        }
        for (UpgradeLine& line : lines.lines) {
            Node* made = prefab->Instantiate(tranItems);
            UpgradeItem* card = made ? made->GetComponent<UpgradeItem>() : nullptr;
            if (!card) {
                Log::Error(itemPrefab + " has no UpgradeItem on its root");
                if (made) made->Destroy();
                return;
            }
            // Without a progress entry this stays empty, and the card shows itself locked.
            std::optional<UpgradeFoodData> entry;
            if (const UpgradeFoodData* e = mapData->GetFoodData(line.id)) entry = *e;
            // The id is read before the line is moved into the card.
            int id = line.id;
            card->ParseData(island, map, entry, std::move(line), configs, [this] { NextRecommend(); });
            // A later card of the same line replaces the earlier one.
            for (auto it = dicItems.begin(); it != dicItems.end(); ++it)
                if (it->first == id) {
                    it->second->node().SetActive(false);
                    it->second->node().Destroy();
                    dicItems.erase(it);
                    // The erase invalidates the iterator, so the search must stop here.
                    break;
                }
            dicItems.emplace_back(id, card);
        }
    }
    if (gridLayout) {
        // The rows sit in the middle of the panel rather than under its title with a gap below.
        int count = static_cast<int>(dicItems.size());
        // Rounds up to whole rows: 7 cards in 3 columns give (7 + 2) / 3 = 3. With cells 100 high
        // and a spacing of 10 that is 320, so a grid 500 high gets a top padding of 90; a grid too
        // short for its rows falls back to kGridTopPadding.
        int rows = (count + gridLayout->columns - 1) / std::max(1, gridLayout->columns);
        float height = rows * gridLayout->cellSize.y + std::max(0, rows - 1) * gridLayout->spacing.y;
        gridLayout->padding.y = std::max(kGridTopPadding, (gridLayout->node().size.y - height) / 2.f);
        gridLayout->Layout();
    }
    if (emptyNotice) emptyNotice->SetActive(dicItems.empty());
    NextRecommend();
}

void UpgradeDialog::NextRecommend() {
    recommended_ = -1;
    for (auto& [id, card] : dicItems) card->ShowRecommend(false);
    auto* progress = UpgradeDatas::Instance();
    const UpgradeData* mapData = progress ? progress->GetMapData(islandid, mapid) : nullptr;
    if (!configs || !mapData) return;
    // The recommended id may have no card here; Item then returns null and recommended_ stays -1.
    int id = UpgradeRules::GetIdRecommend(configs->upgrades.GetUpgradeConfigById(), mapData);
    if (UpgradeItem* card = Item(id)) {
        card->ShowRecommend(true);
        recommended_ = id;
    }
}

}  // namespace pantrova
