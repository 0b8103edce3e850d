/*
 * Exercises the orbiting camera on its own, without a window or OpenGL context. The tests set a
 * projection or pose, apply a turn or a wheel step, and compare the resulting eye, up vector,
 * field of view or half extent with values worked out by hand or by QMatrix4x4. A fresh camera
 * looks from (0, 0, 500) at the origin, and most expected positions follow from that pose.
 */
#include "camera/ViewCamera.h"

#include "TestWait.h"
#include <QWheelEvent>

#include "TestRegistry.h"

#include <cmath>

namespace {
// Compares by distance, since sines and cosines leave rounding behind: near 500 neighbouring
// floats are already about 3e-5 apart.
bool nearVector(const QVector3D &a, const QVector3D &b, float tolerance = 1e-3f)
{
    return (a - b).length() <= tolerance;
}

// Qt counts wheel angles in eighths of a degree, so 120 is one 15-degree notch of a common mouse.
// The pixel delta stays empty.
QWheelEvent wheel(int angle)
{
    return QWheelEvent(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
}

// Returns bytes, not a QString, because the message of QVERIFY2 must convert to const char *.
QByteArray text(const QVector3D &v)
{
    return QStringLiteral("(%1, %2, %3)").arg(v.x()).arg(v.y()).arg(v.z()).toUtf8();
}
} // namespace

class TestViewCamera : public QObject
{
    Q_OBJECT

private slots:
    void freshCamera()
    {
        const ViewCamera camera;
        QCOMPARE(camera.position(), QVector3D(0, 0, 500));
        QCOMPARE(camera.target(), QVector3D(0, 0, 0));
        QCOMPARE(camera.upVector(), QVector3D(0, 1, 0));
        QCOMPARE(camera.fov(), 45.0f);
        QCOMPARE(camera.orthoHalfExtent(), 10.0f);
        QCOMPARE(camera.projectionType(), 0);
        // The type already reads 0, but the matrix stays the identity until a projection is set.
        QVERIFY(camera.projectionMatrix().isIdentity());
        QCOMPARE(camera.nearPlane(), -2000.0f);
        QMatrix4x4 expected;
        expected.lookAt({0, 0, 500}, {0, 0, 0}, {0, 1, 0});
        QCOMPARE(camera.viewMatrix(), expected);
    }

    void fieldOfViewRange_data()
    {
        QTest::addColumn<float>("degrees");
        QTest::addColumn<float>("kept");
        // The accepted range excludes both 0 and 180; a refused value leaves the default of 45 in
        // place.
        QTest::newRow("180 ignored") << 180.0f << 45.0f;
        QTest::newRow("0 ignored") << 0.0f << 45.0f;
        QTest::newRow("negative ignored") << -30.0f << 45.0f;
        QTest::newRow("179.9 kept") << 179.9f << 179.9f;
        // NaN fails every ordered comparison, so a check that merely looks for values below 0 or
        // above 180 would let it in.
        QTest::newRow("NaN ignored") << float(qQNaN()) << 45.0f;
    }

    void fieldOfViewRange()
    {
        QFETCH(float, degrees);
        QFETCH(float, kept);
        ViewCamera camera;
        camera.setFov(degrees);
        QCOMPARE(camera.fov(), kept);
    }

    void projections()
    {
        ViewCamera camera;
        camera.ortho(-4, 4, -2, 2, -2000, 2000);
        // The larger half side counts: 4 across against 2 up. Further down, 1 against 3 gives 3.
        QCOMPARE(camera.orthoHalfExtent(), 4.0f);
        QCOMPARE(camera.projectionType(), 0);
        camera.perspective(1.5f, 0.1f, 100.0f);
        QCOMPARE(camera.projectionType(), 1);
        QMatrix4x4 expected;
        // The field of view is not an argument of the camera's perspective(); it comes from the
        // stored 45 degrees.
        expected.perspective(45.0f, 1.5f, 0.1f, 100.0f);
        QCOMPARE(camera.projectionMatrix(), expected);
        camera.ortho(-1, 1, -3, 3, -1, 1);
        QCOMPARE(camera.orthoHalfExtent(), 3.0f);
        camera.frustum(-1, 1, -1, 1, 1, 10);
        QCOMPARE(camera.projectionType(), 1);
    }

    void arcball()
    {
        ViewCamera camera;
        camera.arcballRotate(QPoint(10, 0));
        // The eye swings to about x = 500 * sin(-0.01), or -5, while its distance stays 500.
        // Measuring atan2(x, z) gives the angle from the +z axis.
        const QVector3D eye = camera.position();
        // Ten pixels turn by -0.01 radian about the camera's up axis.
        QVERIFY(std::fabs(std::atan2(eye.x(), eye.z()) - (-0.01f)) < 1e-5f);
        QVERIFY(std::fabs(eye.y()) < 1e-4f);
        QVERIFY(std::fabs(eye.length() - 500.0f) < 1e-2f);
        QVERIFY(nearVector(camera.upVector(), QVector3D(0, 1, 0)));

        ViewCamera locked;
        locked.setRotationLocked(true);
        locked.arcballRotate(QPoint(10, 25));
        QCOMPARE(locked.position(), QVector3D(0, 0, 500));
        // The lock holds only for the mouse.
        locked.rotateAroundAxis(0, 90.0f);
        QVERIFY(nearVector(locked.position(), QVector3D(500, 0, 0)));
    }

    void turnsAboutCameraAxes_data()
    {
        QTest::addColumn<int>("axis");
        QTest::addColumn<QVector3D>("eye");
        QTest::addColumn<QVector3D>("up");
        // Turns are right-handed about the named axis: about up, +z goes to +x; about right, +z
        // goes to -y and up goes to +z. The viewing direction is -z, so a turn about it tips up
        // towards +x and leaves the eye alone.
        QTest::newRow("up") << 0 << QVector3D(500, 0, 0) << QVector3D(0, 1, 0);
        QTest::newRow("right") << 1 << QVector3D(0, -500, 0) << QVector3D(0, 0, 1);
        QTest::newRow("viewing direction") << 2 << QVector3D(0, 0, 500) << QVector3D(1, 0, 0);
        QTest::newRow("unknown axis") << 5 << QVector3D(0, 0, 500) << QVector3D(0, 1, 0);
        QTest::newRow("negative axis") << -1 << QVector3D(0, 0, 500) << QVector3D(0, 1, 0);
    }

    void turnsAboutCameraAxes()
    {
        QFETCH(int, axis);
        QFETCH(QVector3D, eye);
        QFETCH(QVector3D, up);
        ViewCamera camera;
        camera.rotateAroundAxis(axis, 90.0f);
        QVERIFY2(nearVector(camera.position(), eye), text(camera.position()));
        QVERIFY2(nearVector(camera.upVector(), up), text(camera.upVector()));
        QCOMPARE(camera.target(), QVector3D(0, 0, 0));
    }

    void fourQuarterTurnsComeBack_data()
    {
        QTest::addColumn<int>("axis");
        // Runs past axis 2 on purpose: the check asks only that four quarter turns cancel out,
        // whatever a single one does.
        for (int axis = 0; axis <= 4; ++axis)
            QTest::addRow("axis %d", axis) << axis;
    }

    void fourQuarterTurnsComeBack()
    {
        QFETCH(int, axis);
        ViewCamera camera;
        // The up hint is not perpendicular to the viewing direction (-25, 45, -195), so the turns
        // start from a skewed pose.
        camera.lookAt({30, -40, 200}, {5, 5, 5}, {0, 0, 1});
        const QVector3D eye = camera.position();
        const QVector3D up = camera.upVector().normalized();
        for (int turn = 0; turn < 4; ++turn)
            camera.rotateAroundAxis(axis, 90.0f);
        // A looser tolerance, because rounding from four turns adds up over some 200 units.
        QVERIFY2(nearVector(camera.position(), eye, 1e-2f), text(camera.position()));
        QVERIFY2(nearVector(camera.upVector(), up), text(camera.upVector()));
    }

    void zoomSteps_data()
    {
        QTest::addColumn<bool>("perspective");
        QTest::addColumn<float>("start");
        QTest::addColumn<int>("angle");
        QTest::addColumn<float>("expected");
        // The perspective step depends on the current angle: 50 degrees at 90, but 4.7425 at 45.
        QTest::newRow("perspective 90 forward") << true << 90.0f << 120 << 40.0f;
        QTest::newRow("perspective 45 forward") << true << 45.0f << 120 << 40.2575f;
        QTest::newRow("perspective 90 backward") << true << 90.0f << -120 << 140.0f;
        QTest::newRow("perspective, no turn counts as backward") << true << 90.0f << 0 << 140.0f;
        QTest::newRow("orthographic forward") << false << 10.0f << 120 << 9.0f;
        QTest::newRow("orthographic backward") << false << 10.0f << -120 << 11.0f;
    }

    void zoomSteps()
    {
        QFETCH(bool, perspective);
        QFETCH(float, start);
        QFETCH(int, angle);
        QFETCH(float, expected);
        ViewCamera camera;
        // The projection must be set before zooming, since its type decides whether the field of
        // view or the half extent changes.
        if (perspective) {
            camera.setFov(start);
            camera.perspective(1.0f, 1.0f, 100.0f);
        } else {
            camera.ortho(-start, start, -start, start, -1, 1);
        }
        camera.zoom(wheel(angle));
        const float value = perspective ? camera.fov() : camera.orthoHalfExtent();
        QVERIFY2(std::fabs(value - expected) < 1e-3f, qPrintable(QString::number(value)));
    }

    void zoomStopsAtItsLimits()
    {
        ViewCamera camera;
        camera.perspective(1.0f, 1.0f, 100.0f);
        for (int i = 0; i < 500; ++i)
            camera.zoom(wheel(120));
        QVERIFY(camera.fov() >= 0.01f);
        for (int i = 0; i < 500; ++i)
            camera.zoom(wheel(-120));
        QVERIFY(camera.fov() <= 179.9f);

        camera.ortho(-10, 10, -10, 10, -1, 1);
        for (int i = 0; i < 100; ++i)
            camera.zoom(wheel(120));
        // Unchecked, a hundred steps of 0.9 would shrink 10 to about 0.0003; the extent has to
        // stop at 0.1.
        QCOMPARE(camera.orthoHalfExtent(), 0.1f);
    }
};

VELTRANE_TEST(TestViewCamera)
#include "tst_ViewCamera.moc"
