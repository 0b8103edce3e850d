#pragma once

#include <QString>

#include <optional>

// How the object property bar reads and writes its numeric fields.
// Lengths are typed in millimetres and stored in scene units.
namespace PropertyBarValues {

constexpr int sceneUnitsPerMm = 50;

// A finite number, or nothing for a text that does not read as one
// (empty, a lone sign, letters, "inf").
std::optional<double> read(const QString &text);

// read() times 50, or nothing when that is no number or leaves the range
// of the integer field it goes to.
std::optional<double> readMillimetres(const QString &text);
std::optional<int> readWholeSceneUnits(const QString &text);

// Numbers as the bar shows them: up to six significant digits.
QString shown(double value);
// A scene length in millimetres.
QString shownMillimetres(double sceneUnits);
inline double millimetres(double sceneUnits)
{
    return sceneUnits / sceneUnitsPerMm;
}

} // namespace PropertyBarValues
