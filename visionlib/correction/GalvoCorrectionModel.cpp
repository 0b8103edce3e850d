/*
 * Computes the polynomials that turn a wanted position into the galvo command that reaches it, and
 * saves and loads them. The first correction fits a forward model from commanded to measured
 * points, inverts it at each grid point by Newton steps and fits the inverse polynomial through
 * the results. The second starts from the stored b_x1 and b_y1, subtracts the interpolated
 * remaining error from their commands and fits again, so the first coefficients must be in place
 * before it. Both take millimetres and work in galvo units through the same factor k.
 */
#include "correction/GalvoCorrectionModel.h"

#include "correction/CorrectionParamsFile.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>

namespace {

QString g10(double value)
{
    return QString::number(value, 'g', 10);
}

// The same 15 digits as in the parameter file, so that logged lists can be compared with its text.
QString g15(double value)
{
    return QString::number(value, 'g', 15);
}

// Least squares A·c = t for both target columns (p × 2 result). In galvo units
// the columns of A span 1 to 32767⁴; solved as they are, the SVD cut-off drops
// the small singular values and with them the offset and gain. Each column is
// brought to unit length first and the solution scaled back: the same
// problem, solved accurately. With fewer points than terms the minimum-norm
// solution of the system as it stands is kept.
cv::Mat solveLeastSquares(const GalvoCorrectionModel::Points &inputs, const GalvoCorrectionModel::Points &targets,
                          int terms)
{
    const int rows = static_cast<int>(inputs.size());
    cv::Mat design(rows, terms, CV_64F);
    cv::Mat rightHandSide(rows, 2, CV_64F);
    for (int r = 0; r < rows; ++r) {
        // terms() is not told the order; the first `terms` entries are taken, so the terms of a
        // lower order must stand at the head of the row.
        const auto row = PolynomialModel::terms(inputs[r].x, inputs[r].y);
        std::copy_n(row.begin(), terms, design.ptr<double>(r));
        rightHandSide.at<double>(r, 0) = targets[r].x;
        rightHandSide.at<double>(r, 1) = targets[r].y;
    }
    std::vector<double> norms(terms, 1.0);
    // With N the column lengths, A·c equals (A/N)·(N·c), so the solution found for A/N only has to
    // be divided by N. For 25 points the constant column is 25 ones of length 5: its entries
    // become 0.2, and the constant found is divided by 5 at the end.
    if (rows >= terms) {
        for (int c = 0; c < terms; ++c) {
            const double norm = cv::norm(design.col(c));
            // A column of zeros, such as the x column when every point has x = 0, keeps the factor
            // 1 instead of being divided by 0.
            norms[c] = norm > 0.0 ? norm : 1.0;
            design.col(c) /= norms[c];
        }
    }
    cv::Mat solution;
    // The singular value decomposition also copes with columns that depend on each other, where
    // solving the normal equations would fail.
    cv::SVD(design).backSubst(rightHandSide, solution);
    // With fewer points than terms the norms are all 1 and this changes nothing.
    for (int c = 0; c < terms; ++c)
        solution.row(c) /= norms[c];
    return solution;
}

// Shared start of both fits: the number of terms, with the order fallback and
// the under-determined warning logged. 0 when there is nothing to fit.
int prepareFit(const GalvoCorrectionModel::Points &inputs, const GalvoCorrectionModel::Points &targets, int *order)
{
    const int n = static_cast<int>(inputs.size());
    if (n == 0) {
        qWarning().noquote() << QStringLiteral("错误：输入点集为空");
        return 0;
    }
    // Reading one list at the indices of the other would run past its end.
    if (targets.size() != inputs.size()) {
        qWarning().noquote() << QStringLiteral("错误：点集数量不一致:") << n << targets.size();
        return 0;
    }
    // The fallback is written through the pointer, so the caller goes on with the order that the
    // returned term count belongs to.
    if (PolynomialModel::termCount(*order) == 0) {
        qWarning().noquote() << QStringLiteral("错误：不支持的多项式阶数，默认使用二次");
        *order = 2;
    }
    const int terms = PolynomialModel::termCount(*order);
    // Only a warning: the fit still runs, for instance with 5 points for the 9 terms of order 2.
    if (n < terms)
        qWarning().noquote() << QStringLiteral("警告：点数(%1)少于参数数量(%2)，可能无法稳定求解").arg(n).arg(terms);
    return terms;
}

void logFit(const QString &title, int order, int terms, int points)
{
    qDebug().noquote() << title;
    qDebug().noquote() << QStringLiteral("多项式阶数: ") + QString::number(order);
    qDebug().noquote() << QStringLiteral("参数数量: ") + QString::number(terms);
    qDebug().noquote() << QStringLiteral("数据点数: ") + QString::number(points);
}

void logCoefficients(const QString &title, const QString &name, const std::vector<double> &values)
{
    qDebug().noquote() << title;
    for (std::size_t i = 0; i < values.size(); ++i)
        qDebug().noquote() << QStringLiteral("  %1[%2] = ").arg(name).arg(i) + g10(values[i]);
}

void logLoadedList(const QString &title, const std::vector<double> &values)
{
    // The title has to contain %1, which takes the length of the list.
    qDebug().noquote() << title.arg(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        qDebug().noquote() << QStringLiteral("  [%1] = ").arg(i) + g15(values[i]);
}

GalvoCorrectionModel::Points scaled(GalvoCorrectionModel::Points points, double k)
{
    // Works on its own copy; the product is formed in double and rounded to float once.
    for (cv::Point2f &point : points)
        point = cv::Point2f(static_cast<float>(point.x * k), static_cast<float>(point.y * k));
    return points;
}

bool fieldSizeUsable(int S)
{
    // S = 0 would send infinite coefficients to the controller.
    if (S > 0)
        return true;
    qWarning().noquote() << QStringLiteral("错误：场镜大小无效: ") + QString::number(S);
    return false;
}

// Signed areas of P against the three edges are never of mixed sign inside
// the triangle; a point on an edge or corner counts as inside.
bool inTriangle(cv::Point2f p, cv::Point2f a, cv::Point2f b, cv::Point2f c)
{
    // Twice the signed area of the triangle from, to, q: positive when q lies on one side of the
    // edge, negative on the other, 0 on its line.
    const auto area = [](cv::Point2f from, cv::Point2f to, cv::Point2f q) {
        return double(to.x - from.x) * double(q.y - from.y) - double(to.y - from.y) * double(q.x - from.x);
    };
    const double d1 = area(a, b, p);
    const double d2 = area(b, c, p);
    const double d3 = area(c, a, p);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    // For a(0,0), b(4,0), c(0,4) the point (1,1) gives 4, 8, 4 and is inside; (3,3) gives 12, -8,
    // 12 and is outside. Corners given the other way round flip all three signs, which leaves the
    // answer unchanged.
    return !(negative && positive);
}

} // namespace

void GalvoCorrectionModel::setXYScale(double x, double y)
{
    // The scale is read when a correction is computed, so it has to be set before; coefficients
    // already fitted are not rescaled.
    m_scaleX = x;
    m_scaleY = y;
}

bool GalvoCorrectionModel::parseFieldSize(const QString &text, int *size)
{
    // Takes whole decimal numbers above 0: "110" gives 110, while "0", "-5" and "60.5" are refused
    // and leave *size as it was.
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || value <= 0)
        return false;
    *size = value;
    return true;
}

PolynomialModel GalvoCorrectionModel::fitForwardModel(Points source, Points target, int order)
{
    PolynomialModel model;
    const int terms = prepareFit(source, target, &order);
    if (terms == 0)
        return model;
    // prepareFit may have replaced the order by 2; the model has to carry that one, not the order
    // asked for.
    model.setOrder(order);
    const cv::Mat solution = solveLeastSquares(source, target, terms);
    std::vector<double> x(terms);
    std::vector<double> y(terms);
    for (int i = 0; i < terms; ++i) {
        // Column 0 of the solution belongs to the x targets, column 1 to the y targets.
        x[i] = solution.at<double>(i, 0);
        y[i] = solution.at<double>(i, 1);
    }
    model.setCoefficients(x, y);

    logFit(QStringLiteral("=== 正向模型拟合完成 ==="), model.order, terms, static_cast<int>(source.size()));
    logCoefficients(QStringLiteral("\n=== X方向正向多项式参数 ==="), QStringLiteral("coeffs_x"), model.coeffs_x);
    logCoefficients(QStringLiteral("\n=== Y方向正向多项式参数 ==="), QStringLiteral("coeffs_y"), model.coeffs_y);
    return model;
}

void GalvoCorrectionModel::fitInverseModel(const Points &desired, const Points &commands, Coefficients &b_x,
                                           Coefficients &b_y, int order)
{
    // The wanted positions are the input and the commands the output, so the polynomial gives the
    // command directly, without a Newton search for each point.
    const int terms = prepareFit(desired, commands, &order);
    if (terms == 0)
        return;
    const cv::Mat solution = solveLeastSquares(desired, commands, terms);
    // Cleared only once a solution exists: when there is nothing to fit, the caller's lists keep
    // their content.
    b_x.clear();
    b_y.clear();
    for (int i = 0; i < terms; ++i) {
        b_x.push_back(solution.at<double>(i, 0));
        b_y.push_back(solution.at<double>(i, 1));
    }
    logFit(QStringLiteral("=== 逆向多项式模型拟合完成 ==="), order, terms, static_cast<int>(desired.size()));
    logCoefficients(QStringLiteral("\n=== 逆向X方向多项式参数 ==="), QStringLiteral("b_x"), b_x);
    logCoefficients(QStringLiteral("\n=== 逆向Y方向多项式参数 ==="), QStringLiteral("b_y"), b_y);
}

cv::Point2f GalvoCorrectionModel::evaluateModel(cv::Point2f point, const Coefficients &coeffsX,
                                                const Coefficients &coeffsY, int order)
{
    // Order 0 means that the list lengths decide: 9 and 9 give order 2, 16 and 16 order 3. Other
    // lengths fall back to 2, and the length check below still applies: two lists of 12 use their
    // first 9 values, two lists of 5 end with (0, 0).
    if (order == 0) {
        if (coeffsX.size() == 9 && coeffsY.size() == 9) {
            order = 2;
        } else if (coeffsX.size() == 16 && coeffsY.size() == 16) {
            order = 3;
        } else {
            qWarning().noquote() << QStringLiteral("警告：系数数量异常，使用二次多项式");
            order = 2;
        }
    }
    const int terms = PolynomialModel::termCount(order);
    if (terms == 0) {
        qWarning().noquote() << QStringLiteral("错误：不支持的多项式阶数");
        return {0.0f, 0.0f};
    }
    if (coeffsX.size() < std::size_t(terms) || coeffsY.size() < std::size_t(terms)) {
        qWarning().noquote() << (order == 2 ? QStringLiteral("错误：二次多项式系数不足")
                                            : QStringLiteral("错误：三次多项式系数不足"));
        return {0.0f, 0.0f};
    }
    const auto values = PolynomialModel::terms(point.x, point.y);
    return {static_cast<float>(PolynomialModel::sum(coeffsX, values, terms)),
            static_cast<float>(PolynomialModel::sum(coeffsY, values, terms))};
}

cv::Point2f GalvoCorrectionModel::solveNewtonInverse(cv::Point2f target, PolynomialModel forward, bool *converged,
                                                     double *error)
{
    if (converged)
        *converged = true;
    if (error)
        *error = 0.0;
    // Tolerance and step limit are in the units of the target, galvo units when called from
    // computeFirstCorrection. The step limit holds for each axis on its own.
    constexpr int MaxIterations = 30;
    constexpr double Tolerance = 1e-6;
    constexpr double MaxStep = 1000.0;

    const int terms = PolynomialModel::termCount(forward.order);
    if (terms == 0) {
        qWarning().noquote() << QStringLiteral("错误：不支持的多项式阶数: ") + QString::number(forward.order);
        return target;
    }
    if (forward.coeffs_x.size() < std::size_t(terms) || forward.coeffs_y.size() < std::size_t(terms)) {
        qWarning().noquote() << QStringLiteral("错误：系数数量与多项式阶数不匹配");
        qWarning().noquote() << QStringLiteral("多项式阶数: ") + QString::number(forward.order);
        qWarning().noquote() << QStringLiteral("X系数数量: ") + QString::number(forward.coeffs_x.size());
        qWarning().noquote() << QStringLiteral("Y系数数量: ") + QString::number(forward.coeffs_y.size());
        return target;
    }

    const double tx = target.x;
    const double ty = target.y;
    // The search starts at the target itself, because with a moderate distortion the command
    // sought lies close to it.
    double x = tx;
    double y = ty;
    // Any value above the tolerance will do; it only lets the loop start.
    double residual = 1e9;
    int iteration = 0;
    // The update is taken even in the iteration whose residual is already
    // small enough; the test only stops the next one.
    for (; residual > Tolerance && iteration < MaxIterations; ++iteration) {
        const auto values = PolynomialModel::terms(x, y);
        const auto dx = PolynomialModel::termsDx(x, y);
        const auto dy = PolynomialModel::termsDy(x, y);
        // How far the mark for the command (x, y) misses the target; the search ends when both
        // parts are practically 0.
        const double rx = PolynomialModel::sum(forward.coeffs_x, values, terms) - tx;
        const double ry = PolynomialModel::sum(forward.coeffs_y, values, terms) - ty;
        // The Jacobian of the forward model: j11 and j12 are the derivatives of its x output by x
        // and y, j21 and j22 those of its y output.
        const double j11 = PolynomialModel::sum(forward.coeffs_x, dx, terms);
        const double j12 = PolynomialModel::sum(forward.coeffs_x, dy, terms);
        const double j21 = PolynomialModel::sum(forward.coeffs_y, dx, terms);
        const double j22 = PolynomialModel::sum(forward.coeffs_y, dy, terms);
        // Measured before this iteration moves the point, so the error reported at the end belongs
        // to the point one step before the returned one.
        residual = std::sqrt(rx * rx + ry * ry);
        const double det = j11 * j22 - j12 * j21;
        // Without a usable determinant the Newton step cannot be computed. The point then moves a
        // small share of the miss against it, a smaller share the larger the miss: 1% at a
        // residual of 50, 0.5% at 500, 0.1% at 2000. These rounds count towards the iteration
        // limit too.
        if (std::abs(det) < 1e-12) {
            const double alpha = residual > 1000 ? 0.001 : (residual > 100 ? 0.005 : 0.01);
            x -= alpha * rx;
            y -= alpha * ry;
            continue;
        }
        // Cramer's rule for Jacobian · step = -(rx, ry).
        const double stepX = std::clamp(-(rx * j22 - ry * j12) / det, -MaxStep, MaxStep);
        const double stepY = std::clamp(-(ry * j11 - rx * j21) / det, -MaxStep, MaxStep);
        // Far from the target only half of the step is trusted.
        const double share = residual > 100 ? 0.5 : 1.0;
        // With a forward model that only adds 300 to x and a target of 0, the residuals are 300,
        // 150, 75 and 0: two halved steps lead to -150 and -225, then a full step reaches -300.
        x += share * stepX;
        y += share * stepY;
    }
    // A residual that is no number ends the loop early and never counts as
    // converged.
    if (!(residual <= Tolerance)) {
        if (converged)
            *converged = false;
        if (error)
            *error = residual;
        qWarning().noquote() << QStringLiteral("警告：牛顿迭代未完全收敛，最终误差: ") + g10(residual);
        qWarning().noquote() << QStringLiteral("目标点T=(%1,%2)").arg(g10(tx), g10(ty));
        qWarning().noquote() << QStringLiteral("最终点P=(%1,%2)").arg(g10(x), g10(y));
    }
    // The tolerance applies to the double values. Around 30000 neighbouring floats lie about 0.002
    // apart, so the returned point is coarser than that.
    return {static_cast<float>(x), static_cast<float>(y)};
}

bool GalvoCorrectionModel::computeFirstCorrection(int S, Points theoretical, Points measured, Coefficients &b_x,
                                                  Coefficients &b_y, InversionReport *report) const
{
    // Reset before any check, so a refused input does not leave the report of an earlier call
    // standing.
    if (report)
        *report = InversionReport();
    if (!fieldSizeUsable(S))
        return false;
    if (theoretical.size() != measured.size()) {
        qWarning().noquote() << QStringLiteral("错误：点集数量不一致:") << theoretical.size() << measured.size();
        return false;
    }
    // Galvo units per millimetre: multiplying by k turns millimetres into units, dividing turns
    // them back. At scale 1 a field of S mm spans MIRROR_RANGE units.
    const double k = m_scaleX * MIRROR_RANGE / S;
    qDebug().noquote() << QStringLiteral("MIRROR_RANGE / size : ") + g10(k);
    // The lists are moved from here on and must not be read again under their old names; their
    // sizes were compared before.
    const Points targets = scaled(std::move(theoretical), k);
    const Points marks = scaled(std::move(measured), k);

    // Where the galvo was sent versus where the marks landed.
    const PolynomialModel forward = fitForwardModel(targets, marks, 2);
    Points commands;
    commands.reserve(targets.size());
    InversionReport inversion;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        bool converged = true;
        double error = 0.0;
        // The command that, by the forward model, puts the mark exactly on this grid point.
        commands.push_back(solveNewtonInverse(targets[i], forward, &converged, &error));
        // Only the first point that fails is reported, with its miss turned back into millimetres;
        // the others are still solved and their failures logged.
        if (!converged && inversion.converged) {
            inversion.converged = false;
            inversion.point = static_cast<int>(i);
            inversion.errorMm = error / k;
        }
    }
    if (report)
        *report = inversion;
    // Left before the inverse fit, so b_x and b_y keep their values. A single wrong command would
    // pull on every coefficient of a least-squares fit.
    if (!inversion.converged) {
        qWarning().noquote() << QStringLiteral("错误：点%1的逆向求解未收敛，不生成校正参数").arg(inversion.point);
        return false;
    }
    // The method is const and hands the result out only through b_x and b_y; unless the caller
    // passes b_x1 and b_y1 themselves, it has to store the lists there before a second correction.
    fitInverseModel(targets, commands, b_x, b_y, 2);
    return true;
}

ResidualErrorModel GalvoCorrectionModel::fitResidualModel(const Points &theoretical, const Points &residuals)
{
    ResidualErrorModel model;
    if (theoretical.size() != residuals.size() || theoretical.empty()) {
        qWarning().noquote() << QStringLiteral("错误：理论点和误差数量不匹配或为空");
        return model;
    }
    // Points beyond n² (a count that is not a square) stay off the grid.
    const int n = static_cast<int>(std::sqrt(static_cast<double>(theoretical.size())));
    model.n = n;
    model.nodes.assign(n, std::vector<cv::Point2f>(n));
    model.xErrors.assign(n, std::vector<double>(n));
    model.yErrors.assign(n, std::vector<double>(n));
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            // The points must come row after row: with n = 5, row 2 and column 3 are point 13.
            const std::size_t i = std::size_t(r) * n + c;
            model.nodes[r][c] = theoretical[i];
            model.xErrors[r][c] = residuals[i].x;
            model.yErrors[r][c] = residuals[i].y;
        }
    }
    qDebug().noquote() << QStringLiteral("剩余误差模型拟合完成，网格大小：%1x%1").arg(n);
    return model;
}

bool GalvoCorrectionModel::findResidualCell(cv::Point2f point, const ResidualErrorModel &model, int *row, int *col)
{
    // n nodes in a row make n - 1 cells, so a model with fewer than 2 nodes per side has no cell
    // and the answer is false.
    for (int r = 0; r + 1 < model.n; ++r) {
        for (int c = 0; c + 1 < model.n; ++c) {
            const cv::Point2f A = model.nodes[r][c];
            const cv::Point2f B = model.nodes[r][c + 1];
            const cv::Point2f C = model.nodes[r + 1][c + 1];
            const cv::Point2f D = model.nodes[r + 1][c];
            // A, B, C, D go round the cell, and the diagonal B–D splits it into two triangles,
            // which works for distorted cells as well as for squares. A point on a border shared
            // by two cells goes to the first one in the scan; *row and *col are written only on a
            // hit.
            if (inTriangle(point, A, B, D) || inTriangle(point, B, C, D)) {
                *row = r;
                *col = c;
                return true;
            }
        }
    }
    return false;
}

cv::Point2f GalvoCorrectionModel::interpolateResidual(cv::Point2f point, const ResidualErrorModel &model)
{
    if (model.n == 0) {
        qWarning().noquote() << QStringLiteral("警告：误差模型未初始化");
        return {0.0f, 0.0f};
    }
    int r = 0;
    int c = 0;
    if (findResidualCell(point, model, &r, &c)) {
        // The corners go in the order A, B, C, D used by findResidualCell. The result u runs from
        // row r to r + 1 and v from column c to c + 1.
        const BilinearParameters p = inverseBilinear(point, model.nodes[r][c], model.nodes[r][c + 1],
                                                     model.nodes[r + 1][c + 1], model.nodes[r + 1][c]);
        const double u = p.u;
        const double v = p.v;
        // The four weights add up to 1. With u = 0.25 and v = 0.5 the two nodes of row r count
        // 0.375 each and those of row r + 1 0.125 each. The weights must match those in
        // inverseBilinear, or the errors of the wrong nodes would be mixed in.
        const auto blend = [&](const std::vector<std::vector<double>> &e) {
            return (1 - u) * (1 - v) * e[r][c] + (1 - u) * v * e[r][c + 1] + u * (1 - v) * e[r + 1][c]
                   + u * v * e[r + 1][c + 1];
        };
        return {static_cast<float>(blend(model.xErrors)), static_cast<float>(blend(model.yErrors))};
    }

    qDebug().noquote() << QStringLiteral("点 (%1,%2) 在网格外，使用最近邻").arg(g10(point.x), g10(point.y));
    // -1 marks that no node has been looked at yet. Of nodes at equal distance the first one wins.
    // Outside the grid the error of the nearest node is used unchanged, not extended beyond the
    // border.
    double best = -1.0;
    int bestRow = 0;
    int bestCol = 0;
    for (int row = 0; row < model.n; ++row) {
        for (int col = 0; col < model.n; ++col) {
            const double distance = std::hypot(double(point.x) - model.nodes[row][col].x,
                                               double(point.y) - model.nodes[row][col].y);
            if (best < 0 || distance < best) {
                best = distance;
                bestRow = row;
                bestCol = col;
            }
        }
    }
    return {static_cast<float>(model.xErrors[bestRow][bestCol]), static_cast<float>(model.yErrors[bestRow][bestCol])};
}

BilinearParameters GalvoCorrectionModel::inverseBilinear(cv::Point2f P, cv::Point2f A, cv::Point2f B, cv::Point2f C,
                                                         cv::Point2f D)
{
    // Starts in the middle of the cell and improves u and v together by Newton steps until the
    // blended corner position meets P.
    float u = 0.5f;
    float v = 0.5f;
    for (int iteration = 0; iteration < 20; ++iteration) {
        const cv::Point2f position = A * ((1 - u) * (1 - v)) + B * ((1 - u) * v) + C * (u * v) + D * (u * (1 - v));
        const cv::Point2f R = position - P;
        // The derivatives of the position by u and by v.
        const cv::Point2f dU = -A * (1 - v) - B * v + C * v + D * (1 - v);
        const cv::Point2f dV = -A * (1 - u) + B * (1 - u) + C * u - D * u;
        // This determinant has the opposite sign of the usual one, and the two step formulas below
        // are arranged to suit; they can only be changed together.
        const float det = dU.y * dV.x - dU.x * dV.y;
        // A cell squeezed to a line or a point gives no direction to move in, so the values
        // reached so far are returned.
        if (std::abs(det) < 1e-12f)
            break;
        // For the square A(0,0), B(10,0), C(10,10), D(0,10) and P(7,2), the start at (5,5) gives R
        // = (-2,3) and det = 100. The steps are 0.2 for v and -0.3 for u, which lands on v = 0.7
        // and u = 0.2 at once.
        const float stepV = -(dU.y * R.x - dU.x * R.y) / det;
        const float stepU = -(dV.x * R.y - dV.y * R.x) / det;
        // Kept within 0 to 1, the weights never turn negative, so the blended error stays between
        // the errors of the four corners.
        v = std::clamp(v + stepV, 0.0f, 1.0f);
        u = std::clamp(u + stepU, 0.0f, 1.0f);
        if (std::abs(stepU) < 1e-6f && std::abs(stepV) < 1e-6f)
            break;
    }
    return {u, v};
}

GalvoCorrectionModel::SecondCorrectionResult
GalvoCorrectionModel::computeSecondCorrection(int S, Points theoretical, Points measured, Coefficients &b_x2,
                                              Coefficients &b_y2)
{
    if (!fieldSizeUsable(S))
        return SecondCorrectionResult::BadFieldSize;
    // The second correction builds on the commands of the first one, so its coefficients have to
    // be stored in the object by now.
    if (b_x1.empty() || b_y1.empty())
        return SecondCorrectionResult::NoFirstCorrection;
    if (theoretical.size() != measured.size()) {
        qWarning().noquote() << QStringLiteral("错误：点集数量不一致:") << theoretical.size() << measured.size();
        return SecondCorrectionResult::MismatchedPoints;
    }

    const double k = m_scaleX * MIRROR_RANGE / S;
    const int n = static_cast<int>(std::sqrt(static_cast<double>(theoretical.size())));
    qDebug().noquote() << QStringLiteral("=== 二次校正开始 ===");
    qDebug().noquote() << QStringLiteral("网格大小: %1x%1").arg(n);
    qDebug().noquote() << QStringLiteral("缩放比例: ") + g10(k);
    // Copies are scaled here: `measured` is still needed in millimetres at the end.
    const Points targets = scaled(theoretical, k);
    const Points marks = scaled(measured, k);
    const std::size_t count = targets.size();

    qDebug().noquote() << QStringLiteral("\n1. 使用第一次校正模型进行初步补偿...");
    // commands[i] is what the first correction sends for target i; the measured marks are taken to
    // be the result of these commands.
    Points commands;
    for (const cv::Point2f &target : targets)
        commands.push_back(evaluateModel(target, b_x1, b_y1, 2));

    qDebug().noquote() << QStringLiteral("\n2. 计算剩余误差...");
    Points residuals;
    double total = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        // Mark minus target, so a mark that landed too far to the right has a positive x error.
        const cv::Point2f residual = marks[i] - targets[i];
        const double size = std::hypot(residual.x, residual.y);
        total += size;
        residuals.push_back(residual);
        qDebug().noquote() << QStringLiteral("  点%1: 剩余误差(%2, %3), 大小: %4")
                                  .arg(i)
                                  .arg(g10(residual.x), g10(residual.y), g10(size));
    }
    // An empty list would otherwise divide 0 by 0.
    qDebug().noquote() << QStringLiteral("平均剩余误差: ") + g10(count ? total / count : 0.0);

    qDebug().noquote() << QStringLiteral("\n3. 拟合剩余误差模型...");
    const ResidualErrorModel model = fitResidualModel(targets, residuals);

    qDebug().noquote() << QStringLiteral("\n4. 应用剩余误差补偿...");
    // If the target x is 1000, the first command 1010 and the mark landed at 1003, the error of 3
    // is taken off and the new command is 1007. The targets are the nodes of the error grid
    // themselves, so the interpolation gives back practically the error measured at that node.
    Points compensated;
    for (std::size_t i = 0; i < count; ++i)
        compensated.push_back(commands[i] - interpolateResidual(targets[i], model));

    qDebug().noquote() << QStringLiteral("\n5. 拟合最终的反向模型...");
    fitInverseModel(targets, compensated, b_x2, b_y2, 2);

    qDebug().noquote() << QStringLiteral("\n6. 验证新模型...");
    // Shows only how closely the polynomial follows the compensated commands; the figures go to
    // the log and do not affect the result.
    for (std::size_t i = 0; i < count; ++i) {
        const cv::Point2f predicted = evaluateModel(targets[i], b_x2, b_y2, 2);
        const cv::Point2f expected = compensated[i];
        qDebug().noquote() << QStringLiteral("  点%1: 模型预测(%2,%3) 期望值(%4,%5) 模型误差: %6")
                                  .arg(i)
                                  .arg(g10(predicted.x), g10(predicted.y), g10(expected.x), g10(expected.y),
                                       g10(std::hypot(predicted.x - expected.x, predicted.y - expected.y)));
    }

    qDebug().noquote() << QStringLiteral("\n7. 保存结果并可视化...");
    // Stored in millimetres, and only when the correction was carried through; the earlier returns
    // leave the former points in place.
    second_actualPoints = std::move(measured);
    qDebug().noquote() << QStringLiteral("\n=== 二次校正完成 ===");
    return SecondCorrectionResult::Done;
}

bool GalvoCorrectionModel::saveCorrectionParams(const QString &path, FileWriter::Result *result) const
{
    CorrectionParams params;
    params.b_x1 = b_x1;
    params.b_y1 = b_y1;
    params.b_x2 = b_x2;
    params.b_y2 = b_y2;
    // Entries 0 to 8 of the block are the x coefficients and 9 to 17 the y coefficients;
    // loadCorrectionParams puts them back at the same places.
    params.first_params_x.assign(m_forwardModel.block.begin(), m_forwardModel.block.begin() + 9);
    params.first_params_y.assign(m_forwardModel.block.begin() + 9, m_forwardModel.block.begin() + 18);
    params.first_actualPoints = first_actualPoints;
    params.second_actualPoints = second_actualPoints;
    // Text, then UTF-8, then scramble; loading has to run through these steps in reverse.
    const QByteArray bytes =
        CorrectionParamsFile::scramble(CorrectionParamsFile::buildText(params, QDateTime::currentDateTime()).toUtf8());

    const FileWriter::Result written = FileWriter::write(path, bytes);
    // Filled in on success and on failure alike, before the outcome is looked at.
    if (result)
        *result = written;
    if (!written) {
        qWarning().noquote() << QStringLiteral("无法打开文件用于写入:") << path << written.reason();
        return false;
    }
    qDebug().noquote() << QStringLiteral("加密后的参数已保存到文件:") << path;
    qDebug().noquote() << QStringLiteral("保存参数数量: b_x1=%1, b_y1=%2, b_x2=%3, b_y2=%4")
                              .arg(b_x1.size())
                              .arg(b_y1.size())
                              .arg(b_x2.size())
                              .arg(b_y2.size());
    return true;
}

bool GalvoCorrectionModel::loadCorrectionParams(const QString &path, LoadProblem *problem)
{
    LoadProblem ignored;
    // Without a caller's object the details go to a local one, so the checks below can write them
    // without testing for null.
    LoadProblem &why = problem ? *problem : ignored;
    why = LoadProblem();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("无法打开文件:") << path;
        why.kind = LoadProblem::Kind::Unreadable;
        why.detail = file.errorString();
        return false;
    }
    // Checked before reading, so that a huge file picked by mistake is not pulled into memory.
    if (file.size() > ParamsFileLimit) {
        qWarning().noquote() << QStringLiteral("文件过大，不是校正参数文件:") << path << file.size();
        why.kind = LoadProblem::Kind::TooLarge;
        return false;
    }
    // The read has a bound of its own, because size() need not match what arrives, for instance
    // while the file is still growing.
    const QByteArray bytes = CorrectionParamsFile::scramble(file.read(ParamsFileLimit + 1));
    file.close();
    CorrectionParams params = CorrectionParamsFile::parseText(QString::fromUtf8(bytes));

    // A file that fails a check changes nothing: the correction in use
    // stays loaded.
    if (params.badLine != 0) {
        why.kind = LoadProblem::Kind::BadLine;
        why.line = params.badLine;
        why.detail = params.badText;
        return false;
    }
    // Comes after the bad-line check: a refused line also shortens its list, and here it would
    // show up only as a wrong count, without its line number.
    if (params.b_x1.size() != 9 || params.b_y1.size() != 9) {
        qWarning().noquote() << QStringLiteral("错误: 主要参数数量不正确");
        qWarning().noquote() << QStringLiteral("b_x1数量:%1, 期望:9").arg(params.b_x1.size());
        qWarning().noquote() << QStringLiteral("b_y1数量:%1, 期望:9").arg(params.b_y1.size());
        why.kind = LoadProblem::Kind::MainCounts;
        why.detail = QStringLiteral("%1/%2").arg(params.b_x1.size()).arg(params.b_y1.size());
        return false;
    }
    // A second model is sent as a pair; one list alone, or one of another
    // length, is a damaged file, not a model to drop silently.
    const bool secondWhole =
        (params.b_x2.empty() && params.b_y2.empty()) || (params.b_x2.size() == 9 && params.b_y2.size() == 9);
    if (!secondWhole) {
        qWarning().noquote() << QStringLiteral("错误: b_x2/b_y2参数数量不正确:%1/%2, 期望:9或0")
                                    .arg(params.b_x2.size())
                                    .arg(params.b_y2.size());
        why.kind = LoadProblem::Kind::SecondCounts;
        why.detail = QStringLiteral("%1/%2").arg(params.b_x2.size()).arg(params.b_y2.size());
        return false;
    }
    // Every file this program writes carries the forward model; without it
    // a later save would store zeros in its place.
    if (params.first_params_x.size() != 9 || params.first_params_y.size() != 9) {
        qWarning().noquote() << QStringLiteral("错误: first_params系数未找到或数量不正确");
        why.kind = LoadProblem::Kind::ForwardModel;
        why.detail = QStringLiteral("%1/%2").arg(params.first_params_x.size()).arg(params.first_params_y.size());
        return false;
    }
    // Brings the y lists back to basis order, which evaluateModel and the next save expect; an
    // empty second list passes through unchanged.
    CorrectionParamsFile::exchangeYTerms(params.b_y1);
    CorrectionParamsFile::exchangeYTerms(params.b_y2);

    // All checks are behind us, so the lists are replaced as one set. Point lists are not counted:
    // a file without them leaves these empty instead of keeping points that belong to another
    // correction.
    b_x1 = std::move(params.b_x1);
    b_y1 = std::move(params.b_y1);
    b_x2 = std::move(params.b_x2);
    b_y2 = std::move(params.b_y2);
    first_actualPoints = std::move(params.first_actualPoints);
    second_actualPoints = std::move(params.second_actualPoints);
    // Both lists hold exactly 9 values, as checked above; a longer x list would run into the y
    // half of the block.
    std::copy(params.first_params_x.begin(), params.first_params_x.end(), m_forwardModel.block.begin());
    std::copy(params.first_params_y.begin(), params.first_params_y.end(), m_forwardModel.block.begin() + 9);
    qDebug().noquote() << QStringLiteral("first_params系数已加载");

    qDebug().noquote() << QStringLiteral("从加密文件加载参数成功:") << path;
    logLoadedList(QStringLiteral("b_x1 (共%1个参数):"), b_x1);
    logLoadedList(QStringLiteral("b_y1 (交换还原后, 共%1个参数):"), b_y1);
    if (!b_x2.empty())
        logLoadedList(QStringLiteral("b_x2 (共%1个参数):"), b_x2);
    if (!b_y2.empty())
        logLoadedList(QStringLiteral("b_y2 (交换还原后, 共%1个参数):"), b_y2);
    return true;
}
