/*
 * Shows a model in an OpenGL widget and lets the user turn and zoom it. The state lives in the
 * Impl object behind d; the setters change it and call update(), which schedules a repaint that
 * arrives in paintGL. Methods that touch buffers outside Qt's GL callbacks check d->ready and then
 * make the context current themselves. The colour modes share one path through showConverted, and
 * the snapshot draws the same meshes into a temporary framebuffer.
 */
#include "view/ModelDisplayer.h"

#include "FileWriter.h"
#include "view/ColorConversions.h"
#include "view/MeshDrawPlan.h"
#include "view/ModelDisplayerImpl.h"
#include "view/ViewportFit.h"

#include <QBuffer>
#include <QDebug>
#include <QImage>
#include <QMouseEvent>
#include <QOpenGLShaderProgram>
#include <QSurfaceFormat>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The first drag move after the library loads only records the position.
bool firstMove = true;
} // namespace

// Shares ownership of the loader and the camera, but owns the Impl alone, through a raw pointer
// that the destructor deletes.
ModelDisplayer::ModelDisplayer(std::shared_ptr<IModelFileLoader> loader,
                               std::shared_ptr<ViewCamera> camera)
    : QOpenGLWidget(nullptr)
    , d(new Impl(this, std::move(loader), std::move(camera)))
{
    // The format only counts if it is set before the widget's context is created, so it belongs in
    // the constructor. Version 4.3 is the first whose core includes debug output.
    QSurfaceFormat format;
    format.setVersion(4, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setOption(QSurfaceFormat::DebugContext);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    setFormat(format);
}

ModelDisplayer::~ModelDisplayer()
{
    // GL names belong to this view's context; delete them while it exists.
    if (d->ready || d->textures) {
        // Qt does not make the context current for a destructor. The release goes through d, so
        // the delete has to come last.
        makeCurrent();
        d->releaseGl();
        doneCurrent();
    }
    delete d;
}

void ModelDisplayer::setShaderSources(const ModelShaderSources &sources)
{
    // Only stores the sources; nothing is compiled or repainted here.
    d->sources = sources;
}

bool ModelDisplayer::isReady() const { return d->ready; }
bool ModelDisplayer::grayValueMode() const { return d->grayValueMode; }
bool ModelDisplayer::pureColorMode() const { return d->pureColorMode; }
QVector3D ModelDisplayer::clearColor() const { return d->clearColor; }
QMatrix4x4 ModelDisplayer::modelMatrix() const { return d->transform.matrix(); }

// Qt makes the context current before it calls this, resizeGL or paintGL, so none of the three
// does so itself.
void ModelDisplayer::initializeGL()
{
    d->initialize();
}

void ModelDisplayer::resizeGL(int w, int h)
{
    if (d->ready)
        d->glViewport(0, 0, w, h);
}

void ModelDisplayer::paintGL()
{
    d->paint();
}

void ModelDisplayer::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    d->dragging = true;
    // The base for the first step of the drag.
    d->lastMousePosition = event->position().toPoint();
}

void ModelDisplayer::mouseMoveEvent(QMouseEvent *event)
{
    if (!d->dragging)
        return;
    const QPoint position = event->position().toPoint();
    // The flag belongs to the file, not to a view or a drag, so a single move in the whole process
    // is swallowed.
    if (firstMove) {
        d->lastMousePosition = position;
        firstMove = false;
        return;
    }
    // Passes the step since the previous event, not since the press: x going 10, 14, 15 turns by 4
    // and then by 1. That is why the stored position moves along each time.
    d->camera->arcballRotate(position - d->lastMousePosition);
    d->lastMousePosition = position;
    update();
    // Sent for drags only; zooming with the wheel does not emit it.
    emit cameraTurnedByHand();
}

void ModelDisplayer::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        d->dragging = false;
}

void ModelDisplayer::wheelEvent(QWheelEvent *event)
{
    // The projection is set anew after the zoom so that it takes up the changed camera values.
    d->camera->zoom(*event);
    // The casts avoid integer division, which would turn 1200 by 800 into 1, and the lower bound
    // of 1 avoids dividing by a height of zero.
    const float aspect = float(width()) / float(std::max(height(), 1));
    if (d->camera->projectionType() == ViewCamera::Perspective) {
        d->camera->perspective(aspect, ViewportFit::Near, ViewportFit::Far);
    } else {
        // The half extent applies to the longer side: with 60 and an aspect of 1.5, x runs from
        // -60 to 60 and y from -40 to 40; with an aspect of 0.5, x gets 30 and y 60.
        const float a = d->camera->orthoHalfExtent();
        if (aspect > 1.0f)
            d->camera->ortho(-a, a, -a / aspect, a / aspect, ViewportFit::Near, ViewportFit::Far);
        else
            d->camera->ortho(-a * aspect, a * aspect, -a, a, ViewportFit::Near, ViewportFit::Far);
    }
    update();
}

void ModelDisplayer::showProcessedPointCloud(const QList<QList<Vertex>> &pointCloud)
{
    // Lists and draw mode are stored before the ready check, so a cloud handed over before GL is
    // set up is kept. GL_LINES takes the indices in pairs: points 0 and 1 form one segment, 2 and
    // 3 the next.
    d->setMeshLists(pointCloud, MeshDrawPlan::consecutiveIndices(pointCloud));
    d->drawMode = GL_LINES;
    if (!d->ready)
        return;

    // The limits start inverted, so the first point replaces all six values.
    QVector3D low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::max());
    QVector3D high = -low;
    // Stays false when all lists are empty; the frame is then left alone instead of being built
    // from the inverted limits.
    bool any = false;
    for (const QList<Vertex> &points : pointCloud) {
        for (const Vertex &point : points) {
            low = QVector3D(std::min(low.x(), point.position.x()), std::min(low.y(), point.position.y()),
                            std::min(low.z(), point.position.z()));
            high = QVector3D(std::max(high.x(), point.position.x()), std::max(high.y(), point.position.y()),
                             std::max(high.z(), point.position.z()));
            any = true;
        }
    }
    makeCurrent();
    // The box follows the points; the crystal size itself stays.
    if (any)
        d->buildFrame((low + high) / 2.0f, high - low);
    d->uploadUnchanged();
    doneCurrent();
    update();
}

void ModelDisplayer::applyGlobalGrayscaleValues(GrayScaleRange_em)
{
    showConverted(true, false, [](QList<Vertex> &vertices) {
        ColorConversions::globalGrayscale(vertices);
    });
}

void ModelDisplayer::applyRadialGrayscaleValues(GrayScaleRange_em)
{
    // Read once and captured by value, so all vertices are measured against the eye's place at the
    // time of this call.
    const QVector3D eye = d->camera->position();
    showConverted(true, false, [eye](QList<Vertex> &vertices) {
        ColorConversions::radialGrayscale(vertices, eye);
    });
    // Still in time for the frame requested above, because update() only schedules the paint.
    d->clearColor = QVector3D(0.0f, 0.0f, 0.0f);
}

void ModelDisplayer::cancelGrayscaleConvertion()
{
    // The empty function selects the upload without conversion. The light grey set next replaces
    // the black background of the radial mode.
    showConverted(false, d->pureColorMode, {});
    d->clearColor = QVector3D(0.8f, 0.8f, 0.8f);
}

void ModelDisplayer::setPureColor(const QVector3D &pure_color)
{
    showConverted(false, true, [pure_color](QList<Vertex> &vertices) {
        ColorConversions::pureColor(vertices, pure_color);
    });
}

void ModelDisplayer::cancelPureColorConvertion()
{
    showConverted(d->grayValueMode, false, {});
}

// Common path of the five mode calls above: switch the modes, upload, repaint. Before GL is ready
// only the modes are switched, and convert is not called.
void ModelDisplayer::showConverted(bool gray, bool pure,
                                   const std::function<void(QList<Vertex> &)> &convert)
{
    // Uniforms and buffers belong to this view's context, whoever calls.
    const bool gl = d->ready;
    if (gl)
        makeCurrent();
    d->switchModes(gray, pure);
    if (gl) {
        if (convert)
            d->uploadConverted(convert);
        else
            d->uploadUnchanged();
        doneCurrent();
    }
    update();
}

void ModelDisplayer::setObbVisible(bool visible)
{
    d->frameVisible = visible;
    update();
}

void ModelDisplayer::setObbSize(float size_x, float size_y, float size_z)
{
    // Negative sizes are ignored; so are sizes that are no number at all.
    for (const float size : {size_x, size_y, size_z}) {
        // Returns before anything is stored, so one bad value leaves all three sizes as they were.
        if (!std::isfinite(size) || size < 0.0f)
            return;
    }
    d->frameSize = QVector3D(size_x, size_y, size_z);
    if (d->ready) {
        makeCurrent();
        d->setupFrameFromModelBox();
        doneCurrent();
    } else if (d->frameSize == QVector3D(0.0f, 0.0f, 0.0f)) {
        // Without GL, three zeros are replaced by the extent of the loader's bounding box, and
        // getObbSize then reports that extent.
        d->frameSize = d->loader->boundingBoxMax() - d->loader->boundingBoxMin();
    }
    // The x scale stands for all three axes. Values up to 0.001, negative ones included, count as
    // 1, so the model keeps a usable extent in the fit.
    float s = d->transform.scaleFactor()(0, 0);
    if (s <= 0.001f)
        s = 1.0f;
    const QVector3D &frame = d->frameSize;
    // The largest of box, scaled model and 100 decides, plus a margin of 20 percent: a 60 by 80 by
    // 50 box round a model of 70 gives 100, so 120 is passed on.
    const float h = std::max({frame.x(), frame.y(), frame.z(), s * d->largestModelExtent(), 100.0f});
    d->orthoFit(h * 1.2f);
    update();
}

QVector3D ModelDisplayer::getObbSize()
{
    return d->frameSize;
}

QVector3D ModelDisplayer::getModelSize(float scale_x, float scale_y, float scale_z)
{
    const QVector3D extent = d->loader->boundingBoxMax() - d->loader->boundingBoxMin();
    // Multiplies axis by axis and leaves out the view's own transform: an extent of 10, 20, 30
    // with scales 2, 1, 1 gives 20, 20, 30.
    return extent * QVector3D(scale_x, scale_y, scale_z);
}

void ModelDisplayer::rotateModel(float rotate_x, float rotate_y, float rotate_z)
{
    d->transform.rotate(rotate_x, rotate_y, rotate_z);
    update();
}

void ModelDisplayer::translateModel(float translate_x, float translate_y, float translate_z)
{
    d->transform.translate(translate_x, translate_y, translate_z);
    update();
}

void ModelDisplayer::scaleModel(float scale_x, float scale_y, float scale_z)
{
    // Only a uniform scale refits the camera. The comparison is exact, so callers have to pass the
    // very same value three times; otherwise the framing stays.
    if (scale_x == scale_y && scale_y == scale_z) {
        const QVector3D &frame = d->frameSize;
        // Uses the argument because the transform takes the new scale only further down. A frame
        // of 50 on each side and a model extent of 40 scaled by 2 give 80 * 1.2 = 96. With neither
        // frame nor model the result is 0 and the fit is skipped.
        const float h = std::max({frame.x(), frame.y(), frame.z(), scale_x * d->largestModelExtent()}) * 1.2f;
        if (h > 0.0f)
            d->orthoFit(h);
    }
    d->transform.scale(scale_x, scale_y, scale_z);
    update();
}

void ModelDisplayer::setModelViewPortFilled(int width, int height, ProjectionType type)
{
    const QList<Vertex> &vertices = d->flatVertices;
    // Without vertices there is nothing to frame, so the camera stays as it is.
    if (vertices.isEmpty())
        return;
    // Applied from right to left: the model transform first, then the view.
    const QMatrix4x4 eyeFromModel = d->camera->viewMatrix() * d->transform.matrix();
    if (type == ViewCamera::Orthographic)
        ViewportFit::fillOrthographic(*d->camera, vertices, eyeFromModel, width, height);
    else if (type == ViewCamera::Perspective)
        ViewportFit::fillPerspective(*d->camera, vertices, eyeFromModel, width, height);
    update();
}

void ModelDisplayer::setModelViewPortMatched()
{
    const QList<Vertex> &vertices = d->flatVertices;
    if (vertices.isEmpty())
        return;
    ViewportFit::match(*d->camera, vertices, d->camera->viewMatrix() * d->transform.matrix());
    update();
}

void ModelDisplayer::handleLoggedMessage(const QOpenGLDebugMessage &)
{
}

// Draws the meshes offscreen at the given size and writes them as an encoded image. Returns false
// when the view is not ready, the size is not positive or exceeds the driver's limits, the image
// cannot be allocated, or encoding or writing fails. Each early return after makeCurrent has to
// release the context again.
bool ModelDisplayer::saveFramebufferToImage(const QString &fileName, const QString &format,
                                            int width, int height)
{
    if (!d->ready || width <= 0 || height <= 0)
        return false;
    makeCurrent();
    // A size the driver cannot hold would leave the read-back undefined.
    GLint maxTexture = 0;
    GLint maxRenderbuffer = 0;
    GLint maxViewport[2] = {0, 0};
    d->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    d->glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
    d->glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport);
    // Each side has to fit all three limits at once: with 16384 for textures and renderbuffers and
    // 32768 for the viewport, 16384 is the largest width.
    if (width > std::min({maxTexture, maxRenderbuffer, maxViewport[0]})
        || height > std::min({maxTexture, maxRenderbuffer, maxViewport[1]})) {
        doneCurrent();
        return false;
    }
    // Allocated before any GL object is created, so a failure here leaves no GL names to delete.
    QImage image(width, height, QImage::Format_RGBA8888);
    if (image.isNull()) {
        doneCurrent();
        return false;
    }

    d->modelVertexArray.bind();
    d->modelProgram->bind();

    d->glGenFramebuffers(1, &d->snapshotFramebuffer);
    d->glBindFramebuffer(GL_FRAMEBUFFER, d->snapshotFramebuffer);
    d->glGenTextures(1, &d->snapshotColorTexture);
    d->glBindTexture(GL_TEXTURE_2D, d->snapshotColorTexture);
    // The null pointer reserves storage without contents; the clear and the draws below fill it.
    d->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    d->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    d->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    d->glGenRenderbuffers(1, &d->snapshotDepthStencil);
    d->glBindRenderbuffer(GL_RENDERBUFFER, d->snapshotDepthStencil);
    // A framebuffer object brings no depth buffer of its own, and the depth test needs one, of the
    // same size as the colour texture.
    d->glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    d->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                 d->snapshotDepthStencil);
    d->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                              d->snapshotColorTexture, 0);
    if (d->glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        qWarning() << "FBO is incomplete!";

    d->glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebufferObject());
    d->glBindFramebuffer(GL_FRAMEBUFFER, d->snapshotFramebuffer);
    d->glEnable(GL_DEPTH_TEST);
    // The image keeps its alpha channel, so the alpha of 1 is what makes the background opaque.
    d->glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    d->glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    d->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    d->glViewport(0, 0, width, height);

    // Framed for the image's own aspect.
    setModelViewPortFilled(width, height, ViewCamera::Orthographic);
    // Comes after the fit, which changes the camera.
    d->setCommonUniforms();

    // Steps through the index buffer as MeshDrawPlan::build does, so a mesh without vertices still
    // moves the start on. Meshes are drawn in list order, with no sorting of translucent ones.
    uint first = 0;
    for (qsizetype mesh = 0; mesh < d->meshIndices.size(); ++mesh) {
        const uint count = uint(d->meshIndices[mesh].size());
        if (mesh < d->meshVertices.size() && !d->meshVertices[mesh].isEmpty()) {
            d->setMaterialUniforms(d->meshVertices[mesh].first().materialIndex);
            d->drawRange(GL_TRIANGLES, count, first);
        }
        first += count;
    }

    // RGBA pixels take 4 bytes, so each row is a multiple of 4 and gets no padding: a width of 3
    // gives 12 bytes, just as in the QImage.
    d->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // Reading into client memory waits until the drawing is done, so the framebuffer can be
    // deleted afterwards.
    d->glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());

    // Back to the on-screen framing, which the view shows again.
    d->orthoFit(1.2f * d->largestModelExtent());
    update();

    d->modelProgram->release();
    d->modelVertexArray.release();
    // QOpenGLWidget renders into a framebuffer of its own, so that one is bound again and not 0.
    d->glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebufferObject());
    d->glDeleteFramebuffers(1, &d->snapshotFramebuffer);
    d->glDeleteTextures(1, &d->snapshotColorTexture);
    d->glDeleteRenderbuffers(1, &d->snapshotDepthStencil);
    // Zero names no GL object, so the fields do not keep deleted names.
    d->snapshotFramebuffer = 0;
    d->snapshotColorTexture = 0;
    d->snapshotDepthStencil = 0;
    doneCurrent();

    // GL rows run bottom-up. Encoded in memory, then written whole or not
    // at all.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    // Flips top and bottom only. A format Qt cannot encode makes save fail here, before the target
    // file is touched.
    if (!image.mirrored(false, true).save(&buffer, format.toLatin1().constData()))
        return false;
    return FileWriter::write(fileName, encoded).ok();
}
