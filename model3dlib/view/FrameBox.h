#pragma once

#include "SolvaneGlobal.h"
#include "types/Vertex.h"

#include <QList>
#include <QVector3D>

// The crystal frame: the wire box of the block the model is engraved into,
// as eight corner vertices and the 24 indices of its twelve edges.
struct SOLVANE_EXPORT FrameBox
{
    QList<Vertex> vertices;
    QList<uint> indices;

    static FrameBox build(const QVector3D &centre, const QVector3D &size);
};
