#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector3D>

// Whether a model just read can be a 3D page's source: it has a size, and at
// the smallest scale the page allows its longest side still lies within what
// the marking data can address on the galvo field. Beyond that no scale the
// operator can type would ever make it markable, so it is refused on loading
// rather than replacing a good model.
class ModelExtentRules
{
    Q_DECLARE_TR_FUNCTIONS(ModelExtentRules)
public:
    // The longest side, in mm, a point word can span on a field that wide.
    static double markableSideMm(double fieldWidthMm);
    // Empty when a model of that size at scale 1 can be the source; else the
    // reason, in the operator's language. A field width of 0 or less skips
    // the reach.
    static QString refusal(const QVector3D &unitSize, double smallestScale, double fieldWidthMm);
};
