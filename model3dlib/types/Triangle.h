#pragma once

#include "SolvaneGlobal.h"

#include <QVector3D>
#include <QVector4D>

// One face of a model: corner positions in mesh space, corner colours and
// the unit face normal.
struct SOLVANE_EXPORT Triangle
{
    QVector3D vertex1;
    QVector3D vertex2;
    QVector3D vertex3;
    QVector4D color1 {1.0f, 1.0f, 1.0f, 1.0f};
    QVector4D color2 {1.0f, 1.0f, 1.0f, 1.0f};
    QVector4D color3 {1.0f, 1.0f, 1.0f, 1.0f};
    QVector3D normal;
    unsigned char flags[2] = {0, 0}; // free for callers

    Triangle();
    Triangle(const Triangle &other);
    Triangle &operator=(const Triangle &other);

    // The nine corner coordinates, exactly; a NaN makes triangles unequal.
    bool operator==(const Triangle &other) const;
};
