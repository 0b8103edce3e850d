#include "LaserTool/MaterialTest/BuiltInMaterialPresets.h"

const QList<BuiltInMaterialPreset> &BuiltInMaterialPresets::all()
{
    // Speeds in mm/s: CO2 tubes and diodes differ by an order of magnitude,
    // and engraving runs ten times faster than cutting.
    static const QList<BuiltInMaterialPreset> presets = {
        {QStringLiteral("CO₂ - Cut test"), 300, 3000, false},
        {QStringLiteral("CO₂ - Engrave test"), 3000, 30000, true},
        {QStringLiteral("Diode - Cut test"), 120, 1200, false},
        {QStringLiteral("Diode - Engrave test"), 1200, 12000, true},
    };
    return presets;
}

const BuiltInMaterialPreset *BuiltInMaterialPresets::find(const QString &name)
{
    for (const BuiltInMaterialPreset &preset : all()) {
        if (preset.name == name)
            return &preset;
    }
    return nullptr;
}
