/*
 * Fills the booster bar with copies of a single hidden template. Awake has to find the template
 * before entries are created, and both public create methods go through CreateEntry, which clones
 * it, fills it in and starts its flight.
 */
#include "kitchen/boosters/UsingBoosterManager.h"

#include "config/EnumNames.h"
#include "kitchen/boosters/UsingBooster.h"
#include "platform/Log.h"
#include "platform/prefab/Prefab.h"

namespace pantrova {

void UsingBoosterManager::Bind(PrefabBinder& b) {
    b.Field("panelBooster", panelBooster, false);
    // A behaviour of a child is bound after its parent: the entry is found at Awake.
    b.Field("usingBoosterTemplate", templateNode_, false);
}

void UsingBoosterManager::Awake() {
    if (templateNode_ && !usingBoosterTemplate)
        usingBoosterTemplate = templateNode_->GetComponent<UsingBooster>();
    // The template is a model, never an entry of its own.
    if (usingBoosterTemplate) usingBoosterTemplate->node().SetActive(false);
}

// Returns null when no entry could be made; such a booster is not added to entries_.
UsingBooster* UsingBoosterManager::CreateEntry(BoosterType booster, int index) {
    if (!usingBoosterTemplate) {
        Log::Error("booster bar " + node().Path() + ": no entry template");
        return nullptr;
    }
    Node* parent = panelBooster ? panelBooster : &node();
    std::unique_ptr<Node> copy = usingBoosterTemplate->node().Clone();
    JsonErrors errors;
    if (!copy || !Prefab::Rebind(*copy, errors)) {
        Log::Error("booster bar " + node().Path() + ": the entry template could not be copied");
        return nullptr;
    }
    // The number is the count of entries so far, so the first is named "Booster0".
    copy->SetName("Booster" + std::to_string(entries_.size()));
    Node* made = parent->AddChild(std::move(copy));
    made->SetActive(true);
    auto* entry = made->GetComponent<UsingBooster>();
    if (!entry) return nullptr;
    // The picture is filled in before the flight starts, with a count of 1.
    entry->ParseBooster(BoosterCommodity(booster, 1));
    entry->MoveAnimation(index);
    // The node tree owns the entry; this list only points to it.
    entries_.push_back(entry);
    return entry;
}

void UsingBoosterManager::CreateUsingBoosters(const std::vector<BoosterType>& boosters) {
    // The position in the list sets the delay: the third booster starts after 0.4 s. A failed
    // entry does not stop the ones after it.
    for (size_t i = 0; i < boosters.size(); ++i) CreateEntry(boosters[i], static_cast<int>(i));
}

void UsingBoosterManager::CreateUsingBooster(BoosterType booster) {
    // Index 0 means no delay, however many entries the bar already has.
    CreateEntry(booster, 0);
}

}  // namespace pantrova
