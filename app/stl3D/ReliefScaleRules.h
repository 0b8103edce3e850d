#pragma once

#include <QString>

// The relief page's model-scale slider and field, and the zoom of its image
// view, apart from the widgets. The slider runs from -100 to 99: positions
// above 0 are whole factors 2 to 100, positions below 0 hundredths under 1.
class ReliefScaleRules
{
public:
    static constexpr double minimumScale = 0.01;
    static constexpr double maximumScale = 100.0;
    static constexpr int sliderMinimum = -100;
    static constexpr int sliderMaximum = 99;

    // The factor a slider position stands for (-100 gives 0.01, not 0).
    static double sliderToScale(int value);

    // The field's text for a factor: a whole number for whole factors from 1
    // up ("2"), otherwise two decimals ("0.50").
    static QString scaleText(double scale);

    // A typed factor held to 0.01..100.
    static double clampScale(double scale);

    // Slider position of a typed factor: above 1 the excess rounded half up,
    // below 1 the hundredths rounded half away from zero.
    static int editedSliderValue(double scale);

    // Slider position of a factor the page computed (fit, typed size).
    static int scaleToSliderValue(double scale);

    // Factor that makes the largest side 40 mm, held to 0.01..100; 1 for a
    // model without extent (nothing loaded), which no factor can fit.
    static double fitScale(double largestSide);

    // One wheel step of the image view: up multiplies by 1.15, down divides,
    // each held at its bound.
    static double zoomStep(double current, bool up, double minimum, double maximum);
};
