#pragma once

// Values the engraving page's controls return to on every reset (at start and
// after a model is opened).
namespace EngraveDefaults {
inline constexpr double zAxisStep = 1.0; // millimetres per Z move
inline constexpr double scale = 1.0;
inline constexpr double refractiveIndex = 0.65;
} // namespace EngraveDefaults
