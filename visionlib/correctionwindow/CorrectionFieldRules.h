#pragma once

#include "NumberRule.h"

#include <QCoreApplication>

#include <functional>
#include <vector>

// What the correction window's value fields take. The typed points and the
// coefficient rows reach the correction the controller applies; the circle
// size shapes the marked test pattern and the detector's search; the kernel
// sizes prepare the detector's picture.
class CorrectionFieldRules
{
    Q_DECLARE_TR_FUNCTIONS(CorrectionFieldRules)
public:
    // Point k (1 … 9) of the typed measurement, axis 'X' or 'Y', in mm: a
    // mark of the largest field the window takes, measured from its centre
    // or from a corner; as many decimals as a point file carries.
    static NumberRule point(int k, QChar axis);

    // Row (1 … 9) of the coefficient page, column 'X' or 'Y': term row − 1
    // of the list as the controller receives it. The second row is the
    // galvo scale ("$CF07"/"$CF08" when typed, 0 … 10 there); every other
    // term stays within the galvo's whole range of 65535 units either way.
    // Seventeen decimals, as the rows are shown and sent.
    static NumberRule coefficient(QChar column, int row);
    // The refusal of a coefficient list (as sent) against those rows, empty
    // when every term passes.
    static QString coefficientsRefusal(QChar column, const std::vector<double> &values);

    // The size of the marked test circles, mm: from the smallest that still
    // marks a ring up to a loose bound far above any grid's spacing.
    static NumberRule circleRadius();

    // The detector's kernel sizes: whole, odd, 3 up to the slider's odd end.
    static NumberRule kernel(const QString &caption, int maximum);
    // The further check of a kernel field: the refusal of an even size.
    static std::function<QString(double)> oddCheck(const NumberRule &rule);
};
