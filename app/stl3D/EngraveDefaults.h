#pragma once

// Values the engraving page's controls return to on every reset (at start and
// after a model is opened).
namespace EngraveDefaults {
inline constexpr double zAxisStep = 1.0; // millimetres per Z move
inline constexpr double scale = 1.0;
inline constexpr double refractiveIndex = 0.65;
inline constexpr double stlDensity = 3238.67;
inline constexpr int stlLayer = 1;
// Shown with the boxes' 2 decimals, so 4488.20 and 738.46.
inline constexpr double objDensity = 4488.2;
inline constexpr double objSparse = 738.458;
} // namespace EngraveDefaults
