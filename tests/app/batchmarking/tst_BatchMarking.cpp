#include "BatchWindow.h"

#include "DeviceInfo/DeviceInformationWidget.h"
#include "GeneralWidget/Prompt.h"
#include "MainWindow.h"
#include "MatchManage.h"

#include <QCheckBox>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "TestRegistry.h"

#include <cmath>

namespace {

// How many pixels of the rendered canvas are pure red.
int redPixels(QGraphicsScene *scene)
{
    QImage picture(400, 300, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    scene->render(&painter);
    painter.end();
    int red = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            red += picture.pixel(x, y) == qRgb(255, 0, 0);
    }
    return red;
}

} // namespace

// Batch marking and bulk fill through the real main window: the camera
// window's notices, the copies posed on found parts, the commands the
// simulated controller receives, and the panel's camera buttons.
class TestBatchMarking : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { resetRoadState(); }
    void cleanup() { resetRoadState(); }

    // One found part, one learnt item: the copy alone is generated, sent
    // and started; "Finish" steps the conveyor, "IRQ:1" looks again, the
    // tip's stop ends the run.
    void batchCycle()
    {
        BatchWindow w;
        QVERIFY(w.connect(batchMode));
        QGraphicsItem *item = w.addPart({10, 0});
        w.teach({0, 0});
        QCOMPARE(w.match()->itemParams().size(), 1);
        QVERIFY(qAbs(w.match()->itemParams().first().Dx - 10) < 1e-6);
        QVERIFY(qAbs(w.match()->itemParams().first().Dy) < 1e-6);
        emit w.window.connectPanel()->updateStepDistance(12.5);
        QCOMPARE(w.match()->stepDistance(), 12.5);
        w.showTip();
        w.clearSent();

        QSignalSpy sent(w.link(), &ComNetwork::sendFinish);
        w.found({MatchResult {90, 10, 5}});
        QCOMPARE(w.match()->copies().size(), 1);
        const s_itemPropety posed = w.facade()->getItemPropety(w.match()->copies().first());
        QVERIFY2(qAbs(posed.pos.x() - 10) < 1e-6 && qAbs(posed.pos.y() + 5) < 1e-6,
                 qPrintable(QStringLiteral("%1,%2").arg(posed.pos.x()).arg(posed.pos.y())));
        QCOMPARE(posed.angle, -90.0);
        // The canvas item stays where it was.
        QVERIFY(qAbs(w.facade()->getItemPropety(item).pos.x() - 10) < 1e-6);

        QTRY_COMPARE_WITH_TIMEOUT(w.fileTypes(), QList<uint32_t> {2}, 10000);
        const QByteArray job = simulator().receivedFiles().first().data;
        QCOMPARE(markedSegments(job), 1);
        QTRY_VERIFY(w.runLines().contains("$SM"));
        QCOMPARE(w.runLines(), (QList<QByteArray> {"$VO=0", "$SM"}));
        QCOMPARE(w.tipText(), QStringLiteral("激光标刻中..."));
        QVERIFY(w.match()->batchRunning());

        w.clearSent();
        QVERIFY(w.reply("Finish\r\n"));
        QCOMPARE(w.runLines(), QList<QByteArray> {"$RS=3,0,12.5"});
        QCOMPARE(w.tipText(), QStringLiteral("流水线移动中..."));

        w.clearSent();
        QVERIFY(w.reply("IRQ:1\r\n"));
        QCOMPARE(w.runLines(), QList<QByteArray> {"$VO=1"});
        QCOMPARE(w.tipText(), QStringLiteral("视觉定位中..."));

        w.clearSent();
        w.tip()->stopButton()->click();
        QVERIFY(!w.match()->batchRunning());
        QVERIFY(w.match()->copies().isEmpty());
        QVERIFY(w.runLines().contains("$VO=0"));
        w.clearSent();
        QVERIFY(w.reply("Finish\r\n"));
        QVERIFY(w.reply("IRQ:1\r\n"));
        QVERIFY(!w.anyStartingWith("$RS="));
        QVERIFY(!w.anyStartingWith("$VO="));
    }

    // Replies and stops that find no run to act on, or a run whose tip
    // dialog was hidden: the conveyor never moves.
    void outsideARun_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<bool>("hideTip");
        QTest::addColumn<QByteArray>("event");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::newRow("IRQ:1 without a run") << batchMode << false << false << QByteArray("IRQ:1")
                                             << QList<QByteArray> {};
        QTest::newRow("IRQ:1 in plane marking") << QStringLiteral("平面标刻") << false << false
                                                << QByteArray("IRQ:1") << QList<QByteArray> {};
        QTest::newRow("Finish with the tip hidden") << batchMode << true << true << QByteArray("Finish")
                                                    << QList<QByteArray> {"$VO=0"};
        QTest::newRow("IRQ:1 with the tip hidden") << batchMode << true << true << QByteArray("IRQ:1")
                                                   << QList<QByteArray> {"$VO=0"};
        QTest::newRow("stop in plane marking") << QStringLiteral("平面标刻") << false << false
                                               << QByteArray("stop") << QList<QByteArray> {"\x18"};
    }
    void outsideARun()
    {
        QFETCH(QString, mode);
        QFETCH(bool, placed);
        QFETCH(bool, hideTip);
        QFETCH(QByteArray, event);
        QFETCH(QList<QByteArray>, sent);
        BatchWindow w;
        QVERIFY(w.connect(mode));
        w.addPart({10, 0});
        w.teach({0, 0});
        w.showTip();
        if (placed) {
            w.found({MatchResult {0, 0, 0}});
            QTRY_VERIFY_WITH_TIMEOUT(w.runLines().contains("$SM"), 10000);
            QVERIFY(w.match()->batchRunning());
        }
        if (hideTip)
            w.tip()->hide();
        w.clearSent();
        if (event == "stop")
            w.tip()->stopButton()->click();
        else
            QVERIFY(w.reply(event + "\r\n"));
        QCOMPARE(w.runLines(), sent);
        QVERIFY(!w.match()->batchRunning());
        w.tip()->close();
    }

    // Every found part gets a copy of every item learnt; all go in one job.
    void twoPartsOneJob()
    {
        BatchWindow w;
        QVERIFY(w.connect(batchMode));
        w.addPart({10, 0});
        w.teach({0, 0});
        w.showTip();
        w.clearSent();
        w.found({MatchResult {0, -20, 0}, MatchResult {0, 20, 0}});
        QCOMPARE(w.match()->copies().size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(w.fileTypes(), QList<uint32_t> {2}, 10000);
        QCOMPARE(markedSegments(simulator().receivedFiles().first().data), 2);
        QTRY_COMPARE(w.count("$SM"), 1);
        w.tip()->stopButton()->click();
    }

    // Which copies a placement makes: record i serves canvas item i; an
    // item centred on the template lands on the part.
    void copiesFollowTheRecords_data()
    {
        QTest::addColumn<QList<QPointF>>("learnt");
        QTest::addColumn<QList<QPointF>>("addedLater");
        QTest::addColumn<QList<QPointF>>("poses");

        QTest::newRow("nothing learnt") << QList<QPointF> {} << QList<QPointF> {{10, 0}} << QList<QPointF> {};
        QTest::newRow("item beyond the records")
            << QList<QPointF> {{10, 0}} << QList<QPointF> {{-10, 0}} << QList<QPointF> {{40, 5}};
        QTest::newRow("centred on the template")
            << QList<QPointF> {{0, 0}} << QList<QPointF> {} << QList<QPointF> {{30, 5}};
        QTest::newRow("two items") << QList<QPointF> {{10, 0}, {0, 10}} << QList<QPointF> {}
                                   << QList<QPointF> {{40, 5}, {30, 15}};
    }
    void copiesFollowTheRecords()
    {
        QFETCH(QList<QPointF>, learnt);
        QFETCH(QList<QPointF>, addedLater);
        QFETCH(QList<QPointF>, poses);
        BatchWindow w;
        QVERIFY(w.connect(batchMode));
        for (const QPointF &at : learnt)
            w.addPart(at);
        if (!learnt.isEmpty())
            w.teach({0, 0});
        for (const QPointF &at : addedLater)
            w.addPart(at);
        w.showTip();
        w.clearSent();
        w.found({MatchResult {0, 30, 5}});
        QCOMPARE(w.match()->copies().size(), poses.size());
        for (int i = 0; i < poses.size(); ++i) {
            const QPointF at = w.facade()->getItemPropety(w.match()->copies().at(i)).pos;
            QVERIFY2((at - poses.at(i)).manhattanLength() < 1e-6,
                     qPrintable(QStringLiteral("%1: %2,%3").arg(i).arg(at.x()).arg(at.y())));
        }
        if (poses.isEmpty()) {
            // Nothing to mark ends the run as a stop does.
            QVERIFY(!w.match()->batchRunning());
            QVERIFY(w.tipText().contains(QStringLiteral("模版偏移")));
            QCOMPARE(w.runLines(), QList<QByteArray> {"$VO=0"});
            QVERIFY(simulator().receivedFiles().isEmpty());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(w.fileTypes(), QList<uint32_t> {2}, 10000);
            QCOMPARE(markedSegments(simulator().receivedFiles().first().data), poses.size());
        }
        w.tip()->close();
    }

    // A refused start leaves no run: a later "Finish" moves nothing.
    void refusedStarts_data()
    {
        QTest::addColumn<bool>("linkUp");
        QTest::addColumn<QStringList>("prompts");
        QTest::newRow("link down") << false << QStringList {QStringLiteral("激光器未连接，请检查后重试!")};
        // No camera scale, no camera, no template: the camera window refuses.
        QTest::newRow("camera refuses") << true << QStringList {};
    }
    void refusedStarts()
    {
        QFETCH(bool, linkUp);
        QFETCH(QStringList, prompts);
        BatchWindow w;
        if (linkUp)
            QVERIFY(w.connect(batchMode));
        SystemSwitches::mode = batchMode;
        w.addPart({10, 0});
        w.teach({0, 0});
        w.showTip();
        {
            CameraMessages messages;
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            w.panel()->SendLaserDate();
            QStringList asked;
            for (const Prompt::Request &request : answers.requests())
                asked << request.text;
            QCOMPARE(asked, prompts);
            QCOMPARE(messages.closed, linkUp ? 1 : 0);
        }
        QVERIFY(!w.match()->batchRunning());
        if (linkUp) {
            // The guide light comes back; nothing else is sent.
            const QList<QByteArray> lines = w.runLines();
            QVERIFY(!lines.isEmpty());
            QCOMPARE(QSet<QByteArray>(lines.begin(), lines.end()), QSet<QByteArray> {"$VO=0"});
            QVERIFY(!w.tip()->isVisible());
        } else {
            w.tip()->close();
            QVERIFY(w.connect(batchMode));
        }
        w.clearSent();
        QVERIFY(w.reply("Finish\r\n"));
        QVERIFY(!w.anyStartingWith("$RS="));
    }

    // Nothing found with the link gone: the tip says so, the conveyor is
    // not moved, and the clock still restarts.
    void linkLostWhileRunning()
    {
        BatchWindow w;
        QVERIFY(w.connect(batchMode));
        w.addPart({10, 0});
        w.teach({0, 0});
        w.showTip();
        w.found({MatchResult {0, 0, 0}});
        QTRY_VERIFY_WITH_TIMEOUT(w.runLines().contains("$SM"), 10000);
        QVERIFY(w.match()->batchRunning());
        w.clearSent();
        QSignalSpy restarted(w.match(), &MatchManage::sendRestartTiming);
        {
            // The run was under way: the operator is told at once.
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            simulator().closeTelnetConnection();
            QTRY_VERIFY(!w.link()->isTelnetConnected());
            QTRY_COMPARE(answers.requests().size(), 1);
            QVERIFY2(answers.requests().first().text.startsWith(
                         QStringLiteral("设备连接已断开，如需停止加工请按急停键\n当前任务可能未完成")),
                     qPrintable(answers.requests().first().text));
        }
        emit w.camera()->SendOpenMotorSignal();
        QCOMPARE(w.tipText(), QStringLiteral("网络已断开"));
        QCOMPARE(restarted.count(), 1);
        QVERIFY(simulator().commandLines().isEmpty());
        w.tip()->close();
    }

    // A copy whose code cannot be built stops the run before anything is
    // generated.
    void refusedCodeStopsTheRun()
    {
        BatchWindow w;
        QVERIFY(w.connect(batchMode));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not encoded")));
        QVERIFY(w.addQRCode(QString(3000, QLatin1Char('q'))));
        w.teach({0, 0});
        w.showTip();
        w.clearSent();
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        w.found({MatchResult {0, 5, 5}});
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().title, QStringLiteral("警告"));
        QVERIFY(!w.match()->batchRunning());
        QCOMPARE(w.runLines(), QList<QByteArray> {"$VO=0"});
        QVERIFY(simulator().receivedFiles().isEmpty());
        w.tip()->close();
    }

    // The copies are checked as Start checks a job before anything of them
    // is generated: a lens mapping that collapses them stops the run, and
    // so do a text holding characters its font lacks, copies that would
    // burn nothing, and a No to copies reaching past the field.
    void checkedLikeStart_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text"); // part of the message
        QTest::newRow("no lens scale") << "lens" << int(QMessageBox::Ok) << "警告"
                                       << "所有点都会落在场的中心";
        QTest::newRow("past the field, not going on") << "field" << int(QMessageBox::No) << "超出打标范围"
                                                      << "超出了振镜的打标范围";
        QTest::newRow("characters the font lacks")
            << "font" << int(QMessageBox::Ok) << "警告" << "“张三,经理”：字体 DejaVuSans";
        QTest::newRow("nothing to mark") << "nothing" << int(QMessageBox::Ok) << "警告"
                                         << "没有要标刻的填充线或轮廓：\n第1个对象\n第2个对象\n";
    }
    void checkedLikeStart()
    {
        QFETCH(QString, fault);
        QFETCH(int, answer);
        QFETCH(QString, title);
        QFETCH(QString, text);
        BatchWindow w;
        QVERIFY(w.connect(batchMode));
        QGraphicsItem *part = w.addPart({10, 0});
        if (fault == QLatin1String("font")) {
            // Beside the part, as the template taught it.
            QGraphicsItem *name = w.addText(QStringLiteral("张三,经理"));
            QVERIFY(name);
            w.facade()->setItemXY(name, 10, 10, true, true, 0);
        }
        if (fault == QLatin1String("nothing")) {
            // A second part, and both with their hatch and outline off.
            QGraphicsItem *second = w.addPart({10, 10});
            for (QGraphicsItem *item : {part, second}) {
                fillParam fill = w.facade()->getItemPropety(item).fill;
                fill.enableFill = false;
                fill.enableOutline = false;
                w.facade()->setFillParam(item, fill, true, 1);
            }
        }
        w.teach({0, 0});
        if (fault == QLatin1String("lens")) {
            CommonApi::GlobaDevParam.remove(QStringLiteral("$CF07"));
            CommonApi::GlobaDevParam.remove(QStringLiteral("$CF08"));
        }
        w.showTip();
        w.clearSent();
        QSignalSpy generated(w.facade(), &Quarvel::genMDataFinish);
        const quint64 requests = w.facade()->generationRequests();
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::StandardButton(answer))});
            // A part found 80 mm right of the centre puts its copy past a
            // 110 mm field.
            w.found({MatchResult{0, fault == QLatin1String("field") ? 80.0 : 5.0, 5}});
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().title, title);
            QVERIFY2(answers.requests().first().text.contains(text), qPrintable(answers.requests().first().text));
        }
        QVERIFY(!w.match()->batchRunning());
        // Nothing of the copies was put to the generation.
        QCOMPARE(w.facade()->generationRequests(), requests);
        QCOMPARE(generated.count(), 0);
        QCOMPARE(w.runLines(), QList<QByteArray>{"$VO=0"});
        QVERIFY(simulator().receivedFiles().isEmpty());
        w.tip()->close();
    }

    // Copies that pass the checks but whose data come out without a stroke
    // (a picture with no dark pixel) are not sent: the run ends, and the tip
    // says why instead of waiting for a transfer.
    void dataThatFailEndTheRun()
    {
        BatchWindow w;
        QVERIFY(w.connect(batchMode));
        QTemporaryDir folder;
        const QString blank = folder.filePath(QStringLiteral("blank.png"));
        QImage white(40, 40, QImage::Format_RGB32);
        white.fill(Qt::white);
        QVERIFY(white.save(blank));
        QGraphicsItem *item = w.added([&w, &blank] { w.facade()->addImgToScene(blank); });
        QVERIFY(item);
        QVERIFY(w.facade()->unmarkedItems({item}).marksAnything);
        w.teach({0, 0});
        w.showTip();
        w.clearSent();
        QSignalSpy failed(w.facade(), &Quarvel::genMDataFailed);
        {
            Prompt::Answers answers({});
            w.found({MatchResult{0, 5, 5}});
            QVERIFY(failed.wait(10000));
            QVERIFY(answers.requests().isEmpty());
        }
        QVERIFY(!w.match()->batchRunning());
        QVERIFY2(w.tipText().startsWith(QStringLiteral("打标数据生成失败：")), qPrintable(w.tipText()));
        QVERIFY(w.match()->copies().isEmpty());
        QVERIFY(simulator().receivedFiles().isEmpty());
        QVERIFY(!w.runLines().contains("$SM"));
        w.tip()->close();
    }

    // The device configuration window's conveyor step reaches the run.
    void stepFromDeviceWindow()
    {
        BatchWindow w;
        QVERIFY(QMetaObject::invokeMethod(&w.window, "on_actionDeviceInformation_triggered"));
        auto *page = w.window.findChild<DeviceInformationWidget *>();
        QVERIFY(page);
        emit page->sendStepDistance(7.25);
        QCOMPARE(w.match()->stepDistance(), 7.25);
        page->close();
    }

    // Plane mode: one shot, one placement, one start command; "Finish"
    // ends the pending fill. The start goes out whatever autoSend says:
    // the road starts only its own runs.
    void bulkFill_data()
    {
        QTest::addColumn<bool>("autoSend");
        QTest::newRow("autoSend on") << true;
        QTest::newRow("autoSend off") << false;
    }
    void bulkFill()
    {
        QFETCH(bool, autoSend);
        BatchWindow w;
        QVERIFY(w.connect(QStringLiteral("平面标刻")));
        SystemSwitches::autoSend = autoSend;
        w.addPart({10, 0});
        w.teach({0, 0});
        w.clearSent();
        {
            CameraMessages messages;
            QSignalSpy hidden(w.camera(), &MainWindow::windowHidden);
            w.panel()->form().BulkPaddingBtn->click();
            QCOMPARE(w.runLines(), QList<QByteArray> {"$VO=1"});
            // The camera window takes its shot after the guide light left.
            QVERIFY(hidden.wait(5000));
        }
        w.clearSent();
        w.found({MatchResult {0, 0, 0}});
        QCOMPARE(w.match()->copies().size(), 1);
        QVERIFY(w.match()->bulkFillPending());
        QTRY_COMPARE_WITH_TIMEOUT(w.fileTypes(), QList<uint32_t> {2}, 10000);
        QCOMPARE(markedSegments(simulator().receivedFiles().first().data), 1);
        QTRY_COMPARE(w.count("$SM"), 1);
        QVERIFY(w.reply("Finish\r\n"));
        QVERIFY(!w.match()->bulkFillPending());
        QVERIFY(!w.match()->batchRunning());
    }

    void bulkFillWithoutLink()
    {
        BatchWindow w;
        SystemSwitches::mode = QStringLiteral("平面标刻");
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        w.panel()->EnableFlashBtn();
        QMetaObject::invokeMethod(w.panel(), "on_BulkPaddingBtn_clicked");
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().text, QStringLiteral("激光器未连接，请检查后重试!"));
        QVERIFY(simulator().commandLines().isEmpty());
    }

    // The camera window's fill-light requests reach the controller and the
    // device map.
    void fillLight()
    {
        BatchWindow w;
        QVERIFY(w.connect(batchMode));
        CommonApi::GlobaDevParam.insert(QStringLiteral("$LT00"), QStringLiteral("6"));
        w.clearSent();
        emit w.camera()->SendEnableLight(true);
        QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$LT00")).toString(), QStringLiteral("7"));
        emit w.camera()->SendEnableLight(false);
        QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$LT00")).toString(), QStringLiteral("6"));
        emit w.camera()->SendFlipLight(70);
        QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$LT01")).toString(), QStringLiteral("70"));
        emit w.camera()->SendOpenLight(true);
        QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$VL")).toString(), QStringLiteral("1"));
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            emit w.camera()->SendFocusSignal();
            // The focus run is announced, not left silent.
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().text, QStringLiteral("已发送自动对焦指令，设备正在对焦"));
        }
        QCOMPARE(w.runLines(), (QList<QByteArray> {"$LT00=7", "$LT00=6", "$LT01=70", "$VL=1", "$FA"}));
    }

    // Without the controller the focus button says so and sends nothing.
    void focusWithoutTheController()
    {
        BatchWindow w;
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        emit w.camera()->SendFocusSignal();
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().text, QStringLiteral("激光器未连接，请检查后重试!"));
    }

    // The template file: the camera window's announcements append and read
    // the offsets section; a file that cannot take it is told.
    void templateFile()
    {
        BatchWindow w;
        w.addPart({10, 0});
        w.addPart({0, -5});
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("part.zpr"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Template]\nImage=part.png\n");
        }
        emit w.camera()->SendSaveModelSignal(path, MatchResult {0, 2, 1});
        const QList<ItemParam> saved = w.match()->itemParams();
        QCOMPARE(saved.size(), 2);
        QVERIFY(qAbs(saved.at(0).Dx - 8) < 1e-6 && qAbs(saved.at(1).Dy + 6) < 1e-6);

        w.teach({50, 50});
        QVERIFY(w.match()->itemParams() != saved);
        emit w.camera()->SendReadModelSignal(path);
        QCOMPARE(w.match()->itemParams().size(), 2);
        QVERIFY(qAbs(w.match()->itemParams().at(0).Dx - 8) < 1e-4);

        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        emit w.camera()->SendSaveModelSignal(dir.filePath(QStringLiteral("missing/part.zpr")), MatchResult {});
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().text, QStringLiteral("无法打开文件进行追加写入!"));
    }

    // "刷新" with the camera running moves the guide light away and takes a
    // frame 800 ms later; the camera window enables the button again. A
    // lost camera enables "打开相机" and whitens the canvas.
    void panelCameraButtons()
    {
        BatchWindow w;
        QVERIFY(w.connect(batchMode));
        const MarkSettingsForm &form = w.panel()->form();
        emit w.camera()->SendCameraConnectedStatus(true);
        QVERIFY(!form.openCameraBtn->isEnabled());
        QVERIFY(form.closeCameraBtn->isEnabled());
        w.clearSent();

        QSignalSpy enabled(w.camera(), &MainWindow::SendEnabledSignal);
        form.CaputrueBtn->click();
        QVERIFY(!form.CaputrueBtn->isEnabled());
        QVERIFY(enabled.wait(5000));
        QVERIFY(form.CaputrueBtn->isEnabled());
        QVERIFY(w.runLines().startsWith("$VO=1"));

        // "设置模版" moves the guide light away and shows the camera window.
        w.clearSent();
        QVERIFY(QMetaObject::invokeMethod(w.panel(), "on_EditModelBtn_clicked"));
        QCOMPARE(w.runLines(), QList<QByteArray> {"$VO=1"});
        QVERIFY(w.camera()->isVisible());
        w.camera()->hide();

        QImage red(800, 600, QImage::Format_ARGB32);
        red.fill(Qt::red);
        w.facade()->setSceneBackground(red, 1.0);
        QGraphicsScene *scene = w.window.canvasView()->scene();
        QVERIFY(redPixels(scene) > 0);
        emit w.camera()->SendCameraConnectedStatus(false);
        QVERIFY(form.openCameraBtn->isEnabled());
        QVERIFY(!form.closeCameraBtn->isEnabled());
        QCOMPARE(redPixels(scene), 0);

        // With the background cancelled the refresh shows the white image.
        w.facade()->setSceneBackground(red, 1.0);
        {
            const QSignalBlocker blocker(form.checkBox_CancelBackgroundImage);
            form.checkBox_CancelBackgroundImage->setChecked(true);
        }
        form.CaputrueBtn->click();
        QVERIFY(enabled.wait(5000));
        QCOMPARE(redPixels(scene), 0);
    }

    // The connection panel's device values reach the camera window.
    void deviceValues()
    {
        BatchWindow w;
        CommonApi::GlobaDevParam.insert(QStringLiteral("$FM01"), QStringLiteral("110.7"));
        CommonApi::GlobaDevParam.insert(QStringLiteral("$FM11"), QStringLiteral("300"));
        DeviceStatusMap.insert(QStringLiteral("fm"), QStringLiteral("0"));
        emit w.window.connectPanel()->sendSource({1, 2});
        QCOMPARE(w.camera()->fieldMirrorSize(), 110.0);
        DeviceStatusMap.insert(QStringLiteral("fm"), QStringLiteral("1"));
        emit w.window.connectPanel()->sendSource({1});
        QCOMPARE(w.camera()->fieldMirrorSize(), 300.0);
    }
};

VELTRANE_TEST(TestBatchMarking)
#include "tst_BatchMarking.moc"
