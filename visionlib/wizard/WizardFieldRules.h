#pragma once

#include "NumberRule.h"

#include <QCoreApplication>

// What the calibration wizard's value fields take.
class WizardFieldRules
{
    Q_DECLARE_TR_FUNCTIONS(WizardFieldRules)
public:
    // The camera's exposure steps, as its slider offers them.
    static NumberRule exposure();
    // The nine test circles' power and speed, as the controller's pattern
    // words take them (S in tenths of a percent, F above 0 up to 10000 mm/s);
    // whole numbers, as the pattern is built from them.
    static NumberRule markPower();
    static NumberRule markSpeed();
};
