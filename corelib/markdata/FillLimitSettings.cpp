/*
 * Turns the configured text into a positive 64-bit limit for FillPolygonDry; one test covers
 * missing, malformed, overflowing, zero and negative entries alike.
 */
#include "FillLimitSettings.h"

#include "markdata/CoreSettings.h"
#include "geometry/FillPolygonDry.h"

qint64 FillLimitSettings::maxSegmentsPerItem()
{
    const CoreSettings ini(fileName());
    bool ok = false;
    const qint64 value =
        ini.value(QStringLiteral("fill"), QStringLiteral("MaxSegmentsPerItem")).toLongLong(&ok);
    return ok && value > 0 ? value : FillPolygonDry::DefaultSegmentLimit;
}

void FillLimitSettings::apply()
{
    FillPolygonDry::setSegmentLimit(maxSegmentsPerItem());
}
