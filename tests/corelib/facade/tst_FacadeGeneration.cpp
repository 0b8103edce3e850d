/*
 * Runs mark and preview generation through the Quarvel facade and checks the bytes, signals and
 * state it leaves behind. A request returns at once, its result arrives with a finish or failed
 * signal, and requests made meanwhile wait their turn. Mark bytes are decoded into readable words
 * and compared with a hand-written list, while the JSON block in front is checked separately. One
 * test bypasses the facade and calls GenerationTask directly. Device values, the work area size
 * and the fill limit file are shared between tests, so tests set what they need and remove the
 * limit afterwards.
 */
#include "FacadeTestSupport.h"

#include "../bitmap/BitmapTestSupport.h"

#include "GenerationFeedback.h"
#include "facade/GenerationJob.h"
#include "markdata/CoreSettings.h"
#include "markdata/DataGeneration.h"
#include "markdata/FillLimitSettings.h"
#include "markdata/MarkDataHeader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

using FacadeTest::Centre;

namespace {

// Words of the flat fibre device's two test rectangles: one at the centre,
// one 20 mm to the right marked twice.
QStringList twoRectangleWords()
{
    // The words fall into five blocks: start-up words and strokes for the first rectangle, the
    // same pair for the second, and a closing move to the centre. That is 7, 9, 7, 9 and 2 words,
    // 34 in all.
    const QStringList header = {QStringLiteral("CHANNEL 1"), QStringLiteral("SOURCE 1"),
                                QStringLiteral("AXIS_SPEED 206155")};
    const QStringList tail = {QStringLiteral("PERIOD 3332"), QStringLiteral("CORNER 200"),
                              QStringLiteral("SPEED 6871842"), QStringLiteral("DELAY 240")};
    const QStringList params = {QStringLiteral("PERIOD 3332"), QStringLiteral("SPEED 6871842")};
    // Coordinates spread the 100 mm field over 0 to 65535. The first rectangle spans 40 to 60 mm,
    // so 65535 × 0.4 = 26214 and 65535 × 0.6 = 39321; the second reaches 80 mm, which is 52428.
    // The outline is closed by a fourth MOVE back to the start.
    const auto square = [](int x0, int y0, int x1, int y1) {
        const auto w = [](const char *op, int x, int y) {
            return QStringLiteral("%1 %2,%3 v=153").arg(QLatin1String(op)).arg(x).arg(y);
        };
        return QStringList{w("JUMP", x0, y0), QStringLiteral("WAIT 39"), w("MOVE", x1, y0), w("MOVE", x1, y1),
                           w("MOVE", x0, y1), w("MOVE", x0, y0)};
    };
    return header + tail + params + square(26214, 26214, 39321, 39321)
        + QStringList{QStringLiteral("JUMP 26214,26214 v=0")} + header + tail + params
        + square(39321, 26214, 52428, 39321)
        + QStringList{QStringLiteral("JUMP 39321,26214 v=0"), QStringLiteral("JUMP 32768,32768 v=0"),
                      QStringLiteral("END 32768,32768 v=0")};
}

QJsonObject description(const QByteArray &bytes)
{
    // The JSON text does not fill the block, so it is cut at the first zero byte; the parser would
    // reject the padding as trailing garbage.
    const QByteArray block = bytes.left(MarkDataHeader::BlockSize);
    return QJsonDocument::fromJson(block.left(block.indexOf('\0'))).object();
}

s_genDataParam params(int mode, int cycle = 1, double diam = 14.0)
{
    s_genDataParam p;
    p.mode = mode;
    p.cycle = cycle;
    p.diam = diam;
    return p;
}

// What the facade delivered, in the order its finish signals came.
struct Deliveries
{
    // Results are fetched inside the signal handler, before a following run can replace the
    // facade's data. The handlers hold this, so the object must neither move nor go away while the
    // facade can still signal.
    explicit Deliveries(Quarvel *facade)
    {
        QObject::connect(facade, &Quarvel::genMDataFinish, facade,
                         [this, facade] { results.append({QStringLiteral("mark"), facade->getMarkData()}); });
        QObject::connect(facade, &Quarvel::genPDataFinish, facade,
                         [this, facade] { results.append({QStringLiteral("preview"), facade->gePreviewData()}); });
    }
    // Counts every delivery since the list was last cleared, not those since the call. It returns
    // as soon as the count is reached, so a test that must rule out extras checks the size itself.
    bool waitFor(int count) { return TestWait::until([&] { return results.size() >= count; }, 20000); }
    QList<QPair<QString, QByteArray>> results;
};

// The two rectangles of twoRectangleWords on the flat device's canvas.
std::pair<GraphicsShapeRectItem *, GraphicsShapeRectItem *> flatTwoRectangles(FacadeTest::Canvas &c)
{
    // The second rectangle sits 1000 units, or 20 mm, to the right and shares an edge with the
    // first. Its factor 2.0 returns as "times":2 in the job description.
    c.facade->setGlobaDevParam(FacadeTest::flatDevice());
    return {c.addRectangle(Centre), c.addRectangle(Centre + QPointF(1000, 0), 2.0)};
}

// The end signals of runs, finished or not, in the order they came.
struct Outcomes
{
    // Each run adds one entry to ends, but only unfinished runs add to reasons and cancelled. The
    // indexes therefore differ: after one success and one failure, ends[1] belongs to reasons[0].
    // The cancelled flag is read in the handler because the facade keeps it only for its latest
    // run.
    explicit Outcomes(Quarvel *facade)
    {
        QObject::connect(facade, &Quarvel::genMDataFinish, facade, [this] { ends << QStringLiteral("mark done"); });
        QObject::connect(facade, &Quarvel::genPDataFinish, facade, [this] { ends << QStringLiteral("preview done"); });
        QObject::connect(facade, &Quarvel::genMDataFailed, facade, [this, facade](const QString &reason) {
            ends << QStringLiteral("mark failed");
            reasons << reason;
            cancelled << facade->lastGenerationCancelled();
        });
        QObject::connect(facade, &Quarvel::genPDataFailed, facade, [this, facade](const QString &reason) {
            ends << QStringLiteral("preview failed");
            reasons << reason;
            cancelled << facade->lastGenerationCancelled();
        });
    }
    bool waitFor(int count) { return TestWait::until([&] { return ends.size() >= count; }, 60000); }
    QStringList ends;
    QStringList reasons;
    // Per run that did not finish: whether the facade took it for cancelled.
    QList<bool> cancelled;
};

// A rectangle hatched so finely that its run takes a long while.
GraphicsShapeRectItem *addDenseHatch(FacadeTest::Canvas &c)
{
    // The tests that use it need the run to be still going when a cancel or the facade's
    // destruction arrives, which a plain outline could not ensure.
    GraphicsShapeRectItem *item = c.addRectangle(Centre);
    fillParam fill;
    fill.enableFill = true;
    fill.dist = 0.002f; // 500,000 lines across the 1000-unit side
    item->fillParams = {fill};
    item->bakeTransform();
    return item;
}

// Sets the limit of fill segments per item for the site, or removes the file when the value is
// empty. Callers must end with an empty value, or the limit would carry over into later tests.
void writeFillLimit(const QString &value)
{
    // Opening a file for writing does not create missing folders.
    QDir().mkpath(CoreSettings::configFolder());
    QFile file(CoreSettings::configFolder() + FillLimitSettings::fileName());
    if (value.isEmpty()) {
        file.remove();
        return;
    }
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[fill]\nMaxSegmentsPerItem=" + value.toUtf8() + "\n");
}

} // namespace

// Lets a MarkItemView travel in a QVariant, as the test table's item column needs. The macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(MarkItemView)

class TestFacadeGeneration : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void markDataOfTwoRectangles()
    {
        FacadeTest::Canvas c;
        auto [a, b] = flatTwoRectangles(c);
        QSignalSpy finished(c.facade.get(), &Quarvel::genMDataFinish);
        QSignalSpy previews(c.facade.get(), &Quarvel::genPDataFinish);

        // Mode 4 with cycle 3 and diameter 20.5: cycle and diameter must come back as given, while
        // the mode is turned into 0.
        c.facade->genMarkData(params(4, 3, 20.5), {a, b}, false);
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(previews.count(), 0);

        const QByteArray bytes = c.facade->getMarkData();
        // The description block comes first in the bytes, so the words start at BlockSize.
        COMPARE_WORDS(MarkWordDecoder::fromBytes(bytes.mid(MarkDataHeader::BlockSize)), twoRectangleWords());
        const QJsonObject job = description(bytes);
        QCOMPARE(job.value(QStringLiteral("cycle")).toInt(), 3);
        QCOMPARE(job.value(QStringLiteral("mode")).toInt(), 0); // 4 runs as flat work
        QCOMPARE(job.value(QStringLiteral("diam")).toDouble(), 20.5);
        // Lengths and starts are in bytes, eight to a word: 7 words make 56 and 9 make 72, so the
        // blocks start at 0, 56, 128, 184 and 256. Only the second rectangle's strokes have times
        // 2; its start-up words run once.
        QCOMPARE(QJsonDocument(job.value(QStringLiteral("data")).toArray()).toJson(QJsonDocument::Compact),
                 QByteArray(R"([{"len":56,"start":0,"times":1},{"len":72,"start":56,"times":1},)"
                            R"({"len":56,"start":128,"times":1},{"len":72,"start":184,"times":2},)"
                            R"({"len":16,"start":256,"times":1}])"));
        QVERIFY(c.facade->getMarkEVTime() > 0);
        QCOMPARE(job.value(QStringLiteral("time")).toDouble(), c.facade->getMarkEVTime());
        // The power words the run computed reach the items.
        QCOMPARE(a->baseParam().LASER_POWER, 153.0);
        QCOMPARE(b->baseParam().LASER_POWER, 153.0);

        // The project variant carries the same words without the header.
        c.facade->genMarkProject(params(0), {a, b}, true);
        // The spy's wait looks for a new signal, so the finish already counted above does not
        // satisfy it.
        QVERIFY(finished.wait(20000));
        COMPARE_WORDS(MarkWordDecoder::fromBytes(c.facade->getMarkData()), twoRectangleWords());
    }

    void groupsAndEmptyLists()
    {
        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        Deliveries d(c.facade.get());

        // An empty scene: the mark requests start nothing; the preview runs.
        // The request count tells a caller which calls will be answered.
        const quint64 before = c.facade->generationRequests();
        c.facade->genMarkData(params(0), {}, false);
        c.facade->genMarkProject(params(0), {}, true);
        QCOMPARE(c.facade->generationRequests(), before);
        c.facade->genPreviewData(params(0), {}, true);
        QCOMPARE(c.facade->generationRequests(), before + 1);
        QVERIFY(d.waitFor(1));
        QCOMPARE(d.results.first().first, QStringLiteral("preview"));

        // A group in the list marks its shapes; an empty list takes every
        // shape once, the grouped ones included.
        GraphicsShapeRectItem *a = c.addRectangle(Centre);
        GraphicsShapeRectItem *b = c.addRectangle(Centre + QPointF(1000, 0), 2.0);
        auto *group = new GraphicsItemGroup;
        c.scene->addItem(group);
        group->addMembers(QList<QGraphicsItem *>{a, b});
        // The group stands for its two members here. The next request passes no list at all and
        // must find the same shapes in the scene, without taking a grouped shape a second time
        // through its group.
        c.facade->genMarkData(params(0), {group}, false);
        c.facade->genMarkProject(params(0), {}, false);
        QCOMPARE(c.facade->generationRequests(), before + 3);
        QVERIFY(d.waitFor(3));
        // The two results differ in form: genMarkData puts the description block in front,
        // genMarkProject delivers bare words.
        COMPARE_WORDS(MarkWordDecoder::fromBytes(d.results[1].second.mid(MarkDataHeader::BlockSize)),
                             twoRectangleWords());
        // Comparing the count is enough to tell that each shape came out once: 34 words stand for
        // both rectangles, and a repeated or missing shape would change the number.
        QCOMPARE(MarkWordDecoder::fromBytes(d.results[2].second).size(), twoRectangleWords().size());
    }

    void previewProjectHeader_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("cycle");
        // The preview's cycle follows from the mode alone; the 7 passed in below must not show up
        // in any row. Modes 0 and 5 get 99999999, modes 1 and 4 get 1, though the description
        // reports mode 0 for all four.
        QTest::newRow("flat") << 0 << 99999999;
        QTest::newRow("rotary 1") << 1 << 1;
        QTest::newRow("5 runs flat") << 5 << 99999999;
        QTest::newRow("4 stays 4") << 4 << 1;
    }
    void previewProjectHeader()
    {
        QFETCH(int, mode);
        QFETCH(int, cycle);
        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        GraphicsShapeRectItem *a = c.addRectangle(Centre);
        QSignalSpy finished(c.facade.get(), &Quarvel::genPDataFinish);
        c.facade->genPreviewProject(params(mode, 7, 30.0), {a}, true);
        QVERIFY(finished.wait(20000));
        const QJsonObject job = description(c.facade->gePreviewData());
        QCOMPARE(job.value(QStringLiteral("cycle")).toInt(), cycle);
        QCOMPARE(job.value(QStringLiteral("mode")).toInt(), 0);
        QCOMPARE(job.value(QStringLiteral("diam")).toDouble(), 30.0);
        // A preview has no marking time: the field is absent from the description and the facade
        // reports 0.
        QVERIFY(!job.contains(QStringLiteral("time")));
        QVERIFY(job.value(QStringLiteral("data")).isArray());
        QCOMPARE(c.facade->getMarkEVTime(), 0.0);
    }

    // Requests made while one runs wait for it and come back in order; an
    // item edited or deleted meanwhile changes no result.
    void overlappingRequestsAndADeletion()
    {
        FacadeTest::Canvas c;
        auto [a, b] = flatTwoRectangles(c);
        Deliveries d(c.facade.get());

        // Each request alone.
        c.facade->genMarkData(params(0), {a, b}, true);
        QVERIFY(d.waitFor(1));
        c.facade->genPreviewProject(params(0), {a, b}, true);
        QVERIFY(d.waitFor(2));
        c.facade->genMarkProject(params(0), {a}, true);
        QVERIFY(d.waitFor(3));
        const auto alone = d.results;
        // Without clearing, the later wait for three results would be met at once by the old ones.
        d.results.clear();
        QPointer<GraphicsShapeRectItem> survivor = a;
        MARK_PARAM p = a->baseParam();
        // The first round left 153 on the item. Setting 50 makes it visible at the end whether the
        // queued runs wrote the power back, and the bytes must still match the references.
        p.LASER_POWER = 50;
        a->setBaseParam(p);

        // The same requests at once; the first is running when the others
        // arrive, and the items change under all three.
        c.facade->genMarkData(params(0), {a, b}, true);
        c.facade->genPreviewProject(params(0), {a, b}, true);
        c.facade->genMarkProject(params(0), {a}, true);
        // The queued requests were given this pointer, so their input has to be copied when the
        // request is made. Reading the item when its turn comes would touch freed memory here, and
        // would see the moved and emptied first rectangle below.
        delete b;
        a->setPos(Centre + QPointF(-2000, 3000));
        a->m_polygons.clear();
        QVERIFY(d.waitFor(3));
        QCOMPARE(d.results.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(d.results[i].first, alone[i].first);
            QVERIFY2(d.results[i].second == alone[i].second, qPrintable(QString::number(i)));
        }
        // Results are written back to items that still exist: the deleted one is skipped, and the
        // remaining one receives 153 again.
        QVERIFY(survivor);
        QCOMPARE(survivor->baseParam().LASER_POWER, 153.0);
    }

    // Device values that arrive during a run reach the next run, not this
    // one; queries see them at once.
    void deviceValuesWaitForTheRun()
    {
        FacadeTest::Canvas c;
        auto [a, b] = flatTwoRectangles(c);
        Deliveries d(c.facade.get());

        c.facade->genMarkData(params(0), {a, b}, true);
        // These values differ from the running job's in size, laser type and power map, so any
        // leak into the run would show in its words.
        auto device = FacadeTest::flatDevice();
        device.insert(QStringLiteral("$130"), 150);
        device.insert(QStringLiteral("$LATY"), 0x103);
        c.facade->setGlobaDevParam(device);
        QMap<int, double> map;
        // Eleven points from 0 to 100, the number the facade accepts for a map.
        for (int i = 0; i <= 100; i += 10)
            map.insert(i, i / 2.0);
        c.facade->setSource1PM(map);
        // The facade already answers with the new values, while the global work area must stay at
        // 100 because the running job still computes with it.
        QCOMPARE(c.facade->getSceneSize(), 150);
        QCOMPARE(c.facade->getLaserSources(), (QList<int>{1, 0, 2}));
        QCOMPARE(workAreaSize, 100);

        QVERIFY(d.waitFor(1));
        COMPARE_WORDS(MarkWordDecoder::fromBytes(d.results[0].second.mid(MarkDataHeader::BlockSize)),
                             twoRectangleWords());
        // Once the run has ended, the held-back values take effect together: work area size,
        // device parameters and power map.
        QCOMPARE(workAreaSize, 150);
        QCOMPARE(GenerationEnvironment::devInt(QStringLiteral("$130")), 150);
        QCOMPARE(GenerationEnvironment::powerMapForSource(1), map);
    }

    // A run that fails or stops delivers no data, only its reason.
    void unfinishedRunsDeliverNothing_data()
    {
        QTest::addColumn<MarkItemView>("item");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("reason");

        MarkItemView model;
        model.shapeId = 19;
        model.pos = Centre;
        // Four slices have three steps between them, but only two layer values follow, which is
        // the 2 against 3 in the expected reason.
        for (int k = 0; k < 4; ++k)
            model.model.slices << QList<QList<QPointF>>{{QPointF(100.0 * k, 0)}};
        model.model.layerValues = {1.0, 1.0};
        QTest::newRow("3D item with too few layer values")
            << model << QString() << QStringLiteral("3D对象有 2 个层间距值，但有 3 个层间步进");

        QList<QList<int>> rows(40, QList<int>(8, 0));
        for (int y = 20; y < 40; ++y)
            rows[y] = QList<int>(8, 200);
        MarkItemView relief = BitmapTest::imageItem(BitmapTest::greyImage(rows));
        relief.image.lamination = true;
        relief.image.laminationSize = 2;
        relief.image.laminationTimes = 1;
        QTest::newRow("relief layer beyond the site's fill limit")
            << relief << QStringLiteral("10") << QStringLiteral("超过了每个对象允许的 10 条");

        MarkItemView lost;
        lost.shapeId = 3;
        // One coordinate that is not a number is enough to refuse the item, even though its
        // polygon is fine.
        lost.pos = QPointF(qQNaN(), 25000);
        lost.polygons = {QPolygonF({QPointF(0, 0), QPointF(10, 0)})};
        QTest::newRow("item at no finite position") << lost << QString() << QStringLiteral("的坐标不是有限数值");

        // No polygons or other content are given, so the item is valid but would leave an empty
        // job; that counts as a failure, not as an empty success.
        MarkItemView bare;
        bare.shapeId = 3;
        bare.pos = Centre;
        QTest::newRow("item that leaves no stroke") << bare << QString() << QStringLiteral("没有可打标的内容");
    }
    void unfinishedRunsDeliverNothing()
    {
        QFETCH(MarkItemView, item);
        QFETCH(QString, limit);
        QFETCH(QString, reason);
        GenerationTestEnvironment::reset(FacadeTest::flatDevice());
        // Also clears a limit left by a row that stopped early, since a failed check returns
        // before the last line of this test. Rows with an empty limit thus run without the file.
        writeFillLimit(limit);
        for (GenerationJob::Kind kind : {GenerationJob::MarkData, GenerationJob::MarkProject}) {
            GenerationJob job;
            job.kind = kind;
            job.views = {item};
            DataGeneration gen;
            const GenerationResult result = GenerationTask::run(job, gen);
            QCOMPARE(result.outcome, GenerationResult::Failed);
            // Only a part of the reason is compared, because the full text may also name the
            // object concerned.
            QVERIFY2(result.reason.contains(reason), qPrintable(result.reason));
            QVERIFY(result.bytes.isEmpty());
            // With no views in the result there is nothing to write back, so a failed run leaves
            // the items as they were.
            QVERIFY(result.views.isEmpty());
        }

        // Cancelled before it starts, a run does not start.
        GenerationJob job;
        // This item would fail if it were run, so an outcome of Cancelled instead of Failed shows
        // that the cancel was noticed before any work on it.
        job.views = {item};
        DataGeneration gen;
        GenerationFeedback feedback;
        feedback.cancel();
        // The feedback has to be attached before the run starts, as this is how the cancel set on
        // it reaches the generator.
        gen.setFeedback(&feedback);
        const GenerationResult cancelled = GenerationTask::run(job, gen);
        QCOMPARE(cancelled.outcome, GenerationResult::Cancelled);
        QVERIFY(cancelled.bytes.isEmpty());
        writeFillLimit(QString());
    }

    // A fill the site's limit leaves out is known to the facade with its
    // reason: told by the fill edit that left it out, asked for before a
    // job (shapes left out of the job aside), gone with a coarser spacing,
    // and known again when a project holding it is opened.
    void fillLeftOutIsKnown()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("dense.pvkx"));
        writeFillLimit(QStringLiteral("50"));
        // A failed check returns from the test at once, so the limit is removed by a guard and not
        // by a last statement.
        const auto noLimit = qScopeGuard([] { writeFillLimit(QString()); });
        {
            FacadeTest::Canvas c;
            c.facade->setGlobaDevParam(FacadeTest::flatDevice());
            // Outlines as an imported drawing gives them, which rebuild
            // their fills on an edit.
            QPainterPath square;
            square.addRect(0, 0, 1000, 1000);
            QGraphicsItem *plain = c.facade->addScenePathItem(square, true);
            auto *dense = static_cast<GraphicsItem *>(c.facade->addScenePathItem(square, true));
            QVERIFY(plain && dense);
            QSignalSpy told(c.facade.get(), &Quarvel::fillLeftOut);
            // Starts from the item's current fill, so that only the switch and the spacing change.
            fillParam fill = c.facade->getItemPropety(dense).fill;
            fill.enableFill = true;
            // A spacing of 5 splits 1000 units into 200 strips with 199 lines between them, well
            // over the limit of 50; this is the 199 in the reason below.
            fill.dist = 5; // 200 lines across the 1000-unit side
            c.facade->setFillParam(dense, fill, true, 1);
            QCOMPARE(told.count(), 1);
            QCOMPARE(told.first().at(0).value<QGraphicsItem *>(), static_cast<QGraphicsItem *>(dense));
            const QString reason = told.first().at(1).toString();
            QCOMPARE(reason, QStringLiteral("填充需要 199 条线段，超过了每个对象允许的 50 条"));
            // The fill is dropped whole, not cut down to the first 50 lines.
            QVERIFY(dense->fillPoints.isEmpty());

            QList<s_leftOutFill> leftOut = c.facade->fillsLeftOut({plain, dense});
            QCOMPARE(leftOut.size(), 1);
            // The number is a position in the list passed in, counted from 0; the dense item is
            // the second entry.
            QCOMPARE(leftOut.first().item, 1);
            QCOMPARE(leftOut.first().reason, reason);
            c.facade->setPrint(dense, false);
            QVERIFY(c.facade->fillsLeftOut({plain, dense}).isEmpty());
            // Printing is switched on again and the tight spacing is still set when the project is
            // saved, so the file holds a fill that exceeds the limit. The coarser spacing has to
            // come after the save.
            c.facade->setPrint(dense, true);
            QVERIFY(c.facade->saveProject(file, {plain, dense}));

            fill.dist = 50; // 20 lines
            c.facade->setFillParam(dense, fill, true, 1);
            // A fill within the limit, 20 lines against 50, sends no signal, so the count stays
            // where it was.
            QCOMPARE(told.count(), 1);
            QVERIFY(c.facade->fillsLeftOut({plain, dense}).isEmpty());
            QVERIFY(!dense->fillPoints.isEmpty());
        }

        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        // The limit file is still in place, so opening the project has to find the fill too dense
        // again without any edit. The first canvas is gone by now, which means the answer comes
        // from the project and not from remembered state.
        QVERIFY2(c.facade->openProject(file), qPrintable(c.facade->projectOpenError()));
        const QList<QGraphicsItem *> items = c.facade->getGraphicsItems();
        QCOMPARE(items.size(), 2);
        const QList<s_leftOutFill> opened = c.facade->fillsLeftOut(items);
        QCOMPARE(opened.size(), 1);
        QVERIFY2(opened.first().reason.contains(QStringLiteral("超过了每个对象允许的 50 条")),
                 qPrintable(opened.first().reason));
    }

    // The failed signal carries the reason; no finish comes and no data is
    // left to send. The next request runs as usual.
    void failedRunReachesTheFailedSignal()
    {
        FacadeTest::Canvas c;
        auto [a, b] = flatTwoRectangles(c);
        Outcomes o(c.facade.get());
        c.facade->genMarkData(params(0), {a, b}, true);
        QVERIFY(o.waitFor(1));
        const QByteArray good = c.facade->getMarkData();

        // Only the second item is spoiled, and one bad item makes the whole job fail; the first
        // rectangle's strokes are not delivered alone. The reason names the object by its place in
        // the request, counted from 1.
        b->m_polygons = {QPolygonF({QPointF(qQNaN(), 0), QPointF(10, 10)})};
        c.facade->genMarkData(params(0), {a, b}, true);
        QVERIFY(o.waitFor(2));
        QCOMPARE(o.ends, (QStringList{QStringLiteral("mark done"), QStringLiteral("mark failed")}));
        QVERIFY2(o.reasons.at(0).contains(QStringLiteral("第2个对象（形状编号")), qPrintable(o.reasons.at(0)));
        QCOMPARE(c.facade->lastGenerationError(), o.reasons.at(0));
        // A failure, not a cancel.
        QCOMPARE(o.cancelled, QList<bool>{false});
        // The data of the earlier good run must be gone too, or a caller could send an outdated
        // job after a failure.
        QVERIFY(c.facade->getMarkData().isEmpty());
        QCOMPARE(c.facade->getMarkEVTime(), 0.0);

        // Both rectangles have the same outline relative to their own position, so the first one's
        // polygons restore the second exactly and the bytes can be compared with the earlier
        // result.
        b->m_polygons = a->m_polygons;
        c.facade->genMarkData(params(0), {a, b}, true);
        QVERIFY(o.waitFor(3));
        QCOMPARE(o.ends.last(), QStringLiteral("mark done"));
        QCOMPARE(c.facade->getMarkData(), good);
        QVERIFY(c.facade->lastGenerationError().isEmpty());
    }

    // A cancel ends the running request and drops the waiting ones, each
    // through the failed signal of its kind in request order; later
    // requests run as usual.
    void cancelEndsRunningAndWaitingRequests()
    {
        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        GraphicsShapeRectItem *dense = addDenseHatch(c);
        GraphicsShapeRectItem *a = c.addRectangle(Centre + QPointF(1000, 0));
        Outcomes o(c.facade.get());
        // The dense run goes first and keeps the generator busy, so the two requests after it are
        // still waiting when the cancel comes. Their kinds alternate to make the order of the
        // failed signals visible.
        c.facade->genMarkData(params(0), {dense}, true);
        c.facade->genPreviewData(params(0), {a}, false);
        c.facade->genMarkProject(params(0), {a}, true);
        c.facade->cancelGeneration();
        QVERIFY(o.waitFor(3));
        QCOMPARE(o.ends, (QStringList{QStringLiteral("mark failed"), QStringLiteral("preview failed"),
                                      QStringLiteral("mark failed")}));
        // Said in the interface's words, and told apart from a failure.
        QCOMPARE(GenerationResult::cancelled().reason, QStringLiteral("任务已取消"));
        for (const QString &reason : std::as_const(o.reasons))
            QCOMPARE(reason, GenerationResult::cancelled().reason);
        QCOMPARE(o.cancelled, (QList<bool>{true, true, true}));
        QCOMPARE(c.facade->lastGenerationError(), GenerationResult::cancelled().reason);
        QVERIFY(c.facade->getMarkData().isEmpty());
        QVERIFY(c.facade->gePreviewData().isEmpty());

        c.facade->genMarkData(params(0), {a}, true);
        QVERIFY(o.waitFor(4));
        // Still four: none of the cancelled runs may send a late finish after its failed signal.
        QCOMPARE(o.ends.size(), 4);
        QCOMPARE(o.ends.last(), QStringLiteral("mark done"));
        QVERIFY(!c.facade->getMarkData().isEmpty());
        // A successful run clears both the reason and the cancelled flag left by the one before.
        QVERIFY(c.facade->lastGenerationError().isEmpty());
        QVERIFY(!c.facade->lastGenerationCancelled());
        c.facade->cancelGeneration(); // nothing running: nothing happens
        QCOMPARE(o.ends.size(), 4);
    }

    // Deleting the facade cancels the long run instead of waiting it out.
    void destroyedDuringALongRun()
    {
        // Held by pointer so that the test decides when the canvas and its facade are destroyed.
        auto c = std::make_unique<FacadeTest::Canvas>();
        c->facade->setGlobaDevParam(FacadeTest::flatDevice());
        GraphicsShapeRectItem *dense = addDenseHatch(*c);
        c->facade->genMarkData(params(0), {dense}, true);
        // The second request waits behind the first, so destruction has to deal with a running job
        // and a queued one. There is nothing to compare afterwards; the test passes if the reset
        // returns in time and without a crash.
        c->facade->genMarkData(params(0), {dense}, true);
        c.reset();
    }

    // A facade destroyed with requests waiting ends its run first.
    void destroyedWhileRunning()
    {
        auto c = std::make_unique<FacadeTest::Canvas>();
        c->facade->setGlobaDevParam(FacadeTest::flatDevice());
        GraphicsShapeRectItem *a = c->addRectangle(Centre);
        c->facade->genMarkData(params(0), {a}, true);
        // Unlike the dense case, these runs are short and of different kinds, so the end of the
        // first may fall at any point around the reset.
        c->facade->genPreviewData(params(0), {a}, false);
        c.reset();
    }
};

VELTRANE_TEST(TestFacadeGeneration)
#include "tst_FacadeGeneration.moc"
