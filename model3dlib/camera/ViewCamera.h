#pragma once

#include <QMatrix4x4>
#include <QPoint>
#include <QVector3D>

class QWheelEvent;

// The viewing state of the model view: eye, target and up with the view
// matrix made from them, and the projection with its kind. Mouse drags turn
// the eye about the target; the wheel changes the field of view or the
// orthographic half extent (the caller applies the projection afterwards).
class ViewCamera
{
public:
    enum ProjectionType { Orthographic = 0, Perspective = 1 };

    ViewCamera();
    ~ViewCamera();
    ViewCamera(const ViewCamera &) = delete;
    ViewCamera &operator=(const ViewCamera &) = delete;

    void lookAt(const QVector3D &eye, const QVector3D &target, const QVector3D &up);
    QVector3D position() const;
    QVector3D target() const;
    QVector3D upVector() const;
    QMatrix4x4 viewMatrix() const;
    QMatrix4x4 projectionMatrix() const;
    float nearPlane() const;
    float orthoHalfExtent() const;
    int projectionType() const;
    float fov() const;

    // Kept only strictly between 0 and 180 degrees.
    void setFov(float degrees);
    void setRotationLocked(bool locked);

    void ortho(float left, float right, float bottom, float top, float nearValue, float farValue);
    void perspective(float aspect, float nearValue, float farValue);
    void frustum(float left, float right, float bottom, float top, float nearValue, float farValue);

    // Mouse movement in pixels; nothing while the rotation is locked.
    void arcballRotate(const QPoint &delta);
    // Axis 0 up, 1 right, 2 viewing direction, 3 up + right, 4 up - right
    // (all of the camera); other numbers are ignored. Not subject to the lock.
    void rotateAroundAxis(int axis, float degrees);
    void zoom(const QWheelEvent &event);

private:
    struct Private;
    Private *d;
};
