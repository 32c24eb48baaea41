/*
 * Shows a wallet amount less a held sum. ParseValue remembers the full wallet, and Hold and
 * Release run it again after changing held_.
 */
#include "screens/home/TopBarCounter.h"

#include <algorithm>

#include "screens/home/TextCurrency.h"

namespace pantrova {

void TopBarCounter::Bind(PrefabBinder& b) {
    UserBoosterTopUI::Bind(b);
    b.Field("textCurrency", textCurrency, false);
}

void TopBarCounter::OnDisable() {
    UserBoosterTopUI::OnDisable();
    held_ = 0;
}

void TopBarCounter::ParseValue(int64_t coins) {
    wallet_ = coins;
    // A wallet of 500 with 120 held shows 380; holding more than the wallet shows 0.
    int64_t shown = std::max<int64_t>(0, coins - held_);
    UserBoosterTopUI::ParseValue(shown);
    if (textCurrency) textCurrency->ParseData(shown);
}

void TopBarCounter::Hold(int64_t amount) {
    if (amount <= 0) return;
    held_ += amount;
    ParseValue(wallet_);
}

void TopBarCounter::Release(int64_t amount) {
    if (amount <= 0) return;
    held_ = std::max<int64_t>(0, held_ - amount);
    ParseValue(wallet_);
}

}  // namespace pantrova
