/*
 * Checks the fit that turns wanted and measured positions of a scanner field into correction
 * polynomials, nine coefficients for each axis. Some cases call the inner stages of CorrectionFit
 * directly: the target grid, the forward fit and its inversion. Others run the whole path through
 * Trellick and feed the result back through a known distortion. Two units are in play: field units
 * of ±50 and the correction range of ±60000, with Scale converting between them. The remaining
 * cases cover rejected input, surplus points and the log output.
 */
#include "CorrectionFit.h"
#include "Trellick.h"

#include "TestWait.h"

#include "TestRegistry.h"

#include <cmath>
#include <stdexcept>

// Registers the point type with Qt's meta-type system, since the data columns below hold vectors
// of it.
Q_DECLARE_METATYPE(cv::Point2f)

namespace {

// A field of ±50 units (size 50 maps it onto the correction range).
constexpr int FieldSize = 50;
// 60000 / 50 gives 1200 range units to one field unit.
constexpr double Scale = CorrectionFit::MirrorRange / FieldSize;

// The second coordinate runs fastest. With perSide 3 the step is 50, so the points start (-50,
// -50), (-50, 0), (-50, 50), (0, -50). perSide must be at least 2, because the step divides by
// perSide - 1.
std::vector<cv::Point2f> fieldGrid(int perSide)
{
    std::vector<cv::Point2f> points;
    for (int i = 0; i < perSide; ++i) {
        for (int j = 0; j < perSide; ++j) {
            const double step = 2.0 * FieldSize / (perSide - 1);
            points.emplace_back(float(i * step - FieldSize), float(j * step - FieldSize));
        }
    }
    return points;
}

// A scanner's distortion in field units: offset, gain, shear, keystone and a
// little pincushion; it lies within the polynomial's terms.
CorrectionModel distortion()
{
    // Order of the terms: the constant, x, y, three of degree 2, two of degree 3 and one of degree
    // 4. The gain is therefore at index 1 for X but at index 2 for Y.
    CorrectionModel d;
    d.px.a = {0.3, 1.01, 0.004, 2e-4, 3e-4, -1e-4, 0.0, 2e-6, 0.0};
    d.py.a = {-0.2, -0.003, 0.99, 1e-4, -2e-4, 2.5e-4, -1.5e-6, 0.0, 0.0};
    return d;
}

// Both axes are evaluated at the same input point, and the result stays in double so that the
// checks add no float rounding of their own.
cv::Point2d apply(const CorrectionModel &model, double x, double y)
{
    return {model.px.value(x, y), model.py.value(x, y)};
}

CorrectionModel modelOf(const std::vector<double> &coefX, const std::vector<double> &coefY)
{
    return {CorrectionPolynomial::fromList(coefX), CorrectionPolynomial::fromList(coefY)};
}

// Collects Qt log messages while it lives and puts the former handler back when destroyed.
// Instances must not overlap, since they share one list and the constructor clears it.
struct LogCapture
{
    struct Line
    {
        QtMsgType type;
        QString text;
        bool hasContext;
    };
    // Static because the message handler is a plain function pointer and cannot reach an instance.
    // The lines therefore remain readable after the capture has ended.
    static inline QList<Line> lines;
    QtMessageHandler previous;

    LogCapture()
    {
        lines.clear();
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context,
                                             const QString &text) {
            lines.append({type, text, context.file != nullptr || context.line != 0});
        });
    }
    ~LogCapture() { qInstallMessageHandler(previous); }
};

} // namespace

class TestCorrectionFit : public QObject
{
    Q_OBJECT
private slots:
    // Ten by ten points, y fastest, so point (i, j) is at 10 * i + j. The step is 120000 / 9,
    // about 13333.3, which puts index 1 at y of about -46666.7.
    void gridOrder()
    {
        const std::vector<cv::Point2f> grid = CorrectionFit::makeCorrectionGrid();
        QCOMPARE(grid.size(), size_t(100));
        QCOMPARE(grid[0], cv::Point2f(-60000.f, -60000.f));
        QCOMPARE(grid[1], cv::Point2f(-60000.f, float(120000.0 / 9 - 60000.0)));
        QCOMPARE(grid[9], cv::Point2f(-60000.f, 60000.f));
        QCOMPARE(grid[10], cv::Point2f(float(120000.0 / 9 - 60000.0), -60000.f));
        QCOMPARE(grid[99], cv::Point2f(60000.f, 60000.f));
    }

    // Inverts the distortion for each grid target and sends the source found through the forward
    // model again; it must land back on the target.
    void newtonFindsSource()
    {
        // The distortion moved into the correction range.
        CorrectionModel forward = distortion();
        for (CorrectionPolynomial *p : {&forward.px, &forward.py}) {
            // A term of degree n scales by Scale^(1 - n).
            const double powers[9] = {1, 0, 0, -1, -1, -1, -2, -2, -3};
            for (int i = 0; i < 9; ++i)
                p->a[i] *= std::pow(Scale, powers[i]);
        }
        for (const cv::Point2f &target : CorrectionFit::makeCorrectionGrid()) {
            const cv::Point2f s = CorrectionFit::invertForwardModel(forward, target);
            const cv::Point2d reached = apply(forward, s.x, s.y);
            // S is stored as float: about 0.004 units at the edge of the range.
            QVERIFY2(std::hypot(reached.x - target.x, reached.y - target.y) < 0.02,
                     qPrintable(QStringLiteral("target %1, %2").arg(target.x).arg(target.y)));
        }
    }

    // Without a Jacobian the search creeps by a hundredth of the residual,
    // twenty times.
    void newtonFallbackOnSingularJacobian()
    {
        // With only constant terms every derivative is 0, so the Jacobian cannot be inverted.
        CorrectionModel constant;
        constant.px.a[0] = 100.0;
        constant.py.a[0] = -50.0;
        // The search starts at the target (0, 10). The residual stays at (100, -60) because the
        // model never changes, and twenty steps of 0.01 take off 0.2 of it, ending at (-20, 22).
        const cv::Point2f s = CorrectionFit::invertForwardModel(constant, {0.f, 10.f});
        QCOMPARE(s.x, float(0.0 - 0.2 * 100.0));
        QCOMPARE(s.y, float(10.0 - 0.2 * (-50.0 - 10.0)));
    }

    // When the measured points equal the wanted ones, the fit must return x for X and y for Y, and
    // nothing else.
    void identityFit()
    {
        // The leftover 7.0 shows that the fit replaces the list instead of appending to it.
        std::vector<double> coefX{7.0}, coefY;
        const std::vector<cv::Point2f> points = fieldGrid(7);
        Trellick().CorrectionExecution(FieldSize, points, points, coefX, coefY);
        QCOMPARE(coefX.size(), size_t(9));
        QCOMPARE(coefY.size(), size_t(9));
        const double edge = CorrectionFit::MirrorRange;
        // Weighs each coefficient by how far it can move a point. At degree 2 the edge squared is
        // 3.6e9, so such a coefficient must stay below about 2.8e-13 to pass.
        const double reach[9] = {1, edge, edge, edge * edge, edge * edge, edge * edge,
                                 edge * edge * edge, edge * edge * edge, edge * edge * edge * edge};
        for (int i = 0; i < 9; ++i) {
            const double wantX = i == 1 ? 1.0 : 0.0;
            const double wantY = i == 2 ? 1.0 : 0.0;
            // What each term contributes at the edge of the range, in range units.
            QVERIFY2(std::abs(coefX[i] - wantX) * reach[i] < 1e-3, qPrintable(QStringLiteral("a%1x = %2").arg(i).arg(coefX[i])));
            QVERIFY2(std::abs(coefY[i] - wantY) * reach[i] < 1e-3, qPrintable(QStringLiteral("a%1y = %2").arg(i).arg(coefY[i])));
        }
        std::vector<std::uint32_t> table;
        Trellick().GetCorrectionParam(coefX, coefY, table);
        // Both gains are 1.0, stored as 1024 in each half of word 1.
        QCOMPARE(table[1], 1024u * 65536u + 1024u);
    }

    // The returned model, followed by the scanner's distortion, lands on the
    // wanted positions.
    void distortionIsCorrected()
    {
        const CorrectionModel d = distortion();
        const std::vector<cv::Point2f> theoretical = fieldGrid(11);
        std::vector<cv::Point2f> actual;
        double uncorrected = 0.0;
        for (const cv::Point2f &p : theoretical) {
            const cv::Point2d q = apply(d, p.x, p.y);
            actual.emplace_back(float(q.x), float(q.y));
            // The largest raw error, taken into range units so that it can be set against the
            // tolerance below.
            uncorrected = std::max(uncorrected, std::hypot(q.x - p.x, q.y - p.y) * Scale);
        }

        std::vector<double> coefX, coefY;
        Trellick().CorrectionExecution(FieldSize, theoretical, actual, coefX, coefY);
        const CorrectionModel correction = modelOf(coefX, coefY);

        // The inverse of a polynomial is no polynomial: the tolerance follows
        // from how well the returned model fits the exact sources on the grid.
        std::vector<cv::Point2f> scaledTheoretical, scaledActual;
        for (size_t i = 0; i < theoretical.size(); ++i) {
            scaledTheoretical.emplace_back(float(theoretical[i].x * Scale), float(theoretical[i].y * Scale));
            scaledActual.emplace_back(float(actual[i].x * Scale), float(actual[i].y * Scale));
        }
        // The forward model leads from wanted to measured positions. Inverting it gives the source
        // that the correction ought to return for a target.
        const CorrectionModel forward = CorrectionFit::fitForwardModel(scaledTheoretical, scaledActual);
        double fitResidual = 0.0;
        for (const cv::Point2f &t : CorrectionFit::makeCorrectionGrid()) {
            const cv::Point2f s = CorrectionFit::invertForwardModel(forward, t);
            const cv::Point2d q = apply(correction, t.x, t.y);
            // Keeps the worst distance between the returned polynomial and the inverted source
            // over the whole grid.
            fitResidual = std::max(fitResidual, std::hypot(q.x - s.x, q.y - s.y));
        }
        // Gains stay near 1, so a source error passes through at most doubled;
        // 0.05 units cover float storage.
        const double tolerance = 2.0 * fitResidual + 0.05;
        // The tolerance grows with the fit residual, so a poor fit could excuse itself. This bound
        // stops that: the tolerance must stay under a twentieth of the raw distortion.
        QVERIFY2(tolerance < uncorrected / 20,
                 qPrintable(QStringLiteral("fit residual %1 against distortion %2").arg(fitResidual).arg(uncorrected)));

        for (const cv::Point2f &t : CorrectionFit::makeCorrectionGrid()) {
            const cv::Point2d driven = apply(correction, t.x, t.y);
            // The distortion is defined in field units, so the corrected point is divided by 1200
            // before it and multiplied again after it.
            const cv::Point2d landed = apply(d, driven.x / Scale, driven.y / Scale) * Scale;
            QVERIFY2(std::hypot(landed.x - t.x, landed.y - t.y) < tolerance,
                     qPrintable(QStringLiteral("grid point %1, %2 lands at %3, %4 (tolerance %5)")
                                    .arg(t.x).arg(t.y).arg(landed.x).arg(landed.y).arg(tolerance)));
        }
    }

    void badInputLeavesCoefficients_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<std::vector<cv::Point2f>>("theoretical");
        QTest::addColumn<std::vector<cv::Point2f>>("actual");
        // Nine pairs are the fewest accepted, one for each coefficient of an axis; the row with
        // eight pairs lies just below.
        const std::vector<cv::Point2f> nine = fieldGrid(3);
        QTest::newRow("size 0") << 0 << nine << nine;
        QTest::newRow("negative size") << -50 << nine << nine;
        QTest::newRow("fewer actual points")
            << FieldSize << nine << std::vector<cv::Point2f>(nine.begin(), nine.end() - 1);
        QTest::newRow("eight pairs") << FieldSize << std::vector<cv::Point2f>(nine.begin(), nine.end() - 1)
                                     << std::vector<cv::Point2f>(nine.begin(), nine.end() - 1);
        QTest::newRow("no points") << FieldSize << std::vector<cv::Point2f>() << std::vector<cv::Point2f>();
    }

    void badInputLeavesCoefficients()
    {
        QFETCH(int, size);
        QFETCH(std::vector<cv::Point2f>, theoretical);
        QFETCH(std::vector<cv::Point2f>, actual);
        // Recognisable values that must still be there after the exception, so nothing may be
        // written before the input has been checked.
        std::vector<double> coefX{1.0}, coefY{2.0};
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 Trellick().CorrectionExecution(size, theoretical, actual, coefX, coefY));
        QCOMPARE(coefX, std::vector<double>{1.0});
        QCOMPARE(coefY, std::vector<double>{2.0});
    }

    void extraActualPointsIgnored()
    {
        const std::vector<cv::Point2f> points = fieldGrid(3);
        std::vector<cv::Point2f> actual = points;
        // Pairs are formed by index up to the number of wanted points. This tenth point lies far
        // outside the field and would clearly change the fit if it were used.
        actual.emplace_back(1000.f, -1000.f);
        std::vector<double> plainX, plainY, extraX, extraY;
        Trellick().CorrectionExecution(FieldSize, points, points, plainX, plainY);
        Trellick().CorrectionExecution(FieldSize, points, actual, extraX, extraY);
        // Compared exactly: both runs must work on the same nine pairs.
        QCOMPARE(extraX, plainX);
        QCOMPARE(extraY, plainY);
    }

    void logLines()
    {
        std::vector<double> coefX, coefY;
        const std::vector<cv::Point2f> points = fieldGrid(3);
        {
            // The inner block ends the capture before the checks, so messages from the test itself
            // go to the normal handler.
            LogCapture capture;
            Trellick().CorrectionExecution(60, points, points, coefX, coefY);
        }
        const auto &lines = LogCapture::lines;
        QCOMPARE(lines.size(), 13);
        for (const auto &line : lines) {
            QCOMPARE(line.type, QtDebugMsg);
            // The messages must carry neither a source file nor a line number.
            QVERIFY2(!line.hasContext, qPrintable(line.text));
        }
        // 60000 / 60 = 1000, the reason for using size 60 here.
        QCOMPARE(lines[0].text, QStringLiteral("MIRROR_RANGE / size :  1000"));
        QCOMPARE(lines[1].text, QStringLiteral("=== X方向多项式参数 ==="));
        // Terms are printed three to a line: a0x to a2x share this one, and a3y further down opens
        // a line of its own.
        QVERIFY2(lines[2].text.startsWith(QStringLiteral("a0x: ")) && lines[2].text.contains(QStringLiteral("a2x: ")),
                 qPrintable(lines[2].text));
        QVERIFY2(lines[7].text.startsWith(QStringLiteral("a3y: ")), qPrintable(lines[7].text));
        // The X heading comes a second time, now above the coefficients printed as a whole vector.
        QCOMPARE(lines[9].text, QStringLiteral("=== X方向多项式参数 ==="));
        QVERIFY2(lines[10].text.startsWith(QStringLiteral("std::vector(")), qPrintable(lines[10].text));
        QCOMPARE(lines[11].text, QStringLiteral("=== Y方向多项式参数 ==="));
    }
};

VELTRANE_TEST(TestCorrectionFit)
#include "tst_CorrectionFit.moc"
