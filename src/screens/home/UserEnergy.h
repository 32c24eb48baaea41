#pragma once
#include <string>

#include "screens/home/TopBarCounter.h"

namespace pantrova {

class Text;

// The energy counter of the top bar: the balance against the cap ("/5"), the time to the next
// unit while below the cap, or the time left of a running free-energy period instead. It runs
// the regeneration step every frame while shown, so units come back on the home screen and in
// the dialogs that show it.
class UserEnergy : public TopBarCounter {
public:
    Text* txtMaxEnergy = nullptr;
    Text* txtTime = nullptr;
    Text* txtTimeFree = nullptr;
    Node* tranTime = nullptr;
    Node* tranBooster = nullptr;
    Node* tranFree = nullptr;
    double timeWaitAdd = 0;
    double timeFree = 0;

    UserEnergy() { type = BoosterType::FLASH; }

    void Bind(PrefabBinder& b) override;
    void OnEnable() override;
    void Update(float dt) override;
    void ParseValue(int64_t coins) override;

    // A countdown as "mm:ss", or "h:mm:ss" from one hour on (whole hours are never dropped).
    static std::string FormatCountdown(double seconds);

private:
    void Refresh();
};

}  // namespace pantrova
