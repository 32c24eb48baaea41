/*
 * Builds the two kitchen tutorials as queues of station steps and picks one by record type. The
 * order of the AddStep calls is the order in which the player is asked to tap.
 */
#include "screens/tutorial/TutorialSteakCooking.h"

#include "kitchen/KitchenManager.h"
#include "kitchen/stations/Placement.h"
#include "screens/tutorial/TutorialMessage.h"

namespace pantrova {

namespace {
// These are area ids looked up through GetPlacementById; one without an open station makes its
// step let go after kReleaseSeconds.
constexpr int kSteakBox = 50008;
constexpr int kGrill = 50009;
constexpr int kSalad = 50015;
constexpr int kTray = 50030;
constexpr int kColaCup = 50001;

std::unique_ptr<KitchenTutorialDoPlacement> Station(int areaId) {
    return std::make_unique<KitchenTutorialDoPlacement>(areaId);
}

// Shows its message when it begins, so the text sits beside the first highlight, clear of the
// station the text sends the player to next.
class MessageStationStep : public KitchenTutorialDoPlacement {
public:
    MessageStationStep(int areaId, const char* message, int nextAreaId)
        : KitchenTutorialDoPlacement(areaId), message_(message), nextAreaId_(nextAreaId) {}
    void Begin() override {
        // The order matters: the base sets the highlight, Message shows the panel beside it, and
        // KeepClear then places it again, which PlaceBeside skips for a hidden panel.
        KitchenTutorialDoPlacement::Begin();
        Message(message_);
        auto* km = KitchenManager::Current();
        Placement* next = km ? km->GetPlacementById(nextAreaId_) : nullptr;
        if (next && TutorialMessage::HasInstance()) TutorialMessage::Instance()->KeepClear({next->GetNode()});
    }

private:
    // Held as a bare pointer, so the text must outlive the step, as the constant kMessage does.
    const char* message_;
    int nextAreaId_;
};
}  // namespace

TutorialSteakCookingPack1::TutorialSteakCookingPack1() {
    AddStep(std::make_unique<MessageStationStep>(kSteakBox, kMessage, kGrill));
    AddStep(Station(kGrill));
    AddStep(Station(kTray));
    AddStep(Station(kColaCup));
}

TutorialSteakCookingPack2::TutorialSteakCookingPack2() {
    AddStep(Station(kSteakBox));
    AddStep(Station(kGrill));
    AddStep(Station(kSalad));
    AddStep(Station(kTray));
}

std::unique_ptr<TutorialBase> MakeKitchenTutorial(TutorialType type) {
    switch (type) {
        case TutorialType::TutorialSteakCookingPack1:
            return std::make_unique<TutorialSteakCookingPack1>();
        case TutorialType::TutorialSteakCookingPack2:
            return std::make_unique<TutorialSteakCookingPack2>();
    }
    // A type outside the cases gives null, which StartKitchenTutorial logs without starting
    // anything.
    return nullptr;
}

}  // namespace pantrova
