#include "EngravingFixture.h"
#include "RoadFixture.h"

#include "GeneralWidget/LaserProgressDialog.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "stl3D/Quick3DOperationBar.h"
#include "stl3D/SliceMotion.h"
#include "stl3D/stl3DModelWidget.h"
#include "window/Domain.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUndoStack>

#include <cmath>
#include <map>

#include "DotDepths.h"
#include "GalvoExtent.h"
#include "StdoutCapture.h"
#include "TestRegistry.h"

namespace {

using Layers = QList<QList<QList<QPointF>>>;

const QString CubeModel = QStringLiteral(MODEL_DATA_DIR "/cube_binary.stl");

// The lift most controllers report: 5 mm lead, 51200 pulses, 0.1 to 10 mm/s at 20 mm/s².
const QVariantMap TypicalLift{{"$M201", "5"}, {"$M207", "51200"}, {"$M212", "0.1"}, {"$M213", "20"}, {"$M204", "10"}};
const char *const LiftCodes[] = {"$M201", "$M207", "$M212", "$M213", "$M204"};

// The device map holds exactly these lift entries.
void reportLift(const QVariantMap &entries)
{
    for (const char *code : LiftCodes)
        CommonApi::GlobaDevParam.remove(QLatin1String(code));
    for (auto it = entries.begin(); it != entries.end(); ++it)
        CommonApi::GlobaDevParam.insert(it.key(), it.value());
}

// `count` layers, each one 2 mm square of four dots.
Layers squareLayers(int count)
{
    Layers layers;
    for (int i = 0; i < count; ++i)
        layers.append({{QPointF(0, 0), QPointF(2, 0), QPointF(2, 2), QPointF(0, 2)}});
    return layers;
}

double liftTime(double distance)
{
    StdoutCapture quiet; // a refused move says why there
    const double t = SliceMotion::computeMoveTime(0.1, 10, 20, 20, distance);
    quiet.text();
    return std::max(0.0, t);
}

// What the controller got, in the order it got it: command lines (the stop
// byte as "0x18") and files as "file <type>". Logins and polls are left out.
class ExchangeLog : public QObject
{
public:
    ExchangeLog()
    {
        connect(&simulator(), &ControllerSimulator::commandReceived, this, [this](const QByteArray &line) {
            if (line.startsWith("$LI=") || line == "?" || line == "$SYNC")
                return;
            events << (line == "\x18" ? QStringLiteral("0x18") : QString::fromLatin1(line));
        });
        connect(&simulator(), &ControllerSimulator::fileReceived, this,
                [this](uint32_t type, const QByteArray &data) {
                    events << QStringLiteral("file %1").arg(type);
                    lastFile = data;
                });
    }
    QStringList events;
    QByteArray lastFile;
};

// Width over height of the dots a job draws or frames.
double aspectOf(const ControllerSimulator::DecodedJob &job)
{
    const std::optional<QRectF> galvo = galvoPointExtent(job.lines);
    return galvo && galvo->height() > 0 ? galvo->width() / galvo->height() : 0.0;
}

// The job's Z steps ("ZSTEP <pulses>", the way back marked "bit31"),
// without the power bits the steps carry.
QStringList zStepsOf(const ControllerSimulator::DecodedJob &job)
{
    QStringList steps = job.lines.filter(QRegularExpression(QStringLiteral("^ZSTEP ")));
    steps.replaceInStrings(QRegularExpression(QStringLiteral(" high=0x[0-9a-f]+")), QString());
    return steps;
}


// The engraving page of a real main window whose link is on the simulator.
// A case that opens its own model there first says so (OpensItsOwnSource):
// a window whose page holds an earlier case's model serves it.
struct EngravingPage
{
    RoadWindow w;

    explicit EngravingPage(SharedRoadWindow::Pages pages = SharedRoadWindow::PagesAsNew)
        : w(pages)
    {
    }

    stl3DModelWidget *page() const { return w.window.engravingPage(); }
    template<typename T>
    T *child(const char *name) const
    {
        return page()->findChild<T *>(QLatin1String(name));
    }
    void click(const char *name) const { child<QPushButton>(name)->click(); }
    bool open(const QString &file) const
    {
        Prompt::Answers answers({file});
        click("openReliefFileBtn");
        return page()->modelLoaded();
    }
    bool connect(const QString &model, bool serial)
    {
        if (!(serial ? w.connectUsb(model) : w.connectNetwork(model)))
            return false;
        reportLift(TypicalLift);
        w.clearSent();
        return true;
    }
    QString title() const { return page()->progressDialog()->windowTitle(); }
    bool cancelOffered() const
    {
        const auto *cancel = page()->progressDialog()->findChild<QPushButton *>();
        return page()->progressDialog()->isVisible() && cancel && !cancel->isHidden();
    }
    bool active() const { return MarkingFlags::engraving3DActive || MarkingFlags::relief3DActive; }
    // The run is over: both flags are clear and the status poll asks the
    // controller again.
    bool pollRunsAgain() const
    {
        if (active())
            return false;
        const qsizetype before = simulator().commandLines().count("?");
        QMetaObject::invokeMethod(w.window.connectPanel()->session(), "onStatusPoll");
        return TestWait::until([before] { return simulator().commandLines().count("?") > before; }, 5000);
    }
};

} // namespace

// The engraving page's runs, from its buttons to the simulated controller.
class TestEngravingRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        SharedRoadWindow::begin();
    }
    void cleanupTestCase() { SharedRoadWindow::end(); }
    void init() { resetRoadState(); }
    void cleanup() { resetRoadState(); }

    void markRun_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("serial");
        QTest::addColumn<QStringList>("exchange");
        QTest::addColumn<bool>("pauseOffered");

        // "VK-B" is started once its data are in; "VK-A" is told first and
        // starts by itself.
        const QStringList vkB{"file 2", "$SM"};
        const QStringList vkA{"$SM=0,0", "file 0"};
        QTest::newRow("VK-B network") << "VK-B" << false << vkB << true;
        QTest::newRow("VK-B serial") << "VK-B" << true << vkB << true;
        QTest::newRow("VK-A network") << "VK-A" << false << vkA << false;
        QTest::newRow("VK-A serial") << "VK-A" << true << vkA << false;
    }
    void markRun()
    {
        QFETCH(QString, model);
        QFETCH(bool, serial);
        QFETCH(QStringList, exchange);
        QFETCH(bool, pauseOffered);

        EngravingPage e(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(e.connect(model, serial));
        QVERIFY(e.open(CubeModel));
        ExchangeLog log;
        QSignalSpy timingReset(e.page(), &stl3DModelWidget::SendResetTimeSignal);

        e.click("markBtn");
        QVERIFY(MarkingFlags::engraving3DActive);
        QCOMPARE(e.title(), QStringLiteral("正在提取轮廓"));
        QVERIFY(e.cancelOffered());
        e.page()->show();
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        grab(e.page(), QStringLiteral("engraving-page-") + tag);
        grab(e.page()->progressDialog(), QStringLiteral("engraving-extracting-") + tag);

        QTRY_VERIFY_WITH_TIMEOUT(e.w.tip()->isVisible(), 60000);
        QTRY_COMPARE(log.events, exchange);
        QCOMPARE(e.w.tipText(), QStringLiteral("正在标刻..."));
        // The estimate is shown, and holds at least the lift's own moves.
        const QString estimate = e.w.tip()->findChild<QLabel *>(QStringLiteral("label_Estimated_Time"))->text();
        QVERIFY2(!estimate.isEmpty(), "no estimated time shown");
        QVERIFY(e.page()->estimatedTime() > 0.0);
        QCOMPARE(e.w.tip()->pauseButton()->isVisible(), pauseOffered);
        QVERIFY(!e.w.tip()->markButton()->isVisible());
        QVERIFY(!e.page()->progressDialog()->isVisible());
        QCOMPARE(timingReset.count(), 1);

        // The job holds the slice item, generated as a flat single pass.
        // Only "VK-B" jobs carry a header.
        const bool vkB = model == QLatin1String("VK-B");
        const ControllerSimulator::DecodedJob job = ControllerSimulator::decodeJob(log.lastFile, vkB);
        QVERIFY(job.ok);
        QVERIFY(!job.lines.isEmpty());
        if (vkB) {
            QCOMPARE(job.header.value(QStringLiteral("mode")).toInt(), 0);
            QCOMPARE(job.header.value(QStringLiteral("cycle")).toInt(), 1);
        }
        QVERIFY(zStepsOf(job).size() > 1);

        // "VK-B" answered its start; "VK-A" ends at its first line after the data.
        if (!vkB) {
            QVERIFY(MarkingFlags::engraving3DActive);
            // A "Frame" in a mark run is no preview.
            simulator().sendTelnetText("Frame\r\n");
        }
        QTRY_VERIFY(!MarkingFlags::engraving3DActive);
        QCOMPARE(e.w.tipText(), QStringLiteral("正在标刻..."));
        // Its job is with the board: the slice item has gone with the run.
        QCOMPARE(e.page()->engraveItem(), nullptr);
        QVERIFY(e.pollRunsAgain());
    }

    // Everything that can refuse a run is checked before the extraction, in
    // the order an operator puts it right; each refusal says its cause in
    // a box, starts no extraction and sends nothing.
    void refusalsComeBeforeExtraction_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QVariantMap>("lift");
        QTest::addColumn<bool>("model");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("typed"); // keys, or text put in as a whole
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("refusal");
        const QVariantMap noSpeeds{{"$M201", "5"}, {"$M207", "51200"}, {"$M204", "10"}};
        QTest::newRow("no link comes first") << false << QVariantMap{} << false << ""
                                             << "" << false << QByteArray("markBtn") << "请先检查设备连接!";
        QTest::newRow("no lift reported")
            << true << QVariantMap{} << true << ""
            << "" << false << QByteArray("markBtn")
            << "控制器未上报Z轴升降参数（$M201, $M207, $M212, $M213, $M204），无法计算层间移动";
        QTest::newRow("lift without its speeds, no model")
            << true << noSpeeds << false << ""
            << "" << false << QByteArray("markBtn") << "控制器未上报Z轴升降参数（$M212, $M213），无法计算层间移动";
        QTest::newRow("no model") << true << TypicalLift << false << ""
                                  << "" << false << QByteArray("markBtn") << "请先加载模型";
        const QString frequency = QStringLiteral("频率：“%1”不在允许范围 1 … 2000 kHz 内");
        QTest::newRow("frequency above its range")
            << true << TypicalLift << true << "lineEdit_frequency"
            << "5000" << false << QByteArray("markBtn") << frequency.arg("5000");
        QTest::newRow("power no number") << true << TypicalLift << true << "lineEdit_power"
                                         << "abc" << false << QByteArray("markBtn")
                                         << "功率：“abc”不是数字（允许范围 0 … 100 %）";
        QTest::newRow("dot delay negative") << true << TypicalLift << true << "lineEdit_dotDelay"
                                            << "-1" << false << QByteArray("markBtn")
                                            << "打点延时：“-1”不在允许范围 0 … 2000 us 内";
        // Typed and not yet confirmed, the text is what the run is asked
        // for: refused, never clamped to the slider's end and marked.
        QTest::newRow("typed frequency above its range")
            << true << TypicalLift << true << "lineEdit_frequency"
            << "5000" << true << QByteArray("markBtn") << frequency.arg("5000");
        QTest::newRow("typed frequency 0") << true << TypicalLift << true << "lineEdit_frequency"
                                           << "0" << true << QByteArray("markBtn") << frequency.arg("0");
        QTest::newRow("typed power above its range")
            << true << TypicalLift << true << "lineEdit_power"
            << "150" << true << QByteArray("markBtn") << "功率：“150”不在允许范围 0 … 100 % 内";
        QTest::newRow("typed frequency, preview")
            << true << TypicalLift << true << "lineEdit_frequency"
            << "5000" << true << QByteArray("previewBtn") << frequency.arg("5000");
        QTest::newRow("preview without a model") << true << QVariantMap{} << false << ""
                                                 << "" << false << QByteArray("previewBtn") << "请先加载模型";
        QTest::newRow("preview without a link") << false << TypicalLift << true << ""
                                                << "" << false << QByteArray("previewBtn") << "请先检查设备连接!";
    }
    void refusalsComeBeforeExtraction()
    {
        QFETCH(bool, linked);
        QFETCH(QVariantMap, lift);
        QFETCH(bool, model);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(bool, typed);
        QFETCH(QByteArray, button);
        QFETCH(QString, refusal);

        EngravingPage e(model ? SharedRoadWindow::OpensItsOwnSource : SharedRoadWindow::PagesAsNew);
        if (linked)
            QVERIFY(e.connect(QStringLiteral("VK-B"), false));
        reportLift(lift);
        if (model)
            QVERIFY(e.open(CubeModel));
        if (!field.isEmpty()) {
            auto *edit = e.child<QLineEdit>(field.toLatin1().constData());
            if (typed) {
                edit->selectAll();
                QTest::keyClicks(edit, value);
            } else {
                edit->setText(value);
            }
            QCOMPARE(edit->text(), value);
        }
        ExchangeLog log;
        QSignalSpy progress(e.page()->domain(), &Domain::sendAlgoProgress);
        QSignalSpy layers(e.page()->domain(), &Domain::sendAllContours);

        Prompt::Answers answers({QMessageBox::Ok});
        e.click(button.constData());
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().text, refusal);
        QVERIFY(!MarkingFlags::engraving3DActive);
        QVERIFY(!e.page()->progressDialog()->isVisible());
        // An extraction would report its first stage at once.
        QVERIFY(!progress.wait(300));
        QCOMPARE(layers.count(), 0);
        QVERIFY(log.events.isEmpty());
    }

    // What a mark sends is the value the field shows once the operator has
    // finished typing: each entry is typed and ended with Return; one the
    // field refuses says why at once and leaves the value before it in
    // force, even after a refused value, never the slider's end.
    void typedValueIsWhatIsMarked_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("refusals");
        QTest::addColumn<double>("marked"); // kHz
        QTest::newRow("2001, then letters") << "lineEdit_frequency" << QStringList{"2001", "abc"} << 2 << 30.0;
        QTest::newRow("letters alone") << "lineEdit_frequency" << QStringList{"abc"} << 1 << 30.0;
        QTest::newRow("power 150, then letters") << "lineEdit_power" << QStringList{"150", "abc"} << 2 << 30.0;
        QTest::newRow("2001, then 45 is marked at 45") << "lineEdit_frequency" << QStringList{"2001", "45"} << 1
                                                       << 45.0;
    }
    void typedValueIsWhatIsMarked()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, typed);
        QFETCH(int, refusals);
        QFETCH(double, marked);
        EngravingPage e(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(e.connect(QStringLiteral("VK-B"), false));
        QVERIFY(e.open(CubeModel));
        auto *edit = e.child<NumberField>(field.toLatin1().constData());
        const QString before = edit->text();
        {
            Prompt::Answers answers(QList<QVariant>(refusals, QMessageBox::Ok));
            for (const QString &entry : std::as_const(typed)) {
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, entry);
                QTest::keyClick(edit, Qt::Key_Return);
            }
            QCOMPARE(answers.requests().size(), refusals);
        }
        QCOMPARE(edit->text(), refusals == typed.size() ? before : typed.last());
        ExchangeLog log;
        e.click("markBtn");
        QTRY_VERIFY_WITH_TIMEOUT(e.w.tip()->isVisible(), 60000);
        QTRY_COMPARE(log.events, (QStringList{"file 2", "$SM"}));
        const ControllerSimulator::DecodedJob job = ControllerSimulator::decodeJob(log.lastFile, true);
        QVERIFY(job.ok);
        QCOMPARE(periodWords(job), QList<quint64>{periodWord(marked)});
        QTRY_VERIFY(!MarkingFlags::engraving3DActive);
        e.w.tip()->close();
    }

    // The model's footprint is checked as Start checks a job, before the
    // extraction: a lens mapping that collapses it is refused, a model
    // reaching past the field is the operator's choice. The 2 mm cube moved
    // 60 mm right reaches 6 mm past a 110 mm field; its marks land there.
    void footprintCheckedBeforeExtraction_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text"); // part of the message
        QTest::addColumn<bool>("extracted");
        QTest::newRow("no lens scale") << QByteArray("markBtn") << "lens" << int(QMessageBox::Ok) << "警告"
                                       << "所有点都会落在场的中心" << false;
        QTest::newRow("past the field, not going on")
            << QByteArray("markBtn") << "field" << int(QMessageBox::No) << "超出打标范围"
            << "最远超出 6.00 mm" << false;
        QTest::newRow("past the field, going on")
            << QByteArray("markBtn") << "field" << int(QMessageBox::Yes) << "超出打标范围"
            << "最远超出 6.00 mm" << true;
        QTest::newRow("frame preview without the guide light's scale")
            << QByteArray("previewBtn") << "lens" << int(QMessageBox::Ok) << "警告"
            << "（$CF11/$CF12）" << false;
    }
    void footprintCheckedBeforeExtraction()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, fault);
        QFETCH(int, answer);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, extracted);
        EngravingPage e(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(e.connect(QStringLiteral("VK-B"), false));
        QVERIFY(e.open(CubeModel));
        if (fault == QLatin1String("lens")) {
            for (const QString &code : {"$CF07", "$CF08", "$CF09", "$CF10", "$CF11", "$CF12"})
                CommonApi::GlobaDevParam.remove(code);
        } else {
            e.child<NumberField>("doubleSpinBox_skewX")->setValue(60);
        }
        ExchangeLog log;
        QSignalSpy progress(e.page()->domain(), &Domain::sendAlgoProgress);
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::StandardButton(answer))});
            e.click(button.constData());
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().title, title);
            QVERIFY2(answers.requests().first().text.contains(text), qPrintable(answers.requests().first().text));
        }
        if (!extracted) {
            QVERIFY(!MarkingFlags::engraving3DActive);
            QVERIFY(!e.page()->progressDialog()->isVisible());
            // An extraction would report its first stage at once.
            QVERIFY(!progress.wait(300));
            QVERIFY(log.events.isEmpty());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(e.w.tip()->isVisible(), 60000);
        QTRY_COMPARE(log.events, (QStringList{"file 2", "$SM"}));
        // The marks are centred where the footprint was: 60 mm right.
        const ControllerSimulator::DecodedJob job = ControllerSimulator::decodeJob(log.lastFile, true);
        QVERIFY(job.ok);
        const std::optional<QRectF> galvo = galvoPointExtent(job.lines);
        QVERIFY(galvo);
        const double centre = galvoToMm(galvo->center().x(), e.w.facade()->galvoFieldWidth());
        QVERIFY2(qAbs(centre - 60.0) < 0.5, qPrintable(QString::number(centre)));
        QTRY_VERIFY(!MarkingFlags::engraving3DActive);
        e.w.tip()->close();
    }

    void previewRun_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("exchange");
        QTest::addColumn<QStringList>("remark");

        // "VK-B" frames once its data are in; the tip's mark then extracts
        // anew while the board frames on. "VK-A" is told first, gets its data
        // from the connection panel, and is stopped before a new extraction.
        QTest::newRow("VK-B") << "VK-B" << QStringList{"file 7", "$SF"} << QStringList{};
        QTest::newRow("VK-A") << "VK-A" << QStringList{"$SF=0,0", "file 1"} << QStringList{"0x18"};
    }
    void previewRun()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, exchange);
        QFETCH(QStringList, remark);

        EngravingPage e(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(e.connect(model, false));
        QVERIFY(e.open(CubeModel));
        ExchangeLog log;

        e.click("previewBtn");
        QVERIFY(MarkingFlags::engraving3DActive);
        QTRY_COMPARE_WITH_TIMEOUT(log.events, exchange, 30000);

        QVERIFY(e.w.reply("<Frame|WPos:0.000,0.000,3.250|FM:0|Er:0>\r\n"));
        QTRY_VERIFY(e.w.tip()->isVisible());
        QCOMPARE(e.w.tipText(), QStringLiteral("预览中"));
        QVERIFY(e.w.tip()->markButton()->isVisible());
        QVERIFY(!e.w.tip()->pauseButton()->isVisible());
        // A preview goes on until it is stopped.
        QVERIFY(MarkingFlags::engraving3DActive);

        log.events.clear();
        e.w.tip()->markButton()->click();
        QVERIFY(MarkingFlags::engraving3DActive);
        QCOMPARE(e.title(), QStringLiteral("正在提取轮廓"));
        e.w.sentLines(); // everything sent so far has arrived
        QCOMPARE(log.events, remark);
        // The new extraction is cancelled from its dialog.
        e.page()->progressDialog()->findChild<QPushButton *>()->click();
        QVERIFY(!e.page()->progressDialog()->isVisible());
        QVERIFY(e.pollRunsAgain());
    }

    // The frame shows the model's footprint as the view looks at it: along
    // X (left or right) a box is its Z size wide and its Y size high.
    void previewFollowsTheViewAxis_data()
    {
        QTest::addColumn<int>("viewCode");
        QTest::addColumn<double>("aspect");
        QTest::newRow("top shows x by y") << 5 << 10.0 / 20.0;
        QTest::newRow("left shows z by y") << 3 << 30.0 / 20.0;
        QTest::newRow("front shows x by z") << 2 << 10.0 / 30.0;
    }
    void previewFollowsTheViewAxis()
    {
        QFETCH(int, viewCode);
        QFETCH(double, aspect);

        QTemporaryDir dir;
        const QString box = EngravingModels::writeBox(dir.filePath(QStringLiteral("box.stl")), 10, 20, 30);
        EngravingPage e(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(e.connect(QStringLiteral("VK-B"), false));
        QVERIFY(e.open(box));
        e.page()->operationBar()->setViewDirection(viewCode);
        ExchangeLog log;
        e.click("previewBtn");
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains(QStringLiteral("file 7")), 30000);
        const ControllerSimulator::DecodedJob job = ControllerSimulator::decodeJob(log.lastFile, true);
        QVERIFY(job.ok);
        QVERIFY2(std::abs(aspectOf(job) - aspect) < 0.01, qPrintable(QString::number(aspectOf(job))));
        e.click("stopBtn");
        QVERIFY(e.pollRunsAgain());
    }

    void stopEndsThePreview()
    {
        EngravingPage e(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(e.connect(QStringLiteral("VK-B"), false));
        QVERIFY(e.open(CubeModel));
        ExchangeLog log;
        e.click("previewBtn");
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains(QStringLiteral("$SF")), 30000);
        QVERIFY(MarkingFlags::engraving3DActive);
        e.click("stopBtn");
        QVERIFY(!MarkingFlags::engraving3DActive);
        QTRY_COMPARE(log.events.last(), QStringLiteral("0x18"));
        QVERIFY(e.pollRunsAgain());
    }

    // The step is sent as typed, or refused on screen with nothing sent.
    void zMoves_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::newRow("whole millimetres") << "2" << QList<QByteArray>{"$FS2=2", "$FS2=-2"};
        QTest::newRow("a quarter") << "0.25" << QList<QByteArray>{"$FS2=0.25", "$FS2=-0.25"};
        QTest::newRow("empty field") << "" << QList<QByteArray>{};
        QTest::newRow("exponent") << "1e9" << QList<QByteArray>{};
        QTest::newRow("past the travel") << "500" << QList<QByteArray>{};
        QTest::newRow("text") << "abc" << QList<QByteArray>{};
    }
    void zMoves()
    {
        QFETCH(QString, field);
        QFETCH(QList<QByteArray>, sent);

        EngravingPage e;
        QVERIFY(e.connect(QStringLiteral("VK-B"), false));
        auto *step = e.child<QLineEdit>("lineEdit_ZaxisHeight");
        step->setText(field);
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        e.click("upwardBtn");
        if (sent.isEmpty()) {
            // A box names the field; it shows the step in force again.
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(e.w.sentLines(), QList<QByteArray>());
            QCOMPARE(step->text(), QStringLiteral("1"));
            return;
        }
        e.click("downwardBtn");
        QCOMPARE(answers.requests().size(), 0);
        QCOMPARE(e.w.sentLines(), sent);
    }

    // The network data link is down when the data are ready: the page asks
    // the link to reconnect and looks once a second.
    void reconnectBeforeSending_data()
    {
        QTest::addColumn<bool>("comesBack");
        QTest::newRow("link comes back") << true;
        QTest::newRow("link stays down") << false;
    }
    void reconnectBeforeSending()
    {
        QFETCH(bool, comesBack);

        EngravingPage e;
        if (comesBack) {
            QVERIFY(e.connect(QStringLiteral("VK-B"), false));
            e.w.link()->DestroyConnection();
        } else {
            // Only the command channel: the link knows no data address to go back to.
            QVERIFY(e.w.connectWith(QStringLiteral("VK-B"), [&e] {
                e.w.link()->setConnectType(0);
                e.w.link()->connectTelnet(QHostAddress(QHostAddress::LocalHost));
                return TestWait::until([&e] { return e.w.link()->isTelnetConnected(); }, 5000);
            }));
            reportLift(TypicalLift);
        }
        QVERIFY(!e.w.link()->isDeviceConnected());
        QVERIFY(e.open(CubeModel));
        ExchangeLog log;
        auto *ticks = e.page()->findChild<QTimer *>(QStringLiteral("reconnectTimer"));
        QSignalSpy reconnectTicks(ticks, &QTimer::timeout);
        QCOMPARE(ticks->interval(), 1000);
        // A link that stays down is given up after four looks a second
        // apart: their count is what is checked, not the seconds between.
        // A link coming back keeps the page's second to reconnect in.
        if (!comesBack)
            ticks->setInterval(20);
        const auto pagesOwnTicks = qScopeGuard([ticks] { ticks->setInterval(1000); });

        e.click("markBtn");
        QTRY_COMPARE_WITH_TIMEOUT(e.child<QLabel>("label")->text(), QStringLiteral("正在连接网络 请稍等..."), 60000);
        QVERIFY(MarkingFlags::engraving3DActive);
        if (comesBack) {
            QTRY_VERIFY_WITH_TIMEOUT(e.w.tip()->isVisible(), 10000);
            QTRY_COMPARE(log.events, (QStringList{"file 2", "$SM"}));
            QVERIFY(e.child<QLabel>("label")->text() != QStringLiteral("正在连接网络 请稍等..."));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(e.child<QLabel>("label")->text(), QStringLiteral("网络重连，请重试"), 10000);
            QCOMPARE(reconnectTicks.count(), 4);
            QCOMPARE(e.title(), QStringLiteral("网络重连，请重试"));
            QVERIFY(e.cancelOffered());
            QVERIFY(log.events.isEmpty());
        }
        QTRY_VERIFY(e.pollRunsAgain());
        // The operator closes the dialog that told of the failure.
        if (e.page()->progressDialog()->isVisible()) {
            e.page()->progressDialog()->findChild<QPushButton *>()->click();
            QVERIFY(!e.page()->progressDialog()->isVisible());
        }
    }

    // Every way a run can stop short leaves both flags clear, says why in
    // the dialog and lets the status poll run again.
    void runsEndShort_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QVariantMap>("lift");
        QTest::addColumn<bool>("noLayers");
        QTest::addColumn<QString>("title");
        QTest::newRow("no lift reported") << "VK-B" << QVariantMap{} << false
                                          << "控制器未上报Z轴升降参数（$M201, $M207, $M212, $M213, $M204），无法计算层间移动";
        QTest::newRow("no layers extracted") << "VK-B" << TypicalLift << true << "没有提取到轮廓";
        QTest::newRow("board of no known family") << "VK-C" << TypicalLift << false << "数据发送失败";
    }
    void runsEndShort()
    {
        QFETCH(QString, model);
        QFETCH(QVariantMap, lift);
        QFETCH(bool, noLayers);
        QFETCH(QString, title);

        EngravingPage e;
        QVERIFY(e.connect(model, false));
        reportLift(lift);
        ExchangeLog log;
        // The page waits for layers as a mark request does.
        MarkingFlags::engraving3DActive = true;
        emit e.page()->domain()->sendAllContours(noLayers ? Layers() : squareLayers(3), 0.1f, {0.1f, 0.1f});
        QTRY_VERIFY_WITH_TIMEOUT(!MarkingFlags::engraving3DActive, 30000);
        QCOMPARE(e.title(), title);
        QVERIFY(e.cancelOffered());
        QVERIFY(e.pollRunsAgain());
        QVERIFY(log.events.isEmpty());
        e.page()->progressDialog()->findChild<QPushButton *>()->click();
        QVERIFY(!e.page()->progressDialog()->isVisible());
    }

    // Failures the generation or the link report later end the run the same way.
    void laterFailuresEndTheRun_data()
    {
        QTest::addColumn<bool>("generation");
        QTest::addColumn<QString>("title");
        QTest::newRow("generation failed") << true << "数据生成失败";
        QTest::newRow("transfer given up") << false << "数据发送失败";
    }
    void laterFailuresEndTheRun()
    {
        QFETCH(bool, generation);
        QFETCH(QString, title);

        EngravingPage e;
        QVERIFY(e.connect(QStringLiteral("VK-B"), false));
        MarkingFlags::engraving3DActive = true;
        if (generation)
            emit e.w.facade()->genMDataFailed(QStringLiteral("cancelled"));
        else
            emit e.w.link()->transferAborted(QStringLiteral("no acknowledgement"));
        QVERIFY(!MarkingFlags::engraving3DActive);
        QCOMPARE(e.title(), title);
        QVERIFY(e.cancelOffered());
        QVERIFY(e.pollRunsAgain());
        e.page()->progressDialog()->findChild<QPushButton *>()->click();
        QVERIFY(!e.page()->progressDialog()->isVisible());
    }

    void cancelDuringExtraction()
    {
        EngravingPage e(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(e.connect(QStringLiteral("VK-B"), false));
        QVERIFY(e.open(CubeModel));
        ExchangeLog log;
        e.click("markBtn");
        QVERIFY(e.cancelOffered());
        e.page()->progressDialog()->findChild<QPushButton *>()->click();
        QVERIFY(!e.page()->progressDialog()->isVisible());
        QVERIFY(e.pollRunsAgain());
        // Layers that still arrive start nothing.
        emit e.page()->domain()->sendAllContours(squareLayers(3), 0.1f, {0.1f, 0.1f});
        QCOMPARE(e.page()->engraveItem(), nullptr);
        e.w.sentLines();
        QVERIFY(log.events.isEmpty());
    }

    // A run ended while its mark data are generated sends nothing and shows
    // nothing as marked, wherever the generation has got to: just started,
    // or done with its job on the way back to the page.
    void endDuringGenerationSendsNothing_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("jobMade");
        QTest::addColumn<QString>("title"); // of the dialog left shown, if any
        for (const bool made : {false, true}) {
            const char *when = made ? "job made" : "generating";
            QTest::addRow("dialog closed, %s", when) << "close" << made << QString();
            QTest::addRow("Escape, %s", when) << "escape" << made << QString();
            QTest::addRow("link lost, %s", when) << "link lost" << made << QStringLiteral("数据发送失败");
        }
    }
    void endDuringGenerationSendsNothing()
    {
        QFETCH(QString, end);
        QFETCH(bool, jobMade);
        QFETCH(QString, title);

        EngravingPage e;
        QVERIFY(e.connect(QStringLiteral("VK-B"), false));
        ExchangeLog log;
        QSignalSpy finished(e.w.facade(), &Quarvel::genMDataFinish);
        QSignalSpy failed(e.w.facade(), &Quarvel::genMDataFailed);
        // The page waits for layers as a mark request does.
        MarkingFlags::engraving3DActive = true;
        StdoutCapture quiet;
        emit e.page()->domain()->sendAllContours(squareLayers(3), 0.1f, {0.1f, 0.1f});
        quiet.text();
        QCOMPARE(e.title(), QStringLiteral("生成激光数据"));
        LaserProgressDialog *dialog = e.page()->progressDialog();
        QVERIFY(dialog->isVisible());
        // Its result then waits in the event queue.
        if (jobMade)
            QThreadPool::globalInstance()->waitForDone();

        if (end == QLatin1String("close")) {
            dialog->close();
        } else if (end == QLatin1String("escape")) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
            // What the link reports when its socket fails.
            emit e.w.link()->tcpError();
        }
        QVERIFY(!MarkingFlags::engraving3DActive);
        QCOMPARE(dialog->isVisible(), !title.isEmpty());
        if (!title.isEmpty())
            QCOMPARE(e.title(), title);

        QTRY_COMPARE_WITH_TIMEOUT(finished.count() + failed.count(), 1, 30000);
        QVERIFY(!e.w.link()->fileTransfer()->isSending());
        e.w.sentLines();
        QVERIFY2(log.events.isEmpty(), qPrintable(log.events.join(QLatin1Char(' '))));
        QVERIFY(simulator().receivedFiles().isEmpty());
        QVERIFY(!e.w.tip()->isVisible());
        QCOMPARE(e.page()->engraveItem(), nullptr);
        QVERIFY(e.pollRunsAgain());
        // The job was never delivered: the generation itself was cancelled.
        QCOMPARE(finished.count(), 0);
        // The operator closes the dialog that told of the failure.
        if (dialog->isVisible()) {
            dialog->findChild<QPushButton *>()->click();
            QVERIFY(!dialog->isVisible());
        }
    }

    void linkLossEndsTheMark()
    {
        EngravingPage e(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(e.connect(QStringLiteral("VK-A"), false));
        QVERIFY(e.open(CubeModel));
        e.click("markBtn");
        QTRY_VERIFY_WITH_TIMEOUT(e.w.tip()->isVisible(), 60000);
        QVERIFY(MarkingFlags::engraving3DActive);
        // The controller goes away while the board marks: the operator is
        // told at once that the job may not have finished.
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        simulator().closeTelnetConnection();
        QTRY_VERIFY(!MarkingFlags::engraving3DActive);
        QVERIFY(!e.active());
        QTRY_COMPARE(answers.requests().size(), 1);
        QVERIFY2(answers.requests().first().text.contains(QStringLiteral("当前任务可能未完成")),
                 qPrintable(answers.requests().first().text));
        QVERIFY(!e.w.tip()->isVisible());
    }

    // However a mark run ends once its clock started, the clock stops: at
    // the board's "Finish", also when that is its first line after the data
    // (the page's run ends on that very line), at the page's stop, and when
    // the link goes.
    void markingClockStopsWhenTheRunEnds_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("end");
        QTest::newRow("VK-A finished at once") << "VK-A" << "finish";
        QTest::newRow("VK-B finished after its start") << "VK-B" << "finish";
        QTest::newRow("VK-A stopped on the page") << "VK-A" << "stop";
        QTest::newRow("VK-B stopped on the page") << "VK-B" << "stop";
        QTest::newRow("VK-A link lost") << "VK-A" << "link lost";
    }
    void markingClockStopsWhenTheRunEnds()
    {
        QFETCH(QString, model);
        QFETCH(QString, end);

        EngravingPage e;
        QVERIFY(e.connect(model, false));
        auto *clock = e.w.window.connectPanel()->session()->findChild<QTimer *>(QStringLiteral("markTimer"));
        QVERIFY(clock);
        // The page marks layers as a mark request does.
        MarkingFlags::engraving3DActive = true;
        {
            StdoutCapture quiet;
            emit e.page()->domain()->sendAllContours(squareLayers(3), 0.1f, {0.1f, 0.1f});
            quiet.text();
        }
        QTRY_VERIFY_WITH_TIMEOUT(e.w.tip()->isVisible(), 30000);
        QVERIFY(clock->isActive());

        if (end == QLatin1String("finish")) {
            // "VK-B" has its start answered first; "VK-A" says nothing before.
            if (model == QLatin1String("VK-A"))
                QVERIFY(MarkingFlags::engraving3DActive);
            else
                QTRY_VERIFY(!MarkingFlags::engraving3DActive);
            simulator().sendTelnetText("Finish\r\n");
            QTRY_VERIFY(!clock->isActive());
            // The tip closes as after any finished job.
            QTRY_VERIFY(!e.w.tip()->isVisible());
        } else if (end == QLatin1String("stop")) {
            e.click("stopBtn");
            QVERIFY(!clock->isActive());
            e.w.tip()->close();
        } else {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            simulator().closeTelnetConnection();
            QTRY_VERIFY(!clock->isActive());
            QTRY_COMPARE(answers.requests().size(), 1);
        }
        QTRY_VERIFY(!MarkingFlags::engraving3DActive);
        QVERIFY(!clock->isActive());
    }

    // However a run ends, it lets go of what it made: the slice item with
    // its layers, and the job, which the page, the facade and the transfer
    // all held. Kept, a 20 mm cube left 800 MB resident while idle and the
    // next run peaked at 1.4 GB.
    void runLetsGoOfItsBuffers_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("marked") << "marked";
        QTest::newRow("send cancelled") << "send cancelled";
        QTest::newRow("stopped while sending") << "stopped while sending";
    }
    void runLetsGoOfItsBuffers()
    {
        QFETCH(QString, end);
        EngravingPage e(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(e.connect(QStringLiteral("VK-B"), false));
        QVERIFY(e.open(CubeModel));
        stl3DModelWidget *page = e.page();
        Quarvel *facade = e.w.facade();
        QPointer<QObject> shape;
        QObject::connect(page->domain(), &Domain::sendAllContours, page,
                         [page, &shape] { shape = dynamic_cast<QObject *>(page->engraveItem()); });
        QByteArray job;
        QObject::connect(facade, &Quarvel::genMDataFinish, page, [facade, &job] { job = facade->getMarkData(); });
        // A stalled controller keeps the job in its transfer.
        const bool sending = end != QLatin1String("marked");
        if (sending)
            simulator().queueFault(ControllerSimulator::Fault::Stall);

        e.click("markBtn");
        if (sending) {
            QTRY_COMPARE_WITH_TIMEOUT(e.title(), QStringLiteral("发送激光数据"), 60000);
            QVERIFY(shape);
            if (end == QLatin1String("send cancelled"))
                e.page()->progressDialog()->findChild<QPushButton *>()->click();
            else
                e.click("stopBtn");
            simulator().resume();
        } else {
            // The board's answer to its start ends the run.
            QTRY_VERIFY_WITH_TIMEOUT(simulator().commandLines().contains("$SM"), 60000);
        }
        QTRY_VERIFY(!MarkingFlags::engraving3DActive);
        QVERIFY(shape.isNull());
        QCOMPARE(e.page()->engraveItem(), nullptr);
        QVERIFY(!job.isEmpty());
        QVERIFY(e.w.facade()->getMarkData().isEmpty());
        // Nobody else holds the job's bytes: not the page, not the transfer.
        // A report of the run's end still queued may hold them a moment.
        QTRY_VERIFY(job.isDetached());
        e.w.tip()->close();
    }

    // The slice item follows the layers, the gaps between them and the
    // lift; its Z steps reach the job as the lift's pulses.
    void sliceItem_data()
    {
        QTest::addColumn<QVariantMap>("lift");
        QTest::addColumn<float>("stride");
        QTest::addColumn<QList<float>>("spaces");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QStringList>("zSteps");
        QTest::addColumn<double>("estimate");

        // 5 mm / 51200 pulses: 0.5 mm is 5120 pulses.
        QTest::newRow("no layer thickness steps by the gaps")
            << TypicalLift << 0.0f << QList<float>{0.5f, 0.5f} << 1.0
            << QStringList{"ZSTEP 5120", "ZSTEP 5120", "ZSTEP 10240 bit31"} << 2 * liftTime(0.5) + liftTime(1.0);
        // 4 mm / 12800 pulses: 0.25 mm is 800 pulses. The last slice is
        // marked first, so the last gap is the first step.
        QTest::newRow("pulses per gap follow lead and pulses")
            << QVariantMap{{"$M201", "4"}, {"$M207", "12800"}, {"$M212", "0.1"}, {"$M213", "20"}, {"$M204", "10"}}
            << 0.1f << QList<float>{0.25f, 0.5f} << 1.0 << QStringList{"ZSTEP 1600", "ZSTEP 800", "ZSTEP 2400 bit31"}
            << liftTime(0.25) + liftTime(0.5) + liftTime(0.75);
        // 1 mm / 1000 pulses: each gap is 1.5 pulses. The steps carry the
        // rounding (depths 1.5, 3, 4.5 give 2, 3, 5) and the way back is
        // their sum.
        QTest::newRow("uneven gaps carry their rounding")
            << QVariantMap{{"$M201", "1"}, {"$M207", "1000"}, {"$M212", "0.1"}, {"$M213", "20"}, {"$M204", "10"}}
            << 0.1f << QList<float>{0.0015f, 0.0015f, 0.0015f} << 1.0
            << QStringList{"ZSTEP 2", "ZSTEP 1", "ZSTEP 2", "ZSTEP 5 bit31"}
            << 3 * liftTime(0.0015f) + liftTime(3 * double(0.0015f));
        QTest::newRow("only the acceleration reported uses the usual lift")
            << QVariantMap{{"$M213", "20"}} << 0.1f << QList<float>{0.5f} << 1.0
            << QStringList{"ZSTEP 5120", "ZSTEP 5120 bit31"} << 2 * liftTime(0.5);
        QTest::newRow("scale lengthens only the way back")
            << TypicalLift << 0.1f << QList<float>{0.5f} << 2.0 << QStringList{"ZSTEP 5120", "ZSTEP 5120 bit31"}
            << liftTime(0.5) + liftTime(1.0);
        QTest::newRow("one layer takes no lift time")
            << TypicalLift << 0.1f << QList<float>{} << 1.0 << QStringList{} << 0.0;
    }
    void sliceItem()
    {
        QFETCH(QVariantMap, lift);
        QFETCH(float, stride);
        QFETCH(QList<float>, spaces);
        QFETCH(double, scale);
        QFETCH(QStringList, zSteps);
        QFETCH(double, estimate);

        EngravingPage e;
        reportLift(lift);
        e.child<NumberField>("doubleSpinBox_ScaleModel")->setValue(scale);
        // One pulse per step of depth, so the job's steps are the lift's pulses.
        e.child<NumberField>("doubleSpinBox_refractiveIndex")->setValue(1.0);
        // An entry without data marks with source 0.
        auto *sources = e.child<QComboBox>("comboBox_LayserSource");
        sources->addItem(QStringLiteral("no data"));
        sources->setCurrentIndex(sources->count() - 1);
        QSignalSpy generated(e.w.facade(), &Quarvel::genMDataFinish);
        const int canvasEdits = e.w.facade()->getUndoStack()->count();
        MarkingFlags::engraving3DActive = true;
        StdoutCapture quiet;
        emit e.page()->domain()->sendAllContours(squareLayers(int(spaces.size()) + 1), stride, spaces);
        quiet.text();

        QGraphicsItem *item = e.page()->engraveItem();
        QVERIFY(item);
        const s_image3DParam param = e.w.facade()->get3DModelParam(item);
        QCOMPARE(param.step_deep, 1);
        QCOMPARE(param.slice_space, double(stride));
        QVERIFY(param.move_time >= 0);
        QVERIFY2(std::abs(param.move_time - estimate) < 1e-9, qPrintable(QString::number(param.move_time, 'g', 17)));
        QCOMPARE(e.w.facade()->getBaseParam(item).BLUE_LIGHT, 0);
        // The item is the page's, not the canvas's: sizing it is no canvas
        // edit that an undo could replay on an item long deleted.
        QCOMPARE(e.w.facade()->getUndoStack()->count(), canvasEdits);

        QVERIFY(generated.wait(30000));
        const QByteArray data = e.w.facade()->getMarkData();
        ControllerSimulator::DecodedJob job = ControllerSimulator::decodeJob(data, true);
        if (!job.ok)
            job = ControllerSimulator::decodeJob(data, false);
        QVERIFY(job.ok);
        QCOMPARE(zStepsOf(job), zSteps);
        // No board is connected: the run waits for the link until cancelled.
        QVERIFY(MarkingFlags::engraving3DActive);
        e.page()->progressDialog()->findChild<QPushButton *>()->click();
        QVERIFY(!MarkingFlags::engraving3DActive);
    }

    // Layers with uneven gaps, as the board gets them: every slice's dots
    // are marked after the steps that take the axis to that slice's own
    // depth below the last slice, which is marked first. Taken from the
    // front of the gap list, every slice went to its mirror slice's depth.
    void unevenGapsReachTheBoardAtEachSlicesDepth()
    {
        EngravingPage e;
        QVERIFY(e.connect(QStringLiteral("VK-B"), false));
        // 1 mm / 1000 pulses and a refractive index of 1: a gap of 0.1 mm
        // is 100 steps.
        reportLift({{"$M201", "1"}, {"$M207", "1000"}, {"$M212", "0.1"}, {"$M213", "20"}, {"$M204", "10"}});
        e.child<NumberField>("doubleSpinBox_refractiveIndex")->setValue(1.0);
        // Slice i is a 2 mm square 3 i mm to the right.
        Layers layers = squareLayers(4);
        for (int i = 0; i < layers.size(); ++i) {
            for (QPointF &p : layers[i][0])
                p.rx() += 3.0 * i;
        }
        const QList<float> gaps{0.1f, 0.4f, 0.2f};
        const QList<quint64> depths{700, 600, 200, 0};
        ExchangeLog log;
        MarkingFlags::engraving3DActive = true;
        StdoutCapture quiet;
        emit e.page()->domain()->sendAllContours(layers, 0.1f, gaps);
        quiet.text();
        QTRY_COMPARE_WITH_TIMEOUT(log.events, (QStringList{"file 2", "$SM"}), 30000);

        const ControllerSimulator::DecodedJob job = ControllerSimulator::decodeJob(log.lastFile, true);
        QVERIFY(job.ok);
        const DotDepths walk = DotDepths::of(job.lines);
        QCOMPARE(walk.dots.size(), 16);
        // The slices from left to right, each at one depth.
        std::map<int, QSet<quint64>> depthsAtX;
        for (const DotDepths::Dot &d : walk.dots)
            depthsAtX[d.at.x()] << d.depth;
        QList<quint64> bySlice;
        int x = 0;
        for (const auto &[dotX, at] : depthsAtX) {
            QCOMPARE(at.size(), 1);
            // Two galvo columns per square.
            if (x++ % 2 == 0)
                bySlice << *at.begin();
            else
                QCOMPARE(*at.begin(), bySlice.last());
        }
        QCOMPARE(bySlice, depths);
        QCOMPARE(walk.backs, QList<quint64>{700});
        QTRY_VERIFY(!MarkingFlags::engraving3DActive);
        e.w.tip()->close();
    }
};

VELTRANE_TEST(TestEngravingRun)
#include "tst_EngravingRun.moc"
