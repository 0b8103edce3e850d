#pragma once

#include <QImage>
#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>

// Laser settings of one fill layer (a fill setting's speed, power,
// frequency and pulse width).
struct MarkLayerParams
{
    double speed = 1000.0;
    double power = 60.0;
    double freq = 30.0;
    double pulse = 200.0;
};

// One dithered dot of an image item, in processed-image pixels.
struct NetDot
{
    double x = 0.0;
    double y = 0.0;
    float grey = 0.0f; // 0..255
};

// What an image item hands to the bitmap generator.
struct MarkImageData
{
    QImage processed;              // the item's transform already applied
    QList<QList<NetDot>> netDots;  // rows of dots, dithering modes only
    QImage source;                 // as loaded, with its alpha channel
    QPainterPath cropPath;         // item coordinates before the transform
    QTransform transform;
    QPolygonF mappedCornerPolygon; // image corners through the transform
    int imgMode = 0;
    bool reversal = false;
    bool keepTransparency = false;
    bool partition = false;
    double partitionSize = 0.0;
    bool lamination = false;
    int laminationSize = 0;
    int laminationTimes = 1;
    int stepDeep = 0;
    int stepAngle = 0;

    // What processed and netDots are computed from on the run's own thread
    // when processPending is set, so the canvas item is never read there:
    // the shape's source image (border included, implicitly shared) and its
    // adjustments. The run sets dotsBuilt when it made new dot rows.
    bool processPending = false;
    QImage input;
    int brightness = 0;
    double contrast = 1.0;
    int grayMin = 0;
    int grayMax = 255;
    bool dotsBuilt = false;
    float dotScaleX = 1.0f;
    float dotScaleY = 1.0f;
};

// What a 3D-contour item hands to the layer generator.
struct Mark3DData
{
    QList<QList<QList<QPointF>>> slices; // layers of contours, slice order
    QList<double> layerValues;           // one per gap between layers, or empty
    int stepDeep = 0;
    double sliceSpace = 0.0;
    double scale3D = 1.0;
    double zHeight = 0.0;
    double refractive = 0.65;
    double extraTime = 0.0; // seconds, set by the host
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
    double powerMax = 100.0;
    double repeat = 1.0;
    double ddelay = 120.0;
    double powerWord = 50.0; // written back by the generator
    int source = 1;
    double freq = 30.0;
    double pulse = 200.0;
    double mspeed = 20.0;
    double dpi = 300.0;

    // Geometry, item coordinates in scene units.
    QList<QPolygonF> polygons;
    QPolygonF fillPoints; // two points per hatch line
    QMap<int, QString> subPathLayers;
    bool enableOutline = true;
    QList<MarkLayerParams> fillParams; // fill settings 1..3
    bool isArray = false;              // more than one row or column
    QRectF arrayBounds;                // bounding rectangle of all copies
    // An array's copies: the geometry here (outline, hatch and layer runs,
    // a text's per-character lists) is one cell's, marked at each of these
    // offsets in turn (MarkArrayCopies). Empty for an item marked once.
    QList<QPointF> arrayCopies;
    bool arrayReversed = false; // each copy's polygons (characters) last first
    // Fill setting 1 beyond its laser values.
    int fillIndex = 0;   // method: 0 one-way, 1..4 two-way kinds
    double fillAngle = 90.0;
    int fillType = 0;

    // Text items.
    int textType = 0;
    bool textOnArc = false;
    QList<QList<QPolygonF>> charPolygons;
    QList<QPolygonF> charFills;
    QList<QMap<int, QString>> charMaps;

    // 2D codes.
    int codeTextType = 0;
    bool codeTextSwitch = false;
    int symbolPolygonCount = -1; // polygons of the code symbol, -1 before its first build

    // Delay items.
    int delayKind = 0;
    double delayValue = 0.0;

    // Barcodes: baked outline split into sub-path polygons (extent pre-pass).
    QList<QPolygonF> barcodeOutline;

    MarkImageData image;
    Mark3DData model;
};
