#include "MainWindow.h"
#include "settings/VisionValues.h"
#include "worker/MatchThread.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QSignalSpy>
#include "TestWait.h"

#include "../correctionwindow/GrabChecks.h"
#include "TeachingFixture.h"
#include "TestRegistry.h"

namespace {
// Two copies of the part, as the camera streams them.
const std::vector<cv::Point> twoParts {{150, 200}, {450, 260}};

bool regionsVisible(MainWindow *window)
{
    for (QGraphicsItem *item : static_cast<QGraphicsView *>(editorOf(window))->scene()->items()) {
        if (item->type() != QGraphicsPixmapItem::Type && item->isVisible())
            return true;
    }
    return false;
}

int greenPixels(const cv::Mat &picture)
{
    cv::Mat green;
    cv::inRange(picture, cv::Scalar(0, 200, 0), cv::Scalar(60, 255, 60), green);
    return cv::countNonZero(green);
}
} // namespace

// The window with the file camera streaming two taught parts.
struct ConveyorSetup
{
    TemporaryHome home;
    WindowEnvironment env;
    MainWindow *window = nullptr;
    cv::Mat source;

    // Takes the source image from the camera and trains on its first part.
    bool teach(Prompts &prompts)
    {
        env.feed({parts::frameWith(twoParts)});
        window = env.build();
        window->OpenCamera();
        if (!env.waitForFrame())
            return false;
        QMetaObject::invokeMethod(window, "on_getImageBtn_clicked");
        source = editorOf(window)->currentImage();
        editorOf(window)->setRoi(RoiInfo {0, QRectF(110, 160, 80, 80)});
        RedMesure_Scale = 10.0;
        QMetaObject::invokeMethod(window, "on_trainModel_clicked");
        return window->templateTrained && prompts.texts.contains(QStringLiteral("训练模版成功"));
    }
};

class TestConveyorWindow : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { VisionValues::reset(); }

    // The operator's match: the regions are hidden before an untrained
    // refusal; once trained, both parts are outlined and listed.
    void operatorMatch()
    {
        Prompts prompts;
        ConveyorSetup setup;
        setup.env.feed({parts::frameWith(twoParts)});
        MainWindow *window = setup.env.build();
        window->OpenCamera();
        QVERIFY(setup.env.waitForFrame());
        click(window, "on_getImageBtn_clicked");
        const cv::Mat source = editorOf(window)->currentImage();
        QCOMPARE(source.size(), cv::Size(640, 480));
        keepGrab(editorOf(window)->grab().toImage(), "teaching-source");
        editorOf(window)->setRoi(RoiInfo {0, QRectF(110, 160, 80, 80)});
        QVERIFY(regionsVisible(window));

        click(window, "on_Execute_clicked");
        QCOMPARE(prompts.texts, QStringList {"还未训练模版"});
        QVERIFY(!regionsVisible(window));

        click(window, "on_trainModel_clicked");
        click(window, "on_Execute_clicked");
        const QStringList lines = logOf(window).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith("位置0: (150.") || lines[0].startsWith("位置0: (149."));
        const cv::Mat drawn = editorOf(window)->currentImage();
        QCOMPARE(greenPixels(source), 0);
        for (const cv::Point &part : twoParts)
            QVERIFY(greenPixels(drawn(cv::Rect(part.x - 50, part.y - 50, 100, 100))) > 0);
        keepGrab(editorOf(window)->grab().toImage(), "teaching-operator-match");
    }

    // The program's one-shot match answers with both parts in mm, then
    // windowHidden and the drawn picture.
    void oneShotMatch()
    {
        Prompts prompts;
        ConveyorSetup setup;
        QVERIFY(setup.teach(prompts));
        MainWindow *window = setup.window;
        QStringList order;
        std::vector<MatchResult> sent;
        connect(window, &MainWindow::SendMatchResult, this, [&](std::vector<MatchResult> results) {
            order << "result";
            sent = results;
        });
        connect(window, &MainWindow::windowHidden, this, [&] { order << "hidden"; });
        QSignalSpy pictures(window, &MainWindow::SendResultMat);
        window->BulkPadding();
        QVERIFY(pictures.count() == 1 || pictures.wait(WindowEnvironment::Timeout));
        QCOMPARE(order, (QStringList {"result", "hidden"}));
        QCOMPARE(sent.size(), size_t(2));
        const cv::Mat picture = pictures.first().first().value<cv::Mat>();
        QVERIFY(greenPixels(picture) > 0);
    }

    // Start, one idle report, both parts in mm; after stopMotor no frame is
    // matched, and the window can be destroyed in the middle of a run.
    void conveyorRun()
    {
        Prompts prompts;
        ConveyorSetup setup;
        QVERIFY(setup.teach(prompts));
        MainWindow *window = setup.window;
        QSignalSpy results(window, &MainWindow::SendMatchResult);
        QSignalSpy handed(window, &MainWindow::SendSearchMat);
        QVERIFY(window->startMarkingProcess());
        QVERIFY(window->matchWorker()->thread()->isRunning());
        window->UpdatePipeline(MotorIdle);
        QVERIFY(results.wait(WindowEnvironment::Timeout));
        auto sent = results.takeFirst().first().value<std::vector<MatchResult>>();
        QCOMPARE(sent.size(), size_t(2));
        std::sort(sent.begin(), sent.end(), [](const MatchResult &a, const MatchResult &b) {
            return a.center_x < b.center_x;
        });
        // 10 px/mm on a 110 mm field: (150, 200) px is (-40, -35) mm.
        QVERIFY(qAbs(sent[0].center_x + 40) < 0.3 && qAbs(sent[0].center_y + 35) < 0.3);
        QVERIFY(qAbs(sent[1].center_x + 10) < 0.3 && qAbs(sent[1].center_y + 29) < 0.3);

        window->stopMotor();
        QVERIFY(!window->matchWorker()->isRunning());
        window->UpdatePipeline(MotorIdle);
        const qsizetype before = handed.count();
        QTRY_VERIFY_WITH_TIMEOUT(handed.count() >= before + 15, WindowEnvironment::Timeout);
        QMetaObject::invokeMethod(window->matchWorker(), [] {}, Qt::BlockingQueuedConnection);
        QCoreApplication::processEvents();
        QCOMPARE(results.count(), 0);

        // Destroyed while frames are on their way to a running worker.
        QVERIFY(window->startMarkingProcess());
        window->UpdatePipeline(MotorIdle);
        QTRY_VERIFY_WITH_TIMEOUT(handed.count() >= before + 20, WindowEnvironment::Timeout);
        setup.env.pacing->flood();
        setup.env.window.reset();
    }
};

VELTRANE_TEST(TestConveyorWindow)
#include "tst_ConveyorWindow.moc"
