#pragma once

#include "SolvaneGlobal.h"
#include "types/Vertex.h"

#include <QList>
#include <QVector3D>

// Colour rewrites of the display modes, applied to a copy of the model's
// vertices that the view then uploads; the loader's lists stay untouched.
class SOLVANE_EXPORT ColorConversions
{
public:
    // Luminance stretched to 0..1 over the model; one colour everywhere gives 0.
    static void globalGrayscale(QList<Vertex> &vertices);

    // Depth along the eye vector stretched to 0..1, nearest white, opaque;
    // all depths equal give 0 (black), as an undefined stretch does elsewhere.
    static void radialGrayscale(QList<Vertex> &vertices, const QVector3D &eye);

    static void pureColor(QList<Vertex> &vertices, const QVector3D &color);

private:
    static float stretch(float value, float low, float high);
};
