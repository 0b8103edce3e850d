#pragma once

#include <QString>

// Range, step and tool tip of one model-density box of the engraving page.
// The defaults are single-precision numbers of the slicer, so the range is
// derived from the float value (3238.67 becomes 3238.669921875).
struct DensityBoxSettings
{
    double minimum = 0.0;
    double maximum = 0.0;
    double singleStep = 0.0;
    int decimals = 2;
    QString toolTip;
    bool setsValue = false; // the untextured density box keeps its value
    double value = 0.0;

    static DensityBoxSettings stlDensity();
    static DensityBoxSettings objDensity();
    static DensityBoxSettings objSparse();
};
