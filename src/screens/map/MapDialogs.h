#pragma once
#include <functional>
#include <map>
#include <vector>

#include "config/BoosterCommodity.h"
#include "config/GlobalsConfigs.h"
#include "config/RoundMapConfigs.h"
#include "flow/BaseDialog.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class IBooster;
class Text;

// What the chest dialog is shown with: the reward, and the step it pays for. `onOk` runs
// when the chest is closed; the reward is credited only when it reports success.
struct ChestRewardData {
    BoosterCommodity reward;
    std::function<bool()> onOk;
};

// The door of the next round: the keys held against the keys it needs, the chest it holds,
// and either "Find keys" (scroll to a level to play) or "Open" (the chest, then the round).
class UnlockMapDialog : public BaseDialog, public Bindable {
public:
    Text* txtValue = nullptr;
    Text* txtButton = nullptr;
    IBooster* rewardBooster = nullptr;
    Node* tranBuble = nullptr;
    // The chest's gift icon, hidden when the chest is empty.
    Node* gift = nullptr;
    bool onBubble = false;
    const RoundMapConfig* roundIslandConfig = nullptr;
    int64_t haveKey = 0;
    int countKeyUnlock = 0;
    BoosterCommodity chestReward;
    std::function<void()> callbackOpen;

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;
    void OnClickButton();
    // Opens the round once the chest closes; false when the keys could not be spent.
    bool UnlockGiftMap();
    void OnClickGift();
    void OnClickOffBubble();

private:
    bool HasNextRound() const;
};

// A chest opening: shows its reward, and on close runs the step it pays for, then credits it.
class ChestRewardDialog : public BaseDialog, public Bindable {
public:
    IBooster* booster = nullptr;
    std::function<bool()> callbackOk;

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;
    void OnCloseDialog() override;

private:
    BoosterCommodity reward_;
    bool pending_ = false;
};

// The reward of a restaurant whose keys have all been won: the keys won against the keys
// its rounds need, the chest and the restaurant's gifts. It pays once; the save records it.
class UnlockMapIsLandDialog : public BaseDialog, public Bindable {
public:
    Node* boosters = nullptr;
    std::map<BoosterType, IBooster*> dicBoosters;
    int64_t keyReceived = 0;
    int keyTotal = 0;
    Text* txtKey = nullptr;
    Node* tranFind = nullptr;
    Node* tranOpen = nullptr;
    Node* tranTaken = nullptr;
    int idMap = 0;
    const MapRewardConfig* rewardConfig = nullptr;
    BoosterCommodity chestReward;
    std::string rewardPrefab = "GUI/Boosters/IBooster";

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;
    void OnClickButton();
    void Refresh();
    // Records the reward as taken and credits the gifts; false when it was taken before.
    static bool TakeReward(int map);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    int token_ = 0;
    bool subscribed_ = false;
    bool clicked_ = false;
};

// The restaurant the player has just earned the way to, with the gifts that came with it.
class NewRestaurantDialog : public BaseDialog, public Bindable {
public:
    Node* boosters = nullptr;
    std::map<BoosterType, IBooster*> dicBoosters;
    Text* txtName = nullptr;
    Text* txtDesc = nullptr;
    const MapRewardConfig* rewardConfig = nullptr;
    std::string rewardPrefab = "GUI/Boosters/IBooster";

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;
    // The gifts, paid when they were taken, fly into the top bar.
    void OnCloseDialog() override;

private:
    bool shown_ = false;
};

// One world of the chooser: its name and the stars won in its restaurants against all it has.
class ChooseTheWorldItem : public Behaviour, public Bindable {
public:
    Text* txtStar = nullptr;
    Text* txtName = nullptr;
    int isLand = 0;
    std::vector<int> maps;

    void Bind(PrefabBinder& b) override;
    void Set(int island, std::vector<int> worldMaps);
    // Every star the content's levels of these maps can give: three a level.
    int TotalStars() const;
    void OnClick();
};

// The worlds (islands) of the content; a tap scrolls the map to that world.
class ChooseTheWorldDialog : public BaseDialog, public Bindable {
public:
    Node* items = nullptr;
    std::string itemPrefab = "GUI/Map/ChooseTheWorldItem";

    void Bind(PrefabBinder& b) override;
    void OnShow(std::any data, std::function<void()> callback) override;
    void Choose(int island);

private:
    std::vector<ChooseTheWorldItem*> made_;
};

// Shows `rewards` in IBooster views made under `parent` from `prefab`, one a reward; a free-
// energy period is shown in minutes.
void ShowRewards(Node* parent, const std::string& prefab, const std::vector<BoosterCommodity>& rewards,
                 std::map<BoosterType, IBooster*>& views);

}  // namespace pantrova
