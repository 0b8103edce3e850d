#pragma once

#include "SolvaneGlobal.h"

#include <QVector3D>

// One scene light, field for field the shader struct of the same name.
struct SOLVANE_EXPORT Light
{
    int type = 0; // 0 directional, 1 point, 2 spot
    QVector3D color {1.0f, 1.0f, 1.0f};
    QVector3D position;
    QVector3D direction;
    float constant = 1.0f;
    float linear = 0.0f;
    float quadratic = 0.0f;
    float cutOff = 12.5f;      // degrees
    float outerCutOff = 15.0f; // degrees

    Light();
    Light(const Light &other);
    Light(Light &&other) noexcept;
    Light &operator=(const Light &other);
    Light &operator=(Light &&other) noexcept;
};
