#pragma once

namespace pantrova {

// The store's pages, as the store is asked to open on one.
enum class StoreType : int { BOOSTER = 1, DIAMOND = 2 };

// The tab of a page: the tabs count from 0 in page order.
constexpr int StoreTabIndex(StoreType type) {
    return static_cast<int>(type) - 1;
}

}  // namespace pantrova
