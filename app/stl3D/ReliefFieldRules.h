#pragma once

#include "NumberRule.h"

#include <QString>
#include <QVariantMap>

// What each value field of the relief page takes. A typed value outside is
// refused by the field, never moved to the nearest end: the job would carry
// a size, a depth or a laser value nobody chose. Captions are the fields'
// labels without the unit in brackets, which the range names already.
class ReliefFieldRules
{
public:
    // "图像宽度(mm)" → "图像宽度"; a label without brackets as it is.
    static QString captionOf(const QString &label);

    static NumberRule scale(const QString &caption);
    // A side of the relief (width or height) whose length at scale 1 is
    // `unitSide` mm: the lengths the scale's range gives it, to hundredths
    // inside that range. Without a source (unitSide 0), any size above 0.
    static NumberRule side(const QString &caption, double unitSide);
    // The drop of the lift between layers: at most the lift's travel.
    static NumberRule stepDepth(const QString &caption, const QVariantMap &deviceParams);
    static NumberRule passes(const QString &caption);
    // Whole degrees: the job holds the angle as a whole number.
    static NumberRule stepAngle(const QString &caption);
    // A black band beside the model's picture.
    static NumberRule margin(const QString &caption);

    static NumberRule frequency(const QString &caption, double low, double high);
    static NumberRule power(const QString &caption, double low, double high);
    static NumberRule speed(const QString &caption, double high);
    static NumberRule pulse(const QString &caption, double low, double high);
    static NumberRule dpi(const QString &caption, double high);

    static constexpr double maximumMargin = 1000.0;
};
