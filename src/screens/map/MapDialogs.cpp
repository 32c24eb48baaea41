/*
 * Runs the dialogs that open the next round, pay out a restaurant and choose a world. The two
 * unlock dialogs read the save and the round table when shown; their button either sends the
 * player to a level or opens the chest dialog with a step to run when the chest closes. That step
 * changes the save first, and the chest credits its own reward after the step returns true. A
 * restaurant's gifts are credited in TakeReward, while NewRestaurantDialog displays them and sends
 * icons to the top bar. The map is reached through MapViews::Current(), which is tested for null
 * at each use.
 */
#include "screens/map/MapDialogs.h"

#include <algorithm>

#include "data/LevelDatas.h"
#include "data/UserDatas.h"
#include "data/UserEnergyFreeTime.h"
#include "data/UserProfile.h"
#include "kitchen/boosters/IBooster.h"
#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "platform/prefab/Prefab.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Text.h"
#include "screens/dialogs/DialogCommon.h"
#include "screens/home/TopMenuUI.h"
#include "screens/map/MapPaths.h"
#include "screens/map/MapViews.h"

namespace pantrova {
namespace {
// Icons a restaurant's gift sends into the top bar, whatever its amount.
constexpr int kFlyingIcons = 5;

void FindLevel() {
    if (auto* map = MapViews::Current()) map->OpenCurrentLevel();
}

// The map's own record decides first, then the first round played on that map. With neither, the
// answer is island 1, so the caller still has an id to look up.
int IslandOfMap(int map) {
    if (auto islands = MapGlobalConfigs::Instance())
        if (auto* look = islands->GetIsland(map)) return look->islandId;
    if (auto table = RoundMapConfigs::Instance())
        for (auto& round : table->rounds)
            if (round.mapId == map) return round.islandId;
    return 1;
}

// The gifts of restaurant `map`; the global record stays cached, so the pointer holds.
const MapRewardConfig* RewardOf(int map) {
    auto globals = GlobalsConfigs::Instance();
    return globals ? globals->maprewards.GetRewardConfig(IslandOfMap(map), map) : nullptr;
}

// The restaurant whose rounds come after `map`'s, or 0 for the last one.
int NextMap(int map) {
    auto table = RoundMapConfigs::Instance();
    if (!table) return 0;
    // With rounds on maps 1, 1, 2, 3, map 1 gives 2 and map 3 gives 0. A map the table does not
    // hold gives 0 too, since `seen` never turns true.
    bool seen = false;
    for (auto& round : table->rounds) {
        if (round.mapId == map)
            seen = true;
        else if (seen)
            return round.mapId;
    }
    return 0;
}
}  // namespace

void ShowRewards(Node* parent, const std::string& prefab, const std::vector<BoosterCommodity>& rewards,
                 std::map<BoosterType, IBooster*>& views) {
    // The old pointers are dropped before their nodes are detached, and also ahead of the early
    // returns, so the caller keeps no view from a former showing.
    views.clear();
    if (!parent) return;
    while (parent->ChildCount()) parent->DetachChild(parent->Child(parent->ChildCount() - 1));
    auto piece = LoaderUtility::Instance().GetAsset<Prefab>(prefab);
    if (!piece) return;
    for (auto& reward : rewards) {
        Node* n = piece->Instantiate(parent);
        auto* view = n ? n->GetComponent<IBooster>() : nullptr;
        if (!view) continue;
        // A copy, so that the division below touches the display alone: the amount credited
        // elsewhere stays in seconds. 1800 s is shown as 30, and 90 s as 1, because the division
        // drops the rest.
        BoosterCommodity shown = reward;
        // Free energy is stored in seconds and shown in minutes.
        if (shown.type == BoosterType::FLASH) shown.value /= 60;
        view->ParseBooster(shown);
        // Keyed by the reward's type: two rewards of one type both get a view on screen, but the
        // later one is kept here.
        views[reward.type] = view;
    }
}

// ---------------------------------------------------------------------------- UnlockMapDialog

void UnlockMapDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("txtValue", txtValue);
    b.Field("txtButton", txtButton);
    b.Field("rewardBooster", rewardBooster);
    b.Field("tranBuble", tranBuble, false);
    b.Field("gift", gift, false);
    b.Operation("OnClickButton", [this] { OnClickButton(); });
    b.Operation("OnClickGift", [this] { OnClickGift(); });
    b.Operation("OnClickOffBubble", [this] { OnClickOffBubble(); });
}

// Answers for the round that OnShow stored, so the text, the chest and the button of one showing
// all go by the same round. Without a round or a table it is false.
bool UnlockMapDialog::HasNextRound() const {
    auto table = RoundMapConfigs::Instance();
    return roundIslandConfig && table && table->GetNextRound(roundIslandConfig->id);
}

void UnlockMapDialog::OnShow(std::any newData, std::function<void()> callback) {
    // The open callback runs when the round opens, not when the dialog has appeared.
    BaseDialog::OnShow(std::move(newData), {});
    callbackOpen = std::move(callback);
    auto* progress = LevelDatas::Instance();
    roundIslandConfig = progress ? progress->GetRound() : nullptr;
    auto* wallet = UserDatas::Instance();
    // Read once per showing: OnClickButton decides by the same number the player sees. The keys
    // themselves are spent later, in MapViews::UnlockRound, which can still refuse.
    haveKey = wallet ? wallet->Balance(BoosterType::KEY) : 0;
    countKeyUnlock = roundIslandConfig ? roundIslandConfig->unlockFragmentCount : 0;
    chestReward = MapViews::ChestReward();
    bool next = HasNextRound();
    // In the last round there is no door: nothing to open, no chest. An empty chest is not
    // shown either.
    bool chest = next && chestReward.value > 0;
    if (rewardBooster) {
        rewardBooster->GetNode()->SetActive(chest);
        if (chest) rewardBooster->ParseBooster(chestReward);
    }
    if (gift) gift->SetActive(chest);
    if (txtValue) txtValue->text = std::to_string(haveKey) + "/" + std::to_string(countKeyUnlock);
    // With 3 of 5 keys the button says find, with 5 or more it says open. In the last round it
    // says find however many keys are held.
    bool canOpen = next && haveKey >= countKeyUnlock;
    if (txtButton)
        txtButton->text = DialogCommon::Text(canOpen ? "UI_frag_round_tip_open" : "UI_frag_round_tip_find");
    // Without a chest to tap, the bubble telling what the keys are for stays open.
    onBubble = !chest;
    if (tranBuble) tranBuble->localScale = chest ? Vec2{0.f, 0.f} : Vec2{1.f, 1.f};
}

void UnlockMapDialog::OnClickButton() {
    // Worked out before the dialog closes, so the choice below does not depend on what closing
    // does to its state.
    bool canOpen = HasNextRound() && haveKey >= countKeyUnlock;
    OnCloseDialog();
    DialogCommon::PlayClick();
    if (!canOpen) {
        FindLevel();
        return;
    }
    // Nothing in the chest: the round opens without it.
    if (chestReward.value <= 0) {
        UnlockGiftMap();
        return;
    }
    // The step runs when the chest closes, after this dialog has been closed. It holds an
    // ObjectRef rather than `this`; if the dialog is gone by then it reports false, and the chest
    // pays nothing.
    ObjectRef<UnlockMapDialog> self(this);
    DialogCommon::OpenDialog(MapPaths::kChestReward, ChestRewardData{chestReward, [self] {
                                                                         auto* dialog = self.Get();
                                                                         return dialog &&
                                                                                dialog->UnlockGiftMap();
                                                                     }});
}

bool UnlockMapDialog::UnlockGiftMap() {
    Log::Debug("Unlock gift map");
    auto* map = MapViews::Current();
    bool opened = map && map->UnlockRound();
    // Told only after the map has really opened the round, so a refused spend leaves the opener's
    // callback uncalled.
    if (opened && callbackOpen) callbackOpen();
    return opened;
}

void UnlockMapDialog::OnClickGift() {
    if (!tranBuble) return;
    onBubble = !onBubble;
    // Ends a scaling still under way from the last tap; otherwise two tweens would pull the bubble
    // towards different sizes.
    DoKill(tranBuble);
    DoScale(tranBuble, onBubble ? 1.f : 0.f, 0.2f);
}

void UnlockMapDialog::OnClickOffBubble() {
    if (!tranBuble) return;
    onBubble = false;
    DoKill(tranBuble);
    DoScale(tranBuble, 0.f, 0.2f);
}

// -------------------------------------------------------------------------- ChestRewardDialog

void ChestRewardDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("booster", booster);
}

void ChestRewardDialog::OnShow(std::any newData, std::function<void()> callback) {
    // Cleared first, so a step or reward from a former showing cannot leak into this one. The data
    // may be a ChestRewardData or a bare BoosterCommodity; a bare one has no step, so its reward
    // depends on no condition. Both are copied out before `newData` is moved into the base class.
    reward_ = {};
    callbackOk = {};
    if (auto* chest = std::any_cast<ChestRewardData>(&newData)) {
        reward_ = chest->reward;
        callbackOk = chest->onOk;
    } else if (auto* plain = std::any_cast<BoosterCommodity>(&newData)) {
        reward_ = *plain;
    }
    BaseDialog::OnShow(std::move(newData), std::move(callback));
    pending_ = true;
    if (booster) booster->ParseBooster(reward_);
}

// Pays at most once per showing: the first close clears `pending_`, and a further call ends after
// the base class. The step is moved to a local and the member emptied before it runs, so nothing
// the step sets off can run it a second time.
void ChestRewardDialog::OnCloseDialog() {
    BaseDialog::OnCloseDialog();
    if (!pending_) return;
    pending_ = false;
    auto ok = std::move(callbackOk);
    callbackOk = {};
    // The chest pays only for a step that went through (keys really spent).
    if (ok && !ok()) return;
    // An empty reward is neither credited nor animated, yet the step above has run by now, so the
    // round or the restaurant's gifts still go through.
    if (reward_.type == BoosterType::NONE || reward_.value <= 0) return;
    UserProfile::Instance().AddBooster(reward_);
    // One icon per unit up to the limit: a reward of 3 sends 3 icons if kMaxFlyingIcons allows it.
    // The minimum is taken in 64 bits before the cast, so a huge amount cannot overflow the int.
    TopMenuUI::CollectReward(reward_.type, booster ? booster->GetNode() : GetNode(),
                             static_cast<int>(std::min<int64_t>(reward_.value, TopMenuUI::kMaxFlyingIcons)));
}

// ---------------------------------------------------------------------- UnlockMapIsLandDialog

void UnlockMapIsLandDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("boosters", boosters);
    b.Field("txtKey", txtKey);
    b.Field("tranFind", tranFind);
    b.Field("tranOpen", tranOpen);
    b.Field("tranTaken", tranTaken);
    b.Value("rewardPrefab", rewardPrefab);
    b.Operation("OnClickButton", [this] { OnClickButton(); });
}

void UnlockMapIsLandDialog::OnShow(std::any newData, std::function<void()> callback) {
    // Without an int in the data the dialog keeps the restaurant of its last showing.
    if (auto* map = std::any_cast<int>(&newData)) idMap = *map;
    BaseDialog::OnShow(std::move(newData), std::move(callback));
    clicked_ = false;
    auto table = RoundMapConfigs::Instance();
    keyTotal = table ? table->TotalUnlockKey(idMap) : 0;
    chestReward = MapViews::ChestReward();
    rewardConfig = RewardOf(idMap);
    ShowRewards(boosters, rewardPrefab,
                rewardConfig ? rewardConfig->rewards : std::vector<BoosterCommodity>{}, dicBoosters);
    // Showing the dialog again while it is still subscribed keeps the first token, so no second
    // callback is added whose token would be lost.
    if (!subscribed_) {
        subscribed_ = true;
        token_ =
            UserProfile::Instance().AddCallbackBooster(BoosterType::KEY_RECEIVED, [this](const std::any& v) {
                keyReceived = IBooster::ReadValue(v);
                Refresh();
            });
    }
    // Draws at once with the count held so far; a later count redraws through the callback.
    Refresh();
}

// Shows one of the three states: with 4 of 6 keys the find part, with 6 of 6 the open part, and
// once the reward is recorded the taken part, whatever the count.
void UnlockMapIsLandDialog::Refresh() {
    if (txtKey) txtKey->text = std::to_string(keyReceived) + "/" + std::to_string(keyTotal);
    auto* progress = LevelDatas::Instance();
    bool taken = progress && progress->IsMapRewarded(idMap);
    if (tranTaken) tranTaken->SetActive(taken);
    if (tranOpen) tranOpen->SetActive(!taken && keyReceived >= keyTotal);
    if (tranFind) tranFind->SetActive(!taken && keyReceived < keyTotal);
}

bool UnlockMapIsLandDialog::TakeReward(int map) {
    auto* progress = LevelDatas::Instance();
    // Recorded before anything is paid: a second tap, or a restart, finds it taken.
    if (!progress || !progress->SetMapRewarded(map)) return false;
    const MapRewardConfig* config = RewardOf(map);
    // A restaurant without gifts still counts as a success: the record has been made, and the
    // caller goes on to the new restaurant.
    if (!config) return true;
    for (auto& reward : config->rewards) {
        if (reward.value <= 0) continue;
        // Free energy is a length of time, so it goes to the energy timer instead of being added
        // to a booster balance.
        if (reward.type == BoosterType::FLASH) {
            if (auto* energy = UserEnergyFreeTime::Instance())
                energy->SetFreeEnergy(static_cast<float>(reward.value));
        } else {
            UserProfile::Instance().AddBooster(reward);
        }
    }
    return true;
}

void UnlockMapIsLandDialog::OnClickButton() {
    // The flag stays set until the next OnShow, so a second tap while the dialog is closing does
    // nothing.
    if (clicked_) return;
    clicked_ = true;
    auto* progress = LevelDatas::Instance();
    bool taken = progress && progress->IsMapRewarded(idMap);
    bool enough = keyReceived >= keyTotal;
    OnCloseDialog();
    DialogCommon::PlayClick();
    if (taken) return;
    if (!enough) {
        FindLevel();
        return;
    }
    // The chest's step runs after this dialog has closed. It captures just the number and calls
    // the static TakeReward, so it needs no live dialog and no ObjectRef.
    int map = idMap;
    // Nothing in the chest: straight to the restaurant's gifts.
    if (chestReward.value <= 0) {
        if (TakeReward(map)) DialogCommon::OpenDialog(MapPaths::kNewRestaurant, map);
        return;
    }
    DialogCommon::OpenDialog(MapPaths::kChestReward, ChestRewardData{chestReward, [map] {
                                                                         if (!TakeReward(map)) return false;
                                                                         DialogCommon::OpenDialog(
                                                                             MapPaths::kNewRestaurant, map);
                                                                         return true;
                                                                     }});
}

void UnlockMapIsLandDialog::OnDisable() {
    Unsubscribe();
}

void UnlockMapIsLandDialog::OnDestroy() {
    Unsubscribe();
}

// Called from both OnDisable and OnDestroy; the flag turns the second call into nothing, and the
// next OnShow can subscribe anew. The removal matters because the callback holds a bare `this`,
// which must not be called once the dialog is destroyed.
void UnlockMapIsLandDialog::Unsubscribe() {
    if (!subscribed_) return;
    UserProfile::Instance().RemoveCallbackBooster(BoosterType::KEY_RECEIVED, token_);
    subscribed_ = false;
}

// ------------------------------------------------------------------------ NewRestaurantDialog

void NewRestaurantDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("boosters", boosters);
    b.Field("txtName", txtName);
    b.Field("txtDesc", txtDesc);
    b.Value("rewardPrefab", rewardPrefab);
}

void NewRestaurantDialog::OnShow(std::any newData, std::function<void()> callback) {
    int map = 0;
    if (auto* m = std::any_cast<int>(&newData)) map = *m;
    BaseDialog::OnShow(std::move(newData), std::move(callback));
    // The gifts are those of the restaurant just completed, while the name and description below
    // belong to the one that follows it.
    rewardConfig = RewardOf(map);
    ShowRewards(boosters, rewardPrefab,
                rewardConfig ? rewardConfig->rewards : std::vector<BoosterCommodity>{}, dicBoosters);
    // The restaurant these keys lead to; the last one celebrates itself.
    int shown = NextMap(map);
    if (shown == 0) shown = map;
    if (txtName) txtName->text = DialogCommon::Text("UI_restaurant_" + std::to_string(shown));
    if (txtDesc) txtDesc->text = DialogCommon::Text("UI_restaurant_" + std::to_string(shown) + "_desc");
    shown_ = true;
}

void NewRestaurantDialog::OnCloseDialog() {
    // The icons start from the gift views, so they are sent before the base class closes the
    // dialog. `shown_` lets them fly once per showing, even if closing is asked for twice.
    if (shown_) {
        shown_ = false;
        for (auto& [type, view] : dicBoosters)
            if (view) TopMenuUI::CollectReward(type, view->GetNode(), kFlyingIcons);
    }
    BaseDialog::OnCloseDialog();
}

// ------------------------------------------------------------------------------ World chooser

void ChooseTheWorldItem::Bind(PrefabBinder& b) {
    b.Field("txtStar", txtStar);
    b.Field("txtName", txtName);
    b.Operation("OnClick", [this] { OnClick(); });
}

// Counts the levels of each round played on one of `maps`: two such rounds of 10 levels give 20 *
// 3 = 60.
int ChooseTheWorldItem::TotalStars() const {
    auto table = RoundMapConfigs::Instance();
    if (!table) return 0;
    int levels = 0;
    for (auto& round : table->rounds)
        if (std::find(maps.begin(), maps.end(), round.mapId) != maps.end())
            levels += static_cast<int>(round.AllLevel().size());
    return levels * 3;
}

void ChooseTheWorldItem::Set(int island, std::vector<int> worldMaps) {
    isLand = island;
    maps = std::move(worldMaps);
    node().SetName("World" + std::to_string(island));
    // Levels are played and recorded as island 1 whichever island shows them, so the stars
    // are counted by restaurant.
    int stars = 0;
    if (auto* progress = LevelDatas::Instance())
        for (auto& won : progress->levels)
            if (std::find(maps.begin(), maps.end(), won.map) != maps.end()) stars += won.states;
    if (txtStar) txtStar->text = std::to_string(stars) + "/" + std::to_string(TotalStars());
    if (txtName) txtName->text = DialogCommon::Text("UI_island_" + std::to_string(island));
}

void ChooseTheWorldItem::OnClick() {
    if (auto* dialog = node().GetComponentInParent<ChooseTheWorldDialog>()) dialog->Choose(isLand);
}

void ChooseTheWorldDialog::Bind(PrefabBinder& b) {
    DialogCommon::BindBase(b, *this);
    b.Field("items", items);
    b.Value("itemPrefab", itemPrefab);
}

void ChooseTheWorldDialog::OnShow(std::any newData, std::function<void()> callback) {
    BaseDialog::OnShow(std::move(newData), std::move(callback));
    // The worlds in the order their rounds come, each with its restaurants.
    std::vector<std::pair<int, std::vector<int>>> worlds;
    // A list searched in order, not a sorted map, keeps the worlds as the table has them. Rounds
    // on maps 1, 1, 2 of island 1 and then map 3 of island 2 give island 1 with {1, 2} and island
    // 2 with {3}.
    if (auto table = RoundMapConfigs::Instance())
        for (auto& round : table->rounds) {
            auto it = std::find_if(worlds.begin(), worlds.end(),
                                   [&](auto& w) { return w.first == round.islandId; });
            if (it == worlds.end()) {
                worlds.push_back({round.islandId, {}});
                // push_back may move the storage, so the iterator is taken afresh.
                it = worlds.end() - 1;
            }
            if (std::find(it->second.begin(), it->second.end(), round.mapId) == it->second.end())
                it->second.push_back(round.mapId);
        }
    auto piece = LoaderUtility::Instance().GetAsset<Prefab>(itemPrefab);
    if (!items || !piece) return;
    // Items are reused between showings: just the missing ones are made, and those beyond the
    // number of worlds are hidden. Three items with two worlds leave the third inactive.
    while (made_.size() < worlds.size()) {
        Node* n = piece->Instantiate(items);
        auto* item = n ? n->GetComponent<ChooseTheWorldItem>() : nullptr;
        if (!item) return;
        made_.push_back(item);
    }
    for (size_t i = 0; i < made_.size(); ++i) {
        made_[i]->GetNode()->SetActive(i < worlds.size());
        if (i < worlds.size()) made_[i]->Set(worlds[i].first, worlds[i].second);
    }
}

void ChooseTheWorldDialog::Choose(int island) {
    OnCloseDialog();
    DialogCommon::PlayClick();
    if (auto* map = MapViews::Current()) map->ScrollToIsland(island);
}

}  // namespace pantrova
