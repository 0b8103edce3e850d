#pragma once

#include "SolvaneGlobal.h"
#include "relief/ReliefPoint.h"
#include "slicing/LayerStack.h"
#include "types/ReliefReconstructParams.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

// Where a relief run reports to: the pipeline binds these to its signals,
// tests to plain recorders.
struct ReliefReport
{
    std::function<void(const QString &stage, int percent)> progress;
    std::function<void(const PlaneLayers &contours, float stride, const QList<float> &spaces)>
        reliefData;
    std::function<void(const QList<QList<Vertex>> &points)> processedContours;
};

// Decodes both images and lays the relief's raster points out, all point
// layers in order. False, with the reason in error, when the images do not
// decode or the parameters cannot give a raster.
SOLVANE_EXPORT bool reliefPointsFromImages(const ReliefReconstructParams &params,
                                           std::vector<ReliefPoint> &points, QString &error);

// The engraving vertex of a raster point: centred on the relief, image rows
// along −y, the height as z.
SOLVANE_EXPORT Vertex reliefVertex(const ReliefPoint &point, const ReliefReconstructParams &params);

// One whole run: points, quantised slicing, then the layers, the preview and
// "生成完毕". A run that cannot start logs why and reports nothing.
SOLVANE_EXPORT void reliefReconstructTask(const ReliefReconstructParams &params,
                                          const ReliefReport &report);
