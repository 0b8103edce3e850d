#pragma once

#include "QuarvelGlobal.h"

#include <QPainterPath>
#include <QString>

// Contours around an outline at a distance, as one path (winding fill):
// mode 0 one inner contour, 1 one outer, 2 inner then outer, 3 two outer at
// distance and secondDistance. Lengths in scene units. Empty when nothing
// results (an unknown mode, or an inner contour of mode 0 or 2 that leaves
// nothing of the shape: mode 2 gives no outer contour alone either).
class ContourOffset
{
public:
    enum JoinKind { SquareJoin = 0, RoundJoin = 1, BoundingRectangle = 2 };

    // Overlapping outlines are merged first and outlines inside another
    // become its holes, so that the contour follows the visible shape. An
    // outline the clipping library cannot take (coordinates beyond its
    // range) gives an empty path and, in error, the reason.
    static QPainterPath polygonOffset(const QPainterPath &outline, double distance, double secondDistance,
                                      int joinKind, int mode, QString *error = nullptr);
    // The outline's bounding rectangle grown by the distance in all (each
    // side of an outline centred on the origin moves by half of it).
    static QPainterPath rectangleOffset(const QPainterPath &outline, double distance, double secondDistance,
                                        int mode);

private:
    static QPainterPath clippedOffset(const QPainterPath &outline, double distance, double secondDistance,
                                      int joinKind, int mode);
};
