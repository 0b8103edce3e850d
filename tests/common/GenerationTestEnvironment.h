#pragma once

#include "markdata/GCode.h"
#include "markdata/GalvoMapping.h"
#include "markdata/GenerationEnvironment.h"

#include <QMap>
#include <QString>
#include <QVariant>

// The generators read process-wide settings; every test that generates
// starts from the same state so no case sees what the one before it set.
namespace GenerationTestEnvironment {

// A flat fibre-laser device on a 100 mm field, scale 1, no offsets.
inline QMap<QString, QVariant> flatDevice()
{
    return {
        {QStringLiteral("$130"), 100},    {QStringLiteral("$CF07"), 1.0},   {QStringLiteral("$CF08"), 1.0},
        {QStringLiteral("$CF09"), 1.0},   {QStringLiteral("$CF10"), 1.0},   {QStringLiteral("$CF11"), 1.0},
        {QStringLiteral("$CF12"), 1.0},   {QStringLiteral("$LATY"), 1},     {QStringLiteral("$L101"), 4000.0},
        {QStringLiteral("$L105"), 100.0}, {QStringLiteral("$L108"), 100.0}, {QStringLiteral("$L109"), -50.0},
        {QStringLiteral("$L110"), 80.0},
    };
}

// A 100 mm work area on a 50000-unit scene in millimetres, no power maps,
// the default galvo scale set, no rotary state and no speed scale left by
// an earlier mark run, with the given device.
inline void reset(const QMap<QString, QVariant> &device = {})
{
    GenerationEnvironment::setDeviceParams(device);
    GenerationEnvironment::setSource1PowerMap({});
    GenerationEnvironment::setSource2PowerMap({});
    GenerationEnvironment::setWorkAreaSize(100);
    GenerationEnvironment::setSceneRectSize(50000);
    GenerationEnvironment::setUnitName(QStringLiteral("mm"));
    GenerationEnvironment::setLastSpeedScale(1.0);
    GalvoMapping::setCurrentSet(GalvoMapping::ScaleSet());
    GalvoMapping::setRotaryMinima(0.0, 0.0);
    GCode::rotaryState() = GCode::RotaryState();
}

} // namespace GenerationTestEnvironment
