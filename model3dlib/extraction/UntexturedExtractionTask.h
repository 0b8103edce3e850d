#pragma once

#include "SolvaneGlobal.h"
#include "extraction/ExtractionReport.h"
#include "types/extractionParams.h"

// Samples a mesh without texture evenly, thickens the samples into a thin
// shell and slices it into ordered layers. Always ends with "完成" or
// "任务已取消" at 100; the layers come just before "完成".
SOLVANE_EXPORT void untexturedExtractionTask(const extractionParams &params, float effectiveScale,
                                             const ExtractionReport &report);
