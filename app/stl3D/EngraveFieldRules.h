#pragma once

#include "NumberRule.h"

#include <QString>

// What each value field of the 3D engraving page takes. A typed value
// outside is refused by the field, never moved to the nearest end: the job
// would carry a scale, a place or a laser value nobody chose. Captions are
// the fields' labels without the unit in brackets, which the range names.
class EngraveFieldRules
{
public:
    // The smallest and largest uniform scale of the model. Below a
    // thousandth the field cannot show it; 0 would make the model vanish.
    static constexpr double minimumScale = 0.001;
    static constexpr double maximumScale = 500.0;
    // How far the model may be moved from the field's centre, mm.
    static constexpr double maximumTranslation = 500.0;

    // A label as a field's caption: "折射率：" → "折射率", "频率(kHz)" → "频率".
    static QString captionOf(const QString &label);
    // One axis of a row labelled for three: "位移XYZ(mm)" → "位移 X".
    static QString axisCaption(const QString &label, int axis);

    static NumberRule scale(const QString &caption);
    // A side of the model whose length at scale 1 is `unitSide` mm: the
    // lengths the scale's range gives it, to thousandths inside that range.
    // A flat side (unitSide 0) takes only 0: no scale gives it another length.
    static NumberRule side(const QString &caption, double unitSide);
    static NumberRule translation(const QString &caption);
    // The factor from a slice's depth in the model to the lift's travel in
    // the crystal. 0 would mark every slice at one depth.
    static NumberRule refractiveIndex(const QString &caption);

    // The laser values, in the units and steps the job holds: kHz to
    // hundredths, whole percent, whole microseconds.
    static NumberRule frequency(const QString &caption);
    static NumberRule power(const QString &caption);
    static NumberRule dotDelay(const QString &caption);
};
