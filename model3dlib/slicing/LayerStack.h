#pragma once

#include "types/Vertex.h"

#include <QList>
#include <QPointF>

// A group is one path of points, a layer a list of groups, a stack the
// layers in ascending depth.
using LayerGroup = QList<Vertex>;
using LayerGroups = QList<LayerGroup>;
using LayerStack = QList<LayerGroups>;
using PlaneLayers = QList<QList<QList<QPointF>>>;
