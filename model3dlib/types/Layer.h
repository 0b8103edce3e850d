#pragma once

#include "types/Vertex.h"

#include <QList>

// One vertex list: a mesh's vertices, or one slice of a layer stack.
struct SOLVANE_EXPORT Layer
{
    QList<Vertex> vertices;

    Layer();
    Layer(const Layer &other);
    Layer(Layer &&other) noexcept;
    Layer &operator=(const Layer &other);
    Layer &operator=(Layer &&other) noexcept;
    ~Layer();
};
