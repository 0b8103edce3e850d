#include "ReliefFixture.h"
#include "RoadFixture.h"

#include "Device/FileTransfer.h"
#include "Device/PluseFrequencyMap.h"
#include "Device/PulseFreqRow.h"
#include "GeneralWidget/Prompt.h"
#include "ObjectRegistry.h"
#include "stl3D/Quick3DOperationBar.h"
#include "stl3D/ReliefRunRules.h"
#include "window/ModelPrompt.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSlider>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <optional>

#include "BrokenFiles.h"
#include "TestRegistry.h"

namespace {

// Fixture models are 200 x 100 x 50 mm; at this scale a mark renders a
// 200 x 100 pixel snapshot, small enough to generate quickly.
const QString kScale = QStringLiteral("0.02");

QSize snapshotSize()
{
    return QImageReader(Relief3D::snapshotPath()).size();
}

bool isBlack(const QImage &image, int x, int y)
{
    return (image.pixel(x, y) & 0xFFFFFF) == 0;
}

// Where a job's marks lie, in millimetres: the lines it burns, from where
// the beam stood to where each move ends. Empty without a mark.
QRectF markedExtentMm(const ControllerSimulator::DecodedJob &job, double field)
{
    static const QRegularExpression point(QStringLiteral("^(JUMP|MOVE) (-?\\d+),(-?\\d+)"));
    QRectF extent;
    std::optional<QPointF> beam;
    for (const QString &line : job.lines) {
        const QRegularExpressionMatch m = point.match(line);
        if (!m.hasMatch())
            continue;
        const QPointF at(m.captured(2).toDouble() * field / 65535.0, m.captured(3).toDouble() * field / 65535.0);
        if (m.captured(1) == QLatin1String("MOVE")) {
            const QPointF from = beam.value_or(at);
            const QRectF stroke = QRectF(from, at).normalized();
            extent = extent.isNull() ? stroke : extent.united(stroke);
        }
        beam = at;
    }
    return extent;
}

// The dialog's percentage: the label that shows a number and "%".
QLabel *percentLabelOf(QWidget *dialog)
{
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->text().endsWith(QLatin1Char('%')))
            return label;
    }
    return nullptr;
}

QList<QByteArray> withoutLogins(QList<QByteArray> lines)
{
    lines.removeIf([](const QByteArray &line) { return line.startsWith("$LI=") || line == "$SYNC"; });
    return lines;
}

// The relief page of the real main window on the simulated controller.
// A case that opens its own model or picture there first says so
// (OpensItsOwnSource): a window whose page holds an earlier case's serves it.
struct ReliefRig
{
    RoadWindow w;

    explicit ReliefRig(SharedRoadWindow::Pages pages = SharedRoadWindow::PagesAsNew)
        : w(pages)
    {
    }

    Relief3D *page() const { return w.window.relief3D(); }
    ReliefControls controls() const { return ReliefControls(*page()); }
    Quick3DOperationBar *bar() const { return page()->findChild<Quick3DOperationBar *>(); }
    LaserProgressDialog *progress() const { return page()->runProgressDialog(); }

    // The page's item when the case opened its source: opening a model
    // keeps the item an earlier mark on the page made.
    QGraphicsItem *itemAtOpen = nullptr;

    bool openModel(const QString &path)
    {
        page()->show();
        controls().open(path);
        itemAtOpen = page()->reliefImageItem();
        controls().type("lineEdit_ModelSize", kScale);
        // Fewer layers keep the generation short.
        controls().combo("comboBox_layeringCount")->setCurrentText(QStringLiteral("32"));
        // Seen along an axis a box is one level; black bands beside it give
        // the relief something to cut.
        controls().type("lineEdit_LeftRightMargins", QStringLiteral("0.2"));
        return page()->isSourceLoaded() && page()->sourceIsModel();
    }
    // A depth image, fitted at `scale` times its size.
    bool openImage(const QString &path, const QString &scale)
    {
        page()->show();
        controls().open(path);
        itemAtOpen = page()->reliefImageItem();
        controls().type("lineEdit_ModelSize", scale);
        controls().combo("comboBox_layeringCount")->setCurrentText(QStringLiteral("32"));
        return page()->isSourceLoaded() && !page()->sourceIsModel();
    }
    // A mark sent as network data and started ends at the board's reply.
    bool markStartedAndEnded()
    {
        return TestWait::until([] { return simulator().commandLines().contains("$SM"); }, 20000)
            && w.reply(statusLine("Run")) && TestWait::until([] { return !MarkingFlags::relief3DActive; }, 5000);
    }
    void set(const char *field, const QString &text) const { controls().edit(field)->setText(text); }
    // What a refused run left behind; empty when it made and sent nothing
    // (generation starts from an item, and none was made).
    QString leftBehind() const
    {
        QStringList found;
        if (MarkingFlags::relief3DActive)
            found << QStringLiteral("run flag");
        if (progress()->isVisible())
            found << QStringLiteral("progress dialog");
        if (QFile::exists(Relief3D::snapshotPath()))
            found << QStringLiteral("snapshot");
        if (page()->reliefImageItem() != itemAtOpen)
            found << QStringLiteral("relief item");
        if (!page()->previewItems().isEmpty())
            found << QStringLiteral("frame items");
        if (!simulator().receivedFiles().isEmpty())
            found << QStringLiteral("files at the controller");
        return found.join(QStringLiteral(", "));
    }
    void click(const char *button) const { controls().click(button); }

    // What the controller saw since the last clear, in order: command
    // lines and "file <type>" for every file taken.
    QStringList seen;
    QObject listening;
    void listen()
    {
        QObject::connect(&simulator(), &ControllerSimulator::commandReceived, &listening,
                         [this](const QByteArray &line) { seen << QString::fromLatin1(line); });
        QObject::connect(&simulator(), &ControllerSimulator::fileReceived, &listening,
                         [this](uint32_t type) { seen << QStringLiteral("file %1").arg(type); });
    }
};

} // namespace

// The relief page's mark and frame preview against the simulated controller,
// through the main window's link and connection panel.
class TestReliefRun : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<ModelPrompt::Answers> m_viewAnswers;

    QString box() const { return ReliefFiles::writeBox(m_dir.filePath(QStringLiteral("box.stl")), 200, 100, 50); }
    QString depthImage(double widthMm, double heightMm) const
    {
        return ReliefFiles::writeImage(m_dir.filePath(QStringLiteral("depth.png")), widthMm, heightMm);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        m_viewAnswers = std::make_unique<ModelPrompt::Answers>([](QDialog *) { return int(QMessageBox::Ok); });
        SharedRoadWindow::begin();
    }
    void cleanupTestCase() { SharedRoadWindow::end(); }
    void init()
    {
        resetRoadState();
        QFile::remove(Relief3D::snapshotPath());
    }
    void cleanup() { resetRoadState(); }

    // The border is painted on the file itself: bands of the given pixels,
    // black, around the untouched picture.
    void borderBandsTheImage_data()
    {
        QTest::addColumn<double>("horizontal");
        QTest::addColumn<double>("vertical");
        QTest::addColumn<QSize>("size");
        QTest::newRow("both bands") << 50.0 << 25.0 << QSize(140, 70);
        QTest::newRow("left and right only") << 10.0 << 0.0 << QSize(60, 20);
        QTest::newRow("fractions dropped") << 2.9 << 1.5 << QSize(44, 22);
        QTest::newRow("none leaves the file") << 0.0 << 0.0 << QSize(40, 20);
    }
    void borderBandsTheImage()
    {
        QFETCH(double, horizontal);
        QFETCH(double, vertical);
        QFETCH(QSize, size);
        const QString path = ReliefFiles::writeImage(m_dir.filePath(QStringLiteral("band.png")), 0.8, 0.4);
        QVERIFY(ReliefRunRules::addBorderToImage(path, horizontal, vertical));
        const QImage image(path);
        QCOMPARE(image.size(), size);
        const int a = int(horizontal);
        const int b = int(vertical);
        if (a > 0) {
            QVERIFY(isBlack(image, 0, size.height() / 2));
            QVERIFY(isBlack(image, size.width() - 1, size.height() / 2));
        }
        if (b > 0) {
            QVERIFY(isBlack(image, size.width() / 2, 0));
            QVERIFY(isBlack(image, size.width() / 2, size.height() - 1));
        }
        QVERIFY(!isBlack(image, a, b));
        QVERIFY(!isBlack(image, size.width() - 1 - a, size.height() - 1 - b));
    }

    void borderRefusals()
    {
        QVERIFY(!ReliefRunRules::addBorderToImage(m_dir.filePath(QStringLiteral("missing.png")), 5, 5));
        // A margin beyond what an image can hold leaves the file as it was.
        const QString path = ReliefFiles::writeImage(m_dir.filePath(QStringLiteral("huge.png")), 0.4, 0.2);
        QVERIFY(!ReliefRunRules::addBorderToImage(path, 3e9, 0));
        QCOMPARE(QImage(path).size(), QSize(20, 10));
    }

    void stepDepthInLiftPulses_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QString>("pulses");
        QTest::addColumn<int>("expected");
        QTest::newRow("0.1 mm of a 5 mm lead at 51200") << "0.1" << "5" << "51200" << 1024;
        QTest::newRow("fraction dropped") << "0.01" << "3" << "1000" << 3;
        // 0.3 / 0.1 divides to 2.9999…: a step on a pulse is that pulse.
        QTest::newRow("on a pulse a hair above the quotient") << "0.3" << "1" << "10" << 3;
        QTest::newRow("no pulse count") << "0.1" << "5" << "" << 0;
        QTest::newRow("lead of 0 does not divide") << "0.1" << "0" << "51200" << 0;
        QTest::newRow("negative step") << "-0.1" << "5" << "51200" << 0;
        QTest::newRow("text step") << "deep" << "5" << "51200" << 0;
    }
    void stepDepthInLiftPulses()
    {
        QFETCH(QString, step);
        QFETCH(QString, lead);
        QFETCH(QString, pulses);
        QFETCH(int, expected);
        const QVariantMap params{{"$M201", lead}, {"$M207", pulses}};
        QCOMPARE(ReliefRunRules::stepDepthPulses(step, params), expected);
    }

    // Margins and the view direction decide the snapshot a model's mark
    // renders: LR·50 pixels left and right, TB·50 above and below. Only the
    // bands give a box's relief anything to cut.
    void snapshotOfTheMark_data()
    {
        QTest::addColumn<int>("viewCode");
        QTest::addColumn<QString>("topBottom");
        QTest::addColumn<QString>("leftRight");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("bands");
        QTest::newRow("top view, X by Y") << 5 << "0" << "0" << QSize(200, 100) << QSize(0, 0);
        QTest::newRow("front view, X by Z") << 1 << "0" << "0" << QSize(200, 50) << QSize(0, 0);
        QTest::newRow("left view, Z by Y") << 3 << "0" << "0" << QSize(50, 100) << QSize(0, 0);
        QTest::newRow("margins as black bands") << 5 << "0.5" << "1" << QSize(300, 150) << QSize(50, 25);
        // Refused as the mark commits them, rather than read as none.
        QTest::newRow("text margins refused") << 5 << "a" << "b" << QSize() << QSize();
    }
    void snapshotOfTheMark()
    {
        QFETCH(int, viewCode);
        QFETCH(QString, topBottom);
        QFETCH(QString, leftRight);
        QFETCH(QSize, size);
        QFETCH(QSize, bands);
        ReliefRig rig(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(rig.w.connectNetwork(QStringLiteral("VK-B")));
        QVERIFY(rig.openModel(box()));
        rig.bar()->setViewDirection(viewCode);
        rig.set("lineEdit_TopBottomMargins", topBottom);
        rig.set("lineEdit_LeftRightMargins", leftRight);
        Prompt::Answers answers({QMessageBox::Ok, QMessageBox::Ok});
        rig.click("markBtn_2");
        if (size.isEmpty()) {
            QCOMPARE(answers.requests().size(), 2);
            QCOMPARE(answers.requests().first().text,
                     QStringLiteral("上下边距：“%1”不是数字（允许范围 0 … 1000 mm）").arg(topBottom));
            QVERIFY2(rig.leftBehind().isEmpty(), qPrintable(rig.leftBehind()));
            return;
        }
        QVERIFY(answers.requests().isEmpty());
        QVERIFY(MarkingFlags::relief3DActive);
        const QImage snapshot(Relief3D::snapshotPath());
        QCOMPARE(snapshot.size(), size);
        for (int y = 0; y < bands.height(); ++y) {
            QVERIFY(isBlack(snapshot, size.width() / 2, y));
            QVERIFY(isBlack(snapshot, size.width() / 2, size.height() - 1 - y));
        }
        for (int x = 0; x < bands.width(); ++x) {
            QVERIFY(isBlack(snapshot, x, size.height() / 2));
            QVERIFY(isBlack(snapshot, size.width() - 1 - x, size.height() / 2));
        }
        QVERIFY(rig.page()->reliefImageItem());
        if (!bands.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(rig.w.fileTypes(), QList<uint32_t>{2}, 20000);
            QVERIFY(rig.markStartedAndEnded());
            rig.w.tip()->close();
            return;
        }
        // Seen along an axis without bands the box is one level: the relief
        // cuts nothing, and a job of jumps alone is refused, not marked.
        QTRY_VERIFY_WITH_TIMEOUT(!MarkingFlags::relief3DActive, 20000);
        QCOMPARE(rig.progress()->windowTitle(), QStringLiteral("数据生成失败"));
        QVERIFY(rig.w.fileTypes().isEmpty());
        QVERIFY(!simulator().commandLines().contains("$SM"));
        // The operator closes the dialog that said so.
        rig.progress()->findChild<QPushButton *>()->click();
        QVERIFY(!rig.progress()->isVisible());
    }

    // Two marks: the snapshot is overwritten and the second generation's
    // data replace the first's, on the page and on the controller.
    void secondMarkReplacesSnapshotAndData()
    {
        ReliefRig rig(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(rig.w.connectNetwork(QStringLiteral("VK-B")));
        QVERIFY(rig.openModel(box()));
        rig.click("markBtn_2");
        QCOMPARE(snapshotSize(), QSize(220, 100));
        QTRY_COMPARE_WITH_TIMEOUT(rig.w.fileTypes(), QList<uint32_t>{2}, 20000);
        const QByteArray first = rig.page()->lastMarkData();
        QCOMPARE(lastFileOf(MarkDataB), first);
        QTRY_VERIFY(simulator().commandLines().contains("$SM"));
        QVERIFY(rig.w.reply(statusLine("Run")));
        QTRY_VERIFY(!MarkingFlags::relief3DActive);

        rig.set("lineEdit_ModelSize", QStringLiteral("0.03"));
        rig.click("markBtn_2");
        QCOMPARE(snapshotSize(), QSize(320, 150));
        QTRY_COMPARE_WITH_TIMEOUT(rig.w.fileTypes(), (QList<uint32_t>{2, 2}), 20000);
        const QByteArray second = rig.page()->lastMarkData();
        QVERIFY(second != first);
        QCOMPARE(lastFileOf(MarkDataB), second);
        const ControllerSimulator::DecodedJob job = ControllerSimulator::decodeJob(second, true);
        QVERIFY(job.ok);
        QCOMPARE(job.header.value(QStringLiteral("mode")).toInt(), 0);
        QCOMPARE(job.header.value(QStringLiteral("cycle")).toInt(), 1);
    }

    // The relief item carries the page's laser and layering values. A
    // source whose item data is 0 (the second group, or any source of a
    // device that reports none) takes frequency and pulse width from the
    // device, but only a value the device reports above 0: otherwise the
    // page's own, as on the marking panel. The page then shows what the job
    // holds, and the job's pulse period is that frequency's.
    void markParametersReachTheItem_data()
    {
        QTest::addColumn<int>("laty");
        QTest::addColumn<int>("sourceIndex");
        QTest::addColumn<int>("sourceData");
        QTest::addColumn<QVariantMap>("reported");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<double>("pulse");
        const QVariantMap both{{"$L203", "33"}, {"$L204", "7"}};
        // Fibre and blue light.
        QTest::newRow("fibre uses the fields") << 0x101 << 0 << 1 << both << 45.0 << 120.0;
        QTest::newRow("blue light uses the device") << 0x101 << 1 << 0 << both << 33.0 << 7.0;
        QTest::newRow("blue light, device reports neither") << 0x101 << 1 << 0 << QVariantMap{} << 45.0 << 120.0;
        QTest::newRow("blue light, device reports 0 and below")
            << 0x101 << 1 << 0 << QVariantMap{{"$L203", "0"}, {"$L204", "-5"}} << 45.0 << 120.0;
        QTest::newRow("blue light, device reports the frequency only")
            << 0x101 << 1 << 0 << QVariantMap{{"$L203", "33"}, {"$L204", ""}} << 33.0 << 120.0;
        // No source reported: fibre is listed without data.
        QTest::newRow("unreported fibre, device reports neither") << 0 << 0 << 0 << QVariantMap{} << 45.0 << 120.0;
        QTest::newRow("unreported fibre, device reports both") << 0 << 0 << 0 << both << 33.0 << 7.0;
    }
    void markParametersReachTheItem()
    {
        QFETCH(int, laty);
        QFETCH(int, sourceIndex);
        QFETCH(int, sourceData);
        QFETCH(QVariantMap, reported);
        QFETCH(double, frequency);
        QFETCH(double, pulse);
        ReliefRig rig(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(rig.w.connectNetwork(QStringLiteral("VK-B")));
        // The sources change; the lens scales the controller reported stay.
        QVariantMap params = CommonApi::GlobaDevParam;
        params.insert(QStringLiteral("$LATY"), laty);
        rig.w.facade()->setGlobaDevParam(params);
        rig.page()->updateSource();
        CommonApi::GlobaDevParam.remove(QStringLiteral("$L203"));
        CommonApi::GlobaDevParam.remove(QStringLiteral("$L204"));
        CommonApi::GlobaDevParam.insert(reported);
        CommonApi::GlobaDevParam.insert({{"$M201", "5"}, {"$M207", "51200"}});
        QVERIFY(rig.openModel(box()));
        QComboBox *source = rig.controls().combo("comboBox_LayserSource");
        source->setCurrentIndex(sourceIndex);
        QCOMPARE(source->currentData().toInt(), sourceData);
        const QList<QPair<const char *, const char *>> fields = {
            {"lineEdit_frequency_2", "45"}, {"lineEdit_power_2", "55"}, {"lineEdit_speed_2", "800"},
            {"lineEdit_pulse_2", "120"},    {"lineEdit_DPI", "400"},    {"lineEdit_StepNumber", "0.1"},
            {"lineEdit_StepAngle", "15"},   {"lineEdit_LaMination_Times", "2"}};
        for (const auto &[name, text] : fields) {
            // As typed, without the handlers that hold values to the table.
            const QSignalBlocker blocker(rig.controls().edit(name));
            rig.set(name, QString::fromLatin1(text));
        }
        rig.click("markBtn_2");
        QGraphicsItem *item = rig.page()->reliefImageItem();
        QVERIFY(item);
        const MARK_PARAM mark = rig.w.facade()->getItemPropety(item).markParam;
        QCOMPARE(mark.BLUE_LIGHT, sourceData);
        QCOMPARE(mark.FREQ, frequency);
        QCOMPARE(mark.PLUSE, pulse);
        QCOMPARE(mark.POWER_MIN, 55.0);
        QCOMPARE(mark.SPEED, 800.0);
        QCOMPARE(mark.DPI, 400.0);
        QCOMPARE(rig.controls().text("lineEdit_frequency_2"), QString::number(frequency));
        QCOMPARE(rig.controls().text("lineEdit_pulse_2"), QString::number(pulse));
        const s_imageParam layers = rig.w.facade()->getImgParam(item);
        QVERIFY(layers.BLAMINATION);
        QCOMPARE(layers.LAMINATION_SIZE, 32);
        // 0.1 mm of a 5 mm lead at 51200 pulses a turn.
        QCOMPARE(layers.STEP_DEEP, 1024);
        QCOMPARE(layers.STEP_ANGLE, 15);
        QCOMPARE(layers.LAMINATION_TIMES, 2);

        // What reaches the controller marks at that frequency.
        QTRY_COMPARE_WITH_TIMEOUT(rig.w.fileTypes(), QList<uint32_t>{MarkDataB}, 20000);
        const ControllerSimulator::DecodedJob job = ControllerSimulator::decodeJob(lastFileOf(MarkDataB), true);
        QVERIFY(job.ok);
        QCOMPARE(periodWords(job), QList<quint64>{periodWord(frequency)});
        rig.click("stopBtn_2");
    }

    // A frequency or power typed out of its slider's range and not yet
    // confirmed is refused as the run commits it, with the field and the
    // range: no snapshot, no generation, nothing sent. Clamped, it would be
    // marked at a value the operator never chose.
    void laserValuesOutOfRangeAreRefused_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("refusal");
        const QString frequency = QStringLiteral("频率：“%1”不在允许范围 1 … 2000 kHz 内");
        const QString power = QStringLiteral("功率：“%1”不在允许范围 0 … 100 % 内");
        QTest::newRow("frequency 5000") << QByteArray("lineEdit_frequency_2") << "5000" << QByteArray("markBtn_2")
                                        << frequency;
        QTest::newRow("frequency 0") << QByteArray("lineEdit_frequency_2") << "0" << QByteArray("markBtn_2")
                                     << frequency;
        QTest::newRow("power 150") << QByteArray("lineEdit_power_2") << "150" << QByteArray("markBtn_2") << power;
        QTest::newRow("frequency 5000, preview")
            << QByteArray("lineEdit_frequency_2") << "5000" << QByteArray("previewBtn_2") << frequency;
        QTest::newRow("power 150, preview")
            << QByteArray("lineEdit_power_2") << "150" << QByteArray("previewBtn_2") << power;
    }
    void laserValuesOutOfRangeAreRefused()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, typed);
        QFETCH(QByteArray, button);
        QFETCH(QString, refusal);
        ReliefRig rig(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(rig.w.connectNetwork(QStringLiteral("VK-B")));
        QVERIFY(rig.openModel(box()));
        const QString before = rig.controls().text(field.constData());
        rig.set(field.constData(), typed);

        Prompt::Answers answers({QMessageBox::Ok});
        rig.click(button.constData());
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().text, refusal.arg(typed));
        // The field shows the value in force again.
        QCOMPARE(rig.controls().text(field.constData()), before);
        QVERIFY2(rig.leftBehind().isEmpty(), qPrintable(rig.leftBehind()));
    }

    // Every value a relief run sends is held to what the machine takes:
    // outside a field's range the field refuses it, at Return or as the run
    // commits what is still typed, naming the field and its range; a value
    // the layering cannot make (the lift's travel, its lead) is refused by
    // the run and stays as typed; nothing is made or sent. Within it the job
    // at the controller holds it. "keys": typed and ended with Return;
    // otherwise typed and left unconfirmed. The fixture lays 32 layers: 31
    // lift steps a pass.
    void runValuesRefusedOrSent_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("keys");
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QVariantMap>("device"); // added to what the controller reported
        QTest::addColumn<QString>("refusal");    // empty: sent
        QTest::addColumn<QString>("decoded");    // a line the sent job holds, if any
        const QVariantMap lead{{"$M201", "5"}, {"$M207", "51200"}};
        QVariantMap travel50 = lead;
        travel50.insert({{"$M210", "0"}, {"$M211", "50"}});
        const QString speed = QStringLiteral("速度：“%1”不在允许范围 > 0 … 5000 mm/s 内");
        const QString dpi = QStringLiteral("DPI：“%1”不在允许范围 > 0 … 1270 内");
        const QString assumed = QStringLiteral("（控制器未上报Z轴最小、最大坐标 $M210/$M211，按 100 mm 计）");
        const QByteArray mark("markBtn_2");
        QTest::newRow("speed 0") << QByteArray("lineEdit_speed_2") << "0" << true << mark << QVariantMap{} << speed
                                 << QString();
        QTest::newRow("speed 100000") << QByteArray("lineEdit_speed_2") << "100000" << true << mark << QVariantMap{}
                                      << speed << QString();
        QTest::newRow("speed 0, preview") << QByteArray("lineEdit_speed_2") << "0" << true << QByteArray("previewBtn_2")
                                          << QVariantMap{} << speed << QString();
        QTest::newRow("DPI 0") << QByteArray("lineEdit_DPI") << "0" << true << mark << QVariantMap{} << dpi
                               << QString();
        QTest::newRow("DPI 100000") << QByteArray("lineEdit_DPI") << "100000" << true << mark << QVariantMap{} << dpi
                                    << QString();
        QTest::newRow("model scale 0") << QByteArray("lineEdit_ModelSize") << "0" << false << mark << QVariantMap{}
                                       << QStringLiteral("模型缩放倍数：“%1”不在允许范围 0.01 … 100 内") << QString();
        QTest::newRow("model scale 0, preview")
            << QByteArray("lineEdit_ModelSize") << "0" << false << QByteArray("previewBtn_2") << QVariantMap{}
            << QStringLiteral("模型缩放倍数：“%1”不在允许范围 0.01 … 100 内") << QString();
        QTest::newRow("passes per layer 0") << QByteArray("lineEdit_LaMination_Times") << "0" << true << mark << lead
                                            << QStringLiteral("每层雕刻次数：“%1”不在允许范围 1 … 100 内") << QString();
        QTest::newRow("passes per layer 2.5, unconfirmed")
            << QByteArray("lineEdit_LaMination_Times") << "2.5" << false << mark << lead
            << QStringLiteral("每层雕刻次数：“%1”必须是整数（允许范围 1 … 100）") << QString();
        QTest::newRow("step angle 400") << QByteArray("lineEdit_StepAngle") << "400" << true << mark << lead
                                        << QStringLiteral("步进填充角度：“%1”不在允许范围 0 … 360 ° 内") << QString();
        QTest::newRow("step 150 mm, beyond any travel")
            << QByteArray("lineEdit_StepNumber") << "150" << false << mark << lead
            << QStringLiteral("步进深度：“%1”不在允许范围 0 … 100 mm 内") << QString();
        QTest::newRow("step 50 mm, 31 steps past the assumed travel")
            << QByteArray("lineEdit_StepNumber") << "50" << true << mark << lead
            << QStringLiteral("步进深度(mm) 为 50：31 次层间下降共 1550 mm，超过Z轴行程 100 mm") + assumed << QString();
        QTest::newRow("step 2 mm, past the reported 50 mm")
            << QByteArray("lineEdit_StepNumber") << "2" << true << mark << travel50
            << QStringLiteral("步进深度(mm) 为 2：31 次层间下降共 62 mm，超过Z轴行程 50 mm") << QString();
        QTest::newRow("step without the lift's lead")
            << QByteArray("lineEdit_StepNumber") << "0.1" << true << mark << QVariantMap{}
            << QStringLiteral(
                   "步进深度(mm) 为 0.1，但控制器未上报Z轴导程或每转脉冲数（$M201, $M207），无法换算为Z轴的移动")
            << QString();
        // 0.1 mm of a 5 mm lead at 51200 pulses a turn, 3.1 mm in all.
        QTest::newRow("step 0.1 mm within the reported travel is sent")
            << QByteArray("lineEdit_StepNumber") << "0.1" << true << mark << travel50 << QString()
            << QStringLiteral("ZSTEP 1024 bit31");
        QTest::newRow("speed 5000 is sent")
            << QByteArray("lineEdit_speed_2") << "5000" << true << mark << QVariantMap{} << QString() << QString();
    }
    void runValuesRefusedOrSent()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, typed);
        QFETCH(bool, keys);
        QFETCH(QByteArray, button);
        QFETCH(QVariantMap, device);
        QFETCH(QString, refusal);
        QFETCH(QString, decoded);
        ReliefRig rig(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(rig.w.connectNetwork(QStringLiteral("VK-B")));
        CommonApi::GlobaDevParam.insert(device);
        QVERIFY(rig.openModel(box()));
        const QString before = rig.controls().text(field.constData());
        Prompt::Answers answers({QMessageBox::Ok});
        if (keys)
            rig.controls().type(field.constData(), typed);
        else
            rig.set(field.constData(), typed);
        // The field's own refusal names what was typed; the run's keeps it.
        const bool fieldRefuses = refusal.contains(QStringLiteral("%1"));
        if (!(keys && fieldRefuses))
            rig.click(button.constData());
        if (!refusal.isEmpty()) {
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().text, fieldRefuses ? refusal.arg(typed) : refusal);
            QCOMPARE(rig.controls().text(field.constData()), fieldRefuses ? before : typed);
            QVERIFY2(rig.leftBehind().isEmpty(), qPrintable(rig.leftBehind()));
            // The box as the operator would see it (VELTRANE_GRAB_DIR=<dir>).
            const QString dir = qEnvironmentVariable("VELTRANE_GRAB_DIR");
            if (!dir.isEmpty()) {
                QMessageBox shown(QMessageBox::Information, answers.requests().first().title, refusal, QMessageBox::Ok,
                                  rig.page());
                Prompt::fitTitle(shown);
                shown.show();
                const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), '-');
                shown.grab().save(dir + QStringLiteral("/relief-refused-") + tag + QStringLiteral(".png"));
            }
            return;
        }
        QVERIFY(answers.requests().isEmpty());
        QCOMPARE(rig.controls().text(field.constData()), typed);
        QGraphicsItem *item = rig.page()->reliefImageItem();
        QVERIFY(item);
        if (field == "lineEdit_speed_2")
            QCOMPARE(rig.w.facade()->getItemPropety(item).markParam.SPEED, typed.toDouble());
        QTRY_COMPARE_WITH_TIMEOUT(rig.w.fileTypes(), QList<uint32_t>{MarkDataB}, 20000);
        const ControllerSimulator::DecodedJob job = ControllerSimulator::decodeJob(lastFileOf(MarkDataB), true);
        QVERIFY(job.ok);
        if (!decoded.isEmpty())
            QVERIFY2(job.lines.contains(decoded), qPrintable(job.lines.filter(QStringLiteral("ZSTEP")).join(' ')));
        rig.click("stopBtn_2");
    }

    // A MOPA pulse width the slider cannot hold, left unconfirmed, is
    // refused as the mark commits it, with the slider's range, rather than
    // marked at its end.
    void pulseWidthOutOfRangeIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("0") << "0" << "脉宽：“0”不在允许范围 1 … 1023 ns 内";
        QTest::newRow("empty") << "" << "脉宽：未填写数值（允许范围 1 … 1023 ns）";
        // One past the ten bits of the controller's pulse table.
        QTest::newRow("1024") << "1024" << "脉宽：“1024”不在允许范围 1 … 1023 ns 内";
        QTest::newRow("20000") << "20000" << "脉宽：“20000”不在允许范围 1 … 1023 ns 内";
    }
    void pulseWidthOutOfRangeIsRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        ReliefRig rig(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(rig.w.connectNetwork(QStringLiteral("VK-B")));
        QVariantMap params = CommonApi::GlobaDevParam;
        params.insert(QStringLiteral("$LATY"), 0x002);
        rig.w.facade()->setGlobaDevParam(params);
        rig.page()->updateSource();
        QVERIFY(rig.openModel(box()));
        QCOMPARE(rig.controls().combo("comboBox_LayserSource")->currentText(), QStringLiteral("MOPA"));
        const QString before = rig.controls().text("lineEdit_pulse_2");
        rig.set("lineEdit_pulse_2", typed);

        Prompt::Answers answers({QMessageBox::Ok});
        rig.click("markBtn_2");
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().text, refusal);
        QCOMPARE(rig.controls().text("lineEdit_pulse_2"), before);
        QVERIFY2(rig.leftBehind().isEmpty(), qPrintable(rig.leftBehind()));
    }

    // A model file the view refuses is said so, naming the file and the
    // reason, and the page keeps the model it had: its path, its size, and
    // what a mark of it sends. Refused: an STL of "solid" and "endsolid"
    // alone (no triangle), one whose only triangle has its three corners on
    // one point (no size, which marked "sent" nothing), and one reaching
    // 1e38 (no scale of the page makes it markable).
    void refusedModelKeepsThePreviousOne_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no triangle") << QByteArray("solid empty\nendsolid empty\n")
                                     << QStringLiteral("Assimp加载失败: 文件中没有三角面");
        QTest::newRow("three corners on one point")
            << BrokenFiles::stl({"1 1 1", "1 1 1", "1 1 1"}) << QStringLiteral("模型没有尺寸：所有顶点都在同一点上");
        QTest::newRow("coordinates up to 1e38")
            << BrokenFiles::stl({"0 0 0", "1e38 0 0", "0 1e38 1e38"})
            << QStringLiteral("模型最长边 1e+38 mm，按最小比例 0.01 缩放后仍有 1e+36 mm，超出了打标数据最多能表示的 14080 mm");
    }
    void refusedModelKeepsThePreviousOne()
    {
        QFETCH(QByteArray, model);
        QFETCH(QString, reason);
        ReliefRig rig(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(rig.w.connectNetwork(QStringLiteral("VK-B")));
        QVERIFY(rig.openModel(box()));
        const QString width = rig.controls().text("lineEdit_width");
        const QString height = rig.controls().text("lineEdit_height");
        const QString refused = ReliefFiles::writeText(m_dir.filePath(QStringLiteral("refused.stl")), model);
        QStringList boxes;
        QImage shown;
        {
            const ModelPrompt::Answers said([&boxes, &shown](QDialog *dialog) {
                if (auto *message = qobject_cast<QMessageBox *>(dialog)) {
                    boxes << message->windowTitle() + QLatin1Char('|') + message->text();
                    message->show();
                    shown = message->grab().toImage();
                }
                return int(QMessageBox::Ok);
            });
            rig.controls().open(refused);
        }
        QCOMPARE(boxes, QStringList{QStringLiteral("错误|无法打开模型文件 refused.stl：") + reason});
        const QString dir = qEnvironmentVariable("VELTRANE_GRAB_DIR");
        if (!dir.isEmpty())
            shown.save(dir + QStringLiteral("/relief-model-refused-%1.png").arg(QTest::currentDataTag()));
        QCOMPARE(rig.controls().text("lineEdit_ReliefFile_2"), box());
        QCOMPARE(rig.controls().text("lineEdit_width"), width);
        QCOMPARE(rig.controls().text("lineEdit_height"), height);
        QVERIFY(rig.page()->isSourceLoaded() && rig.page()->sourceIsModel());

        rig.controls().edit("lineEdit_ModelSize")->setText(kScale);
        rig.click("markBtn_2");
        QTRY_COMPARE_WITH_TIMEOUT(rig.w.fileTypes(), QList<uint32_t>{MarkDataB}, 20000);
        const ControllerSimulator::DecodedJob job = ControllerSimulator::decodeJob(lastFileOf(MarkDataB), true);
        QVERIFY(job.ok);
        QVERIFY(!job.lines.filter(QRegularExpression(QStringLiteral("^MOVE "))).isEmpty());
        rig.click("stopBtn_2");
    }

    // A picture source whose file went bad on disk after it was opened:
    // Mark fails naming the picture and why, not the link, and nothing
    // reaches the controller.
    void markOfAPictureGoneBadNamesTheCause()
    {
        ReliefRig rig(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(rig.w.connectNetwork(QStringLiteral("VK-B")));
        const QString picture = depthImage(20, 10);
        QVERIFY(rig.openImage(picture, QStringLiteral("1")));
        {
            QFile file(picture);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(BrokenFiles::garbage(2000));
        }
        rig.w.clearSent();
        rig.click("markBtn_2");
        QVERIFY(!MarkingFlags::relief3DActive);
        QCOMPARE(rig.progress()->windowTitle(), QStringLiteral("数据生成失败"));
        QCOMPARE(rig.progress()->messageText(), QStringLiteral("无法读取图片 depth.png：不是可以读取的图片文件"));
        QVERIFY(rig.progress()->isVisible());
        QVERIFY(rig.w.fileTypes().isEmpty());
        QVERIFY(!simulator().commandLines().contains("$SM"));
        rig.progress()->hideAndReset();
    }

    // With a MOPA source the chosen pulse width's table row limits the
    // frequency: a typed frequency above the row's maximum stays as typed
    // and is refused with that range before anything is made or sent; one
    // within it is marked as typed.
    void frequencyBeyondThePulseRowIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("refusal"); // empty: marked
        const QString range = QStringLiteral("频率(kHz) 应在 1 ~ 500 之间（脉宽 200 的上限）");
        QTest::newRow("800 at row 200, mark") << "800" << QByteArray("markBtn_2") << range;
        QTest::newRow("800 at row 200, preview") << "800" << QByteArray("previewBtn_2") << range;
        QTest::newRow("501 at row 200") << "501" << QByteArray("markBtn_2") << range;
        QTest::newRow("450 at row 200 is marked") << "450" << QByteArray("markBtn_2") << QString();
    }
    void frequencyBeyondThePulseRowIsRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, button);
        QFETCH(QString, refusal);
        ReliefRig rig(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(rig.w.connectNetwork(QStringLiteral("VK-B")));
        // A MOPA source and the controller's pulse table: 200 ns from 40 up
        // to 500 kHz, 250 ns from 60 up to 800 kHz.
        const PulseFreqRow narrow{1, 200, QStringLiteral("40"), QStringLiteral("500")};
        const PulseFreqRow wide{2, 250, QStringLiteral("60"), QStringLiteral("800")};
        CommonApi::GlobaDevParam.insert(
            {{"$MP00", "2"}, {"$MP01", QString::number(narrow.packed())}, {"$MP02", QString::number(wide.packed())}});
        auto *table = ObjectRegistry::find<PluseFrequencyMap>(QStringLiteral("PluseFrequencyMap"));
        QVERIFY(table);
        table->reloadFromDevice();
        const auto noTable = qScopeGuard([table] {
            CommonApi::GlobaDevParam.insert(QStringLiteral("$MP00"), QStringLiteral("0"));
            table->reloadFromDevice();
        });
        QVariantMap params = CommonApi::GlobaDevParam;
        params.insert(QStringLiteral("$LATY"), 0x002);
        rig.w.facade()->setGlobaDevParam(params);
        rig.page()->updateSource();
        QVERIFY(rig.openModel(box()));
        QCOMPARE(rig.controls().combo("comboBox_LayserSource")->currentText(), QStringLiteral("MOPA"));
        QSlider *pulse = rig.controls().slider("pulse_Slider_2");
        pulse->setFocus();
        QTest::keyClick(pulse, Qt::Key_End);
        QTest::keyClick(pulse, Qt::Key_Home);
        QCOMPARE(pulse->value(), 200);
        // The new row's reduced-power frequency.
        QCOMPARE(rig.controls().text("lineEdit_frequency_2"), QStringLiteral("40"));
        rig.controls().type("lineEdit_frequency_2", typed);
        QCOMPARE(rig.controls().text("lineEdit_frequency_2"), typed);

        Prompt::Answers answers({QMessageBox::Ok});
        rig.click(button.constData());
        if (!refusal.isEmpty()) {
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().text, refusal);
            QCOMPARE(rig.controls().text("lineEdit_frequency_2"), typed);
            QVERIFY2(rig.leftBehind().isEmpty(), qPrintable(rig.leftBehind()));
            return;
        }
        QVERIFY(answers.requests().isEmpty());
        QGraphicsItem *item = rig.page()->reliefImageItem();
        QVERIFY(item);
        QCOMPARE(rig.w.facade()->getItemPropety(item).markParam.FREQ, typed.toDouble());
        QCOMPARE(rig.w.facade()->getItemPropety(item).markParam.PLUSE, 200.0);
        QTRY_COMPARE_WITH_TIMEOUT(rig.w.fileTypes(), QList<uint32_t>{MarkDataB}, 20000);
        const ControllerSimulator::DecodedJob job = ControllerSimulator::decodeJob(lastFileOf(MarkDataB), true);
        QVERIFY(job.ok);
        QCOMPARE(periodWords(job), QList<quint64>{periodWord(typed.toDouble())});
        rig.click("stopBtn_2");
    }

    // A relief marks what the page fitted: the job the controller gets,
    // decoded, burns strokes over the relief item's size, from a model's
    // snapshot and from a depth image alike.
    void reliefMarksItsFittedSize_data()
    {
        QTest::addColumn<bool>("model");
        QTest::newRow("from a model") << true;
        QTest::newRow("from a depth image") << false;
    }
    void reliefMarksItsFittedSize()
    {
        QFETCH(bool, model);
        ReliefRig rig(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(rig.w.connectNetwork(QStringLiteral("VK-B")));
        // The image fitted to twice its size.
        QVERIFY(model ? rig.openModel(box()) : rig.openImage(depthImage(3, 2), QStringLiteral("2")));
        rig.click("markBtn_2");
        QTRY_COMPARE_WITH_TIMEOUT(rig.w.fileTypes(), QList<uint32_t>{MarkDataB}, 20000);
        QVERIFY(rig.markStartedAndEnded());
        QGraphicsItem *item = rig.page()->reliefImageItem();
        QVERIFY(item);
        const s_itemPropety fitted = rig.w.facade()->getItemPropety(item);
        const ControllerSimulator::DecodedJob job = ControllerSimulator::decodeJob(lastFileOf(MarkDataB), true);
        QVERIFY(job.ok);
        QVERIFY(!job.lines.filter(QRegularExpression(QStringLiteral("^MOVE "))).isEmpty());
        const QRectF marked = markedExtentMm(job, rig.w.facade()->galvoFieldWidth());
        const QString sizes = QStringLiteral("marked %1 x %2 mm, fitted %3 x %4 mm")
                                  .arg(marked.width())
                                  .arg(marked.height())
                                  .arg(fitted.width)
                                  .arg(fitted.height);
        // A pixel (0.02 mm) and a stroke's end may fall short of the edge.
        QVERIFY2(qAbs(marked.width() - fitted.width) < 0.1, qPrintable(sizes));
        QVERIFY2(qAbs(marked.height() - fitted.height) < 0.1, qPrintable(sizes));
        // At the work-area centre, which the field's centre marks.
        const double middle = rig.w.facade()->galvoFieldWidth() / 2;
        QVERIFY2(qAbs(marked.center().x() - middle) < 0.1 && qAbs(marked.center().y() - middle) < 0.1,
                 qPrintable(QStringLiteral("centre %1, %2 mm").arg(marked.center().x()).arg(marked.center().y())));
        rig.w.tip()->close();
    }

    // A controller that reports no lens scale and no laser type would get
    // every point on the field centre: the page says so before it renders
    // or makes anything, and nothing reaches the controller.
    void collapsedLensRefusedBeforeAnything_data()
    {
        QTest::addColumn<bool>("model");
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("pair");
        QTest::newRow("mark from a model") << true << QByteArray("markBtn_2") << "$CF07/$CF08";
        QTest::newRow("mark from a depth image") << false << QByteArray("markBtn_2") << "$CF07/$CF08";
        QTest::newRow("frame preview") << true << QByteArray("previewBtn_2") << "$CF11/$CF12";
    }
    void collapsedLensRefusedBeforeAnything()
    {
        QFETCH(bool, model);
        QFETCH(QByteArray, button);
        QFETCH(QString, pair);
        ReliefRig rig(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(rig.w.connectNetwork(QStringLiteral("VK-B")));
        QVERIFY(model ? rig.openModel(box()) : rig.openImage(depthImage(3, 2), QStringLiteral("1")));
        // What a fresh controller reports.
        for (const QString &code : {"$CF07", "$CF08", "$CF09", "$CF10", "$CF11", "$CF12", "$LATY"})
            CommonApi::GlobaDevParam.remove(code);
        rig.w.facade()->setGlobaDevParam(CommonApi::GlobaDevParam);
        rig.w.clearSent();
        // A depth image has its item from the start; a model gets one from
        // its snapshot.
        QGraphicsItem *const item = rig.page()->reliefImageItem();
        QSignalSpy generated(rig.w.facade(), &Quarvel::genMDataFinish);
        {
            Prompt::Answers answers({QMessageBox::Ok});
            rig.click(button.constData());
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().title, QStringLiteral("警告"));
            const QString text = answers.requests().first().text;
            for (const QString &part : {QStringLiteral("所有点都会落在场的中心"), pair, QStringLiteral("$LATY"),
                                        QStringLiteral("未发送任何数据。")})
                QVERIFY2(text.contains(part), qPrintable(text));
        }
        // Nothing rendered, made or generated; nothing sent.
        QVERIFY(!QFile::exists(Relief3D::snapshotPath()));
        QCOMPARE(rig.page()->reliefImageItem(), item);
        QVERIFY(rig.page()->previewItems().isEmpty());
        QVERIFY(!MarkingFlags::relief3DActive);
        QVERIFY(!rig.progress()->isVisible());
        QVERIFY(!generated.wait(500));
        QVERIFY(simulator().receivedFiles().isEmpty());
        QCOMPARE(withoutLogins(rig.w.sentLines()), QList<QByteArray>());
    }

    // A relief reaching past the field is the operator's choice, asked
    // before a model is rendered and before anything is generated or sent.
    void beyondTheFieldAsked_data()
    {
        QTest::addColumn<bool>("model");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QList<uint32_t>>("files");
        QTest::newRow("model, not going on") << true << int(QMessageBox::No) << QList<uint32_t>();
        QTest::newRow("model, going on") << true << int(QMessageBox::Yes) << QList<uint32_t>{MarkDataB};
        QTest::newRow("depth image, not going on") << false << int(QMessageBox::No) << QList<uint32_t>();
    }
    void beyondTheFieldAsked()
    {
        QFETCH(bool, model);
        QFETCH(int, answer);
        QFETCH(QList<uint32_t>, files);
        ReliefRig rig(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(rig.w.connectNetwork(QStringLiteral("VK-B")));
        QVERIFY(model ? rig.openModel(box()) : rig.openImage(depthImage(4.4, 2), QStringLiteral("1")));
        // A 3 mm field: the 4.4 mm relief (the model's with its bands)
        // reaches past it on either side.
        CommonApi::GlobaDevParam.insert(QStringLiteral("$130"), QStringLiteral("3"));
        rig.w.facade()->setGlobaDevParam(CommonApi::GlobaDevParam);
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::StandardButton(answer))});
            rig.click("markBtn_2");
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().title, QStringLiteral("超出打标范围"));
            // The snapshot's size is known before it is rendered.
            if (model)
                QVERIFY2(answers.requests().first().text.contains(QStringLiteral("最远超出 0.70 mm")),
                         qPrintable(answers.requests().first().text));
        }
        if (files.isEmpty()) {
            if (model)
                QVERIFY(!QFile::exists(Relief3D::snapshotPath()));
            QVERIFY(!MarkingFlags::relief3DActive);
            QVERIFY(!rig.progress()->isVisible());
            QSignalSpy generated(rig.w.facade(), &Quarvel::genMDataFinish);
            QVERIFY(!generated.wait(500));
            QVERIFY(simulator().receivedFiles().isEmpty());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(rig.w.fileTypes(), files, 20000);
        QVERIFY(rig.markStartedAndEnded());
        rig.w.tip()->close();
    }

    // A "VK-A" board over USB: the start command before the data; with
    // continuous marking the body as often as the mark count and the
    // closing word once, without it the data once.
    void staticBoardOverUsb_data()
    {
        QTest::addColumn<bool>("continuous");
        QTest::addColumn<int>("copies");
        QTest::newRow("continuous marking, count 3") << true << 3;
        QTest::newRow("single marking ignores the count") << false << 1;
    }
    void staticBoardOverUsb()
    {
        QFETCH(bool, continuous);
        QFETCH(int, copies);
        ReliefRig rig(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(rig.w.connectUsb(QStringLiteral("VK-A")));
        SystemSwitches::continuousMarking = continuous;
        MarkingFlags::markCount = 3;
        QVERIFY(rig.openModel(box()));
        rig.listen();
        QSignalSpy tip(rig.page(), &Relief3D::sendMDataTip);
        QSignalSpy transferred(rig.w.link(), &ComNetwork::sendFinish);
        rig.click("markBtn_2");
        QCOMPARE(ConnectDevicesWidget::pendingRequest, 2);
        QCOMPARE(rig.progress()->windowTitle(), QStringLiteral("生成激光数据"));
        QTRY_COMPARE_WITH_TIMEOUT(rig.w.fileTypes(), QList<uint32_t>{MarkDataA}, 20000);
        QVERIFY(rig.seen.indexOf(QStringLiteral("$SM=0,0")) >= 0);
        QVERIFY(rig.seen.indexOf(QStringLiteral("$SM=0,0")) < rig.seen.indexOf(QStringLiteral("file 0")));

        const QByteArray data = rig.page()->lastMarkData();
        QVERIFY(data.size() > 8);
        const QByteArray sent = lastFileOf(MarkDataA);
        QCOMPARE(sent, data.chopped(8).repeated(copies) + data.right(8));
        const ControllerSimulator::DecodedJob job = ControllerSimulator::decodeJob(sent, false);
        QVERIFY(job.ok);
        QVERIFY(job.lines.last().startsWith(QLatin1String("END")));
        QCOMPARE(job.lines.count(job.lines.last()), 1);
        QCOMPARE(tip.count(), 1);
        QVERIFY(!rig.progress()->isVisible());
        // The board's first reply after its file ends the run.
        QTRY_COMPARE_WITH_TIMEOUT(transferred.count(), 1, 20000);
        QCOMPARE(transferred.first().first().toInt(), int(MarkDataA));
        QVERIFY(rig.w.tip()->isVisible());
        QVERIFY(!rig.w.tip()->pauseButton()->isVisible());
        QVERIFY(MarkingFlags::relief3DActive);
        QVERIFY(rig.w.reply(statusLine("Run")));
        QTRY_VERIFY(!MarkingFlags::relief3DActive);
        rig.w.tip()->close();
    }

    // The marking clock started with the tip stops at the board's
    // "Finish", also when that is its first line after the file (the page
    // ends its run on that very line), and at the page's stop.
    void markingClockStopsWhenTheRunEnds_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("usb");
        QTest::addColumn<QString>("end");
        QTest::newRow("VK-A finished at once") << "VK-A" << true << "finish";
        QTest::newRow("VK-B stopped on the page") << "VK-B" << false << "stop";
    }
    void markingClockStopsWhenTheRunEnds()
    {
        QFETCH(QString, model);
        QFETCH(bool, usb);
        QFETCH(QString, end);
        ReliefRig rig(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(usb ? rig.w.connectUsb(model) : rig.w.connectNetwork(model));
        QVERIFY(rig.openModel(box()));
        auto *clock = rig.w.window.connectPanel()->session()->findChild<QTimer *>(QStringLiteral("markTimer"));
        QVERIFY(clock);
        QSignalSpy transferred(rig.w.link(), &ComNetwork::sendFinish);
        rig.click("markBtn_2");
        QTRY_VERIFY_WITH_TIMEOUT(rig.w.tip()->isVisible(), 20000);
        // The board has its file and marks.
        QTRY_COMPARE_WITH_TIMEOUT(transferred.count(), 1, 20000);
        QVERIFY(clock->isActive());
        if (end == QLatin1String("finish")) {
            QVERIFY(MarkingFlags::relief3DActive);
            simulator().sendTelnetText("Finish\r\n");
            QTRY_VERIFY(!clock->isActive());
            QTRY_VERIFY(!rig.w.tip()->isVisible());
        } else {
            rig.click("stopBtn_2");
            QVERIFY(!clock->isActive());
            rig.w.tip()->close();
        }
        QTRY_VERIFY(!MarkingFlags::relief3DActive);
        QVERIFY(!clock->isActive());
    }

    // A preview after a mark is a preview: "$SF" follows its type-7 data,
    // and only then does a "Frame" reply open the preview tip. A "Frame"
    // reply during the mark does not.
    void previewAfterMarkOnANetworkBoard()
    {
        ReliefRig rig(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(rig.w.connectNetwork(QStringLiteral("VK-B")));
        QVERIFY(rig.openModel(box()));
        rig.click("markBtn_2");
        QCOMPARE(rig.page()->lastRunKind(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(simulator().commandLines().contains("$SM"), 20000);
        QVERIFY(rig.w.tip()->isVisible());
        QCOMPARE(rig.w.tipText(), QStringLiteral("正在标刻..."));
        QVERIFY2(!rig.w.tip()->findChild<QLabel *>(QStringLiteral("label_Estimated_Time"))->text().isEmpty(),
                 "no estimated time shown");
        QVERIFY(rig.w.tip()->pauseButton()->isVisible());
        QVERIFY(!rig.w.tip()->markButton()->isVisible());
        QVERIFY(rig.w.reply(statusLine("Frame")));
        QTRY_VERIFY(!MarkingFlags::relief3DActive);
        QCOMPARE(rig.w.tipText(), QStringLiteral("正在标刻..."));
        QVERIFY(!rig.w.tip()->markButton()->isVisible());
        rig.w.tip()->close();

        rig.w.clearSent();
        rig.listen();
        rig.click("previewBtn_2");
        QCOMPARE(rig.page()->lastRunKind(), 0);
        QVERIFY(MarkingFlags::relief3DActive);
        QTRY_VERIFY_WITH_TIMEOUT(rig.seen.contains(QStringLiteral("$SF")), 20000);
        QCOMPARE(rig.seen.indexOf(QStringLiteral("file 7")) + 1, rig.seen.indexOf(QStringLiteral("$SF")));
        // The frame: the relief's rectangle with its margins, traced.
        const ControllerSimulator::DecodedJob frame = ControllerSimulator::decodeJob(lastFileOf(PreviewDataB), true);
        QVERIFY(frame.ok);
        QCOMPARE(rig.page()->previewItems().size(), 1);

        QVERIFY(rig.w.reply(statusLine("Frame")));
        QTRY_VERIFY(rig.w.tip()->isVisible());
        QCOMPARE(rig.w.tipText(), QStringLiteral("预览中"));
        QVERIFY(rig.w.tip()->markButton()->isVisible());
        QVERIFY(!rig.w.tip()->pauseButton()->isVisible());
        rig.w.tip()->stopButton()->click();
        QVERIFY(!MarkingFlags::relief3DActive);
    }

    // A "VK-A" frame preview repeats after each transfer of its data: the
    // start command again and new data, which the connection panel sends
    // because the page asks for them again. The stop ends the repetition.
    void staticBoardPreviewRepeatsUntilStopped()
    {
        ReliefRig rig(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(rig.w.connectNetwork(QStringLiteral("VK-A")));
        QVERIFY(rig.openModel(box()));
        rig.click("previewBtn_2");
        QCOMPARE(ConnectDevicesWidget::pendingRequest, 1);
        QTRY_VERIFY_WITH_TIMEOUT(rig.w.fileTypes().count(PreviewDataA) >= 2, 20000);
        QVERIFY(simulator().commandLines().count("$SF=0,0") >= 2);
        QVERIFY(MarkingFlags::staticPreview);
        QCOMPARE(rig.page()->previewItems().size(), 1);
        rig.click("stopBtn_2");
        QVERIFY(!MarkingFlags::relief3DActive);
        QVERIFY(!MarkingFlags::staticPreview);
        QVERIFY(rig.w.sentLines().contains(QByteArray(1, '\x18')));
    }

    // A step past the 100 mm of travel the page assumes, or no number, is
    // refused on screen; focusing still goes out.
    void focusAndLift_data()
    {
        QTest::addColumn<QString>("height");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::newRow("2") << "2" << QList<QByteArray>{"$FS2=2", "$FS2=-2", "$FA"};
        QTest::newRow("0.25") << "0.25" << QList<QByteArray>{"$FS2=0.25", "$FS2=-0.25", "$FA"};
        QTest::newRow("empty field sends no move") << "" << QList<QByteArray>{"$FA"};
        QTest::newRow("500 mm sends no move") << "500" << QList<QByteArray>{"$FA"};
        QTest::newRow("1e9 sends no move") << "1e9" << QList<QByteArray>{"$FA"};
    }
    void focusAndLift()
    {
        QFETCH(QString, height);
        QFETCH(QList<QByteArray>, lines);
        ReliefRig rig;
        QVERIFY(rig.w.connectNetwork(QStringLiteral("VK-B")));
        const bool refused = lines.size() == 1;
        rig.set("lineEdit_ZaxisHeight_2", height);
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        rig.click("upwardBtn_2");
        if (!refused)
            rig.click("downwardBtn_2");
        rig.click("focusBtn_2");
        QCOMPARE(answers.requests().size(), refused ? 1 : 0);
        QCOMPARE(withoutLogins(rig.w.sentLines()), lines);
    }

    // With nothing to mark the buttons say so and start nothing.
    void nothingLoadedSaysSo_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::newRow("mark") << QByteArray("markBtn_2");
        QTest::newRow("preview") << QByteArray("previewBtn_2");
    }
    void nothingLoadedSaysSo()
    {
        QFETCH(QByteArray, button);
        ReliefRig rig;
        QVERIFY(rig.w.connectNetwork(QStringLiteral("VK-B")));
        Prompt::Answers answers({QMessageBox::Ok});
        rig.click(button.constData());
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().text, QStringLiteral("请先加载模型或图像"));
        QVERIFY(!MarkingFlags::relief3DActive);
        QVERIFY(!rig.progress()->isVisible());
        QVERIFY(simulator().receivedFiles().isEmpty());
    }

    // A device of neither family gets nothing; the run ends as a failure
    // the operator sees, not as endless progress.
    void unknownFamilyFails_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::newRow("mark") << QByteArray("markBtn_2");
        QTest::newRow("preview") << QByteArray("previewBtn_2");
    }
    void unknownFamilyFails()
    {
        QFETCH(QByteArray, button);
        ReliefRig rig(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(rig.w.connectNetwork(QStringLiteral("VK-X")));
        QVERIFY(rig.openModel(box()));
        rig.click(button.constData());
        QVERIFY(!MarkingFlags::relief3DActive);
        QVERIFY(rig.progress()->isVisible());
        QCOMPARE(rig.progress()->windowTitle(), QStringLiteral("数据发送失败"));
        QVERIFY(rig.progress()->findChild<QPushButton *>()->isVisible());
        const QList<QByteArray> sent = withoutLogins(rig.w.sentLines());
        QVERIFY(simulator().receivedFiles().isEmpty());
        QVERIFY2(sent.isEmpty(), sent.join(' ').constData());
        rig.progress()->findChild<QPushButton *>()->click();
        QVERIFY(!rig.progress()->isVisible());
    }

    // However a run ends, the flags are clear and the status poll asks the
    // controller again.
    void everyEndReleasesTheFlags_data()
    {
        QTest::addColumn<QString>("end");
        for (const char *end : {"finish", "stop", "cancel", "link loss", "transfer refused", "unknown family",
                                "preview stopped from the tip"})
            QTest::newRow(end) << QString::fromLatin1(end);
    }
    void everyEndReleasesTheFlags()
    {
        QFETCH(QString, end);
        ReliefRig rig(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(rig.w.connectNetwork(end == QLatin1String("unknown family") ? QStringLiteral("VK-X")
                                                                            : QStringLiteral("VK-B")));
        QVERIFY(rig.openModel(box()));
        if (end == QLatin1String("transfer refused"))
            simulator().queueFault(ControllerSimulator::Fault::ErrorText, "Error\n");
        QSignalSpy generationFailed(rig.w.facade(), &Quarvel::genMDataFailed);
        rig.click(end.startsWith(QLatin1String("preview")) ? "previewBtn_2" : "markBtn_2");

        if (end == QLatin1String("finish")) {
            QTRY_VERIFY_WITH_TIMEOUT(simulator().commandLines().contains("$SM"), 20000);
            QVERIFY(rig.w.reply(statusLine("Run")));
        } else if (end == QLatin1String("stop")) {
            QVERIFY(MarkingFlags::relief3DActive);
            rig.click("stopBtn_2");
            QVERIFY(!rig.progress()->isVisible());
        } else if (end == QLatin1String("cancel")) {
            QVERIFY(rig.progress()->isVisible());
            rig.progress()->close();
            QVERIFY(!rig.progress()->isVisible());
        } else if (end == QLatin1String("link loss")) {
            QVERIFY(MarkingFlags::relief3DActive);
            // Told in a box when the run was visibly under way.
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok), QVariant::fromValue(QMessageBox::Ok)});
            simulator().closeTelnetConnection();
            QTRY_VERIFY(!MarkingFlags::relief3DActive);
            QTest::qWait(50);
            rig.w.link()->connectTelnet(QHostAddress(QHostAddress::LocalHost));
            QTRY_VERIFY(rig.w.link()->isTelnetConnected() && simulator().telnetConnected());
        } else if (end == QLatin1String("transfer refused")) {
            QTRY_COMPARE_WITH_TIMEOUT(rig.progress()->windowTitle(), QStringLiteral("数据发送失败"), 20000);
        } else if (end == QLatin1String("preview stopped from the tip")) {
            QTRY_VERIFY_WITH_TIMEOUT(simulator().commandLines().contains("$SF"), 20000);
            QVERIFY(rig.w.reply(statusLine("Frame")));
            QTRY_VERIFY(rig.w.tip()->isVisible());
            rig.w.tip()->stopButton()->click();
        }
        QTRY_VERIFY(!MarkingFlags::relief3DActive);
        QVERIFY(!MarkingFlags::engraving3DActive);

        rig.w.clearSent();
        QVERIFY(QMetaObject::invokeMethod(rig.w.window.connectPanel(), "onStatusPoll"));
        QVERIFY(rig.w.sentLines().contains("?"));
        // A stopped or cancelled generation is dropped, and nothing reaches
        // the controller afterwards.
        if (end == QLatin1String("stop") || end == QLatin1String("cancel")) {
            QTRY_COMPARE_WITH_TIMEOUT(generationFailed.count(), 1, 20000);
            QVERIFY(simulator().receivedFiles().isEmpty());
        }
        // The operator closes the dialog that told of a failed end.
        if (rig.progress()->isVisible()) {
            rig.progress()->findChild<QPushButton *>()->click();
            QVERIFY(!rig.progress()->isVisible());
        }
    }

    // A run ended while its relief is generated sends nothing and shows
    // nothing as marked, wherever the generation has got to: just started,
    // or done with its job on the way back to the page.
    void endDuringGenerationSendsNothing_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("jobMade");
        for (const bool made : {false, true}) {
            const char *when = made ? "job made" : "generating";
            QTest::addRow("dialog closed, %s", when) << "close" << made;
            QTest::addRow("Escape, %s", when) << "escape" << made;
        }
        // The page hears of a lost link through a queued report, so a job
        // already made comes first: only a loss while generating ends it.
        QTest::newRow("link lost, generating") << "link lost" << false;
    }
    void endDuringGenerationSendsNothing()
    {
        QFETCH(QString, end);
        QFETCH(bool, jobMade);
        ReliefRig rig(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(rig.w.connectNetwork(QStringLiteral("VK-B")));
        QVERIFY(rig.openModel(box()));
        rig.w.clearSent();
        rig.listen();
        QSignalSpy finished(rig.w.facade(), &Quarvel::genMDataFinish);
        QSignalSpy failed(rig.w.facade(), &Quarvel::genMDataFailed);
        QSignalSpy said(rig.w.window.connectPanel()->session(), &ControllerSession::statusMessage);

        rig.click("markBtn_2");
        QVERIFY(MarkingFlags::relief3DActive);
        QCOMPARE(rig.progress()->windowTitle(), QStringLiteral("生成激光数据"));
        // Its result then waits in the event queue.
        if (jobMade)
            QThreadPool::globalInstance()->waitForDone();
        if (end == QLatin1String("close")) {
            rig.progress()->close();
        } else if (end == QLatin1String("escape")) {
            QTest::keyClick(rig.progress(), Qt::Key_Escape);
        } else {
            // The command channel goes down and the link says so.
            rig.w.link()->DestroyTelnet();
            emit rig.w.link()->tcpError();
        }
        QTRY_VERIFY(!MarkingFlags::relief3DActive);

        QTRY_COMPARE_WITH_TIMEOUT(finished.count() + failed.count(), 1, 20000);
        QVERIFY(!rig.w.link()->fileTransfer()->isSending());
        if (end == QLatin1String("link lost")) {
            rig.w.link()->connectTelnet(QHostAddress(QHostAddress::LocalHost));
            QTRY_VERIFY(rig.w.link()->isTelnetConnected() && simulator().telnetConnected());
        }
        rig.w.sentLines();
        QVERIFY(simulator().receivedFiles().isEmpty());
        QVERIFY2(rig.seen.filter(QRegularExpression(QStringLiteral("^(file|\\$SM)"))).isEmpty(),
                 qPrintable(rig.seen.join(QLatin1Char(' '))));
        QVERIFY(!rig.w.tip()->isVisible());
        // The job was never delivered: the generation itself was cancelled,
        // and the status line says so rather than call it a failure.
        QCOMPARE(finished.count(), 0);
        QStringList lines;
        for (const QList<QVariant> &arguments : std::as_const(said))
            lines << arguments.first().toString();
        QVERIFY2(lines.contains(QStringLiteral("打标数据生成已取消")), qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY2(lines.filter(QStringLiteral("失败")).isEmpty(), qPrintable(lines.join(QLatin1Char('|'))));
    }

    // A relief whose generation fails says so: the run's dialog as a
    // generation failure, the status line with the reason; nothing is sent.
    void failedGenerationIsSaidSo()
    {
        // The site allows no fill of more than 10 lines per item; the
        // relief's layers need more.
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/config";
        const QString limits = folder + "/generation.ini";
        QVERIFY(QDir().mkpath(folder));
        {
            QFile file(limits);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("[fill]\nMaxSegmentsPerItem=10\n");
        }
        const auto noLimit = qScopeGuard([&limits] { QFile::remove(limits); });
        ReliefRig rig(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(rig.w.connectNetwork(QStringLiteral("VK-B")));
        QVERIFY(rig.openModel(box()));
        rig.w.clearSent();
        QSignalSpy failed(rig.w.facade(), &Quarvel::genMDataFailed);

        rig.click("markBtn_2");
        QVERIFY(failed.wait(20000));
        const QString reason = failed.first().first().toString();
        QVERIFY2(reason.contains(QStringLiteral("超过了每个对象允许的 10 条")), qPrintable(reason));
        QVERIFY(!rig.w.facade()->lastGenerationCancelled());
        auto *line = rig.w.window.connectPanel()->findChild<QLabel *>(QStringLiteral("label"));
        QVERIFY(line);
        QCOMPARE(line->text(), QStringLiteral("打标数据生成失败：") + reason);
        QVERIFY(!MarkingFlags::relief3DActive);
        QCOMPARE(rig.progress()->windowTitle(), QStringLiteral("数据生成失败"));
        // The dialog says why, and nothing of the work that went before:
        // no busy bar, no percentage.
        QCOMPARE(rig.progress()->messageText(), reason);
        QVERIFY(rig.progress()->isVisible());
        for (QWidget *working : {static_cast<QWidget *>(rig.progress()->findChild<QProgressBar *>()),
                                 static_cast<QWidget *>(percentLabelOf(rig.progress()))})
            QVERIFY(working && !working->isVisible());
        const QString dir = qEnvironmentVariable("VELTRANE_GRAB_DIR");
        if (!dir.isEmpty())
            rig.progress()->grab().save(dir + QStringLiteral("/relief-generation-failed.png"));
        QVERIFY(!rig.w.sentLines().contains("$SM"));
        QVERIFY(simulator().receivedFiles().isEmpty());
        rig.progress()->hideAndReset();
    }

    // The page as the operator sees it while a mark is generated
    // (VELTRANE_GRAB_DIR=<dir> keeps the picture).
    void pageDuringARun()
    {
        ReliefRig rig(SharedRoadWindow::OpensItsOwnSource);
        QVERIFY(rig.w.connectNetwork(QStringLiteral("VK-B")));
        QVERIFY(rig.openModel(box()));
        QVERIFY(QTest::qWaitForWindowExposed(rig.page()));
        rig.click("markBtn_2");
        QVERIFY(rig.progress()->isVisible());
        const QImage picture = rig.page()->grab().toImage();
        QVERIFY(!picture.isNull());
        const QString dir = qEnvironmentVariable("VELTRANE_GRAB_DIR");
        if (!dir.isEmpty()) {
            picture.save(dir + QStringLiteral("/relief-run-page.png"));
            rig.progress()->grab().save(dir + QStringLiteral("/relief-run-progress.png"));
        }
        rig.click("stopBtn_2");
    }
};

VELTRANE_TEST(TestReliefRun)
#include "tst_ReliefRun.moc"
