#pragma once

#include <QString>

#include <optional>

// The values a device parameter can physically take, by its code, as the
// command table (Device/CommandTable) lists them. The controller takes
// whatever it is sent, so a speed of 0, a delay of minutes or a current
// above 100 % would be stored and used; the pages refuse them before they
// go out. Codes without a range of their own take any text here (the
// command gate still holds them to a plain number).
class DeviceParamRanges
{
public:
    struct Range
    {
        double low = 0.0;
        double high = 0.0;
        // Speeds, leads and ratios must be above their low end.
        bool lowExcluded = false;

        bool contains(double value) const
        {
            return (lowExcluded ? value > low : value >= low) && value <= high;
        }
        // "> 0 … 100000" or "0 … 100", the same in every language.
        QString text() const;
    };

    static std::optional<Range> rangeOf(const QString &code);
    // The blink interval of a signal-light row in ms: the high 16 bits of
    // its "$SILnn" word, which has no code of its own.
    static Range signalLightInterval() { return Range{0.0, 65535.0, false}; }
};
