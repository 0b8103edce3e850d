/*
 * Runs the model and frame shader programs on an offscreen OpenGL 4.3 core context and checks what
 * they expose and what they draw. One context is made current in initTestCase and released in
 * cleanupTestCase, and the tests in between rely on it without making it current themselves. The
 * shading test packs a quad into vertex records, draws it through the real program into a float
 * framebuffer and compares one pixel with a colour worked out by hand. The last tests check which
 * message the program builder logs for each failing step and how the texture cache shares textures
 * by key.
 */
#include "view/GpuVertexRecord.h"
#include "view/ShaderProgramBuilder.h"
#include "view/TextureCache.h"

#include <QOffscreenSurface>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_4_3_Core>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <QBuffer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

#include <cmath>
#include <memory>

namespace {
// The leading colon marks Qt resource paths, so the sources come from the binary's resources and
// do not depend on the working directory.
const char *const ModelVertex = ":/vertex_shaders/shaders_code/vs/vertex_shader.vs";
const char *const ModelFragment = ":/fragment_shaders/shaders_code/fs/fragment_shader.fs";
const char *const FrameVertex = ":/vertex_shaders/shaders_code/vs/obb_vertex_shader.vs";
const char *const FrameFragment = ":/fragment_shaders/shaders_code/fs/obb_fragment_shader.fs";

// One full-viewport quad facing +z drawn by the model program, and what the
// centre pixel must read back as.
struct ShadingCase
{
    QVector3D vertexColor {0.5f, 0.5f, 0.5f};
    // A float, not a flag: the cases use 0.3 and 0.9 to show that the shader switches skinning on
    // somewhere between the two.
    float hasBone = 0.0f;
    // Default ambient and diffuse add up to 1, so a white light that meets the face head-on gives
    // the vertex colour back: 0.5 × (0.2 + 0.8) = 0.5.
    QVector3D ambient {0.2f, 0.2f, 0.2f};
    QVector3D diffuse {0.8f, 0.8f, 0.8f};
    float alpha = 1.0f;
    // Alpha of a 1 × 1 diffuse texture in the vertex colour; < 0 for none.
    float textureAlpha = -1.0f;
    // Passed to the shader unchanged, even when it is larger than the ten lights the test fills
    // in.
    int lightCount = 0;
    QVector3D lightColor {1.0f, 1.0f, 1.0f};
    // The direction the light travels. Pointing along -z it meets the +z normal of the quad
    // head-on, so the diffuse factor is 1.
    QVector3D lightDirection {0.0f, 0.0f, -1.0f};
    bool gray = false;
    // Left unset this is all zeros, the same as the cleared background, so a case that draws
    // something has to fill it in.
    QVector4D expected;
};
} // namespace

// QTest columns store values by meta type. The macro specialises a Qt template and therefore has
// to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ShadingCase)

// The shader sources carried by the library compile and link on a real
// core-profile context and expose every uniform the view sets.
class TestModelViewShaders : public QObject
{
    Q_OBJECT

private:
    // Declared before the context, so it is destroyed after it and the context never outlives its
    // surface.
    QOffscreenSurface m_surface;
    QOpenGLContext m_context;

    // Stops at the first step that fails, because || skips the rest, and prints the log before
    // returning false. It calls Qt directly and not ShaderProgramBuilder, so a failure here points
    // at the shader sources. The context must be current.
    bool build(QOpenGLShaderProgram &program, const char *vertex, const char *fragment)
    {
        if (!program.addShaderFromSourceFile(QOpenGLShader::Vertex, vertex)
            || !program.addShaderFromSourceFile(QOpenGLShader::Fragment, fragment)
            || !program.link()) {
            // noquote keeps the line breaks of the compiler log, which a quoted string would show
            // as escapes.
            qWarning().noquote() << program.log();
            return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        QSurfaceFormat format;
        format.setVersion(4, 3);
        format.setProfile(QSurfaceFormat::CoreProfile);
        // Surface and context get the same format, since makeCurrent needs the two to be
        // compatible.
        m_surface.setFormat(format);
        m_surface.create();
        m_context.setFormat(format);
        QVERIFY(m_context.create());
        QVERIFY(m_context.makeCurrent(&m_surface));
        // A driver may hand out a different version from the one requested, so the format is read
        // back after creation. The pair compares the major number first: (4, 6) passes and (3, 3)
        // fails.
        const QSurfaceFormat got = m_context.format();
        QVERIFY2(got.version() >= qMakePair(4, 3), "the model program needs OpenGL 4.3");
    }

    // One row for each name, so a missing uniform fails alone and the rest still run. Entry 0
    // covers the member names of a light, and entry 9 shows that the array reaches a tenth light.
    void programUniforms_data()
    {
        QTest::addColumn<bool>("modelProgram");
        QTest::addColumn<QString>("uniform");
        for (const char *name : {"model", "view", "projection"})
            QTest::addRow("frame %s", name) << false << QString(name);
        for (const char *name :
             {"model", "view", "projection", "normModelMatrix", "viewPos", "material.ambient",
              "material.diffuse", "material.specular", "material.shininess",
              "material.useDiffuseTex", "material.useSpecularTex", "material.useNormalTex",
              "material.alpha", "lightCount", "diffuseSampler", "specularSampler",
              "normalSampler", "grayValueMode", "pureColorMode", "lights[0].type",
              "lights[0].color", "lights[0].position", "lights[0].direction",
              "lights[0].constant", "lights[0].linear", "lights[0].quadratic",
              "lights[0].cutOff", "lights[9].outerCutOff"})
            QTest::addRow("model %s", name) << true << QString(name);
    }
    void programUniforms()
    {
        QFETCH(bool, modelProgram);
        QFETCH(QString, uniform);
        QOpenGLShaderProgram program;
        QVERIFY(modelProgram ? build(program, ModelVertex, ModelFragment)
                             : build(program, FrameVertex, FrameFragment));
        // The location is -1 for an unknown name and also for a uniform the linker removed, so one
        // that is declared but no longer read can fail here as well.
        QVERIFY2(program.uniformLocation(uniform) >= 0, qPrintable(uniform));
    }

    // The numbers matter because modelProgramShading connects the vertex records to attributes by
    // location, not by name.
    void modelAttributeLocations_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<int>("location");
        // aBitangent (5) is declared for the record layout but the frame is
        // rebuilt from normal and tangent, so the linker may drop it.
        const QList<std::pair<const char *, int>> active = {
            {"aPos", 0}, {"aNormVec", 1}, {"aColor", 2}, {"aTexCoords", 3}, {"aTangent", 4},
            {"aBoneIDs", 6}, {"aWeights", 7}, {"aHasBone", 8}};
        for (const auto &[name, location] : active)
            QTest::newRow(name) << QString(name) << location;
    }
    void modelAttributeLocations()
    {
        QFETCH(QString, attribute);
        QFETCH(int, location);
        QOpenGLShaderProgram program;
        QVERIFY(build(program, ModelVertex, ModelFragment));
        QCOMPARE(program.attributeLocation(attribute), location);
    }

    void modelProgramShading_data()
    {
        QTest::addColumn<ShadingCase>("shading");
        // Without usable lights the head light shines along the view onto the
        // face: ambient 0.2 plus diffuse 0.8 gives the colour itself.
        for (const int count : {0, 11}) {
            // Both counts have to end in the head light: 0 offers no light and 11 is more than the
            // ten entries. If the red light were used, green 0.25 and blue 0.1 would come back as
            // 0.
            ShadingCase head;
            head.vertexColor = {0.5f, 0.25f, 0.1f};
            head.lightCount = count;
            head.lightColor = {1.0f, 0.0f, 0.0f}; // would tint the face if used
            head.expected = {0.5f, 0.25f, 0.1f, 1.0f};
            QTest::addRow("head light, lightCount %d", count) << head;
        }
        // Without ambient the diffuse term stands alone: 1.0 × 0.8 × 0.5 = 0.4, 0.5 × 0.8 × 0.5 =
        // 0.2 and 0.25 × 0.8 × 1.0 = 0.2.
        ShadingCase directional;
        directional.vertexColor = {0.5f, 0.5f, 1.0f};
        directional.ambient = {0.0f, 0.0f, 0.0f};
        directional.lightCount = 1;
        directional.lightColor = {1.0f, 0.5f, 0.25f};
        directional.expected = {0.4f, 0.2f, 0.2f, 1.0f}; // light × 0.8 × colour
        QTest::newRow("directional light along -z") << directional;

        // Keeps the coloured light of the previous case to show that gray mode bypasses lighting:
        // red 0.25 comes back as 0.25, while the diffuse term would have made it 0.25 × 0.8 = 0.2.
        ShadingCase gray = directional;
        gray.vertexColor = {0.25f, 0.9f, 0.9f};
        gray.gray = true;
        gray.expected = {0.25f, 0.25f, 0.25f, 1.0f};
        QTest::newRow("gray mode shows red") << gray;

        // In gray mode the colour is (r, r, r): its length is r × sqrt(3).
        const float root3 = std::sqrt(3.0f);
        // With alpha 0.5 a colour of length 0.8 comes out opaque and one of length 0.2 keeps 0.5,
        // so the limit lies between them. Dividing by root3 sets the length: 0.8 / 1.732 = 0.462
        // in each channel, and 0.462 × 1.732 = 0.8.
        ShadingCase bright;
        bright.gray = true;
        bright.alpha = 0.5f;
        bright.vertexColor = QVector3D(0.8f, 0.8f, 0.8f) / root3;
        bright.expected = QVector4D(bright.vertexColor, 1.0f);
        QTest::newRow("alpha 0.5, colour length 0.8") << bright;
        ShadingCase dim = bright;
        dim.vertexColor = QVector3D(0.2f, 0.2f, 0.2f) / root3;
        dim.expected = QVector4D(dim.vertexColor, 0.5f);
        QTest::newRow("alpha 0.5, colour length 0.2") << dim;
        // The same bright colour, but an alpha of 0.96 is not raised to 1: the result is 0.96 ×
        // 128 / 255 = 0.482. An 8-bit texel holds 128 / 255 exactly, so the texture alpha adds no
        // rounding error.
        ShadingCase nearlyOpaque = bright;
        nearlyOpaque.alpha = 0.96f;
        nearlyOpaque.textureAlpha = 128.0f / 255.0f;
        nearlyOpaque.expected = QVector4D(nearlyOpaque.vertexColor, 0.96f * 128.0f / 255.0f);
        QTest::newRow("alpha 0.96 times texture alpha") << nearlyOpaque;

        // Bone 0 moves the quad out of sight; only a skinned vertex follows it.
        ShadingCase unskinned = gray;
        unskinned.hasBone = 0.3f;
        QTest::newRow("hasBone 0.3 not skinned") << unskinned;
        ShadingCase skinned = gray;
        skinned.hasBone = 0.9f;
        // Skinning moves the quad 1000 units along x while clip space ends at 1, so nothing covers
        // the pixel and the cleared zeros remain, alpha included.
        skinned.expected = {0.0f, 0.0f, 0.0f, 0.0f};
        QTest::newRow("hasBone 0.9 skinned") << skinned;
    }
    // The order is fixed by OpenGL: the vertex array is bound before the attribute calls it
    // records, and the program before its uniforms are set. The pixel is read and the objects are
    // deleted before the colour check, so a wrong colour does not skip the cleanup.
    void modelProgramShading()
    {
        QFETCH(ShadingCase, shading);
        QOpenGLFunctions_4_3_Core gl;
        QVERIFY(gl.initializeOpenGLFunctions());
        QOpenGLShaderProgram program;
        QVERIFY(build(program, ModelVertex, ModelFragment));

        // Float storage avoids rounding. An 8-bit target could be off by half of 1/255, about
        // 0.002 in a channel, which would use up the tolerance of the final check.
        QOpenGLFramebufferObject target(8, 8, QOpenGLFramebufferObject::NoAttachment,
                                        GL_TEXTURE_2D, GL_RGBA32F);
        QVERIFY(target.bind());
        gl.glViewport(0, 0, 8, 8);
        // With blending on, the translucent cases would mix with the background. Off, the pixel
        // holds the shader output itself, including its alpha.
        gl.glDisable(GL_BLEND);
        gl.glClearColor(0, 0, 0, 0);
        gl.glClear(GL_COLOR_BUFFER_BIT);

        QList<Vertex> quad;
        // With identity matrices these corners are already clip coordinates, so the two
        // counter-clockwise triangles cover the whole 8 × 8 target.
        for (const auto &[x, y] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f},
                                   {-1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
            Vertex v;
            v.position = {x, y, 0.0f};
            v.normal = {0.0f, 0.0f, 1.0f};
            v.tangent = {1.0f, 0.0f, 0.0f};
            v.bitangent = {0.0f, 1.0f, 0.0f};
            v.color = QVector4D(shading.vertexColor, 1.0f);
            // The vertex carries bone 0 at full weight in each case, so hasBone alone decides
            // whether the bone matrix applies.
            v.boneIds[0] = 0;
            v.boneWeights[0] = 1.0f;
            v.hasBone = shading.hasBone;
            quad.append(v);
        }
        const QByteArray records = GpuVertexRecord::pack(quad);
        QOpenGLVertexArrayObject vertexArray;
        vertexArray.create();
        // A core profile rejects attribute pointers without a bound vertex array. The array also
        // remembers which buffer was bound at each pointer call, so the buffer has to be bound and
        // stay bound until all pointers are set.
        vertexArray.bind();
        QOpenGLBuffer buffer(QOpenGLBuffer::VertexBuffer);
        buffer.create();
        buffer.bind();
        buffer.allocate(records.constData(), int(records.size()));
        program.bind();
        const int stride = GpuVertexRecord::Size;
        // Each row is location, byte offset, component count. With four-byte values the colour at
        // 24 takes 16 bytes and puts the texture coordinates at 40; the bone ids at 72 put the
        // weights at 88 and the bone flag at 104. The offsets are literals, so a change to the
        // record layout has to be repeated here.
        const int floats[][3] = {{0, 0, 3}, {1, 12, 3}, {2, 24, 4}, {3, 40, 2},
                                 {4, 48, 3}, {5, 60, 3}, {7, 88, 4}};
        for (const auto &f : floats) {
            program.enableAttributeArray(f[0]);
            program.setAttributeBuffer(f[0], GL_FLOAT, f[1], f[2], stride);
        }
        gl.glEnableVertexAttribArray(6);
        gl.glVertexAttribIPointer(6, 4, GL_INT, stride, reinterpret_cast<void *>(72));
        gl.glEnableVertexAttribArray(8);
        gl.glVertexAttribPointer(8, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void *>(104));

        QMatrix4x4 away;
        away.translate(1000.0f, 0.0f, 0.0f);
        GLuint bones = 0;
        gl.glGenBuffers(1, &bones);
        gl.glBindBuffer(GL_SHADER_STORAGE_BUFFER, bones);
        // QMatrix4x4 keeps its data column by column, as GLSL expects, so no transpose is needed.
        // Sixteen floats make one matrix, so bone 0 is the one valid index.
        gl.glBufferData(GL_SHADER_STORAGE_BUFFER, 16 * sizeof(float), away.constData(), GL_STATIC_DRAW);
        // Binding point 0 is where the shader has to look for its bone matrices. The plain bind
        // above serves the upload.
        gl.glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 0, bones);

        // Stays 0 for a case without a texture, and that 0 later turns useDiffuseTex off and skips
        // the deletion.
        GLuint texture = 0;
        if (shading.textureAlpha >= 0.0f) {
            // The texel repeats the vertex colour, so only its alpha matters.
            const QVector3D c = shading.vertexColor * 255.0f;
            const uchar texel[4] = {uchar(std::lround(c.x())), uchar(std::lround(c.y())),
                                    uchar(std::lround(c.z())), uchar(std::lround(shading.textureAlpha * 255.0f))};
            gl.glGenTextures(1, &texture);
            gl.glActiveTexture(GL_TEXTURE0);
            gl.glBindTexture(GL_TEXTURE_2D, texture);
            gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
            // The default minifying filter expects mipmaps. With level 0 alone the texture would
            // be incomplete and would not return its texel.
            gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        }

        const QMatrix4x4 identity;
        program.setUniformValue("model", identity);
        program.setUniformValue("view", identity);
        program.setUniformValue("projection", identity);
        program.setUniformValue("normModelMatrix", identity.normalMatrix());
        // So far out on +z that the view direction hardly changes across the quad, and the head
        // light meets the face at a cosine of practically 1.
        program.setUniformValue("viewPos", QVector3D(0.0f, 0.0f, 10000.0f));
        program.setUniformValue("material.ambient", shading.ambient);
        program.setUniformValue("material.diffuse", shading.diffuse);
        // No highlight, so ambient and diffuse are enough to work out the expected colours.
        program.setUniformValue("material.specular", QVector3D(0.0f, 0.0f, 0.0f));
        program.setUniformValue("material.shininess", 8.0f);
        program.setUniformValue("material.alpha", shading.alpha);
        program.setUniformValue("material.useDiffuseTex", GLint(texture != 0));
        program.setUniformValue("material.useSpecularTex", GLint(0));
        program.setUniformValue("material.useNormalTex", GLint(0));
        // Sampler value 0 means texture unit 0, the unit that was active when the texture was
        // bound.
        program.setUniformValue("diffuseSampler", GLint(0));
        program.setUniformValue("lightCount", GLint(shading.lightCount));
        // Ten lights are filled in even where fewer are counted, so a shader that accepted the
        // count of 11 would show their colour.
        for (int i = 0; i < 10; ++i) {
            const QByteArray prefix = QByteArray("lights[") + QByteArray::number(i) + "]";
            program.setUniformValue(prefix + ".type", GLint(0));
            program.setUniformValue(prefix + ".color", shading.lightColor);
            program.setUniformValue(prefix + ".direction", shading.lightDirection);
        }
        program.setUniformValue("grayValueMode", GLint(shading.gray));
        program.setUniformValue("pureColorMode", GLint(0));
        gl.glDrawArrays(GL_TRIANGLES, 0, 6);

        float pixel[4] = {-1, -1, -1, -1};
        // The centre of pixel (4, 4) lies on the diagonal the two triangles share. The fill rule
        // gives such a pixel to exactly one of them, so there is no gap.
        gl.glReadPixels(4, 4, 1, 1, GL_RGBA, GL_FLOAT, pixel);
        // OpenGL keeps an error until it is queried, so one check after the read also covers the
        // setup and draw calls before it.
        QCOMPARE(gl.glGetError(), GLenum(GL_NO_ERROR));
        program.release();
        vertexArray.release();
        gl.glDeleteBuffers(1, &bones);
        if (texture)
            gl.glDeleteTextures(1, &texture);
        target.release();

        const QVector4D got(pixel[0], pixel[1], pixel[2], pixel[3]);
        // The tolerance leaves room for the 8-bit texel: 0.4619 × 255 = 117.8 is stored as 118 and
        // read as 0.4627. That is about 0.0009 in each of three channels, or 0.0015 in length.
        QVERIFY2((got - shading.expected).length() < 2e-3f,
                 qPrintable(QStringLiteral("got (%1, %2, %3, %4)").arg(got.x()).arg(got.y())
                                .arg(got.z()).arg(got.w())));
    }

    // The third column is a pattern for the debug message. Left empty it means that the build
    // succeeds and no message is expected.
    void programBuildLogsTheFailingStage_data()
    {
        QTest::addColumn<QByteArray>("vertexSource");
        QTest::addColumn<QByteArray>("fragmentSource");
        QTest::addColumn<QString>("logged");
        const QByteArray vertex = "#version 330 core\nout vec3 shade;\nvoid main() { shade = vec3(1.0); gl_Position = vec4(0.0); }\n";
        const QByteArray fragment = "#version 330 core\nin vec3 shade;\nout vec4 FragColor;\nvoid main() { FragColor = vec4(shade, 1.0); }\n";
        QTest::newRow("missing file") << QByteArray() << fragment << "^Failed to open shader file: \".+missing.vs\"$";
        QTest::newRow("vertex") << QByteArray("#version 330 core\nvoid main() { gl_Position = nothing; }\n")
                                << fragment << "^Vertex shader compile error: .+";
        QTest::newRow("fragment") << vertex << QByteArray("#version 330 core\nvoid main() { oops; }\n")
                                  << "^Fragment shader compile error: .+";
        // Each stage compiles alone; the two disagree on the uniform's type.
        QTest::newRow("link") << QByteArray("#version 330 core\nuniform float u;\nout vec3 shade;\nvoid main() { shade = vec3(u); gl_Position = vec4(u); }\n")
                              << QByteArray("#version 330 core\nuniform vec2 u;\nin vec3 shade;\nout vec4 FragColor;\nvoid main() { FragColor = vec4(shade, u.x); }\n")
                              << "^Shader program link error: .+";
        QTest::newRow("good") << vertex << fragment << QString();
    }
    void programBuildLogsTheFailingStage()
    {
        QFETCH(QByteArray, vertexSource);
        QFETCH(QByteArray, fragmentSource);
        QFETCH(QString, logged);
        QTemporaryDir folder;
        // Returns the path even if nothing was written, which gives the missing-file row a path
        // that leads nowhere. The file is closed on leaving the lambda, so its bytes are on disk
        // before the builder reads them.
        const auto write = [&folder](const QString &name, const QByteArray &text) {
            QFile file(folder.filePath(name));
            if (!text.isEmpty() && file.open(QIODevice::WriteOnly))
                file.write(text);
            return file.fileName();
        };
        const QString vertexPath = write(vertexSource.isEmpty() ? "missing.vs" : "a.vs", vertexSource);
        const QString fragmentPath = write("a.fs", fragmentSource);
        // Has to come before the build. It also fails the test if no matching message arrives, so
        // it checks the log as well as silencing it.
        if (!logged.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(logged));
        QOpenGLShaderProgram program;
        QCOMPARE(ShaderProgramBuilder::build(program, vertexPath, fragmentPath), logged.isEmpty());
    }

    // Materials naming one key share one texture, whatever bytes later ones carry.
    void texturesSharedByKey()
    {
        QOpenGLFunctions_4_3_Core gl;
        QVERIFY(gl.initializeOpenGLFunctions());
        QTemporaryDir folder;
        QImage red(2, 2, QImage::Format_RGBA8888);
        red.fill(Qt::red);
        QVERIFY(red.save(folder.filePath("red.png")));
        const auto png = [](Qt::GlobalColor color) {
            QImage image(1, 1, QImage::Format_RGBA8888);
            image.fill(color);
            QByteArray bytes;
            QBuffer out(&bytes);
            out.open(QIODevice::WriteOnly);
            image.save(&out, "PNG");
            return bytes;
        };

        // The resolver turns a texture name into a path in the temporary folder. It holds the
        // folder by reference, so the folder is declared first and outlives the cache.
        TextureCache cache(&gl, [&folder](const QString &name) { return folder.filePath(name); });
        const uint byPath = cache.load("red.png", {});
        QVERIFY(byPath != 0);
        QCOMPARE(cache.load("red.png", {}), byPath);
        // QTemporaryDir::filePath returns an empty string for an absolute name, so a texture here
        // means that the cache opened the path without the resolver's answer.
        QCOMPARE(cache.load(folder.filePath("red.png"), {}) != 0, true); // absolute path, own key

        const uint embedded = cache.load("*embedded_0", png(Qt::green));
        QVERIFY(embedded != 0 && embedded != byPath);
        QCOMPARE(cache.load("*embedded_0", png(Qt::blue)), embedded);
        uchar texel[4] = {};
        gl.glBindTexture(GL_TEXTURE_2D, embedded);
        // glGetTexImage writes the whole level, and four bytes suffice because the embedded image
        // is a single pixel. Still green, it shows that the blue bytes were not uploaded over it.
        gl.glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
        QCOMPARE(QColor(texel[0], texel[1], texel[2]), QColor(Qt::green));

        // Nothing to show is not cached, so a later use tries again.
        const int before = cache.size();
        QCOMPARE(cache.load("missing.png", {}), 0u);
        QCOMPARE(cache.load("*embedded_1", "not an image"), 0u);
        QCOMPARE(cache.size(), before);
        // Called while the context is still current, which deleting textures requires.
        cache.release();
        QCOMPARE(cache.size(), 0);
    }

    void cleanupTestCase() { m_context.doneCurrent(); }
};

VELTRANE_TEST(TestModelViewShaders)
#include "tst_ModelViewShaders.moc"
