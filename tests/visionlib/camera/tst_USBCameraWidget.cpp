#include "widgets/USBCameraWidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "CameraFixtures.h"
#include "TestRegistry.h"

class TestUSBCameraWidget : public QObject
{
    Q_OBJECT

    std::unique_ptr<CameraEnvironment> m_env;
    std::unique_ptr<ScriptedCamera> m_camera;
    std::shared_ptr<CaptureLog> m_log;
    std::unique_ptr<FakeVideoTree> m_tree;
    std::unique_ptr<VideoThread> m_thread;

    // A registered camera thread over a scripted camera streaming `frame`.
    void registerCamera(const cv::Mat &frame)
    {
        m_camera = std::make_unique<ScriptedCamera>();
        m_log = m_camera->log;
        m_log->endless = frame;
        m_thread = m_camera->makeThread();
        ObjectRegistry::registerObject(m_thread.get(), QStringLiteral("VideoThread"));
    }

    static QString grabPath(int n)
    {
        return VisionSettings::dataFolder() + QStringLiteral("/images/img_%1.png").arg(n, 3, 10, QLatin1Char('0'));
    }

private slots:
    void init()
    {
        m_env = std::make_unique<CameraEnvironment>();
        registerCamera(patternFrame(1));
    }
    void cleanup()
    {
        if (m_thread) {
            m_thread->requestStop();
            m_thread->wait();
        }
        m_thread.reset();
        m_env.reset();
    }

    void typedValueMovesTheSlider_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("shown");
        QTest::newRow("gain 1.5") << "lineEditGain" << "SliderGain" << "1.5" << 150 << "1.50";
        QTest::newRow("exposure -3.25") << "lineEditExposure" << "SliderExposure" << "-3.25" << -325 << "-3.25";
        QTest::newRow("frame rate above the range") << "lineEditFrame" << "SliderFrame" << "75" << 6000 << "60.00";
        QTest::newRow("no number") << "lineEditGain" << "SliderGain" << "x" << 0 << "0.00";
    }
    void typedValueMovesTheSlider()
    {
        QFETCH(QString, edit);
        QFETCH(QString, slider);
        QFETCH(QString, typed);
        QFETCH(int, position);
        QFETCH(QString, shown);
        USBCameraWidget panel(QString {});
        auto *lineEdit = panel.findChild<QLineEdit *>(edit);
        auto *bar = panel.findChild<QSlider *>(slider);
        QVERIFY(lineEdit && bar);
        panel.show();
        lineEdit->setFocus();
        lineEdit->clear();
        QTest::keyClicks(lineEdit, typed);
        QCOMPARE(bar->value(), position);
        QTest::keyClick(lineEdit, Qt::Key_Return);
        QCOMPARE(lineEdit->text(), shown);
    }

    void releasedSliderFinishesTheFieldOnly()
    {
        USBCameraWidget panel(QString {});
        auto *slider = panel.findChild<QSlider *>(QStringLiteral("SliderExposure"));
        auto *edit = panel.findChild<QLineEdit *>(QStringLiteral("lineEditExposure"));
        QCOMPARE(slider->minimum(), -1000);
        QCOMPARE(slider->maximum(), 600);
        QSignalSpy finished(edit, &QLineEdit::editingFinished);
        const double exposure = m_thread->exposure();
        slider->setValue(-350);
        emit slider->sliderReleased();
        QCOMPARE(edit->text(), QStringLiteral("-3.50"));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(m_thread->exposure(), exposure);
        QVERIFY(m_log->snapshot().isEmpty());
    }

    void grabsAreNumberedFromOne()
    {
        USBCameraWidget panel(QString {});
        auto *grab = panel.findChild<QPushButton *>(QStringLiteral("GrabImgBtn"));
        QTest::mouseClick(grab, Qt::LeftButton); // no frame yet: nothing written, still counted
        QCOMPARE(panel.grabNumber(), 1);
        QVERIFY(!QFile::exists(grabPath(1)));
        for (int i = 2; i <= 4; ++i) {
            panel.updateFrame(patternFrame(i));
            QTest::mouseClick(grab, Qt::LeftButton);
            QVERIFY2(QFile::exists(grabPath(i)), qPrintable(grabPath(i)));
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
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(m_thread->isRunning());
        QVERIFY(!start->isEnabled() && stop->isEnabled());
        QTRY_VERIFY(!frames.isEmpty());

        QTest::mouseClick(stop, Qt::LeftButton);
        QVERIFY(start->isEnabled() && !stop->isEnabled());
        QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("labelCurrentStatus"))->text(), QStringLiteral("当前状态：相机断开"));
        const qsizetype before = frames.size();
        QTRY_VERIFY(frames.size() > before);
        QVERIFY(m_thread->isRunning());
        QVERIFY(!panel.lastImage().isNull());

        QTest::mouseClick(start, Qt::LeftButton);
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
        cv::Mat whole(9, 13, type);
        cv::randu(whole, 0, type == CV_32FC1 ? 1 : 250);
        // A region narrower than its rows: each row starts at the parent's stride.
        const cv::Mat mat = padded ? whole(cv::Rect(2, 1, 7, 6)) : whole;
        const QImage image = USBCameraWidget::matToQImage(mat);
        QCOMPARE(int(image.format()), format);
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
        m_thread->requestStop();
        m_thread->wait();
        m_thread.reset();
        QTemporaryDir files;
        const cv::Mat frame(240, 320, CV_8UC3, cv::Scalar(40, 160, 220)); // BGR of an orange
        const QString source = writeImageSequence(files.path(), QList<cv::Mat>(40, frame));
        m_tree = std::make_unique<FakeVideoTree>();
        const QString id = m_tree->addNode(3, QStringLiteral("Cam"), QStringLiteral("usb-Cam_B-video-index0"));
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
        QTRY_VERIFY(!screen->pixmap().isNull());
        const QImage shot = panel.grab().toImage();
        if (qEnvironmentVariableIsSet("VELTRANE_PANEL_PNG"))
            shot.save(qEnvironmentVariable("VELTRANE_PANEL_PNG"));
        const QPoint centre = screen->mapTo(&panel, screen->rect().center());
        QCOMPARE(QColor(shot.pixel(centre * shot.devicePixelRatio())), QColor(220, 160, 40));

        // Frameless and modal: its own button closes it, the camera runs on.
        QTest::mouseClick(panel.findChild<QPushButton *>(QStringLiteral("closeBtn")), Qt::LeftButton);
        QVERIFY(!panel.isVisible());
    }
};

VELTRANE_TEST(TestUSBCameraWidget)
#include "tst_USBCameraWidget.moc"
