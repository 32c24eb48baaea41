#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/BoosterType.h"
#include "config/LevelTypes.h"
#include "kitchen/KitchenCommon.h"
#include "kitchen/KitchenRule.h"
#include "kitchen/LevelCurrentData.h"
#include "platform/Event.h"
#include "platform/Singleton.h"
#include "platform/prefab/PrefabBinder.h"

namespace pantrova {

class KitchenTable;
class Placement;
class CustomerPlacement;
class FoodOrderItem;

enum class GameState { WAITING = 0, PLAYING = 1, PAUSING = 2, FINISHING = 3 };

using KitchenPauseEvent = Event<bool>;

// Runs one level in the game scene: builds the kitchen, advances the level's rule while
// playing, pauses and resumes, offers the second chances and settles the end of the level.
class KitchenManager : public Singleton<KitchenManager>, public Bindable {
public:
    static constexpr float kFinishWaitSeconds = 1.f;
    static constexpr float kMoreTimeSeconds = 30.f;

    // The scene's manager, or null; never creates one (a kitchen made on demand would start
    // loading a level nobody asked for).
    static KitchenManager* Current() { return HasInstance() ? Instance() : nullptr; }
    // The pause group of the kitchen's tweens: they hold still while the kitchen is paused.
    static const void* TweenGroup();

    Node* panelTable = nullptr;
    KitchenCommon* common = nullptr;

    void Bind(PrefabBinder& b) override;
    void Init() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

    bool isPlaying() const { return state_ == GameState::PLAYING; }
    GameState State() const { return state_; }
    GameState PrevState() const { return prevState_; }
    KitchenTable* Table() const { return table_; }
    KitchenCommon* Common() const { return common; }
    GameType gameType() const { return rule_ ? rule_->gameType() : GameType::CUSTOMER; }
    LevelPassType PassType() const;
    float TimeWaiting() const;
    // The relaxed kitchen of the accessibility settings: customers wait half as long again,
    // food burns half as fast; targets and rewards stay as they are.
    static constexpr float kRelaxedPatience = 1.5f;
    static constexpr float kRelaxedBurn = 2.f;
    // `factor` while the relaxed kitchen is on, else 1.
    static float RelaxedFactor(float factor);
    KitchenRule* Rule() const { return rule_.get(); }
    const LevelCurrentData* LevelData() const { return levelData_; }
    const std::vector<BoosterType>& UseBoosters() const { return useBoosters_; }
    bool IsShowAds() const { return isShowAds_; }
    KitchenPauseEvent& CallbackPauses() { return *callbackPauses_; }
    KitchenPauseEvent& CallbackEndGames() { return *callbackEndGames_; }

    Placement* GetPlacementById(int id) const;
    bool IsHasBooster(BoosterType booster) const;
    void AddUseBooster(BoosterType booster);
    void ServeFood(CustomerPlacement* placement, FoodOrderItem* orderItem);
    void ServeCustomer(CustomerPlacement* placement, bool isHappy, int64_t coin);
    int64_t RealCoin(int64_t coin) const;
    void LoseCustomer(CustomerPlacement* placement);
    void MoveOutOrderCustomer(CustomerPlacement* placement, int id);
    void AddMissionTarget(LevelPassType type, int64_t value);
    void AddMissionFail(LevelFailType type, int64_t value);

    void StartGame();
    void CompleteGame();
    void FinishGame();
    void AddMoreCustomer();
    void AddMoreTime();
    void MissionFail(LevelFailType failType);
    void ClickPauseGame();
    void PauseGame();
    void ResumeGame();
    void ContinueGame(const std::vector<BoosterType>* boosters);
    void LeaveGame();
    void FailLevel();
    void RemoveAllFoodBurn();
    void ContinueUseMoreBooster();

    // True while a finish wait has not yet settled (or been dropped).
    bool IsFinishWaitPending() const { return finishWaitPending_; }

private:
    Routine Loading();
    Routine FinishWait(uint64_t epoch);
    void SetState(GameState state);
    // A missed target stops play and offers `more` of it; taken, play goes on.
    void OfferMore(const char* path, std::function<void()> more);
    int64_t CoinCounter() const;

    GameState state_ = GameState::WAITING;
    GameState prevState_ = GameState::WAITING;
    std::vector<BoosterType> useBoosters_;
    std::unique_ptr<KitchenRule> rule_;
    std::unique_ptr<KitchenPauseEvent> callbackPauses_;
    std::unique_ptr<KitchenPauseEvent> callbackEndGames_;
    const LevelCurrentData* levelData_ = nullptr;
    KitchenTable* table_ = nullptr;
    bool isShowAds_ = false;
    // Counts ends of play: a finish wait armed in one is void once the level was settled or
    // a second chance taken.
    uint64_t playEpoch_ = 0;
    uint64_t finishWaitEpoch_ = 0;
    bool finishWaitPending_ = false;
    // Won or lost: nothing may pay, record or offer anything for this level any more.
    bool settled_ = false;
};

}  // namespace pantrova
