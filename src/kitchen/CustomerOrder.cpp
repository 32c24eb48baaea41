/*
 * Draws what a seated customer wants: a card of foods, a patience clock and a heart for good
 * serving. Order turns food ids into item nodes that share the card, and each item fits its
 * picture or assembled dish to the size it was given. Serving takes two calls: ServeFood drops the
 * item from the pending list and hands it to the caller, whose later ServeComplete plays the tick
 * and removes the node. The last item to go hides the card only when servedAll is set.
 */
#include "kitchen/CustomerOrder.h"

#include <algorithm>
#include <optional>

#include "config/FoodConfig.h"
#include "config/UpgradeProgressSource.h"
#include "kitchen/ILevelTarget.h"
#include "kitchen/KitchenLinks.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/RecipeHint.h"
#include "kitchen/stations/FoodIngredientItem.h"
#include "kitchen/stations/Placement.h"
#include "platform/Accessibility.h"
#include "platform/LoaderUtility.h"
#include "platform/Log.h"
#include "platform/prefab/Prefab.h"
#include "platform/prefab/PrefabReader.h"
#include "platform/tween/NodeTweens.h"
#include "platform/widgets/GridLayout.h"
#include "platform/widgets/Image.h"

namespace pantrova {

void CustomerTime::Bind(PrefabBinder& b) {
    b.Field("imgProgress", imgProgress, false);
    b.Field("imgFace", imgFace, false);
    b.Value("faces", faces);
    b.Value("colors", colors);
}

// The rank indexes the two lists separately, so a rank past the end of one leaves that part as it
// is and can still update the other.
void CustomerTime::ShowFeeling(int rank) {
    if (rank < 0) return;
    auto at = static_cast<size_t>(rank);
    if (imgFace && at < faces.size()) imgFace->picture = faces[at];
    if (!imgProgress || at >= colors.size()) return;
    // Shown every frame a customer waits: the colours are read once, and again if they change.
    if (colorsRead_ != colors) {
        colorsRead_ = colors;
        colorsParsed_.clear();
        // Text that does not parse still takes a slot, so colorsParsed_ keeps the length of colors
        // and the index checked above fits both.
        for (const std::string& text : colors) {
            Color color;
            colorsParsed_.push_back(PrefabReader::ParseColor(Json(text), color) ? std::optional<Color>(color)
                                                                                : std::nullopt);
        }
    }
    if (colorsParsed_[at]) imgProgress->color = *colorsParsed_[at];
}

// The seat passes the time left, so the ring empties: 30 of 40 seconds gives 0.75. A total of zero
// gives an empty ring instead of a division by zero.
void CustomerTime::Make(bool /*isCooking*/, float time, float totalTime) {
    fill_ = totalTime > 0.f ? time / totalTime : 0.f;
    if (imgProgress) imgProgress->SetFillAmount(fill_);
}

void CustomerExtra::Bind(PrefabBinder& b) {
    b.Field("panelFeeling", panelFeeling, false);
    b.Field("panelCoin", panelCoin, false);
}

// The seat calls this on each feeling update, so the heart disappears as soon as the customer
// stops being happy. It shows only in levels passed by GOOD_SERVE.
void CustomerExtra::Feeling(bool isHappy) {
    if (!panelFeeling) return;
    auto* km = KitchenManager::Current();
    panelFeeling->SetActive(isHappy && km && km->PassType() == LevelPassType::GOOD_SERVE);
}

void CustomerExtra::DoFeeling(bool isHappy) {
    if (!isHappy || !panelFeeling) return;
    // The customer's pass icon flies at the same time; with reduced motion it flies alone.
    if (Accessibility::Current().reducedMotion) {
        panelFeeling->SetActive(false);
        return;
    }
    std::vector<Vec2> path;
    if (auto* km = KitchenManager::Current(); km && km->Common() && km->Common()->target)
        path = km->Common()->target->PathPosition();
    Node* feeling = panelFeeling;
    DoWorldPath(feeling, std::move(path), kFlightSeconds)
        .SetEase(EaseType::Linear)
        .SetGroup(KitchenManager::TweenGroup())
        .OnComplete([feeling] {
            feeling->localPosition = {0.f, 0.f};
            feeling->SetActive(false);
        });
}

void FoodOrderIngredient::Bind(PrefabBinder& b) {
    b.Field("imgFood", imgFood, false);
}

// Keeps a pointer to the record, not a copy, so the record has to outlive this item.
void FoodOrderIngredient::ParseData(const FoodConfig& record) {
    config = &record;
    id = record.id;
    LoadImage();
}

int FoodOrderIngredient::FoodLevel() const {
    if (!config) return 0;
    auto& entry = KitchenLinks::Entry();
    const UpgradeProgressSource* progress = KitchenLinks::Wallet().UpgradeProgress();
    return progress ? progress->FoodLevel(entry.IslandId(), entry.MapId(), config->id).value_or(0) : 0;
}

// The box that the pictures below `node` cover, in its own space.
static void DrawnBounds(const Node& node, const Affine& toRoot, bool& any, float& minX, float& minY,
                        float& maxX, float& maxY) {
    // Only transforms below the starting node count, so the box is in that node's own space and
    // its scale and position do not affect it. An inactive child is skipped with everything below
    // it.
    for (auto& child : node.Children()) {
        if (!child->ActiveSelf()) continue;
        Affine m = toRoot * child->LocalTransform();
        if (auto* image = child->GetComponent<Image>(); image && !image->picture.empty()) {
            Rect r = child->LocalRect();
            for (Vec2 corner :
                 {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
                Vec2 p = m.Apply(corner);
                // The first corner sets all four limits; otherwise the starting zeros would count
                // as a drawn point.
                if (!any) minX = maxX = p.x, minY = maxY = p.y;
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
                any = true;
            }
        }
        DrawnBounds(*child, m, any, minX, minY, maxX, maxY);
    }
}

void FoodOrderIngredient::LoadImage() {
    if (!config || !imgFood) return;
    Node& picture = imgFood->node();
    // The room the item gives its picture, around the item's centre.
    Vec2 room = node().size - Vec2{2.f * kMargin, 2.f * kMargin};
    if (room.x <= 0.f || room.y <= 0.f) room = picture.size;
    // A dish shows as the player will build it: its base with every ingredient on it.
    if (!parts_ && picture.Parent())
        if (auto* dish = FoodIngredientItem::Assemble(config->ingredients, picture.Parent())) {
            // The parts are built once, and a later call only fits them again. They hang beside
            // the picture, which is hidden but still gives them their position below.
            parts_ = &dish->node();
            picture.SetActive(false);
        }
    if (parts_) {
        // Parts stand out past the base: the whole of them is fitted, as large as it fits.
        float minX = 0.f, minY = 0.f, maxX = 0.f, maxY = 0.f;
        bool any = false;
        parts_->localScale = {1.f, 1.f};
        DrawnBounds(*parts_, Affine{}, any, minX, minY, maxX, maxY);
        float fit = 1.f;
        // The tighter axis decides. With a room of 96 by 76 and parts covering x -60 to 60 and y
        // -20 to 80, the ratios are 0.8 and 0.76, so fit is 0.76. No pictures or a flat box keep
        // the scale at 1.
        if (any && maxX > minX && maxY > minY) fit = std::min(room.x / (maxX - minX), room.y / (maxY - minY));
        parts_->localScale = {fit, fit};
        // The box centre, scaled by fit, is taken off so that the drawn parts, not their node, sit
        // on the picture's position: in that example the centre (0, 30) shifts the node by -22.8
        // in y.
        parts_->localPosition = picture.localPosition - Vec2{(minX + maxX) / 2.f, (minY + maxY) / 2.f} * fit;
        return;
    }
    float side = std::min(room.x, room.y);
    picture.size = {side, side};
    const auto& pictures = config->sprOrderFoods.empty() ? config->sprFoods : config->sprOrderFoods;
    int index = FoodLevel();
    if (index >= 0 && index < static_cast<int>(pictures.size()))
        imgFood->picture = pictures[static_cast<size_t>(index)];
}

void FoodOrderItem::Bind(PrefabBinder& b) {
    FoodOrderIngredient::Bind(b);
    b.Field("panel", panel, false);
    b.Field("panelTick", panelTick, false);
}

// The served item goes; a card left with nothing to ask for goes with it, rather than
// hanging empty over the customer while they walk out.
static void RemoveServed(Node& item) {
    CustomerOrder* order = item.GetComponentInParent<CustomerOrder>();
    item.Destroy();
    if (!order || !order->servedAll) return;
    // Another served item may still be playing its tick.
    std::vector<FoodOrderItem*> left;
    order->node().GetComponentsInChildren<FoodOrderItem>(left, true);
    if (std::all_of(left.begin(), left.end(), [&](FoodOrderItem* f) { return &f->node() == &item; }))
        order->node().SetActive(false);
}

void FoodOrderItem::ServeComplete() {
    if (panelTick) panelTick->localScale = {0.f, 0.f};
    TweenHandle served = DoSequence(&node()).SetGroup(KitchenManager::TweenGroup());
    // Without a running sequence there is no completion to wait for, so the item goes at once and
    // does not stay on the card.
    if (!served.IsActive()) {
        RemoveServed(node());
        return;
    }
    // The picture shrinks away, then the tick pops up in its place.
    if (Node* picture = panel) {
        served.Append(DoScale(picture, 0.f, kStepSeconds).SetEase(EaseType::Linear));
        served.AppendCallback([picture] { picture->SetActive(false); });
    }
    if (Node* tick = panelTick) {
        served.AppendCallback([tick] { tick->SetActive(true); });
        served.Append(DoScale(tick, 1.f, kStepSeconds).SetEase(EaseType::OutBack));
    }
    served.OnComplete([self = &node()] { RemoveServed(*self); });
}

void CustomerOrder::Bind(PrefabBinder& b) {
    b.Field("panelFood", panelFood, false);
    b.Field("clock", clock, false);
    b.Field("extra", extra, false);
}

void CustomerOrder::Order(const std::vector<int>& foodIds) {
    // Counts the ids asked for, before any is served; the seat compares it with its open orders to
    // tell whether this is the first serving.
    totalFood = static_cast<int>(foodIds.size());
    servedAll = false;
    foods.clear();
    const LevelCurrentData* level = Placement::CurrentLevel();
    Node* parent = panelFood ? panelFood : &node();
    std::vector<const FoodConfig*> records;
    for (int id : foodIds)
        if (const FoodConfig* record = level ? level->foods.FoodConfig(id) : nullptr)
            records.push_back(record);
    // The foods share the item area side by side (the grid's columns), each in a cell of it.
    std::optional<Vec2> cell;
    if (auto* grid = parent->GetComponent<GridLayout>(); grid && !records.empty()) {
        // Three foods in a two-column grid give perRow 2 and rows 2; an area of 200 by 120 with
        // spacing 10 then makes cells of 95 by 55. A single food gets perRow 1 and so the whole
        // area.
        int perRow = std::clamp(static_cast<int>(records.size()), 1, std::max(1, grid->columns));
        int rows = (static_cast<int>(records.size()) + perRow - 1) / perRow;
        grid->cellSize = {(parent->size.x - static_cast<float>(perRow - 1) * grid->spacing.x) / perRow,
                          (parent->size.y - static_cast<float>(rows - 1) * grid->spacing.y) / rows};
        cell = grid->cellSize;
    }
    for (const FoodConfig* record : records) {
        int id = record->id;
        std::shared_ptr<const Prefab> prefab;
        if (!record->orderTemplate.empty())
            prefab = LoaderUtility::Instance().GetAsset<Prefab>(record->orderTemplate);
        Node* made = prefab ? prefab->Instantiate(parent) : nullptr;
        FoodOrderItem* item = made ? made->GetComponent<FoodOrderItem>() : nullptr;
        if (!item) {
            if (made) made->Destroy();
            Log::Error("KHONG TIMT HAY FOOD ORDER: " + std::to_string(id));
            continue;
        }
        // The size has to be set before ParseData, which fits the picture to it.
        if (cell) made->size = *cell;
        item->ParseData(*record);
        foods.push_back(item);
        if (auto* hint = RecipeHint::Current()) hint->Offer(*record);
    }
    KitchenLinks::Presentation().PlaySound("Sounds/Games/snd_OrderShow");
}

// Removes only the first match, so a food ordered twice yields a different item on each call. The
// node stays on the card for its tick; null means the food is not pending.
FoodOrderItem* CustomerOrder::ServeFood(int id) {
    auto it = std::find_if(foods.begin(), foods.end(), [id](FoodOrderItem* f) { return f && f->id == id; });
    if (it == foods.end()) return nullptr;
    FoodOrderItem* item = *it;
    foods.erase(it);
    return item;
}

void CustomerOrder::CustomUpdate(float current, float total) {
    if (clock) clock->Make(false, current, total);
}

void CustomerOrder::Clear() {
    // Every item below the bubble goes, including served ones still playing their tick.
    std::vector<FoodOrderItem*> all;
    (panelFood ? panelFood : &node())->GetComponentsInChildren<FoodOrderItem>(all, true);
    for (FoodOrderItem* f : all) f->node().Destroy();
    totalFood = 0;
    foods.clear();
    servedAll = false;
    node().SetActive(false);
}

}  // namespace pantrova
