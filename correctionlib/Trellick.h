#pragma once

#include "TrellickGlobal.h"

#include <opencv2/core/types.hpp>

#include <cstdint>
#include <vector>

// Field correction of a galvanometer scanner: fits the correction polynomials
// from a measured test pattern, packs them into the controller's correction
// table and previews their effect on nested test squares.
// Bad input is reported by std::invalid_argument or std::out_of_range; the
// messages are source texts of the translation context "Trellick", so a
// caller that shows one passes it through QCoreApplication::translate.
class TRELLICK_EXPORT Trellick
{
public:
    Trellick();
    Trellick &operator=(const Trellick &other);
    Trellick &operator=(Trellick &&other) noexcept;

    // size is the coordinate value that maps onto the full correction range.
    // coefX and coefY receive the nine coefficients per axis of the model that
    // sends a wanted position to the position the scanner must be driven to.
    void CorrectionExecution(int size, std::vector<cv::Point2f> theoreticalPoints,
                             std::vector<cv::Point2f> actualPoints, std::vector<double> &coefX,
                             std::vector<double> &coefY);

    // Replaces table by the nine packed words; needs nine values in each list.
    void GetCorrectionParam(std::vector<double> coefX, std::vector<double> coefY,
                            std::vector<std::uint32_t> &table);

    // Appends one mapped ring per 10 units of side (10, 20, … up to side).
    void SimulateRectsData(std::vector<double> coefX, std::vector<double> coefY, float side,
                           std::vector<std::vector<cv::Point2f>> &squares);
};
