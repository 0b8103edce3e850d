#pragma once

#include <QString>
#include <QtGlobal>

// One row of the pulse-width frequency table. Frequencies are kept as the
// operator typed them; numeric uses convert them, a non-number giving 0.
struct PulseFreqRow
{
    int number = 0;     // 1-based, renumbered after every insertion and deletion
    int pulseWidth = 0; // ns
    QString currentFreq; // reduced-power frequency, kHz
    QString maxFreq;     // kHz

    // Field limits of the packed controller value: bits 0-9 width, 10-21
    // reduced-power frequency, 22-31 maximum frequency / 10.
    static constexpr int MaxPulseWidth = 1023;
    static constexpr int MaxCurrentFreq = 4095;
    static constexpr int MaxMaxFreq = 10239;

    // False when a value does not fit its field: packing would silently
    // spill into the neighbouring field.
    bool fitsPacking() const;
    quint32 packed() const;
    static PulseFreqRow unpack(quint32 value, int number);
};
