#pragma once

#include "types/SlicingSetting.h"
#include "types/engraveParams.h"
#include "types/extractionParams.h"

class IModelFileLoader;
class ViewCamera;

// The input of an extraction: the loaded model's lists, the slicing frame
// the camera looks along and the sampling settings of the request. The
// layer spacing and dither of a request have no part in it, and the slicing
// normal always comes from the camera.
namespace ExtractionRequest {

extractionParams build(IModelFileLoader &loader, const ViewCamera &camera, const engraveParams &request);
extractionParams build(IModelFileLoader &loader, const ViewCamera &camera, const SlicingSetting &request);

// Truncated toward zero; values beyond 16 bits are held at its bounds and a
// value that is no number gives 0.
qint16 densityThreshold(float value);

} // namespace ExtractionRequest
