#pragma once

#include "correction/PolynomialModel.h"
#include "correction/ResidualErrorModel.h"

#include "FileWriter.h"

#include <QString>

#include <opencv2/core/types.hpp>

#include <vector>

// The maths of the camera-based galvo correction, kept apart from the
// correction window, which owns one and forwards to it. A grid of theoretical
// points is marked and measured; the polynomial error model between them
// gives the inverse coefficient lists that the controller applies (b_x1/b_y1),
// and a second pass over the residuals gives b_x2/b_y2.
//
// Point lists handed in are millimetres in the field (origin at its centre);
// every fit works in galvo units, millimetres × m_scaleX × 65535 / S for a
// field lens of S mm. Progress and errors go to the Qt log only.
class GalvoCorrectionModel
{
public:
    using Points = std::vector<cv::Point2f>;
    using Coefficients = std::vector<double>;

    static constexpr double MIRROR_RANGE = 65535.0;

    enum class SecondCorrectionResult {
        Done,
        BadFieldSize,      // S ≤ 0: "场镜大小格式有误"
        NoFirstCorrection, // b_x1 or b_y1 empty: "还未进行初次校正"
        MismatchedPoints,  // theoretical and measured lists of different length
    };

    // The controller's galvo scale factors; only x enters the galvo units.
    void setXYScale(double x, double y);

    // The field-lens size typed by the user: a decimal integer above 0.
    static bool parseFieldSize(const QString &text, int *size);

    static PolynomialModel fitForwardModel(Points source, Points target, int order);
    static void fitInverseModel(const Points &desired, const Points &commands, Coefficients &b_x,
                                Coefficients &b_y, int order);
    // Order 0 picks 2 or 3 from the list lengths.
    static cv::Point2f evaluateModel(cv::Point2f point, const Coefficients &coeffsX, const Coefficients &coeffsY,
                                     int order);
    // The command P whose forward image is the target (galvo units). When
    // all iterations are used up with the residual still above the
    // tolerance, *converged is false and *error holds that residual.
    static cv::Point2f solveNewtonInverse(cv::Point2f target, PolynomialModel forward, bool *converged = nullptr,
                                          double *error = nullptr);

    // How the inversion of a first correction went: the first point whose
    // solve did not converge and how far from its target it ended.
    struct InversionReport
    {
        bool converged = true;
        int point = -1;       // position in the theoretical list
        double errorMm = 0.0; // residual in millimetres of the field
    };
    // Fills b_x/b_y with the inverse model; false (and nothing changed) for
    // S ≤ 0, lists of different length, or a forward model that cannot be
    // inverted at some point: coefficients fitted through commands that do
    // not reach their targets would put the marks anywhere.
    bool computeFirstCorrection(int S, Points theoretical, Points measured, Coefficients &b_x, Coefficients &b_y,
                                InversionReport *report = nullptr) const;

    static ResidualErrorModel fitResidualModel(const Points &theoretical, const Points &residuals);
    static cv::Point2f interpolateResidual(cv::Point2f point, const ResidualErrorModel &model);
    // The first cell in row order whose two triangles hold the point (edges
    // and corners included); false when none does.
    static bool findResidualCell(cv::Point2f point, const ResidualErrorModel &model, int *row, int *col);
    static BilinearParameters inverseBilinear(cv::Point2f P, cv::Point2f A, cv::Point2f B, cv::Point2f C,
                                              cv::Point2f D);
    // Reads b_x1/b_y1, replaces b_x2/b_y2 (the outputs) and second_actualPoints.
    SecondCorrectionResult computeSecondCorrection(int S, Points theoretical, Points measured, Coefficients &b_x2,
                                                   Coefficients &b_y2);

    // True only once the whole file is in place, written through the file
    // writer; a failed write leaves an existing file as it was and *result
    // says which file and why.
    bool saveCorrectionParams(const QString &path, FileWriter::Result *result = nullptr) const;
    // Why a parameter file was refused.
    struct LoadProblem
    {
        enum class Kind {
            None,
            Unreadable, // detail: the system's reason
            TooLarge,
            BadLine,      // line, detail: the line
            MainCounts,   // b_x1 / b_y1 not nine values each
            SecondCounts, // b_x2 / b_y2 not both absent or nine values each
            ForwardModel, // first_params_x / first_params_y not nine values each
        };
        Kind kind = Kind::None;
        int line = 0;
        QString detail;
    };
    // A file this program writes is at most a few kilobytes.
    static constexpr qint64 ParamsFileLimit = 1024 * 1024;
    // Commits the file's contents only when the whole file reads: every
    // line, nine values in each list the file holds; otherwise every list
    // and the forward model stay as they were and *problem says why.
    bool loadCorrectionParams(const QString &path, LoadProblem *problem = nullptr);

    Coefficients b_x1;
    Coefficients b_y1;
    Coefficients b_x2;
    Coefficients b_y2;
    PolynomialModel m_forwardModel;
    Points first_actualPoints;
    Points second_actualPoints;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0; // kept for the window; takes no part in the maths
};
