#pragma once

#include "MarkColours/ContourRecord.h"

#include <QList>
#include <QMap>

// The bookkeeping rules of the contour list, apart from the page's widgets.
//
// A contour index never changes; deleted contours keep theirs and only lose
// their row. The display number counts the contours not deleted, from 1.
namespace ContourEditing {

// Colour-index values besides entry keys.
constexpr int NoEntry = -1;
constexpr int Deleted = -2;

// The contour indexes not deleted, in order: one row of the contour list
// each, display number = position + 1.
QList<int> liveContours(const QList<ContourRecord> &records);

// The row to select after the row of contourIndex goes away, given the
// contour index of every row: the same row (the next contour moves up into
// it) unless it was the last, then the one before; -1 when the row was the
// only one or is not there (found tells which).
int nextRowAfterDeletion(const QList<int> &rowContours, int contourIndex, bool *found = nullptr);

// The list stored in a colour-image item: one value per contour index,
// Deleted for a deleted contour, else its entry key or NoEntry.
QList<int> savedColourList(int contourCount, const QList<ContourRecord> &records,
                           const QMap<int, int> &colourIndex);

} // namespace ContourEditing
