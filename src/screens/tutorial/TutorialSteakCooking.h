#pragma once
#include <memory>

#include "config/TutorialConfigs.h"
#include "screens/tutorial/TutorialBase.h"

namespace pantrova {

// The first level: steaks from the box to the grill, the grill to the tray, the tray to the
// customer, then a cola; the message stays until the first step is done.
class TutorialSteakCookingPack1 : public TutorialBase {
public:
    static constexpr const char* kMessage = "New_Tutorial_text_5";
    TutorialSteakCookingPack1();
};

// The second level: the same steak with a salad on it before it is served.
class TutorialSteakCookingPack2 : public TutorialBase {
public:
    TutorialSteakCookingPack2();
};

// The first level's steps, bound to no tutorial record.
class TutorialSteakCooking : public TutorialSteakCookingPack1 {};

// The kitchen tutorial bound to `type`.
std::unique_ptr<TutorialBase> MakeKitchenTutorial(TutorialType type);

}  // namespace pantrova
