/*
 * Clicks the tool buttons of the correction window and checks the messages, pictures and saved
 * files that follow. A fresh environment supplies the camera thread, and ToolAnswers stands in for
 * the user whenever a dialog would open. The tests create the answers before the window and set up
 * the environment's camera before the window is built. Frames arrive asynchronously, so the tests
 * that need one from the camera poll for it before clicking.
 */
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>

#include "PassFixtures.h"
#include "TestRegistry.h"

namespace {
// Messages are kept by text; the rotation dialog is answered with the
// button of the given caption (empty: closed without a choice).
struct ToolAnswers
{
    // These three members stand before answers because its callback uses them through this: they
    // are constructed first and destroyed last. That captured pointer also ties the callback to
    // this very object, so a copy would still write into the original.
    QStringList texts;
    QString rotationChoice;
    QStringList rotationButtons;
    VisionPrompt::Answers answers{[this](QDialog *dialog) {
        if (dialog->objectName() == QStringLiteral("rotationDialog")) {
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                rotationButtons << button->text();
                if (button->text() == rotationChoice)
                    button->click();
            }
            return dialog->result();
        }
        // A dialog without a tipLabel leaves a marker text, so an unexpected dialog shows up in
        // the comparison of texts instead of passing unnoticed.
        auto *label = dialog->findChild<QLabel *>(QStringLiteral("tipLabel"));
        texts << (label ? label->text() : QStringLiteral("<no tipLabel>"));
        return int(QDialog::Rejected);
    }};
};

// Samples every third pixel in both directions, so a 10 pixel wide image is read at columns 0, 3,
// 6 and 9, and a thinner mark can slip between the samples. The image must not be empty, since
// pixel (0, 0) is read first.
bool uniform(const QImage &image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}
} // namespace

class TestImageTools : public QObject
{
    Q_OBJECT

    std::unique_ptr<CorrectionWindowEnvironment> m_env;
    static ImageViewer *viewer(QWidget *window) { return child<ImageViewer>(window, "imageView"); }

private slots:
    // Qt Test runs init and cleanup around each data row as well, so no row inherits the camera or
    // registered objects of the one before.
    void init()
    {
        m_env = std::make_unique<CorrectionWindowEnvironment>();
        VisionValues::reset();
    }
    // The window is a local of the test function and is gone by now. Dropping the environment then
    // stops the camera thread and waits for its end.
    void cleanup() { m_env.reset(); }

    // The refresh shows the camera's current frame 800 ms after the click.
    void refreshShowsTheCameraFrame()
    {
        ToolAnswers answers;
        m_env->fileCamera({halvesFrame()});
        VisualCorrection window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.restartCamera();
        QTRY_VERIFY_WITH_TIMEOUT(!window.currentFrame().empty(), FrameTimeout);
        ImageViewer *view = viewer(&window);
        click(&window, "RefreshImgBtn");
        QVERIFY(answers.texts.isEmpty()); // running, with a frame: nothing to say
        // The view positions are worked out again on each poll, because they depend on how the
        // picture is fitted at that moment. The frame is 160 wide with its colour border at x =
        // 80, so x = 30 and x = 130 lie well inside the red and the blue half. The rect checks
        // come first to keep pixel() within the grab.
        const auto showsHalves = [&] {
            const QImage grab = view->grab().toImage();
            const QPoint left = view->imageToView(QPointF(30, 60)).toPoint();
            const QPoint right = view->imageToView(QPointF(130, 60)).toPoint();
            return grab.rect().contains(left) && grab.rect().contains(right) && isRed(grab.pixel(left))
                && isBlue(grab.pixel(right));
        };
        QTRY_VERIFY_WITH_TIMEOUT(showsHalves(), FrameTimeout);
        keepGrab(window.grab().toImage(), QStringLiteral("passes-refresh"));
        QVERIFY(child<QPushButton>(&window, "RefreshImgBtn")->isEnabled());
    }

    void cameraStartMessages_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("message");
        QTest::newRow("no camera listed") << false << QStringLiteral("未识别到相机设备");
        QTest::newRow("camera without a frame yet") << true << QStringLiteral("正在打开相机，请稍等");
    }
    void cameraStartMessages()
    {
        QFETCH(bool, listed);
        QFETCH(QString, message);
        ToolAnswers answers;
        VideoThread *thread = nullptr;
        if (listed) {
            // Set before the thread starts, so that its first read already finds it.
            m_env->log->stallReads = true; // opened, but no frame arrives
            thread = m_env->endlessCamera(halvesFrame());
            thread->start();
        } else {
            // The tree has no node here, so the thread gets an empty camera list. It is registered
            // but not started, and the local pointer stays null.
            m_env->makeThread(scripted(m_env->log));
        }
        VisualCorrection window;
        window.startCameraThread();
        QCOMPARE(answers.texts, QStringList{message});
        // This has to happen before cleanup, where the environment's destructor keeps waiting
        // until the thread has ended.
        if (thread)
            m_env->log->unblock();
    }

    // In manual measurement the button shows the numbering of the nine
    // points instead of a camera picture.
    void numberingPicture()
    {
        ToolAnswers answers;
        VisualCorrection window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        child<QRadioButton>(&window, "manualMeasureRBtn")->click();
        // Starts from page 0, so that finding page 1 afterwards shows that the click switched it.
        child<QStackedWidget>(&window, "stackedWidget")->setCurrentIndex(0);
        click(&window, "pushButton_Check");
        QCOMPARE(child<QStackedWidget>(&window, "stackedWidget")->currentIndex(), 1);
        QCOMPARE(viewer(&window)->pointMode(), 1);
        QVERIFY(!uniform(viewer(&window)->grab().toImage()));
        keepGrab(window.grab().toImage(), QStringLiteral("passes-numbering"));
        QVERIFY(answers.texts.isEmpty());
    }

    void rotation_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("picks");
        QTest::addColumn<bool>("turned");
        QTest::addColumn<QString>("message");
        QTest::newRow("level") << QStringLiteral("使两点连线水平") << 2 << true << QString();
        QTest::newRow("cancelled") << QStringLiteral("取消") << 2 << false << QString();
        // With one point the message replaces the dialog, so no choice is needed and the test ends
        // after comparing the texts.
        QTest::newRow("one point") << QString() << 1 << false << QStringLiteral("请先选择两个点");
    }
    void rotation()
    {
        QFETCH(QString, choice);
        QFETCH(int, picks);
        QFETCH(bool, turned);
        QFETCH(QString, message);
        ToolAnswers answers;
        // The callback reads the choice when the dialog opens, so it must be set before the click.
        answers.rotationChoice = choice;
        m_env->fileCamera({halvesFrame(cv::Size(300, 200))});
        VisualCorrection window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.restartCamera();
        QTRY_VERIFY_WITH_TIMEOUT(!window.currentFrame().empty(), FrameTimeout);
        child<QStackedWidget>(&window, "stackedWidget")->setCurrentIndex(1);
        ImageViewer *view = viewer(&window);
        view->setImage(filledImage(300, 200));
        view->fitToView();
        view->setPointMode(2);
        // The two points lie on a 45 degree line, so levelling them is a real turn: a 300 x 200
        // picture then needs about 354 x 354 pixels. mid() keeps just the first point in the
        // one-point row.
        QCOMPARE(pick(view, QList<QPointF>{{100, 50}, {200, 150}}.mid(0, picks)).size(), picks);
        // Taken after fitToView() and before the click, so a later difference comes from the
        // rotation.
        const double before = view->scale();
        click(&window, "pushButton_rotate");
        QCOMPARE(answers.texts, message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty())
            return;
        QCOMPARE(answers.rotationButtons,
                 (QStringList{QStringLiteral("使两点连线水平"), QStringLiteral("使两点连线垂直"), QStringLiteral("取消")}));
        // A turned picture is larger and shown smaller; a new picture drops
        // the picked points.
        QCOMPARE(view->scale() < before, turned);
        // After a cancel both comparisons expect false: the scale has not shrunk and the two
        // points are still there.
        QCOMPARE(view->getPoints().isEmpty(), turned);
        keepGrab(window.grab().toImage(), QStringLiteral("passes-rotation-") + QTest::currentDataTag());
    }

    // Raw and corrected frame go to <Desktop>/temp; a missing camera
    // thread does not stop the raw one.
    void savedFrames_data()
    {
        QTest::addColumn<bool>("withThread");
        QTest::addColumn<bool>("withFrame");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("files");
        QTest::newRow("both") << true << true << QStringLiteral("图像保存成功！\n路径: %1") << 2;
        QTest::newRow("no camera thread") << false << true << QStringLiteral("保存过程出错: 无法获取视频处理线程; ") << 1;
        QTest::newRow("no frame") << true << false << QStringLiteral("当前没有图像可保存") << 0;
    }
    void savedFrames()
    {
        QFETCH(bool, withThread);
        QFETCH(bool, withFrame);
        QFETCH(QString, message);
        QFETCH(int, files);
        QTemporaryDir home;
        // HOME points to the temporary directory so that the desktop folder lies inside it. The
        // guard is declared after home and therefore runs first, putting the old value back before
        // the directory is deleted, even when a check returns early.
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        const auto restore = qScopeGuard([&] { qputenv("HOME", oldHome); });
        const QString folder = home.filePath(QStringLiteral("Desktop/temp"));

        ToolAnswers answers;
        if (withThread)
            m_env->fileCamera({halvesFrame()});
        VisualCorrection window;
        // The frame is handed straight to the window, so this test needs no wait for the camera.
        if (withFrame)
            window.updateFrame(halvesFrame());
        click(&window, "saveImgBtn");
        // Only the success message has a place for the folder; calling arg() on the others would
        // make Qt warn about a missing placeholder.
        QCOMPARE(answers.texts, QStringList{message.contains(QLatin1String("%1")) ? message.arg(folder) : message});
        // Sorting by name puts Corrected_ before Original_, so last() is the raw frame whether one
        // or two files were written. A folder that was not created gives an empty list, which
        // matches the count of 0.
        const QStringList written = QDir(folder).entryList(QDir::Files, QDir::Name);
        QCOMPARE(written.size(), files);
        // Leaves before last(), which must not be called on an empty list.
        if (files == 0)
            return;
        QVERIFY(written.last().startsWith(QStringLiteral("Original_")));
        const cv::Mat raw = cv::imread(QDir(folder).filePath(written.last()).toStdString());
        QVERIFY(samePixels(raw, halvesFrame()));
        if (files == 2)
            QVERIFY(written.first().startsWith(QStringLiteral("Corrected_")));
    }
};

VELTRANE_TEST(TestImageTools)
#include "tst_ImageTools.moc"
