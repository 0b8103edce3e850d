#pragma once

#include "SolvaneGlobal.h"
#include "types/Light.h"

#include <QList>

// What the model program receives of the model file's lights: the count as
// given (above MaxLights the shader falls back to its head light) and at most
// MaxLights records, with cone angles turned into cosines.
struct SOLVANE_EXPORT LightUpload
{
    static constexpr int MaxLights = 10;

    struct Record
    {
        int type = 0;
        QVector3D color;
        QVector3D position;
        QVector3D direction;
        float constant = 1.0f;
        float linear = 0.0f;
        float quadratic = 0.0f;
        float cutOff = 1.0f;      // cosine of the inner cone angle
        float outerCutOff = 1.0f; // cosine of the outer cone angle
    };

    int count = 0;
    QList<Record> records;

    static LightUpload from(const QList<Light> &lights);
    static float coneCosine(float degrees);
};
