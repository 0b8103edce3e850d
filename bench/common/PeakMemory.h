#pragma once

#include <sys/resource.h>

// Peak resident set of the process so far, in KiB.
inline long peakMemoryKiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

inline double peakMemoryMB()
{
    return peakMemoryKiB() / 1024.0;
}
