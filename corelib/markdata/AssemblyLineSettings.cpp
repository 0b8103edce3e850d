/*
 * Builds the conveyor settings from one ini group, pairing each key with a fallback equal to its
 * member's initializer in the header, so the two change together.
 */
#include "AssemblyLineSettings.h"

#include "CoreSettings.h"

AssemblyLineSettings AssemblyLineSettings::load()
{
    const CoreSettings ini(fileName());
    const QString g = QStringLiteral("line");
    AssemblyLineSettings s;
    s.useEncode = ini.value(g, QStringLiteral("UseEncode"), false).toBool();
    s.unOrderEnable = ini.value(g, QStringLiteral("unOrderEnable"), false).toBool();
    s.encoderDiam = ini.value(g, QStringLiteral("EncoderDiam"), 0.0).toDouble();
    s.pulseNumber = ini.value(g, QStringLiteral("PulseNumber"), 0.0).toDouble();
    s.lineSpeed = ini.value(g, QStringLiteral("LineSpeed"), 0.0).toDouble();
    s.bearing = ini.value(g, QStringLiteral("Bearing"), false).toBool();
    // Text that is not a number converts to 0, which already stands for no direction.
    s.ltoR = ini.value(g, QStringLiteral("LtoR"), 0).toInt();
    return s;
}
