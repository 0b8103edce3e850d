#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QTest>

#include "TestRegistry.h"

#include <memory>

namespace {
const char *const ModelVertex = ":/vertex_shaders/shaders_code/vs/vertex_shader.vs";
const char *const ModelFragment = ":/fragment_shaders/shaders_code/fs/fragment_shader.fs";
const char *const FrameVertex = ":/vertex_shaders/shaders_code/vs/obb_vertex_shader.vs";
const char *const FrameFragment = ":/fragment_shaders/shaders_code/fs/obb_fragment_shader.fs";
} // namespace

// The shader sources carried by the library compile and link on a real
// core-profile context and expose every uniform the view sets.
class TestModelViewShaders : public QObject
{
    Q_OBJECT

private:
    QOffscreenSurface m_surface;
    QOpenGLContext m_context;

    bool build(QOpenGLShaderProgram &program, const char *vertex, const char *fragment)
    {
        if (!program.addShaderFromSourceFile(QOpenGLShader::Vertex, vertex)
            || !program.addShaderFromSourceFile(QOpenGLShader::Fragment, fragment)
            || !program.link()) {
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
        m_surface.setFormat(format);
        m_surface.create();
        m_context.setFormat(format);
        QVERIFY(m_context.create());
        QVERIFY(m_context.makeCurrent(&m_surface));
        const QSurfaceFormat got = m_context.format();
        QVERIFY2(got.version() >= qMakePair(4, 3), "the model program needs OpenGL 4.3");
    }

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
        QVERIFY2(program.uniformLocation(uniform) >= 0, qPrintable(uniform));
    }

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

    void cleanupTestCase() { m_context.doneCurrent(); }
};

VELTRANE_TEST(TestModelViewShaders)
#include "tst_ModelViewShaders.moc"
