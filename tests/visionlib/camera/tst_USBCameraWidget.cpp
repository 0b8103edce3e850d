/*
 * Operates the camera panel with keys and clicks while a real VideoThread runs over a scripted
 * camera. A value goes from a field or slider to the thread and on to the fake driver, and the
 * driver's answer comes back to the panel by signal. The cases therefore check both ends: the sets
 * logged and the value held by the driver, and the text, slider and messages on the panel. Answers
 * cross threads, so most checks on them wait with the event loop running. init() gives each case a
 * fresh environment and a registered thread, and cleanup() frees blocked reads before it joins
 * that thread.
 */
#include "widgets/USBCameraWidget.h"

#include "NumberField.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include "TestWait.h"

#include <algorithm>
#include <cmath>

#include "CameraFixtures.h"
#include "OperatorKeys.h"
#include "../correctionwindow/MessageLog.h"
#include "TestRegistry.h"

// The helpers with parameters or a return value stand among the private slots, but QtTest does not
// run them as cases.
class TestUSBCameraWidget : public QObject
{
    Q_OBJECT

    std::unique_ptr<CameraEnvironment> m_env;
    // Keeps the device tree and the stored camera id that the thread is built from.
    std::unique_ptr<ScriptedCamera> m_camera;
    // A second owner of the log, so a test can read events and free a blocked camera while the
    // thread uses it.
    std::shared_ptr<CaptureLog> m_log;
    // Used by the case that streams from image files in place of the script.
    std::unique_ptr<FakeVideoTree> m_tree;
    // Built by init() but not started; a case starts it when its panel is ready.
    std::unique_ptr<VideoThread> m_thread;

    // A registered camera thread over a scripted camera streaming `frame`.
    void registerCamera(const cv::Mat &frame)
    {
        // The constructor writes the wanted camera's id to the system settings, so the environment
        // with its clean data folder has to exist already.
        m_camera = std::make_unique<ScriptedCamera>();
        m_log = m_camera->log;
        // Set before the thread starts. The script stays empty, so every read returns this frame.
        m_log->endless = frame;
        m_thread = m_camera->makeThread();
        ObjectRegistry::registerObject(m_thread.get(), QStringLiteral("VideoThread"));
    }

    // The number is padded to three digits: 7 gives img_007.png.
    static QString grabPath(int n)
    {
        return VisionSettings::dataFolder() + QStringLiteral("/images/img_%1.png").arg(n, 3, 10, QLatin1Char('0'));
    }

private slots:
    void init()
    {
        // The environment comes first, because registerCamera() stores a setting in its folder.
        m_env = std::make_unique<CameraEnvironment>();
        registerCamera(patternFrame(1));
    }
    void cleanup()
    {
        // This has to come before the wait: a read that is waiting for a permit cannot notice the
        // stop request, and wait() would hang.
        if (m_log)
            m_log->unblock();
        if (m_thread) {
            m_thread->requestStop();
            m_thread->wait();
        }
        // Torn down in the reverse order of init(), with the thread gone before the settings and
        // the correction.
        m_thread.reset();
        m_env.reset();
    }

    // The camera reads one frame for each frame the panel has taken, so
    // frames never pile up ahead of the thread's other signals.
    void paceReads(QObject *receiver)
    {
        // With stallReads set, a read needs a permit. Two are given at the start and one more for
        // each frame delivered, so at most two reads run ahead of the receiver. The receiver is
        // the connection's context, so the permits stop when it is destroyed; unblock() in
        // cleanup() then frees the camera.
        m_log->stallReads = true;
        m_log->readPermits.release(2);
        connect(m_thread.get(), &VideoThread::frameSingle, receiver, [log = m_log] { log->readPermits.release(); });
    }
    void paceReads(USBCameraWidget &panel) { paceReads(static_cast<QObject *>(&panel)); }

    // Starts the thread over the scripted camera and waits until the panel
    // has the camera's controls.
    void startCamera(USBCameraWidget &panel)
    {
        // Connected before the start, since the permit for a frame delivered unseen would never be
        // given back.
        paceReads(panel);
        m_thread->start();
        // The gain field stands for all three rows here, so a case that takes the gain away cannot
        // use this helper.
        QTRY_VERIFY(panel.findChild<NumberField *>(QStringLiteral("lineEditGain"))->isEnabled());
    }
    // Sets a control other than `property` straight on the thread and
    // waits for its answer: every set asked before it has been applied by
    // then.
    void settleSets(int property)
    {
        // The marker must be another control, or its set would appear among those the case counts.
        // Gain is settled with an exposure of 50, exposure and frame rate with a gain of 50; 50
        // lies within both default ranges. The marker control keeps that value afterwards.
        const int marker = property == cv::CAP_PROP_GAIN ? cv::CAP_PROP_EXPOSURE : cv::CAP_PROP_GAIN;
        // The spy is made before the set, so a quick answer is not missed.
        QSignalSpy answers(m_thread.get(), &VideoThread::controlSet);
        m_thread->setControl(marker, 50);
        // The answer is matched by property and by the 50 asked for. The case with a refusing
        // driver waits here too, where 50 is never held.
        QTRY_VERIFY(std::any_of(answers.cbegin(), answers.cend(), [marker](const QList<QVariant> &a) {
            return a.at(0).toInt() == marker && a.at(1).toDouble() == 50;
        }));
    }
    // The values set on a property, in order.
    QList<double> setsOf(int property)
    {
        // Reads the values back from the log: "set 15 1250" gives 1250 for property 15. The
        // capture logs a set before it asks the driver, so refused sets are included.
        QList<double> values;
        // The space at the end keeps property 15 from also matching a number such as 150.
        const QString prefix = QStringLiteral("set %1 ").arg(property);
        for (const QString &event : m_log->snapshot())
            if (event.startsWith(prefix))
                values << event.mid(prefix.size()).toDouble();
        return values;
    }

    // Each field typed with keys and confirmed with Return: the value is set
    // on the camera in the driver's units, or refused naming field and
    // range with nothing set. The driver's fixed ranges: exposure
    // 1 … 10000 (100 µs), gain 0 … 100, frame rate 5 … 30.
    void typedValueSetsTheCamera_data()
    {
        // The locale decides how typed numbers are read, above all the decimal comma in French.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("held"); // on the camera afterwards
        QTest::addColumn<QString>("refusal");
        const QString exposure = QStringLiteral("1 … 10000 ×100 µs");
        const QString gain = QStringLiteral("0 … 100");
        const QString rate = QStringLiteral("5 … 30 fps");
        struct Row
        {
            const char *name;
            const char *locale;
            const char *field;
            QString typed;
            double held;
            QString refusal;
        };
        // Both ends of each range are accepted and the next whole number beyond is refused. A
        // refused row holds what the camera had before: gain 32, rate 25, and exposure 1250, which
        // is 2^-3 s = 0.125 s in units of 100 µs. Full-width digits count as digits. A comma is
        // refused in two ways: an exposure of 12,5 because it is not whole, a rate of 7,5 because
        // it falls between steps of 1.
        const Row rows[] = {
            {"exposure Chinese", "zh_CN", "Exposure", QStringLiteral("２５００"), 2500, {}},
            {"exposure French", "fr_FR", "Exposure", "300", 300, {}},
            {"exposure low end", "zh_CN", "Exposure", "1", 1, {}},
            {"exposure high end", "fr_FR", "Exposure", "10000", 10000, {}},
            {"exposure below", "zh_CN", "Exposure", "0", 1250, QStringLiteral("曝光：“0”不在允许范围 %1 内").arg(exposure)},
            {"exposure beyond", "zh_CN", "Exposure", "10001", 1250,
             QStringLiteral("曝光：“10001”不在允许范围 %1 内").arg(exposure)},
            {"exposure French comma", "fr_FR", "Exposure", "12,5", 1250,
             QStringLiteral("曝光：“12,5”必须是整数（允许范围 %1）").arg(exposure)},
            {"exposure empty", "zh_CN", "Exposure", "", 1250, QStringLiteral("曝光：未填写数值（允许范围 %1）").arg(exposure)},
            {"exposure not a number", "fr_FR", "Exposure", "abc", 1250,
             QStringLiteral("曝光：“abc”不是数字（允许范围 %1）").arg(exposure)},
            {"gain Chinese", "zh_CN", "Gain", "64", 64, {}},
            {"gain French low end", "fr_FR", "Gain", "0", 0, {}},
            {"gain high end", "zh_CN", "Gain", "100", 100, {}},
            {"gain below", "fr_FR", "Gain", "-1", 32, QStringLiteral("增益：“-1”不在允许范围 %1 内").arg(gain)},
            {"gain beyond", "zh_CN", "Gain", "101", 32, QStringLiteral("增益：“101”不在允许范围 %1 内").arg(gain)},
            {"gain empty", "fr_FR", "Gain", "", 32, QStringLiteral("增益：未填写数值（允许范围 %1）").arg(gain)},
            {"gain not a number", "zh_CN", "Gain", "x", 32, QStringLiteral("增益：“x”不是数字（允许范围 %1）").arg(gain)},
            {"frame rate Chinese", "zh_CN", "Frame", QStringLiteral("１５"), 15, {}},
            {"frame rate French low end", "fr_FR", "Frame", "5", 5, {}},
            {"frame rate high end", "zh_CN", "Frame", "30", 30, {}},
            {"frame rate below", "zh_CN", "Frame", "4", 25, QStringLiteral("帧率：“4”不在允许范围 %1 内").arg(rate)},
            {"frame rate beyond", "fr_FR", "Frame", "31", 25, QStringLiteral("帧率：“31”不在允许范围 %1 内").arg(rate)},
            {"frame rate French comma", "fr_FR", "Frame", "7,5", 25,
             QStringLiteral("帧率：“7,5”不在相机的步长上：从 5 起每 1 一档（允许范围 5 … 30 fps）")},
            {"frame rate empty", "zh_CN", "Frame", "", 25, QStringLiteral("帧率：未填写数值（允许范围 %1）").arg(rate)},
            {"frame rate not a number", "fr_FR", "Frame", "1e3", 25,
             QStringLiteral("帧率：“1e3”不是数字（允许范围 %1）").arg(rate)},
        };
        for (const Row &row : rows)
            QTest::newRow(row.name) << row.locale << row.field << row.typed << row.held << row.refusal;
        // The stored exposure (2^-3 s) is set as the camera opens.
        QCOMPARE(VideoThread::v4l2Exposure(-3), 1250.0);
    }
    void typedValueSetsTheCamera()
    {
        QFETCH(QString, locale);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(double, held);
        QFETCH(QString, refusal);
        const QLocale previous;
        QLocale::setDefault(QLocale(locale));
        // A failed check returns from the function early; the guard restores the locale even then,
        // so later cases are not affected.
        const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
        const int property = field == "Exposure" ? cv::CAP_PROP_EXPOSURE
            : field == "Gain"                    ? cv::CAP_PROP_GAIN
                                                 : cv::CAP_PROP_FPS;
        MessageLog messages;
        USBCameraWidget panel(QString {});
        panel.show();
        startCamera(panel);
        // The camera's opening sets (the stored exposure among them) are
        // applied before the typed value's are counted.
        settleSets(property);
        auto *edit = panel.findChild<NumberField *>(QStringLiteral("lineEdit") + field);
        auto *slider = panel.findChild<QSlider *>(QStringLiteral("Slider") + field);
        // Read after settling, so this is the value that a refused entry has to leave in place.
        const double before = m_log->driver.get(property);
        // The log also holds the sets made while opening. Counting them here lets mid() below cut
        // out those that follow the typed value.
        const int setsBefore = int(setsOf(property).size());
        retypeAsOperator(edit, typed);
        QCOMPARE(edit->text(), typed); // shown as typed until confirmed
        QTest::keyClick(edit, Qt::Key_Return);
        // A refused entry gives nothing to wait for, so the wait is for accepted values.
        if (refusal.isEmpty())
            QTRY_COMPARE(m_log->driver.get(property), held);
        // For a refusal this is the real proof: a set sent by mistake would have been applied
        // before the marker's answer, so it would show in the log by now.
        settleSets(property);
        QCOMPARE(messages.texts, refusal.isEmpty() ? QStringList() : QStringList {refusal});
        // Exactly the typed value was set, or nothing at all.
        QCOMPARE(setsOf(property).mid(setsBefore), refusal.isEmpty() ? QList<double> {held} : QList<double>());
        QCOMPARE(m_log->driver.get(property), refusal.isEmpty() ? held : before);
        // The driver counts sets outside its range, so a value that slipped past the panel is
        // caught even if it was corrected later.
        QCOMPARE(m_log->driver.outside.load(), 0);
        // The field and the slider show what the camera holds.
        QTRY_COMPARE(edit->value(), held);
        CameraControl control;
        QVERIFY(m_log->driver.range(property, control));
        // The slider counts from 0 at the control's minimum: a rate of 15 in 5 … 30 stands at 10,
        // an exposure of 2500 in 1 … 10000 at 2499.
        QCOMPARE(slider->value(), int(held - control.minimum));
    }

    // What the driver makes of a value is shown, and named where it is not
    // what was typed: a rate it moves to its nearest interval, a set it
    // refuses, a value between its steps (refused before it is set).
    void driverAnswerIsNamed_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("driver"); // "nearest rate", "refuses", "steps of 8", "half rates"
        QTest::addColumn<QString>("typed");
        // What reaches the camera, which may differ from what it then holds: a refused set is
        // listed although nothing changed.
        QTest::addColumn<QList<double>>("sets");
        QTest::addColumn<double>("held");
        QTest::addColumn<QString>("message");
        // 12 / 5 = 2.4 rounds to 2, so the driver holds 2 x 5 = 10 and the message names both
        // numbers.
        QTest::newRow("rate moved to the nearest") << "zh_CN" << "Frame" << "nearest rate" << "12" << QList<double> {12}
                                                   << 10.0 << QStringLiteral("帧率：相机没有采用“12”，而是设为“10”");
        // 15 is a multiple of 5 and is held as asked, so no message is expected.
        QTest::newRow("rate the driver has") << "fr_FR" << "Frame" << "nearest rate" << "15" << QList<double> {15} << 15.0
                                             << QString();
        // 8 - 0.5 = 7.5, which the message has to write with the French comma.
        QTest::newRow("held with a fraction, French") << "fr_FR" << "Frame" << "half rates" << "8"
                                                      << QList<double> {8} << 7.5
                                                      << QStringLiteral("帧率：相机没有采用“8”，而是设为“7,5”");
        // The 40 reaches the driver and is turned down there, so it counts as set while 32 stays
        // held.
        QTest::newRow("set refused") << "zh_CN" << "Gain" << "refuses" << "40" << QList<double> {40} << 32.0
                                     << QStringLiteral("增益：相机没有接受“40”，设置未改变");
        // 10 - 3 = 7 is not a multiple of 8. The panel knows the step and refuses without asking
        // the camera, which goes on holding 1251.
        QTest::newRow("between steps") << "zh_CN" << "Exposure" << "steps of 8" << "10" << QList<double>() << 1251.0
                                       << QStringLiteral("曝光：“10”不在相机的步长上：从 3 起每 8 一档（允许范围 3 … 2047 ×100 µs）");
        // 19 = 3 + 2 x 8 lies on a step and passes unchanged.
        QTest::newRow("on a step") << "zh_CN" << "Exposure" << "steps of 8" << "19" << QList<double> {19} << 19.0
                                   << QString();
    }
    void driverAnswerIsNamed()
    {
        QFETCH(QString, locale);
        QFETCH(QString, field);
        QFETCH(QString, driver);
        QFETCH(QString, typed);
        QFETCH(QList<double>, sets);
        QFETCH(double, held);
        QFETCH(QString, message);
        const QLocale previous;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
        const int property = field == "Exposure" ? cv::CAP_PROP_EXPOSURE
            : field == "Gain"                    ? cv::CAP_PROP_GAIN
                                                 : cv::CAP_PROP_FPS;
        // The driver is altered before startCamera(), so the camera opens with these ranges and
        // habits.
        FakeCameraDriver &fake = m_log->driver;
        if (driver == "nearest rate") {
            // Other controls are held as asked, and so is a rate of 25, being a multiple of 5.
            fake.setHolds([](int p, double v) { return p == cv::CAP_PROP_FPS ? std::round(v / 5) * 5 : v; });
        } else if (driver == "half rates") {
            fake.setHolds([](int p, double v) { return p == cv::CAP_PROP_FPS ? v - 0.5 : v; });
        } else if (driver == "refuses") {
            // This refuses the stored exposure at opening as well, yet the one message expected is
            // the one for the typed gain.
            fake.setRefuses(true);
        } else {
            // 3 … 2047 in steps of 8: the stored exposure set as the
            // camera opens (1250) is held as the nearest step, 1251.
            fake.setControl(cv::CAP_PROP_EXPOSURE, FakeCameraDriver::control(3, 2047, 8, 11));
            // For 1250: (1250 - 3) / 8 = 155.875, rounded to 156, and 3 + 156 x 8 = 1251. For 19
            // the quotient is exactly 2, so 19 stays.
            fake.setHolds([](int p, double v) { return p == cv::CAP_PROP_EXPOSURE ? 3 + std::round((v - 3) / 8) * 8 : v; });
        }
        MessageLog messages;
        USBCameraWidget panel(QString {});
        panel.show();
        startCamera(panel);
        auto *edit = panel.findChild<NumberField *>(QStringLiteral("lineEdit") + field);
        const int setsBefore = int(setsOf(property).size());
        retypeAsOperator(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        settleSets(property);
        // The message depends on the driver's answer, which the panel receives through its event
        // loop, hence the wait.
        QTRY_COMPARE(messages.texts, message.isEmpty() ? QStringList() : QStringList {message});
        QCOMPARE(setsOf(property).mid(setsBefore), sets);
        QCOMPARE(m_log->driver.get(property), held);
        QCOMPARE(edit->value(), held);
        // Takes the row's locale, which is the default by now. Without group separators 1251 stays
        // four plain digits, and the shortest form writes 10 without decimals but 7.5 as 7,5 in
        // French.
        QLocale shown;
        shown.setNumberOptions(QLocale::OmitGroupSeparator);
        QCOMPARE(edit->text(), shown.toString(held, 'f', QLocale::FloatingPointShortest));
    }

    // With no camera open, or a control the camera lacks, the row takes
    // nothing; the rows come with the camera and go with it.
    void rowsFollowTheCamera()
    {
        // Removed before the camera opens, so the gain row must stay off while the other two come
        // on.
        m_log->driver.remove(cv::CAP_PROP_GAIN);
        USBCameraWidget panel(QString {});
        panel.show();
        const QStringList fields {QStringLiteral("Exposure"), QStringLiteral("Gain"), QStringLiteral("Frame")};
        // A row counts as enabled when both its field and its slider are, so a half-enabled row
        // reads as false.
        auto enabled = [&panel, &fields] {
            QList<bool> states;
            for (const QString &field : fields)
                states << (panel.findChild<NumberField *>(QStringLiteral("lineEdit") + field)->isEnabled()
                           && panel.findChild<QSlider *>(QStringLiteral("Slider") + field)->isEnabled());
            return states;
        };
        QCOMPARE(enabled(), (QList<bool> {false, false, false}));
        QCOMPARE(panel.findChild<NumberField *>(QStringLiteral("lineEditGain"))->placeholderText(),
                 QStringLiteral("无相机"));
        // startCamera() would wait for the gain field, which never comes on here, so its steps are
        // done by hand.
        paceReads(panel);
        m_thread->start();
        QTRY_COMPARE(enabled(), (QList<bool> {true, false, true}));
        QCOMPARE(panel.findChild<NumberField *>(QStringLiteral("lineEditFrame"))->text(), QStringLiteral("25"));
        // The slider's length is 30 - 5 = 25. That it equals the rate of 25 in the field is a
        // coincidence of the numbers.
        QCOMPARE(panel.findChild<QSlider *>(QStringLiteral("SliderFrame"))->maximum(), 25);
        m_thread->requestStop();
        // The wait keeps the event loop running, so delivered frames still give permits and a
        // stalled read can finish and see the stop. cleanup() joins the thread.
        QTRY_COMPARE(enabled(), (QList<bool> {false, false, false}));
        // The value is taken out as well, so a disabled field does not show an old exposure.
        QVERIFY(!panel.findChild<NumberField *>(QStringLiteral("lineEditExposure"))->hasValue());
    }

    // A slider stepped with the keys sets each value it reaches, and its
    // field shows it.
    void sliderKeysSetTheCamera()
    {
        USBCameraWidget panel(QString {});
        panel.show();
        startCamera(panel);
        auto *slider = panel.findChild<QSlider *>(QStringLiteral("SliderGain"));
        auto *edit = panel.findChild<NumberField *>(QStringLiteral("lineEditGain"));
        // 32 is what the driver held when it opened; the panel took it over without setting it.
        QCOMPARE(edit->text(), QStringLiteral("32"));
        slider->setFocus();
        // Each key press moves one step, 32 to 33 to 34, and the check below wants both values
        // set, not just the last.
        QTest::keyClick(slider, Qt::Key_Right);
        QTest::keyClick(slider, Qt::Key_Right);
        QTRY_COMPARE(m_log->driver.get(cv::CAP_PROP_GAIN), 34.0);
        // Counted from the start of the log, so this also shows that opening the camera sets no
        // gain.
        QCOMPARE(setsOf(cv::CAP_PROP_GAIN), (QList<double> {33, 34}));
        QCOMPARE(edit->text(), QStringLiteral("34"));
        QCOMPARE(slider->value(), 34);
        // Saves a picture for viewing when the variable names a file; the result of the case does
        // not depend on it.
        if (qEnvironmentVariableIsSet("VELTRANE_PANEL_CONTROLS_PNG"))
            panel.grab().save(qEnvironmentVariable("VELTRANE_PANEL_CONTROLS_PNG"));
    }

    // A set made elsewhere (the wizard's exposure) moves the slider, but
    // text the operator is typing stays until it is committed.
    void typingSurvivesAnotherSet()
    {
        MessageLog messages;
        USBCameraWidget panel(QString {});
        panel.show();
        startCamera(panel);
        auto *edit = panel.findChild<NumberField *>(QStringLiteral("lineEditGain"));
        auto *slider = panel.findChild<QSlider *>(QStringLiteral("SliderGain"));
        // Typed but not confirmed with Return, so the field holds text that the camera does not
        // know about.
        retypeAsOperator(edit, QStringLiteral("7"));
        QSignalSpy answers(m_thread.get(), &VideoThread::controlSet);
        // Goes straight to the thread, past the panel, as a set from another window would.
        m_thread->setControl(cv::CAP_PROP_GAIN, 40);
        // The slider at 40 proves that the answer has reached the panel. Checked any sooner, the
        // text would be unchanged in any case.
        QTRY_COMPARE(slider->value(), 40);
        QCOMPARE(edit->text(), QStringLiteral("7"));
        // Confirming now sends 7, although the camera's value has changed to 40 since the typing
        // began.
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_COMPARE(m_log->driver.get(cv::CAP_PROP_GAIN), 7.0);
        QTRY_COMPARE(slider->value(), 7);
        QCOMPARE(edit->text(), QStringLiteral("7"));
        QCOMPARE(messages.texts, QStringList());
    }

    void grabsAreNumberedFromOne()
    {
        USBCameraWidget panel(QString {});
        auto *grab = panel.findChild<QPushButton *>(QStringLiteral("GrabImgBtn"));
        QTest::mouseClick(grab, Qt::LeftButton); // no frame yet: nothing written, still counted
        QCOMPARE(panel.grabNumber(), 1);
        QVERIFY(!QFile::exists(grabPath(1)));
        // Starts at 2 because the click without a frame used up number 1. The number follows the
        // clicks, not the files, so the first image written is img_002.png.
        for (int i = 2; i <= 4; ++i) {
            // Frames are handed over directly; the thread is not started in this case.
            panel.updateFrame(patternFrame(i));
            QTest::mouseClick(grab, Qt::LeftButton);
            QVERIFY2(QFile::exists(grabPath(i)), qPrintable(grabPath(i)));
            // PNG keeps pixels without loss, so they can be compared exactly. The conversion evens
            // out the format in which the file is loaded.
            QCOMPARE(QImage(grabPath(i)).convertToFormat(QImage::Format_RGB888),
                     USBCameraWidget::matToQImage(patternFrame(i)));
        }
    }

    void stopButtonLeavesFramesArriving()
    {
        USBCameraWidget panel(QString {});
        QSignalSpy frames(&panel, &USBCameraWidget::sendImgSignal);
        auto *start = panel.findChild<QPushButton *>(QStringLiteral("StartGrabBtn"));
        auto *stop = panel.findChild<QPushButton *>(QStringLiteral("StopGrabBtn"));
        // The button starts the registered thread itself. Reads are not paced here, so frames come
        // as fast as the thread sends them.
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(m_thread->isRunning());
        QVERIFY(!start->isEnabled() && stop->isEnabled());
        QTRY_VERIFY(!frames.isEmpty());

        // Stopping changes the buttons and the status text; the thread goes on reading and the
        // panel goes on receiving.
        QTest::mouseClick(stop, Qt::LeftButton);
        QVERIFY(start->isEnabled() && !stop->isEnabled());
        QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("labelCurrentStatus"))->text(), QStringLiteral("当前状态：相机断开"));
        // Counted after the click, so the growth awaited below is made of frames that arrived
        // later.
        const qsizetype before = frames.size();
        QTRY_VERIFY(frames.size() > before);
        QVERIFY(m_thread->isRunning());
        QVERIFY(!panel.lastImage().isNull());

        QTest::mouseClick(start, Qt::LeftButton);
        // A single open in the log shows that the second start neither restarted the thread nor
        // reopened the camera.
        QCOMPARE(m_log->count(QStringLiteral("open 0")), 1); // only the labels come back
        QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("labelCurrentStatus"))->text(), QStringLiteral("当前状态：相机运行中"));
    }

    void matConvertsToImage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("padded");
        QTest::addColumn<int>("format");
        QTest::newRow("grey") << CV_8UC1 << false << int(QImage::Format_Grayscale8);
        QTest::newRow("BGR") << CV_8UC3 << false << int(QImage::Format_RGB888);
        QTest::newRow("BGR with padded rows") << CV_8UC3 << true << int(QImage::Format_RGB888);
        QTest::newRow("BGRA") << CV_8UC4 << false << int(QImage::Format_ARGB32);
        QTest::newRow("16-bit BGRA") << CV_16UC4 << true << int(QImage::Format_RGBA64);
        QTest::newRow("float is not converted") << CV_32FC1 << false << int(QImage::Format_Invalid);
    }
    void matConvertsToImage()
    {
        QFETCH(int, type);
        QFETCH(bool, padded);
        QFETCH(int, format);
        // 9 rows of 13 columns, with sides that differ so that mixed-up width and height are
        // noticed.
        cv::Mat whole(9, 13, type);
        // The upper bound is exclusive: integer pixels run from 0 to 249, in the 16-bit case too,
        // and float pixels stay below 1.
        cv::randu(whole, 0, type == CV_32FC1 ? 1 : 250);
        // A region narrower than its rows: each row starts at the parent's stride.
        const cv::Mat mat = padded ? whole(cv::Rect(2, 1, 7, 6)) : whole;
        const QImage image = USBCameraWidget::matToQImage(mat);
        QCOMPARE(int(image.format()), format);
        // An unsupported type gives a null image and no exception, and there are no pixels left to
        // compare.
        if (format == QImage::Format_Invalid) {
            QVERIFY(image.isNull());
            return;
        }
        QCOMPARE(image.size(), QSize(mat.cols, mat.rows));
        for (int y = 0; y < mat.rows; ++y)
            for (int x = 0; x < mat.cols; ++x) {
                const QString where = QStringLiteral("%1,%2").arg(x).arg(y);
                switch (type) {
                case CV_8UC1:
                    QCOMPARE(qGray(image.pixel(x, y)), int(mat.at<uchar>(y, x)));
                    break;
                case CV_8UC3: {
                    // Mat stores blue first and qRgb() takes red first, so the order is turned
                    // round here and in the cases with alpha.
                    const cv::Vec3b bgr = mat.at<cv::Vec3b>(y, x);
                    QVERIFY2(image.pixel(x, y) == qRgb(bgr[2], bgr[1], bgr[0]), qPrintable(where));
                    break;
                }
                case CV_8UC4: {
                    const cv::Vec4b v = mat.at<cv::Vec4b>(y, x);
                    QVERIFY2(image.pixel(x, y) == qRgba(v[2], v[1], v[0], v[3]), qPrintable(where));
                    break;
                }
                case CV_16UC4: {
                    const cv::Vec4w v = mat.at<cv::Vec4w>(y, x);
                    // pixel() would cut the channels to 8 bits, so the full 16-bit values are read
                    // through pixelColor().
                    const QRgba64 p = image.pixelColor(x, y).rgba64();
                    QVERIFY2(p.red() == v[2] && p.green() == v[1] && p.blue() == v[0] && p.alpha() == v[3],
                             qPrintable(where));
                    break;
                }
                }
            }
    }

    // The panel shown while the file camera streams: its picture label
    // carries the frame's colours.
    void panelShowsTheStreamedFrame()
    {
        // The thread from init() has to go before another takes its registry name. It was never
        // started, so wait() returns at once.
        m_thread->requestStop();
        m_thread->wait();
        m_thread.reset();
        QTemporaryDir files;
        const cv::Mat frame(240, 320, CV_8UC3, cv::Scalar(40, 160, 220)); // BGR of an orange
        // The 40 frames are all the same, so it does not matter which one is on screen when the
        // picture is taken.
        const QString source = writeImageSequence(files.path(), QList<cv::Mat>(40, frame));
        m_tree = std::make_unique<FakeVideoTree>();
        // Node 3 has to match the key 3 given to OpenCvCapture below, which leads that index to
        // the image files.
        const QString id = m_tree->addNode(3, QStringLiteral("Cam"), QStringLiteral("usb-Cam_B-video-index0"));
        // Replaces the id that ScriptedCamera stored; otherwise the thread would look for a camera
        // that is not in this tree.
        CameraEnvironment::storeSystem(QStringLiteral("CameraUniqueID"), id);
        m_thread = std::make_unique<VideoThread>(VisionSettings::cameraParamsPath());
        m_thread->setCameraSource(m_tree->enumerate(), [source] {
            return std::make_unique<OpenCvCapture>(QHash<int, QString> {{3, source}});
        });
        ObjectRegistry::registerObject(m_thread.get(), QStringLiteral("VideoThread"));

        USBCameraWidget panel(QString {});
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.startGrabbing();
        auto *screen = panel.findChild<QLabel *>(QStringLiteral("labelScreen"));
        // The label has no pixmap until a frame has passed from the file through the thread to the
        // panel.
        QTRY_VERIFY(!screen->pixmap().isNull());
        const QImage shot = panel.grab().toImage();
        if (qEnvironmentVariableIsSet("VELTRANE_PANEL_PNG"))
            shot.save(qEnvironmentVariable("VELTRANE_PANEL_PNG"));
        // The label's centre is first expressed in panel coordinates. The grabbed image is in
        // device pixels, so the point is then multiplied by the ratio: at 2, (100, 50) becomes
        // (200, 100).
        const QPoint centre = screen->mapTo(&panel, screen->rect().center());
        // The frame's BGR 40, 160, 220 must appear as RGB 220, 160, 40. The frame has a single
        // colour, so scaling it to the label leaves the centre as it was.
        QCOMPARE(QColor(shot.pixel(centre * shot.devicePixelRatio())), QColor(220, 160, 40));

        // Frameless and modal: its own button closes it, the camera runs on.
        QTest::mouseClick(panel.findChild<QPushButton *>(QStringLiteral("closeBtn")), Qt::LeftButton);
        QVERIFY(!panel.isVisible());
    }
};

VELTRANE_TEST(TestUSBCameraWidget)
#include "tst_USBCameraWidget.moc"
