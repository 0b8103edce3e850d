/*
 * Drives the AreaMirrorCorrect page through saving and loading its control-state and
 * device-parameter files, with the dialogs answered from a queue. A test sets the parameters it
 * needs before it builds the page, queues the answers, then presses a button or calls its slot,
 * and compares the messages shown, the lines sent and the files on disk. The device-parameter map
 * and the camera and vision files are shared by the tests, so each one starts from a reset.
 * Several tests clear the sent lines just before an import, so that traffic from linking is not
 * counted.
 */
#include "FieldLensFixture.h"

#include "Device/ComNetwork.h"
#include "Device/DeviceState.h"
#include "DeviceInfo/AreaMirrorCorrect.h"
#include "DeviceInfo/CameraParamMapping.h"
#include "GeneralWidget/Prompt.h"
#include "facade/Quarvel.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include "TestWait.h"

#include "DiskFaults.h"
#include "TestRegistry.h"

#include <cerrno>

namespace {

// Picks out the message boxes in the order they were shown. Other requests, such as the choice of
// a file, are left out, so an empty result means only that no message appeared.
QStringList promptMessages(const Prompt::Answers &answers)
{
    QStringList texts;
    for (const Prompt::Request &request : answers.requests()) {
        if (request.kind == Prompt::Kind::Message)
            texts << request.text;
    }
    return texts;
}

// The file is closed, and its content flushed, when this function returns, so the page can read it
// at once. A failed QVERIFY here records the failure and leaves only this function; the calling
// test runs on.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// A ".cfg" of 80 parameters "$P000".."$P079" and the given members.
QByteArray deviceFile(const QJsonObject &extra)
{
    // The given members go in first, so one named like a parameter, say "$P005", would be
    // overwritten by the loop. With other names the file holds 80 members plus the given ones.
    QJsonObject object = extra;
    for (int i = 0; i < 80; ++i)
        object.insert(QStringLiteral("$P%1").arg(i, 3, 10, QLatin1Char('0')), QString::number(i));
    return QJsonDocument(object).toJson();
}

} // namespace

// The page's control-state files and device-parameter files.
class TestFieldLensFiles : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // the map or the files of the row before it.
    void init() { lens().reset(); }

    void controlStateRoundTrip()
    {
        FieldLens::setParams({{"$CF01", "0.5"}, {"$FM01", "110"}, {"$FUN0", "64"}});
        QVERIFY(lens().connect());
        AreaMirrorCorrect page(0);
        // The box has to be ticked first: click() does nothing on a disabled button, and the
        // export below would then show no message at all.
        page.findChild<QCheckBox *>("useFileCheckBox")->setChecked(true);
        QVERIFY(page.findChild<QPushButton *>("useFileBtn2")->isEnabled());
        QTemporaryDir dir;
        const QString path = dir.filePath("state.ini");
        {
            // Answers are used in the order the page asks: the path for the file dialog, then the
            // button for the message box. The block ends this queue before the import sets up its
            // own.
            Prompt::Answers answers({path, int(QMessageBox::Ok)});
            page.findChild<QPushButton *>("useFileBtn2")->click();
            QCOMPARE(promptMessages(answers), QStringList{"标定文件导出成功"});
        }
        const QByteArray exported = FieldLens::fileContent(path);
        QVERIFY(exported.startsWith("# Control States Export\n"));
        QVERIFY(exported.contains("EDIT:line_CF01=0.500000\n"));
        QVERIFY(exported.contains("RADIO:rdScanMirror0=1\n"));

        lens().clearSent();
        Prompt::Answers answers({path, int(QMessageBox::Ok)});
        page.findChild<QPushButton *>("useFileBtn1")->click();
        QCOMPARE(promptMessages(answers), QStringList{"校正文件已成功导入!"});
        const QList<QByteArray> lines = lens().sentLines();
        // One command per parameter field in name order, FM02 before its
        // range, then the lens and the status request.
        QCOMPARE(lines.size(), 2 * (2 + 12 + 7) + 2);
        QCOMPARE(lines.first(), QByteArray("$CF01=0.500000"));
        QCOMPARE(lines.at(1), QByteArray("$CF02=0.000000"));
        const qsizetype range = lines.indexOf("$FM01=110.000");
        QCOMPARE(lines.at(range - 1), QByteArray("$FM02=110.000"));
        QVERIFY(range > lines.indexOf("$CF32=0.000000"));
        QVERIFY(range < lines.indexOf("$OF00=0.000000"));
        QCOMPARE(lines.mid(lines.size() - 2), (QList<QByteArray>{"$FM=0", "?"}));
        QCOMPARE(page.findChild<QLineEdit *>("filePathLD")->text(), path);
    }

    // A file with one value the controller or its field would not take is
    // refused whole, naming the values: nothing is sent and the page keeps
    // what it showed.
    void controlStateImportRefusesAFileWithBadValues()
    {
        QVERIFY(lens().connect());
        // The page takes the state of cb_CF00 from this parameter when it is built. Starting it
        // ticked lets the end of the test tell a box that was left alone from one the file
        // cleared.
        FieldLens::setParams({{"$CF00", "1"}});
        AreaMirrorCorrect page(0);
        QVERIFY(page.findChild<QCheckBox *>("cb_CF00")->isChecked());
        QTemporaryDir dir;
        const QString path = dir.filePath("state.ini");
        // Only -1 and 170 are bad values here. The line with a second "=" is no record for the
        // reader, -2.5 is allowed for line_OF00, and the last two lines are valid, so they would
        // change the page if the file were applied in part.
        writeFile(path, "# Control States Export\n"
                        "EDIT:line_CF01=1=2\n"
                        "EDIT:line_CF07=-1\n"
                        "EDIT:line_OF00=-2.5\n"
                        "EDIT:line_power=170\n"
                        "CHECK:cb_CF00=false\n"
                        "RADIO:rdScanMirror1=1\n");
        lens().clearSent();
        Prompt::Answers answers({path, int(QMessageBox::Ok), int(QMessageBox::Ok)});
        // The slot is called directly because useFileCheckBox is not ticked in this test; a click
        // would depend on the button being enabled.
        page.on_useFileBtn1_clicked();
        const QStringList shown = promptMessages(answers);
        QCOMPARE(shown.size(), 2);
        for (const char *named : {"state.ini", "“-1”", "“170”"})
            QVERIFY2(shown.first().contains(QString::fromUtf8(named)), qPrintable(shown.first()));
        QVERIFY2(!shown.first().contains(QStringLiteral("-2.5")), qPrintable(shown.first()));
        QCOMPARE(shown.last(), QStringLiteral("场镜矫正参数设置导入失败!"));
        QCOMPARE(lens().sentLines(), QList<QByteArray>());
        QVERIFY(page.findChild<QCheckBox *>("cb_CF00")->isChecked());
        QCOMPARE(page.findChild<QLineEdit *>("line_power")->text(), QStringLiteral("50"));
        QCOMPARE(page.findChild<QLineEdit *>("line_OF00")->text(), QStringLiteral("0.000000"));
    }

    void controlStateNeedsTheLinkAndAFile()
    {
        AreaMirrorCorrect page(0);
        {
            // No answer is queued, since without a link both slots report the missing connection
            // instead of going on to a file.
            Prompt::Answers answers({});
            page.on_useFileBtn1_clicked();
            page.on_useFileBtn2_clicked();
            QCOMPARE(promptMessages(answers), (QStringList{"激光器未连接，请检查后重试!", "激光器未连接，请检查后重试!"}));
        }
        QVERIFY(lens().connect());
        Prompt::Answers answers({QStringLiteral("/nonexistent/state.ini")});
        page.on_useFileBtn1_clicked();
        QCOMPARE(promptMessages(answers), (QStringList{"无法打开场镜文件进行读取!", "场镜矫正参数设置导入失败!"}));
        QVERIFY(lens().sentLines().isEmpty());
    }

    // Every file the page writes goes through the file writer: a full disk
    // or a write stopped before the rename leaves the old file as it was,
    // and the operator reads which file and why.
    void writesThatFailKeepTheOldFile_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file"); // "camera", "vision"; empty: the one chosen in the dialog
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("said"); // the message's first line
        QTest::addColumn<QString>("reason");
        QTest::newRow("control-state export, full disk") << "useFileBtn2" << QString() << ENOSPC
                                                         << QStringLiteral("无法打开场镜文件进行写入!")
                                                         << QStringLiteral("磁盘空间已满");
        QTest::newRow("device parameters, full disk") << "exportGlobalBtn" << QString() << ENOSPC
                                                      << QStringLiteral("无法打开文件进行写入!")
                                                      << QStringLiteral("磁盘空间已满");
        // The fault column holds either an errno value or this marker of the file writer, hence
        // the cast to int.
        QTest::newRow("device parameters, killed before the rename")
            << "exportGlobalBtn" << QString() << int(FileWriter::stopHere) << QStringLiteral("无法打开文件进行写入!")
            << QStringLiteral("写入在完成前被中断");
        QTest::newRow("camera data to the camera file, full disk")
            << "ReadCameraParamBtn" << "camera" << ENOSPC << QString()
            << QStringLiteral("磁盘空间已满");
        QTest::newRow("camera data to the vision file, full disk")
            << "ReadCameraParamBtn" << "vision" << ENOSPC << QString()
            << QStringLiteral("磁盘空间已满");
    }
    void writesThatFailKeepTheOldFile()
    {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(int, fault);
        QFETCH(QString, said);
        QFETCH(QString, reason);
        // "$VC001" must be 1 for the camera rows: for an uncorrected lens the page's data is not
        // written to either file, so the injected fault would never be met.
        FieldLens::setParams({{"$VC001", "1"}, {"$VC002", "3"}, {"$FUN0", "8"}});
        FieldLens::writeVisionFile(QStringLiteral("1,0,0;0,1,0;0,0,1"), QStringLiteral("0,0,640,480"));
        FieldLens::writeCameraFile(FieldLens::validCameraYaml());
        QVERIFY(lens().connect());
        AreaMirrorCorrect page(0);
        page.findChild<QCheckBox *>("useFileCheckBox")->setChecked(true);
        QTemporaryDir dir;
        const QString chosen = dir.filePath("earlier.cfg");
        writeFile(chosen, "earlier content\n");
        const QString target = file.isEmpty()            ? chosen
                               : file == QLatin1String("camera") ? CameraParamMapping::cameraFilePath()
                                                                 : CameraParamMapping::visionFilePath();
        // Taken once the link and the page are up, so that a difference found later can only come
        // from the click.
        const QByteArray before = FieldLens::fileContent(target);
        QStringList shown;
        {
            // The fault is tied to the bare name of the target and lasts until the end of the
            // block, before the target is read again.
            DiskFaults::WriterFault injected(fault, QFileInfo(target).fileName());
            // The camera and vision paths are fixed, so only the rows with a chosen file need a
            // path ahead of the message's Ok.
            Prompt::Answers answers(file.isEmpty() ? QList<QVariant>{chosen, int(QMessageBox::Ok)}
                                                   : QList<QVariant>{int(QMessageBox::Ok)});
            page.findChild<QPushButton *>(button)->click();
            shown = promptMessages(answers);
        }
        QCOMPARE(shown.size(), 1);
        // A device-parameter row expects "无法打开文件进行写入!", a line break, then "无法保存文件 <path>：" and
        // the reason at the end. The camera rows have no first line and begin with the path
        // sentence.
        const QString expected = (said.isEmpty() ? QString() : said + QLatin1Char('\n'))
            + QStringLiteral("无法保存文件 %1：").arg(QDir::toNativeSeparators(target));
        QVERIFY2(shown.first().startsWith(expected) && shown.first().endsWith(reason), qPrintable(shown.first()));
        QCOMPARE(FieldLens::fileContent(target), before);
    }

    void deviceParamsExport()
    {
        FieldLens::setParams({{"$D", 0.1}, {"$T", "abc"}});
        AreaMirrorCorrect page(0);
        QTemporaryDir dir;
        const QString path = dir.filePath("all.cfg");
        {
            Prompt::Answers answers({path});
            page.on_exportGlobalBtn_clicked();
            QCOMPARE(promptMessages(answers), QStringList{"请先连接设备!"});
        }
        QVERIFY(lens().connect());
        Prompt::Answers answers({path});
        page.on_exportGlobalBtn_clicked();
        const QJsonObject object = QJsonDocument::fromJson(FieldLens::fileContent(path)).object();
        // Seventeen significant digits identify a double exactly, so 0.1 can be exported as text
        // and read back as the same number.
        QCOMPARE(object.value("$D").toString(), QStringLiteral("0.10000000000000001"));
        QCOMPARE(object.value("$T").toString(), QStringLiteral("abc"));
    }

    void deviceParamsImport_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::newRow("linked") << true;
        QTest::newRow("disconnected") << false;
    }
    void deviceParamsImport()
    {
        QFETCH(bool, linked);
        // The current map has the lens corrected with scale 4; the file
        // brings scale 6 and some members that must not reach the controller.
        FieldLens::setParams({{"$VC001", "1"}, {"$VC002", "4"}, {"$M502", "800"}, {"$KEEP", "1"}});
        if (linked)
            QVERIFY(lens().connect());
        AreaMirrorCorrect page(0);
        QTemporaryDir dir;
        const QString path = dir.filePath("all.cfg");
        // Of these six members only "$VC002" and "$130" may be sent. The others have a line break
        // in the name, a number instead of text, a second "$", or a "=" in the value. With the 80
        // from deviceFile() that makes 82 commands, and name order puts "$130" first and "$VC002"
        // last.
        writeFile(path, deviceFile(QJsonObject{{"$VC002", "6"}, {"$M502\n$X", "1"}, {"$M502", 900}, {"$$HW05", "1"},
                                               {"$CF07", "1=2"}, {"$130", "120"}}));
        lens().clearSent();
        Prompt::Answers answers({path});
        page.on_importGlobalBtn_clicked();
        QVERIFY(promptMessages(answers).isEmpty());
        const QList<QByteArray> lines = lens().sentLines();
        // Opened after the import, so it reads the vision file as the page left it.
        QSettings vision(CameraParamMapping::visionFilePath(), QSettings::IniFormat);
        if (!linked) {
            QVERIFY(lines.isEmpty());
            // Without a link the file's 6 must not reach the map, and the vision file follows the
            // map's 4 and not the imported file.
            QCOMPARE(CommonApi::GlobaDevParam.value("$VC002").toString(), QStringLiteral("4"));
            QCOMPARE(vision.value("VisionCorrection/RedMesure_Scale").toDouble(), 4.0);
        } else {
            QCOMPARE(lines.size(), 82);
            QCOMPARE(lines.first(), QByteArray("$130=120"));
            QCOMPARE(lines.last(), QByteArray("$VC002=6"));
            // The file's 900 is a JSON number and is skipped, so the old 800 stays. "$KEEP" is
            // missing from the file and stays too: an import merges into the map and does not
            // replace it.
            QCOMPARE(CommonApi::GlobaDevParam.value("$M502").toString(), QStringLiteral("800"));
            QCOMPARE(CommonApi::GlobaDevParam.value("$KEEP").toString(), QStringLiteral("1"));
            QVERIFY(!CommonApi::GlobaDevParam.contains("$$HW05"));
            QCOMPARE(lens().exchange.quarvel->getSceneSize(), 120);
            QCOMPARE(vision.value("VisionCorrection/RedMesure_Scale").toDouble(), 6.0);
        }
        // The camera is told to update exactly once, linked or not.
        QCOMPARE(lens().camera.calls, QStringList{"updateCameraParams"});
    }

    // A ".cfg" that is not a whole parameter map is refused with the file
    // and the reason; nothing is sent, the map and the vision files stay.
    void deviceParamsImportRefusesBrokenFiles_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: the path is a folder
        QTest::addColumn<QString>("reason");
        QJsonObject short79;
        for (int i = 0; i < 79; ++i)
            short79.insert(QStringLiteral("$P%1").arg(i), "1");
        QTest::newRow("79 members") << QJsonDocument(short79).toJson()
                                    << QStringLiteral("文件只有 79 个参数，至少应有 80 个。");
        // A fixed seed gives the same bytes on each run, so a failure can be repeated. The
        // unsigned product wraps at 32 bits and the top byte is taken: from seed 3 the first state
        // is 3310558080, which gives the byte 197.
        QByteArray garbage(3000, Qt::Uninitialized);
        quint32 seed = 3;
        for (char &byte : garbage)
            byte = char((seed = seed * 1103515245u + 12345u) >> 24);
        const QString notAMap = QStringLiteral("文件不是参数文件（应为一个 JSON 对象）。");
        QTest::newRow("3000 bytes of garbage") << garbage << notAMap;
        // This array is empty but not null, so a file of no bytes is written. The null array of
        // the folder row makes the test create a directory under the same name.
        QTest::newRow("empty file") << QByteArray("") << notAMap;
        QTest::newRow("JSON array") << QByteArray("[1, 2, 3]") << notAMap;
        // The first 200 bytes stop before the closing brace, so the parser rejects the text as a
        // whole and no leading members are taken over.
        QTest::newRow("cut in the middle") << deviceFile({}).left(200) << notAMap;
        // Only the start of the reason is given, since the rest is the system's own wording; the
        // test compares it with startsWith().
        QTest::newRow("a folder") << QByteArray() << QStringLiteral("无法读取文件：");
    }
    void deviceParamsImportRefusesBrokenFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        FieldLens::setParams({{"$VC001", "1"}, {"$VC002", "4"}});
        QVERIFY(lens().connect());
        AreaMirrorCorrect page(0);
        QTemporaryDir dir;
        QString path = dir.filePath("broken.cfg");
        if (content.isNull())
            QVERIFY(QDir().mkpath(path));
        else
            writeFile(path, content);
        const QByteArray vision = FieldLens::fileContent(CameraParamMapping::visionFilePath());
        lens().clearSent();
        Prompt::Answers answers({path, int(QMessageBox::Ok)});
        page.on_importGlobalBtn_clicked();
        const QStringList shown = promptMessages(answers);
        QCOMPARE(shown.size(), 1);
        const QString prefix = QStringLiteral("配置文件有错误!\n") + reason;
        QVERIFY2(shown.first().startsWith(prefix), qPrintable(shown.first()));
        QVERIFY(shown.first().endsWith(QStringLiteral("\n文件：") + QDir::toNativeSeparators(path)));
        QVERIFY(lens().sentLines().isEmpty());
        QVERIFY(lens().camera.calls.isEmpty());
        QCOMPARE(CommonApi::GlobaDevParam.value("$VC002").toString(), QStringLiteral("4"));
        QCOMPARE(FieldLens::fileContent(CameraParamMapping::visionFilePath()), vision);
    }

    void deviceParamsImportCancelledSaysNothing()
    {
        AreaMirrorCorrect page(0);
        // An empty path is what a file dialog returns when it is cancelled.
        Prompt::Answers answers({QString()});
        page.on_importGlobalBtn_clicked();
        QVERIFY(promptMessages(answers).isEmpty());
        QVERIFY(lens().camera.calls.isEmpty());
    }

    // A file without one control value is no control-state file: refused,
    // and neither the lens nor anything else is sent.
    void controlStateImportRefusesFilesWithoutValues_data()
    {
        QTest::addColumn<QByteArray>("content");
        QByteArray garbage(2000, Qt::Uninitialized);
        quint32 seed = 11;
        for (char &byte : garbage)
            byte = char((seed = seed * 1103515245u + 12345u) >> 24);
        QTest::newRow("2000 bytes of garbage") << garbage;
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("header only") << QByteArray("# Control States Export\n");
        // Valid JSON, but its lines carry no EDIT, CHECK or RADIO record, so the reader finds
        // nothing in it.
        QTest::newRow("a device-parameter file") << deviceFile({});
    }
    void controlStateImportRefusesFilesWithoutValues()
    {
        QFETCH(QByteArray, content);
        QVERIFY(lens().connect());
        AreaMirrorCorrect page(0);
        QTemporaryDir dir;
        const QString path = dir.filePath("state.ini");
        writeFile(path, content);
        lens().clearSent();
        Prompt::Answers answers({path, int(QMessageBox::Ok), int(QMessageBox::Ok)});
        page.on_useFileBtn1_clicked();
        // The reason with the file comes first, then the general failure message; both need an Ok,
        // hence the two answers queued above.
        QCOMPARE(promptMessages(answers),
                 (QStringList{QStringLiteral("文件中没有可导入的场镜参数，不是校正文件。\n文件：")
                                  + QDir::toNativeSeparators(path),
                              QStringLiteral("场镜矫正参数设置导入失败!")}));
        QVERIFY(lens().sentLines().isEmpty());
    }
};

VELTRANE_TEST(TestFieldLensFiles)
#include "tst_FieldLensFiles.moc"
