#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QTransform>

// Which colours of a colour image count as the same colour. Pure functions
// of their arguments, safe to call from several pool threads at once.
//
// A contour group is one contour as the marking page holds it: closed
// polygons in the page's scene coordinates, the outer boundary first, then
// the holes. sceneToImage maps those coordinates to image pixels (the
// inverse placement of the item that shows the image).
namespace ColourGrouping {

using Polygon = QList<QPointF>;
using Group = QList<Polygon>;
using Groups = QList<Group>;

// The distance reported when the hues lie too far apart.
constexpr double Unrelated = 999.0;

struct Lab
{
    double L = 0;
    double a = 0;
    double b = 0;
};

// sRGB (D65) to CIE L*a*b*.
Lab rgbToLab(const QColor &c);

// Qt's hue halved, 0..179; achromatic colours count as 0.
int halfHue(const QColor &c);
// Steps between two half-hues on their circle of 180.
int halfHueDifference(int a, int b);

// How far colour a, the one being classified, lies from the reference b.
// Not symmetric: a chooses the hue tolerance and the penalties. 0 for equal
// colours, Unrelated when the hues are too far apart.
double colourDistance(const QColor &a, const QColor &b);

// The most frequent colour (channels rounded down to multiples of 4) of the
// image inside the contour, sampled on a grid that coarsens with the area;
// invalid when the contour covers no pixel of alpha 10 or more.
QColor extractMainColorFromContour(const QImage &image, const QPainterPath &contour,
                                   const QTransform &sceneToImage = QTransform());

// A merge group's colour once a contour of colour joining joins it: the
// midpoint of the two, halved in integers.
QColor joinedGroupColour(const QColor &group, const QColor &joining);

// The group as one path; polygons of fewer than three points are left out.
QPainterPath contourGroupPath(const Group &group);

// Joins contours whose main colours lie closer than threshold. A contour is
// compared with each group's current colour and joins the nearest (the
// earlier group on a tie); the group colour then moves to the midpoint. A
// contour without main colour starts a black group. Each colour group comes
// back as one contour group, its members united.
Groups mergeContoursByColor(const QImage &image, const Groups &contours, double threshold,
                            const QTransform &sceneToImage = QTransform());

} // namespace ColourGrouping
