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
    void SaveData();

    template <class V>
    void Visit(V& v) {
        v("timespin", timespin);
    }
};

}  // namespace pantrova
