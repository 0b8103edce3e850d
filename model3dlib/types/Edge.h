#pragma once

#include "types/Vertex.h"

// An undirected edge: (a, b) equals (b, a) and hashes alike.
struct SOLVANE_EXPORT Edge
{
    Vertex first;
    Vertex second;
    QVector3D edgeVector; // free for callers; not compared

    Edge();
    Edge(const Edge &other);
    Edge(Edge &&other) noexcept;
    Edge &operator=(const Edge &other);
    Edge &operator=(Edge &&other) noexcept;
    ~Edge();

    bool operator==(const Edge &other) const;
    bool operator<(const Edge &other) const;
    uint hash() const;
};

SOLVANE_EXPORT size_t qHash(const Edge &edge, size_t seed = 0);
