#pragma once

#include "NumberRule.h"

#include <QCoreApplication>

// What the number fields of the variable-text element editor take. Every
// value is kept in an int of the element's record, so none reaches past
// its range; a serial number also stays within its own minimum and maximum.
class TextElementRules
{
    Q_DECLARE_TR_FUNCTIONS(TextElementsWidget)
public:
    static constexpr double largestNumber = 2147483647;
    static constexpr double smallestNumber = -2147483648.0;

    // Serial number.
    static NumberRule minimum();
    static NumberRule maximum();
    // The number marked next: within the element's own minimum and maximum.
    static NumberRule current(double minimum, double maximum);
    // Negative counts down; the whole int, as the stepping adds in 64 bits.
    static NumberRule step();
    static NumberRule digits();
    static NumberRule fillDigit();
    static NumberRule printsPerNumber();
    static NumberRule currentPrint();
    // The refusal of a minimum above the maximum; empty when they agree.
    static QString rangeRefusal(double minimum, double maximum);

    // Date and time: the offsets of years, months, days, hours, minutes and
    // seconds, each up to about a thousand years (seconds as far as their
    // int goes).
    static NumberRule dateOffset(int unit);

    // Data file: row and column counted from 0; repeats from 1.
    static NumberRule fileRow();
    // The row of an opened file of `rows` rows: one it holds, so that the
    // row marked is the one typed.
    static NumberRule fileRowIn(qsizetype rows);
    static NumberRule fileColumn();
    // The column of an opened table whose widest row has `columns` cells:
    // one it holds, so that the cell marked is never an empty one past it.
    static NumberRule fileColumnIn(qsizetype columns);
    static NumberRule repeats();
    static NumberRule currentRepeat();
};
