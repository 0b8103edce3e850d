/*
 * Keeps a camera as eye, target and up vector and derives the view matrix from them; the
 * projection matrix comes separately from the latest projection call. Each change of the three
 * vectors ends in rebuildView(), so the stored view matches them. Both rotations take a frame from
 * the vectors, turn the eye about the target at an unchanged distance and turn the up vector along
 * with it. Zooming changes just the field of view or the half extent, so a projection call has to
 * follow before the matrix shows it.
 */
#include "camera/ViewCamera.h"

#include <QQuaternion>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;

float degreesFromRadians(float radians)
{
    return static_cast<float>(radians * 180.0f / kPi);
}
} // namespace

struct ViewCamera::Private
{
    QVector3D eye {0.0f, 0.0f, 500.0f};
    QVector3D target {0.0f, 0.0f, 0.0f};
    QVector3D up {0.0f, 1.0f, 0.0f};
    QMatrix4x4 view;
    // Identity until the first projection call, although the kind already reads Orthographic.
    QMatrix4x4 projection;
    float fov = 45.0f;
    float nearValue = -2000.0f;
    bool rotationLocked = false;
    float arcballSpeed = 0.1f;
    float orthoHalfExtent = 10.0f;
    int projectionType = ViewCamera::Orthographic;

    void rebuildView()
    {
        // lookAt() multiplies onto the matrix it is called on, so without the reset each rebuild
        // would pile up on the last.
        view.setToIdentity();
        view.lookAt(eye, target, up);
    }

    // Forward, right and true up of the camera; all zero when the eye sits
    // on the target, right and up zero when looking along the up vector.
    void frame(QVector3D &forward, QVector3D &right, QVector3D &trueUp) const
    {
        forward = (target - eye).normalized();
        // With the starting vectors, forward is (0, 0, -1), right (1, 0, 0) and true up (0, 1, 0).
        right = QVector3D::crossProduct(forward, up).normalized();
        trueUp = QVector3D::crossProduct(right, forward);
    }
};

ViewCamera::ViewCamera()
    : d(new Private)
{
    d->rebuildView();
}

ViewCamera::~ViewCamera()
{
    delete d;
}

void ViewCamera::lookAt(const QVector3D &eye, const QVector3D &target, const QVector3D &up)
{
    d->eye = eye;
    d->target = target;
    d->up = up;
    d->rebuildView();
}

QVector3D ViewCamera::position() const { return d->eye; }
QVector3D ViewCamera::target() const { return d->target; }
QVector3D ViewCamera::upVector() const { return d->up; }
QMatrix4x4 ViewCamera::viewMatrix() const { return d->view; }
QMatrix4x4 ViewCamera::projectionMatrix() const { return d->projection; }
float ViewCamera::nearPlane() const { return d->nearValue; }
float ViewCamera::orthoHalfExtent() const { return d->orthoHalfExtent; }
int ViewCamera::projectionType() const { return d->projectionType; }
float ViewCamera::fov() const { return d->fov; }

void ViewCamera::setFov(float degrees)
{
    // Other angles, NaN included, leave the old one in place. The projection matrix follows at the
    // next perspective() call.
    if (degrees > 0.0f && degrees < 180.0f)
        d->fov = degrees;
}

void ViewCamera::setRotationLocked(bool locked)
{
    d->rotationLocked = locked;
}

void ViewCamera::ortho(float left, float right, float bottom, float top, float nearValue, float farValue)
{
    d->projection.setToIdentity();
    d->projection.ortho(left, right, bottom, top, nearValue, farValue);
    d->projectionType = Orthographic;
    // The larger half side counts: ortho(-8, 8, -5, 5, ...) gives max(5, 8) = 8.
    d->orthoHalfExtent = std::max((top - bottom) / 2.0f, (right - left) / 2.0f);
}

void ViewCamera::perspective(float aspect, float nearValue, float farValue)
{
    d->projection.setToIdentity();
    d->projection.perspective(d->fov, aspect, nearValue, farValue);
    d->projectionType = Perspective;
}

void ViewCamera::frustum(float left, float right, float bottom, float top, float nearValue, float farValue)
{
    d->projection.setToIdentity();
    d->projection.frustum(left, right, bottom, top, nearValue, farValue);
    d->projectionType = Perspective;
}

void ViewCamera::arcballRotate(const QPoint &delta)
{
    if (d->rotationLocked)
        return;
    QVector3D forward, right, trueUp;
    d->frame(forward, right, trueUp);
    // With the default speed one pixel turns by a thousandth of a radian.
    const float horizontal = -delta.x() * d->arcballSpeed * 0.01f;
    // The minus signs move the eye against the drag, so the model seems to follow the mouse. Ten
    // pixels to the right give -0.01 radian, about -0.57 degrees around true up.
    const float vertical = -delta.y() * d->arcballSpeed * 0.01f;
    const QQuaternion turnH = QQuaternion::fromAxisAndAngle(trueUp, degreesFromRadians(horizontal));
    const QQuaternion turnV = QQuaternion::fromAxisAndAngle(right, degreesFromRadians(vertical));
    // The right factor acts first: the horizontal turn, then the vertical one, both about axes
    // taken before the drag.
    const QQuaternion turn = turnV * turnH;
    const float distance = (d->target - d->eye).length();
    d->eye = d->target - turn.rotatedVector(forward) * distance;
    // Turned along with the view, so its angle to the viewing direction stays the same and a drag
    // can pass over the top without the right vector collapsing to zero.
    d->up = turn.rotatedVector(d->up);
    d->rebuildView();
}

void ViewCamera::rotateAroundAxis(int axis, float degrees)
{
    QVector3D forward, right, trueUp;
    d->frame(forward, right, trueUp);
    QVector3D axisVector;
    switch (axis) {
    case 0: axisVector = trueUp; break;
    case 1: axisVector = right; break;
    case 2: axisVector = forward; break;
    case 3: axisVector = (trueUp + right).normalized(); break;
    case 4: axisVector = (trueUp - right).normalized(); break;
    default: return;
    }
    const QQuaternion turn = QQuaternion::fromAxisAndAngle(axisVector, degrees);
    // Turning the offset keeps the target fixed. For axis 2 the offset lies on the axis, so the
    // eye stays put and the up vector alone rolls the view.
    d->eye = d->target + turn.rotatedVector(d->eye - d->target);
    d->up = turn.rotatedVector(d->up).normalized();
    d->rebuildView();
}

void ViewCamera::zoom(const QWheelEvent &event)
{
    const bool forward = event.angleDelta().y() > 0;
    if (d->projectionType == Perspective) {
        // Steps of 50 degrees around 90 that shrink towards both ends.
        const float direction = forward ? -1.0f : 1.0f;
        // A logistic curve shifted to run from -0.5 to 0.5, zero at 90 degrees. At 90 the step is
        // 50; at 45 s is about -0.453, so the step is about 4.7 degrees.
        const float s = 1.0f / (1.0f + std::exp(-(d->fov - 90.0f) / 15.0f)) - 0.5f;
        d->fov += direction * 100.0f * (0.5f - std::fabs(s));
        d->fov = std::clamp(d->fov, 0.01f, 179.9f);
    } else {
        d->orthoHalfExtent *= forward ? 0.9f : 1.1f;
        // The floor keeps repeated zooming in from shrinking the extent towards zero, which would
        // leave no width to project.
        d->orthoHalfExtent = std::max(d->orthoHalfExtent, 0.1f);
    }
}
