#include "teaching/MatchDrawing.h"
#include "worker/MatchThread.h"

#include <QSignalSpy>
#include "TestWait.h"

#include "TestRegistry.h"
#include "WorkerRig.h"

class TestMatchThread : public QObject
{
    Q_OBJECT
private slots:
    // Ten frames settle the picture after the motor stops, the eleventh is
    // processed; a new idle report starts the count again.
    void settlesTenFramesAfterTheMotorStops()
    {
        WorkerRig rig;
        QSignalSpy startUps(&rig.relay, &WorkerRelay::startUp);
        const cv::Mat frame = parts::frameWith({});
        rig.startIdle();
        rig.feed(frame, 10);
        rig.drain();
        QCOMPARE(rig.corrections.load(), 0);
        rig.feed(frame);
        QVERIFY(startUps.wait());
        QCOMPARE(rig.corrections.load(), 1);
        // Processed: the worker paused itself and drops frames until told.
        QCOMPARE(rig.worker->pipelineStatus(), 4);

        rig.worker->updatePipelineStatus(2);
        rig.feed(frame, 5);
        rig.drain();
        rig.worker->updatePipelineStatus(2);
        rig.feed(frame, 10);
        rig.drain();
        QCOMPARE(rig.corrections.load(), 1);
        rig.feed(frame);
        QVERIFY(startUps.wait());
        QCOMPARE(rig.corrections.load(), 2);
    }

    void dropsFramesOutsideAnIdleRun_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("status");
        QTest::newRow("motor moving") << true << 1;
        QTest::newRow("unknown state") << true << 9;
        QTest::newRow("run stopped") << false << 2;
    }
    void dropsFramesOutsideAnIdleRun()
    {
        QFETCH(bool, running);
        QFETCH(int, status);
        WorkerRig rig;
        rig.worker->resetRuntimeState();
        if (running)
            rig.worker->startPipeline();
        rig.worker->updatePipelineStatus(status);
        rig.feed(parts::frameWith({}), 30);
        rig.drain();
        QCOMPARE(rig.corrections.load(), 0);
        QCOMPARE(rig.worker->pipelineStatus(), status);
    }

    // The first frame of a run reports every part; the same parts one step
    // of 0 mm later are all duplicates and the list is empty.
    void reportsOnlyNewParts()
    {
        WorkerRig rig;
        QSignalSpy results(&rig.relay, &WorkerRelay::result);
        QSignalSpy pictures(&rig.relay, &WorkerRelay::picture);
        rig.worker->markTemplateTrained();
        const cv::Mat frame = parts::frameWith({{150, 200}, {450, 260}});
        rig.startIdle();
        rig.feed(frame, 11);
        QVERIFY(results.wait());
        auto found = results.takeFirst().first().value<std::vector<template_matching::MatchResult>>();
        QCOMPARE(found.size(), size_t(2));
        QCOMPARE(rig.worker->previousResults().size(), size_t(2));
        QVERIFY(pictures.count() == 1 || pictures.wait());
        const cv::Mat picture = pictures.takeFirst().first().value<cv::Mat>();
        QCOMPARE(picture.type(), CV_8UC3);
        QCOMPARE(picture.size(), frame.size());

        rig.worker->updatePipelineStatus(2);
        rig.feed(frame, 11);
        QVERIFY(results.wait());
        found = results.takeFirst().first().value<std::vector<template_matching::MatchResult>>();
        QVERIFY(found.empty());
        QVERIFY(rig.worker->previousResults().empty());
        QCOMPARE(rig.worker->duplicateIndices().size(), size_t(2));
    }

    // The worker keeps its buffers from frame to frame. Frames of different
    // content each report their own parts and are drawn without a trace of
    // the one before; a picture already sent keeps its pixels while later
    // frames are drawn, and the frames fed in are never drawn on.
    void keptBuffersKeepFramesApart_data()
    {
        QTest::addColumn<bool>("copyFrame");
        QTest::addColumn<bool>("holdPictures");
        QTest::newRow("frame passed through, pictures held") << false << true;
        QTest::newRow("frame copied, pictures held") << true << true;
        QTest::newRow("frame copied, pictures let go") << true << false;
    }
    void keptBuffersKeepFramesApart()
    {
        QFETCH(bool, copyFrame);
        QFETCH(bool, holdPictures);
        WorkerRig rig;
        rig.copyFrame = copyFrame;
        QSignalSpy results(&rig.relay, &WorkerRelay::result);
        QSignalSpy pictures(&rig.relay, &WorkerRelay::picture);
        rig.worker->markTemplateTrained();
        const std::vector<std::vector<cv::Point>> layouts = {
            {{150, 200}, {450, 260}}, {{320, 120}}, {{100, 380}, {300, 240}, {540, 100}}};
        std::vector<cv::Mat> frames, held, drawn;
        for (const std::vector<cv::Point> &layout : layouts) {
            frames.push_back(parts::frameWith(layout));
            rig.startIdle();
            rig.feed(frames.back(), 11);
            QVERIFY(results.wait());
            const auto found = results.takeFirst().first().value<std::vector<template_matching::MatchResult>>();
            QCOMPARE(found.size(), layout.size());
            for (const cv::Point &centre : layout) {
                QVERIFY2(std::any_of(found.begin(), found.end(),
                                     [&](const template_matching::MatchResult &m) {
                                         return std::hypot(m.center_x - centre.x, m.center_y - centre.y) < 3;
                                     }),
                         qPrintable(QStringLiteral("no part at %1, %2").arg(centre.x).arg(centre.y)));
            }
            QVERIFY(pictures.count() == 1 || pictures.wait());
            const cv::Mat picture = pictures.takeFirst().first().value<cv::Mat>();
            const cv::Mat expected = MatchDrawing::drawConveyor(frames.back(), found, {});
            QCOMPARE(cv::norm(picture, expected, cv::NORM_INF), 0.0);
            if (holdPictures) {
                held.push_back(picture);
                drawn.push_back(expected);
            }
        }
        for (size_t i = 0; i < held.size(); ++i)
            QVERIFY2(cv::norm(held[i], drawn[i], cv::NORM_INF) == 0, qPrintable(QStringLiteral("picture %1").arg(i)));
        for (size_t i = 0; i < frames.size(); ++i) {
            QVERIFY2(cv::norm(frames[i], parts::frameWith(layouts[i]), cv::NORM_INF) == 0,
                     qPrintable(QStringLiteral("frame %1").arg(i)));
        }
    }

    // A reset from the window's thread while the frame is being corrected:
    // the frame is discarded without a signal and the reset's state stays.
    void resetDuringAFrameEmitsNothing()
    {
        WorkerRig rig;
        QSignalSpy results(&rig.relay, &WorkerRelay::result);
        QSignalSpy startUps(&rig.relay, &WorkerRelay::startUp);
        QSignalSpy pictures(&rig.relay, &WorkerRelay::picture);
        QSemaphore inCorrection;
        QSemaphore resume;
        rig.duringCorrection = [&] {
            inCorrection.release();
            resume.acquire();
        };
        rig.worker->markTemplateTrained();
        rig.startIdle();
        rig.feed(parts::frameWith({{150, 200}}), 11);
        QVERIFY(inCorrection.tryAcquire(1, 30000));
        rig.worker->resetRuntimeState();
        resume.release();
        rig.drain();
        QCoreApplication::processEvents();
        QCOMPARE(results.count(), 0);
        QCOMPARE(startUps.count(), 0);
        QCOMPARE(pictures.count(), 0);
        QCOMPARE(rig.worker->pipelineStatus(), 4);
        QVERIFY(!rig.worker->isRunning());
    }

    // Without a taught template nothing is matched: the conveyor moves on.
    void untaughtWorkerAsksForTheNextMove()
    {
        WorkerRig rig;
        QSignalSpy results(&rig.relay, &WorkerRelay::result);
        QSignalSpy startUps(&rig.relay, &WorkerRelay::startUp);
        rig.startIdle();
        rig.feed(parts::frameWith({{150, 200}}), 11);
        QVERIFY(startUps.wait());
        QCOMPARE(results.count(), 0);
    }
};

VELTRANE_TEST(TestMatchThread)
#include "tst_MatchThread.moc"
