/*
 * Runs the camera parameter page against a simulated controller and checks what travels each way.
 * In one direction, a button click or the camera's signal makes the page turn the vision and
 * camera files into $VC commands, which CameraParamQueue sends one after another as answers come
 * in. In the other, a parameter dump on connecting rewrites those files. The tests share the
 * lens() fixture, the GlobaDevParam and DeviceStatusMap maps and the single queue instance, so
 * sent lines are cleared after connecting and before the action under test.
 */
#include "FieldLensFixture.h"

#include "Device/ComNetwork.h"
#include "Device/ControllerSession.h"
#include "Device/DeviceState.h"
#include "DeviceInfo/AreaMirrorCorrect.h"
#include "DeviceInfo/CameraParamMapping.h"
#include "DeviceInfo/CameraParamQueue.h"
#include "GeneralWidget/Prompt.h"
#include "facade/Quarvel.h"

#include <QDir>
#include <QPushButton>
#include <QSettings>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {

// Keeps only the $VC lines, in sending order, so that other traffic such as $VO=0 does not shift
// the counts and indexes the tests compare.
QList<QByteArray> parameterLines()
{
    QList<QByteArray> lines;
    for (const QByteArray &line : lens().exchange.simulator.commandLines()) {
        if (line.startsWith("$VC"))
            lines << line;
    }
    return lines;
}

// Waits until the queue ended and returns what reached the controller.
QList<QByteArray> finishedRun()
{
    // A queue that has not started also counts as ended, so the run has to be triggered before
    // this is called. On a timeout the marker text is returned in place of the lines, which makes
    // the caller's comparison fail with a readable reason.
    if (!TestWait::until([] { return !CameraParamQueue::instance().sending(); }, 5000))
        return {"run never ended"};
    return parameterLines();
}

} // namespace

// The camera parameters between the controller and the vision library's
// files: the command queue, the two directions and the connection panel's
// refresh after a parameter dump.
class TestCameraParamSync : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and every data row, so each one starts from
    // the same usable pair of files.
    void init()
    {
        // errorEndsTheRun and unansweredCommandWaits replace the replies to exactly these two
        // commands. Setting both back to ok here keeps one test's failure reply out of the next
        // test's run.
        lens().reset();
        for (const QByteArray &line : {QByteArray("$VC006=0.00000000000000000"), QByteArray("$VC003=1.00000000000000000")})
            lens().exchange.simulator.setReply(line, "ok\r\n");
        FieldLens::writeVisionFile(QStringLiteral("1,0,0;0,1,0;0,0,1"), QStringLiteral("120,80,640,480"), 0.5);
        FieldLens::writeCameraFile(FieldLens::validCameraYaml());
    }

    // The second lens uses the same parameters with numbers 100 higher, for example $VC001 becomes
    // $VC101. Values are sent with 17 decimals, so the scale 0.5 from init() is expected as
    // 0.50000000000000000.
    void fullRun_data()
    {
        QTest::addColumn<int>("fm");
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<QByteArray>("scale");
        QTest::newRow("first lens") << 0 << QByteArray("$VC001=1.00000000000000000")
                                    << QByteArray("$VC002=0.50000000000000000");
        QTest::newRow("second lens") << 1 << QByteArray("$VC101=1.00000000000000000")
                                     << QByteArray("$VC102=0.50000000000000000");
    }
    void fullRun()
    {
        QFETCH(int, fm);
        QFETCH(QByteArray, flag);
        QFETCH(QByteArray, scale);
        DeviceStatusMap.insert("fm", fm);
        QVERIFY(lens().connect());
        AreaMirrorCorrect page(fm);
        // Not handed over yet: the facade sees it with the first answer.
        CommonApi::GlobaDevParam.insert("$130", "140");
        lens().clearSent();
        page.findChild<QPushButton *>("WriteCameraParamBtn")->click();
        const QList<QByteArray> lines = finishedRun();
        // The 31 commands are 16 vision values at indexes 0 to 15, the flag at index 16 and 14
        // camera values from index 17 on. The flag therefore reaches the controller only after the
        // vision values it stands for.
        QCOMPARE(lines.size(), 31);
        QCOMPARE(lines.first(), scale);
        QCOMPARE(lines.at(16), flag);
        const QString prefix = fm == 0 ? QStringLiteral("$VC0") : QStringLiteral("$VC1");
        for (const QByteArray &line : lines)
            QVERIFY2(QString::fromLatin1(line).startsWith(prefix), line.constData());
        QCOMPARE(lines.at(17), (fm == 0 ? QByteArray("$VC017=") : QByteArray("$VC117=")) + "1200.50000000000000000");
        // An answered command is also recorded in GlobaDevParam, under its first six characters
        // and with the value as the text that was sent.
        QCOMPARE(CommonApi::GlobaDevParam.value(QString::fromLatin1(flag.left(6))).toString(),
                 QStringLiteral("1.00000000000000000"));
        QCOMPARE(lens().exchange.quarvel->getSceneSize(), 140);
    }

    void errorEndsTheRun()
    {
        QVERIFY(lens().connect());
        AreaMirrorCorrect page(0);
        // The fifth command is VC006.
        lens().exchange.simulator.setReply("$VC006=0.00000000000000000", "error\r\n");
        lens().clearSent();
        page.findChild<QPushButton *>("WriteCameraParamBtn")->click();
        const QList<QByteArray> lines = finishedRun();
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lens().sentLines().size(), 5); // nothing more after a marker
        QStringList recorded;
        for (auto it = CommonApi::GlobaDevParam.cbegin(); it != CommonApi::GlobaDevParam.cend(); ++it)
            recorded << it.key();
        // The refused $VC006 was sent but is not recorded, hence five lines and four keys. The
        // whole map is compared, so a key from anywhere else would fail the test too.
        QCOMPARE(recorded, (QStringList{"$VC002", "$VC003", "$VC004", "$VC005"}));
    }

    void unansweredCommandWaits()
    {
        QVERIFY(lens().connect());
        AreaMirrorCorrect page(0);
        // An empty reply means the simulator stays silent. The run then stops after its second
        // command, with the queue still sending, so the test polls for two lines instead of
        // calling finishedRun(), which would run into its timeout.
        lens().exchange.simulator.setReply("$VC003=1.00000000000000000", QByteArray());
        lens().clearSent();
        page.findChild<QPushButton *>("WriteCameraParamBtn")->click();
        QTRY_COMPARE(parameterLines().size(), 2);
        QVERIFY(CameraParamQueue::instance().sending());
        QVERIFY(!CommonApi::GlobaDevParam.contains("$VC003"));
        // A new run starts from the first command.
        lens().exchange.simulator.setReply("$VC003=1.00000000000000000", "ok\r\n");
        page.on_WriteCameraParamBtn_clicked();
        // The sent lines were not cleared in between: 2 from the stalled run plus 31 from the new
        // one make 33. Resuming at $VC003 would give a smaller number.
        QCOMPARE(finishedRun().size(), 33);
    }

    // A vision correction that is there but a camera file that is not: the
    // vision values and the flag go, the camera's keep what they were.
    void unusableCameraFileGivesTheVisionCommandsOnly_data()
    {
        QTest::addColumn<QByteArray>("camera");
        QTest::newRow("no camera file") << QByteArray();
        // This file can be read but is one value short: nine matrix values and four coefficients
        // make 13, while a full camera set has 14.
        QTest::newRow("four coefficients") << QByteArray(
            "%YAML:1.0\n---\ncamera_matrix: !!opencv-matrix\n   rows: 3\n   cols: 3\n   dt: d\n"
            "   data: [ 1., 0., 2., 0., 3., 4., 0., 0., 1. ]\n"
            "dist_coeffs: !!opencv-matrix\n   rows: 4\n   cols: 1\n   dt: d\n   data: [ 1., 2., 3., 4. ]\n");
    }
    void unusableCameraFileGivesTheVisionCommandsOnly()
    {
        QFETCH(QByteArray, camera);
        if (camera.isEmpty())
            QFile::remove(CameraParamMapping::cameraFilePath());
        else
            FieldLens::writeCameraFile(camera);
        QVERIFY(lens().connect());
        AreaMirrorCorrect page(0);
        lens().clearSent();
        page.on_WriteCameraParamBtn_clicked();
        const QList<QByteArray> lines = finishedRun();
        // Only the 16 vision values and the flag remain, so the flag is now the last command.
        QCOMPARE(lines.size(), 17);
        QCOMPARE(lines.first(), QByteArray("$VC002=0.50000000000000000"));
        QCOMPARE(lines.last(), QByteArray("$VC001=1.00000000000000000"));
    }

    // Without a correction worth the flag, "Import camera data" says why
    // and sends nothing; the controller's own request returns the guide
    // light alone.
    void noUsableCorrectionSendsNothing_data()
    {
        QTest::addColumn<QString>("matrix"); // null: no vision file at all
        QTest::addColumn<QString>("region");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("ratioY");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no calibration done")
            << QString() << QString() << 0.0 << 0.0 << QStringLiteral("还没有视觉校正参数文件");
        QTest::newRow("scale 0") << QStringLiteral("1,0,0;0,1,0;0,0,1") << QStringLiteral("0,0,640,480") << 0.0 << 1.0
                                 << QStringLiteral("像素比例无效");
        QTest::newRow("no matrix") << QStringLiteral("") << QStringLiteral("0,0,640,480") << 2.0 << 1.0
                                   << QStringLiteral("透视矩阵无效");
        QTest::newRow("matrix of zeros") << QStringLiteral("0,0,0;0,0,0;0,0,0") << QStringLiteral("0,0,640,480") << 2.0
                                         << 1.0 << QStringLiteral("透视矩阵无效");
        QTest::newRow("region of no size") << QStringLiteral("1,0,0;0,1,0;0,0,1") << QStringLiteral("10,10,0,480")
                                           << 2.0 << 1.0 << QStringLiteral("工作区域无效");
        QTest::newRow("ratio 0") << QStringLiteral("1,0,0;0,1,0;0,0,1") << QStringLiteral("0,0,640,480") << 2.0 << 0.0
                                 << QStringLiteral("幅面比例无效");
    }
    void noUsableCorrectionSendsNothing()
    {
        QFETCH(QString, matrix);
        QFETCH(QString, region);
        QFETCH(double, scale);
        QFETCH(double, ratioY);
        QFETCH(QString, reason);
        if (matrix.isNull()) {
            QFile::remove(CameraParamMapping::visionFilePath());
            QFile::remove(CameraParamMapping::cameraFilePath());
        } else {
            FieldLens::writeVisionFile(matrix, region, scale, 1.25, ratioY);
        }
        QVERIFY(lens().connect());
        AreaMirrorCorrect page(0);
        lens().clearSent();
        // The two-argument arg() fills both places in one pass, so a percent sign in the file path
        // cannot be taken for a placeholder.
        const QString expected =
            QStringLiteral("没有可用的相机校正：%1。\n请先完成相机矫正，未向设备发送任何参数。\n文件：%2")
                .arg(reason, QDir::toNativeSeparators(CameraParamMapping::visionFilePath()));
        {
            // The braces end this Answers object before the next one is created, so each trigger
            // is checked against its own single prompt.
            Prompt::Answers answers({int(QMessageBox::Ok)});
            page.findChild<QPushButton *>("WriteCameraParamBtn")->click();
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().text, expected);
        }
        QVERIFY(!CameraParamQueue::instance().sending());
        QCOMPARE(lens().sentLines(), QList<QByteArray>());
        QVERIFY(!CommonApi::GlobaDevParam.contains("$VC001"));

        Prompt::Answers answers({int(QMessageBox::Ok)});
        emit lens().camera.SendWriteCPSignal();
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().text, expected);
        QCOMPARE(finishedRun(), QList<QByteArray>());
        // Nothing was cleared since before the click, so this list covers both triggers: the
        // button added no line and the signal added just $VO=0.
        QCOMPARE(lens().sentLines(), QList<QByteArray>{"$VO=0"});
    }

    // Both pages receive the camera's signal, yet it must lead to one run. A second start would
    // push the count above 31, as the restart in unansweredCommandWaits does.
    void twoPagesOneRun()
    {
        QVERIFY(lens().connect());
        AreaMirrorCorrect first(0);
        AreaMirrorCorrect second(0);
        lens().clearSent();
        emit lens().camera.SendWriteCPSignal();
        QCOMPARE(finishedRun().size(), 31);
        const QList<QByteArray> all = lens().sentLines();
        QCOMPARE(all.count("$VO=0"), 1);
        QCOMPARE(all.first(), QByteArray("$VO=0"));
    }

    void uncorrectedLensLeavesTheFiles()
    {
        // The flag is 0, and the scale 7 differs from the 0.5 in the file, so a read that ignored
        // the flag would change the content compared below.
        FieldLens::setParams({{"$VC001", "0"}, {"$VC002", "7"}});
        const QByteArray vision = FieldLens::fileContent(CameraParamMapping::visionFilePath());
        AreaMirrorCorrect page(0);
        page.findChild<QPushButton *>("ReadCameraParamBtn")->click();
        QCOMPARE(FieldLens::fileContent(CameraParamMapping::visionFilePath()), vision);
        QCOMPARE(FieldLens::fileContent(CameraParamMapping::cameraFilePath()), FieldLens::validCameraYaml());
    }

    void dumpRewritesTheActiveLensFiles()
    {
        // A dump of the second lens's parameters: its scale and camera
        // matrix reach the vision files.
        QList<QPair<QString, QString>> parameters = lens().exchange.simulator.parameters();
        const QList<QPair<QString, QString>> extra{{"$HW05", "1"}, {"$VC101", "1"}, {"$VC102", "3.5"},
                                                   {"$VC103", "2"}, {"$VC107", "2"}, {"$VC111", "1"},
                                                   {"$VC114", "640"}, {"$VC115", "480"}, {"$VC117", "900"}};
        QList<QPair<QString, QString>> dump;
        // The simulator's own $HW05 is dropped because the extra entries bring one with the value
        // 1, which shows up as fm 1 after connecting.
        for (const auto &entry : std::as_const(parameters)) {
            if (entry.first != QLatin1String("$HW05"))
                dump << entry;
        }
        dump << extra;
        lens().exchange.simulator.setParameters(dump);
        ControllerSession session;
        QVERIFY(lens().exchange.connectNetwork());
        QTRY_COMPARE(DeviceStatusMap.value("fm").toInt(), 1);
        QSettings vision(CameraParamMapping::visionFilePath(), QSettings::IniFormat);
        vision.beginGroup("VisionCorrection");
        // The files may be written later than fm changes, so this first value is polled. The scale
        // was 0.5 before, so 3.5 proves the rewrite.
        QTRY_COMPARE(vision.value("RedMesure_Scale").toDouble(), 3.5);
        // QSettings reads an unquoted value with commas as a string list, and join() restores the
        // text. $VC103, $VC107 and $VC111 are the first, fifth and ninth matrix elements counted
        // row by row, which puts 2, 2 and 1 on the diagonal; the elements not listed come out as
        // 0.
        QCOMPARE(vision.value("rotationMatrix").toStringList().join(','), QStringLiteral("2,0,0;0,2,0;0,0,1"));
        QCOMPARE(vision.value("m_roiRect").toStringList().join(','), QStringLiteral("0,0,640,480"));
        QCOMPARE(vision.value("ImageWidth").toInt(), 1280); // the vision library's own key stays
        const auto camera = CameraParamMapping::loadAndMapCameraParameters(CameraParamMapping::cameraFilePath(), 1);
        QCOMPARE(camera.size(), 14);
        QCOMPARE(camera.first().second, 900.0);
        // The simulator is shared through lens(), so its former parameters are put back for the
        // tests that follow.
        lens().exchange.simulator.setParameters(parameters);
    }
};

// The moc include after this is required because the Q_OBJECT class is defined in a source file
// and not in a header.
VELTRANE_TEST(TestCameraParamSync)
#include "tst_CameraParamSync.moc"
