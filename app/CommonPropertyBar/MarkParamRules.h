#pragma once

#include "Device/PulseFreqRow.h"
#include "NumberRule.h"

#include <QCoreApplication>

// The ranges of an object's laser parameters, the one rule both the marking
// panel's fields and the checks of every job (JobChecks) read: a value the
// field refuses is refused in a project, a layer file or a library entry
// too, never marked at another value.
// Power, pulse width and counts are whole numbers: the power map and the
// power byte step by whole percent, the pulse word by whole nanoseconds, so
// a held fraction is refused naming the step (NumberRule::heldValueRefusal).
class MarkParamRules
{
    Q_DECLARE_TR_FUNCTIONS(MarkParamRules)
public:
    static constexpr double maximumSpeed = 10000;        // mm/s
    static constexpr double maximumMarkCount = 1000000;  // passes of one object
    // The controller keeps a MOPA source's pulse widths in a ten-bit field
    // (its pulse table's rows hold no wider one): a longer width typed here
    // could never be marked as shown.
    static constexpr double maximumPulseWidth = PulseFreqRow::MaxPulseWidth; // ns
    static constexpr double maximumItemDelay = 2000;     // us

    // The caption is the field's own label; empty: the rule's own words.
    static NumberRule speed(const QString &caption = {});
    static NumberRule power(const QString &caption = {});
    static NumberRule markCount(const QString &caption = {});
    static NumberRule pulseWidth(int minimum, int maximum, const QString &caption = {});
    // kHz, from the limits of the object's source and pulse width.
    static NumberRule frequency(double minimum, double maximum, const QString &caption = {});
    // A rotary axis's speed above 0 up to the axis's maximum.
    static NumberRule motorSpeed(double maximum, const QString &caption = {});
    // The wait after each object (and each dot of an engraving), in whole
    // microseconds as the engraving page's field takes it.
    static NumberRule itemDelay(const QString &caption = {});
};
