#pragma once

#include "MarkColours/ColourGrouping.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>

// Geometry of the contour pipeline of the colour-marking page: the filter
// for rotated images, reading order and label placement. Pure functions.
namespace ContourLayout {

using ColourGrouping::Group;
using ColourGrouping::Groups;

// The bounding box of the w x h rectangle turned by angle (degrees) about
// its centre.
QRectF calculateEffectiveArea(double angle, const QSize &size);

// Sum of the polygons' areas (three points or more); holes add to it.
double contourGroupArea(const Group &group);

// The union of 1 x 1 squares with their top-left corner at every point.
QRectF pointBox(const Group &group);

// On a rotated image the corners outside the picture trace as slivers: drops
// groups centred within 5 % of the effective area's edge, groups under 50
// square units and groups of four points or fewer. Kept groups keep their
// order.
Groups filterRotatedContours(const Groups &groups, double angle, const QSize &imageSize);

struct OrderEntry
{
    int index = 0;
    double x = 0;
    double y = 0;
};

// Rows top to bottom, left to right within a row: a before b when their y
// differ by more than 10 and a is higher, else when a is further left. The
// comparison is not transitive for chains of small y steps, so the order is
// that of a plain insertion sort, which stays in bounds for any comparison.
bool readsBefore(const OrderEntry &a, const OrderEntry &b);
void sortReadingOrder(QList<OrderEntry> &entries);

// The group indexes in reading order by the centres of their point boxes;
// groups without polygons drop out.
QList<int> readingOrder(const Groups &groups);

// A label point for every path: a point inside the path near the upper
// middle of its box, chosen so that labels keep apart, then pushed apart by
// a few repulsion passes that never leave the path.
QList<QPointF> placeLabels(const QList<QPainterPath> &paths);

} // namespace ContourLayout
