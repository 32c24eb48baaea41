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
    void ParseValue(int64_t coins) override;
};

}  // namespace pantrova
