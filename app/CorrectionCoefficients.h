#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The "$CF" command lines that carry the galvo field's correction
// polynomials, nine X and nine Y coefficients per field lens.
class CorrectionCoefficients
{
public:
    static constexpr int perAxis = 9;
    // Visual-correction bits of "$CF00", shared by both lenses.
    static constexpr int firstLensBit = 2;
    static constexpr int secondLensBit = 4;

    static QString xCode(bool secondLens, int index);
    static QString yCode(bool secondLens, int index);
    // code=value with 17 decimals, so zero keeps its seventeen zeros.
    static QString line(const QString &code, double value);

    // X 0..8 and Y 0..8 with 1 at index 1, then the six further codes at 1.
    static QStringList resetLines(bool secondLens);
    // Entries beyond the nine codes of an axis have no code: they are left
    // out.
    static QStringList saveLines(bool secondLens, const QVector<double> &x, const QVector<double> &y);
    // As saveLines, but index 1 goes to the axis' scale code.
    static QStringList paramLines(bool secondLens, const QVector<double> &x, const QVector<double> &y);

    static int visCorValue(int current, bool secondLens, bool on);
};
