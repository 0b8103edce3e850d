#pragma once

#include "camera/ViewCamera.h"
#include "loader/IModelFileLoader.h"
#include "types/Light.h"
#include "types/Material.h"
#include "types/Vertex.h"
#include "view/ModelDisplayer.h"
#include "view/ModelTransform.h"
#include "view/ShaderProgramBuilder.h"
#include "view/TextureCache.h"

#include <QOpenGLBuffer>
#include <QOpenGLFunctions_4_3_Core>
#include <QOpenGLVertexArrayObject>
#include <QPoint>
#include <QTimer>

#include <functional>
#include <memory>

class QOpenGLDebugLogger;
class QOpenGLShaderProgram;

// All GL state of the model view. Every routine here runs with the view's
// context current.
class ModelDisplayer::Impl : public QOpenGLFunctions_4_3_Core
{
public:
    Impl(ModelDisplayer *owner, std::shared_ptr<IModelFileLoader> loader,
         std::shared_ptr<ViewCamera> camera);
    ~Impl();

    void initialize();
    void paint();
    // Deletes what initialize() made; the context must be current.
    void releaseGl();

    // The lists to draw; the flat copies and their records are kept, since
    // every display mode and its cancel upload them again.
    void setMeshLists(const QList<QList<Vertex>> &vertices, const QList<QList<uint>> &indices);
    // The mesh lists as they are, or with colours rewritten by convert on a
    // copy (the kept lists never change).
    void uploadUnchanged();
    void uploadConverted(const std::function<void(QList<Vertex> &)> &convert);
    void buildFrame(const QVector3D &centre, const QVector3D &size);
    void setupFrameFromModelBox();
    void orthoFit(float halfSize);
    void switchModes(bool gray, bool pure);
    void setCommonUniforms();
    void setMaterialUniforms(int m);
    // One glDrawElements over count indices from index first of the buffer.
    void drawRange(GLenum mode, uint count, uint first);
    float largestModelExtent() const;

    ModelDisplayer *owner;
    QMatrix4x4 frameModelMatrix;
    QMatrix4x4 frameFactors[3];
    QVector3D frameSize;
    ModelTransform transform;
    std::shared_ptr<ViewCamera> camera;
    QList<Light> lights;
    QOpenGLVertexArrayObject modelVertexArray;
    QOpenGLVertexArrayObject frameVertexArray;
    QOpenGLBuffer modelVertexBuffer {QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer frameVertexBuffer {QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer modelIndexBuffer {QOpenGLBuffer::IndexBuffer};
    QOpenGLBuffer frameIndexBuffer {QOpenGLBuffer::IndexBuffer};
    GLuint snapshotFramebuffer = 0;
    GLuint snapshotColorTexture = 0;
    GLuint snapshotDepthStencil = 0;
    GLuint boneBuffer = 0;
    QOpenGLShaderProgram *modelProgram;
    QOpenGLShaderProgram *frameProgram;
    GLenum drawMode;
    QVector3D clearColor {0.8f, 0.8f, 0.8f};
    QVector3D modelCentre;
    QList<QList<Vertex>> meshVertices;
    QList<Vertex> frameVertices;
    QList<uint> frameIndices;
    QList<QList<uint>> meshIndices;
    QList<Vertex> flatVertices;
    QList<uint> flatIndices;
    QByteArray meshRecords;
    // Scratch of the colour conversions, reused so large models are not
    // reallocated on every preview.
    QList<Vertex> convertedVertices;
    QByteArray convertedRecords;
    QList<Material> materials;
    std::unique_ptr<TextureCache> textures;
    QList<QMatrix4x4> boneMatrices;
    QList<float> boneMatrixFloats;
    QPoint lastMousePosition;
    bool dragging = false;
    bool grayValueMode = false;
    bool pureColorMode = false;
    bool frameVisible = true;
    std::shared_ptr<IModelFileLoader> loader;
    QOpenGLDebugLogger *debugLogger = nullptr;
    // Brings the next frame of an animated model; a still one is painted
    // only when something it shows changes.
    QTimer animationFrames;

    ModelShaderSources sources;
    // Set once initialize() got through every step; until then (or after a
    // failed program) the view paints its background only.
    bool ready = false;

private:
    void setupMaterials();
    void uploadLights();
    void createBoneBuffer();
    void skinningStep();
    void setupModelAttributes();
    void setupFrameAttributes();
    void uploadRecords(const QByteArray &records, const QList<uint> &indices);
};
