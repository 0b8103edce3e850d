/*
 * Packs one table row into a 32-bit controller value and back.
 */
#include "PulseFreqRow.h"

bool PulseFreqRow::fitsPacking() const
{
    const int current = currentFreq.toInt();
    const int maximum = maxFreq.toInt();
    return pulseWidth >= 0 && pulseWidth <= MaxPulseWidth && current >= 0 && current <= MaxCurrentFreq
        && maximum >= 0 && maximum <= MaxMaxFreq;
}

// Width 200, reduced 30 and maximum 505 give 50 << 22 | 30 << 10 | 200; the division drops the
// last digit, so unpack returns 500.
quint32 PulseFreqRow::packed() const
{
    const quint32 maximum = quint32(maxFreq.toInt() / 10);
    const quint32 current = quint32(currentFreq.toInt());
    return (((maximum << 12) | current) << 10) | quint32(pulseWidth);
}

PulseFreqRow PulseFreqRow::unpack(quint32 value, int number)
{
    PulseFreqRow row;
    row.number = number;
    row.pulseWidth = int(value & 0x3FF);
    row.currentFreq = QString::number((value >> 10) & 0xFFF);
    row.maxFreq = QString::number((value >> 22) * 10);
    return row;
}
