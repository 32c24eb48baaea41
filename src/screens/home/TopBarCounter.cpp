#include "screens/home/TopBarCounter.h"

#include "screens/home/TextCurrency.h"

namespace pantrova {

void TopBarCounter::Bind(PrefabBinder& b) {
    UserBoosterTopUI::Bind(b);
    b.Field("textCurrency", textCurrency, false);
}

void TopBarCounter::ParseValue(int64_t coins) {
    UserBoosterTopUI::ParseValue(coins);
    if (textCurrency) textCurrency->ParseData(coins);
}

}  // namespace pantrova
