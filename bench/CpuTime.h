#pragma once
#include <ctime>

// CPU seconds this thread has used: the benchmarks' clock where a busy machine must not count.
inline double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}
