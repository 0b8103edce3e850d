#pragma once

#include <QPointF>
#include <QString>

#include <optional>

// Turning found parts into what the program receives and the operator reads.
namespace MatchReport {

// Millimetres from the field centre of a point in camera pixels, at `scale`
// pixels per millimetre on a field of `sceneSize` mm (half the field in
// whole millimetres, no axis flipped). None while the camera has no scale
// yet: dividing by it would place parts at infinity.
std::optional<QPointF> pixelToField(QPointF pixel, double scale, int sceneSize);

// "Score: " and the first four characters of the percentage: 92.3, 100.
QString scoreLabel(double score);

// The conveyor picture's label: "Score: " and the first four characters of
// the fraction itself: 0.87, 1.00.
QString fractionScoreLabel(double score);

// One line of the result log: index, position, angle, score as percentage.
QString resultLine(int index, QPointF position, double angle, double score);

} // namespace MatchReport
