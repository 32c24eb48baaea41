/*
 * Runs one level from loading its table to settling it as won or lost. Start launches Loading,
 * which works over several frames and ends in StartGame; that picks the rule, to which Update and
 * the serving calls pass their news. CompleteGame, the fail calls and the pause button then move
 * state_, which also decides whether the kitchen's tweens run. settled_ lets the level be settled
 * only once, and playEpoch_ rises when play is settled or continued, so a wait begun earlier can
 * tell that it is stale.
 */
#include "kitchen/KitchenManager.h"

#include "data/UserSettingData.h"

#include <algorithm>

#include "config/EnumNames.h"
#include "config/MapConfigs.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/ILevelTarget.h"
#include "kitchen/KitchenCombo.h"
#include "kitchen/KitchenLinks.h"
#include "kitchen/KitchenRuleTime.h"
#include "kitchen/KitchenTable.h"
#include "kitchen/stations/Placement.h"
#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "platform/prefab/Prefab.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/TweenManager.h"
#include "services/ads/InterstitialRule.h"
#include "services/bundle/AssetBundleHelper.h"

namespace pantrova {

void KitchenManager::Bind(PrefabBinder& b) {
    b.Field("panelTable", panelTable, false);
    b.Field("common", common, false);
}

void KitchenManager::Init() {
    // Pausing and ending play invoke these events without a null check, so Init has to run before
    // either.
    callbackPauses_ = std::make_unique<KitchenPauseEvent>();
    callbackEndGames_ = std::make_unique<KitchenPauseEvent>();
    useBoosters_.clear();
}

void KitchenManager::Start() {
    StartRoutine(Loading());
}

const void* KitchenManager::TweenGroup() {
    // Only the address matters, as a key shared by the kitchen's tweens; the value is not read.
    static const char group = 0;
    return &group;
}

void KitchenManager::SetState(GameState state) {
    // One earlier state is kept, and ResumeGame returns to it: PLAYING, then PAUSING, then PLAYING
    // again. FINISHING does not hold the tweens, so they go on moving under an end dialog.
    prevState_ = state_;
    state_ = state;
    if (TweenManager* tweens = CurrentTweens())
        tweens->PauseGroup(TweenGroup(), state_ == GameState::PAUSING);
}

void KitchenManager::OnDestroy() {
    // Asked before the base class tears down, after which Current() may no longer be this kitchen.
    // One that has already been replaced must not release the tweens of its successor.
    bool live = Current() == this;
    Singleton<KitchenManager>::OnDestroy();
    // The next kitchen starts in motion, whatever state this one was left in.
    if (TweenManager* tweens = CurrentTweens(); tweens && live) tweens->PauseGroup(TweenGroup(), false);
}

LevelPassType KitchenManager::PassType() const {
    return levelData_ && levelData_->level ? levelData_->level->levelPassType : LevelPassType::NONE;
}

float KitchenManager::TimeWaiting() const {
    float patience = levelData_ && levelData_->level
                         ? static_cast<float>(levelData_->level->overlappedDefaultPatience)
                         : 0.f;
    // Without a level the patience is 0, and the factor changes nothing.
    return patience * RelaxedFactor(kRelaxedPatience);
}

float KitchenManager::RelaxedFactor(float factor) {
    auto* setting = UserSettingData::Instance();
    // A factor of 1 leaves the caller's number as it is, so without settings the normal pace
    // applies.
    return setting && setting->relaxedKitchen ? factor : 1.f;
}

Routine KitchenManager::Loading() {
    auto& entry = KitchenLinks::Entry();
    auto& telemetry = KitchenLinks::Telemetry();
    co_await NextFrame();

    // The kitchen table of this restaurant, from the content bundle.
    std::shared_ptr<const Prefab> prefab;
    if (AssetBundleHelper::HasInstance())
        prefab = AssetBundleHelper::Instance()->KitchenTable<Prefab>(entry.MapId());
    Node* tableNode = prefab ? prefab->Instantiate(panelTable ? panelTable : &node()) : nullptr;
    // A missing bundle, a missing prefab and a prefab without a KitchenTable all leave table_ null
    // and take the same branch below.
    table_ = tableNode ? tableNode->GetComponent<KitchenTable>() : nullptr;
    if (table_) {
        // What shows first mid-play (the scoring icon, the table's smoke, ticks and marks) is
        // read now, not on the frame it appears.
        LoaderUtility& loader = LoaderUtility::Instance();
        if (loader.GetResources() && loader.GetResources()->ReadsAhead())
            loader.GetAsset<Prefab>(LevelPassItem::kAssetPath);
        loader.ReadAheadShown(*node().Root());
        Log::Debug("CREATE KITCHEN TABLE");
        telemetry.LogMessage("CREATE KITCHEN TABLE");
    } else {
        if (tableNode) tableNode->Destroy();
        Log::Error("KHONG LOAD DC PREFAB TABLE");
        telemetry.LogMessage("KHONG LOAD DC PREFAB TABLE");
        // An empty kitchen is unwinnable: the player goes back without paying for it.
        if (entry.LeaveUnplayable()) co_return;
    }
    co_await NextFrame();

    if (common) common->Clear();
    const LevelCurrentData* data = entry.LevelData();
    if (!data || !data->level) {
        Log::Error("KHONG LOAD DC LEVEL CONFIG");
        telemetry.LogMessage("KHONG LOAD DC LEVEL CONFIG");
        // Loading ends before StartGame, the step that sets PLAYING, so no play begins without a
        // level.
        co_return;
    }
    // Starting upgrades: the foods this level introduces, and the areas it opens.
    const LevelConfig& level = *data->level;
    if (const MapConfigs* map = entry.CurrentMap()) {
        int island = entry.IslandId(), mapId = entry.MapId();
        LinesOpened opened = map->upgrades.LinesOpenedBy(level.levelId, data->foods, data->regions);
        auto& wallet = KitchenLinks::Wallet();
        for (const UpgradeConfig* line : opened.foods)
            wallet.SetUpgradeFoodData(island, mapId, *line, line->foodIds);
        // Area upgrades are kept under island 1, as the upgrade screens read them.
        for (const UpgradeConfig* line : opened.areas) wallet.SetUpgradeFoodData(1, level.mapId, *line, {});
    } else {
        Log::Error("KitchenManager: no restaurant record, the level starts without its starting upgrades");
    }
    co_await NextFrame();

    if (auto* customers = CustomerManager::Current()) customers->InitPlacement();
    if (table_) table_->InitPlacement();
    co_await NextFrame();

    // The entry is asked again, two frames after data was read, and this answer serves the rest of
    // play. Only the pointer is kept, so the entry must keep the record alive.
    levelData_ = entry.LevelData();
    if (!levelData_) {
        Log::Error("KHONG CO LEVLE DATA");
        co_return;
    }
    StartGame();
}

void KitchenManager::StartGame() {
    auto& shown = KitchenLinks::Presentation();
    if (!levelData_ || !levelData_->level) {
        Log::Error("KHONG CO LEVLE DATA");
        return;
    }
    shown.PlayMusic("Sounds/UI/Home/bggame");
    SetState(GameState::PLAYING);
    // A timeout of 90 gives the timed rule; 0 gives the rule that counts customers.
    if (levelData_->level->timeout > 0.f) {
        rule_ = std::make_unique<KitchenRuleTime>(*levelData_);
    } else {
        rule_ = std::make_unique<KitchenRule>(*levelData_, GameType::CUSTOMER);
    }
    for (BoosterType booster : levelData_->boosters) {
        Log::Debug("USE BOOSTER: " + EnumToString(booster));
        // Registered before the rule starts, so IsHasBooster and RealCoin already answer for them
        // during its StartGame.
        AddUseBooster(booster);
    }
    rule_->StartGame();
    shown.CreateUsingBoosters(levelData_->boosters);
    if (common && common->combo) {
        common->combo->coin = 0;
        common->combo->Clear();
    }
    shown.StartTutorial(levelData_->current);

    // Decided as play starts, shown as it ends.
    auto& wallet = KitchenLinks::Wallet();
    int progress = wallet.ProgressLevel();
    bool gate = InterstitialRule::IsCanShowAds(
        wallet.HasLevelData(InterstitialRule::kGateMap, InterstitialRule::kGateLevel), progress,
        levelData_->current.map, levelData_->current.levelLegion);
    InterstitialRule::Decision ads =
        InterstitialRule::Decide(gate, KitchenLinks::Entry().Level(), progress, wallet.LevelShowAds());
    // Kept until FinishGame or FailLevel shows the ad, while the wallet is told now.
    isShowAds_ = ads.isShowAds;
    if (isShowAds_) wallet.ShowAds(ads.levelShowAds);
}

void KitchenManager::Update(float dt) {
    // A pause and an end dialog both stop the rule and the combo's time window here, so neither
    // has to check for them.
    if (state_ != GameState::PLAYING) return;
    if (rule_) rule_->CustomUpdate(dt);
    // The rule may have ended play this frame; the combo runs only while playing.
    if (state_ == GameState::PLAYING && common && common->combo) common->combo->CustomUpdate(dt);
}

Placement* KitchenManager::GetPlacementById(int id) const {
    return table_ ? table_->GetPlacement(id) : nullptr;
}

bool KitchenManager::IsHasBooster(BoosterType booster) const {
    return std::find(useBoosters_.begin(), useBoosters_.end(), booster) != useBoosters_.end();
}

void KitchenManager::AddUseBooster(BoosterType booster) {
    // Keeps the list free of duplicates. Nothing is taken from the wallet here; ContinueGame does
    // that for boosters added in the pause dialog.
    if (!IsHasBooster(booster)) useBoosters_.push_back(booster);
}

int64_t KitchenManager::RealCoin(int64_t coin) const {
    // With the booster 15 becomes 30. Callers pass the plain amount, as doubling it beforehand
    // would count it four times.
    return IsHasBooster(BoosterType::DOUBLE_PROFIT) ? coin * 2 : coin;
}

void KitchenManager::ServeFood(CustomerPlacement* placement, FoodOrderItem* orderItem) {
    // The serve and any combo coins go to the targets first, so the rule hears of the food with
    // both already reported.
    AddMissionTarget(LevelPassType::SERVE, 1);
    if (common && common->combo) common->combo->ShowCombo(placement);
    if (rule_) rule_->ServerFood(placement, orderItem);
}

void KitchenManager::ServeCustomer(CustomerPlacement* placement, bool isHappy, int64_t coin) {
    // Coins and the happy serve are reported before the rule hears of the customer, so its answer
    // can rest on targets that include this one.
    AddMissionTarget(LevelPassType::COIN, RealCoin(coin));
    if (isHappy) AddMissionTarget(LevelPassType::GOOD_SERVE, 1);
    if (rule_) rule_->ServerCustomer(placement, isHappy);
    KitchenLinks::Wallet().DoAchievement(13, 1);
}

void KitchenManager::LoseCustomer(CustomerPlacement*) {
    // Only reports the loss; whether it breaks the level is left to the rule.
    AddMissionFail(LevelFailType::NO_LEAVE, 1);
}

void KitchenManager::MoveOutOrderCustomer(CustomerPlacement*, int id) {
    if (rule_) rule_->CustomerMoveOut(id);
}

void KitchenManager::AddMissionTarget(LevelPassType type, int64_t value) {
    if (rule_) rule_->MissionTarget(type, value);
}

void KitchenManager::AddMissionFail(LevelFailType type, int64_t value) {
    if (rule_) rule_->MissionFail(type, value);
}

int64_t KitchenManager::CoinCounter() const {
    // The rule holds the level's coins, so before StartGame has made one the count is 0.
    return rule_ ? rule_->GetPassLevelValue(LevelPassType::COIN) : 0;
}

void KitchenManager::CompleteGame() {
    // One wait per end of play; a wait left from an earlier end voids itself.
    if (finishWaitPending_ && finishWaitEpoch_ == playEpoch_) return;
    finishWaitPending_ = true;
    finishWaitEpoch_ = playEpoch_;
    StartRoutine(FinishWait(playEpoch_));
}

Routine KitchenManager::FinishWait(uint64_t epoch) {
    co_await WaitSeconds(kFinishWaitSeconds);
    // A pause (the pause dialog, or a broken fail rule) during the wait holds the settling
    // until play resumes, so the end of the level is neither lost nor taken twice.
    while (state_ == GameState::PAUSING && epoch == playEpoch_)
        co_await WaitUntil([this] { return state_ != GameState::PAUSING; });
    // A wait begun in epoch 4 finds 5 after a continued offer and gives up. It also leaves the
    // pending flag alone, which may by then belong to a newer wait.
    bool current = epoch == playEpoch_;
    if (current) finishWaitPending_ = false;
    if (!current || state_ != GameState::PLAYING || settled_) co_return;
    if (rule_) rule_->FinishGame();
}

void KitchenManager::FinishGame() {
    if (state_ != GameState::PLAYING || settled_) return;
    Log::Debug("FINISH GAME");
    // State, settled_ and epoch change before the listeners are called, so a listener that reports
    // another end of play cannot settle the level again.
    SetState(GameState::FINISHING);
    settled_ = true;
    ++playEpoch_;
    callbackEndGames_->Invoke(true);
    // StartGame checks both pointers before it sets PLAYING, which is why they are used unchecked
    // here.
    const LevelConfig& level = *levelData_->level;
    auto& wallet = KitchenLinks::Wallet();
    auto& shown = KitchenLinks::Presentation();
    auto& telemetry = KitchenLinks::Telemetry();
    wallet.CompleteLevel(levelData_->current);
    wallet.AddBooster(BoosterType::KEY, level.unlockFragment);
    wallet.AddBooster(BoosterType::KEY_RECEIVED, level.unlockFragment);
    wallet.AddBooster(BoosterType::COIN, CoinCounter());
    wallet.AddBooster(BoosterType::DIAMOND, level.bonusDiamond);
    if (isShowAds_) shown.ShowInterstitial();
    KitchenDialogRequest dialog;
    dialog.path = "GUI/Dialogs/CompleteLevel/CompleteLevelDialog";
    dialog.coin = CoinCounter();
    // ShowCombo has already sent these coins to the COIN target, so this figure is for the dialog
    // and is not added to the wallet here. It is the plain score, without the doubling of
    // RealCoin.
    dialog.bonusCoin = common && common->combo ? common->combo->CoinCombo() : 0;
    shown.OpenDialog(dialog);
    BoosterType unlocked = wallet.UnlockedBooster(levelData_->current);
    if (unlocked != BoosterType::NONE) wallet.GiveUnlockedBooster(unlocked, 3);
    shown.StopMusic("Sounds/UI/Home/bggame");
    telemetry.LogLevelEvent("LEVEL_PLAY_WIN", levelData_->current.levelLegion);
    telemetry.PostScore(levelData_->current.levelLegion);
}

void KitchenManager::FailLevel() {
    // Unlike FinishGame this does not ask for PLAYING, because giving up comes from a dialog, with
    // the state at PAUSING or FINISHING.
    if (settled_) return;
    auto& shown = KitchenLinks::Presentation();
    SetState(GameState::FINISHING);
    settled_ = true;
    ++playEpoch_;
    callbackEndGames_->Invoke(true);
    if (isShowAds_) shown.ShowInterstitial();
    KitchenDialogRequest dialog;
    dialog.path = "GUI/Dialogs/FailLevel/FailLevelDialog";
    // The action holds a bare this, as do those of the other dialogs, so it may run only while
    // this kitchen exists.
    dialog.onGiveUp = [this] { LeaveGame(); };
    dialog.coin = CoinCounter();
    dialog.passCurrent = rule_ ? rule_->GetPassLevelCurrent() : 0;
    shown.OpenDialog(dialog);
    KitchenLinks::Telemetry().LogLevelEvent("LEVEL_PLAY_LOSE",
                                            levelData_ ? levelData_->current.levelLegion : 0);
}

void KitchenManager::LeaveGame() {
    // Leaves without settling: no end dialog, no ad and no result event from here.
    KitchenLinks::Entry().FailLevel();
}

void KitchenManager::AddMoreCustomer() {
    OfferMore("GUI/Dialogs/MoreCustomer/MoreCustomerDialog", [this] {
        if (rule_) rule_->AddMoreCustomer();
    });
}

void KitchenManager::AddMoreTime() {
    OfferMore("GUI/Dialogs/MoreTime/MoreTimeDialog", [this] {
        // Only a timed rule can take more seconds; with another rule the cast gives null and play
        // just goes on.
        if (auto* timed = dynamic_cast<KitchenRuleTime*>(rule_.get())) timed->AddMoreTime(kMoreTimeSeconds);
    });
}

void KitchenManager::OfferMore(const char* path, std::function<void()> more) {
    // Already at an end dialog: a second offer on top of it would settle the level twice.
    if (settled_ || state_ == GameState::FINISHING) return;
    // FINISHING stops play, but settled_ stays false: the offer is still open, and either
    // FailLevel or ContinueUseMoreBooster can follow.
    SetState(GameState::FINISHING);
    callbackEndGames_->Invoke(true);
    KitchenDialogRequest dialog;
    dialog.path = path;
    dialog.onContinue = [this, more = std::move(more)] {
        // The rule gets its customers or seconds before play resumes, so its next update does not
        // run on the used-up amount.
        more();
        ContinueUseMoreBooster();
    };
    dialog.onGiveUp = [this] { FailLevel(); };
    KitchenLinks::Presentation().OpenDialog(dialog);
}

void KitchenManager::ContinueUseMoreBooster() {
    if (settled_ || state_ != GameState::FINISHING) return;
    Log::Debug("CONTINUE");
    // Voids a finish wait left from before the offer, which would otherwise find PLAYING again and
    // end the continued level.
    ++playEpoch_;
    SetState(GameState::PLAYING);
    // Takes back the true that OfferMore sent to the same listeners.
    callbackEndGames_->Invoke(false);
}

void KitchenManager::MissionFail(LevelFailType failType) {
    if (state_ != GameState::PLAYING) return;
    // A pause and not an end: continuing returns to the state before it, and a finish wait already
    // running is held meanwhile.
    PauseGame();
    KitchenDialogRequest dialog;
    dialog.path = "GUI/Dialogs/FailMission/FailMissionDialog";
    dialog.failType = failType;
    dialog.onContinue = [this] {
        ResumeGame();
        RemoveAllFoodBurn();
    };
    dialog.onGiveUp = [this] { FailLevel(); };
    KitchenLinks::Presentation().OpenDialog(dialog);
}

void KitchenManager::RemoveAllFoodBurn() {
    if (!table_) return;
    for (Placement* p : table_->placements)
        if (p) p->RemoveRuinBySecondChane();
}

void KitchenManager::ClickPauseGame() {
    // A second tap, the back key or a loss of focus during a pause stops here, so no further pause
    // dialog opens on top.
    if (state_ != GameState::PLAYING) return;
    PauseGame();
    KitchenDialogRequest dialog;
    dialog.path = "GUI/Dialogs/PauseGame/PauseGameDialog";
    dialog.onGiveUp = [this] { LeaveGame(); };
    dialog.onContinueWithBoosters = [this](const std::vector<BoosterType>& boosters) {
        ContinueGame(&boosters);
    };
    KitchenLinks::Presentation().OpenDialog(dialog);
}

void KitchenManager::PauseGame() {
    // Pausing twice would make the pause its own state to return to.
    if (state_ == GameState::PAUSING) return;
    SetState(GameState::PAUSING);
    callbackPauses_->Invoke(true);
}

void KitchenManager::ResumeGame() {
    // Only a pause is resumed: a stray resume must not turn a settled level back to play.
    if (state_ != GameState::PAUSING) return;
    SetState(prevState_);
    callbackPauses_->Invoke(false);
}

void KitchenManager::ContinueGame(const std::vector<BoosterType>* boosters) {
    if (boosters) {
        for (BoosterType booster : *boosters) {
            // Checked before the wallet is asked, so a booster already in use is not paid for
            // twice.
            if (IsHasBooster(booster)) continue;
            // If the wallet refuses, this booster is left out and the others are still tried; play
            // resumes either way.
            if (!KitchenLinks::Wallet().UseBooster(booster, 1)) continue;
            useBoosters_.push_back(booster);
            KitchenLinks::Presentation().CreateUsingBooster(booster);
        }
    }
    // Comes last, so the new boosters count from the first moment of resumed play.
    ResumeGame();
}

}  // namespace pantrova
