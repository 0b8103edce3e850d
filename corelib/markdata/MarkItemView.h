#pragma once

#include <QList>
#include <QMap>
#include <QPointF>
#include <QPolygonF>
#include <QString>

// Laser settings of one fill layer (a fill setting's speed, power,
// frequency and pulse width).
struct MarkLayerParams
{
    double speed = 1000.0;
    double power = 60.0;
    double freq = 30.0;
    double pulse = 200.0;
};

// What the mark-data generator reads from one canvas item, flattened so the
// word writing does not depend on the item classes. The item adapter fills
// it and takes the power word back after the run.
struct MarkItemView
{
    bool canvasItem = true; // false for groups and foreign items: skipped
    bool print = true;
    int shapeId = 0;
    int layerIndex = 0;
    QPointF pos;
    double width = 0.0;  // unrotated size, for the extent pre-pass
    double height = 0.0;

    // Laser parameters.
    double speed = 1000.0;
    double powerMin = 60.0;
    double repeat = 1.0;
    double ddelay = 120.0;
    double powerWord = 50.0; // written back by the generator
    int source = 1;
    double freq = 30.0;
    double pulse = 200.0;
    double mspeed = 20.0;

    // Geometry, item coordinates in scene units.
    QList<QPolygonF> polygons;
    QPolygonF fillPoints; // two points per hatch line
    QMap<int, QString> subPathLayers;
    bool enableOutline = true;
    QList<MarkLayerParams> fillParams; // fill settings 1..3
    bool isArray = false;              // more than one row or column

    // Text items.
    int textType = 0;
    bool textOnArc = false;
    QList<QList<QPolygonF>> charPolygons;
    QList<QPolygonF> charFills;
    QList<QMap<int, QString>> charMaps;

    // 2D codes.
    int codeTextType = 0;
    bool codeTextSwitch = false;

    // Delay items.
    int delayKind = 0;
    double delayValue = 0.0;

    // Barcodes: baked outline split into sub-path polygons (extent pre-pass).
    QList<QPolygonF> barcodeOutline;
};
