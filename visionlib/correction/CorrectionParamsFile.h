#pragma once

#include <QByteArray>
#include <QString>

#include <opencv2/core/types.hpp>

#include <vector>

class QDateTime;

// What a correction parameter file carries, in the window's own order: the
// y lists hold their coefficients in basis order here.
struct CorrectionParams
{
    std::vector<double> b_x1;
    std::vector<double> b_y1;
    std::vector<double> b_x2;
    std::vector<double> b_y2;
    std::vector<double> first_params_x; // block entries 0 to 8 of the forward model
    std::vector<double> first_params_y; // block entries 9 to 17
    std::vector<cv::Point2f> first_actualPoints;
    std::vector<cv::Point2f> second_actualPoints;
    // The first line that did not read (counted from 1; 0 when all did).
    int badLine = 0;
    QString badText;
};

// The text layout of the correction parameter file and its byte scramble.
// The y lists are stored with the x/y and x²y/xy² terms exchanged, the way
// the controller tool that reads these files expects them.
namespace CorrectionParamsFile {
// "<data folder>/correction_params"
QString folder();
// "correction_yyyyMMdd_hhmmss.txt" in that folder.
QString proposedPath(const QDateTime &now);

// XOR with the repeating six-byte key. The key belongs to the file format,
// not to anyone's secrets: every copy of the program holds it.
QByteArray scramble(QByteArray bytes);

// Exchanges positions 1↔2 and 6↔7; lists shorter than 8 stay as they are.
void exchangeYTerms(std::vector<double> &list);

// The unscrambled text, y lists exchanged, values with 15 significant digits.
QString buildText(const CorrectionParams &params, const QDateTime &now);
// Reads every section as written, line-numbered warnings for lines that do
// not parse (non-finite numbers included), the first of them kept in
// badLine; y lists are returned as stored, counts are not checked.
CorrectionParams parseText(const QString &text);
} // namespace CorrectionParamsFile
