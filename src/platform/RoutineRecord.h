#pragma once
#include <cstdint>

#include "platform/Routine.h"

namespace pantrova {

class Behaviour;

// One started routine: the root coroutine and the innermost one it is waiting in.
struct RoutineRecord {
    uint64_t id = 0;
    Behaviour* owner = nullptr;
    Routine::Handle root;
    Routine::Handle leaf;
    bool running = false;
    bool stopped = false;
};

extern RoutineRecord* gCurrentRoutine;

}  // namespace pantrova
