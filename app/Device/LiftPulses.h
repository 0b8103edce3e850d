#pragma once

#include "NumberRule.h"

#include <QCoreApplication>
#include <QString>

// The lift moves in whole pulses of its motor. Every page that lets the
// operator type a depth the lift must travel (a layer step) holds it to
// those pulses with this one check, so that no depth is rounded to another
// on its way to the controller.
class LiftPulses
{
    Q_DECLARE_TR_FUNCTIONS(LiftPulses)
public:
    // A depth between two pulses of `mmPerPulse`, by more than half the last
    // digit `field` keeps, would be marked as the nearer one: the refusal
    // naming both. Empty when the depth lands on a pulse, or when the pulse
    // size is not known yet (the page says so itself).
    static QString depthOffGrid(const NumberRule &field, double depth, double mmPerPulse);
};
