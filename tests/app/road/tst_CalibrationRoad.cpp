#include "RoadFixture.h"

#include "CorrectionCoefficients.h"
#include "DeviceInfo/AreaMirrorCorrect.h"
#include "GeneralWidget/Prompt.h"
#include "widgets/VisionPrompt.h"

#include "../batchmarking/FileCamera.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScopeGuard>

#include <optional>
#include <QStackedWidget>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

namespace CalibrationRoad {

// The roads through the camera calibration a case takes.
enum Road {
    NinePointsMirrored, // vision correction, 3x3 typed from a file whose rows run top first
    ImportCameraData,   // "导入相机数据" with no calibration done
    ManualCorrection,   // the wizard's manual correction
    VisionCorrection,   // the wizard's vision correction
    MultiPointTwice,    // a 5x5 table corrected twice, the second time declined
};

// The nine marks of a 100 mm field typed top row first, and the same marks
// in the grid's own order (bottom row first).
const char *const TopRowFirst = "No X Y\n1 -49.9 49.95\n2 0.2 49.9\n3 50.3 49.85\n4 -49.6 -0.2\n5 0.5 -0.25\n"
                                "6 50.6 -0.3\n7 -49.3 -50.35\n8 0.8 -50.4\n9 50.9 -50.45\n";
const char *const GridOrder = "No X Y\n1 -49.3 -50.35\n2 0.8 -50.4\n3 50.9 -50.45\n4 -49.6 -0.2\n5 0.5 -0.25\n"
                              "6 50.6 -0.3\n7 -49.9 49.95\n8 0.2 49.9\n9 50.3 49.85\n";

QString writeText(const QTemporaryDir &folder, const QString &name, const QByteArray &text)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

// A 5x5 table within 5 % of the 100 mm grid, in grid order.
QByteArray fiveByFive()
{
    QByteArray text = "Pos. X Y\n";
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            text += QStringLiteral("P%1 = %2, %3\n")
                        .arg(r * 5 + c + 1)
                        .arg((-50 + c * 25) * 1.04 + 0.3)
                        .arg((-50 + r * 25) * 0.97 - 0.2)
                        .toUtf8();
    return text;
}

QMenuBar *menuBarOf(QMainWindow &window)
{
    for (QMenuBar *bar : window.findChildren<QMenuBar *>(QStringLiteral("menubar"))) {
        if (bar->window() == &window)
            return bar;
    }
    return nullptr;
}

// Settings > the correction page, picked with the mouse.
AreaMirrorCorrect *openCorrectionPage(RoadWindow &w)
{
    QMenuBar *bar = menuBarOf(w.window);
    auto *menu = bar ? bar->findChild<QMenu *>(QStringLiteral("menuSettings")) : nullptr;
    auto *action = w.window.findChild<QAction *>(QStringLiteral("actioncorrection"));
    if (!menu || !action || !w.shown())
        return nullptr;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    if (!TestWait::until([menu] { return menu->isVisible(); }))
        return nullptr;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    AreaMirrorCorrect *page = nullptr;
    TestWait::until([&] { return (page = w.window.findChild<AreaMirrorCorrect *>()) && page->isVisible(); });
    return page;
}

template <typename T = QPushButton> T *child(QWidget *parent, const char *name)
{
    return parent ? parent->findChild<T *>(QLatin1String(name)) : nullptr;
}

// A mouse click on the named button once it is on screen; false otherwise.
bool clickOn(QWidget *parent, const char *name)
{
    auto *button = child<QAbstractButton>(parent, name);
    if (!button || !TestWait::until([button] { return button->isVisible() && button->isEnabled(); }))
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// The camera library's inner windows are its own classes: found by class
// name among the camera window's children.
QWidget *libraryWindow(RoadWindow &w, const char *className)
{
    for (QWidget *child : w.window.cameraWindow()->findChildren<QWidget *>()) {
        if (qstrcmp(child->metaObject()->className(), className) == 0)
            return child;
    }
    return nullptr;
}

// The camera library's dialogs as the operator meets them: each message's
// text is kept, a question confirmed or declined as the case's answers say
// in turn. A file request is answered with the case's next file through the
// library's prompt seam: a real file dialog fills its folder view on its own
// time and, on a busy machine, could refuse the answer typed into it.
struct LibraryDialogs
{
    QStringList texts;
    QList<bool> confirm;
    QString nextFile;
    QTimer timer;
    VisionPrompt::Answers files{{}, [this](const VisionPrompt::FileRequest &) { return nextFile; }};
    LibraryDialogs()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // Message boxes are the program's own on these roads, read by
            // realBoxText.
            if (!dialog || qobject_cast<QMessageBox *>(dialog) || dialog->property("answered").toBool())
                return;
            dialog->setProperty("answered", true);
            auto *label = dialog->findChild<QLabel *>(QStringLiteral("tipLabel"));
            texts << (label ? label->text() : QStringLiteral("<no tipLabel>"));
            grab(dialog, QStringLiteral("%1-message-%2").arg(QTest::currentDataTag()).arg(texts.size()));
            auto *cancel = dialog->findChild<QPushButton *>(QStringLiteral("closeBtn"));
            auto *confirmButton = dialog->findChild<QPushButton *>(QStringLiteral("confirmBtn"));
            const bool asks = cancel && !cancel->isHidden();
            if (confirmButton && (!asks || (!confirm.isEmpty() && confirm.takeFirst())))
                QTest::mouseClick(confirmButton, Qt::LeftButton);
            else if (cancel)
                QTest::mouseClick(cancel, Qt::LeftButton);
            else
                dialog->reject();
        });
        timer.start();
    }
};

} // namespace CalibrationRoad

using namespace CalibrationRoad;

// The camera calibration from the real main window, the controller being
// the simulator: what the screen says, and what reached the controller.
class TestCalibrationRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { resetRoadState(); }
    void cleanup() { resetRoadState(); }

    void calibrationTellsTheTruth_data()
    {
        QTest::addColumn<int>("road");
        QTest::addColumn<bool>("camera");
        QTest::addColumn<QStringList>("said");  // messages, in turn; a prefix each
        QTest::addColumn<QString>("hint");      // the wizard's hint at the end
        QTest::addColumn<bool>("anythingSent"); // correction or camera parameters, or the switches
        QTest::addColumn<int>("coefficients");  // correction lines: 18 per correction sent
        QTest::newRow("nine points, rows top first, do not converge")
            << int(NinePointsMirrored) << false
            << QStringList{"导入九点数据文件成功", "九点校正失败：点1的逆向求解未收敛（偏差约 "} << QString() << false
            << 0;
        QTest::newRow("import camera data with no calibration")
            << int(ImportCameraData) << false << QStringList{"没有可用的相机校正："} << QString() << false << 0;
        QTest::newRow("manual correction without a camera")
            << int(ManualCorrection) << false << QStringList{"未识别到相机设备"} << QString() << false << 0;
        QTest::newRow("vision correction without a camera")
            << int(VisionCorrection) << false << QStringList() << "提示：未识别到相机设备，振镜校正只能使用手动测量的点"
            << false << 0;
        QTest::newRow("manual correction, camera not calibrated")
            << int(ManualCorrection) << true << QStringList()
            << "操作提示：相机尚未标定；准备好一张纸，在纸上绘制九个圆" << true << 0;
        QTest::newRow("multi-point correction twice on one table")
            << int(MultiPointTwice) << false
            << QStringList{"导入九点数据文件成功", "九点校验成功",
                           "导入多点数据文件成功", "多点校正的结果建立在当前生效的校正之上",
                           "多点校验成功",         "这组测量点与得出当前校正的测量点相同"}
            << QString() << true << 36;
    }
    void calibrationTellsTheTruth()
    {
        QFETCH(int, road);
        QFETCH(bool, camera);
        QFETCH(QStringList, said);
        QFETCH(QString, hint);
        QFETCH(bool, anythingSent);
        QFETCH(int, coefficients);
        FileCamera files;
        if (camera) {
            QSettings file(TolvicWidget::systemSettingsPath(), QSettings::IniFormat);
            file.setValue(QStringLiteral("System/CameraUniqueID"), files.id());
        }
        RoadWindow w;
        const auto release = qScopeGuard([&files] { files.release(); });
        if (camera) {
            QVERIFY(files.attach(w.window.cameraWindow()));
            files.play(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(255)));
        }
        // A controller that offers the camera group.
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B"), {{QStringLiteral("$FUN0"), QStringLiteral("8")}}));
        AreaMirrorCorrect *page = openCorrectionPage(w);
        QVERIFY(page);
        QTemporaryDir folder;
        LibraryDialogs library;
        // The program's own prompts: real boxes on the camera-data road,
        // answered and kept on the others.
        std::optional<Prompt::Answers> answers;
        if (road != ImportCameraData)
            answers.emplace(QList<QVariant>{int(QMessageBox::Ok)});
        // The coefficient lists the camera window hands the program, as sent.
        QList<QByteArray> expected;
        QObject collect;
        connect(w.window.cameraWindow(), &MainWindow::sendDirectionCoefficient, &collect,
                [&expected](std::vector<double> x, std::vector<double> y) {
                    for (const QString &line : CorrectionCoefficients::saveLines(
                             false, QVector<double>(x.begin(), x.end()), QVector<double>(y.begin(), y.end())))
                        expected << line.trimmed().toUtf8();
                });

        QStringList boxes; // the program's own message boxes, read off the screen
        if (road == ImportCameraData) {
            boxes << realBoxText(QStringLiteral("%1-box").arg(QTest::currentDataTag()),
                                 [page] { clickOn(page, "WriteCameraParamBtn"); });
        } else {
            QVERIFY(clickOn(page, "NinePointsBtn"));
            QWidget *wizard = libraryWindow(w, "CameraMirrorCorrection");
            QTRY_VERIFY(wizard && wizard->isVisible());
            w.sentLines(); // the guide light moved aside for the camera
            simulator().clearRecords();
            if (road == ManualCorrection) {
                QVERIFY(clickOn(wizard, "ManualCorBtn"));
            } else {
                QVERIFY(clickOn(wizard, "VisualCorBtn"));
            }
            if (!hint.isEmpty())
                QCOMPARE(child<QLabel>(wizard, "labelHint")->text(), hint);
            grab(wizard, QStringLiteral("%1-wizard").arg(QTest::currentDataTag()));
            if (road == NinePointsMirrored || road == MultiPointTwice) {
                QVERIFY(clickOn(wizard, "visionCorrectionBtn"));
                QWidget *correction = libraryWindow(w, "VisualCorrection");
                QTRY_VERIFY(correction && correction->isVisible());
                QVERIFY(clickOn(correction, "manualMeasureRBtn"));
                library.nextFile =
                    writeText(folder, QStringLiteral("nine.txt"), road == NinePointsMirrored ? TopRowFirst : GridOrder);
                QVERIFY(clickOn(correction, "ImportNinePointsBtn"));
                QVERIFY(clickOn(correction, "pushButton_Add"));
                if (road == MultiPointTwice) {
                    auto *grid = child<QComboBox>(correction, "comboBox_pointCount");
                    grid->setFocus();
                    QTest::keyClick(grid, Qt::Key_Down); // 5x5
                    QCOMPARE(grid->currentText(), QStringLiteral("5x5"));
                    library.nextFile = writeText(folder, QStringLiteral("table.txt"), fiveByFive());
                    QVERIFY(clickOn(correction, "ImportMulPointsBtn"));
                    library.confirm = {true, false};
                    QVERIFY(clickOn(correction, "RepeatCorrectBtn"));
                    QTRY_COMPARE(library.texts.size(), 5);
                    // The same table again: told that it builds on the first
                    // run, and declined.
                    QVERIFY(clickOn(correction, "RepeatCorrectBtn"));
                    QTRY_COMPARE(library.texts.size(), 6);
                }
            }
        }

        QStringList shown = library.texts + boxes;
        if (answers) {
            for (const Prompt::Request &request : answers->requests())
                shown << request.text;
        }
        QCOMPARE(shown.size(), said.size());
        for (int i = 0; i < said.size(); ++i)
            QVERIFY2(shown.at(i).startsWith(said.at(i)), qPrintable(shown.at(i)));

        QList<QByteArray> correction;
        QList<QByteArray> switches;
        for (const QByteArray &line : w.sentLines()) {
            if (line.startsWith("$CF1X") || line.startsWith("$CF1Y") || line.startsWith("$VC"))
                correction << line;
            else if (line.startsWith("$CF00"))
                switches << line;
        }
        QCOMPARE(expected.size(), coefficients);
        QCOMPARE(correction, expected);
        QCOMPARE(!switches.isEmpty() || !correction.isEmpty(), anythingSent);
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top != &w.window && top->isVisible())
                top->hide();
        }
    }
};

VELTRANE_TEST(TestCalibrationRoad)
#include "tst_CalibrationRoad.moc"
