/*
 * Drives VideoThread from start to finish without a real camera and checks what it sends, stores
 * and asks of the driver. A test stores settings, builds a thread, hands it a camera list and a
 * factory for captures, then starts it; the capture is either scripted or reads from files.
 * Results come back over two routes: the sink collects the frames and status changes the thread
 * signals, and a shared log collects the opens, sets, reads and releases the capture sees.
 * Settings and flags must be in place before start, since the loop acts on them from its first
 * pass. The remaining cases call the exposure, frame-rate and picture-correction functions
 * directly, with no loop running.
 */
#include "calibration/ICalibrator.h"
#include "calibration/SymmetricCircleCalibrator.h"

#include <QScopeGuard>

#include <cmath>
#include <QSignalSpy>
#include "TestWait.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include "CameraFixtures.h"
#include "camera/V4l2Controls.h"
#include "TestRegistry.h"

namespace {

// Milliseconds. Longer than the five seconds QTRY macros wait by default, for cases that must sit
// through a whole stream or a run of failed reads.
constexpr int FrameTimeout = 20000;

// Stops the thread and waits, so no case leaves a capture running.
struct ThreadStopper
{
    // Not owned. Declare the stopper after the unique_ptr that holds the thread: locals are
    // destroyed in reverse order, so the thread is stopped and joined while the object still
    // exists, even when a failed check returns early.
    VideoThread *thread;
    ~ThreadStopper()
    {
        thread->requestStop();
        thread->wait();
    }
};

} // namespace

// Qt Test runs each private slot as a case; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. init and cleanup surround every row, so no row sees
// the environment object of another.
class TestVideoThread : public QObject
{
    Q_OBJECT

    std::unique_ptr<CameraEnvironment> m_env;

    // The thread gets the path of the parameter file, so a case that needs a stored correction or
    // a damaged file must write it before calling this.
    std::unique_ptr<VideoThread> makeThread()
    {
        return std::make_unique<VideoThread>(VisionSettings::cameraParamsPath());
    }

private slots:
    void init() { m_env = std::make_unique<CameraEnvironment>(); }
    void cleanup() { m_env.reset(); }

    // One unit is 100 µs, so the expected value is 2^log2Seconds * 10000, rounded and held at 1 or
    // above. For -3 that is 0.125 s, or 1250 units.
    void exposureConvertsToV4l2Units_data()
    {
        QTest::addColumn<double>("log2Seconds");
        QTest::addColumn<double>("units");
        QTest::newRow("1/8 s") << -3.0 << 1250.0;
        QTest::newRow("1/2 s") << -1.0 << 5000.0;
        // 2^-5 s is 312.5 units; the half goes up to 313.
        QTest::newRow("1/32 s rounds") << -5.0 << 313.0;
        // 2^-13 s is about 1.22 units, which rounds to 1 without any clamping.
        QTest::newRow("shortest stays one unit") << -13.0 << 1.0;
        // 2^-20 s is about 0.01 unit and would round to 0; the lower limit lifts it to 1.
        QTest::newRow("below the range still one unit") << -20.0 << 1.0;
    }
    void exposureConvertsToV4l2Units()
    {
        QFETCH(double, log2Seconds);
        QFETCH(double, units);
        QCOMPARE(VideoThread::v4l2Exposure(log2Seconds), units);
    }

    // Raw streaming from files: every frame of the file arrives, in order,
    // with the file's pixels; the end of the file is a lost camera.
    void fileCameraStreamsEveryFrame_data()
    {
        QTest::addColumn<bool>("video");
        QTest::newRow("image sequence") << false;
        QTest::newRow("MJPG video") << true;
    }
    void fileCameraStreamsEveryFrame()
    {
        QFETCH(bool, video);
        FakeVideoTree tree;
        // Node number 4 is also the key under which the capture below finds its source, so the
        // stream only starts if the stored id leads the thread to index 4.
        const QString id = tree.addNode(4, QStringLiteral("USB Camera"), QStringLiteral("usb-Cam_0001-video-index0"));
        CameraEnvironment::storeSystem(QStringLiteral("CameraUniqueID"), id);

        QTemporaryDir files;
        QList<cv::Mat> frames;
        for (int i = 0; i < 5; ++i)
            frames << patternFrame(i * 7, cv::Size(160, 120));
        QString source;
        if (video) {
            source = files.filePath(QStringLiteral("clip.avi"));
            // The writer lives only in this block: its destructor completes the AVI file before
            // the capture thread opens it.
            cv::VideoWriter writer(source.toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 25,
                                   cv::Size(160, 120));
            QVERIFY(writer.isOpened());
            for (const cv::Mat &frame : frames)
                writer << frame;
        } else {
            source = writeImageSequence(files.path(), frames);
        }

        auto thread = makeThread();
        // The factory captures the path by value because the thread calls it later; the capture it
        // returns belongs to the thread.
        thread->setCameraSource(tree.enumerate(), [source] {
            return std::make_unique<OpenCvCapture>(QHash<int, QString> {{4, source}});
        });
        FrameSink sink(thread.get());
        thread->start();
        QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), FrameTimeout);
        // True when the camera opens, then false twice when it is lost. A stop that was asked for
        // gives a single false, as setTargetUniqueIdStopsWithoutRestart shows. The check retries
        // because signals from the thread may still be queued after it has finished.
        QTRY_COMPARE(sink.status, (QList<bool> {true, false, false}));
        QCOMPARE(sink.single.size(), frames.size());
        for (int i = 0; i < frames.size(); ++i) {
            if (video) { // MJPG is lossy: near its own frame and nearer to it than to any other
                // NORM_L1 sums over all channels while total() counts pixels, so this is the mean
                // difference per pixel with its channels added up. For a three-channel picture the
                // limit of 24 is 8 levels per channel.
                auto distance = [&](int j) { return cv::norm(sink.single[i], frames[j], cv::NORM_L1) / frames[j].total(); };
                QVERIFY2(distance(i) < 24.0, qPrintable(QStringLiteral("frame %1: %2").arg(i).arg(distance(i))));
                // Being close to its own frame is not enough: a swapped or repeated frame would
                // show up here as nearer to another index.
                for (int j = 0; j < frames.size(); ++j)
                    QVERIFY2(j == i || distance(j) > distance(i), qPrintable(QStringLiteral("frame %1 like %2").arg(i).arg(j)));
            }
            else
                QVERIFY2(samePixels(sink.single[i], frames[i]), qPrintable(QStringLiteral("frame %1").arg(i)));
        }
    }

    // The script is one frame, the empty reads, then a second frame. With nine empties the second
    // frame still gets through, so 2 arrive; the tenth empty ends the capture before it is read,
    // so 1 arrives.
    void emptyReadsEndTheCameraAtTen_data()
    {
        QTest::addColumn<int>("emptyReads");
        QTest::addColumn<int>("frames");
        QTest::newRow("nine keep the camera") << 9 << 2;
        QTest::newRow("ten lose it") << 10 << 1;
    }
    void emptyReadsEndTheCameraAtTen()
    {
        QFETCH(int, emptyReads);
        QFETCH(int, frames);
        FakeVideoTree tree;
        const QString id = tree.addNode(0, QStringLiteral("Cam"), QStringLiteral("usb-Cam_A-video-index0"));
        CameraEnvironment::storeSystem(QStringLiteral("CameraUniqueID"), id);
        // Shared by the test and the capture, which is created later from the thread's factory;
        // shared ownership lets the test read the log after the thread has let go of its capture.
        auto log = std::make_shared<CaptureLog>();
        log->script << patternFrame(1);
        for (int i = 0; i < emptyReads; ++i)
            log->script << cv::Mat();
        log->script << patternFrame(2); // then empty reads for good

        auto thread = makeThread();
        thread->setCameraSource(tree.enumerate(), scripted(log));
        FrameSink sink(thread.get());
        // This is a check too: Qt Test fails the case if the expected message does not appear. The
        // text must match the thread's output exactly.
        QTest::ignoreMessage(QtDebugMsg, "[采集线程] 连续读取帧失败，判定相机断开");
        thread->start();
        QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), FrameTimeout);
        QTRY_COMPARE(sink.status, (QList<bool> {true, false, false}));
        QCOMPARE(sink.single.size(), frames);
        QVERIFY(samePixels(sink.single.first(), patternFrame(1)));
        // Losing the camera must release the device once, neither leaving it open nor releasing it
        // a second time.
        QCOMPARE(log->count(QStringLiteral("release")), 1);
    }

    // A stop asked for while the camera opens is dropped when the loop
    // starts: that capture keeps streaming.
    void stopWhileOpeningIsCleared()
    {
        ScriptedCamera camera;
        auto &log = camera.log;
        log->endless = patternFrame(3);
        log->holdOpen = true;
        auto thread = camera.makeThread();
        ThreadStopper stopper {thread.get()};
        // Declared after the stopper, so it runs first: the capture is let out of its blocking
        // open before the stopper waits for the thread. In the other order a failed check would
        // leave wait() hanging.
        const auto unblock = qScopeGuard([log] { log->unblock(); });
        FrameSink sink(thread.get());
        thread->start();
        // The log shows the open has begun while the gate still holds it, so the stop request
        // below surely falls within the opening.
        QTRY_COMPARE(log->count(QStringLiteral("open 0")), 1);
        thread->requestStop();
        log->openGate.release();
        // Several frames rather than one, since a stop that was merely delayed could still let a
        // first frame through.
        QTRY_VERIFY(sink.single.size() >= 3);
        QVERIFY(thread->isRunning());
    }

    // With both flags set the corrected stream wins: pictures go out through ready on each pass
    // and the single request stays pending instead of being used up.
    // singleRequestAloneSendsOneRawFrame shows the same request without the stream.
    void singleRequestWithCorrectedStreamSendsEveryPass()
    {
        ScriptedCamera camera;
        auto &log = camera.log;
        log->endless = patternFrame(5);
        auto thread = camera.makeThread();
        ThreadStopper stopper {thread.get()};
        thread->processFrames = true;
        thread->singleFrameRequested = true;
        thread->correctedStream = true;
        FrameSink sink(thread.get());
        thread->start();
        QTRY_VERIFY(sink.ready.size() >= 3);
        QVERIFY(thread->singleFrameRequested);
        QVERIFY(sink.single.isEmpty());
        // Not calibrated, no view transform: the corrected frame is the frame.
        QVERIFY(samePixels(sink.ready.first(), patternFrame(5)));
        QVERIFY(samePixels(thread->lastRawFrame(), patternFrame(5)));
    }

    // Three frames are read but only the first is sent, because sending it clears the request. The
    // thread then ends by itself when the script runs out, so no stopper is needed.
    void singleRequestAloneSendsOneRawFrame()
    {
        ScriptedCamera camera;
        auto &log = camera.log;
        log->script << patternFrame(6) << patternFrame(7) << patternFrame(8);
        auto thread = camera.makeThread();
        thread->processFrames = true;
        thread->singleFrameRequested = true;
        FrameSink sink(thread.get());
        thread->start();
        QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), FrameTimeout);
        QTRY_COMPARE(sink.ready.size(), 1);
        QVERIFY(samePixels(sink.ready.first(), patternFrame(6)));
        QVERIFY(!thread->singleFrameRequested);
        QVERIFY(!thread->processFrames); // cleared when the loop ends
    }

    // An exposure change made while the loop waits in a read is applied
    // right after that read, before the next one.
    void exposureChangeAppliesBeforeNextRead()
    {
        // -6 is 2^-6 s, or 156.25 units, which gives the 156 expected in the opening events below;
        // the later change to -3 gives 1250.
        CameraEnvironment::storeSystem(QStringLiteral("CameraExposure"), -6);
        ScriptedCamera camera;
        auto &log = camera.log;
        log->endless = patternFrame(2);
        // Each read now waits for a permit, so the test decides how far the loop gets and can
        // place the exposure change between two known reads.
        log->stallReads = true;
        auto thread = camera.makeThread();
        ThreadStopper stopper {thread.get()};
        const auto unblock = qScopeGuard([log] { log->unblock(); });
        FrameSink sink(thread.get());
        thread->start();
        log->readPermits.release(1);
        QTRY_COMPARE(sink.single.size(), 1);
        // A read is logged on entry, before it waits: the count reaches 2 although only one permit
        // has been given.
        QTRY_COMPARE(log->count(QStringLiteral("read")), 2); // waiting in the second read
        thread->setExposure(-3);
        log->readPermits.release(1);
        // The third read is now blocked for want of a permit, so the log no longer grows and the
        // snapshot below is complete.
        QTRY_COMPARE(log->count(QStringLiteral("read")), 3);

        const QStringList events = log->snapshot();
        const QString manual = QStringLiteral("set %1 1").arg(cv::CAP_PROP_AUTO_EXPOSURE);
        // The order matters: manual mode is set before the exposure value, since a V4L2 driver
        // commonly refuses an absolute exposure while it controls exposure itself.
        QCOMPARE(events.mid(0, 5), (QStringList {QStringLiteral("open 0"),
                                                 QStringLiteral("set %1 5000").arg(cv::CAP_PROP_FRAME_WIDTH),
                                                 QStringLiteral("set %1 5000").arg(cv::CAP_PROP_FRAME_HEIGHT),
                                                 manual,
                                                 QStringLiteral("set %1 156").arg(cv::CAP_PROP_EXPOSURE)}));
        // Finds the second read by searching from just past the first.
        const int secondRead = events.indexOf(QStringLiteral("read"), events.indexOf(QStringLiteral("read")) + 1);
        // Compares everything up to the end of the log, so a change applied late, applied twice or
        // mixed with another setting fails as well.
        QCOMPARE(events.mid(secondRead + 1),
                 (QStringList {manual, QStringLiteral("set %1 1250").arg(cv::CAP_PROP_EXPOSURE),
                               QStringLiteral("read")}));
    }

    // The stored exposure is set as the camera opens only within the range
    // its driver reports; outside it nothing is set (the driver would move
    // it to an end of its range unseen) and the refusal is reported. What
    // the driver holds afterwards is read back.
    void exposureWithinTheDriversRange_data()
    {
        QTest::addColumn<int>("stored"); // log2 of seconds
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QList<double>>("sets");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("held");
        QTest::newRow("within") << -3 << 10000.0 << QList<double> {1250} << true << 1250.0;
        QTest::newRow("low end") << -13 << 2047.0 << QList<double> {1} << true << 1.0;
        QTest::newRow("high end") << -1 << 5000.0 << QList<double> {5000} << true << 5000.0;
        QTest::newRow("beyond the driver's range") << -1 << 2047.0 << QList<double>() << false << 156.0;
    }
    void exposureWithinTheDriversRange()
    {
        QFETCH(int, stored);
        QFETCH(double, maximum);
        QFETCH(QList<double>, sets);
        QFETCH(bool, accepted);
        QFETCH(double, held);
        CameraEnvironment::storeSystem(QStringLiteral("CameraExposure"), stored);
        ScriptedCamera camera;
        camera.log->endless = patternFrame(1);
        // 156 is the value held before the thread starts. It differs from every value the rows
        // set, so a refused set can be told from one that was carried out.
        camera.log->driver.setControl(cv::CAP_PROP_EXPOSURE, FakeCameraDriver::control(1, maximum, 1, 156));
        auto thread = camera.makeThread();
        ThreadStopper stopper {thread.get()};
        // The signal carries the property, the units asked for, the value held afterwards and
        // whether the request was accepted.
        QSignalSpy answers(thread.get(), &VideoThread::controlSet);
        thread->start();
        QTRY_COMPARE(answers.size(), 1);
        QCOMPARE(answers.at(0).at(0).toInt(), int(cv::CAP_PROP_EXPOSURE));
        // The units asked for are reported even on refusal: the last row answers with 5000 while
        // the value held is 156.
        QCOMPARE(answers.at(0).at(1).toDouble(), VideoThread::v4l2Exposure(stored));
        QCOMPARE(answers.at(0).at(2).toDouble(), held);
        QCOMPARE(answers.at(0).at(3).toBool(), accepted);
        QList<double> exposures;
        // The trailing space ends the property number, so a property whose number merely begins
        // with the same digits does not match.
        const QString prefix = QStringLiteral("set %1 ").arg(cv::CAP_PROP_EXPOSURE);
        for (const QString &event : camera.log->snapshot())
            if (event.startsWith(prefix))
                exposures << event.mid(prefix.size()).toDouble();
        QCOMPARE(exposures, sets);
        QCOMPARE(camera.log->driver.outside.load(), 0);
        CameraControl control;
        // The range and value are read through the thread while it is still streaming; the stopper
        // ends it only when the test returns.
        QVERIFY(thread->cameraControl(cv::CAP_PROP_EXPOSURE, control));
        QCOMPARE(control.value, held);
        QCOMPARE(control.maximum, maximum);
    }

    // A stored exposure that is none of the camera's steps (-13 … -1,
    // whole) is never set as the camera opens: neither manual mode nor any
    // units reach the driver, the refusal names the stored text, and the
    // file keeps it. Before, "-20" reached the driver as 1 unit, "0" as
    // 10000 units and "abc" as 0, read as 2^0 s.
    void storedExposureOutsideTheStepsIsNeverSet_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("above the longest") << "0";
        QTest::newRow("below the shortest") << "-20";
        QTest::newRow("between two steps") << "-2.5";
        QTest::newRow("not a number") << "abc";
        QTest::newRow("empty") << "";
    }
    void storedExposureOutsideTheStepsIsNeverSet()
    {
        QFETCH(QString, stored);
        CameraEnvironment::storeSystem(QStringLiteral("CameraExposure"), stored);
        ScriptedCamera camera;
        camera.log->endless = patternFrame(1);
        // The range is deliberately wide: 2^0 s would be 10000 units and 2^-20 s would be 1, both
        // within 1 to 100000. A refusal can therefore only come from the check on the stored step,
        // not from the driver's limits.
        camera.log->driver.setControl(cv::CAP_PROP_EXPOSURE, FakeCameraDriver::control(1, 100000, 1, 156));
        auto thread = camera.makeThread();
        ThreadStopper stopper {thread.get()};
        QSignalSpy refused(thread.get(), &VideoThread::exposureStepRefused);
        FrameSink sink(thread.get());
        thread->start();
        // A frame has arrived, so opening is over: the refusal must have been signalled by now and
        // any set would already be in the log.
        QTRY_VERIFY_WITH_TIMEOUT(!sink.single.isEmpty(), FrameTimeout);
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.first().at(0).toString(), stored);
        QCOMPARE(refused.first().at(1).toBool(), true);
        // Manual mode is checked along with the exposure, because switching to it alone would
        // freeze the driver's automatic exposure at whatever value it held.
        for (const QString &event : camera.log->snapshot()) {
            QVERIFY2(!event.startsWith(QStringLiteral("set %1 ").arg(cv::CAP_PROP_EXPOSURE))
                         && !event.startsWith(QStringLiteral("set %1 ").arg(cv::CAP_PROP_AUTO_EXPOSURE)),
                     qPrintable(event));
        }
        QCOMPARE(camera.log->driver.get(cv::CAP_PROP_EXPOSURE), 156.0);
        // NaN marks that no valid step is in force; any ordinary number here could be taken for a
        // real exposure.
        QVERIFY(std::isnan(thread->exposure()));
        QCOMPARE(CameraEnvironment::storedSystem(QStringLiteral("CameraExposure")).toString(), stored);
    }

    // The frame-rate range of the intervals a driver lists: whole rates
    // only, as OpenCV's capture passes them on.
    void frameRatesOfIntervals_data()
    {
        QTest::addColumn<QList<int>>("intervals"); // numerator, denominator, …
        QTest::addColumn<bool>("usable");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::newRow("discrete 5 … 30") << QList<int> {1, 30, 1, 15, 1, 5} << true << 5.0 << 30.0;
        QTest::newRow("7.5 rounds up") << QList<int> {2, 15, 1, 30} << true << 8.0 << 30.0;
        QTest::newRow("NTSC 29.97 rounds down") << QList<int> {1001, 30000, 1, 10} << true << 10.0 << 29.0;
        QTest::newRow("zero parts skipped") << QList<int> {0, 30, 1, 0, 1, 20} << true << 20.0 << 20.0;
        QTest::newRow("nothing usable") << QList<int> {0, 0} << false << 0.0 << 0.0;
        // 7.5 alone rounds to a minimum of 8 and a maximum of 7, an empty range, hence not usable.
        QTest::newRow("no whole rate") << QList<int> {2, 15} << false << 0.0 << 0.0;
        // An interval of 2 s is 0.5 frames a second: the minimum would be 1 and the maximum 0, so
        // nothing is left.
        QTest::newRow("slower than one a second") << QList<int> {2, 1} << false << 0.0 << 0.0;
    }
    void frameRatesOfIntervals()
    {
        QFETCH(QList<int>, intervals);
        QFETCH(bool, usable);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QList<V4l2Controls::Interval> list;
        // Takes the flat list in pairs; the bound i + 1 keeps an odd last number from being read
        // as half a pair.
        for (int i = 0; i + 1 < intervals.size(); i += 2)
            list.append({unsigned(intervals.at(i)), unsigned(intervals.at(i + 1))});
        CameraControl control;
        QCOMPARE(V4l2Controls::frameRateRange(list, control), usable);
        if (!usable)
            return;
        QCOMPARE(control.minimum, minimum);
        QCOMPARE(control.maximum, maximum);
        QCOMPARE(control.step, 1.0);
    }

    // Which capture index a stored camera id opens, and what is stored
    // once that capture ends.
    void cameraChoiceAndFallback_data()
    {
        QTest::addColumn<QString>("stored"); // "first", "second", "" or an absent id
        QTest::addColumn<int>("openedIndex");
        QTest::addColumn<int>("storedAfter"); // which listed camera's id ends up stored
        QTest::newRow("empty id opens index 0, stores the first camera") << "" << 0 << 0;
        QTest::newRow("absent id opens and stores the first camera") << "gone" << 2 << 0;
        QTest::newRow("second camera opens by its node number") << "second" << 7 << 1;
    }
    void cameraChoiceAndFallback()
    {
        QFETCH(QString, stored);
        QFETCH(int, openedIndex);
        QFETCH(int, storedAfter);
        FakeVideoTree tree;
        // Node numbers 2 and 7 differ from the list positions 0 and 1, so code that opened a
        // camera by its position would be caught.
        const QStringList ids {tree.addNode(2, QStringLiteral("Cam"), {}, QStringLiteral("pci-0000:00:14.0-usb-0:1:1.0-video-index0")),
                               tree.addNode(7, QStringLiteral("Cam"), {}, QStringLiteral("pci-0000:00:14.0-usb-0:2:1.0-video-index0"))};
        const QString storedId = stored == QLatin1String("second") ? ids[1] : stored;
        CameraEnvironment::storeSystem(QStringLiteral("CameraUniqueID"), storedId);

        // Atomic because the enumeration callback counts up from the capture thread. Shared
        // ownership keeps the counter alive for both callbacks.
        auto enumerations = std::make_shared<std::atomic_int>(0);
        auto log = std::make_shared<CaptureLog>();
        log->script << patternFrame(1);
        auto thread = makeThread();
        const VideoThread::Enumerate listed = tree.enumerate();
        // The factory logs how many enumerations had run when the capture was made. That puts the
        // listing and the opening in one order, which the check for the empty id relies on.
        thread->setCameraSource([listed, enumerations] { ++*enumerations; return listed(); },
                                [log, enumerations] {
                                    log->add(QStringLiteral("enumerated %1").arg(enumerations->load()));
                                    return std::make_unique<ScriptedCapture>(log);
                                });
        FrameSink sink(thread.get());
        thread->start();
        QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), FrameTimeout);
        const QStringList events = log->snapshot();
        // Comparing the whole filtered list also proves that no second camera was tried.
        QCOMPARE(events.filter(QStringLiteral("open")), QStringList {QStringLiteral("open %1").arg(openedIndex)});
        if (stored.isEmpty())
            QCOMPARE(events.first(), QStringLiteral("enumerated 0"));
        QCOMPARE(thread->cameraIndex(), openedIndex);
        QCOMPARE(CameraEnvironment::storedSystem(QStringLiteral("CameraUniqueID")).toString(), ids[storedAfter]);
        QCOMPARE(thread->targetUniqueId(), ids[storedAfter]);
        // The frame comes through a queued signal that may still wait when the thread ends.
        QTRY_COMPARE(sink.single.size(), 1);
    }

    // The only node is one added with false as its last argument, and the thread does not count it
    // as a camera. A single false is reported, with no true before it, and the empty log shows
    // that nothing was opened.
    void noCameraReportsUnavailable()
    {
        FakeVideoTree tree;
        tree.addNode(1, QStringLiteral("Metadata"), {}, QStringLiteral("pci-meta-video-index1"), false);
        CameraEnvironment::storeSystem(QStringLiteral("CameraUniqueID"), QStringLiteral("gone"));
        auto log = std::make_shared<CaptureLog>();
        auto thread = makeThread();
        thread->setCameraSource(tree.enumerate(), scripted(log));
        FrameSink sink(thread.get());
        QTest::ignoreMessage(QtDebugMsg, "[采集线程] 无任何可用相机设备");
        thread->start();
        QTRY_VERIFY(thread->isFinished());
        QTRY_COMPARE(sink.status, QList<bool> {false});
        QVERIFY(log->snapshot().isEmpty());
    }

    // Changing the id of a running thread stops it but does not reopen; the new id is kept for
    // later. A second call on the stopped thread starts it, so a caller switching cameras while
    // streaming has to start the thread again itself.
    void setTargetUniqueIdStopsWithoutRestart()
    {
        FakeVideoTree tree;
        const QString first = tree.addNode(0, QStringLiteral("Cam"), QStringLiteral("usb-Cam_A-video-index0"));
        const QString second = tree.addNode(1, QStringLiteral("Cam"), QStringLiteral("usb-Cam_B-video-index0"));
        CameraEnvironment::storeSystem(QStringLiteral("CameraUniqueID"), first);
        auto log = std::make_shared<CaptureLog>();
        log->endless = patternFrame(4);
        auto thread = makeThread();
        thread->setCameraSource(tree.enumerate(), scripted(log));
        FrameSink sink(thread.get());
        thread->start();
        QTRY_VERIFY(!sink.single.isEmpty());
        thread->setTargetUniqueId(second);
        QTRY_VERIFY(thread->isFinished());
        QTRY_COMPARE(sink.status, (QList<bool> {true, false}));
        QCOMPARE(log->count(QStringLiteral("open 0")), 1);
        // The filter matches an open of any index, so this also rules out that the second camera
        // was opened.
        QCOMPARE(log->snapshot().filter(QStringLiteral("open")).size(), 1);
        QCOMPARE(thread->targetUniqueId(), second);

        // Not running: the call starts the thread on the new camera.
        const int before = sink.single.size();
        thread->setTargetUniqueId(first);
        QTRY_COMPARE(log->count(QStringLiteral("open 0")), 2);
        QTRY_VERIFY(sink.single.size() > before); // streaming again, so the stop below is not dropped
        thread->requestStop();
        thread->wait();
    }

    void destroyingWhileStreamingReturns()
    {
        ScriptedCamera camera;
        auto &log = camera.log;
        log->endless = patternFrame(4);
        auto thread = camera.makeThread();
        thread->processFrames = true;
        thread->correctedStream = true;
        FrameSink sink(thread.get());
        thread->start();
        QTRY_VERIFY(!sink.ready.isEmpty());
        // The destructor itself has to stop the loop and wait for it, as Qt aborts the program
        // when a running QThread is destroyed. The release must be in the log by the time reset
        // returns.
        thread.reset();
        QCOMPARE(log->count(QStringLiteral("release")), 1);
    }

    // A stop request made while opening is dropped, destruction is not.
    void destroyingWhileOpeningReturns()
    {
        ScriptedCamera camera;
        camera.log->endless = patternFrame(4);
        camera.log->holdOpen = true;
        auto thread = camera.makeThread();
        thread->start();
        QTRY_COMPARE(camera.log->count(QStringLiteral("open 0")), 1);
        // The gate must open before reset: the destructor waits for the thread, which cannot leave
        // the blocked open by itself. Destruction may then meet the thread while it is still
        // opening or already streaming, and must end it in both cases.
        camera.log->openGate.release();
        thread.reset();
        QCOMPARE(camera.log->count(QStringLiteral("release")), 1);
    }

    // correctedFrame crops to the stored valid region: nothing for a region
    // of width 0, the overlap for one partly outside the picture.
    void correctedFrameCropsToValidRegion_data()
    {
        QTest::addColumn<QString>("roi");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("width 0 keeps the whole picture") << "10,10,0,50" << QRect(0, 0, 200, 160);
        QTest::newRow("inside") << "20,30,100,80" << QRect(20, 30, 100, 80);
        QTest::newRow("partly outside") << "150,100,500,500" << QRect(150, 100, 50, 60);
        QTest::newRow("rounded edges") << "10.4,20.6,50.2,40.5" << QRect(10, 21, 50, 41);
    }
    void correctedFrameCropsToValidRegion()
    {
        QFETCH(QString, roi);
        QFETCH(QRect, expected);
        // A small shift as the view transform, so the warp is exercised.
        m_env->storeCorrection(QStringLiteral("1,0,3;0,1,-2;0,0,1"), roi);
        auto thread = makeThread();
        const cv::Mat frame = patternFrame(9, cv::Size(200, 160));

        // Builds the expected picture independently: the same blur, then a cubic warp with a black
        // border. The matrix equals the stored text and moves the content 3 pixels right and 2 up.
        // The crop comes last, so the region refers to the warped picture.
        cv::Mat blurred, whole;
        cv::GaussianBlur(frame, blurred, cv::Size(13, 13), 1.5);
        const cv::Mat shift = (cv::Mat_<double>(3, 3) << 1, 0, 3, 0, 1, -2, 0, 0, 1);
        cv::warpPerspective(blurred, whole, shift, frame.size(), cv::INTER_CUBIC, cv::BORDER_CONSTANT);

        const cv::Mat corrected = thread->correctedFrame(frame);
        QCOMPARE(QSize(corrected.cols, corrected.rows), expected.size());
        const cv::Mat part = whole(cv::Rect(expected.x(), expected.y(), expected.width(), expected.height()));
        // One level of difference is allowed for rounding; a wrong shift or crop offset would
        // differ by far more on a patterned picture.
        QVERIFY(cv::norm(corrected, part, cv::NORM_INF) <= 1);
        // The crop owns its pixels.
        QVERIFY(corrected.isContinuous());
        // Into a buffer still holding an older picture: the same result.
        cv::Mat kept(frame.size(), frame.type(), cv::Scalar::all(77));
        thread->correctedFrame(frame, kept);
        // Exactly 0 in every row, including the cropped ones: nothing of the old 77s may remain,
        // and norm needs equal sizes, so the buffer must also have taken the size of the crop.
        QCOMPARE(cv::norm(kept, corrected, cv::NORM_INF), 0.0);

        // rotatedFrame: the same correction, bilinear, never cropped.
        const cv::Mat rotated = thread->rotatedFrame(frame);
        // Holds in the cropped rows too, where correctedFrame returns a smaller picture from the
        // same settings.
        QCOMPARE(rotated.size(), frame.size());
    }

    // With no matrix stored the picture passes through unchanged, but in memory of its own, so a
    // caller may draw on the result without altering the frame it passed in.
    void rotatedFrameWithoutMatrixIsTheUndistortedCopy()
    {
        auto thread = makeThread();
        const cv::Mat frame = patternFrame(3);
        QTest::ignoreMessage(QtDebugMsg, "旋转矩阵为空");
        const cv::Mat rotated = thread->rotatedFrame(frame);
        QVERIFY(samePixels(rotated, frame));
        QVERIFY(rotated.data != frame.data);
    }

    // Without lens correction the corrected frame is a plain copy: into a
    // kept buffer of the frame's size it lands in that buffer, into one of
    // another size in a fresh one, never in the frame itself.
    void uncorrectedFrameIsCopiedIntoTheKeptBuffer_data()
    {
        QTest::addColumn<QSize>("keptSize");
        QTest::addColumn<bool>("reused");
        QTest::newRow("same size") << QSize(640, 480) << true;
        QTest::newRow("other size") << QSize(320, 200) << false;
    }
    void uncorrectedFrameIsCopiedIntoTheKeptBuffer()
    {
        QFETCH(QSize, keptSize);
        QFETCH(bool, reused);
        auto thread = makeThread();
        const cv::Mat frame = patternFrame(5, cv::Size(640, 480));
        cv::Mat kept(keptSize.height(), keptSize.width(), frame.type(), cv::Scalar::all(77));
        // Remembered before the call, since the address is the only way to tell a reused buffer
        // from a new one with the same pixels.
        const uchar *keptPixels = kept.data;
        thread->correctedFrame(frame, kept);
        QVERIFY(samePixels(kept, frame));
        // Sharing the frame's data would pass the pixel check above, yet a later write to the kept
        // buffer would then change the frame.
        QVERIFY(kept.data != frame.data);
        QCOMPARE(kept.data == keptPixels, reused);
    }

    // A damaged parameter file loads as not calibrated and the capture
    // thread runs on with uncorrected frames.
    void damagedParameterFileLeavesTheThreadRunning_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("2 x 3 camera matrix")
            << QByteArray("%YAML:1.0\n---\ncamera_matrix: !!opencv-matrix\n   rows: 2\n   cols: 3\n   dt: d\n"
                          "   data: [ 800., 0., 320., 0., 800., 240. ]\n"
                          "dist_coeffs: !!opencv-matrix\n   rows: 5\n   cols: 1\n   dt: d\n"
                          "   data: [ 0., 0., 0., 0., 0. ]\n");
    }
    void damagedParameterFileLeavesTheThreadRunning()
    {
        QFETCH(QByteArray, content);
        // Written and closed before the thread is made, because the file is loaded during
        // construction: isCalibrated is already checked before start.
        QFile file(VisionSettings::cameraParamsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        ScriptedCamera camera;
        auto &log = camera.log;
        log->endless = patternFrame(8);
        auto thread = camera.makeThread();
        ThreadStopper stopper {thread.get()};
        // The cast reaches the concrete calibrator and gives null if the thread uses another kind,
        // which the next check turns into a failure instead of a null access.
        auto calibrator = std::dynamic_pointer_cast<SymmetricCircleCalibrator>(thread->calibrator());
        QVERIFY(calibrator);
        QVERIFY(!calibrator->isCalibrated());
        thread->processFrames = true;
        thread->correctedStream = true;
        FrameSink sink(thread.get());
        thread->start();
        // Asks for a second picture to show that the loop survives a full pass with correction
        // switched on but no calibration to apply.
        QTRY_VERIFY(sink.ready.size() >= 2);
        QVERIFY(samePixels(sink.ready.last(), patternFrame(8)));
        QVERIFY(thread->isRunning());
    }
};

// The moc file has to be included after the class: Q_OBJECT stands in a .cpp file here, so the
// generated code needs the definition above it.
VELTRANE_TEST(TestVideoThread)
#include "tst_VideoThread.moc"
