#pragma once
#include <cstdint>
#include <optional>

#include "platform/Behaviour.h"

namespace pantrova {

// A game left open over midnight gets the new day a start would give it: the daily streak
// rolls on and the wheel's free spin comes back, without a restart.
class DayWatcher : public Behaviour {
public:
    void Update(float dt) override;

    // The local calendar day of `unixSeconds` on the installed clock, counted from 1970.
    static int64_t LocalDay(int64_t unixSeconds);

private:
    std::optional<int64_t> day_;
};

}  // namespace pantrova
