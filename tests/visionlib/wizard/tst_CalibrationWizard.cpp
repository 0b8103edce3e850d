/*
 * Drives the camera wizard through its own buttons, fields and signals and checks the page, the
 * hint, the messages, the emitted signals and the stored settings that result. A case builds a
 * WizardEnvironment, puts settings and a frame in place, makes the wizard, then acts on it as an
 * operator would. Frames come from a camera thread, so cases that need a picture wait for a frame
 * or a finished detection before they go on. The stored correction matrix is the shared state to
 * watch: some steps clear it, some replace it, and failed steps must leave it alone.
 */
#include <QCheckBox>
#include <QScopeGuard>
#include <QSignalSpy>

#include <opencv2/core/persistence.hpp>

#include "../visionbase/CircleSheets.h"
#include "GuideColours.h"
#include "DiskFaults.h"
#include "OperatorKeys.h"
#include "TestRegistry.h"

#include <cerrno>
#include "../correctionwindow/ViewerInput.h"
#include "WizardEnvironment.h"
#include "NumberField.h"
#include "WizardFrames.h"

namespace {

// The signals of the wizard a case cares about, each with the page shown
// when it came.
void recordSignals(CameraMirrorCorrection *wizard, WizardEnvironment &env, QStringList &log)
{
    // The page is read at the moment of emission, so an entry such as "sendFinishSignal@3" also
    // fixes whether the signal came before or after the page change. The lambdas hold env and log
    // by reference, and both must be alive whenever the wizard emits.
    QObject::connect(wizard, &CameraMirrorCorrection::sendFinishSignal, wizard,
                     [&] { log << QStringLiteral("sendFinishSignal@%1").arg(env.page()); });
    QObject::connect(wizard, &CameraMirrorCorrection::sendFinishVisCor, wizard, [&](bool visCor) {
        log << QStringLiteral("sendFinishVisCor(%1)@%2").arg(visCor ? "true" : "false").arg(env.page());
    });
}

// The colour the viewer shows at a point of its picture.
QColor viewerColourAt(ImageViewer *viewer, QPointF imagePoint)
{
    // Grabs the widget as painted and turns the picture point into a view position first, so
    // scaling and margins are accounted for. The view position serves directly as a pixel index,
    // which holds at a device pixel ratio of 1.
    return viewer->grab().toImage().pixelColor(viewer->imageToView(imagePoint).toPoint());
}

// Six steps per channel are allowed: for the red value 79 of the board, 73 to 85 pass.
bool near(const QColor &a, const QColor &b)
{
    return nearColour(a, b, 6);
}

// Calls test once for each pixel and counts the hits; an empty image gives 0.
int countPixels(const QImage &image, const std::function<bool(QRgb)> &test)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// Takes strong green alone. A pixel blended half way to white, about (128, 255, 128), is not
// counted, so the softened edges of a drawn line drop out.
bool isGreen(QRgb pixel)
{
    return qGreen(pixel) > 200 && qRed(pixel) < 60 && qBlue(pixel) < 60;
}

// Mirrors x: the first row maps x to 1023 - x, so 0 goes to 1023. Cases store it as a recognisable
// earlier correction and look afterwards whether it was kept, cleared or replaced.
const QString FlipStored = QStringLiteral("-1,0,1023;0,1,0;0,0,1");

// A camera calibration as the wizard writes it after a capture.
void storeCameraCalibration()
{
    // The storage object closes the file when the function returns, so the calibration is complete
    // on disk before a wizard is asked about it. The optical centre (320, 240) is the middle of a
    // 640 by 480 frame.
    cv::FileStorage file(VisionSettings::cameraParamsPath().toStdString(), cv::FileStorage::WRITE);
    file << "camera_matrix" << (cv::Mat_<double>(3, 3) << 900, 0, 320, 0, 905, 240, 0, 0, 1);
    file << "dist_coeffs" << (cv::Mat_<double>(1, 5) << -0.1, 0.01, 0, 0, 0);
    file << "reprojection_error" << 0.25;
}

} // namespace

// Needed to read the vectors of a recorded sendParams signal back out of a QVariant.
Q_DECLARE_METATYPE(std::vector<double>)

class TestCalibrationWizard : public QObject
{
    Q_OBJECT

private slots:
    // Each button's page, hint and signals. A hint speaks of a calibration
    // only when one is stored; without a camera the steps that need its
    // picture refuse, reset nothing and send nothing.
    void transitions_data()
    {
        QTest::addColumn<int>("startPage");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("camera"); // 0 none, 1 uncalibrated, 2 calibrated
        QTest::addColumn<int>("endPage");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QStringList>("emitted");
        QTest::addColumn<bool>("correctionReset");
        QTest::addColumn<QString>("message");
        // Starting a new calibration leaves the stored correction in place and counts from 0 even
        // though the camera is calibrated already.
        QTest::newRow("重新矫正相机") << 0 << "correctCameraBtn" << 2 << 1
                                      << "按预览按钮进行采集图像，当前采集进度: 0 / 12" << QStringList() << false
                                      << QString();
        // The "@2" means the signal comes after the page change: the click starts on page 0. This
        // step also clears the stored correction.
        QTest::newRow("手动矫正") << 0 << "ManualCorBtn" << 2 << 2
                                  << "操作提示：标定成功，准备好一张纸，在纸上绘制九个圆"
                                  << QStringList{"sendFinishVisCor(false)@2"} << true << QString();
        QTest::newRow("手动矫正, camera not calibrated")
            << 0 << "ManualCorBtn" << 1 << 2 << "操作提示：相机尚未标定；准备好一张纸，在纸上绘制九个圆"
            << QStringList{"sendFinishVisCor(false)@2"} << true << QString();
        // Without a camera the page, the hint and the stored correction stay as they were, and the
        // message is the sole effect.
        QTest::newRow("手动矫正, no camera")
            << 0 << "ManualCorBtn" << 0 << 0 << "" << QStringList() << false << "未识别到相机设备";
        QTest::newRow("视觉矫正") << 0 << "VisualCorBtn" << 2 << 5
                                  << "提示：相机标定成功，接下来进行幅面校正。如果进行过幅面校正，可跳过该步骤"
                                  << QStringList() << false << QString();
        QTest::newRow("视觉矫正, camera not calibrated")
            << 0 << "VisualCorBtn" << 1 << 5
            << "提示：相机尚未标定；接下来进行幅面校正。如果进行过幅面校正，可跳过该步骤" << QStringList() << false
            << QString();
        // Unlike the manual path, this one opens without a camera, since points measured by hand
        // can still be used there. The hint tells the operator so, and no message appears.
        QTest::newRow("视觉矫正, no camera")
            << 0 << "VisualCorBtn" << 0 << 5 << "提示：未识别到相机设备，振镜校正只能使用手动测量的点" << QStringList()
            << false << QString();
        QTest::newRow("跳到幅面校正") << 5 << "skipCameraBtn" << 2 << 4
                                      << "操作提示：标定成功，再对标定板采集一张图像，进行幅面矫正"
                                      << QStringList{"sendFinishVisCor(false)@4"} << true << QString();
        QTest::newRow("跳到幅面校正, camera not calibrated")
            << 5 << "skipCameraBtn" << 1 << 4 << "操作提示：相机尚未标定；对标定板采集一张图像，进行幅面矫正"
            << QStringList{"sendFinishVisCor(false)@4"} << true << QString();
        QTest::newRow("跳到幅面校正, no camera")
            << 5 << "skipCameraBtn" << 0 << 5 << "" << QStringList() << false << "未识别到相机设备";
        // Here the order is the other way round: the signal is sent while page 3 is still shown,
        // and the wizard then returns to page 0.
        QTest::newRow("完成") << 3 << "CorrectFinishBtn" << 2 << 0 << "" << QStringList{"sendFinishSignal@3"} << false
                              << QString();
    }
    void transitions()
    {
        QFETCH(int, startPage);
        QFETCH(QString, button);
        QFETCH(int, camera);
        QFETCH(int, endPage);
        QFETCH(QString, hint);
        QFETCH(QStringList, emitted);
        QFETCH(bool, correctionReset);
        QFETCH(QString, message);
        WizardEnvironment env(camera > 0);
        MessageLog messages;
        // Each row starts with a stored correction, so a reset can be told from a correction that
        // was never there.
        env.storeCorrection(FlipStored, QStringLiteral("0,0,100,100"));
        if (camera == 2)
            storeCameraCalibration();
        CameraMirrorCorrection *wizard = env.makeWizard();
        // A widget counts as visible only when its parents are shown as well, so the visibility
        // checks below depend on this call.
        wizard->show();
        QCOMPARE(env.page(), 0);
        QVERIFY(env.hint().isEmpty());
        QVERIFY(env.viewer()->isHidden());
        // Jumps to the page without pressing the buttons that normally lead there, so none of
        // their side effects mix in. Recording starts after the jump and covers the tested click
        // alone.
        env.child<QStackedWidget>("stackedWidget")->setCurrentIndex(startPage);
        QStringList log;
        recordSignals(wizard, env, log);

        env.click(qPrintable(button));
        QCOMPARE(env.page(), endPage);
        QCOMPARE(env.hint(), hint);
        QCOMPARE(log, emitted);
        QCOMPARE(messages.texts, message.isEmpty() ? QStringList() : QStringList{message});
        // An empty matrix means the correction was cleared; otherwise the one stored above must
        // still be there.
        QCOMPARE(env.storedMatrix().isEmpty(), correctionReset);
        // The marking controls belong to the nine-circle page alone.
        QCOMPARE(env.child("spinBox_power")->isVisible(), endPage == 2);
        QCOMPARE(env.child<QLabel>("label_12")->isVisible(), endPage == 2);
        // Page 1 starts with no view taken, so there is nothing to step back to yet.
        if (endPage == 1) {
            QVERIFY(!env.child<QPushButton>("PreviousPageBtn")->isEnabled());
            QVERIFY(env.viewer()->isVisible());
            QCOMPARE(env.viewer()->pointMode(), 1);
        }
        wizard->resetToFirstPage();
        QCOMPARE(env.page(), 0);
        QVERIFY(env.hint().isEmpty());
        QVERIFY(env.viewer()->isHidden());
    }

    // Leaving from the correction window closes the wizard and stops the
    // camera; going back keeps both.
    void correctionWindowExits_data()
    {
        QTest::addColumn<bool>("closing");
        QTest::newRow("m_close") << true;
        QTest::newRow("m_back") << false;
    }
    void correctionWindowExits()
    {
        QFETCH(bool, closing);
        WizardEnvironment env;
        CameraMirrorCorrection *wizard = env.makeWizard();
        wizard->show();
        env.click("VisualCorBtn");
        env.click("visionCorrectionBtn");
        QVERIFY(wizard->isHidden());
        auto *window = ObjectRegistry::find<VisualCorrection>(QStringLiteral("VisualCorrection"));
        QCOMPARE(window->parent(), wizard);
        QVERIFY(window->isVisible());
        // Streaming (a stop asked for while the camera opens is dropped).
        QSignalSpy single(env.thread.get(), &VideoThread::frameSingle);
        // Frames may arrive through either signal, so the two counts are added and the case does
        // not depend on which one the stream uses.
        QSignalSpy ready(env.thread.get(), &VideoThread::frameReady);
        QTRY_VERIFY_WITH_TIMEOUT(single.size() + ready.size() > 0, WizardEnvironment::Timeout);

        if (closing)
            emit window->m_close();
        else
            emit window->m_back();
        QVERIFY(window->isHidden());
        if (closing) {
            QVERIFY(wizard->isHidden());
            // Returns false when the thread is still running at the timeout, so this checks that
            // the camera really stopped, not merely that it was asked to.
            QVERIFY(env.thread->wait(WizardEnvironment::Timeout));
        } else {
            QVERIFY(wizard->isVisible());
            // Still streaming: more frames come.
            const qsizetype seen = single.size() + ready.size();
            // Asks for at least two further frames. One alone could already have been on its way
            // when the window went back and would prove nothing about the stream.
            QTRY_VERIFY_WITH_TIMEOUT(single.size() + ready.size() > seen + 1, WizardEnvironment::Timeout);
        }
    }

    void relaysOfTheCorrectionWindow()
    {
        // Emits the window's signals directly, without operating its controls, and checks that
        // each reaches the outside through the wizard with its arguments unchanged.
        WizardEnvironment env;
        CameraMirrorCorrection *wizard = env.makeWizard();
        auto *window = ObjectRegistry::find<VisualCorrection>(QStringLiteral("VisualCorrection"));
        QSignalSpy rect(wizard, &CameraMirrorCorrection::sendTestRectAngle);
        QSignalSpy grid(wizard, &CameraMirrorCorrection::TestGrid);
        QSignalSpy finish(wizard, &CameraMirrorCorrection::sendFinishSignal);
        QSignalSpy visCor(wizard, &CameraMirrorCorrection::sendFinishVisCor);
        QSignalSpy params(wizard, &CameraMirrorCorrection::sendParams);
        emit window->TestRectangle(110, true);
        emit window->TestGrid(90, 3);
        // The names differ across this relay: the window's sendROI is expected as the wizard's
        // sendFinishSignal, and its calCorrectionParam as sendFinishVisCor.
        emit window->sendROI();
        emit window->calCorrectionParam(true);
        emit window->sendParams({1, 2}, {3});
        QCOMPARE(rect.takeFirst(), (QVariantList {110, true}));
        QCOMPARE(grid.takeFirst(), (QVariantList {90, 3}));
        QCOMPARE(finish.size(), 1);
        QCOMPARE(visCor.takeFirst().at(0).toBool(), true);
        const QVariantList sent = params.takeFirst();
        QCOMPARE(sent.at(0).value<std::vector<double>>(), (std::vector<double> {1, 2}));
        QCOMPARE(sent.at(1).value<std::vector<double>>(), std::vector<double> {3});
    }

    // An exposure step whose driver units lie outside the range the
    // camera's driver reports (here 1 … 2047, so 2^-2 s = 2500 is beyond)
    // is not set: the camera keeps its exposure and the operator is told
    // with the driver's range. Before, the capture moved it to the end of
    // the range without a word.
    void exposureBeyondTheDriversRange_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("held"); // by the driver afterwards
        QTest::addColumn<QString>("refusal");
        const QString range = QStringLiteral("1 … 2047 ×100 µs");
        // Step n means 2^n seconds, counted in units of 100 µs. Step -4 is 62.5 ms, thus 625
        // units.
        QTest::newRow("within") << "zh_CN" << "-4" << 625.0 << QString();
        // 2^-13 s is about 122 µs or 1.22 units, which the driver holds as 1, the lowest value of
        // its range.
        QTest::newRow("lowest step") << "fr_FR" << "-13" << 1.0 << QString();
        // The refused rows keep 1250, which is the stored step -3: 2^-3 s = 125 ms.
        QTest::newRow("beyond") << "zh_CN" << "-2" << 1250.0
                                << QStringLiteral("曝光：-2 对应 2500 ×100 µs，超出相机的范围 %1，相机的曝光未改变").arg(range);
        QTest::newRow("beyond, French") << "fr_FR" << "-1" << 1250.0
                                        << QStringLiteral("曝光：-1 对应 5000 ×100 µs，超出相机的范围 %1，相机的曝光未改变")
                                               .arg(range);
    }
    void exposureBeyondTheDriversRange()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(double, held);
        QFETCH(QString, refusal);
        const QLocale previous;
        QLocale::setDefault(QLocale(locale));
        // Puts the locale back on each way out, including the early return of a failed check. It
        // is declared before env, so it runs after the wizard is gone and the wizard lives
        // entirely in the locale under test.
        const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
        WizardEnvironment env;
        // Set before the thread starts, so the range already applies when the camera opens and
        // receives the stored exposure.
        env.log->driver.setControl(cv::CAP_PROP_EXPOSURE, FakeCameraDriver::control(1, 2047, 1, 156));
        MessageLog messages;
        env.makeWizard();
        env.thread->start();
        // The stored exposure (2^-3 s) is set as the camera opens.
        QTRY_COMPARE(env.log->driver.get(cv::CAP_PROP_EXPOSURE), 1250.0);
        // Created after the opening exposure has arrived, so that setting is not mistaken for the
        // answer to the typed one.
        QSignalSpy answers(env.thread.get(), &VideoThread::controlSet);
        auto *field = env.child<NumberField>("lineEdit_Exposure");
        retypeAsOperator(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        // Waiting for the answer first gives the next check its meaning: an empty message list
        // would otherwise match at once, before the camera had dealt with the value.
        QTRY_VERIFY(!answers.isEmpty());
        QTRY_COMPARE(messages.texts, refusal.isEmpty() ? QStringList() : QStringList {refusal});
        QCOMPARE(env.log->driver.get(cv::CAP_PROP_EXPOSURE), held);
        QCOMPARE(env.log->driver.outside.load(), 0);
    }

    // The exposure typed as the operator types it, in the locale of the
    // program's language, confirmed with Return: applied to the camera and
    // stored exactly, or refused in a message naming field and range with
    // nothing applied or stored.
    void exposureTyping_data()
    {
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        // 0 can stand for "nothing applied" because the permitted steps run from -13 to -1 and
        // never include it.
        QTest::addColumn<int>("applied"); // 0: nothing applied
        QTest::addColumn<QString>("refusal");
        const QString range = QStringLiteral("-13 … -1");
        // Full-width minus and digit, as a Chinese input method types them.
        QTest::newRow("Chinese") << -3 << "zh_CN" << QStringLiteral("－７") << -7 << QString();
        QTest::newRow("French") << -3 << "fr_FR" << "-5" << -5 << QString();
        QTest::newRow("low end") << -3 << "zh_CN" << "-13" << -13 << QString();
        QTest::newRow("high end") << -3 << "zh_CN" << "-1" << -1 << QString();
        // Typing the value already in force is neither an error nor a change: nothing is applied,
        // so even the warning about the absent camera stays away.
        QTest::newRow("as the slider") << -13 << "zh_CN" << "-13" << 0 << QString();
        QTest::newRow("below the range") << -3 << "zh_CN" << "-20" << 0
                                         << QStringLiteral("曝光：“-20”不在允许范围 %1 内").arg(range);
        QTest::newRow("above the range") << -3 << "zh_CN" << "0" << 0
                                         << QStringLiteral("曝光：“0”不在允许范围 %1 内").arg(range);
        // In French the comma is the decimal sign, so this is a proper number that is not whole.
        // It gets the whole number message, not the one for text that is no number.
        QTest::newRow("French comma") << -3 << "fr_FR" << "-3,5" << 0
                                      << QStringLiteral("曝光：“-3,5”必须是整数（允许范围 %1）").arg(range);
        QTest::newRow("lone minus") << -3 << "zh_CN" << "-" << 0
                                    << QStringLiteral("曝光：“-”不是数字（允许范围 %1）").arg(range);
        QTest::newRow("not a number") << -3 << "zh_CN" << "abc" << 0
                                      << QStringLiteral("曝光：“abc”不是数字（允许范围 %1）").arg(range);
        QTest::newRow("emptied") << -3 << "zh_CN" << "" << 0
                                 << QStringLiteral("曝光：未填写数值（允许范围 %1）").arg(range);
    }
    void exposureTyping()
    {
        QFETCH(int, slider);
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(int, applied);
        QFETCH(QString, refusal);
        const QLocale previous;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
        WizardEnvironment env(false);
        // Has to come before makeWizard, which takes the slider position from the stored value.
        CameraEnvironment::storeSystem(QStringLiteral("CameraExposure"), slider);
        MessageLog messages;
        CameraMirrorCorrection *wizard = env.makeWizard();
        QCOMPARE(env.child<QSlider>("ExposureSlider")->value(), slider);
        const double before = env.thread->exposure();

        auto *field = env.child<NumberField>("lineEdit_Exposure");
        // Clears the field by keyboard, so the typed characters replace the old value instead of
        // joining it. For the "emptied" row this is the whole input.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        typeAsOperator(field, typed);
        // The field takes the characters exactly as typed, wrong ones included; they are judged on
        // Return. That is what allows the message to quote them.
        QCOMPARE(field->text(), typed);
        QTest::keyClick(field, Qt::Key_Return);
        // After Return the field, the slider and the store agree again. A typed "-20" over a
        // slider at -3 leaves -3 in all three, while a full-width "－７" ends as a plain "-7".
        const int held = applied ? applied : slider;
        QCOMPARE(field->text(), QString::number(held));
        QCOMPARE(env.child<QSlider>("ExposureSlider")->value(), held);
        QCOMPARE(CameraEnvironment::storedSystem(QStringLiteral("CameraExposure")).toInt(), held);
        QCOMPARE(env.thread->exposure(), applied ? double(applied) : before);
        // No camera listed: each application says so once.
        QStringList expected;
        if (!refusal.isEmpty())
            expected << refusal;
        if (applied)
            expected << QStringLiteral("未识别到相机设备");
        QCOMPARE(messages.texts, expected);
        // Changing the exposure must not start the camera by itself.
        QVERIFY(!env.thread->isRunning());
        Q_UNUSED(wizard)
    }

    // The nine circles' power and speed typed and sent with "发送": the
    // signal the program marks them from carries exactly what the fields
    // show, or, after a message naming field and range, nothing is sent.
    void nineCircleFields_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        // The mark for "nothing sent" is -1 here, because 0 is a valid power.
        QTest::addColumn<int>("power"); // sent, -1 nothing
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("refusal");
        const QString power = QStringLiteral("0 … 100 %");
        const QString speed = QStringLiteral("> 0 … 10000 mm/s");
        QTest::newRow("power Chinese") << QByteArray("spinBox_power") << "zh_CN" << QStringLiteral("４５") << 45 << 1000
                                       << QString();
        // One field is edited per row and the other goes out with its preset: speed 1000 in the
        // power rows, power 90 in the speed rows.
        QTest::newRow("power French") << QByteArray("spinBox_power") << "fr_FR" << "60" << 60 << 1000 << QString();
        QTest::newRow("power low end") << QByteArray("spinBox_power") << "zh_CN" << "0" << 0 << 1000 << QString();
        QTest::newRow("power high end") << QByteArray("spinBox_power") << "zh_CN" << "100" << 100 << 1000 << QString();
        QTest::newRow("power beyond") << QByteArray("spinBox_power") << "zh_CN" << "101" << -1 << -1
                                      << QStringLiteral("加工功率：“101”不在允许范围 %1 内").arg(power);
        QTest::newRow("power French comma") << QByteArray("spinBox_power") << "fr_FR" << "12,5" << -1 << -1
                                            << QStringLiteral("加工功率：“12,5”必须是整数（允许范围 %1）").arg(power);
        QTest::newRow("power empty") << QByteArray("spinBox_power") << "zh_CN" << "" << -1 << -1
                                     << QStringLiteral("加工功率：未填写数值（允许范围 %1）").arg(power);
        // The second character is the letter O, not a zero.
        QTest::newRow("power not a number") << QByteArray("spinBox_power") << "zh_CN" << "9O" << -1 << -1
                                            << QStringLiteral("加工功率：“9O”不是数字（允许范围 %1）").arg(power);
        QTest::newRow("speed Chinese") << QByteArray("spinBox_speed") << "zh_CN" << QStringLiteral("２５００") << 90
                                       << 2500 << QString();
        QTest::newRow("speed French") << QByteArray("spinBox_speed") << "fr_FR" << "800" << 90 << 800 << QString();
        QTest::newRow("speed low end") << QByteArray("spinBox_speed") << "zh_CN" << "1" << 90 << 1 << QString();
        QTest::newRow("speed high end") << QByteArray("spinBox_speed") << "zh_CN" << "10000" << 90 << 10000
                                        << QString();
        // Speed excludes 0 while power accepts it, hence the range text "> 0" and a lowest
        // accepted speed of 1.
        QTest::newRow("speed 0") << QByteArray("spinBox_speed") << "zh_CN" << "0" << -1 << -1
                                 << QStringLiteral("加工速度：“0”不在允许范围 %1 内").arg(speed);
        QTest::newRow("speed beyond") << QByteArray("spinBox_speed") << "zh_CN" << "10001" << -1 << -1
                                      << QStringLiteral("加工速度：“10001”不在允许范围 %1 内").arg(speed);
        QTest::newRow("speed French comma") << QByteArray("spinBox_speed") << "fr_FR" << "1500,5" << -1 << -1
                                            << QStringLiteral("加工速度：“1500,5”必须是整数（允许范围 %1）").arg(speed);
        QTest::newRow("speed empty") << QByteArray("spinBox_speed") << "fr_FR" << "" << -1 << -1
                                     << QStringLiteral("加工速度：未填写数值（允许范围 %1）").arg(speed);
        // Exponent notation is refused as no number, not read as 1000.
        QTest::newRow("speed not a number") << QByteArray("spinBox_speed") << "zh_CN" << "1e3" << -1 << -1
                                            << QStringLiteral("加工速度：“1e3”不是数字（允许范围 %1）").arg(speed);
    }
    void nineCircleFields()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(int, power);
        QFETCH(int, speed);
        QFETCH(QString, refusal);
        const QLocale previous;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
        WizardEnvironment env(false);
        MessageLog messages;
        CameraMirrorCorrection *wizard = env.makeWizard();
        QSignalSpy sent(wizard, &CameraMirrorCorrection::sendRNinePointSignal);
        auto *edit = env.child<NumberField>(field.constData());
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        typeAsOperator(edit, typed);
        // Sent without Return: the button commits what is typed.
        QTest::mouseClick(env.child<QPushButton>("sendNineCircle"), Qt::LeftButton);
        // One wrong field blocks the whole signal, so the valid value of the other field is not
        // sent either.
        if (power < 0) {
            QCOMPARE(messages.texts, QStringList {refusal});
            QCOMPARE(sent.count(), 0);
            return;
        }
        QCOMPARE(messages.texts, QStringList());
        QCOMPARE(sent.count(), 1);
        // For the typed "４５" the signal carries {1, 45, 1000}: the digits arrive as a number,
        // together with the untouched speed.
        QCOMPARE(sent.first(), (QVariantList {1, power, speed}));
    }

    void exposureWithoutStoredValue()
    {
        WizardEnvironment env(false);
        {
            // The camera thread seeds the key; take it away again.
            ConfigSettings system(VisionSettings::systemSettingsPath());
            // The removal is scoped and synced so that it has reached the file before the wizard
            // is made and looks for the key.
            system.remove(QStringLiteral("System/CameraExposure"));
            system.sync();
        }
        env.makeWizard();
        QCOMPARE(env.child<QLineEdit>("lineEdit_Exposure")->text(), QStringLiteral("0"));
        // The text shows 0, but the slider ends at -1, so it rests on its upper end and the two
        // differ in this state.
        QCOMPARE(env.child<QSlider>("ExposureSlider")->value(), -1);
        // Opening the wizard must not write a value of its own into the settings.
        QVERIFY(!CameraEnvironment::storedSystem(QStringLiteral("CameraExposure")).isValid());
    }

    void loadingExposureMovesTheSliderOnly()
    {
        WizardEnvironment env(false);
        CameraEnvironment::storeSystem(QStringLiteral("CameraExposure"), -5);
        MessageLog messages;
        CameraMirrorCorrection *wizard = env.makeWizard();
        const double before = env.thread->exposure();
        // Changes the store behind the wizard's back, so the three places can be told apart
        // afterwards: -9 in the store, -5 in the text field, and the exposure the thread had
        // before.
        CameraEnvironment::storeSystem(QStringLiteral("CameraExposure"), -9);
        wizard->loadCameraExposure();
        QCOMPARE(env.child<QSlider>("ExposureSlider")->value(), -9);
        QCOMPARE(env.child<QLineEdit>("lineEdit_Exposure")->text(), QStringLiteral("-5"));
        // The reload applies nothing to the camera. With no camera listed, an applied exposure
        // would also have produced a message, and the list stays empty.
        QCOMPARE(env.thread->exposure(), before);
        QVERIFY(messages.texts.isEmpty());
    }

    void lightStatus_data()
    {
        QTest::addColumn<bool>("enable");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QStringList>("emitted");
        // The wizard starts with both lights off, so a call that says the same sends nothing.
        QTest::newRow("as shown") << false << false << QStringList();
        QTest::newRow("enabled") << true << false << QStringList {"enable true"};
        QTest::newRow("opened") << false << true << QStringList {"open true"};
        QTest::newRow("both") << true << true << QStringList {"enable true", "open true"};
    }
    void lightStatus()
    {
        QFETCH(bool, enable);
        QFETCH(bool, open);
        QFETCH(QStringList, emitted);
        WizardEnvironment env(false);
        CameraMirrorCorrection *wizard = env.makeWizard();
        QStringList log;
        connect(wizard, &CameraMirrorCorrection::sendLightEnable, this,
                [&](bool on) { log << QStringLiteral("enable %1").arg(on ? "true" : "false"); });
        connect(wizard, &CameraMirrorCorrection::sendLightOpen, this,
                [&](bool on) { log << QStringLiteral("open %1").arg(on ? "true" : "false"); });
        wizard->setLightStatus(enable, open);
        QCOMPARE(log, emitted);
        log.clear();
        wizard->setLightStatus(enable, open); // the same again: nothing
        QVERIFY(log.isEmpty());
        // Switching off is reported too, and just for the state that changed: open keeps its value
        // and stays silent.
        if (enable) {
            wizard->setLightStatus(false, open);
            QCOMPARE(log, QStringList {"enable false"});
        }
    }

    // Twelve board views calibrate the camera: the file is written, the
    // progress reads 12 / 12, the error is read back from the file, and the
    // wizard returns to its first page with the stored correction reset.
    void twelveViewsCalibrate()
    {
        WizardEnvironment env;
        env.storeCorrection(FlipStored, QStringLiteral("0,0,100,100"));
        MessageLog messages;
        CameraMirrorCorrection *wizard = env.makeWizard();
        wizard->show();
        // The hint and the picture are kept as they are when the calibration starts. By the time
        // the last capture returns, the wizard may be back on page 0 with another hint and the
        // viewer hidden.
        QString hintAtStart;
        QColor guideAtStart;
        connect(wizard, &CameraMirrorCorrection::calCorrectionParam, this, [&] {
            hintAtStart = env.hint();
            // The guidance picture for index 12 has its board at (15, 40).
            guideAtStart = viewerColourAt(env.viewer(), QPointF(25, 35));
        });
        const std::vector<cv::Mat> views = BoardViews::twelveViews();
        // The button that opens the capture page also takes the first view, so view 0 goes through
        // it and the remaining eleven through the preview button.
        QVERIFY(env.capture(views[0], "correctCameraBtn"));
        QCOMPARE(env.hint(), QStringLiteral("按预览按钮进行采集图像，当前采集进度: 1 / 12"));
        QVERIFY(env.child<QPushButton>("PreviousPageBtn")->isEnabled());
        for (size_t i = 1; i < views.size(); ++i)
            QVERIFY2(env.capture(views[i]), qPrintable(QString::number(i)));

        QCOMPARE(hintAtStart, QStringLiteral("按预览按钮进行采集图像，当前采集进度: 12 / 12"));
        QVERIFY2(near(guideAtStart, boardOverField()), qPrintable(guideAtStart.name()));
        QVERIFY(QFile::exists(VisionSettings::cameraParamsPath()));
        cv::FileStorage file(VisionSettings::cameraParamsPath().toStdString(), cv::FileStorage::READ);
        // Read from the file independently of the wizard, then used below to build the expected
        // message. The text on screen must therefore match the stored error to three decimals.
        const double error = file["reprojection_error"];
        QVERIFY(error > 0 && error < 1);
        QCOMPARE(messages.texts, (QStringList {"正在计算矫正参数，请稍等", "相机矫正参数完成",
                                               QStringLiteral("当前重投影误差为: %1 像素").arg(error, 0, 'f', 3)}));
        QCOMPARE(env.page(), 0);
        QCOMPARE(env.hint(), QStringLiteral("操作提示：相机标定成功，根据实际需要选择手动矫正或视觉矫正"));
        // The earlier correction is cleared after a successful calibration, as it belonged to the
        // picture of the previous one.
        QVERIFY(env.storedMatrix().isEmpty());
        QVERIFY(env.viewer()->isHidden());
        QVERIFY(env.thread->correctedStream);
    }

    // Twelve views calibrated on a full disk: nothing is claimed, the file
    // that was there stays, the stored correction is kept, and the capture
    // starts again with the writer's reason on screen.
    void calibrationThatCannotBeStored()
    {
        WizardEnvironment env;
        env.storeCorrection(FlipStored, QStringLiteral("0,0,100,100"));
        const QString path = VisionSettings::cameraParamsPath();
        // With no file at the start, its absence at the end shows that the failed write left
        // nothing behind.
        QFile::remove(path);
        MessageLog messages;
        CameraMirrorCorrection *wizard = env.makeWizard();
        wizard->show();
        const std::vector<cv::Mat> views = BoardViews::twelveViews();
        {
            // The fault lasts as long as this block. It must cover the write itself, which follows
            // the twelfth detection.
            DiskFaults::WriterFault full(ENOSPC, QStringLiteral("camera_params.yml"));
            QVERIFY(env.capture(views[0], "correctCameraBtn"));
            for (size_t i = 1; i < views.size(); ++i)
                QVERIFY2(env.capture(views[i]), qPrintable(QString::number(i)));
            // Waits inside the block for the second message, the one that reports the failure.
            // Leaving earlier could lift the fault before the file is written.
            QTRY_COMPARE_WITH_TIMEOUT(messages.texts.size(), 2, WizardEnvironment::Timeout);
        }
        QCOMPARE(messages.texts.first(), QStringLiteral("正在计算矫正参数，请稍等"));
        QCOMPARE(messages.texts.last(), QStringLiteral("相机矫正失败，请重新矫正\n无法保存文件 %1：磁盘空间已满")
                                            .arg(QDir::toNativeSeparators(path)));
        QVERIFY(!QFile::exists(path));
        // The twelve views are dropped together: the operator stays on the capture page and begins
        // again at 0.
        QCOMPARE(env.page(), 1);
        QCOMPARE(env.hint(), QStringLiteral("按预览按钮进行采集图像，当前采集进度: 0 / 12"));
        QCOMPARE(env.storedMatrix(), FlipStored);
    }

    // Closed while the twelfth view is being calibrated: the late success
    // must not reset the stored correction nor restart the camera.
    void closingDuringTheCalibrationKeepsTheCorrection()
    {
        WizardEnvironment env;
        env.storeCorrection(FlipStored, QStringLiteral("0,0,100,100"));
        // Declared before the dialog callback, which needs the variable, and filled once the
        // wizard exists. The callback uses it when the calibration message appears, long after
        // that.
        CameraMirrorCorrection *wizard = nullptr;
        QStringList texts;
        VisionPrompt::Answers answers([&](QDialog *dialog) {
            const auto *label = dialog->findChild<QLabel *>(QStringLiteral("tipLabel"));
            texts << (label ? label->text() : QString());
            // Closes the wizard from within its own "please wait" message, the point at which the
            // twelve views are complete and the result is still to come.
            if (texts.last() == QStringLiteral("正在计算矫正参数，请稍等"))
                wizard->close();
            return int(QDialog::Rejected);
        });
        wizard = env.makeWizard();
        wizard->show();
        const std::vector<cv::Mat> views = BoardViews::twelveViews();
        QVERIFY(env.capture(views[0], "correctCameraBtn"));
        for (size_t i = 1; i < views.size(); ++i)
            QVERIFY2(env.capture(views[i]), qPrintable(QString::number(i)));
        // Makes sure that the message appeared and the close really happened during the
        // calibration; without this the checks below could pass for another reason.
        QVERIFY(texts.contains(QStringLiteral("正在计算矫正参数，请稍等")));
        QVERIFY(wizard->isHidden());
        QCOMPARE(env.storedMatrix(), FlipStored);
        // A success that was acted upon would have moved the wizard to page 0.
        QCOMPARE(env.page(), 1);
        QVERIFY(env.thread->wait(WizardEnvironment::Timeout));
    }

    void calibrationResultWithoutError_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("messages");
        // A valid file without the error field gives a message of its own, and the error is then
        // shown as -1.000.
        QTest::newRow("field missing")
            << QByteArray("%YAML:1.0\n---\nimage_width: 640\n")
            << QStringList {"相机矫正参数完成", "标定文件中未找到reprojection_error字段", "当前重投影误差为: -1.000 像素"};
        QTest::newRow("damaged") << QByteArray("%YAML:1.0\n---\nreprojection_error: [1, \n  {{{")
                                 << QStringList {"相机矫正参数完成", "读取标定文件异常", "当前重投影误差为: -1.000 像素"};
        // Empty content stands for a file that is never written. In that case the completion
        // message comes alone, with no error value after it.
        QTest::newRow("no file") << QByteArray() << QStringList {"相机矫正参数完成"};
    }
    void calibrationResultWithoutError()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, messages);
        WizardEnvironment env(false);
        MessageLog log;
        CameraMirrorCorrection *wizard = env.makeWizard();
        if (!content.isEmpty()) {
            // The file object goes out of scope at the end of this block, which flushes and closes
            // it before the wizard reads it.
            QFile file(VisionSettings::cameraParamsPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // Emits the wizard's own completion signal, so the reading of the result is tested without
        // running a calibration.
        emit wizard->calCorrectionFinish();
        QCOMPARE(log.texts, messages);
    }

    void steppingBackToTheFirstView()
    {
        WizardEnvironment env;
        CameraMirrorCorrection *wizard = env.makeWizard();
        wizard->show();
        QVERIFY(env.capture(BoardViews::twelveViews()[0], "correctCameraBtn"));
        auto *previous = env.child<QPushButton>("PreviousPageBtn");
        QVERIFY(previous->isEnabled());
        // Image 2's board reaches below image 1's.
        const QPointF secondOnly(35, 130);
        // After one view the guide already shows the second position. The point is chosen to lie
        // on that board alone, so it tells the two guides apart.
        QVERIFY(near(viewerColourAt(env.viewer(), secondOnly), boardOverField()));
        previous->click();
        QVERIFY(!previous->isEnabled());
        QCOMPARE(env.hint(), QStringLiteral("按预览按钮进行采集图像，当前采集进度: 0 / 12"));
        // The first view's board: pivot (25, 60), its middle 10 right and 5 up.
        const QColor seen = viewerColourAt(env.viewer(), QPointF(35, 55));
        QVERIFY2(near(seen, boardOverField()), qPrintable(seen.name()));
        // The second board must be gone, not merely joined by the first.
        QVERIFY(!near(viewerColourAt(env.viewer(), secondOnly), boardOverField()));
    }

    // What the operator sees after a detection: the frame with the verdict
    // drawn on it. A grey frame is detected and shown as well.
    void verdictDrawnOnTheFrame_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<bool>("found");
        QTest::newRow("board") << "board" << true;
        QTest::newRow("grey board") << "grey" << true;
        QTest::newRow("blank") << "blank" << false;
    }
    void verdictDrawnOnTheFrame()
    {
        QFETCH(QString, frame);
        QFETCH(bool, found);
        WizardEnvironment env;
        CameraMirrorCorrection *wizard = env.makeWizard();
        wizard->resize(1100, 760);
        wizard->show();
        cv::Mat image = BoardViews::twelveViews()[0];
        if (frame == QLatin1String("grey"))
            cv::cvtColor(image, image, cv::COLOR_BGR2GRAY);
        else if (frame == QLatin1String("blank"))
            image = cv::Mat(BoardViews::ViewSize, CV_8UC3, cv::Scalar::all(255));
        // The capture returns the detection's verdict, so the blank frame is expected to give
        // false here, not to time out.
        QCOMPARE(env.capture(image, "correctCameraBtn"), found);
        // The frame the wizard keeps has the channel count of the camera's frame: a grey one stays
        // at one channel even though it is shown on screen.
        QCOMPARE(wizard->lastFrameCopy().channels(), image.channels());
        const QImage shown = env.child<QLabel>("label_4")->grab().toImage();
        keepGrab(wizard->grab().toImage(), QStringLiteral("wizard-capture-") + frame);
        QVERIFY(!env.child<QLabel>("label_4")->pixmap().isNull());
        // The grey row ends once it is known that a picture is shown; the colour counts apply to
        // the other two.
        if (frame == QLatin1String("grey"))
            return;
        // The two counts exclude each other: a found board shows green and no red beyond the
        // limit, a missing one the reverse. The limit of 200 pixels keeps a few stray coloured
        // ones from deciding.
        QCOMPARE(countPixels(shown, isGreen) > 200, found);
        QCOMPARE(countPixels(shown, isRed) > 200, !found);
    }

    void fieldArea_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<bool>("level");
        QTest::newRow("level") << 0.0 << true;
        QTest::newRow("turned 3 degrees") << 3.0 << false;
        QTest::newRow("turned -3 degrees") << -3.0 << false;
        QTest::newRow("upside down") << 180.0 << false;
    }
    void fieldArea()
    {
        QFETCH(double, degrees);
        QFETCH(bool, level);
        WizardEnvironment env;
        MessageLog messages;
        CameraMirrorCorrection *wizard = env.makeWizard();
        wizard->setFieldMirrorSize(110);
        wizard->show();
        QStringList log;
        recordSignals(wizard, env, log);
        // The board is in front of the camera before the page is opened, so the first frames
        // already show it.
        env.putInFront(WizardFrames::flatBoard(degrees));
        env.click("VisualCorBtn");
        env.click("skipCameraBtn");
        // Drops the sendFinishVisCor(false) that opening the page sends, which leaves the signals
        // of the correction itself.
        log.clear();
        QSignalSpy frames(env.thread.get(), &VideoThread::frameReady);
        QVERIFY(frames.wait(WizardEnvironment::Timeout));

        // A level board must log that no turn was made, and the test fails if it does not. For the
        // other rows the message is not registered, and its absence is not checked.
        if (level)
            QTest::ignoreMessage(QtDebugMsg, "旋转角度无效或过小，不进行修正");
        env.click("PerspectiveTransformationBtn");
        QCOMPARE(messages.texts, QStringList {"矫正完成"});
        // Both signals are sent while page 4 is still shown, before the wizard moves on to page 5.
        QCOMPARE(log, (QStringList {"sendFinishSignal@4", "sendFinishVisCor(true)@4"}));
        QCOMPARE(env.page(), 5);
        QCOMPARE(env.hint(), QStringLiteral("操作提示：幅面矫正成功，准备好一张纸，进行振镜矫正"));
        // Opening page 4 cleared the matrix, so a value here was written by this correction.
        QVERIFY(!env.storedMatrix().isEmpty());
        QVERIFY(env.thread->correctedStream);
    }

    void fieldAreaWithoutBoard()
    {
        WizardEnvironment env;
        MessageLog messages;
        CameraMirrorCorrection *wizard = env.makeWizard();
        wizard->show();
        // One inner corner is missing, 39 of 40. A nearly complete board is refused just like an
        // absent one.
        env.putInFront(WizardFrames::flatBoard(0, WizardFrames::boardWithSquareCovered(5, 0)));
        env.click("VisualCorBtn");
        env.click("skipCameraBtn");
        // Stored after the page is open, since opening it clears the correction. Put earlier, it
        // would be gone before the failure could be shown to keep it.
        env.storeCorrection(FlipStored, QStringLiteral("0,0,100,100"));
        QSignalSpy frames(env.thread.get(), &VideoThread::frameReady);
        QVERIFY(frames.wait(WizardEnvironment::Timeout));
        QStringList log;
        recordSignals(wizard, env, log);
        env.click("PerspectiveTransformationBtn");
        QCOMPARE(messages.texts, QStringList {"未检测到角点"});
        QVERIFY(log.isEmpty());
        QCOMPARE(env.page(), 4);
        QCOMPARE(env.storedMatrix(), FlipStored);
    }

    void nineCircles_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("picked");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("manual, eight points") << "correct9CirrcesBtn" << 8 << false;
        QTest::newRow("manual, nine points") << "correct9CirrcesBtn" << 9 << true;
        // The automatic way finds the circles itself, so no points are picked beforehand.
        QTest::newRow("automatic") << "AutoCorrectionBtn" << 0 << true;
    }
    void nineCircles()
    {
        QFETCH(QString, button);
        QFETCH(int, picked);
        QFETCH(bool, succeeds);
        WizardEnvironment env;
        MessageLog messages;
        CameraMirrorCorrection *wizard = env.makeWizard();
        wizard->setFieldMirrorSize(110);
        wizard->resize(1100, 760);
        wizard->show();
        // The dots are laid out around (600, 500), the middle of the 1200 by 1000 sheet. Their
        // known centres serve below as the places to click.
        std::vector<Dot> dots = nineDots({600, 500}, 300, 40);
        cv::Mat sheet;
        cv::cvtColor(drawSheet({1200, 1000}, dots), sheet, cv::COLOR_GRAY2BGR);
        env.putInFront(sheet);
        env.click("ManualCorBtn");
        QSignalSpy frames(env.thread.get(), &VideoThread::frameReady);
        QVERIFY(frames.wait(WizardEnvironment::Timeout));
        // The spy can see a frame before the wizard holds its own copy, and the steps below work
        // on that copy.
        QTRY_VERIFY_WITH_TIMEOUT(!wizard->lastFrameCopy().empty(), WizardEnvironment::Timeout);
        env.click("grab4Dot");
        ImageViewer *viewer = env.viewer();
        QVERIFY(viewer->isVisible());
        // Each centre is converted from picture to view position, so the clicks hit the dots at
        // whatever scale the viewer uses. The count checked afterwards shows that each double
        // click set one point.
        for (int i = 0; i < picked; ++i)
            doubleClick(viewer, viewer->imageToView(QPointF(dots[size_t(i)].centre.x, dots[size_t(i)].centre.y)));
        QCOMPARE(viewer->getPoints().size(), picked);
        const QImage before = viewer->grab().toImage();
        // Opening the nine circle page clears the correction, so it is stored again here for the
        // failing row to keep.
        env.storeCorrection(FlipStored, QStringLiteral("0,0,100,100"));
        QStringList log;
        recordSignals(wizard, env, log);

        env.click(qPrintable(button));
        // Eight points are one short. The stored matrix, the page and the points already picked
        // are kept, so the operator does not have to start over.
        if (!succeeds) {
            QCOMPARE(messages.texts, QStringList {"矫正失败，注意光线影响，可重新执行"});
            QCOMPARE(env.hint(), QStringLiteral("注：矫正失败"));
            QCOMPARE(env.storedMatrix(), FlipStored);
            QCOMPARE(env.page(), 2);
            QCOMPARE(viewer->getPoints().size(), picked);
            return;
        }
        QCOMPARE(messages.texts, QStringList {"矫正完成"});
        QCOMPARE(env.hint(), QStringLiteral("注：矫正完成,注意图像是否正常，可以关闭此页面"));
        QCOMPARE(env.page(), 3);
        // Success must replace the stored matrix and clear the picked points, in both ways of
        // correcting.
        QVERIFY(env.storedMatrix() != FlipStored);
        QVERIFY(viewer->getPoints().isEmpty());
        const bool manual = button == QLatin1String("correct9CirrcesBtn");
        // The manual way reports its end after moving to page 3; the automatic way sends neither
        // of the recorded signals.
        QCOMPARE(log, manual ? QStringList {"sendFinishSignal@3"} : QStringList());
        // The manual correction shows the corrected frame, the automatic one
        // leaves the picture as it was.
        QCOMPARE(viewer->grab().toImage() == before, !manual);
    }
};

VELTRANE_TEST(TestCalibrationWizard)
#include "tst_CalibrationWizard.moc"
