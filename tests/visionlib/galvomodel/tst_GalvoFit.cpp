/*
 * Checks the polynomial fits, their evaluation and the Newton inversion against distortions given
 * as plain formulas. Points are sent through a known field, the model is fitted to the result, and
 * the values are compared with the field itself or with polynomial(), whose terms are written out
 * apart from the model. The path through a first correction is followed to its end: target,
 * command from the fitted lists, mark made by the field, distance to the target. Refused input is
 * tested with marker values in the output lists, which must still be there afterwards. The tests
 * share no state.
 */
#include "correction/GalvoCorrectionModel.h"

#include "TestWait.h"

#include "GalvoFixtures.h"
#include "LogCapture.h"
#include "TestRegistry.h"


namespace {
using Coefficients = std::vector<double>;

// Uses only terms of the nine-term basis, so an order 2 fit can reproduce it fully and what
// remains is rounding. At (10, 0) it gives (0.8 + 10.2 + 0.2, -0.5 - 0.15) = (11.2, -0.65).
cv::Point2d quadraticDistortion(double x, double y)
{
    return {0.8 + 1.02 * x + 0.01 * y + 0.002 * x * x, -0.5 + 0.98 * y - 0.015 * x + 0.001 * x * y};
}
} // namespace

class TestGalvoFit : public QObject
{
    Q_OBJECT
private slots:
    // In galvo units the design columns span 1 to 10¹⁸; the offset and gain
    // must survive the solve.
    void forwardFitKeepsOffsetAndGainInGalvoUnits()
    {
        // Galvo units per millimetre for a field of 110 mm; multiplying a grid in millimetres by k
        // gives commands.
        const double k = GalvoCorrectionModel::MIRROR_RANGE / 110.0;
        // Offsets in the hundreds, gains near 1 and square terms around 1e-8 sit side by side, yet
        // all belong to the fitted basis, so the true coefficients are known.
        const auto field = [](double x, double y) {
            return cv::Point2d(600 + 1.01 * x + 0.02 * y + 3e-8 * x * x, -400 + 0.015 * x + 1.01 * y + 2e-8 * x * y);
        };
        Points galvo;
        // 25 points for nine terms: more equations than unknowns, unlike the 3 × 3 grids further
        // down.
        for (const cv::Point2f &point : fieldGrid(5, 110.0))
            galvo.emplace_back(point.x * k, point.y * k);
        const Points marks = distorted(galvo, field);

        const PolynomialModel forward = GalvoCorrectionModel::fitForwardModel(galvo, marks, 2);
        QCOMPARE(forward.coeffs_x.size(), std::size_t(9));
        QVERIFY2(std::abs(forward.coeffs_x[0] - 600) < 0.01, qPrintable(QString::number(forward.coeffs_x[0])));
        QVERIFY2(std::abs(forward.coeffs_y[0] + 400) < 0.01, qPrintable(QString::number(forward.coeffs_y[0])));
        // Good offsets alone could hide errors in the higher terms that cancel at the centre, so
        // the fitted polynomial is compared with the field at every grid point.
        for (const cv::Point2f &point : galvo) {
            const cv::Point2d expected = field(point.x, point.y);
            QVERIFY(std::abs(polynomial(forward.coeffs_x, 9, point.x, point.y) - expected.x) < 0.01);
            QVERIFY(std::abs(polynomial(forward.coeffs_y, 9, point.x, point.y) - expected.y) < 0.01);
        }

        // The commands of the first correction put the marks on the targets.
        GalvoCorrectionModel model;
        const Points theoretical = fieldGrid(5, 110.0);
        // The field is defined in galvo units while the marks are measured in millimetres:
        // distorted() multiplies by k, applies the field and divides again. An offset of 600 units
        // thus shows as 600 / k mm.
        const Points measured = distorted(theoretical, field, k);
        Coefficients bx;
        Coefficients by;
        QVERIFY(model.computeFirstCorrection(110, theoretical, measured, bx, by));
        for (const cv::Point2f &target : galvo) {
            const cv::Point2f command = GalvoCorrectionModel::evaluateModel(target, bx, by, 2);
            const cv::Point2d mark = field(command.x, command.y);
            // Wider than the 0.01 above, because the inverse of a quadratic field is not itself a
            // quadratic polynomial; the nine terms can only come close.
            QVERIFY2(std::hypot(mark.x - target.x, mark.y - target.y) < 0.5,
                     qPrintable(QStringLiteral("%1 %2").arg(mark.x - target.x).arg(mark.y - target.y)));
        }
    }

    void fitsReproduceTheirPoints_data()
    {
        QTest::addColumn<int>("gridSide");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("warning");

        // Three distinct x and three distinct y values are just enough to determine powers up to 2
        // in each direction.
        QTest::newRow("3x3 grid, as many points as terms") << 3 << 2 << QString();
        // Four points leave the nine coefficients open. A solution through all four still exists,
        // and both fits must choose the same one.
        QTest::newRow("2x2 grid, fewer points than terms") << 2 << 2 << QStringLiteral("点数(4)少于参数数量(9)");
        // The unsupported order is replaced, not refused, so nine coefficients come back as for
        // order 2.
        QTest::newRow("order 5 falls back to order 2") << 3 << 5 << QStringLiteral("不支持的多项式阶数，默认使用二次");
    }

    // Both fits solve the same problem: they agree, and with no more points
    // than terms they pass through every target.
    void fitsReproduceTheirPoints()
    {
        QFETCH(int, gridSide);
        QFETCH(int, order);
        QFETCH(QString, warning);

        const Points source = fieldGrid(gridSide, 20.0);
        const Points target = distorted(source, quadraticDistortion);
        LogCapture log;
        const PolynomialModel forward = GalvoCorrectionModel::fitForwardModel(source, target, order);
        // A stale entry of the wrong length; the fit has to replace the list and not append to it.
        Coefficients bx{42.0};
        Coefficients by{42.0};
        GalvoCorrectionModel::fitInverseModel(source, target, bx, by, order);

        // Two messages, one from each of the two fits.
        if (!warning.isEmpty())
            QCOMPARE(log.count(warning), 2);
        QCOMPARE(forward.order, 2);
        QCOMPARE(forward.coeffs_x.size(), std::size_t(9));
        QCOMPARE(bx.size(), std::size_t(9));
        QCOMPARE(by.size(), std::size_t(9));
        // Both calls got the same source and target, so despite their names they must return the
        // same coefficients. Here the inverse fit differs only in writing to two lists instead of
        // a PolynomialModel.
        for (int i = 0; i < 9; ++i) {
            QVERIFY(std::abs(bx[i] - forward.coeffs_x[i]) < 1e-9);
            QVERIFY(std::abs(by[i] - forward.coeffs_y[i]) < 1e-9);
        }
        for (std::size_t i = 0; i < source.size(); ++i) {
            const cv::Point2f value = GalvoCorrectionModel::evaluateModel(source[i], bx, by, 2);
            // evaluateModel returns single precision, hence 1e-4 here against 1e-9 for the
            // coefficients.
            QVERIFY2(cv::norm(value - target[i]) < 1e-4, qPrintable(QString::number(i)));
        }
    }

    void emptyOrMismatchedListsChangeNothing_data()
    {
        QTest::addColumn<int>("sourceCount");
        QTest::addColumn<int>("targetCount");
        QTest::addColumn<QString>("error");

        QTest::newRow("empty") << 0 << 0 << QStringLiteral("错误：输入点集为空");
        QTest::newRow("fewer targets than sources") << 9 << 8 << QStringLiteral("点集数量不一致");
    }

    void emptyOrMismatchedListsChangeNothing()
    {
        QFETCH(int, sourceCount);
        QFETCH(int, targetCount);
        QFETCH(QString, error);

        const Points grid = fieldGrid(3, 10.0);
        // Prefixes of one grid, so the lists differ in length only; 0 and 0 gives two empty ones.
        const Points source(grid.begin(), grid.begin() + sourceCount);
        const Points target(grid.begin(), grid.begin() + targetCount);
        LogCapture log;
        const PolynomialModel forward = GalvoCorrectionModel::fitForwardModel(source, target, 2);
        // The forward fit has no list of the caller to preserve and returns a model with nine
        // zeros.
        QCOMPARE(forward.coeffs_x, Coefficients(9, 0.0));
        // Lengths 2 and 1 match no valid coefficient list, so any write by the refused fit would
        // show.
        Coefficients bx{1.0, 2.0};
        Coefficients by{3.0};
        GalvoCorrectionModel::fitInverseModel(source, target, bx, by, 2);
        QCOMPARE(bx, (Coefficients{1.0, 2.0}));
        QCOMPARE(by, Coefficients{3.0});
        QCOMPARE(log.count(error), 2);
    }

    void evaluateModelPicksTheTerms_data()
    {
        QTest::addColumn<int>("xCount");
        QTest::addColumn<int>("yCount");
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("termsUsed"); // 0: the (0, 0) fallback
        QTest::addColumn<QString>("message");

        // Order 0 lets the counts decide: nine entries each mean order 2, sixteen each order 3.
        QTest::newRow("order 0, 9 + 9") << 9 << 9 << 0 << 9 << QString();
        QTest::newRow("order 0, 16 + 16") << 16 << 16 << 0 << 16 << QString();
        // Mixed lengths still give a value: both lists are read up to their ninth entry, with one
        // warning.
        QTest::newRow("order 0, 9 + 16") << 9 << 16 << 0 << 9 << QStringLiteral("警告：系数数量异常，使用二次多项式");
        // A given order wins over the counts, and the seven surplus entries are ignored.
        QTest::newRow("order 2 with 16 entries") << 16 << 16 << 2 << 9 << QString();
        // One list too short is enough to refuse both coordinates, although y has its nine
        // entries.
        QTest::newRow("order 2, 8 entries") << 8 << 9 << 2 << 0 << QStringLiteral("错误：二次多项式系数不足");
        QTest::newRow("order 3, 9 entries") << 16 << 9 << 3 << 0 << QStringLiteral("错误：三次多项式系数不足");
        QTest::newRow("order 4") << 16 << 16 << 4 << 0 << QStringLiteral("错误：不支持的多项式阶数");
    }

    void evaluateModelPicksTheTerms()
    {
        QFETCH(int, xCount);
        QFETCH(int, yCount);
        QFETCH(int, order);
        QFETCH(int, termsUsed);
        QFETCH(QString, message);

        Coefficients cx;
        Coefficients cy;
        // No x coefficient is zero, so each term used or left out changes the result. With nine
        // terms at (1.5, -2) the value is (111.625, -11.875).
        for (int i = 0; i < xCount; ++i)
            cx.push_back(0.5 + i);
        for (int i = 0; i < yCount; ++i)
            cy.push_back(1.0 - 0.25 * i);
        const cv::Point2f point(1.5f, -2.0f);
        LogCapture log;
        const cv::Point2f value = GalvoCorrectionModel::evaluateModel(point, cx, cy, order);
        // Rows without a message demand silence as well: neither a warning nor an error may be
        // logged.
        if (!message.isEmpty())
            QCOMPARE(log.count(message), 1);
        else
            QVERIFY2(!log.contains(QStringLiteral("警告")) && !log.contains(QStringLiteral("错误")), qPrintable(log.all()));
        // Summed with the exponent table of the fixtures, so a wrong order of terms in the model
        // does not cancel out on both sides.
        const double expectedX = termsUsed ? polynomial(cx, termsUsed, point.x, point.y) : 0.0;
        const double expectedY = termsUsed ? polynomial(cy, termsUsed, point.x, point.y) : 0.0;
        QCOMPARE(value.x, static_cast<float>(expectedX));
        QCOMPARE(value.y, static_cast<float>(expectedY));
    }

    void setCoefficientsSetsOrderAndBlock_data()
    {
        QTest::addColumn<int>("xCount");
        QTest::addColumn<int>("yCount");
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("filled"); // block entries refilled; the rest keep -1

        QTest::newRow("16 + 16") << 16 << 16 << 3 << 32;
        // The shorter list sets the order. Both lists are still kept at the length given, so
        // coeffs_y holds 16 entries while the block takes nine of them.
        QTest::newRow("9 + 16") << 9 << 16 << 2 << 18;
        QTest::newRow("9 + 9") << 9 << 9 << 2 << 18;
        // Too short for any order: the lists are stored but the block is not touched.
        QTest::newRow("8 + 9, too short") << 8 << 9 << 2 << 0;
    }

    void setCoefficientsSetsOrderAndBlock()
    {
        QFETCH(int, xCount);
        QFETCH(int, yCount);
        QFETCH(int, order);
        QFETCH(int, filled);

        PolynomialModel model;
        // A marker that occurs in neither list, so entries not written are told from entries
        // written.
        model.block.fill(-1.0);
        Coefficients x;
        Coefficients y;
        for (int i = 0; i < xCount; ++i)
            x.push_back(100 + i);
        for (int i = 0; i < yCount; ++i)
            y.push_back(200 + i);
        model.setCoefficients(x, y);

        QCOMPARE(model.order, order);
        QCOMPARE(model.coeffs_x, x);
        QCOMPARE(model.coeffs_y, y);
        // The y values follow directly after the x values, so their start depends on the order.
        // With 18 filled, entry 8 is 108, entry 9 is 200, entry 17 is 208 and entry 18 is still
        // -1. With 32 filled, y starts at entry 16.
        const int half = filled / 2;
        for (int i = 0; i < PolynomialModel::BlockSize; ++i) {
            double expected = -1.0;
            if (i < half)
                expected = 100 + i;
            else if (i < filled)
                expected = 200 + i - half;
            QCOMPARE(model.block[i], expected);
        }
    }

    void setOrderResizesTheLists()
    {
        PolynomialModel model;
        // Marks the last entry of the default list of nine, to see it survive the growth to
        // sixteen.
        model.coeffs_x[8] = 7.0;
        model.setOrder(3);
        QCOMPARE(model.coeffs_x.size(), std::size_t(16));
        QCOMPARE(model.coeffs_x[8], 7.0);
        QCOMPARE(model.coeffs_x[15], 0.0);
        // Order 4 is recorded as given, but the lists keep the length they had; only 2 and 3 are
        // seen to resize them here.
        model.setOrder(4);
        QCOMPARE(model.order, 4);
        QCOMPARE(model.coeffs_y.size(), std::size_t(16));
        model.setOrder(2);
        QCOMPARE(model.coeffs_x.size(), std::size_t(9));
    }

    void newtonSolve_data()
    {
        QTest::addColumn<double>("offsetX"); // forward x = gain·x + offset, y = gain·y
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("targetX");
        QTest::addColumn<double>("expectedX");
        QTest::addColumn<bool>("converges");

        // The solve starts from the target itself, so with the identity the first residual is
        // already zero. The same start explains the 13 in the last row: 10 + 30 × 0.1.
        QTest::newRow("identity returns the target") << 0.0 << 1.0 << 1234.5 << 1234.5 << true;
        // r = 150 > 100: half a step (-75), then the full rest.
        QTest::newRow("residual above 100 takes half steps") << 150.0 << 1.0 << 0.0 << -150.0 << true;
        // Each step is cut to 1000 and halved: 30 × 500 of the 20000 needed.
        QTest::newRow("steps cut to 1000") << 20000.0 << 1.0 << 0.0 << -15000.0 << false;
        // Vanishing Jacobian: plain steps of 0.01 × residual, 30 × 0.1.
        QTest::newRow("all-zero model") << 0.0 << 0.0 << 10.0 << 13.0 << false;
    }

    void newtonSolve()
    {
        QFETCH(double, offsetX);
        QFETCH(double, gain);
        QFETCH(double, targetX);
        QFETCH(double, expectedX);
        QFETCH(bool, converges);

        // A new model has nine coefficients per axis; entry 1 is the x term and entry 2 the y
        // term, so the axes do not influence each other.
        PolynomialModel forward;
        forward.coeffs_x[0] = offsetX;
        forward.coeffs_x[1] = gain;
        forward.coeffs_y[2] = gain;
        LogCapture log;
        // Preset to the opposite of what is expected, and the error to -1, so outputs the solve
        // forgot to write fail the test.
        bool converged = !converges;
        double error = -1.0;
        const cv::Point2f result =
            GalvoCorrectionModel::solveNewtonInverse(cv::Point2f(float(targetX), 0.0f), forward, &converged, &error);
        QCOMPARE(converged, converges);
        // The residual of an unfinished solve: how far the command still misses.
        if (!converges)
            QVERIFY2(error > 1.0, qPrintable(QString::number(error)));
        else
            QCOMPARE(error, 0.0);
        QVERIFY2(std::abs(result.x - expectedX) < 1e-3, qPrintable(QString::number(result.x)));
        QCOMPARE(result.y, 0.0f);
        // The three messages belong together: they appear for an unfinished solve and stay out for
        // a finished one.
        QCOMPARE(log.contains(QStringLiteral("警告：牛顿迭代未完全收敛，最终误差: ")), !converges);
        QCOMPARE(log.contains(QStringLiteral("目标点T=(")), !converges);
        QCOMPARE(log.contains(QStringLiteral("最终点P=(")), !converges);
    }

    void newtonRefusesAModelShortOfCoefficients()
    {
        PolynomialModel forward;
        // Set directly and not through setOrder(), which would have grown the lists to sixteen.
        // The order now asks for more entries than the nine there are.
        forward.order = 3;
        LogCapture log;
        const cv::Point2f target(5.0f, 6.0f);
        // The target comes back unchanged, and the two output pointers may be left out.
        QCOMPARE(GalvoCorrectionModel::solveNewtonInverse(target, forward), target);
        QVERIFY(log.contains(QStringLiteral("错误：系数数量与多项式阶数不匹配")));
        QVERIFY(log.contains(QStringLiteral("X系数数量: 9")));
    }

    // The fit checked against its own inverse: commands from b_x1/b_y1 put
    // the forward model's marks on the targets.
    void firstCorrectionCommandsLandOnTargets()
    {
        GalvoCorrectionModel model;
        // Two different factors, of which the test uses the first for both axes: k below contains
        // 0.95 and multiplies x and y alike.
        model.setXYScale(0.95, 1.2);
        const int S = 100;
        const double k = 0.95 * GalvoCorrectionModel::MIRROR_RANGE / S;
        const auto field = [](double x, double y) {
            return cv::Point2d(120 + 1.02 * x + 0.01 * y + 2e-6 * x * x, -80 + 0.98 * y - 0.015 * x + 1e-6 * x * y);
        };
        const Points theoretical = fieldGrid(3, S);
        const Points measured = distorted(theoretical, field, k);
        const Points theoreticalBefore = theoretical;
        const Points measuredBefore = measured;

        LogCapture log;
        // Writes into the model's own lists, the ones that the loop below then evaluates.
        QVERIFY(model.computeFirstCorrection(S, theoretical, measured, model.b_x1, model.b_y1));
        // The log carries the factor with ten significant digits; the text has to agree to the
        // last one.
        QVERIFY(log.contains(QStringLiteral("MIRROR_RANGE / size : ") + QString::number(k, 'g', 10)));
        QCOMPARE(theoretical, theoreticalBefore);
        QCOMPARE(measured, measuredBefore);
        QCOMPARE(model.b_x1.size(), std::size_t(9));

        const PolynomialModel forward =
            GalvoCorrectionModel::fitForwardModel(distorted(theoretical, [k](double x, double y) {
                                                      // distorted() is used as a plain multiplication
                                                      // here, so fit and targets are in the same units as
                                                      // the commands.
                                                      return cv::Point2d(x * k, y * k);
                                                  }),
                                                  distorted(measured, [k](double x, double y) {
                                                      return cv::Point2d(x * k, y * k);
                                                  }),
                                                  2);
        for (const cv::Point2f &point : theoretical) {
            const cv::Point2f target(point.x * k, point.y * k);
            const cv::Point2f command = GalvoCorrectionModel::evaluateModel(target, model.b_x1, model.b_y1, 2);
            const cv::Point2d mark = field(command.x, command.y);
            const cv::Point2f modelled = GalvoCorrectionModel::evaluateModel(command, forward.coeffs_x,
                                                                              forward.coeffs_y, 2);
            // Judges the command by the true field; the line after it does so by the fitted
            // forward model. If only the first fails, the forward fit is off; if both fail, the
            // inversion or the fit of the commands is.
            QVERIFY2(std::hypot(mark.x - target.x, mark.y - target.y) < 0.05,
                     qPrintable(QStringLiteral("%1 %2").arg(mark.x - target.x).arg(mark.y - target.y)));
            QVERIFY(cv::norm(modelled - target) < 0.05);
        }
    }

    // A forward model the Newton solve cannot invert everywhere gives no
    // correction: the commands it left behind do not reach their targets.
    void firstCorrectionNeedsAnInvertibleFit_data()
    {
        QTest::addColumn<Points>("measured");
        QTest::addColumn<int>("point");      // -1: the fit is taken
        QTest::addColumn<double>("errorMm"); // at least

        // The nine marks typed top row first (y = +50), the grid runs from
        // y = -50: the fit mirrors y and every edge point is 100 mm off.
        Points topFirst;
        const double typed[9][2] = {{-49.9, 49.95}, {0.2, 49.9},     {50.3, 49.85}, {-49.6, -0.2}, {0.5, -0.25},
                                    {50.6, -0.3},   {-49.3, -50.35}, {0.8, -50.4},  {50.9, -50.45}};
        for (const auto &p : typed)
            topFirst.emplace_back(float(p[0] - 0.5), float(p[1] + 0.25)); // centred on point 5
        QTest::newRow("rows in the wrong order") << topFirst << 0 << 50.0;
        // The accepted case, with the offset and gain errors of an ordinary field, shows that the
        // refusal is not too strict.
        QTest::newRow("within 1 % of the grid")
            << distorted(fieldGrid(3, 100.0), [](double x, double y) { return cv::Point2d(1.01 * x + 0.2, 0.99 * y); })
            << -1 << 0.0;
        // Every mark on one spot: no gain to invert.
        QTest::newRow("all marks on the centre") << Points(9, cv::Point2f(0, 0)) << 0 << 40.0;
    }
    void firstCorrectionNeedsAnInvertibleFit()
    {
        QFETCH(Points, measured);
        QFETCH(int, point);
        QFETCH(double, errorMm);
        GalvoCorrectionModel model;
        // One entry each, recognisable and of no valid length, to show whether a refused
        // correction wrote to them.
        Coefficients bx{7.0};
        Coefficients by{8.0};
        GalvoCorrectionModel::InversionReport report;
        LogCapture log;
        QCOMPARE(model.computeFirstCorrection(100, fieldGrid(3, 100.0), measured, bx, by, &report), point < 0);
        QCOMPARE(report.converged, point < 0);
        QCOMPARE(report.point, point);
        if (point < 0) {
            // An accepted fit replaces the marker with nine coefficients; the rest of the test
            // concerns refusals only.
            QCOMPARE(bx.size(), std::size_t(9));
            return;
        }
        QVERIFY2(report.errorMm >= errorMm, qPrintable(QString::number(report.errorMm)));
        QCOMPARE(bx, Coefficients{7.0}); // the lists in force stay
        QCOMPARE(by, Coefficients{8.0});
        QVERIFY(log.contains(QStringLiteral("警告：牛顿迭代未完全收敛，最终误差: ")));
    }

    void fieldSizeMustBePositive_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size"); // 0: refused

        QTest::newRow("integer") << QStringLiteral("110") << 110;
        QTest::newRow("zero") << QStringLiteral("0") << 0;
        QTest::newRow("negative") << QStringLiteral("-5") << 0;
        // A decimal number is refused as a whole and not cut down to 1.
        QTest::newRow("decimal") << QStringLiteral("1.5") << 0;
        QTest::newRow("text") << QStringLiteral("abc") << 0;
        QTest::newRow("empty") << QString() << 0;
    }

    // A size of 0 would send infinite coefficients to the controller.
    void fieldSizeMustBePositive()
    {
        QFETCH(QString, text);
        QFETCH(int, size);

        // Stays at -1 when the text is refused: the output is written on success only.
        int parsed = -1;
        QCOMPARE(GalvoCorrectionModel::parseFieldSize(text, &parsed), size > 0);
        QCOMPARE(parsed, size > 0 ? size : -1);

        GalvoCorrectionModel model;
        const Points grid = fieldGrid(3, 100.0);
        Coefficients bx{1.0};
        Coefficients by{2.0};
        // Rows with refused text reach this call with size 0, so the correction has to turn it
        // down by itself and not rely on parseFieldSize having been called before.
        QCOMPARE(model.computeFirstCorrection(size, grid, grid, bx, by), size > 0);
        // Nine entries after success, and the single marker entry after a refusal.
        QCOMPARE(bx.size(), size > 0 ? std::size_t(9) : std::size_t(1));
        QCOMPARE(by.size(), size > 0 ? std::size_t(9) : std::size_t(1));
    }
};

VELTRANE_TEST(TestGalvoFit)
#include "tst_GalvoFit.moc"
