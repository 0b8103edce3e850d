#pragma once

#include "canvas/items/ItemRecords.h"

#include <QString>

// What a layer's file puts into the marking panel's editors. A key the file
// lacks, or a file that does not exist, shows the editors' start values, so
// choosing a layer never writes a speed, power or frequency of 0 into the
// objects.
struct LayerEditorValues
{
    // The editors' start values.
    static constexpr double StartPulse = 200;
    static constexpr double StartFrequency = 30;
    static constexpr double StartPower = 60;
    static constexpr double StartSpeed = 1000;
    static constexpr double StartCount = 1;

    double pulse = StartPulse;
    double frequency = StartFrequency;
    double power = StartPower;
    double speed = StartSpeed;
    // As the file holds it: a count of 2.5 is refused by the job checks,
    // not marked twice.
    double count = StartCount;
    int source = -1; // -1: the file names no source, no button changes

    // path empty or missing: the start values.
    static LayerEditorValues read(const QString &path);

    // The fill of the default layer, and of a layer whose "Type" is not 1.
    static fillParam defaultFill();
    // The fill a layer's file gives; the default fill for a missing file.
    static fillParam fillOf(const QString &path);
    // Why the file's fill cannot be applied (LayerFileParams::fillRefusal);
    // empty for a file that can, or none.
    static QString fillRefusalOf(const QString &path);
    // Whether two fills agree in what a layer's file sets of them.
    static bool sameFill(const fillParam &a, const fillParam &b);
};
