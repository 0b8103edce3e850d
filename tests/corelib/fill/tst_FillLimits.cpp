#include "FillTestSupport.h"

#include "GenerationFeedback.h"
#include "WorkPool.h"
#include "geometry/ContourOffset.h"
#include "geometry/FillPolygonDry.h"

#include <QFuture>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QThread>
#include <QThreadPool>
#include "TestWait.h"
#include <QtConcurrent/QtConcurrentRun>

#include "TestRegistry.h"

namespace {

// The engine's limit for one test, put back afterwards.
struct SegmentLimit
{
    explicit SegmentLimit(qint64 limit) { FillPolygonDry::setSegmentLimit(limit); }
    ~SegmentLimit() { FillPolygonDry::setSegmentLimit(FillPolygonDry::DefaultSegmentLimit); }
};

enum class FillKind { Scan, Indented, Cells, Rows, Code, Rings };

// Runs one kind of fill of the polygons at the distance; the points (or the
// rings' points) come back.
QList<QPointF> runFill(FillKind kind, const QList<QPolygonF> &polygons, float distance,
                       GenerationFeedback &feedback)
{
    QList<QPointF> points;
    QList<QPolygonF> outlines;
    FillPolygonDry engine;
    engine.setFeedback(&feedback);
    switch (kind) {
    case FillKind::Scan:
        FillPolygonDry::scanFill(polygons, distance, 0.0, 0, 0.0, false, points, outlines, &feedback);
        break;
    case FillKind::Indented:
        FillPolygonDry::scanFill(polygons, distance, 0.0, 0, 1.0, false, points, outlines, &feedback);
        break;
    case FillKind::Cells:
        FillPolygonDry::scanFill(polygons, distance, 0.0, 0, 0.0, false, points, outlines, &feedback,
                                 FillPolygonDry::LinePlacement::CentredInCells);
        break;
    case FillKind::Rows:
        engine.scanLineRows(polygons, points, distance, 0, 0, 0);
        break;
    case FillKind::Code:
        engine.hatchPolygons(polygons, points, distance, 0, 0, false);
        break;
    case FillKind::Rings:
        if (FillPolygonDry::ringFill(polygons, distance, 100000, outlines, &feedback)) {
            for (const QPolygonF &ring : std::as_const(outlines))
                points += polygonPoints(ring);
        }
        break;
    }
    return points;
}

} // namespace

Q_DECLARE_METATYPE(FillKind)

// Fills that would run for hours, exhaust memory or throw in the clipping
// library fail with a reason instead; a cancelled fill stops and delivers
// nothing.
class TestFillLimits : public QObject
{
    Q_OBJECT
private slots:
    void fillsBeyondTheLimitFail_data()
    {
        QTest::addColumn<FillKind>("kind");
        QTest::addColumn<float>("distance");
        QTest::addColumn<bool>("refused");
        // A 100 x 100 square against a limit of 1000 lines or ring segments.
        QTest::newRow("scan, fine") << FillKind::Scan << 1.0f << false;
        QTest::newRow("scan, too fine") << FillKind::Scan << 0.01f << true;
        QTest::newRow("indented scan, too fine") << FillKind::Indented << 0.01f << true;
        QTest::newRow("lines over cells, fine") << FillKind::Cells << 1.0f << false;
        QTest::newRow("lines over cells, too fine") << FillKind::Cells << 0.01f << true;
        QTest::newRow("image rows, fine") << FillKind::Rows << 1.0f << false;
        QTest::newRow("image rows, too fine") << FillKind::Rows << 0.01f << true;
        QTest::newRow("code hatch, fine") << FillKind::Code << 1.0f << false;
        QTest::newRow("code hatch, too fine") << FillKind::Code << 0.01f << true;
        // Five outline points per ring.
        QTest::newRow("rings, 51 of 5 segments") << FillKind::Rings << 1.0f << false;
        QTest::newRow("rings, 501 of 5 segments") << FillKind::Rings << 0.1f << true;
    }
    void fillsBeyondTheLimitFail()
    {
        QFETCH(FillKind, kind);
        QFETCH(float, distance);
        QFETCH(bool, refused);
        const SegmentLimit limit(1000);
        GenerationFeedback feedback;
        const QList<QPointF> points = runFill(kind, {closedSquare(0, 0, 100, 100)}, distance, feedback);
        QCOMPARE(feedback.failed(), refused);
        QCOMPARE(points.isEmpty(), refused);
        if (refused)
            QVERIFY2(feedback.errorString().contains(QStringLiteral("超过了每个对象允许的 1000 条")),
                     qPrintable(feedback.errorString()));
    }

    // The count is known before the first line: 10^10 lines at the default
    // limit are refused at once, not after minutes of scanning.
    void absurdHatchIsRefusedUpFront()
    {
        GenerationFeedback feedback;
        const QList<QPointF> points =
            runFill(FillKind::Scan, {closedSquare(0, 0, 100000, 100000)}, 1e-5f, feedback);
        QVERIFY(points.isEmpty());
        // The count is told whole, as an operator reads it.
        QVERIFY2(feedback.errorString().contains(QRegularExpression(QStringLiteral("填充需要 100000\\d{5} 条线段"))),
                 qPrintable(feedback.errorString()));
    }

    void coordinatesBeyondTheClippingRangeFail_data()
    {
        QTest::addColumn<FillKind>("kind");
        QTest::addColumn<double>("side");
        // The indent works on thousandths of a unit, rings on whole units.
        QTest::newRow("indent") << FillKind::Indented << 1e16;
        QTest::newRow("rings") << FillKind::Rings << 1e19;
        QTest::newRow("rings, not a number") << FillKind::Rings << qQNaN();
    }
    void coordinatesBeyondTheClippingRangeFail()
    {
        QFETCH(FillKind, kind);
        QFETCH(double, side);
        GenerationFeedback feedback;
        const QList<QPointF> points = runFill(kind, {closedSquare(0, 0, side, side)}, 1e15f, feedback);
        QVERIFY(points.isEmpty());
        QVERIFY2(feedback.errorString().contains(QStringLiteral("裁剪库")), qPrintable(feedback.errorString()));
    }

    // Inside the range the outline is taken, but an outer contour far
    // enough out makes the clipping library throw: the throw becomes a
    // failed offset with its reason.
    void clippingLibraryThrowBecomesAFailure()
    {
        QPainterPath outline;
        outline.addRect(0, 0, 7e14, 7e14);
        QString error;
        const QPainterPath contour = ContourOffset::polygonOffset(outline, 4e14, 0, ContourOffset::SquareJoin, 1, &error);
        QVERIFY(contour.isEmpty());
        QVERIFY2(error.contains(QStringLiteral("裁剪库无法处理")), qPrintable(error));

        // Beyond the range the outline is refused before the library sees it.
        QPainterPath far;
        far.addRect(0, 0, 1e16, 1e16);
        error.clear();
        QVERIFY(ContourOffset::polygonOffset(far, 1, 0, ContourOffset::RoundJoin, 0, &error).isEmpty());
        QVERIFY2(error.contains(QStringLiteral("超出了裁剪库能处理的范围")), qPrintable(error));

        // An ordinary outline still offsets and says nothing.
        QPainterPath square;
        square.addRect(0, 0, 100, 100);
        error.clear();
        QVERIFY(!ContourOffset::polygonOffset(square, 10, 0, ContourOffset::SquareJoin, 1, &error).isEmpty());
        QVERIFY(error.isEmpty());
    }

    // 10^8 scan lines, allowed here, would take long and gigabytes; a
    // cancel from another thread ends the fill early with nothing made.
    void cancelStopsALongHatch()
    {
        const SegmentLimit limit(1000000000);
        GenerationFeedback feedback;
        QList<QPointF> points{QPointF(1, 1)};
        QFuture<void> fill = QtConcurrent::run([&] {
            QList<QPolygonF> outlines;
            FillPolygonDry::scanFill({closedSquare(0, 0, 100, 100000)}, 0.001f, 0.0, 0, 0.0, false, points,
                                     outlines, &feedback);
        });
        QTRY_VERIFY_WITH_TIMEOUT(feedback.progress() > 0 || fill.isFinished(), 20000);
        feedback.cancel();
        QTRY_VERIFY_WITH_TIMEOUT(fill.isFinished(), 20000);
        QVERIFY(points.isEmpty());
        QVERIFY(feedback.isCanceled());
        QVERIFY(!feedback.failed());
    }

    // A long hatch is split over the work pool and leaves Qt's global pool
    // idle: the raster engine paints large areas on that one and waits for
    // them on the user-interface thread, which then froze, the progress
    // box over the fill with it, until the hatch was done.
    void longHatchLeavesQtsPoolToPainting()
    {
        if (QThread::idealThreadCount() < 2)
            QSKIP("A hatch is split only over two processors or more");
        const SegmentLimit limit(1000000000);
        // A hatch that ends before the test is looked at again is no proof
        // either way: a longer one follows.
        for (const double length : {10000.0, 40000.0, 100000.0}) {
            GenerationFeedback feedback;
            QList<QPointF> points;
            QFuture<void> fill = QtConcurrent::run(workPool(), [&] {
                QList<QPolygonF> outlines;
                FillPolygonDry::scanFill({closedSquare(0, 0, 100, length)}, 0.001f, 0.0, 0, 0.0, false, points,
                                         outlines, &feedback);
            });
            const auto stop = qScopeGuard([&] {
                feedback.cancel();
                fill.waitForFinished();
            });
            // The hatch's own thread and at least one part beside it, or a
            // part on Qt's pool.
            const auto globalActive = [] { return QThreadPool::globalInstance()->activeThreadCount(); };
            const bool seen = TestWait::until(
                [&] { return workPool()->activeThreadCount() >= 2 || globalActive() > 0 || fill.isFinished(); },
                60000);
            QCOMPARE(globalActive(), 0);
            if (seen && !fill.isFinished())
                return;
        }
        QFAIL("no hatch was seen split over the work pool");
    }
};

VELTRANE_TEST(TestFillLimits)
#include "tst_FillLimits.moc"
