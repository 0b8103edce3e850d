#pragma once

#include <QPointF>
#include <QString>

#include <vector>

// One drawing entity as the reader keeps it: only the fields the outline
// conversion reads. Angles are in radians, counter-clockwise; texts and names
// are already decoded from the drawing's encoding.
struct DxfVertex
{
    double x = 0.0;
    double y = 0.0;
    double bulge = 0.0;
};

struct DxfEntity
{
    enum Kind {
        Point,
        Line,
        Ray,
        XLine,
        Arc,
        Circle,
        Ellipse,
        LwPolyline,
        Polyline,
        Spline,
        Insert,
        Trace,
        Face3d,
        Solid,
        MText,
        Text,
        Dimension,
        Leader,
        Hatch,
        Image,
    };

    Kind kind = Point;

    // Base point; the end of a line is the second point. Traces, solids and
    // 3D faces use all four corners in file order.
    QPointF basePoint;
    QPointF secPoint;
    QPointF thirdPoint;
    QPointF fourPoint;

    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    // Drawings store arcs counter-clockwise.
    int isccw = 1;

    // Ellipse: the end of the major axis relative to the centre, the minor
    // to major ratio and the parameter range.
    QPointF majorAxis;
    double ratio = 1.0;
    double startParam = 0.0;
    double endParam = 0.0;

    // Polylines (bit value 1 of flags: closed) and splines (1 closed,
    // 2 periodic).
    int flags = 0;
    std::vector<DxfVertex> vertices;

    int degree = 0;
    std::vector<double> knots;
    std::vector<double> weights;
    std::vector<QPointF> controlPoints;
    std::vector<QPointF> fitPoints;

    double height = 0.0;
    QString text;

    // Insert: block name, scale factors and rotation.
    QString name;
    double scaleX = 1.0;
    double scaleY = 1.0;
    double angle = 0.0;
    int colCount = 1;
    int rowCount = 1;
    double colSpace = 0.0;
    double rowSpace = 0.0;
};
