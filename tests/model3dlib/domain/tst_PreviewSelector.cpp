/*
 * Drives a direction selector and a colour palette and checks them from outside, by where the
 * camera ends up and how many signals arrive. Each selector test shares one ViewCamera with its
 * selector, so reading the camera after a call or click shows what the selector did. A spy counts
 * only what is emitted after it is attached, so its place among the steps decides the expected
 * numbers. Poses are compared with tolerances, as turning a camera in floats leaves rounding
 * errors.
 */
#include "camera/ViewCamera.h"
#include "dialogs/ModelColorPalette.h"
#include "preview/PreviewDirectionSelector.h"

#include <QPushButton>
#include <QSignalSpy>
#include "TestWait.h"

#include "TestRegistry.h"

#include <memory>

namespace {
struct Pose
{
    QVector3D eye;
    QVector3D target;
    QVector3D up;
};

Pose poseOf(const ViewCamera &camera)
{
    return {camera.position(), camera.target(), camera.upVector()};
}

bool near(const QVector3D &a, const QVector3D &b, float tolerance = 1e-2f)
{
    return (a - b).length() <= tolerance;
}

// Up gets a tighter limit than the two points because it is a direction: at length one, a
// difference of 1e-2 would let a tilt of about half a degree pass.
bool samePose(const Pose &a, const Pose &b)
{
    return near(a.eye, b.eye) && near(a.target, b.target) && near(a.up, b.up, 1e-4f);
}

QByteArray describe(const Pose &pose)
{
    const auto v = [](const QVector3D &p) { return QStringLiteral("(%1, %2, %3)").arg(p.x()).arg(p.y()).arg(p.z()); };
    return (v(pose.eye) + QLatin1String(" at ") + v(pose.target) + QLatin1String(" up ") + v(pose.up)).toUtf8();
}

// Searches nested children too and returns the first match, or null if no button has exactly this
// text, so callers check before clicking.
QPushButton *buttonWithText(QWidget &parent, const QString &text)
{
    for (QPushButton *button : parent.findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}
} // namespace

// The quarter-turn window and the colour palette, pressed through their
// buttons.
class TestPreviewSelector : public QObject
{
    Q_OBJECT

private slots:
    void presets_data()
    {
        QTest::addColumn<int>("preset"); // index into the presets of the test
        QTest::addColumn<int>("repaints");
        QTest::addColumn<QVector3D>("eye");
        // From the camera's first pose, eye (0, 0, 500) looking at the origin
        // with y up; the presets start from there whatever came before.
        QTest::newRow("top") << 0 << 1 << QVector3D(0, 0, 500);
        // The one row that expects two updates; the other presets must emit exactly one.
        QTest::newRow("bottom") << 1 << 2 << QVector3D(0, 0, -500);
        QTest::newRow("front") << 2 << 1 << QVector3D(0, -500, 0);
        QTest::newRow("back") << 3 << 1 << QVector3D(0, 500, 0);
        QTest::newRow("left") << 4 << 1 << QVector3D(-500, 0, 0);
        QTest::newRow("right") << 5 << 1 << QVector3D(500, 0, 0);
    }

    void presets()
    {
        QFETCH(int, preset);
        using Preset = void (PreviewDirectionSelector::*)();
        // The order must match the preset column of the data rows: 4 in the "left" row picks
        // showLeft.
        const Preset presets[] = {&PreviewDirectionSelector::showTop,   &PreviewDirectionSelector::showBottom,
                                  &PreviewDirectionSelector::showFront, &PreviewDirectionSelector::showBack,
                                  &PreviewDirectionSelector::showLeft,  &PreviewDirectionSelector::showRight};
        QFETCH(int, repaints);
        QFETCH(QVector3D, eye);
        auto camera = std::make_shared<ViewCamera>();
        PreviewDirectionSelector selector(camera);
        // Somewhere else first, so the preset has to go back to the origin.
        selector.rotatePosYaw();
        selector.rotatePosPitch();
        // Attached after the two turns, so that only signals from the preset itself are counted.
        QSignalSpy updates(&selector, &PreviewDirectionSelector::updateCameraView);
        (selector.*presets[preset])();
        QCOMPARE(updates.count(), repaints);
        QVERIFY2(near(camera->position(), eye), describe(poseOf(*camera)));
        QVERIFY(near(camera->target(), QVector3D()));
    }

    void recordedAndOriginPoses()
    {
        auto camera = std::make_shared<ViewCamera>();
        // Posed before the selector is built, and away from the default eye (0, 0, 500), so that
        // recovering the origin must bring back this pose and not the default one.
        camera->lookAt({100, 0, 0}, {0, 0, 0}, {0, 0, 1});
        PreviewDirectionSelector selector(camera);
        const Pose origin = poseOf(*camera);
        QSignalSpy updates(&selector, &PreviewDirectionSelector::updateCameraView);

        selector.rotatePosPitch();
        QTest::mouseClick(selector.findChild<QPushButton *>("record_latest"), Qt::LeftButton);
        QCOMPARE(updates.count(), 1);
        const Pose recorded = poseOf(*camera);
        QTest::mouseClick(selector.findChild<QPushButton *>("top"), Qt::LeftButton);
        QTest::mouseClick(selector.findChild<QPushButton *>("rotateLeft"), Qt::LeftButton);
        // Proves the camera has left the recorded pose; otherwise the recover check below could
        // pass without anything being restored.
        QVERIFY(!samePose(poseOf(*camera), recorded));

        QTest::mouseClick(selector.findChild<QPushButton *>("model_recover"), Qt::LeftButton);
        QVERIFY2(samePose(poseOf(*camera), recorded), describe(poseOf(*camera)));
        QTest::mouseClick(selector.findChild<QPushButton *>("recover_origin"), Qt::LeftButton);
        QVERIFY2(samePose(poseOf(*camera), origin), describe(poseOf(*camera)));
        // One update up to the recording, then one for each of the four later clicks: 1 + 4 = 5.
        QCOMPARE(updates.count(), 5);
    }

    void fourQuarterTurnsReturn_data()
    {
        QTest::addColumn<QString>("button");
        // These are object names for findChild, not button captions, and each also serves as its
        // row's name.
        for (const char *name : {"left_top", "top", "right_top", "rotateRight", "left", "right", "rotateLeft",
                                 "left_bottom", "bottom", "right_bottom"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void fourQuarterTurnsReturn()
    {
        QFETCH(QString, button);
        auto camera = std::make_shared<ViewCamera>();
        PreviewDirectionSelector selector(camera);
        const Pose start = poseOf(*camera);
        auto *pressed = selector.findChild<QPushButton *>(button);
        QVERIFY(pressed);
        QSignalSpy updates(&selector, &PreviewDirectionSelector::updateCameraView);
        QTest::mouseClick(pressed, Qt::LeftButton);
        // A button that leaves the camera alone would also end at the start pose, so the first
        // press is checked separately.
        QVERIFY2(!samePose(poseOf(*camera), start), "one quarter turn moved nothing");
        // Starts at 1 because one press is already done; three more complete 4 × 90 = 360 degrees.
        for (int press = 1; press < 4; ++press)
            QTest::mouseClick(pressed, Qt::LeftButton);
        QCOMPARE(updates.count(), 4);
        QVERIFY2(samePose(poseOf(*camera), start), describe(poseOf(*camera)));
    }

    void paletteReportsAndStaysOpen()
    {
        ModelColorPalette palette;
        palette.openColorDialog();
        // Reached only if openColorDialog returns while the palette is still open.
        QVERIFY(QTest::qWaitForWindowExposed(&palette));
        QCOMPARE(palette.windowTitle(), QStringLiteral("模型调色板"));
        QPushButton *choose = buttonWithText(palette, QStringLiteral("选择"));
        QPushButton *close = buttonWithText(palette, QStringLiteral("关闭"));
        QVERIFY(choose && close);
        QSignalSpy confirmed(&palette, &ModelColorPalette::colorConfirmed);

        palette.setCurrentColor(QColor(255, 0, 0));
        QTest::mouseClick(choose, Qt::LeftButton);
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(confirmed.at(0).at(0).value<QVector3D>(), QVector3D(1, 0, 0));
        QVERIFY(palette.isVisible());

        palette.setCurrentColor(QColor(0, 51, 255));
        QTest::mouseClick(choose, Qt::LeftButton);
        QCOMPARE(confirmed.count(), 2);
        // Channels are scaled from 0–255 to 0–1, so 51 becomes 51 / 255 = 0.2.
        QCOMPARE(confirmed.at(1).at(0).value<QVector3D>(), QVector3D(0, 0.2f, 1));

        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!palette.isVisible());
        // Still two: closing must not confirm the current colour again.
        QCOMPARE(confirmed.count(), 2);
    }
};

VELTRANE_TEST(TestPreviewSelector)
#include "tst_PreviewSelector.moc"
