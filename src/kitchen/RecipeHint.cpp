/*
 * Queues dishes offered by id and shows them one at a time on a card. Offer filters and queues;
 * Update takes the next id once play allows it, and Show lays out the row and records the dish as
 * seen. A nonzero showing_ means the card is up and holds back the queue until Close clears it.
 */
#include "kitchen/RecipeHint.h"

#include <algorithm>

#include "config/FoodConfig.h"
#include "data/UserDatas.h"
#include "kitchen/CustomerOrder.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/LevelCurrentData.h"
#include "kitchen/stations/Placement.h"
#include "platform/Engine.h"
#include "platform/InputBlocker.h"
#include "platform/LoaderUtility.h"
#include "platform/prefab/Prefab.h"
#include "platform/tween/Ease.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/Image.h"

namespace pantrova {

void RecipeHint::Bind(PrefabBinder& b) {
    b.Field("panel", panel);
    b.Field("parts", parts);
    b.Operation("CloseRecipe", [this] { Close(); });
}

void RecipeHint::Awake() {
    Singleton<RecipeHint>::Awake();
    if (panel) panel->SetActive(false);
}

void RecipeHint::Offer(const FoodConfig& food) {
    // A food with fewer than two ingredients has nothing to break down. This check and the next
    // keep a dish from queueing twice when several customers order it.
    if (food.ingredients.size() < 2 || food.id == showing_) return;
    if (std::find(waiting_.begin(), waiting_.end(), food.id) != waiting_.end()) return;
    const UserDatas* user = UserDatas::Instance();
    // Being queued does not mark a dish as seen; only Show does, so one still waiting when the
    // level ends can be offered again.
    if (user && user->HasSeenRecipe(food.id)) return;
    waiting_.push_back(food.id);
}

bool RecipeHint::CanShow() const {
    auto* km = KitchenManager::Current();
    if (!km || km->State() != GameState::PLAYING) return false;
    // A guided step holds the screen: the card would cover what it points at.
    Engine* engine = Engine::TryGet();
    return !engine || !engine->WorldRoot().GetComponentInChildren<InputBlocker>();
}

void RecipeHint::Update(float dt) {
    if (showing_) {
        auto* km = KitchenManager::Current();
        if (!km || km->State() == GameState::FINISHING) return Close();
        // Time counts only in PLAYING, so a pause freezes the card instead of using up its
        // seconds.
        if (km->State() == GameState::PLAYING) shown_ += dt;
        if (shown_ >= kShowSeconds) Close();
        return;
    }
    if (waiting_.empty() || !CanShow()) return;
    int next = waiting_.front();
    // The id leaves the queue before Show runs: a dish that Show cannot draw is dropped rather
    // than retried at every update.
    waiting_.pop_front();
    Show(next);
}

// One picture of the row: the food as its order card draws it.
static Node* AddFood(Node* row, const FoodConfig& food, float size) {
    std::shared_ptr<const Prefab> prefab;
    if (!food.orderTemplate.empty()) prefab = LoaderUtility::Instance().GetAsset<Prefab>(food.orderTemplate);
    Node* made = prefab ? prefab->Instantiate(row) : nullptr;
    auto* item = made ? made->GetComponent<FoodOrderIngredient>() : nullptr;
    if (!item) {
        if (made) made->Destroy();
        return nullptr;
    }
    item->ParseData(food);
    // Scales by width alone: a picture 128 wide asked to fit 64 gets 0.5 on both axes. A zero
    // width keeps scale 1 and avoids dividing by zero.
    float fit = made->size.x > 0.f ? size / made->size.x : 1.f;
    made->localScale = {fit, fit};
    return made;
}

static Node* AddSign(Node* row, const char* picture) {
    Node* sign = row->CreateChild("Sign");
    sign->size = {RecipeHint::kSignSize, RecipeHint::kSignSize};
    sign->AddComponent<Image>()->picture = picture;
    return sign;
}

void RecipeHint::Show(int foodId) {
    const LevelCurrentData* level = Placement::CurrentLevel();
    const FoodConfig* dish = level ? level->foods.FoodConfig(foodId) : nullptr;
    if (!dish || !panel || !parts) return;
    // Built on the shown card: a dish template takes its parts only once it has woken.
    panel->SetActive(true);
    // Stops a tween still running on the panel, which would fight the new pop from zero.
    DoKill(panel);
    panel->localScale = {0.f, 0.f};
    for (auto& child : parts->Children()) child->Destroy();

    // The dish, "=", then its parts with "+" between, centred in the row.
    std::vector<std::pair<Node*, float>> row;
    if (Node* n = AddFood(parts, *dish, kDishSize)) row.emplace_back(n, kDishSize);
    row.emplace_back(AddSign(parts, "Art/Emoji/1f7f0"), kSignSize);
    bool first = true;
    for (int id : dish->ingredients) {
        const FoodConfig* part = level->foods.FoodConfig(id);
        if (!part) continue;
        if (!first) row.emplace_back(AddSign(parts, "Art/Emoji/2795"), kSignSize);
        if (Node* n = AddFood(parts, *part, kPartSize)) row.emplace_back(n, kPartSize);
        first = false;
    }
    // Starting at minus one gap cancels the gap added after the last picture. A dish of two parts
    // gives 64 + 28 + 50 + 28 + 50 plus four gaps of 6, so 244; x starts at -122 and the dish's
    // centre lands at -90.
    float width = -kGap;
    for (auto& [n, w] : row) width += w + kGap;
    float x = -width / 2.f;
    for (auto& [n, w] : row) {
        n->localPosition = {x + w / 2.f, 0.f};
        x += w + kGap;
    }

    showing_ = foodId;
    shown_ = 0.f;
    // Recorded on showing, not on closing, so a card tapped away early still counts as explained.
    if (auto* user = UserDatas::Instance(); user && user->SeeRecipe(foodId)) user->SaveData();
    DoScale(panel, 1.f, kPopSeconds).SetEase(EaseType::OutBack);
}

void RecipeHint::Close() {
    if (!showing_) return;
    showing_ = 0;
    if (!panel) return;
    DoKill(panel);
    panel->SetActive(false);
}

}  // namespace pantrova
