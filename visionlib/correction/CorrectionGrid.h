#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRect>

#include <opencv2/core/types.hpp>

#include <vector>

// The point arithmetic of the visual correction passes, apart from the
// window: theoretical grids, measured points turned into millimetres about
// the grid centre, the galvo direction settings, the circle test pattern,
// the straightening angle and the work-area square.
//
// Grids are stored row after row, the first row at y = -S/2, each row from
// x = -S/2 upwards; the centre point sits at (n² - 1) / 2.
namespace CorrectionGrid {

using Points = std::vector<cv::Point2f>;

// Points per side of the grid codes 1, 2, 3 (5, 7, 9); 0 for any other code.
int sideOfCode(int code);
// The grid code of a side of 5, 7 or 9; 0 for any other side.
int codeOfSide(int side);
inline int centreIndex(int side) { return (side * side - 1) / 2; }

// The side × side grid of a field of S mm (side ≥ 2).
Points theoreticalGrid(int S, int side);

// Sorted camera points (pixels) to millimetres relative to the middle point,
// with the absolute camera scales (mm per pixel).
Points pixelsToMillimetres(const QList<QPointF> &sorted, double scaleX, double scaleY);
// Typed or imported millimetres relative to the middle point.
Points centred(const QList<QPointF> &points);
QList<QPointF> toQPoints(const Points &points);

// Camera scales that a pixel conversion can use.
bool scalesUsable(double scaleX, double scaleY);

// (x, y) becomes (cX·x, cY·y), or (cY·y, cX·x) with the axes exchanged.
void applyDirection(Points &points, int cX, int cY, bool swap);

// Circles in path units of 1/50 mm. Mode 0: outlines; 1: horizontal hatch
// lines `spacing` apart; 2: concentric rings `spacing` apart; others: none.
QPainterPath buildCircleArrayPath(const Points &points, double radius, int fillMode, double spacing);

// The turn in degrees (-180 … 180) that puts the line p1 → p2 level or
// upright on the screen.
double rotationAngle(QPointF p1, QPointF p2, bool vertical);

// The integer bounding rectangle of the square of the field around the
// centre, at mmPerPixel millimetres per pixel.
QRect workAreaSquare(QPointF centre, int sceneSize, double mmPerPixel);

} // namespace CorrectionGrid
