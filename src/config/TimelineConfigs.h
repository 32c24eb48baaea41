#pragma once
#include <cstdint>
#include <vector>

#include "config/ScheduleLevel.h"
#include "platform/Json.h"

namespace pantrova {

// One customer: the wait after the previous customer was seated, and what they order.
struct CustomerTimeline {
    float time = 0;
    std::vector<int32_t> foods;

    template <class V>
    void Visit(V& v) {
        v("time", time);
        v("foods", foods);
    }
};

// The customers of one level in arrival order.
struct TimelineConfig {
    int32_t levelId = -1;
    std::vector<CustomerTimeline> customers;

    template <class V>
    void Visit(V& v) {
        v("levelId", levelId, FieldMode::Required);
        v("customers", customers);
    }
};

struct TimelineConfigs {
    std::vector<TimelineConfig> timelines;

    const TimelineConfig* GetTimelineConfig(int map, int level, int state) const;
    const TimelineConfig* GetTimelineConfig(const ScheduleLevel& schedule) const {
        return GetTimelineConfig(schedule.map, schedule.level, schedule.state);
    }

    template <class V>
    void Visit(V& v) {
        v("timelines", timelines);
    }
};

}  // namespace pantrova
