#pragma once

#include "SolvaneGlobal.h"
#include "camera/ViewCamera.h"
#include "types/Vertex.h"
#include "view/ShaderProgramBuilder.h"

#include <QList>
#include <QOpenGLWidget>
#include <QVector3D>

#include <functional>
#include <memory>

class IModelFileLoader;
class QOpenGLDebugMessage;

// Range the grayscale conversions are meant for; both write normalised
// values in 0..1, so the result does not depend on it.
enum GrayScaleRange_em { GRAY_RANGE_8BIT = 0, GRAY_RANGE_16BIT = 1 };

using ProjectionType = ViewCamera::ProjectionType;

// The OpenGL view of a loaded model: opaque meshes, then translucent ones far
// to near, then the crystal frame, repainted when what it shows changes (an
// animated model about 30 times a second). The left button
// turns the camera, the wheel zooms. Built after the loader has loaded the
// model; operations that rewrite buffers make the view's context current.
class SOLVANE_EXPORT ModelDisplayer : public QOpenGLWidget
{
    Q_OBJECT

public:
    ModelDisplayer(std::shared_ptr<IModelFileLoader> loader, std::shared_ptr<ViewCamera> camera);
    ~ModelDisplayer() override;

    void applyGlobalGrayscaleValues(GrayScaleRange_em range);
    void applyRadialGrayscaleValues(GrayScaleRange_em range);
    void cancelGrayscaleConvertion();
    void cancelPureColorConvertion();
    // Renders the model off screen into a width × height image file; false
    // when the size is unusable or the file was not written.
    bool saveFramebufferToImage(const QString &fileName, const QString &format, int width, int height);
    void setModelViewPortFilled(int width, int height, ProjectionType type);
    void setModelViewPortMatched();

    // State the display modes leave behind.
    bool grayValueMode() const;
    bool pureColorMode() const;
    QVector3D clearColor() const;
    QMatrix4x4 modelMatrix() const;
    // Other shader files for the two programs; takes effect when the view is
    // first shown.
    void setShaderSources(const ModelShaderSources &sources);

    // False when a shader program failed and the view shows only its background.
    bool isReady() const;

signals:
    // The operator turned the camera by dragging: the view, and so the
    // slicing direction of an extraction, is off any preset.
    void cameraTurnedByHand();

public slots:
    void setPureColor(const QVector3D &pure_color);
    void showProcessedPointCloud(const QList<QList<Vertex>> &pointCloud);
    void rotateModel(float rotate_x = 0, float rotate_y = 0, float rotate_z = 0);
    void translateModel(float translate_x = 0, float translate_y = 0, float translate_z = 0);
    void scaleModel(float scale_x = 1, float scale_y = 1, float scale_z = 1);
    QVector3D getModelSize(float scale_x, float scale_y, float scale_z);
    void setObbVisible(bool visible);
    void setObbSize(float size_x, float size_y, float size_z);
    QVector3D getObbSize();
    void handleLoggedMessage(const QOpenGLDebugMessage &message);

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

    // Sets the two display modes and uploads the model with its colours
    // rewritten by convert, or with its own colours when convert is empty.
    void showConverted(bool gray, bool pure, const std::function<void(QList<Vertex> &)> &convert);

    class Impl;
    Impl *d;
};
