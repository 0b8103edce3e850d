/*
 * Defines the one flag, which starts out with no stop requested.
 */
#include "algo/AlgoStop.h"

std::atomic<bool> algoStopRequested{false};
