#pragma once

#include "SolvaneGlobal.h"
#include "types/Vertex.h"

#include <QList>
#include <QMatrix4x4>

class ViewCamera;

// Fits the camera's projection to the window or to the model. The model is
// given as its vertices together with view × model, the matrix taking them
// into eye space.
class SOLVANE_EXPORT ViewportFit
{
public:
    // Near and far of every orthographic and perspective projection of the
    // view: the model may lie on either side of the eye plane.
    static constexpr float Near = -2000.0f;
    static constexpr float Far = 2000.0f;
    // The plane the matched frustum projects onto is its own near plane.
    static constexpr float MatchedNear = 0.1f;
    static constexpr float MatchedFar = 100.0f;

    // A square of half size h centred on the view, widened along the longer
    // side of a width × height window.
    static void orthographic(ViewCamera &camera, float halfSize, int width, int height);

    // Orthographic projection framing the model's eye-space extent for the
    // aspect width / height.
    static void fillOrthographic(ViewCamera &camera, const QList<Vertex> &vertices,
                                 const QMatrix4x4 &eyeFromModel, int width, int height);

    // Perspective whose field of view just holds the model's projected extent.
    static void fillPerspective(ViewCamera &camera, const QList<Vertex> &vertices,
                                const QMatrix4x4 &eyeFromModel, int width, int height);

    // A frustum whose near-plane window is the model's projected extent.
    static void match(ViewCamera &camera, const QList<Vertex> &vertices,
                      const QMatrix4x4 &eyeFromModel);

private:
    static QList<QVector3D> toEye(const QList<Vertex> &vertices, const QMatrix4x4 &eyeFromModel);
};
