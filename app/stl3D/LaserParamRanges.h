#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

class PluseFrequencyMap;

// Slider range and start value of one laser parameter of the engraving page.
struct LaserParamRange
{
    int minimum;
    int maximum;
    int defaultValue;
};

// The laser parameters of the engraving page, how their value fields are
// read back into the sliders, and the limits and refusal every page that
// marks with a typed frequency or power shares (engraving and relief pages,
// marking panel).
class LaserParamRanges
{
    Q_DECLARE_TR_FUNCTIONS(LaserParamRanges)
public:
    static constexpr LaserParamRange frequency{1, 2000, 30}; // kHz
    static constexpr LaserParamRange power{0, 100, 60};      // percent
    static constexpr LaserParamRange dotDelay{0, 2000, 120}; // microseconds

    // The slider position for a typed value: a number truncated toward zero
    // ("45.7" gives 45), nothing for text that is no finite number. Values
    // beyond int are held at its ends; the slider clamps them to its range.
    static std::optional<int> sliderValueFromText(const QString &text);

    // Whether the text is a finite number from `minimum` to `maximum`. A run
    // is refused on any other: a value clamped or read as 0 would be marked
    // without anybody having chosen it.
    static bool accepts(const QString &text, double minimum, double maximum);

    // The most a frequency may be at a MOPA pulse width: the width's row of
    // the pulse-frequency table (ReliefLaserRules::frequencyCeiling); none
    // without a table.
    static std::optional<int> frequencyCeiling(const PluseFrequencyMap *table, int pulseWidth);

    // What a refused run says of a field outside its range, the field named
    // by its caption; with a pulse width, the maximum is that width's limit.
    static QString refusal(const QString &caption, int minimum, int maximum, int pulseWidth = 0);
    // The same for limits that need not be whole (a lift's travel in mm).
    static QString rangeRefusal(const QString &caption, double minimum, double maximum);

    // Whether the text is a finite number above `minimum` and at most
    // `maximum`: a speed or a resolution of 0 is no value to mark with.
    static bool acceptsAbove(const QString &text, double minimum, double maximum);
    static QString refusalAbove(const QString &caption, double minimum, double maximum);
};
