/*
 * Turns the loader's model into GL buffers, textures and uniforms, then draws them on every
 * repaint. Mesh lists are flattened into one vertex list and one index list, packed into byte
 * records and uploaded; the colour modes send a converted copy down the same upload path. The
 * vertex arrays must exist before an upload binds them, and the programs must be linked before
 * uniforms are set, which fixes the order of steps in initialize(). Each paint reads the camera,
 * the transform and the materials afresh, so a change to them needs a repaint but no new upload.
 */
#include "view/ModelDisplayerImpl.h"

#include "view/FrameBox.h"
#include "view/GpuVertexRecord.h"
#include "view/LightUpload.h"
#include "view/MeshDrawPlan.h"
#include "view/SkeletonPose.h"
#include "view/ViewportFit.h"

#include <QCursor>
#include <QDebug>
#include <QElapsedTimer>
#include <QOpenGLDebugLogger>
#include <QOpenGLShaderProgram>

#include <algorithm>
#include <cstring>

namespace {
// One clock for every view, so all animated models move in step.
QElapsedTimer &animationClock()
{
    // Constructed on first use and not yet running: skinningStep() starts it with the first
    // animated paint, so animation time counts from there.
    static QElapsedTimer clock;
    return clock;
}

// The frame buffer holds whole Vertex-sized records; only the six drawn
// attributes (the first 72 bytes) are filled, the rest stays zero.
constexpr int FrameRecordSize = 144;
constexpr int FrameAttributeBytes = 72;

// Packs the frame's vertices for the layout that setupFrameAttributes() declares, so the order of
// the fields here and the offsets there must change together. A box of 8 vertices would give 8 ×
// 144 = 1152 bytes, with vertex 1 starting at byte 144.
QByteArray frameRecords(const QList<Vertex> &vertices)
{
    QByteArray bytes(vertices.size() * FrameRecordSize, '\0');
    char *out = bytes.data();
    for (const Vertex &v : vertices) {
        const float fields[18] = {
            v.position.x(), v.position.y(), v.position.z(),
            v.normal.x(), v.normal.y(), v.normal.z(),
            v.color.x(), v.color.y(), v.color.z(), v.color.w(),
            v.texCoords.x(), v.texCoords.y(),
            v.tangent.x(), v.tangent.y(), v.tangent.z(),
            v.bitangent.x(), v.bitangent.y(), v.bitangent.z()};
        // 18 floats of 4 bytes make the 72 attribute bytes; adding or dropping a field without
        // adjusting the constant stops the build instead of shifting the layout.
        static_assert(sizeof fields == FrameAttributeBytes);
        std::memcpy(out, fields, sizeof fields);
        out += FrameRecordSize;
    }
    return bytes;
}

// One 4 × 4 float matrix takes 64 bytes, so 500 bones need 32000 bytes. createBoneBuffer()
// allocates this size once and skinningStep() rewrites its start in place.
constexpr int BoneBufferBytes = GpuVertexRecord::MaxBones * 16 * int(sizeof(float));

// An animated model is posed about 30 times a second.
constexpr int AnimationFrameMs = 33;
} // namespace

// Members are initialised in the order the class declares them. drawMode is declared before
// loader, so it still reads the loader parameter before that parameter is moved from; declaring
// loader earlier would make drawMode see an empty pointer and always choose GL_LINES.
ModelDisplayer::Impl::Impl(ModelDisplayer *owner, std::shared_ptr<IModelFileLoader> loader,
                           std::shared_ptr<ViewCamera> camera)
    : owner(owner)
    , camera(std::move(camera))
    , modelProgram(new QOpenGLShaderProgram(owner))
    , frameProgram(new QOpenGLShaderProgram(owner))
    , drawMode(loader && loader->isMesh() ? GL_TRIANGLES : GL_LINES)
    , loader(std::move(loader))
{
    // Single shot, because paint() starts it again after each animated frame. The next repaint
    // then comes at least about 33 ms after the last one was drawn, and the chain ends by itself
    // once the model no longer moves.
    animationFrames.setSingleShot(true);
    animationFrames.setInterval(AnimationFrameMs);
    QObject::connect(&animationFrames, &QTimer::timeout, owner, [owner] { owner->update(); });
}

ModelDisplayer::Impl::~Impl()
{
    // The programs are also children of the owner. Deleting a QObject takes it out of its parent's
    // list, so the owner does not delete them a second time.
    delete modelProgram;
    delete frameProgram;
}

// Can run after an initialize() that stopped early: the textures are tested first, and destroying
// a QOpenGLBuffer or vertex array that was not created does nothing.
void ModelDisplayer::Impl::releaseGl()
{
    if (textures)
        textures->release();
    // A non-zero name also shows that the GL functions were resolved, since createBoneBuffer()
    // runs after that step; without the test this raw call could go through an unresolved
    // function.
    if (boneBuffer) {
        glDeleteBuffers(1, &boneBuffer);
        boneBuffer = 0;
    }
    modelVertexArray.destroy();
    frameVertexArray.destroy();
    modelVertexBuffer.destroy();
    frameVertexBuffer.destroy();
    modelIndexBuffer.destroy();
    frameIndexBuffer.destroy();
}

void ModelDisplayer::Impl::initialize()
{
    // Cleared first, so that every early return below leaves paint() on its background-only path,
    // even when an earlier run had succeeded.
    ready = false;
    // 1. Functions and the debug log.
    if (!initializeOpenGLFunctions()) {
        qWarning() << "The model view needs an OpenGL 4.3 core context.";
        return;
    }
    // Must exist before setupMaterials() loads through it. The cache asks the loader to turn a
    // texture name into a path, through this object, so it must not be used after this object is
    // gone.
    textures = std::make_unique<TextureCache>(this, [this](const QString &name) {
        return loader->resolveTexturePath(name);
    });
    // Deletes the logger of an earlier run, along with its connection; on the first run the
    // pointer is null and the delete does nothing.
    delete debugLogger;
    debugLogger = new QOpenGLDebugLogger(owner);
    if (debugLogger->initialize()) {
        QObject::connect(debugLogger, &QOpenGLDebugLogger::messageLogged, owner,
                         &ModelDisplayer::handleLoggedMessage);
        // Synchronous logging delivers a message inside the GL call that caused it, so a
        // breakpoint in the handler shows the offending call on the stack.
        debugLogger->startLogging(QOpenGLDebugLogger::SynchronousLogging);
    }

    // 2. Fixed state.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);

    // 3, 4. Programs; without them the view shows its background only.
    if (!ShaderProgramBuilder::build(*modelProgram, sources.modelVertex, sources.modelFragment))
        return;
    if (!ShaderProgramBuilder::build(*frameProgram, sources.frameVertex, sources.frameFragment))
        return;

    // 5. Bone buffer.
    createBoneBuffer();

    // 6. Initial camera: the model seen from +z, a fit a little larger than it.
    const float a = largestModelExtent();
    // The view is sized by the longest side of the box. For extents 2, 4 and 3, a is 4: the camera
    // stands at z = 6 looking at the origin, and the fit gets a half size of 4.8.
    camera->lookAt(QVector3D(0.0f, 0.0f, 1.5f * a), QVector3D(0.0f, 0.0f, 0.0f),
                   QVector3D(0.0f, 1.0f, 0.0f));
    orthoFit(1.2f * a);
    camera->setRotationLocked(false);
    // With tracking on, move events arrive without a pressed button too, so a handler has to check
    // for a drag itself.
    owner->setMouseTracking(true);
    // Moves the real mouse pointer to a fifth of the way into the view, at (200, 100) for a view
    // of 1000 × 500.
    QCursor::setPos(owner->mapToGlobal(QPoint(owner->width() / 5, owner->height() / 5)));

    // 7. Display mode.
    modelProgram->bind();
    // switchModes() only stores the modes while the view is not ready, so a gray mode chosen
    // earlier reaches the shader here.
    modelProgram->setUniformValue("grayValueMode", GLint(grayValueMode));
    modelProgram->release();

    // 8, 9. Materials and the model's lists.
    setupMaterials();
    setMeshLists(loader->meshVertices(), loader->meshIndices());

    // 10, 11. Attribute layouts.
    setupModelAttributes();
    setupFrameAttributes();

    // 12. Transforms about the model centre.
    modelCentre = (loader->boundingBoxMin() + loader->boundingBoxMax()) / 2.0f;
    transform.reset(modelCentre);
    for (QMatrix4x4 &factor : frameFactors)
        factor.setToIdentity();
    // The frame is built around the box centre in model coordinates, and this factor brings that
    // centre to the origin, where the camera looks. A box from (0, 0, 0) to (2, 4, 6) has its
    // centre at (1, 2, 3) and is moved by (-1, -2, -3).
    frameFactors[0].translate(-modelCentre);
    // The matrices act on a vertex from right to left, so factor 2 applies first and the centring
    // translation last. Here the other two are still identity.
    frameModelMatrix = frameFactors[0] * frameFactors[1] * frameFactors[2];

    // 13-15. Buffers, frame and lights.
    uploadUnchanged();
    // Also requests a repaint, which is handled later from the event loop rather than inside this
    // call.
    setupFrameFromModelBox();
    uploadLights();
    ready = true;
}

// Records the attribute layout while the buffers are still empty. The vertex array remembers which
// buffer each attribute reads, not its contents, so uploadRecords() can refill or resize the
// buffers later without repeating this.
void ModelDisplayer::Impl::setupModelAttributes()
{
    modelVertexArray.create();
    modelVertexArray.bind();
    modelVertexBuffer.create();
    modelVertexBuffer.bind();
    modelIndexBuffer.create();
    modelIndexBuffer.bind();
    modelProgram->bind();
    const int stride = GpuVertexRecord::Size;
    const struct { int location, offset, size; } floats[] = {
        {0, GpuVertexRecord::PositionOffset, 3}, {1, GpuVertexRecord::NormalOffset, 3},
        {2, GpuVertexRecord::ColorOffset, 4},    {3, GpuVertexRecord::TexCoordsOffset, 2},
        {4, GpuVertexRecord::TangentOffset, 3},  {5, GpuVertexRecord::BitangentOffset, 3},
        {7, GpuVertexRecord::WeightsOffset, 4}};
    for (const auto &attribute : floats) {
        modelProgram->enableAttributeArray(attribute.location);
        modelProgram->setAttributeBuffer(attribute.location, GL_FLOAT, attribute.offset,
                                         attribute.size, stride);
    }
    glEnableVertexAttribArray(6);
    // The integer variant hands the bone ids to the shader as integers; setAttributeBuffer() would
    // convert them to floats.
    glVertexAttribIPointer(6, 4, GL_INT, stride,
                           reinterpret_cast<const void *>(qintptr(GpuVertexRecord::BoneIdsOffset)));
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void *>(qintptr(GpuVertexRecord::HasBoneOffset)));
    // The vertex array keeps the index buffer binding: release it first.
    modelVertexArray.release();
    modelVertexBuffer.release();
    modelIndexBuffer.release();
    modelProgram->release();
}

void ModelDisplayer::Impl::setupFrameAttributes()
{
    if (!frameProgram) {
        qDebug() << "Shader promgram has not been initialized. Abort building shader program.";
        return;
    }
    frameVertexArray.create();
    frameVertexArray.bind();
    frameVertexBuffer.create();
    frameVertexBuffer.bind();
    frameIndexBuffer.create();
    frameIndexBuffer.bind();
    frameProgram->bind();
    // Byte offsets follow from the sizes below, at 4 bytes a float: the colour starts at 24 and
    // has 4 floats, so the texture coordinates start at 40, and the last attribute ends at 60 + 12
    // = 72.
    const int offsets[] = {0, 12, 24, 40, 48, 60};
    const int sizes[] = {3, 3, 4, 2, 3, 3};
    for (int location = 0; location < 6; ++location) {
        frameProgram->enableAttributeArray(location);
        frameProgram->setAttributeBuffer(location, GL_FLOAT, offsets[location], sizes[location],
                                         FrameRecordSize);
    }
    frameVertexArray.release();
    frameVertexBuffer.release();
    frameIndexBuffer.release();
    frameProgram->release();
}

float ModelDisplayer::Impl::largestModelExtent() const
{
    const QVector3D extent = loader->boundingBoxMax() - loader->boundingBoxMin();
    return std::max({extent.x(), extent.y(), extent.z()});
}

void ModelDisplayer::Impl::orthoFit(float halfSize)
{
    ViewportFit::orthographic(*camera, halfSize, owner->width(), owner->height());
}

// Refreshes the kept lists and records but uploads nothing. paint() plans its draws from these
// lists, so an upload has to follow before the next paint, or the draw ranges would not match the
// buffers.
void ModelDisplayer::Impl::setMeshLists(const QList<QList<Vertex>> &vertices,
                                        const QList<QList<uint>> &indices)
{
    meshVertices = vertices;
    meshIndices = indices;
    flatVertices = MeshDrawPlan::flattenVertices(meshVertices);
    flatIndices = MeshDrawPlan::flattenIndices(meshIndices);
    GpuVertexRecord::packInto(flatVertices, meshRecords);
}

void ModelDisplayer::Impl::uploadUnchanged()
{
    uploadRecords(meshRecords, flatIndices);
}

// The index list is uploaded unchanged, so convert may rewrite vertices but must keep their number
// and order.
void ModelDisplayer::Impl::uploadConverted(const std::function<void(QList<Vertex> &)> &convert)
{
    convertedVertices.resize(flatVertices.size());
    // Copies element by element into the scratch list. A plain assignment would share
    // flatVertices' storage, and the first write in convert would then allocate a new block each
    // time.
    std::copy(flatVertices.cbegin(), flatVertices.cend(), convertedVertices.begin());
    convert(convertedVertices);
    GpuVertexRecord::packInto(convertedVertices, convertedRecords);
    uploadRecords(convertedRecords, flatIndices);
}

void ModelDisplayer::Impl::uploadRecords(const QByteArray &records, const QList<uint> &indices)
{
    while (glGetError() != GL_NO_ERROR) {
    }
    const int recordBytes = int(records.size());
    const int indexBytes = int(indices.size() * sizeof(uint));
    // Bound through the vertex array, which owns the index buffer binding.
    // Buffers of the same size are rewritten rather than reallocated.
    modelVertexArray.bind();
    // Both size() and write() work on the bound buffer, so binding comes before the comparison. A
    // change of colour mode keeps the vertex count and hence the byte count, and so takes the
    // rewrite path.
    modelVertexBuffer.bind();
    if (modelVertexBuffer.size() == recordBytes)
        modelVertexBuffer.write(0, records.constData(), recordBytes);
    else
        modelVertexBuffer.allocate(records.constData(), recordBytes);
    modelVertexBuffer.release();
    modelIndexBuffer.bind();
    if (modelIndexBuffer.size() == indexBytes)
        modelIndexBuffer.write(0, indices.constData(), indexBytes);
    else
        modelIndexBuffer.allocate(indices.constData(), indexBytes);
    // Released before the index buffer: unbinding the index buffer while the vertex array is bound
    // would erase the array's link to it, and drawRange() would have no indices to read.
    modelVertexArray.release();
    modelIndexBuffer.release();
}

// Replaces the frame's geometry and asks for a repaint. The frame's vertex array must already be
// set up; frameIndices is kept because paint() takes its draw count from it.
void ModelDisplayer::Impl::buildFrame(const QVector3D &centre, const QVector3D &size)
{
    const FrameBox box = FrameBox::build(centre, size);
    frameVertices = box.vertices;
    frameIndices = box.indices;
    const QByteArray records = frameRecords(frameVertices);
    frameVertexArray.bind();
    frameVertexBuffer.bind();
    frameVertexBuffer.allocate(records.constData(), int(records.size()));
    frameVertexBuffer.release();
    frameIndexBuffer.bind();
    frameIndexBuffer.allocate(frameIndices.constData(), int(frameIndices.size() * sizeof(uint)));
    frameVertexArray.release();
    frameIndexBuffer.release();
    owner->update();
}

void ModelDisplayer::Impl::setupFrameFromModelBox()
{
    const QVector3D low = loader->boundingBoxMin();
    const QVector3D high = loader->boundingBoxMax();
    // A size of zero on all three axes means none has been chosen yet, and the model's own box is
    // used. A size set earlier is kept, though the frame is still centred on the model.
    if (frameSize == QVector3D(0.0f, 0.0f, 0.0f))
        frameSize = high - low;
    buildFrame((low + high) / 2.0f, frameSize);
}

void ModelDisplayer::Impl::switchModes(bool gray, bool pure)
{
    grayValueMode = gray;
    pureColorMode = pure;
    if (!ready)
        return;
    // setUniformValue() writes to the bound program, so the program is bound around the two calls.
    modelProgram->bind();
    modelProgram->setUniformValue("grayValueMode", GLint(grayValueMode));
    modelProgram->setUniformValue("pureColorMode", GLint(pureColorMode));
    modelProgram->release();
}

// Expects modelProgram to be bound, as paint() does before calling it.
void ModelDisplayer::Impl::setCommonUniforms()
{
    const QMatrix4x4 model = transform.matrix();
    modelProgram->setUniformValue("model", model);
    modelProgram->setUniformValue("view", camera->viewMatrix());
    modelProgram->setUniformValue("projection", camera->projectionMatrix());
    // The inverse transpose of the upper 3 × 3 part keeps normals perpendicular to their surface
    // when the model is scaled differently along its axes.
    modelProgram->setUniformValue("normModelMatrix", model.normalMatrix());
    modelProgram->setUniformValue("viewPos", camera->position());
}

void ModelDisplayer::Impl::setupMaterials()
{
    materials = loader->materials();
    for (Material &material : materials) {
        // Each row holds references into the material, so storing slot.id below writes the texture
        // name straight into the kept list, where setMaterialUniforms() finds it.
        const struct { const QString &path; const QByteArray &data; uint &id; } textureSlots[] = {
            {material.diffuseTexturePath, material.diffuseTextureData, material.diffuseTextureId},
            {material.specularTexturePath, material.specularTextureData, material.specularTextureId},
            {material.normalTexturePath, material.normalTextureData, material.normalTextureId}};
        for (const auto &slot : textureSlots) {
            if (!slot.path.isEmpty() || !slot.data.isEmpty())
                slot.id = textures->load(slot.path, slot.data);
        }
    }
}

// Needs modelProgram bound and is called before each draw, because uniforms and texture bindings
// persist from one mesh to the next.
void ModelDisplayer::Impl::setMaterialUniforms(int m)
{
    if (m < 0 || m >= materials.size()) {
        // The zero material lets the shader's head-light defaults stand in;
        // the lights stay off for later draws as well.
        modelProgram->setUniformValue("material.useDiffuseTex", GLint(0));
        modelProgram->setUniformValue("material.useSpecularTex", GLint(0));
        modelProgram->setUniformValue("material.useNormalTex", GLint(0));
        modelProgram->setUniformValue("material.ambient", QVector3D());
        modelProgram->setUniformValue("material.diffuse", QVector3D());
        modelProgram->setUniformValue("material.specular", QVector3D());
        modelProgram->setUniformValue("material.shininess", 0.0f);
        modelProgram->setUniformValue("lightCount", GLint(0));
        return;
    }
    const Material &material = materials[m];
    modelProgram->setUniformValue("material.ambient", material.ambient);
    modelProgram->setUniformValue("material.diffuse", material.diffuse);
    modelProgram->setUniformValue("material.specular", material.specular);
    modelProgram->setUniformValue("material.shininess", material.shininess);
    modelProgram->setUniformValue("material.alpha", material.alpha);
    const struct { uint id; const char *flag; const char *sampler; } units[] = {
        {material.diffuseTextureId, "material.useDiffuseTex", "diffuseSampler"},
        {material.specularTextureId, "material.useSpecularTex", "specularSampler"},
        {material.normalTextureId, "material.useNormalTex", "normalSampler"}};
    for (int unit = 0; unit < 3; ++unit) {
        // Texture name 0 stands for no texture. A material with just a normal texture sets the
        // flags to 0, 0 and 1 and binds that texture to unit 2; the other units keep their old
        // bindings, with their flags switched off.
        const bool used = units[unit].id != 0;
        modelProgram->setUniformValue(units[unit].flag, GLint(used));
        if (used) {
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, units[unit].id);
            modelProgram->setUniformValue(units[unit].sampler, GLint(unit));
        }
    }
}

void ModelDisplayer::Impl::uploadLights()
{
    lights = loader->lights();
    const LightUpload upload = LightUpload::from(lights);
    modelProgram->bind();
    modelProgram->setUniformValue("lightCount", GLint(upload.count));
    for (int i = 0; i < upload.records.size(); ++i) {
        const LightUpload::Record &record = upload.records[i];
        const QString prefix = QStringLiteral("lights[%1]").arg(i);
        // Builds the full uniform name, such as "lights[2].color". The temporary byte array lives
        // until the end of the calling statement, so constData() may be passed on directly but not
        // stored.
        const auto name = [&prefix](const char *field) { return (prefix + field).toLatin1(); };
        modelProgram->setUniformValue(name(".type").constData(), GLint(record.type));
        modelProgram->setUniformValue(name(".color").constData(), record.color);
        modelProgram->setUniformValue(name(".position").constData(), record.position);
        modelProgram->setUniformValue(name(".direction").constData(), record.direction);
        modelProgram->setUniformValue(name(".constant").constData(), record.constant);
        modelProgram->setUniformValue(name(".linear").constData(), record.linear);
        modelProgram->setUniformValue(name(".quadratic").constData(), record.quadratic);
        modelProgram->setUniformValue(name(".cutOff").constData(), record.cutOff);
        modelProgram->setUniformValue(name(".outerCutOff").constData(), record.outerCutOff);
    }
    modelProgram->release();
}

// Fills every slot with an identity matrix, so a bone without an uploaded pose leaves its vertices
// in place. Binding point 0 must match the block the shader reads.
void ModelDisplayer::Impl::createBoneBuffer()
{
    QList<float> identities;
    identities.reserve(BoneBufferBytes / int(sizeof(float)));
    const QMatrix4x4 identity;
    for (int i = 0; i < GpuVertexRecord::MaxBones; ++i) {
        for (int k = 0; k < 16; ++k)
            identities.append(identity.constData()[k]);
    }
    glGenBuffers(1, &boneBuffer);
    glBindBuffer(GL_SHADER_STORAGE_BUFFER, boneBuffer);
    glBufferData(GL_SHADER_STORAGE_BUFFER, BoneBufferBytes, identities.constData(), GL_DYNAMIC_DRAW);
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 0, boneBuffer);
    glBindBuffer(GL_SHADER_STORAGE_BUFFER, 0);
}

// Poses the bones for the current clock time and writes them over the start of the bone buffer. A
// model without bones returns early and leaves the identity matrices standing.
void ModelDisplayer::Impl::skinningStep()
{
    const int boneCount = loader->boneCount();
    if (boneCount <= 0)
        return;
    QElapsedTimer &clock = animationClock();
    if (!clock.isValid())
        clock.start();
    const float t = SkeletonPose::animationTime(loader->animations(), clock.elapsed());
    boneMatrices = SkeletonPose::pose(loader->nodes(), loader->nodeChannels(), t, boneCount);
    // Bones past the buffer's 500 stay unuploaded; their vertices were packed
    // unskinned.
    boneMatrixFloats = SkeletonPose::bufferFloats(boneMatrices);
    glBindBuffer(GL_SHADER_STORAGE_BUFFER, boneBuffer);
    glBufferSubData(GL_SHADER_STORAGE_BUFFER, 0,
                    GLsizeiptr(boneMatrixFloats.size() * sizeof(float)), boneMatrixFloats.constData());
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 0, boneBuffer);
    glBindBuffer(GL_SHADER_STORAGE_BUFFER, 0);
}

void ModelDisplayer::Impl::drawRange(GLenum mode, uint count, uint first)
{
    // With an index buffer bound, the last argument is a byte offset rather than an address: first
    // = 300 becomes 1200. The matching vertex array has to be bound by the caller.
    glDrawElements(mode, GLsizei(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void *>(qintptr(first) * qintptr(sizeof(uint))));
}

void ModelDisplayer::Impl::paint()
{
    // Widget sizes are in logical pixels and the viewport is in device pixels: a view of 800 × 600
    // at a ratio of 1.5 is drawn at 1200 × 900.
    const qreal ratio = owner->devicePixelRatioF();
    const int width = int(owner->width() * ratio);
    const int height = int(owner->height() * ratio);
    glClearColor(clearColor.x(), clearColor.y(), clearColor.z(), 1.0f);
    if (!ready) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }

    skinningStep();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, width, height);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);

    modelVertexArray.bind();
    modelProgram->bind();
    setCommonUniforms();

    // Rebuilt on every paint, since the far-to-near order of the translucent meshes changes with
    // the model's transform and the camera's position.
    const MeshDrawPlan plan = MeshDrawPlan::build(meshVertices, meshIndices, materials,
                                                  transform.matrix(), camera->position());
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glCullFace(GL_BACK);
    for (const MeshDraw &draw : plan.opaque) {
        setMaterialUniforms(draw.material);
        drawRange(drawMode, draw.indexCount, draw.firstIndex);
    }

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Translucent meshes are still tested against the opaque depth but do not write their own, so
    // one translucent surface cannot hide another that is drawn after it.
    glDepthMask(GL_FALSE);
    // Back faces first, then the front ones over them.
    for (const GLenum culled : {GLenum(GL_FRONT), GLenum(GL_BACK)}) {
        // Culling front faces leaves the back ones, so the first pass draws the far sides and the
        // second the near sides. The whole translucent list is drawn in each pass.
        glCullFace(culled);
        for (const MeshDraw &draw : plan.translucent) {
            setMaterialUniforms(draw.material);
            drawRange(drawMode, draw.indexCount, draw.firstIndex);
        }
    }
    // glClear() obeys the depth mask, so writing has to be on again before the next frame clears
    // its depth. The frame's lines below also rely on it.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);

    modelProgram->release();
    modelVertexArray.release();

    // Drawn last with the depth test still on: opaque meshes hide the lines behind them, while
    // translucent ones left no depth and let the lines show. The frame has its own matrix, so the
    // model's transform is not applied to it here.
    if (frameVisible) {
        glDisable(GL_BLEND);
        frameVertexArray.bind();
        frameProgram->bind();
        frameProgram->setUniformValue("model", frameModelMatrix);
        frameProgram->setUniformValue("view", camera->viewMatrix());
        frameProgram->setUniformValue("projection", camera->projectionMatrix());
        drawRange(GL_LINES, uint(frameIndices.size()), 0);
        frameProgram->release();
        frameVertexArray.release();
        glEnable(GL_BLEND);
    }
    // Only an animated model asks for another frame, and at a measured pace:
    // asking from every paint repainted without pause, keeping the
    // rasteriser and the user-interface thread busy while nothing changed.
    if (loader->boneCount() > 0 && SkeletonPose::moves(loader->animations()) && !animationFrames.isActive())
        animationFrames.start();
}
