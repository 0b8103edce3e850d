/*
 * Builds the text lines that set the correction coefficients of either lens. The reset, save and
 * parameter lists share one line format and the limit of perAxis entries per axis, and differ in
 * the values they carry and in the code an index is given. Nothing here keeps state or sends
 * anything; callers get the lines back.
 */
#include "CorrectionCoefficients.h"

#include <QDebug>

#include <functional>

namespace {
QString axisCode(bool secondLens, char axis, int index)
{
    // The second lens with 'X' and index 3 gives "$CF2X3".
    return QStringLiteral("$CF%1%2%3").arg(secondLens ? 2 : 1).arg(QLatin1Char(axis)).arg(index);
}

QString furtherCode(bool secondLens, int number)
{
    // Padded to two digits: number 7 gives "$CF07", or "$CF27" for the second lens.
    return QStringLiteral("$CF%1").arg((secondLens ? 20 : 0) + number, 2, 10, QLatin1Char('0'));
}

QStringList axisLines(const QVector<double> &values, const std::function<QString(int)> &code, const char *axis)
{
    QStringList lines;
    if (values.size() > CorrectionCoefficients::perAxis)
        qWarning() << "correction" << axis << "has" << values.size() << "coefficients; only"
                   << CorrectionCoefficients::perAxis << "are sent";
    // Eleven values give nine lines, a shorter list gives fewer, an empty one none.
    for (int i = 0; i < values.size() && i < CorrectionCoefficients::perAxis; ++i)
        lines << CorrectionCoefficients::line(code(i), values.at(i));
    return lines;
}
} // namespace

QString CorrectionCoefficients::xCode(bool secondLens, int index)
{
    return axisCode(secondLens, 'X', index);
}

QString CorrectionCoefficients::yCode(bool secondLens, int index)
{
    return axisCode(secondLens, 'Y', index);
}

QString CorrectionCoefficients::line(const QString &code, double value)
{
    // Format 'f' keeps small values out of exponent notation; 0.5 becomes "0.50000000000000000".
    return code + QLatin1Char('=') + QString::number(value, 'f', 17) + QLatin1Char('\n');
}

QStringList CorrectionCoefficients::resetLines(bool secondLens)
{
    QStringList lines;
    for (int i = 0; i < perAxis; ++i)
        lines << line(xCode(secondLens, i), i == 1 ? 1.0 : 0.0);
    for (int i = 0; i < perAxis; ++i)
        lines << line(yCode(secondLens, i), i == 1 ? 1.0 : 0.0);
    // Codes 07 to 12, or 27 to 32, bring the list to 9 + 9 + 6 = 24 lines.
    for (int number = 7; number <= 12; ++number)
        lines << line(furtherCode(secondLens, number), 1.0);
    return lines;
}

QStringList CorrectionCoefficients::saveLines(bool secondLens, const QVector<double> &x, const QVector<double> &y)
{
    return axisLines(x, [secondLens](int i) { return xCode(secondLens, i); }, "X")
        + axisLines(y, [secondLens](int i) { return yCode(secondLens, i); }, "Y");
}

QStringList CorrectionCoefficients::paramLines(bool secondLens, const QVector<double> &x, const QVector<double> &y)
{
    // Index 1 of each axis is its scale, held in "$CF07"/"$CF08" (second
    // lens "$CF27"/"$CF28").
    const auto xList = [secondLens](int i) { return i == 1 ? furtherCode(secondLens, 7) : xCode(secondLens, i); };
    const auto yList = [secondLens](int i) { return i == 1 ? furtherCode(secondLens, 8) : yCode(secondLens, i); };
    return axisLines(x, xList, "X") + axisLines(y, yList, "Y");
}

int CorrectionCoefficients::visCorValue(int current, bool secondLens, bool on)
{
    // Other bits of current survive: 2 with the second lens on gives 6, and 6 with the first lens
    // off gives 4.
    const int bit = secondLens ? secondLensBit : firstLensBit;
    return on ? (current | bit) : (current & ~bit);
}
