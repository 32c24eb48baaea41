#pragma once
#include <cstdint>

namespace pantrova {

// The lucky wheel's free spin: 0 means it is available, otherwise the UTC file time of the
// last spin.
struct UserWheelLucky {
    int64_t timespin = 0;

    static UserWheelLucky* Instance();

    bool isCanSpin() const { return timespin == 0; }
    void Spin();
    void ResetSpin();
    // The free spin comes back once a new local calendar day has begun since the last spin;
    // true when it did. A spin dated after today (the clock was set back) is dated now instead,
    // so turning the clock back gives no spin and a wrong clock locks none for long.
    bool ResetSpinOnNewDay();
    void SaveData();

    template <class V>
    void Visit(V& v) {
        v("timespin", timespin);
    }
};

}  // namespace pantrova
