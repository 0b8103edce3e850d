#pragma once

#include <ctime>

// CPU seconds the calling thread has used so far. Single-threaded figures
// are taken with it rather than the wall clock, so that a busy machine
// slows neither the measured code nor its baseline.
inline double threadCpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
