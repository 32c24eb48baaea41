#pragma once
#include <cstdint>

#include "config/BoosterType.h"

namespace pantrova {

// One amount of one currency or booster: a wallet entry, a price or a reward.
struct BoosterCommodity {
    BoosterType type = BoosterType::NONE;
    int64_t value = 0;

    BoosterCommodity() = default;
    BoosterCommodity(BoosterType t, int64_t v) : type(t), value(v) {}

    void Set(int64_t v) { value = v; }
    // No cap and no sign check: rewards and refunds add whatever they carry.
    void Add(int64_t v) { value += v; }
    // Spends only what is there; false leaves the value untouched.
    bool Use(int64_t v) {
        if (value < v) return false;
        value -= v;
        return true;
    }

    bool operator==(const BoosterCommodity&) const = default;

    template <class V>
    void Visit(V& v) {
        v("type", type);
        v("value", value);
    }
};

}  // namespace pantrova
