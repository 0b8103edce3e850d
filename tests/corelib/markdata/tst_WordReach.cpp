#include "MarkTestSupport.h"

#include "../bitmap/BitmapTestSupport.h"

#include "facade/GenerationJob.h"
#include "markdata/DataGeneration.h"
#include "markdata/MarkDataHeader.h"
#include "markdata/MarkWord.h"

#include <QRegularExpression>

#include <functional>

#include "TestRegistry.h"

// A point word holds a coordinate in 23 bits. Every writer of a job, for
// every kind of item and data, either writes each point where it is or
// refuses the job naming the item: a point beyond the words must never
// wrap onto another place of the field.
namespace WordReach {

// The flat test device: a millimetre is 655.35 galvo units, a scene unit
// 13.107, and the work-area centre (scene 25000) lies at galvo 32767.5.
constexpr double GalvoPerScene = 13.107;

// The scene coordinate that maps onto a galvo coordinate, computed apart
// from the program's mapping.
double sceneAt(double galvo)
{
    return 25000.0 + (galvo - 32767.5) / GalvoPerScene;
}

// The last and first coordinates a word holds, and half a unit beyond:
// the word rounds them onto the next unit.
constexpr double Last = 4194303.0;
constexpr double First = -4194304.0;

QPolygonF square(double side)
{
    return QPolygonF(QRectF(-side / 2, -side / 2, side, side));
}

// A 2 x 2 mm square whose right edge maps onto galvo x `edge`, at the
// height of the field's centre.
MarkItemView squareWithRightEdgeAt(double edge)
{
    MarkItemView item;
    item.shapeId = 3;
    item.width = item.height = 100;
    item.pos = QPointF(sceneAt(edge) - 50, 25000);
    item.polygons = {square(100)};
    return item;
}

MarkItemView squareWithLeftEdgeAt(double edge)
{
    MarkItemView item = squareWithRightEdgeAt(0);
    item.pos.setX(sceneAt(edge) + 50);
    return item;
}

// The same square reaching down to galvo y `edge`.
MarkItemView squareWithBottomAt(double edge)
{
    MarkItemView item = squareWithRightEdgeAt(0);
    item.pos = QPointF(25000, sceneAt(edge) - 50);
    return item;
}

// An image of two greys whose centre maps onto galvo x `centre`.
MarkItemView pictureAt(double centre)
{
    QList<QList<int>> rows(8, QList<int>(8, 0));
    for (int y = 4; y < 8; ++y)
        rows[y] = QList<int>(8, 200);
    MarkItemView item = BitmapTest::imageItem(BitmapTest::greyImage(rows));
    item.pos.setX(sceneAt(centre));
    return item;
}

// A band 2 mm wide at the canvas centre, as tall as `span` galvo units.
MarkItemView bandOf(double span)
{
    MarkItemView item = squareWithRightEdgeAt(0);
    item.pos = QPointF(25000, 25000);
    item.height = span / GalvoPerScene;
    item.polygons = {QPolygonF(QRectF(-50, -item.height / 2, 100, item.height))};
    return item;
}

struct Case
{
    std::function<MarkItemView()> item;
    GenerationJob::Kind kind = GenerationJob::MarkData;
    int mode = 0;
    // Part of the refusal; empty where the job is written.
    QString refusal;
    // Where it is written: the extreme coordinate of the marked words, x
    // unless `alongY`, the largest unless `lowest`, read as the field
    // carries it (unsigned along a rotary axis).
    double extreme = 0;
    bool alongY = false;
    bool lowest = false;
    QMap<QString, QString> line; // conveyor settings
    bool frame = false;          // the pointer traces the frame, not the outlines
};

// The point words' coordinate of one axis, as a 23-bit field read signed
// or, along a rotary axis, unsigned.
double coordinate(quint64 word, bool y, bool unsignedField)
{
    const quint64 field = (y ? word >> MarkWord::YShift : word) & MarkWord::CoordMask;
    if (unsignedField)
        return double(field);
    return y ? MarkWord::yOf(word) : MarkWord::xOf(word);
}

QList<quint64> wordsOf(const GenerationResult &result, GenerationJob::Kind kind)
{
    const bool headed = kind == GenerationJob::MarkData || kind == GenerationJob::PreviewProject;
    return MarkWordDecoder::fromBytes(headed ? result.bytes.mid(MarkDataHeader::BlockSize) : result.bytes);
}

const QString Beyond = QStringLiteral("超出了打标数据能表示的坐标范围");

} // namespace WordReach

using namespace WordReach;
Q_DECLARE_METATYPE(WordReach::Case)

class TestWordReach : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { MarkTest::writeLineSettings({}); }

    void everyWriterHoldsOrRefuses_data()
    {
        QTest::addColumn<Case>("c");
        const auto row = [](const char *name, Case c) { QTest::newRow(name) << c; };

        // Vector outlines, exactly at the words' edge.
        row("outline on the last unit", {[] { return squareWithRightEdgeAt(Last + 0.4); }, {}, 0, {}, Last});
        row("outline half a unit beyond", {[] { return squareWithRightEdgeAt(Last + 0.6); }, {}, 0, Beyond});
        row("outline on the first unit",
            {[] { return squareWithLeftEdgeAt(First - 0.4); }, {}, 0, {}, First, false, true});
        row("outline half a unit below it", {[] { return squareWithLeftEdgeAt(First - 0.6); }, {}, 0, Beyond});
        row("outline beyond along y", {[] { return squareWithBottomAt(Last + 0.6); }, {}, 0, Beyond});
        // Every other way a shape's points are written.
        row("fill lines alone beyond",
            {[] {
                 MarkItemView item = squareWithRightEdgeAt(Last + 0.6);
                 item.polygons.clear();
                 item.enableOutline = false;
                 item.fillPoints = QPolygonF({QPointF(-50, 0), QPointF(50, 0)});
                 return item;
             },
             {},
             0,
             Beyond});
        row("a character of a text beyond",
            {[] {
                 MarkItemView item = squareWithRightEdgeAt(Last + 0.6);
                 item.shapeId = 9;
                 item.textType = 1;
                 item.charPolygons = {item.polygons};
                 item.charFills = {QPolygonF()};
                 item.charMaps = {{}};
                 item.polygons.clear();
                 return item;
             },
             {},
             0,
             Beyond});
        row("the second copy of an array beyond",
            {[] {
                 MarkItemView item = squareWithRightEdgeAt(Last - 1000);
                 item.isArray = true;
                 item.arrayCopies = {QPointF(0, 0), QPointF(200, 0)};
                 return item;
             },
             {},
             0,
             Beyond});
        row("picture inside", {[] { return pictureAt(Last - 1000); }, {}, 0, {}, Last - 1000 + 3 * GalvoPerScene});
        row("picture beyond", {[] { return pictureAt(Last + 30); }, {}, 0, Beyond});
        row("net dots beyond",
            {[] {
                 MarkItemView item = pictureAt(Last + 30);
                 item.image.imgMode = 1;
                 item.image.netDots = {{NetDot{0, 0, 0.0f}, NetDot{7, 0, 0.0f}}};
                 return item;
             },
             {},
             0,
             Beyond});
        row("relief beyond",
            {[] {
                 MarkItemView item = pictureAt(Last + 30);
                 item.image.lamination = true;
                 item.image.laminationSize = 2;
                 item.image.laminationTimes = 1;
                 return item;
             },
             {},
             0,
             Beyond});
        row("3D layers beyond",
            {[] {
                 MarkItemView item = squareWithRightEdgeAt(Last + 30);
                 item.shapeId = 19;
                 item.polygons.clear();
                 item.model.slices = {{{QPointF(0, 0), QPointF(50, 0)}}, {{QPointF(0, 0)}}};
                 item.model.stepDeep = 10;
                 return item;
             },
             {},
             0,
             Beyond});
        // The pointer's outline and frame, and the preview a project keeps.
        row("preview outline inside",
            {[] { return squareWithRightEdgeAt(Last + 0.4); }, GenerationJob::PreviewData, 0, {}, Last});
        row("preview outline beyond",
            {[] { return squareWithRightEdgeAt(Last + 0.6); }, GenerationJob::PreviewData, 0, Beyond});
        Case frame{[] { return squareWithRightEdgeAt(Last + 0.6); }, GenerationJob::PreviewProject, 0, Beyond};
        frame.frame = true;
        row("preview frame beyond", frame);
        Case pictureFrame{[] { return pictureAt(Last + 30); }, GenerationJob::PreviewProject, 0, Beyond};
        pictureFrame.frame = true;
        row("frame of a picture beyond", pictureFrame);
        // Along the turning axis of a rotary mode the job starts at the
        // field's centre and the words carry it unsigned, to 8388607.
        row("rotary job past the signed range", {[] { return bandOf(5000000); }, {}, 1, {}, 32767 + 5000000, true});
        row("rotary job beyond its room", {[] { return bandOf(8400000); }, GenerationJob::MarkData, 1, Beyond});
        row("rotary frame beyond its room", {[] { return bandOf(8400000); }, GenerationJob::PreviewData, 1, Beyond});
        // The other counts of a word: a wait and the Z axis' steps.
        const auto delay = [](int kind, double value) {
            return [kind, value] {
                MarkItemView item;
                item.shapeId = 15;
                item.pos = QPointF(25000, 25000);
                item.delayKind = kind;
                item.delayValue = value;
                return item;
            };
        };
        row("the longest wait", {delay(0, 1073741), {}, 0, {}});
        row("a wait a word cannot count", {delay(0, 1073742), {}, 0, QStringLiteral("等待时间 1073742 ms 超出了")});
        Case conveyor{delay(1, 2097152), {}, 0, QStringLiteral("输送线距离 2097152 mm 超出了")};
        conveyor.line = {{QStringLiteral("LineSpeed"), QStringLiteral("60")}};
        row("a conveyor distance a word cannot count", conveyor);
        const auto relief = [](int stepDeep) {
            return [stepDeep] {
                MarkItemView item = pictureAt(32767.5);
                QList<QList<int>> rows(6, QList<int>(4, 0));
                rows[2] = rows[3] = QList<int>(4, 100);
                rows[4] = rows[5] = QList<int>(4, 200);
                item.image.processed = BitmapTest::greyImage(rows);
                item.image.lamination = true;
                item.image.laminationSize = 3;
                item.image.laminationTimes = 1;
                item.image.stepDeep = stepDeep;
                return item;
            };
        };
        row("relief whose way back fills a step word", {relief(0x3FFFFFFF), {}, 0, {}});
        row("relief whose way back a step word cannot count",
            {relief(0x40000000), {}, 0, QStringLiteral("的Z轴行程 2147483648 步超出了一个步进字的范围")});
        row("relief stepping upward", {relief(-5), {}, 0, QStringLiteral("的步进深度 -5 步不能为负数")});
    }
    void everyWriterHoldsOrRefuses()
    {
        QFETCH(Case, c);
        MarkTest::writeLineSettings(c.line);
        GenerationTestEnvironment::reset(MarkTest::flatDevice());
        GenerationJob job;
        job.kind = c.kind;
        job.mode = c.mode;
        job.outline = !c.frame;
        job.views = {c.item()};
        DataGeneration gen;
        const GenerationResult result = GenerationTask::run(job, gen);
        if (!c.refusal.isEmpty()) {
            QCOMPARE(result.outcome, GenerationResult::Failed);
            QVERIFY2(result.reason.contains(c.refusal), qPrintable(result.reason));
            QVERIFY(result.bytes.isEmpty());
            return;
        }
        QVERIFY2(result.done(), qPrintable(result.reason));
        if (c.extreme == 0)
            return;
        const bool rotary = c.mode >= 1;
        double extreme = c.lowest ? 1e12 : -1e12;
        for (quint64 word : wordsOf(result, c.kind)) {
            const int op = MarkWord::opcodeOf(word);
            if (op != MarkWord::MarkedMove && op != MarkWord::SecondMove)
                continue;
            const double v = coordinate(word, c.alongY, rotary && c.alongY);
            extreme = c.lowest ? qMin(extreme, v) : qMax(extreme, v);
        }
        // Within a pixel of an image's last sample, exact for outlines.
        QVERIFY2(qAbs(extreme - c.extreme) <= (job.views.first().shapeId == 12 ? GalvoPerScene : 0.5),
                 qPrintable(QStringLiteral("marked to %1, expected %2").arg(extreme, 0, 'f', 1).arg(c.extreme)));
    }

    // The refusal names the object where the position bar shows it: its
    // centre from the canvas centre and its size, in millimetres.
    void refusalNamesTheObject()
    {
        GenerationTestEnvironment::reset(MarkTest::flatDevice());
        MarkItemView item = squareWithRightEdgeAt(Last + 0.6);
        item.pos = QPointF(25000 + 50 * 6351.25, 25000 - 50 * 12.5);
        for (GenerationJob::Kind kind : {GenerationJob::MarkData, GenerationJob::PreviewData}) {
            GenerationJob job;
            job.kind = kind;
            job.outline = true;
            job.views = {item};
            DataGeneration gen;
            const GenerationResult result = GenerationTask::run(job, gen);
            QCOMPARE(result.reason,
                     QStringLiteral(
                         "位于 X 6351.25 mm、Y -12.50 mm 的对象（2.00 × 2.00 mm）超出了打标数据能表示的坐标范围"));
        }
    }
};

VELTRANE_TEST(TestWordReach)
#include "tst_WordReach.moc"
