#pragma once

#include <QPainterPath>
#include <QString>
#include <QStringList>

// Path descriptions in text turned into painter paths, in the coordinates of
// their input. Each covers a fixed subset of its language and skips the rest.
class PathTextParsers
{
public:
    // The "d" attribute of an SVG path: M L H V C Q A Z, absolute and
    // relative; arcs become straight lines to their end points.
    static QPainterPath svgPathData(const QString &data);
    // Letters stand alone; everything else between separators stays one
    // token, so "1e-5" gives "1", "e", "-5".
    static QStringList svgPathTokens(const QString &data);
    // The "points" attribute of an SVG polyline, as an open path.
    static QPainterPath polylinePoints(const QString &points);
    // PostScript-style path operators (m l c h s re), operands on the same
    // line as their operator.
    static QPainterPath postScript(const QString &text);
};
