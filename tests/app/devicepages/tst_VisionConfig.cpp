/*
 * Tests the camera page, VisionConfig, against a fake tree of video devices and a probe that
 * stands in for the camera window and records the calls it gets. The tests follow the page from
 * opening, through operator actions and cameras coming and going, to its destruction, and compare
 * the whole call list in order. Stored choices are written to the "System" settings group before
 * the page is built, since it reads them while opening. The same group is read back afterwards to
 * see what the page saved. Fixture, probe and settings are shared, so init() resets them before
 * each run.
 */
#include "DevicePagesFixture.h"

#include "AppTranslation.h"
#include "Device/ConfigSettings.h"
#include "Device/DeviceState.h"
#include "DeviceInfo/VisionConfig.h"
#include "FakeVideoTree.h"
#include "GeneralWidget/ImagePreviewWindow.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include "TestWait.h"

#include <memory>

#include "TestRegistry.h"

using CameraInputs = QList<std::pair<QString, QString>>;

namespace {

// The two ids differ just in the USB port (0:1 and 0:2), like two cameras of one model plugged in
// side by side.
const QString camA = QStringLiteral("pci-0000:00:14.0-usb-0:1:1.0-video-index0");
const QString camB = QStringLiteral("pci-0000:00:14.0-usb-0:2:1.0-video-index0");

} // namespace

class TestVisionConfig : public QObject
{
    Q_OBJECT
private slots:
    // Several tests compare the probe's calls without clearing them first, so the reset must leave
    // that list empty.
    void init() { pages().reset(); }

    void noCamera()
    {
        FakeVideoTree tree;
        // A node exists but is no usable camera, so the page has to look beyond the mere presence
        // of a device. The combo box then shows one placeholder entry and is disabled.
        tree.addNode(1, QStringLiteral("metadata"), {}, QStringLiteral("meta"), false);
        {
            // The inner block destroys the page before the calls are compared, which brings its
            // closing behaviour into the check.
            VisionConfig page(nullptr, tree.source());
            QCOMPARE(itemTexts(page.cameraCombo()), QStringList{QStringLiteral("无可用相机设备")});
            QVERIFY(!page.cameraCombo()->isEnabled());
        }
        // Told to close at the empty list, not again when a page that opened
        // nothing goes.
        QCOMPARE(camera().calls, (QStringList{"CloseCamera", "updateCameraImageSize 5000 5000"}));
    }

    void identicalCamerasAreToldApart()
    {
        FakeVideoTree tree;
        tree.addNode(0, QStringLiteral("HD USB Camera"), {}, camA);
        const QString second = tree.addNode(2, QStringLiteral("HD USB Camera"), {}, camB);
        // The second camera is stored as chosen, so landing on index 1 proves that the setting was
        // used and not the default first entry.
        storeSystem("CameraUniqueID", second);
        VisionConfig page(nullptr, tree.source());
        const QStringList texts = itemTexts(page.cameraCombo());
        QCOMPARE(texts.size(), 2);
        QVERIFY(texts.at(0) != texts.at(1));
        // The shared name is kept and something in brackets is added to separate the two.
        QVERIFY(texts.at(0).startsWith(QStringLiteral("HD USB Camera (")));
        QCOMPARE(page.cameraCombo()->currentIndex(), 1);
        // Qt::UserRole holds the number of the video node, 2 here, which differs from the list
        // index 1. The unique id sits in the next role, as hotPlug() reads it.
        QCOMPARE(page.cameraCombo()->currentData(Qt::UserRole).toInt(), 2);
        // Choosing at opening opens nothing.
        QCOMPARE(camera().calls, QStringList{"updateCameraImageSize 5000 5000"});
    }

    void operatorSwitchesCamera()
    {
        TwoCameras cameras;
        const QString second = cameras.second;
        VisionConfig page(nullptr, cameras.tree.source());
        // Drops the image size call made at opening, so the list covers just the switch.
        camera().calls.clear();
        page.cameraCombo()->setCurrentIndex(1);
        // The new target is set and stored at once, but the camera is not open yet at this point.
        // The opening follows from the event loop, so the final check waits for it with
        // QTRY_COMPARE. The order matters, because the window must know its target before it
        // opens.
        QCOMPARE(camera().calls, QStringList{"setTargetUniqueId " + second});
        QCOMPARE(storedSystem("CameraUniqueID").toString(), second);
        QTRY_COMPARE(camera().calls, (QStringList{"setTargetUniqueId " + second, "OpenCamera"}));
    }

    // The poll sees cameras come and go; only losing the chosen one moves
    // the camera window.
    void hotPlug_data()
    {
        QTest::addColumn<bool>("unplugChosen");
        QTest::addColumn<int>("items");
        QTest::addColumn<QStringList>("calls");
        // Losing the chosen camera closes it and opens the one that remains. A camera added beside
        // it changes the list and nothing else.
        QTest::newRow("chosen unplugged") << true << 1 << QStringList{"CloseCamera", "OpenCamera"};
        QTest::newRow("another plugged in") << false << 3 << QStringList{};
    }
    void hotPlug()
    {
        QFETCH(bool, unplugChosen);
        QFETCH(int, items);
        QFETCH(QStringList, calls);
        TwoCameras cameras;
        FakeVideoTree &tree = cameras.tree;
        const QString first = cameras.first;
        const QString second = cameras.second;
        VisionConfig page(nullptr, tree.source());
        camera().calls.clear();
        if (unplugChosen)
            tree.removeNode(0);
        else
            tree.addNode(4, QStringLiteral("Cam"), {}, QStringLiteral("pci-0000:00:14.0-usb-0:3:1.0-video-index0"));
        // The page finds changes by polling, so the test waits up to five seconds for the list to
        // change before it looks at the calls.
        QTRY_COMPARE_WITH_TIMEOUT(page.cameraCombo()->count(), items, 5000);
        QTRY_COMPARE(camera().calls, calls);
        // After the loss the selection moves to the remaining camera, and the setting follows so
        // that the next opening finds it. In the other row both stay as they were.
        QCOMPARE(page.cameraCombo()->currentData(Qt::UserRole + 1).toString(), unplugChosen ? second : first);
        QCOMPARE(storedSystem("CameraUniqueID").toString(), unplugChosen ? second : first);
    }

    // The typed exposure is read when Return is pressed: inside the
    // camera's steps it is applied and stored once; outside, or no whole
    // number, a box names the field and its range and the exposure in force
    // stays, in the field, the slider, the camera and the file.
    void exposureTyped_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("typed");
        // 0 can mark a refusal because the valid range is -13 to -1 and never includes it.
        QTest::addColumn<int>("applied"); // 0: refused
        QTest::newRow("inside") << 0 << "-7" << -7;
        QTest::newRow("low end") << 0 << "-13" << -13;
        QTest::newRow("high end") << 0 << "-1" << -1;
        QTest::newRow("french") << 4 << "-9" << -9;
        QTest::newRow("above the range") << 0 << "5" << 0;
        QTest::newRow("below the range") << 0 << "-20" << 0;
        // Typed with the French decimal comma, so it reads as a proper number there and is refused
        // for not being whole.
        QTest::newRow("a fraction") << 4 << "-7,5" << 0;
        QTest::newRow("empty") << 0 << "" << 0;
        QTest::newRow("a lone sign") << 0 << "-" << 0;
        // As a floating-point number this would be -10 and inside the range. It is refused because
        // exponent notation does not count as a whole number here.
        QTest::newRow("not a number") << 0 << "-1e1" << 0;
    }
    void exposureTyped()
    {
        QFETCH(int, language);
        QFETCH(QString, typed);
        QFETCH(int, applied);
        // The start value -4 is valid and differs from each typed value, so a refused entry can be
        // told from an applied one.
        storeSystem("CameraExposure", -4);
        FakeVideoTree tree;
        VisionConfig page(nullptr, tree.source());
        auto *field = page.findChild<NumberField *>("lineEdit_Exposure");
        QVERIFY(field);
        QCOMPARE(field->text(), QStringLiteral("-4"));
        // Attached after the page is built, so it does not count anything sent while opening.
        QSignalSpy exposures(&page, &VisionConfig::sendCameraExposureValue);
        // The locale changes while the page is already open, so the field has to use the current
        // one when it reads the text.
        applyLanguageLocale(language);
        // Prepared before typing so that a refusal box is answered and the test does not hang on
        // it.
        Prompt::Answers boxes({QVariant::fromValue(QMessageBox::Ok)});
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, typed);
        // Shown as typed; nothing applied while typing.
        QCOMPARE(field->text(), typed);
        QVERIFY(exposures.isEmpty());
        QTest::keyClick(field, Qt::Key_Return);
        // Put back before the checks below, because a failing QCOMPARE leaves the function at once
        // and the French locale would then reach later tests.
        applyLanguageLocale(0);
        const int inForce = applied != 0 ? applied : -4;
        QCOMPARE(boxes.requests().size(), applied != 0 ? 0 : 1);
        if (applied == 0) {
            const QString said = boxes.requests().first().text;
            // The range text comes from the page's own rule, so this check follows if the limits
            // change.
            QVERIFY2(said.contains(QStringLiteral("相机曝光")) && said.contains(VisionConfig::exposureRule().rangeText()),
                     qPrintable(said));
            QVERIFY(exposures.isEmpty());
        } else {
            // Exactly one signal: the slider moves along with the field, and that must not report
            // the value a second time.
            QCOMPARE(exposures.size(), 1);
            QCOMPARE(exposures.first().first().toInt(), applied);
        }
        // Field, slider and setting must agree, on the new value if it was applied and on -4 if
        // not.
        QCOMPARE(field->text(), QString::number(inForce));
        QCOMPARE(page.findChild<QSlider *>("CameraExposureSilder")->value(), inForce);
        QCOMPARE(storedSystem("CameraExposure").toInt(), inForce);
    }

    // A click on the track applies the value one step further at once,
    // kept inside -13..-1.
    void exposureTrackClick_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("applied");
        QTest::newRow("up") << -5 << int(QAbstractSlider::SliderPageStepAdd) << -4;
        QTest::newRow("down") << -5 << int(QAbstractSlider::SliderPageStepSub) << -6;
        // The value cannot rise above -1, yet the test still expects one signal. QSlider emits no
        // valueChanged when the value stays the same, so the page cannot rely on that signal alone
        // for track clicks.
        QTest::newRow("up at the top") << -1 << int(QAbstractSlider::SliderPageStepAdd) << -1;
    }
    void exposureTrackClick()
    {
        QFETCH(int, start);
        QFETCH(int, action);
        QFETCH(int, applied);
        storeSystem("CameraExposure", start);
        FakeVideoTree tree;
        VisionConfig page(nullptr, tree.source());
        QSignalSpy exposures(&page, &VisionConfig::sendCameraExposureValue);
        // triggerAction() runs the same step as a click on the track, without needing the slider's
        // position on screen. From -5 one page step gives -4 or -6.
        page.findChild<QSlider *>("CameraExposureSilder")->triggerAction(QAbstractSlider::SliderAction(action));
        QCOMPARE(exposures.size(), 1);
        QCOMPARE(exposures.first().first().toInt(), applied);
        QCOMPARE(storedSystem("CameraExposure").toInt(), applied);
    }

    void imageSize_data()
    {
        QTest::addColumn<int>("lens");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("call");
        // The third digit from the right in the "$VC" key selects the lens: "$VC1.." for lens 1
        // and "$VC0.." for lens 0.
        QTest::newRow("lens 1 calibrated 8000x6000")
            << 1 << QVariantMap{{"$VC101", "1"}, {"$VC133", "8000"}, {"$VC134", "6000"}} << "8000×6000"
            << "updateCameraImageSize 8000 6000";
        // A size is present but ignored, because nothing marks this lens as calibrated or
        // corrected. The "$CF00" value 2 does not count for lens 1, while it does for lens 0 in
        // the next row. The page then uses 5000 x 5000.
        QTest::newRow("lens 1 neither calibrated nor corrected")
            << 1 << QVariantMap{{"$VC101", "0"}, {"$CF00", "2"}, {"$VC133", "8000"}, {"$VC134", "6000"}}
            << "5000×5000" << "updateCameraImageSize 5000 5000";
        // The size 6000 x 4000 has no entry in the combo box, which stays at 5000×5000, yet the
        // camera window still gets the real size. "2.0" must be read the same way as "2".
        QTest::newRow("lens 0 corrected, other size")
            << 0 << QVariantMap{{"$CF00", "2.0"}, {"$VC033", "6000"}, {"$VC034", "4000"}} << "5000×5000"
            << "updateCameraImageSize 6000 4000";
        QTest::newRow("lens 0 calibrated, no size") << 0 << QVariantMap{{"$VC001", "1"}} << "5000×5000"
                                                    << "updateCameraImageSize 5000 5000";
    }
    void imageSize()
    {
        QFETCH(int, lens);
        QFETCH(QVariantMap, params);
        QFETCH(QString, item);
        QFETCH(QString, call);
        // "fm" holds the current lens. Lens and parameters have to be in place before the page is
        // built, since it sends the size while opening.
        DeviceStatusMap.insert("fm", lens);
        CommonApi::GlobaDevParam = params;
        FakeVideoTree tree;
        tree.addNode(0, QStringLiteral("Cam"), {}, camA);
        VisionConfig page(nullptr, tree.source());
        QCOMPARE(page.findChild<QComboBox *>("comboBox_ImageResolution")->currentText(), item);
        // One call in total: the size is sent once and no camera is opened.
        QCOMPARE(camera().calls, QStringList{call});
    }

    // The fill light: one line per drag, one per track click, bit 0 of
    // "$LT00" for the enable box; nothing while the link is down.
    void fillLight_data()
    {
        QTest::addColumn<bool>("linkUp");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<QVariantMap>("after");
        QTest::newRow("link up") << true
                                 << QList<QByteArray>{"$LT01=200", "$LT01=100", "$LT00=7", "$LT00=6"}
                                 << QVariantMap{{"$LT00", "6"}, {"$LT01", "100"}};
        QTest::newRow("link down") << false << QList<QByteArray>{} << QVariantMap{{"$LT00", "6"}, {"$LT01", "10"}};
    }
    void fillLight()
    {
        QFETCH(bool, linkUp);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(QVariantMap, after);
        if (linkUp)
            QVERIFY(pages().connect());
        // 6 has bit 0 clear, so the light starts disabled with its brightness at 10.
        CommonApi::GlobaDevParam = {{"$LT00", "6"}, {"$LT01", "10"}};
        FakeVideoTree tree;
        VisionConfig page(nullptr, tree.source());
        auto *slider = page.findChild<QSlider *>("horizontalSlider");
        auto *enable = page.findChild<QCheckBox *>("cblighting");
        QCOMPARE(slider->value(), 10);
        QVERIFY(!enable->isChecked());

        // While the slider is held down the values are intermediate and must not be sent.
        // Releasing it sends the last one.
        slider->setSliderDown(true);
        for (int value : {40, 120, 200})
            slider->setValue(value);
        slider->setSliderDown(false);
        slider->setValue(100); // a track click
        enable->click();
        // With the link down the tick is taken back, so the box does not show a state that the
        // controller never got.
        QCOMPARE(enable->isChecked(), linkUp);
        enable->click();
        QCOMPARE(pages().sentLines(), sent);
        QCOMPARE(CommonApi::GlobaDevParam, after);
        // The slider has to agree with the map at the end. With the link down that means it has
        // gone back to 10.
        QCOMPARE(slider->value(), after.value("$LT01").toInt());
    }

    void previewOpensAndCloses()
    {
        FakeVideoTree tree;
        tree.addNode(0, QStringLiteral("Cam"), {}, camA);
        // Held by pointer so that the page can be destroyed before the last check.
        auto page = std::make_unique<VisionConfig>(nullptr, tree.source());
        camera().calls.clear();
        page->findChild<QPushButton *>("ImgPreViewBtn")->click();
        QVERIFY(page->preview()->isVisible());
        QCOMPARE(camera().calls, QStringList{"OpenCamera"});

        // The probe emits the status itself in place of a real camera. The open button is disabled
        // while connected and usable again afterwards.
        emit camera().SendCameraConnectedStatus(true);
        QVERIFY(!page->preview()->openCameraButton()->isEnabled());
        emit camera().SendCameraConnectedStatus(false);
        QVERIFY(page->preview()->openCameraButton()->isEnabled());

        QImage frame(32, 24, QImage::Format_RGB32);
        frame.fill(Qt::red);
        // The probe hands this picture out when the preview asks for one. Any non-null image will
        // do, since the test just checks that a pixmap arrives.
        camera().image = frame;
        page->preview()->refreshButton()->click();
        QVERIFY(!page->preview()->imageLabel()->pixmap().isNull());
        // Nobody moved the slider here, yet the exposure must be in the settings. A missing entry
        // would read as 0, which lies outside the exposure range.
        QCOMPARE(storedSystem("CameraExposure").toInt(),
                 page->findChild<QSlider *>("CameraExposureSilder")->value());

        // The page opened the camera, so it closes it when it goes.
        page.reset();
        // The page closes the camera although the last status reported was disconnected: what
        // counts is that it asked for the opening.
        QCOMPARE(camera().calls, (QStringList{"OpenCamera", "ReturnOneImg", "CloseCamera"}));
    }

    void preferredCamera_data()
    {
        QTest::addColumn<CameraInputs>("inputs");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("none") << CameraInputs{} << "";
        // The first entry has other ids in lower case and is passed over. The match is returned
        // exactly as it came in, because changing its case would alter the device id.
        QTest::newRow("windows id, case kept")
            << CameraInputs{{"usb#vid_046d&pid_0825#1", "Other"},
                                              {"\\\\?\\USB#VID_0483&PID_5750#7&1#{x}", "Target"}}
            << "\\\\?\\USB#VID_0483&PID_5750#7&1#{x}";
        // A path such as /dev/video2 carries no USB ids, so they are looked up in the device tree
        // under the node's name. Node 2 has the wanted pair and node 0 does not.
        QTest::newRow("linux node of the USB device")
            << CameraInputs{{"/dev/video0", "Other"}, {"/dev/video2", "Target"}} << "/dev/video2";
        // No match gives an empty id, with no fallback to the first camera.
        QTest::newRow("linux node of another device") << CameraInputs{{"/dev/video0", "Other"}} << "";
    }
    void preferredCamera()
    {
        // The alias is needed here: the comma inside the pair type would split the macro's
        // arguments.
        QFETCH(CameraInputs, inputs);
        QFETCH(QString, chosen);
        FakeVideoTree tree;
        tree.addNode(0, QStringLiteral("Other"), {}, camA);
        tree.setUsbIds(0, QStringLiteral("046d"), QStringLiteral("0825"));
        tree.addNode(2, QStringLiteral("Target"), {}, camB);
        tree.setUsbIds(2, QStringLiteral("0483"), QStringLiteral("5750"));
        // The fake tree's root is passed in, so the lookup does not depend on the devices of the
        // machine running the test.
        QCOMPARE(VisionConfig::preferredCameraId(inputs, tree.sysfsRoot()), chosen);
    }

private:
    // Two cameras of one model on two ports, the first stored as chosen.
    struct TwoCameras
    {
        TwoCameras()
            : first(tree.addNode(0, QStringLiteral("Cam"), {}, camA))
            , second(tree.addNode(2, QStringLiteral("Cam"), {}, camB))
        {
            // Stored in the constructor, so a test just has to create this object before the page.
            storeSystem("CameraUniqueID", first);
        }
        // Must stay declared before the two ids: members are initialised in order of declaration,
        // and both initialisers add nodes to the tree.
        FakeVideoTree tree;
        QString first;
        QString second;
    };

    static DevicePages &pages() { return DevicePages::instance(); }
    static CameraWindowProbe &camera() { return DevicePages::instance().camera; }
    static void storeSystem(const char *key, const QVariant &value)
    {
        // Goes through the fixture's settings object, which the page uses as well. A value meant
        // for the opening has to be stored before the page is built.
        pages().exchange.settings->setValue("System", QLatin1String(key), value);
    }
    static QVariant storedSystem(const char *key)
    {
        // Gives an invalid QVariant when the key is absent, which toInt() turns into 0 and
        // toString() into an empty text.
        return pages().exchange.settings->value("System", QLatin1String(key));
    }
};

VELTRANE_TEST(TestVisionConfig)
#include "tst_VisionConfig.moc"
