#include "ColourRoad.h"
#include "RoadFixture.h"

#include "AppTranslation.h"
#include "GeneralWidget/Prompt.h"
#include "NumberField.h"
#include "MarkColours/ColourParamList.h"
#include "MarkColours/MarkColoursWidget.h"
#include "ObjectRegistry.h"
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "PrivateProertyBar/ObjPrivatePropertyBarForm.h"
#include "TopCommonWindows/ShortcutToolbar.h"
#include "codes/BarcodeRenderer.h"
#include "text/VarTextDataFile.h"

#include <QCheckBox>
#include <QDataStream>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTextEdit>

#include "BrokenFiles.h"
#include "GalvoExtent.h"
#include "TestRegistry.h"

namespace {
// Galvo extremes of the marked moves of one segment (a closed outline ends
// where it began, so its moves reach every corner).
struct Extent
{
    double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
    int moves = 0;
    double width() const { return maxX - minX; }
    double height() const { return maxY - minY; }
};
Extent extentOf(const QStringList &lines)
{
    static const QRegularExpression point(QStringLiteral("^MOVE (-?\\d+),(-?\\d+) "));
    Extent e;
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = point.match(line);
        if (!m.hasMatch())
            continue;
        ++e.moves;
        const double x = m.captured(1).toDouble();
        const double y = m.captured(2).toDouble();
        e.minX = qMin(e.minX, x);
        e.maxX = qMax(e.maxX, x);
        e.minY = qMin(e.minY, y);
        e.maxY = qMax(e.maxY, y);
    }
    return e;
}
// The segments that mark something; settings and the closing word have
// segments of their own.
QList<Extent> markedSegments(const ControllerSimulator::DecodedJob &job)
{
    QList<Extent> marked;
    for (const QStringList &segment : job.segments) {
        const Extent e = extentOf(segment);
        if (e.moves > 0)
            marked << e;
    }
    return marked;
}
// The operator's F2 on a network board, marked without a word to the
// operator: the mark pass the controller took, decoded; not ok when none
// came or a box spoke (its text in the log).
ControllerSimulator::DecodedJob markedByF2(RoadWindow &w)
{
    Prompt::Answers answers({});
    if (!w.press(Qt::Key_F2)
        || !TestWait::until(
            [&w] {
                return w.fileTypes() == QList<uint32_t>{7, 2};
            },
            10000)
        || !TestWait::until([] { return simulator().commandLines().contains("$SM"); }, 5000))
        return {};
    if (!answers.requests().isEmpty()) {
        qWarning() << "A box spoke:" << answers.requests().first().text;
        return {};
    }
    return ControllerSimulator::decodeJob(lastFileOf(2), true);
}
// Rewrites the package with the entry of that name replaced by `data`, or
// left out when data is null; false when it had none or cannot be
// rewritten.
bool rewrittenEntry(const QString &package, const QString &entryName, const QByteArray &data)
{
    QList<QPair<QByteArray, QByteArray>> kept;
    qint32 count = 0;
    bool found = false;
    {
        QFile file(package);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QDataStream in(&file);
        in >> count;
        for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            QByteArray name;
            QByteArray bytes;
            qint32 length = 0;
            in >> length;
            name.resize(qMax(length, 0));
            in.readRawData(name.data(), int(name.size()));
            in >> length;
            bytes.resize(qMax(length, 0));
            in.readRawData(bytes.data(), int(bytes.size()));
            if (QString::fromUtf8(name) != entryName) {
                kept.append({name, bytes});
                continue;
            }
            found = true;
            if (!data.isNull())
                kept.append({name, data});
        }
    }
    if (!found)
        return false;
    QFile file(package);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QDataStream out(&file);
    out << qint32(kept.size());
    for (const auto &entry : std::as_const(kept)) {
        out << qint32(entry.first.size());
        out.writeRawData(entry.first.constData(), int(entry.first.size()));
        out << qint32(entry.second.size());
        out.writeRawData(entry.second.constData(), int(entry.second.size()));
    }
    return out.status() == QDataStream::Ok;
}
bool withoutEntry(const QString &package, const QString &entryName)
{
    return rewrittenEntry(package, entryName, QByteArray());
}
// What the object picked before another differs in.
enum PickedBefore { WidthOne, OtherLaser };
} // namespace

// The road from the canvas to a job on the simulated controller, through
// the real main window, its panels and link.
class TestMarkingRoad : public QObject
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

    void networkBoardMarksInListOrder()
    {
        RoadWindow w;
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B")));
        QGraphicsItem *left = w.addRect(QRectF(-1500, -250, 1000, 500));
        QGraphicsItem *right = w.addRect(QRectF(500, -250, 1000, 500));
        QVERIFY(left && right);
        simulator().setReplyScript("$SM", {{30, statusLine("Run")}, {30, "Finish\r\n"}, {30, statusLine("Idle")}});

        QSignalSpy tipShown(w.panel(), &MarkSettingsWidget::SendResetTimeSignal);
        QVERIFY(w.press(Qt::Key_F2));
        QTRY_COMPARE_WITH_TIMEOUT(w.fileTypes(), (QList<uint32_t>{7, 2}), 10000);
        QTRY_VERIFY(simulator().commandLines().contains("$SM"));
        QCOMPARE(simulator().commandLines().count("$SM"), 1);
        // The preview pass went out before the mark pass was generated, and
        // the bare start command after both.
        const ControllerSimulator::DecodedJob job = ControllerSimulator::decodeJob(lastFileOf(2), true);
        QVERIFY(job.ok);
        QCOMPARE(job.header.value(QStringLiteral("mode")).toInt(), 0);
        QCOMPARE(job.header.value(QStringLiteral("cycle")).toInt(), 1);
        const QList<Extent> segments = markedSegments(job);
        QCOMPARE(segments.size(), 2);
        const Extent first = segments.at(0);
        const Extent second = segments.at(1);
        QVERIFY(first.moves >= 4 && second.moves >= 4);
        // One linear map takes both rectangles' corners to the galvo corners:
        // equal sizes, and 2000 scene units (2 widths) apart.
        QVERIFY(first.width() > 0 && first.height() > 0);
        QCOMPARE(qRound(second.width()), qRound(first.width()));
        QCOMPARE(qRound(second.height()), qRound(first.height()));
        QCOMPARE(qRound(first.width() / first.height() * 100), 200);
        QCOMPARE(qRound(qAbs(second.minX - first.minX) / first.width() * 100), 200);
        QVERIFY(second.minX > first.minX);
        QCOMPARE(second.minY, first.minY);

        // The tip follows the running job and closes on its end.
        QCOMPARE(tipShown.count(), 1);
        QTRY_COMPARE(DeviceStatusMap.value(QStringLiteral("status")).toString(), QStringLiteral("Idle"));
        QTRY_VERIFY(!w.tip()->isVisible());

        // Reordering the list swaps the segments.
        simulator().clearReplyScripts();
        simulator().clearRecords();
        w.rows()->clearSelection();
        w.rows()->item(1)->setSelected(true);
        w.rows()->MoveUpwards();
        w.rows()->clearSelection();
        w.facade()->setSelected(nullptr, false);
        emit w.facade()->itemSelected();
        QVERIFY(w.press(Qt::Key_F2));
        QTRY_COMPARE_WITH_TIMEOUT(w.fileTypes(), (QList<uint32_t>{7, 2}), 10000);
        const ControllerSimulator::DecodedJob swapped = ControllerSimulator::decodeJob(lastFileOf(2), true);
        QVERIFY(swapped.ok);
        const QList<Extent> swappedSegments = markedSegments(swapped);
        QCOMPARE(swappedSegments.size(), 2);
        QCOMPARE(swappedSegments.at(0).minX, second.minX);
        QCOMPARE(swappedSegments.at(1).minX, first.minX);
    }

    // A hatch tens of lines to the pixel (a 10 mm square every 0.005 mm)
    // paints on the canvas as the filled square it marks, from a few of its
    // lines; the job the controller takes still holds every line, each at
    // its own place.
    void fineHatchPaintsThinnedAndMarksEveryLine()
    {
        RoadWindow w;
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B"), jobParameters()));
        // Off the field's centre, where the canvas draws its cross over every object.
        QGraphicsItem *square = w.addRect(QRectF(400, 400, 500, 500));
        QVERIFY(square);
        QVERIFY(w.shown());
        // Unselected: the size handles would cover parts of it.
        w.facade()->setSelected(nullptr, false);
        QGraphicsView *view = w.window.canvasView();
        const QRect onScreen = view->mapFromScene(square->sceneBoundingRect()).boundingRect();
        // Two thousand lines over fewer than 250 pixels.
        QVERIFY2(onScreen.width() < 250, "the canvas shows the square too close for lines to crowd");
        const QImage outlineOnly = view->viewport()->grab().toImage();

        fillParam fill = w.facade()->getItemPropety(square).fill;
        fill.enableFill = true;
        fill.enableOutline = false;
        fill.dist = 0.25f;
        fill.angle = 0;
        fill.index = 0;
        w.facade()->setFillParam(square, fill, true, 1);
        const QList<QPointF> hatch = w.facade()->getItemFillPoints(square);
        const qsizetype lines = hatch.size() / 2;
        QVERIFY2(lines >= 1990, qPrintable(QString::number(lines)));
        const QImage filled = view->viewport()->grab().toImage();
        // Inside the outline, the canvas is inked all over.
        const QRect inside = onScreen.adjusted(4, 4, -4, -4);
        QVERIFY(inside.width() > 3 && inside.height() > 3);
        int changed = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x)
                changed += filled.pixel(x, y) != outlineOnly.pixel(x, y) ? 1 : 0;
        }
        QCOMPARE(changed, inside.width() * inside.height());
        QCOMPARE(w.facade()->getItemFillPoints(square), hatch);

        const ControllerSimulator::DecodedJob job = markedByF2(w);
        QVERIFY(job.ok);
        static const QRegularExpression move(QStringLiteral("^MOVE (-?\\d+),(-?\\d+) "));
        int moves = 0;
        QSet<int> rows;
        for (const QString &line : job.lines) {
            const QRegularExpressionMatch m = move.match(line);
            if (!m.hasMatch())
                continue;
            ++moves;
            rows.insert(m.captured(2).toInt());
        }
        QCOMPARE(moves, int(lines));
        QCOMPARE(rows.size(), int(lines));
        w.tip()->close();
    }

    void tipDialogWhileTheJobRuns()
    {
        RoadWindow w;
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B")));
        w.addRect(QRectF(-500, -500, 1000, 1000));
        // The job runs until the test lets it end.
        QVERIFY(w.press(Qt::Key_F2));
        QTRY_VERIFY_WITH_TIMEOUT(w.tip()->isVisible(), 10000);
        QCOMPARE(w.tipText(), QStringLiteral("正在标刻中..."));
        QVERIFY(w.tip()->pauseButton()->isVisible());
        QVERIFY(!w.tip()->markButton()->isVisible());
        grab(w.tip(), QStringLiteral("marking-tip-running"));
        simulator().sendTelnetText(statusLine("Run"));
        simulator().sendTelnetText("Finish\r\n");
        QTest::qWait(50);
        QVERIFY(w.tip()->isVisible());
        simulator().sendTelnetText(statusLine("Idle"));
        QTRY_VERIFY(!w.tip()->isVisible());
    }

    // The "Idle" the last job ended on is still the state known as the next
    // job starts. The answers to the job's commands, several "ok"s in one
    // read on a busy machine, report no state: the tip stays up until the
    // controller reports this job's end, so nothing is started over a job
    // still running and its "Finish" cannot fall into the next one.
    void tipWaitsForTheJobsOwnEnd_data()
    {
        QTest::addColumn<QByteArray>("answers");
        QTest::newRow("two ok") << QByteArray("ok\r\nok\r\n");
        QTest::newRow("ok and sync") << QByteArray("ok\r\nok\r\nok\r\nsync\r\n");
    }
    void tipWaitsForTheJobsOwnEnd()
    {
        QFETCH(QByteArray, answers);
        RoadWindow w;
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B")));
        w.addRect(QRectF(-500, -500, 1000, 1000));
        QVERIFY(w.reply(statusLine("Idle")));
        QVERIFY(w.press(Qt::Key_F2));
        QTRY_VERIFY_WITH_TIMEOUT(simulator().commandLines().contains("$SM"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(w.tip()->isVisible(), 10000);
        QVERIFY(w.reply(answers));
        QVERIFY2(w.tip()->isVisible(), "the tip closed on answers that report no state");
        QVERIFY(w.reply(statusLine("Run")));
        QVERIFY(w.reply("Finish\r\n"));
        QVERIFY(w.reply(statusLine("Idle")));
        QTRY_VERIFY(!w.tip()->isVisible());
    }

    void staticBoardGrabMarkingOverUsb()
    {
        RoadWindow w;
        QVERIFY(w.connectUsb(QStringLiteral("VK-A")));
        w.addRect(QRectF(-500, -500, 1000, 1000));
        w.selectMode(MarkModeRules::Grab);
        QCOMPARE(w.panel()->form().comboBox->currentData().toInt(), int(MarkModeRules::Grab));
        SystemSwitches::diameter = 14;
        MarkingFlags::markCount = 3;
        // What the controller saw, in order.
        QStringList seen;
        QObject listening; // ends the two connections with the test
        connect(&simulator(), &ControllerSimulator::commandReceived, &listening,
                [&seen](const QByteArray &line) { seen << QString::fromLatin1(line); });
        connect(&simulator(), &ControllerSimulator::fileReceived, &listening,
                [&seen](uint32_t type) { seen << QStringLiteral("file %1").arg(type); });

        const TipShowings tips(w.tip());
        QVERIFY(w.press(Qt::Key_F2));
        QVERIFY(w.panel()->progressDialog()->isVisible());
        QCOMPARE(w.panel()->progressDialog()->windowTitle(), QStringLiteral("生成激光数据"));
        QTRY_COMPARE_WITH_TIMEOUT(w.fileTypes(), QList<uint32_t>{0}, 10000);
        // The command goes first; the data follow after the board had its
        // lead.
        QVERIFY(seen.indexOf(QStringLiteral("$SM=2,14")) >= 0);
        QVERIFY(seen.indexOf(QStringLiteral("$SM=2,14")) < seen.indexOf(QStringLiteral("file 0")));
        const ControllerSimulator::DecodedJob job = ControllerSimulator::decodeJob(lastFileOf(0), false);
        QVERIFY(job.ok);
        // The body three times, then the closing word once.
        QVERIFY(job.lines.size() > 4);
        QVERIFY(job.lines.last().startsWith(QLatin1String("END")));
        const QStringList body = job.lines.mid(0, job.lines.size() - 1);
        QCOMPARE(body.size() % 3, 0);
        const qsizetype once = body.size() / 3;
        QCOMPARE(body.mid(once, once), body.mid(0, once));
        QCOMPARE(body.mid(2 * once, once), body.mid(0, once));
        QVERIFY(extentOf(body.mid(0, once)).moves >= 4);
        QTRY_VERIFY(!w.panel()->progressDialog()->isVisible());
        QTRY_COMPARE(tips.texts, QStringList{QStringLiteral("正在标刻中...")});
        QCOMPARE(tips.pauseOffered, QList<bool>{false});
        w.tip()->close();
    }

    // The static board's start command holds the grab diameter in whole
    // millimetres: a diameter with a fraction, typed in French or held from
    // before, is refused on screen naming field and value, with nothing
    // sent in its name; a whole one goes as typed.
    void staticBoardGrabDiameterAsShown_data()
    {
        QTest::addColumn<QString>("typed");     // French, into the panel's field; empty: nothing typed
        QTest::addColumn<double>("held");       // the diameter in force before
        QTest::addColumn<QString>("refused");   // the value as the box names it; empty: none
        QTest::addColumn<QByteArray>("command"); // what F2 then sends; empty: nothing
        QTest::newRow("typed 12,5") << "12,5" << 66.0 << "12,5 mm" << QByteArray("$SM=2,66");
        QTest::newRow("typed 12") << "12" << 66.0 << QString() << QByteArray("$SM=2,12");
        QTest::newRow("held 14.9") << QString() << 14.9 << "14.9 mm" << QByteArray();
        QTest::newRow("held 65.99") << QString() << 65.99 << "65.99 mm" << QByteArray();
    }
    void staticBoardGrabDiameterAsShown()
    {
        QFETCH(QString, typed);
        QFETCH(double, held);
        QFETCH(QString, refused);
        QFETCH(QByteArray, command);
        RoadWindow w;
        QVERIFY(w.connectUsb(QStringLiteral("VK-A")));
        w.addRect(QRectF(-500, -500, 1000, 1000));
        w.selectMode(MarkModeRules::Grab);
        QCOMPARE(w.panel()->form().comboBox->currentData().toInt(), int(MarkModeRules::Grab));
        auto *field = w.panel()->findChild<NumberField *>(QStringLiteral("lineEdit"));
        SystemSwitches::diameter = held;
        field->setValue(held);
        QVERIFY(w.shown());
        QVERIFY(field->isVisible());
        Prompt::Answers boxes({QMessageBox::Ok, QMessageBox::Ok});
        if (!typed.isEmpty()) {
            applyLanguageLocale(4);
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, typed);
            QTest::keyClick(field, Qt::Key_Return);
            applyLanguageLocale(0);
        }
        QVERIFY(w.press(Qt::Key_F2));
        if (command.isEmpty()) {
            const QList<QByteArray> sent = w.sentLines();
            QVERIFY2(!std::any_of(sent.begin(), sent.end(), [](const QByteArray &l) { return l.startsWith("$SM"); }),
                     sent.join(' ').constData());
            QVERIFY(simulator().receivedFiles().isEmpty());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(w.fileTypes(), QList<uint32_t>{0}, 10000);
            QVERIFY2(simulator().commandLines().contains(command), simulator().commandLines().join(' ').constData());
        }
        QCOMPARE(boxes.requests().size(), refused.isEmpty() ? 0 : 1);
        if (!refused.isEmpty()) {
            const QString said = boxes.requests().first().text;
            QVERIFY2(said.contains(QStringLiteral("直径")) && said.contains(refused), qPrintable(said));
        }
        QTRY_VERIFY(!w.panel()->progressDialog()->isVisible());
        w.tip()->close();
    }

    void staticBoardPreviewRegenerates()
    {
        RoadWindow w;
        QVERIFY(w.connectUsb(QStringLiteral("VK-A")));
        w.addRect(QRectF(-500, -500, 1000, 1000));
        w.selectMode(MarkModeRules::Expand);
        QSignalSpy previews(w.facade(), &Quarvel::genPDataFinish);
        QVERIFY(w.press(Qt::Key_F1));
        QTRY_VERIFY(simulator().commandLines().contains("$SF=3,0"));
        QTRY_COMPARE_WITH_TIMEOUT(w.fileTypes(), QList<uint32_t>{1}, 10000);
        QVERIFY(MarkingFlags::staticPreview);
        // The finished transfer asks for new data; the connection panel
        // takes them only for a new preview request.
        QTRY_VERIFY_WITH_TIMEOUT(previews.count() >= 2, 10000);
        QTRY_VERIFY(w.tip()->isVisible());
        QCOMPARE(w.tipText(), QStringLiteral("预览中"));
        QVERIFY(w.tip()->markButton()->isVisible());
        w.tip()->stopButton()->click();
        QVERIFY(!MarkingFlags::staticPreview);
        QCOMPARE(w.fileTypes(), QList<uint32_t>{1});
    }

    // With "选择加工" on and no object selected, F2, the Start button and the
    // preview say why on screen and nothing reaches the controller; with one
    // object picked, that object alone is marked.
    void selectedOnlyWithNothingSelected_data()
    {
        QTest::addColumn<bool>("usb");
        QTest::addColumn<QString>("road"); // a key, or a button of the window
        QTest::addColumn<bool>("picked");
        QTest::newRow("network board, F2") << false << "F2" << false;
        QTest::newRow("network board, Start button") << false << "SendLaserDateBtn" << false;
        QTest::newRow("network board, F1") << false << "F1" << false;
        QTest::newRow("network board, preview button") << false << "SendPreviewBtn" << false;
        QTest::newRow("static board, F2") << true << "F2" << false;
        QTest::newRow("static board, F1") << true << "F1" << false;
        QTest::newRow("network board, F2, one picked") << false << "F2" << true;
    }
    void selectedOnlyWithNothingSelected()
    {
        QFETCH(bool, usb);
        QFETCH(QString, road);
        QFETCH(bool, picked);
        RoadWindow w;
        QVERIFY(usb ? w.connectUsb(QStringLiteral("VK-A")) : w.connectNetwork(QStringLiteral("VK-B")));
        w.addRect(QRectF(-1500, -500, 1000, 1000));
        QGraphicsItem *right = w.addRect(QRectF(500, -500, 1000, 1000));
        // A new shape arrives selected; the operator's picks start from none.
        w.facade()->setSelected(nullptr, false);
        emit w.facade()->itemSelected();
        QVERIFY(w.shown());
        QCheckBox *only = w.panel()->form().checkBox;
        QCOMPARE(only->text(), QStringLiteral("选择加工"));
        QVERIFY(!only->isChecked());
        QTest::mouseClick(only, Qt::LeftButton, {}, QPoint(4, only->height() / 2));
        QVERIFY(only->isChecked());
        w.clearSent();
        if (picked) {
            QVERIFY(w.clickRowOf(right));
            QTRY_VERIFY(w.facade()->selectedItems().contains(right));
            const QList<Extent> marked = markedSegments(markedByF2(w));
            QCOMPARE(marked.size(), 1);
            QVERIFY2(marked.first().minX > 0, "the picked object is the right one");
            w.tip()->close();
            return;
        }
        QVERIFY(w.facade()->selectedItems().isEmpty());
        const quint64 requests = w.facade()->generationRequests();
        const auto act = [&w, &road] {
            if (road == QLatin1String("F1") || road == QLatin1String("F2"))
                w.press(road == QLatin1String("F1") ? Qt::Key_F1 : Qt::Key_F2);
            else
                QTest::mouseClick(w.window.findChild<QPushButton *>(road), Qt::LeftButton);
        };
        const QString told = realBoxText(QStringLiteral("selected-only-nothing-selected"), act);
        QCOMPARE(told, QStringLiteral("已勾选“选择加工”，但没有选中任何对象，未发送任何数据。\n"
                                      "请先选中要加工的对象，或取消勾选“选择加工”后再试。"));
        w.waitOutLead();
        QCOMPARE(w.facade()->generationRequests(), requests);
        const QList<QByteArray> lines = w.sentLines();
        for (const QByteArray &line : lines)
            QVERIFY2(!line.startsWith("$SM") && !line.startsWith("$SF"), line.constData());
        QVERIFY(simulator().receivedFiles().isEmpty());
        QCOMPARE(ControllerSession::pendingRequest, 0);
    }

    void brokenCodesAreNeverSent_data()
    {
        QTest::addColumn<bool>("usb");
        QTest::addColumn<int>("key");
        QTest::newRow("network board, start") << false << int(Qt::Key_F2);
        QTest::newRow("network board, preview") << false << int(Qt::Key_F1);
        QTest::newRow("static board, start") << true << int(Qt::Key_F2);
        QTest::newRow("static board, preview") << true << int(Qt::Key_F1);
    }
    void brokenCodesAreNeverSent()
    {
        QFETCH(bool, usb);
        QFETCH(int, key);
        RoadWindow w;
        QVERIFY(usb ? w.connectUsb(QStringLiteral("VK-A")) : w.connectNetwork(QStringLiteral("VK-B")));
        w.addRect(QRectF(-1500, -500, 1000, 1000));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not encoded")));
        QGraphicsItem *code = w.addQRCode(QString(3000, QLatin1Char('q')));
        QVERIFY(code);
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            QVERIFY(w.press(Qt::Key(key)));
            QTRY_COMPARE(answers.requests().size(), 1);
            w.waitOutLead(); // and no second box
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().title, QStringLiteral("警告"));
            QVERIFY(answers.requests().first().text.contains(QString(32, QLatin1Char('q'))));
        }
        const QList<QByteArray> lines = w.sentLines();
        for (const QByteArray &line : lines)
            QVERIFY2(!line.startsWith("$SM") && !line.startsWith("$SF"), line.constData());
        QVERIFY(simulator().receivedFiles().isEmpty());
        QCOMPARE(ControllerSession::pendingRequest, 0);

        // Mended, the same code goes out: the whole job, so that no transfer
        // outlives the case (a network start sends a preview pass first; a
        // mark pass still on its way when the window closes would be told
        // in a box nobody answers).
        w.setQRText(code, QStringLiteral("hello"));
        {
            Prompt::Answers answers({});
            QVERIFY(w.press(Qt::Key(key)));
            const bool mark = key == Qt::Key_F2;
            const QList<uint32_t> job =
                usb ? QList<uint32_t>{mark ? 0u : 1u} : (mark ? QList<uint32_t>{7, 2} : QList<uint32_t>{7});
            QTRY_COMPARE_WITH_TIMEOUT(w.fileTypes(), job, 10000);
            if (mark && !usb)
                QTRY_VERIFY(simulator().commandLines().contains("$SM"));
            QVERIFY2(answers.requests().isEmpty(), qPrintable(answers.requests().value(0).text));
        }
        w.tip()->close();
    }

    // An EAN typed on the code page as the operator types it: seven digits,
    // or eight with their check digit, mark the same EAN-8; thirteen digits
    // the same EAN-13 as twelve. A wrong check digit is a code error: named
    // on Start, nothing sent.
    void eanAsTypedOnTheCodePage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sameAs"); // empty: refused
        QTest::newRow("eight digits, right check") << "96385074"
                                                   << "9638507";
        QTest::newRow("eight digits, wrong check") << "96385075"
                                                   << "";
        QTest::newRow("thirteen digits, right check") << "4006381333931"
                                                      << "400638133393";
    }
    void eanAsTypedOnTheCodePage()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sameAs);
        RoadWindow w;
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B")));
        QGraphicsItem *code = w.addCode(QStringLiteral("NEW"));
        QVERIFY(code);
        QVERIFY(w.clickRowOf(code));
        QTRY_VERIFY(w.facade()->selectedItems().contains(code));
        const ObjPrivatePropertyBarForm &page = w.window.privatePropertyBar()->form();
        QTRY_VERIFY(page.CodeTypeCB->isVisible());
        page.CodeTypeCB->setFocus();
        for (int i = 0; i < page.CodeTypeCB->count() && page.CodeTypeCB->currentText() != QLatin1String("EAN8/EAN13");
             ++i)
            QTest::keyClick(page.CodeTypeCB, Qt::Key_Down);
        QCOMPARE(w.facade()->getBCParam(code)->bartype, int(BarcodeRenderer::EanX));
        // The operator's digits, typed over what the page shows; the code
        // takes them at the pause after the last key.
        const auto typeText = [&](const QString &text) {
            QTest::mouseClick(page.CodeTextEdit->viewport(), Qt::LeftButton);
            QTest::keyClick(page.CodeTextEdit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(page.CodeTextEdit, text);
        };
        if (sameAs.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not encoded")));
        typeText(typed);
        QTRY_COMPARE(w.facade()->getBCParam(code)->text, typed);
        // The page says what zint refused while the code is picked.
        QTRY_COMPARE(page.CodeErrorLabel->isVisibleTo(w.window.privatePropertyBar()), sameAs.isEmpty());
        if (sameAs.isEmpty())
            QVERIFY2(page.CodeErrorLabel->text().contains(QLatin1String("check digit")),
                     qPrintable(page.CodeErrorLabel->text()));
        w.facade()->setSelected(nullptr, false);
        if (sameAs.isEmpty()) {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            QVERIFY(w.press(Qt::Key_F2));
            QTRY_COMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().title, QStringLiteral("警告"));
            QVERIFY2(answers.requests().first().text.contains(typed), qPrintable(answers.requests().first().text));
            for (const QByteArray &line : w.sentLines())
                QVERIFY2(!line.startsWith("$SM") && !line.startsWith("$SF"), line.constData());
            QVERIFY(simulator().receivedFiles().isEmpty());
            return;
        }
        const QList<Extent> marked = markedSegments(markedByF2(w));
        QVERIFY(!marked.isEmpty());
        w.tip()->close();
        simulator().clearRecords();

        QVERIFY(w.clickRowOf(code));
        QTRY_VERIFY(w.facade()->selectedItems().contains(code));
        typeText(sameAs);
        QTRY_COMPARE(w.facade()->getBCParam(code)->text, sameAs);
        w.facade()->setSelected(nullptr, false);
        const QList<Extent> expected = markedSegments(markedByF2(w));
        w.tip()->close();
        QCOMPARE(marked.size(), expected.size());
        for (qsizetype i = 0; i < marked.size(); ++i) {
            QCOMPARE(marked.at(i).moves, expected.at(i).moves);
            QCOMPARE(marked.at(i).width(), expected.at(i).width());
            QCOMPARE(marked.at(i).height(), expected.at(i).height());
        }
    }

    // A text or a code's line holding characters its font lacks is named
    // with them and its font before anything is sent, on Start and on the
    // preview alike; in a font that has them the same object goes out.
    void charactersAFontLacksAreNeverSent_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<bool>("usb");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("named"); // the lacking characters and the font, in the message
        QTest::newRow("fixed text, TrueType, start")
            << "TrueType text" << false << int(Qt::Key_F2) << "“张三,经理”：字体 DejaVuSans.*中没有 张 三 经 理";
        QTest::newRow("fixed text, TrueType, preview")
            << "TrueType text" << false << int(Qt::Key_F1) << "“张三,经理”：字体 DejaVuSans.*中没有 张 三 经 理";
        QTest::newRow("fixed text, SHX, static board start")
            << "SHX text" << true << int(Qt::Key_F2)
            << "“张三,经理”：字体 hershey_romans.shx, hershey_jpn.shx 中没有 张 经 理";
        QTest::newRow("variable text from a data file, start")
            << "data-file text" << false << int(Qt::Key_F2) << "“张三,经理”：字体 DejaVuSans.*中没有 张 三 经 理";
        QTest::newRow("barcode's line, SHX, static board preview")
            << "barcode" << true << int(Qt::Key_F1) << "“Café”：字体 hershey_romans.shx 中没有 é";
    }
    void charactersAFontLacksAreNeverSent()
    {
        QFETCH(QString, object);
        QFETCH(bool, usb);
        QFETCH(int, key);
        QFETCH(QString, named);
        RoadWindow w;
        QVERIFY(usb ? w.connectUsb(QStringLiteral("VK-A")) : w.connectNetwork(QStringLiteral("VK-B")));
        w.addRect(QRectF(-1500, -500, 1000, 1000));
        // The program's own font lists, as the property bar found them.
        auto *fonts = w.window.findChild<QComboBox *>(QStringLiteral("FontComboBox"));
        QVERIFY(fonts);
        QVERIFY2(fonts->findText(QStringLiteral("wqy-microhei.ttf")) >= 0, "the Chinese font is not offered");
        QTemporaryDir folder;
        QGraphicsItem *item = nullptr;
        if (object == QLatin1String("barcode")) {
            item = w.addCode(QStringLiteral("Café"));
            s_barCodeParam record = *w.facade()->getBCParam(item);
            record.bartype = BarcodeRenderer::Code128;
            record.textParam.type = 0;
            record.textParam.fontpath = QStringLiteral("hershey_romans.shx");
            record.textParam.enableText = true;
            w.facade()->setBCParam(item, &record);
        } else {
            item = w.addText(QStringLiteral("张三,经理"));
            s_textParam *record = w.facade()->getTextParam(item);
            if (object == QLatin1String("SHX text")) {
                record->type = 0;
                record->fontpath = QStringLiteral("hershey_romans.shx");
                record->fontzhpath = QStringLiteral("hershey_jpn.shx");
            } else if (object == QLatin1String("data-file text")) {
                // The text's one part takes the rows of a data file, the
                // first after its heading.
                const QString data = folder.filePath(QStringLiteral("names.txt"));
                QFile file(data);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("姓名,职务\n张三,经理\n李四,工程师\n");
                file.close();
                s_fileRead rows;
                rows.filePath = data;
                QMap<int, QMap<int, QString>> cells;
                readVarTextDataFile(data, rows.rows, rows.fileType, cells);
                record->text = QStringLiteral("X");
                record->varTextData = s_varTextData();
                record->varTextData.textList = {{{DataFile, QString()}}};
                record->varTextData.fileread[0] = rows;
            }
            w.facade()->setTextParam(item, record);
            if (object == QLatin1String("data-file text")) {
                w.facade()->setVarText(item, true);
                w.facade()->updateAllItems();
            }
            QCOMPARE(w.facade()->getTextParam(item)->text, QStringLiteral("张三,经理"));
        }
        w.facade()->setSelected(nullptr, false);
        if (object == QLatin1String("TrueType text") && key == Qt::Key_F2) {
            // The real box, read off the screen and closed as the operator
            // closes it; VELTRANE_GRAB_DIR keeps its picture.
            QString shown;
            QRect frame;
            QTimer boxes;
            connect(&boxes, &QTimer::timeout, this, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box || !shown.isEmpty())
                    return;
                shown = box->text();
                frame = box->frameGeometry();
                grab(box, QStringLiteral("characters-a-font-lacks"));
                box->accept();
            });
            boxes.start(20);
            QVERIFY(w.press(Qt::Key(key)));
            QTRY_VERIFY(!shown.isEmpty());
            QVERIFY2(shown.contains(QRegularExpression(QStringLiteral("第2个对象") + named)), qPrintable(shown));
            QVERIFY2(w.window.screen()->availableGeometry().contains(frame), qPrintable(shown));
        } else {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            QVERIFY(w.press(Qt::Key(key)));
            QTRY_COMPARE(answers.requests().size(), 1);
            w.waitOutLead(); // and no second box
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().title, QStringLiteral("警告"));
            const QString text = answers.requests().first().text;
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("第2个对象") + named)), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("未发送任何数据")), qPrintable(text));
        }
        for (const QByteArray &line : w.sentLines())
            QVERIFY2(!line.startsWith("$SM") && !line.startsWith("$SF"), line.constData());
        QVERIFY(simulator().receivedFiles().isEmpty());
        QCOMPARE(ControllerSession::pendingRequest, 0);

        // The operator's choice: the shipped Chinese font for the text, a
        // text the stroke font holds for the code; then it goes out.
        if (object == QLatin1String("barcode")) {
            s_barCodeParam record = *w.facade()->getBCParam(item);
            record.text = QStringLiteral("Cafe");
            w.facade()->setBCParam(item, &record);
        } else {
            // Picked on the text's page: TrueType as the kind, then the font
            // typed into its list.
            CustomListWidget *rows = w.rows();
            QTRY_COMPARE(rows->count(), 2);
            QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(1)).center());
            auto *kind = w.window.findChild<QComboBox *>(QStringLiteral("FontTypeComboBox"));
            QVERIFY(kind);
            QTRY_VERIFY(kind->isVisible());
            if (kind->currentIndex() != 1) {
                kind->setFocus();
                QTest::keyClick(kind, Qt::Key_Down);
            }
            QTRY_VERIFY(fonts->isVisible());
            fonts->setFocus();
            QTest::keyClicks(fonts, QStringLiteral("wqy"));
            const s_textParam *record = w.facade()->getTextParam(item);
            QTRY_VERIFY2(record->type == 1 && record->fontpath.endsWith(QLatin1String("/wqy-microhei.ttf")),
                         qPrintable(record->fontpath));
            QCOMPARE(record->text, QStringLiteral("张三,经理"));
            grab(&w.window,
                 QStringLiteral("chinese-font-chosen-")
                     + QString::fromUtf8(QTest::currentDataTag())
                           .replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("-")));
        }
        {
            Prompt::Answers answers({});
            QVERIFY(w.press(Qt::Key(key)));
            // The whole job, so that no transfer outlives the case: a
            // network start sends a preview pass before the mark pass.
            const bool mark = key == Qt::Key_F2;
            const QList<uint32_t> job =
                usb ? QList<uint32_t>{mark ? 0u : 1u} : (mark ? QList<uint32_t>{7, 2} : QList<uint32_t>{7});
            QTRY_COMPARE_WITH_TIMEOUT(w.fileTypes(), job, 10000);
            if (mark && !usb)
                QTRY_VERIFY(simulator().commandLines().contains("$SM"));
            QVERIFY2(answers.requests().isEmpty(), qPrintable(answers.requests().value(0).text));
        }
        w.tip()->close();
    }

    // With a MOPA source an object's pulse width's table row limits its
    // frequency. A frequency typed beyond the row is refused by the field
    // when a road would take it into a job, the object keeping its own; one
    // held beyond it by another object stays as it is and is refused with
    // the field and the row's range; before anything is made or sent, either
    // way. One within the row is marked as typed.
    void frequencyBeyondThePulseRowIsRefused_data()
    {
        QTest::addColumn<bool>("usb");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("other");    // a second object's frequency; 0: no second object
        QTest::addColumn<QString>("road");    // a key, or the name of a work button
        QTest::addColumn<QString>("refusal"); // empty: marked
        const QString range = QStringLiteral("频率(kHz) 应在 1 ~ 500 之间（脉宽 200 的上限）");
        const auto typedRefusal = [](const char *typed) {
            return QStringLiteral("频率(kHz)：“%1”不在允许范围 1 … 500 内").arg(QLatin1String(typed));
        };
        QTest::newRow("800 typed, start") << false << "800" << 0.0 << "F2" << typedRefusal("800");
        QTest::newRow("800 typed, preview") << false << "800" << 0.0 << "F1" << typedRefusal("800");
        QTest::newRow("501 typed, generate") << false << "501" << 0.0 << "StartWorkBtn" << typedRefusal("501");
        QTest::newRow("0 typed, start") << false << "0" << 0.0 << "F2" << typedRefusal("0");
        QTest::newRow("800 typed, static board start") << true << "800" << 0.0 << "F2" << typedRefusal("800");
        QTest::newRow("800 typed, vision batch start")
            << false << "800" << 0.0 << "F2 in batch mode" << typedRefusal("800");
        QTest::newRow("800 held by another object")
            << false << "450" << 800.0 << "F2" << QStringLiteral("第2个对象：") + range;
        QTest::newRow("450 typed is marked") << false << "450" << 0.0 << "F2" << QString();
    }
    void frequencyBeyondThePulseRowIsRefused()
    {
        QFETCH(bool, usb);
        QFETCH(QString, typed);
        QFETCH(double, other);
        QFETCH(QString, road);
        QFETCH(QString, refusal);
        RoadWindow w;
        const QList<QPair<QString, QString>> mopa = mopaParameters();
        QVERIFY(usb ? w.connectUsb(QStringLiteral("VK-A"), mopa) : w.connectNetwork(QStringLiteral("VK-B"), mopa));
        QCOMPARE(w.facade()->getLaserSources(), QList<int>{2});
        QGraphicsItem *item = w.addRect(QRectF(-1500, -500, 1000, 1000));
        QCOMPARE(w.facade()->getBaseParam(item).PLUSE, 200.0);
        if (other != 0) {
            QGraphicsItem *second = w.addRect(QRectF(500, -500, 1000, 1000));
            MARK_PARAM param = w.facade()->getBaseParam(second);
            param.FREQ = other;
            w.facade()->setBaseParam(second, param);
        }

        const double own = w.facade()->getBaseParam(item).FREQ;
        // The operator picks the first object and types its frequency.
        w.facade()->setSelected(item, true);
        emit w.facade()->itemSelected();
        QLineEdit *field = w.panel()->form().frequencyLineEdit;
        QVERIFY(field->isEnabled());
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), typed);
        // Typed, not yet in force.
        QCOMPARE(w.facade()->getBaseParam(item).FREQ, own);
        QCOMPARE(w.panel()->form().frequencySlider->maximum(), 500);
        // A held value beyond the row is the job's to refuse; a typed one
        // the field's.
        const bool typedRefused = other == 0 && !refusal.isEmpty();

        const quint64 requests = w.facade()->generationRequests();
        QSignalSpy batchStarts(w.panel(), &MarkSettingsWidget::SendVisionMarkSignal);
        const auto take = [&w, &road] {
            if (road == QLatin1String("F2 in batch mode"))
                SystemSwitches::mode = SystemSwitches::BatchMarkingMode;
            if (road.startsWith(QLatin1Char('F')))
                return w.press(road == QLatin1String("F1") ? Qt::Key_F1 : Qt::Key_F2);
            QPushButton *button = w.button(road.toLatin1().constData());
            if (!button)
                return false;
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        };
        if (!refusal.isEmpty()) {
            if (QByteArray(QTest::currentDataTag()) == "800 typed, start") {
                // The real box, read off the screen and closed as the
                // operator closes it; VELTRANE_GRAB_DIR keeps its picture.
                QString shown;
                QTimer boxes;
                connect(&boxes, &QTimer::timeout, this, [&shown] {
                    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                    if (!box || !shown.isEmpty())
                        return;
                    shown = box->text();
                    grab(box, QStringLiteral("frequency-beyond-the-pulse-row"));
                    box->accept();
                });
                boxes.start(20);
                QVERIFY(take());
                QTRY_VERIFY(!shown.isEmpty());
                QCOMPARE(shown, refusal);
                grab(w.panel(), QStringLiteral("frequency-beyond-the-pulse-row-panel"));
            } else {
                Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
                QVERIFY(take());
                QCOMPARE(answers.requests().size(), 1);
                QCOMPARE(answers.requests().first().text, refusal);
            }
            // Nothing was made, nothing sent, no part looked for, and the
            // field and the object keep what was typed.
            QCOMPARE(w.facade()->generationRequests(), requests);
            QCOMPARE(batchStarts.count(), 0);
            for (const QByteArray &line : w.sentLines())
                QVERIFY2(!line.startsWith("$SM") && !line.startsWith("$SF"), line.constData());
            QVERIFY(simulator().receivedFiles().isEmpty());
            QCOMPARE(ControllerSession::pendingRequest, 0);
            QCOMPARE(field->text(), typedRefused ? QString::number(own) : typed);
            QCOMPARE(w.facade()->getBaseParam(item).FREQ, typedRefused ? own : typed.toDouble());
            return;
        }

        // The controller marks at the frequency typed.
        Prompt::Answers answers({});
        QVERIFY(take());
        QTRY_COMPARE_WITH_TIMEOUT(w.fileTypes(), (QList<uint32_t>{7, 2}), 10000);
        QTRY_VERIFY(simulator().commandLines().contains("$SM"));
        QVERIFY2(answers.requests().isEmpty(), qPrintable(answers.requests().value(0).text));
        const ControllerSimulator::DecodedJob job = ControllerSimulator::decodeJob(lastFileOf(2), true);
        QVERIFY(job.ok);
        QCOMPARE(periodWords(job), QList<quint64>{periodWord(typed.toDouble())});
        w.tip()->close();
    }

    // Without the MOPA coupling (a fibre or UV source, or a MOPA width the
    // table lacks) a typed frequency is held to the field's 1 ~ 2000 kHz
    // the same way: refused by the field with the range, nothing sent, the
    // object keeping its own; at 2000 it marks.
    void frequencyBeyondTheFieldIsRefused_data()
    {
        QTest::addColumn<QString>("laty");
        QTest::addColumn<double>("pulse"); // 0: the object's own
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("refusal"); // empty: marked
        const auto range = [](const char *typed) {
            return QStringLiteral("频率(kHz)：“%1”不在允许范围 1 … 2000 内").arg(QLatin1String(typed));
        };
        QTest::newRow("fibre, 3000, start") << "1" << 0.0 << "3000" << int(Qt::Key_F2) << range("3000");
        QTest::newRow("fibre, 3000, preview") << "1" << 0.0 << "3000" << int(Qt::Key_F1) << range("3000");
        QTest::newRow("UV, 2001, start") << "4" << 0.0 << "2001" << int(Qt::Key_F2) << range("2001");
        QTest::newRow("MOPA width off the table, 2500")
            << "2" << 300.0 << "2500" << int(Qt::Key_F2) << range("2500");
        QTest::newRow("fibre, 2000 is marked") << "1" << 0.0 << "2000" << int(Qt::Key_F2) << QString();
    }
    void frequencyBeyondTheFieldIsRefused()
    {
        QFETCH(QString, laty);
        QFETCH(double, pulse);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, refusal);
        RoadWindow w;
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B"), mopaParameters(laty)));
        QGraphicsItem *item = w.addRect(QRectF(-500, -500, 1000, 1000));
        if (pulse != 0) {
            MARK_PARAM param = w.facade()->getBaseParam(item);
            param.PLUSE = pulse;
            w.facade()->setBaseParam(item, param);
        }
        // The source's own frequency, which a refused text leaves in force.
        const double own = w.facade()->getBaseParam(item).FREQ;
        QLineEdit *field = w.typeFrequency(item, typed);
        QVERIFY(field);
        QCOMPARE(field->text(), typed);
        QCOMPARE(w.facade()->getBaseParam(item).FREQ, own);

        const quint64 requests = w.facade()->generationRequests();
        if (!refusal.isEmpty()) {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            QVERIFY(w.press(Qt::Key(key)));
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().text, refusal);
            QCOMPARE(w.facade()->generationRequests(), requests);
            for (const QByteArray &line : w.sentLines())
                QVERIFY2(!line.startsWith("$SM") && !line.startsWith("$SF"), line.constData());
            QVERIFY(simulator().receivedFiles().isEmpty());
            QCOMPARE(ControllerSession::pendingRequest, 0);
            QCOMPARE(w.facade()->getBaseParam(item).FREQ, own);
            QCOMPARE(field->text(), QString::number(own));
            return;
        }
        QCOMPARE(key, int(Qt::Key_F2));
        const ControllerSimulator::DecodedJob job = markedByF2(w);
        QVERIFY(job.ok);
        QCOMPARE(periodWords(job), QList<quint64>{periodWord(typed.toDouble())});
        w.tip()->close();
    }

    // A fraction typed key by key into the frequency field reaches the
    // object and the job whole once it is confirmed, and the field shows it
    // tidied then.
    // Ten letters typed key by key into the text box of a text arrayed 300
    // times: the box holds every key at once, the canvas object takes them
    // at a pause, and F2 pressed straight after the last key marks the text
    // as typed (the job equals a later one of the settled object).
    void typedTextReachesTheArrayedJob()
    {
        RoadWindow w;
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B")));
        QGraphicsItem *item = w.addText(QStringLiteral("X"));
        QVERIFY(item);
        s_arrayParam array;
        // Copies half a millimetre apart, so that the typed text's array
        // stays inside the field.
        array.cols = 20;
        array.rows = 15;
        array.colMargin = 0.5;
        array.rowMargin = 0.5;
        w.facade()->setItemArrayParam(item, array);
        QVERIFY(w.clickRowOf(item));
        QTextEdit *box = w.window.privatePropertyBar()->form().textEdit;
        QTRY_VERIFY(box->isVisible());
        QCOMPARE(box->toPlainText(), QStringLiteral("X"));
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->viewport()->rect().center());
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);

        QTest::keyClicks(box, QStringLiteral("ABCDE"));
        QCOMPARE(box->toPlainText(), QStringLiteral("XABCDE"));
        QTRY_COMPARE(w.facade()->getTextParam(item)->text, QStringLiteral("XABCDE"));
        QCOMPARE(w.facade()->getTextParam(item)->varTextData.textList.value(0).value(FixedText),
                 QStringLiteral("XABCDE"));

        // Typing on, then F2 from the box before any pause.
        simulator().setReplyScript("$SM", {{30, statusLine("Run")}, {30, "Finish\r\n"}, {30, statusLine("Idle")}});
        QTest::keyClicks(box, QStringLiteral("FGHIJ"));
        Prompt::Answers answers({});
        QTest::keyClick(box, Qt::Key_F2);
        QCOMPARE(w.facade()->getTextParam(item)->text, QStringLiteral("XABCDEFGHIJ"));
        QVERIFY2(answers.requests().isEmpty(), qPrintable(answers.requests().value(0).text));
        QTRY_COMPARE_WITH_TIMEOUT(w.fileTypes(), (QList<uint32_t>{7, 2}), 20000);
        const ControllerSimulator::DecodedJob typed = ControllerSimulator::decodeJob(lastFileOf(2), true);
        QVERIFY(typed.ok);
        QVERIFY(!markedSegments(typed).isEmpty());
        QTRY_COMPARE(DeviceStatusMap.value(QStringLiteral("status")).toString(), QStringLiteral("Idle"));
        QTRY_VERIFY(!w.tip()->isVisible());

        simulator().clearReplyScripts();
        simulator().clearRecords();
        const ControllerSimulator::DecodedJob settled = markedByF2(w);
        QVERIFY(settled.ok);
        QCOMPARE(typed.lines, settled.lines);
        w.tip()->close();
    }

    void typedFractionReachesTheJob_data()
    {
        QTest::addColumn<QString>("laty");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("confirmed"); // the field after Return
        QTest::newRow("fibre, 30.5") << "1"
                                     << "30.5"
                                     << "30.5";
        QTest::newRow("fibre, 30.05") << "1"
                                      << "30.05"
                                      << "30.05";
        QTest::newRow("fibre, 30.50") << "1"
                                      << "30.50"
                                      << "30.5";
        QTest::newRow("MOPA, 45.5") << "2"
                                    << "45.5"
                                    << "45.5";
    }
    void typedFractionReachesTheJob()
    {
        QFETCH(QString, laty);
        QFETCH(QString, typed);
        QFETCH(QString, confirmed);
        RoadWindow w;
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B"), mopaParameters(laty)));
        QGraphicsItem *item = w.addRect(QRectF(-500, -500, 1000, 1000));
        const double own = w.facade()->getBaseParam(item).FREQ;
        QLineEdit *field = w.typeFrequency(item, typed);
        QVERIFY(field);
        QCOMPARE(field->text(), typed);
        // Typed, not yet in force.
        QCOMPARE(w.facade()->getBaseParam(item).FREQ, own);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(field->text(), confirmed);
        QCOMPARE(w.facade()->getBaseParam(item).FREQ, typed.toDouble());

        const ControllerSimulator::DecodedJob job = markedByF2(w);
        QVERIFY(job.ok);
        QCOMPARE(periodWords(job), QList<quint64>{periodWord(typed.toDouble())});
        w.tip()->close();
    }

    // Showing an object never changes it: an object whose pulse width lies
    // outside the table's widths, picked in the object list after one that
    // opened the pulse range (width 1, or the other laser), keeps its width
    // and frequency, and the job marks both as it holds them.
    void showingAnObjectKeepsItsValues_data()
    {
        QTest::addColumn<double>("pulse");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<int>("before"); // what the object picked first differs in
        QTest::newRow("width above the table, after width 1") << 600.0 << 700.0 << int(WidthOne);
        QTest::newRow("width below the table, after width 1") << 100.0 << 30.0 << int(WidthOne);
        QTest::newRow("width above the table, after the other laser") << 600.0 << 700.0 << int(OtherLaser);
    }
    void showingAnObjectKeepsItsValues()
    {
        QFETCH(double, pulse);
        QFETCH(double, frequency);
        QFETCH(int, before);
        RoadWindow w;
        // A MOPA source beside a blue one, so that an object can use the other.
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B"), mopaParameters(QStringLiteral("258"))));
        QGraphicsItem *first = w.addRect(QRectF(-1500, -500, 1000, 1000));
        w.facade()->setPrint(first, false);
        MARK_PARAM opened = w.facade()->getBaseParam(first);
        if (before == WidthOne)
            opened.PLUSE = 1;
        else
            opened.BLUE_LIGHT = 0;
        w.facade()->setBaseParam(first, opened);
        QGraphicsItem *item = w.addRect(QRectF(500, -500, 1000, 1000));
        MARK_PARAM param = w.facade()->getBaseParam(item);
        param.PLUSE = pulse;
        param.FREQ = frequency;
        w.facade()->setBaseParam(item, param);
        w.facade()->setSelected(nullptr, false);
        emit w.facade()->itemSelected();

        QVERIFY(w.clickRowOf(first));
        QTRY_VERIFY(w.facade()->selectedItems().contains(first));
        QVERIFY(w.clickRowOf(item));
        QTRY_VERIFY(w.facade()->selectedItems().contains(item));
        QCOMPARE(w.panel()->form().pluseLineEdit->text(), QString::number(pulse));
        QCOMPARE(w.panel()->form().frequencyLineEdit->text(), QString::number(frequency));
        QCOMPARE(w.facade()->getBaseParam(item).PLUSE, pulse);
        QCOMPARE(w.facade()->getBaseParam(item).FREQ, frequency);
        QCOMPARE(w.facade()->getBaseParam(first).PLUSE, opened.PLUSE);
        QCOMPARE(w.facade()->getBaseParam(first).FREQ, opened.FREQ);

        const ControllerSimulator::DecodedJob job = markedByF2(w);
        QVERIFY(job.ok);
        QCOMPARE(operandsOf(job, QStringLiteral("PULSE")), QList<quint64>{quint64(pulse)});
        QCOMPARE(periodWords(job), QList<quint64>{periodWord(frequency)});
        QCOMPARE(w.facade()->getBaseParam(item).PLUSE, pulse);
        QCOMPARE(w.facade()->getBaseParam(item).FREQ, frequency);
        w.tip()->close();
    }

    // A fill the site's limit refuses is told once when the edit leaves it
    // out, naming the object and why; Start and the preview then refuse
    // the job with the same reason and send nothing, rather than mark the
    // rectangle without its fill.
    void fillLeftOutIsToldAndRefused_data()
    {
        QTest::addColumn<bool>("usb");
        QTest::addColumn<int>("key");
        QTest::newRow("network board, start") << false << int(Qt::Key_F2);
        QTest::newRow("network board, preview") << false << int(Qt::Key_F1);
        QTest::newRow("static board, start") << true << int(Qt::Key_F2);
    }
    void fillLeftOutIsToldAndRefused()
    {
        QFETCH(bool, usb);
        QFETCH(int, key);
        const FillLimitFile limit(50);
        RoadWindow w;
        QVERIFY(usb ? w.connectUsb(QStringLiteral("VK-A")) : w.connectNetwork(QStringLiteral("VK-B")));
        w.addRect(QRectF(-1500, -500, 1000, 1000));
        QGraphicsItem *item = w.addRect(QRectF(500, -500, 1000, 1000));

        // The operator picks the second object and gives it a fill of lines
        // 0.1 mm apart over its 20 mm: some 200 lines.
        QVERIFY(w.clickRowOf(item));
        QTRY_VERIFY(w.facade()->selectedItems().contains(item));
        auto *fill = w.window.findChild<QWidget *>(QStringLiteral("FillWidget"));
        QVERIFY(fill);
        w.window.findChild<QAction *>(QStringLiteral("FillAction"))->trigger();
        QTRY_VERIFY(fill->isVisible());
        auto *enable = fill->findChild<QCheckBox *>(QStringLiteral("EnableFillCheckBox"));
        if (!enable->isChecked())
            QTest::mouseClick(enable, Qt::LeftButton, {}, QPoint(4, enable->height() / 2));
        QVERIFY(enable->isChecked());
        auto *spacing = fill->findChild<QLineEdit *>(QStringLiteral("FillSpaceLineEdit"));
        spacing->setFocus();
        spacing->selectAll();
        QTest::keyClicks(spacing, QStringLiteral("0.1"));
        const bool onScreen = QByteArray(QTest::currentDataTag()) == "network board, start";
        if (onScreen) {
            // The real boxes, as the operator meets them.
            const QString told = realBoxText(QStringLiteral("fill-left-out-told"), [fill] {
                QTest::mouseClick(fill->findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
            });
            QVERIFY2(told.contains(QStringLiteral("第2个对象：填充需要 ")), qPrintable(told));
        } else {
            Prompt::Answers told({QVariant::fromValue(QMessageBox::Ok)});
            QTest::mouseClick(fill->findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
            QTRY_COMPARE(told.requests().size(), 1);
            const QString text = told.requests().first().text;
            QVERIFY2(text.contains(QStringLiteral("第2个对象：填充需要 ")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("超过了每个对象允许的 50 条")), qPrintable(text));
            QTest::qWait(50);
            QCOMPARE(told.requests().size(), 1); // once
        }
        QVERIFY(w.facade()->getItemPropety(item).fill.enableFill);
        const QList<s_leftOutFill> leftOut = w.facade()->fillsLeftOut({item});
        QCOMPARE(leftOut.size(), 1);

        const quint64 requests = w.facade()->generationRequests();
        const QString refusal = QStringLiteral("以下对象的填充未能生成，未发送任何数据：\n第2个对象：")
            + leftOut.first().reason + QStringLiteral("\n请加大填充间距或缩小对象后再试。");
        if (onScreen) {
            QCOMPARE(realBoxText(QStringLiteral("fill-left-out-refused"), [&w, key] { w.press(Qt::Key(key)); }),
                     refusal);
        } else {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            QVERIFY(w.press(Qt::Key(key)));
            QTRY_COMPARE(answers.requests().size(), 1);
            w.waitOutLead(); // and no second box
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().title, QStringLiteral("警告"));
            QCOMPARE(answers.requests().first().text, refusal);
        }
        QCOMPARE(w.facade()->generationRequests(), requests);
        for (const QByteArray &line : w.sentLines())
            QVERIFY2(!line.startsWith("$SM") && !line.startsWith("$SF"), line.constData());
        QVERIFY(simulator().receivedFiles().isEmpty());
        QCOMPARE(ControllerSession::pendingRequest, 0);
    }

    // A project whose package lacks the file of an imported object opens
    // with the object kept and, in one message, named with the file it
    // lost; Start and the preview refuse the job, naming the object, and
    // send nothing. The same project whole opens without a word and marks.
    void lostSourceIsToldAndRefused_data()
    {
        QTest::addColumn<QString>("object"); // "picture" or "SVG file"
        QTest::addColumn<bool>("lost");
        QTest::addColumn<bool>("usb");
        QTest::addColumn<int>("key");
        QTest::newRow("picture lost, network board, start") << "picture" << true << false << int(Qt::Key_F2);
        QTest::newRow("picture lost, opened from the desktop, network board, start")
            << "picture" << true << false << int(Qt::Key_F2);
        QTest::newRow("picture lost, network board, preview") << "picture" << true << false << int(Qt::Key_F1);
        QTest::newRow("SVG file lost, static board, start") << "SVG file" << true << true << int(Qt::Key_F2);
        QTest::newRow("SVG file lost, network board, preview") << "SVG file" << true << false << int(Qt::Key_F1);
        QTest::newRow("package whole, network board, start") << "SVG file" << false << false << int(Qt::Key_F2);
    }
    void lostSourceIsToldAndRefused()
    {
        QFETCH(QString, object);
        QFETCH(bool, lost);
        QFETCH(bool, usb);
        QFETCH(int, key);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const bool picture = object == QLatin1String("picture");
        const QString fileName = picture ? QStringLiteral("badge.png") : QStringLiteral("logo.svg");
        const QString source = dir.filePath(fileName);
        if (picture) {
            QImage image(60, 40, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.fillRect(QRect(10, 8, 30, 20), Qt::black);
            painter.end();
            QVERIFY(image.save(source, "PNG"));
        } else {
            QFile svg(source);
            QVERIFY(svg.open(QIODevice::WriteOnly));
            svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20mm\" height=\"10mm\" viewBox=\"0 0 20 10\">"
                      "<path d=\"M1 1 L19 1 L19 9 L1 9 Z\"/></svg>");
        }
        const QString project = dir.filePath(QStringLiteral("job.pvkx"));

        RoadWindow w;
        {
            // The project as it was made: a rectangle and the imported object.
            QGraphicsItem *rect = w.addRect(QRectF(-1500, -500, 1000, 1000));
            QGraphicsItem *imported = w.added([&] {
                if (picture)
                    w.facade()->addImgToScene(source);
                else
                    w.facade()->addShapeToScene(source);
            });
            QVERIFY(rect && imported);
            if (!picture) {
                fillParam fill = w.facade()->getItemPropety(imported).fill;
                fill.enableOutline = true;
                w.facade()->setFillParam(imported, fill, true, 1);
            }
            QVERIFY(w.facade()->saveProject(project, {rect, imported}));
        }
        // Copied to this machine without the file.
        if (lost)
            QVERIFY(withoutEntry(project, fileName));
        w.facade()->newProject();

        // Opened with the bar's Open button and its file dialog, or as a
        // file the desktop hands over, the real boxes shown as the operator
        // meets them.
        QVERIFY(w.shown());
        const bool onScreen = QByteArray(QTest::currentDataTag()).contains("desktop");
        QToolButton *open = w.window.shortcutToolbar()->button(ShortcutToolbar::Open);
        QString told;
        if (onScreen) {
            told = realBoxText(QStringLiteral("lost-source-opened"),
                               [&w, &project] { w.window.DoubleClickedPrj(project); });
            QTRY_COMPARE(w.rows()->count(), 2);
        } else {
            Prompt::Answers answers({project, QVariant::fromValue(QMessageBox::Ok)});
            QTest::mouseClick(open, Qt::LeftButton);
            QTRY_COMPARE(w.rows()->count(), 2);
            QCOMPARE(answers.requests().first().kind, Prompt::Kind::OpenFile);
            QCOMPARE(answers.requests().size(), lost ? 2 : 1);
            if (lost) {
                QCOMPARE(answers.requests().at(1).title, QStringLiteral("提示"));
                told = answers.requests().at(1).text;
            }
        }
        // The object list names the imported object by its row.
        int row = -1;
        for (int r = 0; r < w.rows()->count(); ++r) {
            QGraphicsItem *item = w.rows()->item(r)->data(CustomListWidget::ItemRole).value<QGraphicsItem *>();
            if (w.facade()->getItemPropety(item).id == (picture ? ImageShapeId : VectorFileShapeId))
                row = r;
        }
        QVERIFY(row >= 0);
        const QString name = QStringLiteral("第%1个对象").arg(row + 1);
        if (lost) {
            QCOMPARE(told,
                     QStringLiteral("工程 job.pvkx 中找不到以下对象的源文件，这些对象不显示，也不能标刻或预览：\n")
                         + name + QStringLiteral("：") + fileName
                         + QStringLiteral(
                             "\n这些对象仍保留在工程中，保存时会一并保存。请重新导入这些文件，或删除这些对象。"));
        }

        QVERIFY(usb ? w.connectUsb(QStringLiteral("VK-A")) : w.connectNetwork(QStringLiteral("VK-B")));
        if (!lost) {
            const ControllerSimulator::DecodedJob job = markedByF2(w);
            QVERIFY(job.ok);
            QCOMPARE(markedSegments(job).size(), 2);
            w.tip()->close();
            return;
        }
        const quint64 requests = w.facade()->generationRequests();
        const QString refusal =
            QStringLiteral("以下对象的源文件在工程中找不到，这些对象没有可标刻的内容，未发送任何数据：\n") + name
            + QStringLiteral("：") + fileName + QStringLiteral("\n请重新导入这些文件，或删除这些对象后再试。");
        if (onScreen) {
            QCOMPARE(realBoxText(QStringLiteral("lost-source-refused"), [&w, key] { w.press(Qt::Key(key)); }), refusal);
        } else {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            QVERIFY(w.press(Qt::Key(key)));
            QTRY_COMPARE(answers.requests().size(), 1);
            w.waitOutLead(); // and no second box
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().title, QStringLiteral("警告"));
            QCOMPARE(answers.requests().first().text, refusal);
        }
        QCOMPARE(w.facade()->generationRequests(), requests);
        for (const QByteArray &line : w.sentLines())
            QVERIFY2(!line.startsWith("$SM") && !line.startsWith("$SF"), line.constData());
        QVERIFY(simulator().receivedFiles().isEmpty());
        QCOMPARE(ControllerSession::pendingRequest, 0);
    }

    // A colour library stored before its values were checked (or edited by
    // hand) may hold values the entry dialog refuses. A colour image whose
    // contours use such an entry is refused on Start with a box naming the
    // colour, the field and the value, and nothing is sent; the library
    // file is left as it is. An entry within its rules is marked at its
    // values.
    void colourEntryBeyondItsRuleIsRefused_data()
    {
        QTest::addColumn<QByteArray>("values");
        QTest::addColumn<QStringList>("named");
        // Each value is named, the one that is no number too.
        QTest::newRow("frequency below, power far beyond, speed not a number")
            << QByteArray("FREQ=-5\nPOWER_MIN=1e308\nSPEED=nan\n")
            << QStringList{"颜色“红”：频率(kHz)：当前的值 -5 不在允许范围 1 … 2000 内", "颜色“红”：功率%：当前的值 1",
                           "颜色“红”：速度(mm/s)：当前的值 nan"};
        QTest::newRow("count 0") << QByteArray("REPEAT=0\n") << QStringList{"颜色“红”：标刻次数：当前的值 0"};
        // The delay reaches the object's delay word like the other values.
        QTest::newRow("delay beyond") << QByteArray("DDELAY=5000\n")
                                      << QStringList{"颜色“红”：延时：当前的值 5000 不在允许范围 0 … 2000"};
        QTest::newRow("delay below") << QByteArray("DDELAY=-1\n") << QStringList{"颜色“红”：延时：当前的值 -1"};
        // Read as 0 it would pass as a delay nobody chose.
        QTest::newRow("delay not a number") << QByteArray("DDELAY=abc\n") << QStringList{"颜色“红”：延时：当前的值 nan"};
        QTest::newRow("within the rules") << QByteArray("FREQ=45\nPOWER_MIN=40\nSPEED=800\n") << QStringList();
    }
    void colourEntryBeyondItsRuleIsRefused()
    {
        QFETCH(QByteArray, values);
        QFETCH(QStringList, named);
        QTemporaryDir dir;
        const QString library = ColourParamList::defaultPath();
        const QByteArray stored = "[Item_0_MarkParam]\nCOLOR_NAME=红\nrgb=220, 0, 0\n" + values
            + "[Item_0_FillParam]\nenableOutline=true\n";
        QVERIFY(ColourRoad::writeLibrary(stored));
        const QString path = ColourRoad::redSquarePicture(dir);
        QVERIFY(!path.isEmpty());

        // The colour page reads the library as the window is made; the
        // image's contour is given the library's entry there.
        RoadWindow w;
        QGraphicsItem *image = ColourRoad::keptOnThePage(w, path);
        QVERIFY(image);
        QVERIFY(w.facade()->getCIMGParam(image).contains(0));

        QVERIFY(w.connectNetwork(QStringLiteral("VK-B"), jobParameters()));
        QVERIFY(w.clickRowOf(image));
        if (named.isEmpty()) {
            const ControllerSimulator::DecodedJob job = markedByF2(w);
            QVERIFY(job.ok);
            QCOMPARE(periodWords(job), QList<quint64>{periodWord(45)});
            w.tip()->close();
            return;
        }
        const quint64 requests = w.facade()->generationRequests();
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        QVERIFY(w.press(Qt::Key_F2));
        QTRY_COMPARE(answers.requests().size(), 1);
        const QString said = answers.requests().first().text;
        QVERIFY2(said.startsWith(QStringLiteral("以下颜色的参数超出允许范围，未发送任何数据：\n")), qPrintable(said));
        for (const QString &part : named)
            QVERIFY2(said.contains(part), qPrintable(part + QStringLiteral(" not in: ") + said));
        QCOMPARE(w.facade()->generationRequests(), requests);
        for (const QByteArray &line : w.sentLines())
            QVERIFY2(!line.startsWith("$SM") && !line.startsWith("$SF"), line.constData());
        QVERIFY(simulator().receivedFiles().isEmpty());
        QFile file(library);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), stored);
    }

    // Start on a colour image traces it again for its layers. The window
    // goes on meanwhile and a progress box says so; its Cancel ends the
    // job there: the panel's line says so and nothing is generated or sent.
    void colourImageTracingCancelledSendsNothing()
    {
        QTemporaryDir dir;
        // Large enough that clustering outlasts the box's pause.
        QImage picture(1800, 1200, QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            painter.fillRect(QRect(100, 100, 700, 1000), QColor(220, 0, 0));
            painter.fillRect(QRect(1000, 100, 700, 1000), QColor(0, 0, 220));
        }
        const QString path = dir.filePath(QStringLiteral("large.png"));
        QVERIFY(picture.save(path, "PNG"));

        RoadWindow w;
        QGraphicsItem *image = w.added([&] { w.facade()->addCImgToScene(path); });
        QVERIFY(image);
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B"), jobParameters()));
        QVERIFY(w.clickRowOf(image));
        const quint64 requests = w.facade()->generationRequests();
        w.clearSent();

        bool cancelled = false;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
            if (cancelled)
                return;
            for (QWidget *top : QApplication::topLevelWidgets()) {
                QList<QProgressDialog *> boxes = top->findChildren<QProgressDialog *>();
                if (auto *itself = qobject_cast<QProgressDialog *>(top))
                    boxes << itself;
                for (QProgressDialog *box : std::as_const(boxes)) {
                    if (!box->isVisible() || box->windowTitle() != QStringLiteral("彩色图像"))
                        continue;
                    cancelled = true;
                    QTest::mouseClick(box->findChild<QPushButton *>(), Qt::LeftButton);
                    return;
                }
            }
        });
        watch.start();
        Prompt::Answers none({});
        QVERIFY(w.press(Qt::Key_F2));
        QTRY_VERIFY_WITH_TIMEOUT(cancelled, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(w.panel()->form().ProgressLabel->text(),
                                  QStringLiteral("彩色图像处理已取消，未生成激光数据"), 60000);
        watch.stop();
        QCOMPARE(none.requests().size(), 0);
        QCOMPARE(w.facade()->generationRequests(), requests);
        for (const QByteArray &line : w.sentLines())
            QVERIFY2(!line.startsWith("$SM") && !line.startsWith("$SF"), line.constData());
        QVERIFY(simulator().receivedFiles().isEmpty());
    }

    // A project from an older version holds an object made of a file it
    // could not read (an SVG nested too deep, a drawing whose only circle
    // overflows): the file is in the package, so nothing is lost, but the
    // object holds nothing. Start and the preview refuse it on screen,
    // naming it, and send nothing.
    void emptyObjectOfAnOlderVersionIsRefused_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("packed"); // what the package holds in its place
        QTest::addColumn<int>("key");
        const QByteArray deep = BrokenFiles::nestedSvg(300);
        const QByteArray circle = BrokenFiles::dxf(BrokenFiles::dxfCircle("0", "0", "1e308"));
        QTest::newRow("SVG nested too deep, start") << "logo.svg" << deep << int(Qt::Key_F2);
        QTest::newRow("SVG nested too deep, preview") << "logo.svg" << deep << int(Qt::Key_F1);
        QTest::newRow("drawing of an overflowing circle, preview") << "part.dxf" << circle << int(Qt::Key_F1);
    }
    void emptyObjectOfAnOlderVersionIsRefused()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, packed);
        QFETCH(int, key);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString source = dir.filePath(fileName);
        {
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(fileName.endsWith(QLatin1String(".svg"))
                           ? QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20mm\" height=\"10mm\" "
                                        "viewBox=\"0 0 20 10\"><path d=\"M1 1 L19 1 L19 9 L1 9 Z\"/></svg>")
                           : BrokenFiles::dxf(BrokenFiles::dxfCircle("0", "0", "5")));
        }
        const QString project = dir.filePath(QStringLiteral("job.pvkx"));
        // The package is rewritten under the entry name a program just
        // started gives the file; one that saved the same file before
        // names it otherwise.
        SharedRoadWindow::restartProgram();
        RoadWindow w;
        {
            QGraphicsItem *imported = w.added([&] {
                if (fileName.endsWith(QLatin1String(".svg")))
                    w.facade()->addShapeToScene(source);
                else
                    w.facade()->addDxfToScene(source);
            });
            QVERIFY(imported);
            QVERIFY(w.facade()->saveProject(project, {imported}));
        }
        QVERIFY(rewrittenEntry(project, fileName, packed));
        w.facade()->newProject();

        QVERIFY(w.shown());
        {
            // Nothing is lost: the project opens without a word.
            Prompt::Answers answers({project});
            QTest::mouseClick(w.window.shortcutToolbar()->button(ShortcutToolbar::Open), Qt::LeftButton);
            QTRY_COMPARE(w.rows()->count(), 1);
            QCOMPARE(answers.requests().size(), 1);
        }

        QVERIFY(w.connectNetwork(QStringLiteral("VK-B")));
        const quint64 requests = w.facade()->generationRequests();
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        QVERIFY(w.press(Qt::Key(key)));
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().title, QStringLiteral("警告"));
        QCOMPARE(answers.requests().first().text,
                 QStringLiteral("以下对象的图片或图纸没有被完整读取，这些对象没有可标刻的内容，未发送任何数据：\n")
                     + QStringLiteral("第1个对象：") + fileName
                     + QStringLiteral("\n请重新导入这些文件，或删除这些对象后再试。"));
        QCOMPARE(w.facade()->generationRequests(), requests);
        for (const QByteArray &line : w.sentLines())
            QVERIFY2(!line.startsWith("$SM") && !line.startsWith("$SF"), line.constData());
        QVERIFY(simulator().receivedFiles().isEmpty());
        QCOMPARE(ControllerSession::pendingRequest, 0);
    }

    // A project saved before the fields refused a value between the
    // controller's steps, or edited by hand, opens as it was stored; Start
    // names the object (and its layer), the field, the value and the step,
    // and sends nothing; the file is left as it is. A project within the
    // rules is marked at exactly its values.
    void storedValueBetweenStepsIsRefused_data()
    {
        QTest::addColumn<QString>("stored"); // field=value, as the project keeps it
        QTest::addColumn<bool>("mopa");
        QTest::addColumn<QString>("named"); // the box line after "第1个对象"; empty: marked
        const QString step = QStringLiteral("：当前的值 %1 不是整数，只能按 1%2 的步长标刻（允许范围 %3）");
        QTest::newRow("power 12.5 %") << "power=12.5" << false << QStringLiteral("：功率%") + step.arg("12.5", "", "0 … 100");
        QTest::newRow("power 12.5 % on a layer")
            << "layer=5 power=12.5" << false
            << QStringLiteral("（图层“3 Default”）：功率%") + step.arg("12.5", "", "0 … 100");
        QTest::newRow("pass count 2.5")
            << "repeat=2.5" << false << QStringLiteral("：标刻次数") + step.arg("2.5", "", "1 … 1000000");
        QTest::newRow("MOPA pulse width 200.5 ns")
            << "pulse=200.5" << true << QStringLiteral("：脉宽") + step.arg("200.5", " ns", "1 … 1023 ns");
        // The controller keeps a MOPA width in ten bits: 1024 ns, which the
        // field once took, is refused; 1023 ns is marked as held.
        QTest::newRow("MOPA pulse width 1024 ns")
            << "pulse=1024" << true << QStringLiteral("：脉宽：当前的值 1024 不在允许范围 1 … 1023 ns 内");
        QTest::newRow("within the rules, MOPA pulse width 1023 ns") << "pulse=1023" << true << QString();
        QTest::newRow("within the rules, MOPA pulse width 1 ns") << "pulse=1" << true << QString();
        QTest::newRow("hatch angle 45.5°")
            << "fill.angle=45.5" << false << QStringLiteral("：填充1：角度") + step.arg("45.5", " °", "0 … 360 °");
        QTest::newRow("hatch angle 1e9°") << "fill.angle=1e9" << false
                                          << QStringLiteral("：填充1：角度：当前的值 1000000000 不在允许范围 0 … 360 ° 内");
        QTest::newRow("hatch spacing 0")
            << "fill.spacing=0" << false << QStringLiteral("：填充1：间距：当前的值 0 不在允许范围 > 0 … 1000 mm 内");
        QTest::newRow("fill's own power 33.3 %")
            << "fill.power=33.3" << false << QStringLiteral("：填充1：功率%") + step.arg("33.3", "", "0 … 100");
        QTest::newRow("within the rules, fractional speed") << "speed=800.5" << false << QString();
        // The wait after the object: sent as half microseconds, held in
        // whole ones as the engraving page's field takes it.
        QTest::newRow("delay 2500 us")
            << "delay=2500" << false << QStringLiteral("：延时：当前的值 2500 不在允许范围 0 … 2000 us 内");
        QTest::newRow("delay -1 us") << "delay=-1" << false
                                     << QStringLiteral("：延时：当前的值 -1 不在允许范围 0 … 2000 us 内");
        QTest::newRow("delay 120.25 us") << "delay=120.25" << false
                                         << QStringLiteral("：延时") + step.arg("120.25", " us", "0 … 2000 us");
        QTest::newRow("within the rules, delay 2000 us") << "delay=2000" << false << QString();
        // The motor speed goes to the axis in the rotary modes, held to the
        // mode's maximum ($M309, $M409 at 50 mm/s).
        QTest::newRow("motor speed 80 on the roller")
            << "mode=1 motor=80" << false << QStringLiteral("：电机速度：当前的值 80 不在允许范围 > 0 … 50 内");
        QTest::newRow("motor speed 0 in the gripper")
            << "mode=2 motor=0" << false << QStringLiteral("：电机速度：当前的值 0 不在允许范围 > 0 … 50 内");
        QTest::newRow("within the rules, motor speed 80 unused on the plane") << "motor=80" << false << QString();
    }
    void storedValueBetweenStepsIsRefused()
    {
        QFETCH(QString, stored);
        QFETCH(bool, mopa);
        QFETCH(QString, named);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString project = dir.filePath(QStringLiteral("stored.pvkx"));
        RoadWindow w;
        int mode = MarkModeRules::Plane;
        double heldDelay = 0; // as the project holds it
        double heldPulse = 0;
        {
            // The rectangle as an older version saved it: 13 % at 45 kHz,
            // hatched at 45° every 0.5 mm, with the case's value in place.
            QGraphicsItem *rect = w.addRect(QRectF(-500, -500, 1000, 1000));
            MARK_PARAM param = w.facade()->getBaseParam(rect);
            param.POWER_MIN = 13;
            param.FREQ = 45;
            param.PLUSE = 200;
            QList<fillParam> fills = w.facade()->getFillParam(rect);
            QVERIFY(!fills.isEmpty());
            fills[0].enableFill = true;
            fills[0].dist = 25.0f;
            fills[0].angle = 45;
            for (const QString &pair : stored.split(QLatin1Char(' '))) {
                const QString key = pair.section(QLatin1Char('='), 0, 0);
                const double value = pair.section(QLatin1Char('='), 1).toDouble();
                if (key == QLatin1String("power"))
                    param.POWER_MIN = value;
                else if (key == QLatin1String("speed"))
                    param.SPEED = value;
                else if (key == QLatin1String("repeat"))
                    param.REPEAT = value;
                else if (key == QLatin1String("pulse"))
                    param.PLUSE = value;
                else if (key == QLatin1String("fill.angle"))
                    fills[0].angle = value;
                else if (key == QLatin1String("fill.spacing"))
                    fills[0].dist = float(value * 50);
                else if (key == QLatin1String("fill.power")) {
                    // The fill marks with its own values.
                    fills[0].useCustom = true;
                    fills[0].speed = 900;
                    fills[0].freq = 45;
                    fills[0].pulse = 200;
                    fills[0].power = value;
                } else if (key == QLatin1String("delay")) {
                    param.DDELAY = value;
                } else if (key == QLatin1String("motor")) {
                    param.MSPEED = value;
                } else if (key == QLatin1String("mode")) {
                    mode = int(value);
                } else if (key == QLatin1String("layer")) {
                    w.facade()->setIndexLayer(rect, int(value));
                    w.facade()->setUseLayer(rect, true);
                }
            }
            w.facade()->setBaseParam(rect, param);
            w.facade()->setFillParams(rect, fills, true);
            heldDelay = param.DDELAY;
            heldPulse = param.PLUSE;
            QVERIFY(w.facade()->saveProject(project, {rect}));
        }
        w.facade()->newProject();
        QFile file(project);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();

        QVERIFY(w.shown());
        {
            Prompt::Answers answers({project});
            QTest::mouseClick(w.window.shortcutToolbar()->button(ShortcutToolbar::Open), Qt::LeftButton);
            QTRY_COMPARE(w.rows()->count(), 1);
            QCOMPARE(answers.requests().size(), 1);
        }
        QList<QPair<QString, QString>> own = mopa ? mopaParameters() : QList<QPair<QString, QString>>();
        own << qMakePair(QStringLiteral("$M309"), QStringLiteral("50")) << qMakePair(QStringLiteral("$M409"), QStringLiteral("50"));
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B"), jobParameters(own)));
        w.selectMode(mode);
        QCOMPARE(w.panel()->form().comboBox->currentData().toInt(), mode);
        if (named.isEmpty()) {
            // A power map that keeps each percent as it is.
            QMap<int, double> identity;
            for (int percent = 0; percent <= 100; ++percent)
                identity.insert(percent, percent);
            w.facade()->setSource1PM(identity);
            const ControllerSimulator::DecodedJob job = markedByF2(w);
            QVERIFY(job.ok);
            QCOMPARE(periodWords(job), QList<quint64>{periodWord(45)});
            // 13 % of the fibre source's power byte (33; 12 % would be 30),
            // on every marked move.
            static const QRegularExpression move(QStringLiteral("^MOVE -?\\d+,-?\\d+ v=(\\d+)"));
            QSet<int> powers;
            int moves = 0;
            for (const QString &line : job.lines) {
                const QRegularExpressionMatch m = move.match(line);
                if (m.hasMatch()) {
                    powers.insert(m.captured(1).toInt());
                    ++moves;
                }
            }
            QVERIFY(moves > 4); // the outline and the hatch
            QCOMPARE(powers, QSet<int>{33});
            QCOMPARE(operandsOf(job, QStringLiteral("SPEED")).size(), 1);
            // The delay as held, in half microseconds.
            QCOMPARE(operandsOf(job, QStringLiteral("DELAY")), QList<quint64>{quint64(heldDelay * 2)});
            // A MOPA source gets the width as held, in whole nanoseconds.
            if (mopa)
                QCOMPARE(operandsOf(job, QStringLiteral("PULSE")), QList<quint64>{quint64(heldPulse)});
            w.tip()->close();
            return;
        }
        const quint64 requests = w.facade()->generationRequests();
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        QVERIFY(w.press(Qt::Key_F2));
        QTRY_COMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().title, QStringLiteral("警告"));
        QCOMPARE(answers.requests().first().text, QStringLiteral("以下对象的参数超出允许范围，未发送任何数据：\n第1个对象")
                                                      + named + QStringLiteral("\n请在标刻面板中改正后再试。"));
        QCOMPARE(w.facade()->generationRequests(), requests);
        for (const QByteArray &line : w.sentLines())
            QVERIFY2(!line.startsWith("$SM") && !line.startsWith("$SF"), line.constData());
        QVERIFY(simulator().receivedFiles().isEmpty());
        QCOMPARE(ControllerSession::pendingRequest, 0);
        // The project keeps what it held.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }

    // A picture is marked at the dot pitch its DPI asks for: the lines lie
    // 25.4 / DPI mm apart, each where that pitch puts it (not at whole
    // 1/50 mm pixels: 300 DPI is no 0.08 mm, 700 no 0.04 mm), and the
    // picture spans what the screen shows, less at most one pitch.
    void pictureMarksAtItsDotPitch_data()
    {
        QTest::addColumn<QString>("typed"); // into the image page's DPI field
        QTest::addColumn<int>("mode");     // 0 grey, 2 black and white
        for (const char *dpi : {"254", "300", "333", "500", "700", "1270"})
            QTest::newRow(qPrintable(QStringLiteral("grey, DPI %1").arg(QLatin1String(dpi)))) << dpi << 0;
        QTest::newRow("black and white, DPI 300") << "300" << 2;
        QTest::newRow("grey, DPI 254.5") << "254.5" << 0;
    }
    void pictureMarksAtItsDotPitch()
    {
        QFETCH(QString, typed);
        QFETCH(int, mode);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Black all over: each line is one run from its first pixel to
        // its last.
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(Qt::black);
        const QString path = dir.filePath(QStringLiteral("black.png"));
        QVERIFY(picture.save(path, "PNG"));

        RoadWindow w;
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B")));
        QGraphicsItem *image = w.added([&] { w.facade()->addImgToScene(path); });
        QVERIFY(image);
        s_imageParam param = w.facade()->getImgParam(image);
        param.imgMode = mode;
        w.facade()->setImgParam(image, param);
        QVERIFY(w.clickRowOf(image));
        QTRY_VERIFY(w.facade()->selectedItems().contains(image));
        NumberField *field = w.window.privatePropertyBar()->form().DPILineEdit;
        QTRY_VERIFY(field->isVisible());
        {
            Prompt::Answers boxes({QVariant::fromValue(QMessageBox::Ok)});
            field->setFocus();
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Delete);
            QTest::keyClicks(field, typed);
            QTest::keyClick(field, Qt::Key_Return);
            QVERIFY2(boxes.requests().isEmpty(), qPrintable(boxes.requests().value(0).text));
        }
        const double dpi = typed.toDouble();
        QCOMPARE(w.facade()->getBaseParam(image).DPI, dpi);
        const s_itemPropety shown = w.facade()->getItemPropety(image);

        const ControllerSimulator::DecodedJob job = markedByF2(w);
        QVERIFY(job.ok);
        w.tip()->close();
        // Where each line starts, and the box of every point marked.
        static const QRegularExpression jump(QStringLiteral("^JUMP (-?\\d+),(-?\\d+) "));
        QSet<int> xs, ys;
        for (const QString &line : job.lines) {
            const QRegularExpressionMatch m = jump.match(line);
            if (m.hasMatch()) {
                xs.insert(m.captured(1).toInt());
                ys.insert(m.captured(2).toInt());
            }
        }
        const std::optional<QRectF> box = galvoPointExtent(job.lines);
        QVERIFY(box);
        // The lines run along the axis whose starts vary least.
        const bool rows = ys.size() > xs.size();
        QList<int> lines = (rows ? ys : xs).values();
        std::sort(lines.begin(), lines.end());
        QVERIFY2(lines.size() > 10, qPrintable(QString::number(lines.size())));
        const double fieldMm = w.facade()->galvoFieldWidth();
        const double perMm = 65535.0 / fieldMm;
        const double pitch = 25.4 / dpi * perMm; // galvo units
        // Each line within a galvo unit of where the exact pitch puts it.
        for (qsizetype k = 0; k < lines.size(); ++k) {
            const double off = lines.at(k) - (lines.first() + k * pitch);
            QVERIFY2(std::abs(off) <= 1.0, qPrintable(QStringLiteral("line %1 of %2 is %3 galvo units off (pitch %4)")
                                                          .arg(k)
                                                          .arg(lines.size())
                                                          .arg(off)
                                                          .arg(pitch)));
        }
        // The marked span across and along the lines against the picture's
        // size on screen: short of it by less than a pitch and a pixel.
        const double across = (rows ? box->height() : box->width()) / perMm;
        const double along = (rows ? box->width() : box->height()) / perMm;
        const double shownAcross = rows ? shown.height : shown.width;
        const double shownAlong = rows ? shown.width : shown.height;
        const double slack = 25.4 / dpi + 0.02 + 2 / perMm;
        QVERIFY2(across <= shownAcross + 2 / perMm && shownAcross - across < slack,
                 qPrintable(QStringLiteral("%1 mm across, %2 shown").arg(across).arg(shownAcross)));
        QVERIFY2(along <= shownAlong + 2 / perMm && shownAlong - along < slack,
                 qPrintable(QStringLiteral("%1 mm along, %2 shown").arg(along).arg(shownAlong)));
    }

    // A picture held at a DPI whose pitch leaves its lines a single dot (a
    // project saved before the field knew, 0.01 DPI) would mark nothing:
    // Start names it with the range its field takes and sends nothing; the
    // least DPI of that range marks the picture.
    void pictureDpiThatMarksNothingIsRefused_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("mode"); // 0 grey, 2 black and white, 1 and 3 halftones
        QTest::addColumn<QString>("range"); // as the box names it; empty: marked
        QTest::newRow("0.01 DPI") << 0.01 << 0 << "12.83 … 10000";
        QTest::newRow("12.82 DPI") << 12.82 << 2 << "12.83 … 10000";
        QTest::newRow("12.83 DPI, grey") << 12.83 << 0 << QString();
        QTest::newRow("12.83 DPI, black and white") << 12.83 << 2 << QString();
        // A halftone cuts the picture into whole dots of the pitch first.
        QTest::newRow("12.83 DPI, halftone") << 12.83 << 1 << "25.4 … 10000";
        QTest::newRow("25.4 DPI, halftone") << 25.4 << 1 << QString();
        QTest::newRow("25.41 DPI, Floyd") << 25.41 << 3 << QString();
    }
    void pictureDpiThatMarksNothingIsRefused()
    {
        QFETCH(double, dpi);
        QFETCH(int, mode);
        QFETCH(QString, range);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(Qt::black);
        const QString path = dir.filePath(QStringLiteral("black.png"));
        QVERIFY(picture.save(path, "PNG"));
        RoadWindow w;
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B")));
        QGraphicsItem *image = w.added([&] { w.facade()->addImgToScene(path); });
        QVERIFY(image);
        s_imageParam look = w.facade()->getImgParam(image);
        look.imgMode = mode;
        w.facade()->setImgParam(image, look);
        // 3 x 2 mm: the 2 mm side is 100 pixels, two dots from 12.83 DPI.
        w.facade()->setItemWH(image, 3, 2);
        MARK_PARAM param = w.facade()->getBaseParam(image);
        param.DPI = dpi;
        w.facade()->setBaseParam(image, param);
        if (range.isEmpty()) {
            const ControllerSimulator::DecodedJob job = markedByF2(w);
            QVERIFY(job.ok);
            QVERIFY(galvoPointExtent(job.lines));
            w.tip()->close();
            return;
        }
        QVERIFY(w.shown());
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        QVERIFY(w.press(Qt::Key_F2));
        QTRY_COMPARE(answers.requests().size(), 1);
        const QString said = answers.requests().first().text;
        QVERIFY2(said.contains(QStringLiteral("DPI：当前的值 %1 不在允许范围 %2 内").arg(dpi).arg(range)), qPrintable(said));
        for (const QByteArray &line : w.sentLines())
            QVERIFY2(!line.startsWith("$SM") && !line.startsWith("$SF"), line.constData());
        QVERIFY(simulator().receivedFiles().isEmpty());
        QCOMPARE(w.facade()->getBaseParam(image).DPI, dpi);
    }

    // The static board's start checks the job again when its lead
    // ends, with the same checks as at the key press: what an edit made
    // wrong meanwhile is refused, the start is stopped and nothing is sent.
    void staticBoardRechecksAfterTheLead_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("refusal"); // how it begins
        QTest::newRow("frequency beyond the pulse row")
            << "frequency" << QStringLiteral("频率(kHz) 应在 1 ~ 500 之间（脉宽 200 的上限）");
        QTest::newRow("fill left out") << "fill" << QStringLiteral("以下对象的填充未能生成，未发送任何数据：");
    }
    void staticBoardRechecksAfterTheLead()
    {
        QFETCH(QString, change);
        QFETCH(QString, refusal);
        const FillLimitFile limit(50);
        // The limit as a program started with it holds it: a window shared
        // from the row before leaves the edited fill its own limit.
        SharedRoadWindow::restartProgram();
        RoadWindow w;
        QVERIFY(w.connectUsb(QStringLiteral("VK-A"), mopaParameters()));
        QGraphicsItem *item = w.addRect(QRectF(-500, -500, 1000, 1000));
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok), QVariant::fromValue(QMessageBox::Ok)});
        QVERIFY(w.press(Qt::Key_F2));
        QVERIFY(w.panel()->progressDialog()->isVisible());
        // Within the lead an edit makes the job wrong.
        if (change == QLatin1String("frequency")) {
            MARK_PARAM param = w.facade()->getBaseParam(item);
            param.FREQ = 800;
            w.facade()->setBaseParam(item, param);
        } else {
            fillParam fill = w.facade()->getItemPropety(item).fill;
            fill.enableFill = true;
            fill.dist = 5; // 0.1 mm
            w.facade()->setFillParam(item, fill, true, 1);
        }
        // The start went out, then its stop.
        QTRY_VERIFY(simulator().commandLines().contains(QByteArray(1, '\x18')));
        const QList<QByteArray> lines = w.sentLines();
        QVERIFY(
            std::any_of(lines.begin(), lines.end(), [](const QByteArray &line) { return line.startsWith("$SM="); }));
        QTRY_VERIFY(!w.panel()->progressDialog()->isVisible());
        const QList<Prompt::Request> asked = answers.requests();
        QVERIFY(!asked.isEmpty());
        QVERIFY2(asked.last().text.startsWith(refusal), qPrintable(asked.last().text));
        QCOMPARE(asked.size(), change == QLatin1String("fill") ? 2 : 1); // the edit's notice first
        QTest::qWait(100);
        QVERIFY(simulator().receivedFiles().isEmpty());
        QCOMPARE(ControllerSession::pendingRequest, 0);
    }

    void networkStopBeforeThePreviewPassEnds()
    {
        RoadWindow w;
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B")));
        w.addRect(QRectF(-500, -500, 1000, 1000));
        // The controller takes the first frame and answers nothing more.
        simulator().queueFault(ControllerSimulator::Fault::Stall);
        QSignalSpy firstPass(w.facade(), &Quarvel::genPDataFinish);
        QVERIFY(w.press(Qt::Key_F2));
        // The preview pass is generated and on its way; its notice never comes.
        QVERIFY(firstPass.wait(10000));
        QVERIFY(w.press(Qt::Key_Escape));
        QTRY_VERIFY(simulator().commandLines().contains(QByteArray(1, '\x18')));
        simulator().resume();
        const QList<QByteArray> lines = w.sentLines();
        QVERIFY(!lines.contains("$SM"));
        QVERIFY(!w.fileTypes().contains(2));
    }

    // A serial number advances when the controller ends a job it took in
    // full, once however often it says "Finish"; the end of a preview, or a
    // "Finish" after a job refused on screen or lost on its way, leaves the
    // number as marked, so that the next job marks it again.
    void serialAdvancesOnlyAfterADeliveredJob_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("advance");
        QTest::newRow("job delivered and ended") << "delivered" << 1;
        QTest::newRow("job lost on its way") << "lost" << 0;
        QTest::newRow("job refused on screen") << "refused" << 0;
        QTest::newRow("preview ended") << "preview" << 0;
    }
    void serialAdvancesOnlyAfterADeliveredJob()
    {
        QFETCH(QString, road);
        QFETCH(int, advance);
        RoadWindow w;
        QVERIFY(w.connectNetwork(QStringLiteral("VK-B")));
        QGraphicsItem *text = w.addText(QStringLiteral("0005"));
        QVERIFY(text);
        s_serialText serial;
        serial.start = 0;
        serial.end = 9999;
        serial.current = 5;
        serial.step = 1;
        serial.bits = 4;
        serial.time = 1;
        serial.cur_time = 1;
        serial.system = 10;
        serial.cycle = true;
        s_textParam *record = w.facade()->getTextParam(text);
        record->varTextData = s_varTextData();
        record->varTextData.textList = {{{SerialNumber, QStringLiteral("0005")}}};
        record->varTextData.serialList.insert(0, serial);
        w.facade()->setTextParam(text, record);
        w.facade()->setVarText(text, true);
        const auto current = [&w, text] {
            return w.facade()->getTextParam(text)->varTextData.serialList.value(0).current;
        };
        // A job an earlier case left unended is over before this one starts.
        QVERIFY(w.reply("Finish\r\n"));
        SystemSwitches::autoUpdate = true;
        QCOMPARE(current(), 5);

        Prompt::Answers boxes({QMessageBox::Ok, QMessageBox::Ok});
        if (road == QLatin1String("delivered")) {
            simulator().setReplyScript("$SM", {{10, statusLine("Run")}, {10, "Finish\r\n"}, {10, statusLine("Idle")}});
            QVERIFY(w.press(Qt::Key_F2));
            QTRY_VERIFY_WITH_TIMEOUT(simulator().commandLines().contains("$SM"), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(!w.tip()->isVisible(), 10000);
            QCOMPARE(boxes.requests().size(), 0);
        } else if (road == QLatin1String("lost")) {
            // The controller refuses the mark pass's frame; the preview
            // pass before it arrives whole.
            QObject guard;
            connect(&simulator(), &ControllerSimulator::fileReceived, &guard, [](uint32_t type) {
                if (type == PreviewDataB)
                    simulator().queueFault(ControllerSimulator::Fault::ErrorText, "Error\n");
            });
            QSignalSpy failed(w.window.connectPanel()->session(), &ControllerSession::transferFailed);
            QVERIFY(w.press(Qt::Key_F2));
            QVERIFY(failed.wait(10000));
            QVERIFY(!w.sentLines().contains("$SM"));
        } else if (road == QLatin1String("refused")) {
            // Marking the selected objects with none selected.
            w.facade()->setSelected(nullptr, false);
            emit w.facade()->itemSelected();
            QCheckBox *only = w.panel()->form().checkBox;
            QTest::mouseClick(only, Qt::LeftButton, {}, QPoint(4, only->height() / 2));
            QVERIFY(only->isChecked());
            QVERIFY(w.press(Qt::Key_F2));
            QTest::mouseClick(only, Qt::LeftButton, {}, QPoint(4, only->height() / 2));
            QCOMPARE(boxes.requests().size(), 1);
            QVERIFY(simulator().receivedFiles().isEmpty());
        } else {
            simulator().setReplyScript("$SF", {{10, statusLine("Run")}, {10, "Finish\r\n"}, {10, statusLine("Idle")}});
            QVERIFY(w.press(Qt::Key_F1));
            QTRY_VERIFY_WITH_TIMEOUT(simulator().commandLines().contains("$SF"), 10000);
        }
        // The controller ends whatever ran, or a run of its own key, and
        // says so again.
        QVERIFY(w.reply("Finish\r\n"));
        QVERIFY(w.reply("<Idle>\r\nFinish\r\n"));
        SystemSwitches::autoUpdate = false;
        QCOMPARE(current(), 5 + advance);
        simulator().clearReplyScripts();
        simulator().clearFaults();
        w.tip()->close();
    }

    void staticBoardStopWithinTheLead_data()
    {
        QTest::addColumn<bool>("cancelDialog");
        QTest::newRow("Esc") << false;
        QTest::newRow("progress dialog's cancel") << true;
    }
    void staticBoardStopWithinTheLead()
    {
        QFETCH(bool, cancelDialog);
        RoadWindow w;
        QVERIFY(w.connectUsb(QStringLiteral("VK-A")));
        w.addRect(QRectF(-500, -500, 1000, 1000));
        QSignalSpy commands(&simulator(), &ControllerSimulator::commandReceived);
        QVERIFY(w.press(Qt::Key_F2));
        QVERIFY(w.panel()->progressDialog()->isVisible());
        if (cancelDialog)
            emit w.panel()->progressDialog()->cancelRequested();
        else
            w.button("StopBtn")->click();
        QCOMPARE(ControllerSession::pendingRequest, 0);
        w.waitOutLead(); // the shot would have run by now
        QVERIFY(simulator().receivedFiles().isEmpty());
        QVERIFY(!w.panel()->progressDialog()->isVisible() || !cancelDialog);
        w.panel()->progressDialog()->hideAndReset();
    }
};

VELTRANE_TEST(TestMarkingRoad)
#include "tst_MarkingRoad.moc"
