#pragma once

#include "SolvaneGlobal.h"

#include <atomic>

// The process-wide stop request every long 3D algorithm polls. Set by the
// window's stop actions, cleared when an extraction or relief run starts.
// Loads and stores keep the default sequentially consistent order.
SOLVANE_EXPORT extern std::atomic<bool> algoStopRequested;
