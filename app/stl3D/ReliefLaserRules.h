#pragma once

#include "stl3D/LaserSourceList.h"

#include <QList>

#include <optional>

// The relief page's laser-source list and which frequency and pulse-width
// controls it offers. Source codes: 0 blue light, 1 fibre, 2 MOPA, 3 CO2,
// 4 UV, 5 an external source, 7 UV1; only MOPA has a pulse width.
class ReliefLaserRules
{
public:
    static constexpr int mopa = 2;
    // Frequency limit in kHz where no table row limits it (pulse width 1).
    static constexpr int unlimitedFrequency = 2000;

    // Fibre, MOPA and UV first with data 1, the other sources after them
    // with data 0, texts in the relief page's context; fibre and blue light
    // without data for a device that reports no source.
    static QList<LaserSourceEntry> entries(const QList<int> &codes);

    struct Visibility
    {
        bool frequency = true;
        bool pulse = true;
    };

    // Controls shown for the device's sources with the list's current index:
    // a device with blue light only has neither; with both kinds the second
    // entry (blue light behind the first group) hides both.
    static Visibility controls(const QList<int> &codes, int currentIndex);

    // Whether a pulse width applies: a MOPA device and a selected item that
    // is not marked with blue light (no selection counts as laser source 1).
    static bool pulseInEffect(const QList<int> &codes, std::optional<int> selectedSource);

    // The most a frequency may be at pulse width w: 2000 at w 1, otherwise
    // the table row's maximum when the width has a row with a usable one;
    // no limit at w 0 or without a row.
    static std::optional<int> frequencyCeiling(int pulseWidth, std::optional<int> rowMaximum);
};
