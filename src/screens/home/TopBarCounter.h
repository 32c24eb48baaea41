#pragma once
#include "kitchen/boosters/UserBoosterTopUI.h"

namespace pantrova {

class TextCurrency;

// A counter of the home screen's top bar: the wallet amount stored and shown through its
// TextCurrency, and the icons of collected rewards flying into it.
class TopBarCounter : public UserBoosterTopUI {
public:
    TextCurrency* textCurrency = nullptr;

    void Bind(PrefabBinder& b) override;
    void OnDisable() override;
    // The wallet's amount; the counter shows it less what is held.
    void ParseValue(int64_t coins) override;

    // Keeps `amount` of the wallet out of the shown value until it is released: a prize
    // already credited is not given away by the counter before the player sees it.
    void Hold(int64_t amount);
    void Release(int64_t amount);
    int64_t Held() const { return held_; }

private:
    int64_t wallet_ = 0;
    int64_t held_ = 0;
};

}  // namespace pantrova
