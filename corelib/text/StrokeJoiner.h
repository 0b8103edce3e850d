#pragma once

#include <QList>
#include <QPolygonF>

// Single-stroke fonts draw a letter as many short strokes; the laser marks
// each stroke as its own jump, burn and stop. Strokes of one character that
// meet end to end are joined into one polyline so the letter is marked in
// fewer, longer moves. Strokes of different characters are never joined.
namespace StrokeJoiner {

// polygons: the strokes of all characters in order; strokeCounts: how many
// of them each character drew (0 for a character without strokes). Counts
// that run past the list are cut at its end.
void joinCharacterStrokes(QList<QPolygonF> &polygons, const QList<int> &strokeCounts);

// Joins b onto a when an end point of b equals an end point of a; false
// (and nothing changed) when they share no end point.
bool joinAtSharedEnd(QPolygonF &a, const QPolygonF &b);

} // namespace StrokeJoiner
