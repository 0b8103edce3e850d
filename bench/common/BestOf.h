#pragma once

#include <QElapsedTimer>

#include <algorithm>

// The fastest of several runs of work, in milliseconds: the runs after the
// first are warm, and the best one is the least disturbed by the machine.
template<typename Work>
double bestMilliseconds(int runs, Work &&work)
{
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() * 1e-6);
    }
    return best;
}
