#pragma once

#include "NumberRule.h"

#include <QByteArray>
#include <QVariantMap>

// The lift command both 3D pages send from their Z-axis field.
class ZAxisCommand
{
public:
    // The step field's rule: above 0 and at most the lift's travel
    // (CommandTable::liftTravel: the controller's reported limits, else
    // 100 mm), so a step the lift cannot make is refused on screen.
    static NumberRule stepRule(const QVariantMap &deviceParams);
    // "$FS2=<distance>\r\n", negated downwards, as a plain decimal ("2",
    // "-0.25"): never an exponent the controller cannot read.
    static QByteArray move(double distance, bool upward);
};
