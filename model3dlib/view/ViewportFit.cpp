/*
 * Sets a camera's projection from a window size or from a model's vertices. The fitting methods
 * take the vertices into eye space, gather the extent of their x and y, plain or projected, and
 * turn it into a window or an angle for the camera. An empty vertex list returns early and leaves
 * the projection as it was.
 */
#include "view/ViewportFit.h"

#include "camera/ViewCamera.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr float kDegreesPerRadian = 57.29578f;

struct Extent
{
    // Starts inverted, so the first point sets all four limits, and xmin > xmax still means that
    // no point was added.
    float xmin = std::numeric_limits<float>::max();
    float xmax = std::numeric_limits<float>::lowest();
    float ymin = std::numeric_limits<float>::max();
    float ymax = std::numeric_limits<float>::lowest();

    void add(float x, float y)
    {
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
};

// Points on the eye's side of the plane at distance d: x and y scaled by
// d / depth. A point on the eye plane itself has no image and is left out.
Extent projectedExtent(const QList<QVector3D> &points, float d)
{
    Extent extent;
    for (const QVector3D &q : points) {
        if (q.z() == 0.0f)
            continue;
        // Eye space looks down -z, so -z is the depth: (2, 1, -4) at d = 0.1 lands on (0.05,
        // 0.025).
        extent.add(q.x() * d / -q.z(), q.y() * d / -q.z());
    }
    return extent;
}

float aspectOf(int width, int height)
{
    return float(width) / float(std::max(height, 1));
}
} // namespace

QList<QVector3D> ViewportFit::toEye(const QList<Vertex> &vertices, const QMatrix4x4 &eyeFromModel)
{
    QList<QVector3D> points(vertices.size());
    // Filled in parallel. blockingMap() hands over just the element, so its index comes from its
    // address, and each call writes that element alone.
    QtConcurrent::blockingMap(points.begin(), points.end(), [&](QVector3D &q) {
        q = eyeFromModel.map(vertices[&q - points.data()].position);
    });
    return points;
}

void ViewportFit::orthographic(ViewCamera &camera, float halfSize, int width, int height)
{
    const float aspect = aspectOf(width, height);
    const float h = halfSize;
    // With h = 100, an 800 × 400 window gives x ±200 and y ±100; 400 × 800 gives x ±100 and y
    // ±200.
    if (aspect > 1.0f)
        camera.ortho(-h * aspect, h * aspect, -h, h, Near, Far);
    else
        camera.ortho(-h, h, -h / aspect, h / aspect, Near, Far);
}

void ViewportFit::fillOrthographic(ViewCamera &camera, const QList<Vertex> &vertices,
                                   const QMatrix4x4 &eyeFromModel, int width, int height)
{
    if (vertices.isEmpty() || width <= 0 || height <= 0)
        return;
    Extent extent;
    for (const QVector3D &q : toEye(vertices, eyeFromModel))
        extent.add(q.x(), q.y());
    const float aspect = float(width) / float(height);
    float u = (extent.xmax - extent.xmin) / 2.0f;
    float v = (extent.ymax - extent.ymin) / 2.0f;
    // A model flat in y or in both directions still gets a window.
    if (v <= 0.0f && u <= 0.0f)
        u = v = 1.0f;
    // Grows the side that falls short of the aspect and never shrinks the other: u = 4, v = 1 at
    // aspect 2 gives v = 2. Testing v first keeps u / v from dividing by zero.
    if (v <= 0.0f || aspect < u / v)
        v = u / aspect;
    else
        u = v * aspect;
    const float cx = (extent.xmax + extent.xmin) / 2.0f;
    const float cy = (extent.ymax + extent.ymin) / 2.0f;
    camera.ortho(cx - u, cx + u, cy - v, cy + v, Near, Far);
}

void ViewportFit::fillPerspective(ViewCamera &camera, const QList<Vertex> &vertices,
                                  const QMatrix4x4 &eyeFromModel, int width, int height)
{
    if (vertices.isEmpty() || width <= 0 || height <= 0)
        return;
    const float aspect = float(width) / float(height);
    const float d = std::fabs(camera.nearPlane());
    const Extent extent = projectedExtent(toEye(vertices, eyeFromModel), d);
    const float x = std::max(std::fabs(extent.xmin), std::fabs(extent.xmax));
    const float y = std::max(std::fabs(extent.ymin), std::fabs(extent.ymax));
    if (!(x >= 1e-6f) || !(y >= 1e-6f))
        return;
    // Dividing by the aspect gives the vertical angle that the horizontal reach needs: x = 2, y =
    // 0.5 and d = 1 at aspect 2 give 45° and about 26.6°, hence a field of view of 90°.
    const float alphaX = std::atan(x / (aspect * d));
    const float alphaY = std::atan(y / d);
    camera.setFov(std::max(2.0f * alphaX, 2.0f * alphaY) * kDegreesPerRadian);
    camera.perspective(aspect, Near, Far);
}

void ViewportFit::match(ViewCamera &camera, const QList<Vertex> &vertices,
                        const QMatrix4x4 &eyeFromModel)
{
    if (vertices.isEmpty())
        return;
    const Extent extent = projectedExtent(toEye(vertices, eyeFromModel), MatchedNear);
    // Every vertex on the eye plane: no window to match.
    if (extent.xmin > extent.xmax || extent.xmin == extent.xmax || extent.ymin == extent.ymax)
        return;
    camera.frustum(extent.xmin, extent.xmax, extent.ymin, extent.ymax, MatchedNear, MatchedFar);
}
