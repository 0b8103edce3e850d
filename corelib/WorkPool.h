#pragma once

#include "QuarvelGlobal.h"

class QThreadPool;

// The threads long work of the canvas runs on: fills, and what runs behind
// the progress box. Not Qt's global pool: the raster engine splits the
// painting of large areas over that one and waits for the parts on the
// user-interface thread, so work holding all of its threads held the
// window's painting, the progress box's included, until the work ended.
QUARVEL_EXPORT QThreadPool *workPool();
