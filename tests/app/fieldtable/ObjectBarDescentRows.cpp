#include "ObjectBarLayers.h"
#include "ObjectBarMarks.h"

#include "Device/DeviceState.h"
#include "GeneralWidget/Prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QStandardPaths>

#include <memory>

#include "TestRegistry.h"

// The object property bar's image page, layered engraving, on a lift that
// reaches 20 mm deep (the controller reports its travel, "$M210" 0 to
// "$M211" 20, and 0.125 mm a pulse): the lift drops by the step before
// every layer but the first, again for each pass, so 32 layers take at most
// a 0.625 mm step, or five passes of a 0.125 mm one. A step or a pass count
// that would take the lift deeper is refused naming the layer count, the
// value and the travel; a layer count chosen past it is refused alike; and
// a picture held that deep (opened from a project) is refused at Start,
// nothing sent. The drops are those between the layers the picture's greys
// really make, which may be more than the count chosen.
namespace {

namespace Marks = ObjectBarMarks;
using namespace ObjectBarLayers;

constexpr double descentMmPerPulse = 1.0 / 8.0;
constexpr double descentTravelMm = 20;
constexpr int descentLayers = 32;

const QList<QPair<QString, QString>> descentLift{
    {"$M201", "1"}, {"$M207", "8"}, {"$M210", "0"}, {"$M211", "20"}};

// The picture in `count` layers of one pass, each `pulses` deep.
void resetDescent(FieldTableWindow &w, int count, int pulses)
{
    QVERIFY2(reported(w, descentLift), "the controller's lift never reached the program");
    resetLayers(w);
    QGraphicsItem *image = layeredPictureOnce(w);
    QVERIFY(image);
    s_imageParam param = w.facade()->getImgParam(image);
    param.LAMINATION_SIZE = count;
    param.STEP_DEEP = pulses;
    w.facade()->setImgParam(image, param);
}

// The picture marked: every drop of the lift `pulses` deep, as many as the
// passes make of each layer step, the climb back by all of them, and the
// whole descent within the travel.
QString descendsWithin(FieldTableWindow &w, quint64 pulses, int passes)
{
    LayerDrops steps;
    if (const QString why = markLayeredPicture(w, steps); !why.isEmpty())
        return why;
    if (pulses == 0)
        return steps.flagged.isEmpty() && steps.plain.isEmpty() ? QString()
                                                                : QStringLiteral("a depth of 0 moved the lift");
    const qsizetype drops = steps.flagged.size();
    if (drops == 0 || drops % passes != 0 || steps.flagged != QList<quint64>(drops, pulses))
        return QStringLiteral("%1 drops, the first of %2 pulses; want drops of %3 for %4 passes")
            .arg(drops)
            .arg(steps.flagged.value(0))
            .arg(pulses)
            .arg(passes);
    if (steps.plain != QList<quint64>{quint64(drops) * pulses})
        return QStringLiteral("back by %1 pulses after %2 drops of %3").arg(steps.plain.value(0)).arg(drops).arg(pulses);
    if (double(drops) * double(pulses) * descentMmPerPulse > descentTravelMm)
        return QStringLiteral("the lift went %1 mm deep, past its %2 mm").arg(double(drops) * pulses * descentMmPerPulse).arg(descentTravelMm);
    return {};
}

const FieldTable::Registration objectBarDescentRows("ObjectBarDescent", [](std::vector<FieldRow> &rows) {
    const QString page = QStringLiteral("object bar, 32 layers on a 20 mm lift");

    FieldRow depth{page, QStringLiteral("lineEdit_StepNumber"), 0, 100, true, 3, QStringLiteral("mm")};
    depth.step = descentMmPerPulse;
    depth.inside = 2 * descentMmPerPulse;
    // 31 drops of 0.625 mm are 19.375 mm; of 0.75 mm, 23.25 mm.
    depth.reach = 5 * descentMmPerPulse;
    depth.pastNamed = {QStringLiteral("分层数为 32"), QStringLiteral("步进深度为 0.75 mm"),
                       QStringLiteral("超过Z轴行程 20 mm")};
    // Past the travel, straight to the job; and 8 mm, within the range
    // and on a pulse, 248 mm deep.
    depth.alsoRefused = {QStringLiteral("0.75"), QStringLiteral("8")};
    depth.reset = [](FieldTableWindow &w) { resetDescent(w, descentLayers, 0); };
    depth.open = [](FieldTableWindow &w) { return Marks::barField(w, layeredPictureOnce(w), "lineEdit_StepNumber"); };
    depth.controllerHolds = [](FieldTableWindow &w, double value, bool) -> QString {
        const double pulses = value / descentMmPerPulse;
        const int held = w.facade()->getImgParam(layeredPicture).STEP_DEEP;
        if (held != pulses)
            return QStringLiteral("the picture holds %1 pulses for %2 mm").arg(held).arg(value);
        return descendsWithin(w, quint64(pulses), 1);
    };
    rows.push_back(depth);

    FieldRow passes{page, QStringLiteral("lineEdit_LaMination_Times"), 1, 10000, true, 0, QString()};
    passes.inside = 2;
    // 31 drops of 0.125 mm five times are 19.375 mm; six times, 23.25 mm.
    passes.reach = 5;
    passes.pastNamed = {QStringLiteral("分层数为 32"), QStringLiteral("每层雕刻次数为 6"),
                        QStringLiteral("超过Z轴行程 20 mm")};
    passes.alsoRefused = {QStringLiteral("6")};
    passes.reset = [](FieldTableWindow &w) { resetDescent(w, descentLayers, 1); };
    passes.open = [](FieldTableWindow &w) {
        return Marks::barField(w, layeredPictureOnce(w), "lineEdit_LaMination_Times");
    };
    passes.controllerHolds = [](FieldTableWindow &w, double value, bool) -> QString {
        const int held = w.facade()->getImgParam(layeredPicture).LAMINATION_TIMES;
        if (held != value)
            return QStringLiteral("the picture holds %1 passes for %2").arg(held).arg(value);
        return descendsWithin(w, 1, int(value));
    };
    rows.push_back(passes);
});

} // namespace

// The layer count, chosen from its list, and a picture held deeper than
// the lift goes, on the same window and lift as the rows above; run with
// their group.
class TestLayerDescent : public QObject
{
    Q_OBJECT
    std::unique_ptr<FieldTableWindow> m_w;

private slots:
    void initTestCase()
    {
        const QString group = qEnvironmentVariable("VELTRANE_FIELD_GROUP");
        if (!group.isEmpty() && group != QLatin1String("ObjectBarDescent"))
            QSKIP("the layer descent runs with its own rows");
        QStandardPaths::setTestModeEnabled(true);
        resetRoadState();
        // A picture of a window that is gone is made again.
        layeredPicture = nullptr;
        m_w = std::make_unique<FieldTableWindow>();
        FieldTableWindow &w = *m_w;
        QVERIFY(w.startRows());
    }
    void cleanupTestCase()
    {
        layeredPicture = nullptr;
        m_w.reset();
        resetRoadState();
    }

    // The count is chosen with the arrow keys in its list: past the travel
    // the picture keeps its count and the list shows it again.
    void chosenLayerCount_data()
    {
        QTest::addColumn<int>("pulses");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QStringList>("named"); // empty: taken
        QTest::newRow("64 layers of 0.625 mm, 39.375 mm deep")
            << 5 << int(Qt::Key_Up) << 64
            << QStringList{QStringLiteral("分层数为 64"), QStringLiteral("步进深度为 0.625 mm"),
                           QStringLiteral("超过Z轴行程 20 mm")};
        QTest::newRow("64 layers of 0.125 mm") << 1 << int(Qt::Key_Up) << 64 << QStringList();
        QTest::newRow("fewer layers") << 5 << int(Qt::Key_Down) << 32 << QStringList();
    }
    void chosenLayerCount()
    {
        QFETCH(int, pulses);
        QFETCH(int, key);
        QFETCH(int, chosen);
        QFETCH(QStringList, named);
        FieldTableWindow &w = *m_w;
        // From 32 layers, or from 64 where fewer are chosen.
        const int from = key == Qt::Key_Down ? 64 : descentLayers;
        resetDescent(w, from, 1);
        {
            s_imageParam param = w.facade()->getImgParam(layeredPicture);
            param.STEP_DEEP = pulses;
            w.facade()->setImgParam(layeredPicture, param);
        }
        QVERIFY(w.pick(layeredPicture));
        auto *list = w.window().privatePropertyBar()->findChild<QComboBox *>(QStringLiteral("comboBox_layeringCount"));
        QVERIFY(list && list->isVisible());
        QCOMPARE(list->currentText(), QString::number(from));
        w.road.clearSent();

        Prompt::Answers boxes({QMessageBox::Ok, QMessageBox::Ok});
        list->setFocus();
        QTest::keyClick(list, Qt::Key(key));
        const int held = w.facade()->getImgParam(layeredPicture).LAMINATION_SIZE;
        if (!named.isEmpty()) {
            QCOMPARE(boxes.requests().size(), 1);
            const QString said = boxes.requests().first().text;
            for (const QString &part : named)
                QVERIFY2(said.contains(part), qPrintable(part + QStringLiteral(" not in: ") + said));
            QCOMPARE(held, from);
            QCOMPARE(list->currentText(), QString::number(from));
        } else {
            QCOMPARE(boxes.requests().size(), 0);
            QCOMPARE(held, chosen);
        }
        QVERIFY(simulator().receivedFiles().isEmpty());
        const QString differs = descendsWithin(w, quint64(pulses), 1);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    // A picture whose layers a project holds deeper than the lift goes is
    // refused at Start naming them, the step and the travel; nothing is
    // sent. One that fits is marked.
    void heldDescentAtStart_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pulses");
        QTest::addColumn<int>("passes");
        QTest::addColumn<QStringList>("named"); // empty: marked
        QTest::newRow("64 layers of 1 mm")
            << 64 << 8 << 1
            << QStringList{QStringLiteral("分层数为 64"), QStringLiteral("步进深度为 1 mm"),
                           QStringLiteral("每层雕刻次数为 1"), QStringLiteral("超过Z轴行程 20 mm")};
        QTest::newRow("32 layers of 0.625 mm, twice")
            << 32 << 5 << 2
            << QStringList{QStringLiteral("分层数为 32"), QStringLiteral("步进深度为 0.625 mm"),
                           QStringLiteral("每层雕刻次数为 2"), QStringLiteral("超过Z轴行程 20 mm")};
        QTest::newRow("32 layers of 0.625 mm") << 32 << 5 << 1 << QStringList();
        // The picture's greys, 0 to 128, make 11 layers of 10 chosen: 9
        // drops of 2.125 mm would fit, the 10 the job makes do not.
        QTest::newRow("10 layers of 2.125 mm, the picture making 11")
            << 10 << 17 << 1
            << QStringList{QStringLiteral("分层数为 10"), QStringLiteral("步进深度为 2.125 mm"),
                           QStringLiteral("（10 次层间下降）"), QStringLiteral("实际分为 11 层"),
                           QStringLiteral("超过Z轴行程 20 mm")};
        QTest::newRow("10 layers of 1.875 mm, the picture making 11") << 10 << 15 << 1 << QStringList();
    }
    void heldDescentAtStart()
    {
        QFETCH(int, count);
        QFETCH(int, pulses);
        QFETCH(int, passes);
        QFETCH(QStringList, named);
        FieldTableWindow &w = *m_w;
        resetDescent(w, count, pulses);
        {
            s_imageParam param = w.facade()->getImgParam(layeredPicture);
            param.LAMINATION_TIMES = passes;
            w.facade()->setImgParam(layeredPicture, param);
        }
        if (named.isEmpty()) {
            const QString differs = descendsWithin(w, quint64(pulses), passes);
            QVERIFY2(differs.isEmpty(), qPrintable(differs));
            return;
        }
        QVERIFY(w.pick(layeredPicture));
        const quint64 requests = w.facade()->generationRequests();
        Prompt::Answers boxes({QMessageBox::Ok, QMessageBox::Ok});
        const ControllerSimulator::DecodedJob job = w.markAndDecode(false);
        QVERIFY(!job.ok);
        QCOMPARE(boxes.requests().size(), 1);
        const QString said = boxes.requests().first().text;
        QVERIFY2(said.startsWith(QStringLiteral("以下对象的参数超出允许范围，未发送任何数据：")), qPrintable(said));
        for (const QString &part : named)
            QVERIFY2(said.contains(part), qPrintable(part + QStringLiteral(" not in: ") + said));
        QCOMPARE(w.facade()->generationRequests(), requests);
        for (const QByteArray &line : w.road.sentLines())
            QVERIFY2(!line.startsWith("$SM") && !line.startsWith("$SF"), line.constData());
        QVERIFY(simulator().receivedFiles().isEmpty());
    }
};

VELTRANE_TEST(TestLayerDescent)
#include "ObjectBarDescentRows.moc"
