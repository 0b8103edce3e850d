#pragma once

#include <QList>
#include <QPainterPath>

// Layout rules every font family of the text shape shares.
namespace TextLayoutRules {

// Width of a fixed-pitch cell: two thirds of the text size, whole units.
int cellWidth(int size);

// Moves the path of character m of a line into its fixed-pitch cell,
// centred in the cell by its own bounding box.
void placeInCell(QPainterPath &path, int size, double colMargin, int m);

// Horizontal shift of each line for the alignment (0 left, 1 centre,
// 2 right) within the widest line; empty for any other alignment, which
// places nothing.
QList<double> alignmentShifts(const QList<QPainterPath> &lines, int direction);

double largestWidth(const QList<QPainterPath> &lines);
double largestHeight(const QList<QPainterPath> &lines);

} // namespace TextLayoutRules
