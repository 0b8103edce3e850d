/*
 * Tests GalvoCorrectionModel's second correction, from its parts up to the whole. The first slots
 * try the residual grid alone: finding a cell, reading a residual at a point, inverting a bilinear
 * cell and building the grid, with small inputs whose answers can be worked out by hand. The later
 * slots take a model that already holds a first correction, feed it measured marks, and compare
 * the commands of both fitted models at the same targets. The second correction needs the first,
 * and a refused call must leave the stored results as they were.
 */
#include "correction/GalvoCorrectionModel.h"

#include "TestWait.h"

#include "GalvoFixtures.h"
#include "LogCapture.h"
#include "TestRegistry.h"

namespace {
using Coefficients = std::vector<double>;
using Result = GalvoCorrectionModel::SecondCorrectionResult;

// Nodes 10 apart from (0, 0) to (20, 20); residual of node i is (i, -2i).
ResidualErrorModel smallGridModel()
{
    // Nodes go in row by row with x running fastest, and the expected values in the tables below
    // count on this order. Node 5, for example, has column 5 % 3 = 2 and row 5 / 3 = 1, so it sits
    // at (20, 10) with residual (5, -10).
    Points nodes;
    Points residuals;
    for (int i = 0; i < 9; ++i) {
        nodes.emplace_back(10.0f * (i % 3), 10.0f * (i / 3));
        residuals.emplace_back(float(i), -2.0f * i);
    }
    return GalvoCorrectionModel::fitResidualModel(nodes, residuals);
}

// Mixes an offset, a scale error, a slight coupling of the axes and small quadratic terms. The
// input (1000, 0) gives x = 150 + 1010 + 1 = 1161 and y = -90 - 10 = -100.
cv::Point2d firstDistortion(double x, double y)
{
    return {150 + 1.01 * x + 0.01 * y + 1e-6 * x * x, -90 + 0.99 * y - 0.01 * x + 1e-6 * x * y};
}

// A window state after a first correction over a 3x3 grid of 100 mm.
GalvoCorrectionModel firstCorrected(const Points &theoretical)
{
    GalvoCorrectionModel model;
    // Scales field millimetres to the units of the mirror commands. It belongs to a field size of
    // 100 and must change together with the first argument of the call below.
    const double k = GalvoCorrectionModel::MIRROR_RANGE / 100;
    // The outputs are the model's own members, because computeSecondCorrection is not handed the
    // first coefficients and has to find them in the model.
    model.computeFirstCorrection(100, theoretical, distorted(theoretical, firstDistortion, k), model.b_x1,
                                 model.b_y1);
    return model;
}
} // namespace

// Qt Test keeps table cells as QVariant, so the type must be declared before addColumn and QFETCH
// use it, and at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(cv::Point2f)

class TestResidualCorrection : public QObject
{
    Q_OBJECT
private slots:
    // A point on a shared border belongs to two or four cells, and the first in row order must
    // win. (10, 5) touches cells (0, 0) and (0, 1) and gives (0, 0); (15, 10) touches (0, 1) and
    // (1, 1) and gives (0, 1).
    void cellSearchInRowOrder_data()
    {
        QTest::addColumn<cv::Point2f>("point");
        QTest::addColumn<int>("row"); // -1: outside every cell
        QTest::addColumn<int>("col");

        QTest::newRow("inside the last cell") << cv::Point2f(15, 15) << 1 << 1;
        QTest::newRow("edge shared along a row") << cv::Point2f(10, 5) << 0 << 0;
        QTest::newRow("edge shared down a column") << cv::Point2f(15, 10) << 0 << 1;
        QTest::newRow("centre node, four cells") << cv::Point2f(10, 10) << 0 << 0;
        // Only cell (1, 1) reaches this corner, so the far borders of a cell must count as inside.
        QTest::newRow("outer corner") << cv::Point2f(20, 20) << 1 << 1;
        QTest::newRow("beyond the outer column") << cv::Point2f(25, 5) << -1 << -1;
    }

    void cellSearchInRowOrder()
    {
        QFETCH(cv::Point2f, point);
        QFETCH(int, row);
        QFETCH(int, col);

        // Starting at -1 lets the outside row pass whether the search writes -1 or leaves the
        // outputs alone.
        int foundRow = -1;
        int foundCol = -1;
        QCOMPARE(GalvoCorrectionModel::findResidualCell(point, smallGridModel(), &foundRow, &foundCol), row >= 0);
        QCOMPARE(foundRow, row);
        QCOMPARE(foundCol, col);
    }

    void interpolation_data()
    {
        QTest::addColumn<cv::Point2f>("point");
        QTest::addColumn<cv::Point2f>("expected");
        QTest::addColumn<bool>("outside");

        QTest::newRow("node gets its own residual") << cv::Point2f(20, 10) << cv::Point2f(5, -10) << false;
        QTest::newRow("centre node") << cv::Point2f(10, 10) << cv::Point2f(4, -8) << false;
        // Bilinear in a cell of nodes 0, 1, 3, 4: the mean at its centre.
        QTest::newRow("cell centre") << cv::Point2f(5, 5) << cv::Point2f(2, -4) << false;
        // Between node 1 at (10, 0) and node 2 at (20, 0): 0.75 * 1 + 0.25 * 2 = 1.25 in x, and
        // -2.5 in y.
        QTest::newRow("a quarter along a row") << cv::Point2f(12.5, 0) << cv::Point2f(1.25, -2.5) << false;
        // Nothing is extrapolated outside the grid: (19, 30) takes the residual of node 8 at (20,
        // 20), and (-3, 11) that of node 3 at (0, 10).
        QTest::newRow("beyond the outer row") << cv::Point2f(19, 30) << cv::Point2f(8, -16) << true;
        QTest::newRow("left of the grid") << cv::Point2f(-3, 11) << cv::Point2f(3, -6) << true;
    }

    void interpolation()
    {
        QFETCH(cv::Point2f, point);
        QFETCH(cv::Point2f, expected);
        QFETCH(bool, outside);

        const ResidualErrorModel model = smallGridModel();
        LogCapture log;
        const cv::Point2f residual = GalvoCorrectionModel::interpolateResidual(point, model);
        QVERIFY2(cv::norm(residual - expected) < 1e-4,
                 qPrintable(QStringLiteral("%1 %2").arg(residual.x).arg(residual.y)));
        // Checked both ways: the fallback message must appear for outside points and stay away for
        // inside ones, nodes and borders included.
        QCOMPARE(log.contains(QStringLiteral("在网格外，使用最近邻")), outside);
    }

    // A skewed cell: the parameters found put P back where it was.
    void inverseBilinearOfASkewedCell_data()
    {
        QTest::addColumn<float>("u");
        QTest::addColumn<float>("v");

        QTest::newRow("middle") << 0.5f << 0.5f;
        QTest::newRow("near A") << 0.1f << 0.05f;
        QTest::newRow("near C") << 0.9f << 0.8f;
        QTest::newRow("on edge A-B") << 0.0f << 0.7f;
    }

    void inverseBilinearOfASkewedCell()
    {
        QFETCH(float, u);
        QFETCH(float, v);

        // No two opposite sides are parallel, so the u * v term does not cancel and a solver for
        // parallelograms would fail here.
        const cv::Point2f A(0, 0), B(12, 1), C(14, 11), D(-1, 9);
        // u runs from A towards D and v from A towards B. With u = v = 0.5, P is the mean of the
        // corners, (6.25, 5.25).
        const cv::Point2f P = A * ((1 - u) * (1 - v)) + B * ((1 - u) * v) + C * (u * v) + D * (u * (1 - v));
        const BilinearParameters found = GalvoCorrectionModel::inverseBilinear(P, A, B, C, D);
        QVERIFY2(std::abs(found.u - u) < 1e-4 && std::abs(found.v - v) < 1e-4,
                 qPrintable(QStringLiteral("%1 %2").arg(found.u).arg(found.v)));
    }

    void residualModelShape_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("residuals");
        QTest::addColumn<int>("n");

        QTest::newRow("9 points") << 9 << 9 << 3;
        // Ten points still give a side of 3, the largest square grid that fits, with one point
        // left over.
        QTest::newRow("10 points") << 10 << 10 << 3;
        QTest::newRow("mismatched") << 9 << 8 << 0;
        QTest::newRow("empty") << 0 << 0 << 0;
    }

    void residualModelShape()
    {
        QFETCH(int, points);
        QFETCH(int, residuals);
        QFETCH(int, n);

        LogCapture log;
        const ResidualErrorModel model =
            GalvoCorrectionModel::fitResidualModel(Points(points, cv::Point2f(1, 1)), Points(residuals));
        QCOMPARE(model.n, n);
        // nodes holds one entry per grid row, so its size is n and not n * n.
        QCOMPARE(model.nodes.size(), std::size_t(n));
        QCOMPARE(log.contains(QStringLiteral("错误：理论点和误差数量不匹配或为空")), n == 0);
        if (n == 0) {
            QCOMPARE(GalvoCorrectionModel::interpolateResidual(cv::Point2f(1, 1), model), cv::Point2f(0, 0));
            QVERIFY(log.contains(QStringLiteral("警告：误差模型未初始化")));
        }
    }

    // No residual left: the first-model commands are fitted again.
    void zeroResidualReproducesTheFirstModel()
    {
        const Points theoretical = fieldGrid(3, 100.0);
        GalvoCorrectionModel model = firstCorrected(theoretical);
        QCOMPARE(model.b_x1.size(), std::size_t(9));
        // Kept to show that the second correction reads the first model without changing it.
        const Coefficients bx1 = model.b_x1;

        LogCapture log;
        QCOMPARE(model.computeSecondCorrection(100, theoretical, theoretical, model.b_x2, model.b_y2), Result::Done);
        QCOMPARE(model.b_x1, bx1);
        QCOMPARE(model.b_x2.size(), std::size_t(9));
        QCOMPARE(model.second_actualPoints, theoretical);
        const double k = GalvoCorrectionModel::MIRROR_RANGE / 100;
        // The finer grid also probes between the nine fitted points, where two models could differ
        // although they agree at the nodes.
        for (const cv::Point2f &point : fieldGrid(7, 100.0)) {
            const cv::Point2f target(point.x * k, point.y * k);
            const cv::Point2f first = GalvoCorrectionModel::evaluateModel(target, model.b_x1, model.b_y1, 2);
            const cv::Point2f second = GalvoCorrectionModel::evaluateModel(target, model.b_x2, model.b_y2, 2);
            QVERIFY2(cv::norm(first - second) < 0.05, qPrintable(QString::number(cv::norm(first - second))));
        }
        QVERIFY(log.contains(QStringLiteral("网格大小: 3x3")));
        QVERIFY(log.contains(QStringLiteral("=== 二次校正完成 ===")));
    }

    // Marks that land a known amount off: the new commands move against it.
    void residualIsSubtractedFromTheCommands_data()
    {
        QTest::addColumn<int>("extraPoints");
        QTest::newRow("3x3 grid") << 0;
        QTest::newRow("10 points, the tenth off the grid") << 1;
    }

    void residualIsSubtractedFromTheCommands()
    {
        QFETCH(int, extraPoints);

        Points theoretical = fieldGrid(3, 100.0);
        GalvoCorrectionModel model = firstCorrected(theoretical);
        // Added after the first correction, so the first model still rests on nine points. The
        // second gets ten, keeps to a 3x3 grid, and must still give the right command at the
        // tenth.
        if (extraPoints)
            theoretical.emplace_back(10.0f, 20.0f);
        // Residual of 0.2 mm in x and -0.1 mm in y, measured at every point.
        const Points measured = distorted(theoretical, [](double x, double y) {
            return cv::Point2d(x + 0.2, y - 0.1);
        });

        LogCapture log;
        QCOMPARE(model.computeSecondCorrection(100, theoretical, measured, model.b_x2, model.b_y2), Result::Done);
        QVERIFY(log.contains(QStringLiteral("网格大小: 3x3")));
        const double k = GalvoCorrectionModel::MIRROR_RANGE / 100;
        for (const cv::Point2f &point : theoretical) {
            const cv::Point2f target(point.x * k, point.y * k);
            const cv::Point2f first = GalvoCorrectionModel::evaluateModel(target, model.b_x1, model.b_y1, 2);
            const cv::Point2f second = GalvoCorrectionModel::evaluateModel(target, model.b_x2, model.b_y2, 2);
            // A mark 0.2 mm too far in x needs a command lower by 0.2 * k, and one 0.1 mm short in
            // y needs 0.1 * k more.
            QVERIFY2(std::abs(second.x - (first.x - 0.2 * k)) < 0.05 && std::abs(second.y - (first.y + 0.1 * k)) < 0.05,
                     qPrintable(QStringLiteral("%1 %2").arg(second.x - first.x).arg(second.y - first.y)));
        }
    }

    void refusedSecondCorrectionChangesNothing_data()
    {
        QTest::addColumn<int>("S");
        QTest::addColumn<bool>("firstDone");
        QTest::addColumn<int>("measuredCount");
        QTest::addColumn<int>("result");

        // Each row breaks one precondition and keeps the others good, so the result code can only
        // point to that one.
        QTest::newRow("field size 0") << 0 << true << 9 << int(Result::BadFieldSize);
        QTest::newRow("negative field size") << -100 << true << 9 << int(Result::BadFieldSize);
        QTest::newRow("no first correction") << 100 << false << 9 << int(Result::NoFirstCorrection);
        QTest::newRow("lists of different length") << 100 << true << 8 << int(Result::MismatchedPoints);
    }

    void refusedSecondCorrectionChangesNothing()
    {
        QFETCH(int, S);
        QFETCH(bool, firstDone);
        QFETCH(int, measuredCount);
        QFETCH(int, result);

        const Points theoretical = fieldGrid(3, 100.0);
        GalvoCorrectionModel model = firstDone ? firstCorrected(theoretical) : GalvoCorrectionModel();
        // Marker values unlike a real fit, which has nine coefficients: an early write or clear
        // would show in the comparisons at the end.
        model.b_x2 = {1.0};
        model.b_y2 = {2.0};
        model.second_actualPoints = {cv::Point2f(3, 4)};
        // measuredCount must not exceed the nine theoretical points, because the range is cut from
        // that list.
        const Points measured(theoretical.begin(), theoretical.begin() + measuredCount);
        QCOMPARE(int(model.computeSecondCorrection(S, theoretical, measured, model.b_x2, model.b_y2)), result);
        QCOMPARE(model.b_x2, Coefficients{1.0});
        QCOMPARE(model.b_y2, Coefficients{2.0});
        QCOMPARE(model.second_actualPoints, Points{cv::Point2f(3, 4)});
    }
};

VELTRANE_TEST(TestResidualCorrection)
#include "tst_ResidualCorrection.moc"
