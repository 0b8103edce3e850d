/*
 * Builds small vertex lists for tests, either as a regular grid or as seeded random points,
 * setting only the position of each vertex.
 */
#pragma once

#include "types/Vertex.h"

#include <QList>
#include <QRandomGenerator>

namespace PointFixtures {
inline Vertex at(float x, float y, float z)
{
    Vertex vertex;
    vertex.position = QVector3D(x, y, z);
    return vertex;
}

// A columns × rows grid of unit spacing in the z = depth plane.
inline QList<Vertex> grid(int columns, int rows, float depth = 0.0f)
{
    QList<Vertex> points;
    // Row by row, so point (column, row) sits at index row * columns + column: (1, 2) in a grid 4
    // wide is at 9.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            points.append(at(float(column), float(row), depth));
    return points;
}

// The caller's seed makes a run repeatable; a depthRange of 0 puts all points in the z = 0 plane.
inline QList<Vertex> randomPoints(quint32 seed, int count, float size, float depthRange)
{
    QRandomGenerator random(seed);
    QList<Vertex> points;
    for (int i = 0; i < count; ++i)
        points.append(at(float(random.generateDouble()) * size,
                         float(random.generateDouble()) * size,
                         float(random.generateDouble()) * depthRange));
    return points;
}
} // namespace PointFixtures
