#include "RoadFixture.h"

#include "GeneralWidget/Prompt.h"
#include "DeviceInfo/AreaMirrorCorrect.h"
#include "TopCommonWindows/ItemArrayDialog.h"

#include <QAction>
#include <QPointer>
#include <QSpinBox>

#include <QRegularExpression>
#include <QSet>

#include "TestRegistry.h"

// The road's rules case by case: what each request sends, shows or refuses.
class TestRoadTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        SharedRoadWindow::begin();
    }
    void cleanupTestCase() { SharedRoadWindow::end(); }
    void init()
    {
        resetRoadState();
        shortenStaticBoardLead();
    }
    void cleanup() { resetRoadState(); }

    // Without automatic sending the controller marks what it holds; after it
    // reported a run, a preview transfer keeps the next bare start quiet
    // until mark data went out.
    void bareStartWithoutAutoSend()
    {
        RoadWindow w;
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B")));
        SystemSwitches::autoSend = false;
        w.clearSent();
        QVERIFY(w.press(Qt::Key_F2));
        QVERIFY(w.tip()->isVisible());
        QCOMPARE(w.tipText(), QStringLiteral("正在标刻中..."));
        w.tip()->hide();
        QCOMPARE(w.sentLines(), QList<QByteArray>{"$SM"});
        QVERIFY(simulator().receivedFiles().isEmpty());

        QVERIFY(w.reply(statusLine("Run")));
        emit w.link()->sendFinish(7);
        QVERIFY(w.press(Qt::Key_F2));
        QVERIFY(!w.tip()->isVisible());
        QCOMPARE(w.sentLines().count("$SM"), 2);

        emit w.link()->sendFinish(2);
        QVERIFY(w.press(Qt::Key_F2));
        QVERIFY(w.tip()->isVisible());
        w.tip()->hide();
        QCOMPARE(w.sentLines().count("$SM"), 3);
    }

    void alarmRefusesTheStart()
    {
        RoadWindow w;
        QVERIFY(w.connectUsb(QStringLiteral("VK-A")));
        w.addRect(QRectF(-500, -500, 1000, 1000));
        w.clearSent();
        DeviceStatusMap.insert(QStringLiteral("status"), QStringLiteral("Alarm"));
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        QVERIFY(w.press(Qt::Key_F2));
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().text, QStringLiteral("当前激光器处于报警状态"));
        // A preview finishing now is not taken for this start.
        QCOMPARE(ControllerSession::pendingRequest, 2);
        QVERIFY(w.sentLines().isEmpty());
        QVERIFY(!w.panel()->progressDialog()->isVisible());
    }

    void pauseAlternates()
    {
        RoadWindow w;
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B")));
        QPushButton *pause = w.button("PauseBtn");
        QVERIFY(pause->isEnabled());
        pause->click();
        QCOMPARE(pause->text(), QStringLiteral("恢复"));
        QVERIFY(MarkingFlags::workPaused);
        pause->click();
        QCOMPARE(pause->text(), QStringLiteral("暂停"));
        // A stop between does not reset it: the next press resumes.
        pause->click();
        w.button("StopBtn")->click();
        pause->click();
        QCOMPARE(w.sentLines(), (QList<QByteArray>{"!", "~", "!", QByteArray(1, '\x18'), "~"}));
        // The tip dialog's own pause state is apart.
        QVERIFY(!MarkingFlags::tipPaused);
    }

    void emptyScene_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << int(Qt::Key_F2) << QStringLiteral("沒有对象进行加工");
        QTest::newRow("preview") << int(Qt::Key_F1) << QStringLiteral("沒有对象可以进行预览");
    }
    void emptyScene()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        RoadWindow w;
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B")));
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        QVERIFY(w.press(Qt::Key(key)));
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().title, QStringLiteral("提示"));
        QCOMPARE(answers.requests().first().text, text);
        QVERIFY(w.sentLines().isEmpty());
        QVERIFY(simulator().receivedFiles().isEmpty());
    }

    void finishRestartsThePreview_data()
    {
        QTest::addColumn<bool>("continuousMarking");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("restarted");
        QTest::newRow("plane marking") << false << int(MarkModeRules::Plane) << true;
        QTest::newRow("continuous marking") << true << int(MarkModeRules::Plane) << false;
        QTest::newRow("batch marking") << false << int(MarkModeRules::Batch) << false;
    }
    void finishRestartsThePreview()
    {
        QFETCH(bool, continuousMarking);
        QFETCH(int, mode);
        QFETCH(bool, restarted);
        RoadWindow w;
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B")));
        w.selectMode(mode);
        QCOMPARE(w.panel()->form().comboBox->currentData().toInt(), mode);
        // The preview of held data is the bare "$SF".
        SystemSwitches::autoSend = false;
        SystemSwitches::RLContinuousMode = true;
        SystemSwitches::continuousMarking = continuousMarking;
        w.clearSent();
        QVERIFY(w.reply("Finish\r\n"));
        QCOMPARE(w.sentLines().contains("$SF"), restarted);
    }

    void batchStartHandsOver()
    {
        RoadWindow w;
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B")));
        w.addRect(QRectF(-500, -500, 1000, 1000));
        SystemSwitches::mode = SystemSwitches::BatchMarkingMode;
        w.clearSent();
        QSignalSpy handedOver(w.panel(), &MarkSettingsWidget::SendVisionMarkSignal);
        {
            // Without a camera the batch page's start is refused by the
            // camera window, which brings the guide light back.
            CameraMessages messages;
            QVERIFY(w.press(Qt::Key_F2));
            QCOMPARE(messages.closed, 1);
        }
        QCOMPARE(handedOver.count(), 1);
        // The camera window's hiding brings it back as well.
        const QList<QByteArray> lines = w.sentLines();
        QVERIFY(!lines.isEmpty());
        QCOMPARE(QSet<QByteArray>(lines.begin(), lines.end()), QSet<QByteArray> {"$VO=0"});
        QVERIFY(simulator().receivedFiles().isEmpty());
    }

    // A preview asked for between the two passes of a network mark takes
    // the place of the mark: its notice sends "$SF" and no mark pass follows.
    void previewBetweenThePasses()
    {
        RoadWindow w;
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B")));
        w.addRect(QRectF(-500, -500, 1000, 1000));
        // The preview is asked for before the mark's preview pass is sent.
        w.panel()->SendLaserDate();
        w.panel()->SendPreviewDate();
        QCOMPARE(w.panel()->dataType(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(simulator().commandLines().contains("$SF"), 10000);
        const QList<QByteArray> lines = w.sentLines();
        QVERIFY(!lines.contains("$SM"));
        QVERIFY(!w.fileTypes().contains(2));
    }

    // The other pages' jobs on a network board: the field-lens page's test
    // circle and the material-test page's frame and mark.
    void jobsOfOtherPages_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QList<uint32_t>>("files");
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("test circle") << "circle" << QList<uint32_t>{7} << QByteArray("$SF");
        QTest::newRow("material frame") << "frame" << QList<uint32_t>{7} << QByteArray("$SF");
        QTest::newRow("material mark") << "mark" << QList<uint32_t>{7, 2} << QByteArray("$SM");
    }
    void jobsOfOtherPages()
    {
        QFETCH(QString, job);
        QFETCH(QList<uint32_t>, files);
        QFETCH(QByteArray, command);
        RoadWindow w;
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B")));
        QGraphicsItem *item = w.addRect(QRectF(-500, -500, 1000, 1000));
        w.clearSent();
        if (job == QLatin1String("circle"))
            QMetaObject::invokeMethod(w.panel(), "MarkCircle", Q_ARG(QGraphicsItem *, item));
        else if (job == QLatin1String("frame"))
            w.panel()->onMaterialFrame({item});
        else
            w.panel()->onMaterialMark({item});
        QTRY_VERIFY_WITH_TIMEOUT(simulator().commandLines().contains(command), 10000);
        QCOMPARE(w.fileTypes(), files);
        QCOMPARE(w.sentLines(), QList<QByteArray>{command});
        w.tip()->hide();
    }

    // A job whose objects would burn nothing is refused on Start, before
    // the controller hears of it, on either board: the objects that mark
    // nothing are named, or the switch that left them all out. A hatch of
    // spacing 0 is named as the value its field refuses.
    void startOfAJobThatMarksNothing_data()
    {
        QTest::addColumn<bool>("usb");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("text"); // part of the message
        const QString named = QStringLiteral("以下对象没有要标刻的填充线或轮廓：\n第1个对象\n第2个对象\n");
        QTest::newRow("network board, neither hatch nor outline") << false << "neither" << named;
        QTest::newRow("static board, neither hatch nor outline") << true << "neither" << named;
        QTest::newRow("network board, hatch of spacing 0 and no outline")
            << false << "spacing 0"
            << QStringLiteral("第1个对象：填充1：间距：当前的值 0 不在允许范围 > 0 … 1000 mm 内\n"
                              "第2个对象：填充1：间距：当前的值 0 不在允许范围 > 0 … 1000 mm 内\n");
        QTest::newRow("static board, every object left out")
            << true << "left out" << QStringLiteral("所有对象的“是否加工”都设为“否”");
    }
    void startOfAJobThatMarksNothing()
    {
        QFETCH(bool, usb);
        QFETCH(QString, job);
        QFETCH(QString, text);
        RoadWindow w;
        QVERIFY(usb ? w.connectUsb(QStringLiteral("VK-A")) : w.connectNetwork(QStringLiteral("VK-B")));
        for (QGraphicsItem *item :
             {w.addRect(QRectF(-1500, -500, 1000, 1000)), w.addRect(QRectF(500, -500, 1000, 1000))}) {
            if (job == QLatin1String("left out")) {
                w.facade()->setPrint(item, false);
                continue;
            }
            fillParam fill = w.facade()->getItemPropety(item).fill;
            fill.enableOutline = false;
            fill.enableFill = job == QLatin1String("spacing 0");
            fill.dist = 0;
            w.facade()->setFillParam(item, fill, true, 1);
        }
        w.clearSent();
        QSignalSpy generated(w.facade(), &Quarvel::genMDataFinish);
        const quint64 requests = w.facade()->generationRequests();
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            QVERIFY(w.press(Qt::Key_F2));
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().title, QStringLiteral("警告"));
            const QString shown = answers.requests().first().text;
            const QString head = job == QLatin1String("spacing 0")
                ? QStringLiteral("以下对象的参数超出允许范围，未发送任何数据：")
                : QStringLiteral("这个任务中没有要标刻的内容，未发送任何数据。");
            QVERIFY2(shown.startsWith(head), qPrintable(shown));
            QVERIFY2(shown.contains(text), qPrintable(shown));
        }
        // Past the static board's lead: no start command, no data.
        w.waitOutLead();
        QCOMPARE(w.facade()->generationRequests(), requests);
        QCOMPARE(generated.count(), 0);
        QCOMPARE(w.sentLines(), QList<QByteArray>());
        QVERIFY(simulator().receivedFiles().isEmpty());
        QVERIFY(!w.tip()->isVisible());
        QCOMPARE(ControllerSession::pendingRequest, 0);
    }

    // The array dialog's guide traces cells of the canvas's objects: a text
    // holding characters its font lacks is refused in the words Start uses,
    // and nothing reaches the controller.
    void arrayGuideRefusesCharactersTheFontLacks()
    {
        RoadWindow w;
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B")));
        QGraphicsItem *text = w.addText(QStringLiteral("张三"));
        QVERIFY(text);
        ItemArrayDialog dialog(text, w.facade()->CreateItemArray(text), &w.window);
        auto *columns = dialog.findChild<NumberField *>(QStringLiteral("spinBox_ArrayCol"));
        columns->setText(QStringLiteral("2"));
        QVERIFY(columns->commit());
        dialog.ArrayItemClicked({{1, 0}});
        w.clearSent();
        QSignalSpy generated(w.facade(), &Quarvel::genPDataFinish);
        const quint64 requests = w.facade()->generationRequests();
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            dialog.findChild<QPushButton *>(QStringLiteral("RLGuideBtn"))->click();
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().title, QStringLiteral("警告"));
            const QString shown = answers.requests().first().text;
            QVERIFY2(shown.contains(QRegularExpression(QStringLiteral("“张三”：字体 DejaVuSans.* 中没有 张 三"))),
                     qPrintable(shown));
            QVERIFY2(shown.contains(QStringLiteral("未发送任何数据")), qPrintable(shown));
        }
        // The generation would have been asked for within the click.
        QCOMPARE(w.facade()->generationRequests(), requests);
        QCOMPARE(generated.count(), 0);
        QCOMPARE(w.sentLines(), QList<QByteArray>());
        QVERIFY(simulator().receivedFiles().isEmpty());
        w.facade()->DeleteItemArray(text);
    }

    // A static board's circle is generated its lead after its start command,
    // and the correction page frees a circle at its next click and when it
    // closes. A circle freed meanwhile is not generated; the next one is.
    void circleFreedBeforeItsShot_data()
    {
        QTest::addColumn<bool>("clickedAgain");
        QTest::newRow("clicked again at once") << true;
        QTest::newRow("page closed at once") << false;
    }
    void circleFreedBeforeItsShot()
    {
        QFETCH(bool, clickedAgain);
        RoadWindow w;
        QVERIFY(w.connectUsb(QStringLiteral("VK-A")));
        w.window.findChild<QAction *>(QStringLiteral("actioncorrection"))->trigger();
        QPointer<AreaMirrorCorrect> page = w.window.findChild<AreaMirrorCorrect *>();
        QVERIFY(page);
        w.clearSent();
        QSignalSpy generated(w.facade(), &Quarvel::genPDataFinish);
        const quint64 requests = w.facade()->generationRequests();
        page->findChild<QPushButton *>(QStringLiteral("CircleBtn"))->click();
        if (clickedAgain) {
            page->findChild<QPushButton *>(QStringLiteral("CircleBtn"))->click();
            QVERIFY(generated.wait(5000));
        } else {
            page->close();
            QTRY_VERIFY(!page);
        }
        // Past both shots.
        w.waitOutLead();
        QCOMPARE(w.facade()->generationRequests(), requests + (clickedAgain ? 1 : 0));
        QCOMPARE(generated.count(), clickedAgain ? 1 : 0);
        // Both start commands went out; the data of one circle at most.
        QCOMPARE(w.sentLines().count(QByteArray("$SF=0,0")), clickedAgain ? 2 : 1);
        if (page)
            page->close();
    }

    // The test circle is a preview job, checked as Start checks one: the
    // pointer's scales, the field.
    void testCircleCheckedLikeStart_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text"); // part of the message
        QTest::addColumn<bool>("sent");
        QTest::newRow("no guide-light scale")
            << "lens" << int(QMessageBox::Ok) << "（$CF11/$CF12）：预览的边框用指引光画出" << false;
        QTest::newRow("wider than the field, not going on")
            << "field" << int(QMessageBox::No) << "超出了振镜的打标范围" << false;
        QTest::newRow("wider than the field, going on")
            << "field" << int(QMessageBox::Yes) << "超出了振镜的打标范围" << true;
    }
    void testCircleCheckedLikeStart()
    {
        QFETCH(QString, fault);
        QFETCH(int, answer);
        QFETCH(QString, text);
        QFETCH(bool, sent);
        RoadWindow w;
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B")));
        if (fault == QLatin1String("lens")) {
            CommonApi::GlobaDevParam.remove(QStringLiteral("$CF11"));
            CommonApi::GlobaDevParam.remove(QStringLiteral("$CF12"));
        }
        // 160 mm across a 110 mm field, or 20 mm.
        const double side = fault == QLatin1String("field") ? 8000 : 1000;
        QGraphicsItem *item = w.addRect(QRectF(-side / 2, -side / 2, side, side));
        w.clearSent();
        QSignalSpy generated(w.facade(), &Quarvel::genPDataFinish);
        const quint64 requests = w.facade()->generationRequests();
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::StandardButton(answer))});
            QMetaObject::invokeMethod(w.panel(), "MarkCircle", Q_ARG(QGraphicsItem *, item));
            QCOMPARE(answers.requests().size(), 1);
            QVERIFY2(answers.requests().first().text.contains(text), qPrintable(answers.requests().first().text));
        }
        if (!sent) {
            // The generation would have been asked for within the call.
            QCOMPARE(w.facade()->generationRequests(), requests);
            QCOMPARE(generated.count(), 0);
            QVERIFY(simulator().receivedFiles().isEmpty());
            QCOMPARE(w.sentLines(), QList<QByteArray>());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(simulator().commandLines().contains("$SF"), 10000);
        QCOMPARE(w.fileTypes(), QList<uint32_t>{7});
    }
};

VELTRANE_TEST(TestRoadTable)
#include "tst_RoadTable.moc"
