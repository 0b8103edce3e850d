/*
 * Drives the OpenGL model view in a real window and judges it mostly by the pixels it paints. A
 * typical test builds a FixtureLoader model, passes it to show(), which creates the camera and the
 * view and waits until set-up is done, changes a mode, then samples the picture from
 * grabFramebuffer(). The camera is kept in a member so that tests can read or move it while the
 * view uses it. Changes to the model belong before show(); mode switches come after it, as they
 * act on a view that is ready.
 */
#include "camera/ViewCamera.h"
#include "loader/ModelFileLoader.h"
#include "view/ModelDisplayer.h"

#include "FixtureLoader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "TestWait.h"
#include <QWheelEvent>

#include "TestRegistry.h"

#include <cmath>
#include <memory>

namespace {
const QVector4D Red(0.9f, 0.1f, 0.1f, 1.0f);
const QVector4D Blue(0.1f, 0.1f, 0.9f, 1.0f);

// A material whose colour is the vertex colour, without highlights.
Material matte(float alpha = 1.0f)
{
    Material material;
    material.specular = QVector3D(0.0f, 0.0f, 0.0f);
    material.alpha = alpha;
    return material;
}

// The loader is returned still open to change, so a test can add boxes, materials, lights or bones
// before the view sees it. The single matte material has index 0, the default of addBox().
std::shared_ptr<FixtureLoader> boxModel(const QVector3D &low, const QVector3D &high,
                                        const QVector4D &color = Red)
{
    auto loader = std::make_shared<FixtureLoader>();
    loader->materialList = {matte()};
    loader->addBox(low, high, color);
    return loader;
}

// Compares channel by channel and allows 3 of 255 for rounding in the driver; the grey 0.8 of the
// background is 204.
bool nearColor(const QColor &got, const QColor &want, int tolerance = 3)
{
    return std::abs(got.red() - want.red()) <= tolerance
           && std::abs(got.green() - want.green()) <= tolerance
           && std::abs(got.blue() - want.blue()) <= tolerance;
}

QString describe(const QColor &color)
{
    return QStringLiteral("(%1, %2, %3)").arg(color.red()).arg(color.green()).arg(color.blue());
}
} // namespace

// The OpenGL view on a real context: set-up, drawing and the display modes,
// checked on the picture it renders.
class TestModelDisplayer : public QObject
{
    Q_OBJECT

private:
    // Shared with the view under test and replaced by each show(), so a test starts from an
    // unturned camera.
    std::shared_ptr<ViewCamera> m_camera;

    // Returns the view once the window is exposed and isReady() holds, else null, which is why
    // callers verify the pointer before using it. Both waits run the event loop, without which the
    // window would never be painted.
    std::unique_ptr<ModelDisplayer> show(std::shared_ptr<FixtureLoader> loader,
                                         const QSize &size = QSize(200, 200))
    {
        m_camera = std::make_shared<ViewCamera>();
        auto view = std::make_unique<ModelDisplayer>(loader, m_camera);
        view->resize(size);
        view->show();
        // Ready once initializeGL went through; null when it never does.
        if (!QTest::qWaitForWindowExposed(view.get())
            || !TestWait::until([&view] { return view->isReady(); }))
            return {};
        return view;
    }

    // In the default 200 by 200 view this is pixel (100, 100), where a model framed about its
    // centre should lie.
    static QColor centre(const QImage &picture)
    {
        return picture.pixelColor(picture.width() / 2, picture.height() / 2);
    }

    // Saves what a person would look at when VELTRANE_GRAB_DIR names a folder.
    static void keepPicture(const QImage &picture, const QString &name)
    {
        const QString folder = qEnvironmentVariable("VELTRANE_GRAB_DIR");
        if (!folder.isEmpty())
            picture.save(folder + "/modelview-" + name + ".png");
    }

private slots:
    void cubeRendersWithoutGlError()
    {
        auto view = show(boxModel({-5, -5, -5}, {5, 5, 5}));
        QVERIFY(view);
        // grabFramebuffer() renders the scene afresh, so the picture reflects the state at this
        // moment and no repaint has to be awaited.
        const QImage picture = view->grabFramebuffer();
        keepPicture(picture, "cube");
        // Background grey 0.8 round the cube, the lit red face in the middle.
        QVERIFY2(nearColor(picture.pixelColor(2, 2), QColor(204, 204, 204)),
                 qPrintable(describe(picture.pixelColor(2, 2))));
        const QColor face = centre(picture);
        QVERIFY2(face.red() > 200 && face.green() < 60 && face.blue() < 60, qPrintable(describe(face)));
        // The crystal frame runs along the cube's outline in orange.
        view->makeCurrent();
        // OpenGL keeps an error flag until it is read, so this also catches errors from earlier
        // calls in set-up and drawing. The context has to be current for the query.
        QCOMPARE(view->context()->functions()->glGetError(), GLenum(GL_NO_ERROR));
        view->doneCurrent();
    }

    void failingFragmentShaderStopsSetUp()
    {
        QTemporaryDir folder;
        QFile broken(folder.filePath("broken.fs"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // The name nothing is undeclared, so the shader opens and reads well but fails to compile.
        broken.write("#version 430 core\nout vec4 FragColor;\nvoid main() { FragColor = nothing; }\n");
        broken.close();

        auto loader = boxModel({-5, -5, -5}, {5, 5, 5});
        m_camera = std::make_shared<ViewCamera>();
        const QVector3D eyeBefore = m_camera->position();
        // Built by hand because show() would wait for a readiness that must not come here, and
        // because the shader sources have to be replaced before the first show starts the set-up.
        ModelDisplayer view(loader, m_camera);
        ModelShaderSources sources;
        sources.modelFragment = broken.fileName();
        view.setShaderSources(sources);
        // Registered before the window appears, since the message comes during set-up. It is a
        // check as well: Qt Test fails the test if the message does not arrive.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Fragment shader compile error: .+"));
        view.resize(120, 120);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage picture = view.grabFramebuffer();
        QVERIFY(!view.isReady());
        // Step 6 never ran: the camera and the mouse tracking are untouched.
        QCOMPARE(m_camera->position(), eyeBefore);
        QVERIFY(!view.hasMouseTracking());
        // With set-up stopped, the middle shows the plain background where the red box would be.
        QVERIFY(nearColor(centre(picture), QColor(204, 204, 204)));
    }

    void translucentMeshDrawnOverOpaque()
    {
        // A dim blue pane at half opacity in front of a red block: dim, so
        // the shader keeps its alpha rather than raising it for brightness.
        auto loader = boxModel({-5, -5, -5}, {5, 5, 0});
        // Becomes material 1, the index handed to addBox() below; the red block keeps material 0.
        loader->materialList.append(matte(0.5f));
        loader->addBox({-5, -5, 2}, {5, 5, 3}, QVector4D(0.05f, 0.05f, 0.3f, 1.0f), 1);
        auto view = show(loader);
        QVERIFY(view);
        // Keeps the lines of the crystal frame away from the sampled pixel.
        view->setObbVisible(false);
        // Two half-opaque faces let a quarter of the block through: 0.25 * 230 is about 57 red.
        // The pane adds 0.75 * 13, about 10, so roughly 67 before lighting, inside the band of 12
        // round 64.
        const QColor mixed = centre(view->grabFramebuffer());
        // Half the red block (0.9) and half the pane seen twice, back then front.
        QVERIFY2(std::abs(mixed.red() - 64) < 12 && mixed.blue() > 40 && mixed.blue() < 90,
                 qPrintable(describe(mixed)));
    }

    void globalGrayscale_data()
    {
        QTest::addColumn<QVector4D>("rightColor");
        QTest::addColumn<QColor>("left");
        QTest::addColumn<QColor>("right");
        // Grey values stretch from the darkest to the brightest colour of the model. A single
        // colour leaves a range of no width, and the expected result is then black.
        QTest::newRow("one colour everywhere is black") << Red << QColor(Qt::black) << QColor(Qt::black);
        // With the usual weights 0.299, 0.587 and 0.114 the red comes to about 0.34 and this green
        // to about 0.61, so they become the two ends, black and white.
        QTest::newRow("brighter half is white") << QVector4D(0.2f, 0.9f, 0.2f, 1.0f)
                                                << QColor(Qt::black) << QColor(Qt::white);
    }
    void globalGrayscale()
    {
        QFETCH(QVector4D, rightColor);
        QFETCH(QColor, left);
        QFETCH(QColor, right);
        auto loader = boxModel({-10, -5, -5}, {0, 5, 5}, Red);
        loader->addBox({0, -5, -5}, {10, 5, 5}, rightColor);
        auto view = show(loader);
        QVERIFY(view);
        view->applyGlobalGrayscaleValues(GRAY_RANGE_8BIT);
        QVERIFY(view->grayValueMode());
        const QImage picture = view->grabFramebuffer();
        // Framed at 1.2 times the longest side, 20 units, the half extent is 24 and a pixel covers
        // 0.24 units. Columns 70 and 130 then lie at x = -7.2 and 7.2, well inside either box.
        QVERIFY2(nearColor(picture.pixelColor(70, 100), left), qPrintable(describe(picture.pixelColor(70, 100))));
        QVERIFY2(nearColor(picture.pixelColor(130, 100), right), qPrintable(describe(picture.pixelColor(130, 100))));
        // Unlike the radial mode, this one leaves the grey background as it is.
        QVERIFY(nearColor(picture.pixelColor(2, 2), QColor(204, 204, 204)));
    }

    void radialGrayscaleFollowsDepth()
    {
        // A slope seen from +z: its bottom edge lies deepest, its top nearest.
        auto loader = std::make_shared<FixtureLoader>();
        loader->materialList = {matte()};
        QList<Vertex> slope;
        for (const QVector3D &p : {QVector3D(-5, -5, 0), QVector3D(5, -5, 0), QVector3D(5, 5, 10),
                                   QVector3D(-5, 5, 10)}) {
            Vertex v;
            v.position = p;
            // The slope follows z = y + 5, so its normal leans down and towards the viewer,
            // matching the winding of the two triangles.
            v.normal = QVector3D(0, -1, 1).normalized();
            v.color = Red;
            slope.append(v);
        }
        loader->meshes = {slope};
        loader->indices = {{0, 1, 2, 0, 2, 3}};
        auto view = show(loader);
        QVERIFY(view);
        view->setObbVisible(false);
        // Looks straight down the z axis at the middle of the slope, so depth changes evenly from
        // row to row and the halfway row should be mid-grey.
        m_camera->lookAt({0, 0, 500}, {0, 0, 5}, {0, 1, 0});
        view->applyRadialGrayscaleValues(GRAY_RANGE_16BIT);
        QCOMPARE(view->clearColor(), QVector3D(0, 0, 0));
        const QImage picture = view->grabFramebuffer();
        keepPicture(picture, "radial");
        int top = -1;
        int bottom = -1;
        // Finds the slope in the middle column as the rows that are not black. Its deepest edge
        // fades to black itself, so the last row found may lie slightly above the true edge; hence
        // the allowance of 10 below.
        for (int y = 0; y < picture.height(); ++y) {
            if (picture.pixelColor(100, y).red() > 0 || picture.pixelColor(100, y).green() > 0) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        }
        QVERIFY(top >= 0);
        // Image rows count downwards, so the first row found is the upper edge, which is nearest
        // to the eye and brightest.
        QVERIFY2(picture.pixelColor(100, top).red() > 245, qPrintable(describe(picture.pixelColor(100, top))));
        QVERIFY2(picture.pixelColor(100, bottom).red() < 10, qPrintable(describe(picture.pixelColor(100, bottom))));
        const QColor middle = picture.pixelColor(100, (top + bottom) / 2);
        QVERIFY2(std::abs(middle.red() - 128) < 12 && middle.red() == middle.green(),
                 qPrintable(describe(middle)));
    }

    void cancellingPureColourAfterRadialRestoresColours()
    {
        auto view = show(boxModel({-5, -5, -5}, {5, 5, 5}));
        QVERIFY(view);
        // Enters the radial mode first, which turns the background black, so the test can tell
        // what cancelling the pure colour puts back.
        view->applyRadialGrayscaleValues(GRAY_RANGE_8BIT);
        view->setPureColor(QVector3D(0, 1, 0));
        QVERIFY(view->pureColorMode());
        // 0.587 of 255 is about 150.
        const QColor green = centre(view->grabFramebuffer());
        // Pure colour shaded by the lit brightness: 0.587 for lit green.
        QVERIFY2(std::abs(green.green() - 150) < 6 && green.red() < 10, qPrintable(describe(green)));

        // Leaves both modes at once and brings the model's own colours back, but the background
        // stays black.
        view->cancelPureColorConvertion();
        QVERIFY(!view->grayValueMode());
        QVERIFY(!view->pureColorMode());
        QCOMPARE(view->clearColor(), QVector3D(0, 0, 0));
        const QImage picture = view->grabFramebuffer();
        const QColor face = centre(picture);
        QVERIFY2(face.red() > 200 && face.green() < 60, qPrintable(describe(face)));
        QVERIFY(nearColor(picture.pixelColor(2, 2), Qt::black));

        // Restoring the grey background takes this second call.
        view->cancelGrayscaleConvertion();
        QCOMPARE(view->clearColor(), QVector3D(0.8f, 0.8f, 0.8f));
    }

    void crystalSize_data()
    {
        QTest::addColumn<QVector3D>("first");
        QTest::addColumn<QVector3D>("second");
        QTest::addColumn<QVector3D>("expected");
        const QVector3D extent(10, 20, 30);
        // One bad component refuses the whole call: the result stays 40, 50, 60 and does not
        // become a mix such as 10, 50, 10.
        QTest::newRow("negative ignored") << QVector3D(40, 50, 60) << QVector3D(10, -1, 10)
                                          << QVector3D(40, 50, 60);
        QTest::newRow("not a number ignored") << QVector3D(40, 50, 60)
                                              << QVector3D(10, std::nanf(""), 10) << QVector3D(40, 50, 60);
        // Three zeros together mean a reset to the model's own extent.
        QTest::newRow("zero gives the extent") << QVector3D(40, 50, 60) << QVector3D(0, 0, 0) << extent;
        // A zero beside a positive size is taken literally, so the other axes do not fall back to
        // the extent.
        QTest::newRow("zero size kept on one axis") << QVector3D(0, 0, 0) << QVector3D(0, 7, 0)
                                                    << QVector3D(0, 7, 0);
    }
    void crystalSize()
    {
        QFETCH(QVector3D, first);
        QFETCH(QVector3D, second);
        QFETCH(QVector3D, expected);
        auto view = show(boxModel({0, 0, 0}, {10, 20, 30}));
        QVERIFY(view);
        // Before any call the crystal has the size of the model's bounding box.
        QCOMPARE(view->getObbSize(), QVector3D(10, 20, 30));
        // Sets a known size first, so that a refused second call can be told from one that reset
        // the size.
        view->setObbSize(first.x(), first.y(), first.z());
        view->setObbSize(second.x(), second.y(), second.z());
        QCOMPARE(view->getObbSize(), expected);
    }

    void modelSizeIgnoresTransforms()
    {
        auto view = show(boxModel({0, 0, 0}, {10, 20, 30}));
        QVERIFY(view);
        // The arguments multiply the unscaled extent: 10, 20, 30 by 2. After scaleModel() the same
        // call must give the same answer.
        QCOMPARE(view->getModelSize(2, 2, 2), QVector3D(20, 40, 60));
        view->scaleModel(3, 3, 3);
        QCOMPARE(view->getModelSize(2, 2, 2), QVector3D(20, 40, 60));
        // The uniform scale widened the framing to the scaled model.
        QCOMPARE(m_camera->orthoHalfExtent(), 3.0f * 30.0f * 1.2f);
    }

    void rotationTurnsAboutModelCentre()
    {
        // Placed 100 units off the origin, so a matrix that turned the model without first moving
        // its centre would leave the centre at (100, 0, 0) and fail.
        auto view = show(boxModel({90, -5, -5}, {110, 5, 5}));
        QVERIFY(view);
        view->rotateModel(90, 0, 0);
        const QMatrix4x4 model = view->modelMatrix();
        // The centre (100, 0, 0) stays put (and is drawn at the origin); a point
        // above it turns towards +z.
        QVERIFY((model.map(QVector3D(100, 0, 0)) - QVector3D(0, 0, 0)).length() < 1e-4f);
        QVERIFY((model.map(QVector3D(100, 1, 0)) - QVector3D(0, 0, 1)).length() < 1e-4f);
    }

    void snapshotOfTwoMeshes()
    {
        auto loader = boxModel({-10, -10, -5}, {0, 10, 5}, Red);
        // The second box's indices start at 24, so drawing it with the wrong range would show in
        // the right half.
        loader->addBox({0, -10, -5}, {10, 10, 5}, Blue);
        auto view = show(loader);
        QVERIFY(view);
        QTemporaryDir folder;
        const QString file = folder.filePath("snap.png");
        QVERIFY(view->saveFramebufferToImage(file, "PNG", 1024, 512));
        const QImage picture(file);
        QCOMPARE(picture.size(), QSize(1024, 512));
        keepPicture(picture, "snapshot");
        // Each mesh drawn from its own index range: red left, blue right, on black.
        const QColor left = picture.pixelColor(400, 256);
        const QColor right = picture.pixelColor(624, 256);
        QVERIFY2(left.red() > 200 && left.blue() < 60, qPrintable(describe(left)));
        QVERIFY2(right.blue() > 200 && right.red() < 60, qPrintable(describe(right)));
        // Square model, wide picture: black bands left and right.
        QVERIFY2(nearColor(picture.pixelColor(100, 256), Qt::black), qPrintable(describe(picture.pixelColor(100, 256))));
        // The snapshot leaves the on-screen framing behind it.
        QCOMPARE(m_camera->projectionType(), int(ViewCamera::Orthographic));
        // On-screen framing again: the margin of 1.2 times the longest side, 24, not the tighter
        // fit of the picture.
        QCOMPARE(m_camera->orthoHalfExtent(), 1.2f * 20.0f);
    }

    void snapshotRefusesUnusableSizes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("zero width") << 0 << 10;
        QTest::newRow("negative height") << 10 << -3;
        // Only a million pixels in total, so memory is no obstacle; it is the height that a
        // framebuffer cannot have.
        QTest::newRow("past the driver's limit") << 1 << 1000000;
    }
    void snapshotRefusesUnusableSizes()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        auto view = show(boxModel({-5, -5, -5}, {5, 5, 5}));
        QVERIFY(view);
        QTemporaryDir folder;
        QVERIFY(!view->saveFramebufferToImage(folder.filePath("x.png"), "PNG", width, height));
        // A refused size must not leave an empty or partial file behind either.
        QVERIFY(!QFile::exists(folder.filePath("x.png")));
    }

    void perspectiveFillFramesHeadOnModel()
    {
        auto view = show(boxModel({-5, -5, -5}, {5, 5, 5}));
        QVERIFY(view);
        // An extreme angle that no sensible framing of this cube would choose, so a value still at
        // 170 afterwards means the fill did not set its own.
        m_camera->setFov(170.0f);
        view->setModelViewPortFilled(200, 200, ViewCamera::Perspective);
        QCOMPARE(m_camera->projectionType(), int(ViewCamera::Perspective));
        QVERIFY2(m_camera->fov() > 0.0f && m_camera->fov() < 180.0f && m_camera->fov() != 170.0f,
                 qPrintable(QString::number(m_camera->fov())));
    }

    void matchedFrustumProjectsOntoItsNearPlane()
    {
        auto view = show(boxModel({-5, -5, -5}, {5, 5, 5}));
        QVERIFY(view);
        view->setModelViewPortMatched();
        QCOMPARE(m_camera->projectionType(), int(ViewCamera::Perspective));
        // The corners reach the window's edges exactly and never beyond.
        const QMatrix4x4 clip = m_camera->projectionMatrix() * m_camera->viewMatrix() * view->modelMatrix();
        // map() divides by w, so the results are normalised device coordinates, in which the
        // window's edges lie at -1 and 1. The largest |x| over the eight corners must therefore be
        // 1: less leaves a gap, more cuts the model off.
        float widest = 0.0f;
        for (const float x : {-5.0f, 5.0f})
            for (const float y : {-5.0f, 5.0f})
                for (const float z : {-5.0f, 5.0f})
                    widest = std::max(widest, std::abs(clip.map(QVector3D(x, y, z)).x()));
        QVERIFY2(std::abs(widest - 1.0f) < 1e-3f, qPrintable(QString::number(widest)));
    }

    void pointCloudDrawnAsSegments()
    {
        auto view = show(boxModel({-5, -5, -5}, {5, 5, 5}));
        QVERIFY(view);
        QList<Vertex> line;
        // Two points through the origin, far wider than the cube, so that the joined segment must
        // cross the middle column.
        for (const QVector3D &p : {QVector3D(-50, 0, 0), QVector3D(50, 0, 0)}) {
            Vertex v;
            v.position = p;
            v.normal = QVector3D(0, 0, 1);
            v.color = Blue;
            line.append(v);
        }
        view->showProcessedPointCloud({line});
        view->setObbVisible(false);
        const QImage picture = view->grabFramebuffer();
        keepPicture(picture, "points");
        // The red cube is gone; one horizontal segment crosses the middle row.
        QVERIFY(nearColor(picture.pixelColor(100, 60), QColor(204, 204, 204)));
        // A thin line may land a row or two off the middle, so a band of seven rows is searched.
        // Blue must beat red by 40, which the grey background, with equal channels, cannot do.
        bool hit = false;
        for (int y = 97; y <= 103; ++y)
            hit = hit || picture.pixelColor(100, y).blue() > picture.pixelColor(100, y).red() + 40;
        QVERIFY(hit);
    }

    void modelLightsReachTheProgram_data()
    {
        QTest::addColumn<int>("lightCount");
        QTest::addColumn<bool>("greenOnly");
        QTest::newRow("no lights: white head light") << 0 << false;
        QTest::newRow("one green light") << 1 << true;
        // More lights than the view takes are expected to act like none, not like the first few of
        // them.
        QTest::newRow("eleven lights: head light again") << 11 << false;
    }
    void modelLightsReachTheProgram()
    {
        QFETCH(int, lightCount);
        QFETCH(bool, greenOnly);
        // A nearly white box, so that the colour of the light decides the colour of the face.
        auto loader = boxModel({-5, -5, -5}, {5, 5, 5}, QVector4D(0.9f, 0.9f, 0.9f, 1.0f));
        Light green;
        green.color = QVector3D(0, 1, 0);
        // Points away from the viewer, so the light falls on the face that the camera sees.
        green.direction = QVector3D(0, 0, -1);
        loader->lightList = QList<Light>(lightCount, green);
        auto view = show(loader);
        QVERIFY(view);
        const QColor face = centre(view->grabFramebuffer());
        if (greenOnly)
            QVERIFY2(face.green() > 150 && face.red() < 10 && face.blue() < 10, qPrintable(describe(face)));
        else
            QVERIFY2(face.red() > 200 && face.green() > 200 && face.blue() > 200, qPrintable(describe(face)));
    }

    void unknownMaterialTurnsLaterLightsOff()
    {
        // The left mesh names no material; the right one is drawn after it
        // with the head light although the model has a green light.
        auto loader = boxModel({-10, -5, -5}, {0, 5, 5}, QVector4D(0.9f, 0.9f, 0.9f, 1.0f));
        // Changed before show(), while the lists are still the test's alone.
        for (Vertex &v : loader->meshes[0])
            v.materialIndex = -1;
        loader->addBox({0, -5, -5}, {10, 5, 5}, QVector4D(0.9f, 0.9f, 0.9f, 1.0f));
        Light green;
        green.color = QVector3D(0, 1, 0);
        green.direction = QVector3D(0, 0, -1);
        loader->lightList = {green};
        auto view = show(loader);
        QVERIFY(view);
        const QColor right = view->grabFramebuffer().pixelColor(130, 100);
        // Green is left out of the check, because the green light would raise it as well; strong
        // red and blue are what show the white head light.
        QVERIFY2(right.red() > 200 && right.blue() > 200, qPrintable(describe(right)));
    }

    void skinnedModelFollowsItsBones_data()
    {
        QTest::addColumn<int>("boneCount");
        QTest::addColumn<int>("vertexBone");
        QTest::addColumn<bool>("visible");
        // The bone shifts by 1000 units, far outside the framing, so a skinned cube vanishes and
        // an unskinned one stays in the middle.
        QTest::newRow("bone moves the cube away") << 1 << 0 << false;
        // Ids past the 500 matrices of the bone buffer stay where they are.
        QTest::newRow("bone 550 of 600 drawn unskinned") << 600 << 550 << true;
    }
    void skinnedModelFollowsItsBones()
    {
        QFETCH(int, boneCount);
        QFETCH(int, vertexBone);
        QFETCH(bool, visible);
        auto loader = boxModel({-5, -5, -5}, {5, 5, 5});
        for (Vertex &v : loader->meshes[0]) {
            // One bone with the full weight; the other slots keep their default of -1 and weight
            // 0.
            v.boneIds[0] = vertexBone;
            v.boneWeights[0] = 1.0f;
            v.hasBone = 1.0f;
        }
        loader->bones = boneCount;
        // Nodes and channels are appended together to stay in step. A null channel stands for a
        // node without animation, which leaves its local transform in force.
        for (int bone = 0; bone < boneCount; ++bone) {
            BoneNode node;
            node.boneId = bone;
            node.localTransform.translate(1000.0f, 0.0f, 0.0f);
            loader->nodeList.append(node);
            loader->channels.append(nullptr);
        }
        auto view = show(loader);
        QVERIFY(view);
        view->setObbVisible(false);
        const QImage picture = view->grabFramebuffer();
        const QColor face = centre(picture);
        // Compares the finding with the expected flag, so one line serves both rows: red in the
        // middle, or no red at all.
        QCOMPARE(face.red() > 200 && face.green() < 60, visible);
        view->makeCurrent();
        // With 600 bones and room for 500 matrices, an upload past the end of the buffer would
        // raise an OpenGL error.
        QCOMPARE(view->context()->functions()->glGetError(), GLenum(GL_NO_ERROR));
        view->doneCurrent();
    }

    // A still model is painted once and then rests; an animated one moves
    // on, at a measured pace.
    void onlyAnimatedModelsKeepPainting_data()
    {
        QTest::addColumn<int>("boneCount");
        QTest::addColumn<float>("duration");
        QTest::addColumn<float>("ticksPerSecond");
        QTest::addColumn<bool>("moving");
        QTest::newRow("plain box") << 0 << 0.0f << 0.0f << false;
        QTest::newRow("skinned, no animation") << 1 << 0.0f << 0.0f << false;
        QTest::newRow("skinned, animation of no length") << 1 << 0.0f << 24.0f << false;
        // Time moves in ticks, so without a rate, or without a length as in the row before, there
        // is nothing to advance and the view has to rest.
        QTest::newRow("skinned, animation without a tick rate") << 1 << 48.0f << 0.0f << false;
        // 48 ticks at 24 a second make a loop of two seconds.
        QTest::newRow("animated") << 1 << 48.0f << 24.0f << true;
    }
    void onlyAnimatedModelsKeepPainting()
    {
        QFETCH(int, boneCount);
        QFETCH(float, duration);
        QFETCH(float, ticksPerSecond);
        QFETCH(bool, moving);
        auto loader = boxModel({-5, -5, -5}, {5, 5, 5});
        for (Vertex &v : loader->meshes[0]) {
            v.boneIds[0] = 0;
            v.boneWeights[0] = 1.0f;
            v.hasBone = boneCount > 0 ? 1.0f : 0.0f;
        }
        loader->bones = boneCount;
        if (boneCount > 0) {
            BoneNode node;
            node.name = QStringLiteral("hinge");
            node.boneId = 0;
            loader->nodeList.append(node);
            Animation animation;
            animation.duration = duration;
            animation.ticksPerSecond = ticksPerSecond;
            AnimationChannel swing;
            swing.nodeName = node.name;
            // Moves 3 units out by tick 24 and back by tick 48, so the loop closes without a jump.
            swing.positionKeys = {VectorKey{0, 0, 0, 0.0f}, VectorKey{3, 0, 0, 24.0f}, VectorKey{0, 0, 0, 48.0f}};
            animation.channels.append(swing);
            loader->animationList.append(animation);
            // Points at the copy stored in the loader, not at the local swing, which dies with
            // this block. It has to be taken after both appends, and the list must not grow or
            // detach later, or the pointer would dangle.
            loader->channels.append(&loader->animationList.first().channels.first());
        }
        auto view = show(loader);
        QVERIFY(view);
        QSignalSpy frames(view.get(), &QOpenGLWidget::frameSwapped);
        // One change, one frame.
        view->update();
        QVERIFY(frames.wait());
        // Drops the frame caused by update(), so that what is counted next comes from the view
        // itself.
        frames.clear();
        if (moving) {
            // About 30 frames a second, not as many as the machine can draw.
            QTRY_VERIFY(frames.count() >= 5);
            QElapsedTimer clock;
            clock.start();
            frames.clear();
            // Ten frames at 30 a second take about 330 ms. The bound of 250 leaves room for
            // jitter, yet a view repainting at 60 a second would need only about 170 and fail. The
            // five frames before let the start-up settle.
            QTRY_VERIFY(frames.count() >= 10);
            QVERIFY2(clock.elapsed() >= 250, qPrintable(QString::number(clock.elapsed())));
        } else {
            // wait() returns false when the time runs out without a signal, which is the success
            // here.
            QVERIFY2(!frames.wait(500),
                     qPrintable(QStringLiteral("%1 frames while nothing changed").arg(frames.count())));
        }
    }

    void dragTurnsAndWheelZooms()
    {
        auto view = show(boxModel({-5, -5, -5}, {5, 5, 5}));
        QVERIFY(view);
        const QVector3D eye = m_camera->position();
        // No other test drags, so this is the process's first drag move: it
        // only records where the mouse is.
        QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(50, 50));
        QTest::mouseMove(view.get(), QPoint(60, 50));
        QCOMPARE(m_camera->position(), eye);
        // The second move has a recorded position to measure from, so these 30 pixels turn the
        // camera.
        QTest::mouseMove(view.get(), QPoint(90, 50));
        QVERIFY(m_camera->position() != eye);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(90, 50));
        const QVector3D turned = m_camera->position();
        // With the button released, moving the mouse must leave the camera where it is.
        QTest::mouseMove(view.get(), QPoint(120, 80));
        QCOMPARE(m_camera->position(), turned);

        const float before = m_camera->orthoHalfExtent();
        QWheelEvent wheel(QPointF(100, 100), view->mapToGlobal(QPointF(100, 100)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent() delivers at once and returns afterwards, so the event may live on the stack
        // and the extent can be checked on the next line.
        QApplication::sendEvent(view.get(), &wheel);
        QCOMPARE(m_camera->orthoHalfExtent(), before * 0.9f);
        QCOMPARE(m_camera->projectionType(), int(ViewCamera::Orthographic));
    }

    void loadedObjCubeRenders()
    {
        // The one test here with the real loader: it covers the way from a file on disk to the
        // picture, which the fixture skips.
        auto loader = std::make_shared<ModelFileLoader>();
        // MODEL_DATA_DIR must be a string literal set by the build, as it is joined to the file
        // name at compile time.
        QVERIFY(loader->loadModel(QStringLiteral(MODEL_DATA_DIR "/cube.obj")));
        m_camera = std::make_shared<ViewCamera>();
        ModelDisplayer view(loader, m_camera);
        view.resize(160, 160);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY(view.isReady());
        const QImage picture = view.grabFramebuffer();
        keepPicture(picture, "obj-cube");
        // Asks only that something other than background is drawn, with a wider margin of 10,
        // since the colour depends on the file's material.
        QVERIFY(!nearColor(centre(picture), QColor(204, 204, 204), 10));
        QVERIFY(nearColor(picture.pixelColor(1, 1), QColor(204, 204, 204)));
    }

    // Qt Test calls this after each test function and row, so a camera cannot carry its pose into
    // the next one. The view, local to the test, is gone by then.
    void cleanup() { m_camera.reset(); }
};

VELTRANE_TEST(TestModelDisplayer)
#include "tst_ModelDisplayer.moc"
