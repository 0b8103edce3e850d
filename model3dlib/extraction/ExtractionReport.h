#pragma once

#include "slicing/LayerStack.h"

#include <QList>
#include <QString>

#include <functional>

// Where an extraction task reports to: the manager binds these to its
// signals, tests to plain recorders.
struct ExtractionReport
{
    std::function<void(const QString &stage, int percent)> progress;
    std::function<void(const PlaneLayers &contours, float stride, const QList<float> &spaces)>
        contours;
};
