/*
 * Drives a MainWindow through emitted signals, clicks, keys and direct calls, and checks what
 * comes out: relayed signals, messages, labels, images and the values the fake camera driver
 * holds. Apart from the meta-object check, a test makes its own WindowEnvironment, which starts
 * from a clean state and floods the camera before it destroys the window. Stored settings have to
 * be written before build(), and frames and driver ranges set before OpenCamera(), because the
 * window and the capture read them at those points. Relays on the window's own thread are checked
 * right after the emit. What comes from the capture thread is waited for with TestWait::until or
 * the QTRY macros.
 */
#include "MainWindow.h"
#include "NumberField.h"
#include "correctionwindow/VisualCorrection.h"
#include "roi/ROIGraphicsView.h"
#include "widgets/AdvancedWidget.h"
#include "widgets/USBCameraWidget.h"
#include "wizard/CameraMirrorCorrection.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QValidator>

#include <functional>
#include <limits>

#include "TestRegistry.h"
#include "OperatorKeys.h"
#include "WindowFixture.h"

namespace {
using Trigger = std::function<void(CameraMirrorCorrection *, MirrorParamWidget *)>;

// Lists the signals or the slots one class declares itself, in the order of its meta-object, which
// is the order of declaration. By default only the names are given; withSignature adds the
// parameter types, which tells overloads apart.
QStringList ownMethods(const QMetaObject &meta, QMetaMethod::MethodType type, bool withSignature = false)
{
    QStringList names;
    // Counting starts at methodOffset(), so what QMainWindow, QWidget and QObject declare stays
    // out of the list. Starting at 0 would mix in inherited signals such as destroyed and make the
    // comparison depend on the Qt version.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == type)
            names << QString::fromLatin1(withSignature ? method.methodSignature() : method.name());
    }
    return names;
}

// Gives the arguments of the first emission. A spy that caught nothing yields an empty list, since
// first() on an empty list is not allowed; a relay without arguments yields the same empty list,
// so the caller has to check the number of emissions as well.
QVariantList argumentsOf(const QSignalSpy &spy)
{
    return spy.isEmpty() ? QVariantList() : spy.first();
}
} // namespace

// QTest keeps column values in meta-types, so addColumn and QFETCH need Trigger declared as one.
// The macro specialises a Qt template and therefore has to stand at global scope, after the
// unnamed namespace is closed.
Q_DECLARE_METATYPE(Trigger)

class TestVisionWindow : public QObject
{
    Q_OBJECT
private slots:
    // Later components look earlier ones up in their constructors.
    void registersInConstructionOrder()
    {
        WindowEnvironment env;
        // Names may be registered before the window exists, so their number is taken first and
        // mid(before) then compares just what build() added.
        const qsizetype before = ObjectRegistry::registeredNames().size();
        env.build();
        // A name appears once per registration, not once per distinct name: ConfigSettings stands
        // in the list twice, around MirrorParamWidget. Creating the components in another order
        // changes this list even if every one of them is still registered.
        QCOMPARE(ObjectRegistry::registeredNames().mid(before),
                 (QStringList{"ConfigSettings", "MirrorParamWidget", "ConfigSettings", "NinePointsCorrection",
                              "VideoThread", "VisualCorrection", "template_matching", "MatchThread"}));
    }

    // The program connects by these names and in this order.
    void metaObjectLists()
    {
        // The static meta-object is enough here, so no window or camera is built.
        const QMetaObject &meta = MainWindow::staticMetaObject;
        // The comparison is by full list: a signal that is added, renamed or moved in the header
        // fails here until this list follows. Parameter types are not compared.
        QCOMPARE(ownMethods(meta, QMetaMethod::Signal),
                 (QStringList{"SendRNinePoints", "SendRect", "SendTestRect", "TestGrid", "SendStandardRect",
                              "sendFinishVisCor", "sendDirectionCoefficient", "sendClearParams", "sendParams",
                              "SendText", "SendR81Points", "SendCorrectImg", "SendCorrectSuccess", "SendSearchMat",
                              "SendMatchResultMat", "SendMatchResult", "SendModelPos", "SendWriteCPSignal",
                              "SendOpenMotorSignal", "SendVisionStartSignal", "SendResultImg", "SendFlipLight",
                              "SendEnableLight", "SendOpenLight", "SendFocusSignal", "windowHidden", "correctionWindowClosed",
                              "SendSaveModelSignal", "SendReadModelSignal", "SendEnabledSignal", "SendResultMat",
                              "SendOpenSuccessSignal", "SendCameraConnectedStatus", "SendMirrorXY", "SendMirrorX",
                              "SendMirrorY"}));
        // Private, protected and public slots all count, because the meta-object lists them alike.
        // The on_object_signal names matter twice over: Qt's connectSlotsByName finds such slots
        // by the object name inside them, so renaming a control or its slot silently undoes the
        // connection.
        QCOMPARE(ownMethods(meta, QMetaMethod::Slot),
                 (QStringList{"onRedCorrection", "onSendCorrectionImg", "onCalibrateSuccess", "onReceiveThreadResult",
                              "onReceiveMatchResult", "onReceiveOpenMotor", "ReceiveWriteCameraParams",
                              "ReceiveFlipLightValue", "updateCameraParams", "updateCameraExposure",
                              "updateCameraImageSize", "on_actionCamera_triggered", "on_drawRoi_clicked",
                              "on_SaveModel_clicked", "on_trainModel_clicked", "on_Execute_clicked",
                              "on_actioncalibration_triggered", "on_pushButton_clicked", "on_getImageBtn_clicked",
                              "on_ReadModelBtn_clicked", "on_AdvancedBtn_clicked", "on_checkBox_stateChanged",
                              "on_lineEdit_Num_valueCommitted", "on_lineEdit_Score_valueCommitted",
                              "on_lineEdit_defectRatio_valueCommitted", "on_lineEdit_iouThreshold_valueCommitted",
                              "on_saveSourceAndMode_clicked", "on_matchingMethodCB_currentIndexChanged",
                              "on_checkBox_AutomaticMasking_stateChanged", "on_ManualCorMaskBtn_clicked",
                              "on_EdgeMatchBtn_clicked", "on_ViewBestEdgePointsBtn_clicked",
                              "on_comboBox_matchingMethod_currentIndexChanged"}));
        // The program's by-name calls; they are methods, not slots.
        for (const char *method : {"OpenCamera()", "CloseCamera()", "setTargetUniqueId(QString)", "ReturnOneImg()",
                                   "SetFieldMirrorSize(int)", "SetMotorStep(double)", "setMirrorParams(bool,bool,bool)",
                                   "setXYScale(double,double)", "SetLightStatus(bool,bool)",
                                   "OpenMirrorCorrectionWidget()", "OpenCorrectionWidget()"})
            QVERIFY2(meta.indexOfMethod(method) >= 0, method);
    }

    // Each row pairs an emission by the wizard or the mirror panel with the window signal that has
    // to follow and its arguments. The signal is stored as text from SIGNAL(), the form
    // QSignalSpy's string constructor takes, so one test body can watch signals of different
    // types.
    void relays_data()
    {
        // A trigger gets both senders and uses the one its row is about, so the rows can share a
        // single function type.
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QVariantList>("expected");
        using W = CameraMirrorCorrection;
        using M = MirrorParamWidget;
        // The nine-point pattern is always the red light's, whatever the wizard says.
        QTest::newRow("nine points source 0") << Trigger([](W *w, M *) { emit w->sendRNinePointSignal(0, 50, 1000); })
                                              << QByteArray(SIGNAL(SendRNinePoints(int, int, int)))
                                              << QVariantList{1, 50, 1000};
        // Together with source 0 this shows that the first argument is replaced and not passed on:
        // 0 and 2 both arrive as 1, while the other two values arrive as sent.
        QTest::newRow("nine points source 2") << Trigger([](W *w, M *) { emit w->sendRNinePointSignal(2, 30, 800); })
                                              << QByteArray(SIGNAL(SendRNinePoints(int, int, int)))
                                              << QVariantList{1, 30, 800};
        // The wizard sends a double and the window's signal carries an int. The fraction is cut
        // off, so 12.9 becomes 12 and not the rounded 13.
        QTest::newRow("rect truncates up") << Trigger([](W *w, M *) { emit w->sendRectSignal(3, 12.9); })
                                           << QByteArray(SIGNAL(SendRect(int, int))) << QVariantList{3, 12};
        // Cutting goes toward zero on the negative side too: -3.7 becomes -3, where rounding down
        // or to the nearest would give -4.
        QTest::newRow("rect truncates negative") << Trigger([](W *w, M *) { emit w->sendRectSignal(1, -3.7); })
                                                 << QByteArray(SIGNAL(SendRect(int, int))) << QVariantList{1, -3};
        // Two senders end in the same SendTestRect. The wizard passes its own flag on, here true.
        QTest::newRow("wizard test rect") << Trigger([](W *w, M *) { emit w->sendTestRectAngle(60, true); })
                                          << QByteArray(SIGNAL(SendTestRect(int, bool))) << QVariantList{60, true};
        // The mirror panel's signal has no flag, so the window has to supply one: 30 arrives as
        // (30, false).
        QTest::newRow("mirror test rect") << Trigger([](W *, M *m) { emit m->sendMarkTestImg(30); })
                                          << QByteArray(SIGNAL(SendTestRect(int, bool))) << QVariantList{30, false};
        QTest::newRow("grid") << Trigger([](W *w, M *) { emit w->TestGrid(110, 2); })
                              << QByteArray(SIGNAL(TestGrid(int, int))) << QVariantList{110, 2};
        // The names on the two sides differ: the wizard's finish leads to SendWriteCPSignal, and
        // its completion, in the next row, to SendCorrectSuccess. Swapping the two connections
        // would still compile, as neither has arguments.
        QTest::newRow("finish") << Trigger([](W *w, M *) { emit w->sendFinishSignal(); })
                                << QByteArray(SIGNAL(SendWriteCPSignal())) << QVariantList{};
        QTest::newRow("complete") << Trigger([](W *w, M *) { emit w->sendComplateSignal(); })
                                  << QByteArray(SIGNAL(SendCorrectSuccess())) << QVariantList{};
        QTest::newRow("fill light") << Trigger([](W *w, M *) { emit w->sendFilpLightValue(7); })
                                    << QByteArray(SIGNAL(SendFlipLight(int))) << QVariantList{7};
        QTest::newRow("light enable") << Trigger([](W *w, M *) { emit w->sendLightEnable(true); })
                                      << QByteArray(SIGNAL(SendEnableLight(bool))) << QVariantList{true};
        QTest::newRow("light open") << Trigger([](W *w, M *) { emit w->sendLightOpen(false); })
                                    << QByteArray(SIGNAL(SendOpenLight(bool))) << QVariantList{false};
        QTest::newRow("focus") << Trigger([](W *w, M *) { emit w->sendFocus(); })
                               << QByteArray(SIGNAL(SendFocusSignal())) << QVariantList{};
        QTest::newRow("finish visual") << Trigger([](W *w, M *) { emit w->sendFinishVisCor(true); })
                                       << QByteArray(SIGNAL(sendFinishVisCor(bool))) << QVariantList{true};
        QTest::newRow("clear params") << Trigger([](W *w, M *) { emit w->sendClearParams(); })
                                      << QByteArray(SIGNAL(sendClearParams())) << QVariantList{};
        // The three mirror rows use the panel as sender. They mix true and false, so a relay that
        // sent a constant would fail in at least one of them.
        QTest::newRow("swap XY") << Trigger([](W *, M *m) { emit m->sendXY(true); })
                                 << QByteArray(SIGNAL(SendMirrorXY(bool))) << QVariantList{true};
        QTest::newRow("mirror X") << Trigger([](W *, M *m) { emit m->sendX(false); })
                                  << QByteArray(SIGNAL(SendMirrorX(bool))) << QVariantList{false};
        QTest::newRow("mirror Y") << Trigger([](W *, M *m) { emit m->sendY(true); })
                                  << QByteArray(SIGNAL(SendMirrorY(bool))) << QVariantList{true};
    }
    // Runs one row: the spy is attached before the trigger fires, and the relay is expected to
    // have happened by the time the emit returns, so nothing is waited for.
    void relays()
    {
        QFETCH(Trigger, trigger);
        QFETCH(QByteArray, signal);
        QFETCH(QVariantList, expected);
        WindowEnvironment env;
        MainWindow *window = env.build();
        QSignalSpy spy(window, signal.constData());
        trigger(window->findChild<CameraMirrorCorrection *>(), window->findChild<MirrorParamWidget *>());
        // The count comes first because argumentsOf() cannot tell a missing signal from one
        // without arguments. It also catches a connection made twice, which would give 2.
        QCOMPARE(spy.size(), 1);
        QCOMPARE(argumentsOf(spy), expected);
    }

    // A range no int can hold is not passed on (its conversion is undefined).
    void rectRelayRefusesUnrepresentableRanges()
    {
        // The three values fail in different ways: NaN compares false with every bound, so a check
        // written as two "outside" comparisons would let it through; 1e12 is finite but above the
        // int maximum of 2147483647; minus infinity lies below the minimum.
        WindowEnvironment env;
        MainWindow *window = env.build(false);
        QSignalSpy spy(window, &MainWindow::SendRect);
        auto *wizard = window->findChild<CameraMirrorCorrection *>();
        emit wizard->sendRectSignal(3, std::numeric_limits<double>::quiet_NaN());
        emit wizard->sendRectSignal(3, 1e12);
        emit wizard->sendRectSignal(3, -std::numeric_limits<double>::infinity());
        QCOMPARE(spy.size(), 0);
    }

    // The coefficient vectors pass through the window with their values, length and argument order
    // intact.
    void coefficientsRelayUnchanged()
    {
        WindowEnvironment env;
        MainWindow *window = env.build();
        QSignalSpy direction(window, &MainWindow::sendDirectionCoefficient);
        QSignalSpy params(window, &MainWindow::sendParams);
        auto *wizard = window->findChild<CameraMirrorCorrection *>();
        // The lists differ in length, 9 against 3, and hold a negative, a zero and fractions, so a
        // fixed length, a conversion to int or exchanged arguments would all show.
        const std::vector<double> x{1, 2, 3, 4, 5, 6, 7, 8, 9.5}, y{-1, 0, 0.25};
        emit wizard->sendDirectionCoefficient(x, y);
        // The lists are given the other way round here, so the two signals carry different first
        // arguments and a relay connected to the wrong signal is noticed.
        emit wizard->sendParams(y, x);
        QCOMPARE(direction.size(), 1);
        QCOMPARE(direction.first().at(0).value<std::vector<double>>(), x);
        QCOMPARE(direction.first().at(1).value<std::vector<double>>(), y);
        QCOMPARE(params.first().at(0).value<std::vector<double>>(), y);
    }

    // The program's current settings: shown, but not echoed back to it.
    void mirrorParamsAreSilent()
    {
        WindowEnvironment env;
        MainWindow *window = env.build();
        // The spies are attached before setMirrorParams(), since the echo to be ruled out would
        // come while the check boxes are being set. Operator changes do go out through these
        // signals, as the relay rows show.
        QSignalSpy xy(window, &MainWindow::SendMirrorXY), x(window, &MainWindow::SendMirrorX),
            y(window, &MainWindow::SendMirrorY);
        window->setMirrorParams(true, false, true);
        auto *panel = window->findChild<MirrorParamWidget *>();
        // The values true, false, true differ between neighbours, so exchanging X with either of
        // the other two settings would be seen in a check box.
        QVERIFY(panel->findChild<QCheckBox *>(QStringLiteral("checkBox_XY"))->isChecked());
        QVERIFY(!panel->findChild<QCheckBox *>(QStringLiteral("checkBox_X"))->isChecked());
        QVERIFY(panel->findChild<QCheckBox *>(QStringLiteral("checkBox_Y"))->isChecked());
        QCOMPARE(xy.size() + x.size() + y.size(), 0);
    }

    // The program builds the window more than once; the registry must hand
    // out the living components, and the first window must leave nothing
    // behind (the sanitizer build checks the leaks).
    void secondWindowFindsItsOwnComponents()
    {
        WindowEnvironment env;
        env.build();
        // Flooding comes before the reset, as in the environment's own destructor: a read that
        // waits for a permit cannot return while the window side, which hands out the permits, is
        // being taken down.
        env.pacing->flood();
        env.window.reset();
        // These names have to be gone once the window is destroyed. An entry left behind would
        // hand a dangling pointer to whatever looks it up next.
        QVERIFY(!ObjectRegistry::findObject(QStringLiteral("VideoThread")));
        QVERIFY(!ObjectRegistry::findObject(QStringLiteral("NinePointsCorrection")));
        QVERIFY(!ObjectRegistry::findObject(QStringLiteral("template_matching")));
        QVERIFY(!ObjectRegistry::findObject(QStringLiteral("ConfigSettings")));

        // flood() is for good: nothing sets flooding back to false. The second window gets a fresh
        // pacing object so that it would start paced again.
        env.pacing = std::make_shared<FilePacing>();
        MainWindow *second = env.build(false);
        // Finding a component is not enough; it has to be the second window's own. That is checked
        // by identity for the thread and by the parent for the two widgets.
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("VideoThread")), env.thread());
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("MirrorParamWidget"))->parent(), second);
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("VisualCorrection"))->parent(),
                 second->findChild<CameraMirrorCorrection *>());
        QVERIFY(ObjectRegistry::findObject(QStringLiteral("NinePointsCorrection")));
        QVERIFY(ObjectRegistry::findObject(QStringLiteral("template_matching")));
        QVERIFY(ObjectRegistry::findObject(QStringLiteral("ConfigSettings")));
        // The correction window reaches the second window's components.
        second->SetFieldMirrorSize(150);
        // The field size is set before the correction window is opened, and the line edit then has
        // to read 150. This value travels between components of the second window, so a pointer
        // kept from the first one would show here.
        second->OpenMirrorCorrectionWidget();
        auto *correction = ObjectRegistry::find<VisualCorrection>(QStringLiteral("VisualCorrection"));
        QVERIFY(correction->isVisible());
        QCOMPARE(correction->findChild<QLineEdit *>(QStringLiteral("lineEdit_FieldOfView"))->text(), QString("150"));
        correction->close();
    }

    // Rows pair an OpenCV pixel type with the QImage format the window has to send. The last type
    // has no counterpart and has to arrive as an invalid format.
    void threadResultImages_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("format");
        QTest::newRow("8-bit four channels") << CV_8UC4 << int(QImage::Format_ARGB32);
        QTest::newRow("8-bit three channels") << CV_8UC3 << int(QImage::Format_RGB888);
        QTest::newRow("8-bit gray") << CV_8UC1 << int(QImage::Format_Grayscale8);
        QTest::newRow("16-bit one channel") << CV_16UC1 << int(QImage::Format_Invalid);
    }
    // Passes a picture of each type to the slot directly, without the capture thread, and looks at
    // the QImage that SendResultImg carries.
    void threadResultImages()
    {
        QFETCH(int, type);
        QFETCH(int, format);
        WindowEnvironment env;
        MainWindow *window = env.build();
        QSignalSpy results(window, &MainWindow::SendResultImg);
        // 5 rows by 7 columns, deliberately not square: a cv::Mat is made as (rows, columns) and a
        // QSize as (width, height), so exchanged sides would give 5 x 7 instead of 7 x 5. The
        // scalar is blue in OpenCV's BGR order, with a full fourth channel; types with fewer
        // channels take just its first values.
        cv::Mat picture(5, 7, type, cv::Scalar(255, 0, 0, 255));
        window->onReceiveThreadResult(picture);
        // An unsupported type still produces one signal, carrying a null image, so the receiver
        // gets an answer for each result.
        QCOMPARE(results.size(), 1);
        const QImage image = results.first().at(0).value<QImage>();
        QCOMPARE(int(image.format()), format);
        if (format == QImage::Format_Invalid) {
            QVERIFY(image.isNull());
            return;
        }
        QCOMPARE(image.size(), QSize(7, 5));
        // The image needs pixels of its own. A QImage that only wraps the Mat's buffer would
        // dangle once the Mat is released, for example in a queued receiver.
        QVERIFY(image.constBits() != picture.data);
        // Format_RGB888 has red first and OpenCV has blue first, so the channels have to be
        // exchanged on the way. Without that, the blue picture would arrive red.
        if (type == CV_8UC3)
            QCOMPARE(image.pixelColor(3, 2), QColor(Qt::blue));
    }

    // The camera goes while nobody looks: the program still hears it and
    // the window forgets the last frame.
    void cameraLossWhileHidden()
    {
        WindowEnvironment env;
        // With loop set to false the two frames are played once through OpenCvCapture without
        // permits; the empty reads after them are what ends the connection.
        env.feed({halvesFrame(), halvesFrame()}, false);
        MainWindow *window = env.build();
        QSignalSpy status(window, &MainWindow::SendCameraConnectedStatus);
        QSignalSpy frames(window->findChild<VideoThread *>(), &VideoThread::frameSingle);
        QVERIFY(!window->isVisible());
        window->OpenCamera();
        // The wait looks at the last status, not the first: opening reports true, and the loss has
        // to follow as false. The first entry is checked afterwards to prove that the camera had
        // been connected at all.
        QVERIFY(TestWait::until([&] { return !status.isEmpty() && !status.last().at(0).toBool(); },
                                WindowEnvironment::Timeout));
        QCOMPARE(status.first().at(0).toBool(), true);
        QVERIFY(frames.size() >= 2);
        QVERIFY(window->currentImage().empty());
    }

    // ReturnOneImg() is called with no frame and then with one, to show which signals go out in
    // either case and that the stored view correction is applied to the image handed back.
    void oneImageBeforeAndAfterAFrame()
    {
        WindowEnvironment env;
        // A stored view correction that mirrors the picture left to right.
        {
            // The inner scope ends the writer before the window is built, and sync() puts the
            // matrix into the file by then. Written later, it could miss the moment at which the
            // window reads its settings.
            ConfigSettings settings(VisionSettings::visionSettingsPath());
            QDir().mkpath(VisionSettings::markConfigFolder());
            settings.setValue(VisionSettings::correctionGroup, QStringLiteral("rotationMatrix"), flipMatrix(160));
            settings.sync();
        }
        MainWindow *window = env.build();
        QSignalSpy enabled(window, &MainWindow::SendEnabledSignal);
        QSignalSpy hidden(window, &MainWindow::windowHidden);
        // Without a frame the caller gets a null image and the enable signal still goes out, but
        // the window is not reported as hidden.
        QVERIFY(window->ReturnOneImg().isNull());
        QCOMPARE(enabled.size(), 1);
        QCOMPARE(hidden.size(), 0);

        // The frame is put in directly, so the test needs no running camera. It is 160 wide, the
        // width the flip matrix was made for.
        window->setCurrentImage(halvesFrame());
        const QImage image = window->ReturnOneImg();
        QCOMPARE(image.size(), QSize(160, 120));
        // Red was on the left of the raw frame.
        QVERIFY(isBlue(image.pixel(20, 60)));
        // Columns 20 and 140 lie well inside the two halves, far from the border at 80, so
        // interpolation or a shift by one pixel does not decide the outcome.
        QVERIFY(isRed(image.pixel(140, 60)));
        QCOMPARE(enabled.size(), 2);
        QCOMPARE(hidden.size(), 1);

        // The full image takes the same correction, and this call emits the enable signal once
        // more, which makes three in all.
        const QImage full = window->ReturnOneFullImg();
        QVERIFY(isBlue(full.pixel(20, 60)));
        QCOMPARE(enabled.size(), 3);
    }

    // With no camera listed and no wanted id stored, OpenCamera() has to tell the operator that no
    // camera was recognised and must leave the capture thread unstarted.
    void openCameraWithoutCamera()
    {
        WindowEnvironment env;
        MainWindow *window = env.build(false);
        // The log is created after build(), so it holds just what OpenCamera() reports.
        MessageLog messages;
        window->OpenCamera();
        QCOMPARE(messages.texts, QStringList{QStringLiteral("未识别到相机设备")});
        QVERIFY(!env.thread()->isRunning());
    }

    // The destructor waits for the capture loop, which releases the camera.
    void destroyWhileStreaming()
    {
        WindowEnvironment env;
        // A single frame is enough, since the looping camera reopens the sequence after its end
        // and the stream goes on until the window is destroyed.
        env.feed({halvesFrame()});
        MainWindow *window = env.build();
        window->OpenCamera();
        QVERIFY(env.waitForFrame());
        QVERIFY(env.thread()->isRunning());
        std::shared_ptr<FilePacing> pacing = env.pacing;
        const int readsBefore = pacing->reads;
        // Frames keep flowing while the window goes.
        pacing->flood();
        env.window.reset();
        // This is checked without waiting, because the loop has to be finished when reset()
        // returns. The flag is set by the camera's own release() and not by the rewind inside
        // read(), so it does not come from the sequence starting over.
        QVERIFY(pacing->released);
        QVERIFY(pacing->reads >= readsBefore);
    }

    // The device page's exposure step reaches the camera through the
    // window (as the program invokes it); a step beyond the driver's range
    // (1 … 2047 here) is not set, and the window names it.
    void deviceExposureWithinTheDriversRange_data()
    {
        QTest::addColumn<int>("step"); // log2 of seconds
        QTest::addColumn<double>("held");
        QTest::addColumn<QString>("refusal");
        // The step is a power of two in seconds and the driver counts in units of 100 µs: 2^-4 s
        // is 0.0625 s, or 625 units, inside the range. Step -1 is 0.5 s, or 5000 units, above
        // 2047, so the 1250 from opening has to stay.
        QTest::newRow("within") << -4 << 625.0 << QString();
        QTest::newRow("beyond") << -1 << 1250.0
                                << QStringLiteral("曝光：-1 对应 5000 ×100 µs，超出相机的范围 1 … 2047 ×100 µs，相机的曝光未改变");
    }
    void deviceExposureWithinTheDriversRange()
    {
        QFETCH(int, step);
        QFETCH(double, held);
        QFETCH(QString, refusal);
        WindowEnvironment env;
        env.driver->setControl(cv::CAP_PROP_EXPOSURE, FakeCameraDriver::control(1, 2047, 1, 156));
        env.feed({halvesFrame(cv::Size(320, 240))});
        MainWindow *window = env.build();
        window->OpenCamera();
        QVERIFY(env.waitForFrame());
        // Opening has already set 2^-3 s, which is 1250 units, in place of the driver's 156. The
        // refused row relies on this: its held value shows that the later request changed nothing.
        QCOMPARE(env.driver->get(cv::CAP_PROP_EXPOSURE), 1250.0);
        MessageLog messages;
        QSignalSpy answers(env.thread(), &VideoThread::controlSet);
        // The slot is called by name through the meta-object, so a renamed slot or a changed
        // parameter type makes invokeMethod return false here instead of failing at compile time.
        QVERIFY(QMetaObject::invokeMethod(window, "updateCameraExposure", Q_ARG(int, step)));
        // The exposure is handled by the running camera thread, so the driver's value means
        // nothing until controlSet has answered, for a refusal as well as for a success.
        QVERIFY(TestWait::until([&] { return !answers.isEmpty(); }, WindowEnvironment::Timeout));
        QTRY_COMPARE(messages.texts, refusal.isEmpty() ? QStringList() : QStringList {refusal});
        QCOMPARE(env.driver->get(cv::CAP_PROP_EXPOSURE), held);
        QCOMPARE(env.driver->outside.load(), 0);
    }

    // The stored exposure is named on screen when the camera opens with it
    // and the camera would not take it: none of the camera's steps, or a
    // step beyond the driver's range (1 … 2047 here). Nothing is set, the
    // driver keeps its 156 units and the file its value. Before, the first
    // two reached the driver as 10000 units and 2^0 s without a word, and
    // the last went unseen: its refusal was only shown for a step the
    // device page had just asked for.
    void storedExposureIsNamedWhenTheCameraOpens_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("held");
        QTest::addColumn<QString>("refusal");
        // The sentence around a stored value that is no valid step; %1 takes the reason. The row
        // for the driver's range does not use it, since there the step itself is valid and the
        // refusal is the same text as for a step from the device page.
        const QString stored = QStringLiteral("设置中保存的相机曝光无效。%1。相机的曝光未改变，请在设备设置中重新选择曝光。");
        QTest::newRow("a step") << "-3" << 1250.0 << QString();
        // The longest step is -1, half a second. Step 0 would be a full second, or 10000 units,
        // and is refused against the list of steps before the driver's range comes into it.
        QTest::newRow("above the longest step")
            << "0" << 156.0 << stored.arg(QStringLiteral("曝光：“0”不在允许范围 -13 … -1 内"));
        QTest::newRow("not a number")
            << "abc" << 156.0 << stored.arg(QStringLiteral("曝光：“abc”不是数字（允许范围 -13 … -1）"));
        QTest::newRow("a step beyond the driver's range")
            << "-1" << 156.0
            << QStringLiteral("曝光：-1 对应 5000 ×100 µs，超出相机的范围 1 … 2047 ×100 µs，相机的曝光未改变");
    }
    void storedExposureIsNamedWhenTheCameraOpens()
    {
        QFETCH(QString, stored);
        QFETCH(double, held);
        QFETCH(QString, refusal);
        WindowEnvironment env;
        env.driver->setControl(cv::CAP_PROP_EXPOSURE, FakeCameraDriver::control(1, 2047, 1, 156));
        // The value is stored as text, so "abc" can get into the file just as a hand-edited
        // setting could. It has to be there before the window is built and the camera opened.
        CameraEnvironment::storeSystem(QStringLiteral("CameraExposure"), stored);
        env.feed({halvesFrame(cv::Size(320, 240))});
        MainWindow *window = env.build();
        // Unlike in the device page's test, the log starts before OpenCamera(), because the
        // message is expected during opening.
        MessageLog messages;
        window->OpenCamera();
        QVERIFY(env.waitForFrame());
        QTRY_COMPARE(messages.texts, refusal.isEmpty() ? QStringList() : QStringList {refusal});
        QCOMPARE(env.driver->get(cv::CAP_PROP_EXPOSURE), held);
        QCOMPARE(env.driver->outside.load(), 0);
        // A refused value is reported but not replaced by a default: the file keeps even "abc",
        // and the operator has to choose anew.
        QCOMPARE(CameraEnvironment::storedSystem(QStringLiteral("CameraExposure")).toString(), stored);
    }

    // Opens the camera panel from the menu action, starts the stream with its button and checks
    // the pixels on screen, then sets the exposure through the panel's field.
    void cameraPanelShowsTheStream()
    {
        WindowEnvironment env;
        env.feed({halvesFrame(cv::Size(320, 240))});
        MainWindow *window = env.build();
        env.child<QAction>("actionCamera")->trigger();
        // The panel is a window of its own, so it is looked up among the application's top-level
        // widgets.
        auto *panel = topLevel<USBCameraWidget>();
        QVERIFY(panel);
        QVERIFY(panel->isVisible());
        panel->findChild<QPushButton *>(QStringLiteral("StartGrabBtn"))->click();
        QVERIFY(TestWait::until([&] { return !panel->lastImage().isNull(); }, WindowEnvironment::Timeout));
        // Let a few more frames through while the panel is on screen.
        QVERIFY(env.waitForFrame());
        const QImage grab = panel->grab().toImage();
        keepGrab(grab, QStringLiteral("camera-panel"));
        // Every fourth pixel in both directions is sampled, so one hit stands for 16 pixels and
        // more than 50 hits mean roughly 800 pixels of a colour. Requiring both colours shows that
        // the frame itself is painted and not a plain background.
        int red = 0, blue = 0;
        for (int y = 0; y < grab.height(); y += 4)
            for (int x = 0; x < grab.width(); x += 4) {
                red += isRed(grab.pixel(x, y));
                blue += isBlue(grab.pixel(x, y));
            }
        QVERIFY2(red > 50 && blue > 50, qPrintable(QStringLiteral("red %1 blue %2").arg(red).arg(blue)));
        QVERIFY(window->findChild<VideoThread *>()->isRunning());

        // The exposure typed on the panel is set on the camera in the
        // driver's units; one beyond the driver's range is refused and
        // nothing is set.
        MessageLog messages;
        auto *exposure = panel->findChild<NumberField *>(QStringLiteral("lineEditExposure"));
        // The field is not usable at once after the start, so the test waits for it to be enabled
        // before it reads or types anything.
        QTRY_VERIFY(exposure->isEnabled());
        QCOMPARE(exposure->text(), QStringLiteral("1250"));
        // 2500 units are a quarter of a second, which is no power of two: the panel works in the
        // driver's units and is not bound to the steps of the device page.
        retypeAsOperator(exposure, QStringLiteral("2500"));
        QTest::keyClick(exposure, Qt::Key_Return);
        QTRY_COMPARE(env.driver->get(cv::CAP_PROP_EXPOSURE), 2500.0);
        retypeAsOperator(exposure, QStringLiteral("20000"));
        QTest::keyClick(exposure, Qt::Key_Return);
        // The refusal is there as soon as Return has been handled, without a wait, while the
        // accepted value above had to be waited for. The field then goes back to 2500, the last
        // value that was set, and does not keep the refused text.
        QCOMPARE(messages.texts, QStringList {QStringLiteral("曝光：“20000”不在允许范围 1 … 10000 ×100 µs 内")});
        QCOMPARE(exposure->text(), QStringLiteral("2500"));
        QCOMPARE(env.driver->get(cv::CAP_PROP_EXPOSURE), 2500.0);
        QCOMPARE(env.driver->outside.load(), 0);
        panel->close();
    }

    // A gray value of -1 stands for a position outside the picture: both coordinates then read -1
    // and the gray value a dash, whatever position came with it. A gray value of 0 is a real black
    // pixel and is shown as 0.
    void statusBar_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<int>("gray");
        QTest::addColumn<QString>("coordinate");
        QTest::addColumn<QString>("grayText");
        QTest::newRow("left the picture") << QPointF(33.3, 4) << -1 << "坐标：-1,-1" << "灰度值：-";
        QTest::newRow("truncated") << QPointF(12.9, 7.2) << 200 << "坐标：12,7" << "灰度值：200";
        QTest::newRow("origin black") << QPointF(0, 0) << 0 << "坐标：0,0" << "灰度值：0";
    }
    // Emits the view's mouse signal by hand and reads the two labels, so no real mouse movement or
    // picture is needed.
    void statusBar()
    {
        QFETCH(QPointF, position);
        QFETCH(int, gray);
        QFETCH(QString, coordinate);
        QFETCH(QString, grayText);
        WindowEnvironment env;
        env.build(false);
        // From some other position first, so a reset shows.
        emit env.child<ROIGraphicsView>("graphicsView")->mouseMoved(QPointF(50, 60), 9);
        emit env.child<ROIGraphicsView>("graphicsView")->mouseMoved(position, gray);
        QCOMPARE(env.child<QLabel>("coordinateLabel")->text(), coordinate);
        QCOMPARE(env.child<QLabel>("grayLabel")->text(), grayText);
    }

    // The parameter fields filter no key: what is typed stays on screen
    // until it is committed, and is read then (tst_TeachingWindow's
    // parameterFieldsReachTheFile).
    void parameterFieldsTakeEveryKey_data()
    {
        // Each row names one field by its object name, which is also how it is looked up in the
        // window.
        QTest::addColumn<QByteArray>("edit");
        QTest::newRow("count") << QByteArray("lineEdit_Num");
        QTest::newRow("score") << QByteArray("lineEdit_Score");
        QTest::newRow("overlap") << QByteArray("lineEdit_iouThreshold");
        QTest::newRow("defect") << QByteArray("lineEdit_defectRatio");
    }
    void parameterFieldsTakeEveryKey()
    {
        QFETCH(QByteArray, edit);
        WindowEnvironment env;
        env.build(false);
        auto *line = env.child<NumberField>(edit.constData());
        QVERIFY(!line->validator());
        line->selectAll();
        // The text mixes a leading zero, a comma, a percent sign and a letter, so a filter for
        // digits, for a decimal point or for a range would swallow at least one key. The earlier
        // content is selected first and is replaced by the typing.
        QTest::keyClicks(line, QStringLiteral("012,5%x"));
        QCOMPARE(line->text(), QStringLiteral("012,5%x"));
        // No Return is pressed and the focus stays, so the text is still uncommitted and the field
        // has to say so.
        QVERIFY(line->isPending());
    }

    // Checks the title and the preset values of a new window, then shows it and sends a language
    // change, which must bring back neither the hidden controls nor the preset texts.
    void formStartsAsDesigned()
    {
        WindowEnvironment env;
        MainWindow *window = env.build(false);
        QCOMPARE(window->windowTitle(), QStringLiteral("视觉定位"));
        // Percent, as the tool tips give the ranges.
        QCOMPARE(env.child<QLineEdit>("lineEdit_iouThreshold")->text(), QStringLiteral("20"));
        QCOMPARE(env.child<QLineEdit>("lineEdit_defectRatio")->text(), QStringLiteral("5"));
        QCOMPARE(env.child<QLineEdit>("lineEdit_Score")->text(), QStringLiteral("85"));
        QCOMPARE(env.child<QLineEdit>("lineEdit_Num")->text(), QStringLiteral("20"));
        QCOMPARE(env.child<QComboBox>("comboROIType")->itemData(2).toInt(), 2);
        // The window is shown before visibility is checked. isVisible() is false for every child
        // of a hidden window, so the loop below would otherwise pass for any control.
        window->show();
        const char *hiddenControls[] = {"label_7", "comboROIType", "clearRoiBtn", "groupBox_2",
                                        "saveSourceAndMode", "EdgeMatchBtn", "ViewBestEdgePointsBtn"};
        // The count is changed from its preset 20 to 7, so a retranslation that sets the field's
        // text again would be noticed.
        env.child<QLineEdit>("lineEdit_Num")->setText(QStringLiteral("7"));
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers the event before it returns, so the checks that follow see the window
        // after retranslation.
        QApplication::sendEvent(window, &change);
        for (const char *name : hiddenControls)
            QVERIFY2(!env.child(name)->isVisible(), name);
        // The counterpart to the loop: a control that is not on the list is visible, which shows
        // that the hidden ones are hidden by themselves and not through the window.
        QVERIFY(env.child("AdvancedBtn")->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("视觉定位"));
        // Retranslation rewrites texts, not what the operator typed.
        QCOMPARE(env.child<QLineEdit>("lineEdit_Num")->text(), QStringLiteral("7"));
        keepGrab(window->grab().toImage(), QStringLiteral("vision-window"));
    }

    // One show and one hide have to give exactly one windowHidden signal, so the program does not
    // react twice to the same closing.
    void hidingTellsTheProgram()
    {
        WindowEnvironment env;
        MainWindow *window = env.build(false);
        QSignalSpy hidden(window, &MainWindow::windowHidden);
        window->show();
        window->hide();
        QCOMPARE(hidden.size(), 1);
    }

    // A cancelled dialog keeps the parameters; both answers put the camera
    // frame back into the editor and invalidate the trained template.
    void preprocessingAnswer_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("gray");
        // The dialog answers with channel 4 and threshold 99 in both rows. Cancelled, the window
        // keeps 0, 128 and gray on; confirmed, it takes both numbers and switches gray off.
        QTest::newRow("cancelled") << false << 0 << 128 << true;
        QTest::newRow("confirmed") << true << 4 << 99 << false;
    }
    void preprocessingAnswer()
    {
        QFETCH(bool, confirmed);
        QFETCH(int, channel);
        QFETCH(int, threshold);
        QFETCH(bool, gray);
        WindowEnvironment env;
        env.feed({halvesFrame()});
        MainWindow *window = env.build();
        window->OpenCamera();
        QVERIFY(env.waitForFrame());
        // The button puts the current camera frame into the editor, which is why a frame has to
        // have arrived first.
        env.child<QPushButton>("getImageBtn")->click();
        auto *editor = env.child<ROIGraphicsView>("graphicsView");
        QVERIFY(!editor->currentImage().empty());
        editor->setRoi(RoiInfo{0, QRectF(10, 10, 40, 30)});
        // Both members are set by hand to stand for a trained and loaded template; without this
        // the checks for their reset would pass with nothing having happened.
        window->templateTrained = true;
        window->loadedModelPath = QStringLiteral("/tmp/model.zpr");

        env.child<QPushButton>("AdvancedBtn")->click();
        auto *dialog = window->findChild<AdvancedWidget *>();
        QVERIFY(dialog);
        emit dialog->ReturnShowMat(cv::Mat(120, 160, CV_8UC1, cv::Scalar(77)));
        // The dialog's preview has one channel, yet the editor's picture is read as three: the
        // gray 77 has to be converted on the way. This also proves that the preview replaced the
        // frame, so that putting the frame back means something.
        QCOMPARE(int(editor->currentImage().at<cv::Vec3b>(5, 5)[0]), 77);
        emit dialog->ReturnResult(confirmed, 4, 99);

        QCOMPARE(window->Channel, channel);
        QCOMPARE(window->ThresholdValue, threshold);
        QCOMPARE(window->GraySymbol, gray);
        // The check box has to follow GraySymbol, or the screen would show another setting than
        // the one in use.
        QCOMPARE(env.child<QCheckBox>("checkBox")->isChecked(), gray);
        QVERIFY(samePixels(editor->currentImage(), halvesFrame()));
        QVERIFY(!window->templateTrained);
        QVERIFY(window->loadedModelPath.isEmpty());
        dialog->close();
    }

    // With no picture in the editor, the button leads to a prompt and no preprocessing dialog is
    // created.
    void preprocessingWithoutSourceImage()
    {
        WindowEnvironment env;
        MainWindow *window = env.build(false);
        QStringList titles;
        // The prompt is answered by this handler, which accepts it and notes its title, so the
        // test does not wait for an operator. The handler has to be in place before the click.
        VisionPrompt::Answers answers([&](QDialog *dialog) {
            titles << dialog->windowTitle();
            return int(QDialog::Accepted);
        });
        env.child<QPushButton>("AdvancedBtn")->click();
        QCOMPARE(titles, QStringList{QStringLiteral("提示")});
        QVERIFY(!window->findChild<AdvancedWidget *>());
    }

    // With no mask made yet, editing it by hand is refused with a message that asks for the
    // automatic mask first.
    void manualMaskNeedsAMask()
    {
        WindowEnvironment env;
        env.build(false);
        MessageLog messages;
        env.child<QPushButton>("ManualCorMaskBtn")->click();
        QCOMPARE(messages.texts, QStringList{QStringLiteral("请先点击自动生成掩码")});
    }

    // The automatic mask follows the template region while masking is on.
    void automaticMaskFollowsTheRegion()
    {
        WindowEnvironment env;
        MainWindow *window = env.build(false);
        auto *editor = env.child<ROIGraphicsView>("graphicsView");
        cv::Mat picture(120, 160, CV_8UC3, cv::Scalar(0, 0, 0));
        // The red square covers 30 to 59 in both directions of the picture. In the region that
        // starts at 20 it therefore lies at 10 to 39, so mask point (25, 25) is inside it and (2,
        // 2) is on the black ground.
        picture(cv::Rect(30, 30, 30, 30)).setTo(cv::Scalar(0, 0, 255));
        editor->setImage(picture);
        editor->setRoi(RoiInfo{0, QRectF(20, 20, 50, 50)});
        env.child<QCheckBox>("checkBox_AutomaticMasking")->setChecked(true);
        // The mask has the size of the region, not of the picture, and its coordinates count from
        // the region's corner.
        QCOMPARE(window->templateMask.size(), cv::Size(50, 50));
        QCOMPARE(int(window->templateMask.at<uchar>(25, 25)), 255);
        QCOMPARE(int(window->templateMask.at<uchar>(2, 2)), 0);

        // A new region after the operator's edit renews the mask.
        window->templateTrained = true;
        // The new region is wider than high, 40 x 30, so a mask left from the old square one or
        // one with exchanged sides fails the size check. templateChanged is emitted by hand in
        // place of the operator's edit.
        editor->setRoi(RoiInfo{0, QRectF(25, 25, 40, 30)});
        emit editor->templateChanged();
        QCOMPARE(window->templateMask.size(), cv::Size(40, 30));
        // A template trained with the old region and mask no longer fits the new one, so the flag
        // has to fall together with the renewal.
        QVERIFY(!window->templateTrained);
    }
};

// The moc file is included at the end because the Q_OBJECT class stands in this source file and
// not in a header: the generated code needs the complete class before it.
VELTRANE_TEST(TestVisionWindow)
#include "tst_VisionWindow.moc"
